"""Art of the decorative effects: the winner's flare, the rating stars and
their backdrops, the rising balloon of the loading screen."""
import math

from art.lib.palette import OUTLINE, MAGENTA, VIOLET
from art.lib.paths import heart_path, star_path
from art.lib.svg import Svg, f

GOLD = ("#FFF3A8", "#FFD24A", "#E89B16")
ROSE = ("#FFD1E6", "#FF7FB5", "#C8346E")


def star5(cx, cy, r_out, r_in, rot=-90):
    pts = []
    for i in range(10):
        a = math.radians(rot + i * 36)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def flare(path):
    s = Svg(640, 640)
    c = 320
    glow = s.rad(c, c, 320, [(0, "#FFFFFF", 0.95), (0.35, "#FFF0A8", 0.7), (1, "#FFD6EA", 0)])
    s.circle(c, c, 318, fill=glow)
    for i in range(12):
        a0 = math.radians(i * 30)
        a1 = math.radians(i * 30 + 11)
        ray = s.rad(c, c, 318, [(0, "#FFFFFF", 0.9), (1, "#FFE27A", 0)])
        s.polygon([(c, c), (c + 318 * math.cos(a0), c + 318 * math.sin(a0)),
                   (c + 318 * math.cos(a1), c + 318 * math.sin(a1))], fill=ray)
    for (x, y, r) in ((120, 150, 22), (520, 130, 18), (540, 470, 24), (110, 500, 16), (320, 40, 14)):
        s.path(star_path(x, y, r, r * 0.3), fill="#FFFFFF")
    s.save(path)


def rating_star(path, pal):
    s = Svg(220, 220)
    light, mid, deep = pal
    s.polygon(star5(110, 122, 100, 44), fill="#000000", fill_opacity=0.18)
    s.polygon(star5(110, 112, 100, 44), fill=s.lin(0, 12, 0, 212, [(0, light), (0.5, mid), (1, deep)]),
              stroke=OUTLINE, stroke_width=7, stroke_linejoin="round")
    s.polygon(star5(104, 100, 50, 22), fill="#FFFFFF", fill_opacity=0.45)
    s.save(path)


# Bodies of the winner's effect choices, one colour a group: how many stars,
# which backdrop, which star picture.
PURPLE_BODY = ("#B89BF5", VIOLET, "#5733A8")
PINK_BODY = ("#FFB3D1", MAGENTA, "#B32E5E")
SKY_BODY = ("#A9DBFF", "#4FA5F0", "#2E6FB5")


def round_choice(path, pal, draw):
    """A round button of 160 px with an icon drawn by draw(svg)."""
    light, mid, deep = pal
    s = Svg(160, 160)
    s.circle(80, 86, 72, fill="#000000", fill_opacity=0.2)
    s.circle(80, 78, 72, fill=s.lin(0, 6, 0, 150, [(0, light), (0.55, mid), (1, deep)]),
             stroke=OUTLINE, stroke_width=5)
    s.ellipse(80, 44, 44, 18, fill="#FFFFFF", fill_opacity=0.35)
    draw(s)
    s.save(path)


