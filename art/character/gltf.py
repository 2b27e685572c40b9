"""Writes the reference avatar: skeleton, meshes and clips in one .glb file."""
import json
import struct

import numpy as np

from coarser import coarser
from pose import BOARD, solve
from rig import BONES
from vectors import quaternion

COMPONENTS = {"uint8": 5121, "uint16": 5123, "float32": 5126}
SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
FAR_SHARE = 0.4  # The share of a skinned mesh's triangles that its coarser copy keeps.
# The game draws the coarser copy where the sphere round every pose of the surfer spans less than this share of the
# view's height: 0.5 to 0.8 in a ride, 1.4 and more in the menus' close-ups.
BELOW = 1.0
WHOLE = 300  # Primitives with fewer triangles, such as the eyes, are their own coarser copy.
REST = {**{name: (bone.position, bone.axes) for name, bone in BONES.items()}, BOARD: (np.zeros(3), np.eye(3))}


def _local(bones, name):
    position, turn = bones[name]
    if name == BOARD or not BONES[name].parent:
        return position, quaternion(turn)
    origin, axes = bones[BONES[name].parent]
    return axes.T @ (position - origin), quaternion(axes.T @ turn)


class Avatar:
    def __init__(self):
        self.data, self.stored, self.materials = bytearray(), {}, []
        self.lists = {key: [] for key in ("nodes", "meshes", "accessors", "bufferViews", "animations")}
        self.roots = [0, len(BONES)]
        for name in REST:
            position, turn = _local(REST, name)
            children = [i for i, bone in enumerate(BONES.values()) if bone.parent == name]
            self._add("nodes", name="Surfboard_Root" if name == BOARD else "Surfer_" + name, translation=position.tolist(),
                      rotation=turn.tolist(), **({"children": children} if children else {}))

    def _add(self, kind, **entry):
        self.lists[kind].append(entry)
        return len(self.lists[kind]) - 1

    def _store(self, values, kind="float32", bounded=False):
        values = np.ascontiguousarray(np.reshape(values, (len(values), -1)), kind)
        key = (values.tobytes(), values.shape, kind)
        if key not in self.stored:
            view = self._add("bufferViews", buffer=0, byteOffset=len(self.data), byteLength=values.nbytes)
            self.data += values.tobytes() + bytes(-values.nbytes % 4)
            bounds = {"min": values.min(0).tolist(), "max": values.max(0).tolist()} if bounded else {}
            self.stored[key] = self._add("accessors", bufferView=view, componentType=COMPONENTS[kind], count=len(values),
                                         type=SHAPES[values.shape[1]], **bounds)
        return self.stored[key]

    def _primitive(self, surface, material):
        data = surface.data
        attributes = {"POSITION": self._store(surface.points, bounded=True), "NORMAL": self._store(data["normal"]),
                      "TEXCOORD_0": self._store(data["uv"] * (1, -1) + (0, 1))}
        if "weights" in data:
            joints = np.argsort(-data["weights"], 1)[:, :4]
            weights = np.take_along_axis(data["weights"], joints, 1)
            attributes.update(JOINTS_0=self._store(joints, "uint8"), WEIGHTS_0=self._store(weights / weights.sum(1, keepdims=True)),
                              COLOR_0=self._store(data["colour"]))
        if material not in self.materials:
            self.materials.append(material)
        return {"attributes": attributes, "indices": self._store(surface.faces.ravel(), "uint16"),
                "material": self.materials.index(material)}

    def _mesh(self, name, parts, **entry):
        return self._add("meshes", name=name, primitives=[self._primitive(*part) for part in parts], **entry)

    def _mesh_node(self, name, parts, **node):
        return self._add("nodes", name=name, mesh=self._mesh(name, parts), **node)

    def add_skinned(self, name, *parts):
        """Parts are (surface, material name). The mesh's coarser copy, which no node uses, stands in for it far away."""
        mesh = self._mesh(name, parts, extras={"coarser": {"mesh": name + "_far", "below": BELOW}})
        self._mesh(name + "_far", [(s if len(s.faces) < WHOLE else coarser(s, FAR_SHARE), material) for s, material in parts])
        self.roots.append(self._add("nodes", name=name, mesh=mesh, skin=0))

    def add_board(self, board):
        fins = [self._mesh_node(f"{board.name.removeprefix('board_')}_fin_{i}", [(fin, "board")]) for i, fin in enumerate(board.fins(), 1)]
        self.roots.append(self._mesh_node(board.name, [(board.hull(), "board")], children=fins))

    def add_clip(self, name, clip):
        times = clip.times()
        frames = [solve(clip.at(time)) for time in times]
        samplers, channels = [], []
        for node, bone in enumerate(REST):
            positions, turns = map(np.array, zip(*(_local(frame, bone) for frame in frames)))
            turns[1:] *= np.cumprod(np.where((turns[1:] * turns[:-1]).sum(1) < 0, -1, 1))[:, None]
            for path, values in [("rotation", turns)] + [("translation", positions)] * (bone in ("Hips", BOARD)):
                keys = [0, -1] if np.ptp(values, axis=0).max() < 1e-4 else slice(None)
                channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
                samplers.append({"input": self._store(times[keys], bounded=True), "output": self._store(values[keys].round(5))})
        self._add("animations", name=name, samplers=samplers, channels=channels)

    def encode(self):
        binds = [np.linalg.inv(np.block([[b.axes, b.position[:, None]], [np.zeros(3), 1]])).T for b in BONES.values()]
        skin = {"joints": list(range(len(BONES))), "skeleton": 0, "inverseBindMatrices": self._store(binds)}
        text = json.dumps({
            "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": self.roots}], "skins": [skin], **self.lists,
            "materials": [{"name": name, "extras": {"material": "materials/character/" + name}} for name in self.materials],
            "buffers": [{"byteLength": len(self.data)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + self.data
        return struct.pack("<4sII", b"glTF", 2, len(chunks) + 12) + chunks
