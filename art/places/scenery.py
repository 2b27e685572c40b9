#!/usr/bin/env python3
"""Builds every spot's scenery: the land around the break (shared by the menus and the run, at two scales) and the
beach the menu surfer stands on. Writes assets/models/places/<spot>_{land,beach}.glb, the scenery templates (the
menus' with the sun of the spot's time of day) and the land's material.

    python3 art/places/scenery.py [spot ...]
"""
import json
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).parent))
import glb  # noqa: E402
from light import MENU_TIME, TIMES  # noqa: E402
from shapes import Painter, color_of, hex_color, mix  # noqa: E402

ASSETS = Path(__file__).resolve().parents[2] / "assets"


# -- the spots' land, one painter call per landform ----------------------------------------------------------------
def snapper_rocks(p):
    p.range_(-100, 40, 3400, 220, 0.05, ("#4E7A50", "#5E7A6A"), peaks=2, gullies=0.4)      # hinterland ranges
    strip = p.range_(-80, -26, 2500, 10, 0.02, ("#6E8E5E", "#9A9078"), floor=6, convex=2, beach="#EAD9AE")
    for k, b in enumerate(np.linspace(-70, -30, 22)):                       # the Gold Coast's towers
        h = p.rng.uniform(70, 240) * (1.3 if k in (6, 15) else 1)
        d = 2540 + 60 * (k % 3)
        wall = ["#F6F6F2", "#EAE6DA", "#E2ECF0"][k % 3]
        glass = ["#7EA8BE", "#8AB2C4", "#6E9AB4", "#94B8C8"][k % 4]
        width = p.rng.uniform(44, 76)
        p.box(b, d, width, h, width * 0.8, wall, lift=4, floors=max(5, int(h / 22)), glass=glass)
        if k in (6, 15):                                                    # two slender crowns with masts
            p.tower(b, d, width * 0.3, 40, "#E8ECEE", top=0.2, lift=4 + h, sides=8)
    head = p.range_(-30, 30, 1300, 60, 0.15, ("#3E7A3C", "#7A6A50"), peaks=2, convex=1.6, beach="#E9D9B2")
    point = p.cliff(-30, -4, 1150, 26, "#8C6A4E", top="#4C8A42")
    p.canopy(head, -28, 28, 90, 14, "#3C7A3A")
    p.forest(head, -28, 18, 36, "palm", 32, frond="#2F7A36")
    p.lighthouse(point, -16, 40)                                             # the lighthouse on the point
    p.surf(-34, 30, 1140, lines=3, spacing=40)
    p.surf(-80, -34, 2440, lines=2, spacing=50, width=10)


def trestles(p):
    p.range_(-110, 60, 3600, 260, 0.08, ("#B49A6A", "#A88C68"), peaks=3, gullies=0.45)     # dry coastal hills
    hills = p.range_(-70, 40, 2000, 120, 0.12, ("#8C8A50", "#C2A06A"), peaks=4, convex=1.6, beach="#B0A48C")
    p.canopy(hills, -68, 38, 140, 12, "#6E7440")                            # coastal sage scrub
    for b in np.linspace(-52, -22, 22):                                     # the railway trestle over the creek
        p.box(b, 1400, 5, 38, 5, "#5A4030")
    for b in np.linspace(-50, -24, 12):
        p.box(b, 1400, 26, 2, 3, "#4A3426", lift=18)                        # its cross-bracing
    p.box(-37, 1400, 780, 8, 10, "#4A3426", lift=38)
    p.forest(hills, -70, -54, 24, "conifer", 40, color="#4E6A34")
    p.forest(hills, -20, 30, 30, "conifer", 30, color="#607038")
    p.rocks(hills, -68, 38, 90, 5, "#8A7E6E")                               # the cobblestones of Lowers
    p.surf(-60, 30, 1950, lines=3, spacing=45)


def bells_beach(p):
    p.range_(-100, 80, 3600, 170, 0.05, ("#6E8E5E", "#7E9EA0"), peaks=2, gullies=0.3)
    p.cliff(-75, -18, 1500, 130, "#D0782C", top="#5E7E3A")                  # the ochre cliffs
    p.cliff(-68, -30, 1420, 90, "#E48E3C", top="#6A8440")
    p.cliff(-10, 50, 1700, 100, "#C46A2C", top="#5E7E3A")
    for b, h in ((-17, 80), (-12, 60), (-8, 70)):                           # sea stacks off the point
        p.land(np.linspace(b - 1.8, b + 1.8, 9), 1240, h * np.array([0.2, 0.7, 0.9, 1, 1, 0.95, 0.85, 0.6, 0.2]),
               ("#E89A50", "#E89A50"), lean=0.1, cliff=1.0, strata=0.9, gullies=0.1)
    p.surf(-76, 50, 1470, lines=3, spacing=60, width=9)


