"""Every piece of clothing on sale, and what is printed on it. A design paints points of the garment at rest."""
from collections import namedtuple

import numpy as np

import rig
from garments import SHORTS_WAIST
from prints import band, bolt, checks, coat, curl, disc, dots, fade, flowers, inside, leaves, setting_sun, stripes, zigzag
from vectors import length, smoothstep

Item = namedtuple("Item", "name price garment design")


class Cloth:
    """Handy coordinates of the points being painted."""

    def __init__(self, points, region):
        self.x, self.y, self.z = points.T
        self.side, self.front = np.abs(self.x), inside(-self.z)
        self.hem = -region(points)
        arm = rig.arm_space(points)
        self.along_arm = np.where(rig.arm_share(points) > 0.3, arm[:, 0], -1)
        self.raglan = inside(np.maximum(0.07 + (1.48 - self.y) * 0.5 - self.side, length(arm[:, 1:]) - 0.14))
        self.around = np.arctan2(self.x, self.z) * 0.125
        self.around_leg = np.arctan2(self.z, self.side - 0.085) * 0.09 + (self.x < 0)

    def trim(self, width=0.011):
        return inside(self.hem - width)


def _shorts(cloth, paint, trim):
    """Adds the waistband, its lace and the piping."""
    drop = SHORTS_WAIST - 0.12 * cloth.z - cloth.y
    lace = band(cloth.side, 0.004 + drop * 0.2, 0.006) * band(drop, 0.055, 0.07) + band(drop, 0.02, 0.007) * inside(cloth.side - 0.022)
    return coat(paint, (trim, np.maximum(inside(drop - 0.04), cloth.trim())), ("foam", np.minimum(lace, 1) * cloth.front))


SHORTS = [
    Item("Sundown", 0, "shorts", lambda c: _shorts(c, coat(
        "coral", ("sun", band(c.y, 0.72, 0.035)), ("foam", band(c.y, 0.685, 0.035)), ("navy", inside(c.y - 0.668))), "navy")),
    Item("Lagoon Fade", 150, "shorts", lambda c: _shorts(c, fade(c.y, 0.58, 0.98, "foam", "lagoon", "teal", "navy"), "navy")),
    Item("Hibiscus", 300, "shorts", lambda c: _shorts(c, coat(
        "red", ("cream", flowers(c.around_leg, c.y, 0.095)), ("sun", dots(c.around_leg, c.y, 0.095, 0.01))), "ink")),
    Item("Jungle", 450, "shorts", lambda c: _shorts(c, coat(
        "navy", ("palm", leaves(c.around_leg + 0.04, c.y + 0.06, 0.13)), ("lime", leaves(c.around_leg, c.y, 0.12))), "ink")),
    Item("Checker", 600, "shorts", lambda c: _shorts(c, coat(
        "sun", ("foam", inside(c.y - 0.72)), ("ink", checks(c.around_leg, c.y - 0.02, 0.04) * inside(c.y - 0.72))), "ink")),
    Item("Static", 800, "shorts", lambda c: _shorts(c, coat(
        fade(c.y, 0.58, 0.98, "sun", "pink", "plum"), ("ink", stripes(c.y + zigzag(c.around_leg, 0.07), 0.075, 0.35))), "ink")),
]

TEES = [
    Item("Driftline", 0, "tee", lambda c: coat(
        "foam", ("lagoon", c.raglan), ("navy", curl(c.x, c.y - 1.32, 0.062)), ("navy", c.trim()))),
    Item("Deckhand", 200, "tee", lambda c: coat("cream", ("navy", stripes(c.y, 0.045, 0.4) * (1 - c.raglan)), ("red", c.trim()))),
    Item("Last Light", 350, "tee", lambda c: coat(
        "navy", ("coral", setting_sun(c.x, c.y - 1.3, 0.082)), ("sun", setting_sun(c.x, c.y - 1.3, 0.082) * smoothstep(1.27, 1.37, c.y)),
        ("coral", c.trim()))),
    Item("Aloha", 500, "tee", lambda c: coat(
        "teal", ("foam", flowers(c.x, c.y, 0.1)), ("coral", dots(c.x, c.y, 0.1, 0.011)), ("foam", c.trim()))),
    Item("Heat Leader", 750, "tee", lambda c: coat(
        "sun", ("ink", c.raglan), ("ink", disc(c.x, c.y - 1.3, 0.07)), ("sun", bolt(c.x, c.y - 1.3, 0.062)), ("ink", c.trim()))),
]

