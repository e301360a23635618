"""Small synthesis toolkit for the game's sounds: pure python3, no numpy.

Signals are plain lists of floats in -1..1. Every random source takes an
explicit seed so a rerun writes the same bytes. sox is used for the effects
that are tedious to write by hand (reverb, steep filters); it runs with -R so
its own random numbers repeat too.
"""
import array
import math
import os
import random
import subprocess
import tempfile
import wave

TWO_PI = 2.0 * math.pi


def n_of(sec, sr):
    return max(1, int(round(sec * sr)))


# --- pitch -----------------------------------------------------------------

_LETTER = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_midi(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    i, acc = 1, 0
    while name[i] in "#b":
        acc += 1 if name[i] == "#" else -1
        i += 1
    return 12 * (int(name[i:]) + 1) + _LETTER[name[0]] + acc


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def hz(name):
    return midi_hz(note_midi(name))


# --- generators -------------------------------------------------------------

def zeros(n):
    return [0.0] * n


def noise(n, seed):
    r = random.Random(seed)
    u = r.uniform
    return [u(-1.0, 1.0) for _ in range(n)]


def damped(freq, dur, sr, amp=1.0, decay=5.0, phase=0.0):
    """amp * exp(-decay*t) * sin(2*pi*f*t + phase) by a two-pole recurrence
    (one multiply-add per sample, so long note lists stay fast)."""
    n = n_of(dur, sr)
    out = [0.0] * n
    if freq >= sr * 0.45 or amp == 0.0:
        return out
    w = TWO_PI * freq / sr
    r = math.exp(-decay / sr)
    c1 = 2.0 * r * math.cos(w)
    c2 = r * r
    y0 = amp * math.sin(phase)
    y1 = amp * r * math.sin(w + phase)
    out[0] = y0
    if n > 1:
        out[1] = y1
    for i in range(2, n):
        y0, y1 = y1, c1 * y1 - c2 * y0
        out[i] = y1
    return out


def partials(freq, dur, sr, parts, attack=0.002):
    """Sum of damped partials: parts = [(ratio, amp, decay_per_s), ...]."""
    n = n_of(dur, sr)
    out = [0.0] * n
    for ratio, amp, dec in parts:
        p = damped(freq * ratio, dur, sr, amp, dec)
        for i in range(n):
            out[i] += p[i]
    # Fade the cut-off so a partial still ringing at the end does not click.
    ramp(out, sr, attack, min(0.02, dur * 0.25))
    return out


def sweep(f0, f1, dur, sr, t_sweep=None, amp=1.0, curve=1.0):
    """Sine gliding exponentially from f0 to f1 over t_sweep (default: all)."""
    n = n_of(dur, sr)
    ns = n_of(t_sweep if t_sweep is not None else dur, sr)
    out = [0.0] * n
    ph = 0.0
    ratio = f1 / f0
    for i in range(n):
        a = min(1.0, i / ns) ** curve
        f = f0 * ratio ** a
        out[i] = amp * math.sin(ph)
        ph += TWO_PI * f / sr
    return out


def wavetable(harmonics, size=4096):
    """One period of a waveform given [(k, amp), ...], peak-normalised."""
    t = [0.0] * size
    for k, a in harmonics:
        w = TWO_PI * k / size
        for i in range(size):
            t[i] += a * math.sin(w * i)
    m = max(abs(v) for v in t) or 1.0
    return [v / m for v in t]


def table_osc(table, freq, n, sr, phase=0.0):
    size = len(table)
    inc = freq * size / sr
    ph = (phase % 1.0) * size
    out = [0.0] * n
    for i in range(n):
        out[i] = table[int(ph)]
        ph += inc
        if ph >= size:
            ph -= size
    return out


# --- envelopes and shaping --------------------------------------------------

def ramp(x, sr, fade_in, fade_out):
    """Linear fade in and raised-cosine fade out, in place."""
    n = len(x)
    a = min(n, int(fade_in * sr))
    for i in range(a):
        x[i] *= i / a
    b = min(n, int(fade_out * sr))
    for i in range(b):
        g = 0.5 + 0.5 * math.cos(math.pi * (i + 1) / b)
        x[n - b + i] *= g
    return x


def exp_env(n, sr, tau, attack=0.0):
    a = int(attack * sr)
    k = math.exp(-1.0 / (tau * sr))
    out = [0.0] * n
    g = 1.0
    for i in range(n):
        if i < a:
            out[i] = i / a
        else:
            out[i] = g
            g *= k
    return out


def adsr(n, sr, attack, decay, sustain, release_at, release):
    """Envelope with linear attack, exponential decay to sustain, and an
    exponential release starting at release_at seconds."""
    out = [0.0] * n
    a = max(1, int(attack * sr))
    r0 = int(release_at * sr)
    kd = math.exp(-1.0 / max(1e-4, decay * sr))
    kr = math.exp(-1.0 / max(1e-4, release * sr))
    level = 0.0
    for i in range(n):
        if i < a:
            level = i / a
        elif i < r0:
            level = sustain + (level - sustain) * kd
        else:
            level *= kr
        out[i] = level
    return out


def mul(x, e):
    return [a * b for a, b in zip(x, e)]


def scale(x, g):
    return [v * g for v in x]


def mix_into(dst, src, start, gain=1.0, wrap=False):
    """Add src into dst at sample `start`; with wrap the tail folds round to
    the head, which is how loops stay seamless."""
    n = len(dst)
    if wrap:
        for i, v in enumerate(src):
            dst[(start + i) % n] += v * gain
    else:
        end = min(n, start + len(src))
        for i in range(max(0, start), end):
            dst[i] += src[i - start] * gain
    return dst


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


# --- filters ----------------------------------------------------------------

def lp1(x, fc, sr):
    a = math.exp(-TWO_PI * fc / sr)
    y, out = 0.0, [0.0] * len(x)
    for i, v in enumerate(x):
        y = (1.0 - a) * v + a * y
        out[i] = y
    return out


def hp1(x, fc, sr):
    lo = lp1(x, fc, sr)
    return [a - b for a, b in zip(x, lo)]


def _biquad_coeffs(kind, f, q, sr):
    w = TWO_PI * min(f, sr * 0.45) / sr
    cw, sw = math.cos(w), math.sin(w)
    al = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bp":  # 0 dB peak gain
        b0, b1, b2 = al, 0.0, -al
    else:
        raise ValueError(kind)
    a0, a1, a2 = 1 + al, -2 * cw, 1 - al
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def biquad(x, kind, f, q, sr, f_end=None, step=16):
    """RBJ biquad; with f_end the centre glides exponentially from f to
    f_end across the signal (coefficients refreshed every `step` samples)."""
    n = len(x)
    out = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    c = _biquad_coeffs(kind, f, q, sr)
    for i in range(n):
        if f_end is not None and i % step == 0:
            c = _biquad_coeffs(kind, f * (f_end / f) ** (i / max(1, n - 1)), q, sr)
        b0, b1, b2, a1, a2 = c
        v = x[i]
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def biquad_path(x, kind, freqs, q, sr, step=16):
    """Biquad whose frequency follows freqs(t_fraction) -> Hz."""
    n = len(x)
    out = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    c = None
    for i in range(n):
        if i % step == 0:
            c = _biquad_coeffs(kind, freqs(i / max(1, n - 1)), q, sr)
        b0, b1, b2, a1, a2 = c
        v = x[i]
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def circular(fn, x):
    """Run a time-invariant process on a loop so that its state at the loop
    point matches: process three periods, keep the middle one."""
    n = len(x)
    y = fn(x + x + x)
    return list(y[n:2 * n])


def dc_block(x, sr, fc=15.0):
    return hp1(x, fc, sr)


def remove_mean(x):
    m = sum(x) / len(x)
    return [v - m for v in x]


# --- sox bridge -------------------------------------------------------------

def sox(x, sr, effects, out_sr=None):
    """Pipe a float signal through sox effects and read it back."""
    out_sr = out_sr or sr
    with tempfile.TemporaryDirectory() as d:
        src, dst = os.path.join(d, "in.f32"), os.path.join(d, "out.f32")
        with open(src, "wb") as f:
            array.array("f", x).tofile(f)
        cmd = ["sox", "-R", "-D", "-V1", "-t", "f32", "-r", str(sr), "-c", "1", src,
               "-t", "f32", "-r", str(out_sr), "-c", "1", dst] + list(effects)
        subprocess.run(cmd, check=True)
        return read_f32(dst)


def read_f32(path):
    a = array.array("f")
    with open(path, "rb") as f:
        data = f.read()
    a.frombytes(data[: len(data) // 4 * 4])
    return list(a)


def sox_loop(x, sr, effects):
    """sox effects applied to a loop without a seam (see `circular`)."""
    return circular(lambda y: sox(y, sr, effects), x)


# --- level ------------------------------------------------------------------

def db(v):
    return 20.0 * math.log10(max(v, 1e-12))


def gated_rms_db(x, sr, block=0.01, gate_db=-20.0):
    """RMS over the blocks within gate_db of the loudest block: a rough,
    length-independent stand-in for loudness that treats a 40 ms click and
    a 30 s loop alike."""
    b = max(1, int(block * sr))
    en = []
    for i in range(0, len(x), b):
        seg = x[i:i + b]
        en.append(sum(v * v for v in seg) / len(seg))
    top = max(en)
    if top <= 0.0:
        return -120.0
    thr = top * 10.0 ** (gate_db / 10.0)
    sel = [e for e in en if e >= thr]
    return 10.0 * math.log10(sum(sel) / len(sel))


def normalise(x, sr, target_db, peak_db=-1.5, block=0.01):
    """Gain to the target loudness, but never past peak_db."""
    level = gated_rms_db(x, sr, block)
    g = 10.0 ** ((target_db - level) / 20.0)
    peak = max(abs(v) for v in x) or 1.0
    g = min(g, 10.0 ** (peak_db / 20.0) / peak)
    return [v * g for v in x]


def trim_tail(x, sr, floor_db=-60.0, keep=0.005):
    """Drop the near-silent end (relative to the peak)."""
    peak = max(abs(v) for v in x) or 1.0
    thr = peak * 10.0 ** (floor_db / 20.0)
    end = len(x)
    while end > 1 and abs(x[end - 1]) < thr:
        end -= 1
    return x[:min(len(x), end + int(keep * sr))]


def trim_head(x, floor=1e-4):
    start = 0
    while start < len(x) - 1 and abs(x[start]) < floor:
        start += 1
    return x[start:]


# --- output -----------------------------------------------------------------

def write_wav(path, x, sr):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    a = array.array("h", (max(-32767, min(32767, int(round(v * 32767.0)))) for v in x))
    if array.array("h", [1]).tobytes()[0] != 1:
        a.byteswap()  # WAV is little-endian
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(a.tobytes())