def wavepool(p):
    p.range_(-100, 90, 3800, 140, 0.04, ("#C0A080", "#B89A82"), peaks=2, gullies=0.5)      # desert hills beyond
    p.box(-30, 700, 1100, 14, 20, "#EEF0F2")                                # the basin's far wall
    p.box(-30, 690, 1100, 3, 2, "#19A7C9", lift=9)                           # and its painted stripe
    p.box(-48, 660, 26, 70, 26, "#8A98A8", floors=6, glass="#4E6478")       # the winch house
    p.box(-36, 660, 700, 7, 12, "#FFA630", lift=56)                         # the rail the foil runs on
    for b in np.linspace(-62, -10, 13):
        p.box(b, 660, 5, 56, 5, "#707C8A")
    for b in (-66, -40, -14, 16, 48):                                       # floodlight masts
        p.box(b, 760, 3, 95, 3, "#8A949E")
        p.box(b, 760, 18, 8, 4, "#FFFFFF", lift=92)
    p.box(10, 620, 300, 40, 40, "#F2F4F6", roof="#1E4A70", floors=4, glass="#FF7A4A")       # stands
    park = p.range_(-90, 90, 900, 8, 0.02, ("#5E8A48", "#8A8A70"), floor=5, convex=2)
    p.forest(park, -85, 85, 44, "palm", 34, frond="#3F8A3E")


def hossegor(p):
    p.range_(-100, 90, 3600, 70, 0.03, ("#3E5E44", "#5E7A70"), peaks=2, floor=10)         # the pines of the Landes
    back = p.range_(-90, 50, 1750, 100, 0.05, ("#3E5A3A", "#5A6A48"), peaks=5, convex=2.2, lean=0.9)
    front = p.range_(-85, 40, 1500, 58, 0.06, ("#B8B070", "#F0D690"), peaks=4, convex=2.4, lean=1.1,
                     beach="#EED9A0")                                       # sand dunes
    p.canopy(front, -84, 38, 160, 5, "#A4A466", share=(0.35, 1.0))         # marram grass on the dunes
    p.canopy(back, -90, 50, 260, 18, "#2A5232", share=(0.45, 1.0))         # the forest behind the dunes
    p.forest(back, -90, 50, 120, "pine", 80, share=(0.7, 1.0), crown="#22502C")             # maritime pines
    p.lighthouse(front, -52, 96, bands=[(0.45, 0.6, "#D03A30"), (0.85, 1.0, "#D03A30")], back=60)   # over the dunes
    p.surf(-90, 40, 1440, lines=3, spacing=30)


def postinho(p):
    p.range_(-100, 80, 3400, 440, 0.1, ("#3E7E56", "#4C8A6A"), peaks=3, gullies=0.5)  # the Serra do Mar
    near = p.range_(-70, 30, 2000, 280, 0.12, ("#2E7A44", "#48704C"), peaks=3, gullies=0.5)
    p.canopy(near, -70, 30, 200, 22, "#2E7A40")
    t = np.linspace(-1, 1, 48)
    dome = p.land(-40 + t * 10, 1500, 190 * np.clip(1 - t * t, 0, 1) ** 0.6, ("#5E7E4E", "#8A8A80"), lean=0.5,
                  convex=2.2, gullies=0.1, strata=0.4)
    p.canopy(dome, -50, -30, 40, 12, "#3A7A42", share=(0.0, 0.2))            # the granite dome, forest round its foot
    shore = p.range_(-70, 20, 1420, 12, 0.02, ("#5E8A52", "#A89A78"), floor=6, convex=2, beach="#F2E4BE")
    p.forest(shore, -70, 10, 44, "palm", 36, frond="#23703A")
    for k, b in enumerate(np.linspace(-22, 8, 7)):                          # flats along the beach road
        h = p.rng.uniform(30, 70)
        p.box(b, 1400 + 20 * (k % 2), 26, h, 20, "#F6F0E4" if k % 2 else "#EAE4D6", lift=4, floors=int(h / 8),
              glass="#6E7E86")
    p.surf(-70, 20, 1390, lines=3, spacing=35)


