"""Backdrops for the dress-up show, 1080 x 1920: calm behind a full figure.

The figure stands in the middle; detail stays at the edges and the floor, and
the centre is kept soft so the outfit reads first. Every backdrop's ground
starts at the same line, GROUND, above the feet of every pose the show puts
the girls in (the scenes check that), so nobody stands on the sea or a wall.
"""
import math
import random

from art.lib.palette import OUTLINE
from art.lib.paths import star_path, heart_path
from art.lib.svg import Svg, f
from art.shell import ui

BW, BH = 1080, 1920
GROUND = 1140  # px from the top: where the ground starts in the middle


def _sky(s, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.55, mid), (1, bottom)]
    s.rect(0, 0, BW, BH, fill=s.lin(0, 0, 0, BH, stops))


def _floor(s, light, dark):
    """The ground: a gentle rise to GROUND in the middle, down to the bottom edge."""
    y = GROUND + 30
    s.path(f"M0,{y} Q540,{y - 60} 1080,{y} L1080,1920 L0,1920 Z", fill=s.lin(0, y - 60, 0, BH, [(0, light), (1, dark)]))


def stage(s):
    _sky(s, "#4A2C6E", "#2A1A44")
    s.polygon([(540, -40), (200, 1700), (880, 1700)], fill=s.lin(0, 0, 0, 1700, [(0, "#FFF3C4", 0.05), (1, "#FFF3C4", 0.35)]))
    _floor(s, "#C98A5A", "#8E5A38")
    s.ellipse(540, 1420, 380, 90, fill="#FFF3C4", fill_opacity=0.35)
    for side in (0, 1):
        s.open(transform=None if side == 0 else "translate(1080,0) scale(-1,1)")
        s.path("M0,0 L300,0 Q220,500 260,900 Q160,1300 220,1620 L0,1620 Z",
               fill=s.lin(0, 0, 300, 0, [(0, "#8E1F4F"), (0.6, "#D2467E"), (1, "#A92A5C")]), stroke=OUTLINE,
               stroke_width=4)
        for x in (70, 140, 210):
            s.path(f"M{x},0 Q{x - 30},800 {x - 10},1620", fill="none", stroke="#7A1540", stroke_width=6,
                   stroke_opacity=0.5)
        s.close()
    s.path("M0,0 L1080,0 L1080,150 Q945,210 810,150 Q675,210 540,150 Q405,210 270,150 Q135,210 0,150 Z",
           fill=s.lin(0, 0, 0, 200, [(0, "#D2467E"), (1, "#A92A5C")]), stroke=OUTLINE, stroke_width=4)
    ui.sparkles(s, 41, 14, 300, 200, 780, 900, ["#FFF3C4", "#FFFFFF"], 8, 20, 0.6)


def garden(s):
    _sky(s, "#BFE3FF", "#E9F8F1", "#DDF2FF")
    ui.clouds(s, 520, "#FFFFFF", 0.7, 5)
    for i, x in enumerate(range(-40, 1120, 180)):
        s.circle(x, GROUND - 200 + 40 * math.sin(i), 170, fill="#8CD6A8", stroke=OUTLINE, stroke_width=3)
    _floor(s, "#A7E3B8", "#6CC48C")
    r = random.Random(7)
    for _ in range(40):
        x, y = r.uniform(0, BW), r.uniform(GROUND + 60, 1900)
        if 330 < x < 750 and y < 1750:
            continue
        col = r.choice(["#FF9CC2", "#FFFFFF", "#FFE27A", "#C9B2F7"])
        for k in range(5):
            b = math.radians(k * 72)
            s.circle(x + 9 * math.cos(b), y + 9 * math.sin(b), 8, fill=col)
        s.circle(x, y, 5, fill="#FFE27A")


def beach(s):
    _sky(s, "#9FD6FF", "#FFE6C8", "#CDEBFF")
    s.circle(820, 420, 120, fill=s.rad(820, 420, 160, [(0, "#FFF7C4"), (0.7, "#FFE27A"), (1, "#FFE27A", 0)]))
    sea = GROUND - 270
    s.rect(0, sea, BW, 300, fill=s.lin(0, sea, 0, sea + 300, [(0, "#5FC3E4"), (1, "#A9E8F0")]))
    for y in (sea + 60, sea + 140, sea + 220):
        s.path(f"M0,{y} " + " ".join(f"Q{x + 45},{y - 14} {x + 90},{y}" for x in range(0, 1080, 90)), fill="none",
               stroke="#FFFFFF", stroke_width=5, stroke_opacity=0.6)
    _floor(s, "#FFE9C2", "#F2C98E")
    for x, y in ((120, 1700), (960, 1640)):
        s.path(star_path(x, y, 40, 18, points=5), fill="#FF9F7A", stroke=OUTLINE, stroke_width=3)


