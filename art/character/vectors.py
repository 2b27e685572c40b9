"""Small vector helpers. The art is made in glTF's space: metres, +y up, the surfer faces +z, his left is +x."""
import numpy as np

X, Y, Z = np.eye(3)
MIRROR = np.array([-1.0, 1.0, 1.0])


def vec(*values):
    return np.array(values, float)


def length(v):
    return np.sqrt(np.einsum("...i,...i", v, v))


def unit(v):
    v = np.asarray(v, float)
    return v / np.maximum(length(v), 1e-12)[..., None]


def lerp(a, b, t):
    return a + (b - a) * t


def smoothstep(start, end, x):
    t = np.clip((x - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def rotation(axis, degrees):
    x, y, z = unit(axis)
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    angle = np.radians(degrees)
    return np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross


def euler(pitch=0, yaw=0, roll=0):
    """Positive pitch bows forward, positive yaw turns to the left, positive roll tips to the right."""
    return rotation(Y, yaw) @ rotation(X, pitch) @ rotation(Z, roll)


def frame(along, toward):
    """The rotation that takes +x to `along`, and +z as near to `toward` as it can."""
    x = unit(along)
    z = unit(toward - x * np.dot(toward, x))
    return np.column_stack([x, np.cross(z, x), z])


def quaternion(m):
    """(x, y, z, w) of a rotation matrix."""
    products = np.array([
        [1 + m[0, 0] - m[1, 1] - m[2, 2], m[0, 1] + m[1, 0], m[0, 2] + m[2, 0], m[2, 1] - m[1, 2]],
        [m[0, 1] + m[1, 0], 1 - m[0, 0] + m[1, 1] - m[2, 2], m[1, 2] + m[2, 1], m[0, 2] - m[2, 0]],
        [m[0, 2] + m[2, 0], m[1, 2] + m[2, 1], 1 - m[0, 0] - m[1, 1] + m[2, 2], m[1, 0] - m[0, 1]],
        [m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1], 1 + np.trace(m)]])
    return unit(products[np.argmax(np.diag(products))])


def spline(times, values, t):
    """A smooth curve through the keys that never overshoots them, so a value held by two keys stays put."""
    times, values = np.asarray(times, float), np.asarray(values, float)
    flat = values.reshape(len(times), -1)
    slopes = np.diff(flat, axis=0) / np.diff(times)[:, None]
    product, total = slopes[:-1] * slopes[1:], slopes[:-1] + slopes[1:]
    inner = np.where(product > 0, 2 * product / np.where(product > 0, total, 1), 0)
    tangents = np.vstack([slopes[:1], inner, slopes[-1:]])
    at = np.clip(np.ravel(t), times[0], times[-1])
    i = np.clip(np.searchsorted(times, at, "right") - 1, 0, len(times) - 2)
    span = (times[i + 1] - times[i])[:, None]
    s = (at - times[i])[:, None] / span
    result = (lerp(flat[i], flat[i + 1], s * s * (3 - 2 * s))
              + span * s * (1 - s) * ((1 - s) * tangents[i] - s * tangents[i + 1]))
    return result.reshape(np.shape(t) + values.shape[1:])


def colour(code):
    return np.array([int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)])
