"""Hair styles: a cap over the scalp, and tapered locks combed across it.

A place is (azimuth, elevation, lift, drop): degrees round from the nose toward the left ear, degrees above the
middle of the skull, metres off the scalp, and metres hanging straight down from there.
"""
import numpy as np

import face
import head
import rig
from raster import picture
from surface import join, sheet
from vectors import Y, length, lerp, smoothstep, spline, unit, vec

SKULL = head.skull()
HAIRLINE = ((0, 25, 48, 62, 74, 84, 92, 108, 125, 150, 180), (33, 33, 27, 6, -24, -24, -9, -12, -38, -50, -52))
WARM_SHADE = vec(0.75, 1.05, 1.3)  # Shadows lose blue first, or fair hair turns green.
TAPERED, BLUNT, ROPE = (0.6, 1, 0.9, 0.55, 0.03), (0.6, 1, 1, 0.9, 0.35), (0.8, 1, 1, 0.95, 0.5)


def scalp(places):
    azimuth, elevation, lift, drop = np.moveaxis(np.asarray(places, float), -1, 0)
    azimuth, elevation = np.radians(azimuth), np.radians(elevation)
    out = np.stack([np.sin(azimuth) * np.cos(elevation), np.sin(elevation), np.cos(azimuth) * np.cos(elevation)], -1)
    return SKULL.centre + out * (SKULL.radii + lift[..., None]) - Y * drop[..., None]


def _hairline(azimuth):
    return spline(*HAIRLINE, np.abs((azimuth + 180) % 360 - 180))


def _strands(grid, normals, shade, repeats=1.0):
    u, v = np.meshgrid(np.linspace(0, repeats, grid.shape[1]), np.linspace(0, 1, grid.shape[0]))
    return sheet(grid, normal=normals, uv=np.stack([u, v], -1), colour=shade[..., None] ** WARM_SHADE)


def cap(shade=0.62, lift=0.007):
    half = vec(0, 13, 25, 37, 48, 55, 62, 68, 74, 84, 92, 108, 125, 143, 161)
    azimuth, rise = np.meshgrid(np.concatenate([half, [180], 360 - half[::-1]]), vec(0, 0.03, 0.2, 0.4, 0.62, 0.82, 1))
    nape = smoothstep(-5, -45, _hairline(azimuth)) * smoothstep(0.4, 0, rise) * 0.009
    places = np.stack([azimuth, lerp(_hairline(azimuth), 90, rise), np.where(rise > 0, lift + nape, -0.004), 0 * rise], -1)
    grid = scalp(places)
    return _strands(grid, unit(grid - SKULL.centre), shade + 0 * rise, 14)


def tube(path, width, thickness, profile=TAPERED, shade=1.0, outward=None):
    """A lock along a line of points, lying flat against the head."""
    t = np.linspace(0, 1, len(path))
    tangent = unit(np.gradient(path, axis=0))
    radial = path - SKULL.centre
    radial[:, 1] = np.maximum(radial[:, 1], 0)
    side = unit(np.cross(tangent, radial if outward is None else outward))
    out = np.cross(side, tangent)
    angle = np.radians(vec(-90, 0, 55, 125, 180, 270))[None, :, None]
    size = spline(np.linspace(0, 1, 5), profile, t)[:, None, None]
    grid = path[:, None] + size * (out[:, None] * np.sin(angle) * thickness - side[:, None] * np.cos(angle) * width)
    normals = unit(out[:, None] * np.sin(angle) * 0.8 - side[:, None] * np.cos(angle) * 0.55 + unit(radial)[:, None] * 0.7)
    sun = lerp(0.8, 1.0, smoothstep(0, 0.6, t))[:, None] * vec(0.6, 0.76, 1, 1, 0.76, 0.6)
    return _strands(grid, normals, sun * shade, 2)


def lock(places, width=0.024, thickness=0.009, profile=TAPERED, steps=7):
    """Combed through the places; neighbouring locks differ a little in shade."""
    places = np.array([tuple(p) + (0,) * (4 - len(p)) for p in places], float)
    path = scalp(spline(np.linspace(0, 1, len(places)), places, np.linspace(0, 1, steps)))
    return tube(path, width, thickness, profile, 0.94 + 0.06 * np.sin(places.sum() * 12.9))


