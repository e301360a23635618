"""The two background loops (22.05 kHz mono).

Every note is written into a circular buffer one loop long, so the release
of the last bar rings on into the first; the effect buses go through sox
three loops at a time and keep the middle one. Together that makes the loop
point inaudible.
"""
import math

from dsp import (adsr, biquad, damped, exp_env, hp1, midi_hz, mix_into, mul, n_of, noise,
                 note_midi, partials, ramp, sox_loop, sweep, table_osc, wavetable, zeros)

SR = 22050

PAD_TABLE = wavetable([(k, 1.0 / k ** 1.8) for k in range(1, 7)])
ORGAN_TABLE = wavetable([(1, 1.0), (2, 0.35), (3, 0.15), (4, 0.08)])


def parse_bar(text):
    """Eight eighth-note slots: a note name starts a note, '-' holds the
    previous one, '.' rests. Returns [(slot, length_in_slots, midi)]."""
    out = []
    for i, tok in enumerate(text.split()):
        if tok == "-":
            if out and out[-1][0] + out[-1][1] == i:
                out[-1] = (out[-1][0], out[-1][1] + 1, out[-1][2])
        elif tok != ".":
            out.append((i, 1, note_midi(tok)))
    return out


# --- instruments ------------------------------------------------------------

def pluck(m, hold, amp):
    f = midi_hz(m)
    dur = hold + 0.5
    x = partials(f, dur, SR, [(k, amp / k ** 1.5, 4.0 + 3.0 * k) for k in range(1, 7)], attack=0.003)
    rel = n_of(hold + 0.05, SR)
    k = math.exp(-1.0 / (0.08 * SR))
    g = 1.0
    for i in range(rel, len(x)):
        g *= k
        x[i] *= g
    return x


def mallet(m, amp, tau=0.35):
    f = midi_hz(m)
    d = 1.0 / tau
    return partials(f, tau * 4, SR, [(1.0, amp, d), (3.93, amp * 0.25, d * 4), (9.2, amp * 0.05, d * 9)],
                    attack=0.001)


def pad_note(m, dur, amp, table=PAD_TABLE, detune=0.004, attack=0.35, release=0.9):
    n = n_of(dur + release * 2.5, SR)
    f = midi_hz(m)
    a = table_osc(table, f * (1 + detune), n, SR, 0.0)
    b = table_osc(table, f * (1 - detune), n, SR, 0.37)
    env = adsr(n, SR, attack, 0.6, 0.8, dur, release)
    return ramp([amp * e * (x + y) * 0.5 for x, y, e in zip(a, b, env)], SR, 0.0, 0.3)


def bass_note(m, dur, amp):
    n = n_of(dur + 0.15, SR)
    f = midi_hz(m)
    x = [math.sin(2 * math.pi * f * i / SR) + 0.3 * math.sin(4 * math.pi * f * i / SR) for i in range(n)]
    env = adsr(n, SR, 0.006, 0.25, 0.55, dur, 0.05)
    return ramp([amp * a * e for a, e in zip(x, env)], SR, 0.0, 0.03)


def kick(amp):
    d = 0.3
    x = sweep(150, 48, d, SR, 0.05, amp)
    return ramp(mul(x, exp_env(len(x), SR, 0.09, 0.002)), SR, 0.0, 0.05)


def hat(amp, seed, tau=0.012):
    n = n_of(0.08, SR)
    x = hp1(hp1(noise(n, seed), 6000, SR), 6000, SR)
    return mul(x, exp_env(n, SR, tau, 0.0005))


def rim(amp, seed):
    n = n_of(0.15, SR)
    x = biquad(noise(n, seed), "bp", 1800, 1.0, SR)
    x = mul(x, exp_env(n, SR, 0.03, 0.001))
    t = damped(330, 0.15, SR, 0.5, 60.0)
    return [amp * (2.0 * a + b) for a, b in zip(x, t)]


def shaker(amp, seed):
    n = n_of(0.07, SR)
    x = biquad(noise(n, seed), "bp", 7000, 0.9, SR)
    env = adsr(n, SR, 0.012, 0.02, 0.0, 0.03, 0.01)
    return [amp * a * e for a, e in zip(x, env)]


# --- arrangement helpers ----------------------------------------------------

class Song:
    def __init__(self, bpm, bars):
        self.beat = 60.0 / bpm
        self.bar = 4 * self.beat
        self.length = n_of(self.bar * bars, SR)
        self.bus = {k: zeros(self.length) for k in ("pad", "lead", "bass", "drums")}

    def at(self, bar, beat):
        return n_of(bar * self.bar + beat * self.beat, SR) % self.length

    def put(self, bus, sig, bar, beat, gain=1.0):
        mix_into(self.bus[bus], sig, self.at(bar, beat), gain, wrap=True)

    def mixdown(self, fx, gains):
        out = zeros(self.length)
        for name, sig in self.bus.items():
            chain = fx.get(name)
            if chain:
                sig = sox_loop(sig, SR, chain)
            g = gains.get(name, 1.0)
            for i, v in enumerate(sig):
                out[i] += v * g
        m = sum(out) / len(out)  # loop-safe DC removal
        return [v - m for v in out]


def chord_midis(root, quality):
    steps = {"maj": (0, 4, 7), "min": (0, 3, 7)}[quality]
    return [note_midi(root) + s for s in steps]


PAD_FX = ["lowpass", "2200", "reverb", "60", "50", "80", "100", "0", "-3", "channels", "1"]
LEAD_FX = ["reverb", "40", "50", "60", "100", "0", "-6", "channels", "1"]
DRUM_FX = ["reverb", "15", "50", "30", "100", "0", "-10", "channels", "1"]


