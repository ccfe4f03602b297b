#!/usr/bin/env python3
"""Makes the game's sounds into resources/Kelvaran/Sounds: one WAV file for every clip that the sound
banks and music lists of Assets/Audio/SoundBanks.json name, and no other. Standard-library Python:
the effects are synthesized from tones, noise, filters and envelopes, each fitting what the game
plays it for (a tap, a confirmation, a toast, a hit, a death, the boss horn, a summon, a level-up,
coins); the music is composed from a chord progression, a bass line, drums and a seeded melody per
track and rendered as a seamless loop, the ambiences as filtered noise. The files are mono, 22050 Hz,
IMA ADPCM (about 11 kB a second), and the same files come out on every run.

    scripts/generate_sounds.py [--out DIR]
"""
import argparse
import json
import math
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "resources", "Kelvaran")
BANKS = os.path.join(CONTENT, "Assets", "Audio", "SoundBanks.json")
OUT = os.path.join(CONTENT, "Sounds")
RATE = 22050
TAU = 2.0 * math.pi


# ---- numbers --------------------------------------------------------------------------------------

class Rng:
    """xorshift32: the same numbers on every machine and Python version."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def random(self):
        return self.next() / 4294967296.0

    def uniform(self, low, high):
        return low + (high - low) * self.random()

    def below(self, n):
        return self.next() % n

    def choice(self, items):
        return items[self.below(len(items))]


def frames(seconds):
    return max(1, int(round(seconds * RATE)))


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# ---- sources --------------------------------------------------------------------------------------

def tone(freq, seconds, shape="sine", to=None, attack=0.003, decay=None, hold=0.0, vibrato=0.0, vib_rate=5.5,
         amp=1.0):
    """One oscillator note: `shape` sine, tri, square or saw; a glide from `freq` to `to` over the
    note; a linear attack, then `hold` seconds flat, then an exponential fall of time constant
    `decay` (none: flat to the end)."""
    total = frames(seconds)
    out = [0.0] * total
    ratio = (to / freq) ** (1.0 / total) if to else 1.0
    fall = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
    rise = frames(attack)
    held = rise + frames(hold) if hold else rise
    vib_step = TAU * vib_rate / RATE
    f = freq
    phase = 0.0
    env = 1.0
    for i in range(total):
        g = f * (1.0 + vibrato * math.sin(vib_step * i)) if vibrato else f
        phase += g / RATE
        phase -= int(phase)
        if shape == "sine":
            v = math.sin(TAU * phase)
        elif shape == "tri":
            v = 4.0 * abs(phase - 0.5) - 1.0
        elif shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        else:
            v = 2.0 * phase - 1.0
        if i < rise:
            a = i / rise
        else:
            a = env
            if i >= held:
                env *= fall
        out[i] = v * a * amp
        f *= ratio
    return out


def noise(seconds, seed, attack=0.001, decay=None, amp=1.0):
    total = frames(seconds)
    rng = Rng(seed)
    fall = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
    rise = frames(attack)
    out = [0.0] * total
    env = 1.0
    for i in range(total):
        a = i / rise if i < rise else env
        if i >= rise:
            env *= fall
        out[i] = (rng.random() * 2.0 - 1.0) * a * amp
    return out


def bell(freq, seconds, decay, amp=1.0, bright=1.0):
    """A struck bar: inharmonic partials, the high ones dying first."""
    out = tone(freq, seconds, decay=decay, amp=amp, attack=0.001)
    mix(out, tone(freq * 2.76, seconds, decay=decay * 0.45, amp=amp * 0.45 * bright, attack=0.001))
    mix(out, tone(freq * 5.4, seconds, decay=decay * 0.2, amp=amp * 0.22 * bright, attack=0.001))
    return out


def pluck(freq, seconds, decay, amp=1.0):
    """A plucked string: a bright saw that dulls as it dies."""
    raw = tone(freq, seconds, "saw", decay=decay, amp=amp, attack=0.002)
    return lowpass_swept(raw, min(8000.0, freq * 10), freq * 1.5, seconds * 0.6)


# ---- shaping --------------------------------------------------------------------------------------

def mix(dst, src, at=0.0, gain=1.0):
    """Adds `src` into `dst` from `at` seconds, growing `dst` as needed."""
    start = int(round(at * RATE))
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def lowpass(buf, cutoff):
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(buf)
    for i, x in enumerate(buf):
        y += a * (x - y)
        out[i] = y
    return out


def lowpass_swept(buf, start, end, seconds):
    """A one-pole low pass whose cutoff glides from `start` to `end` Hz over `seconds`."""
    out = [0.0] * len(buf)
    glide = frames(seconds)
    ratio = (end / start) ** (1.0 / glide)
    cutoff = start
    y = 0.0
    for i, x in enumerate(buf):
        a = 1.0 - math.exp(-TAU * cutoff / RATE)
        y += a * (x - y)
        out[i] = y
        if i < glide:
            cutoff *= ratio
    return out


def highpass(buf, cutoff):
    low = lowpass(buf, cutoff)
    return [x - y for x, y in zip(buf, low)]


def bandpass(buf, start, end=None, q=0.5):
    """A state-variable band pass whose centre glides from `start` to `end` Hz over the buffer."""
    end = end or start
    total = len(buf)
    ratio = (end / start) ** (1.0 / total)
    centre = start
    low = band = 0.0
    out = [0.0] * total
    for i, x in enumerate(buf):
        f = 2.0 * math.sin(math.pi * min(centre, RATE * 0.2) / RATE)
        low += f * band
        high = x - low - q * band
        band += f * high
        out[i] = band
        centre *= ratio
    return out


def fade(buf, out_seconds=0.006, in_seconds=0.001):
    n_in = min(len(buf), frames(in_seconds))
    for i in range(n_in):
        buf[i] *= i / n_in
    n_out = min(len(buf), frames(out_seconds))
    for i in range(n_out):
        buf[len(buf) - 1 - i] *= i / n_out
    return buf


def normalize(buf, peak):
    top = max((abs(v) for v in buf), default=0.0)
    if top <= 0.0:
        return buf
    k = peak / top
    return [v * k for v in buf]


def effect(buf, peak=0.7):
    return fade(normalize(buf, peak))


def sequence(notes, step, make):
    """Notes one after another, `step` seconds apart, each made by `make(note, index)`."""
    out = []
    for i, n in enumerate(notes):
        mix(out, make(n, i), at=i * step)
    return out


# ---- effects --------------------------------------------------------------------------------------

def silent():
    """What a table means by "no sound": a few samples of nothing."""
    return [0.0] * frames(0.01)


def click(freq=1400.0, seconds=0.06, seed=1):
    out = tone(freq, seconds, decay=0.012, attack=0.0005)
    mix(out, highpass(noise(0.012, seed, decay=0.003), 2000.0), gain=0.5)
    return out


def whoop(start, end, seconds):
    out = tone(start, seconds, to=end, decay=seconds * 0.6, attack=0.01)
    mix(out, bandpass(noise(seconds, 7, decay=seconds * 0.4), start * 2, end * 2), gain=0.35)
    return out


def chime(notes, step, decay=0.25, tail=0.3):
    return sequence(notes, step, lambda n, i: bell(midi(n), step + tail, decay))


def arpeggio_up(notes, step, shimmer=True):
    out = sequence(notes, step, lambda n, i: bell(midi(n), step + 0.35, 0.22, bright=1.2))
    if shimmer:
        mix(out, highpass(noise(len(out) / RATE, 11, attack=0.05, decay=0.2), 5000.0), gain=0.15)
    return out


def buzz(notes, step):
    return sequence(notes, step, lambda n, i: lowpass(tone(midi(n), step + 0.06, "square", decay=0.09), 1800.0))


def coin(freq, seconds=0.14):
    out = tone(freq, seconds, decay=0.05, attack=0.0005)
    mix(out, tone(freq * 1.5, seconds, decay=0.04, attack=0.0005), at=0.045, gain=0.8)
    return out


def swoosh(seconds, low, high, seed, down=False):
    start, end = (high, low) if down else (low, high)
    return bandpass(noise(seconds, seed, attack=seconds * 0.3, decay=seconds * 0.35), start, end, q=0.35)


def thump(freq=120.0, seconds=0.25, end=40.0):
    return tone(freq, seconds, to=end, decay=seconds * 0.3, attack=0.001)


def ui_sound(index):
    C5 = 72
    recipes = {
        0: lambda: mix(bell(2100.0, 0.2, 0.05, bright=1.5), click(3200.0, 0.03, 3), gain=0.6),
        1: lambda: mix(thump(500.0, 0.16, 240.0), lowpass(noise(0.05, 4, decay=0.015), 1200.0), gain=0.5),
        2: lambda: click(),
        3: lambda: buzz([C5 + 9, C5 + 5], 0.07),
        5: lambda: arpeggio_up([C5 + 12, C5 + 16, C5 + 19, C5 + 24], 0.08),
        6: lambda: coin(1800.0, 0.18),
        7: lambda: mix(arpeggio_up([C5, C5 + 7, C5 + 12, C5 + 16, C5 + 19], 0.06), coin(2600.0, 0.25), at=0.3),
        8: lambda: mix(thump(140.0, 0.3, 70.0), arpeggio_up([C5 + 7, C5 + 12, C5 + 16, C5 + 19], 0.07), at=0.08),
        9: lambda: swoosh(0.5, 300.0, 4000.0, 9),
        10: lambda: mix(chime([C5 + 12], 0.01, decay=0.4, tail=0.7), chime([C5 + 16, C5 + 19], 0.01, 0.4, 0.7)),
        11: lambda: mix(swoosh(0.45, 250.0, 2500.0, 12), thump(90.0, 0.4, 35.0), at=0.22, gain=0.9),
        13: lambda: chime([C5 + 7, C5 + 12], 0.09, decay=0.18),
        14: lambda: bell(midi(C5 + 24), 0.22, 0.06, bright=1.4),
        15: lambda: buzz([C5 - 15, C5 - 20], 0.1),
        16: lambda: lowpass(click(900.0, 0.05, 16), 3000.0),
        17: lambda: whoop(420.0, 950.0, 0.13),
        18: lambda: whoop(950.0, 420.0, 0.13),
        19: lambda: chime([C5 + 4, C5 + 9], 0.07, decay=0.14),
        20: lambda: mix(click(2200.0, 0.03, 20), click(1500.0, 0.04, 21), at=0.05),
        21: lambda: arpeggio_up([C5, C5 + 4, C5 + 7, C5 + 12, C5 + 16], 0.055),
        22: lambda: mix(pad_swell([C5 - 12, C5 - 5, C5 + 3], 0.9), bell(midi(C5 + 15), 0.8, 0.3), at=0.35, gain=0.7),
        23: lambda: sequence([C5 - 5, C5 + 2], 0.09, lambda n, i: pluck(midi(n), 0.25, 0.12)),
        24: lambda: sequence([C5 + 2, C5 - 5], 0.09, lambda n, i: pluck(midi(n), 0.25, 0.12)),
        25: lambda: portal(),
        26: lambda: mix(pad_swell([C5, C5 + 4, C5 + 7], 0.5), arpeggio_up([C5 + 12, C5 + 16, C5 + 19], 0.05), at=0.1),
        28: lambda: coin(2600.0, 0.1),
        29: lambda: coin(2900.0, 0.13),
        32: lambda: coin(3300.0, 0.11),
    }
    if index in recipes:
        return effect(recipes[index](), 0.6)
    # The indexes the game does not play yet: soft blips of their own.
    return effect(tone(midi(C5 + 12 + index % 7), 0.1, "tri", decay=0.03), 0.45)


def pad_swell(notes, seconds):
    out = []
    for n in notes:
        f = midi(n)
        mix(out, tone(f, seconds, "saw", attack=seconds * 0.5, decay=seconds * 0.3, hold=seconds * 0.1, amp=0.5))
        mix(out, tone(f * 1.006, seconds, "saw", attack=seconds * 0.5, decay=seconds * 0.3, hold=seconds * 0.1, amp=0.5))
    return lowpass(out, 1400.0)


def portal():
    out = swoosh(1.0, 200.0, 3000.0, 25)
    mix(out, tone(220.0, 1.0, "tri", to=880.0, attack=0.4, decay=0.4, vibrato=0.03, vib_rate=9.0), gain=0.5)
    mix(out, bell(midi(96), 0.5, 0.15), at=0.75, gain=0.5)
    return out


def player_sound(index):
    recipes = {
        0: silent,
        1: lambda: mix(swoosh(0.35, 600.0, 5000.0, 31), chime([88], 0.01, 0.15), at=0.2),       # speed
        2: lambda: mix(tone(110.0, 0.5, "saw", to=220.0, attack=0.1, decay=0.2), tone(165.0, 0.5, "saw", to=330.0,
                                                                                        attack=0.1, decay=0.2)),  # power
        3: lambda: mix(lowpass(noise(0.5, 33, decay=0.12), 2500.0), pad_swell([64, 71, 76], 0.6), gain=0.8),  # magic
        4: lambda: mix(tone(440.0, 0.7, "tri", to=110.0, decay=0.3), thump(100.0, 0.3, 40.0), at=0.45),  # falls
        5: lambda: swoosh(0.2, 3500.0, 500.0, 35, down=False),                                    # dash
    }
    buf = recipes.get(index, lambda: tone(300.0, 0.2, "tri", decay=0.06))()
    if index == 2:
        buf = lowpass(buf, 1600.0)
    return effect(buf, 0.65) if index else buf


def enemy_sound(index):
    if index == 0:
        return silent()
    if index == 5:  # a boss falls
        out = thump(70.0, 1.2, 25.0)
        mix(out, lowpass(noise(1.2, 55, decay=0.35), 900.0), gain=0.8)
        mix(out, lowpass(tone(180.0, 1.1, "saw", to=60.0, decay=0.4, vibrato=0.05, vib_rate=12.0), 900.0), gain=0.6)
        return effect(out, 0.75)
    # creatures: a squeak falling into a puff, each kind at its own pitch
    rng = Rng(100 + index)
    start = rng.uniform(380.0, 900.0)
    out = lowpass(tone(start, 0.28, "saw", to=start * 0.25, decay=0.09), 2400.0)
    mix(out, lowpass(noise(0.25, 60 + index, attack=0.01, decay=0.07), 1500.0), at=0.04, gain=0.7)
    return effect(out, 0.6)


def projectile_sound(index):
    if index == 0:
        return silent()
    rng = Rng(200 + index)
    kind = index % 4
    if index == 13:  # the second sound of the big shots
        out = swoosh(0.35, 200.0, 1400.0, 213)
        mix(out, tone(90.0, 0.3, to=60.0, decay=0.12), gain=0.6)
    elif kind == 0:  # pew
        f = rng.uniform(900.0, 1500.0)
        out = lowpass(tone(f, 0.14, "square", to=f * 0.35, decay=0.05), 3500.0)
    elif kind == 1:  # whoosh
        out = swoosh(rng.uniform(0.14, 0.24), rng.uniform(400.0, 900.0), rng.uniform(2500.0, 5000.0), 210 + index)
    elif kind == 2:  # zap
        f = rng.uniform(300.0, 600.0)
        out = lowpass(tone(f, 0.16, "saw", to=f * 2.0, decay=0.06, vibrato=0.2, vib_rate=40.0), 4000.0)
    else:  # twinkle
        out = bell(rng.uniform(1500.0, 2600.0), 0.18, 0.05, bright=1.3)
    return effect(out, 0.55)


def hit_sound(index):
    if index == 0:
        return silent()
    rng = Rng(300 + index)
    if index == 1:  # the player is struck
        out = thump(160.0, 0.22, 60.0)
        mix(out, lowpass(noise(0.12, 301, decay=0.03), 1800.0), gain=0.8)
        mix(out, lowpass(tone(240.0, 0.16, "square", to=150.0, decay=0.06), 1200.0), at=0.02, gain=0.4)
        return effect(out, 0.7)
    if index == 24:  # armour turns the blow: a clang
        out = bell(1250.0, 0.35, 0.1, bright=1.6)
        mix(out, highpass(noise(0.03, 324, decay=0.006), 3000.0), gain=0.6)
        return effect(out, 0.6)
    heavy = index % 6 == 0  # a critical-feeling crack
    seconds = 0.22 if heavy else 0.12
    out = lowpass(noise(seconds, 300 + index, decay=0.05 if heavy else 0.025), rng.uniform(1800.0, 5000.0))
    mix(out, thump(rng.uniform(110.0, 220.0), seconds, 45.0), gain=0.9 if heavy else 0.6)
    if heavy:
        mix(out, highpass(noise(0.02, 350 + index, decay=0.004), 2500.0), gain=1.2)
        mix(out, bell(rng.uniform(900.0, 1400.0), 0.2, 0.05), gain=0.25)
    return effect(out, 0.7)


def explosion_sound(index):
    if index == 0:
        return silent()  # the small burst on every landed hit already has its hit sound
    rng = Rng(400 + index)
    seconds = rng.uniform(0.35, 0.8)
    out = lowpass_swept(noise(seconds, 400 + index, attack=0.002, decay=seconds * 0.3), rng.uniform(3000.0, 6000.0),
                        400.0, seconds)
    mix(out, thump(rng.uniform(70.0, 110.0), seconds, 28.0), gain=1.0)
    if index % 3 == 0:  # crackle
        for k in range(6):
            mix(out, highpass(noise(0.015, 450 + index * 8 + k, decay=0.004), 3000.0),
                at=0.05 + rng.uniform(0.0, seconds * 0.6), gain=0.5)
    return effect(out, 0.75)


def skill_sound(index):
    rng = Rng(500 + index)
    element = index % 4
    if element == 0:  # flame: a roar of noise
        out = bandpass(noise(0.5, 500 + index, attack=0.05, decay=0.15), 600.0, 1800.0, q=0.6)
    elif element == 1:  # frost: glassy shimmer
        out = sequence([96, 91, 98, 93], 0.05, lambda n, i: bell(midi(n), 0.3, 0.08))
    elif element == 2:  # thunder: a crack and a rumble
        out = highpass(noise(0.05, 520 + index, decay=0.01), 1500.0)
        mix(out, lowpass(noise(0.6, 530 + index, decay=0.2), 500.0), at=0.02)
    else:  # wind: a rising gust
        out = swoosh(0.45, rng.uniform(300.0, 600.0), rng.uniform(2500.0, 4000.0), 540 + index)
    return effect(out, 0.6)


def etc_sound(index):
    if index == 0:  # the horn: a boss comes, a level starts
        out = []
        for f, gain in ((110.0, 1.0), (164.8, 0.7), (220.0, 0.45)):
            mix(out, tone(f, 1.6, "saw", attack=0.18, decay=0.5, hold=0.6, vibrato=0.006, vib_rate=5.0), gain=gain)
        out = lowpass(out, 1100.0)
        mix(out, thump(80.0, 0.6, 30.0), gain=0.8)
        return effect(out, 0.75)
    # a short rising call
    return effect(sequence([67, 72, 79], 0.09, lambda n, i: lowpass(tone(midi(n), 0.25, "saw", decay=0.12), 2500.0)), 0.6)


def footstep():
    out = lowpass(noise(0.07, 900, decay=0.015), 700.0)
    mix(out, thump(90.0, 0.06, 50.0), gain=0.5)
    return effect(out, 0.5)


# ---- music ----------------------------------------------------------------------------------------

SCALES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10], "dorian": [0, 2, 3, 5, 7, 9, 10],
          "phrygian": [0, 1, 3, 5, 7, 8, 10], "lydian": [0, 2, 4, 6, 7, 9, 11], "harmonic": [0, 2, 3, 5, 7, 8, 11]}

# Drum patterns over the 16 steps of a bar: kick, snare, hat, and a metal tick or a tom.
DRUMS = {
    "none": ("", "", "", ""),
    "soft": ("x...............", "", "..x...x...x...x.", ""),
    "groove": ("x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", ""),
    "drive": ("x...x...x...x...", "....x.......x...", "xxxxxxxxxxxxxxxx", "..............x."),
    "boss": ("x..x..x.x..x..x.", "....x.......x..x", "x.x.x.x.x.x.x.x.", "............xxxx"),
    "march": ("x.......x.......", "....x..x....x...", "x...x...x...x...", ""),
    "mine": ("x.....x.x.......", "....x.......x...", "", "x..x..x..x..x.x."),
    "bounce": ("x.......x.......", "....x.......x...", "..x...x...x...x.", ""),
}

# Each track: tempo, key, scale, chords (scale degrees, one a bar), drums, bass style, the chords'
# instrument, the melody's instrument (none: an arpeggio only) and its seed.
TRACKS = {
    "MainMusic_000": dict(bpm=84, root=62, scale="major", prog=[0, 4, 5, 3], drums="soft", bass="whole",
                          pad="strings", lead="bell", arp=True, seed=1),    # the title
    "MainMusic_001": dict(bpm=100, root=65, scale="major", prog=[0, 5, 3, 4], drums="groove", bass="offbeat",
                          pad="organ", lead="pluck", arp=False, seed=2),   # training
    "MainMusic_002": dict(bpm=128, root=57, scale="minor", prog=[0, 5, 2, 6], drums="drive", bass="eighths",
                          pad="strings", lead="square", arp=True, seed=3),  # the stage battle
    "MainMusic_003": dict(bpm=142, root=52, scale="harmonic", prog=[0, 1, 0, 6], drums="boss", bass="eighths",
                          pad="brass", lead="square", arp=False, seed=4),  # the boss
    "MainMusic_004": dict(bpm=110, root=60, scale="minor", prog=[0, 6, 5, 4], drums="mine", bass="quarters",
                          pad="organ", lead="pluck", arp=False, seed=5),   # the mine
    "MainMusic_005": dict(bpm=118, root=55, scale="dorian", prog=[0, 3, 0, 6], drums="groove", bass="eighths",
                          pad="strings", lead="bell", arp=True, seed=6),    # the vault
    "MainMusic_006": dict(bpm=96, root=59, scale="minor", prog=[0, 5, 3, 4], drums="march", bass="whole",
                          pad="strings", lead="bell", arp=True, seed=7),    # the obelisk
    "MainMusic_007": dict(bpm=104, root=62, scale="phrygian", prog=[0, 1, 6, 0], drums="march", bass="quarters",
                          pad="brass", lead="pluck", arp=False, seed=8),   # the ancient room
    "MainMusic_008": dict(bpm=92, root=65, scale="lydian", prog=[0, 1, 4, 0], drums="soft", bass="whole",
                          pad="organ", lead="bell", arp=True, seed=9),      # the temple
    "MainMusic_009": dict(bpm=84, root=61, scale="minor", prog=[0, 5, 6, 4], drums="march", bass="whole",
                          pad="strings", lead="square", arp=False, seed=10),  # the tomb
    "MainMusic_010": dict(bpm=120, root=56, scale="major", prog=[0, 3, 4, 5], drums="drive", bass="offbeat",
                          pad="strings", lead="pluck", arp=True, seed=11),  # the sanctuary
    "ShopMusic_000": dict(bpm=112, root=60, scale="major", prog=[0, 3, 4, 0], drums="bounce", bass="bounce",
                          pad="organ", lead="marimba", arp=False, seed=12),
}
BARS = 8


class Renderer:
    """Renders one track's notes into a loop of `BARS` bars; what sounds past the loop's end comes
    back at its start, so the loop joins without a seam."""

    def __init__(self, bpm):
        self.step = 60.0 / bpm / 4.0  # a sixteenth
        self.length = int(round(self.step * 16 * BARS * RATE))
        self.buf = [0.0] * self.length
        self.cache = {}

    def at(self, step):
        return int(round(step * self.step * RATE))

    def add(self, key, make, step, gain=1.0):
        sound = self.cache.get(key)
        if sound is None:
            sound = self.cache[key] = make()
        start = self.at(step) % self.length
        buf, n = self.buf, self.length
        for i, v in enumerate(sound):
            buf[(start + i) % n] += v * gain


def instrument(name, freq, seconds):
    if name == "bass":
        return lowpass(tone(freq, seconds, "saw", decay=max(0.12, seconds * 0.6), attack=0.004), 500.0)
    if name == "strings":
        out = tone(freq, seconds, "saw", attack=seconds * 0.25, decay=seconds * 0.8, amp=0.5)
        mix(out, tone(freq * 1.005, seconds, "saw", attack=seconds * 0.25, decay=seconds * 0.8, amp=0.5))
        return lowpass(out, 1300.0)
    if name == "organ":
        out = tone(freq, seconds, attack=0.03, decay=seconds * 1.5)
        mix(out, tone(freq * 2.0, seconds, attack=0.03, decay=seconds * 1.2), gain=0.4)
        mix(out, tone(freq * 3.0, seconds, attack=0.03, decay=seconds), gain=0.2)
        return out
    if name == "brass":
        return lowpass(tone(freq, seconds, "saw", attack=0.06, decay=seconds * 0.9, vibrato=0.004), 1000.0)
    if name == "square":
        return lowpass(tone(freq, seconds, "square", attack=0.005, decay=max(0.15, seconds * 0.7), vibrato=0.006,
                            vib_rate=6.0), 2600.0)
    if name == "bell":
        return bell(freq, seconds + 0.4, 0.35)
    if name == "marimba":
        out = tone(freq, seconds + 0.2, decay=0.18, attack=0.001)
        mix(out, tone(freq * 4.0, seconds + 0.2, decay=0.03, attack=0.001), gain=0.3)
        return out
    return pluck(freq, seconds + 0.2, 0.22)


def drum(name):
    if name == "kick":
        return thump(130.0, 0.3, 42.0)
    if name == "snare":
        out = bandpass(noise(0.18, 1001, decay=0.05), 1900.0, q=0.7)
        mix(out, tone(190.0, 0.1, decay=0.03), gain=0.5)
        return out
    if name == "hat":
        return highpass(noise(0.05, 1002, decay=0.012), 6000.0)
    if name == "metal":
        return bell(1900.0, 0.12, 0.03, bright=1.5)
    return tone(160.0, 0.25, to=90.0, decay=0.08)  # tom


def compose(name, spec):
    rng = Rng(spec["seed"] * 7919)
    scale = SCALES[spec["scale"]]
    root = spec["root"]
    r = Renderer(spec["bpm"])
    bar_seconds = r.step * 16

    def pitch(degree, octave=0):
        return root + 12 * (degree // 7 + octave) + scale[degree % 7]

    kick, snare, hat, extra = DRUMS[spec["drums"]]
    boss = spec["drums"] == "boss"
    for bar in range(BARS):
        chord = spec["prog"][bar % len(spec["prog"])]
        base = bar * 16
        # drums
        for s in range(16):
            if kick and kick[s] == "x":
                r.add("kick", lambda: drum("kick"), base + s, 0.9)
            if snare and snare[s] == "x":
                r.add("snare", lambda: drum("snare"), base + s, 0.55)
            if hat and hat[s] == "x":
                r.add("hat", lambda: drum("hat"), base + s, 0.25 if s % 4 else 0.35)
            if extra and extra[s] == "x":
                kind = "metal" if spec["drums"] == "mine" else "tom"
                r.add(kind, lambda k=kind: drum(k), base + s, 0.35)
        # chords
        for k, degree in enumerate((chord, chord + 2, chord + 4)):
            f = midi(pitch(degree))
            r.add(("pad", spec["pad"], f), lambda f=f: instrument(spec["pad"], f, bar_seconds), base, 0.22)
        # bass
        low = midi(pitch(chord, -2))
        style = spec["bass"]
        hits = {"whole": [(0, 16)], "quarters": [(s, 4) for s in range(0, 16, 4)],
                "eighths": [(s, 2) for s in range(0, 16, 2)], "offbeat": [(0, 3), (6, 2), (8, 3), (14, 2)],
                "bounce": [(0, 3), (4, 2), (8, 3), (12, 2)]}[style]
        for k, (s, length) in enumerate(hits):
            f = low * (2.0 if style == "bounce" and k % 2 else 1.0)
            r.add(("bass", f, length), lambda f=f, l=length: instrument("bass", f, l * r.step), base + s, 0.5)
        if boss and bar % 2 == 1:
            for s in (12, 14):
                f = midi(pitch(chord, -1))
                r.add(("stab", f), lambda f=f: instrument("brass", f, r.step * 1.5), base + s, 0.35)
        # arpeggio
        if spec["arp"]:
            tones = [pitch(chord + d, 1) for d in (0, 2, 4, 7)]
            for s in range(0, 16, 2):
                f = midi(tones[(s // 2) % len(tones)])
                r.add(("arp", f), lambda f=f: bell(f, r.step * 3, 0.12, amp=0.6), base + s, 0.16)
    melody(r, spec, rng, pitch)
    out = normalize(r.buf, 1.0)
    # a little glue: loud peaks round off, the quiet parts stay
    out = [math.tanh(1.6 * v) / math.tanh(1.6) for v in out]
    return normalize(out, 0.5)


def melody(r, spec, rng, pitch):
    """A phrase of four bars, played twice: chord tones on the strong steps, steps of the scale
    between them, the second time ending on the key's root."""
    lead = spec["lead"]
    rhythms = [[0, 4, 6, 8, 12], [0, 3, 6, 8, 10, 12], [0, 2, 4, 8, 12, 14], [0, 6, 8, 12]]
    phrase = []
    degree = 7
    for bar in range(4):
        chord = spec["prog"][bar % len(spec["prog"])]
        rhythm = rhythms[rng.below(len(rhythms))]
        for k, s in enumerate(rhythm):
            if s % 4 == 0:
                choices = [chord + 7, chord + 9, chord + 11, chord + 14]
                degree = min(choices, key=lambda d: abs(d - degree) + rng.random() * 2)
            else:
                degree += rng.choice([-1, 1, 1, 2, -2])
            degree = max(3, min(16, degree))
            end = rhythm[k + 1] if k + 1 < len(rhythm) else 16
            phrase.append((bar * 16 + s, end - s, degree))
    for rep in range(2):
        for i, (s, length, degree) in enumerate(phrase):
            if rep == 1 and i == len(phrase) - 1:
                degree = 7 if degree < 11 else 14
            f = midi(pitch(degree))
            seconds = length * r.step
            r.add(("lead", f, length), lambda f=f, t=seconds: instrument(lead, f, t), rep * 64 + s, 0.3)


