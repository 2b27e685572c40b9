#!/usr/bin/python3
"""Paints the textures of the water effects into assets/textures/fx."""
from pathlib import Path

import numpy as np
from PIL import Image

OUT = Path(__file__).resolve().parents[2] / "assets/textures/fx"
rng = np.random.default_rng(7)


def grid(size):
    """x and y from 0 to 1, y pointing down as in the file."""
    return np.meshgrid(*[(np.arange(size) + 0.5) / size] * 2)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def equalise(field):
    """Spreads the values evenly over 0..1, so that a threshold of t erodes exactly that share."""
    return field.ravel().argsort().argsort().reshape(field.shape) / (field.size - 1)


def clouds(size, lowest, slope):
    """Tiling noise around 0 with features no larger than 1 / lowest."""
    frequency = np.hypot(*np.meshgrid(*[np.fft.fftfreq(size, 1 / size)] * 2))
    gain = np.where(frequency >= lowest, np.maximum(frequency, 1) ** -slope, 0)
    field = np.fft.ifft2(np.fft.fft2(rng.normal(size=(size, size))) * gain).real
    return field / field.std()


def cells(size, count, warp):
    """Tiling distances, in cells, to the nearest and the second nearest of about `count` evenly scattered points."""
    side = round(count ** 0.5)
    x, y = ((axis + warp * clouds(size, 4, 2.6)) * side for axis in grid(size))
    jitter = rng.random((2, side, side))
    distances = []
    for step_x, step_y in np.ndindex(3, 3):
        column, row = np.floor(x).astype(int) + step_x - 1, np.floor(y).astype(int) + step_y - 1
        offset = jitter[:, row % side, column % side]
        distances.append(np.hypot(column + offset[0] - x, row + offset[1] - y))
    return np.sort(distances, axis=0)[:2]


def billows(size, octaves):
    return sum(weight * (1 - cells(size, count, 0.004)[0] ** 2) for count, weight in octaves)


def foam(size=256):
    """Red: lace, highest on its threads. Green: billows. Blue: drops, highest at their centres. Alpha: clouds."""
    lace = 0
    for count, weight in [(49, 1), (256, 0.45)]:
        nearest, second = cells(size, count, 0.012)
        lace = lace + weight * (nearest / second + 0.35 * nearest)
    drops = -cells(size, 520, 0.002)[0] + 0.06 * clouds(size, 4, 1.6)
    return [equalise(lace + 0.035 * clouds(size, 3, 1.2)), equalise(billows(size, [(20, 1), (90, 0.5), (400, 0.2)])),
            equalise(drops), equalise(clouds(size, 2, 1.5))]


def centred(size):
    x, y = grid(size)
    return x * 2 - 1, y * 2 - 1


def scatter_drops(size, count, spread, radii):
    x, y = centred(size)
    drops = np.zeros((size, size))
    for _ in range(count):
        cx, cy = np.clip(rng.normal(0, spread, 2), -0.85, 0.85)
        radius = radii[0] + (radii[1] - radii[0]) * rng.random() ** 3
        drops = np.maximum(drops, smoothstep(radius + 1.6 / size, radius - 1.6 / size, np.hypot(x - cx, y - cy))
                           * rng.uniform(0.55, 1))
    return drops


# In the sheets red is a particle's own relief, green the order in which it dissolves (high lasts) and alpha its cover.
def burst(size=256):
    """A clot of whitewater with a torn edge and flying drops."""
    radius = np.hypot(*centred(size))
    relief = equalise(billows(size, [(16, 1), (70, 0.6), (300, 0.35)]))
    mass = 1 - radius / 0.72 + 0.3 * (relief - 0.5) + 0.08 * clouds(size, 5, 1.25)
    drops = scatter_drops(size, 260, 0.42, (0.004, 0.018))
    cover = np.maximum(smoothstep(0, 0.42, mass), drops * 0.9) * smoothstep(1, 0.86, radius)
    return [relief, np.clip(np.maximum(mass * 0.9 + 0.2 * relief, drops * 0.8), 0, 1), 0 * cover, cover]


def spray(size=256):
    """A swarm of drops in a faint veil."""
    radius = np.hypot(*centred(size))
    drops = np.maximum(scatter_drops(size, 55, 0.33, (0.008, 0.03)), 0.75 * scatter_drops(size, 420, 0.3, (0.003, 0.009)))
    wisps = equalise(clouds(size, 3, 1.9))
    cover = np.maximum(drops, smoothstep(0.85, 0, radius) * (0.1 + 0.3 * wisps)) * smoothstep(1, 0.85, radius)
    return [np.ones_like(cover), np.maximum(drops, 0.3 + 0.5 * wisps), 0 * cover, cover]


def mist(size=128):
    wisps = equalise(clouds(size, 2, 1.7))
    cover = smoothstep(1, 0.05, np.hypot(*centred(size))) * (0.55 + 0.45 * wisps)
    return [0.7 + 0.3 * wisps, 0.5 + 0.5 * wisps, 0 * cover, cover]


def sheet(paint):
    tiles = [np.dstack(paint()) for _ in range(4)]
    return np.vstack([np.hstack(tiles[:2]), np.hstack(tiles[2:])])


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    pictures = {"foam": np.dstack(foam()), "burst": sheet(burst), "spray": sheet(spray), "mist": sheet(mist)}
    for name, pixels in pictures.items():
        Image.fromarray(np.uint8(np.clip(pixels, 0, 1) * 255 + 0.5), "RGBA").save(OUT / f"{name}.png", optimize=True)


if __name__ == "__main__":
    main()
