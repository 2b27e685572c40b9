"""Writing into the game's assets. Each writer returns the name that the game loads the file by."""
import json
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
LINE = 200


def path(name):
    (ASSETS / name).parent.mkdir(parents=True, exist_ok=True)
    return ASSETS / name


def slug(text):
    return re.sub("[^a-z0-9]+", "_", text.lower())


def texture(name, image):
    image.save(path(f"textures/character/{name}.png"))
    return f"textures/character/{name}.png"


def icon(name, image):
    image.save(path(f"ui/gear/{name}.png"))
    return f"ui/gear/{name}.png"


def _layout(value, indent):
    flat = json.dumps(value)
    if len(flat) <= LINE or not isinstance(value, (dict, list, tuple)) or "gearName" in value:
        return flat
    inner = indent + "  "
    if isinstance(value, dict):
        return "{\n" + ",\n".join(f'{inner}"{k}": {_layout(v, inner)}' for k, v in value.items()) + f"\n{indent}}}"
    return "[\n" + ",\n".join(inner + _layout(v, inner) for v in value) + f"\n{indent}]"


def data(name, value):
    path(name + ".json").write_text(_layout(value, "") + "\n")
