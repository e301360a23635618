"""Art of the decorative effects: the winner's flare, the rating stars and
their backdrops, the rising balloon of the loading screen."""
import math

from svglib import Svg, OUTLINE, MAGENTA, VIOLET, f, heart_path, star_path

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


def star_button(path):
    s = Svg(160, 160)
    s.circle(80, 86, 72, fill="#000000", fill_opacity=0.2)
    s.circle(80, 78, 72, fill=s.lin(0, 6, 0, 150, [(0, "#B89BF5"), (0.55, VIOLET), (1, "#5733A8")]),
             stroke=OUTLINE, stroke_width=5)
    s.ellipse(80, 44, 44, 18, fill="#FFFFFF", fill_opacity=0.35)
    s.polygon(star5(80, 80, 46, 20), fill="#FFD24A", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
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
    star_button(f"{out}/btn_star.svg")
    burst_glow(f"{out}/burst_glow.svg")
    burst_hearts(f"{out}/burst_hearts.svg")
    balloon(f"{out}/balloon.svg")
