"""Paddling, riding and celebrating. The rider's left foot leads; his toes are at -x, the wave behind him at +x."""
from itertools import product

from boards import DECK
from clip import Clip, cycle
from pose import FIST, OPEN, SHAKA, STANDING

RIDE = STANDING.but(
    hips_at=(0.09, 0.80, -0.07), hips=(22, -68, 0), chest=(12, 20, -4), look=(6, -14, 0), wind=(0, 0, -0.5),
    foot_l=(0.05, DECK, 0.24, 0, -55, 0), foot_r=(0.065, DECK, -0.38, 0, -84, 0), knee_l=4, knee_r=-16,
    arm_l=(74, 14, 36, 10), arm_r=(62, 2, 56, 0), hand=(8, -18))

# What each end of a blend parameter adds to the neutral stance.
STANCES = {-1: dict(hips_at=(0.07, -0.27, 0), hips=(18, 8, 0), chest=(12, 0, 0), knee_r=-12, foot_r=(0, 0, 0, 0, 0, 14),
                    arm_l=(26, 6, 6, 16), arm_r=(16, 0, 12, 14)),
           0: {},
           0.3: dict(hips_at=(-0.03, 0.09, 0), hips=(-9, 0, 0), chest=(-5, 0, 0), arm=(-14, -4, -6, 0))}
TURNS = {-1: dict(hips_at=(0.15, -0.09, -0.02), hips=(-10, 14, 0), chest=(2, 24, -8), look=(-4, 42, -6),
                  arm_l=(-12, -38, -14, 0), arm_r=(34, 36, 6, 14)),
         0: {},
         1: dict(hips_at=(-0.15, -0.07, -0.03), hips=(10, -10, 0), chest=(2, -30, 10), look=(4, -48, 8),
                 arm_l=(32, 20, 14, 8), arm_r=(4, -8, -30, 0))}
LEANS = {-1: dict(hips_at=(0, -0.02, -0.11), hips=(0, 0, 7), chest=(0, 0, 9), look=(-10, 0, 0), arm_l=(12, 0, 0, 0)),
         0: {},
         1: dict(hips_at=(0, -0.02, 0.1), hips=(0, 0, -7), chest=(0, 0, -9), look=(10, 0, 0), arm_r=(14, 0, 0, 0))}
CROUCH = RIDE.plus(**STANCES[-1])
TALL = RIDE.plus(**STANCES[0.3])
BLEND_LENGTH = 1.6


def ride_name(stance, turn, lean):
    return "Ride_{}_{}_{}".format(*(words[(value > 0) - (value < 0) + 1] for value, words in (
        (stance, ("Low", "Mid", "Tall")), (turn, ("Left", "Straight", "Right")), (lean, ("Back", "Level", "Forward")))))


def _balancing(pose):
    """Knees soak up the chop while the arms answer it."""
    return cycle(BLEND_LENGTH, pose.plus(hips_at=(0, 0.012, 0), arm_l=(4, 0, 0, 0)), pose.plus(chest=(1, 3, 0), arm_r=(5, 0, 4, 0)),
                 pose.plus(hips_at=(0, -0.016, 0), arm_l=(-4, 3, 4, 0)), pose.plus(chest=(0, -2, 0), arm_r=(-4, 0, 0, 0)), rate=5)


def _riding():
    clips = {ride_name(s, t, n): _balancing(RIDE.plus(**STANCES[s]).plus(**TURNS[t]).plus(**LEANS[n]))
             for s, t, n in product(STANCES, TURNS, LEANS)}
    clips["HandInWater"] = _balancing(CROUCH.plus(hips_at=(0.05, 0, 0), hips=(-8, 16, 0), chest=(0, 22, -14)).but(
        arm_l=(68, -30, 12, 0), arm_r=(48, 55, 40, 0), grip_l=OPEN, look=(0, 0, -6)))
    down = RIDE.plus(hips_at=(0.04, -0.2, 0.04), hips=(14, 0, 0), chest=(10, -6, 0), arm=(-22, -14, -8, 0))
    up = TALL.plus(hips_at=(0, 0.02, -0.03), chest=(0, 8, 0), arm=(42, 30, 16, 10))
    clips["Pump"] = cycle(0.8, down, up, rate=20)
    return clips


PRONE = STANDING.but(
    hips_at=(0, DECK + 0.105, -0.2), hips=(88, 0, 0), chest=(-26, 0, 0), look=(14, 0, 0),
    foot_l=(0.06, 0.3, -1.1, 150, 0, 0), foot_r=(-0.06, 0.26, -1.11, 150, 0, 0),
    arm=(40, -20, 110, 0), pin_l=(0.22, DECK + 0.05, 0.17, 1), pin_r=(-0.22, DECK + 0.05, 0.17, 1), hand=(-55, -70), grip=OPEN)
STROKE = [(160, 50, 10, 0), (112, 52, 28, -20), (55, 45, 30, -20), (28, -10, 28, -20), (78, -28, 85, -30), (135, -5, 55, -10)]


