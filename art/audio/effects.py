"""The sea and the interface, synthesised from noise and sines."""
import numpy as np

from signal_tools import clock, noise, strike, sweep


def surf(seconds, breaks, floor, seed, rise=2.5):
    """A stereo loop. Each wave swells, its lip feathering louder and brighter over `rise` seconds, breaks with a
    thud at one of the times in `breaks`, and hisses out."""
    time = clock(seconds)

    def side(lag, seed):
        rumble, crash, hiss = (noise(seconds, low, high, seed + low) for low, high in ((40, 260), (220, 2200), (1800, 8000)))
        signal = floor * (rumble + 0.5 * crash + 0.12 * hiss)
        for moment in breaks:
            since = (time - moment - lag) % seconds
            until = seconds - since
            swell = np.exp(-np.minimum(since, until) ** 2 / 1.6)
            # It builds up to the break and fades under the crash, with no seam at the break itself.
            feather = np.where(since < until, np.exp(-since / 0.4), np.clip(1 - until / rise, 0, 1) ** 3)
            signal += crash * 0.45 * feather + hiss * 0.25 * feather
            signal += rumble * (0.5 * swell + 1.3 * strike(since, 0.12, 1.0))
            signal += crash * 1.2 * strike(since, 0.2, 1.5) + hiss * 0.7 * strike(since, 0.9, 2.2)
        return signal

    return np.stack([side(0, seed), side(0.25, seed + 1)], axis=1)


def wash(seconds=9):
    """Water running under the board."""
    return np.stack([noise(seconds, 900, 6000, seed) * (1 + 0.22 * noise(seconds, 0.5, 5, seed + 9)) for seed in (1, 2)], axis=1)


def splash(seed):
    time, random = clock(1.3), np.random.default_rng(seed)
    signal = 2.2 * sweep(48 + 110 * np.exp(-time / 0.05)) * strike(time, 0.003, 0.11)
    signal += noise(1.3, 250, 3500, seed) * strike(time, 0.006, 0.14)
    signal += 0.45 * noise(1.3, 2200, 9000, seed + 1) * strike(time, 0.04, 0.3)
    for start in random.uniform(0.1, 0.9, 22):
        since = np.maximum(time - start, 0)
        signal += 0.35 * (1 - start) * sweep(random.uniform(500, 1700) * (1 + 9 * np.minimum(since, 0.2))) * strike(since, 0.001, 0.018)
    return signal


def chime(hertz, gap, decay):
    """Bell tones one after another."""
    time = clock(gap * len(hertz) + 6 * decay)
    return sum(level * np.sin(2 * np.pi * tone * partial * time) * strike(time - index * gap, 0.001, decay / partial)
               for index, tone in enumerate(hertz) for partial, level in ((1, 1), (2, 0.3), (4.2, 0.1)) if tone * partial < 16000)


def blip(start_hertz, end_hertz, seconds):
    time = clock(seconds)
    return sweep(np.geomspace(start_hertz, end_hertz, len(time))) * strike(time, 0.001, seconds / 5)


def whoosh(seconds=0.5):
    time = clock(seconds)
    return sum(noise(seconds, low, low * 2, low) * np.exp(-((time / seconds - peak) / 0.14) ** 2)
               for low, peak in ((400, 0.35), (900, 0.45), (2000, 0.55)))


def horn(seconds=1.2):
    """The hooter that starts and ends a heat."""
    time = clock(seconds)
    bend = 1 - 0.06 * np.exp(-time / 0.04)
    tone = sum(sweep(root * partial * bend) / partial ** 1.3 for root in (293.7, 370) for partial in range(1, 12))
    return tone * strike(time, 0.015, 9) * np.exp(-np.maximum(time - 0.6, 0) / 0.11)
