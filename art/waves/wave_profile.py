"""A wave's cross-section at any moment of its life, in world units, from a few parameters."""

from dataclasses import dataclass

import numpy as np

import poses
from poses import OUTER_LIP, TIP, TOP, WALL

STEEPEST = 0.455  # wave time at which the face is steepest without overhanging
SEAWARD_END, SHOREWARD_END = -42.0, 34.0
STEEPEST_RIDEABLE = np.radians(66)


def smoothstep(low, high, value):
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def monotone_blend(times, values, t):
    """Cubic interpolation along the first axis that never overshoots its keys."""
    times, values = np.asarray(times, float), np.asarray(values, float)
    i = int(np.clip(np.searchsorted(times, t, side="right") - 1, 0, len(times) - 2))

    def slope(k):
        if k in (0, len(times) - 1):
            return np.zeros_like(values[k])
        before = (values[k] - values[k - 1]) / (times[k] - times[k - 1])
        after = (values[k + 1] - values[k]) / (times[k + 1] - times[k])
        agree = before * after > 0
        return np.where(agree, 2 * before * after / np.where(agree, before + after, 1), 0)

    span = times[i + 1] - times[i]
    s = np.clip((t - times[i]) / span, 0, 1)
    return ((2 * s**3 - 3 * s**2 + 1) * values[i] + (s**3 - 2 * s**2 + s) * span * slope(i)
            + (3 * s**2 - 2 * s**3) * values[i + 1] + (s**3 - s**2) * span * slope(i + 1))


def sample(points, per_segment=48):
    """The Bezier chain through `points` as a polyline."""
    s = np.linspace(0, 1, per_segment, endpoint=False)[:, None]
    segments = [(1 - s)**3 * a + 3 * (1 - s)**2 * s * b + 3 * (1 - s) * s**2 * c + s**3 * d
                for a, b, c, d in zip(points[0::3], points[1::3], points[2::3], points[3::3])]
    return np.vstack(segments + [points[-1:]])


@dataclass(frozen=True)
class Profile:
    name: str
    height: float            # trough to crest
    width: float = 1.0       # stretch across the wave: above 1 is a gentler face and an almond barrel
    lip: float = 0.0         # extra thickness of the lip, in heights
    back: float = 0.0        # 0 is a peak, 1 a plateau of ocean behind the lip
    wall: float = 1.0        # length of the unbroken wall ahead of the curl
    curl: float = 1.0        # length of the curl and the barrel behind it
    plunges: bool = True     # throws a barrel, or only spills
    spray: float = 1.0       # amount of spray and foam

    def time(self, offset):
        """Wave time of a pose's offset."""
        return STEEPEST + offset * (self.wall if offset < 0 else self.curl)

    def timeline(self):
        life = poses.PLUNGING if self.plunges else poses.SPILLING
        return [(0, poses.FLAT)] + [(self.time(offset), pose) for offset, pose in life] + [(1, poses.SPENT)]

    def joints(self, t):
        """Positions and unit tangents of all thirteen joints."""
        times, keys = zip(*self.timeline())
        pose = monotone_blend(times, keys, t)
        position, heading = pose[:, :2].copy(), np.radians(pose[:, 2])
        tangent = np.stack([np.cos(heading), np.sin(heading)], axis=1)

        thrown = smoothstep(self.time(0), self.time(.04), t) * position[TOP, 1]
        for joint, share in ((TOP, 1.0), (OUTER_LIP, 0.9)):
            position[joint] += np.array([-tangent[joint, 1], tangent[joint, 0]]) * self.lip * share * thrown
        for joint, level in ((poses.BACK_FOOT, .55), (poses.BACK, .92)):
            position[joint, 1] += (position[TOP, 1] * level - position[joint, 1]) * self.back
        tangent[poses.BACK, 1] *= 1 - 0.6 * self.back

        scale = np.array([self.width, 1]) * self.height
        tangent *= scale
        tangent /= np.linalg.norm(tangent, axis=1, keepdims=True)
        return (np.vstack([[SEAWARD_END, 0], position * scale, [SHOREWARD_END, 0]]),
                np.vstack([[1, 0], tangent, [1, 0]]))

    def points(self, t):
        """The 37 control points."""
        position, tangent = self.joints(t)
        points = [position[0]]
        for k in range(len(position) - 1):
            chord = position[k + 1] - position[k]
            points += [position[k] + tangent[k] * self._handle(k, chord, tangent[k]),
                       position[k + 1] - tangent[k + 1] * self._handle(k + 1, chord, tangent[k + 1]), position[k + 1]]
        points = np.array(points)
        points[:, 1] = np.maximum(points[:, 1], 0)
        return points

    def _handle(self, joint, chord, tangent):
        """The handle length that draws a circular arc; the lip's tip is pinched to a thin edge instead."""
        length = np.linalg.norm(chord)
        along = np.clip(np.dot(chord, tangent) / length, -1, 1)
        arc = length / (1.5 * (1 + max(along, 0)))
        if joint == TIP + 1:
            edge = min(arc, (0.028 + 0.3 * self.lip) * self.height)
            return edge + (arc - edge) * smoothstep(0.75, 0.98, along)
        if chord[1] != 0 and tangent[1] * chord[1] > 0:  # an S-bend must not overshoot the level that it ends on
            return min(arc, 1.2 * chord[1] / tangent[1])
        return arc

    def joint(self, index, t):
        return self.joints(t)[0][index + 1]

    def crest(self, t):
        """The top of the rideable face: the peak of an unbroken wave, half way up the wall of a barrel."""
        tip = self.joint(TIP, t)
        if not self.plunges or t <= self.time(0):
            return tip
        face = sample(self.points(t)[3 * (WALL + 1):])
        step = np.diff(face, axis=0)
        foot = face[np.argmax(np.arctan2(-step[:, 1], step[:, 0]) < STEEPEST_RIDEABLE)]
        under_lip = np.array([foot[0], self.joint(WALL, t)[1]])
        return tip + (under_lip - tip) * np.array([smoothstep(self.time(0), self.time(.012), t),
                                                   smoothstep(self.time(.012), self.time(.03), t)])
