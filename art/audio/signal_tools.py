"""Small signal helpers. A signal is an array of frames, with a column per channel when it is stereo."""
import subprocess

import numpy as np

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def noise(seconds, low, high, seed):
    """Band-limited noise of unit power. It is made in the frequency domain, so it loops without a seam."""
    count = frames(seconds)
    hertz = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    gain = hertz ** -0.5 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    phases = np.random.default_rng(seed).uniform(0, 2 * np.pi, len(hertz))
    signal = np.fft.irfft(gain * np.exp(1j * phases), count)
    return signal / signal.std()


def strike(time, attack, decay):
    """An envelope that rises smoothly from time 0 and dies away."""
    time = np.maximum(time, 0)
    return (1 - np.exp(-time / attack)) ** 2 * np.exp(-time / decay)


def sweep(hertz):
    """A sine whose pitch follows an array of frequencies."""
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def wrap(signal, seconds):
    """Folds whatever rings on after `seconds` onto the beginning, which makes a loop seamless."""
    loop, tail = signal[:frames(seconds)].copy(), signal[frames(seconds):]
    loop[:len(tail)] += tail
    return loop


def fade_out(signal, seconds=0.05):
    ramp = np.clip(np.arange(len(signal))[::-1] / frames(seconds), 0, 1)
    return (signal.T * ramp).T


def write_ogg(path, signal, peak_db, quality=3):
    samples = signal / np.abs(signal).max() * 10 ** (peak_db / 20)
    channels = 1 if samples.ndim == 1 else 2
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--quality={quality}", "--serial=1",
                    f"--output={path}", "-"], input=(samples * 32767).astype("<i2").tobytes(), check=True)