def _gathered(elevation):
    """Locks drawn tight from the hairline to a tie at the back of the head."""
    tie = unit(scalp((180, elevation, 0, 0)) - SKULL.centre)
    locks = []
    for azimuth in (9, 28, 47, 66, 100, 135, 165, -9, -28, -47, -66, -100, -135, -165):
        root = unit((scalp((azimuth, _hairline(azimuth) - 1, 0, 0)) - SKULL.centre) / SKULL.radii)
        over = unit(root + tie + Y * 0.35 * (abs(azimuth) < 90))
        t = np.linspace(0, 1, 7)
        out = unit(spline((0, 0.5, 1), (root, over, tie), t))
        path = SKULL.centre + out * (SKULL.radii + spline((0, 0.2, 1), (0.001, 0.011, 0.007), t)[:, None])
        locks.append(tube(path, 0.024, 0.008, (0.7, 1, 1, 0.8, 0.4)))
    return locks


def _bun(elevation, radius):
    centre = scalp((180, elevation, radius * 0.9, 0))
    axis = unit(centre - SKULL.centre)
    side, t = vec(1, 0, 0), np.linspace(0.05, 0.98, 6)[:, None]
    locks = []
    for start in np.linspace(0, 2 * np.pi, 7, endpoint=False):
        turn = start + t * 1.6
        out = (side * np.cos(turn) + np.cross(axis, side) * np.sin(turn)) * np.sin(t * np.pi) - axis * np.cos(t * np.pi)
        locks.append(tube(centre + out * radius * 0.8, radius * 0.6, radius * 0.36, BLUNT, outward=out))
    return locks


def tousled():
    locks = [cap()]
    for a in (75, 105, 132, 160, 188, 215, 242, 285):
        low = -22 if 100 < a < 260 else 0
        locks.append(lock([(a, 45, 0.005), (a + 3, 8, 0.015), (a + 8, low - 8, 0.017), (a + 14, low - 22, 0.036)], 0.027))
    for a in range(62, 310, 30):
        locks.append(lock([(a - 15, 86, 0.006), (a - 8, 58, 0.022), (a, 28, 0.025), (a + 10, 4, 0.038)], 0.029, 0.011))
    for a, end in ((-48, 8), (-26, 17), (-6, 13), (14, 19), (36, 22)):
        locks.append(lock([(a + 40, 80, 0.008), (a + 18, 58, 0.028), (a + 4, 36, 0.026), (a - 12, end, 0.019)], 0.026, 0.011))
    return locks + [lock([(a, 84, 0.008), (a, 70, 0.028), (a + 15, 52, 0.048)], 0.018, steps=5) for a in (130, 215)]


def quiff():
    locks = [cap(0.66, 0.005)]
    for row, (elevation, height) in enumerate(((31, 0.045), (50, 0.04), (70, 0.032), (92, 0.026), (114, 0.018))):
        for x in (-0.044, -0.022, 0, 0.022, 0.044):
            t = np.linspace(0, 1, 6)
            angle = np.radians(elevation + spline((0, 0.4, 1), (0, 10, 42), t))
            sideways = (x * (1 if row else 0.95) - 0.012 * t) / SKULL.radii[0]
            out = np.column_stack([sideways, *(np.sqrt(1 - sideways ** 2) * f(angle) for f in (np.sin, np.cos))])
            lift = spline((0, 0.4, 1), (0, 0.7, 1), t) * height * (1 - 7 * abs(x))
            locks.append(tube(SKULL.centre + out * (SKULL.radii + lift[:, None]), 0.018, 0.011, (0.8, 1, 0.9, 0.6, 0.03)))
    return locks


def dreads():
    locks = [cap(0.55)]
    for a in range(0, 360, 24):
        end = 24 if min(a, 360 - a) < 50 else -8
        locks.append(lock([(a, 84, 0.006), (a + 4, 62, 0.036), (a + 6, 40, 0.042), (a + 8, end, 0.034)], 0.012, 0.011, ROPE))
    for a in range(12, 360, 20):
        end = (22, 0.018, 0) if min(a, 360 - a) < 55 else (-8, 0.022, 0.045 + 0.015 * np.sin(a))
        locks.append(lock([(a, 66, 0.004), (a, 44, 0.021), (a, max(end[0] + 8, 12), 0.023), (a, *end)], 0.012, 0.011, ROPE))
    return locks


def top_knot():
    return [cap()] + _gathered(52) + _bun(52, 0.032)


