"""Hair items: the carousel's three styles in new colours plus three new cuts.

Every style is a (back, front) pair of drawing calls; the back part is cut
away where the body stands in front of it (figure.draw_hair).
"""
from art.dressup.figure import ch, MIRROR, CX
from art.shell.characters import mirror
from art.lib.palette import OUTLINE
from art.lib.paths import smooth, heart_path

COLOURS = {
    "pink": ("#F7A8C8", "#D9739E", "#FFD6E7"), "lavender": ("#B9A2EE", "#8B6FD0", "#E6DCFF"),
    "copper": ("#D9793A", "#A9552A", "#F4A66E"), "platinum": ("#F3E4BF", "#CDB586", "#FFFBEF"),
    "midnight": ("#3B4170", "#262A4A", "#6672A8"), "mint": ("#8FDCC4", "#4FAE93", "#D2F6EA"),
}


def palette(colour, style):
    hair, shade, hi = COLOURS[colour]
    return dict(hair=hair, hair_shade=shade, hair_hi=hi, style=style)


def bob_back(s, c):
    pts = [(310, 74), (206, 96), (146, 190), (136, 320), (150, 440), (196, 500), (250, 470), (370, 470),
           (424, 500), (470, 440), (484, 320), (474, 190), (414, 96)]
    s.path(smooth(pts), fill=ch.hair_fill(s, c, 70, 500), stroke=OUTLINE, stroke_width=3)


def bob_front(s, c):
    fill = ch.hair_fill(s, c, 80, 480)
    # straight fringe and two side curtains that curl in at the chin
    s.path(smooth([(168, 330), (168, 214), (222, 122), (310, 90), (398, 122), (452, 214), (452, 330),
                   (432, 250), (400, 236), (356, 232), (310, 236), (264, 232), (220, 236), (188, 250)]),
           fill=fill, stroke=OUTLINE, stroke_width=3)
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.path(smooth([(170, 260), (180, 360), (196, 440), (226, 486), (196, 492), (160, 452), (150, 360),
                       (156, 290)]), fill=fill, stroke=OUTLINE, stroke_width=3)
        s.path("M176,300 C172,360 180,420 200,466", fill="none", stroke=c["hair_shade"], stroke_width=4,
               stroke_linecap="round")
        s.close()
    for x in (236, 280, 340, 384):
        s.path(f"M{x},150 Q{x - 4},196 {x},226", fill="none", stroke=c["hair_shade"], stroke_width=3.5,
               stroke_linecap="round")
    s.path("M236,140 C280,112 340,108 386,132", fill="none", stroke="#FFFFFF", stroke_width=9,
           stroke_opacity=0.4, stroke_linecap="round")


def buns_back(s, c):
    for cx in (196, 424):
        s.circle(cx, 112, 62, fill=ch.hair_fill(s, c, 50, 180), stroke=OUTLINE, stroke_width=3)
        s.path(f"M{cx - 36},96 Q{cx},66 {cx + 36},96 M{cx - 40},124 Q{cx},100 {cx + 40},126", fill="none",
               stroke=c["hair_shade"], stroke_width=4, stroke_linecap="round")
    s.path(smooth([(310, 90), (214, 116), (164, 206), (160, 330), (178, 420), (442, 420), (460, 330),
                   (456, 206), (406, 116)]), fill=ch.hair_fill(s, c), stroke=OUTLINE, stroke_width=3)
    # long tails falling from the buns behind the shoulders
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.path(smooth([(150, 150), (120, 300), (132, 460), (114, 600), (140, 690), (168, 600), (160, 460),
                       (170, 300), (190, 170)]), fill=ch.hair_fill(s, c, 120, 700), stroke=OUTLINE, stroke_width=3)
        s.close()


def buns_front(s, c):
    ch.hair_front(s, dict(c, style="ponytail"))
    for cx in (196, 424):
        s.path(heart_path(cx + (24 if cx < CX else -24), 164, 16), fill="#FF8DB8", stroke=OUTLINE,
               stroke_width=2.5)


def straight_back(s, c):
    left = [(310, 70), (222, 86), (158, 160), (136, 290), (138, 440), (130, 600), (124, 760), (176, 800),
            (232, 780)]
    pts = left + [(310, 700)] + list(reversed(mirror(left)))[:-1]
    s.path(smooth(pts), fill=ch.hair_fill(s, c, 60, 800), stroke=OUTLINE, stroke_width=3)
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.path("M150,320 C144,460 150,600 140,740", fill="none", stroke=c["hair_shade"], stroke_width=4,
               stroke_linecap="round")
        s.close()


def straight_front(s, c):
    fill = ch.hair_fill(s, c, 80, 760)
    # a side part: the long sweep crosses the forehead from the viewer's right
    s.path(smooth([(168, 360), (170, 220), (220, 130), (330, 92), (420, 124), (456, 230), (456, 380),
                   (440, 300), (418, 240), (380, 200), (330, 186), (300, 206), (246, 250), (206, 300)]),
           fill=fill, stroke=OUTLINE, stroke_width=3)
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.path(smooth([(170, 280), (178, 420), (190, 560), (206, 690), (176, 700), (160, 560), (152, 420),
                       (156, 320)]), fill=fill, stroke=OUTLINE, stroke_width=3)
        s.close()
    s.path("M232,150 C280,116 350,110 400,140", fill="none", stroke="#FFFFFF", stroke_width=10,
           stroke_opacity=0.4, stroke_linecap="round")
    s.path("M340,100 C300,150 254,210 214,300", fill="none", stroke=c["hair_shade"], stroke_width=4,
           stroke_linecap="round")


STYLES = {
    "wavy": (ch.hair_back, ch.hair_front), "ponytail": (ch.hair_back, ch.hair_front),
    "curly": (ch.hair_back, ch.hair_front), "bob": (bob_back, bob_front),
    "buns": (buns_back, buns_front), "straight": (straight_back, straight_front),
}

ITEMS = [("wavy", "pink"), ("bob", "copper"), ("ponytail", "lavender"), ("buns", "platinum"),
         ("curly", "mint"), ("straight", "midnight")]
