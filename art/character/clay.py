"""Sculpting with signed distance fields: lumps of clay are blended into one smooth surface."""
import numpy as np

from vectors import MIRROR, euler, length, lerp, unit

FAR = 0.25


def smooth_min(a, b, blend):
    overlap = np.maximum(blend - np.abs(a - b), 0) / blend
    return np.minimum(a, b) - overlap * overlap * blend / 4


def smooth_max(a, b, blend):
    return -smooth_min(-a, -b, blend)


class Egg:
    """An ellipsoid."""

    def __init__(self, centre, radii, turn=(0, 0, 0)):
        self.centre, self.radii, self.axes = np.array(centre), np.ones(3) * radii, euler(*turn)
        self.reach = self.radii.max()

    def __call__(self, points):
        scaled = (points - self.centre) @ self.axes / self.radii
        k = length(scaled) + 1e-9
        return k * (k - 1) / (length(scaled / self.radii) + 1e-9)


class Limb:
    """A tapered capsule, flattened by the ratio `flat` along the direction `across`."""

    def __init__(self, start, end, start_radius, end_radius, across=(0, 1, 0), flat=1.0):
        self.start, self.axis = np.array(start), np.subtract(end, start)
        self.radii, self.across, self.flat = (start_radius, end_radius), unit(across), flat
        self.centre = self.start + self.axis / 2
        self.reach = length(self.axis) / 2 + max(self.radii)

    def __call__(self, points):
        offset = points - self.start
        t = np.clip(offset @ self.axis / (self.axis @ self.axis), 0, 1)
        offset = offset - t[:, None] * self.axis
        if self.flat != 1:
            offset += np.outer(offset @ self.across, self.across * (1 / self.flat - 1))
        return (length(offset) - lerp(*self.radii, t)) * (1 + self.flat) / 2


class Clay:
    """Lumps added and carved in order, in a local frame. A mirrored clay is modelled on its +x side only."""

    def __init__(self, origin=(0, 0, 0), axes=np.eye(3), mirrored=False, scale=1.0):
        self.origin, self.axes, self.mirrored, self.scale = np.array(origin), axes, mirrored, scale
        self.steps = []
        self.centre, self.reach = self.origin, 0

    def add(self, lump, blend=0.02):
        self.steps.append((lump, blend, 1))
        self.reach = max(self.reach, (length(lump.centre) + lump.reach + blend) * self.scale)
        return self

    def add_pair(self, lump, blend=0.02):
        """Adds a lump and its mirror image, blended where they meet."""
        return self.add(lump, blend).add(Reflection(lump), blend)

    def carve(self, lump, blend=0.01):
        self.steps.append((lump, blend, -1))
        return self

    def local(self, points):
        local = (points - self.origin) @ self.axes / self.scale
        if self.mirrored:
            local[:, 0] = np.abs(local[:, 0])
        return local

    def __call__(self, points):
        points = self.local(points)
        squared = np.einsum("ij,ij->i", points, points)
        field = np.full(len(points), FAR)
        for lump, blend, sign in self.steps:
            limit = lump.reach + blend + np.maximum(sign * field, 0)
            near = np.flatnonzero(squared - 2 * (points @ lump.centre) + lump.centre @ lump.centre < limit * limit)
            field[near] = sign * smooth_min(sign * field[near], lump(points[near]), blend)
        return field * self.scale


class Reflection:
    def __init__(self, lump):
        self.lump, self.centre, self.reach = lump, lump.centre * MIRROR, lump.reach

    def __call__(self, points):
        return self.lump(points * MIRROR)


def gradient(field, points, step=0.002):
    return np.column_stack([field(points + d) - field(points - d) for d in np.eye(3) * step]) / (2 * step)


def project(field, points, level=0.0, passes=3):
    """The nearest points at which the field has the given level."""
    for _ in range(passes):
        points = points - unit(gradient(field, points)) * (field(points) - level)[:, None] * 0.9
    return points


def openness(field, points, normals, reach):
    """Ambient occlusion: 1 in the open, falling toward 0 in creases narrower than `reach`."""
    base = field(points)
    steps = [reach * share for share in (0.25, 0.5, 1)]
    return np.mean([np.clip((field(points + normals * np.reshape(s, (-1, 1))) - base) / s, 0, 1) for s in steps], 0)
