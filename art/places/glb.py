"""A small glTF 2.0 binary writer for vertex-coloured scenery meshes."""
import json
import struct

import numpy as np

# The viewer stands within this of the origin, on the wave as in the menus (where the land stands nearer, scaled).
VIEWER_REACH = 300.0


def face_normals(corners):
    """Unit normals of triangles given as (n, 3, 3) corners, by the game's clockwise winding."""
    normal = np.cross(corners[:, 2] - corners[:, 0], corners[:, 1] - corners[:, 0])
    length = np.linalg.norm(normal, axis=1, keepdims=True)
    return np.where(length > 1e-9, normal / np.maximum(length, 1e-9), [0, 1, 0]).astype(np.float32)


def vertex_normals(positions, triangles, up_bias=0.0):
    """Smooth normals: the area-weighted sum of the faces around each vertex, each face turned upward (or, standing
    upright, toward the viewer at the origin)."""
    positions = np.asarray(positions, np.float32)
    triangles = np.asarray(triangles, np.int64).reshape(-1, 3)
    corners = positions[triangles]
    normal = np.cross(corners[:, 2] - corners[:, 0], corners[:, 1] - corners[:, 0])
    toward = -corners.mean(1)
    toward[:, 1] = 0
    toward /= np.maximum(np.linalg.norm(toward, axis=1, keepdims=True), 1e-6)
    toward[:, 1] = 1.0 + up_bias
    normal *= np.where((normal * toward).sum(1, keepdims=True) < 0, -1, 1)
    sums = np.zeros_like(positions)
    for k in range(3):
        np.add.at(sums, triangles[:, k], normal)
    length = np.linalg.norm(sums, axis=1, keepdims=True)
    return np.where(length > 1e-9, sums / np.maximum(length, 1e-9), [0, 1, 0]).astype(np.float32)


def has_area(positions, triangles):
    """Which faces are more than a sliver: the collapsed ring at a pole draws nothing, yet costs as a face does."""
    lump = np.asarray(positions, np.float64)
    corners = lump[triangles]
    area = np.linalg.norm(np.cross(corners[:, 2] - corners[:, 0], corners[:, 1] - corners[:, 0]), axis=1)
    return area > 1e-9 * np.ptp(lump, axis=0).max() ** 2


def may_be_seen(positions, triangles):
    """Which faces of a closed lump turn toward some point within VIEWER_REACH of the origin. The mesh is drawn
    two-sided, so only the outward side counts; outward is away from the lump's middle."""
    lump = np.asarray(positions, np.float64)
    centre = lump.mean(0)
    corners = lump[triangles] - centre
    normal = np.cross(corners[:, 2] - corners[:, 0], corners[:, 1] - corners[:, 0])
    normal *= np.where((corners.mean(1) * normal).sum(1, keepdims=True) < 0, -1, 1)
    reach = VIEWER_REACH * np.maximum(np.linalg.norm(normal, axis=1), 1e-30)
    return (normal * (corners.mean(1) + centre)).sum(1) < reach


class Mesh:
    """Triangles with a colour per vertex, in game space (left-handed, +z toward the sea's far side)."""

    def __init__(self):
        self.positions, self.normals, self.colors, self.indices = [], [], [], []
        self.sections = []  # The index counts of the stretches, in order, that a camera may leave out one by one.

    def count(self):
        return sum(len(p) for p in self.positions)

    def add(self, positions, triangles, colors, normals=None, solid=False):
        """Adds faces. Given normals, the vertices are shared and shade smoothly; else each triangle gets its own
        vertices and reads as a flat facet, its normal turned toward a point above the viewer. A solid (a closed,
        roughly convex lump, such as a crown of leaves) keeps only the faces that a viewer may see: its near side
        hides the rest from wherever the viewer stands."""
        positions = np.asarray(positions, np.float32)
        colors = np.broadcast_to(np.asarray(colors, np.float32), (len(positions), 4))
        triangles = np.asarray(triangles, np.int64).reshape(-1, 3)
        base = self.count()
        if normals is not None:
            normals = np.broadcast_to(np.asarray(normals, np.float32), positions.shape)
            kept = has_area(positions, triangles) & (may_be_seen(positions, triangles) if solid else True)
            used, triangles = np.unique(triangles[kept], return_inverse=True)
            positions, normals, colors = positions[used], normals[used], colors[used]
            self.positions.append(positions)
            self.normals.append(normals)
            self.colors.append(colors)
            self.indices.append(base + triangles.reshape(-1))
            return
        corners = positions[triangles]                       # (n, 3, 3)
        normal = face_normals(corners)
        toward = np.array([0, 30, 0], np.float32) - corners.mean(1)
        normal *= np.where((normal * toward).sum(1, keepdims=True) < 0, -1, 1)
        self.positions.append(corners.reshape(-1, 3))
        self.normals.append(np.repeat(normal, 3, axis=0))
        self.colors.append(colors[triangles].reshape(-1, 4))
        self.indices.append(base + np.arange(len(triangles) * 3))

    def arrays(self):
        return (np.concatenate(self.positions), np.concatenate(self.normals), np.concatenate(self.colors),
                np.concatenate(self.indices))


