"""Backgrounds, buttons, panels, overlay parts and particles of the shell."""
import math
import random
from art.lib.palette import OUTLINE, MAGENTA, VIOLET, LAVENDER, PEACH
from art.lib.paths import rrect_path, star_path, heart_path, arc_path, smooth
from art.lib.svg import Svg, f
from art.shell import title

SW = 4  # outline width on UI parts

# palette pairs (light top, deep bottom) for button bodies
PINK = ("#FF9FC6", MAGENTA, "#B32E5E")
PURPLE = ("#B89BF5", VIOLET, "#5733A8")
MINTB = ("#9FF0D2", "#3FC49A", "#23876A")
SKYB = ("#A9DBFF", "#4FA5F0", "#2E6FB5")
PEACHB = ("#FFD29A", "#FF9F4A", "#C96A1F")
GREYB = ("#E4DDEA", "#B3A9BD", "#7F7589")


# decoration ---------------------------------------------------------------

def bokeh(svg, seed, n, x0, y0, x1, y1, cols, rmin=20, rmax=110, op=(0.12, 0.35)):
    r = random.Random(seed)
    for _ in range(n):
        cx, cy = r.uniform(x0, x1), r.uniform(y0, y1)
        rad = r.uniform(rmin, rmax)
        col = r.choice(cols)
        o = r.uniform(*op)
        svg.circle(cx, cy, rad, fill=col, fill_opacity=o)
        if r.random() < 0.35:
            svg.circle(cx, cy, rad * 0.92, fill="none", stroke="#FFFFFF", stroke_width=3, stroke_opacity=o)


def sparkles(svg, seed, n, x0, y0, x1, y1, cols=("#FFFFFF",), rmin=10, rmax=34, op=0.9):
    r = random.Random(seed)
    for _ in range(n):
        cx, cy = r.uniform(x0, x1), r.uniform(y0, y1)
        rad = r.uniform(rmin, rmax)
        svg.path(star_path(cx, cy, rad, rad * 0.3), fill=r.choice(cols), fill_opacity=op)


def hearts(svg, seed, n, x0, y0, x1, y1, cols, smin=14, smax=34, op=0.5):
    r = random.Random(seed)
    for _ in range(n):
        cx, cy = r.uniform(x0, x1), r.uniform(y0, y1)
        s = r.uniform(smin, smax)
        svg.path(heart_path(cx, cy, s), fill=r.choice(cols), fill_opacity=op,
                 transform=f"rotate({f(r.uniform(-25, 25))},{f(cx)},{f(cy)})")


def rays(svg, cx, cy, n, length, fill, width_deg=None, rot=0):
    wd = width_deg or 180 / n
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        b = math.radians(rot + i * 360 / n + wd)
        svg.polygon([(cx, cy), (cx + length * math.cos(a), cy + length * math.sin(a)),
                     (cx + length * math.cos(b), cy + length * math.sin(b))], fill=fill)


def clouds(svg, y, col, op, seed):
    r = random.Random(seed)
    x = -60
    d = [f"M-20,1940 L-20,{f(y)}"]
    while x < 1140:
        w = r.uniform(150, 260)
        d.append(f"A{f(w / 2)},{f(w / 2.4)} 0 0 1 {f(x + w)},{f(y + r.uniform(-30, 30))}")
        x += w
    d.append("L1100,1940 Z")
    svg.path(" ".join(d), fill=col, fill_opacity=op)


# backgrounds ----------------------------------------------------------------

def bg_splash(path):
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.lin(0, 0, 0, 1920, [(0, "#FFB3D4"), (0.5, "#F3C3E6"), (1, "#C9B3F2")]))
    rays(s, 540, 760, 18, 1500, s.rad(540, 760, 1300, [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)]))
    s.circle(540, 760, 520, fill=s.rad(540, 760, 520, [(0, "#FFFFFF", 0.75), (1, "#FFFFFF", 0)]))
    bokeh(s, 11, 26, 0, 0, 1080, 1920, ["#FFFFFF", "#FFE0EE", "#E9DDFF"])
    clouds(s, 1650, "#FFFFFF", 0.35, 3)
    clouds(s, 1760, "#FFFFFF", 0.5, 4)
    hearts(s, 12, 12, 40, 100, 1040, 1800, ["#FF8DB8", "#FFFFFF", "#C7A8FF"], op=0.55)
    sparkles(s, 13, 30, 30, 60, 1050, 1880)
    s.save(path)


def bg_menu(path):
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.lin(0, 0, 0, 1920, [(0, "#BFE3FF"), (0.45, "#DCCBF6"), (1, "#F8C8DC")]))
    s.circle(540, 520, 620, fill=s.rad(540, 520, 620, [(0, "#FFFFFF", 0.65), (1, "#FFFFFF", 0)]))
    rays(s, 540, 520, 14, 1400, s.rad(540, 520, 1100, [(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)]), rot=8)
    bokeh(s, 21, 24, 0, 0, 1080, 1920, ["#FFFFFF", "#FFD6E8", "#D9CCFF", "#C9F0E4"])
    clouds(s, 1560, "#FFFFFF", 0.3, 7)
    clouds(s, 1700, "#FFFFFF", 0.45, 8)
    hearts(s, 22, 10, 40, 100, 1040, 1850, ["#FF8DB8", "#FFFFFF", "#B79CFF"], op=0.5)
    sparkles(s, 23, 28, 30, 60, 1050, 1880, cols=("#FFFFFF", "#FFF6B8"))
    s.save(path)