def j_bay(p):
    p.range_(-100, 60, 3000, 360, 0.08, ("#7A7A4A", "#9A7E5E"), peaks=3, gullies=0.7)      # the Kouga mountains
    point = p.range_(-70, 0, 1700, 80, 0.12, ("#7E8E56", "#8A8060"), peaks=2, convex=1.5, gullies=0.3)
    p.canopy(point, -70, 0, 160, 10, "#6E7E4A")                             # fynbos on the point
    shelf = p.cliff(-68, -14, 1500, 16, "#5E5650", top="#6A7444", strata=0.6)  # Supertubes' rocky shelf
    for k, b in enumerate(np.linspace(-58, -24, 14)):                       # houses above the point
        base = point.point(b, 0.45)
        p.box(b, np.linalg.norm(base[[0, 2]]), 30, 16, 20, "#FAF6EE" if k % 3 else "#EED8B0", lift=base[1],
              roof="#8A9AAA" if k % 2 else "#B0683E")
    p.rocks(shelf, -68, -14, 60, 4, "#5E5650")
    p.surf(-70, -10, 1480, lines=5, spacing=45, width=10)                    # lines peeling down the point


def margaret_river(p):
    p.range_(-100, 70, 3400, 170, 0.06, ("#4E6A4A", "#6E8A7A"), peaks=3, gullies=0.4)
    coast = p.range_(-80, 20, 1500, 90, 0.22, ("#56703E", "#7A6A54"), peaks=5, gullies=0.4, convex=1.4)
    p.canopy(coast, -80, 20, 180, 16, "#4A6236")                            # peppermint and karri scrub
    bluff = p.cliff(-56, -16, 1300, 48, "#C0A078", top="#50703A", strata=1.0)   # the limestone bluff
    p.canopy(coast, -80, 20, 60, 30, "#3E5430", share=(0.6, 1.0))          # marri and karri over the heath
    p.lighthouse(bluff, -44, 50, back=10)                                    # the lighthouse on the cape
    p.rocks(bluff, -60, -10, 80, 6, "#6E6458")                              # the reef's granite
    p.surf(-64, 16, 1260, lines=4, spacing=70, width=14)                    # raw swell bursting on the reef


def uluwatu(p):
    p.range_(-100, 90, 3800, 90, 0.04, ("#5E8A58", "#8EB2B8"), peaks=2)
    wall = p.cliff(-85, 20, 1200, 130, "#EADCB4", top="#3E7A30", strata=1.0)   # the limestone wall
    p.cliff(-78, -40, 1150, 100, "#E0CC9E", top="#46803A", strata=1.0)
    p.canopy(wall, -84, 18, 160, 10, "#3E7A32", share=(0.9, 1.0))
    p.land(np.linspace(-58, -54, 6), 1120, [8, 14, 16, 16, 14, 8], ("#2E2A22", "#2E2A22"), lean=0.02,
           cliff=1.0, gullies=0.0)                                         # the cave's mouth
    top = wall.point(-26, 1.0)
    lift, d = top[1], np.linalg.norm(top[[0, 2]])
    for k, (w, h) in enumerate(((50, 16), (40, 14), (30, 12), (20, 10), (10, 10))):   # the temple's tiered meru
        p.box(-26, d, w, h, w, "#5A3E2C" if k % 2 else "#34302A", lift=lift, roof="#2A2420" if k == 4 else None)
        lift += h
    p.forest(wall, -84, 18, 26, "palm", 24, frond="#2E7030", share=(0.95, 1.0))
    p.rocks(wall, -85, 20, 70, 5, "#B8A888")
    p.surf(-85, 20, 1150, lines=4, spacing=80, width=10)                    # lines over the reef


