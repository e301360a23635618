"""Recipes for the short effects (44.1 kHz). Each returns (signal, kind):
kind "oneshot" gets trimmed and faded, "loop" is left seam-free as built."""
import math
import random

from dsp import (adsr, biquad, biquad_path, circular, damped, exp_env, hz, lp1, hp1,
                 mix_into, mul, n_of, noise, partials, ramp, scale, sox, sox_loop,
                 sweep, zeros)

SR = 44100


# --- building blocks --------------------------------------------------------

def bell(freq, dur, amp=1.0, tau=0.45):
    """Glassy bell: slightly inharmonic partials, upper ones dying first."""
    d = 1.0 / tau
    return partials(freq, dur, SR, [(1.0, amp, d), (2.0, amp * 0.35, d * 1.8),
                                    (3.01, amp * 0.18, d * 2.6), (4.17, amp * 0.12, d * 3.5),
                                    (5.43, amp * 0.06, d * 5.0)], attack=0.001)


def celeste(freq, dur, amp=1.0, tau=0.3):
    d = 1.0 / tau
    return partials(freq, dur, SR, [(1.0, amp, d), (4.0, amp * 0.22, d * 3.0),
                                    (2.0, amp * 0.15, d * 2.0)], attack=0.001)


def marimba(freq, dur, amp=1.0, tau=0.22):
    d = 1.0 / tau
    return partials(freq, dur, SR, [(1.0, amp, d), (3.93, amp * 0.3, d * 3.5),
                                    (9.2, amp * 0.08, d * 8.0)], attack=0.001)


def pluck(freq, dur, amp=1.0, tau=0.25):
    d = 1.0 / tau
    return partials(freq, dur, SR, [(k, amp / k ** 1.4, d * (0.7 + 0.5 * k)) for k in range(1, 7)],
                    attack=0.002)


def blip(f0, f1, dur, t_sweep, tau, amp=1.0, attack=0.001):
    s = mul(sweep(f0, f1, dur, SR, t_sweep, amp), exp_env(n_of(dur, SR), SR, tau, attack))
    return ramp(s, SR, 0.0, min(0.01, dur * 0.2))


def burst(n, seed, kind, f, q, tau, attack=0.0005, f_end=None):
    x = biquad(noise(n, seed), kind, f, q, SR, f_end)
    return mul(x, exp_env(n, SR, tau, attack))


def reverb(x, amount=30, room=40, wet_db=-6, tail=0.5):
    """sox reverb with room for the tail to ring out."""
    return sox(x + zeros(n_of(tail, SR)), SR,
               ["reverb", str(amount), "50", str(room), "100", "0", str(wet_db), "channels", "1"])


def seq(events, total):
    # Never cut an event short: the buffer grows to fit the last tail.
    end = max([n_of(total, SR)] + [n_of(t, SR) + len(sig) for t, sig, _ in events])
    out = zeros(end)
    for t, sig, g in events:
        mix_into(out, sig, n_of(t, SR) if t > 0 else 0, g)
    return out


# --- clicks and pops --------------------------------------------------------

def click():
    d = 0.05
    n = n_of(d, SR)
    body = blip(2600, 1500, d, 0.012, 0.007)
    ring = damped(4100, d, SR, 0.25, 420.0)
    tick = burst(n, 11, "hp", 3000, 0.7, 0.0015)
    return [a + b + 0.35 * c for a, b, c in zip(body, ring, tick)], "oneshot"


def soft_click(freq):
    def make():
        d = 0.09
        body = blip(freq * 1.18, freq, d, 0.008, 0.016, attack=0.0008)
        over = mul(sweep(freq * 2.0, freq * 2.0, d, SR), exp_env(n_of(d, SR), SR, 0.006))
        x = [a + 0.15 * b for a, b in zip(body, over)]
        return lp1(x, 5000, SR), "oneshot"
    return make