BIKINIS = [
    Item("Coral", 0, "bikini", lambda c: coat("coral", ("sun", band(c.y, 1.29, 0.016) + band(c.y, 0.955, 0.016)), ("navy", c.trim()))),
    Item("Lagoon Fade", 150, "bikini", lambda c: coat(fade(c.y % 0.4, 0.04, 0.2, "navy", "teal", "lagoon"), ("foam", c.trim(0.008)))),
    Item("Polka", 300, "bikini", lambda c: coat("navy", ("foam", dots(c.around, c.y, 0.032, 0.007)), ("red", c.trim(0.008)))),
    Item("Frangipani", 450, "bikini", lambda c: coat(
        "pink", ("foam", flowers(c.around, c.y, 0.055)), ("sun", dots(c.around, c.y, 0.055, 0.006)), ("plum", c.trim(0.008)))),
    Item("Jungle", 600, "bikini", lambda c: coat("sun", ("palm", leaves(c.around, c.y, 0.07)), ("palm", c.trim(0.008)))),
    Item("Static", 800, "bikini", lambda c: coat("lime", ("ink", stripes(c.y + zigzag(c.around, 0.05), 0.04, 0.45)), ("ink", c.trim(0.008)))),
]

BATHING_SUITS = [
    Item("Lifeguard", 0, "bathing", lambda c: coat("red", ("foam", curl(c.x, c.y - 1.19, 0.04) * c.front), ("foam", c.trim(0.008)))),
    Item("Deckhand", 200, "bathing", lambda c: coat("cream", ("navy", stripes(c.y, 0.04, 0.45)), ("navy", c.trim()))),
    Item("Last Light", 350, "bathing", lambda c: coat(fade(c.y, 0.9, 1.36, "plum", "pink", "coral", "sun"), ("plum", c.trim(0.008)))),
    Item("Aloha", 500, "bathing", lambda c: coat("teal", ("foam", flowers(c.around, c.y, 0.08)), ("foam", c.trim(0.008)))),
    Item("Racer", 700, "bathing", lambda c: coat("ink", ("lagoon", stripes(c.y - c.side, 0.2, 0.25)), ("lagoon", c.trim(0.008)))),
]


def _wetsuit(cloth, base, shoulders, accent):
    """Panels, knee pads, the emblem and the back zip."""
    yoke = cloth.y - 1.25 - cloth.side * 0.45
    upper = np.maximum(inside(-yoke), inside(-cloth.along_arm))
    thigh = cloth.y - 0.72 - 0.7 * (cloth.side - 0.1)
    return coat(base, (shoulders, upper), (accent, band(yoke, 0, 0.016) * (cloth.along_arm < 0)),
                (accent, band(cloth.along_arm, 0.15, 0.02) + band(cloth.along_arm, 0.43, 0.03)),
                (accent, band(thigh, 0.06, 0.028) * (cloth.side < 0.3)), (shoulders, band(thigh, 0.02, 0.028) * (cloth.side < 0.3)),
                ("slate", disc((cloth.side - 0.115) * 1.7, cloth.y - 0.5, 0.07) * cloth.front),
                ("foam", curl(cloth.x, cloth.y - 1.375, 0.03) * cloth.front),
                ("slate", band(cloth.x, 0, 0.012) * inside(1.1 - cloth.y) * (1 - cloth.front)), ("ink", cloth.trim()))


WETSUITS = [
    Item("Dawn Patrol", 0, "full_suit", lambda c: _wetsuit(c, "ink", "teal", "lagoon")),
    Item("Spring Tide", 250, "spring_suit", lambda c: _wetsuit(c, "navy", "coral", "foam")),
    Item("Hornet", 500, "full_suit", lambda c: _wetsuit(c, "ink", "sun", "foam")),
    Item("Reef Bloom", 700, "spring_suit", lambda c: _wetsuit(c, coat("plum", ("pink", leaves(c.x, c.y, 0.1))), "ink", "pink")),
    Item("Great White", 1000, "full_suit", lambda c: _wetsuit(c, fade(c.y, 0.3, 1.2, "navy", "sky", "foam"), "navy", "red")),
]
