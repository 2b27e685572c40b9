"""A pose is a handful of controls that an animator can reason about; `solve` turns them into bone transforms.

Places are in the frame of the whole figure, which `shift` and `spin` move together with the board. Turns are
(pitch, yaw, roll) in degrees. Controls of the limbs end in _l or _r:
  foot   the sole under the ankle: x, y, z, pitch, yaw, heel lift      knee   degrees outward
  arm    raise (0 hanging, 180 overhead), forward (0 to the side, 90 ahead), elbow bend, outward twist
  pin    x, y, z for the wrist, and how far it overrules `arm`         hand   wrist bend, palm-up twist
  grip   curl of the fingers, the little finger and the thumb
"""
import numpy as np

import rig
from rig import ANKLE, BALL, BONES, HIP, KNEE
from vectors import X, Y, Z, euler, frame, length, lerp, rotation, unit, vec

BOARD = "Board"
SPIN_CENTRE = vec(0, 0.6, 0)
THIGH, SHIN = length(KNEE - HIP), length(ANKLE - KNEE)
RELAXED, OPEN, FIST, SHAKA, HOLD = (20, 28, 12), (4, 2, 0), (88, 88, 50), (92, -8, -22), (42, 46, 10)


class Pose(dict):
    def but(self, **controls):
        """This pose with some controls replaced; a limb's control without a side sets both."""
        return Pose({**self, **{name: np.array(value, float) for name, value in _sided(controls)}})

    def plus(self, **offsets):
        return Pose({**self, **{name: self[name] + value for name, value in _sided(offsets)}})


def _sided(controls):
    for name, value in controls.items():
        for suffix in ("_l", "_r") if name in ("knee", "arm", "hand", "grip", "pin") else ("",):
            yield name + suffix, value


STANDING = Pose().but(
    shift=(0, 0, 0), spin=(0, 0, 0), board_at=(0, 0, 0), board=(0, 0, 0), hips_at=(0, 0.962, 0), hips=(0, 0, 0),
    chest=(0, 0, 0), look=(0, 0, 0), wind=(0, 0, 0), foot_l=(0.13, 0, 0, 0, 12, 0), foot_r=(-0.13, 0, 0, 0, -12, 0),
    knee=0, arm=(12, 0, 16, 0), pin=(0, 0, 0, 0), hand=(6, 0), grip=RELAXED)


def _swing(start, end):
    """The shortest rotation from one direction to another."""
    axis = np.cross(start, end)
    return rotation(axis, np.degrees(np.arctan2(length(axis), np.dot(start, end))))


def _two_bones(reach, hinge, upper, lower):
    """Directions of two bones that span `reach`, the second turned positively about `hinge`."""
    distance = np.clip(length(reach), abs(upper - lower) + 0.05, (upper + lower) * 0.9995)
    hinge = frame(reach, hinge)[:, 2]
    opening = np.degrees(np.arccos((upper ** 2 + distance ** 2 - lower ** 2) / (2 * upper * distance)))
    first = rotation(hinge, -opening) @ unit(reach)
    return first, unit(unit(reach) * distance - first * upper), hinge