def bubble_pop():
    d = 0.11
    x = blip(330, 1350, d, 0.06, 0.028, attack=0.002)
    x = mix_into(x, blip(900, 1900, 0.03, 0.02, 0.006, 0.25), n_of(0.055, SR))
    return x, "oneshot"


def item_pop():
    d = 0.12
    x = blip(600, 1800, d, 0.03, 0.02, attack=0.001)
    mix_into(x, blip(1100, 2300, 0.05, 0.02, 0.012, 0.5), n_of(0.045, SR))
    return x, "oneshot"


def tool_pickup():
    x = seq([(0.0, mul(marimba(740, 0.08, tau=0.03), exp_env(n_of(0.08, SR), SR, 0.04)), 1.0),
             (0.045, marimba(1110, 0.085, tau=0.03), 0.9)], 0.13)
    x = [a + b for a, b in zip(x, blip(500, 900, 0.13, 0.05, 0.03, 0.3))]
    return x, "oneshot"


def tool_putdown():
    d = 0.14
    n = n_of(d, SR)
    thud = blip(190, 68, d, 0.06, 0.04, attack=0.002)
    dull = lp1(lp1(mul(noise(n, 21), exp_env(n, SR, 0.014, 0.001)), 700, SR), 700, SR)
    tock = damped(430, d, SR, 0.2, 80.0)
    return [a + 1.6 * b + c for a, b, c in zip(thud, dull, tock)], "oneshot"


def squish(seed, dur, f0, f1, q, tau, wet=0.4, attack=0.004):
    """Wet squish: resonant noise gliding down plus a soft low body."""
    n = n_of(dur, SR)
    x = biquad(noise(n, seed), "bp", f0, q, SR, f1)
    x = mul(x, exp_env(n, SR, tau, attack))
    body = blip(280, 150, dur, dur * 0.8, tau * 1.2, wet, attack)
    return [a * 2.2 + b for a, b in zip(x, body)]


def pimple_hit():
    return squish(31, 0.14, 1800, 480, 4.0, 0.035), "oneshot"


def pimple_damaged():
    d = 0.34
    x = squish(41, d, 2600, 330, 6.0, 0.09, wet=0.5, attack=0.006)
    r = random.Random(42)
    for _ in range(9):  # small wet crackles along the squish
        t = r.uniform(0.03, 0.22)
        f = r.uniform(900, 2200)
        mix_into(x, blip(f, f * 1.6, 0.02, 0.015, 0.005, r.uniform(0.15, 0.3)), n_of(t, SR))
    mix_into(x, blip(300, 950, 0.06, 0.03, 0.02, 0.9), 0)
    return x, "oneshot"


def extraction_pop():
    d = 0.14
    n = n_of(d, SR)
    pop = blip(220, 1150, d, 0.025, 0.03, attack=0.0008)
    snap = burst(n, 51, "hp", 2000, 0.8, 0.003)
    x = [a + 0.5 * b for a, b in zip(pop, snap)]
    mix_into(x, scale(squish(52, 0.07, 1200, 600, 3.0, 0.018, wet=0.2), 0.35), n_of(0.04, SR))
    return x, "oneshot"


def cream_squeeze():
    d = 0.5
    n = n_of(d, SR)
    air = lp1(noise(n, 61), 1500, SR)
    x = biquad_path(air, "bp", lambda a: 380 + 700 * math.sin(math.pi * min(1.0, a * 1.3)), 2.5, SR)
    x = mul(x, adsr(n, SR, 0.12, 0.1, 0.8, 0.32, 0.05))
    gurgle = sweep(150, 110, d, SR, d, 0.12)
    wob = [1.0 + 0.5 * math.sin(TWO * 9.0 * i / SR) for i in range(n)]
    g = mul(mul(gurgle, wob), adsr(n, SR, 0.08, 0.1, 0.7, 0.3, 0.06))
    return [2.0 * a + b for a, b in zip(x, g)], "oneshot"


TWO = 2.0 * math.pi


