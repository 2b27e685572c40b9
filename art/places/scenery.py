#!/usr/bin/env python3
"""Builds every spot's scenery: the land around the break (shared by the menus and the run, at two scales) and the
beach the menu surfer stands on. Writes assets/models/places/<spot>_{land,beach}.glb and the scenery templates.

    python3 art/places/scenery.py
"""
import json
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).parent))
import glb  # noqa: E402
from shapes import Painter, hex_color, mix  # noqa: E402

ASSETS = Path(__file__).resolve().parents[2] / "assets"


# -- the spots' land, one painter call per landform ----------------------------------------------------------------
def snapper_rocks(p):
    p.range_(-100, 40, 3400, 220, 0.05, "#6F8CA8", peaks=2)                 # hinterland ranges
    for k, b in enumerate(np.linspace(-62, -34, 16)):                       # the Gold Coast's towers
        h = p.rng.uniform(80, 230)
        p.box(b, 2500 + 40 * (k % 3), p.rng.uniform(30, 55), h, 40, "#C9D3DC" if k % 2 else "#E9EEF2")
    p.range_(-30, 30, 1300, 60, 0.15, "#3E7A3C", peaks=2)                    # Point Danger's green headland
    p.cliff(-30, -4, 1150, 26, "#8C6A4E", "#4C8A42")
    p.tower(-16, 1130, 7, 42, "#FFFFFF", top=0.8, lift=24)                   # the lighthouse on the point
    p.forest(-30, 20, 1240, 40, "palm", 30, frond="#2F7A36")


def trestles(p):
    p.range_(-110, 60, 3600, 260, 0.08, "#A6926E", peaks=3)                 # dry coastal hills
    p.range_(-70, 40, 2000, 120, 0.12, "#C2A06A", peaks=4)
    for b in np.linspace(-52, -22, 18):                                      # the railway trestle over the creek
        p.box(b, 1400, 6, 38, 6, "#5A4030")
    p.box(-37, 1400, 780, 8, 10, "#4A3426", lift=38)
    p.forest(-70, -54, 1500, 20, "conifer", 40, color="#4E6A34")
    p.forest(-20, 30, 1500, 30, "conifer", 30, color="#607038")
    p.bush(-10, 1300, 220, 26, "#8A8048")


def bells_beach(p):
    p.range_(-100, 80, 3600, 170, 0.05, "#7E9EA0", peaks=2)
    p.cliff(-75, -18, 1500, 130, "#D0782C", "#5E7E3A")                        # the ochre cliffs
    p.cliff(-68, -30, 1420, 90, "#E48E3C")
    p.cliff(-10, 50, 1700, 100, "#C46A2C", "#5E7E3A")
    for b in (-56, -44, -33):
        p.shape(b, 1380, [(-14, 0), (16, 0), (9, 60), (-6, 66)], "#D88038")  # sea stacks
    p.forest(-70, -18, 1560, 30, "conifer", 16, color="#4A6A30")


def wavepool(p):
    p.range_(-100, 90, 3800, 140, 0.04, "#B89A82", peaks=2)                 # desert hills beyond
    p.box(-30, 700, 1100, 14, 20, "#D4D8DC")                                  # the basin's far wall
    p.box(-48, 660, 26, 70, 26, "#4E5A68")                                    # the winch house
    p.box(-36, 660, 700, 7, 12, "#FFA630", lift=56)                           # the rail the foil runs on
    for b in np.linspace(-62, -10, 7):
        p.box(b, 660, 5, 56, 5, "#707C8A")
    for b in (-66, -40, -14, 16, 48):                                         # floodlight masts
        p.box(b, 760, 3, 95, 3, "#8A949E")
        p.box(b, 760, 18, 8, 4, "#FFFFFF", lift=92)
    p.box(10, 620, 300, 40, 40, "#E8EBEE", roof="#1E4A70")                    # stands
    p.forest(-85, 85, 900, 18, "palm", 26, frond="#3F8A3E")


