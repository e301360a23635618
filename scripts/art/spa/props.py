"""Small spa sprites: spot effects, tools and caps, tray, badges, UI and particles.

Tools are drawn upright with the working tip at the top, so the finger that
drags the tool from below never hides the tip. TOOL_TIPS lists those points.
"""
import math
import os
import random

from art.lib.palette import OUTLINE, MAGENTA, mix
from art.lib.paths import smooth, star_points
from art.spa.picture import picture
from art.spa import face

TOOL_TIPS = {
    "tool_opener": (55, 8),
    "tool_extractor": (55, 38),
    "tool_cream": (80, 14),
    "tool_soap": (130, 100),
    "tool_sponge": (120, 92),
    "tool_foundation": (75, 12),
}

# Tray slot centres and sizes, in tray pixels (tool order 1..6).
TRAY_SLOTS = [
    ("tool_opener", 100, 302, 140, 500),
    ("tool_extractor", 256, 302, 140, 500),
    ("tool_cream", 437, 302, 190, 500),
    ("tool_soap", 892, 172, 316, 242),
    ("tool_sponge", 892, 432, 316, 242),
    ("tool_foundation", 633, 302, 170, 500),
]

METAL = [(0, "#8F96A8"), (0.35, "#F4F6FB"), (0.55, "#D3D8E4"), (1, "#7E8597")]


def shadow_ellipse(s, cx, cy, rx, ry):
    s.ellipse(cx, cy, rx, ry, fill="#3A2B3F", opacity=0.18)


# ------------------------------------------------------------ spot sprites
def spot_mark():
    s = picture(100, 100, "sm")
    g = s.rad(50, 50, 48, [(0, "#E0505A", 0.6), (0.55, "#E86870", 0.4), (1, "#EE8088", 0)])
    s.circle(50, 50, 48, fill=g)
    return s


def pimple_base(s, halo=0.55):
    g = s.rad(36, 37, 35, [(0, "#E0505A", halo), (0.5, "#E8646C", halo * 0.7), (1, "#EE8088", 0)])
    s.circle(36, 37, 35, fill=g)
    bump = s.rad(31, 31, 24, [(0, "#FFA4A4"), (0.6, "#F07070"), (1, "#D24A57")])
    s.circle(36, 37, 18, fill=bump, stroke="#B8394B", stroke_width=1.6)
    s.path("M22 44 A18 18 0 0 0 50 44", fill="none", stroke="#B8394B", stroke_width=3,
           stroke_linecap="round", opacity=0.35)


def pimple_full():
    s = picture(72, 72, "pf")
    pimple_base(s)
    head = s.rad(34, 32, 9, [(0, "#FFFFFF"), (0.7, "#FFF8E4"), (1, "#F3DFB0")])
    s.circle(35, 34, 8, fill=head, stroke="#E0B880", stroke_width=1)
    s.circle(32.5, 31.5, 2.6, fill="#FFFFFF")
    return s


def pimple_damage():
    s = picture(72, 72, "pd")
    pimple_base(s, 0.65)
    # opened head: a small red pit with torn white rim bits
    s.ellipse(36, 35, 7.5, 6, fill="#8E2435", stroke="#6E1A2A", stroke_width=1)
    s.ellipse(36, 36, 4, 3, fill="#C23A4C")
    for a0 in (200, 300, 30, 110):
        a1 = a0 + 55
        r = 9.5
        p0 = (36 + r * math.cos(math.radians(a0)), 35 + r * 0.85 * math.sin(math.radians(a0)))
        p1 = (36 + r * math.cos(math.radians(a1)), 35 + r * 0.85 * math.sin(math.radians(a1)))
        s.path("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (p0[0], p0[1], r, r * 0.85, p1[0], p1[1]),
               fill="none", stroke="#FFF6E0", stroke_width=3, stroke_linecap="round")
    s.circle(47, 28, 2.2, fill="#FFF6E0")
    return s


def pimple_extract():
    s = picture(72, 72, "pe")
    g = s.rad(36, 36, 30, [(0, "#E8646C", 0.35), (0.6, "#EE8088", 0.18), (1, "#F4A0A6", 0)])
    s.circle(36, 36, 30, fill=g)
    d = s.rad(36, 36, 9, [(0, "#E46A78"), (1, "#F5A3AD")])
    s.circle(36, 36, 8.5, fill=d, stroke="#D9707E", stroke_width=1)
    s.circle(36, 36, 3, fill="#C94E60", opacity=0.8)
    s.circle(33.5, 33.5, 1.8, fill="#FFFFFF", opacity=0.7)
    return s


def target_circle():
    s = picture(160, 160, "tc")
    g = s.rad(80, 80, 78, [(0, MAGENTA, 0), (0.72, MAGENTA, 0.0), (0.82, MAGENTA, 0.32), (1, MAGENTA, 0)])
    s.circle(80, 80, 78, fill=g)
    s.circle(80, 80, 62, fill="#FFFFFF", opacity=0.12)
    s.circle(80, 80, 62, fill="none", stroke="#FFFFFF", stroke_width=11, opacity=0.75)
    s.circle(80, 80, 62, fill="none", stroke=MAGENTA, stroke_width=6, stroke_dasharray="19 11",
             stroke_linecap="round")
    return s


