#!/usr/bin/env python3
"""Copies the interface's typefaces from their Debian packages and exports the icon names and icon sprites."""
import json
import re
import shutil
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
OPENTYPE = Path("/usr/share/fonts/opentype")
AWESOME = Path("/usr/share/fonts-font-awesome")

FONTS = {
    "text.otf": "inter/Inter-Medium.otf",
    "text_bold.otf": "inter/Inter-Bold.otf",
    "heading.otf": "bebas-neue/BebasNeue-Bold.otf",
    "script.otf": "kaushanscript/KaushanScript-Regular.otf",
    "icons.otf": "font-awesome/FontAwesome.otf",
}
PACKAGES = ["fonts-inter", "fonts-bebas-neue", "fonts-kaushanscript", "fonts-font-awesome"]

# Icons that the game swaps at run time, and therefore needs as sprites rather than as glyphs.
SPRITES = ["chevron-down", "chevron-up"]


def icon_codes():
    css = (AWESOME / "css/font-awesome.css").read_text()
    rules = re.findall(r'((?:\.fa-[\w-]+:before,?\s*)+)\{\s*content: "\\(\w+)"', css)
    return {name: int(code, 16) for names, code in rules for name in re.findall(r"\.fa-([\w-]+):", names)}


def export_sprites(codes):
    font = ElementTree.parse(AWESOME / "fonts/fontawesome-webfont.svg")
    glyphs = {glyph.get("unicode"): glyph for glyph in font.findall(".//{*}glyph")}
    for name in SPRITES:
        glyph = glyphs[chr(codes[name])]
        left = (int(glyph.get("horiz-adv-x", 1536)) - 2048) // 2
        path = " ".join(glyph.get("d").split())
        (ASSETS / "ui/icons" / f"{name.replace('-', '_')}.svg").write_text(
            '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 2048 2048">'
            f'<path fill="#fff" transform="translate({-left} 1664) scale(1 -1)" d="{path}"/></svg>\n')


def main():
    for name, source in FONTS.items():
        shutil.copyfile(OPENTYPE / source, ASSETS / "fonts" / name)
    licences = [Path("/usr/share/doc", package, "copyright").read_text() for package in PACKAGES]
    (ASSETS / "fonts/LICENCES.txt").write_text("\n\n".join(licences))
    codes = icon_codes()
    (ASSETS / "fonts/icons.json").write_text(json.dumps({"codes": codes}, sort_keys=True) + "\n")
    export_sprites(codes)


if __name__ == "__main__":
    main()
