"""Step 1 items: eye shadow, eyes (iris colour and lashes), blush, lips."""
from shapely.geometry import Point

from art.dressup.figure import ch, MIRROR, EYE_GROUP, CX
from art.lib.palette import OUTLINE
from art.lib.paths import heart_path, star_path
from art.lib.svg import f
from art.dressup.svgcut import Recorder, region, area_d

EYESHADOWS = [  # (light, deep, shape)
    ("#F7B2D6", "#D9609E", "soft"), ("#CDB6F7", "#8C62E0", "wing"), ("#A9E8D2", "#3FB18A", "soft"),
    ("#FFD49A", "#E8924A", "wing"), ("#A9D6FF", "#4A8FE0", "soft"), ("#F5C6E8", "#B44FC0", "glitter"),
]
EYES = [  # (iris, light, lashes)
    ("#4A90D9", "#A8D4FF", "doll"), ("#3FA776", "#9FE6C2", "flutter"), ("#8C5AD8", "#D2B8FF", "doll"),
    ("#B5672E", "#F0B67A", "flutter"), ("#2FA7B8", "#9BEAF0", "long"), ("#D94E8F", "#FFB0D6", "long"),
]
BLUSHES = [("#FF7FA3", "round"), ("#FF9A7A", "round"), ("#E66FC4", "heart"), ("#FFB067", "sweep"),
           ("#D98CFF", "round"), ("#FF5C7C", "heart")]
LIPS = [("#F06A9A", "#C24E72", "gloss"), ("#E0453F", "#A82E2A", "matte"), ("#F59AB5", "#D9708F", "gloss"),
        ("#B03A7A", "#7E2456", "matte"), ("#FF8A65", "#D9603E", "shimmer"), ("#C58AE8", "#8F56BE", "shimmer")]


def both_eyes(s, draw):
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.open(transform=EYE_GROUP)
        draw()
        s.close()
        s.close()


def eyeshadow(s, light, deep, shape):
    """Colour on the lid, between the lash line and the brow (eye layer covers its lower edge)."""
    def one():
        fill = s.lin(0, 282, 0, 330, [(0, light, 0.0), (0.35, light, 0.85), (1, deep, 0.95)])
        if shape == "wing":
            d = "M212,334 C214,292 292,276 306,322 C296,300 262,296 236,306 C226,310 214,320 196,300 Z"
        else:
            d = "M214,332 C220,286 298,280 306,322 C290,300 232,300 214,332 Z"
        s.path(d, fill=fill)
        if shape == "glitter":
            for x, y, r in ((238, 302, 4), (262, 294, 3), (284, 300, 4), (250, 308, 2.5), (274, 306, 2.5)):
                s.path(star_path(x, y, r * 1.8, r * 0.5), fill="#FFFFFF", fill_opacity=0.9)
    both_eyes(s, one)


def lashes(s, style):
    if style == "doll":
        strokes = ("M212,310 Q198,300 196,284", "M224,300 Q216,284 218,270", "M240,294 Q236,278 240,266",
                   "M258,292 Q258,276 264,266")
    elif style == "flutter":
        strokes = ("M214,320 Q196,318 188,304", "M220,308 Q204,298 200,282", "M232,300 Q222,284 226,270")
    else:
        strokes = ("M216,326 Q192,330 180,314", "M218,314 Q198,306 190,288", "M228,304 Q214,290 212,272",
                   "M244,298 Q238,282 242,268")
    for d in strokes:
        s.path(d, fill="none", stroke=OUTLINE, stroke_width=4.5, stroke_linecap="round")
    s.path("M300,328 C290,300 232,296 218,330", fill="none", stroke=OUTLINE, stroke_width=9, stroke_linecap="round")


# What shows of the eye between the lids of the body's own eye (the white, and the iris
# where it dips below it): an eye item paints only this and its lashes, so the lids and
# brows stay the body's and one picture fits every skin.
OPENING = (region("M220,336 C222,300 296,296 300,334 C298,360 226,368 220,336 Z").union(Point(264, 336).buffer(28.5))
           .difference(region("M218,334 C220,296 298,292 302,332 C296,310 226,306 218,334 Z")))


def eyes(s, iris, light, style):
    def one():
        rec = Recorder(s)
        ch.eye(rec, dict(eye=iris, eye_light=light, skin="#FFFFFF", brow=OUTLINE))
        rec.emit_inside(OPENING)
        s.path(area_d(OPENING), fill="none", stroke=OUTLINE, stroke_width=2)
        lashes(s, style)
    both_eyes(s, one)


def blush(s, col, shape):
    for x in (232, 388):
        if shape == "heart":
            s.path(heart_path(x, 400, 20), fill=col, fill_opacity=0.55)
        elif shape == "sweep":
            s.ellipse(x, 392, 40, 16, fill=s.rad(x, 392, 40, [(0, col, 0.6), (1, col, 0)],
                                                 transform=f"translate(0,{f(392 * 0.6)}) scale(1,0.4)"),
                      transform=f"rotate({-14 if x < CX else 14},{x},392)")
        else:
            s.ellipse(x, 400, 36, 24, fill=s.rad(x, 400, 36, [(0, col, 0.65), (1, col, 0)],
                                                 transform=f"translate(0,{f(400 / 3)}) scale(1,{f(2 / 3)})"))


def lips(s, col, dark, finish):
    ch.mouth(s, dict(lips=col, lips_dark=dark))
    if finish == "gloss":
        s.ellipse(320, 437, 12, 4.5, fill="#FFFFFF", fill_opacity=0.8)
        s.ellipse(296, 438, 5, 2.5, fill="#FFFFFF", fill_opacity=0.6)
    elif finish == "shimmer":
        for x, y in ((292, 434), (306, 440), (324, 436), (314, 428)):
            s.path(star_path(x, y, 4, 1.2), fill="#FFFFFF", fill_opacity=0.9)
