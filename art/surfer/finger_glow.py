#!/usr/bin/python3
"""Paints the soft dot that the finger trail is made of into assets/textures/fx/finger_glow.png."""
from pathlib import Path

import numpy as np
from PIL import Image

OUT = Path(__file__).resolve().parents[2] / "assets/textures/fx/finger_glow.png"
SIZE = 64

x, y = np.meshgrid(*[(np.arange(SIZE) + 0.5) / SIZE * 2 - 1] * 2)
r = np.hypot(x, y)
# A bright core in a wide halo, gone before the edge so that no square shows.
alpha = np.clip(np.exp(-(r / 0.22) ** 2) + 0.45 * np.exp(-(r / 0.55) ** 2) * (1 - r), 0, 1) * (r < 1)
pixels = np.dstack([np.full_like(alpha, 255)] * 3 + [alpha * 255]).astype(np.uint8)
Image.fromarray(pixels, "RGBA").save(OUT, optimize=True)
