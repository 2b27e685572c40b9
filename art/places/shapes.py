"""Scenery pieces as flat-faced silhouettes placed around the viewer.

A place is given by its bearing (degrees from straight ahead, positive to the right) and its distance from the
viewer, who stands at the origin looking toward -z. Every layer fades toward the haze colour with its distance, so
that the ranges stack up as in a poster.
"""
import math

import numpy as np

from glb import Mesh


def hex_color(text, alpha=1.0):
    text = text.lstrip("#")
    return np.array([int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [alpha], np.float32)


def mix(a, b, t):
    return a + (b - a) * t


class Painter:
    """Adds pieces to one mesh, hazing each by its distance."""

    def __init__(self, haze, haze_range=6000.0, seed=1, albedo=0.62):
        self.mesh = Mesh()
        self.haze = hex_color(haze) if isinstance(haze, str) else haze
        self.haze_range = haze_range
        self.rng = np.random.default_rng(seed)
        self.albedo = albedo  # Sunlight in the game is strong: colours are given as seen, and darkened to albedo.

    def tone(self, color, distance, extra=0.0):
        color = hex_color(color) if isinstance(color, str) else color
        hazed = mix(color, self.haze, min(0.6, distance / self.haze_range + extra))
        return np.append(hazed[:3] * self.albedo, hazed[3]).astype(np.float32)

    # -- placing ---------------------------------------------------------------------------------------------------
    @staticmethod
    def at(bearing, distance):
        a = math.radians(bearing)
        return np.array([-distance * math.sin(a), 0.0, -distance * math.cos(a)], np.float32)

    @staticmethod
    def tangent(bearing):
        a = math.radians(bearing)
        return np.array([-math.cos(a), 0.0, math.sin(a)], np.float32)

    # -- land ------------------------------------------------------------------------------------------------------
    def ridge(self, bearings, distance, heights, color, lean=0.45, base=-4.0, shade=0.25):
        """A range whose crest runs through (bearing, height) pairs; its face leans toward the viewer."""
        bearings = np.asarray(bearings, np.float32)
        heights = np.asarray(heights, np.float32)
        top_color = self.tone(color, distance)
        foot_color = mix(top_color, self.haze, shade)
        positions, colors = [], []
        for b, h in zip(bearings, heights):
            top = self.at(b, distance)
            top[1] = h
            foot = self.at(b, max(1.0, distance - lean * max(h, 1.0)))
            foot[1] = base
            positions += [top, foot]
            colors += [top_color, foot_color]
        triangles = []
        for i in range(len(bearings) - 1):
            a, b, c, d = 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3
            triangles += [a, b, c, c, b, d]
        self.mesh.add(positions, triangles, colors)

    def range_(self, start, end, distance, height, roughness, color, steps=48, peaks=3, lean=0.45, floor=0.0):
        """A ridge with a noisy crest: `peaks` broad humps with smaller teeth on them."""
        t = np.linspace(0, 1, steps)
        phase = self.rng.uniform(0, math.tau, 3)
        hump = np.sin(t * math.pi) ** 0.6 * (0.65 + 0.35 * np.sin(t * math.pi * peaks + phase[0]))
        teeth = roughness * (np.sin(t * 37 + phase[1]) * 0.5 + np.sin(t * 91 + phase[2]) * 0.3)
        heights = np.maximum(floor, height * (hump + teeth))
        self.ridge(mix(start, end, t), distance, heights, color, lean)

    def peaks(self, bearing, distance, width, height, color, jagged=0.3, count=3, steps=40):
        """Steep, sharp volcanic spires."""
        t = np.linspace(-1, 1, steps)
        crest = np.zeros(steps)
        for k in range(count):
            centre = self.rng.uniform(-0.6, 0.6)
            spread = self.rng.uniform(0.12, 0.3)
            tall = height * self.rng.uniform(0.55, 1.0) if k else height
            crest = np.maximum(crest, tall * np.exp(-np.abs(t - centre) / spread))
        crest *= 1 + jagged * np.sin(t * 53 + self.rng.uniform(0, 6)) * 0.15
        crest *= np.clip((1 - np.abs(t)) * 4, 0, 1)
        self.ridge(bearing + t * width / 2, distance, crest, color, lean=0.6)

    def cliff(self, start, end, distance, height, color, top_color=None, steps=40, notch=0.12):
        """A wall with a flat, slightly broken top and a hard face, with an optional band of plants on top."""
        t = np.linspace(0, 1, steps)
        crest = height * (1 - notch * np.abs(np.sin(t * 23 + self.rng.uniform(0, 6))) * (self.rng.random(steps) > 0.6))
        crest *= np.clip(np.minimum(t, 1 - t) * 14, 0.15, 1)
        bearings = mix(start, end, t)
        self.ridge(bearings, distance, crest, color, lean=0.08, shade=0.12)
        if top_color:
            self.ridge(bearings, distance + 2, crest + height * 0.06, top_color, lean=0.02, shade=0.0)

    # -- flat pictures standing upright, facing the viewer -------------------------------------------------------
    def shape(self, bearing, distance, outline, color, lift=0.0, offset=0.0, scale=1.0):
        """A convex outline of (across, up) points, in metres, drawn as a fan."""
        centre = self.at(bearing, distance)
        across = self.tangent(bearing)
        points = [centre + across * (offset + x * scale) + np.array([0, lift + y * scale, 0]) for x, y in outline]
        triangles = [[0, i, i + 1] for i in range(1, len(points) - 1)]
        self.mesh.add(points, triangles, self.tone(color, distance))

    def ellipse(self, bearing, distance, cx, cy, rx, ry, color, sides=10, scale=1.0):
        angles = np.linspace(0, math.tau, sides, endpoint=False)
        outline = [(cx + rx * math.cos(a), cy + ry * math.sin(a)) for a in angles]
        self.shape(bearing, distance, outline, color, scale=scale)

    def strip(self, bearing, distance, spine, widths, color, scale=1.0):
        """A bent band along (across, up) points, such as a trunk or a frond."""
        spine = np.asarray(spine, np.float32)
        outline_left, outline_right = [], []
        for i, (p, w) in enumerate(zip(spine, widths)):
            d = spine[min(i + 1, len(spine) - 1)] - spine[max(i - 1, 0)]
            n = np.array([-d[1], d[0]]) / max(1e-6, np.linalg.norm(d))
            outline_left.append(p + n * w / 2)
            outline_right.append(p - n * w / 2)
        centre, across = self.at(bearing, distance), self.tangent(bearing)
        lift = lambda q: centre + across * (q[0] * scale) + np.array([0, q[1] * scale, 0])
        positions = [lift(q) for pair in zip(outline_left, outline_right) for q in pair]
        triangles = []
        for i in range(len(spine) - 1):
            a, b, c, d = 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3
            triangles += [a, b, c, c, b, d]
        self.mesh.add(positions, triangles, self.tone(color, distance))

    # -- plants ----------------------------------------------------------------------------------------------------
    def umbrella_pine(self, bearing, distance, height, trunk="#5B4636", crown="#2F5237"):
        lean = self.rng.uniform(-0.15, 0.15) * height
        self.strip(bearing, distance, [(0, -1), (lean * 0.6, height * 0.55), (lean, height * 0.82)],
                   [height * 0.05, height * 0.04, height * 0.03], trunk)
        for dx, dy, rx, ry in ((0, 0.86, 0.34, 0.12), (-0.18, 0.8, 0.2, 0.09), (0.2, 0.79, 0.22, 0.08)):
            self.ellipse(bearing, distance, lean + dx * height, dy * height, rx * height, ry * height, crown)

    def conifer(self, bearing, distance, height, color="#2C4A34"):
        w = height * self.rng.uniform(0.22, 0.32)
        self.shape(bearing, distance, [(-w, 0), (w, 0), (0, height)], color, lift=-1)

    def bush(self, bearing, distance, width, height, color):
        self.ellipse(bearing, distance, 0, 0, width / 2, height, color, sides=12)

    def palm(self, bearing, distance, height, trunk="#7A6146", frond="#3E7A3C"):
        bend = self.rng.uniform(-0.35, 0.35) * height
        t = np.linspace(0, 1, 6)
        spine = np.stack([bend * t ** 2, height * t - 1], 1)
        self.strip(bearing, distance, spine, np.full(6, height * 0.035), trunk)
        top = spine[-1]
        for k in range(7):
            angle = math.radians(-80 + k * 160 / 6 + self.rng.uniform(-8, 8))
            length = height * self.rng.uniform(0.28, 0.36)
            u = np.linspace(0, 1, 5)
            frond_spine = np.stack([top[0] + math.sin(angle) * length * u,
                                    top[1] + length * (0.35 * u - 0.9 * u ** 2) * abs(math.cos(angle * 0.5))
                                    + math.cos(angle) * length * 0.25 * u], 1)
            self.strip(bearing, distance, frond_spine, height * 0.06 * np.sin(u * math.pi + 0.3), frond)

    def forest(self, start, end, distance, count, kind, height, **colors):
        for _ in range(count):
            b = self.rng.uniform(start, end)
            d = distance * self.rng.uniform(0.96, 1.04)
            h = height * self.rng.uniform(0.7, 1.15)
            {"pine": self.umbrella_pine, "conifer": self.conifer, "palm": self.palm}[kind](b, d, h, **colors)

    # -- solids ----------------------------------------------------------------------------------------------------
    def box(self, bearing, distance, width, height, depth, color, lift=0.0, offset=0.0, roof=None):
        centre = self.at(bearing, distance) + self.tangent(bearing) * offset
        across, toward = self.tangent(bearing), -self.at(bearing, 1.0)
        corners = []
        for y in (lift, lift + height):
            for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                corners.append(centre + across * sx * width / 2 + toward * sz * depth / 2 + np.array([0, y, 0]))
        faces = [(0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7), (4, 5, 6, 7)]
        triangles = [t for a, b, c, d in faces for t in (a, b, c, a, c, d)]
        self.mesh.add(corners, triangles, self.tone(color, distance))
        if roof:
            ridge = [centre + across * sx * width / 2 + np.array([0, lift + height + height * 0.35, 0]) for sx in (-1, 1)]
            points = corners[4:] + ridge
            self.mesh.add(points, [0, 1, 5, 0, 5, 4, 2, 3, 4, 2, 4, 5, 1, 2, 5, 3, 0, 4], self.tone(roof, distance))

    def tower(self, bearing, distance, radius, height, color, top=0.7, sides=10, lift=0.0, offset=0.0, bands=None):
        """A tapered round tower, optionally banded (bands: list of (from, to, colour) in fractions of its height)."""
        centre = self.at(bearing, distance) + self.tangent(bearing) * offset
        spans = [(0.0, 1.0, color)] + list(bands or [])
        for low, high, shade in spans:
            ring = lambda f: [centre + np.array([radius * (1 - (1 - top) * f) * math.cos(a), lift + height * f,
                                                  radius * (1 - (1 - top) * f) * math.sin(a)])
                              for a in np.linspace(0, math.tau, sides, endpoint=False)]
            grow = 1.0 if shade is color else 1.02
            lower, upper = ring(low), ring(high)
            lower = [centre + (p - centre) * [grow, 1, grow] for p in lower]
            upper = [centre + (p - centre) * [grow, 1, grow] for p in upper]
            positions = lower + upper
            triangles = [t for i in range(sides) for t in (i, (i + 1) % sides, sides + (i + 1) % sides,
                                                           i, sides + (i + 1) % sides, sides + i)]
            self.mesh.add(positions, triangles, self.tone(shade, distance))

    def flat(self, corners, color, distance=0.0):
        """A horizontal quad or fan on the ground."""
        triangles = [[0, i, i + 1] for i in range(1, len(corners) - 1)]
        self.mesh.add(np.asarray(corners, np.float32), triangles, self.tone(color, distance))
