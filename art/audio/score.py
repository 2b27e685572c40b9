"""Writes scores as General MIDI and plays them through FluidSynth."""
import random
import subprocess
import tempfile

import mido
import numpy as np

from signal_tools import RATE, frames

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480
DRUMS = 9
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """A name such as F#4 to its MIDI number."""
    return 12 * (int(name[-1]) + 1) + STEPS[name[0]] + name.count("#") - name.count("b")


def pitches(names):
    return [pitch(name) for name in names.split()]


class Score:
    def __init__(self, tempo, swing=0.0):
        self.tempo, self.swing = tempo, swing
        self.events, self.channels = [], 0
        self.human = random.Random(7)

    def seconds(self, beats):
        return beats * 60 / self.tempo

    def instrument(self, program, volume=100, pan=64, reverb=50):
        channel = self.channels
        self.channels += 1
        self.events.append((0, mido.Message("program_change", channel=channel, program=program)))
        for control, value in ((7, volume), (10, pan), (91, reverb)):
            self.events.append((0, mido.Message("control_change", channel=channel, control=control, value=value)))
        return channel

    def note(self, channel, number, beat, length, velocity):
        start = beat + (self.swing if beat % 1 == 0.5 else 0)
        velocity = min(127, velocity + self.human.randint(-6, 6))
        self.events.append((start, mido.Message("note_on", channel=channel, note=number, velocity=velocity)))
        self.events.append((beat + length * 0.94, mido.Message("note_off", channel=channel, note=number)))

    def strum(self, channel, numbers, beat, length, velocity, up=False):
        start = beat + (self.swing if beat % 1 == 0.5 else 0)
        for string, number in enumerate(reversed(numbers) if up else numbers):
            delay = 0.001 + string * 0.014
            self.note(channel, number, start + delay, beat + length - start - delay, velocity)

    def melody(self, channel, text, beat, velocity, transpose=0, tremolo=False):
        """Plays "E4:1.5 -:0.5 G4": each note with its length in beats (1 if left out); "-" rests, "|" is ignored."""
        for token in text.replace("|", " ").split():
            name, _, length = token.partition(":")
            length = float(length or 1)
            picks = round(length * 4) if tremolo and length >= 1.5 else 1
            for pick in range(picks if name != "-" else 0):
                self.note(channel, pitch(name) + transpose, beat + pick * length / picks, length / picks,
                          velocity - 14 * (pick % 2))
            beat += length

    def drums(self, patterns, beat):
        """One bar: each drum's number maps to sixteen steps, "X" accented, "x" soft."""
        for drum, steps in patterns.items():
            for step, mark in enumerate(steps):
                if mark != ".":
                    self.note(DRUMS, drum, beat + step / 4, 0.25, 96 if mark == "X" else 60)

    def render(self, seconds):
        """The first `seconds` as a stereo signal."""
        track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self.tempo))])
        end = (seconds * self.tempo / 60, mido.Message("note_off"))
        last = 0
        for beat, message in sorted(self.events + [end], key=lambda event: event[0]):
            tick = round(beat * TICKS)
            track.append(message.copy(time=tick - last))
            last = tick
        with tempfile.TemporaryDirectory() as folder:
            mido.MidiFile(tracks=[track], ticks_per_beat=TICKS).save(f"{folder}/score.mid")
            subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", f"{folder}/out.raw",
                            "-o", "synth.reverb.room-size=0.6", SOUND_FONT, f"{folder}/score.mid"], check=True)
            return np.fromfile(f"{folder}/out.raw", "<f4").reshape(-1, 2)[:frames(seconds)]
