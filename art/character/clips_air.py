"""Aerials and falls. The game only turns the board toward the landing: every flip and spin is in the clip."""
from boards import DECK
from clip import Clip, cycle
from clips_riding import CROUCH, RIDE, TALL
from pose import HOLD, OPEN, STANDING

AIR_TIME = 0.95

POP = TALL.plus(arm=(48, 10, 0, 20), look=(-8, 0, 0)).but(spin=(-10, 0, 0), grip=OPEN)
TUCK = CROUCH.but(shift=(0, 0.22, 0), arm_l=(108, 5, 22, 10), arm_r=(100, -18, 30, 0), grip=OPEN, wind=(0, 0.7, -0.4), look=(20, -20, 0))
SPOTTING = RIDE.but(arm_l=(92, 12, 22, 0), arm_r=(88, -5, 30, 0), look=(24, -16, 0), grip=OPEN, wind=(0, 1.2, -0.4))
FOLDED = TUCK.but(hips_at=(0.17, 0.45, -0.08), hips=(48, -72, 0), chest=(28, 6, 0), knee_l=16, knee_r=0)
TOE_RAIL = dict(pin_r=(-0.29, DECK + 0.09, -0.06, 1), arm_r=(70, 65, 20, 0), grip_r=HOLD, hand_r=(20, -60))
HEEL_RAIL = dict(pin_l=(0.29, DECK + 0.1, 0.3, 1), arm_l=(40, -10, 20, 0), grip_l=HOLD, hand_l=(20, 0))
FRONT_GRAB = FOLDED.but(**TOE_RAIL, arm_l=(125, -25, 12, 20), chest=(26, 26, 8), spin=(-8, 0, -22))
BACK_GRAB = FOLDED.but(**HEEL_RAIL, hips_at=(0.1, 0.42, -0.06), hips=(34, -48, -12), chest=(22, -10, -34), arm_r=(135, -5, 12, 30),
                       knee_l=-8, knee_r=-20, spin=(10, 0, 20))
DOUBLE_GRAB = FOLDED.but(**{**TOE_RAIL, **HEEL_RAIL, "pin_r": (-0.28, DECK + 0.1, 0.16, 1)}, hips_at=(0.08, 0.43, -0.14),
                         hips=(48, -35, 0), chest=(30, 20, 0), knee_l=-4, knee_r=-16)
FLYING = STANDING.but(
    shift=(0, 0.3, 0), hips_at=(0, 0.78, -0.62), hips=(98, 0, 0), chest=(-26, 0, 0), look=(18, 0, 0), wind=(0, 0.7, -1),
    foot_l=(0.16, 1.1, -1.48, 165, 0, 0), foot_r=(-0.16, 1.22, -1.38, 175, 0, 0), board_at=(0, 0.62, 0.5), board=(-28, 0, 0),
    arm=(140, 65, 15, 0), pin_l=(0.25, 0.63, 0.27, 1), pin_r=(-0.25, 0.63, 0.27, 1), grip=HOLD, hand=(15, 0))
KICKING_OFF = DOUBLE_GRAB.but(hips_at=(0.03, 0.66, -0.4), hips=(75, -15, 0), chest=(5, 10, 0), board_at=(0, 0.22, 0.2), board=(-12, 0, 0),
                              foot_l=(0.12, 0.45, -0.45, 70, -20, 0), foot_r=(-0.05, 0.5, -0.75, 80, -30, 0),
                              pin_l=(0.27, 0.35, 0.25, 1), pin_r=(-0.27, 0.35, 0.22, 1))


def _flight(*beats):
    """From the pop, through (share of the flight, pose, spin) beats, to looking for the landing."""
    keys = [(share * AIR_TIME, pose.but(spin=spin)) for share, pose, spin in beats]
    whole_turns = [360 * round(angle / 360) for angle in beats[-1][2]]
    return Clip((0, POP), *keys, (AIR_TIME, SPOTTING.but(spin=whole_turns)))


_TWEAKED = TUCK.plus(chest=(-8, 30, 0), look=(0, 55, 0)).but(arm_l=(75, -45, 15, 0), arm_r=(150, 20, 25, 30))
_WOUND = TUCK.plus(chest=(0, -38, 0), look=(0, -60, 0)).but(arm_l=(90, 65, 70, 0), arm_r=(95, -35, 10, 0))

# In the order of the game's aerial types: the flight, and which way the shoulders wind up before it.
AERIALS = {
    "Aerial": (_flight((0.3, TUCK, (-18, 0, -12)), (0.68, TUCK.plus(arm=(12, 0, 0, 0)), (10, -12, -16))), 0),
    "AlleyOop": (_flight((0.28, _TWEAKED, (-42, 15, 0)), (0.62, _TWEAKED, (-25, 30, 32))), -1),
    "Superman": (_flight((0.16, DOUBLE_GRAB, (-12, 0, 0)), (0.28, KICKING_OFF, (-8, 0, 0)), (0.42, FLYING, (-4, 0, 0)),
                         (0.6, FLYING, (6, 0, 0)), (0.74, KICKING_OFF, (6, 0, 0)), (0.85, DOUBLE_GRAB, (4, 0, 0))), 0),
    "Backflip": (_flight((0.2, DOUBLE_GRAB, (-70, 0, 0)), (0.5, DOUBLE_GRAB, (-195, 0, 0)), (0.78, TUCK, (-315, 0, 0))), 0),
    "SushiRoll": (_flight((0.15, DOUBLE_GRAB, (-12, 0, 20)), (0.27, KICKING_OFF, (-14, 0, 70)), (0.4, FLYING, (-14, 0, 135)),
                          (0.6, FLYING, (0, 0, 230)), (0.74, KICKING_OFF, (6, 0, 295)), (0.85, DOUBLE_GRAB, (4, 0, 338))), 1),
    "BacksideAirReverse": (_flight((0.22, _WOUND, (8, -65, 0)), (0.52, _WOUND, (36, -190, 0)), (0.8, TUCK, (14, -315, 0))), 1),
    "BacksideKerup": (_flight((0.22, BACK_GRAB, (-30, 60, 30)), (0.5, BACK_GRAB, (-20, 180, 105)), (0.8, TUCK, (-6, 315, 25))), -1),
    "RodeoFlip": (_flight((0.2, FRONT_GRAB, (-25, -55, -60)), (0.5, FRONT_GRAB, (-20, -180, -185)), (0.8, TUCK, (0, -318, -320))), 1),
}