def pat(seed, amp):
    d = 0.11
    n = n_of(d, SR)
    soft = lp1(lp1(noise(n, seed), 900, SR), 1200, SR)
    soft = mul(soft, exp_env(n, SR, 0.016, 0.002))
    thump = blip(160, 90, d, 0.04, 0.025, 0.5, 0.002)
    return [amp * (2.5 * a + b) for a, b in zip(soft, thump)]


def foundation_pat():
    return seq([(0.0, pat(71, 1.0), 1.0), (0.12, pat(72, 0.7), 1.0)], 0.25), "oneshot"


# --- loops ------------------------------------------------------------------

def bubbles(out, seed, count, f_lo, f_hi, amp_lo, amp_hi, dur_lo=0.012, dur_hi=0.03):
    """Scatter tiny rising blips over a loop buffer (wrapping at the end)."""
    r = random.Random(seed)
    for _ in range(count):
        t = r.randrange(len(out))
        f = r.uniform(f_lo, f_hi)
        d = r.uniform(dur_lo, dur_hi)
        b = blip(f, f * r.uniform(1.3, 1.9), d, d * 0.7, d * 0.35, r.uniform(amp_lo, amp_hi), 0.001)
        mix_into(out, b, t, wrap=True)
    return out


def swish(n, seed, centre, q, strokes):
    """Rubbing: filtered noise swelling once per stroke; strokes divide the
    loop evenly so the envelope lines up at the loop point."""
    x = circular(lambda y: biquad(y, "bp", centre, q, SR), noise(n, seed))
    env = [0.3 + 0.7 * abs(math.sin(math.pi * strokes * i / n)) ** 1.5 for i in range(n)]
    return mul(x, env)


def hand_rub_loop():
    n = n_of(1.6, SR)
    x = scale(swish(n, 81, 1000, 0.8, 4), 0.55)
    bubbles(x, 82, 44, 450, 1800, 0.12, 0.4)
    return sox_loop(x, SR, ["highpass", "120", "lowpass", "5000", "reverb", "25", "50", "30", "100", "0", "-8",
                            "channels", "1"]), "loop"


def foam_rub_loop():
    n = n_of(1.8, SR)
    x = scale(swish(n, 91, 1600, 1.0, 4), 0.5)
    # Fizz of popping foam: hiss only in short random flecks, not a bed.
    fizz = circular(lambda y: hp1(hp1(y, 4000, SR), 4000, SR), noise(n, 92))
    gate = circular(lambda y: lp1(y, 40, SR), noise(n, 93))
    sd = math.sqrt(sum(v * v for v in gate) / n)
    x = [a + 0.35 * f * max(0.0, g / sd - 1.2) for a, f, g in zip(x, fizz, gate)]
    bubbles(x, 94, 70, 1300, 3800, 0.06, 0.22, 0.008, 0.02)
    r = random.Random(95)
    for _ in range(6):  # squeaks of wet foam
        t = r.randrange(n)
        d = r.uniform(0.06, 0.1)
        f = r.uniform(2000, 2600)
        m = n_of(d, SR)
        s = [0.12 * math.sin(TWO * f * (1 + 0.2 * i / m) * i / SR + 3 * math.sin(TWO * 28 * i / SR))
             for i in range(m)]
        s = mul(s, adsr(m, SR, 0.01, 0.03, 0.6, d - 0.02, 0.006))
        mix_into(x, s, t, wrap=True)
    return sox_loop(x, SR, ["highpass", "150", "lowpass", "9000", "reverb", "20", "50", "25", "100", "0", "-8",
                            "channels", "1"]), "loop"


def score_tick():
    # A tick at the head and silence after it: looped it becomes a counter.
    n = n_of(0.07, SR)
    x = [a + b for a, b in zip(damped(1900, 0.07, SR, 1.0, 520.0), damped(3100, 0.07, SR, 0.4, 900.0))]
    ramp(x, SR, 0.0003, 0.03)
    return x[:n], "loop"


