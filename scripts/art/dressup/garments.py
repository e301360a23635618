"""Step 2 and 3 clothes on the body template: jackets, dresses, tights, socks, shoes."""
from shapely.geometry import box

from art.dressup.figure import ch, MIRROR, W, H, LW, feet
from art.lib.palette import OUTLINE
from art.lib.paths import smooth, star_path, heart_path
from art.lib.svg import Svg
from art.dressup.svgcut import Recorder


def _legs(s, fill, **kw):
    for tr in (None, MIRROR):
        s.open(transform=tr)
        s.path(smooth(ch.LEG_L), fill=fill, **kw)
        s.close()


def _leg_area():
    rec = Recorder(Svg(W, H))
    _legs(rec, "#000000")
    return rec.area()


OUTSIDE_LEGS = box(0, 0, W, H).difference(_leg_area())


def pattern(s, kind, x0, y0, x1, y1, col, step=34):
    """Small repeating prints; the caller cuts them to the garment."""
    rows = int((y1 - y0) / step) + 1
    cols = int((x1 - x0) / step) + 1
    for j in range(rows):
        for i in range(cols):
            x = x0 + i * step + (step / 2 if j % 2 else 0)
            y = y0 + j * step
            if kind == "dots":
                s.circle(x, y, step * 0.16, fill=col, fill_opacity=0.9)
            elif kind == "stars":
                s.path(star_path(x, y, step * 0.26, step * 0.11, points=5), fill=col, fill_opacity=0.9)
            elif kind == "hearts":
                s.path(heart_path(x, y, step * 0.2), fill=col, fill_opacity=0.9)
    if kind == "stripes":
        for j in range(rows):
            y = y0 + j * step
            s.path(f"M{x0},{y} L{x1},{y}", fill="none", stroke=col, stroke_width=step * 0.35)


def cut_to(s, area_outside, draw):
    rec = Recorder(s)
    draw(rec)
    rec.emit(area_outside)


# tights and socks ---------------------------------------------------------------