def ambience(index):
    """Loops of the surroundings: wind, a dripping cave, insects at night."""
    seconds = 8.0
    extra = 0.5
    total = frames(seconds)
    rng = Rng(600 + index)
    if index == 0:
        raw = noise(seconds + extra, 601)
        out = [0.0] * len(raw)
        y = 0.0
        for i, x in enumerate(raw):
            cutoff = 380.0 + 260.0 * math.sin(TAU * i / total) + 120.0 * math.sin(TAU * 3 * i / total)
            y += (1.0 - math.exp(-TAU * cutoff / RATE)) * (x - y)
            out[i] = y
    elif index == 1:
        out = lowpass(noise(seconds + extra, 602), 160.0)
        for k in range(9):
            at = rng.uniform(0.0, seconds)
            f = rng.uniform(900.0, 1700.0)
            mix(out, tone(f, 0.12, to=f * 1.6, decay=0.03), at=at, gain=0.25)
    else:
        out = lowpass(noise(seconds + extra, 603), 400.0)
        out = [v * 0.3 for v in out]
        for k in range(24):
            at = rng.uniform(0.0, seconds)
            chirp = tone(4200.0 + rng.uniform(-300.0, 300.0), 0.05, decay=0.015)
            for j in range(3):
                mix(out, chirp, at=at + j * 0.06, gain=0.12)
    out = out[:total + frames(extra)]
    # the tail fades into the head, so the loop joins without a seam
    join = frames(extra)
    loop = out[:total]
    for i in range(join):
        w = i / join
        loop[i] = out[total + i] * (1.0 - w) + loop[i] * w
    return normalize(loop, 0.45)