def bg_country(path):
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.lin(0, 0, 0, 1920, [(0, "#C9F0E4"), (0.5, "#CFE6FF"), (1, "#DCCBF6")]))
    # soft diagonal stripes: calmer than rays under a busy grid of flags
    for i in range(-6, 14):
        x = i * 160
        s.polygon([(x, 0), (x + 70, 0), (x + 70 + 900, 1920), (x + 900, 1920)], fill="#FFFFFF", fill_opacity=0.12)
    # dotted globe motif behind the big flag
    cx, cy, R = 540, 520, 380
    s.circle(cx, cy, R, fill=s.rad(cx, cy, R, [(0, "#FFFFFF", 0.5), (1, "#FFFFFF", 0.1)]))
    for k in (-2, -1, 0, 1, 2):
        s.ellipse(cx, cy, abs(k) * R / 2.4 + 2, R, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.45)
        yy = cy + k * R / 2.8
        half = math.sqrt(max(R * R - (yy - cy) ** 2, 0))
        s.path(f"M{f(cx - half)},{f(yy)} L{f(cx + half)},{f(yy)}", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.45)
    bokeh(s, 31, 22, 0, 0, 1080, 1920, ["#FFFFFF", "#E2F7F0", "#E3DAFF"])
    hearts(s, 32, 8, 40, 100, 1040, 1850, ["#FF9CC2", "#FFFFFF"], op=0.45)
    sparkles(s, 33, 26, 30, 60, 1050, 1880)
    s.save(path)


def bg_character(path):
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.lin(0, 0, 0, 1920, [(0, "#CDB6F5"), (0.55, "#F3C6E2"), (1, "#FFD9E6")]))
    # back wall glow and spotlights
    s.ellipse(540, 900, 620, 760, fill=s.rad(540, 900, 700, [(0, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)]))
    for (x0, x1) in ((140, 620), (940, 460)):
        s.polygon([(x0 - 60, -10), (x0 + 60, -10), (x1 + 330, 1640), (x1 - 330, 1640)],
                  fill=s.lin(0, 0, 0, 1640, [(0, "#FFFFFF", 0.45), (1, "#FFFFFF", 0.05)]))
    bokeh(s, 41, 22, 0, 0, 1080, 1500, ["#FFFFFF", "#FFE0EE", "#E5D8FF"])
    sparkles(s, 43, 26, 30, 60, 1050, 1450, cols=("#FFFFFF", "#FFF6B8"))
    hearts(s, 42, 8, 40, 160, 1040, 1400, ["#FF8DB8", "#FFFFFF"], op=0.45)
    # curtains
    for side in (1, -1):
        tr = None if side == 1 else "translate(1080,0) scale(-1,1)"
        s.open(transform=tr)
        s.path("M-10,-10 L250,-10 C200,300 140,700 170,1180 C120,1230 40,1260 -10,1250 Z",
               fill=s.lin(0, 0, 260, 0, [(0, "#B8336A"), (0.6, MAGENTA), (1, "#F06C9A")]), stroke=OUTLINE, stroke_width=SW)
        for x in (60, 120, 180):
            s.path(f"M{x},0 C{x - 20},400 {x - 40},800 {x - 30},1230", fill="none", stroke="#A02A5B",
                   stroke_width=6, stroke_opacity=0.6, stroke_linecap="round")
        s.path("M150,1160 C175,1150 190,1175 175,1200 C160,1225 130,1215 132,1192 Z", fill="#FFD36B",
               stroke=OUTLINE, stroke_width=3)
        s.close()
    # valance
    d = "M-10,-10 L1090,-10 L1090,90"
    for i in range(9):
        x = 1090 - (i + 1) * 1100 / 9
        d += f" Q{f(x + 1100 / 18)},170 {f(x)},90"
    s.path(d + " Z", fill=s.lin(0, 0, 0, 170, [(0, "#C23A73"), (1, MAGENTA)]), stroke=OUTLINE, stroke_width=SW)
    s.path("M-10,60 L1090,60", stroke="#FFD36B", stroke_width=10)
    # floor and podium
    s.rect(0, 1540, 1080, 380, fill=s.lin(0, 1540, 0, 1920, [(0, "#E7B6DA"), (1, "#C6A2E8")]))
    s.path("M0,1540 L1080,1540", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.6)
    cx, cy, rx, ry = 540, 1640, 430, 92
    s.ellipse(cx, cy + 30, rx + 30, ry + 30, fill="#3A2B3F", fill_opacity=0.2)
    s.path(f"M{cx - rx},{cy} L{cx - rx},{cy + 90} A{rx},{ry} 0 0 0 {cx + rx},{cy + 90} L{cx + rx},{cy} Z",
           fill=s.lin(0, cy, 0, cy + 190, [(0, "#A77BE6"), (1, "#7B4FD6")]), stroke=OUTLINE, stroke_width=SW)
    s.path(f"M{cx - rx},{cy + 45} A{rx},{ry} 0 0 0 {cx + rx},{cy + 45}", fill="none", stroke="#FFD36B", stroke_width=8)
    s.ellipse(cx, cy, rx, ry, fill=s.rad(cx, cy - 20, rx, [(0, "#FFF0F7"), (0.7, "#F7C6E0"), (1, "#E79BC6")],
                                          transform=f"translate(0,{f(cy * (1 - ry / rx))}) scale(1,{f(ry / rx)})"),
              stroke=OUTLINE, stroke_width=SW)
    s.ellipse(cx, cy, rx - 40, ry - 22, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.7,
              stroke_dasharray="18 14")
    for x in range(160, 1000, 120):
        s.path(star_path(x, 1850 + (x % 240) / 6, 14, 4.5), fill="#FFFFFF", fill_opacity=0.7)
    s.save(path)