def tights(s, light, dark, kind="plain", print_col="#FFFFFF"):
    fill = s.lin(236, 0, 310, 0, [(0, light), (0.7, light), (1, dark)])
    _legs(s, fill, stroke=OUTLINE, stroke_width=LW)
    s.path("M242,744 Q310,734 378,744 L384,820 Q350,824 320,850 L300,850 Q270,824 236,820 Z", fill=light,
           stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
    if kind != "plain":
        cut_to(s, OUTSIDE_LEGS, lambda r: pattern(r, kind, 230, 850, 392, 1210, print_col, 30))
    feet(s, dict(skin=light, shade=dark))


def socks(s, light, dark, top_y, kind="plain", print_col="#FFFFFF"):
    above = box(0, 0, W, top_y)
    outside = OUTSIDE_LEGS.union(above)
    cut_to(s, outside, lambda r: _legs(r, r.lin(236, 0, 310, 0, [(0, light), (1, dark)]), stroke=OUTLINE,
                                       stroke_width=LW))
    if kind != "plain":
        cut_to(s, outside, lambda r: pattern(r, kind, 230, top_y + 30, 392, 1210, print_col, 26))
    feet(s, dict(skin=light, shade=dark))
    # ribbed cuff
    for tr in (None, MIRROR):
        s.open(transform=tr)
        x0, x1 = _leg_span(top_y)
        s.rect(x0 - 3, top_y - 4, x1 - x0 + 6, 24, r=8, fill=dark, stroke=OUTLINE, stroke_width=LW)
        s.close()


def _leg_span(y):
    """Left leg's outer and inner x at height y (from the template's leg outline)."""
    row = box(0, y - 0.5, W / 2, y + 0.5).intersection(_LEG_AREA)
    x0, _, x1, _ = row.bounds
    return x0, x1


_LEG_AREA = _leg_area()


# shoes --------------------------------------------------------------------------

def shoes(s, light, dark, kind, accent="#FFFFFF"):
    if kind in ("sneaker", "maryjane"):
        ch.shoes(s, dict(shoe=(light, dark), shoe_accent=accent, sock="#FFFFFF",
                         style="curly" if kind == "maryjane" else "wavy"))
        return
    top = 1060 if kind == "tall" else 1150
    for tr in (None, MIRROR):
        s.open(transform=tr)
        x0, x1 = _leg_span(top)
        fill = s.lin(0, top, 0, 1290, [(0, light), (1, dark)])
        s.path(smooth([(x0 - 6, top), (x1 + 6, top), (x1 + 4, 1200), (308, 1236), (318, 1270), (304, 1292),
                       (260, 1292), (244, 1270), (254, 1230), (x0 - 2, 1200)], tension=0.6),
               fill=fill, stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
        s.rect(x0 - 8, top - 6, x1 - x0 + 16, 22, r=9, fill=dark, stroke=OUTLINE, stroke_width=LW)
        s.path("M244,1276 Q282,1288 318,1276", fill="none", stroke=OUTLINE, stroke_width=5)
        s.path(f"M{(x0 + x1) / 2 + 8},{top + 26} L{(x0 + x1) / 2 + 8},1200", stroke=accent, stroke_width=3,
               stroke_dasharray="6 6")
        s.ellipse(266, 1250, 6, 12, fill="#FFFFFF", fill_opacity=0.5, transform="rotate(20,266,1250)")
        s.close()


# dresses ------------------------------------------------------------------------

def _skirt_pts(length, flare):
    hem_y = {"mini": 900, "knee": 990, "gown": 1236}[length]
    hw = {"mini": 120, "knee": 118, "gown": 196}[length] * flare
    return hem_y, hw


def dress(s, light, dark, length, sleeves, print_kind=None, print_col="#FFFFFF", trim="#FFFFFF"):
    fill = s.lin(0, 540, 0, 1240, [(0, light), (1, dark)])
    hem_y, hw = _skirt_pts(length, 1.0)
    # skirt with a scalloped hem, below the bodice
    n = 7
    x_l, x_r = 310 - hw, 310 + hw
    hem = " ".join(f"Q{x_r - (i + 0.5) * 2 * hw / n:.1f},{hem_y + 22} {x_r - (i + 1) * 2 * hw / n:.1f},{hem_y}"
                   for i in range(n))
    skirt = (f"M250,736 L370,736 C{380 + hw * 0.2:.1f},{740 + (hem_y - 740) * 0.4:.1f} {x_r:.1f},{hem_y - 60} "
             f"{x_r:.1f},{hem_y} {hem} C{x_l:.1f},{hem_y - 60} {240 - hw * 0.2:.1f},{740 + (hem_y - 740) * 0.4:.1f} "
             f"250,736 Z")
    s.path(skirt, fill=fill, stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
    for i in range(1, n):
        xb = x_l + i * 2 * hw / n
        s.path(f"M{250 + i * 120 / n:.1f},760 Q{(xb + 310) / 2:.1f},{(hem_y + 760) / 2:.1f} {xb:.1f},{hem_y + 6}",
               fill="none", stroke=dark, stroke_width=3, stroke_opacity=0.5)
    if print_kind:
        skirt_area = Recorder(Svg(W, H))
        skirt_area.path(skirt, fill="#000")
        cut_to(s, box(0, 0, W, H).difference(skirt_area.area().buffer(-4)),
               lambda r: pattern(r, print_kind, x_l, 770, x_r, hem_y, print_col, 40))
    # bodice
    if sleeves == "puff":
        for tr in (None, MIRROR):
            s.open(transform=tr)
            s.path(smooth([(236, 536), (204, 548), (184, 590), (192, 632), (232, 628), (246, 590)]),
                   fill=light, stroke=OUTLINE, stroke_width=LW)
            s.path("M190,618 Q210,636 234,624", fill="none", stroke=trim, stroke_width=5)
            s.close()
    bodice = ("M246,548 Q276,532 290,540 Q310,570 330,540 Q344,532 374,548 L386,600 L380,660 L374,704 L372,748 "
              "Q310,760 248,748 L246,704 L240,660 L234,600 Z") if sleeves != "straps" else (
        "M238,570 Q274,556 310,576 Q346,556 382,570 L386,610 L380,660 L374,704 L372,748 Q310,760 248,748 "
        "L246,704 L240,660 L234,610 Z")
    s.path(bodice, fill=s.lin(0, 540, 0, 760, [(0, light), (1, dark)]), stroke=OUTLINE, stroke_width=LW,
           stroke_linejoin="round")
    if sleeves == "straps":
        s.path("M252,566 L262,530 M368,566 L358,530", stroke=OUTLINE, stroke_width=9, stroke_linecap="round")
        s.path("M252,566 L262,530 M368,566 L358,530", stroke=trim, stroke_width=4, stroke_linecap="round")
    if sleeves == "cap":
        for tr in (None, MIRROR):
            s.open(transform=tr)
            s.path(smooth([(246, 540), (214, 548), (196, 576), (200, 604), (232, 606), (244, 580)]),
                   fill=light, stroke=OUTLINE, stroke_width=LW)
            s.close()
    # waist sash with a bow
    s.rect(244, 730, 132, 24, r=10, fill=trim, stroke=OUTLINE, stroke_width=LW)
    s.path(heart_path(286, 742, 14), fill=trim, stroke=OUTLINE, stroke_width=2.5, transform="rotate(-90,286,742)")
    s.path(heart_path(334, 742, 14), fill=trim, stroke=OUTLINE, stroke_width=2.5, transform="rotate(90,334,742)")
    s.circle(310, 742, 8, fill=trim, stroke=OUTLINE, stroke_width=2.5)
    s.path("M262,580 Q280,620 270,690", fill="none", stroke="#FFFFFF", stroke_width=6, stroke_opacity=0.35,
           stroke_linecap="round")


# jackets ------------------------------------------------------------------------

# outer edge of the left sleeve from the shoulder to the cuff, then the inner edge back up
SLEEVE_L = [(262, 526), (226, 536), (200, 552), (184, 590), (174, 650), (166, 710), (160, 770), (158, 806),
            (200, 812), (204, 770), (212, 716), (224, 660), (236, 622), (250, 600)]


def jacket(s, light, dark, kind, trim):
    hem = {"cropped": 690, "blazer": 820, "cardigan": 790, "bomber": 740}[kind]
    fill = s.lin(0, 520, 0, hem + 20, [(0, light), (1, dark)])
    for tr in (None, MIRROR):
        s.open(transform=tr)
        # back panel seen through the open front stays behind the dress: only the front half is drawn
        s.path(smooth(SLEEVE_L, tension=0.6), fill=fill, stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
        s.rect(154, 790, 52, 26, r=10, fill=trim, stroke=OUTLINE, stroke_width=LW,
               transform="rotate(4,180,803)")
        front = [(284, 516), (262, 526), (236, 560), (232, 620), (240, 660), (244, 720), (240, hem),
                 (292, hem + 6), (290, 640), (280, 580)]
        s.path(smooth(front, tension=0.4), fill=fill, stroke=OUTLINE, stroke_width=LW, stroke_linejoin="round")
        if kind in ("blazer", "cardigan"):
            s.path("M284,516 L262,580 L286,600 L276,640 L290,640", fill=dark, stroke=OUTLINE, stroke_width=2.5,
                   stroke_linejoin="round")
        if kind == "bomber":
            s.rect(236, hem - 18, 60, 26, r=10, fill=trim, stroke=OUTLINE, stroke_width=LW)
            s.path("M282,520 Q270,530 262,528", fill="none", stroke=trim, stroke_width=8, stroke_linecap="round")
        if kind == "cardigan":
            for y in range(620, hem - 10, 44):
                s.circle(284, y, 6, fill=trim, stroke=OUTLINE, stroke_width=2)
        s.path("M252,660 L278,660", stroke=dark, stroke_width=3, stroke_linecap="round")
        s.path("M196,600 Q188,680 180,760", fill="none", stroke="#FFFFFF", stroke_width=5, stroke_opacity=0.35,
               stroke_linecap="round")
        s.close()

