"""The two tunes, and the jingles."""
from score import Score, pitch, pitches
from signal_tools import wrap

KICK, RIM, SNARE, LOW_TOM, HAT, HIGH_TOM, CRASH, RIDE, CONGA, LOW_CONGA, SHAKER = (
    36, 37, 38, 41, 42, 48, 49, 51, 63, 64, 70)
NYLON_GUITAR, JAZZ_GUITAR, CLEAN_GUITAR, DRIVEN_GUITAR = 24, 26, 27, 29
VIBRAPHONE, ORGAN, UPRIGHT_BASS, PICKED_BASS, WARM_PAD, STEEL_DRUM = 11, 17, 32, 34, 89, 114
RING_SECONDS = 4

# name: (bass note, guitar voicing)
CHORDS = {
    "Dmaj7": ("D2", "D3 A3 C#4 F#4"), "Bm7": ("B1", "F#3 A3 B3 D4"), "Em7": ("E2", "E3 G3 B3 D4"),
    "A7": ("A1", "E3 G3 C#4 E4"), "Gmaj7": ("G1", "G3 B3 D4 F#4"), "F#m7": ("F#1", "F#3 A3 C#4 E4"),
    "Gm6": ("G1", "G3 Bb3 D4 E4"), "Em": ("E2", "E3 B3 E4 G4"), "C": ("C2", "C3 G3 C4 E4"),
    "D": ("D2", "D3 A3 D4 F#4"), "B7": ("B1", "B2 F#3 A3 D#4"), "G": ("G1", "G3 B3 D4 G4"), "Am": ("A1", "A2 E3 A3 C4"),
}


def bars(progression, beat):
    """Yields each bar's first beat, bass note and voicing."""
    for bar, name in enumerate(progression.split()):
        yield beat + 4 * bar, pitch(CHORDS[name][0]), pitches(CHORDS[name][1])


def loop_of(score, beats):
    return wrap(score.render(score.seconds(beats) + RING_SECONDS), score.seconds(beats))


def menu_music():
    """Slack Tide: a lazy afternoon on the sand."""
    verse = ("Dmaj7 Bm7 Em7 A7 Dmaj7 Gmaj7 A7 Dmaj7",
             "-:.5 F#4:.5 A4:.5 B4:.5 C#5:1.5 A4:.5 | B4:1.5 F#4:.5 A4:2 | -:.5 G4:.5 B4:.5 D5:.5 E5 D5:.5 B4:.5 | "
             "C#5:1.5 A4:.5 E4:2 | -:.5 F#4:.5 A4:.5 D5:.5 F#5:1.5 E5:.5 | D5:1.5 B4:.5 F#4 G4:.5 B4:.5 | "
             "A4:1.5 G4:.5 E4 C#5 | D5:3 -")
    bridge = ("Gmaj7 Gm6 F#m7 Bm7 Em7 F#m7 Gmaj7 A7",
              "F#5:2.5 E5:.5 D5:.5 B4:.5 | E5:2.5 D5:.5 Bb4 | C#5:1.5 E5:.5 A5 E5 | F#5:1.5 D5:.5 B4:2 | "
              "G4:.5 B4:.5 D5:.5 G5:1.5 F#5 | E5:1.5 C#5:.5 A4:2 | B4:.5 D5:.5 F#5 E5 D5 | E5:3 -")
    score = Score(tempo=100, swing=0.09)
    guitar, bass = score.instrument(NYLON_GUITAR, 88, pan=42), score.instrument(UPRIGHT_BASS, 104, reverb=15)
    pad, vibes = score.instrument(WARM_PAD, 52, reverb=90), score.instrument(VIBRAPHONE, 108, pan=76, reverb=80)
    lead, pans = score.instrument(JAZZ_GUITAR, 110, pan=72, reverb=85), score.instrument(STEEL_DRUM, 84, pan=84, reverb=80)
    groove = {KICK: "x.....x.x.......", RIM: "....x.....x...x.", SHAKER: "x.x.X.x.x.x.X.x."}
    congas = {CONGA: "......x.....x...", LOW_CONGA: "..............x."}

    form = [(verse, [lead]), (verse, [pans]), (bridge, [vibes]), (verse, [lead, vibes])]
    for section, ((progression, tune), voices) in enumerate(form):
        for voice in voices:
            score.melody(voice, tune, section * 32, 84)
        for beat, root, voicing in bars(progression, section * 32):
            for offset, length, up in ((0, 1, False), (1, .5, False), (1.5, 1, True), (2.5, .5, True), (3, 1, False)):
                score.strum(guitar, voicing, beat + offset, length, 52 if up else 64, up)
            for offset, length, interval in ((0, 1.5, 0), (1.5, .5, 7), (2, 1.5, 7), (3.5, .5, 0)):
                score.note(bass, root + interval, beat + offset, length, 84)
            score.drums(groove | (congas if section else {}), beat)
            if section >= 2:
                score.strum(pad, voicing, beat, 4, 60)
    return loop_of(score, 32 * len(form))