def gold_star(s, cx, cy, r):
    s.polygon(star5(cx, cy, r, r * 0.44), fill="#FFD24A", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")


def stars_button(path, count):
    """As many stars as the button asks for: one big, two side by side, three in an arc."""
    spots = {1: [(80, 80, 46)], 2: [(54, 82, 30), (106, 82, 30)],
             3: [(40, 90, 24), (80, 68, 28), (120, 90, 24)]}[count]
    round_choice(path, PURPLE_BODY, lambda s: [gold_star(s, x, y, r) for (x, y, r) in spots])


def backdrop_none(s):
    s.circle(80, 80, 34, fill="none", stroke="#FFFFFF", stroke_width=10)
    s.path("M56,104 L104,56", stroke="#FFFFFF", stroke_width=10, stroke_linecap="round")


def backdrop_glow(s):
    s.circle(80, 80, 50, fill=s.rad(80, 80, 50, [(0, "#FFFFFF", 1), (0.45, "#FFF0A8", 0.95), (1, "#FFD6EA", 0)]))
    for i in range(8):
        a = math.radians(i * 45)
        s.path(f"M{f(80 + 30 * math.cos(a))},{f(80 + 30 * math.sin(a))} L{f(80 + 48 * math.cos(a))},"
               f"{f(80 + 48 * math.sin(a))}", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round")
    s.circle(80, 80, 20, fill="#FFF3A8", stroke=OUTLINE, stroke_width=3)


def backdrop_hearts(s):
    for (x, y, r, col) in ((58, 66, 20, "#FFFFFF"), (104, 70, 16, "#FFD1E6"), (80, 104, 22, "#FFFFFF")):
        s.path(heart_path(x, y, r), fill=col, stroke=OUTLINE, stroke_width=3)


def picture_button(path, pal):
    def draw(s):
        light, mid, deep = pal
        s.polygon(star5(80, 82, 48, 21), fill=s.lin(0, 34, 0, 130, [(0, light), (0.5, mid), (1, deep)]),
                  stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
        s.polygon(star5(76, 74, 22, 10), fill="#FFFFFF", fill_opacity=0.45)
    round_choice(path, SKY_BODY, draw)


def choice_glow(path):
    """The ring round the effect choice in play."""
    s = Svg(200, 200)
    s.circle(100, 100, 94, fill="none", stroke="#FFE27A", stroke_width=10, stroke_opacity=0.45)
    s.circle(100, 100, 86, fill="none", stroke="#FFFFFF", stroke_width=7)
    s.circle(100, 100, 80, fill="none", stroke="#FFD24A", stroke_width=4)
    s.save(path)


def burst_glow(path):
    s = Svg(800, 800)
    s.circle(400, 400, 398, fill=s.rad(400, 400, 398, [(0, "#FFF7C2", 0.9), (0.5, "#FFD6EA", 0.5), (1, "#FFD6EA", 0)]))
    for (x, y, r) in ((120, 200, 26), (690, 170, 30), (700, 600, 22), (110, 610, 24), (400, 70, 18), (260, 730, 16),
                      (560, 730, 18)):
        s.path(star_path(x, y, r, r * 0.3), fill="#FFFFFF")
    s.save(path)


def burst_hearts(path):
    s = Svg(800, 800)
    for i in range(14):
        a = math.radians(i * 360 / 14)
        x, y = 400 + 340 * math.cos(a), 400 + 340 * math.sin(a)
        s.path(heart_path(x, y, 26 + 8 * (i % 3)), fill=(MAGENTA, "#FF9FC6", VIOLET)[i % 3], fill_opacity=0.85,
               stroke=OUTLINE, stroke_width=3, transform=f"rotate({f(i * 25 % 50 - 25)},{f(x)},{f(y)})")
    s.save(path)


def balloon(path):
    s = Svg(160, 260)
    s.path("M80,150 C70,180 92,205 78,230 C70,245 84,252 80,258", fill="none", stroke=OUTLINE, stroke_width=3)
    s.path(heart_path(80, 82, 70), fill=s.lin(0, 10, 0, 160, [(0, "#FFFFFF"), (0.3, "#FFFFFF"), (1, "#D9D9D9")]),
           stroke=OUTLINE, stroke_width=5)
    s.polygon([(72, 150), (88, 150), (80, 140)], fill=OUTLINE)
    s.ellipse(52, 56, 16, 24, fill="#FFFFFF", fill_opacity=0.7, transform="rotate(-30,52,56)")
    s.save(path)


def make_all(out):
    flare(f"{out}/flare.svg")
    rating_star(f"{out}/star_gold.svg", GOLD)
    rating_star(f"{out}/star_rose.svg", ROSE)
    for n in (1, 2, 3):
        stars_button(f"{out}/btn_stars_{n}.svg", n)
    round_choice(f"{out}/btn_backdrop_none.svg", PINK_BODY, backdrop_none)
    round_choice(f"{out}/btn_backdrop_glow.svg", PINK_BODY, backdrop_glow)
    round_choice(f"{out}/btn_backdrop_hearts.svg", PINK_BODY, backdrop_hearts)
    picture_button(f"{out}/btn_stars_gold.svg", GOLD)
    picture_button(f"{out}/btn_stars_rose.svg", ROSE)
    choice_glow(f"{out}/choice_glow.svg")
    burst_glow(f"{out}/burst_glow.svg")
    burst_hearts(f"{out}/burst_hearts.svg")
    balloon(f"{out}/balloon.svg")
