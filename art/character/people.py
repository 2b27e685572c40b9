"""One gender's share of the assets: bodies, hair, clothes, and their catalogue entries."""
import numpy as np
from PIL import Image

import export
import face
import garments
import hair
import outfits
import raster
from body import Body
from pose import STANDING, posed, solve
from vectors import colour, euler

SKINS = {"Fair": "#E8B596", "Sun-kissed": "#D99C72", "Golden": "#C08454", "Bronze": "#9A6340", "Deep": "#6E4630"}
HAIR_COLOURS = {"Blond": "#EBBF62", "Chestnut": "#8A552F", "Black": "#3A302E", "Copper": "#C85A2A", "Platinum": "#F4EAD2",
                "Lagoon": "#2FB8C4"}
DEFAULT_SKIN, DEFAULT_HAIR = 1, {"male": "Blond", "female": "Chestnut"}
COLOUR_TILE_STYLE = {"male": 0, "female": 1}  # The hair style that shows a hair colour best.
ICON_SIZE = 192
# Body model: its bottom garment and its top. The game sorts the models by these names.
BODIES = {
    "male": {"shorts_1": ["shorts"], "shirt_1": ["shorts", "tee"], "suit_1": ["full_suit"], "suit_2": ["spring_suit"]},
    "female": {"bikini_1": ["bikini"], "shirt_1": ["bikini", "tee"], "bathing_1": ["bathing"], "suit_1": ["full_suit"],
               "suit_2": ["spring_suit"]},
}


class Person:
    def __init__(self, gender):
        self.gender, self.body = gender, Body(gender)
        self.clothes = garments.wardrobe(self.body)
        self.eyes = (face.eyes(self.body), face.eye_texture(gender), 1)
        self.face = face.skin_texture(gender)
        self.hair = {name: hair.build(self.body, style) for name, style in hair.STYLES[gender].items()}
        self.bare = garments.bare_skin(self.body, [])

    def add_models(self, avatar):
        for name, worn in BODIES[self.gender].items():
            worn = [self.clothes[garment] for garment in worn]
            avatar.add_skinned(f"{self.gender}_{name}", (garments.bare_skin(self.body, worn), "surfer_" + self.gender),
                               (self.eyes[0], "eyes_" + self.gender), *zip([g.surface for g in worn], ("edit_bottom", "edit_shirt")))
        for number, surface in enumerate(self.hair.values(), 1):
            avatar.add_skinned(f"{self.gender}_hair_{number}", (surface, "hair"))

    def portrait(self, style=0, skin=DEFAULT_SKIN, hair_colour=None):
        parts = [(self.bare, self.face, colour(list(SKINS.values())[skin])), self.eyes,
                 (list(self.hair.values())[style], hair.texture(), colour(HAIR_COLOURS[hair_colour or DEFAULT_HAIR[self.gender]]))]
        return raster.draw(parts, euler(0, 32), (0, 1.68, -0.02), 0.46, ICON_SIZE, ICON_SIZE)

    def entry(self, key, name, picture, **fields):
        male = self.gender == "male"
        return {"gearName": f"{key}-{self.gender}", "displayName": name, "isMale": male, "isFemale": not male,
                "sprite" + self.gender.title(): export.icon(export.slug(f"{key}_{self.gender}"), picture), **fields}

    def clothing(self, kind, items, **fields):
        return [self._garment(f"{kind}-{item.name.replace(' ', '')}", item, fields) for item in items]

    def _garment(self, key, item, fields):
        garment = self.clothes[item.garment]
        texture = raster.bake(garment.surface, lambda points: item.design(outfits.Cloth(points, garment.region)),
                              1024 if "suit" in item.garment else 512)
        shown = posed(garment.surface, solve(STANDING.but(arm=(24, 0, 10, 0))))
        low, high = shown.points.min(0), shown.points.max(0)
        picture = raster.draw([(shown, texture, 1)], euler(0, 14), (low + high) / 2, np.max(high - low) * 1.1, ICON_SIZE, ICON_SIZE)
        return self.entry(key, item.name, picture, price=item.price, modelType=2 if item.garment == "spring_suit" else 1, **fields,
                          **{"texture" + self.gender.title(): export.texture(export.slug(f"{key}_{self.gender}"), texture)})

    def default_look(self, skins, gear_type, wetsuit):
        return {"isMale": self.gender == "male", "hairType": 0, "hairColor": rgba(HAIR_COLOURS[DEFAULT_HAIR[self.gender]]),
                "skinTexture": skins[DEFAULT_SKIN]["skinTexture"], "gearType": gear_type, "tShirt": -1, "shorts": 0,
                "wetsuit": wetsuit, "bikini": 0, "bathingSuit": 0, "boardID": 0}


def rgba(code):
    return [*colour(code).round(3).tolist(), 1]


def shared(owner, other, key, name, draw, **fields):
    """An entry that both genders are offered, with a picture of each: a tile shows the one of the surfer's gender."""
    entry = owner.entry(key, name, draw(owner), **fields)
    entry["sprite" + other.gender.title()] = export.icon(export.slug(f"{key}_{other.gender}"), draw(other))
    return entry


def catalogue(male, female):
    both = (male, female)
    skins = [shared(male, female, f"Skin-{i + 1}", name, lambda p, i=i: p.portrait(skin=i),
                    isHair=False, color=rgba(code),
                    skinTexture=export.texture(f"skin_color_{i + 1}", Image.new("RGB", (4, 4), code)))
             for i, (name, code) in enumerate(SKINS.items())]
    torso = [(male.bare, male.face, colour(SKINS["Sun-kissed"]))]
    no_tee = male.entry("Tee-None", "No tee", raster.draw(torso, euler(0, 14), (0, 1.27, 0), 0.52, ICON_SIZE, ICON_SIZE), unlockPoints=-1)
    return {
        "shorts": male.clothing("Shorts", outfits.SHORTS),
        "shirts": male.clothing("Tee", outfits.TEES) + female.clothing("Tee", outfits.TEES, gearType="TEE_AND_BIKINI") + [no_tee],
        "bikinis": female.clothing("Bikini", outfits.BIKINIS),
        "bathingSuits": female.clothing("Swimsuit", outfits.BATHING_SUITS),
        "wetsuits": [entry for person in both for entry in person.clothing("Wetsuit", outfits.WETSUITS)],
        "hair": [p.entry(f"Hair-{i}", name, p.portrait(i), hairIndex=i) for p in both for i, name in enumerate(p.hair)],
        "hairColors": [shared(female, male, f"HairColor-{name}", name,
                              lambda p, name=name: p.portrait(COLOUR_TILE_STYLE[p.gender], hair_colour=name), color=rgba(code))
                       for name, code in HAIR_COLOURS.items()],
        "skinColors": skins,
        "genders": [p.entry("Gender", p.gender.title(), p.portrait(), modelType=i) for i, p in enumerate(both, 1)],
        "defaultMale": male.default_look(skins, "SHORTS", 0),
        "defaultFemale": female.default_look(skins, "BIKINI", len(outfits.WETSUITS)),
    }