# ---- files ----------------------------------------------------------------------------------------

IMA_STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88, 97,
    107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724,
    796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026,
    4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500,
    20350, 22385, 24623, 27086, 29794, 32767]
IMA_INDEX = [-1, -1, -1, -1, 2, 4, 6, 8]
BLOCK = 512
SAMPLES_PER_BLOCK = (BLOCK - 4) * 2 + 1


def ima_adpcm(samples):
    """Mono IMA ADPCM blocks: each a header with its first sample and step index, then 4-bit codes."""
    out = bytearray()
    index = 0
    for b in range(0, len(samples), SAMPLES_PER_BLOCK):
        block = samples[b:b + SAMPLES_PER_BLOCK]
        predicted = block[0]
        out += struct.pack("<hBB", predicted, index, 0)
        codes = []
        for s in block[1:]:
            step = IMA_STEPS[index]
            diff = s - predicted
            code = 0
            if diff < 0:
                code = 8
                diff = -diff
            delta = step >> 3
            if diff >= step:
                code |= 4
                diff -= step
                delta += step
            step >>= 1
            if diff >= step:
                code |= 2
                diff -= step
                delta += step
            step >>= 1
            if diff >= step:
                code |= 1
                delta += step
            predicted = predicted - delta if code & 8 else predicted + delta
            predicted = -32768 if predicted < -32768 else (32767 if predicted > 32767 else predicted)
            index += IMA_INDEX[code & 7]
            index = 0 if index < 0 else (88 if index > 88 else index)
            codes.append(code)
        if len(codes) % 2:
            codes.append(0)
        for i in range(0, len(codes), 2):
            out.append(codes[i] | (codes[i + 1] << 4))
    return bytes(out)