def hossegor(p):
    p.range_(-100, 90, 3600, 70, 0.03, "#7D9CB0", peaks=2, floor=10)         # the low Landes skyline
    p.range_(-90, 50, 1500, 60, 0.06, "#F0D690", peaks=5, lean=0.9)          # sand dunes
    p.range_(-85, 40, 1600, 70, 0.05, "#E2C47A", peaks=4, lean=0.7)
    p.forest(-90, 50, 1700, 80, "pine", 40, crown="#24502E")                 # maritime pines on the dunes
    p.tower(-52, 1450, 7, 90, "#FFFFFF", top=0.7, bands=[(0.55, 0.7, "#D03A30")])   # the lighthouse over the dunes


def postinho(p):
    p.range_(-100, 80, 3400, 440, 0.1, "#4C8A6A", peaks=3)                   # the Serra do Mar
    p.range_(-70, 30, 2000, 280, 0.12, "#2E7A44", peaks=3)
    p.peaks(-40, 1500, 40, 260, "#6A6E62", jagged=0.2, count=1)                # the morro
    p.forest(-70, 10, 1900, 45, "palm", 36, frond="#23703A")
    p.box(-24, 1400, 120, 10, 20, "#F6F0E4", lift=4, roof="#D0643A")


def j_bay(p):
    p.range_(-100, 60, 3600, 380, 0.06, "#7E86A6", peaks=3)                  # the Kouga mountains
    p.range_(-70, 0, 1700, 80, 0.12, "#7E8E56", peaks=2)                     # the low fynbos point
    p.cliff(-68, -14, 1500, 16, "#5E5650")                                    # Supertubes' rocky shelf
    for k, b in enumerate(np.linspace(-58, -24, 12)):                         # houses above the point
        p.box(b, 1600, 30, 18, 20, "#FAF6EE" if k % 3 else "#EED8B0", lift=28, roof="#3C4C60")
    p.bush(-40, 1560, 300, 22, "#62743E")


def margaret_river(p):
    p.range_(-100, 70, 3400, 170, 0.06, "#7E9A8C", peaks=3)
    p.range_(-80, 20, 1500, 80, 0.22, "#7A6A54", peaks=5)                    # granite and limestone reef coast
    p.cliff(-56, -16, 1300, 36, "#B08A62", "#4E6E36")
    p.forest(-85, 30, 1600, 60, "conifer", 34, color="#3A5A2E")              # karri and peppermint scrub
    p.bush(-30, 1260, 200, 14, "#5E7A3A")


def uluwatu(p):
    p.range_(-100, 90, 3800, 90, 0.04, "#8EB2B8", peaks=2)
    p.cliff(-85, 20, 1200, 120, "#F2E4BE", "#3E7A30")                         # the limestone wall
    p.cliff(-78, -40, 1150, 95, "#E8D6A8")
    p.ellipse(-56, 1140, 0, 14, 22, 12, "#2E2A22", sides=12)                   # the cave
    lift = 120
    for k, (w, h) in enumerate(((50, 16), (40, 14), (30, 12), (20, 10), (10, 10))):   # the temple's tiered meru
        p.box(-26, 1210, w, h, w, "#5A3E2C" if k % 2 else "#34302A", lift=lift)
        lift += h
    p.forest(-84, 18, 1230, 40, "palm", 24, frond="#2E7030")


def supertubos(p):
    p.range_(-100, 70, 3600, 90, 0.05, "#94A6B8", peaks=2)                   # the flat peninsula
    for k, b in enumerate(np.linspace(-62, -24, 28)):                         # Peniche's white town
        p.box(b, 1600 + 50 * (k % 3), p.rng.uniform(20, 34), p.rng.uniform(16, 32), 20, "#FFFFFF", roof="#D0603A")
    p.tower(-40, 1580, 10, 70, "#FFFFFF", top=0.85)                           # the church tower
    p.range_(-20, 70, 1500, 50, 0.08, "#E6CE94", peaks=4, lean=0.9)           # dunes of the bay
    p.peaks(-72, 3000, 12, 150, "#7A8898", count=2)                           # the Berlengas
    p.forest(-20, 60, 1600, 24, "conifer", 20, color="#486A3A")