def _side_fringe():
    return [lock([(28, 58, 0.008), (8, 44, 0.022), (-30, 27, 0.019), (-62, 2, 0.014), (-70, -14, 0.01, 0.03)], 0.022, steps=9),
            lock([(24, 52, 0.006), (42, 34, 0.018), (62, 8, 0.014), (68, -14, 0.008, 0.035)], 0.014, steps=8)]


def ponytail():
    locks = [cap()] + _gathered(28) + _side_fringe()
    tie = scalp((180, 28, 0, 0))
    for turn in np.linspace(0, 2 * np.pi, 6, endpoint=False):
        x, z = np.cos(turn), np.sin(turn)
        keys = [(0, 0, 0), (0.008 * x, 0.02 + 0.008 * z, -0.04), (0.02 * x, -0.03, -0.075 - 0.018 * z),
                (0.018 * x, -0.12, -0.066 - 0.016 * z), (0.012 * x, -0.21 - 0.02 * np.sin(3 * turn + 1), -0.08 - 0.01 * z)]
        path = tie + spline(np.linspace(0, 1, 5), keys, np.linspace(0, 1, 9))
        locks.append(tube(path, 0.019, 0.016, outward=np.cross(unit(np.gradient(path, axis=0)), (1, 0, 0)) * z + (x, 0, 0)))
    return locks


def _curtain(drop, wave, profile, steps):
    """Hair that falls from a parting, clear of the face."""
    locks = []
    for sign in (1, -1):
        for a in (72, 92, 113, 134, 154, 172):
            fall = drop * lerp(0.72, 1, smoothstep(70, 130, a))
            locks.append(lock([(sign * lerp(a, 90, -0.5), 84, 0.006), (sign * a, 45, 0.018), (sign * a, 0, 0.019),
                               (sign * (a + 5), -4, 0.018 + wave, fall * 0.4), (sign * (a + 2), -4, 0.012, fall * 0.72),
                               (sign * (a + 9), -4, 0.004 + 2.2 * wave, fall)], 0.027, 0.011, profile, steps))
        locks.append(lock([(0, 66, 0.006), (sign * 42, 48, 0.02), (sign * 62, 15, 0.018), (sign * 66, -6, 0.013, drop * 0.3),
                           (sign * 68, -6, 0.004 + wave, drop * 0.66)], 0.023, 0.01, TAPERED, steps))
    return locks


def waves():
    parting = [lock([(sign * -4, 46, 0.002), (sign * 22, 37, 0.016), (sign * 50, 19, 0.016), (sign * 66, -8, 0.012)], 0.019)
               for sign in (1, -1)]
    return [cap()] + _curtain(0.215, 0.011, (0.6, 1, 1, 0.9, 0.05), 11) + parting


def bob():
    fringe = [lock([(a * 0.6 + 12, 74, 0.006), (a + 4, 46, 0.019), (a - 5, 11 + abs(a + 12) * 0.06, 0.01)], 0.021, profile=(0.6, 1, 1, 0.8, 0.1))
              for a in (-38, -19, 0, 19, 40)]
    return [cap()] + _curtain(0.125, 0.001, BLUNT, 9) + fringe


def high_bun():
    return [cap()] + _gathered(62) + _bun(62, 0.043) + _side_fringe()[1:] + [_side_fringe()[1].mirrored()]


STYLES = {"male": {"Tousled": tousled, "Quiff": quiff, "Dreads": dreads, "Top knot": top_knot},
          "female": {"Ponytail": ponytail, "Waves": waves, "Bob": bob, "High bun": high_bun}}


def build(body, style):
    hair = join(*style())
    swing = smoothstep(0.025, 0.07, length((hair.points - SKULL.centre) * (1, 0, 1)) - SKULL.radii[2]) * (style is ponytail)
    hair.points = hair.points * head.SCALE + head.ORIGIN
    weights = rig.head_weights(hair.points, swing)
    resting = (0.7 * smoothstep(1.6, 1.46, hair.points[:, 1]) * (1 - swing))[:, None]
    hair.data["weights"] = lerp(weights, np.eye(len(rig.BONES))[rig.INDEX["Chest"]], resting)
    return join(hair, face.brows(body))


def texture():
    """Fine streaks along the strands; the look's hair colour tints it."""
    u, v = np.meshgrid(np.arange(64) / 64 * 2 * np.pi, np.linspace(0, 1, 64))
    streaks = sum(np.sin(u * n + n * n + np.sin(v * 5 + n)) for n in (2, 3, 5, 8)) / 4
    return picture((0.9 + 0.13 * streaks)[..., None] * np.ones(3))
