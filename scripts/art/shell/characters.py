"""The three playable characters, full figure (620 x 1300) and portraits.

All three share one body template and one face layout so they line up on
the same canvas; only skin, hair, eyes, lips and outfit differ.
"""
import math
import os
from art.lib.palette import OUTLINE, MAGENTA
from art.lib.paths import smooth, heart_path, star_path
from art.lib.svg import Svg, f

W, H = 620, 1300
CX = 310
LW = 3  # outline width

CHARS = [
    dict(skin="#FFE1CF", shade="#F2C4A8", hair="#F2C14E", hair_shade="#D9A13B", hair_hi="#FFE08A",
         brow="#B9862F", eye="#4A90D9", eye_light="#A8D4FF", lips="#E46A8C", lips_dark="#C24E72",
         style="wavy", top=("#FFB3D1", "#FF86B5"), bottom=("#C9B2F7", "#9D7BE8"), bottom_kind="skirt",
         shoe=("#FFFFFF", "#F2E9F7"), shoe_accent=MAGENTA, sock="#FFFFFF"),
    dict(skin="#E0A878", shade="#C98D5E", hair="#5B3A29", hair_shade="#432A1D", hair_hi="#8A5E44",
         brow="#3E281C", eye="#3FA776", eye_light="#9FE6C2", lips="#D9605A", lips_dark="#B4443F",
         style="ponytail", top=("#A8F0D6", "#5FD0A8"), bottom=("#8DB8F0", "#5A8AD6"), bottom_kind="shorts",
         shoe=("#FFFFFF", "#E6F4EF"), shoe_accent="#3FC49A", sock="#FFFFFF"),
    dict(skin="#8D5A3B", shade="#74472D", hair="#231815", hair_shade="#3A2A24", hair_hi="#5A4038",
         brow="#1A110E", eye="#7A4A22", eye_light="#C8925A", lips="#B5476B", lips_dark="#8E3253",
         style="curly", top=("#FFE49A", "#FFC94D"), bottom=("#F47AA3", MAGENTA), bottom_kind="skater",
         shoe=("#B79CF0", "#8D6CD9"), shoe_accent="#FFFFFF", sock="#FFFFFF"),
]


def mirror(pts):
    return [(2 * CX - x, y) for x, y in pts]


def sym(left_pts):
    """Closed outline from its left half (top to bottom); the right half mirrors it."""
    return left_pts + list(reversed(mirror(left_pts)))


MIRROR = f"translate({2 * CX},0) scale(-1,1)"


# body ------------------------------------------------------------------------

# left half of the upper body: neck, shoulder, arm down to the wrist, back up
# to the armpit, torso side to the hip; the right half mirrors it
UPPER_L = [(284, 500), (262, 528), (232, 540), (208, 556), (192, 590), (182, 650), (174, 710), (168, 770),
           (164, 826), (178, 836), (194, 830), (198, 780), (208, 716), (220, 656), (232, 618), (240, 650),
           (246, 700), (250, 744), (240, 800), (256, 842)]
HAND_L = [(162, 820), (194, 820), (200, 846), (198, 870), (190, 890), (180, 900), (168, 898), (158, 886),
          (154, 862), (156, 838)]
THUMB_L = [(190, 836), (204, 846), (210, 864), (204, 876), (194, 872), (188, 856)]
LEG_L = [(240, 800), (236, 880), (244, 970), (254, 1045), (250, 1120), (262, 1200), (268, 1226),
         (300, 1226), (296, 1196), (292, 1120), (294, 1045), (302, 970), (308, 880), (310, 830)]
FACE = [(310, 138), (392, 156), (438, 228), (444, 318), (428, 398), (384, 452), (310, 482),
        (236, 452), (192, 398), (176, 318), (182, 228), (228, 156)]


