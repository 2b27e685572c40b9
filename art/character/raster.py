"""A small software rasteriser: it bakes textures and draws the icons."""
import numpy as np
from PIL import Image

from vectors import lerp, smoothstep, unit, vec

KEY_DIRECTION, KEY_COLOUR, FILL_COLOUR = unit((-0.45, 0.6, 0.65)), vec(0.62, 0.57, 0.5), vec(0.5, 0.53, 0.6)


def _area(u, v):
    return u[:, 0] * v[:, 1] - u[:, 1] * v[:, 0]


def fragments(xy, faces, width, height):
    """Every covered pixel as (pixel number, its face's corners, barycentric weights); y runs up."""
    corners = xy[faces]
    low = np.clip(np.ceil(corners.min(1) - 0.5), 0, (width, height)).astype(int)
    size = np.maximum(np.clip(np.floor(corners.max(1) + 0.5), 0, (width, height)).astype(int) - low, 0)
    counts = size.prod(1)
    face = np.repeat(np.arange(len(faces)), counts)
    step = np.arange(len(face)) - np.repeat(np.cumsum(counts) - counts, counts)
    pixel = low[face] + np.column_stack([step % size[face, 0], step // size[face, 0]])
    a, b, c = (corners[face, i] - pixel - 0.5 for i in range(3))
    weights = np.column_stack([_area(b, c), _area(c, a), _area(a, b)])
    weights /= weights.sum(1, keepdims=True) + 1e-20
    hit = (weights >= -1e-9).all(1) & (weights.sum(1) > 0.5)
    return ((height - 1 - pixel[:, 1]) * width + pixel[:, 0])[hit], faces[face[hit]], weights[hit]


def _blend(values, corners, weights):
    return np.einsum("ij,ijk->ik", weights, values[corners])


def picture(pixels):
    return Image.fromarray((np.clip(pixels, 0, 1) * 255).round().astype(np.uint8))


def bake(surface, paint, size):
    """The texture that shows paint(points) on the surface. Islands bleed outward so that mipmaps keep clean seams."""
    pixel, corners, weights = fragments(surface.data["uv"] * size, surface.faces, size, size)
    image = np.zeros((size * size, 4), np.float32)
    image[pixel] = np.column_stack([paint(_blend(surface.points, corners, weights)), np.ones(len(pixel))])
    return picture(_bleed(image.reshape(size, size, 4))[..., :3])


def _bleed(image):
    if image[..., 3].all():
        return image
    half = image.reshape(len(image) // 2, 2, -1, 2, 4).sum((1, 3))
    half = _bleed(half / np.maximum(half[..., 3:], 1))
    return np.where(image[..., 3:] > 0, image, half.repeat(2, 0).repeat(2, 1))


def _texel(texture, uv):
    pixels = np.asarray(texture.convert("RGB"))
    column, row = (np.clip(uv, 0, 0.9999) * texture.size).astype(int).T
    return pixels[-1 - row, column] / 255


def _light(normals):
    key = smoothstep(-0.25, 1, normals @ KEY_DIRECTION)[:, None] * KEY_COLOUR
    return key + FILL_COLOUR * lerp(0.9, 1.05, normals[:, 1:2]) + 0.25 * (1 - np.abs(normals[:, 2:])) ** 3


def draw(parts, view, centre, span, width, height):
    """An orthographic RGBA picture, `span` metres high, of (surface, texture or None, tint) parts."""
    full = np.array([width, height]) * 2
    image, depth = np.zeros((full.prod(), 4)), np.full(full.prod(), -np.inf)
    for surface, texture, tint in parts:
        points = (surface.points - centre) @ view
        a, b, c = (points[surface.faces[:, i]] for i in range(3))
        facing = surface.faces[_area(b - a, c - a) > 0]
        pixel, corners, weights = fragments(points[:, :2] * full[1] / span + full / 2, facing, *full)
        z = _blend(points[:, 2:], corners, weights)[:, 0]
        order = np.argsort(z)
        order = order[z[order] > depth[pixel[order]]]
        pixel, corners, weights = pixel[order], corners[order], weights[order]
        shade = _light(unit(_blend(surface.data["normal"] @ view, corners, weights))) * tint
        if "colour" in surface.data:
            shade *= _blend(surface.data["colour"], corners, weights)
        if texture:
            shade *= _texel(texture, _blend(surface.data["uv"], corners, weights))
        depth[pixel], image[pixel] = z[order], np.column_stack([shade, np.ones(len(pixel))])
    return picture(image.reshape(full[1], full[0], 4)).resize((width, height), Image.LANCZOS)
