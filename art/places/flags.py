#!/usr/bin/env python3
"""Rasterises the flags that the spots name, from the iso-flags-svg package."""
import re
import subprocess
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SOURCES = Path("/usr/share/iso-flags-svg/country-4x3")

if __name__ == "__main__":
    spots = "".join(path.read_text() for path in (ASSETS / "data/spots").glob("*.json"))
    for code in set(re.findall(r"ui/flags/(\w+)\.png", spots)):
        target = ASSETS / f"ui/flags/{code}.png"
        subprocess.run(["rsvg-convert", "-w", "128", "-h", "96", "-o", target, SOURCES / f"{code}.svg"], check=True)