def loading_backdrop(path):
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.lin(0, 0, 0, 1920, [(0, "#A993D6"), (0.5, "#C9A4D9"), (1, "#E3A9C6")]))
    s.circle(540, 820, 640, fill=s.rad(540, 820, 640, [(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)]))
    bokeh(s, 51, 20, 0, 0, 1080, 1920, ["#FFFFFF", "#FFE0EE"], op=(0.08, 0.22))
    sparkles(s, 53, 18, 30, 60, 1050, 1880, op=0.6)
    hearts(s, 52, 6, 60, 200, 1020, 1750, ["#FFFFFF"], op=0.3)
    title.draw_small_title(s, 540, 720, 760)
    s.save(path)


def shade(path):
    # The dimming layer under the ad overlay. Its see-through colour is its own, not a tint:
    # a tinted see-through picture would need a faded copy of a full-screen raster.
    s = Svg(8, 8)
    s.rect(0, 0, 8, 8, fill=OUTLINE, fill_opacity=0.69)
    s.save(path)


# bar -----------------------------------------------------------------------

BAR_W, BAR_H = 800, 90
TRACK = (14, 14, 786, 70)  # the fill lines up with the frame's track


def bar_frame(path):
    s = Svg(BAR_W, BAR_H)
    s.rect(3, 9, 794, 78, r=39, fill="#000000", fill_opacity=0.25)
    s.rect(3, 3, 794, 78, r=39, fill="#FFFFFF", stroke=OUTLINE, stroke_width=SW)
    x0, y0, x1, y1 = TRACK
    s.rect(x0, y0, x1 - x0, y1 - y0, r=(y1 - y0) / 2,
           fill=s.lin(0, y0, 0, y1, [(0, "#9C88C4"), (0.35, "#C7B8E6"), (1, "#E3D9F5")]),
           stroke=OUTLINE, stroke_width=2, stroke_opacity=0.5)
    s.save(path)


def bar_fill(path):
    s = Svg(BAR_W, BAR_H)
    x0, y0, x1, y1 = TRACK
    h = y1 - y0
    # vertical-only shading so a horizontal crop at any width still looks whole
    s.rect(x0, y0, x1 - x0, h, r=h / 2, fill=s.lin(0, y0, 0, y1, [(0, "#FF9CC6"), (0.5, MAGENTA), (1, "#B8336A")]))
    s.rect(x0 + 8, y0 + 6, x1 - x0 - 16, h * 0.32, r=h * 0.16, fill="#FFFFFF", fill_opacity=0.45)
    s.save(path)


# button bodies --------------------------------------------------------------

def pill_body(s, x, y, w, h, pal):
    """A chunky pill: shadow, darker lip, gradient face, gloss."""
    light, mid, dark = pal
    r = h / 2
    s.rect(x, y + 12, w, h, r=r, fill="#000000", fill_opacity=0.25)
    s.rect(x, y + 6, w, h, r=r, fill=dark, stroke=OUTLINE, stroke_width=SW)
    s.rect(x, y, w, h - 4, r=(h - 4) / 2, fill=s.lin(0, y, 0, y + h, [(0, light), (0.55, mid), (1, mid)]),
           stroke=OUTLINE, stroke_width=SW)
    s.rect(x + r * 0.45, y + 8, w - r * 0.9, h * 0.36, r=h * 0.18, fill="#FFFFFF", fill_opacity=0.35)


def round_body(s, cx, cy, r, pal):
    light, mid, dark = pal
    s.circle(cx, cy + 10, r, fill="#000000", fill_opacity=0.25)
    s.circle(cx, cy + 6, r, fill=dark, stroke=OUTLINE, stroke_width=SW)
    s.circle(cx, cy, r - 2, fill=s.rad(cx, cy - r * 0.4, r * 1.4, [(0, light), (0.6, mid), (1, mid)]),
             stroke=OUTLINE, stroke_width=SW)
    s.circle(cx, cy, r - 14, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.35)
    s.ellipse(cx, cy - r * 0.52, r * 0.55, r * 0.22, fill="#FFFFFF", fill_opacity=0.4)


def sticker(s, draw, width):
    """Draws an icon twice: dark rim, then white face (draw(stroke, width, fill))."""
    draw(OUTLINE, width + 8, OUTLINE)
    draw("#FFFFFF", width, "#FFFFFF")


# icons ----------------------------------------------------------------------

