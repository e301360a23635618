"""The dress-up figure: the carousel girls' body template split into layers.

Every layer is a full 620 x 1300 picture on the carousel's figure canvas, so
the shell's body, face, hair and clothes code is drawn here unchanged and only
regrouped: the body layer (skin, face, underwear, bare feet), the natural eyes,
the hair with its back part cut away where the body stands in front of it, the
floor shadow, the clothes she arrived in and her sneakers (in the shoe slot, so a
dress that hides her clothes leaves her shoes on).
"""
import os

from art.shell import characters as ch
from art.shell.characters import CX, W, H, LW, MIRROR, CHARS
from art.lib.palette import OUTLINE
from art.lib.paths import smooth
from art.lib.svg import Svg
from art.dressup.svgcut import Recorder

# the eye is drawn a little larger and further out than the template's, as on the carousel
EYE_GROUP = "translate(258,334) scale(1.1) translate(-264,-334)"
EYES_AT = ((264.6, 334), (355.4, 334))  # centres of the two irises on the canvas
EAR_LOBES = ((182, 364), (438, 364))
HAND_GRIP = (180, 866)   # where the viewer's left fist closes
BAG_HAND = (440, 866)    # the other fist
NECK_BASE_Y = 528
WAIST_Y = 744


def feet(s, c):
    """Bare feet seen from the front, closing the template's legs."""
    for tr in (None, MIRROR):
        s.open(transform=tr)
        d = smooth([(264, 1206), (300, 1206), (304, 1236), (316, 1262), (308, 1280), (282, 1284),
                    (256, 1280), (248, 1262), (260, 1236)])
        s.path(d, fill=c["skin"], stroke=OUTLINE, stroke_width=LW)
        s.path("M266,1204 L298,1204 L300,1224 L262,1224 Z", fill=c["skin"])
        s.path("M264,1206 Q262,1222 258,1238 M300,1206 Q302,1222 306,1238", fill="none", stroke=OUTLINE,
               stroke_width=LW, stroke_linecap="round")
        for x in (262, 276, 290, 302):
            s.path(f"M{x},1270 Q{x + 2},1278 {x + 5},1276", fill="none", stroke=c["shade"], stroke_width=2.5,
                   stroke_linecap="round")
        s.close()


def underwear(s):
    soft = s.lin(0, 560, 0, 840, [(0, "#FFF3F8"), (1, "#F3DDF0")])
    s.path("M238,574 Q310,560 382,574 L384,628 Q310,640 236,628 Z", fill=soft, stroke=OUTLINE, stroke_width=LW,
           stroke_linejoin="round")
    s.path("M248,750 Q310,740 372,750 L382,806 Q340,812 320,838 L300,838 Q280,812 238,806 Z", fill=soft,
           stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
    s.path("M300,594 Q310,604 320,594", fill="none", stroke="#F3A6C8", stroke_width=3, stroke_linecap="round")


def draw_body(s, c):
    ch.body(s, c)
    feet(s, c)
    underwear(s)
    ch.hands(s, c)
    ch.face(s, c)


def hands_area():
    """Both hands of the body layer: held things pass behind the fingers."""
    rec = Recorder(Svg(W, H))
    rec.skin_fill = OUTLINE
    ch.hands(rec, CHARS[0])
    return rec.area()


HANDS = hands_area()


def draw_eyes(s, c):
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.open(transform=EYE_GROUP)
        ch.eye(s, c)
        s.close()
        s.close()


def silhouette():
    """Everything the body layer covers: hair behind it is cut away by this."""
    rec = Recorder(Svg(W, H))
    draw_body(rec, CHARS[0])
    return rec.area()


SILHOUETTE = silhouette()


def draw_hair(s, back, front, c):
    """Hair as one layer over the body: `back` is cut where the body hides it."""
    rec = Recorder(s)
    back(rec, c)
    rec.emit(SILHOUETTE)
    front(s, c)


FEET_Y = 1286  # where her soles stand on the figure canvas


def draw_shadow(s):
    s.ellipse(CX, FEET_Y, 170, 18, fill=s.rad(CX, FEET_Y, 170, [(0, OUTLINE, 0.3), (0.7, OUTLINE, 0.18),
                                                               (1, OUTLINE, 0)],
                                              transform=f"translate(0,{FEET_Y * (1 - 18 / 170):.2f}) scale(1,{18 / 170:.4f})"))


def layer(path, draw, *args):
    s = Svg(W, H)
    draw(s, *args)
    s.save(path)


def make_character(out, i, c):
    d = os.path.join(out, f"char_{i}")
    layer(os.path.join(d, "body.svg"), draw_body, c)
    layer(os.path.join(d, "eyes_natural.svg"), draw_eyes, c)
    layer(os.path.join(d, "hair_own.svg"), draw_hair, ch.hair_back, ch.hair_front, c)
    layer(os.path.join(d, "shadow.svg"), draw_shadow)
    layer(os.path.join(d, "arrived_top.svg"), ch.outfit_top, c)
    layer(os.path.join(d, "arrived_bottom.svg"), ch.outfit_bottom, c)
    # Her sneakers stand in the shoe slot: a dress hides what she arrived in, not her shoes.
    layer(os.path.join(d, "arrived_shoes.svg"), ch.shoes, c)
