"""Synthesises the sound effects and the music loop into assets/sounds/. tools/make-sounds runs it, with what it needs.

Everything is in C major, so that any effect sits well on any bar of the music.
"""
import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
noise = np.random.default_rng(1)


def hertz(note):
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def faded(wave, attack=0.003, release=0.02):
    """Starts and ends in silence, so that it cannot click."""
    time = np.arange(len(wave)) / RATE
    return wave * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)


def mixed(events, loop=None):
    """Adds up (start, wave) pairs. In a loop of so many seconds, what rings past the end comes in at the start."""
    placed = [(round(start * RATE), wave) for start, wave in events]
    track = np.zeros(round(loop * RATE) if loop else max(start + len(wave) for start, wave in placed))
    for start, wave in placed:
        track[(start + np.arange(len(wave))) % len(track)] += wave
    return track


# --- Instruments ---

def struck(partials, attack=0.003):
    """An instrument from (multiple of the pitch, level, rate of decay) partials."""
    def play(note, seconds):
        time = clock(seconds)
        return faded(sum(level * np.sin(2 * np.pi * hertz(note) * multiple * time) * np.exp(-5 * decay * time / seconds)
                         for multiple, level, decay in partials if hertz(note) * multiple < 12000), attack)
    return play


marimba = struck([(1, 1, 1), (4, 0.22, 3.5), (10, 0.04, 8)])
bell = struck([(1, 1, 1), (2, 0.3, 1.6), (3, 0.12, 2.5), (5.4, 0.04, 5)])
bass = struck([(1, 1, 0.8), (2, 0.45, 1.3), (3, 0.15, 2.2)], attack=0.008)
piano = struck([(1, 1, 1), (2, 0.3, 1.5), (3, 0.08, 2.5)], attack=0.01)
horn = struck([(n, 1 / n ** 1.3, 0.4 + 0.08 * n) for n in range(1, 8)], attack=0.025)
wood = struck([(1, 1, 1.2), (2.6, 0.35, 2.4)], attack=0.001)


def glide(first, last, seconds):
    time = clock(seconds)
    pitch = hertz(last) + (hertz(first) - hertz(last)) * np.exp(-5 * time / seconds)
    return faded(np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * np.exp(-4 * time / seconds))


def hiss(centre, seconds):
    """Noise about an octave wide, peaking at 1."""
    count = len(clock(seconds))
    octaves = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / centre)
    wave = np.fft.irfft(np.fft.rfft(noise.standard_normal(count)) * np.exp(-2 * octaves ** 2), count)
    return wave / np.abs(wave).max()


def whoosh(first, last, seconds):
    progress = clock(seconds) / seconds
    return (hiss(first, seconds) * (1 - progress) + hiss(last, seconds) * progress) * np.sin(np.pi * progress) ** 2


def puff(centre, seconds):
    return faded(hiss(centre, seconds) * np.exp(-6 * clock(seconds) / seconds))


def run(instrument, notes, step, seconds):
    return mixed((index * step, instrument(note, seconds)) for index, note in enumerate(notes.split()))


# --- Music: sixteen bars of a stroll. Each is a bass line, a chord and eight quavers of tune ("." rests). ---

BEAT = 0.6
C, AM, F = ("C3 G2", "E4 G4 C4"), ("A2 E3", "E4 A4 C4"), ("F2 C3", "F4 A4 C4")
G, DM, EM = ("G2 D3", "D4 G4 B3"), ("D3 A2", "D4 F4 A4"), ("E3 B2", "E4 G4 B3")
BARS = [
    (C, "E5 . G5 . . E5 D5 C5"), (AM, "E5 . . . A4 . . ."), (F, "A4 . C5 . . D5 C5 A4"), (G, "D5 . . . G4 . . ."),
    (C, "E5 . G5 . . E5 G5 A5"), (AM, "E5 . . . C5 . . ."), (DM, "D5 . F5 . . E5 D5 A4"), (G, "B4 . D5 . G5 . . ."),
    (F, "A5 . . G5 F5 . C5 ."), (EM, "G5 . . E5 B4 . . ."), (DM, "F5 . . E5 D5 . A4 ."), (C, "C5 . D5 E5 G5 . . ."),
    (F, "A5 . . G5 A5 . C6 ."), (C, "G5 . . E5 C5 . . ."), (G, "D5 . E5 D5 B4 . G4 ."), (C, "C5 . . . . . . ."),
]