def body(s, c):
    # legs with a soft inner shade and a knee hint
    leg_fill = s.lin(236, 0, 310, 0, [(0, c["skin"]), (0.7, c["skin"]), (1, c["shade"])])
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.path(smooth(LEG_L), fill=leg_fill, stroke=OUTLINE, stroke_width=LW)
        s.path("M262,1040 Q276,1050 290,1040", fill="none", stroke=c["shade"], stroke_width=3, stroke_linecap="round")
        s.close()
    # torso and arms as one silhouette so the shoulders read as one shape
    upper = UPPER_L + list(reversed(mirror(UPPER_L)))
    s.skin_fill = s.rad(CX, 640, 300, [(0, c["skin"]), (0.55, c["skin"]), (1, c["shade"])])
    s.path(smooth(upper, tension=0.9), fill=s.skin_fill,
           stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.path("M184,706 Q194,716 204,712", fill="none", stroke=c["shade"], stroke_width=3, stroke_linecap="round")
        s.path("M222,600 Q214,580 220,560", fill="none", stroke=c["shade"], stroke_width=3, stroke_linecap="round")
        s.close()
    s.path("M282,440 L282,520 Q310,540 338,520 L338,440 Z", fill=c["skin"], stroke=OUTLINE, stroke_width=LW)
    s.path("M283,455 Q310,500 337,455 L337,470 Q310,520 283,470 Z", fill=c["shade"], fill_opacity=0.8)
    s.path("M250,548 Q270,560 290,556", fill="none", stroke=c["shade"], stroke_width=3, stroke_linecap="round")
    s.path("M370,548 Q350,560 330,556", fill="none", stroke=c["shade"], stroke_width=3, stroke_linecap="round")


def hands(s, c):
    for tr in (None, MIRROR):
        s.open(transform=tr)
        # thumb sits behind the palm so only its rounded tip is outlined
        s.path(smooth(THUMB_L), fill=c["skin"], stroke=OUTLINE, stroke_width=LW)
        s.path(smooth(HAND_L), fill=s.skin_fill, stroke=OUTLINE, stroke_width=LW)
        # blend the wrist into the arm: hide the palm's top edge between the arm's outlines
        s.path("M166.5,812 L192.5,812 L195,826 L163.5,826 Z", fill=s.skin_fill)
        s.path("M193,846 Q197,858 193,868", fill="none", stroke=c["shade"], stroke_width=2.5, stroke_linecap="round")
        for (x0, y0, x1, y1) in ((167, 876, 168, 894), (177, 878, 179, 897), (187, 872, 189, 888)):
            s.path(f"M{x0},{y0} L{x1},{y1}", fill="none", stroke=c["shade"], stroke_width=2.5, stroke_linecap="round")
        s.close()


def shoes(s, c):
    light, dark = c["shoe"]
    for tr in (None, MIRROR):
        s.open(transform=tr)
        if c["style"] == "curly":
            # mary-jane flats with socks
            s.path("M262,1196 L302,1196 L300,1232 L264,1232 Z", fill=c["sock"], stroke=OUTLINE, stroke_width=LW)
            s.path(smooth([(258, 1236), (284, 1226), (308, 1236), (314, 1268), (300, 1288), (262, 1288), (246, 1270), (250, 1246)]),
                   fill=s.lin(0, 1226, 0, 1290, [(0, light), (1, dark)]), stroke=OUTLINE, stroke_width=LW)
            s.path("M258,1242 Q284,1232 306,1242", fill="none", stroke=OUTLINE, stroke_width=7)
            s.path("M258,1242 Q284,1232 306,1242", fill="none", stroke=dark, stroke_width=4)
            s.circle(296, 1240, 5, fill=c["shoe_accent"], stroke=OUTLINE, stroke_width=2)
            s.ellipse(270, 1258, 10, 5, fill="#FFFFFF", fill_opacity=0.45)
        else:
            # sneaker seen from the front: tongue, rounded toe, white sole with a stripe
            s.path("M264,1186 L300,1186 L300,1220 L264,1220 Z", fill=c["sock"], stroke=OUTLINE, stroke_width=LW)
            s.path("M265,1194 L299,1194", stroke=c["shoe_accent"], stroke_width=4)
            s.path(smooth([(258, 1212), (282, 1204), (306, 1212), (314, 1244), (320, 1268), (304, 1282), (260, 1282),
                           (244, 1268), (250, 1244)]),
                   fill=s.lin(0, 1204, 0, 1282, [(0, light), (1, dark)]), stroke=OUTLINE, stroke_width=LW)
            s.path(smooth([(270, 1210), (294, 1210), (296, 1236), (282, 1244), (268, 1236)]), fill=c["shoe_accent"],
                   fill_opacity=0.3, stroke=OUTLINE, stroke_width=2)
            for y in (1222, 1234):
                s.path(f"M272,{y} L292,{y + 4} M272,{y + 4} L292,{y}", stroke=c["shoe_accent"], stroke_width=3.5,
                       stroke_linecap="round")
            s.path("M250,1256 Q282,1266 314,1256", fill="none", stroke=OUTLINE, stroke_width=2, stroke_opacity=0.5)
            s.path("M242,1268 Q282,1280 322,1268 L322,1280 Q320,1294 302,1294 L262,1294 Q244,1294 242,1280 Z",
                   fill="#FFFFFF", stroke=OUTLINE, stroke_width=LW)
            s.path("M246,1278 Q282,1288 318,1278", fill="none", stroke=c["shoe_accent"], stroke_width=4)
            s.ellipse(266, 1246, 7, 12, fill="#FFFFFF", fill_opacity=0.6, transform="rotate(20,266,1246)")
        s.close()


# clothes -------------------------------------------------------------------

def outfit_bottom(s, c):
    light, dark = c["bottom"]
    kind = c["bottom_kind"]
    if kind == "shorts":
        pts = [(246, 738), (374, 738), (386, 800), (392, 874), (322, 884), (312, 832), (308, 832),
               (298, 884), (228, 874), (234, 800)]
        s.path(smooth(pts, tension=0.5), fill=s.lin(0, 738, 0, 884, [(0, light), (1, dark)]), stroke=OUTLINE,
               stroke_width=LW, stroke_linejoin="round")
        s.path("M246,756 L374,756", stroke=OUTLINE, stroke_width=2.5)
        s.path("M310,758 L310,826", stroke=OUTLINE, stroke_width=2.5)
        s.path("M232,862 L298,872 M388,862 L322,872", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.6,
               stroke_dasharray="7 6")
        s.path("M256,780 Q270,800 290,790 M364,780 Q350,800 330,790", fill="none", stroke=OUTLINE, stroke_width=2.5)
        s.rect(302, 744, 16, 10, r=3, fill="#FFE27A", stroke=OUTLINE, stroke_width=2)
        return
    if kind == "skirt":
        # pleated A-line skirt
        hem = []
        n = 8
        for i in range(n + 1):
            t = i / n
            hem.append((184 + t * 252, 904 + 10 * math.sin(t * math.pi * n)))
        d = "M250,740 L370,740 L436,898 " + " ".join(
            f"Q{f(hem[i][0] + 15.75)},{f(918)} {f(hem[i - 1][0])},{f(904)}" for i in range(n, 0, -1)) + " Z"
        s.path(d, fill=s.lin(0, 740, 0, 910, [(0, light), (1, dark)]), stroke=OUTLINE, stroke_width=LW,
               stroke_linejoin="round")
        for i in range(1, n):
            x = 184 + i * 252 / n
            xt = 250 + i * 120 / n
            s.path(f"M{f(xt)},{760} L{f(x)},{904}", stroke=dark, stroke_width=3, stroke_opacity=0.8)
        s.rect(246, 734, 128, 22, r=8, fill=dark, stroke=OUTLINE, stroke_width=LW)
        return
    # skater skirt: flared with soft folds
    d = ("M252,742 L368,742 C392,800 430,850 448,892 Q420,914 392,900 Q366,920 338,904 Q310,922 282,904 "
         "Q254,920 228,900 Q200,914 172,892 C190,850 228,800 252,742 Z")
    s.path(d, fill=s.lin(0, 742, 0, 915, [(0, light), (1, dark)]), stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
    for x0, x1 in ((268, 228), (296, 282), (324, 338), (352, 392)):
        s.path(f"M{x0},770 Q{(x0 + x1) / 2},850 {x1},900", fill="none", stroke="#B82F63", stroke_width=3, stroke_opacity=0.6)
    s.rect(248, 734, 124, 20, r=8, fill="#B82F63", stroke=OUTLINE, stroke_width=LW)
    for x, y in ((206, 880), (262, 830), (360, 850), (410, 884), (318, 790)):
        s.circle(x, y, 5, fill="#FFFFFF", fill_opacity=0.85)


def outfit_top(s, c):
    light, dark = c["top"]
    fill = s.lin(0, 520, 0, 800, [(0, light), (1, dark)])
    style = c["style"]
    if style == "ponytail":
        # sporty crop tank with straps: the midriff shows above the shorts
        d = ("M262,540 L276,540 Q310,590 344,540 L358,540 Q378,560 386,610 L380,660 L374,702 "
             "Q310,714 246,702 L240,660 L234,610 Q242,560 262,540 Z")
        s.path(d, fill=fill, stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
        s.path("M240,640 Q310,654 380,640", fill="none", stroke="#FFFFFF", stroke_width=7)
        s.path("M242,664 Q310,678 378,664", fill="none", stroke="#FFFFFF", stroke_width=7)
        s.path(star_path(310, 606, 16, 5, points=5), fill="#FFFFFF", stroke=OUTLINE, stroke_width=2)
        # navel
        s.path("M308,724 Q310,730 312,724", fill="none", stroke=c["shade"], stroke_width=3, stroke_linecap="round")
        return
    if style == "wavy":
        # T-shirt with short sleeves and a heart print
        d = ("M280,522 Q310,566 340,522 L392,540 Q416,552 430,590 L440,636 L394,652 L384,626 "
             "L380,700 L384,770 Q310,786 236,770 L240,700 L236,626 L226,652 L180,636 L190,590 Q204,552 228,540 Z")
        s.path(d, fill=fill, stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
        s.path("M283,528 Q310,560 337,528", fill="none", stroke=dark, stroke_width=6)
        s.path("M236,626 L240,700 M384,626 L380,700", fill="none", stroke=dark, stroke_width=2.5, stroke_opacity=0.7)
        s.path(heart_path(310, 650, 30), fill="#FFFFFF", stroke=OUTLINE, stroke_width=2.5)
        s.path(heart_path(310, 650, 17), fill=MAGENTA)
        s.path("M190,620 L234,606 M430,620 L386,606", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.6)
        return
    # curly: puff-sleeve blouse with polka dots, tucked into the skirt
    d = ("M276,524 L296,560 L310,548 L324,560 L344,524 L390,540 Q382,580 382,640 L378,700 L376,748 "
         "Q310,760 244,748 L242,700 L238,640 Q238,580 230,540 Z")
    s.path(d, fill=fill, stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.path(smooth([(230, 536), (200, 548), (180, 590), (190, 630), (228, 628), (242, 590)]),
               fill=fill, stroke=OUTLINE, stroke_width=LW)
        s.path("M184,616 Q206,634 232,622", fill="none", stroke="#E0A52A", stroke_width=4)
        s.close()
    s.path("M276,524 L296,560 L310,548 L324,560 L344,524", fill="none", stroke="#FFFFFF", stroke_width=5,
           stroke_linejoin="round")
    for (x, y) in ((262, 600), (300, 620), (346, 596), (276, 660), (330, 670), (360, 640), (256, 720),
                   (304, 712), (354, 722), (214, 580), (406, 580)):
        s.circle(x, y, 6, fill="#FFFFFF", fill_opacity=0.9)
    s.circle(310, 588, 5, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2)


# hair ----------------------------------------------------------------------

def bumpy(pts, bulge=0.62, sweep=1):
    """Closed outline made of round bumps between consecutive points (curls)."""
    d = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    n = len(pts)
    for i in range(1, n + 1):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i % n]
        r = math.hypot(x1 - x0, y1 - y0) * bulge
        d.append(f"A{f(r)},{f(r)} 0 0 {sweep} {f(x1)},{f(y1)}")
    return " ".join(d) + " Z"


def ring(cx, cy, rx, ry, a0, a1, n):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def hair_fill(s, c, y0=60, y1=780):
    return s.lin(0, y0, 0, y1, [(0, c["hair_hi"]), (0.25, c["hair"]), (1, c["hair_shade"])])


def hair_back(s, c):
    st = c["style"]
    fill = hair_fill(s, c)
    if st == "wavy":
        left = [(310, 66), (226, 80), (160, 150), (130, 270), (136, 390), (118, 490), (134, 590), (112, 680),
                (136, 760), (168, 730), (196, 776), (222, 700)]
        pts = left + [(310, 640)] + list(reversed(mirror(left)))[:-1]
        s.path(smooth(pts), fill=fill, stroke=OUTLINE, stroke_width=LW)
        for tr in (None, MIRROR):
            s.open(transform=tr)
            s.path("M150,300 C130,420 160,520 136,640", fill="none", stroke=c["hair_shade"], stroke_width=5,
                   stroke_linecap="round")
            s.path("M176,420 C160,520 190,600 168,700", fill="none", stroke=c["hair_shade"], stroke_width=4,
                   stroke_linecap="round")
            s.close()
    elif st == "ponytail":
        # the tail rises from the crown and falls behind the viewer's right shoulder
        tail = [(330, 92), (390, 40), (470, 44), (520, 120), (528, 240), (508, 360), (522, 470), (496, 590),
                (470, 640), (476, 560), (458, 470), (472, 360), (462, 240), (430, 160), (380, 120)]
        s.path(smooth(tail), fill=s.lin(0, 40, 0, 640, [(0, c["hair_hi"]), (0.3, c["hair"]), (1, c["hair_shade"])]),
               stroke=OUTLINE, stroke_width=LW)
        for d in ("M420,80 C490,110 500,240 488,330", "M470,300 C500,400 490,500 480,600",
                  "M400,70 C470,70 510,160 506,250"):
            s.path(d, fill="none", stroke=c["hair_shade"], stroke_width=4, stroke_linecap="round")
        s.path("M440,100 C478,130 484,200 478,250", fill="none", stroke=c["hair_hi"], stroke_width=6,
               stroke_linecap="round", stroke_opacity=0.8)
        s.path(smooth([(310, 84), (218, 110), (166, 200), (160, 330), (176, 420), (446, 420), (460, 330),
                       (454, 200), (402, 110)]), fill=fill, stroke=OUTLINE, stroke_width=LW)
    else:
        pts = ring(310, 300, 232, 262, 150, 390, 16)
        pts = [(x, min(y, 560)) for x, y in pts]
        pts += [(470, 600), (420, 560), (200, 560), (150, 600)]
        s.path(bumpy(pts), fill=s.rad(310, 260, 300, [(0, c["hair_hi"]), (0.6, c["hair"]), (1, c["hair_shade"])]),
               stroke=OUTLINE, stroke_width=LW)
        # curl texture
        for i, (x, y) in enumerate(ring(310, 300, 196, 224, 160, 380, 14)):
            a = math.degrees(math.atan2(y - 300, x - 310))
            s.path(f"M{f(x - 12)},{f(y + 4)} A13,13 0 0 1 {f(x + 12)},{f(y + 4)}", fill="none",
                   stroke=c["hair_hi"], stroke_width=4, stroke_linecap="round", stroke_opacity=0.7,
                   transform=f"rotate({f(a + 90 + (i % 3 - 1) * 25)},{f(x)},{f(y)})")


def hair_front(s, c):
    st = c["style"]
    fill = hair_fill(s, c, 80, 420)
    if st == "wavy":
        # long front locks falling over the shoulders
        for tr in (None, MIRROR):
            s.open(transform=tr)
            lock = [(176, 262), (190, 360), (204, 430), (196, 500), (214, 570), (206, 640), (222, 706),
                    (194, 694), (178, 634), (184, 570), (164, 500), (170, 432), (152, 366), (156, 300)]
            s.path(smooth(lock), fill=s.lin(0, 300, 0, 700, [(0, c["hair"]), (1, c["hair_shade"])]),
                   stroke=OUTLINE, stroke_width=LW)
            s.path("M170,380 C186,440 178,500 194,560 C204,600 198,640 206,680", fill="none", stroke=c["hair_shade"],
                   stroke_width=4, stroke_linecap="round")
            s.path("M160,360 C170,400 176,430 174,460", fill="none", stroke=c["hair_hi"], stroke_width=5,
                   stroke_linecap="round", stroke_opacity=0.8)
            s.close()
        pts = [(166, 350), (168, 230), (214, 138), (310, 92), (408, 132), (454, 230), (454, 350), (436, 300),
               (428, 242), (396, 190), (354, 158), (330, 198), (292, 230), (242, 262), (204, 310)]
        s.path(smooth(pts), fill=fill, stroke=OUTLINE, stroke_width=LW)
        s.path("M354,160 C330,150 300,140 260,150", fill="none", stroke=c["hair_shade"], stroke_width=4, stroke_linecap="round")
        s.path("M230,170 C280,130 340,118 380,140", fill="none", stroke="#FFFFFF", stroke_width=9,
               stroke_opacity=0.45, stroke_linecap="round")
        s.path("M340,190 C300,226 250,250 214,290", fill="none", stroke=c["hair_shade"], stroke_width=4, stroke_linecap="round")
    elif st == "ponytail":
        pts = [(170, 340), (170, 230), (218, 140), (310, 100), (402, 138), (450, 230), (450, 340), (440, 290),
               (424, 236), (384, 196), (330, 180), (280, 200), (232, 246), (198, 300)]
        s.path(smooth(pts), fill=fill, stroke=OUTLINE, stroke_width=LW)
        s.path("M240,160 C280,130 340,124 390,150", fill="none", stroke="#FFFFFF", stroke_width=9,
               stroke_opacity=0.25, stroke_linecap="round")
        s.path("M310,106 C290,140 262,180 236,236", fill="none", stroke=c["hair_shade"], stroke_width=4, stroke_linecap="round")
        s.path("M330,110 C360,140 396,170 420,220", fill="none", stroke=c["hair_shade"], stroke_width=4, stroke_linecap="round")
        # side wisps by the ears
        for tr in (None, MIRROR):
            s.open(transform=tr)
            s.path(smooth([(176, 320), (190, 380), (196, 440), (182, 470), (172, 420), (166, 360)]), fill=c["hair"],
                   stroke=OUTLINE, stroke_width=LW)
            s.close()
        # scrunchie where the tail gathers
        s.ellipse(372, 104, 34, 20, fill=s.lin(0, 84, 0, 124, [(0, "#FF9CC2"), (1, MAGENTA)]), stroke=OUTLINE,
                  stroke_width=LW, transform="rotate(28,372,104)")
        s.path("M352,92 Q372,102 390,118", fill="none", stroke="#FFFFFF", stroke_width=3, stroke_opacity=0.6)
    else:
        top = ring(310, 300, 150, 196, 180, 360, 9)
        line = [(444, 330), (430, 270), (400, 226), (356, 204), (310, 214), (264, 204), (220, 226), (190, 270), (176, 330)]
        pts = top + line
        s.path(bumpy(pts, bulge=0.6), fill=s.rad(310, 200, 200, [(0, c["hair_hi"]), (0.7, c["hair"]), (1, c["hair_shade"])]),
               stroke=OUTLINE, stroke_width=LW)
        for (x, y) in ((250, 150), (310, 130), (370, 150), (210, 210), (410, 210), (280, 185), (340, 185)):
            s.path(f"M{x - 11},{y + 4} A12,12 0 0 1 {x + 11},{y + 4}", fill="none", stroke=c["hair_hi"], stroke_width=4,
                   stroke_linecap="round", stroke_opacity=0.7)
        # a soft headband keeps the volume off the face
        s.path("M176,262 C210,170 410,170 444,262", fill="none", stroke=OUTLINE, stroke_width=20, stroke_linecap="round")
        s.path("M176,262 C210,170 410,170 444,262", fill="none", stroke="#B79CF0", stroke_width=14, stroke_linecap="round")
        s.path("M196,236 C240,180 380,180 424,236", fill="none", stroke="#FFFFFF", stroke_width=3, stroke_opacity=0.6)


# face -----------------------------------------------------------------------

def face(s, c):
    skin, shade = c["skin"], c["shade"]
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.ellipse(180, 338, 20, 30, fill=skin, stroke=OUTLINE, stroke_width=LW)
        s.path("M178,324 Q186,338 180,352", fill="none", stroke=shade, stroke_width=3, stroke_linecap="round")
        s.close()
    s.path(smooth(FACE), fill=s.rad(310, 300, 230, [(0, skin), (0.72, skin), (1, shade)]), stroke=OUTLINE, stroke_width=LW)
    # blush
    for x in (232, 388):
        s.ellipse(x, 398, 34, 20, fill=s.rad(x, 398, 34, [(0, "#FF7FA3", 0.5), (1, "#FF7FA3", 0)],
                                              transform=f"translate(0,{f(398 * (1 - 20 / 34))}) scale(1,{f(20 / 34)})"))
    for tr in (None, MIRROR):
        s.open(transform=tr)
        # the eye is drawn a little larger and further out for a bigger, friendlier look
        s.open(transform="translate(258,334) scale(1.1) translate(-264,-334)")
        eye(s, c)
        s.close()
        s.close()
    # nose
    s.path("M304,384 Q310,392 318,386", fill="none", stroke=shade, stroke_width=4, stroke_linecap="round")
    s.path("M314,360 Q318,374 316,382", fill="none", stroke=shade, stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.7)
    s.ellipse(307, 374, 3, 5, fill="#FFFFFF", fill_opacity=0.5)
    mouth(s, c)


def eye(s, c):
    """Left eye (viewer's left); mirrored for the right one."""
    # eyeshadow hint
    s.path("M218,322 C226,288 292,282 304,318 C290,300 232,302 218,322 Z", fill="#E9A6C9", fill_opacity=0.35)
    white = "M220,336 C222,300 296,296 300,334 C298,360 226,368 220,336 Z"
    s.path(white, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2)
    cx, cy = 264, 336
    s.circle(cx, cy, 27, fill=s.rad(cx, cy + 8, 27, [(0, c["eye_light"]), (0.55, c["eye"]), (1, OUTLINE)]))
    s.circle(cx, cy, 27, fill="none", stroke=OUTLINE, stroke_width=2)
    s.circle(cx, cy + 1, 13, fill="#2A1E2E")
    s.ellipse(cx, cy + 14, 14, 6, fill=c["eye_light"], fill_opacity=0.6)
    s.circle(cx + 9, cy - 10, 8.5, fill="#FFFFFF")
    s.circle(cx - 10, cy + 10, 4, fill="#FFFFFF", fill_opacity=0.9)
    # the iris top hides under the lid
    s.path("M218,334 C220,296 298,292 302,332 C296,310 226,306 218,334 Z", fill=c["skin"])
    # upper lash line, thick, with flicks at the outer corner
    s.path("M300,328 C290,300 232,296 218,330", fill="none", stroke=OUTLINE, stroke_width=7, stroke_linecap="round")
    for d in ("M222,318 Q208,312 202,298", "M230,308 Q220,296 218,284", "M219,328 Q204,330 196,320"):
        s.path(d, fill="none", stroke=OUTLINE, stroke_width=5, stroke_linecap="round")
    s.path("M240,358 Q262,366 286,355", fill="none", stroke=OUTLINE, stroke_width=2.5, stroke_linecap="round",
           stroke_opacity=0.5)
    # brow
    s.path("M224,278 Q256,260 294,272", fill="none", stroke=c["brow"], stroke_width=8, stroke_linecap="round")


def mouth(s, c):
    lips, dark = c["lips"], c["lips_dark"]
    # smiling closed lips: fuller lower lip, cupid's bow on top, corners lifted
    s.path("M276,416 Q310,458 344,416 Q310,432 276,416 Z", fill=s.lin(0, 420, 0, 448, [(0, lips), (1, dark)]),
           stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    s.path("M276,416 Q290,408 302,410 Q310,413 318,410 Q330,408 344,416 Q310,432 276,416 Z", fill=dark,
           stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    s.path("M272,411 Q274,418 279,418 M348,411 Q346,418 341,418", fill="none", stroke=OUTLINE, stroke_width=2.5,
           stroke_linecap="round")
    s.ellipse(318, 436, 9, 4, fill="#FFFFFF", fill_opacity=0.55)
    s.ellipse(300, 412, 4, 2, fill="#FFFFFF", fill_opacity=0.4)


# whole figure -------------------------------------------------------------------

def draw_character(s, c):
    hair_back(s, c)
    body(s, c)
    shoes(s, c)
    outfit_bottom(s, c)
    outfit_top(s, c)
    hands(s, c)
    face(s, c)
    hair_front(s, c)


def make_character(path, c):
    s = Svg(W, H)
    # soft ground shadow under the feet
    s.ellipse(CX, 1284, 150, 14, fill="#3A2B3F", fill_opacity=0.18)
    draw_character(s, c)
    s.save(path)


def make_portrait(path, c, bg):
    P = 400
    s = Svg(P, P)
    s.circle(200, 200, 192, fill=s.rad(200, 170, 200, [(0, "#FFFFFF"), (1, bg)]), stroke=OUTLINE, stroke_width=4)
    sc = 0.6
    # frame the head and shoulders; the canvas edge trims the figure below
    s.open(transform=f"translate({f(200 - CX * sc)},{f(200 - 340 * sc)}) scale({sc})")
    draw_character(s, c)
    s.close()
    s.save(path)


def make_all(out):
    os.makedirs(out, exist_ok=True)
    bgs = ["#F8C8DC", "#BFEBDD", "#D7C6F2"]
    for i, c in enumerate(CHARS):
        make_character(os.path.join(out, f"character_{i}.svg"), c)
        make_portrait(os.path.join(out, f"portrait_{i}.svg"), c, bgs[i])
        make_portrait_lids(os.path.join(out, f"portrait_lids_{i}.svg"), c)


# closed lids -----------------------------------------------------------------

def closed_eye(s, c):
    """Skin over the open eye of `eye` and a closed lash line, in the same place."""
    skin = c["skin"]
    s.path("M220,336 C222,300 296,296 300,334 C298,360 226,368 220,336 Z", fill=skin, stroke=skin, stroke_width=10)
    s.path("M300,328 C290,300 232,296 218,330", fill="none", stroke=skin, stroke_width=12, stroke_linecap="round")
    s.path("M218,332 C236,354 284,354 302,332", fill="none", stroke=OUTLINE, stroke_width=6, stroke_linecap="round")
    for d in ("M226,342 Q216,350 208,352", "M238,349 Q232,359 226,364"):
        s.path(d, fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round")


def make_portrait_lids(path, c):
    """The lids of a portrait: drawn over it, they close its eyes (a blink)."""
    P = 400
    s = Svg(P, P)
    sc = 0.6
    s.open(transform=f"translate({f(200 - CX * sc)},{f(200 - 340 * sc)}) scale({sc})")
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.open(transform="translate(258,334) scale(1.1) translate(-264,-334)")
        closed_eye(s, c)
        s.close()
        s.close()
    s.close()
    s.save(path)
