"""The full-canvas face layers: three faces, soap foam, dust, gloves, rub prompt.

Every layer shares one 1080 x 1280 canvas so they stack without offsets. The
three treatment spots are fixed points the game places small sprites on, so the
faces keep bare, evenly lit skin there.
"""
import math
import os
import random

from art.lib.palette import OUTLINE, MAGENTA, mix
from art.lib.paths import bezier_points, segs_path, smooth
from art.spa.picture import picture
from art.spa.polygon import inside, edge_dist

W, H = 1080, 1280
SPOTS = [(760, 780), (575, 440), (320, 790)]
EYES = [(390, 600), (690, 600)]
MOUTH = (540, 895)

FACE_SEGS = [
    ((540, 285), (740, 285), (885, 400), (890, 640)),
    ((890, 640), (893, 820), (830, 960), (720, 1050)),
    ((720, 1050), (650, 1105), (600, 1120), (540, 1120)),
    ((540, 1120), (480, 1120), (430, 1105), (360, 1050)),
    ((360, 1050), (250, 960), (187, 820), (190, 640)),
    ((190, 640), (195, 400), (340, 285), (540, 285)),
]
FACE_D = segs_path(FACE_SEGS)
FACE_POLY = bezier_points(FACE_SEGS, 20)

# The headband: a ring segment between two ellipses around the head.
BAND_C = (540, 660)
BAND_IN = (368, 348)
BAND_OUT = (404, 428)
BAND_ANG = 78

CHARS = [
    dict(skin="#FFE1CF", shade="#F2C4A8", hair="#F2C14E", hair_s="#D9A13B",
         eye="#4A90D9", lips="#E46A8C", brow="#B98434", style="waves",
         band="#F8C8DC", band_s="#EFA3C2", bow="#E0457B", robe="#FFFFFF", robe_s="#F1E6F4"),
    dict(skin="#E0A878", shade="#C98D5E", hair="#5B3A29", hair_s="#432A1D",
         eye="#3FA776", lips="#D9605A", brow="#432A1D", style="ponytail",
         band="#BFEBDD", band_s="#8FD3BE", bow="#E0457B", robe="#FFFFFF", robe_s="#E3F4EE"),
    dict(skin="#8D5A3B", shade="#74472D", hair="#231815", hair_s="#3A2A24",
         eye="#7A4A22", lips="#B5476B", brow="#1A100D", style="curls",
         band="#D7C6F2", band_s="#B59FE3", bow="#7B4FD6", robe="#FFFFFF", robe_s="#ECE4FA"),
]


def ell_pt(c, r, deg):
    a = math.radians(deg)
    return (c[0] + r[0] * math.sin(a), c[1] - r[1] * math.cos(a))