def in_wedges(mesh, width):
    """The mesh with its faces ordered by bearing from the viewer, in sections `width` degrees wide, so that a camera
    draws only the stretch of them in its view; each face goes whole to the wedge of its middle."""
    positions, normals, colors, indices = mesh.arrays()
    triangles = indices.reshape(-1, 3)
    middle = positions[triangles].mean(1)
    wedge = np.floor(np.degrees(np.arctan2(-middle[:, 0], -middle[:, 2])) / width).astype(np.int64)
    cut = Mesh()
    for k in np.unique(wedge):
        cut.add(positions, triangles[wedge == k], colors, normals)
        cut.sections.append(len(cut.indices[-1]))
    return cut


SCENERY = "materials/places/scenery"


def _pad(data, fill=b"\0"):
    return data + fill * (-len(data) % 4)


def write(path, meshes, materials=None):
    """Writes named meshes, each one node at the origin, each drawn with the game material that `materials` names
    for it (the scenery's by default), with their sections if they have any. The loader mirrors x, so x is negated
    here."""
    materials = materials or {}
    material_names = sorted(set(materials.get(name, SCENERY) for name in meshes))
    blob, views, accessors, nodes, gltf_meshes = b"", [], [], [], []

    def add_view(data, target, stride=None):
        nonlocal blob
        views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": target})
        if stride:
            views[-1]["byteStride"] = stride
        blob = _pad(blob + data)
        return len(views) - 1

    def add_accessor(array, kind, component, target, normalized=False):
        stride = None
        if array.ndim == 2 and array.shape[1] * array.itemsize % 4:
            # Each vertex's element starts on four bytes, as the format asks: pad it, and say so in the view.
            stride = -(-array.shape[1] * array.itemsize // 4) * 4
            padded = np.zeros((len(array), stride // array.itemsize), array.dtype)
            padded[:, :array.shape[1]] = array
            data = padded.tobytes()
        else:
            data = array.tobytes()
        view = add_view(data, target, stride)
        accessor = {"bufferView": view, "componentType": component, "count": len(array), "type": kind}
        if normalized:
            accessor["normalized"] = True
        if kind == "VEC3" and array.ndim == 2 and array.shape[1] == 3 and component == 5126:
            accessor["min"], accessor["max"] = array.min(0).tolist(), array.max(0).tolist()
        accessors.append(accessor)
        return len(accessors) - 1

    for name, mesh in meshes.items():
        if mesh.count() == 0:
            continue
        if mesh.count() > 65535:
            raise ValueError(f"{name} has {mesh.count()} vertices")
        positions, normals, colors, indices = mesh.arrays()
        mirror = np.array([-1, 1, 1], np.float32)
        attributes = {
            "POSITION": add_accessor((positions * mirror).astype(np.float32), "VEC3", 5126, 34962),
            # Bytes are plenty for the colours and the normals of scenery, and halve its size.
            "NORMAL": add_accessor(np.round(normals * mirror * 127).astype(np.int8), "VEC3", 5120, 34962, True),
            "COLOR_0": add_accessor(np.round(np.clip(colors, 0, 1) * 255).astype(np.uint8), "VEC4", 5121, 34962, True),
        }
        # The loader swaps the winding along with the mirror.
        tris = indices.reshape(-1, 3)[:, [0, 2, 1]].reshape(-1).astype(np.uint16)
        primitive = {"attributes": attributes, "indices": add_accessor(tris, "SCALAR", 5123, 34963),
                     "material": material_names.index(materials.get(name, SCENERY))}
        gltf_meshes.append({"name": name, "primitives": [primitive]})
        if mesh.sections:
            gltf_meshes[-1]["extras"] = {"sections": mesh.sections}
        nodes.append({"name": name, "mesh": len(gltf_meshes) - 1})

    document = {
        "asset": {"version": "2.0", "generator": "art/places/scenery.py"},
        "scene": 0, "scenes": [{"nodes": list(range(len(nodes)))}], "nodes": nodes, "meshes": gltf_meshes,
        "materials": [{"name": name.rsplit("/", 1)[-1], "doubleSided": True, "extras": {"material": name},
                       "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0}}
                      for name in material_names],
        "buffers": [{"byteLength": len(blob)}], "bufferViews": views, "accessors": accessors,
    }
    text = _pad(json.dumps(document, separators=(",", ":")).encode(), b" ")
    with open(path, "wb") as out:
        out.write(struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(blob)))
        out.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
        out.write(struct.pack("<II", len(blob), 0x004E4942) + blob)
