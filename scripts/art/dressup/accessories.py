"""Step 3 and 4 accessories: bags, earrings, necklaces, hats, glasses, held items."""
import math

from art.dressup.figure import MIRROR, EYES_AT, EAR_LOBES, HAND_GRIP, BAG_HAND, HANDS, LW
from art.lib.palette import OUTLINE
from art.lib.paths import smooth, star_path, heart_path
from art.lib.svg import f
from art.dressup.svgcut import Recorder


def _grad(s, y0, y1, light, dark):
    return s.lin(0, y0, 0, y1, [(0, light), (1, dark)])


def behind_hands(draw):
    """Draws `draw` with the body's hands cut out, so the fingers close over handles and straps
    whatever the skin."""
    def layer(s, *args):
        rec = Recorder(s)
        draw(rec, *args)
        rec.emit(HANDS)
    layer.whole = draw  # for thumbnails, which show no hand
    return layer


# bag: hangs from the viewer's right fist -----------------------------------------

@behind_hands
def bag(s, light, dark, kind, trim="#FFFFFF"):
    hx, hy = BAG_HAND
    top = hy + 34
    fill = _grad(s, top, top + 130, light, dark)
    s.path(f"M{hx - 30},{top + 6} C{hx - 30},{hy - 30} {hx + 30},{hy - 30} {hx + 30},{top + 6}", fill="none",
           stroke=OUTLINE, stroke_width=11, stroke_linecap="round")
    s.path(f"M{hx - 30},{top + 6} C{hx - 30},{hy - 30} {hx + 30},{hy - 30} {hx + 30},{top + 6}", fill="none",
           stroke=dark, stroke_width=6, stroke_linecap="round")
    if kind == "heart":
        s.path(heart_path(hx, top + 62, 66), fill=fill, stroke=OUTLINE, stroke_width=LW)
        s.path(heart_path(hx, top + 62, 40), fill="none", stroke=trim, stroke_width=3, stroke_dasharray="6 5")
    elif kind == "round":
        s.circle(hx, top + 60, 62, fill=fill, stroke=OUTLINE, stroke_width=LW)
        s.circle(hx, top + 60, 44, fill="none", stroke=trim, stroke_width=3, stroke_dasharray="6 5")
        s.path(star_path(hx, top + 60, 20, 8, points=5), fill=trim, stroke=OUTLINE, stroke_width=2)
    elif kind == "tote":
        s.path(f"M{hx - 70},{top} L{hx + 70},{top} L{hx + 80},{top + 136} Q{hx},{top + 146} {hx - 80},{top + 136} Z",
               fill=fill, stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
        s.path(heart_path(hx, top + 70, 26), fill=trim, stroke=OUTLINE, stroke_width=2)
    else:  # handbag with a flap and clasp
        s.path(f"M{hx - 62},{top} L{hx + 62},{top} Q{hx + 76},{top + 110} {hx + 62},{top + 118} "
               f"L{hx - 62},{top + 118} Q{hx - 76},{top + 110} {hx - 62},{top} Z", fill=fill, stroke=OUTLINE,
               stroke_width=LW, stroke_linejoin="round")
        s.path(f"M{hx - 62},{top} L{hx + 62},{top} L{hx + 56},{top + 52} Q{hx},{top + 70} {hx - 56},{top + 52} Z",
               fill=dark, stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
        s.circle(hx, top + 58, 9, fill=trim, stroke=OUTLINE, stroke_width=2.5)
    s.ellipse(hx - 34, top + 30, 10, 18, fill="#FFFFFF", fill_opacity=0.35, transform=f"rotate(20,{hx - 34},{top + 30})")


# earrings: at both ear lobes ------------------------------------------------------

def earrings(s, col, dark, kind):
    for (x, y) in EAR_LOBES:
        if kind == "hoop":
            s.circle(x, y + 22, 20, fill="none", stroke=OUTLINE, stroke_width=8)
            s.circle(x, y + 22, 20, fill="none", stroke=col, stroke_width=4.5)
        elif kind == "drop":
            s.circle(x, y, 5, fill=col, stroke=OUTLINE, stroke_width=2)
            s.path(f"M{x},{y + 6} L{x},{y + 18}", stroke=OUTLINE, stroke_width=2.5)
            s.path(f"M{x},{y + 18} Q{x + 14},{y + 38} {x},{y + 46} Q{x - 14},{y + 38} {x},{y + 18} Z",
                   fill=_grad(s, y + 18, y + 46, col, dark), stroke=OUTLINE, stroke_width=2.5)
        elif kind == "star":
            s.path(star_path(x, y + 10, 17, 7, points=5), fill=col, stroke=OUTLINE, stroke_width=2.5)
        elif kind == "heart":
            s.path(f"M{x},{y + 2} L{x},{y + 14}", stroke=OUTLINE, stroke_width=2.5)
            s.path(heart_path(x, y + 26, 14), fill=col, stroke=OUTLINE, stroke_width=2.5)
        else:  # pearl stud with a tiny pearl drop
            s.circle(x, y, 9, fill=s.rad(x - 3, y - 3, 12, [(0, "#FFFFFF"), (1, col)]), stroke=OUTLINE, stroke_width=2)
            if kind == "pearls":
                s.circle(x, y + 24, 8, fill=s.rad(x - 3, y + 21, 11, [(0, "#FFFFFF"), (1, col)]), stroke=OUTLINE,
                         stroke_width=2)
        s.circle(x - 4, y - 2, 2.5, fill="#FFFFFF", fill_opacity=0.8)


# necklace: on the collarbones -------------------------------------------------------

def necklace(s, col, dark, kind):
    chain = "M276,514 Q310,574 344,514"
    if kind == "choker":
        s.path("M282,488 Q310,502 338,488", fill="none", stroke=OUTLINE, stroke_width=14, stroke_linecap="round")
        s.path("M282,488 Q310,502 338,488", fill="none", stroke=col, stroke_width=9, stroke_linecap="round")
        s.path(heart_path(310, 506, 10), fill=dark, stroke=OUTLINE, stroke_width=2)
        return
    if kind == "pearls":
        for i in range(13):
            t = i / 12
            x = (1 - t) ** 2 * 276 + 2 * (1 - t) * t * 310 + t * t * 344
            y = (1 - t) ** 2 * 514 + 2 * (1 - t) * t * 574 + t * t * 514
            s.circle(x, y, 6, fill=s.rad(x - 2, y - 2, 8, [(0, "#FFFFFF"), (1, col)]), stroke=OUTLINE, stroke_width=1.5)
        return
    s.path(chain, fill="none", stroke=OUTLINE, stroke_width=5)
    s.path(chain, fill="none", stroke=col, stroke_width=2.5)
    py = 548
    if kind == "heart":
        s.path(heart_path(310, py + 10, 16), fill=_grad(s, py - 6, py + 26, col, dark), stroke=OUTLINE, stroke_width=2.5)
    elif kind == "star":
        s.path(star_path(310, py + 10, 18, 7, points=5), fill=_grad(s, py - 8, py + 28, col, dark), stroke=OUTLINE,
               stroke_width=2.5)
    else:  # gem
        s.path(f"M300,{py} L320,{py} L326,{py + 8} L310,{py + 28} L294,{py + 8} Z", fill=_grad(s, py, py + 28, col, dark),
               stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    s.circle(304, py + 4, 3, fill="#FFFFFF", fill_opacity=0.8)


# hats: on top of the hair ------------------------------------------------------------

def hat(s, light, dark, kind, trim="#FFFFFF"):
    fill = _grad(s, 20, 200, light, dark)
    if kind == "sunhat":
        s.ellipse(310, 178, 236, 48, fill=fill, stroke=OUTLINE, stroke_width=LW)
        s.path("M190,178 C190,60 430,60 430,178 Q310,200 190,178 Z", fill=fill, stroke=OUTLINE, stroke_width=LW)
        s.path("M192,160 Q310,184 428,160 L430,178 Q310,200 190,178 Z", fill=trim, stroke=OUTLINE, stroke_width=2.5)
        for x in (396, 420):
            s.circle(x, 160, 14, fill="#FF9CC2", stroke=OUTLINE, stroke_width=2)
    elif kind == "beret":
        s.path(smooth([(176, 170), (190, 100), (280, 56), (380, 60), (452, 110), (446, 166), (310, 186)]),
               fill=fill, stroke=OUTLINE, stroke_width=LW)
        s.path("M198,166 Q310,196 432,164", fill="none", stroke=dark, stroke_width=12, stroke_linecap="round")
        s.path("M314,58 L318,40", stroke=OUTLINE, stroke_width=8, stroke_linecap="round")
    elif kind == "crown":
        pts = [(226, 170), (214, 70), (262, 118), (310, 52), (358, 118), (406, 70), (394, 170)]
        s.polygon(pts, fill=s.lin(0, 50, 0, 170, [(0, "#FFF1A8"), (1, "#F2B935")]), stroke=OUTLINE,
                  stroke_width=LW, stroke_linejoin="round")
        s.rect(222, 150, 176, 26, r=8, fill="#F2B935", stroke=OUTLINE, stroke_width=LW)
        for x, col in ((262, light), (310, dark), (358, light)):
            s.circle(x, 163, 8, fill=col, stroke=OUTLINE, stroke_width=2)
        for x, y in ((214, 70), (310, 52), (406, 70)):
            s.circle(x, y, 8, fill=trim, stroke=OUTLINE, stroke_width=2)
    elif kind == "tiara":
        s.path("M204,200 C230,150 390,150 416,200", fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round")
        s.path("M204,200 C230,150 390,150 416,200", fill="none", stroke="#E8E2F4", stroke_width=7, stroke_linecap="round")
        for x, y, r in ((250, 160, 12), (310, 132, 22), (370, 160, 12)):
            s.path(star_path(x, y, r, r * 0.4, points=5), fill=light, stroke=OUTLINE, stroke_width=2.5)
        s.circle(310, 134, 6, fill=dark)
    elif kind == "cap":
        s.path("M190,180 C190,70 430,70 430,180 Z", fill=fill, stroke=OUTLINE, stroke_width=LW)
        s.path("M186,180 Q310,150 480,186 Q470,210 430,206 Q310,190 190,196 Z", fill=dark, stroke=OUTLINE,
               stroke_width=LW)
        s.path(heart_path(310, 128, 24), fill=trim, stroke=OUTLINE, stroke_width=2.5)
        s.circle(310, 74, 9, fill=dark, stroke=OUTLINE, stroke_width=2.5)
    else:  # flower crown
        for i in range(9):
            a = math.radians(200 + i * 17.5)
            x, y = 310 + 150 * math.cos(a), 230 + 110 * math.sin(a)
            col = (light, dark, trim)[i % 3]
            for k in range(5):
                b = math.radians(k * 72)
                s.circle(x + 11 * math.cos(b), y + 11 * math.sin(b), 10, fill=col, stroke=OUTLINE, stroke_width=2)
            s.circle(x, y, 7, fill="#FFE27A", stroke=OUTLINE, stroke_width=2)


# glasses: over both eyes -------------------------------------------------------------

def glasses(s, frame, lens, kind, lens_op=0.25):
    (lx, ly), (rx, _) = EYES_AT
    y = ly + 4
    for x in (lx, rx):
        if kind == "heart":
            d = heart_path(x, y + 2, 48)
        elif kind == "star":
            d = star_path(x, y + 4, 56, 32, points=5)
        elif kind == "cat":
            side = -1 if x < 310 else 1
            d = (f"M{x - 46},{y - 18} Q{x},{y - 40} {x + 46},{y - 18} L{x + 46 + 14 * side},{y - 36} "
                 f"Q{x + 50},{y + 44} {x},{y + 40} Q{x - 50},{y + 44} {x - 46},{y - 18} Z")
        else:
            d = None
        if d is None:
            r = 46 if kind == "round" else 44
            s.circle(x, y, r, fill=lens, fill_opacity=lens_op, stroke=OUTLINE, stroke_width=10)
            s.circle(x, y, r, fill="none", stroke=frame, stroke_width=6)
        else:
            s.path(d, fill=lens, fill_opacity=lens_op, stroke=OUTLINE, stroke_width=10, stroke_linejoin="round")
            s.path(d, fill="none", stroke=frame, stroke_width=6, stroke_linejoin="round")
        s.path(f"M{x - 22},{y - 20} L{x - 8},{y - 30}", stroke="#FFFFFF", stroke_width=5, stroke_opacity=0.7,
               stroke_linecap="round")
    s.path(f"M{lx + 40},{y - 8} Q310,{y - 22} {rx - 40},{y - 8}", fill="none", stroke=OUTLINE, stroke_width=9)
    s.path(f"M{lx + 40},{y - 8} Q310,{y - 22} {rx - 40},{y - 8}", fill="none", stroke=frame, stroke_width=5)
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.path(f"M{lx - 44},{y - 10} L180,{y - 16}", stroke=OUTLINE, stroke_width=9, stroke_linecap="round")
        s.path(f"M{lx - 44},{y - 10} L180,{y - 16}", stroke=frame, stroke_width=5, stroke_linecap="round")
        s.close()


# held items: in the viewer's left fist, the handle passing behind the fingers ------------

@behind_hands
def held(s, light, dark, kind):
    gx, gy = HAND_GRIP
    if kind == "balloon":
        s.path(f"M{gx},{gy} C{gx - 30},{gy - 160} {gx + 20},{gy - 260} {gx - 20},{gy - 380}", fill="none",
               stroke=OUTLINE, stroke_width=2.5)
        s.path(heart_path(gx - 20, gy - 450, 64), fill=_grad(s, gy - 520, gy - 380, light, dark), stroke=OUTLINE,
               stroke_width=LW)
        s.ellipse(gx - 44, gy - 480, 10, 18, fill="#FFFFFF", fill_opacity=0.5, transform=f"rotate(30,{gx - 44},{gy - 480})")
    else:
        top = gy - {"wand": 190, "lollipop": 200, "bouquet": 120, "fan": 110, "parasol": 330}[kind]
        s.path(f"M{gx},{gy + 52} L{gx},{top}", stroke=OUTLINE, stroke_width=12, stroke_linecap="round")
        s.path(f"M{gx},{gy + 52} L{gx},{top}", stroke="#FFFFFF" if kind != "bouquet" else "#6CC48C",
               stroke_width=6, stroke_linecap="round")
        if kind == "wand":
            s.path(star_path(gx, top - 20, 44, 18, points=5), fill=_grad(s, top - 64, top + 24, light, dark),
                   stroke=OUTLINE, stroke_width=LW)
            for dx, dy in ((-50, -40), (44, -60), (40, 14)):
                s.path(star_path(gx + dx, top + dy, 10, 3), fill=light)
        elif kind == "lollipop":
            s.circle(gx, top - 40, 52, fill=light, stroke=OUTLINE, stroke_width=LW)
            s.path(f"M{gx - 36},{top - 40} A36,36 0 1 1 {gx},{top - 4} A24,24 0 1 1 {gx - 24},{top - 28} "
                   f"A12,12 0 1 1 {gx - 12},{top - 16}",
                   fill="none", stroke=dark, stroke_width=9, stroke_linecap="round")
        elif kind == "bouquet":
            s.polygon([(gx - 44, top), (gx + 44, top), (gx + 8, gy + 10), (gx - 8, gy + 10)], fill="#FFFFFF",
                      stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
            for i, (dx, dy) in enumerate(((-30, -14), (0, -34), (30, -14), (-14, 6), (16, 6))):
                col = light if i % 2 == 0 else dark
                for k in range(5):
                    b = math.radians(k * 72)
                    s.circle(gx + dx + 12 * math.cos(b), top + dy + 12 * math.sin(b), 11, fill=col, stroke=OUTLINE,
                             stroke_width=2)
                s.circle(gx + dx, top + dy, 7, fill="#FFE27A", stroke=OUTLINE, stroke_width=2)
        elif kind == "fan":
            d = f"M{gx},{top + 60} " + " ".join(
                f"L{f(gx + 110 * math.cos(math.radians(a)))},{f(top + 60 + 110 * math.sin(math.radians(a)))}"
                for a in range(200, 341, 20)) + " Z"
            s.path(d, fill=_grad(s, top - 50, top + 60, light, dark), stroke=OUTLINE, stroke_width=LW,
                   stroke_linejoin="round")
            for a in range(200, 341, 20):
                s.path(f"M{gx},{top + 60} L{f(gx + 106 * math.cos(math.radians(a)))},"
                       f"{f(top + 60 + 106 * math.sin(math.radians(a)))}", stroke=OUTLINE, stroke_width=2,
                       stroke_opacity=0.6)
        else:  # parasol
            s.path(f"M{gx - 130},{top + 60} Q{gx},{top - 90} {gx + 130},{top + 60} "
                   f"Q{gx + 97},{top + 40} {gx + 65},{top + 60} Q{gx + 32},{top + 40} {gx},{top + 60} "
                   f"Q{gx - 32},{top + 40} {gx - 65},{top + 60} Q{gx - 97},{top + 40} {gx - 130},{top + 60} Z",
                   fill=_grad(s, top - 40, top + 60, light, dark), stroke=OUTLINE, stroke_width=LW,
                   stroke_linejoin="round")
            s.circle(gx, top - 16, 7, fill=dark, stroke=OUTLINE, stroke_width=2)