# --- track 1: calm C major, I-V-vi-IV --------------------------------------

TRACK1_CHORDS = [("C4", "maj", "C3"), ("G3", "maj", "G2"), ("A3", "min", "A2"), ("F3", "maj", "F2")]
TRACK1_MELODY = [
    "E5 - G5 - C6 - - G5", "B5 - D6 B5 G5 - - -", "A5 - C6 - E6 - C6 -", "A5 - - G5 F5 - E5 -",
    "G5 E5 G5 C6 - - D6 -", "D6 - B5 - G5 - D6 -", "E6 - - D6 C6 - A5 -", "C6 - A5 - G5 - - .",
    "C6 - - - E6 - G6 -", "D6 - - - B5 - D6 -", "C6 - E6 - A6 - - -", "G6 - F6 - E6 - C6 -",
    "E6 - D6 - C6 - G5 -", "B5 - - C6 D6 - - -", "C6 - A5 - E5 - A5 -", "F5 - A5 - C6 - G5 -",
]


def track1():
    s = Song(100, 16)
    e = s.beat / 2
    for bar in range(16):
        root, q, bass = TRACK1_CHORDS[bar % 4]
        for m in chord_midis(root, q):
            s.put("pad", pad_note(m, s.bar * 0.95, 0.16), bar, 0)
        b = note_midi(bass)
        s.put("bass", bass_note(b, s.beat * 1.4, 0.35), bar, 0)
        s.put("bass", bass_note(b + 7, s.beat * 0.9, 0.25), bar, 2)
        s.put("bass", bass_note(b + 12, s.beat * 0.4, 0.2), bar, 3.5)
        for slot, length, m in parse_bar(TRACK1_MELODY[bar]):
            s.put("lead", pluck(m, length * e, 0.32), bar, slot / 2)
        if bar >= 8:  # second half: a soft broken-chord counter line
            tones = chord_midis(root, q)
            for k in range(8):
                m = tones[[0, 1, 2, 1][k % 4]] + 12
                s.put("lead", mallet(m, 0.07, 0.25), bar, k / 2)
        for beat in (0, 2):
            s.put("drums", kick(0.5), bar, beat)
        s.put("drums", kick(0.25), bar, 2.5)
        for beat in (1, 3):
            s.put("drums", rim(0.16, bar * 7 + beat), bar, beat)
        for k in range(8):
            s.put("drums", hat(0.06 if k % 2 else 0.09, 1000 + bar * 8 + k), bar, k / 2)
    # Tune up front, the beat well behind it.
    return s.mixdown({"pad": PAD_FX, "lead": LEAD_FX, "drums": DRUM_FX},
                     {"pad": 0.8, "lead": 1.6, "bass": 0.7, "drums": 0.6})


# --- track 2: lively G major, I-vi-IV-V, mallets ----------------------------

TRACK2_CHORDS = [("G3", "maj", "G2"), ("E3", "min", "E2"), ("C4", "maj", "C3"), ("D3", "maj", "D3")]
TRACK2_MELODY = [
    "G5 . B5 . D6 - B5 .", "E6 . D6 . B5 - G5 .", "E5 G5 C6 - E6 - D6 C6", "D6 - A5 - F#5 - A5 .",
    "B5 . G5 . D6 . B5 D6", "G6 - E6 - D6 . B5 .", "C6 E6 G6 - E6 . C6 .", "D6 - - - F#6 - - .",
    "G6 . D6 . B5 . D6 .", "E6 . B5 . G5 . B5 .", "C6 . E6 . G6 - E6 .", "F#6 - E6 - D6 - A5 .",
    "B5 D6 G6 - D6 B5 G5 .", "B5 - E6 - G6 - E6 .", "E6 - D6 - C6 - E6 .", "D6 - - - A5 - F#5 .",
]


def track2():
    s = Song(116, 16)
    for bar in range(16):
        root, q, bass = TRACK2_CHORDS[bar % 4]
        tones = chord_midis(root, q)
        for m in tones:
            s.put("pad", pad_note(m + 12, s.bar * 0.9, 0.09, ORGAN_TABLE, 0.003, 0.5, 1.0), bar, 0)
        b = note_midi(bass)
        for beat, off, g in ((0, 0, 0.35), (1.5, 12, 0.2), (2, 7, 0.28), (3, 0, 0.22), (3.5, 12, 0.18)):
            s.put("bass", bass_note(b + off, s.beat * 0.45, g), bar, beat)
        for slot, length, m in parse_bar(TRACK2_MELODY[bar]):
            s.put("lead", mallet(m, 0.3, 0.3 + 0.08 * length), bar, slot / 2)
        if bar % 2 == 1 or bar >= 8:  # bell arpeggio answering the tune
            for k, idx in enumerate((0, 1, 2, 1)):
                s.put("lead", mallet(tones[idx] + 24, 0.05, 0.4), bar, 2 + k * 0.5)
        s.put("drums", kick(0.45), bar, 0)
        s.put("drums", kick(0.3), bar, 1.5)
        s.put("drums", kick(0.4), bar, 2)
        for beat in (1, 3):
            s.put("drums", rim(0.13, 500 + bar * 4 + beat), bar, beat)
        for k in range(16):
            g = 0.09 if k % 4 == 2 else 0.05
            s.put("drums", shaker(g, 2000 + bar * 16 + k), bar, k / 4)
    return s.mixdown({"pad": PAD_FX, "lead": LEAD_FX, "drums": DRUM_FX},
                     {"bass": 0.7, "drums": 0.75})


TRACKS = {"track1": track1, "track2": track2}