def mentawais(p):
    p.range_(-100, -40, 3200, 260, 0.12, "#3E8A5E", peaks=3)                 # jungle islands
    p.range_(10, 80, 2400, 180, 0.12, "#2E7E4A", peaks=2)
    p.range_(-50, 0, 1500, 40, 0.05, "#2E7A3C", peaks=2)                      # a low palm island
    p.forest(-52, 2, 1520, 60, "palm", 44, frond="#1E6E30")
    p.box(-34, 900, 46, 8, 10, "#FFFFFF", lift=-1)                             # the surf charter boat
    p.box(-36, 900, 18, 9, 8, "#ECE8DE", lift=7, roof="#1E5E86")
    p.box(-32, 900, 2, 26, 2, "#C7C2B8", lift=7)


def cloud_break(p):
    p.range_(-100, 40, 3600, 440, 0.08, "#6A8AAE", peaks=3)                  # Viti Levu's mountains
    p.range_(-48, -22, 1700, 30, 0.05, "#2E7E3C", peaks=1)                     # Tavarua
    p.forest(-46, -24, 1720, 26, "palm", 28, frond="#1E7030")
    p.bush(-64, 2600, 140, 20, "#3E8A48")                                      # Namotu
    p.box(-30, 700, 16, 5, 6, "#FFFFFF", lift=-1, roof="#2E6A9A")              # a waiting boat


def the_box(p):
    p.range_(-100, 80, 3800, 60, 0.03, "#B0987E", peaks=2, floor=6)          # the flat, dry bush
    p.cliff(-80, 30, 1400, 50, "#C0562C", "#8A8446")                          # red limestone bluff
    p.cliff(-70, -30, 1330, 34, "#D46E3C")
    p.bush(-40, 1360, 300, 14, "#7E7840")
    p.forest(-70, 20, 1460, 20, "conifer", 10, color="#5E6A36")


def pipeline(p):
    p.range_(-100, 60, 3400, 500, 0.16, "#3A7E5E", peaks=4)                  # the Ko'olau range
    p.range_(-70, 30, 2200, 240, 0.14, "#2E7A48", peaks=3)
    p.forest(-62, 20, 1500, 70, "palm", 40, frond="#1E6A30")                  # palms over the North Shore
    for k, b in enumerate(np.linspace(-56, -10, 9)):                           # beach houses
        p.box(b, 1450, 30, 14, 24, "#F6F2EA" if k % 2 else "#CFE4EC", lift=2, roof="#6A4A3A")
    p.box(-34, 1380, 18, 22, 18, "#F0EAE0", lift=2)                            # the lifeguard tower
    p.box(-34, 1380, 22, 6, 20, "#D8382E", lift=24)


def teahupoo(p):
    p.peaks(-50, 3000, 80, 900, "#2E7050", jagged=0.35, count=5)             # Tahiti Iti's green peaks
    p.peaks(0, 2600, 60, 700, "#266A44", jagged=0.35, count=4)
    p.range_(-90, 40, 1900, 90, 0.1, "#1E6A3A", peaks=3)
    p.forest(-70, 30, 1950, 50, "palm", 34, frond="#1A6230")
    for b in (-0.9, 0.9):                                                     # the judges' tower on the reef
        p.box(-28 + b, 620, 2, 26, 2, "#6A5846", lift=-2)
    p.box(-28, 620, 40, 14, 22, "#F2EADA", lift=24, roof="#8A5A38")


# -- per spot: the palette of its beach and haze -----------------------------------------------------------------
SPOTS = {
    "snapper_rocks": (snapper_rocks, "#E9D9B2", "#BFD4E4"),
    "trestles": (trestles, "#A89A82", "#D5D8D6"),
    "bells_beach": (bells_beach, "#D6B57C", "#C9D6DC"),
    "wavepool": (wavepool, "#C9CDD2", "#D9DDE2"),
    "hossegor": (hossegor, "#EAD7A0", "#C8DAE6"),
    "postinho": (postinho, "#F0E2BC", "#C4D8D0"),
    "j_bay": (j_bay, "#8E8274", "#CFD6DE"),
    "margaret_river": (margaret_river, "#D8C9A8", "#C8D4D4"),
    "uluwatu": (uluwatu, "#F3EAD6", "#CBDDE2"),
    "supertubos": (supertubos, "#E2D4AE", "#D0DAE2"),
    "mentawais": (mentawais, "#F4ECD2", "#C6DCD6"),
    "cloud_break": (cloud_break, "#F3EAD2", "#C6D8E4"),
    "the_box": (the_box, "#C98E62", "#DAD2C8"),
    "pipeline": (pipeline, "#F0E4C4", "#C4D8DA"),
    "teahupoo": (teahupoo, "#3B3834", "#C2D6D0"),
}