def score_count():
    # The score chime, when the counters stop: a quick run of ticks climbing
    # like the numbers did, landing on a bright two-bell chord.
    ev = []
    count = 9
    for k in range(count):
        f = 1500 * (2400 / 1500) ** (k / (count - 1))
        t = [a + b for a, b in zip(damped(f, 0.04, SR, 1.0, 600.0), damped(f * 1.63, 0.04, SR, 0.35, 1000.0))]
        ramp(t, SR, 0.0003, 0.015)
        ev.append((k * 0.038, t, 0.45 + 0.25 * k / count))
    chord = seq([(0.0, bell(hz(m), 0.85, tau=0.32), g) for m, g in (("E6", 0.7), ("B6", 0.5), ("E7", 0.25))]
                + [(0.0, celeste(hz("G#7"), 0.5, tau=0.12), 0.2)], 0.85)
    ramp(chord, SR, 0.004, 0.0)  # a soft onset, so the chord lands without a click
    ev.append((count * 0.038, chord, 1.0))
    return reverb(seq(ev, 1.05), 35, 50, -6, 0.2), "oneshot"


# --- movement ---------------------------------------------------------------

def whoosh_shape(dur, seed, f0, fpeak, f1, q):
    n = n_of(dur, SR)

    def path(a):
        return f0 * (fpeak / f0) ** (a / 0.6) if a < 0.6 else fpeak * (f1 / fpeak) ** ((a - 0.6) / 0.4)
    x = biquad_path(noise(n, seed), "bp", path, q, SR)
    env = [math.sin(math.pi * min(1.0, (i / n) ** 0.8)) ** 2 for i in range(n)]
    return mul(x, env)


def whoosh():
    return scale(whoosh_shape(0.45, 101, 300, 2200, 700, 1.4), 2.0), "oneshot"


def character_swoosh():
    x = scale(whoosh_shape(0.3, 111, 500, 3000, 1400, 1.6), 2.0)
    mix_into(x, scale(marimba(hz("G5"), 0.12, tau=0.04), 0.3), n_of(0.18, SR))
    return x, "oneshot"


def camera_shutter():
    n = n_of(0.14, SR)
    c1 = burst(n, 121, "hp", 2200, 0.7, 0.004)
    c1 = [a + b for a, b in zip(c1, damped(3200, 0.14, SR, 0.4, 160.0))]
    c2 = burst(n, 122, "bp", 1600, 1.2, 0.008)
    c2 = [a + b for a, b in zip(c2, damped(420, 0.14, SR, 0.35, 90.0))]
    out = zeros(n)
    mix_into(out, c1, 0)
    mix_into(out, c2, n_of(0.055, SR), 0.9)
    return out, "oneshot"


def popup(f0, f1):
    def make():
        d = 0.14
        x = blip(f0, f1, d, 0.09, 0.05, attack=0.005)
        x = [a + b for a, b in zip(x, blip(f0 * 2, f1 * 2, d, 0.09, 0.03, 0.18, 0.005))]
        return x, "oneshot"
    return make


# --- chimes and jingles -----------------------------------------------------

def sparkle():
    notes = ["C7", "G6", "E7", "A6", "D7", "C8", "G7"]
    r = random.Random(131)
    ev = []
    for i, name in enumerate(notes):
        ev.append((i * 0.045, celeste(hz(name), 0.6, tau=0.18), r.uniform(0.45, 0.7)))
    x = seq(ev, 0.9)
    shimmer = mul(hp1(noise(len(x), 132), 6000, SR), exp_env(len(x), SR, 0.15, 0.03))
    x = [a + 0.06 * b for a, b in zip(x, shimmer)]
    return reverb(x, 40, 50, -5, 0.4), "oneshot"


def next_task():
    x = seq([(0.0, bell(hz("C6"), 0.9, tau=0.35), 0.8), (0.11, bell(hz("G6"), 0.8, tau=0.35), 0.8)], 0.95)
    return reverb(x, 35, 40, -6, 0.35), "oneshot"


def chime_single():
    return reverb(bell(hz("A5"), 1.1, tau=0.4), 35, 50, -6, 0.3), "oneshot"