def icon_play(s, cx, cy, size, col="#FFFFFF"):
    pts = [(cx - size * 0.38, cy - size * 0.5), (cx + size * 0.55, cy), (cx - size * 0.38, cy + size * 0.5)]
    s.polygon(pts, fill=OUTLINE, stroke=OUTLINE, stroke_width=size * 0.22 + 8, stroke_linejoin="round")
    s.polygon(pts, fill=col, stroke=col, stroke_width=size * 0.22, stroke_linejoin="round")


CONTINENTS = [
    [(-0.75, -0.35), (-0.55, -0.68), (-0.15, -0.75), (0.0, -0.55), (-0.2, -0.35), (-0.3, -0.1), (-0.5, -0.05), (-0.68, -0.15)],
    [(-0.35, 0.1), (-0.1, 0.15), (0.0, 0.35), (-0.15, 0.6), (-0.3, 0.8), (-0.35, 0.5), (-0.45, 0.25)],
    [(0.2, -0.6), (0.45, -0.7), (0.7, -0.45), (0.55, -0.25), (0.72, 0.0), (0.65, 0.35), (0.45, 0.65), (0.3, 0.4),
     (0.15, 0.05), (0.25, -0.25)],
]


def icon_globe(s, cx, cy, r, muted=False):
    sea = ("#D9D4DE", "#A9A2B0") if muted else ("#B5E9FF", "#4DA8F0")
    land = ("#E4E0E8", "#C9C3CF") if muted else ("#9BEBB0", "#45B870")
    s.circle(cx, cy, r + 5, fill="#FFFFFF", stroke=OUTLINE, stroke_width=SW)
    s.circle(cx, cy, r - 2, fill=s.rad(cx - r * 0.3, cy - r * 0.35, r * 1.5, [(0, sea[0]), (1, sea[1])]),
             stroke=OUTLINE, stroke_width=2.5)
    s.ellipse(cx, cy, r * 0.5, r - 2, fill="none", stroke="#FFFFFF", stroke_width=2.5, stroke_opacity=0.45)
    s.path(f"M{f(cx - r + 2)},{f(cy)} L{f(cx + r - 2)},{f(cy)}", stroke="#FFFFFF", stroke_width=2.5, stroke_opacity=0.45)
    for pts in CONTINENTS:
        s.path(smooth([(cx + x * r, cy + y * r) for x, y in pts]),
               fill=s.lin(0, cy - r, 0, cy + r, [(0, land[0]), (1, land[1])]), stroke=OUTLINE, stroke_width=2.5)
    s.ellipse(cx - r * 0.4, cy - r * 0.5, r * 0.22, r * 0.11, fill="#FFFFFF", fill_opacity=0.7,
              transform=f"rotate(-35,{f(cx - r * 0.4)},{f(cy - r * 0.5)})")


