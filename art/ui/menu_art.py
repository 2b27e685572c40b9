"""Writes the menus' own pictures: the shop's coin piles, the stat bars' fills and the menu surfer's shadow.

    python3 art/ui/menu_art.py     (needs ImageMagick for the shadow)
"""
import pathlib
import subprocess

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"

GOLD = ('<linearGradient id="gold" gradientUnits="objectBoundingBox" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#FFE680"/><stop offset="1" stop-color="#FFB424"/></linearGradient>')


def coin(x, y, r):
    """One coin seen from the front, as on the coin bar."""
    return (f'<circle cx="{x}" cy="{y + r * 0.1:.1f}" r="{r}" fill="#E88F12"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#gold)"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.75:.1f}" fill="#F2A019"/>'
            f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.22:.1f}" fill="#FFF0B0"/>')


def flat_coin(x, y, r):
    """A coin lying in a stack, seen from the side."""
    return (f'<ellipse cx="{x}" cy="{y + 5}" rx="{r}" ry="{r * 0.32:.1f}" fill="#C97708"/>'
            f'<rect x="{x - r}" y="{y}" width="{2 * r}" height="5" fill="#E88F12"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.32:.1f}" fill="url(#gold)"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.7:.1f}" ry="{r * 0.2:.1f}" fill="#F2A019"/>')


def stack(x, bottom, r, height):
    return "".join(flat_coin(x, bottom - 9 * i, r) for i in range(height))


def chest():
    return ('<rect x="34" y="118" width="188" height="96" rx="14" fill="#8A4B22"/>'
            '<rect x="34" y="118" width="188" height="20" fill="#6B3618"/>'
            '<rect x="116" y="132" width="24" height="34" rx="6" fill="#FFC93C"/>'
            '<rect x="34" y="160" width="188" height="10" fill="#FFC93C"/>'
            + "".join(coin(60 + 34 * i, 104 - (i % 2) * 14, 26) for i in range(5))
            + '<path d="M34 118 L52 70 L204 70 L222 118 Z" fill="#A35A29"/>')


PILES = {
    "coins_0": coin(128, 128, 84),
    "coins_1": stack(92, 196, 46, 5) + stack(164, 200, 46, 3) + coin(170, 96, 40),
    "coins_2": stack(70, 200, 40, 6) + stack(128, 206, 40, 9) + stack(186, 200, 40, 4) + coin(72, 108, 34),
    "coins_3": chest(),
}


def write_piles():
    for name, shapes in PILES.items():
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">{GOLD}{shapes}</svg>\n'
        (ASSETS / "ui/shop" / f"{name}.svg").write_text(svg)


def write_fills():
    for name, colour in {"fill_positive": "#19C3C9", "fill_negative": "#FF6B4A"}.items():
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="{colour}"/></svg>\n'
        (ASSETS / "ui/stats" / f"{name}.svg").write_text(svg)


def write_shadow():
    target = ASSETS / "textures/ui/shadow_blob.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["convert", "-size", "128x128", "radial-gradient:white-none", "-channel", "A",
                    "-evaluate", "pow", "1.6", str(target)], check=True)


if __name__ == "__main__":
    write_piles()
    write_fills()
    write_shadow()