def supertubos(p):
    p.range_(-100, 70, 3600, 90, 0.05, ("#8A9A7A", "#94A6B8"), peaks=2)     # the flat peninsula
    town = p.cliff(-72, -14, 1600, 34, "#B09A80", top="#8A9A6A", strata=0.9)    # Peniche on its cliffs
    for k, b in enumerate(np.linspace(-64, -22, 34)):                       # Peniche's white town
        h = p.rng.uniform(16, 32)
        base = town.point(b, 0.8)
        p.box(b, np.linalg.norm(base[[0, 2]]) + 50 * (k % 3), p.rng.uniform(20, 34), h, 20,
              "#FFFFFF" if k % 4 else "#F2E6C8", roof="#D0603A" if k % 3 else "#B8542E", lift=base[1])
    p.tower(-40, 1580, 10, 70, "#FFFFFF", top=0.85, bands=[(0.8, 0.88, "#8A949A")])   # the church tower
    dunes = p.range_(-20, 70, 1500, 50, 0.08, ("#B4AE74", "#E6CE94"), peaks=4, convex=2.2, lean=0.9,
                     beach="#EAD8AA")                                       # dunes of the bay
    p.canopy(dunes, -18, 68, 80, 5, "#A0A068", share=(0.4, 1.0))
    p.peaks(-72, 3000, 12, 150, ("#6E7A6A", "#7A8898"), count=2, strata=0.6)   # the Berlengas
    p.forest(dunes, -20, 60, 30, "conifer", 24, color="#486A3A", share=(0.6, 1.0))
    p.surf(-20, 70, 1440, lines=3, spacing=30)


def mentawais(p):
    p.range_(-100, -40, 3200, 260, 0.12, ("#2E7E4A", "#3E7A52"), peaks=3, gullies=0.5)   # jungle islands
    p.range_(10, 80, 2400, 180, 0.12, ("#2A7844", "#3A744C"), peaks=2, gullies=0.5)
    isle = p.range_(-60, 6, 1500, 70, 0.08, ("#2C8040", "#3E7040"), peaks=2, convex=2.0, beach="#F6EED6")
    p.canopy(isle, -58, 4, 240, 11, "#2E8A3C", share=(0.3, 1.0))           # a low palm island, thick with jungle
    p.forest(isle, -58, 4, 60, "palm", 44, frond="#1E7030", share=(0.1, 0.5))
    hill = p.range_(8, 40, 1300, 120, 0.1, ("#2A7A40", "#3A6E44"), peaks=1, convex=1.6, gullies=0.4,
                    beach="#F2E6C4")                                        # a steep jungle island nearer in
    p.canopy(hill, 9, 39, 160, 12, "#2A7E3E", share=(0.15, 1.0))
    p.forest(hill, 9, 39, 30, "palm", 40, frond="#1E7030", share=(0.05, 0.3))
    p.box(-34, 900, 46, 8, 10, "#FFFFFF", lift=-1)                          # the surf charter boat
    p.box(-36, 900, 18, 9, 8, "#ECE8DE", lift=7, roof="#1E5E86", floors=1, glass="#2E3E4E")
    p.box(-32, 900, 2, 30, 2, "#C7C2B8", lift=7)
    p.surf(-60, 6, 1440, lines=3, spacing=30)
    p.surf(-50, -15, 1000, lines=2, spacing=40, width=10)                   # the reef off the point


def cloud_break(p):
    p.range_(-100, 40, 3600, 460, 0.08, ("#3E6E5A", "#5A7896"), peaks=3, gullies=0.6)  # Viti Levu's mountains
    tavarua = p.range_(-56, -14, 1250, 56, 0.05, ("#2E8040", "#4E7A44"), peaks=1, convex=2.2, beach="#F6EED4")
    p.canopy(tavarua, -48, -22, 70, 9, "#2E8A3C", share=(0.3, 1.0))
    p.forest(tavarua, -48, -22, 44, "palm", 38, frond="#1E7030", share=(0.1, 0.6))
    for b in np.linspace(-44, -28, 6):                                      # the island's thatched bures
        base = tavarua.point(b, 0.12)
        p.box(b, np.linalg.norm(base[[0, 2]]), 8, 4, 8, "#D8C8A8", lift=base[1], roof="#8A6A40")
    namotu = p.range_(-70, -58, 2600, 24, 0.05, ("#3E8A48", "#4E7A44"), peaks=1, convex=2.2, beach="#F2EAD0")
    p.canopy(namotu, -69, -59, 30, 10, "#2E8A3C", share=(0.3, 1.0))
    p.box(-30, 700, 16, 5, 6, "#FFFFFF", lift=-1, roof="#2E6A9A")           # a waiting boat
    p.surf(-70, 10, 900, lines=3, spacing=70, width=14)                     # the outer reef, far from land
    p.surf(-50, -20, 1220, lines=2, spacing=30)


