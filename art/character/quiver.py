"""The boards on sale, and their graphics."""
from collections import namedtuple

import numpy as np

from boards import Board
from prints import (PALETTE, band, bolt, checks, coat, curl, disc, dots, fade, flowers, inside, leaves, setting_sun,
                    stripes, zigzag)
from raster import picture

TEXTURE_SIZE = (384, 640)
SINGLE, TWIN, THRUSTER = range(3)
GIFT = "Welcome Swell"

# `pad` colours the tail pad (none on the classic boards) and `accent` the fins and the emblem.
Model = namedtuple("Model", "name price kind tail fins pad accent design")


class Blank:
    """Coordinates of the texels: x and z in metres, t from 0 at the tail to 1 at the nose."""

    def __init__(self, board):
        self.x, self.t, self.deck = board.texture_points(TEXTURE_SIZE)
        self.length = board.outline.length
        self.z, self.side = self.t * self.length, np.abs(self.x)
        self.from_rail = board.half_width(self.t) - self.side

    def rails(self, width=0.03):
        return inside(self.from_rail - width)

    def beyond(self, t, slant=0.0):
        return inside(t * self.length - self.z + slant)

    def stringer(self):
        return band(self.x, 0, 0.007)


MODELS = [
    Model("First Light", 0, "short", "squash", THRUSTER, "navy", "navy", lambda b: coat(
        "foam", ("sun", b.beyond(0.5, -b.side)), ("coral", b.beyond(0.57, -b.side)), ("coral", b.rails(0.022)), ("walnut", b.stringer()))),
    Model("Mellow Yellow", 250, "fun", "rounded", THRUSTER, "teal", "teal", lambda b: coat(
        "sun", ("foam", band(b.x, 0, 0.17)), ("teal", band(b.side, 0.095, 0.012)), ("walnut", b.stringer()))),
    Model("Minnow", 350, "hybrid", "swallow", TWIN, "ink", "navy", lambda b: coat(
        fade(b.t, 0.1, 0.9, "teal", "lagoon", "foam"), ("navy", b.rails(0.018)))),
    Model("Heritage", 450, "long", "square", SINGLE, None, "red", lambda b: coat(
        "wood", ("cream", stripes(b.x + 0.05, 0.1, 0.3)), ("walnut", band(b.side, 0.1, 0.014)), ("walnut", b.rails(0.02)))),
    Model("Live Wire", 550, "short", "pin", THRUSTER, "ink", "sun", lambda b: coat(
        "red", ("sun", bolt(b.x * 1.1, (b.z - 1.0) * 0.7, 0.3)), ("ink", b.rails(0.02)))),
    Model("Frangipani", 600, "fun", "squash", THRUSTER, "plum", "plum", lambda b: coat(
        "pink", ("foam", flowers(b.x, b.z, 0.17)), ("sun", dots(b.x, b.z, 0.17, 0.018)), ("foam", b.rails(0.02)))),
    Model("Pit Stop", 700, "hybrid", "square", THRUSTER, "ink", "red", lambda b: coat(
        "foam", ("ink", checks(b.x, b.z, 0.06) * band(b.z + b.x, 0.9, 0.42)), ("red", b.rails()))),
    Model("Last Light", 750, "long", "rounded", SINGLE, None, "cream", lambda b: coat(
        fade(b.t, 0.1, 0.8, "navy", "plum", "pink", "coral"), ("sun", setting_sun(b.x, b.z - 1.45, 0.2)), ("cream", b.rails(0.016)))),
    Model("Tiger Shark", 850, "short", "swallow", THRUSTER, "ink", "foam", lambda b: coat(
        fade(b.side, 0, 0.22, "sun", "coral"), ("ink", inside(zigzag(b.z + b.side * 0.7, 0.17) - (b.side - 0.04) * 0.25)))),
    Model("Canopy", 900, "fun", "pin", SINGLE, None, "coral", lambda b: coat(
        "cream", ("lime", leaves(b.x + 0.1, b.z + 0.13, 0.27)), ("palm", leaves(b.x, b.z, 0.25)), ("palm", b.rails(0.016)))),
    Model("Seventy-Six", 950, "hybrid", "rounded", TWIN, "walnut", "walnut", lambda b: coat(
        "cream", *[(name, band(b.x + 0.09 * np.tanh((b.z - 0.9) * 5), 0.045 * i - 0.068, 0.046))
                   for i, name in enumerate(("walnut", "red", "coral", "sun"))])),
    Model("Blue Lines", 1000, "long", "pin", THRUSTER, None, "sun", lambda b: coat(
        fade(b.t, 0, 1, "navy", "sky"), ("foam", stripes(b.z + 0.03 * np.sin(b.x * 30), 0.13, 0.25) * (1 - b.beyond(0.62))), ("foam", b.rails(0.02)))),
    Model("Hornet", 1100, "short", "stringer", THRUSTER, "slate", "foam", lambda b: coat(
        "ink", ("sun", stripes(b.z + b.side * 1.2, 0.24, 0.45) * band(b.z + b.side * 1.2, 0.96, 0.72)), ("sun", b.rails(0.018)))),
    Model("Watermelon", 1150, "fun", "swallow", TWIN, "palm", "foam", lambda b: coat(
        fade(b.from_rail, 0.04, 0.2, "pink", "red"), ("ink", dots(b.x, b.z * 0.55, 0.085, 0.009)), ("cream", b.rails(0.055)), ("palm", b.rails(0.035)))),
    Model("Static", 1200, "hybrid", "stringer", THRUSTER, "ink", "foam", lambda b: coat(
        fade(b.t, 0.2, 0.9, "lagoon", "plum", "pink"), ("lime", stripes(b.z + zigzag(b.x, 0.12), 0.16, 0.25) * (1 - b.beyond(0.66))))),
    Model("Commodore", 1300, "long", "squash", THRUSTER, None, "navy", lambda b: coat(
        "foam", ("navy", band(b.z + b.x * 0.8, 1.3, 0.3)), ("red", band(np.abs(b.z + b.x * 0.8 - 1.3), 0.21, 0.06)), ("navy", b.rails()), ("wood", b.stringer()))),
    Model("Gold Medal", 1600, "short", "rounded", THRUSTER, "ink", "ink", lambda b: coat(
        fade(b.t, 0, 1, "wood", "sun", "cream"), ("foam", stripes(np.arctan2(b.x, b.z - 0.76 * b.length), np.pi / 8, 0.35)), ("ink", b.rails(0.022)))),
    Model(GIFT, 1000, "hybrid", "squash", THRUSTER, "coral", "sun", lambda b: coat(
        "navy", *[(name, 1 - b.beyond(t, 0.04 * np.sin(b.x * 16 + t * 40))) for name, t in (("teal", 0.62), ("lagoon", 0.5), ("foam", 0.38))],
        ("sun", b.rails(0.016)))),
]


def texture(model):
    blank = Blank(Board(model.kind, model.tail))
    paint = model.design(blank)
    if model.pad:
        pad = blank.deck * band(blank.z, 0.29, 0.32) * (1 - blank.rails(0.035)) * (1 - band(blank.side, 0.05, 0.007))
        paint = coat(paint, (model.pad, pad)) * (1 - 0.25 * pad * stripes(blank.z, 0.024, 0.3))[:, None]
    badge = blank.z - 0.76 * blank.length
    backing = "foam" if PALETTE[model.accent].mean() < 0.5 else "navy"
    paint = coat(paint, (backing, disc(blank.x, badge, 0.07)), (model.accent, curl(blank.x, badge, 0.062)),
                 (model.accent, blank.t < -0.008))
    return picture(paint.reshape(TEXTURE_SIZE[1], TEXTURE_SIZE[0], 3))