def write_wav(path, buf):
    samples = [max(-32767, min(32767, int(round(v * 32767.0)))) for v in buf]
    data = ima_adpcm(samples)
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, RATE, RATE * BLOCK // SAMPLES_PER_BLOCK, BLOCK, 4, 2, SAMPLES_PER_BLOCK)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"fact" + struct.pack("<II", 4, len(samples))
    body += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def clip_sound(name):
    """The sound of a clip, by the bank its name comes from and its index there."""
    if name in TRACKS:
        return compose(name, TRACKS[name])
    if name == "000_PlayerFootstep":
        return footstep()
    bank, _, number = name.rpartition("_")
    index = int(number)
    makers = {"UI": ui_sound, "Player": player_sound, "Enemy": enemy_sound, "Projectile": projectile_sound,
              "Hit": hit_sound, "Explosion": explosion_sound, "Skill": skill_sound, "Etc": etc_sound,
              "Ambience": ambience}
    if bank not in makers:
        raise SystemExit("generate_sounds: no sound is designed for the clip %s" % name)
    return makers[bank](index)


def clip_names():
    with open(BANKS, encoding="utf-8") as f:
        banks = json.load(f)
    names = []
    for bank in banks.values():
        for clip in bank["sounds"] if isinstance(bank, dict) else bank:
            if clip not in names:
                names.append(clip)
    return names


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    out = ap.parse_args().out
    os.makedirs(out, exist_ok=True)
    names = clip_names()
    for stale in sorted(os.listdir(out)):
        if stale.endswith(".wav") and stale[:-4] not in names:
            os.remove(os.path.join(out, stale))
    total = 0
    for name in names:
        path = os.path.join(out, name + ".wav")
        write_wav(path, clip_sound(name))
        total += os.path.getsize(path)
    print("wrote %d sounds (%.1f MB) to %s" % (len(names), total / 1e6, out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