def run_music():
    """Outside Set: twang, tremolo picking and a surf beat."""
    verse = ("Em Em C D Em Em C B7",
             "E3:.5 G3:.5 B3:.5 E4:1.5 D4:.5 B3:.5 | A3:.5 Bb3:.5 B3 G3:.5 E3:1.5 | G3:.5 C4:.5 E4:.5 G4:1.5 E4 | "
             "F#4:.5 E4:.5 D4 A3:2 | E3:.5 G3:.5 B3:.5 E4:1.5 F#4:.5 G4:.5 | A4:.5 G4:.5 F#4:.5 E4:.5 B3:2 | "
             "C4:.5 E4:.5 G4 F#4:.5 E4:.5 C4 | D#4:1.5 B3:.5 F#3 -")
    chorus = ("G D Am Em C G Am B7",
              "B4:3 D5 | A4:3 F#4 | A4:1.5 B4:.5 C5 E5 | B4:4 | G4:1.5 A4:.5 C5:2 | D5:1.5 B4:.5 G4:2 | "
              "E5:2 C5 A4 | B4:2 D#5:2")
    score = Score(tempo=160)
    lead, grit = score.instrument(CLEAN_GUITAR, 127, pan=70, reverb=110), score.instrument(DRIVEN_GUITAR, 62, pan=84, reverb=90)
    rhythm, bass = score.instrument(JAZZ_GUITAR, 78, pan=30), score.instrument(PICKED_BASS, 104, reverb=10)
    organ = score.instrument(ORGAN, 58, pan=96, reverb=70)
    beat_of = {KICK: "X.......X.x.....", SNARE: "....X.X.....X..."}
    fill = {KICK: "X.......X.......", SNARE: "....X.X.XxXx....", HIGH_TOM: "............Xx..", LOW_TOM: "..............XX"}

    form = [(verse, 0), (verse, 12), (chorus, 0), (verse, 0), (chorus, 0), (chorus, -12)]
    for section, ((progression, tune), transpose) in enumerate(form):
        is_chorus = progression == chorus[0]
        for voice in (lead, grit):
            score.melody(voice, tune, section * 32, 104, transpose, tremolo=is_chorus or transpose > 0)
        score.drums({CRASH: "X"}, section * 32)
        for beat, root, voicing in bars(progression, section * 32):
            for eighth, interval in enumerate((0, 0, 7, 7, 12, 12, 7, 7)):
                score.note(bass, root + interval, beat + eighth / 2, .5, 92)
            for offset in (1, 1.5, 3):
                score.strum(rhythm, voicing, beat + offset, .4, 78, up=offset == 1.5)
            cymbal = {RIDE if is_chorus else HAT: "X.x.X.x.X.x.X.x."}
            score.drums(fill if beat % 32 == 28 else beat_of | cymbal, beat)
            if is_chorus:
                score.strum(organ, [number + 12 for number in voicing], beat, 4, 72)
    return loop_of(score, 32 * len(form))


def jingle(tune, seconds, program=STEEL_DRUM):
    score = Score(tempo=240)
    for voice, transpose in ((score.instrument(program), 0), (score.instrument(VIBRAPHONE, 80), -12)):
        score.melody(voice, tune, 0, 100, transpose)
    return score.render(seconds)
