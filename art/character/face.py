"""The features: lips and cheeks painted over any skin tone; eyes, lashes and brows laid on as thin shells."""
from collections import namedtuple

import numpy as np
from mathutils.bvhtree import BVHTree

import rig
from head import EYE_X, MOUTH_Y, ORIGIN, SCALE
from raster import picture
from surface import join, sheet
from vectors import colour, lerp, smoothstep, spline, unit

Features = namedtuple("Features", "eye_width eye_top eye_bottom tilt lash iris lip lip_size blush brow brow_height")
FEATURES = {
    "male": Features(0.0172, 0.008, 0.0058, 0.04, 0.0022, "#3F7F8C", "#E2B4AC", 0.8, 0.45, 0.0042, 0.0195),
    "female": Features(0.0182, 0.0096, 0.0064, 0.1, 0.0033, "#4E8A5A", "#EC9FA4", 1.05, 0.6, 0.003, 0.0225),
}
MAP_HEIGHT, MAP_ANGLE, MAP_RADIUS = 0.3, 1.8, 0.088
EYE_MAP = 0.05


def skin_uv(points):
    """Wraps the face texture round both sides of the head; the rest of the body falls on its white edge."""
    x, y, z = (points - ORIGIN).T / SCALE
    return np.clip(np.column_stack([np.arctan2(np.abs(x), z) / MAP_ANGLE, y / MAP_HEIGHT + 0.5]), 0.004, 0.98)


def _spot(x, y, centre, radii):
    return np.exp(-((x - centre[0]) / radii[0]) ** 2 - ((y - centre[1]) / radii[1]) ** 2)


def skin_texture(gender):
    features = FEATURES[gender]
    x, y = np.meshgrid(np.linspace(0, MAP_ANGLE * MAP_RADIUS, 512), np.linspace(0.5, -0.5, 1024) * MAP_HEIGHT)
    image = np.ones(x.shape + (3,))

    def tint(code, amount):
        image[:] *= lerp(1, colour(code), amount[..., None])

    across = x / 0.027
    smile = y - MOUTH_Y - 0.0052 * across ** 2
    taper = np.maximum(1 - across ** 2, 0) * features.lip_size
    upper = 0.0058 * taper - 0.0013 * np.exp(-(x / 0.003) ** 2)
    lips = smoothstep(0.0007, -0.0007, np.maximum(smile - upper, -smile - 0.0082 * taper)) * (across < 1)
    tint(features.lip, lips * np.where(smile > 0, 1, 0.85 - 0.5 * _spot(x, smile, (0, -0.004), (0.009, 0.002))))
    tint("#7A4440", smoothstep(0.0012, 0.0003, np.abs(smile)) * smoothstep(1.1, 0.95, across))
    tint("#C89A90", _spot(x, smile, (0.0285, 0), (0.002, 0.003)))
    tint("#E0C4BC", _spot(x, y, (0, MOUTH_Y - 0.015), (0.012, 0.003)))
    tint("#FFD0C8", features.blush * (_spot(x, y, (0.052, -0.032), (0.02, 0.015)) + _spot(x, y, (0, -0.032), (0.01, 0.01))))
    tint("#9A6860", _spot(x, y, (0.008, -0.0445), (0.004, 0.0018)))
    tint("#D0A8A0", _spot(x, y, (0.142, -0.013), (0.008, 0.013)))
    tint("#DCBCB4", _spot(x, y, (0.04, 0.007), (0.021, 0.011)))
    return picture(image)


def eye_texture(gender):
    """Centred on the left eye; the lashes use its dark corner."""
    features = FEATURES[gender]
    x, y = np.meshgrid(np.linspace(-0.5, 0.5, 256) * EYE_MAP, np.linspace(0.5, -0.5, 256) * EYE_MAP)
    size = features.eye_top * 0.55 + 0.0044
    radius = np.hypot(x + 0.0008, y - 0.0018) / size
    image = np.ones(x.shape + (3,)) * colour("#FAF6F2")
    iris = colour(features.iris) * (lerp(1.25, 0.55, smoothstep(-0.007, 0.007, y)) * smoothstep(1.15, 0.75, radius))[..., None]
    image = lerp(image, iris, smoothstep(1.03, 0.97, radius)[..., None])
    image = lerp(image, 0.04, smoothstep(0.5, 0.44, radius)[..., None])
    image *= lerp(1, 0.7, smoothstep(0.3, 1, y / features.eye_top))[..., None]
    image = lerp(image, 1, smoothstep(0.0019, 0.0014, np.hypot(x - 0.0018, y - 0.0045))[..., None])
    image[y < -0.017] = colour("#2A1A18")
    return picture(image)


def _shell(body, x, lower, upper, lift, rows):
    """A patch between two curves, as seen from the front, laid onto the left half of the face."""
    tree = BVHTree.FromPolygons(body.mesh.points.tolist(), body.mesh.faces.tolist())
    y = lerp(lower, upper, np.linspace(0, 1, rows)[:, None])
    starts = np.stack([x + 0 * y, y, 0 * y + 0.3], -1) * SCALE + ORIGIN
    points = np.array([tree.ray_cast(start, (0, 0, -1))[0] for start in starts.reshape(-1, 3)])
    normals = unit((points - ORIGIN) * (1, 0.3, 1.4))
    patch = sheet((points + normals * lift).reshape(starts.shape), normal=normals)
    patch.data.update(uv=((points - ORIGIN) / SCALE - (EYE_X, 0, 0))[:, :2] / EYE_MAP + 0.5, weights=rig.head_weights(points),
                      colour=np.ones_like(points))
    return patch


def eyes(body):
    features = FEATURES[body.gender]
    s = -np.cos(np.linspace(0, np.pi, 11))
    x, middle = EYE_X + s * features.eye_width, s * features.eye_width * features.tilt - 0.001
    top = middle + (features.eye_top + 0.001) * (1 - s * s) ** 0.7 * (1 - 0.16 * s)
    bottom = middle - features.eye_bottom * (1 - s * s) ** 0.8 * (1 + 0.2 * s)
    lash = features.lash * spline((-1, -0.3, 0.8, 1), (0.2, 0.9, 1.2, 0.9), s)
    lashes = _shell(body, np.append(x, x[-1] + features.lash * 1.3), np.append(top - 0.0004, top[-1] + lash[-1]),
                    np.append(top + lash, top[-1] + lash[-1] * 1.1), 0.0016, 2)
    lower_lid = _shell(body, x, bottom - 0.0006 * (1 + s), bottom + 0.0002, 0.0012, 2)
    for line in (lashes, lower_lid):
        line.data["uv"][:] = (0.5, 0.05)
    left = join(_shell(body, x, bottom, top, 0.001, 4), lashes, lower_lid)
    return join(left, left.mirrored())


def brows(body):
    """They belong to the hair's mesh, and so take its colour."""
    features = FEATURES[body.gender]
    s = np.linspace(0, 1, 8)
    middle = features.brow_height + spline((0, 0.62, 1), (0, 0.0052, 0), s)
    half = features.brow * spline((0, 0.12, 0.6, 1), (0.6, 1, 0.9, 0.2), s)
    left = _shell(body, lerp(0.013, 0.06, s), middle - half, middle + half, 0.0015, 3)
    left.data["colour"] *= (0.55, 0.45, 0.4)
    left.data["uv"][:] = 0.5
    return join(left, left.mirrored())
