"""Clothes. Tight ones are cut from the body's own mesh; loose ones are sculpted over it.

A region is a field that is negative where the garment is.
"""
import numpy as np

import rig
from body import finish, symmetric_mesh
from clay import Clay, Egg, Limb, project, smooth_max, smooth_min
from surface import Surface, cut, join, unwrap
from vectors import length, lerp, smoothstep, spline, vec

CLOTH_SHADOW = vec(0.55, 0.57, 0.64)
TIGHT_THICKNESS = 0.003
OVERLAP = 0.035
SHORTS_WAIST, SHORTS_HEM = 1.025, 0.565
TEE_HEM = {"male": 0.975, "female": 1.12}
SLEEVE = {"male": 0.17, "female": 0.12}


def _neckline(points, height, dip):
    x, y, z = points.T
    return smooth_min(y - height + dip * (z + 0.02), 0.082 - np.hypot(x, (z + 0.012) * 0.85) + 3 * np.maximum(y - 1.5, 0), 0.01)


def _sleeves(points, reach):
    arm = rig.arm_space(points)
    return np.minimum(arm[:, 0] - reach, 0.1 + 0.2 * np.maximum(arm[:, 0] - 0.2, 0) - length(arm[:, 1:]))


def shorts_region(points):
    x, y, z = points.T
    return np.max([y - SHORTS_WAIST + 0.12 * z, SHORTS_HEM - y, np.abs(x) - 0.35], 0)


def tee_region(gender):
    return lambda p: np.max([TEE_HEM[gender] - p[:, 1], _sleeves(p, SLEEVE[gender]), _neckline(p, 1.485, 0.5)], 0)


def wetsuit_region(sleeve, cuff):
    return lambda p: np.max([cuff - p[:, 1], _sleeves(p, sleeve), p[:, 1] - 1.515 + 0.35 * (p[:, 2] + 0.02)], 0)


def _leg_openings(points):
    x, y, z = points.T
    front, back = (spline((0, 0.03, 0.09, 0.17), heights, np.abs(x))
                   for heights in ((0.76, 0.815, 0.9, 0.945), (0.76, 0.805, 0.86, 0.935)))
    return (lerp(back, front, smoothstep(-0.04, 0.04, z)) - y) * 0.7


def _top_edge(points):
    """A scooped neck and a racer back, with a strap over each shoulder."""
    x, y, z = np.abs(points[:, 0]), points[:, 1], points[:, 2]
    cups = y - lerp(1.335, 1.372, smoothstep(-0.03, 0.05, z)) + 0.9 * np.maximum(x - 0.09, 0)
    strap = np.abs(x - lerp(0.04, 0.088, smoothstep(-0.11, -0.03, z))) - 0.013
    return np.maximum(smooth_min(cups, np.maximum(strap, y - 1.5), 0.025), x - 0.155)


def bikini_region(points):
    x, y, z = points.T
    briefs = np.max([_leg_openings(points), y - 1.0 + 0.1 * z, np.abs(x) - 0.3], 0)
    return np.minimum(briefs, np.maximum(_top_edge(points), 1.235 - y))


def bathing_region(points):
    return np.maximum(_leg_openings(points), np.minimum(_top_edge(points), np.maximum(points[:, 1] - 1.2, np.abs(points[:, 0]) - 0.3)))


def _hemmed(cloth, region, body):
    """Unwraps the cloth and closes the gap between its edges and the skin."""
    cloth = unwrap(cloth)
    edges = cloth.outline()
    edges = edges[(np.abs(region(cloth.points)) < 0.006)[edges].all(1)]
    corners = np.column_stack([edges[:, ::-1], edges]).ravel()
    rim = Surface(cloth.points[corners], (np.arange(len(edges))[:, None] * 4 + [0, 1, 2, 0, 2, 3]).reshape(-1, 3),
                  {k: v[corners] for k, v in cloth.data.items()})
    inner = np.arange(len(corners)) % 4 >= 2
    rim.points[inner] = project(body.field, rim.points[inner], -0.004)
    rim.data["colour"] *= np.where(inner, 0.45, 0.8)[:, None]
    return join(cloth, rim)


class Tight:
    def __init__(self, body, region):
        self.body, self.region = body, region
        cloth = finish(cut(body.mesh, region, body.settle)[0], body.field, CLOTH_SHADOW)
        cloth.points = cloth.points + cloth.data["normal"] * TIGHT_THICKNESS
        self.surface = _hemmed(cloth, region, body)

    def uncovered(self, skin):
        return cut(skin, self.region, self.body.settle)[1]


class Loose:
    def __init__(self, body, region, drape, folds, heights, triangles):
        def field(points):
            return smooth_min(body.field(points) - 0.007, drape(points), 0.02) + folds(points)

        self.region = region
        shell = symmetric_mesh(lambda p: smooth_max(field(p), region(p) - 0.03, 0.01), (heights[0], -0.2),
                               (0.45, heights[1], 0.2), 0.006, triangles)
        cloth = cut(shell, region, lambda points: project(field, points))[0]
        self.surface = _hemmed(finish(cloth, field, CLOTH_SHADOW), region, body)

    def uncovered(self, skin):
        return skin.keep((self.region(skin.points) > -OVERLAP)[skin.faces].any(1))


def shorts(body):
    drape = Clay(mirrored=True).add(Egg((0, 0.92, -0.008), (0.155, 0.12, 0.108)))
    drape.add(Limb((0.088, 0.86, 0), (0.113, 0.5, 0.004), 0.088, 0.083))

    def folds(points):
        x, y, z = points.T
        return 0.003 * np.sin(np.arctan2(z, np.abs(x) - 0.1) * 5 + y * 14) * smoothstep(0.92, 0.7, y)

    return Loose(body, shorts_region, drape, folds, (0.5, 1.1), 1100)


def tee(body):
    width, depth, sleeve = (0.158, 0.8, 0.064) if body.gender == "male" else (0.126, 0.82, 0.05)
    drape = Clay(mirrored=True).add(Limb((0, 1.3, 0.002), (0, 0.9, -0.006), width * 0.94, width * 1.1, (0, 0, 1), depth))
    drape.add(Limb(rig.SHOULDER + rig.ARM_AXES[:, 0] * 0.06, rig.SHOULDER + rig.ARM_AXES[:, 0] * 0.25, sleeve, sleeve * 0.95), 0.004)

    def folds(points):
        x, y, z = points.T
        return 0.002 * np.sin(np.abs(x) * 50 + y * 45) * smoothstep(1.28, 1.12, y)

    return Loose(body, tee_region(body.gender), drape, folds, (0.9, 1.58), 1500)


def wardrobe(body):
    """Every garment of the body's gender, by name."""
    clothes = {"tee": tee(body), "full_suit": Tight(body, wetsuit_region(rig.WRIST - 0.025, 0.13)),
               "spring_suit": Tight(body, wetsuit_region(0.19, 0.62 if body.gender == "male" else 0.74))}
    if body.gender == "male":
        return {**clothes, "shorts": shorts(body)}
    return {**clothes, "bikini": Tight(body, bikini_region), "bathing": Tight(body, bathing_region)}


def bare_skin(body, garments):
    skin = Surface(body.mesh.points, body.mesh.faces)
    for garment in garments:
        skin = garment.uncovered(skin)
    return body.skin(skin)