class _Figure:
    """Bones as (position, rotation) in the figure's frame."""

    def __init__(self, pose):
        self.pose = pose
        self.bones = {"Hips": (pose["hips_at"], euler(*pose["hips"])), BOARD: (pose["board_at"], euler(*pose["board"]))}

    def turn(self, name):
        return self.bones[name][1]

    def joint(self, name):
        bone, parent = BONES[name], BONES[BONES[name].parent]
        position, turn = self.bones[bone.parent]
        return position + turn @ parent.axes.T @ (bone.position - parent.position)

    def place(self, name, turn):
        self.bones[name] = (self.joint(name), turn)

    def trunk(self):
        half = euler(*self.pose["chest"] / 2)
        self.place("Spine", self.turn("Hips") @ half)
        self.place("Chest", self.turn("Spine") @ half)
        head, chest = euler(*self.pose["look"]), self.turn("Chest")
        self.place("Neck", frame(chest[:, 0] + head[:, 0], chest[:, 2] + head[:, 2]))
        self.place("Head", head)
        self.place("Hair", _swing(-head[:, 1], unit(-head[:, 1] - 0.7 * Y + self.pose["wind"])) @ head)

    def leg(self, side, sign, suffix):
        x, y, z, pitch, yaw, heel = self.pose["foot" + suffix]
        flat, foot = euler(pitch, yaw), euler(pitch + heel, yaw)
        ball = vec(x, y, z) + flat @ vec(0, BALL[1], BALL[2])
        reach = ball + foot @ vec(0, ANKLE[1] - BALL[1], -BALL[2]) - self.joint(side + "UpLeg")
        hinge = rotation(reach, -sign * self.pose["knee" + suffix]) @ (0.6 * flat[:, 0] + 0.4 * self.turn("Hips")[:, 0])
        thigh, shin, hinge = _two_bones(reach, hinge, THIGH, SHIN)
        rest = frame((KNEE - HIP) * (sign, 1, 1), X).T
        self.place(side + "UpLeg", frame(thigh, hinge) @ rest)
        self.place(side + "Leg", frame(shin, hinge) @ rest)
        self.place(side + "Foot", foot)
        self.place(side + "Toes", flat)

    def arm(self, side, sign, suffix):
        """Worked out as a left arm; `flip` carries it to its own side."""
        flip, chest = np.diag([sign, 1, 1]), self.turn("Chest")
        lift, forward, bend, twist = self.pose["arm" + suffix]
        direction = euler(0, -forward, lift - 90) @ X
        shrug = euler(0, -14 * direction[2], 0.24 * max(lift - 55, 0) - 4)
        self.place(side + "Shoulder", chest @ flip @ shrug @ flip)
        upper = _swing(rig.ARM_AXES[:, 0], direction) @ rig.ARM_AXES @ rotation(X, -twist)
        free = upper @ (X * rig.UPPER_ARM + rotation(Y, -bend) @ X * rig.FOREARM)
        pin = self.pose["pin" + suffix]
        reach = lerp(free, flip @ chest.T @ (pin[:3] - self.joint(side + "Arm")), pin[3])
        first, second, hinge = _two_bones(reach, _swing(unit(free), unit(reach)) @ -upper[:, 1], rig.UPPER_ARM, rig.FOREARM)
        upper, fore = (frame(d, np.cross(hinge, d)) for d in (first, second))
        for name, turn in self._hand(upper, fore, suffix).items():
            self.place(side + name, chest @ flip @ turn @ flip)

    def _hand(self, upper, fore, suffix):
        (bend, twist), (fingers, pinky, thumb) = self.pose["hand" + suffix], self.pose["grip" + suffix]
        hand = fore @ rotation(X, -twist) @ rotation(Z, -bend)
        return {"Arm": upper, "ForeArm": fore @ rotation(X, -twist / 2), "Hand": hand,
                "Thumb": hand @ rotation((0.8, 0.65, 0), thumb * 1.2),
                "Fingers": hand @ rotation(Z, -fingers), "FingerTips": hand @ rotation(Z, -fingers * 2.1),
                "Pinky": hand @ euler(0, -pinky * 0.15, -pinky), "PinkyTip": hand @ euler(0, -pinky * 0.15, -pinky * 2.1)}


def solve(pose):
    """(position, rotation) of every bone and of the board, in the model's space."""
    figure = _Figure(pose)
    figure.trunk()
    for side, sign in rig.SIDES.items():
        figure.leg(side, sign, "_" + side[0].lower())
        figure.arm(side, sign, "_" + side[0].lower())
    spin = euler(*pose["spin"])
    return {name: (spin @ (position - SPIN_CENTRE) + SPIN_CENTRE + pose["shift"], spin @ turn)
            for name, (position, turn) in figure.bones.items()}


def posed(surface, bones):
    """The surface as the game will skin it."""
    turns = np.array([bones[name][1] @ bone.axes.T for name, bone in BONES.items()])
    shifts = np.array([bones[name][0] - turn @ bone.position for turn, (name, bone) in zip(turns, BONES.items())])
    weights = surface.data["weights"]
    blended = np.tensordot(weights, turns, 1)
    points, normals = (np.einsum("nij,nj->ni", blended, v) for v in (surface.points, surface.data["normal"]))
    return type(surface)(points + weights @ shifts, surface.faces, {**surface.data, "normal": normals})