def icon_flag(s, cx, cy, size, muted=False):
    """A little waving flag on a pole."""
    x, y = cx - size * 0.45, cy - size * 0.5
    s.path(f"M{f(x)},{f(y)} L{f(x)},{f(y + size)}", stroke=OUTLINE, stroke_width=size * 0.12 + 6, stroke_linecap="round")
    s.path(f"M{f(x)},{f(y)} L{f(x)},{f(y + size)}", stroke="#FFFFFF", stroke_width=size * 0.12, stroke_linecap="round")
    w, h = size * 0.85, size * 0.55
    col = "#C9C3CF" if muted else MAGENTA
    s.path(f"M{f(x + 4)},{f(y + 2)} C{f(x + w * 0.35)},{f(y - h * 0.2)} {f(x + w * 0.6)},{f(y + h * 0.2)} {f(x + w)},{f(y)} "
           f"L{f(x + w)},{f(y + h)} C{f(x + w * 0.6)},{f(y + h * 1.2)} {f(x + w * 0.35)},{f(y + h * 0.8)} {f(x + 4)},{f(y + h + 2)} Z",
           fill=col, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.path(star_path(x + w * 0.52, y + h * 0.5, h * 0.3, h * 0.1, points=5), fill="#FFFFFF")


def icon_arrow(s, cx, cy, size, col="#FFFFFF"):
    """Chunky right-pointing arrow."""
    t = size * 0.2
    pts = [(cx - size * 0.5, cy - t), (cx + size * 0.02, cy - t), (cx + size * 0.02, cy - size * 0.42),
           (cx + size * 0.52, cy), (cx + size * 0.02, cy + size * 0.42), (cx + size * 0.02, cy + t), (cx - size * 0.5, cy + t)]
    s.polygon(pts, fill=OUTLINE, stroke=OUTLINE, stroke_width=18, stroke_linejoin="round")
    s.polygon(pts, fill=col, stroke=col, stroke_width=10, stroke_linejoin="round")


def icon_check(s, cx, cy, size, col="#FFFFFF"):
    d = f"M{f(cx - size * 0.42)},{f(cy + size * 0.02)} L{f(cx - size * 0.12)},{f(cy + size * 0.32)} L{f(cx + size * 0.45)},{f(cy - size * 0.32)}"
    s.path(d, fill="none", stroke=OUTLINE, stroke_width=size * 0.26 + 8, stroke_linecap="round", stroke_linejoin="round")
    s.path(d, fill="none", stroke=col, stroke_width=size * 0.26, stroke_linecap="round", stroke_linejoin="round")


def icon_note(s, cx, cy, size, col="#FFFFFF"):
    """Two beamed eighth notes."""
    def draw(stroke, extra):
        sw = 3 + extra
        hx1, hy1 = cx - size * 0.3, cy + size * 0.32
        hx2, hy2 = cx + size * 0.3, cy + size * 0.22
        rx, ry = size * 0.17, size * 0.13
        top1, top2 = cy - size * 0.38, cy - size * 0.48
        s.path(f"M{f(hx1 + rx * 0.85)},{f(hy1)} L{f(hx1 + rx * 0.85)},{f(top1)} L{f(hx2 + rx * 0.85)},{f(top2)} "
               f"L{f(hx2 + rx * 0.85)},{f(hy2)}", fill="none", stroke=stroke, stroke_width=size * 0.09 + extra,
               stroke_linejoin="round", stroke_linecap="round")
        s.path(f"M{f(hx1 + rx * 0.85)},{f(top1 + size * 0.1)} L{f(hx2 + rx * 0.85)},{f(top2 + size * 0.1)}",
               stroke=stroke, stroke_width=size * 0.09 + extra, stroke_linecap="round")
        for hx, hy in ((hx1, hy1), (hx2, hy2)):
            s.ellipse(hx, hy, rx, ry, fill=stroke if extra else col, stroke=stroke, stroke_width=sw,
                      transform=f"rotate(-20,{f(hx)},{f(hy)})")
    draw(OUTLINE, 8)
    draw(col, 0)


def icon_speaker(s, cx, cy, size, col="#FFFFFF", waves=True):
    body = [(cx - size * 0.48, cy - size * 0.16), (cx - size * 0.26, cy - size * 0.16), (cx + size * 0.04, cy - size * 0.42),
            (cx + size * 0.04, cy + size * 0.42), (cx - size * 0.26, cy + size * 0.16), (cx - size * 0.48, cy + size * 0.16)]
    s.polygon(body, fill=OUTLINE, stroke=OUTLINE, stroke_width=16, stroke_linejoin="round")
    s.polygon(body, fill=col, stroke=col, stroke_width=8, stroke_linejoin="round")
    if waves:
        for i, r in enumerate((size * 0.26, size * 0.46)):
            d = arc_path(cx + size * 0.08, cy, r, -45, 45)
            s.path(d, fill="none", stroke=OUTLINE, stroke_width=size * 0.1 + 8, stroke_linecap="round")
            s.path(d, fill="none", stroke=col, stroke_width=size * 0.1, stroke_linecap="round")


def slash(s, cx, cy, size):
    d = f"M{f(cx - size * 0.45)},{f(cy - size * 0.45)} L{f(cx + size * 0.45)},{f(cy + size * 0.45)}"
    s.path(d, stroke=OUTLINE, stroke_width=size * 0.15 + 8, stroke_linecap="round")
    s.path(d, stroke="#F0506E", stroke_width=size * 0.15, stroke_linecap="round")


def icon_pencil(s, cx, cy, size, rot=-45):
    L, W = size, size * 0.28
    s.open(transform=f"rotate({rot},{f(cx)},{f(cy)})")
    x0 = cx - L / 2
    # eraser, ferrule, body, wood tip, lead
    s.path(rrect_path(x0, cy - W / 2, x0 + L * 0.18, cy + W / 2, tl=W * 0.35, bl=W * 0.35), fill="#FF9CC2",
           stroke=OUTLINE, stroke_width=3)
    s.rect(x0 + L * 0.18, cy - W / 2, L * 0.1, W, fill="#D7C6F2", stroke=OUTLINE, stroke_width=3)
    s.rect(x0 + L * 0.28, cy - W / 2, L * 0.46, W, fill=s.lin(0, cy - W / 2, 0, cy + W / 2, [(0, "#FFE27A"), (1, "#F5B83C")]),
           stroke=OUTLINE, stroke_width=3)
    s.path(f"M{f(x0 + L * 0.28)},{f(cy)} L{f(x0 + L * 0.74)},{f(cy)}", stroke="#D99A2B", stroke_width=2.5)
    s.polygon([(x0 + L * 0.74, cy - W / 2), (x0 + L, cy), (x0 + L * 0.74, cy + W / 2)], fill="#FFDDB5",
              stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.polygon([(x0 + L * 0.9, cy - W * 0.19), (x0 + L, cy), (x0 + L * 0.9, cy + W * 0.19)], fill=OUTLINE,
              stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
    s.close()


def icon_home(s, cx, cy, size, col="#FFFFFF"):
    pts = [(cx, cy - size * 0.5), (cx + size * 0.5, cy - size * 0.02), (cx + size * 0.34, cy - size * 0.02),
           (cx + size * 0.34, cy + size * 0.45), (cx - size * 0.34, cy + size * 0.45), (cx - size * 0.34, cy - size * 0.02),
           (cx - size * 0.5, cy - size * 0.02)]
    s.polygon(pts, fill=OUTLINE, stroke=OUTLINE, stroke_width=18, stroke_linejoin="round")
    s.polygon(pts, fill=col, stroke=col, stroke_width=10, stroke_linejoin="round")
    s.rect(cx - size * 0.11, cy + size * 0.12, size * 0.22, size * 0.33, r=size * 0.08, fill=MAGENTA,
           stroke=OUTLINE, stroke_width=3)


def icon_sparkle(s, cx, cy, r, col="#FFFFFF"):
    s.path(star_path(cx, cy, r, r * 0.32), fill=col, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")


# buttons --------------------------------------------------------------------

def btn_play(path):
    s = Svg(360, 360)
    round_body(s, 180, 172, 162, PINK)
    icon_play(s, 188, 170, 120)
    s.save(path)


def btn_country(path):
    s = Svg(200, 200)
    round_body(s, 100, 94, 86, MINTB)
    icon_globe(s, 92, 102, 48)
    icon_flag(s, 130, 58, 54)
    s.save(path)


def btn_start(path):
    s = Svg(560, 190)
    pill_body(s, 4, 6, 552, 168, PINK)
    # icon pocket on the right, sparkle on the left: the word goes in between
    s.circle(478, 88, 56, fill="#FFFFFF", fill_opacity=0.25, stroke=OUTLINE, stroke_width=3, stroke_opacity=0.35)
    icon_play(s, 482, 88, 62)
    icon_sparkle(s, 80, 76, 30)
    s.path(star_path(108, 118, 14, 4.5), fill="#FFFFFF")
    s.save(path)


def btn_save(path):
    s = Svg(560, 190)
    pill_body(s, 4, 6, 552, 168, MINTB)
    s.circle(478, 88, 56, fill="#FFFFFF", fill_opacity=0.25, stroke=OUTLINE, stroke_width=3, stroke_opacity=0.35)
    icon_check(s, 478, 90, 72)
    icon_sparkle(s, 80, 76, 26)
    s.save(path)


def btn_next(path, flip=False):
    s = Svg(170, 170)
    round_body(s, 85, 80, 74, PURPLE)
    s.open(transform="translate(170,0) scale(-1,1)" if flip else None)
    icon_arrow(s, 88, 80, 80)
    s.close()
    s.save(path)


def btn_toggle(path, kind, on):
    s = Svg(170, 170)
    round_body(s, 85, 80, 74, (PURPLE if kind == "music" else PINK) if on else GREYB)
    col = "#FFFFFF" if on else "#ECE8F0"
    if kind == "music":
        icon_note(s, 85, 82, 84, col)
    else:
        icon_speaker(s, 80, 80, 84, col, waves=on)
        if not on:
            # a small cross where the waves were
            for d in ("M112,62 L140,90", "M140,62 L112,90"):
                s.path(d, stroke=OUTLINE, stroke_width=20, stroke_linecap="round")
                s.path(d, stroke=col, stroke_width=11, stroke_linecap="round")
    if not on and kind == "music":
        slash(s, 85, 80, 92)
    if not on:
        s.circle(85, 80, 72, fill="#FFFFFF", fill_opacity=0.12)
    s.save(path)


def tab_body(s, w, h, pal):
    light, mid, dark = pal
    s.rect(4, 14, w - 8, h - 22, r=40, fill="#000000", fill_opacity=0.25)
    s.rect(4, 10, w - 8, h - 22, r=40, fill=dark, stroke=OUTLINE, stroke_width=SW)
    s.rect(4, 4, w - 8, h - 24, r=40, fill=s.lin(0, 4, 0, h - 20, [(0, light), (1, mid)]), stroke=OUTLINE, stroke_width=SW)
    s.rect(30, 12, w - 60, 30, r=15, fill="#FFFFFF", fill_opacity=0.35)


def btn_tab_country(path):
    s = Svg(300, 140)
    tab_body(s, 300, 140, MINTB)
    icon_globe(s, 150, 62, 38)
    s.save(path)


def btn_tab_name(path):
    s = Svg(300, 140)
    tab_body(s, 300, 140, PEACHB)
    icon_pencil(s, 150, 62, 104)
    s.save(path)


def btn_home(path):
    s = Svg(170, 170)
    round_body(s, 85, 80, 74, PEACHB)
    icon_home(s, 85, 80, 78)
    s.save(path)


# panels ---------------------------------------------------------------------

def card(s, x, y, w, h, r, top="#FFFFFF", bottom="#FCE6F1", rim="#F3B7D3"):
    s.rect(x, y + 10, w, h, r=r, fill="#000000", fill_opacity=0.25)
    s.rect(x, y, w, h, r=r, fill=s.lin(0, y, 0, y + h, [(0, top), (1, bottom)]), stroke=OUTLINE, stroke_width=SW)
    s.rect(x + 14, y + 14, w - 28, h - 28, r=r - 12, fill="none", stroke=rim, stroke_width=5)
    s.rect(x + 24, y + 24, w - 48, h - 48, r=r - 20, fill="none", stroke="#FFFFFF", stroke_width=3,
           stroke_dasharray="14 12", stroke_opacity=0.9)


def ribbon_shape(s, x, y, w, h, pal=PINK):
    """Header ribbon: a front band with folded tails."""
    light, mid, dark = pal
    band_t, band_b = y, y + h * 0.72
    tail_t, tail_b = y + h * 0.3, y + h
    tw = w * 0.16
    for side in (0, 1):
        if side == 0:
            x0, x1, notch = x, x + tw + 40, x + tw * 0.35
            pts = [(x0, tail_t), (x1, tail_t), (x1, tail_b), (x0, tail_b), (notch, (tail_t + tail_b) / 2)]
            fold = [(x + tw, band_b), (x + tw + 40, band_b), (x + tw + 40, tail_b)]
        else:
            x0, x1, notch = x + w, x + w - tw - 40, x + w - tw * 0.35
            pts = [(x0, tail_t), (x1, tail_t), (x1, tail_b), (x0, tail_b), (notch, (tail_t + tail_b) / 2)]
            fold = [(x + w - tw, band_b), (x + w - tw - 40, band_b), (x + w - tw - 40, tail_b)]
        s.polygon([(px, py + 8) for px, py in pts], fill="#000000", fill_opacity=0.2)
        s.polygon(pts, fill=mid, stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
        s.polygon(fold, fill=dark, stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
    bx0, bx1 = x + tw, x + w - tw
    d = (f"M{f(bx0)},{f(band_t + 10)} Q{f((bx0 + bx1) / 2)},{f(band_t - 10)} {f(bx1)},{f(band_t + 10)} "
         f"L{f(bx1)},{f(band_b)} Q{f((bx0 + bx1) / 2)},{f(band_b - 20)} {f(bx0)},{f(band_b)} Z")
    s.path(d, fill="#000000", fill_opacity=0.2, transform="translate(0,8)")
    s.path(d, fill=s.lin(0, band_t, 0, band_b, [(0, light), (0.6, mid), (1, mid)]), stroke=OUTLINE,
           stroke_width=SW, stroke_linejoin="round")
    s.path(f"M{f(bx0 + 24)},{f(band_t + 22)} Q{f((bx0 + bx1) / 2)},{f(band_t + 4)} {f(bx1 - 24)},{f(band_t + 22)}",
           fill="none", stroke="#FFFFFF", stroke_width=5, stroke_opacity=0.5, stroke_linecap="round")
    s.path(f"M{f(bx0 + 18)},{f(band_b - 14)} Q{f((bx0 + bx1) / 2)},{f(band_b - 32)} {f(bx1 - 18)},{f(band_b - 14)}",
           fill="none", stroke="#FFFFFF", stroke_width=3, stroke_opacity=0.6, stroke_dasharray="10 8")


def ribbon(path):
    s = Svg(820, 170)
    ribbon_shape(s, 4, 12, 812, 150)
    s.save(path)


def panel(path):
    s = Svg(960, 1100)
    card(s, 20, 70, 920, 1010, 64)
    ribbon_shape(s, 60, 6, 840, 160)
    for (x, y, r) in ((70, 1010, 22), (890, 1010, 18), (890, 240, 14)):
        s.path(star_path(x, y, r, r * 0.32), fill="#FFD36B", stroke=OUTLINE, stroke_width=3)
    s.save(path)


def list_fade(path):
    """Where a scrolling list goes on under the panel's edge: the panel's own colour fading in."""
    s = Svg(740, 70)
    s.rect(0, 0, 740, 70, fill=s.lin(0, 0, 0, 70, [(0, "#FCE7F2", 0), (0.7, "#FCE7F2", 0.9), (1, "#FCE7F2", 1)]))
    s.save(path)


def panel_small(path):
    s = Svg(860, 420)
    card(s, 10, 10, 840, 390, 56)
    s.save(path)


def name_field(path):
    s = Svg(760, 150)
    s.rect(6, 18, 748, 120, r=56, fill="#000000", fill_opacity=0.2)
    s.rect(6, 8, 748, 124, r=58, fill="#FFFFFF", stroke=OUTLINE, stroke_width=SW)
    s.rect(18, 20, 724, 100, r=48, fill=s.lin(0, 20, 0, 120, [(0, "#F1EAFB"), (0.25, "#FFFFFF"), (1, "#FFFFFF")]),
           stroke=LAVENDER, stroke_width=4)
    s.circle(82, 70, 44, fill=s.lin(0, 26, 0, 114, [(0, "#FFE9D4"), (1, PEACH)]), stroke=OUTLINE, stroke_width=3)
    icon_pencil(s, 82, 70, 70)
    s.save(path)


def flag_slot(path):
    s = Svg(220, 170)
    s.rect(6, 14, 208, 148, r=30, fill="#000000", fill_opacity=0.22)
    s.rect(6, 6, 208, 148, r=30, fill=s.lin(0, 6, 0, 154, [(0, "#FFFFFF"), (1, "#F4ECFF")]), stroke=OUTLINE, stroke_width=SW)
    s.rect(18, 18, 184, 124, r=20, fill="#E9E0F7", stroke="#C9B6EC", stroke_width=3)
    s.save(path)


def selected_glow(path):
    s = Svg(520, 420)
    cx, cy = 260, 210
    s.ellipse(cx, cy, 258, 208, fill=s.rad(cx, cy, 258, [(0, "#FFF7C2", 0.95), (0.45, "#FFD6EA", 0.7), (1, "#FFD6EA", 0)],
                                           transform=f"translate(0,{f(cy * (1 - 208 / 258))}) scale(1,{f(208 / 258)})"))
    rays(s, cx, cy, 16, 250, s.rad(cx, cy, 250, [(0, "#FFFFFF", 0.85), (1, "#FFFFFF", 0)]))
    for (x, y, r) in ((60, 70, 26), (470, 90, 30), (440, 350, 22), (80, 340, 20), (260, 28, 16), (500, 220, 14),
                      (20, 200, 14)):
        s.path(star_path(x, y, r, r * 0.3), fill="#FFFFFF")
    s.save(path)


def ad_panel(path):
    s = Svg(760, 420)
    card(s, 10, 10, 740, 390, 56, top="#FFFFFF", bottom="#EFE6FF", rim="#CDB8F5")
    for (x, y, r) in ((70, 70, 18), (690, 350, 16), (690, 70, 12), (70, 350, 12)):
        s.path(star_path(x, y, r, r * 0.32), fill=VIOLET, fill_opacity=0.55)
    s.save(path)


def spinner(path):
    s = Svg(160, 160)
    cx = cy = 80
    s.circle(cx, cy, 58, fill="none", stroke="#FFFFFF", stroke_width=22, stroke_opacity=0.55)
    s.circle(cx, cy, 58, fill="none", stroke=OUTLINE, stroke_width=2, stroke_opacity=0.3)
    d = arc_path(cx, cy, 58, -90, 190)
    s.path(d, fill="none", stroke=OUTLINE, stroke_width=28, stroke_linecap="round")
    s.path(d, fill="none", stroke=s.lin(0, 10, 0, 150, [(0, "#FF8FC0"), (0.5, MAGENTA), (1, VIOLET)]),
           stroke_width=20, stroke_linecap="round")
    s.path(arc_path(cx, cy, 62, -70, 20), fill="none", stroke="#FFFFFF", stroke_width=5, stroke_opacity=0.6,
           stroke_linecap="round")
    s.save(path)


# particles (light so the game can tint them) --------------------------------

def sparkle(path):
    s = Svg(64, 64)
    s.circle(32, 32, 20, fill=s.rad(32, 32, 20, [(0, "#FFFFFF", 0.8), (1, "#FFFFFF", 0)]))
    s.path(star_path(32, 32, 30, 8), fill="#FFFFFF")
    s.path(star_path(32, 32, 14, 4, rot=-45), fill="#FFFFFF", fill_opacity=0.8)
    s.save(path)


def heart(path):
    s = Svg(64, 64)
    s.path(heart_path(32, 31, 28), fill=s.lin(0, 4, 0, 60, [(0, "#FFFFFF"), (1, "#F1E6EC")]))
    s.ellipse(20, 20, 7, 4.5, fill="#FFFFFF", transform="rotate(-35,20,20)")
    s.save(path)


def bubble(path):
    s = Svg(64, 64)
    s.circle(32, 32, 28, fill=s.rad(32, 32, 28, [(0, "#FFFFFF", 0.15), (0.75, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.9)]))
    s.circle(32, 32, 28, fill="none", stroke="#FFFFFF", stroke_width=2.5)
    s.ellipse(22, 20, 8, 5, fill="#FFFFFF", transform="rotate(-40,22,20)")
    s.circle(42, 44, 3, fill="#FFFFFF", fill_opacity=0.8)
    s.save(path)


def make_all(out):
    title.make_title(f"{out}/title.svg")
    bg_splash(f"{out}/bg_splash.svg")
    bg_menu(f"{out}/bg_menu.svg")
    bg_country(f"{out}/bg_country.svg")
    bg_character(f"{out}/bg_character.svg")
    loading_backdrop(f"{out}/loading_backdrop.svg")
    shade(f"{out}/shade.svg")
    bar_frame(f"{out}/bar_frame.svg")
    bar_fill(f"{out}/bar_fill.svg")
    btn_play(f"{out}/btn_play.svg")
    btn_country(f"{out}/btn_country.svg")
    btn_start(f"{out}/btn_start.svg")
    list_fade(f"{out}/list_fade.svg")
    btn_save(f"{out}/btn_save.svg")
    btn_next(f"{out}/btn_next.svg")
    btn_next(f"{out}/btn_prev.svg", flip=True)
    for kind in ("music", "sound"):
        btn_toggle(f"{out}/btn_{kind}_on.svg", kind, True)
        btn_toggle(f"{out}/btn_{kind}_off.svg", kind, False)
    btn_tab_country(f"{out}/btn_tab_country.svg")
    btn_tab_name(f"{out}/btn_tab_name.svg")
    btn_home(f"{out}/btn_home.svg")
    panel(f"{out}/panel.svg")
    panel_small(f"{out}/panel_small.svg")
    name_field(f"{out}/name_field.svg")
    flag_slot(f"{out}/flag_slot.svg")
    selected_glow(f"{out}/selected_glow.svg")
    ribbon(f"{out}/ribbon.svg")
    ad_panel(f"{out}/ad_panel.svg")
    spinner(f"{out}/spinner.svg")
    sparkle(f"{out}/sparkle.svg")
    heart(f"{out}/heart.svg")
    bubble(f"{out}/bubble.svg")