def city(s):
    _sky(s, "#1E1B46", "#5B3A8A", "#30296A")
    ui.sparkles(s, 3, 30, 0, 0, 1080, 900, ["#FFFFFF", "#FFF3C4"], 4, 10, 0.8)
    s.circle(200, 300, 70, fill="#FFF3C4")
    s.circle(228, 284, 64, fill="#1E1B46")
    r = random.Random(9)
    x = 0
    while x < BW:
        w, h = r.uniform(110, 190), r.uniform(300, 700)
        if 380 < x < 600:
            h *= 0.6
        street = GROUND + 30
        s.rect(x, street - h, w, h + 10, fill=r.choice(["#2C2860", "#3A3278", "#24204F"]), stroke=OUTLINE,
               stroke_width=3)
        for wy in range(int(street + 40 - h), street - 20, 60):
            for wx in range(int(x + 20), int(x + w - 24), 40):
                if r.random() < 0.55:
                    s.rect(wx, wy, 18, 26, r=4, fill="#FFE27A", fill_opacity=r.uniform(0.4, 0.9))
        x += w + 12
    _floor(s, "#4A3E88", "#2A2456")
    ui.bokeh(s, 4, 12, 0, GROUND + 60, 1080, 1920, ["#FF8DB8", "#FFE27A", "#BFE3FF"], 20, 60, (0.15, 0.35))


def palace(s):
    _sky(s, "#FBE7F3", "#E6D6FA")
    for x in (90, 310, 770, 990):
        s.rect(x - 40, 200, 80, GROUND - 170, fill=s.lin(x - 40, 0, x + 40, 0, [(0, "#FFFFFF"), (1, "#E6D6FA")]),
               stroke=OUTLINE, stroke_width=3)
        s.rect(x - 56, 170, 112, 40, r=10, fill="#FFFFFF", stroke=OUTLINE, stroke_width=3)
    s.path(f"M350,{GROUND + 30} L350,560 Q540,300 730,560 L730,{GROUND + 30} Z", fill="#FFFFFF", fill_opacity=0.55)
    s.circle(540, 120, 80, fill="#FFF1A8", stroke=OUTLINE, stroke_width=3)
    for k in range(8):
        a = math.radians(k * 45)
        s.circle(540 + 60 * math.cos(a), 200 + 30 * math.sin(a), 14, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2)
    _floor(s, "#F8C8DC", "#D7A6C6")
    for i in range(-6, 7):
        s.path(f"M540,{GROUND - 10} L{540 + i * 200},1920", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.5)
    ui.hearts(s, 17, 10, 40, 300, 1040, GROUND - 100, ["#FFFFFF", "#F8C8DC"], op=0.5)


def sakura(s):
    _sky(s, "#FFE3EF", "#FFF6E9", "#FFEFF5")
    for x, y, rr in ((-60, 300, 320), (1140, 380, 340), (980, 120, 200), (60, 40, 220)):
        s.circle(x, y, rr, fill="#F8B7D2", fill_opacity=0.9, stroke=OUTLINE, stroke_width=3)
    s.path("M0,760 Q100,600 60,300 L120,300 Q150,620 40,900 Z", fill="#8E5A48", stroke=OUTLINE, stroke_width=3)
    s.path("M1080,760 Q980,600 1020,300 L960,300 Q930,620 1040,900 Z", fill="#8E5A48", stroke=OUTLINE, stroke_width=3)
    _floor(s, "#D8F2DA", "#A7DDB1")
    r = random.Random(21)
    for _ in range(36):
        x, y = r.uniform(0, BW), r.uniform(100, 1880)
        s.path(heart_path(x, y, r.uniform(8, 14)), fill="#F79CC3", fill_opacity=0.7,
               transform=f"rotate({f(r.uniform(0, 360))},{f(x)},{f(y)})")


ITEMS = [stage, garden, beach, city, palace, sakura]


def make(path, draw):
    s = Svg(BW, BH)
    draw(s)
    s.save(path)