MENU_SCALE = 0.3   # The land stands this much nearer in the menus, so that the narrow menu lens frames it.


def beach(p, sand, is_pool):
    """The sand under the menu surfer, the wet strip and the lines of foam in front of them."""
    shore = -7.0
    wet = mix(hex_color(sand), hex_color("#6E6A62"), 0.35)
    p.flat([(-60, 0, 14), (60, 0, 14), (60, 0.02, shore + 1.5), (-60, 0.02, shore + 1.5)], sand)
    p.flat([(-60, 0.02, shore + 1.5), (60, 0.02, shore + 1.5), (60, -0.05, shore - 2), (-60, -0.05, shore - 2)], wet)
    if is_pool:
        p.flat([(-60, 0.05, shore + 1.6), (60, 0.05, shore + 1.6), (60, 0.05, shore + 0.9), (-60, 0.05, shore + 0.9)],
               "#2E4F6E")
    for z, thickness, alpha in ((shore - 1.0, 0.5, 0.9), (shore - 7, 1.0, 0.8), (shore - 22, 1.8, 0.7)):
        xs = np.linspace(-80, 80, 41)
        wobble = np.sin(xs * 0.21 + z) * 0.4
        for x0, x1, w0, w1 in zip(xs[:-1], xs[1:], wobble[:-1], wobble[1:]):
            if p.rng.random() < 0.3:
                continue
            foam = np.array([0.96, 0.98, 0.98, alpha], np.float32)
            p.mesh.add([(x0, 0.04, z + w0), (x1, 0.04, z + w1), (x1, 0.04, z + w1 - thickness),
                        (x0, 0.04, z + w0 - thickness)], [0, 1, 2, 0, 2, 3], foam)


def write_templates(name, title, run_relief):
    places = ASSETS / "templates/places"
    places.mkdir(parents=True, exist_ok=True)
    land = f"models/places/{name}_land.glb"
    menu = {"name": f"{title} (menus)", "SurfSpotModel": {}, "children": [
        {"name": "Land", "rotation": [0, MENU_YAW, 0], "scale": [MENU_SCALE, MENU_SCALE * RELIEF, MENU_SCALE], "Model": {"file": land}},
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


RUN_YAW = 60  # The riding camera looks back along the wave, this far to the right of straight out to sea.
MENU_YAW = 35  # The menus frame what a rider sees over the curl, left of straight out to sea.
# The riding camera sees the horizon only over the curl, so low coasts stand taller there.
RUN_RELIEF = 2.8
LOWEST = {"mentawais": 4.0, "supertubos": 4.5, "the_box": 4.5, "hossegor": 4.5, "margaret_river": 4.0}
TALL = {"teahupoo", "pipeline", "postinho", "cloud_break", "wavepool", "bells_beach"}
RELIEF = 1.5  # Heights are drawn this much taller than they would stand, as a poster does.


def main(only=None):
    models = ASSETS / "models/places"
    models.mkdir(parents=True, exist_ok=True)
    for index, (name, (paint, sand, haze)) in enumerate(SPOTS.items()):
        if only and name not in only:
            continue
        land = Painter(haze, seed=index + 11)
        paint(land)
        glb.write(models / f"{name}_land.glb", {"Land": land.mesh})
        shore = Painter(haze, haze_range=1e9, seed=index, albedo=0.5)
        beach(shore, sand, name == "wavepool")
        glb.write(models / f"{name}_beach.glb", {"Beach": shore.mesh})
        text = (ASSETS / f"data/spots/{name}.json").read_text()
        title = json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))["spotName"]
        write_templates(name, title, RELIEF if name in TALL else LOWEST.get(name, RUN_RELIEF))
        print(f"{name}: {land.mesh.count()} + {shore.mesh.count()} vertices")


if __name__ == "__main__":
    main(set(sys.argv[1:]))
