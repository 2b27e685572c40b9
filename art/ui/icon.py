"""Draws the desktop icon, assets/ui/icon.png: a striped setting sun over a curling wave on a navy tile."""
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SIDE = 256
FINE = 4  # Drawn this much larger, then reduced.
BIG = SIDE * FINE
NAVY, FOAM, LAGOON, CORAL, SUN, DEEP = "#0B2239", "#F7FBFC", "#19C3C9", "#FF6B4A", "#FFC93C", "#0E6BA8"


def mask(draw_on):
    layer = Image.new("L", (BIG, BIG))
    draw_on(ImageDraw.Draw(layer))
    return layer


def gradient(top, bottom, upper, lower):
    ramp = np.clip((np.arange(BIG) - upper) / (lower - upper), 0, 1)[:, None, None]
    colours = [np.array(Image.new("RGB", (1, 1), colour).getpixel((0, 0)), dtype=float) for colour in (top, bottom)]
    pixels = colours[0] * (1 - ramp) + colours[1] * ramp
    return Image.fromarray(np.repeat(pixels, BIG, axis=1).astype(np.uint8)).convert("RGBA")


def paint(picture, shape, top, bottom=None, upper=0, lower=BIG):
    layer = gradient(top, bottom or top, upper, lower)
    layer.putalpha(shape)
    picture.alpha_composite(layer)


def sun(draw):
    draw.ellipse([0.22 * BIG, 0.14 * BIG, 0.78 * BIG, 0.70 * BIG], fill=255)
    for index, top in enumerate(np.arange(0.40, 0.70, 0.055)):
        draw.rectangle([0, top * BIG, BIG, (top + 0.012 + 0.008 * index) * BIG], fill=0)


def wave_outline():
    """The face rises from the right and throws its lip over to the left, curling back into itself."""
    along = np.linspace(0, 1, 400)
    face = np.c_[1.02 - 0.7 * along, 0.84 - 0.30 * np.sin(along * np.pi * 0.62) ** 1.4]
    turn = np.linspace(0, 1.45 * np.pi, 200)
    centre, radius = face[-1] + [0.02, 0.11], 0.11 * (1 - 0.55 * turn / turn[-1])
    curl = np.c_[centre[0] - radius * np.sin(turn), centre[1] - radius * np.cos(turn)]
    return np.concatenate([face, curl, [[0.0, 1.02], [1.02, 1.02]]]) * BIG


def main():
    tile = mask(lambda draw: draw.rounded_rectangle([0, 0, BIG - 1, BIG - 1], radius=0.2 * BIG, fill=255))
    picture = Image.new("RGBA", (BIG, BIG), NAVY + "00")
    paint(picture, tile, NAVY, "#12345A")
    paint(picture, mask(sun), SUN, CORAL, 0.14 * BIG, 0.70 * BIG)
    wave = mask(lambda draw: draw.polygon([tuple(point) for point in wave_outline()], fill=255))
    wave = Image.fromarray(np.minimum(np.asarray(wave), np.asarray(tile)))
    rim = wave.filter(ImageFilter.MaxFilter(4 * FINE + 1))
    paint(picture, Image.fromarray(np.minimum(np.asarray(rim), np.asarray(tile))), FOAM)
    paint(picture, wave, LAGOON, DEEP, 0.45 * BIG, BIG)
    picture.resize((SIDE, SIDE), Image.LANCZOS).save(ASSETS / "ui" / "icon.png", optimize=True)


if __name__ == "__main__":
    main()