def music():
    events = []
    for bar, ((bass_line, chord), tune) in enumerate(BARS):
        start = bar * 4 * BEAT
        for half, note in enumerate(bass_line.split()):
            events.append((start + 2 * half * BEAT, 0.55 * bass(note, 1.1)))
            events.append((start + (2 * half + 1) * BEAT, 0.13 * run(piano, chord, 0.012, 0.9)))
        for quaver, note in enumerate(tune.split()):
            off_beat = quaver % 2
            swung = start + (quaver // 2 + 0.62 * off_beat) * BEAT
            events.append((swung, (0.02 if off_beat else 0.035) * puff(6000, 0.09)))
            if note != ".":
                events.append((swung, (0.3 if off_beat else 0.4) * marimba(note, 1.0)))
    dry = mixed(events, loop=len(BARS) * 4 * BEAT)
    wet = dry + sum(level * np.roll(dry, round(delay * RATE)) for delay, level in [(0.083, 0.1), (0.191, 0.07), (0.372, 0.05)])
    # The file begins in the lull before the first beat, where the codec's seam cannot be heard.
    return np.roll(wet, round(0.05 * RATE))


def firework():
    crackle = [(noise.uniform(0.15, 0.8), noise.uniform(0.05, 0.16) * puff(4500, 0.04)) for _ in range(22)]
    return mixed([(0, glide("G3", "C2", 0.35)), (0, 0.7 * puff(900, 0.6)), *crackle])


# Each clip's peak level and its wave.
CLIPS = {
    "button_tap": (0.6, marimba("G5", 0.12)),
    "soft_click": (0.22, wood("C6", 0.05)),
    "pop": (0.6, glide("C4", "G5", 0.1)),
    "swipe": (0.35, whoosh(900, 2600, 0.2)),
    "swish": (0.3, whoosh(1800, 500, 0.45)),
    "new_rule": (0.55, run(bell, "G5 D6 G5 D6", 0.1, 0.5)),
    "correct": (0.5, run(marimba, "E5 G5 C6", 0.06, 0.4)),
    "incorrect": (0.5, run(bass, "F4 B3", 0.13, 0.35)),
    "error": (0.65, run(bass, "A3 A3", 0.11, 0.14)),
    "game_over": (0.6, mixed([(0, run(horn, "E4 D4 B3", 0.2, 0.22)), (0.6, horn("A3", 0.75))])),
    "clock_tick": (0.45, mixed([(0.02, wood("G5", 0.06)), (0.52, 0.8 * wood("D5", 0.07))], loop=1)),
    "bonus_claimed": (0.55, run(bell, "C5 G5 C6 E6", 0.06, 0.5)),
    "bonus_dropped": (0.55, mixed([(0, 0.5 * glide("G5", "G4", 0.22)), (0.18, wood("G3", 0.16)), (0.3, 0.4 * wood("G3", 0.12))])),
    "aid_used": (0.5, mixed([(0, 0.4 * whoosh(1500, 5000, 0.35)), (0.03, run(bell, "G5 A5 C6 D6 E6 G6", 0.04, 0.35))])),
    "diamond": (0.5, run(bell, "G6 C7", 0.05, 0.4)),
    "firework": (0.45, firework()),
    "success_short": (0.7, mixed([(0, run(marimba, "G4 C5", 0.09, 0.3)), (0.18, run(bell, "E5 G5 C6", 0.012, 0.7))])),
    "success": (0.75, mixed([(0, run(marimba, "C5 E5 G5 C6", 0.11, 0.4)), (0.55, marimba("G5", 0.3)),
                             (0.68, 0.7 * run(bell, "C5 E5 G5 C6 E6", 0.015, 1.3)), (0.68, bass("C3", 1.0))])),
    "music": (0.6, music()),
}


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, (peak, wave) in CLIPS.items():
        samples = np.round(wave * peak / np.abs(wave).max() * 32767).astype("<i2")
        # A fixed serial number keeps the files the same from run to run.
        subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=5", "--serial=1",
                        f"--output={FOLDER / name}.ogg", "-"], input=samples.tobytes(), check=True)


if __name__ == "__main__":
    main()