def chime_rise():
    x = seq([(0.0, celeste(hz("C6"), 0.9, tau=0.3), 0.7), (0.07, celeste(hz("E6"), 0.85, tau=0.3), 0.7),
             (0.14, celeste(hz("G6"), 0.85, tau=0.35), 0.75)], 1.0)
    return reverb(x, 35, 50, -6, 0.3), "oneshot"


def chime_fall():
    names = ["E7", "C7", "A6", "G6", "E6"]
    x = seq([(i * 0.05, bell(hz(m), 0.8, tau=0.25), 0.6) for i, m in enumerate(names)], 1.05)
    return reverb(x, 40, 50, -5, 0.3), "oneshot"


def task_done():
    ev = [(i * 0.09, pluck(hz(m), 0.5, tau=0.2), 0.7) for i, m in enumerate(["C5", "E5", "G5"])]
    ev += [(0.27, bell(hz("C6"), 0.8, tau=0.4), 0.7), (0.27, bell(hz("E6"), 0.8, tau=0.35), 0.45),
           (0.27, pluck(hz("C5"), 0.6, tau=0.3), 0.4)]
    return reverb(seq(ev, 1.0), 35, 50, -6, 0.2), "oneshot"


def spa_finished():
    run = ["G5", "C6", "E6", "G6"]
    ev = [(i * 0.07, celeste(hz(m), 0.5, tau=0.22), 0.6) for i, m in enumerate(run)]
    for m, g in (("C6", 0.5), ("E6", 0.4), ("G6", 0.35), ("C7", 0.3)):
        ev.append((0.3, bell(hz(m), 0.95, tau=0.45), g))
    ev.append((0.3, pluck(hz("C4"), 0.9, tau=0.35), 0.35))
    r = random.Random(141)
    for k in range(6):
        ev.append((0.4 + k * 0.08, celeste(hz(r.choice(["C8", "G7", "E7", "D8"])), 0.4, tau=0.1), 0.2))
    return reverb(seq(ev, 1.2), 40, 50, -5, 0.25), "oneshot"


def brass(freq, dur, amp=1.0):
    """Soft synth brass: brightness follows the envelope."""
    n = n_of(dur + 0.2, SR)  # room for the release to die away
    env = adsr(n, SR, 0.025, 0.12, 0.7, dur - 0.08, 0.04)
    out = [0.0] * n
    ph = 0.0
    w = TWO * freq / SR
    for i in range(n):
        e = env[i]
        v = 0.0
        for k in range(1, 9):
            v += math.sin(k * ph) * (e ** (0.3 * k)) / k
        vib = 1.0 + 0.004 * math.sin(TWO * 5.5 * i / SR) * min(1.0, i / (0.2 * SR))
        ph += w * vib
        out[i] = amp * e * v
    return ramp(out, SR, 0.0, 0.02)


def winner_fanfare():
    ev = [(0.0, brass(hz("G4"), 0.1), 0.6), (0.11, brass(hz("G4"), 0.1), 0.6),
          (0.22, brass(hz("G4"), 0.1), 0.6)]
    for m, g in (("C5", 0.6), ("E5", 0.45), ("G5", 0.4)):
        ev.append((0.33, brass(hz(m), 0.95), g))
    ev.append((0.33, blip(130, 65, 0.6, 0.3, 0.2, 0.7, 0.002), 1.0))  # timpani-ish hit
    n = n_of(0.9, SR)
    cym = ramp(mul(hp1(noise(n, 151), 5000, SR), adsr(n, SR, 0.02, 0.3, 0.3, 0.5, 0.2)), SR, 0.0, 0.2)
    ev.append((0.33, cym, 0.12))
    for k, m in enumerate(["C7", "E7", "G7", "C8"]):
        ev.append((0.45 + k * 0.06, celeste(hz(m), 0.4, tau=0.12), 0.2))
    return reverb(seq(ev, 1.3), 35, 50, -6, 0.15), "oneshot"