def the_box(p):
    p.range_(-100, 80, 3800, 60, 0.03, ("#8A8446", "#B0987E"), peaks=2, floor=6)          # the flat, dry bush
    bluff = p.cliff(-80, 30, 1400, 54, "#C0562C", top="#8A8446", strata=1.0)  # red limestone bluff
    p.cliff(-70, -30, 1330, 36, "#D46E3C", top="#8A8446", strata=1.0)
    p.canopy(bluff, -80, 30, 150, 9, "#7E7840", share=(0.95, 1.0))
    p.forest(bluff, -70, 20, 16, "conifer", 14, color="#5E6A36", share=(0.97, 1.0))
    p.rocks(bluff, -80, 30, 110, 6, "#A04A2A")
    shelf = [p.at(b, 1300) for b in (-60, -20)] + [p.at(b, 1240) for b in (-20, -60)]
    for q in shelf:
        q[1] = 0.6
    p.flat(shelf, "#6A4A34")                                                # the dry ledge at low tide
    p.surf(-60, -20, 1280, lines=3, spacing=25, width=10)


def pipeline(p):
    p.peaks(-40, 3400, 150, 520, ("#3A7E56", "#4A7E62"), jagged=0.2, count=5, gullies=0.7)  # the Ko'olau
    near = p.range_(-70, 30, 2200, 240, 0.14, ("#2E7A48", "#4A7456"), peaks=3, gullies=0.6)
    p.canopy(near, -70, 30, 160, 26, "#2E7A44")
    shore = p.range_(-70, 20, 1520, 12, 0.02, ("#4E8A48", "#A89A78"), floor=6, convex=2, beach="#F2E6C6")
    p.forest(shore, -62, 20, 50, "palm", 40, frond="#1E6A30")               # palms over the North Shore
    for k, b in enumerate(np.linspace(-56, -10, 10)):                       # beach houses
        p.box(b, 1480, 30, 14, 24, "#F6F2EA" if k % 2 else "#CFE4EC", lift=4, roof="#6A4A3A", floors=1,
              glass="#5A6A72")
    p.box(-34, 1420, 18, 22, 18, "#F0EAE0", lift=2)                         # the lifeguard tower
    p.box(-34, 1420, 22, 6, 20, "#D8382E", lift=24)
    p.rocks(shore, -60, 0, 40, 5, "#2E2C2A")                                # lava reef
    p.surf(-70, 20, 1470, lines=2, spacing=50, width=10)


def teahupoo(p):
    p.peaks(-50, 3000, 80, 900, ("#1E6A3E", "#2E5E40"), jagged=0.35, count=5, gullies=0.8)  # Tahiti Iti
    p.peaks(0, 2600, 60, 700, ("#1A6238", "#2C5A3C"), jagged=0.35, count=4, gullies=0.8)
    coast = p.range_(-90, 40, 1900, 90, 0.1, ("#1E6A3A", "#345E40"), peaks=3, gullies=0.4, beach="#4A4640")
    p.canopy(coast, -90, 40, 140, 16, "#1E6A36")
    p.forest(coast, -70, 30, 40, "palm", 34, frond="#1A6230", share=(0.05, 0.5))
    for b in (-0.9, 0.9):                                                   # the judges' tower on the reef
        p.box(-28 + b, 620, 2, 26, 2, "#6A5846", lift=-2)
    p.box(-28, 620, 40, 14, 22, "#F2EADA", lift=24, roof="#8A5A38", floors=1, glass="#4A4A44")
    for b, d in ((-38, 700), (-20, 760)):                                   # boats waiting in the channel
        p.box(b, d, 12, 3, 4, "#FFFFFF", lift=-0.5, roof="#2A5A7A")
    p.surf(-40, -16, 640, lines=2, spacing=30, width=8)


