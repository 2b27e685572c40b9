"""Makes the surfers, boards, clips and catalogues:  blender -b --factory-startup --python art/character/build.py"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

import board_catalogue
import clips_air
import clips_beach
import clips_riding
import export
import hair
import people
import quiver
import state_machine
from boards import Board
from gltf import Avatar


def write_materials(persons):
    textures = {"hair": hair.texture()}
    for person in persons:
        textures.update({"surfer_" + person.gender: person.face, "eyes_" + person.gender: person.eyes[1]})
    for name in (*textures, "edit_bottom", "edit_shirt", "board"):
        painted = {"textures": {"_MainTex": export.texture(name, textures[name])}} if name in textures else {}
        export.data("materials/character/" + name, {"shader": "Standard", **painted})


def main():
    persons = [people.Person("male"), people.Person("female")]
    avatar = Avatar()
    for person in persons:
        person.add_models(avatar)
    for model in quiver.MODELS:
        avatar.add_board(Board(model.kind, model.tail))
    for name, clip in {**clips_beach.clips(), **clips_riding.clips(), **clips_air.clips()}.items():
        avatar.add_clip(name, clip)
    export.path("models/surfer.glb").write_bytes(avatar.encode())
    write_materials(persons)
    export.data("animators/surfer", state_machine.controller())
    export.data("data/character_models", {"surferModel": "models/surfer.glb"})
    export.data("data/gear", {**people.catalogue(*persons), **board_catalogue.catalogue()})
    export.data("data/boards_info", board_catalogue.information())


main()
