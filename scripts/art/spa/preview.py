#!/usr/bin/env python3
"""Composes the spa layers the way the scene stacks them, for eyeballing.

Usage: python3 scripts/art/spa/preview.py SVG2PNG OUTDIR
Needs the game's rasteriser check tool (SVG2PNG) and ImageMagick's convert.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from art.spa import face, props  # noqa: E402

ART = os.path.abspath(os.path.join(HERE, "..", "..", "..", "content", "art", "spa"))
R, OUT = sys.argv[1], sys.argv[2]
os.makedirs(OUT, exist_ok=True)


def png(name):
    dst = os.path.join(OUT, "_" + name + ".png")
    if not os.path.exists(dst):
        subprocess.run([R, os.path.join(ART, name + ".svg"), dst], check=True, stdout=subprocess.DEVNULL)
    return dst


def compose(out, layers, size=(1080, 1920)):
    """layers: (name, x, y, centred, alpha)."""
    cmd = ["convert", "-size", "%dx%d" % size, "xc:#FFFFFF"]
    for name, x, y, centred, alpha in layers:
        src = png(name)
        if centred:
            w, h = map(int, subprocess.check_output(["identify", "-format", "%w %h", src]).split())
            x, y = x - w // 2, y - h // 2
        cmd += ["(", src]
        if alpha < 1:
            cmd += ["-channel", "A", "-evaluate", "multiply", str(alpha), "+channel"]
        cmd += [")", "-geometry", "%+d%+d" % (x, y), "-composite"]
    cmd.append(os.path.join(OUT, out))
    subprocess.run(cmd, check=True)


def at_spots(name):
    return [(name, x, y, True, 1) for x, y in face.SPOTS]


TRAY_Y = 1280
tray_tools = [("tray", 0, TRAY_Y, False, 1)] + [(n, cx, TRAY_Y + cy, True, 1) for n, cx, cy, _, _ in props.TRAY_SLOTS]
panel = [("steps_panel", 160, 30, False, 1)] + [("icon_%d" % (i + 1), 160 + x, 30 + 86, True, 1)
                                                 for i, x in enumerate(props.STEP_SLOTS)] + \
        [("tick", 160 + props.STEP_SLOTS[0] + 40, 30 + 130, True, 1)]

for i in range(3):
    f = "face_%d" % i
    compose("pimples_%d.png" % i, [("bg_spa", 0, 0, False, 1), (f, 0, 0, False, 1)] + at_spots("spot_mark")
            + at_spots("pimple_full") + [("target_circle", 760, 780, True, 1)] + tray_tools + panel
            + [("hint", 100, TRAY_Y + 302, True, 1)])
    compose("stages_%d.png" % i, [("bg_spa", 0, 0, False, 1), (f, 0, 0, False, 1)] + at_spots("spot_mark")
            + [("pimple_damage", 760, 780, True, 1), ("pimple_extract", 575, 440, True, 1),
               ("cream_dab", 320, 790, True, 1), ("foundation_dab_%d" % i, 760, 900, True, 1),
               ("tool_extractor", 760 - 55 + 55, 780 - 38 + 190, True, 1)], (1080, 1280))
    compose("soap_%d.png" % i, [("bg_spa", 0, 0, False, 1), (f, 0, 0, False, 1), ("dust", 0, 0, False, 1)]
            + [("soap_%d" % k, 0, 0, False, 1) for k in range(4)]
            + [("hand_left", 0, 0, False, 1), ("hand_right", 0, 0, False, 1)], (1080, 1280))
    compose("rub_%d.png" % i, [("bg_spa", 0, 0, False, 1), (f, 0, 0, False, 1), ("dust", 0, 0, False, 1)]
            + [("soap_%d" % k, 0, 0, False, 0.5) for k in range(4)]
            + [("face_prompt", 0, 0, False, 1), ("tool_sponge", 900, 1150, True, 1)], (1080, 1280))
    compose("done_%d.png" % i, [("bg_spa", 0, 0, False, 1), (f, 0, 0, False, 1)]
            + at_spots("pimple_extract") + at_spots("foundation_dab_%d" % i)
            + [("btn_continue", 240, 1500, False, 1)])
for k in range(4):
    compose("soaplayer_%d.png" % k, [("face_0", 0, 0, False, 1), ("soap_%d" % k, 0, 0, False, 1)], (1080, 1280))