def _launch(wind_up):
    coiled = CROUCH.plus(chest=(4, 26 * wind_up, 0), look=(-14, 0, 0)).but(arm_l=(32, -10, 30, 0), arm_r=(42, -45, 25, 0))
    return Clip((0, RIDE), (0.2, coiled))


def _landing(wind_up):
    """The knees take the blow while the shoulders carry the spin on."""
    impact = CROUCH.plus(hips_at=(0, -0.05, 0), chest=(8, -22 * wind_up, 0), look=(14, 0, 0)).but(arm=(60, 10, 25, 0))
    return Clip((0, SPOTTING), (0.16, impact), (0.4, RIDE.plus(hips_at=(0, 0.03, 0), chest=(0, 6 * wind_up, 0))), (0.55, RIDE))


TREADING = STANDING.but(shift=(0, -1.36, 0), spin=(8, -50, 0), look=(-14, 0, 0), arm=(72, 15, 35, 0), grip=OPEN,
                        foot_l=(0.18, 0.3, 0.1, 40, 10, 0), foot_r=(-0.18, 0.12, -0.15, 50, -10, 0))


def _falls():
    flung = RIDE.but(hips=(0, -68, 0), chest=(-14, 0, 0), look=(-10, -60, 0), hips_at=(0.09, 0.85, -0.07), grip=OPEN, arm_l=(140, 30, 25, 20),
                     arm_r=(115, -10, 35, 20), foot_l=(-0.4, 0.35, 0.3, -10, -55, 0), foot_r=(-0.1, 0.08, -0.3, 35, -84, 0))
    diving = STANDING.but(chest=(-12, 0, 0), look=(-20, 0, 0), arm_l=(155, 40, 20, 0), arm_r=(135, 20, 35, 0), grip=OPEN,
                          foot_l=(0.22, 0.1, -0.2, 60, 0, 0), foot_r=(-0.2, 0.4, -0.45, 100, 0, 0))
    curled = STANDING.but(chest=(35, 0, 0), look=(50, 0, 0), arm=(110, 60, 100, 20),
                          foot_l=(0.15, 0.5, 0.2, 30, 0, 0), foot_r=(-0.15, 0.4, 0.05, 40, 0, 0))
    swimming_up = TREADING.but(arm=(150, 40, 30, 0), look=(-35, 0, 0))

    def fall(*beats):
        keys = [(time, pose.but(shift=shift, spin=spin)) for time, pose, shift, spin in beats]
        upright = [360 * round(angle / 360) for angle in beats[-1][3]]
        return Clip((0, RIDE), *keys, (1.45, swimming_up.plus(shift=(0, -0.5, 0), spin=upright)),
                    (1.8, TREADING.plus(shift=(0, 0.08, 0), spin=upright)), (2, TREADING.plus(spin=upright)), rate=20)

    return {
        "Wipeout": fall((0.25, flung, (0.2, 0.1, -0.1), (-12, 0, -35)), (0.55, flung.plus(arm=(-30, 30, 0, 0)), (0.5, -0.6, -0.3), (-15, 0, -100)),
                        (0.95, curled, (0.4, -1.55, -0.2), (0, -30, -70))),
        "Wipeout02": fall((0.25, diving, (0, 0.15, 0.4), (50, -25, 0)), (0.55, diving, (0, -0.35, 0.9), (125, -20, 0)),
                          (0.95, curled, (0, -1.5, 0.7), (260, -35, 0))),
        "Wipeout03": fall((0.15, CROUCH.plus(hips=(20, 0, 0), arm=(40, 0, 0, 0)), (0, 0, 0), (0, 0, 14)),
                          (0.38, flung, (-0.4, 0, 0.2), (10, 0, 85)), (0.62, flung, (-0.7, -0.65, 0.3), (10, 0, 165)),
                          (1.0, curled, (-0.4, -1.5, 0.2), (0, -30, 290))),
        "Floating": cycle(1.6, TREADING, TREADING.plus(shift=(0, 0.05, 0), arm=(-6, 45, 25, 0), look=(0, 14, 0),
                                                       foot_l=(0, -0.18, -0.25, 0, 0, 0), foot_r=(0, 0.18, 0.25, 0, 0, 0)), rate=10),
    }


def clips():
    result = _falls()
    for name, (flight, wind_up) in AERIALS.items():
        result.update({f"Launch_{name}": _launch(wind_up), f"Air_{name}": flight, f"Land_{name}": _landing(wind_up)})
    for name, grab in (("FrontGrab", FRONT_GRAB), ("BackGrab", BACK_GRAB)):
        result[name] = cycle(1.0, grab, grab.plus(spin=(5, 0, 4), look=(0, 8, 0)), rate=8)
    return result