# -- per spot: the painter, its beach's sand, how stony that is, and how far its air lets one see ---------------
SPOTS = {
    "snapper_rocks": (snapper_rocks, "#E9D9B2", 0, 6000),
    "trestles": (trestles, "#A89A82", 60, 6500),
    "bells_beach": (bells_beach, "#D6B57C", 10, 6000),
    "wavepool": (wavepool, "#C9CDD2", 0, 8000),
    "hossegor": (hossegor, "#EAD7A0", 0, 6000),
    "postinho": (postinho, "#F0E2BC", 0, 5500),
    "j_bay": (j_bay, "#B8A890", 30, 9000),
    "margaret_river": (margaret_river, "#D8C9A8", 24, 4800),
    "uluwatu": (uluwatu, "#F3EAD6", 8, 6000),
    "supertubos": (supertubos, "#E2D4AE", 0, 6000),
    "mentawais": (mentawais, "#F0E0B8", 0, 4800),
    "cloud_break": (cloud_break, "#EEDDB6", 0, 6500),
    "the_box": (the_box, "#C98E62", 30, 8000),
    "pipeline": (pipeline, "#F0E4C4", 6, 5500),
    "teahupoo": (teahupoo, "#6A6258", 12, 7500),
}

# The reefs that show through the shallows in front of the menu beach.
REEFS = {"uluwatu": "#8A7A5A", "teahupoo": "#5A6A4A", "cloud_break": "#7A8A5A", "pipeline": "#3A3A34",
         "mentawais": "#8A8A5A", "margaret_river": "#6A6448", "the_box": "#6A4A34", "bells_beach": "#7A6A50",
         "j_bay": "#5A5A50"}

MENU_SCALE = 0.3   # The land stands this much nearer in the menus, so that the narrow menu lens frames it.
SHORE = -7.0       # Where the menu beach meets the sea.


def beach(p, foam, sand, stones, is_pool, reef_color=None):
    """The sand under the menu surfer: dry and wind-rippled, a line of wrack, the wet strip at the water's edge;
    stones where the spot has them, and lace foam washing up."""
    xs, zs = np.linspace(-60, 60, 121), np.linspace(14, SHORE - 2.5, 56)
    dry, wet = color_of(sand), mix(color_of(sand), hex_color("#5A5E5E"), 0.45)
    sheen = mix(wet, hex_color("#C4D6E0"), 0.6)
    points, colors = [], []
    for z in zs:
        for x in xs:
            y = sand_height(x, z)
            edge = SHORE + 3.6 + 0.5 * np.sin(x * 0.37) + 0.3 * np.sin(x * 1.1)
            wetness = np.clip((edge - z) / 2.2, 0, 1)
            drift = 0.06 * np.sin(x * 0.19 + z * 0.4) * np.sin(x * 0.07 - z * 0.23)    # wind-sorted patches
            tone = mix(dry, wet, wetness) * (1 + drift + 0.04 * np.sin(x * 0.7) * np.sin(z * 1.3)
                                             + p.rng.uniform(-0.05, 0.05))
            if 0 < z - (SHORE + 1.5) < 0.9:
                tone = mix(tone, sheen, 0.45)                                  # the sky in the film of water
            if abs(z - (SHORE + 4.2 + 0.4 * np.sin(x * 0.3))) < 0.35:
                tone = tone * 0.82                                          # the wrack line at high tide
            points.append((x, y, z))
            colors.append(tone)
    columns = len(xs)
    triangles = [t for j in range(len(zs) - 1) for i in range(columns - 1)
                 for t in (j * columns + i, j * columns + i + 1, (j + 1) * columns + i,
                           (j + 1) * columns + i, j * columns + i + 1, (j + 1) * columns + i + 1)]
    colors = np.array([p.tone(np.append(c[:3], 1)) for c in colors])
    p.smooth(points, triangles, colors)
    if is_pool:
        p.flat([(-60, 0.08, SHORE + 1.7), (60, 0.08, SHORE + 1.7), (60, 0.08, SHORE + 0.9), (-60, 0.08, SHORE + 0.9)],
               "#2E4F6E")
    for _ in range(stones):
        x, z = p.rng.uniform(-40, 40), p.rng.uniform(SHORE - 1, SHORE + 6)
        if abs(x) < 3 and z > SHORE + 1:
            continue
        p.boulder((x, 0.0, z), p.rng.uniform(0.15, 0.6), mix(dry, hex_color("#5A5650"), 0.6))
    for z, thickness, alpha in ((SHORE + 1.5, 0.6, 0.9), (SHORE - 0.8, 1.0, 0.85), (SHORE - 6, 2.0, 0.75),
                                (SHORE - 20, 4.0, 0.65)):
        lace(foam, z, thickness, alpha)
    if reef_color:
        reef(foam, reef_color, p.rng)
    if not is_pool:
        footprints(p, sand)


