#!/usr/bin/python3
"""Paints the stage globe's texture from the coastlines of the npm package world-atlas (Natural Earth data).

    npm install --prefix /tmp/atlas world-atlas && art/globe/earth.py /tmp/atlas/node_modules/world-atlas

The picture is equirectangular: longitude -180 at its left edge, north at its top. It is painted at twice the size
that it is saved at, and halved by averaging: at 1280 x 720 the stage list's globe samples nothing finer, and the
full size held 8 MiB more of the driver's memory with its mipmaps. Windows from 1920 x 1080 up show the coasts a
little softer.
"""
import json
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

TARGET = Path(__file__).resolve().parents[2] / "assets/textures/globe/earth.png"
SIZE = (2048, 1024)
OVERSAMPLE = 2

OCEAN_DEEP = (14, 92, 140)
OCEAN_SHALLOW = (25, 195, 201)  # lagoon, where the sea meets land
SAND = (243, 220, 165)
SAND_DRY = (232, 196, 140)
GREEN = (148, 190, 120)
FOAM = (247, 251, 252)


def decode_arcs(topology):
    scale, translate = topology["transform"]["scale"], topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale[0] + translate[0], y * scale[1] + translate[1]))
        arcs.append(points)
    return arcs


def ring_points(arcs, indices):
    points = []
    for index in indices:
        arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
        points.extend(arc if not points else arc[1:])
    return points


def unwrap(ring):
    """Longitudes without jumps across the antimeridian; a ring round a pole is closed over it."""
    out = [ring[0]]
    for lon, lat in ring[1:]:
        prev = out[-1][0]
        while lon - prev > 180:
            lon -= 360
        while lon - prev < -180:
            lon += 360
        out.append((lon, lat))
    span = out[-1][0] - out[0][0]
    if abs(span) > 180:
        pole = -90 if min(lat for _, lat in out) < 0 else 90
        out += [(out[-1][0], pole), (out[0][0], pole)]
    return out


def land_rings(topology):
    arcs = decode_arcs(topology)
    for geometry in topology["objects"]["land"]["geometries"]:
        polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for polygon in polygons:
            yield [unwrap(ring_points(arcs, ring)) for ring in polygon]


def land_mask(topology):
    width, height = SIZE[0] * OVERSAMPLE, SIZE[1] * OVERSAMPLE
    mask = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(mask)
    to_pixel = lambda lon, lat: ((lon + 180) / 360 * width, (90 - lat) / 180 * height)
    for rings in land_rings(topology):
        for shift in (-360, 0, 360):
            for number, ring in enumerate(rings):
                # The first ring is the outline, the others are lakes and inland seas.
                draw.polygon([to_pixel(lon + shift, lat) for lon, lat in ring], fill=255 if number == 0 else 0)
    return mask.resize(SIZE, Image.LANCZOS)


def paint(mask):
    land = np.asarray(mask, dtype=np.float32)[..., None] / 255
    shallow = np.asarray(mask.filter(ImageFilter.MaxFilter(9)).filter(ImageFilter.GaussianBlur(10)),
                         dtype=np.float32)[..., None] / 255
    coast = np.clip(np.asarray(mask.filter(ImageFilter.MaxFilter(5)), dtype=np.float32)[..., None] / 255 - land, 0, 1)

    lat = np.linspace(90, -90, SIZE[1])[:, None, None]
    # Greener toward the wet tropics and temperate belts, drier around the deserts of the horse latitudes.
    wet = np.clip(np.cos(np.radians(lat * 3.2)) * 0.5 + 0.5, 0, 1) * np.clip(1 - np.abs(lat) / 70, 0, 1)
    ground = np.array(SAND_DRY) * (1 - wet) + np.array(GREEN) * wet * 0.55 + np.array(SAND) * wet * 0.45
    ice = np.clip((np.abs(lat) - 70) / 6, 0, 1)
    ground = ground * (1 - ice) + np.array(FOAM) * ice

    sea = np.array(OCEAN_DEEP) * (1 - shallow * 0.75) + np.array(OCEAN_SHALLOW) * shallow * 0.75
    pixels = sea * (1 - land) + ground * land
    pixels = pixels * (1 - coast * 0.8) + np.array(FOAM) * coast * 0.8
    return Image.fromarray(np.clip(pixels, 0, 255).astype(np.uint8), "RGB")


if __name__ == "__main__":
    atlas = Path(sys.argv[1] if len(sys.argv) > 1 else "node_modules/world-atlas")
    topology = json.loads((atlas / "land-50m.json").read_text())
    TARGET.parent.mkdir(parents=True, exist_ok=True)
    paint(land_mask(topology)).reduce(2).save(TARGET, optimize=True)
    print(TARGET, TARGET.stat().st_size, "bytes")