def _paddling():
    swimming = PRONE.plus(pin=(0, 0, 0, -1)).but(hand=(12, -25))
    rolls = (-3, 6, 7, 3, -6, -7)
    poses = [swimming.but(arm_l=STROKE[i], arm_r=STROKE[i - 3]).plus(
        chest=(0, -rolls[i], 0), foot_l=(0, rolls[i] * 0.008, 0, 0, 0, 0), foot_r=(0, -rolls[i] * 0.008, 0, 0, 0, 0)) for i in range(6)]
    push = PRONE.but(hips_at=(0, 0.27, -0.22), hips=(70, 0, 0), chest=(-24, 0, 0), arm=(30, 20, 60, 0),
                     foot_l=(0.06, 0.24, -1.02, 110, 0, 0), foot_r=(-0.06, 0.2, -1.02, 110, 0, 0))
    swing = push.but(hips_at=(0.04, 0.56, -0.27), hips=(84, -25, 0), chest=(12, 18, 0), arm=(70, 70, 30, 0), look=(22, -5, 0),
                     foot_l=(0.08, 0.17, -0.25, 35, -30, 0), foot_r=(0.03, 0.11, -0.6, 30, -55, 0))
    planted = CROUCH.plus(hips=(14, 8, 0), hips_at=(0, -0.03, -0.05)).but(pin_l=(0.15, 0.3, 0.35, 0.5), pin_r=(-0.22, 0.2, 0.17, 0.7))
    return {
        "Lie": cycle(2.4, PRONE, PRONE.plus(chest=(-3, 0, 0), look=(-3, 8, 0)), rate=5),
        "PaddleLeft": Clip((0, PRONE), (0.2, poses[5]), (0.4, poses[0])),
        "Paddle": cycle(1.1, *poses),
        "TakeOff": Clip((0, PRONE), (0.18, push), (0.36, swing), (0.52, planted), (0.72, RIDE.plus(hips_at=(0, -0.08, 0), arm=(16, 0, 0, 0))), (0.9, RIDE)),
    }


def _reactions():
    back = RIDE.plus(hips_at=(-0.1, 0.04, -0.04), hips=(-24, 0, 0), chest=(-22, 0, 6), look=(-14, -20, 0)).but(grip=OPEN)
    over = RIDE.plus(hips_at=(0.1, 0, 0.03), hips=(22, 0, 0), chest=(12, -10, -6), look=(22, -20, 0)).but(grip=OPEN)
    wheel = [(135, 10, 25, 20), (95, -35, 20, 0), (55, 0, 25, 0), (95, 48, 30, 0)]
    flail = [body.but(arm_l=wheel[i % 4], arm_r=wheel[(i + 2) % 4]) for i, body in enumerate((back, back, RIDE, over, over, over, RIDE, back))]
    brow = TALL.but(arm_r=(80, 72, 138, 28), hand_r=(10, 55), grip_r=OPEN, look=(18, -40, 0))
    return {
        "LoseBalance": cycle(1.2, *flail, rate=20),
        "FaceWipe": Clip((0, RIDE), (0.3, brow), (0.55, brow.but(arm_r=(128, 58, 122, 22), look=(-16, -40, 0))),
                         (0.78, TALL.but(arm_r=(92, 0, 40, 30), grip_r=OPEN, look=(-4, 8, -8))), (0.95, TALL.but(look=(2, -30, 5))), (1.2, RIDE)),
    }


def _celebrations():
    proud = TALL.but(hips_at=(0.04, 0.93, -0.07), hips=(2, -62, 0), chest=(-10, 14, 0), look=(-10, -42, 0))
    gather = RIDE.plus(hips_at=(0.02, -0.1, 0), chest=(14, 0, 0)).but(arm=(28, 40, 118, 0), grip=FIST, look=(22, -40, 0))
    flex = proud.but(arm=(88, 12, 105, 85), grip=FIST, hand=(20, 60))
    victory = proud.but(arm=(150, 15, 10, 50), grip=FIST, look=(-24, -45, 0))
    cheer = victory.but(grip=OPEN, hand=(-10, 10))
    punch = proud.but(arm_r=(168, 30, 6, 40), arm_l=(25, -20, 85, 0), grip=FIST, chest=(-10, 14, -12), look=(-28, -55, 0))
    pulled = gather.but(arm_r=(45, 60, 125, 20), arm_l=(30, -20, 70, 0))
    shaka = proud.but(arm_r=(75, 35, 90, 62), grip_r=SHAKA, hand_r=(0, 60), arm_l=(60, 0, 25, 0), look=(-4, -48, -10))

    def routine(*poses):
        return Clip((0, RIDE), (0.25, gather), *[(0.55 + 1.2 * i / (len(poses) - 1), p) for i, p in enumerate(poses)], (2.2, RIDE), rate=20)

    return {
        "Celebrate_01": routine(victory, victory.plus(chest=(-5, 0, 0)), flex.plus(hips_at=(0, -0.08, 0)), flex, flex.plus(arm=(4, 0, 10, 0))),
        "Celebrate_02": routine(*[cheer.plus(chest=(0, 0, 11 * s), hips_at=(0, 0, 0.03 * s), arm_l=(12 * s, 0, 0, 0), arm_r=(-12 * s, 0, 0, 0)) for s in (0, 1, -1, 1, -1)]),
        "Celebrate_03": routine(punch, pulled, punch, punch.plus(chest=(-4, 0, -3))),
        "Celebrate_04": routine(*[shaka.plus(hand_r=(0, 28 * s), arm_r=(3 * i, 0, -3 * i, 0)) for i, s in enumerate((0, 1, -1, 1, -1, 1, -1, 0))]),
    }


def clips():
    return {**_riding(), **_paddling(), **_reactions(), **_celebrations()}
