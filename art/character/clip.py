"""Key poses in time."""
import numpy as np

from pose import Pose
from vectors import spline

# Seconds by which loose parts trail the body: overlap and follow-through come for free.
LAG = {"arm": 0.025, "hand": 0.07, "grip": 0.05, "wind": 0.08}


class Clip:
    """Keys are (seconds, pose). A loop's last key is its length and repeats the first."""

    def __init__(self, *keys, loop=False, rate=30):
        self.length, self.loop, self.rate = keys[-1][0], loop, rate
        if loop:
            self.keys = [(keys[-2][0] - self.length, keys[-2][1]), *keys, (keys[1][0] + self.length, keys[1][1])]
        else:
            self.keys = [(-0.1, keys[0][1]), *keys, (self.length + 0.1, keys[-1][1])]

    def times(self):
        return np.linspace(0, self.length, round(self.length * self.rate) + 1)

    def at(self, time):
        times = [key[0] for key in self.keys]
        return Pose({name: spline(times, [pose[name] for _, pose in self.keys], self._lagged(time, name))
                     for name in self.keys[0][1]})

    def _lagged(self, time, control):
        lag = LAG.get(control.split("_")[0], 0)
        if self.loop:
            return (time - lag) % self.length
        return time - lag * min(1, (self.length - time) / 0.2)


def cycle(length, *poses, rate=30):
    """A loop through evenly spaced poses."""
    return Clip(*zip(np.linspace(0, length, len(poses) + 1), poses + poses[:1]), loop=True, rate=rate)
