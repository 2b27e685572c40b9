"""Scenery pieces placed around the viewer: land with slopes that catch the sun, rock strata, plants and buildings.

A place is given by its bearing (degrees from straight ahead, positive to the right) and its distance from the
viewer, who stands at the origin looking toward -z. The game hazes every vertex toward the sky behind it, so the
ranges stack up in layers as in a poster; colours here are as the surfaces are, before light and haze.
"""
import math

import numpy as np

from glb import Mesh, vertex_normals


def hex_color(text, alpha=1.0):
    text = text.lstrip("#")
    return np.array([int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [alpha], np.float32)


def mix(a, b, t):
    return a + (b - a) * t


def color_of(color):
    return hex_color(color) if isinstance(color, str) else np.asarray(color, np.float32)


def smoothstep(a, b, x):
    t = np.clip((x - a) / (b - a), 0, 1)
    return t * t * (3 - 2 * t)


class Terrain:
    """A sheet of land: rows of points from its foot by the water up to its crest, one column per bearing."""

    def __init__(self, bearings, points):
        self.bearings, self.points = bearings, points  # (columns,), (columns, rows, 3)

    def point(self, bearing, share):
        """The surface at a bearing, `share` of the way from the foot (0) to the crest (1)."""
        column = np.interp(bearing, self.bearings, np.arange(len(self.bearings)))
        row = share * (self.points.shape[1] - 2)
        c0, r0 = int(min(column, len(self.bearings) - 2)), int(min(row, self.points.shape[1] - 3))
        fc, fr = column - c0, row - r0
        p = self.points
        low = mix(p[c0, r0], p[c0 + 1, r0], fc)
        high = mix(p[c0, r0 + 1], p[c0 + 1, r0 + 1], fc)
        return mix(low, high, fr)


class Painter:
    """Adds pieces to one mesh."""

    def __init__(self, seed=1, albedo=0.62):
        self.mesh = Mesh()
        self.rng = np.random.default_rng(seed)
        self.albedo = albedo  # Sunlight in the game is strong: colours are given as seen, and darkened to albedo.

    def tone(self, color):
        color = color_of(color)
        return np.append(color[:3] * self.albedo, color[3]).astype(np.float32)

    def speckle(self, colors, amount):
        """Mottles colours a little, vertex by vertex, as grass, scrub and stone are."""
        colors = np.array(colors, np.float32)
        colors[..., :3] *= 1 + amount * self.rng.uniform(-1, 1, colors.shape[:-1] + (1,))
        return colors

    # -- placing ---------------------------------------------------------------------------------------------------
    @staticmethod
    def at(bearing, distance):
        a = math.radians(bearing)
        return np.array([-distance * math.sin(a), 0.0, -distance * math.cos(a)], np.float32)

    @staticmethod
    def tangent(bearing):
        a = math.radians(bearing)
        return np.array([-math.cos(a), 0.0, math.sin(a)], np.float32)

    def smooth(self, positions, triangles, colors, up_bias=0.0):
        positions = np.asarray(positions, np.float32)
        self.mesh.add(positions, triangles, colors, vertex_normals(positions, triangles, up_bias))

    # -- land ------------------------------------------------------------------------------------------------------
    def land(self, bearings, distance, crest, palette, lean=0.45, rows=7, gullies=0.25, convex=1.0, strata=0.0,
             cliff=0.0, beach=None):
        """A sheet of land whose crest runs through (bearing, height) pairs and whose face leans toward the viewer.

        palette: (top, face) colours: plants on the gentle slopes and tops, bare ground or rock on the steep ones.
        gullies: how deeply spurs and gullies furrow the face. convex: >1 rounds the shoulders (dunes, downs), <1
        gives steep upper slopes (peaks). strata: bands of lighter and darker rock across the face. cliff: the share
        of the height that stands as a sheer wall above a short talus. beach: the colour of a strip of sand at its foot.
        """
        bearings = np.asarray(bearings, np.float32)
        crest = np.maximum(np.asarray(crest, np.float32), 0.5)
        columns = len(bearings)
        u = np.linspace(0, 1, rows)
        phase = self.rng.uniform(0, math.tau, 4)
        # Spurs and gullies a few columns apart, so that the sheet resolves them.
        column = np.arange(columns)
        furrow = 0.6 * np.sin(column * 0.8 + phase[0]) + 0.4 * np.sin(column * 1.9 + phase[1])
        points = np.zeros((columns, rows + 1, 3), np.float32)
        for i, (b, h) in enumerate(zip(bearings, crest)):
            if cliff:
                wall = np.where(u < 0.18, u / 0.18 * 0.12, 0.12 + (u - 0.18) / 0.82 * 0.88)
                reach = np.where(u < 0.18, u / 0.18 * 0.5, 0.5 + (u - 0.18) / 0.82 * 0.5)
                rise = mix(1 - (1 - u) ** (1 + convex), wall, cliff)
                depth = mix(u, reach, cliff)
            else:
                rise = 1 - (1 - u) ** convex if convex >= 1 else u ** (1 / convex)
                depth = u
            bulge = 1 + gullies * furrow[i] * np.sin(u * math.pi) * 0.8
            heights = -3.0 + (h + 3.0) * rise * np.where(u < 1, bulge, 1)
            dists = distance - lean * h * (1 - depth) * (1 + 0.4 * gullies * furrow[i] * (1 - u))
            for j in range(rows):
                p = self.at(b, dists[j])
                p[1] = heights[j]
                points[i, j] = p
            back = self.at(b, distance + 0.35 * h)  # Rounds the crest, so it shades as a top and not an edge.
            back[1] = h * 0.72
            points[i, rows] = back
        triangles = []
        stride = rows + 1
        for i in range(columns - 1):
            for j in range(rows):
                a, b, c, d = i * stride + j, i * stride + j + 1, (i + 1) * stride + j, (i + 1) * stride + j + 1
                triangles += [a, b, c, c, b, d]
        flat = points.reshape(-1, 3)
        normals = vertex_normals(flat, triangles)
        colors = self._land_colors(flat, normals, crest.max(), palette, strata, beach)
        # Spurs catch the light and gullies hold shadow and thicker growth: the face reads as furrowed at any hour.
        spur = np.repeat(furrow, rows + 1)[:, None] * np.tile(np.sin(np.append(u, 1) * np.pi * 0.9), columns)[:, None]
        colors[:, :3] *= 1 + 0.35 * min(gullies, 0.7) * spur
        self.mesh.add(flat, triangles, colors, normals)
        return Terrain(bearings, points)

    def _land_colors(self, points, normals, height, palette, strata, beach):
        top, face = color_of(palette[0]), color_of(palette[1])
        steep = smoothstep(0.55, 0.85, normals[:, 1])[:, None]            # 1 on the gentle slopes
        y = points[:, 1:2]
        colors = mix(face, top, steep)
        if strata:
            wobble = np.sin(points[:, 0:1] * 0.05) * 0.6 + np.sin(points[:, 2:3] * 0.031) * 0.4
            band = 0.5 + 0.5 * np.sin(y / max(height, 1) * 28 + wobble * 1.5)
            rock = mix(face * 0.7, np.minimum(face * 1.3, 1), band ** 2)
            colors = mix(colors, rock, strata * (1 - steep))
        colors = self.speckle(colors, 0.07)
        if beach is not None:
            sand = color_of(beach)
            wet = mix(sand, hex_color("#5E6A70"), 0.35)
            colors = mix(colors, sand, smoothstep(4.0, 1.5, y))
            colors = mix(colors, wet, smoothstep(0.6, -0.8, y))
        colors[:, 3] = 1
        return np.array([self.tone(c) for c in colors])

    def range_(self, start, end, distance, height, roughness, palette, steps=96, peaks=3, lean=0.45, floor=0.0,
               **shape):
        """A range with a noisy crest: `peaks` broad humps with smaller teeth on them."""
        t = np.linspace(0, 1, steps)
        phase = self.rng.uniform(0, math.tau, 3)
        hump = np.sin(t * math.pi) ** 0.6 * (0.65 + 0.35 * np.sin(t * math.pi * peaks + phase[0]))
        teeth = roughness * (np.sin(t * 37 + phase[1]) * 0.5 + np.sin(t * 91 + phase[2]) * 0.3)
        heights = np.maximum(floor, height * (hump + teeth))
        return self.land(mix(start, end, t), distance, heights, palette, lean, **shape)

    def peaks(self, bearing, distance, width, height, palette, jagged=0.3, count=3, steps=96, **shape):
        """Steep, sharp volcanic spires, furrowed by deep gullies."""
        t = np.linspace(-1, 1, steps)
        crest = np.zeros(steps)
        for k in range(count):
            centre = self.rng.uniform(-0.6, 0.6)
            spread = self.rng.uniform(0.12, 0.3)
            tall = height * self.rng.uniform(0.55, 1.0) if k else height
            crest = np.maximum(crest, tall * np.exp(-np.abs(t - centre) / spread))
        crest *= 1 + jagged * np.sin(t * 53 + self.rng.uniform(0, 6)) * 0.15
        crest *= np.clip((1 - np.abs(t)) * 4, 0, 1)
        shape = {"gullies": 0.45, "convex": 0.7, **shape}
        return self.land(bearing + t * width / 2, distance, crest, palette, lean=0.6, **shape)

    def cliff(self, start, end, distance, height, rock, top=None, steps=56, notch=0.12, strata=0.8, **shape):
        """A sheer wall of banded rock with a broken top, plants along its lip and boulders at its foot."""
        t = np.linspace(0, 1, steps)
        crest = height * (1 - notch * np.abs(np.sin(t * 23 + self.rng.uniform(0, 6))) * (self.rng.random(steps) > 0.6))
        crest *= np.clip(np.minimum(t, 1 - t) * 14, 0.15, 1)
        shape = {"gullies": 0.12, "cliff": 1.0, "convex": 2.0, **shape}
        land = self.land(mix(start, end, t), distance, crest, (top or rock, rock), lean=0.25, strata=strata, **shape)
        self.rocks(land, start, end, int(abs(end - start) * 0.5), height * 0.08, rock)
        return land

    # -- the shore -------------------------------------------------------------------------------------------------
    def rocks(self, land, start, end, count, size, color, share=(0.0, 0.06)):
        """Boulders tumbled along the foot of the land."""
        for _ in range(count):
            b = self.rng.uniform(start, end)
            p = land.point(b, self.rng.uniform(*share))
            p[1] = max(p[1], -0.5)
            self.boulder(p, size * self.rng.uniform(0.5, 1.4), mix(color_of(color), hex_color("#4A4640"), 0.3))

    def boulder(self, centre, size, color, squash=0.6):
        """A rounded lump of rock: an octahedron bent outward once, with a lopsided, flattened shape."""
        base = np.array([(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)], np.float32)
        faces = [(0, 2, 4), (2, 1, 4), (1, 3, 4), (3, 0, 4), (2, 0, 5), (1, 2, 5), (3, 1, 5), (0, 3, 5)]
        points, triangles, index = list(base), [], {}

        def middle(a, b):
            key = (min(a, b), max(a, b))
            if key not in index:
                m = points[a] + points[b]
                index[key] = len(points)
                points.append(m / np.linalg.norm(m))
            return index[key]

        for a, b, c in faces:
            ab, bc, ca = middle(a, b), middle(b, c), middle(c, a)
            triangles += [a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca]
        points = np.array(points) * self.rng.uniform(0.75, 1.25, (len(points), 1))
        points *= np.array([size * self.rng.uniform(0.8, 1.4), size * squash, size * self.rng.uniform(0.8, 1.4)])
        points += np.asarray(centre, np.float32)
        colors = self.speckle(np.tile(self.tone(color), (len(points), 1)), 0.12)
        normals = np.asarray(points - np.asarray(centre, np.float32), np.float32)
        normals /= np.linalg.norm(normals, axis=1, keepdims=True)
        self.mesh.add(points, triangles, colors, normals, solid=True)

    def surf(self, start, end, distance, color="#F4F8F8", lines=2, width=6.0, spacing=30.0):
        """Broken lines of whitewater rolling in toward a shore or over a reef."""
        for k in range(lines):
            bearings = np.linspace(start, end, 40)
            for b0, b1 in zip(bearings[:-1], bearings[1:]):
                if self.rng.random() < 0.35 + 0.15 * k:
                    continue
                d = distance - 20 - k * spacing + self.rng.uniform(-3, 3)
                w = width * self.rng.uniform(0.5, 1.2) * (1 - 0.25 * k)
                corners = [self.at(b0, d), self.at(b1, d), self.at(b1, d - w), self.at(b0, d - w)]
                for p in corners:
                    p[1] = 0.35
                self.mesh.add(corners, [0, 1, 2, 0, 2, 3], self.tone(color) / self.albedo * 0.8,
                              [(0, 1, 0)] * 4)

    # -- plants ----------------------------------------------------------------------------------------------------
    def crown(self, centre, rx, ry, rz, color, sides=7, rings=3, droop=0.2, grounded=False):
        """A rounded mass of leaves, lit on top and dark beneath. Open below: a grounded one, its foot in the land,
        shows only its outer side."""
        points, normals = [], []
        for j in range(rings + 1):
            v = j / rings
            lat = mix(-0.35 * math.pi, 0.5 * math.pi, v)
            for k in range(sides):
                a = math.tau * k / sides + j * 0.4
                n = np.array([math.cos(lat) * math.cos(a), math.sin(lat), math.cos(lat) * math.sin(a)])
                wobble = self.rng.uniform(0.85, 1.15)
                points.append(centre + n * [rx * wobble, ry * (1 - droop * (v < 0.4)), rz * wobble])
                normals.append(n)
        points.append(centre + np.array([0, ry, 0]))
        normals.append(np.array([0, 1, 0]))
        triangles = []
        for j in range(rings):
            for k in range(sides):
                a, b = j * sides + k, j * sides + (k + 1) % sides
                triangles += [a, b, a + sides, b, b + sides, a + sides]
        top = len(points) - 1
        triangles += [t for k in range(sides) for t in (rings * sides + k, rings * sides + (k + 1) % sides, top)]
        heights = np.array([n[1] for n in normals])[:, None]
        base = self.tone(color)
        colors = mix(base * [0.7, 0.75, 0.8, 1], np.minimum(base * [1.15, 1.12, 1.0, 1], 1), (heights + 1) / 2)
        colors[:, 3] = 1
        self.mesh.add(points, triangles, self.speckle(colors, 0.1), normals, solid=grounded)

    def trunk(self, base, spine, width, color):
        """A bent trunk as a narrow band turned toward the viewer."""
        across = np.cross(np.array([0, 1, 0]), -np.asarray(base) / max(1e-6, np.linalg.norm(base)))
        across = across / max(1e-6, np.linalg.norm(across))
        points = []
        for (dx, dy), w in zip(spine, np.linspace(width, width * 0.6, len(spine))):
            c = base + across * dx + np.array([0, dy, 0])
            points += [c - across * w / 2, c + across * w / 2]
        triangles = [t for i in range(len(spine) - 1) for t in (2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3)]
        normal = -np.asarray(base) / max(1e-6, np.linalg.norm(base))
        self.mesh.add(points, triangles, self.tone(color), [normal] * len(points))
        return base + across * spine[-1][0] + np.array([0, spine[-1][1], 0])

    def umbrella_pine(self, base, height, trunk="#5B4636", crown="#2F5237"):
        """A maritime pine: a tall, leaning bare trunk under a flat, broken parasol."""
        lean = self.rng.uniform(-0.18, 0.18) * height
        top = self.trunk(base, [(0, -1), (lean * 0.5, height * 0.5), (lean, height * 0.8)], height * 0.05, trunk)
        for dx, dy, r in ((0, 0.06, 0.36), (-0.2, 0.0, 0.24), (0.22, -0.02, 0.26), (0.05, 0.1, 0.2)):
            c = top + np.array([dx * height, dy * height, self.rng.uniform(-0.1, 0.1) * height])
            self.crown(c, r * height, 0.11 * height, r * height, crown, sides=7, rings=2)

    def conifer(self, base, height, color="#2C4A34"):
        """A narrow cone in three tiers, such as a cypress or a scrubby pine."""
        w = height * self.rng.uniform(0.18, 0.26)
        for k, (low, high, r) in enumerate(((0.0, 0.55, 1.0), (0.3, 0.8, 0.75), (0.55, 1.0, 0.45))):
            self.cone(base + np.array([0, low * height, 0]), w * r, (high - low) * height, color, shade=0.9 + 0.1 * k)

    def cone(self, base, radius, height, color, sides=6, shade=1.0):
        angles = np.linspace(0, math.tau, sides, endpoint=False) + self.rng.uniform(0, 1)
        points = [base + np.array([radius * math.cos(a), 0, radius * math.sin(a)]) for a in angles]
        normals = [np.array([math.cos(a), 0.5, math.sin(a)]) / 1.118 for a in angles]
        points.append(base + np.array([0, height, 0]))
        normals.append(np.array([0, 1, 0]))
        triangles = [t for k in range(sides) for t in (k, (k + 1) % sides, sides)]
        self.mesh.add(points, triangles, self.tone(color_of(color) * [shade, shade, shade, 1]), normals)

    def palm(self, base, height, trunk="#7A6146", frond="#3E7A3C"):
        """A coconut palm: a curved trunk and a star of drooping fronds, spread in depth too."""
        bend = self.rng.uniform(-0.35, 0.35) * height
        t = np.linspace(0, 1, 5)
        top = self.trunk(base, list(zip(bend * t ** 2, height * t - 1)), height * 0.04, trunk)
        for k in range(8):
            a = math.tau * k / 8 + self.rng.uniform(-0.3, 0.3)
            length = height * self.rng.uniform(0.28, 0.38)
            out = np.array([math.cos(a), 0, math.sin(a)])
            side = np.array([-math.sin(a), 0, math.cos(a)])
            u = np.linspace(0, 1, 4)
            spine = [top + out * length * s + np.array([0, length * (0.3 * s - 0.85 * s * s), 0]) for s in u]
            width = height * 0.07 * np.sin(u * math.pi * 0.9 + 0.25)
            points = [p + side * w * sign for p, w in zip(spine, width) for sign in (-1, 1)]
            triangles = [v for i in range(3) for v in (2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3)]
            normal = out * 0.3 + np.array([0, 1, 0])
            shade = 0.85 + 0.3 * self.rng.random()
            self.mesh.add(points, triangles, self.tone(color_of(frond) * [shade, shade, shade, 1]),
                          [normal / np.linalg.norm(normal)] * len(points))

    def forest(self, land, start, end, count, kind, height, share=(0.15, 0.85), **colors):
        """Trees of one kind scattered over a sheet of land."""
        grow = {"pine": self.umbrella_pine, "conifer": self.conifer, "palm": self.palm}[kind]
        for _ in range(count):
            base = land.point(self.rng.uniform(start, end), self.rng.uniform(*share))
            if base[1] < 0.5:
                continue
            grow(base, height * self.rng.uniform(0.7, 1.15), **colors)

    def canopy(self, land, start, end, count, size, color, share=(0.2, 0.95)):
        """Rounded masses of leaves over a sheet of land: jungle, scrub or heath."""
        base = color_of(color)
        count, size = count * 2, size * 0.75   # Close-packed, so that the masses read as a cover.
        for _ in range(count):
            p = land.point(self.rng.uniform(start, end), self.rng.uniform(*share))
            if p[1] < 1.0:
                continue
            r = size * self.rng.uniform(0.6, 1.3)
            tint = base * [self.rng.uniform(0.85, 1.15), self.rng.uniform(0.9, 1.1), self.rng.uniform(0.85, 1.1), 1]
            big = r > 14  # Large crowns stand on the skyline, where facets would show.
            self.crown(p, r, r * 0.55, r, np.clip(tint, 0, 1), sides=9 if big else 6, rings=3 if big else 2,
                       grounded=True)

    # -- buildings -------------------------------------------------------------------------------------------------
    def box(self, bearing, distance, width, height, depth, color, lift=0.0, offset=0.0, roof=None, floors=0,
            glass=None):
        """A block with its sides facing their own ways, so the sun lights one and not another. With `floors`, its
        walls are banded: a strip of glass (or dark windows) on each storey between white slabs."""
        centre = self.at(bearing, distance) + self.tangent(bearing) * offset
        across, toward = self.tangent(bearing), -self.at(bearing, 1.0)
        levels = np.linspace(lift, lift + height, floors + 1) if floors else np.array([lift, lift + height])
        sides = [(across, toward), (toward, -across), (-across, -toward), (-toward, across)]
        for k, (normal, along) in enumerate(sides):
            span = depth if k % 2 == 0 else width
            reach = width if k % 2 == 0 else depth
            middle = centre + normal * reach / 2
            for i, (low, high) in enumerate(zip(levels[:-1], levels[1:])):
                parts = [(low, high, color)] if not floors else [(low, low + (high - low) * 0.3, color),
                                                                 (low + (high - low) * 0.3, high, glass or "#3E5468")]
                for y0, y1, shade in parts:
                    q = [middle - along * span / 2 + [0, y0, 0], middle + along * span / 2 + [0, y0, 0],
                         middle + along * span / 2 + [0, y1, 0], middle - along * span / 2 + [0, y1, 0]]
                    self.mesh.add(q, [0, 1, 2, 0, 2, 3], self.tone(shade), [normal] * 4)
        top = [centre + across * sx * width / 2 + toward * sz * depth / 2 + np.array([0, lift + height, 0])
               for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        self.mesh.add(top, [0, 1, 2, 0, 2, 3], self.tone(color), [(0, 1, 0)] * 4)
        if roof:
            ridge = [centre + across * sx * width / 2 + np.array([0, lift + height * 1.35, 0]) for sx in (-1, 1)]
            slope = toward * 0.6 + np.array([0, 0.8, 0])
            self.mesh.add([top[2], top[3], ridge[0], ridge[1]], [0, 1, 2, 0, 2, 3], self.tone(roof), [slope] * 4)
            self.mesh.add([top[0], top[1], ridge[1], ridge[0]], [0, 1, 2, 0, 2, 3], self.tone(roof),
                          [-toward * 0.6 + np.array([0, 0.8, 0])] * 4)

    def tower(self, bearing, distance, radius, height, color, top=0.7, sides=10, lift=0.0, offset=0.0, bands=None):
        """A tapered round tower, optionally banded (bands: list of (from, to, colour) in fractions of its height)."""
        centre = self.at(bearing, distance) + self.tangent(bearing) * offset
        cuts = sorted({0.0, 1.0, *[f for low, high, _ in bands or [] for f in (low, high)]})
        for low, high in zip(cuts[:-1], cuts[1:]):
            shade = next((c for l0, h0, c in bands or [] if l0 <= low and high <= h0), color)
            angles = np.linspace(0, math.tau, sides, endpoint=False)
            ring = lambda f: [centre + np.array([radius * (1 - (1 - top) * f) * math.cos(a), lift + height * f,
                                                  radius * (1 - (1 - top) * f) * math.sin(a)]) for a in angles]
            normals = [np.array([math.cos(a), 0.1, math.sin(a)]) for a in angles] * 2
            triangles = [t for i in range(sides) for t in (i, (i + 1) % sides, sides + (i + 1) % sides,
                                                           i, sides + (i + 1) % sides, sides + i)]
            self.mesh.add(ring(low) + ring(high), triangles, self.tone(shade), normals)

    def lighthouse(self, land, bearing, height, color="#FFFFFF", bands=(), back=0.0):
        """A tapering tower on the land's crest, with its gallery and a dark lantern on top."""
        base = land.point(bearing, 1.0)
        distance = np.linalg.norm(base[[0, 2]]) + back
        radius = height * 0.12
        self.tower(bearing, distance, radius, height, color, top=0.72, lift=base[1], bands=list(bands))
        self.tower(bearing, distance, radius * 0.95, height * 0.04, "#E8E8E4", top=1.0, lift=base[1] + height)
        self.tower(bearing, distance, radius * 0.55, height * 0.14, "#2E3436", top=0.8, lift=base[1] + height * 1.04)

    def flat(self, corners, color):
        """A horizontal quad or fan on the ground."""
        triangles = [[0, i, i + 1] for i in range(1, len(corners) - 1)]
        self.mesh.add(np.asarray(corners, np.float32), triangles, self.tone(color), [(0, 1, 0)] * len(corners))
