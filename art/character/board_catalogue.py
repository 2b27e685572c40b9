"""The boards' catalogue entries, statistics and help texts."""
import export
import quiver
import raster
from boards import TAIL, TAILS, Board
from surface import join
from vectors import euler

# Statistics are (balance, speed, air, handling).
KINDS = {
    "short": ("SHORT_BOARD", "Shortboard", "Good for steep,<br>powerful waves", (0.5, 2, 3, 2.5)),
    "hybrid": ("HYBRID", "Hybrid", "Good for fast,<br>playful waves", (1.5, 3, 2, 1.5)),
    "fun": ("FUN_BOARD", "Funboard", "Good for small<br>and medium waves", (3, 2, 1, 2)),
    "long": ("LONG_BOARD", "Longboard", "Good for long,<br>gentle waves", (4, 2.5, 0.5, 1)),
}
TAIL_TEXTS = {"pin": "Holds its line<br>in the barrel", "square": "Stable, with<br>sharp pivots", "squash": "Quick and<br>forgiving",
              "stringer": "A narrow tail<br>for tight turns", "swallow": "Fast through<br>flat sections", "rounded": "Smooth,<br>drawn-out carves"}
FIN_SETUPS = [("Single", "Steady and<br>smooth", (False, True, False), (1, 0.5, 0, 0)),
              ("Twin", "Loose<br>and fast", (True, False, True), (0, 1, 0.5, 0)),
              ("Thruster", "Drive and<br>control", (True, True, True), (0, 0, 0.5, 1))]
COINS_PER_POINT = 500


def _stats(values):
    return dict(zip(("balance", "speed", "air", "handling"), values))


def _icon(name, surface, texture, view, height, span):
    return export.icon(name, raster.draw([(surface, texture, 1)], view, (0, 0, TAIL + height), span, 256, 256))


def _whole(name, board, texture):
    size = board.outline.length
    return _icon(name, board.hull(), texture, euler(-90, 0, 180) @ euler(0, 0, 40), size / 2, size * 0.86)


def catalogue():
    types, designs, boards = [], [], []
    for i, model in enumerate(quiver.MODELS):
        texture, name = quiver.texture(model), "board_" + export.slug(model.name)
        types.append({"gearName": f"Type-{model.kind}-{model.tail}", "boardType": KINDS[model.kind][0],
                      "boardShape": model.tail.upper(), "boardStats": _stats(KINDS[model.kind][3])})
        designs.append({"gearName": f"Design-{i}", "textureMale": export.texture(name, texture),
                        "spriteMale": _whole(name, Board(model.kind, model.tail), texture)})
        boards.append({"id": i, "gearName": f"Board-{i}", "displayName": model.name, "price": model.price,
                       "unlockPoints": -1 if model.name == quiver.GIFT else 0, "boardType": i, "boardDesign": i,
                       "finSetup": model.fins, "addedStats": _stats([round(2 * model.price / COINS_PER_POINT) / 2] * 4)})
    fins = [{"gearName": "Fins-" + name, **dict(zip(("fin1", "fin2", "fin3"), shown)), "stats": _stats(stats)}
            for name, _, shown, stats in FIN_SETUPS]
    return {"boardTypes": types, "boardsDesigns": designs, "finSetups": fins, "boards": boards}


def information():
    plain = Board("short", "squash")

    def underside(shown):
        parts = [plain.hull()] + [fin for fin, on in zip(plain.fins(), shown) if on]
        for i, part in enumerate(parts):
            part.data["colour"] = 0 * part.points + ((1, 0.42, 0.29) if i else 1)
        return join(*parts)

    return {
        "boardTypes": [{"type": key, "name": name, "description": text, "sprite": _whole("type_" + kind, Board(kind, "squash"), None)}
                       for kind, (key, name, text, _) in KINDS.items()],
        "boardShapes": [{"shape": tail.upper(), "name": tail.title(), "description": TAIL_TEXTS[tail],
                         "sprite": _icon("tail_" + tail, Board("short", tail).hull(), None, euler(-90, 0, 180), 0.2, 0.56)} for tail in TAILS],
        "finInfo": [{"setup": i, "name": name, "description": text,
                     "sprite": _icon("fins_" + name.lower(), underside(shown), None, euler(90) @ euler(20, 35), 0.24, 0.6)}
                    for i, (name, text, shown, _) in enumerate(FIN_SETUPS, 1)],
    }
