"""A small glTF 2.0 binary writer for vertex-coloured, flat-lit scenery meshes."""
import json
import struct

import numpy as np


class Mesh:
    """Triangles with a colour per vertex, in game space (left-handed, +z toward the sea's far side)."""

    def __init__(self):
        self.positions, self.normals, self.colors, self.indices = [], [], [], []

    def count(self):
        return sum(len(p) for p in self.positions)

    def add(self, positions, triangles, colors):
        """Adds faces; each triangle gets its own vertices so that the facets read as flat, poster-like planes."""
        positions = np.asarray(positions, np.float32)
        colors = np.broadcast_to(np.asarray(colors, np.float32), (len(positions), 4))
        triangles = np.asarray(triangles, np.int64).reshape(-1, 3)
        corners = positions[triangles]                       # (n, 3, 3)
        normal = np.cross(corners[:, 2] - corners[:, 0], corners[:, 1] - corners[:, 0])
        length = np.linalg.norm(normal, axis=1, keepdims=True)
        normal = np.where(length > 1e-9, normal / np.maximum(length, 1e-9), [0, 1, 0])
        # Faces are seen from the viewer's side only: turn each normal toward a point above the viewer.
        toward = np.array([0, 30, 0], np.float32) - corners.mean(1)
        normal *= np.where((normal * toward).sum(1, keepdims=True) < 0, -1, 1)
        base = self.count()
        self.positions.append(corners.reshape(-1, 3))
        self.normals.append(np.repeat(normal, 3, axis=0))
        self.colors.append(colors[triangles].reshape(-1, 4))
        self.indices.append(base + np.arange(len(triangles) * 3))

    def arrays(self):
        return (np.concatenate(self.positions), np.concatenate(self.normals), np.concatenate(self.colors),
                np.concatenate(self.indices))


def _pad(data, fill=b"\0"):
    return data + fill * (-len(data) % 4)


def write(path, meshes):
    """Writes named meshes, each one node at the origin. The loader mirrors x, so x is negated here."""
    blob, views, accessors, nodes, gltf_meshes = b"", [], [], [], []

    def add_view(data, target):
        nonlocal blob
        views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": target})
        blob = _pad(blob + data)
        return len(views) - 1

    def add_accessor(array, kind, component, target):
        view = add_view(array.tobytes(), target)
        accessor = {"bufferView": view, "componentType": component, "count": len(array), "type": kind}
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
            "NORMAL": add_accessor((normals * mirror).astype(np.float32), "VEC3", 5126, 34962),
            "COLOR_0": add_accessor(colors.astype(np.float32), "VEC4", 5126, 34962),
        }
        # The loader swaps the winding along with the mirror.
        tris = indices.reshape(-1, 3)[:, [0, 2, 1]].reshape(-1).astype(np.uint16)
        primitive = {"attributes": attributes, "indices": add_accessor(tris, "SCALAR", 5123, 34963), "material": 0}
        gltf_meshes.append({"name": name, "primitives": [primitive]})
        nodes.append({"name": name, "mesh": len(gltf_meshes) - 1})

    document = {
        "asset": {"version": "2.0", "generator": "art/places/scenery.py"},
        "scene": 0, "scenes": [{"nodes": list(range(len(nodes)))}], "nodes": nodes, "meshes": gltf_meshes,
        "materials": [{"name": "scenery", "doubleSided": True,
                       "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0}}],
        "buffers": [{"byteLength": len(blob)}], "bufferViews": views, "accessors": accessors,
    }
    text = _pad(json.dumps(document, separators=(",", ":")).encode(), b" ")
    with open(path, "wb") as out:
        out.write(struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(blob)))
        out.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
        out.write(struct.pack("<II", len(blob), 0x004E4942) + blob)
