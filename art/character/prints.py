"""Flat patterns and emblems for clothes and boards: masks from 0 to 1 over coordinates in metres."""
import numpy as np

from vectors import colour, lerp, smoothstep

PALETTE = {name: colour(code) for name, code in {
    "navy": "#16345A", "ink": "#23272F", "slate": "#46515F", "foam": "#F7FBFC", "cream": "#FBEFD2", "lagoon": "#19C3C9",
    "teal": "#0E7F8C", "coral": "#FF6B4A", "sun": "#FFC93C", "pink": "#FF6F9C", "plum": "#6A3D9A", "lime": "#A9DE3C",
    "palm": "#1E8A5A", "red": "#DC3545", "sky": "#4AA3F0", "wood": "#D9A566", "walnut": "#84522E"}.items()}
EDGE = 0.0016


def inside(distance):
    return smoothstep(EDGE, -EDGE, distance)


def band(value, centre, width):
    return inside(np.abs(value - centre) - width / 2)


def stripes(value, period, share=0.5):
    return band(value % period, period / 2, period * share)


def coat(base, *layers):
    """Paints (colour name, mask) layers in order over a base colour's name or an array of colours."""
    result = PALETTE[base] if isinstance(base, str) else base
    for name, mask in layers:
        result = lerp(result, PALETTE[name], mask[:, None])
    return result


def fade(value, start, end, *names):
    stops = np.linspace(start, end, len(names))
    return np.column_stack([np.interp(value, stops, [PALETTE[n][c] for n in names]) for c in range(3)])


def _scatter(u, v, spacing):
    """Coordinates about the nearest point of a staggered grid, each turned its own way."""
    row = np.floor(v / spacing)
    u = u / spacing + row / 2
    turn = np.sin(np.floor(u) * 12.9 + row * 78.2) * 40
    a, b = (u % 1 - 0.5) * spacing, (v / spacing % 1 - 0.5) * spacing
    return a * np.cos(turn) - b * np.sin(turn), a * np.sin(turn) + b * np.cos(turn)


def dots(u, v, spacing, radius):
    return inside(np.hypot(*_scatter(u, v, spacing)) - radius)


def flowers(u, v, spacing):
    a, b = _scatter(u, v, spacing)
    return inside(np.hypot(a, b) - spacing * (0.2 + 0.23 * np.abs(np.sin(np.arctan2(b, a) * 2.5)) ** 0.6))


def leaves(u, v, spacing):
    a, b = _scatter(u, v, spacing)
    blade = inside(np.abs(b) - spacing * 0.27 * (1 - (a / (spacing * 0.5)) ** 2))
    return blade * np.maximum(stripes(a - np.abs(b), spacing / 6, 0.7), band(b, 0, spacing / 14))


def zigzag(value, period):
    return np.abs(value % period - period / 2)


def checks(u, v, size):
    return np.abs(stripes(u, size * 2) - stripes(v, size * 2))


def disc(u, v, radius):
    return inside(np.hypot(u, v) - radius)


def curl(u, v, radius):
    """The game's emblem: a breaking wave in a ring."""
    wave = disc(u + radius * 0.05, v + radius * 0.08, radius * 0.66) * (1 - disc(u - radius * 0.3, v + radius * 0.08, radius * 0.4))
    sea = inside(v + radius * 0.46) * disc(u, v, radius * 0.9)
    return np.max([wave, sea, band(np.hypot(u, v), radius * 0.94, radius * 0.12)], 0)


def setting_sun(u, v, radius):
    return disc(u, v, radius) * np.maximum(inside(-v), stripes(v, radius / 3.5, 0.6))


def bolt(u, v, size):
    u, v = np.where(v < 0, -u, u), np.abs(v)
    return inside(np.maximum(0.42 * v - 0.2 * size - u, u - 0.16 * v - 0.06 * size))
