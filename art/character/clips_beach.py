"""The menus: waiting beside the board, warming up, and running to the water."""
from clip import Clip, cycle
from pose import FIST, HOLD, OPEN, STANDING

BEACH = STANDING.but(board_at=(0.66, 0.68, -0.14), board=(-88, 168, 0), foot_l=(0.17, 0, 0, 0, 14, 0), foot_r=(-0.15, 0, 0, 0, -12, 0),
                     hips_at=(0, 0.955, 0))
ON_HIP = dict(arm_r=(42, -32, 95, -62), pin_r=(-0.225, 1.06, -0.01, 1), hand_r=(-32, -10), grip_r=(14, 18, -10))
IDLE = BEACH.but(**ON_HIP, hips_at=(-0.035, 0.957, 0), hips=(0, 6, -4), chest=(-3, -4, 7), look=(0, -2, -1), arm_l=(13, 5, 20, -8))
IDLE_FEMALE = IDLE.plus(hips_at=(-0.02, -0.002, 0), hips=(2, 0, -3), chest=(-2, 0, 5), look=(0, 0, -4), knee_l=-14, pin_r=(0, 0.01, 0, 0),
                        foot_l=(-0.05, 0, 0.06, 0, 0, 14), foot_r=(0.05, 0, 0, 0, 0, 0))


def _waiting(pose):
    breath = dict(chest=(-2, 0, 0), arm_l=(1.5, 0, 2, 0), wind=(0.12, 0, 0))
    return cycle(7, pose, pose.plus(**breath, look=(-2, 7, 0)), pose.plus(hips_at=(0.012, 0, 0), look=(0, 9, 1)),
                 pose.plus(**breath, look=(-1, -5, 0)), rate=4)


def _warm_up(*keys):
    return Clip((0, IDLE), *keys, (keys[-1][0] + 0.7, IDLE), rate=15)


def _side_stretch():
    up = BEACH.but(arm=(165, 20, 28, 60), chest=(-8, 0, 0), look=(-14, 0, 0), grip=OPEN)
    right, left = (up.but(hips_at=(0.06 * s, 0.95, 0), hips=(0, 0, 5 * s), chest=(-4, 0, angle), look=(-4, 0, angle)) for s, angle in ((1, 28), (-1, -14)))
    return _warm_up((0.4, BEACH.but(arm=(60, 30, 40, 0))), (0.9, up), (1.6, right), (2.1, right.plus(chest=(0, 0, 4))), (3.0, left), (3.5, up),
                    (4.0, BEACH.but(arm=(55, 10, 20, 0))))


def _twists():
    ready = BEACH.but(arm=(70, 40, 110, 0), grip=FIST, hips_at=(0, 0.93, 0))
    return _warm_up((0.5, ready), *[(1.0 + 0.6 * i, ready.but(hips=(0, 20 * s, 0), chest=(0, 40 * s, 0), look=(0, 65 * s, 0)))
                                    for i, s in enumerate((-1, 1, -1, 1))], (3.3, ready))


def _squats():
    low = BEACH.but(hips_at=(0, 0.56, -0.2), hips=(34, 0, 0), chest=(4, 0, 0), arm=(118, 78, 10, 0), hand=(0, -50), knee=10, grip=OPEN)
    return _warm_up((0.45, BEACH), (1.15, low), (1.8, BEACH.but(arm=(18, -50, 20, 0))), (2.5, low), (3.15, BEACH))


def _checking_the_surf():
    shading = IDLE.but(arm_l=(102, 42, 122, 22), hand_l=(22, -45), grip_l=OPEN)
    return _warm_up(*[(time, shading.plus(chest=(3, yaw * 0.7, 0), hips=(0, yaw * 0.3, 0), look=(-3, yaw, 0)))
                      for time, yaw in ((0.8, 14), (1.5, 22), (2.7, -28), (3.4, -32))])


CARRYING = STANDING.but(spin=(0, 90, 0), hips=(10, 0, 0), chest=(4, 0, 0), board_at=(0.25, 1.02, -0.12), board=(-5, 0, 90), wind=(0, 0.3, -0.8),
                        arm_l=(38, 0, 40, -60), pin_l=(0.29, 0.88, 0.12, 1), hand_l=(25, 0), grip_l=HOLD, grip_r=(60, 65, 35))
# One foot through a stride, as (height, forward, pitch): contact, support, toe-off, heel kick, swing, reach.
STRIDE = [(0.01, 0.3, -8), (0, -0.04, 0), (0.12, -0.46, 48), (0.42, -0.5, 95), (0.36, -0.08, 55), (0.18, 0.36, 0)]


def _running():
    poses = []
    for i, (bounce, swing) in enumerate(zip((0, -0.035, 0.04) * 2, (0.8, 0, -1, -0.8, 0, 1))):
        (ly, lz, lp), (ry, rz, rp) = STRIDE[i], STRIDE[i - 3]
        poses.append(CARRYING.but(hips_at=(0, 0.91 + bounce, 0), foot_l=(0.08, ly, lz, lp, 3, 0), foot_r=(-0.08, ry, rz, rp, -3, 0),
                                  arm_r=(18 + 24 * abs(swing), 68 * swing - 10, 88 + 12 * swing, 0)).plus(
            hips=(0, -7 * swing, 0), chest=(0, 14 * swing, 0), board_at=(0, bounce * 0.8, 0), pin_l=(0, bounce * 0.8, 0, 0)))
    return poses


def clips():
    stride = _running()
    # The figure turns a quarter to the left, so the board, which stays where it stood, is given in the turned frame.
    reaching = BEACH.but(spin=(0, 45, 0), hips_at=(0.02, 0.88, 0.05), hips=(16, 0, 0), look=(8, 30, 0), board_at=(0.48, 0.8, 0.28), board=(-70, 60, 30),
                         arm_l=(55, 40, 35, 0), arm_r=(45, 70, 60, 0), foot_l=(0.14, 0.08, 0.16, 0, 20, 0), foot_r=(-0.11, 0, -0.1, 0, -45, 15))
    return {
        "Idle_Male": _waiting(IDLE), "Idle_Female": _waiting(IDLE_FEMALE), "WarmUp01": _side_stretch(), "WarmUp02": _twists(),
        "WarmUp03": _squats(), "WarmUp04": _checking_the_surf(),
        "RunToWater": Clip((0, IDLE), (0.25, reaching), (0.5, stride[0])), "Run": cycle(0.66, *stride),
    }
