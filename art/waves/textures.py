#!/usr/bin/python3
"""Paints the tiling water detail and the cloud panorama into assets/textures/ocean."""

from pathlib import Path

import numpy as np
from PIL import Image

OUT = Path(__file__).resolve().parents[2] / "assets/textures/ocean"


def frequencies(shape):
    """Cycles per picture width along y and x."""
    return np.meshgrid(np.fft.fftfreq(shape[0]) * shape[1], np.fft.fftfreq(shape[1]) * shape[1], indexing="ij")


def noise(rng, shape, low, high, falloff=1.5, stretch=1.0):
    """Tiling noise of unit deviation between two frequencies; `stretch` draws it out along x."""
    fy, fx = frequencies(shape)
    f = np.hypot(fx * stretch, fy) + 1e-6
    spectrum = np.exp(-(low / f)**4 - (f / high)**2) / f**falloff
    field = np.fft.ifft2(np.fft.fft2(rng.standard_normal(shape)) * spectrum).real
    return field / field.std()


def blur(field, pixels):
    fy, fx = frequencies(field.shape)
    return np.fft.ifft2(np.fft.fft2(field) * np.exp(-2 * (np.pi * pixels / field.shape[1])**2 * (fx**2 + fy**2))).real


def equalised(field):
    """Spreads the values evenly over 0..1, so that a threshold is the share of the picture that it covers."""
    return field.ravel().argsort().argsort().reshape(field.shape) / (field.size - 1)


def slope(field, axis):
    return (np.roll(field, -1, axis) - np.roll(field, 1, axis)) / 2


def cells(rng, x, y, count):
    """Distances to the nearest and second nearest of count x count scattered points, in cell widths."""
    seeds = rng.random((count, count, 2))
    x, y = x * count, y * count
    distances = []
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            cx, cy = np.floor(x) + dx, np.floor(y) + dy
            seed = seeds[cy.astype(int) % count, cx.astype(int) % count]
            distances.append(np.hypot(cx + seed[..., 0] - x, cy + seed[..., 1] - y))
    return np.sort(distances, axis=0)[:2]


def water_detail(size=512):
    """Red and green: ripple slopes. Blue: foam lace. Alpha: billows."""
    rng, shape = np.random.default_rng(7), (size, size)
    chop = noise(rng, shape, 3, 14, 1.6)
    ripples = noise(rng, shape, 3, 44, 2.1) - 0.55 * np.sqrt(chop**2 + 0.06)
    slopes = np.stack([slope(ripples, 1), slope(ripples, 0)], axis=-1)

    y, x = np.mgrid[0:size, 0:size] / size
    billows = -sum(weight * cells(rng, x, y, count)[0]**2 for count, weight in ((7, 1), (15, .5), (31, .25), (67, .11)))

    x, y = (axis + 0.011 * noise(rng, shape, 3, 24, 2.0) for axis in (x, y))
    lace = 0.11 * noise(rng, shape, 3, 12) + 0.035 * noise(rng, shape, 20, 120, 0.8)
    for count, weight in ((9, 1.0), (21, 0.55), (47, 0.25)):
        first, second = cells(rng, x, y, count)
        lace += weight * (0.45 * first - 0.55 * np.sqrt(second - first + 0.01))
    return np.dstack([0.5 + slopes / (7 * slopes.std()), equalised(lace), equalised(billows)])


def add_puff(rng, relief, x, y, z, radius, base, depth):
    """Raises a ball in the relief, and smaller ones on its upper side."""
    rows = np.arange(max(int(y - radius), 0), min(int(y + radius) + 2, relief.shape[0]))[:, None]
    columns = np.arange(int(x - radius), int(x + radius) + 2)[None, :]
    inside = radius**2 - (columns - x)**2 - np.where(rows < base, (rows - y)**2 + (base - rows)**2 * 24, (rows - y)**2)
    window = rows, columns % relief.shape[1]
    relief[window] = np.maximum(relief[window], np.where(inside > 0, z + np.sqrt(np.maximum(inside, 0)), 0))
    for _ in range(6 if depth and radius > 4 else 0):
        angle, reach = rng.uniform(-0.3, np.pi + 0.3), rng.uniform(0.45, 0.92)
        add_puff(rng, relief, x + np.cos(angle) * radius * reach * 1.1, y + np.sin(angle) * radius * reach * 0.9,
                 z + radius * np.sqrt(1 - reach**2) * 0.75, radius * rng.uniform(0.3, 0.52), base, depth - 1)


def cumulus_layer(rng, shape, count, base_range, size):
    """Cover, light from above and light from the side for one rank of clouds."""
    relief, above_base = np.zeros(shape), np.zeros(shape)
    rows = np.arange(shape[0])[:, None]
    for i in range(count):
        centre, base = (i + rng.uniform(0.15, 0.85)) * shape[1] / count, rng.uniform(*base_range)
        scale, before = size * rng.uniform(0.45, 1.25), relief.copy()
        for along in np.sin(np.linspace(-1.3, 1.3, 15)) + rng.uniform(-0.04, 0.04, 15):
            radius = scale * (0.2 + np.exp(-3.2 * along**2) * rng.uniform(0.25, 1))
            add_puff(rng, relief, centre + along * scale * 2.5, base + radius * 0.35, 1, radius, base, 3)
        above_base = np.where(relief > before, (rows - base) / scale, above_base)
    soft = 0.55 * blur(relief, 1.6) + 0.45 * blur(relief, 6)
    length = np.sqrt(1 + slope(soft, 0)**2 + slope(soft, 1)**2)
    fringe = blur((relief > 0) * 1.0, 1.7) + 0.07 * noise(rng, shape, 90, 500, 1.0)
    top = 0.30 + 0.52 * np.clip(blur(above_base, 3), 0, 1.1)**0.7 - 0.36 * slope(soft, 0) / length
    return np.clip((fringe - 0.33) / 0.55, 0, 1), top, 0.5 - 0.5 * slope(soft, 1) / length


def clouds(shape=(512, 2048)):
    """Half the horizon. Red: light from above. Green: from the right. Blue: cirrus. Alpha: cumulus cover."""
    rng = np.random.default_rng(12)
    cover, top, side = np.zeros(shape), np.full(shape, 0.8), np.full(shape, 0.5)
    for count, bases, size, opacity in ((17, (6, 14), 22, 0.6), (6, (22, 44), 52, 0.92), (4, (150, 230), 36, 0.95)):
        alpha, layer_top, layer_side = cumulus_layer(rng, shape, count, bases, size)
        top, side = top + (layer_top - top) * alpha, side + (layer_side - side) * alpha
        cover += (opacity - cover) * alpha
    height = np.linspace(0, 1, shape[0])[:, None]
    wisps = noise(rng, shape, 14, 260, 1.35, stretch=8) * 0.2 + noise(rng, shape, 4, 16, stretch=2.5) * 0.3
    cirrus = np.clip(wisps - 0.08, 0, 1)**1.4 * np.sin(np.pi * height)**1.5
    return np.dstack([top, side, cirrus, cover])


def save(name, channels):
    pixels = np.round(np.clip(channels[::-1], 0, 1) * 255).astype(np.uint8)  # row 0 is the bottom
    Image.fromarray(pixels).save(OUT / name, optimize=True)


if __name__ == "__main__":
    save("water_detail.png", water_detail())
    save("clouds.png", clouds())