def sand_height(x, z):
    """The beach rises gently from the water, in low wind-built swells."""
    if z <= SHORE + 1.5:
        return 0.02 - 0.06 * (SHORE + 1.5 - z)
    ripple = 0.04 * np.sin(x * 1.3 + z * 0.9 + np.sin(z * 0.5)) + 0.06 * np.sin(x * 0.23 - z * 0.9)
    return 0.05 + ripple + 0.05 * (z - SHORE) / 10


def footprints(p, sand, to=(-2.5, -8.5)):
    """The menu surfer's tracks down to the water, where the run to the waves goes."""
    path = np.array(to) / np.linalg.norm(to)
    side = np.array([-path[1], path[0]])
    dent = p.tone(mix(color_of(sand), hex_color("#6A5E50"), 0.22))
    for k in range(2, 16):
        centre = path * k * 0.55 + side * (0.13 if k % 2 else -0.13)
        if centre[1] < SHORE + 2.2:
            break
        angles = np.linspace(0, 2 * np.pi, 7, endpoint=False)
        outline = [(centre[0] + 0.08 * np.cos(a) * side[0] + 0.15 * np.sin(a) * path[0], 0.0,
                    centre[1] + 0.08 * np.cos(a) * side[1] + 0.15 * np.sin(a) * path[1]) for a in angles]
        outline = [(x, sand_height(x, z) + 0.04, z) for x, _, z in outline]
        p.flat(outline, dent)


def reef(p, color, rng):
    """Coral and rock seen through the shallows, soft-edged, with foam worked up along their edges."""
    body = np.append(mix(color_of(color), hex_color("#5AC8C0"), 0.3)[:3], 1)
    for _ in range(22):
        x, z = rng.uniform(-70, 70), rng.uniform(SHORE - 42, SHORE - 9)
        rx, rz = rng.uniform(3, 12), rng.uniform(1.5, 5)
        angles = np.linspace(0, 2 * np.pi, 12, endpoint=False)
        rim = [(x + rx * np.cos(a) * rng.uniform(0.7, 1.2), 0.05, z + rz * np.sin(a) * rng.uniform(0.7, 1.2))
               for a in angles]
        centre = np.array([x, 0.05, z])
        colors = [body * [1, 1, 1, 0.75]] + [body * [1, 1, 1, 0.15]] * 12
        triangles = [t for i in range(12) for t in (0, 1 + i, 1 + (i + 1) % 12)]
        p.mesh.add([centre] + rim, triangles, np.array(colors, np.float32) / [p.albedo, p.albedo, p.albedo, 1] * 0.7,
                   [(0, 1, 0)] * 13)
        lace(p, z - rz * 0.9, 0.9, 0.8, span=(x - rx, x + rx))


def lace(p, z, thickness, alpha, span=(-80, 80)):
    """A wavy line of foam, broken into patches that thin toward their ends."""
    xs = np.linspace(span[0], span[1], max(4, int((span[1] - span[0]) + 1)))
    wobble = np.sin(xs * 0.21 + z) * 0.4 + np.sin(xs * 0.57 + 2 * z) * 0.15
    keep = np.sin(xs * 0.13 + z * 3) + 0.6 * np.sin(xs * 0.41) > -0.5
    for i in range(len(xs) - 1):
        if not keep[i]:
            continue
        ends = [0.2 if not keep[max(i - 1, 0)] else 1.0, 0.2 if not keep[i + 1] else 1.0]
        x0, x1, w0, w1 = xs[i], xs[i + 1], wobble[i], wobble[i + 1]
        t0, t1 = thickness * ends[0] * p.rng.uniform(0.6, 1.2), thickness * ends[1] * p.rng.uniform(0.6, 1.2)
        quad = [(x0, 0.06, z + w0), (x1, 0.06, z + w1), (x1, 0.06, z + w1 - t1), (x0, 0.06, z + w0 - t0)]
        a = alpha * p.rng.uniform(0.7, 1.0)
        shade = np.array([0.97, 0.99, 0.99, a], np.float32) / [p.albedo, p.albedo, p.albedo, 1] * 0.78
        p.mesh.add(quad, [0, 1, 2, 0, 2, 3], [shade, shade, shade * [0.9, 0.95, 0.97, 0.3], shade * [0.9, 0.95, 0.97, 0.3]],
                   [(0, 1, 0)] * 4)