def cream_dab():
    s = picture(120, 96, "cd")
    body = s.box_lin([(0, "#FFFFFF"), (0.6, "#EFFBF6"), (1, "#BFEBDD")])
    edge = "#86C9B4"
    s.ellipse(60, 80, 46, 10, fill="#3A2B3F", opacity=0.12)
    s.path("M14 70 C8 56 26 48 40 50 C42 40 56 36 66 40 C80 36 96 44 94 54 C108 56 112 72 100 78 "
           "C80 86 36 86 14 70 Z", fill=body, stroke=edge, stroke_width=2.5, stroke_linejoin="round")
    s.path("M36 54 C36 40 52 30 64 34 C78 30 88 42 84 52 C74 58 46 60 36 54 Z", fill=body,
           stroke=edge, stroke_width=2.5, stroke_linejoin="round")
    s.path("M52 38 C50 26 60 14 70 12 C66 20 70 28 74 36 C68 40 58 42 52 38 Z", fill=body,
           stroke=edge, stroke_width=2.5, stroke_linejoin="round")
    s.path("M24 66 C36 72 60 74 86 70", fill="none", stroke=edge, stroke_width=2, opacity=0.6,
           stroke_linecap="round")
    s.ellipse(30, 60, 8, 4, fill="#FFFFFF")
    s.ellipse(52, 42, 6, 3, fill="#FFFFFF")
    s.circle(64, 22, 2.5, fill="#FFFFFF")
    return s


def foundation_dab(idx):
    ch = face.CHARS[idx]
    s = picture(130, 110, "fd%d" % idx)
    tone = mix(ch["skin"], "#FFFFFF", 0.07)
    g = s.rad(65, 55, 60, [(0, tone, 0.96), (0.55, tone, 0.9), (0.8, tone, 0.5), (1, tone, 0)])
    pts = []
    rnd = random.Random(20 + idx)
    for i in range(12):
        a = 2 * math.pi * i / 12
        r = rnd.uniform(0.86, 1.0)
        pts.append((65 + 60 * r * math.cos(a), 55 + 50 * r * math.sin(a)))
    s.path(smooth(pts, sep=" "), fill=g)
    hl = s.rad(50, 40, 28, [(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)])
    s.ellipse(50, 40, 30, 18, fill=hl)
    return s


