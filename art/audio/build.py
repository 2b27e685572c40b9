#!/usr/bin/python3
"""Renders every sound into assets/audio. The peak levels here are the game's mix: music sits under the effects."""
from pathlib import Path

import effects
import music
from signal_tools import fade_out, write_ogg

FOLDER = Path(__file__).resolve().parents[2] / "assets/audio"

# file: (signal, peak in dB)
LOOPS = {
    "menu_music": (music.menu_music(), -10),
    "run_music": (music.run_music(), -11),
    "surf": (effects.surf(26, breaks=(2, 8.5, 14, 20.5), floor=0.4, seed=1), -14),
    "beach": (effects.surf(24, breaks=(3, 11.5, 18.5), floor=0.12, seed=5), -22),
    "wash": (effects.wash(), -27),
}
ONE_SHOTS = {
    "splash_1": (effects.splash(1), -7),
    "splash_2": (effects.splash(2), -7),
    "coins": (effects.chime((1976, 2637, 2349, 3136, 2637, 3520), 0.055, 0.09), -11),
    "equip": (effects.chime((659, 988), 0.06, 0.06), -10),
    "click": (effects.blip(620, 1250, 0.09), -12),
    "deny": (effects.chime((233, 185), 0.09, 0.05), -11),
    "trick": (effects.chime((784, 1175), 0.07, 0.1), -11),
    "perfect": (effects.chime((784, 988, 1175, 1568), 0.06, 0.16), -9),
    "letter": (effects.chime((1319, 1568, 1976, 2637, 3136), 0.045, 0.18), -10),
    "whoosh": (effects.whoosh(), -16),
    "horn": (effects.horn(), -13),
    "star": (music.jingle("B4:.4 E5:.4 B5:2", 1.6), -9),
    "showtime": (music.jingle("E4:.3 G4:.3 B4:.3 E5:.3 G5:.3 B5:.3 E6:2", 1.9), -8),
    "fanfare": (music.jingle("G4:.5 B4:.5 D5:.5 G5 D5:.5 G5:.5 B5:3", 2.8), -8),
}

FOLDER.mkdir(exist_ok=True)
for name, (signal, peak) in LOOPS.items():
    write_ogg(FOLDER / f"{name}.ogg", signal, peak)
for name, (signal, peak) in ONE_SHOTS.items():
    write_ogg(FOLDER / f"{name}.ogg", fade_out(signal, 0.02), peak)
