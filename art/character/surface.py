"""Triangle meshes: made from a distance field, reduced and unwrapped by Blender, cut along curves."""
from dataclasses import dataclass, field as default

import bpy
import numpy as np

from vectors import MIRROR, length, lerp, unit

COARSE = 4


@dataclass
class Surface:
    """Counter-clockwise triangles. Every entry of `data` (normal, uv, colour, weights) has a row per point."""
    points: np.ndarray
    faces: np.ndarray
    data: dict = default(default_factory=dict)

    def keep(self, faces):
        used, inverse = np.unique(self.faces[faces], return_inverse=True)
        return Surface(self.points[used], inverse.reshape(-1, 3), {k: v[used] for k, v in self.data.items()})

    def centres(self):
        return self.points[self.faces].mean(1)

    def edges(self):
        return self.faces[:, [0, 1, 1, 2, 2, 0]].reshape(-1, 2)

    def border(self):
        edges = set(map(tuple, self.edges().tolist()))
        return np.array(sorted(e for e in edges if e[::-1] not in edges), int).reshape(-1, 2)

    def welded(self):
        """Each point's number among the distinct places, which points split along a seam share."""
        return np.unique(self.points.round(6), axis=0, return_inverse=True)[1]

    def outline(self):
        """The border's edges that do not lie along a seam."""
        edges, weld = self.border(), self.welded()
        places = set(map(tuple, weld[edges].tolist()))
        return edges[[(b, a) not in places for a, b in weld[edges].tolist()]].reshape(-1, 2)

    def smooth_normals(self):
        a, b, c = (self.points[self.faces[:, i]] for i in range(3))
        normals = np.zeros_like(self.points)
        np.add.at(normals, self.faces, np.cross(b - a, c - a)[:, None])
        return unit(normals)

    def mirrored(self):
        data = {k: v * MIRROR if k == "normal" else v for k, v in self.data.items()}
        return Surface(self.points * MIRROR, self.faces[:, ::-1], data)


def join(*surfaces):
    starts = np.cumsum([0] + [len(s.points) for s in surfaces])
    return Surface(np.vstack([s.points for s in surfaces]),
                   np.vstack([s.faces + start for s, start in zip(surfaces, starts)]),
                   {k: np.concatenate([s.data[k] for s in surfaces]) for k in surfaces[0].data})


def sheet(grid, **data):
    """The surface through a rows x columns grid of points."""
    index = np.arange(grid.shape[0] * grid.shape[1]).reshape(grid.shape[:2])
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    faces = np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)
    return Surface(grid.reshape(-1, 3), faces, {k: v.reshape(index.size, -1) for k, v in data.items()})


def _sample(field, low, high, step):
    """The field on a grid; exact only near the surface."""
    blocks = np.ceil((np.array(high) - low) / (step * COARSE)).astype(int)
    centres = low + (np.indices(blocks).reshape(3, -1).T * COARSE + (COARSE - 1) / 2) * step
    values = field(centres).astype(np.float32).reshape(blocks)
    for axis in range(3):
        values = values.repeat(COARSE, axis)
    near = np.abs(values) < step * COARSE * 1.4
    values[near] = field(low + np.argwhere(near) * step)
    return values


def contour(field, low, high, step):
    """The field's zero surface inside a box, by surface nets."""
    values = _sample(field, np.array(low), high, step)
    cells, crossings = [], []
    for axis in range(3):
        along, u, v = np.roll(np.eye(3, dtype=int), -axis, 0)
        start = np.argwhere(np.diff(values < 0, axis=axis))
        start = start[(start @ u > 0) & (start @ v > 0)]
        here, there = values[tuple(start.T)], values[tuple((start + along).T)]
        quads = np.stack([np.ravel_multi_index((start - o).T, values.shape) for o in (u + v, v, 0 * u, u)], 1)
        cells.append(np.where((here < 0)[:, None], quads, quads[:, ::-1]))
        crossings.append(start + np.outer(here / (here - there), along))
    _, quads = np.unique(np.vstack(cells), return_inverse=True)
    crossings = np.vstack(crossings).repeat(4, 0)
    points = np.column_stack([np.bincount(quads, c) for c in crossings.T]) / np.bincount(quads)[:, None]
    return Surface(low + points * step, quads.reshape(-1, 4)[:, [0, 1, 2, 0, 2, 3]].reshape(-1, 3))