# ------------------------------------------------------------------ tools
def tool_opener():
    s = picture(110, 360, "to")
    # needle
    s.path("M55 6 L60 92 L50 92 Z", fill=s.box_lin(METAL, "0%", "0%", "100%", "0%"), stroke=OUTLINE,
           stroke_width=2, stroke_linejoin="round")
    # ferrule
    s.rect(40, 88, 30, 34, 6, fill=s.box_lin([(0, "#C9A2E0"), (0.4, "#F3E8FF"), (1, "#9C7BC8")], "0%", "0%", "100%", "0%"),
           stroke=OUTLINE, stroke_width=3)
    # body
    body = s.box_lin([(0, "#F8C8DC"), (0.35, "#FFE6F0"), (0.6, "#F8C8DC"), (1, "#E48BB0")], "0%", "0%", "100%", "0%")
    s.path("M38 120 L72 120 C80 180 84 260 80 318 C78 338 70 348 55 348 C40 348 32 338 30 318 "
           "C26 260 30 180 38 120 Z", fill=body, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    # grip rings
    grip = s.box_lin([(0, "#C3B0EE"), (0.4, "#E9E0FF"), (1, "#9C86D8")], "0%", "0%", "100%", "0%")
    for y in (150, 176, 202):
        s.rect(33, y, 44, 16, 8, fill=grip, stroke=OUTLINE, stroke_width=2.5)
    # heart charm
    s.path("M55 300 C45 286 30 292 34 306 C37 316 50 322 55 330 C60 322 73 316 76 306 C80 292 65 286 55 300 Z",
           fill=MAGENTA, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    s.ellipse(45, 302, 4, 3, fill="#FFFFFF", opacity=0.7)
    s.path("M44 240 L44 280", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round", opacity=0.6)
    return s


def tool_extractor():
    s = picture(110, 380, "te")
    m = s.box_lin(METAL, "0%", "0%", "100%", "0%")
    # loop tip
    s.ellipse(55, 38, 22, 28, fill="none", stroke=OUTLINE, stroke_width=12)
    s.ellipse(55, 38, 22, 28, fill="none", stroke="#E9EDF5", stroke_width=6)
    s.path("M41 24 A22 28 0 0 1 60 11", fill="none", stroke="#FFFFFF", stroke_width=2.5,
           stroke_linecap="round")
    s.rect(48, 64, 14, 60, 5, fill=m, stroke=OUTLINE, stroke_width=2.5)
    # grip
    grip = s.box_lin([(0, "#8FD6C0"), (0.35, "#DDF7EE"), (0.6, "#BFEBDD"), (1, "#6DBFA6")], "0%", "0%", "100%", "0%")
    s.rect(34, 118, 42, 200, 20, fill=grip, stroke=OUTLINE, stroke_width=3)
    for y in range(142, 300, 22):
        s.path("M38 %d L72 %d" % (y, y), stroke="#6DBFA6", stroke_width=4, stroke_linecap="round")
    s.path("M44 130 L44 300", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round", opacity=0.5)
    s.rect(48, 314, 14, 36, 5, fill=m, stroke=OUTLINE, stroke_width=2.5)
    # lancet end
    s.path("M55 372 L62 348 L48 348 Z", fill=m, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    return s


def tool_cream():
    s = picture(160, 380, "tcr")
    # nozzle
    s.path("M70 14 L90 14 L94 56 L66 56 Z", fill=s.box_lin([(0, "#E9E0FF"), (0.5, "#FFFFFF"), (1, "#C3B0EE")], "0%", "0%", "100%", "0%"),
           stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.rect(70, 10, 20, 8, 4, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2.5)
    # thread collar
    s.rect(56, 52, 48, 34, 8, fill=s.box_lin([(0, "#C3B0EE"), (0.45, "#F1ECFF"), (1, "#9C86D8")], "0%", "0%", "100%", "0%"),
           stroke=OUTLINE, stroke_width=3)
    for y in (62, 72):
        s.path("M60 %d L100 %d" % (y, y), stroke="#9C86D8", stroke_width=2.5, stroke_linecap="round")
    # tube
    body = s.box_lin([(0, "#BFEBDD"), (0.3, "#F2FCF8"), (0.55, "#DDF5EC"), (1, "#8FD6C0")], "0%", "0%", "100%", "0%")
    s.path("M58 86 L102 86 C120 96 136 110 138 140 L146 330 L14 330 L22 140 C24 110 40 96 58 86 Z",
           fill=body, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    # label band with a drop
    s.path("M24 180 L136 180 L140 270 L20 270 Z", fill="#F8C8DC", stroke=OUTLINE, stroke_width=2.5,
           stroke_linejoin="round")
    s.path("M80 196 C70 212 62 224 62 236 C62 248 70 256 80 256 C90 256 98 248 98 236 C98 224 90 212 80 196 Z",
           fill="#FFFFFF", stroke=MAGENTA, stroke_width=3, stroke_linejoin="round")
    s.ellipse(74, 236, 4, 7, fill=MAGENTA, opacity=0.5)
    s.path("M38 120 L34 310", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round", opacity=0.6)
    # crimped end
    s.rect(8, 326, 144, 40, 8, fill=s.box_lin([(0, "#DDF5EC"), (1, "#8FD6C0")]), stroke=OUTLINE, stroke_width=3)
    for x in range(22, 150, 14):
        s.path("M%d 334 L%d 358" % (x, x), stroke="#6DBFA6", stroke_width=3, stroke_linecap="round")
    return s


def cap_cream():
    s = picture(90, 90, "ccp")
    shadow_ellipse(s, 45, 80, 34, 7)
    g = s.box_lin([(0, "#E48BB0"), (0.35, "#FFE6F0"), (0.6, "#F8C8DC"), (1, "#D9709C")], "0%", "0%", "100%", "0%")
    s.path("M18 24 C18 14 26 10 45 10 C64 10 72 14 72 24 L74 72 C74 80 64 82 45 82 C26 82 16 80 16 72 Z",
           fill=g, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    for x in range(26, 68, 8):
        s.path("M%d 22 L%d 74" % (x, x), stroke="#D9709C", stroke_width=2.5, stroke_linecap="round", opacity=0.7)
    s.ellipse(45, 16, 24, 5, fill="#FFFFFF", opacity=0.55)
    return s


def bubble_glyph(s, x, y, r):
    g = s.rad(x - r * 0.3, y - r * 0.3, r * 1.3, [(0, "#FFFFFF", 0.95), (0.7, "#F4F0FF", 0.85), (1, "#D7C6F2", 0.9)])
    s.circle(x, y, r, fill=g, stroke="#9C86D8", stroke_width=2)
    s.ellipse(x - r * 0.35, y - r * 0.38, r * 0.3, r * 0.2, fill="#FFFFFF")


def tool_soap():
    s = picture(260, 180, "ts")
    shadow_ellipse(s, 130, 162, 112, 14)
    side = s.box_lin([(0, "#F49AB8"), (1, "#D9709C")])
    top = s.box_lin([(0, "#FFE2EC"), (0.6, "#F8C8DC"), (1, "#F4A9C4")])
    s.rect(20, 60, 220, 100, 40, fill=side, stroke=OUTLINE, stroke_width=3)
    s.rect(24, 56, 212, 80, 36, fill=top, stroke=OUTLINE, stroke_width=3)
    # embossed heart
    s.path("M130 82 C118 66 96 74 102 92 C106 104 122 110 130 120 C138 110 154 104 158 92 C164 74 142 66 130 82 Z",
           fill="#F4A9C4", stroke="#E08AAE", stroke_width=3, stroke_linejoin="round")
    s.path("M52 70 C80 64 100 64 112 66", fill="none", stroke="#FFFFFF", stroke_width=6,
           stroke_linecap="round", opacity=0.8)
    for x, y, r in [(58, 48, 22), (92, 30, 16), (190, 44, 20), (218, 26, 11), (160, 20, 10), (36, 24, 9)]:
        bubble_glyph(s, x, y, r)
    return s


def tool_sponge():
    s = picture(240, 180, "tsp")
    shadow_ellipse(s, 120, 164, 104, 12)
    side = s.box_lin([(0, "#FFD9B8"), (1, "#F2B48A")])
    top = s.box_lin([(0, "#FFF1E0"), (0.6, "#FFE2C6"), (1, "#FFD0A8")])
    s.path("M24 70 C24 40 60 30 120 30 C180 30 216 40 216 70 L220 130 C220 158 180 164 120 164 "
           "C60 164 20 158 20 130 Z", fill=side, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.path("M26 66 C26 42 62 34 120 34 C178 34 214 42 214 66 C214 96 178 106 120 106 C62 106 26 96 26 66 Z",
           fill=top, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    rnd = random.Random(9)
    for _ in range(26):
        x, y = rnd.uniform(46, 194), rnd.uniform(48, 94)
        if ((x - 120) / 92) ** 2 + ((y - 70) / 34) ** 2 < 1:
            s.ellipse(x, y, rnd.uniform(3, 7), rnd.uniform(2.5, 5), fill="#F2B48A", opacity=0.8)
    for _ in range(16):
        x, y = rnd.uniform(34, 206), rnd.uniform(114, 148)
        s.ellipse(x, y, rnd.uniform(3, 6), rnd.uniform(2.5, 4.5), fill="#D9956A", opacity=0.7)
    s.path("M56 50 C80 42 110 40 130 41", fill="none", stroke="#FFFFFF", stroke_width=6,
           stroke_linecap="round", opacity=0.8)
    return s


def tool_foundation():
    s = picture(150, 360, "tf")
    # sponge applicator tip
    tip = s.box_lin([(0, "#FFE6D8"), (0.5, "#F6C7B4"), (1, "#E7A892")], "0%", "0%", "100%", "0%")
    s.path("M75 10 C92 10 100 34 100 56 C100 74 90 86 75 86 C60 86 50 74 50 56 C50 34 58 10 75 10 Z",
           fill=tip, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    for x, y in [(66, 36), (82, 46), (70, 60), (86, 68), (62, 72)]:
        s.circle(x, y, 2.5, fill="#D9957E", opacity=0.7)
    s.ellipse(64, 32, 5, 10, fill="#FFFFFF", opacity=0.55)
    # stem and collar
    s.rect(64, 84, 22, 40, 6, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2.5)
    gold = s.box_lin([(0, "#D9A37E"), (0.35, "#FBE4D2"), (0.6, "#EBC1A2"), (1, "#C98A66")], "0%", "0%", "100%", "0%")
    s.rect(40, 120, 70, 40, 10, fill=gold, stroke=OUTLINE, stroke_width=3)
    # glass bottle with foundation inside
    glass = s.box_lin([(0, "#F3EEF9"), (0.5, "#FFFFFF"), (1, "#DDD3EC")], "0%", "0%", "100%", "0%")
    s.rect(18, 156, 114, 194, 30, fill=glass, stroke=OUTLINE, stroke_width=3)
    liquid = s.box_lin([(0, "#F6CDB0"), (1, "#E2A57F")])
    s.rect(28, 196, 94, 144, 22, fill=liquid)
    s.rect(40, 236, 70, 52, 12, fill="#FFFFFF", opacity=0.85, stroke="#E0457B", stroke_width=2.5)
    s.path("M75 248 L79 258 L90 259 L82 266 L84 277 L75 271 L66 277 L68 266 L60 259 L71 258 Z",
           fill="#E0457B")
    s.path("M34 176 L34 320", stroke="#FFFFFF", stroke_width=8, stroke_linecap="round", opacity=0.8)
    return s


def cap_foundation():
    s = picture(100, 100, "cfp")
    shadow_ellipse(s, 50, 90, 38, 7)
    gold = s.box_lin([(0, "#D9A37E"), (0.3, "#FBE4D2"), (0.55, "#EBC1A2"), (1, "#B97A58")], "0%", "0%", "100%", "0%")
    s.rect(16, 8, 68, 80, 18, fill=gold, stroke=OUTLINE, stroke_width=3)
    s.rect(16, 66, 68, 22, 10, fill="#C98A66", stroke=OUTLINE, stroke_width=3)
    s.path("M30 18 L30 58", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round", opacity=0.7)
    s.circle(64, 34, 9, fill="#FFFFFF", opacity=0.4)
    return s


# ------------------------------------------------------------------- tray
def tray():
    s = picture(1080, 640, "tr")
    s.rect(10, 22, 1060, 612, 46, fill="#3A2B3F", opacity=0.22)
    marble = s.box_lin([(0, "#FFFFFF"), (0.5, "#F6F1FC"), (1, "#E6DCF5")], "0%", "0%", "30%", "100%")
    s.rect(8, 8, 1064, 600, 44, fill=marble, stroke=OUTLINE, stroke_width=3.5)
    # marble veins
    rnd = random.Random(4)
    for _ in range(9):
        x, y = rnd.uniform(40, 800), rnd.uniform(60, 480)
        d = "M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f" % (
            x, y, x + rnd.uniform(40, 90), y + rnd.uniform(-30, 30), x + rnd.uniform(90, 160),
            y + rnd.uniform(-10, 60), x + rnd.uniform(160, 240), y + rnd.uniform(0, 50))
        s.path(d, fill="none", stroke="#D8CCEB", stroke_width=rnd.uniform(2, 4), stroke_linecap="round",
               opacity=0.8)
    # front lip in pale wood
    wood = s.box_lin([(0, "#F6D8C0"), (1, "#E3B290")])
    s.path("M8 556 L1072 556 L1072 564 C1072 590 1052 608 1028 608 L52 608 C28 608 8 590 8 564 Z",
           fill=wood, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round")
    s.path("M40 572 L1040 572", stroke="#FBE8DA", stroke_width=5, stroke_linecap="round")
    # slots: soft recessed wells
    for name, cx, cy, w, h in TRAY_SLOTS:
        x, y = cx - w / 2, cy - h / 2
        r = min(w, h) * 0.3
        s.rect(x, y, w, h, r, fill="#E4D8F4", stroke="#C9B8E6", stroke_width=3)
        s.rect(x + r * 0.7, y + 6, w - r * 1.4, 14, 7, fill="#CDBDE8", opacity=0.6)
        s.rect(x + r * 0.7, y + h - 18, w - r * 1.4, 9, 4.5, fill="#FFFFFF", opacity=0.7)
    s.path("M60 24 L1020 24", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round", opacity=0.9)
    return s


# ------------------------------------------------------------------ badges
def pointing_hand(s, x, y, rot, scale=1.0):
    s.open(transform="translate(%.1f %.1f) rotate(%d) scale(%.2f)" % (x, y, rot, scale))
    g = s.box_lin([(0, "#FFFFFF"), (1, "#F1E6FA")])
    s.rect(-9, -46, 18, 44, 9, fill=g, stroke=OUTLINE, stroke_width=3)
    s.path("M-20 -10 C-22 -14 -16 -18 -8 -16 L12 -16 C24 -16 26 -8 26 4 L26 18 C26 30 16 36 4 36 "
           "L-6 36 C-18 36 -24 26 -24 14 Z", fill=g, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    for dx in (4, 15):
        s.path("M%d -14 L%d 0" % (dx, dx), stroke="#C9B8E6", stroke_width=3, stroke_linecap="round")
    s.rect(-20, 34, 40, 14, 6, fill=MAGENTA, stroke=OUTLINE, stroke_width=3)
    s.close()


def hint():
    s = picture(170, 170, "hi")
    g = s.rad(85, 85, 84, [(0, "#FFFFFF", 0), (0.6, "#FFFFFF", 0.05), (0.78, MAGENTA, 0.35), (1, MAGENTA, 0)])
    s.circle(85, 85, 84, fill=g)
    s.circle(85, 85, 62, fill="none", stroke="#FFFFFF", stroke_width=7, opacity=0.9)
    s.circle(85, 85, 62, fill="none", stroke=MAGENTA, stroke_width=3, opacity=0.8)
    pointing_hand(s, 112, 112, -35, 1.1)
    return s


# The soap's hold prompt: a dial whose foam rises while the soap is held.
DIAL = 170


def hold_ring():
    s = picture(DIAL, DIAL, "hr")
    c = DIAL / 2
    s.circle(c, c + 5, 78, fill="#3A2B3F", opacity=0.25)
    s.circle(c, c, 78, fill="#FFFFFF", stroke=OUTLINE, stroke_width=3.5)
    s.circle(c, c, 66, fill="#EFE7FA")
    return s


def hold_foam():
    s = picture(DIAL, DIAL, "hf")
    c = DIAL / 2
    g = s.box_lin([(0, "#F8C8DC"), (1, "#EC7FA8")])
    s.circle(c, c, 66, fill=g)
    for x, y, r in [(52, 112, 14), (80, 128, 11), (112, 110, 16), (66, 78, 10), (106, 70, 12), (88, 44, 9),
                    (58, 48, 7), (124, 88, 8)]:
        bubble_glyph(s, x, y, r)
    return s


def hold_hand():
    s = picture(DIAL, DIAL, "hh")
    c = DIAL / 2
    s.circle(c, c, 71, fill="none", stroke=MAGENTA, stroke_width=9)
    s.circle(c, c, 71, fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.8, stroke_dasharray="10 16")
    # the finger presses straight down onto the dial
    pointing_hand(s, c, c - 12, 180, 1.0)
    return s


BADGE_FILLS = ["#F8C8DC", "#BFEBDD", "#D7C6F2", "#BFE3FF", "#FFD9B8"]


def badge(idx, glyph):
    s = picture(130, 130, "ic%d" % idx)
    s.circle(65, 70, 58, fill="#3A2B3F", opacity=0.25)
    base = BADGE_FILLS[idx - 1]
    g = s.box_lin([(0, mix(base, "#FFFFFF", 0.55)), (1, base)])
    s.circle(65, 63, 58, fill=g, stroke=OUTLINE, stroke_width=3.5)
    s.circle(65, 63, 49, fill="none", stroke="#FFFFFF", stroke_width=4, opacity=0.8)
    glyph(s)
    s.path("M30 44 C38 30 50 22 64 20", fill="none", stroke="#FFFFFF", stroke_width=6,
           stroke_linecap="round", opacity=0.7)
    return s


def glyph_pimple(s):
    s.circle(48, 84, 16, fill="#F07070", stroke=OUTLINE, stroke_width=2.5)
    s.circle(47, 82, 6, fill="#FFFFFF")
    s.open(transform="translate(78 60) rotate(35)")
    s.path("M0 -44 L4 -14 L-4 -14 Z", fill="#E9EDF5", stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
    s.rect(-9, -16, 18, 58, 8, fill="#F8C8DC", stroke=OUTLINE, stroke_width=2.5)
    s.rect(-11, -2, 22, 9, 4, fill="#C3B0EE", stroke=OUTLINE, stroke_width=2)
    s.close()


def glyph_cream(s):
    s.open(transform="translate(62 70) rotate(-35)")
    s.path("M-8 -46 L8 -46 L10 -34 L-10 -34 Z", fill="#FFFFFF", stroke=OUTLINE, stroke_width=2.5)
    s.path("M-12 -36 L12 -36 L22 -24 L24 30 L-24 30 L-22 -24 Z", fill="#DDF5EC", stroke=OUTLINE,
           stroke_width=2.5, stroke_linejoin="round")
    s.rect(-23, -6, 46, 18, 3, fill="#F8C8DC", stroke=OUTLINE, stroke_width=2)
    s.rect(-26, 28, 52, 10, 3, fill="#8FD6C0", stroke=OUTLINE, stroke_width=2.5)
    s.close()
    s.path("M28 50 C24 40 34 34 40 38 C44 30 56 32 56 42 C62 46 58 56 48 56 C40 58 30 56 28 50 Z",
           fill="#FFFFFF", stroke="#86C9B4", stroke_width=2.5)


def glyph_soap(s):
    s.rect(28, 64, 74, 40, 16, fill="#F49AB8", stroke=OUTLINE, stroke_width=2.5)
    s.rect(30, 62, 70, 30, 14, fill="#FFD9E6", stroke=OUTLINE, stroke_width=2.5)
    for x, y, r in [(44, 50, 11), (70, 40, 8), (90, 50, 9), (58, 28, 6)]:
        bubble_glyph(s, x, y, r)


def glyph_sponge(s):
    s.path("M30 70 C30 58 44 54 65 54 C86 54 100 58 100 70 L100 94 C100 104 86 106 65 106 "
           "C44 106 30 104 30 94 Z", fill="#FFD0A8", stroke=OUTLINE, stroke_width=2.5)
    s.ellipse(65, 68, 33, 11, fill="#FFE8D4")
    for x, y in [(50, 66), (66, 70), (80, 65), (56, 90), (76, 94), (88, 86), (42, 88)]:
        s.circle(x, y, 2.8, fill="#E6A27A")
    for x, y, r in [(40, 44, 9), (60, 34, 11), (84, 42, 8)]:
        bubble_glyph(s, x, y, r)


def glyph_foundation(s):
    s.path("M65 20 C74 20 78 32 78 40 C78 48 72 52 65 52 C58 52 52 48 52 40 C52 32 56 20 65 20 Z",
           fill="#F6C7B4", stroke=OUTLINE, stroke_width=2.5)
    s.rect(50, 50, 30, 14, 4, fill="#EBC1A2", stroke=OUTLINE, stroke_width=2.5)
    s.rect(40, 62, 50, 46, 12, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2.5)
    s.rect(45, 74, 40, 30, 8, fill="#E8B08A")
    s.path("M48 70 L48 100", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round")


def tick():
    s = picture(84, 84, "tk")
    s.circle(42, 46, 36, fill="#3A2B3F", opacity=0.25)
    g = s.box_lin([(0, "#8BE3B2"), (1, "#37B36F")])
    s.circle(42, 41, 36, fill=OUTLINE)
    s.circle(42, 41, 33.5, fill="#FFFFFF")
    s.circle(42, 41, 28, fill=g)
    s.path("M27 42 L37 52 L58 30", fill="none", stroke="#FFFFFF", stroke_width=8, stroke_linecap="round",
           stroke_linejoin="round")
    s.path("M24 30 C28 22 34 18 40 17", fill="none", stroke="#FFFFFF", stroke_width=3.5,
           stroke_linecap="round", opacity=0.6)
    return s


STEP_SLOTS = [110, 290, 470, 650]


def steps_panel():
    s = picture(760, 180, "sp")
    s.rect(8, 14, 744, 160, 56, fill="#3A2B3F", opacity=0.25)
    g = s.box_lin([(0, "#FFFFFF"), (1, "#EDE4FA")])
    s.rect(6, 6, 748, 160, 56, fill=g, stroke=OUTLINE, stroke_width=3.5)
    s.rect(16, 16, 728, 140, 46, fill="none", stroke="#D7C6F2", stroke_width=4)
    for x in STEP_SLOTS:
        s.circle(x, 86, 62, fill="#E9DFF8")
        s.circle(x, 90, 58, fill="#F6F1FD")
    for x in STEP_SLOTS[:-1]:
        for k in range(3):
            s.circle(x + 78 + 12 * k, 86, 3.5, fill="#C9B8E6")
    s.path("M70 22 L690 22", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round", opacity=0.9)
    return s


def btn_continue():
    s = picture(600, 200, "bc")
    s.rect(14, 20, 572, 170, 85, fill="#000000", opacity=0.25)
    g = s.box_lin([(0, "#F994B8"), (0.55, "#EC5C8E"), (1, "#D23A6E")])
    s.rect(12, 10, 576, 170, 85, fill=g, stroke=OUTLINE, stroke_width=4)
    s.rect(40, 22, 420, 50, 25, fill="#FFFFFF", opacity=0.28)
    s.circle(500, 95, 58, fill="#FFFFFF", stroke=OUTLINE, stroke_width=3)
    s.path("M478 65 L516 95 L478 125", fill="none", stroke=MAGENTA, stroke_width=16, stroke_linecap="round",
           stroke_linejoin="round")
    return s


# -------------------------------------------------------------- backdrop
def bg_spa():
    s = picture(1080, 1920, "bg")
    wall = s.box_lin([(0, "#EFE6FB"), (0.55, "#E6F4EF"), (1, "#D9EFE6")])
    s.rect(0, 0, 1080, 1920, 0, fill=wall)
    # soft tiles, alternating lavender and mint, faint so the face reads clearly
    t = 120
    for row in range(0, 12):
        for col in range(0, 10):
            x, y = col * t - (t / 2 if row % 2 else 0), row * t
            c = "#E4D8F6" if (row + col) % 2 else "#D6EEE4"
            s.rect(x + 6, y + 6, t - 12, t - 12, 20, fill=c, opacity=0.55)
    # mirror glow behind the face
    glow = s.rad(540, 700, 560, [(0, "#FFFFFF", 0.95), (0.55, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)])
    s.circle(540, 700, 560, fill=glow)
    s.ellipse(540, 690, 440, 540, fill="none", stroke="#F3D9A8", stroke_width=18, opacity=0.55)
    s.ellipse(540, 690, 440, 540, fill="none", stroke="#FFFFFF", stroke_width=6, opacity=0.8)
    # shelf with towels, left
    s.rect(0, 1040, 230, 26, 10, fill="#E8C3A6", stroke=OUTLINE, stroke_width=3)
    for i, (c, c2) in enumerate([("#F8C8DC", "#EFA3C2"), ("#BFEBDD", "#8FD3BE"), ("#D7C6F2", "#B59FE3")]):
        y = 1010 - i * 56
        s.rect(22 + i * 6, y - 24, 170 - i * 12, 54, 26, fill=c, stroke=OUTLINE, stroke_width=3)
        s.ellipse(186 - i * 6, y + 3, 18, 24, fill=c2, stroke=OUTLINE, stroke_width=3)
        s.path("M%d %d L%d %d" % (40 + i * 6, y - 6, 150 - i * 6, y - 6), stroke="#FFFFFF", stroke_width=5,
               stroke_linecap="round", opacity=0.6)
    # candles on the same shelf height, right
    s.rect(850, 1120, 230, 26, 10, fill="#E8C3A6", stroke=OUTLINE, stroke_width=3)
    for x, h in [(880, 90), (945, 130), (1010, 70)]:
        glow2 = s.rad(x + 20, 1120 - h - 30, 60, [(0, "#FFE9A8", 0.8), (1, "#FFE9A8", 0)])
        s.circle(x + 20, 1120 - h - 30, 60, fill=glow2)
        s.rect(x, 1120 - h, 40, h, 10, fill="#FFF6EE", stroke=OUTLINE, stroke_width=3)
        s.path("M%d %d L%d %d" % (x + 20, 1120 - h, x + 20, 1120 - h - 12), stroke=OUTLINE, stroke_width=3)
        s.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            x + 20, 1120 - h - 44, x + 30, 1120 - h - 30, x + 30, 1120 - h - 14, x + 20, 1120 - h - 12,
            x + 10, 1120 - h - 14, x + 10, 1120 - h - 30, x + 20, 1120 - h - 44),
            fill="#FFC45A", stroke="#E8894A", stroke_width=2)
    # plant in the upper right corner
    s.open(transform="translate(960 520)")
    for ang, ln, c in [(-40, 220, "#8FD3BE"), (-10, 250, "#6DBFA6"), (20, 230, "#8FD3BE"), (50, 190, "#6DBFA6"),
                       (-70, 170, "#6DBFA6")]:
        s.open(transform="rotate(%d)" % ang)
        s.path("M0 0 C-40 -%d -30 -%d 0 -%d C30 -%d 40 -%d 0 0 Z" % (ln * 0.4, ln * 0.8, ln, ln * 0.8, ln * 0.4),
               fill=c, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
        s.path("M0 -10 L0 -%d" % (ln * 0.85), stroke="#BFEBDD", stroke_width=3, stroke_linecap="round")
        s.close()
    s.path("M-70 0 L70 0 L54 120 C52 132 44 138 32 138 L-32 138 C-44 138 -52 132 -54 120 Z",
           fill=s.box_lin([(0, "#FFD9B8"), (1, "#F2B48A")]), stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.rect(-80, -10, 160, 30, 12, fill="#FFE6D2", stroke=OUTLINE, stroke_width=3)
    s.close()
    s.rect(900, 658, 180, 24, 10, fill="#E8C3A6", stroke=OUTLINE, stroke_width=3)
    # little hanging lights across the top
    s.path("M0 70 C270 150 810 150 1080 70", fill="none", stroke="#C9B8E6", stroke_width=3)
    for i in range(1, 12):
        x = i * 90
        tt = x / 1080
        y = (1 - tt) ** 3 * 70 + 3 * (1 - tt) ** 2 * tt * 150 + 3 * (1 - tt) * tt ** 2 * 150 + tt ** 3 * 70
        col = ["#F8C8DC", "#FFE9A8", "#BFEBDD", "#D7C6F2"][i % 4]
        s.circle(x, y + 14, 12, fill=col, stroke=OUTLINE, stroke_width=2.5)
    # counter under the tray area
    s.rect(0, 1240, 1080, 680, 0, fill=s.box_lin([(0, "#F3E6DA"), (1, "#E6D0BE")]))
    for y in (1330, 1460, 1610, 1790):
        s.path("M0 %d C300 %d 700 %d 1080 %d" % (y, y - 14, y + 16, y - 6), fill="none", stroke="#E2C8B2",
               stroke_width=4, opacity=0.7)
    s.rect(0, 1232, 1080, 18, 0, fill="#E8C3A6")
    s.line(0, 1232, 1080, 1232, stroke=OUTLINE, stroke_width=3)
    return s


# --------------------------------------------------------------- particles
def sparkle():
    s = picture(64, 64, "pk")
    g = s.rad(32, 32, 30, [(0, "#FFFFFF"), (1, "#FFF6D8")])
    s.path("M32 2 C35 22 42 29 62 32 C42 35 35 42 32 62 C29 42 22 35 2 32 C22 29 29 22 32 2 Z",
           fill=g, stroke="#F1E3B8", stroke_width=1.5)
    s.circle(32, 32, 5, fill="#FFFFFF")
    return s


def bubble():
    s = picture(64, 64, "pb")
    g = s.rad(32, 32, 29, [(0, "#FFFFFF", 0.15), (0.75, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.9)])
    s.circle(32, 32, 28, fill=g, stroke="#FFFFFF", stroke_width=2.5)
    s.ellipse(22, 21, 8, 5, fill="#FFFFFF", transform="rotate(-35 22 21)")
    s.circle(42, 45, 3, fill="#FFFFFF", opacity=0.8)
    return s


def heart():
    s = picture(64, 64, "ph")
    g = s.box_lin([(0, "#FFFFFF"), (1, "#FDE6EF")])
    s.path("M32 18 C26 6 6 8 6 25 C6 40 22 48 32 58 C42 48 58 40 58 25 C58 8 38 6 32 18 Z",
           fill=g, stroke="#F4D2DF", stroke_width=2, stroke_linejoin="round")
    s.ellipse(19, 21, 6, 4, fill="#FFFFFF", transform="rotate(-30 19 21)")
    return s


def star():
    s = picture(64, 64, "ps")
    g = s.box_lin([(0, "#FFFFFF"), (1, "#FFF3CF")])
    s.polygon(star_points(32, 34, 29, 12.5), fill=g, stroke="#F1E0AE", stroke_width=2, stroke_linejoin="round")
    s.circle(26, 26, 3.5, fill="#FFFFFF")
    return s


def make(out):
    def save(name, svg):
        svg.save(os.path.join(out, name + ".svg"))

    save("spot_mark", spot_mark())
    save("pimple_full", pimple_full())
    save("pimple_damage", pimple_damage())
    save("pimple_extract", pimple_extract())
    save("target_circle", target_circle())
    save("cream_dab", cream_dab())
    for i in range(3):
        save("foundation_dab_%d" % i, foundation_dab(i))
    save("tool_opener", tool_opener())
    save("tool_extractor", tool_extractor())
    save("tool_cream", tool_cream())
    save("cap_cream", cap_cream())
    save("tool_soap", tool_soap())
    save("tool_sponge", tool_sponge())
    save("tool_foundation", tool_foundation())
    save("cap_foundation", cap_foundation())
    save("tray", tray())
    save("hint", hint())
    save("hold_ring", hold_ring())
    save("hold_foam", hold_foam())
    save("hold_hand", hold_hand())
    glyphs = [glyph_pimple, glyph_cream, glyph_soap, glyph_sponge, glyph_foundation]
    for i, g in enumerate(glyphs, 1):
        save("icon_%d" % i, badge(i, g))
    save("tick", tick())
    save("steps_panel", steps_panel())
    save("btn_continue", btn_continue())
    save("bg_spa", bg_spa())
    save("sparkle", sparkle())
    save("bubble", bubble())
    save("heart", heart())
    save("star", star())
