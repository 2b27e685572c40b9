"""The surfer's animator. Every riding state leads back to "SurfingBlend", which the end of a heat waits for."""
from clips_air import AERIALS
from clips_riding import LEANS, STANCES, TURNS, ride_name

RIDING = "SurfingBlend"
WARM_UPS = [f"WarmUp0{i}" for i in range(1, 5)]
FALLS = ["Wipeout", "Wipeout02", "Wipeout03"]
PARAMETERS = {
    "float": ["Leans", "Turns", "Pumping", "SurfStance", "HandInWater", "isMale"],
    "int": ["Trick", "Celebration"],
    "bool": ["Trick_Launch", "Trick_IsAir", "Aerial_FrontGrab", "Aerial_BackGrab", "LoseBalance", "CanWarmup"],
    "trigger": ["LieOnBoard", "PaddleLeft", "PaddleLeftRight", "Surf", "SurfToLie", "FaceWipe", "RunToWater", *FALLS, *WARM_UPS],
}


def _on(condition, state, fade):
    return {"to": state, "when": condition, "fade": fade}


def _then(state, fade=0.1, at=0.95):
    return {"to": state, "exitTime": at, "fade": fade}


def _state(clip, *transitions, **options):
    return {"clip": clip, **options, "transitions": transitions}


def _blend(parameter, children):
    return {"blend": parameter, "children": [{"at": at, **child} for at, child in children.items()]}


def _beach():
    idle = _blend("isMale", {-1: {"clip": "Idle_Female"}, 1: {"clip": "Idle_Male"}})
    return {"Idle": {**idle, "loop": True, "tag": "NotSurfing", "transitions": [_on(name, name, 0.3) for name in WARM_UPS]},
            **{name: _state(name, _then("Idle", 0.3)) for name in WARM_UPS},
            "RunToWater": _state("RunToWater", _then("Run", 0.03, 1)), "Run": _state("Run", loop=True)}


def _out_of_sight():
    rise = _on("Surf", "TakeOff", 0.14)
    states = {"LieOnBoard": _state("Lie", rise, _on("PaddleLeft", "PaddleLeft", 0.05), loop=True),
              "PaddleLeft": _state("PaddleLeft", rise, {**_then("Paddle", 0.05), "when": "PaddleLeftRight"}),
              "Paddle": _state("Paddle", rise, loop=True),
              **{name: _state(name, _then("Floating", 0.2)) for name in FALLS}, "Floating": _state("Floating", loop=True)}
    return {name: {**state, "tag": "NotSurfing"} for name, state in states.items()}


def _riding():
    ride = _blend("SurfStance", {s: _blend("Turns", {t: _blend("Leans", {n: {"clip": ride_name(s, t, n)} for n in LEANS})
                                                     for t in TURNS}) for s in STANCES})
    # Turning alone takes "HandInWater" to -0.5; only the tube goes beyond.
    ride = _blend("Pumping", {0: _blend("HandInWater", {-1: {"clip": "HandInWater"}, -0.5: ride}), 1: {"clip": "Pump"}})
    wipe = _on("FaceWipe", "FaceWipe", 0.2)
    parties = {f"Celebrate_0{i}": f"Celebration == {i}" for i in range(1, 5)}
    leaving = [wipe, _on("LoseBalance", "LoseBalance", 0.2), _on("SurfToLie", "LieOnBoard", 0.4)]
    return {"TakeOff": _state("TakeOff", _then(RIDING, 0.2, 0.85)),
            RIDING: {**ride, "loop": True, "transitions": leaving + [_on(when, name, 0.15) for name, when in parties.items()]},
            "LoseBalance": _state("LoseBalance", wipe, _on("!LoseBalance", RIDING, 0.25), loop=True),
            "FaceWipe": _state("FaceWipe", _then(RIDING, 0.2, 0.85)),
            **{name: _state(name, _then(RIDING, 0.2, 1)) for name in parties}}


def _air():
    states, entries = {}, []
    for grab in ("FrontGrab", "BackGrab"):
        states[grab] = _state(grab, _on("!Trick_IsAir", "Land_Aerial", 0.14), loop=True)
        entries.append(_on(f"Trick_IsAir && Trick == 0 && Aerial_{grab}", grab, 0.18))
    for index, name in enumerate(AERIALS):
        states[f"Launch_{name}"] = _state(f"Launch_{name}", _on("!Trick_Launch && !Trick_IsAir", RIDING, 0.2))
        states[f"Air_{name}"] = _state(f"Air_{name}", _on("!Trick_IsAir", f"Land_{name}", 0.12))
        states[f"Land_{name}"] = _state(f"Land_{name}", _then(RIDING, 0.2, 0.7))
        free_hands = " && !Aerial_FrontGrab && !Aerial_BackGrab" if index == 0 else ""
        entries += [_on(f"Trick_IsAir && Trick == {index}{free_hands}", f"Air_{name}", 0.1),
                    _on(f"Trick_Launch && !Trick_IsAir && Trick == {index}", f"Launch_{name}", 0.1)]
    return states, entries


def controller():
    air, into_the_air = _air()
    anywhere = [{**_on("LieOnBoard", "LieOnBoard", 0), "self": True}, _on("RunToWater", "RunToWater", 0.15),
                *[_on(name, name, 0.1) for name in FALLS], *into_the_air]
    base = {"name": "Base Layer", "states": {**_beach(), **_out_of_sight(), **_riding(), **air}, "any": anywhere}
    leans = [{"name": name, "weight": 0} for name in ("SurfLeanForward", "SurfLeanBack", "SurfRight", "SurfLeft")]
    return {"model": "models/surfer.glb", "parameters": {n: kind for kind, names in PARAMETERS.items() for n in names},
            "layers": [base, *leans]}
