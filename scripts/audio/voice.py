"""Praise lines spoken by espeak-ng, cleaned up with sox (44.1 kHz)."""
import os
import subprocess
import tempfile

from dsp import ramp, read_f32, sox

SR = 44100
VOICE = "en-us+f3"  # female variant; the raised pitch below makes it brighter
PITCH = "72"
SPEED = "150"

# Order matters: entry N of the praise list plays line N; entry 17 is the
# line for the winner.
LINES = [
    "Amazing!", "Good!", "That's great!", "Wow!", "Beautiful!", "Perfect!", "Excellent!",
    "Gorgeous!", "Fantastic!", "Super!", "Lovely!", "Awesome!", "Brilliant!", "So pretty!",
    "Well done!", "Great job!", "Stunning!", "You win!", "Fabulous!", "Nice!",
]
EXTRA = {"yay": ("Yay!", "85")}  # the cheer that pairs with a chime


def slug(text):
    return "".join(c for c in text.lower().replace(" ", "_") if c.isalnum() or c == "_")


def speak(text, pitch=PITCH):
    """Speech, silence trimmed both ends, a touch of reverb; float list."""
    with tempfile.TemporaryDirectory() as d:
        raw, out = os.path.join(d, "raw.wav"), os.path.join(d, "out.f32")
        subprocess.run(["espeak-ng", "-v", VOICE, "-p", pitch, "-s", SPEED, "-a", "120",
                        "-w", raw, text], check=True)
        subprocess.run(["sox", "-R", "-D", "-V1", raw, "-t", "f32", "-c", "1", out,
                        "rate", str(SR),
                        "silence", "1", "0.01", "0.2%", "reverse", "silence", "1", "0.01", "0.2%", "reverse"],
                       check=True)
        x = read_f32(out)
    # The trim cuts mid-waveform; fade both cuts before the reverb rings them.
    ramp(x, SR, 0.003, 0.03)
    return sox(x, SR, ["highpass", "100", "equalizer", "3200", "1.2q", "2",
                       "compand", "0.003,0.12", "-70,-70,-24,-24,0,-12", "0", "-90", "0",
                       "pad", "0.005", "0.3",
                       "reverb", "22", "50", "35", "100", "0", "-9", "channels", "1"])
