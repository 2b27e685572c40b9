"""Models the nine letters of the brand quest in the heading font, as one glTF file with a mesh per glyph.

    blender -b --factory-startup --python art/places/letters.py
"""
import math
from pathlib import Path

import bpy

ROOT = Path(__file__).resolve().parents[2]
FONT = ROOT / "assets/fonts/heading.otf"
OUT = ROOT / "assets/models/places/letters.glb"
HEIGHT = 1.4  # Metres: a little under the surfer, so it reads from the riding camera.

bpy.ops.wm.read_factory_settings(use_empty=True)
font = bpy.data.fonts.load(str(FONT))
for glyph in sorted(set("DRIFTLINE")):
    curve = bpy.data.curves.new(f"Letter_{glyph}", "FONT")
    curve.body, curve.font = glyph, font
    curve.size = HEIGHT / 0.7  # The font's capitals stand about 0.7 of its size.
    curve.align_x, curve.align_y = "CENTER", "CENTER"
    curve.extrude, curve.bevel_depth, curve.bevel_resolution = 0.09, 0.03, 2
    curve.resolution_u = 4
    text = bpy.data.objects.new(f"Letter_{glyph}", curve)
    bpy.context.scene.collection.objects.link(text)
    bpy.context.view_layer.objects.active = text
    text.select_set(True)
    bpy.ops.object.convert(target="MESH")
    mesh = bpy.context.active_object
    mesh.name = mesh.data.name = f"Letter_{glyph}"
    mesh.rotation_euler = (math.radians(90), 0, 0)  # Upright, facing the viewer.
    bpy.ops.object.transform_apply(rotation=True)
    mesh.select_set(False)

bpy.ops.object.select_all(action="SELECT")
bpy.ops.export_scene.gltf(filepath=str(OUT), export_format="GLB", use_selection=True, export_materials="NONE",
                          export_normals=True, export_texcoords=False, export_apply=True)
