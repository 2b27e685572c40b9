"""The one skeleton that both genders share, and how the skin follows it."""
from collections import namedtuple

import numpy as np

from vectors import MIRROR, Z, length, rotation, smoothstep, unit, vec

UPPER_ARM, FOREARM, PALM, FINGER_JOINT = 0.285, 0.255, 0.095, 0.043
SHOULDER = vec(0.17, 1.415, -0.02)
ARM_AXES = rotation(Z, -38)  # The left arm at rest: +x along it, +y the back of the hand, +z the thumb.
WRIST = UPPER_ARM + FOREARM
HIP, KNEE, ANKLE = vec(0.09, 0.93, 0), vec(0.115, 0.505, 0), vec(0.14, 0.08, 0)
BALL = vec(0.145, 0.02, 0.135)
SIDES = {"Left": 1, "Right": -1}

Bone = namedtuple("Bone", "parent position axes")  # At rest, in the model's space.


def _on_arm(x, y=0.0, z=0.0):
    return SHOULDER + ARM_AXES @ vec(x, y, z)


def _skeleton():
    level = np.eye(3)
    bones = {
        "Hips": Bone(None, vec(0, 0.97, 0), level),
        "Spine": Bone("Hips", vec(0, 1.08, -0.01), level),
        "Chest": Bone("Spine", vec(0, 1.23, -0.015), level),
        "Neck": Bone("Chest", vec(0, 1.48, -0.025), level),
        "Head": Bone("Neck", vec(0, 1.585, -0.012), level),
        "Hair": Bone("Head", vec(0, 1.72, -0.12), level),
    }
    knuckle = WRIST + PALM
    left = {
        "Shoulder": Bone("Chest", vec(0.03, 1.44, -0.02), level),
        "Arm": Bone("Shoulder", SHOULDER, ARM_AXES),
        "ForeArm": Bone("Arm", _on_arm(UPPER_ARM), ARM_AXES),
        "Hand": Bone("ForeArm", _on_arm(WRIST), ARM_AXES),
        "Thumb": Bone("Hand", _on_arm(WRIST + 0.025, -0.006, 0.025), ARM_AXES),
        "Fingers": Bone("Hand", _on_arm(knuckle), ARM_AXES),
        "FingerTips": Bone("Fingers", _on_arm(knuckle + FINGER_JOINT), ARM_AXES),
        "Pinky": Bone("Hand", _on_arm(knuckle - 0.006, 0, -0.034), ARM_AXES),
        "PinkyTip": Bone("Pinky", _on_arm(knuckle + 0.03, 0, -0.046), ARM_AXES),
        "UpLeg": Bone("Hips", HIP, level),
        "Leg": Bone("UpLeg", KNEE, level),
        "Foot": Bone("Leg", ANKLE, level),
        "Toes": Bone("Foot", BALL, level),
    }
    for side, sign in SIDES.items():
        flip = np.diag([sign, 1, 1])
        for name, (parent, position, axes) in left.items():
            bones[side + name] = Bone(side + parent if parent in left else parent, flip @ position, flip @ axes @ flip)
    return bones


BONES = _skeleton()
INDEX = {name: i for i, name in enumerate(BONES)}


def arm_space(points):
    """Points in the frame of the arm on their own side."""
    return (np.where(points[:, :1] < 0, points * MIRROR, points) - SHOULDER) @ ARM_AXES


def arm_share(points):
    """1 on the arms, 0 on the trunk."""
    arm = arm_space(points)
    off_axis = length(arm[:, 1:]) - 0.35 * np.maximum(arm[:, 0] - 0.15, 0)
    return smoothstep(-0.055, 0.055, arm[:, 0] + 0.3 * np.minimum(arm[:, 1], 0)) * smoothstep(0.125, 0.07, off_axis)


def skin_weights(points):
    """A column per bone. Each joint hands a share of its parent's weight on to the child, by position."""
    weights = np.zeros((len(points), len(BONES)))
    weights[:, INDEX["Hips"]] = 1
    x, y, z = points.T

    def hand_on(parent, child, share):
        moved = weights[:, INDEX[parent]] * share
        weights[:, INDEX[parent]] -= moved
        weights[:, INDEX[child]] += moved

    along, _, across = arm_space(points).T
    hand = along - WRIST
    for side, sign in SIDES.items():
        hand_on("Hips", side + "Arm", arm_share(points) * (x * sign > 0))
        hand_on(side + "Arm", side + "ForeArm", smoothstep(-0.04, 0.04, along - UPPER_ARM))
        hand_on(side + "ForeArm", side + "Hand", smoothstep(-0.03, 0.015, hand))
        hand_on(side + "Hand", side + "Thumb", smoothstep(0.018, 0.04, across - 0.2 * hand) * smoothstep(0, 0.03, hand))
        hand_on(side + "Hand", side + "Fingers", smoothstep(-0.016, 0.008, hand - PALM))
        hand_on(side + "Fingers", side + "Pinky", smoothstep(-0.021, -0.025, across + 0.2 * (hand - PALM)))
        hand_on(side + "Fingers", side + "FingerTips", smoothstep(-0.012, 0.01, hand - PALM - FINGER_JOINT))
        hand_on(side + "Pinky", side + "PinkyTip", smoothstep(-0.01, 0.01, hand - PALM - 0.03))

    below_crease = (np.column_stack([np.abs(x), y, z]) - HIP) @ unit((0.45, -1, 0))
    spread = 0.075 + 0.05 * smoothstep(0.03, -0.08, z)
    leg = smoothstep(-spread, spread, below_crease)
    crotch = 0.002 + 0.045 * smoothstep(0.74, 0.86, y)
    left = smoothstep(-crotch, crotch, x)
    hand_on("Hips", "LeftUpLeg", leg)
    hand_on("LeftUpLeg", "RightUpLeg", 1 - left)
    for side in SIDES:
        hand_on(side + "UpLeg", side + "Leg", smoothstep(0.055, -0.055, y - KNEE[1]))
        hand_on(side + "Leg", side + "Foot", smoothstep(0.035, -0.025, y - ANKLE[1] - 0.3 * z))
        hand_on(side + "Foot", side + "Toes", smoothstep(-0.025, 0.015, z - BALL[2]))

    hand_on("Hips", "Spine", smoothstep(0.98, 1.14, y))
    hand_on("Spine", "Chest", smoothstep(1.13, 1.31, y))
    hand_on("Chest", "Neck", smoothstep(1.455, 1.52, y + 0.3 * z - 0.8 * np.maximum(np.abs(x) - 0.05, 0) * (y < 1.55)))
    hand_on("Neck", "Head", smoothstep(1.525, 1.575, y + 0.6 * z))
    for side, sign in SIDES.items():
        hand_on("Chest", side + "Shoulder", smoothstep(0.05, 0.17, x * sign) * smoothstep(1.25, 1.42, y))
    return weights


def head_weights(points, swing=0.0):
    """For whatever sits on the head; `swing` is the share that follows the hair bone."""
    weights = np.zeros((len(points), len(BONES)))
    weights[:, INDEX["Head"]], weights[:, INDEX["Hair"]] = 1 - swing, swing
    return weights
