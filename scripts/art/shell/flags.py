"""Sixteen country flags, 300 x 200, rounded corners and a thin outline.

There is no clipping in the game's rasteriser, so every stripe or block that
reaches a corner of the flag is drawn with that corner rounded itself.
"""
import json
import os
from art.lib.palette import OUTLINE
from art.lib.paths import rrect_path
from art.lib.svg import Svg

W, H, R = 300, 200, 16
INSET = 2  # keeps the outline fully inside the canvas


def block(s, x0, y0, x1, y1, fill):
    """Axis-aligned block; corners that meet the flag's corners get rounded."""
    e0, e1 = INSET, W - INSET
    t0, t1 = INSET, H - INSET
    x0, x1 = max(x0, e0), min(x1, e1)
    y0, y1 = max(y0, t0), min(y1, t1)
    tl = R if (x0 <= e0 and y0 <= t0) else 0
    tr = R if (x1 >= e1 and y0 <= t0) else 0
    br = R if (x1 >= e1 and y1 >= t1) else 0
    bl = R if (x0 <= e0 and y1 >= t1) else 0
    s.path(rrect_path(x0, y0, x1, y1, tl, tr, br, bl), fill=fill)


def vertical(*cols):
    def draw(s):
        n = len(cols)
        for i, c in enumerate(cols):
            block(s, W * i / n, 0, W * (i + 1) / n + (0 if i == n - 1 else 0.5), H, c)
    return draw


def horizontal(*cols):
    def draw(s):
        n = len(cols)
        for i, c in enumerate(cols):
            block(s, 0, H * i / n, W, H * (i + 1) / n + (0 if i == n - 1 else 0.5), c)
    return draw


def nordic(field, cross, inner=None, cx=None, bar=None, inner_bar=None):
    """Off-centre cross; cx is the cross centre in flag widths, bar its width in heights."""
    def draw(s):
        block(s, 0, 0, W, H, field)
        x = W * cx
        b = H * bar
        block(s, x - b / 2, 0, x + b / 2, H, cross)
        block(s, 0, H / 2 - b / 2, W, H / 2 + b / 2, cross)
        if inner:
            ib = H * inner_bar
            block(s, x - ib / 2, 0, x + ib / 2, H, inner)
            block(s, 0, H / 2 - ib / 2, W, H / 2 + ib / 2, inner)
    return draw


def japan(s):
    block(s, 0, 0, W, H, "#FFFFFF")
    s.circle(W / 2, H / 2, H * 0.3, fill="#BC002D")


def switzerland(s):
    block(s, 0, 0, W, H, "#DA291C")
    arm, half = 38, 64
    s.rect(W / 2 - arm / 2, H / 2 - half, arm, half * 2, fill="#FFFFFF")
    s.rect(W / 2 - half, H / 2 - arm / 2, half * 2, arm, fill="#FFFFFF")


def greece(s):
    blue, white = "#0D5EAF", "#FFFFFF"
    block(s, 0, 0, W, H, blue)
    sh = H / 9
    for i in (1, 3, 5, 7):
        block(s, 0, sh * i, W, sh * (i + 1), white)
    c = sh * 5  # square canton over the first five stripes
    block(s, 0, 0, c, c, blue)
    block(s, c / 2 - sh / 2, 0, c / 2 + sh / 2, c, white)
    block(s, 0, c / 2 - sh / 2, c, c / 2 + sh / 2, white)


FLAGS = [
    ("France", vertical("#0055A4", "#FFFFFF", "#EF4135")),
    ("Italy", vertical("#009246", "#FFFFFF", "#CE2B37")),
    ("Germany", horizontal("#1A1A1A", "#DD0000", "#FFCE00")),
    ("Japan", japan),
    ("Sweden", nordic("#006AA7", "#FECC00", cx=6 / 16, bar=0.2)),
    ("Norway", nordic("#BA0C2F", "#FFFFFF", inner="#00205B", cx=8 / 22, bar=4 / 16, inner_bar=2 / 16)),
    ("Finland", nordic("#FFFFFF", "#002F6C", cx=6.5 / 18, bar=3 / 11)),
    ("Denmark", nordic("#C8102E", "#FFFFFF", cx=14 / 37, bar=4 / 28)),
    ("Switzerland", switzerland),
    ("Ireland", vertical("#169B62", "#FFFFFF", "#FF883E")),
    ("Belgium", vertical("#1A1A1A", "#FDDA24", "#EF3340")),
    ("Netherlands", horizontal("#AE1C28", "#FFFFFF", "#21468B")),
    ("Poland", horizontal("#FFFFFF", "#DC143C")),
    ("Ukraine", horizontal("#0057B7", "#FFD700")),
    ("Austria", horizontal("#C8102E", "#FFFFFF", "#C8102E")),
    ("Greece", greece),
]


def make_flag(path, draw):
    s = Svg(W, H)
    draw(s)
    # soft sheen and the outline on top
    s.path(rrect_path(INSET + 6, INSET + 6, W - INSET - 6, H * 0.5, R - 6, R - 6, 0, 0),
           fill=s.lin(0, INSET, 0, H * 0.5, [(0, "#FFFFFF", 0.22), (1, "#FFFFFF", 0)]))
    s.rect(INSET, INSET, W - 2 * INSET, H - 2 * INSET, r=R, fill="none", stroke=OUTLINE, stroke_width=3)
    s.save(path)


def make_all(out):
    os.makedirs(out, exist_ok=True)
    listing = []
    for i, (country, draw) in enumerate(FLAGS):
        name = f"flag_{i:02d}.svg"
        make_flag(os.path.join(out, name), draw)
        listing.append({"file": name, "country": country})
    with open(os.path.join(out, "flags.json"), "w") as fh:
        json.dump(listing, fh, indent=2)
        fh.write("\n")
