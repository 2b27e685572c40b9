"""Draws the game's logo, assets/ui/logo.png: the name in script under a setting sun, over a breaking line of swell."""
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ASSETS = Path(__file__).resolve().parents[2] / "assets"
WIDTH, HEIGHT = 1248, 520
FINE = 2  # Drawn this much larger, then reduced.
SIZE = (WIDTH * FINE, HEIGHT * FINE)
NAVY, FOAM, LAGOON, CORAL, SUN, ICE = "#0B2239", "#FFFFFF", "#19C3C9", "#FF6B4A", "#FFC93C", "#BDF3F2"
TILT = 5  # Degrees.


def canvas():
    mask = Image.new("L", SIZE)
    return mask, ImageDraw.Draw(mask)


def fine(*values):
    return [value * FINE for value in values]


def lettering(text, font, size, at, spacing=0):
    mask, draw = canvas()
    face = ImageFont.truetype(str(ASSETS / "fonts" / font), size * FINE)
    x, y = fine(*at)
    for piece in text if spacing else [text]:
        draw.text((x, y), piece, font=face, fill=255, anchor="ls")
        x += face.getlength(piece) + spacing * FINE
    return mask.rotate(TILT, Image.BICUBIC)


def sun():
    mask, draw = canvas()
    draw.ellipse(fine(640, 10, 1020, 390), fill=255)
    for index, top in enumerate(range(150, 390, 36)):
        draw.rectangle(fine(0, top, WIDTH, top + 5 + 3 * index), fill=0)
    return mask


def swell(left, right, level, thickness):
    """A brush stroke that rises like a wave and tapers to both ends."""
    along = np.linspace(0, 1, 200)
    x = left + (right - left) * along
    y = level + 13 * np.sin(along * 2.4 * np.pi + 0.4)
    half = thickness / 2 * np.sin(np.pi * along**0.7) ** 0.9
    outline = np.concatenate([np.c_[x, y - half], np.c_[x, y + half][::-1]]) * FINE
    mask, draw = canvas()
    draw.polygon([tuple(point) for point in np.nan_to_num(outline)], fill=255)
    return mask.rotate(TILT, Image.BICUBIC)


def grown(mask, width):
    blurred = np.asarray(mask.filter(ImageFilter.GaussianBlur(width * FINE / 1.6)), dtype=float)
    return Image.fromarray(np.clip((blurred - 10) * 48, 0, 255).astype(np.uint8))


def paint(picture, mask, top, bottom=None):
    _, upper, _, lower = mask.getbbox()
    ramp = np.clip((np.arange(SIZE[1]) - upper) / (lower - upper), 0, 1)
    blend = Image.fromarray((ramp[:, None] * np.full(SIZE[0], 255)).astype(np.uint8))
    layer = Image.composite(Image.new("RGBA", SIZE, bottom or top), Image.new("RGBA", SIZE, top), blend)
    layer.putalpha(mask)
    picture.alpha_composite(layer)


def paint_outlined(picture, mask, top, bottom=None, width=11, drop=8):
    outline = grown(mask, width)
    paint(picture, outline.rotate(0, translate=fine(0, drop)), NAVY)
    paint(picture, outline, NAVY)
    paint(picture, mask, top, bottom)


def main():
    picture = Image.new("RGBA", SIZE, NAVY + "00")
    paint(picture, sun(), SUN, CORAL)
    paint_outlined(picture, swell(110, 1160, 436, 36), LAGOON, width=9, drop=5)
    paint_outlined(picture, lettering("Driftline", "script.otf", 310, (70, 380)), FOAM, ICE)
    paint_outlined(picture, lettering("KELVANE", "heading.otf", 96, (128, 104), spacing=14), SUN, width=9, drop=5)
    picture.resize((WIDTH, HEIGHT), Image.LANCZOS).save(ASSETS / "ui" / "logo.png", optimize=True)


if __name__ == "__main__":
    main()