def dressup_ready():
    names = ["G5", "A5", "B5", "D6"]
    ev = [(i * 0.1, marimba(hz(m), 0.5, tau=0.2), 0.7) for i, m in enumerate(names)]
    ev.append((0.3, marimba(hz("G6"), 0.7, tau=0.3), 0.55))
    ev.append((0.3, marimba(hz("G4"), 0.6, tau=0.25), 0.4))
    for k, m in enumerate(["D7", "G7", "B7"]):
        ev.append((0.42 + k * 0.06, celeste(hz(m), 0.4, tau=0.12), 0.25))
    return reverb(seq(ev, 1.05), 35, 50, -6, 0.2), "oneshot"


def random_pick():
    names = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7", "G7"]
    ev = [(i * 0.035, celeste(hz(m), 0.35, tau=0.12), 0.5) for i, m in enumerate(names)]
    ev.append((0.33, bell(hz("C7"), 0.6, tau=0.3), 0.5))
    return reverb(seq(ev, 0.85), 35, 50, -6, 0.2), "oneshot"


def item_twinkle():
    ev = [(i * 0.04, celeste(hz(m), 0.4, tau=0.12), 0.6) for i, m in enumerate(["E7", "G7", "C8"])]
    return reverb(seq(ev, 0.5), 30, 50, -7, 0.15), "oneshot"


def claps():
    # A small crowd clapping, thinning out towards the end.
    n = n_of(1.4, SR)
    out = zeros(n)
    r = random.Random(161)
    for _ in range(70):
        t = r.random() ** 1.6 * 1.25
        m = n_of(0.05, SR)
        c = burst(m, r.randrange(1 << 30), "bp", r.uniform(900, 1800), 1.6, r.uniform(0.006, 0.012))
        mix_into(out, c, n_of(t, SR), r.uniform(0.5, 1.0) * (1.0 - 0.6 * t / 1.25))
    return reverb(out, 30, 50, -8, 0.1), "oneshot"


# name -> (recipe, max seconds). The names are the file names under sfx/.
RECIPES = {
    "click": (click, 0.15),
    "click_soft_1": (soft_click(hz("C5")), 0.15),
    "click_soft_2": (soft_click(hz("E5")), 0.15),
    "click_soft_3": (soft_click(hz("G5")), 0.15),
    "click_soft_4": (soft_click(hz("C6")), 0.15),
    "bubble_pop": (bubble_pop, 0.15),
    "item_pop": (item_pop, 0.15),
    "tool_pickup": (tool_pickup, 0.15),
    "tool_putdown": (tool_putdown, 0.15),
    "pimple_hit": (pimple_hit, 0.2),
    "pimple_damaged": (pimple_damaged, 0.5),
    "extraction_pop": (extraction_pop, 0.15),
    "cream_squeeze": (cream_squeeze, 0.6),
    "foundation_pat": (foundation_pat, 0.3),
    "hand_rub_loop": (hand_rub_loop, 2.0),
    "foam_rub_loop": (foam_rub_loop, 2.0),
    "score_tick": (score_tick, 0.15),
    "score_count": (score_count, 1.45),
    "whoosh": (whoosh, 0.6),
    "character_swoosh": (character_swoosh, 0.45),
    "camera_shutter": (camera_shutter, 0.15),
    "popup_open": (popup(380, 820), 0.15),
    "popup_close": (popup(820, 360), 0.15),
    "sparkle": (sparkle, 1.45),
    "next_task": (next_task, 1.45),
    "chime_1": (chime_single, 1.45),
    "chime_2": (chime_rise, 1.45),
    "chime_3": (chime_fall, 1.45),
    "task_done": (task_done, 1.45),
    "spa_finished": (spa_finished, 1.45),
    "winner_fanfare": (winner_fanfare, 1.45),
    "dressup_ready": (dressup_ready, 1.45),
    "random_pick": (random_pick, 1.45),
    "item_twinkle": (item_twinkle, 1.45),
    "claps": (claps, 1.45),
}