def write_templates(name, title, run_relief):
    places = ASSETS / "templates/places"
    places.mkdir(parents=True, exist_ok=True)
    land = f"models/places/{name}_land.glb"
    time = TIMES[MENU_TIME[name]]
    menu = {"name": f"{title} (menus)", "SurfSpotModel": {}, "children": [
        # The spot's own sun: the menu camera takes the first light that it sees, and the beach's stays on the surfer.
        {"name": "Sun", "rotation": time["rotation"], "Light": {"color": time["color"]}},
        {"name": "Land", "rotation": [0, MENU_YAW, 0], "scale": [MENU_SCALE, MENU_SCALE * RELIEF, MENU_SCALE],
         "Model": {"file": land}},
        {"name": "Beach", "Model": {"file": f"models/places/{name}_beach.glb"}},
        {"name": "Sea", "position": [0, -0.1, 0], "scale": [20000, 1, 20000], "MeshFilter": {"mesh": "builtin/plane"},
         "MeshRenderer": {"materials": [f"materials/places/{name}_far"]}}]}
    run = {"name": f"{title} (run)", "SurfSpotModel": {}, "SceneryAlongShore": {}, "children": [
        {"name": "Land", "rotation": [0, RUN_YAW, 0], "scale": [1, run_relief, 1], "Model": {"file": land}}]}
    header = "// Made by art/places/scenery.py.\n"
    (places / f"{name}_menu.json").write_text(header + json.dumps(menu, indent=1) + "\n")
    (places / f"{name}_run.json").write_text(header + json.dumps(run, indent=1) + "\n")
    far = ASSETS / f"materials/places/{name}_far.json"
    far.write_text(json.dumps({"base": f"materials/places/{name}_water", "shader": "Ocean/Far Sea"}) + "\n")


def write_material(name, haze_range):
    material = {"base": glb.SCENERY, "floats": {"_HazeRange": haze_range}}
    (ASSETS / f"materials/places/{name}_land.json").write_text(json.dumps(material) + "\n")


RUN_YAW = 60  # The riding camera looks back along the wave, this far to the right of straight out to sea.
MENU_YAW = 35  # The menus frame what a rider sees over the curl, left of straight out to sea.
# The riding camera sees the horizon only over the curl, so low coasts stand taller there than mountains do.
RUN_RELIEF = {"teahupoo": 1.5, "pipeline": 1.5, "postinho": 1.5, "wavepool": 1.5, "bells_beach": 1.5,
              "cloud_break": 2.2, "mentawais": 4.0, "supertubos": 4.5, "the_box": 4.5, "hossegor": 3.6,
              "margaret_river": 3.6}
RELIEF = 1.5  # Heights are drawn this much taller than they would stand, as a poster does.
# The land is written in sections of this many degrees of bearing, of which a camera draws only those in its view.
LAND_WEDGE = 20


def main(only=None):
    models = ASSETS / "models/places"
    models.mkdir(parents=True, exist_ok=True)
    for index, (name, (paint, sand, stones, haze_range)) in enumerate(SPOTS.items()):
        if only and name not in only:
            continue
        land = Painter(seed=index + 11)
        paint(land)
        write_material(name, haze_range)
        land.mesh = glb.in_wedges(land.mesh, LAND_WEDGE)
        glb.write(models / f"{name}_land.glb", {"Land": land.mesh}, {"Land": f"materials/places/{name}_land"})
        shore, foam = Painter(seed=index, albedo=0.7), Painter(seed=index + 40, albedo=0.5)
        beach(shore, foam, sand, stones, name == "wavepool", REEFS.get(name))
        glb.write(models / f"{name}_beach.glb", {"Beach": shore.mesh, "Foam": foam.mesh},
                  {"Foam": "materials/places/scenery_foam"})
        text = (ASSETS / f"data/spots/{name}.json").read_text()
        title = json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))["spotName"]
        write_templates(name, title, RUN_RELIEF.get(name, 2.8))
        print(f"{name}: {land.mesh.count()} + {shore.mesh.count()} + {foam.mesh.count()} vertices, the land in "
              f"{len(land.mesh.sections)} sections")


if __name__ == "__main__":
    main(set(sys.argv[1:]))
