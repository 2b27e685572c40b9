#!/usr/bin/env python3
"""Writes the fifteen spots' data (assets/data/spots/*.json): texts, look, run to the water and the career's stages.

The career is authored from a few curves rather than typed: every stage has a difficulty from 0 (the first stage of
the first spot) to 1 (the last of the last), and its objectives, coin reward and star gate follow from it.

    python3 art/places/career.py
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from light import AIR, MENU_TIME, TIMES  # noqa: E402

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# name, country, flag, waves text; stages as (name, wave shape, time of day, surfed to the left)
SPOTS = [
    ("Snapper Rocks", "Australia", "au", "Long sand-bottom walls with a barrel behind the rock",
     [("Dawn Patrol", "long_wall", "morning", False), ("Behind the Rock", "beach_barrel", "midday", False),
      ("The Superbank", "point_break", "sunset", False)]),
    ("Trestles", "United States", "us", "A playful cobblestone peak that peels both ways",
     [("Walk the Tracks", "mellow", "midday", False), ("Lowers Left", "mellow", "afternoon", True),
      ("Golden State", "long_wall", "sunset", False)]),
    ("Bells Beach", "Australia", "au", "Big open right-hand faces made for carving",
     [("Rincon", "long_wall", "morning", False), ("The Bowl", "point_break", "afternoon", False),
      ("Ring the Bell", "long_wall", "sunset", False)]),
    ("Wavepool", "United States", "us", "The same flawless wave at the push of a button",
     [("Test Run", "pool", "midday", False), ("Reverse Gear", "pool", "afternoon", True),
      ("Last Session", "pool", "sunset", False)]),
    ("Hossegor", "France", "fr", "Punchy beach-break barrels close to the sand",
     [("Les Culs Nus", "beach_barrel", "morning", False), ("La Nord", "beach_barrel", "afternoon", True),
      ("La Graviere", "heavy_barrel", "sunset", False)]),
    ("Postinho", "Brazil", "br", "Fast emerald wedges with ramps for aerials",
     [("Bom Dia", "mellow", "morning", True), ("Barra Wedge", "beach_barrel", "midday", False),
      ("Carioca Air", "long_wall", "afternoon", True)]),
    ("J'Bay", "South Africa", "za", "An endless, racing right-hand point",
     [("Boneyards", "long_wall", "morning", False), ("Supertubes", "point_break", "midday", False),
      ("Impossibles", "long_wall", "sunset", False)]),
    ("Margaret River", "Australia", "au", "Raw, heavy ocean swell over a limestone reef",
     [("Main Break", "point_break", "midday", False), ("Southsides", "heavy_barrel", "afternoon", True),
      ("Surgeon's Table", "long_wall", "sunset", False)]),
    ("Uluwatu", "Indonesia", "id", "Long reef lefts under the temple cliff",
     [("The Peak", "point_break", "morning", True), ("Racetracks", "long_wall", "afternoon", True),
      ("Outside Corner", "heavy_barrel", "sunset", True)]),
    ("Supertubos", "Portugal", "pt", "Thick, fast sand-bottom tubes",
     [("Sardine Run", "beach_barrel", "morning", False), ("Nortada", "beach_barrel", "midday", True),
      ("Tubo Perfeito", "heavy_barrel", "afternoon", False)]),
    ("Mentawais", "Indonesia", "id", "Glassy jungle reefs with machine-like barrels",
     [("Macaronis", "point_break", "morning", True), ("Lance's Right", "beach_barrel", "midday", False),
      ("Greenbush", "heavy_barrel", "sunset", True)]),
    ("Cloud Break", "Fiji", "fj", "A huge open-ocean left on an outer reef",
     [("The Point", "long_wall", "midday", True), ("The Ledge", "point_break", "morning", True),
      ("Shish Kebabs", "heavy_barrel", "afternoon", True)]),
    ("The Box", "Australia", "au", "A square right-hand slab on a shallow ledge",
     [("Air Drop", "slab", "morning", False), ("Dry Ledge", "slab", "afternoon", False),
      ("Boxed In", "slab", "sunset", False)]),
    ("Pipeline", "Hawaii", "us", "The proving ground: heavy barrels over lava reef",
     [("Backdoor", "beach_barrel", "morning", False), ("First Reef", "heavy_barrel", "midday", True),
      ("Second Reef", "heavy_barrel", "sunset", True)]),
    ("Teahupoo", "Tahiti", "pf", "The thickest left on earth, below sea level",
     [("End of the Road", "slab", "morning", True), ("West Bowl", "heavy_barrel", "afternoon", True),
      ("Code Red", "slab", "midday", True)]),
]

# Heavier breaks stand taller.
SCALE = {"Bells Beach": 0.32, "Cloud Break": 0.31, "J'Bay": 0.32, "Margaret River": 0.33, "Pipeline": 0.31,
         "Postinho": 0.29, "Supertubos": 0.31, "Teahupoo": 0.32, "The Box": 0.31, "Uluwatu": 0.31}
# What the best rider scores in a heat differs by shape; thresholds scale with it.
SHAPE_SCORE = {"mellow": 1.0, "long_wall": 1.0, "point_break": 0.9, "beach_barrel": 0.6, "heavy_barrel": 0.9,
               "slab": 0.8, "pool": 0.9}
TUBES = {"beach_barrel", "heavy_barrel", "slab", "pool", "point_break"}
# Objective kinds of each stage, in turn; the score always comes first. Every kind appears.
PATTERNS = [("TRICK", "NO_WIPEOUT"), ("SWIVEL_TIME", "AERIAL"), ("PERFECT_TRICKS", "TRICK"),
            ("CHAIN_TRICKS", "SWIVEL_TIME"), ("AERIAL", "NO_WIPEOUT"), ("PIPE", "TRICK"),
            ("PERFECT_TRICKS", "CHAIN_TRICKS"), ("NO_WIPEOUT", "AERIAL"), ("PIPE", "PERFECT_TRICKS")]
# Tricks in the order a player meets them, with their names in the objectives list.
TRICKS = [("Cutback", "Do a cutback"), ("FrontGrab", "Land a front grab"), ("BackGrab", "Land a back grab"),
          ("BacksideAir", "Land a backside air"), ("AlleyOop", "Land an alley-oop"), ("Superman", "Land a superman")]


def lerp(a, b, t):
    return a + (b - a) * t


def objective(kind, d, wave, k):
    if kind == "SCORE":
        score = int(round(lerp(350, 4600, d ** 1.15) * SHAPE_SCORE[wave] / 50) * 50)
        return {"type": kind, "scoreToBeat": score, "objectiveMessage": f"Score {score} in a heat"}
    if kind == "TRICK":
        name, text = TRICKS[min(len(TRICKS) - 1, int(d * len(TRICKS) + (k % 2)))]
        return {"type": kind, "trickType": name, "objectiveMessage": text}
    if kind == "AERIAL":
        degrees = 360 if d < 0.3 else 540 if d < 0.65 else 720
        return {"type": kind, "rotationNeeded": degrees, "objectiveMessage": f"Spin {degrees} degrees in an aerial"}
    if kind == "PIPE":
        seconds = round(lerp(1, 3, d), 1)
        return {"type": kind, "pipeTime": seconds, "objectiveMessage": f"Stay in the pipe for {seconds:g} seconds"}
    if kind == "NO_WIPEOUT":
        return {"type": kind, "objectiveMessage": "Ride a heat without a wipeout"}
    if kind == "PERFECT_TRICKS":
        count = int(round(lerp(2, 7, d)))
        return {"type": kind, "numberOfPerfectTricks": count, "objectiveMessage": f"Land {count} perfect moves in a heat"}
    if kind == "CHAIN_TRICKS":
        count, seconds = int(round(lerp(2, 4, d))), round(lerp(1, 4, d))
        return {"type": kind, "numberOfChainTricks": count, "timerForChainedTricks": seconds,
                "objectiveMessage": f"Chain {count} moves for {seconds} seconds"}
    if kind == "SWIVEL_TIME":
        seconds = round(lerp(1.2, 2, d), 1)
        return {"type": kind, "swivelTime": seconds, "objectiveMessage": f"Hold a hard turn for {seconds:g} seconds"}
    raise ValueError(kind)


def objectives(k, d, wave):
    kinds = list(PATTERNS[k % len(PATTERNS)])
    if "PIPE" in kinds and wave not in TUBES:
        kinds[kinds.index("PIPE")] = "CHAIN_TRICKS" if "CHAIN_TRICKS" not in kinds else "SWIVEL_TIME"
    return [objective(kind, d, wave, k) for kind in ["SCORE"] + kinds]


def stars_to_unlock(k):
    """Stars before the k-th stage of the career: 60 % of those on offer before it, so a few may stay unearned."""
    return (3 * k * 3) // 5


def reward(k):
    return int(round(lerp(120, 420, k / 44) / 10) * 10)


def stage(k, number, name, wave, day, left, file):
    d = k / 44
    entry = {"name": name, "number": number, "waveType": f"data/waves/{wave}",
             "dayTime": f"data/day_times/{file}_{day}"}
    if left:
        entry["isInvertedSurfing"] = True
    entry.update({"rewardCoins": reward(k), "starsToUnlockLevel": stars_to_unlock(k),
                  "starRequirements": objectives(k, d, wave)})
    return entry


# The run's light at each time of day: the ambient sky colour and the sky's tint, before each spot's own air.
DAY_TIMES = {
    "morning": ("MORNING", (0.56, 0.60, 0.72), (1.0, 0.96, 0.98)),
    "midday": ("MIDDAY", (0.55, 0.64, 0.74), (1.0, 1.0, 1.0)),
    "afternoon": ("AFTERNOON", (0.64, 0.60, 0.60), (1.03, 0.95, 0.84)),
    "sunset": ("SUNSET", (0.52, 0.44, 0.54), (1.0, 0.78, 0.64)),
}


def day_time(file, day):
    """The stage's time of day under the spot's own sky."""
    light, ambient, sky = DAY_TIMES[day]
    air = AIR[file]
    tinted = lambda color, share: [round(c * (1 + (a - 1) * share), 3) for c, a in zip(color, air)] + [1]
    return {"activeLight": light, "ambientColorIngame": tinted(ambient, 0.5), "skyboxColor": tinted(sky, 1.0)}


def slug(name):
    return name.lower().replace(" ", "_").replace("'", "")


def spot(index, name, country, flag, waves, stages):
    key = slug(name)
    file = {"jbay": "j_bay"}.get(key, key)
    data = {
        # Rendered from the scenery by art/places/pictures.sh.
        **{field: f"ui/spots/{file}{suffix}.jpg" for field, suffix in (("uiBackground", ""), ("uiThumb", "_thumb"))
           if (ASSETS / f"ui/spots/{file}{suffix}.jpg").exists()},
        "spotIndex": index, "spotName": name, "contry": country, "countryFlag": f"ui/flags/{flag}.png",
        "waveTypesString": waves,
        "menuTemplate": f"templates/places/{file}_menu", "fieldOfView": 30,
        # The menus stand in the light of the spot's own time of day (its sun is in the menu scenery).
        "ambientColorMenu": TIMES[MENU_TIME[file]]["ambient"], "fogColor": TIMES[MENU_TIME[file]]["fog"],
        "fogDensity": 0.0002,
        "ingameTemplate": f"templates/places/{file}_run", "waterMaterial": f"materials/places/{file}_water",
        "farWavesMaterial": f"materials/places/{file}_far",
        # The menu surfer picks up the board, then jogs down the sand into the shallows.
        "waypoint": [-2.5, 0, -8.5], "delay": 0.5, "velocity": 1.3, "animatorVelocity": 1.1,
        "waveScale": [SCALE.get(name, 0.3)] * 2, "waveScaleVariation": [0, 0] if name == "Wavepool" else [-0.01, 0.02],
        "waveStretch": [1.05, 1.05] if name == "Wavepool" else [0.95, 1.15], "heatTime": 90,
        "levels": [stage(index * 3 + i, i + 1, *entry, file) for i, entry in enumerate(stages)],
    }
    return file, data


def main():
    day_times = ASSETS / "data/day_times"
    for old in day_times.glob("*.json"):
        old.unlink()
    for index, entry in enumerate(SPOTS):
        file, data = spot(index, *entry)
        for day in sorted({stage[2] for stage in entry[4]}):
            (day_times / f"{file}_{day}.json").write_text(json.dumps(day_time(file, day)) + "\n")
        levels = data.pop("levels")
        text = "{\n" + "".join(f' "{key}": {json.dumps(value, ensure_ascii=False)},\n' for key, value in data.items())
        text += ' "levels": [\n' + ",\n".join("  " + json.dumps(level, ensure_ascii=False) for level in levels)
        text += "\n ]\n}\n"
        (ASSETS / f"data/spots/{file}.json").write_text("// Made by art/places/career.py.\n" + text)


if __name__ == "__main__":
    main()