# --------------------------------------------------------------------- hair
def hair_back(s, ch):
    hair, hs = ch["hair"], ch["hair_s"]
    if ch["style"] == "waves":
        pts = [(540, 128), (720, 140), (880, 230), (975, 390), (1005, 560), (985, 700),
               (1030, 820), (1000, 950), (1050, 1080), (1030, 1200), (1070, 1280),
               (10, 1280), (50, 1200), (30, 1080), (80, 950), (50, 820), (95, 700),
               (75, 560), (105, 390), (200, 230), (360, 140)]
        g = s.box_lin([(0, mix(hair, "#FFFFFF", 0.25)), (0.45, hair), (1, hs)])
        s.path(smooth(pts, sep=" "), fill=g, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
        # wave strands give the long hair its flow
        for side in (-1, 1):
            for k, (y0, amp) in enumerate([(520, 30), (700, 36), (880, 30)]):
                x0 = 540 + side * (400 + 40 * k)
                d = "M%d %d C%d %d %d %d %d %d" % (
                    x0, y0, x0 + side * amp, y0 + 90, x0 - side * amp, y0 + 170, x0 + side * 12, y0 + 260)
                s.path(d, fill="none", stroke=hs, stroke_width=7, stroke_linecap="round", opacity=0.7)
        s.path("M300 205 C380 165 470 152 540 152", fill="none", stroke="#FFF2C2",
               stroke_width=12, stroke_linecap="round", opacity=0.8)
    elif ch["style"] == "ponytail":
        tail = [(548, 150), (660, 60), (820, 40), (950, 130), (1010, 300), (1020, 470),
                (990, 640), (950, 780), (960, 650), (935, 480), (890, 330), (800, 230), (680, 190)]
        g = s.box_lin([(0, mix(hair, "#FFFFFF", 0.15)), (1, hs)], "0%", "0%", "100%", "100%")
        s.path(smooth(tail, sep=" "), fill=g, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
        for k in range(3):
            d = "M%d %d C%d %d %d %d %d %d" % (700 + 20 * k, 120 + 10 * k, 860 + 20 * k, 110 + 20 * k,
                                              960 - 10 * k, 350, 960 - 8 * k, 600 + 40 * k)
            s.path(d, fill="none", stroke=hs, stroke_width=6, stroke_linecap="round", opacity=0.8)
        s.path("M740 85 C840 70 920 130 960 230", fill="none", stroke=mix(hair, "#FFFFFF", 0.35),
               stroke_width=10, stroke_linecap="round", opacity=0.8)
        # sleek dome: hair pulled back tight under the band
        s.ellipse(540, 545, 396, 412, fill=s.box_lin([(0, mix(hair, "#FFFFFF", 0.12)), (1, hs)]),
                  stroke=OUTLINE, stroke_width=3)
        # hair behind the neck, short: the ponytail carries the length
        s.path("M330 200 C400 165 470 150 540 148", fill="none", stroke=mix(hair, "#FFFFFF", 0.3),
               stroke_width=11, stroke_linecap="round", opacity=0.8)
        # scrunchie
        for i in range(7):
            a = math.radians(i * 360 / 7)
            s.circle(585 + 34 * math.cos(a), 142 + 22 * math.sin(a), 22, fill=ch["band"],
                     stroke=OUTLINE, stroke_width=2.5)
        s.ellipse(585, 142, 32, 20, fill=ch["band_s"])
    else:
        rnd = random.Random(7)
        base = s.rad(540, 560, 560, [(0, mix(hair, "#3A2A24", 0.4)), (1, hair)])
        # The cloud stays inside the canvas (its widest curls reach 95 px past the
        # ring), so no straight cut shows at its sides once the face zooms out.
        ring_r = (440, 540)
        ring = []
        n = 32
        for i in range(n):
            deg = -150 + 300 * i / (n - 1)
            x, y = ell_pt((540, 640), ring_r, deg)
            ring.append((x, y, 78 + rnd.uniform(-10, 14)))
        # outline pass then fill pass makes one cloud with a single outer contour
        for x, y, r in ring:
            s.circle(x, y, r + 3, fill=OUTLINE)
        s.ellipse(540, 640, ring_r[0], ring_r[1], fill=base)
        for x, y, r in ring:
            s.circle(x, y, r, fill=base)
        for x, y, r in ring:
            for _ in range(2):
                cx, cy = x + rnd.uniform(-r * 0.45, r * 0.45), y + rnd.uniform(-r * 0.45, r * 0.45)
                rr = rnd.uniform(16, 26)
                a0 = rnd.uniform(0, 6.28)
                d = "M%.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f" % (
                    cx + rr * math.cos(a0), cy + rr * math.sin(a0), rr, rr,
                    cx + rr * math.cos(a0 + 4.2), cy + rr * math.sin(a0 + 4.2))
                s.path(d, fill="none", stroke=hs, stroke_width=6, stroke_linecap="round")
        s.path("M300 190 C380 150 460 135 540 132", fill="none", stroke="#5A4740",
               stroke_width=12, stroke_linecap="round", opacity=0.9)


# ------------------------------------------------------------------ body
def body(s, ch):
    skin, shade = ch["skin"], ch["shade"]
    neck = s.box_lin([(0, shade), (0.45, shade), (1, skin)])
    s.path("M450 980 L630 980 C632 1060 640 1120 660 1170 L420 1170 C440 1120 448 1060 450 980 Z",
           fill=neck, stroke=OUTLINE, stroke_width=3)
    sh = s.box_lin([(0, skin), (1, shade)])
    # Outlines that would lie on the canvas's edges run past them instead: the robe
    # picture carries the shoulders on from there once the character zooms out.
    s.path("M-20 1300 L-20 1233 L0 1226 C110 1186 300 1168 430 1148 L650 1148 C780 1168 970 1186 1080 1226 "
           "L1100 1233 L1100 1300 Z", fill=sh, stroke=OUTLINE, stroke_width=3)
    s.path("M455 1150 C500 1172 580 1172 625 1150", fill="none", stroke=shade, stroke_width=5,
           stroke_linecap="round")
    robe = s.box_lin([(0, ch["robe"]), (1, ch["robe_s"])])
    left = "M-20 1241 L0 1236 C120 1204 260 1186 350 1180 C410 1220 470 1250 560 1282 L560 1300 L-20 1300 Z"
    right = "M1100 1241 L1080 1236 C960 1204 820 1186 730 1180 C670 1220 610 1250 520 1282 L520 1300 L1100 1300 Z"
    s.path(left, fill=robe, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.path(right, fill=robe, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.path("M352 1183 C412 1222 470 1252 552 1281", fill="none", stroke=ch["band"], stroke_width=14,
           stroke_linecap="round")
    s.path("M728 1183 C668 1222 610 1252 528 1281", fill="none", stroke=ch["band"], stroke_width=14,
           stroke_linecap="round")
    for x in (120, 960):
        s.path("M%d 1230 C%d 1245 %d 1260 %d 1280" % (x, x + 8, x + 4, x + 12), fill="none",
               stroke=ch["robe_s"], stroke_width=5, stroke_linecap="round")


# The robe below and beside the face canvas, drawn behind it in the canvas's
# own pixels: hidden by the tray while the face fills the screen, it carries the
# shoulders on past the canvas's cut edges once the character zooms out.
TORSO_BOX = (-140, 1180, 1220, 2800)  # left, top, right, bottom in canvas pixels


def torso(idx):
    ch = CHARS[idx]
    x0, y0, x1, y1 = TORSO_BOX
    s = picture(x1 - x0, y1 - y0, "t%d_" % idx)
    s.open(transform="translate(%d %d)" % (-x0, -y0))

    def both(d_left, **kw):
        s.path(d_left, **kw)
        s.open(transform="translate(%d 0) scale(-1 1)" % W)
        s.path(d_left, **kw)
        s.close()

    # the bare strip of shoulder the canvas shows above the robe, carried on to the robe's edge
    skin = mix(ch["skin"], ch["shade"], 0.8)
    both("M0 1226 C-18 1232 -34 1242 -46 1257 L0 1236 Z", fill=skin)
    both("M0 1226 C-18 1232 -34 1242 -46 1257", fill="none", stroke=OUTLINE, stroke_width=3,
         stroke_linecap="round")
    # the robe: its top edge inside the canvas stays under the canvas's own robe
    # (shaded as the canvas shades its robe, whose picture runs to y 1300)
    edge = "M0 1236 C-60 1252 -100 1290 -112 1380 L-128 %d" % y1
    robe = s.lin(0, 1180, 0, y1, [(0, ch["robe"]), ((1300 - 1180) / (y1 - 1180), ch["robe_s"]),
                  (1, mix(ch["robe_s"], ch["band_s"], 0.3))])
    # Inside the canvas it reaches a little way in, under the canvas's own robe, so
    # the canvas's soft edge, drawn smaller, never shows the wall through it.
    s.path("M0 1236 C-60 1252 -100 1290 -112 1380 L-128 %d L%d %d L%d 1380 C%d 1290 %d 1252 %d 1236 L%d 1242 "
           "L%d 1272 L8 1272 L8 1242 Z" % (y1, W + 128, y1, W + 112, W + 100, W + 60, W, W - 8, W - 8), fill=robe)
    both(edge, fill="none", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    fold = mix(ch["robe_s"], OUTLINE, 0.22)
    # While the face fills the screen, the strip of robe under the tray (canvas
    # y 1860 to 1930) shows below it: nothing but plain robe lies there.
    # The wrap: the right-hand panel lies over the left, its banded edge running on from the collar.
    s.path("M528 1281 C446 1310 404 1420 396 1480 L392 1660", fill="none", stroke=ch["band"], stroke_width=14,
           stroke_linecap="round")
    s.path("M500 1330 C470 1400 452 1500 448 1520", fill="none", stroke=fold, stroke_width=5,
           stroke_linecap="round", opacity=0.7)
    # the sash, between the arms, tied in front; high enough to show above the continue button
    band = s.box_lin([(0, mix(ch["band"], "#FFFFFF", 0.35)), (1, ch["band_s"])])
    s.path("M-16 1620 C300 1640 780 1640 1096 1620 L1096 1692 C780 1712 300 1712 -16 1692 Z", fill=band,
           stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    for x, lean in ((664, -14), (716, 16)):
        s.path("M%d 1670 C%d 1690 %d 1710 %d 1732 L%d 1732 C%d 1710 %d 1690 %d 1670 Z" % (
            x - 20, x - 20 + lean // 2, x - 22 + lean, x - 22 + lean, x + 18 + lean, x + 18 + lean,
            x + 18 + lean // 2, x + 20), fill=band, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.rect(652, 1612, 76, 84, 26, fill=band, stroke=OUTLINE, stroke_width=3)
    s.path("M10 1638 C300 1656 780 1656 1070 1638", fill="none", stroke="#FFFFFF", stroke_width=5,
           stroke_linecap="round", opacity=0.5)
    # sleeves: the arms hang in front of the body, a fold where each meets it
    both("M-8 1400 C-12 1900 -16 2500 -22 %d" % y1, fill="none", stroke=OUTLINE, stroke_width=3,
         stroke_linecap="round")
    both("M-70 1300 C-84 1340 -92 1380 -96 1440", fill="none", stroke=fold, stroke_width=4,
         stroke_linecap="round", opacity=0.6)
    # folds of the skirt below the sash, the panel's edge among them
    for x, lean in ((140, -6), (300, 4), (390, -4), (820, 8), (960, 10)):
        s.path("M%d 1950 C%d 2200 %d 2600 %d %d" % (x, x + lean, x + 2 * lean, x + 3 * lean, y1), fill="none",
               stroke=fold, stroke_width=4, stroke_linecap="round", opacity=0.55)
    s.close()
    return s


def ears(s, ch):
    for side in (-1, 1):
        cx = 540 + side * 352
        g = s.box_lin([(0, ch["skin"]), (1, ch["shade"])])
        s.ellipse(cx, 680, 34, 58, fill=g, stroke=OUTLINE, stroke_width=3)
        s.path("M%d 650 C%d 670 %d 700 %d 715" % (cx + side * 6, cx + side * 14, cx + side * 12, cx),
               fill="none", stroke=ch["shade"], stroke_width=6, stroke_linecap="round")
        # tiny pearl stud
        s.circle(cx + side * 2, 728, 8, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2)


# ------------------------------------------------------------------ face
def face_skin(s, ch):
    skin, shade = ch["skin"], ch["shade"]
    g = s.rad(540, 680, 470,
              [(0, mix(skin, "#FFFFFF", 0.12)), (0.62, skin), (0.88, mix(skin, shade, 0.55)), (1, shade)])
    s.path(FACE_D, fill=g, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round")
    # soft shadow the headband casts on the forehead
    a0, a1 = -BAND_ANG + 8, BAND_ANG - 8
    pts = [ell_pt(BAND_C, (BAND_IN[0] - 2, BAND_IN[1] - 2), a0 + (a1 - a0) * i / 30) for i in range(31)]
    d = "M" + " L".join("%.1f %.1f" % p for p in pts)
    s.path(d, fill="none", stroke=shade, stroke_width=26, stroke_linecap="round", opacity=0.45)


def headband(s, ch):
    band, bs = ch["band"], ch["band_s"]
    n = 40
    outer = [ell_pt(BAND_C, BAND_OUT, -BAND_ANG + 2 * BAND_ANG * i / n) for i in range(n + 1)]
    inner = [ell_pt(BAND_C, BAND_IN, BAND_ANG - 2 * BAND_ANG * i / n) for i in range(n + 1)]
    fill = s.box_lin([(0, mix(band, "#FFFFFF", 0.45)), (0.6, band), (1, bs)], "0%", "0%", "0%", "100%")
    # scalloped terry edges: outline circles first, then the fill over them
    bumps = []
    for i in range(0, n + 1, 2):
        bumps.append((outer[i], 17))
    for i in range(1, n, 2):
        bumps.append((inner[i], 13))
    for (x, y), r in bumps:
        s.circle(x, y, r + 3, fill=OUTLINE)
    d = "M" + " L".join("%.1f %.1f" % p for p in outer + inner) + " Z"
    s.path(d, fill=fill, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    for (x, y), r in bumps:
        s.circle(x, y, r, fill=fill)
    # cover the outlines that the bumps left inside the band
    mid = [ell_pt(BAND_C, ((BAND_IN[0] + BAND_OUT[0]) / 2, (BAND_IN[1] + BAND_OUT[1]) / 2),
                  -BAND_ANG + 2 * BAND_ANG * i / n) for i in range(n + 1)]
    md = "M" + " L".join("%.1f %.1f" % p for p in mid)
    s.path(md, fill="none", stroke=fill, stroke_width=(BAND_OUT[1] - BAND_IN[1]) * 0.75,
           stroke_linecap="round")
    # fluffy texture dots
    rnd = random.Random(3)
    for i in range(2, n - 1):
        t = rnd.uniform(0.25, 0.75)
        p = ell_pt(BAND_C, (BAND_IN[0] + (BAND_OUT[0] - BAND_IN[0]) * t, BAND_IN[1] + (BAND_OUT[1] - BAND_IN[1]) * t),
                   -BAND_ANG + 2 * BAND_ANG * (i + rnd.uniform(-0.4, 0.4)) / n)
        s.circle(p[0], p[1], rnd.uniform(3, 6), fill="#FFFFFF", opacity=0.55)
    # bow on the upper right of the band
    bx, by = ell_pt(BAND_C, ((BAND_IN[0] + BAND_OUT[0]) / 2, (BAND_IN[1] + BAND_OUT[1]) / 2), 34)
    bow = ch["bow"]
    bg = s.box_lin([(0, mix(bow, "#FFFFFF", 0.35)), (1, bow)])
    s.open(transform="translate(%.1f %.1f) rotate(24)" % (bx, by))
    s.path("M0 0 C-40 -70 -120 -60 -118 -2 C-116 55 -40 60 0 0 Z", fill=bg, stroke=OUTLINE,
           stroke_width=3, stroke_linejoin="round")
    s.path("M0 0 C40 -70 120 -60 118 -2 C116 55 40 60 0 0 Z", fill=bg, stroke=OUTLINE,
           stroke_width=3, stroke_linejoin="round")
    s.path("M-20 10 C-40 50 -60 80 -70 95 L-40 92 L-30 110 C-18 80 -8 40 -2 12 Z", fill=bow,
           stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.path("M20 10 C40 50 60 80 70 95 L40 92 L30 110 C18 80 8 40 2 12 Z", fill=bow,
           stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.path("M-92 -18 C-80 -38 -60 -42 -44 -30", fill="none", stroke="#FFFFFF", stroke_width=6,
           stroke_linecap="round", opacity=0.7)
    s.path("M92 -18 C80 -38 60 -42 44 -30", fill="none", stroke="#FFFFFF", stroke_width=6,
           stroke_linecap="round", opacity=0.7)
    s.ellipse(0, 0, 24, 28, fill=bg, stroke=OUTLINE, stroke_width=3)
    s.ellipse(-6, -8, 7, 8, fill="#FFFFFF", opacity=0.6)
    s.close()


def eye(s, ch, cx, cy, side):
    # sclera
    s.ellipse(cx, cy, 78, 86, fill=s.box_lin([(0, "#E9E4F2"), (0.3, "#FFFFFF"), (1, "#FFFFFF")]),
              stroke=OUTLINE, stroke_width=2.5)
    ex, ey = cx + side * 4, cy + 10
    iris = s.rad(ex, ey + 26, 72, [(0, mix(ch["eye"], "#FFFFFF", 0.45)), (0.55, ch["eye"]),
                  (1, mix(ch["eye"], "#1A1030", 0.5))])
    s.circle(ex, ey, 62, fill=iris, stroke=mix(ch["eye"], "#1A1030", 0.55), stroke_width=3)
    s.circle(ex, ey + 2, 28, fill="#2A1E33")
    # upper-lid shading over the iris top
    s.path("M%.1f %.1f A78 86 0 0 1 %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
        cx - 76, cy - 18, cx + 76, cy - 18, cx + 50, cy - 50, cx - 50, cy - 50, cx - 76, cy - 18),
        fill="#3A2B3F", opacity=0.18)
    # highlights
    s.ellipse(ex + 21 * side, ey - 22, 18, 21, fill="#FFFFFF")
    s.circle(ex - 21 * side, ey + 27, 9, fill="#FFFFFF", opacity=0.9)
    s.circle(ex + 30 * side, ey + 17, 5, fill="#FFFFFF", opacity=0.8)
    # lash line along the top of the eye
    pts = []
    for i in range(25):
        a = math.radians(-100 + 200 * i / 24)
        pts.append((cx + 80 * math.sin(a), cy - 88 * math.cos(a) + 2))
    d = "M" + " L".join("%.1f %.1f" % p for p in pts)
    s.path(d, fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round", stroke_linejoin="round")
    # outer-corner lashes
    for k, (dx, dy, ln) in enumerate([(0.9, -0.5, 36), (0.8, -0.85, 34), (0.45, -1.0, 28)]):
        bx = cx + side * (76 - 17 * k)
        by = cy - 20 - 27 * k
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (
            bx, by, bx + side * dx * ln * 0.7, by + dy * ln * 0.3, bx + side * dx * ln, by + dy * ln),
            fill="none", stroke=OUTLINE, stroke_width=7, stroke_linecap="round")
    # lower lash hint and lid crease
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - 48, cy + 76, cx, cy + 98, cx + 48, cy + 76),
           fill="none", stroke=ch["shade"], stroke_width=4, stroke_linecap="round", opacity=0.8)
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - 70, cy - 96, cx, cy - 124, cx + 70, cy - 96),
           fill="none", stroke=ch["shade"], stroke_width=5, stroke_linecap="round", opacity=0.9)


def brow(s, ch, cx, side):
    # inner end toward the nose, arched up and tapering out
    ix, ox = cx - side * 62, cx + side * 76
    d = ("M%d 520 C%d 492 %d 478 %d 482 C%d 486 %d 500 %d 512 C%d 502 %d 496 %d 498 C%d 500 %d 506 %d 532 Z" % (
        ix, ix + side * 30, cx - side * 10, cx + side * 12, cx + side * 40, ox - side * 10, ox,
        ox - side * 20, cx + side * 30, cx + side * 10, cx - side * 20, ix + side * 6, ix))
    s.path(d, fill=ch["brow"], stroke=ch["brow"], stroke_width=2, stroke_linejoin="round",
           transform="translate(0 -50)")


def nose(s, ch):
    s.ellipse(536, 728, 8, 22, fill="#FFFFFF", opacity=0.16)
    s.path("M522 772 C530 784 550 784 558 772", fill="none", stroke=mix(ch["shade"], OUTLINE, 0.35),
           stroke_width=5, stroke_linecap="round")
    s.path("M548 700 C556 730 560 750 556 762", fill="none", stroke=ch["shade"], stroke_width=5,
           stroke_linecap="round", opacity=0.8)


def mouth(s, ch):
    lips = ch["lips"]
    dark = mix(lips, OUTLINE, 0.45)
    up = s.box_lin([(0, mix(lips, "#FFFFFF", 0.1)), (1, lips)])
    low = s.box_lin([(0, lips), (1, mix(lips, "#FFFFFF", 0.25))])
    x, y = MOUTH
    s.open(transform="translate(%d %d) scale(1.18) translate(%d %d)" % (x, y, -x, -y))
    s.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        x - 56, y - 4, x - 38, y - 30, x - 16, y - 32, x, y - 20,
        x + 16, y - 32, x + 38, y - 30, x + 56, y - 4,
        x + 30, y + 2, x + 14, y + 4, x, y + 2,
        x - 14, y + 4, x - 30, y + 2, x - 56, y - 4), fill=up, stroke=OUTLINE, stroke_width=2.5,
        stroke_linejoin="round")
    s.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        x - 54, y - 3, x - 30, y + 4, x - 14, y + 6, x, y + 4,
        x + 14, y + 6, x + 30, y + 4, x + 54, y - 3,
        x + 44, y + 30, x + 22, y + 40, x, y + 40,
        x - 22, y + 40, x - 44, y + 30, x - 54, y - 3), fill=low, stroke=OUTLINE, stroke_width=2.5,
        stroke_linejoin="round")
    s.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d" % (
        x - 58, y - 8, x - 30, y + 4, x - 12, y + 6, x, y + 3, x + 12, y + 6, x + 30, y + 4, x + 58, y - 8),
        fill="none", stroke=dark, stroke_width=4, stroke_linecap="round")
    s.ellipse(x + 12, y + 22, 16, 6, fill="#FFFFFF", opacity=0.45)
    s.ellipse(x - 18, y - 17, 9, 4, fill="#FFFFFF", opacity=0.35)
    for side in (-1, 1):
        s.path("M%d %d Q%d %d %d %d" % (x + side * 56, y - 8, x + side * 63, y - 12, x + side * 65, y - 19),
               fill="none", stroke=dark, stroke_width=4, stroke_linecap="round")
    s.close()


def blush(s, ch):
    col = "#FF7F9E" if ch["style"] != "curls" else "#E0457B"
    for cx in (286, 794):
        g = s.rad(cx, 720, 78, [(0, col, 0.5), (1, col, 0)])
        s.ellipse(cx, 720, 78, 44, fill=g)


def face(idx):
    ch = CHARS[idx]
    s = picture(W, H, "f%d_" % idx)
    hair_back(s, ch)
    body(s, ch)
    ears(s, ch)
    face_skin(s, ch)
    headband(s, ch)
    blush(s, ch)
    for (cx, cy), side in zip(EYES, (-1, 1)):
        eye(s, ch, cx, cy, side)
        brow(s, ch, cx, side)
    nose(s, ch)
    mouth(s, ch)
    return s


# ------------------------------------------------------------------ foam
def in_eye(x, y, pad):
    for ex, ey in EYES:
        if ((x - ex) / (84 + pad)) ** 2 + ((y - ey) / (92 + pad)) ** 2 < 1:
            return True
    return False


def under_band(x, y):
    dx, dy = (x - BAND_C[0]) / BAND_IN[0], (y - BAND_C[1]) / BAND_IN[1]
    return dx * dx + dy * dy > 1.0 and y < 600


def foam_layer(x, y):
    """Which soap layer owns a point: a partition with wavy borders, so the four
    layers never double up while they fade (only the rims of touching blobs do)."""
    top = 560 + 18 * math.sin(x / 47.0)
    low = 868 + 16 * math.sin(x / 39.0 + 1.3)
    if y < top:
        return 0
    if y > low:
        return 3
    return 1 if x >= 512 + 16 * math.sin(y / 41.0) else 2


def foam_area(x, y):
    if not inside(FACE_POLY, x, y) or edge_dist(FACE_POLY, x, y, 16) < 16:
        return False
    if in_eye(x, y, 2):
        return False
    dx, dy = (x - BAND_C[0]) / (BAND_IN[0] - 14), (y - BAND_C[1]) / (BAND_IN[1] - 14)
    return not (y < 620 and dx * dx + dy * dy > 1.0)


GRID = 5


def contours(cell):
    """Marching squares over a boolean grid; returns closed loops of points.
    Neighbouring layers get identical border points, so their blankets meet
    edge to edge instead of overlapping."""
    nx, ny = len(cell), len(cell[0])

    def pt(e):
        kind, i, j = e
        if kind == "h":
            return (GX0 + (i + 0.5) * GRID, GY0 + j * GRID)
        return (GX0 + i * GRID, GY0 + (j + 0.5) * GRID)

    nxt = {}
    for i in range(nx - 1):
        for j in range(ny - 1):
            a, b, c, d = cell[i][j], cell[i + 1][j], cell[i + 1][j + 1], cell[i][j + 1]
            top, right, bot, left = ("h", i, j), ("v", i + 1, j), ("h", i, j + 1), ("v", i, j)
            # segments oriented with the filled side on the left (screen coords)
            k = (a << 3) | (b << 2) | (c << 1) | d
            segs = {
                0b1000: [(top, left)], 0b0100: [(right, top)], 0b0010: [(bot, right)], 0b0001: [(left, bot)],
                0b1100: [(right, left)], 0b0110: [(bot, top)], 0b0011: [(left, right)], 0b1001: [(top, bot)],
                0b1110: [(bot, left)], 0b1101: [(right, bot)], 0b1011: [(top, right)], 0b0111: [(left, top)],
                0b1010: [(top, left), (bot, right)], 0b0101: [(right, top), (left, bot)],
            }.get(k, [])
            for s0, s1 in segs:
                nxt[s0] = s1
    loops = []
    while nxt:
        e0, e = next(iter(nxt.items()))
        del nxt[e0]
        loop = [pt(e0)]
        while e in nxt:
            loop.append(pt(e))
            e = nxt.pop(e)
        if len(loop) > 3:
            loops.append(simplify(loop))
    return loops


def simplify(loop):
    out = []
    n = len(loop)
    for k in range(n):
        p0, p1, p2 = loop[k - 1], loop[k], loop[(k + 1) % n]
        if abs((p1[0] - p0[0]) * (p2[1] - p1[1]) - (p1[1] - p0[1]) * (p2[0] - p1[0])) > 1e-6:
            out.append(p1)
    return out


GX0, GY0 = 170, 250
NX, NY = (920 - GX0) // GRID + 1, (1140 - GY0) // GRID + 1
AREA = [[foam_area(GX0 + i * GRID, GY0 + j * GRID) for j in range(NY)] for i in range(NX)]


def within_layer(x, y, r, layer):
    if foam_layer(x, y) != layer:
        return False
    n = 16
    return all(foam_layer(x + r * math.cos(2 * math.pi * k / n), y + r * math.sin(2 * math.pi * k / n)) == layer
               for k in range(n))


def foam_parts():
    rnd = random.Random(100)
    # rim lumps along the blanket edge and bubbles on top
    lumps = []
    for gy in range(250, 1140, 26):
        for gx in range(170, 920, 26):
            x, y = gx + rnd.uniform(-8, 8), gy + rnd.uniform(-8, 8)
            r = rnd.uniform(22, 34)
            if inside(FACE_POLY, x, y) and not in_eye(x, y, -r * 0.2) and edge_dist(FACE_POLY, x, y, r * 0.6) > r * 0.6:
                near_edge = not foam_area(x, y) or not all(
                    foam_area(x + r * math.cos(a), y + r * math.sin(a)) for a in (0, 1.57, 3.14, 4.71))
                dx, dy = (x - BAND_C[0]) / (BAND_IN[0] - r * 0.3), (y - BAND_C[1]) / (BAND_IN[1] - r * 0.3)
                if near_edge and not (y < 620 and dx * dx + dy * dy > 1.0):
                    lumps.append((x, y, r))
    bubbles = []
    for _ in range(5000):
        x, y = rnd.uniform(180, 900), rnd.uniform(260, 1130)
        r = rnd.choice([8, 11, 14, 18, 24, 30])
        if foam_area(x, y) and all(foam_area(x + (r + 6) * math.cos(a), y + (r + 6) * math.sin(a))
                                   for a in (0, 0.785, 1.57, 2.36, 3.14, 3.93, 4.71, 5.5)):
            bubbles.append((x, y, r))
        if len(bubbles) >= 300:
            break
    return lumps, bubbles


FOAM = foam_parts()


def soap(layer):
    s = picture(W, H, "s%d_" % layer)
    cell = [[AREA[i][j] and foam_layer(GX0 + i * GRID, GY0 + j * GRID) == layer for j in range(NY)]
            for i in range(NX)]
    loops = contours(cell)
    lumps = [b for b in FOAM[0] if within_layer(b[0], b[1], b[2] + 3, layer)]
    bubbles = [b for b in FOAM[1] if within_layer(b[0], b[1], b[2] + 2, layer)]
    shade = s.rad(540, 640, 520, [(0, "#FFFFFF"), (0.7, "#F6F2FC"), (1, "#DCD2EE")])
    for x, y, r in lumps:
        s.circle(x, y, r + 3, fill="#C9BCE3")
    d = " ".join("M" + " L".join("%.1f %.1f" % p for p in lp) + " Z" for lp in loops)
    # a hairline stroke closes the antialiased seam where two layers meet
    s.path(d, fill=shade, fill_rule="evenodd", stroke=shade, stroke_width=0.8, stroke_linejoin="round")
    for x, y, r in lumps:
        s.circle(x, y, r, fill=shade)
    for x, y, r in lumps[::3]:
        s.path("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f" % (x - r * 0.7, y + r * 0.3, r * 0.8, r * 0.8,
                                                         x + r * 0.7, y + r * 0.3),
               fill="none", stroke="#E3DAF3", stroke_width=4, stroke_linecap="round")
    for x, y, r in bubbles:
        g = s.rad(x - r * 0.3, y - r * 0.3, r * 1.3, [(0, "#FFFFFF"), (0.75, "#F7F4FD"), (1, "#D9CEF0")])
        s.circle(x, y, r, fill=g, stroke="#BDAEDC", stroke_width=2)
        s.ellipse(x - r * 0.35, y - r * 0.4, r * 0.32, r * 0.22, fill="#FFFFFF")
    return s


def dust():
    s = picture(W, H, "d_")
    rnd = random.Random(55)
    zones = [(545, 440, 230, 80), (540, 740, 60, 70), (300, 790, 110, 90), (780, 780, 110, 90),
             (540, 1020, 110, 50)]
    for (zx, zy, rx, ry) in zones:
        for _ in range(3):
            x, y = zx + rnd.uniform(-rx, rx) * 0.6, zy + rnd.uniform(-ry, ry) * 0.6
            s.ellipse(x, y, rnd.uniform(26, 44), rnd.uniform(16, 26), fill="#8A735F",
                      opacity=0.16, transform="rotate(%d %.1f %.1f)" % (rnd.randint(-40, 40), x, y))
    for (zx, zy, rx, ry) in zones:
        count = int(rx * ry / 180)
        for _ in range(count):
            a = rnd.uniform(0, 6.283)
            d = math.sqrt(rnd.random())
            x, y = zx + rx * d * math.cos(a), zy + ry * d * math.sin(a)
            if in_eye(x, y, 6) or not inside(FACE_POLY, x, y):
                continue
            r = rnd.choice([2.5, 3, 3.5, 4, 5, 6])
            col = rnd.choice(["#5E4C40", "#6E5A4B", "#7E6B5C", "#B3A79C", "#C2B8AE"])
            s.circle(x, y, r, fill=col, opacity=rnd.uniform(0.55, 0.8))
    return s


# ------------------------------------------------------------------ gloves
FINGERS = [(-54, -150, 34), (-18, -182, 36), (20, -176, 36), (56, -138, 32)]
THUMB = "M60 10 C110 -10 140 -60 128 -82 C116 -100 92 -86 78 -60 C66 -38 50 -20 40 -10 Z"
PALM = "M-80 -60 C-82 -20 -80 40 -70 90 L70 90 C80 40 84 -20 80 -60 C60 -86 -60 -86 -80 -60 Z"


def glove_local(s, g, cuff):
    # forearm sleeve down the +y axis, out of the canvas
    s.path("M-78 110 L-96 640 L96 640 L78 110 Z", fill=s.box_lin([(0, "#E9DFFA"), (1, "#C9B6EE")], "0%", "0%", "100%", "0%"),
           stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    # the glove is one silhouette: outline pass under a fill pass
    for stroke, width in ((OUTLINE, 6.5), (None, 0)):
        kw = dict(fill=g if stroke is None else OUTLINE)
        if stroke:
            kw.update(stroke=stroke, stroke_width=width, stroke_linejoin="round")
        for fx, top, w in FINGERS:
            s.rect(fx - w / 2, top, w, 150, w / 2, **kw)
        s.path(THUMB, **kw)
        s.path(PALM, **kw)
    # gaps between the fingers and knuckle creases
    for (fx0, t0, w0), (fx1, t1, w1) in zip(FINGERS, FINGERS[1:]):
        x = (fx0 + w0 / 2 + fx1 - w1 / 2) / 2
        s.path("M%.1f %d L%.1f %d" % (x, max(t0, t1) + w0 / 2 + 4, x, -66), stroke=OUTLINE, stroke_width=3,
               stroke_linecap="round")
    for fx, top, w in FINGERS:
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (fx - 8, top + 52, fx, top + 48, fx + 8, top + 52),
               fill="none", stroke="#7CC4AD", stroke_width=3, stroke_linecap="round")
    s.path("M-50 -40 Q0 -52 50 -40", fill="none", stroke="#7CC4AD", stroke_width=3.5, stroke_linecap="round")
    s.path("M56 -8 Q78 -24 92 -56", fill="none", stroke="#7CC4AD", stroke_width=3, stroke_linecap="round")
    s.ellipse(-34, 10, 24, 14, fill="#FFFFFF", opacity=0.35)
    s.rect(-60, -170, 10, 40, 5, fill="#FFFFFF", opacity=0.4)
    # fluffy cuff
    s.rect(-90, 80, 180, 46, 22, fill=cuff, stroke=OUTLINE, stroke_width=3)
    for k in range(6):
        s.circle(-68 + 27 * k, 103, 5, fill="#FFFFFF", opacity=0.8)


def hand(side):
    s = picture(W, H, "h%d_" % (0 if side < 0 else 1))
    g = s.box_lin([(0, "#D8F5EC"), (0.5, "#BFEBDD"), (1, "#8FD6C0")], "0%", "0%", "100%", "100%")
    cuff = s.box_lin([(0, "#FFFFFF"), (1, "#F8C8DC")])
    if side < 0:
        s.open(transform="translate(232 905) rotate(28) scale(1.22)")
    else:
        s.open(transform="translate(848 905) rotate(-28) scale(-1.22 1.22)")
    glove_local(s, g, cuff)
    s.close()
    return s


def prompt():
    s = picture(W, H, "p_")
    s.ellipse(540, 705, 405, 475, fill="none", stroke=MAGENTA, stroke_width=26, opacity=0.18)
    s.ellipse(540, 705, 405, 475, fill="none", stroke="#FFFFFF", stroke_width=14, opacity=0.8)
    s.ellipse(540, 705, 405, 475, fill="none", stroke=MAGENTA, stroke_width=8,
              stroke_dasharray="34 22", stroke_linecap="round")
    # circular rub arrow beside the cheek
    cx, cy, r = 968, 1010, 52
    a0, a1 = math.radians(-60), math.radians(220)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    d = "M%.1f %.1f A%d %d 0 1 1 %.1f %.1f" % (p0[0], p0[1], r, r, p1[0], p1[1])
    s.path(d, fill="none", stroke="#FFFFFF", stroke_width=22, stroke_linecap="round")
    s.path(d, fill="none", stroke=MAGENTA, stroke_width=12, stroke_linecap="round")
    # arrow head at p0, pointing along the clockwise direction (increasing angle is clockwise here,
    # the arc runs from a0 the long way round, so the head sits at p1 facing forward)
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (p1[0] + tx * 26, p1[1] + ty * 26)
    b1 = (p1[0] + nx * 22 - tx * 6, p1[1] + ny * 22 - ty * 6)
    b2 = (p1[0] - nx * 22 - tx * 6, p1[1] - ny * 22 - ty * 6)
    s.polygon([tip, b1, b2], fill=MAGENTA, stroke="#FFFFFF", stroke_width=4, stroke_linejoin="round")
    return s


def make(out):
    for i in range(3):
        face(i).save(os.path.join(out, "face_%d.svg" % i))
        torso(i).save(os.path.join(out, "torso_%d.svg" % i))
    for i in range(4):
        soap(i).save(os.path.join(out, "soap_%d.svg" % i))
    dust().save(os.path.join(out, "dust.svg"))
    hand(-1).save(os.path.join(out, "hand_left.svg"))
    hand(1).save(os.path.join(out, "hand_right.svg"))
    prompt().save(os.path.join(out, "face_prompt.svg"))