def _blender_object(surface):
    mesh = bpy.data.meshes.new("surface")
    mesh.from_pydata(surface.points.tolist(), [], surface.faces.tolist())
    bpy.ops.object.select_all(action="DESELECT")
    thing = bpy.data.objects.new("surface", mesh)
    bpy.context.collection.objects.link(thing)
    bpy.context.view_layer.objects.active = thing
    thing.select_set(True)
    return thing


def reduce(surface, triangles):
    thing = _blender_object(surface)
    thing.modifiers.new("reduce", "DECIMATE").ratio = triangles / len(surface.faces)
    mesh = thing.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    result = Surface(np.array([v.co for v in mesh.vertices]), np.array([p.vertices for p in mesh.polygons]))
    bpy.data.objects.remove(thing)
    return result


def unwrap(surface):
    """Adds "uv", splitting points along the seams."""
    thing = _blender_object(surface)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=np.radians(75), island_margin=0.02)
    bpy.ops.object.mode_set(mode="OBJECT")
    uv = np.array([corner.uv for corner in thing.data.uv_layers.active.data])
    bpy.data.objects.remove(thing)
    corners, faces = np.unique(np.column_stack([surface.faces.ravel(), uv.round(5)]), axis=0, return_inverse=True)
    source = corners[:, 0].astype(int)
    data = {k: v[source] for k, v in surface.data.items()}
    return Surface(surface.points[source], faces.reshape(-1, 3), {**data, "uv": corners[:, 1:]})


def with_mirror_half(half):
    """Completes a +x half whose open edge lies near x = 0."""
    points, count = half.points.copy(), len(half.points)
    seam = np.unique(half.border())
    seam = seam[points[seam, 0] < 0.01]
    points[seam, 0] = 0
    twin = np.arange(count) + count
    twin[seam] = seam
    whole = Surface(np.vstack([points, points * MIRROR]), np.vstack([half.faces, twin[half.faces][:, ::-1]]))
    return whole.keep(np.abs(whole.centres()[:, 0]) > 0)


def split_edges(surface, edges, points):
    """Inserts one new point into each of the edges."""
    inserted = {}
    for number, (a, b) in enumerate(edges.tolist(), len(surface.points)):
        inserted[a, b] = inserted[b, a] = number
    pending, faces = surface.faces.tolist(), []
    while pending:
        face = pending.pop()
        for a, b, c in (face, face[1:] + face[:1], face[2:] + face[:2]):
            if (a, b) in inserted:
                pending += [[a, inserted[a, b], c], [inserted[a, b], b, c]]
                break
        else:
            faces.append(face)
    return Surface(np.vstack([surface.points, points]), np.array(faces))


def _unique_edges(surface):
    edges = np.unique(np.sort(surface.edges(), 1), axis=0)
    return edges, surface.points[edges[:, 0]], surface.points[edges[:, 1]]


def subdivide(surface, wanted, settle):
    """Halves the edges for which wanted(a, b) holds; `settle` moves the new points onto the true surface."""
    edges, a, b = _unique_edges(surface)
    chosen = wanted(a, b)
    return split_edges(surface, edges[chosen], settle((a + b)[chosen] / 2))


def cut(surface, region, settle):
    """The parts of the surface where the region's field is negative and positive, with a clean common edge."""

    def hides_detail(a, b):
        ends, middle, size = (region(a) + region(b)) / 2, region((a + b) / 2), length(a - b)
        return (np.abs(middle) < size / 2) & (size > 0.014) & ((np.abs(middle - ends) > 0.003) | (size > 0.05))

    for _ in range(3):
        surface = subdivide(surface, hides_detail, settle)
    edges, a, b = _unique_edges(surface)
    crossing = (region(a) < 0) != (region(b) < 0)
    a, b, side = a[crossing], b[crossing], region(a[crossing]) < 0
    for _ in range(10):
        middle = lerp(a, b, 0.5)
        same = ((region(middle) < 0) == side)[:, None]
        a, b = np.where(same, middle, a), np.where(same, b, middle)
    was_inside = np.append(region(surface.points) < 0, np.zeros(len(a), bool))
    surface = split_edges(surface, edges[crossing], a)
    inside = was_inside[surface.faces].any(1)
    return surface.keep(inside), surface.keep(~inside)
