"""Turns a sculpt into a light mesh, and gives any part of a body its normals, shading and weights."""
import numpy as np

import anatomy
import face
import rig
from clay import gradient, openness, project
from surface import contour, reduce, subdivide, with_mirror_half
from vectors import length, lerp, smoothstep, unit, vec

GRID_STEP = 0.003
TRIANGLES = 5600
HEAD_EMPHASIS = 4.5
NECK = vec(0, 1.485, 0)
SKIN_SHADOW = vec(0.74, 0.62, 0.6)


def magnify_head(points, factor):
    """Reduction spends its triangles where errors are large, so a magnified head keeps more of them."""
    height = points[:, 1] - NECK[1]
    ramp = 0.04 * (HEAD_EMPHASIS if factor < 1 else 1)
    scale = lerp(1, HEAD_EMPHASIS, np.clip(height / ramp, 0, 1)) ** np.sign(factor - 1)
    return np.column_stack([points[:, 0] * scale, NECK[1] + height * np.where(height > 0, factor, 1),
                            points[:, 2] * scale])


def _bends_too_coarsely(a, b):
    change = np.abs(rig.skin_weights(a) - rig.skin_weights(b)).max(1)
    return (length(a - b) > 0.045) & (change > 0.35)


def symmetric_mesh(field, low, high, step, triangles):
    """A skinnable mesh of a field that is symmetric in x; the box covers its +x half."""
    dense = contour(field, (-step / 2, *low), high, step)
    dense.points = magnify_head(dense.points, HEAD_EMPHASIS)
    half = reduce(dense, triangles // 2)
    half.points = magnify_head(half.points, 1 / HEAD_EMPHASIS)
    for _ in range(2):
        half = subdivide(half, _bends_too_coarsely, lambda points: project(field, points))
    return with_mirror_half(half)


def finish(surface, field, shadow, occluder=None):
    points = surface.points
    fine = np.maximum(smoothstep(1.48, 1.53, points[:, 1]), smoothstep(0.55, 0.6, np.abs(points[:, 0])))
    normals = unit(lerp(gradient(field, points, 0.009), gradient(field, points, 0.003), fine[:, None]))
    light = openness(occluder or field, points, normals, lerp(0.04, 0.008, fine))
    surface.data.update(normal=normals, weights=rig.skin_weights(points),
                        colour=lerp(shadow, 1, smoothstep(0.1, 0.9, light)[:, None]))
    return surface


class Body:
    def __init__(self, gender):
        self.gender = gender
        self.field = getattr(anatomy, gender)()
        self.mesh = symmetric_mesh(self.field, (-0.02, -0.16), (0.8, 1.83, 0.23), GRID_STEP, TRIANGLES)

    def settle(self, points):
        return project(self.field, points)

    def skin(self, surface):
        surface.data["uv"] = face.skin_uv(surface.points)
        return finish(surface, self.field, SKIN_SHADOW)
