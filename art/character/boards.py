"""Board shapes. Every board has its tail and its deck in the same place, so that one set of clips fits them all."""
from collections import namedtuple

import numpy as np

from surface import join, sheet
from vectors import smoothstep, spline, unit, vec

TAIL, DECK, THICKNESS = -0.72, 0.06, 0.062
FIN_UV = (0.5, 0.004)

# Half widths are shares of the widest, at 25, 50, 75, 90, 97 and 100 % of the length.
Outline = namedtuple("Outline", "length half_width widths rocker")
OUTLINES = {
    "short": Outline(1.86, 0.245, (0.89, 1, 0.8, 0.43, 0.16, 0.02), 0.11),
    "hybrid": Outline(1.78, 0.265, (0.92, 1, 0.89, 0.56, 0.24, 0.02), 0.08),
    "fun": Outline(2.1, 0.265, (0.9, 1, 0.91, 0.65, 0.36, 0.03), 0.09),
    "long": Outline(2.45, 0.275, (0.92, 1, 0.96, 0.78, 0.48, 0.04), 0.08),
}
# Half widths at 0, 1.5, 5 and 12 % of the length, and how far the middle of the tail is cut forward.
Tail = namedtuple("Tail", "widths notch")
TAILS = {
    "pin": Tail((0.02, 0.13, 0.34, 0.62), 0), "square": Tail((0.5, 0.53, 0.6, 0.73), 0),
    "squash": Tail((0.26, 0.42, 0.56, 0.72), 0), "stringer": Tail((0.32, 0.36, 0.46, 0.7), -0.045),
    "swallow": Tail((0.56, 0.59, 0.66, 0.78), 0.11), "rounded": Tail((0.04, 0.28, 0.51, 0.72), 0),
}
STATIONS = vec(0, 0.004, 0.015, 0.03, 0.05, 0.08, 0.12, 0.18, 0.25, 0.33, 0.42, 0.5, 0.58, 0.67, 0.75, 0.81, 0.86, 0.9,
               0.94, 0.97, 0.985, 0.996, 1)
ACROSS = vec(-1, -0.97, -0.86, -0.55, 0, 0.55, 0.86, 0.97, 1)
MAP_WIDTH = 0.6


class Board:
    def __init__(self, kind, tail):
        self.name = f"board_{kind}_{tail}"
        self.outline, self.tail = OUTLINES[kind], TAILS[tail]

    def half_width(self, t):
        stations = (0, 0.015, 0.05, 0.12, 0.25, 0.5, 0.75, 0.9, 0.97, 1)
        return spline(stations, self.tail.widths + self.outline.widths, t) * self.outline.half_width

    def _side(self, up):
        across, t = np.meshgrid(ACROSS, STATIONS)
        x = across * self.half_width(t)
        z = TAIL + t * self.outline.length + self.tail.notch * (1 - np.abs(across)) * smoothstep(0.2, 0, t)
        rocker = self.outline.rocker * np.maximum(t / 0.5 - 1, 0) ** 2.4 + 0.03 * np.maximum(1 - t / 0.2, 0) ** 2
        foil = spline((0, 0.004, 0.2, 0.6, 0.95, 1), (0, 0.45, 1, 1, 0.4, 0), t)
        section = np.sqrt(1 - np.abs(across) ** (3.5 if up > 0 else 6))
        y = DECK - THICKNESS / 2 + rocker + up * section * foil * THICKNESS / 2
        uv = np.stack([0.5 - up * 0.25 + x / MAP_WIDTH / 2, 0.02 + 0.97 * (z - TAIL) / self.outline.length], -1)
        side = sheet(np.stack([x, y, z], -1), uv=np.clip(uv, 0.012, 1))
        side.faces = side.faces[:, ::-up]
        side.data["normal"] = side.smooth_normals()
        return side

    def hull(self):
        deck, bottom = self._side(1), self._side(-1)
        rail = np.abs(deck.points[:, 1] - bottom.points[:, 1]) < 1e-6
        outward = deck.points[rail] - deck.points.mean(0)  # Decides it at the tips, where the two sides cancel.
        shared = deck.data["normal"][rail] + bottom.data["normal"][rail] + 0.05 * outward
        deck.data["normal"][rail] = bottom.data["normal"][rail] = unit(shared)
        return join(deck, bottom)

    def fins(self):
        """Left, centre and right."""
        left = _fin(vec(self.half_width(0.16) - 0.04, 0.012, TAIL + 0.36), 0.12, 0.12)
        return [left, _fin(vec(0, 0.016, TAIL + 0.27), 0.06 * self.outline.length + 0.02, 0), left.mirrored()]

    def texture_points(self, size):
        """For each texel: metres across, share of the length, and whether it is on the deck."""
        u, v = np.meshgrid((np.arange(size[0]) + 0.5) / size[0], 1 - (np.arange(size[1]) + 0.5) / size[1])
        return ((u % 0.5 - 0.25) * 2 * MAP_WIDTH).ravel(), ((v - 0.02) / 0.97).ravel(), (u < 0.5).ravel()


def _fin(root, depth, cant):
    chord, down = np.meshgrid(vec(0, 0.3, 1), np.linspace(0, 1, 6))
    leading, trailing = (spline((0, 0.5, 0.85, 1), keys, down) for keys in ((0, 0.3, 0.75, 1.15), (0.95, 0.92, 1.18, 1.2)))
    flat = np.stack([0.005 * (chord == 0.3) * (1 - down), -down * depth, -(leading + (trailing - leading) * chord) * depth], -1)
    one = sheet(flat, normal=0 * flat + (1, 0, 0), uv=0 * flat[..., :2] + FIN_UV)
    one.faces = one.faces[:, ::-1]
    fin = join(one, one.mirrored())
    fin.points = fin.points + root - np.outer(fin.points[:, 1], (cant, 0, 0))
    return fin
