"""Draws the sample promotion pictures of the studio's other games and
writes them as PNG (the format the panels download) into scripts/promo/, and
the same pictures as the promotions the game ships with into content/promo/.
Needs rsvg-convert.
"""
import os
import shutil
import subprocess
import tempfile

from art.lib.palette import OUTLINE, MAGENTA, VIOLET
from art.lib.paths import heart_path, star_path
from art.lib.svg import Svg

OWNS = ["scripts/promo", "content/promo"]
SIZE = 400


def tile(s, top, bottom, title, band):
    s.rect(8, 14, SIZE - 16, SIZE - 16, r=56, fill="#000000", fill_opacity=0.18)
    s.rect(8, 6, SIZE - 16, SIZE - 16, r=56, fill=s.lin(0, 6, 0, SIZE, [(0, top), (1, bottom)]),
           stroke=OUTLINE, stroke_width=8)
    for (x, y, r) in ((60, 60, 16), (340, 80, 20), (330, 240, 12), (70, 230, 12)):
        s.path(star_path(x, y, r, r * 0.3), fill="#FFFFFF", fill_opacity=0.9)
    # The caption must read on a small phone, where the tile is shown at about 150 px:
    # big letters with no outline to blur them, a word a line.
    s.rect(22, 258, SIZE - 44, 128, r=40, fill=band, stroke=OUTLINE, stroke_width=6)
    for k, word in enumerate(title.split(" ")[:2]):
        s.add(f'<text x="{SIZE / 2}" y="{312 + k * 54}" text-anchor="middle" font-family="Comfortaa" '
              f'font-weight="bold" font-size="52" fill="#FFFFFF">{word}</text>')
    # The game's picture above the band, a little smaller than its drawing.
    s.open(transform="translate(30,-8) scale(0.85)")


def cupcake():
    s = Svg(SIZE, SIZE)
    tile(s, "#FFE9D4", "#FFC7A0", "Cupcake Café", MAGENTA)
    s.polygon([(130, 190), (270, 190), (250, 280), (150, 280)], fill="#FFB3CF", stroke=OUTLINE, stroke_width=6,
              stroke_linejoin="round")
    for x in (165, 200, 235):
        s.path(f"M{x},196 L{x - 5},274", stroke="#E0457B", stroke_width=4, fill="none")
    for (x, y, r) in ((140, 180, 34), (200, 160, 46), (260, 180, 34), (170, 130, 30), (230, 130, 30)):
        s.circle(x, y, r, fill="#FFFFFF", stroke=OUTLINE, stroke_width=6)
    for (x, y, r) in ((140, 180, 30), (200, 160, 42), (260, 180, 30), (170, 130, 26), (230, 130, 26)):
        s.circle(x, y, r, fill="#FFF3F8")
    s.circle(200, 92, 20, fill="#E0457B", stroke=OUTLINE, stroke_width=5)
    s.path("M200,74 C204,56 216,50 226,48", stroke=OUTLINE, stroke_width=4, fill="none")
    for (x, y, c) in ((160, 150, VIOLET), (215, 120, "#3FC49A"), (245, 170, "#4FA5F0"), (185, 182, "#FFB03B")):
        s.rect(x, y, 14, 6, r=3, fill=c, transform=f"rotate(30,{x},{y})")
    s.close()
    return s


def puppy():
    s = Svg(SIZE, SIZE)
    tile(s, "#D9F3FF", "#A9DBFF", "Puppy Parlour", VIOLET)
    s.ellipse(128, 150, 38, 70, fill="#B07A4F", stroke=OUTLINE, stroke_width=6, transform="rotate(25,128,150)")
    s.ellipse(272, 150, 38, 70, fill="#B07A4F", stroke=OUTLINE, stroke_width=6, transform="rotate(-25,272,150)")
    s.circle(200, 170, 92, fill="#F2C79A", stroke=OUTLINE, stroke_width=6)
    s.ellipse(200, 212, 52, 38, fill="#FFF1DE")
    for x in (165, 235):
        s.circle(x, 160, 16, fill=OUTLINE)
        s.circle(x + 5, 154, 5, fill="#FFFFFF")
    s.ellipse(200, 196, 16, 11, fill=OUTLINE)
    s.path("M200,207 C196,222 180,226 172,218 M200,207 C204,222 220,226 228,218", stroke=OUTLINE, stroke_width=4,
           fill="none")
    s.path(heart_path(200, 92, 22), fill=MAGENTA, stroke=OUTLINE, stroke_width=4)
    s.circle(150, 200, 12, fill="#FF9FC6", fill_opacity=0.7)
    s.circle(250, 200, 12, fill="#FF9FC6", fill_opacity=0.7)
    s.close()
    return s


def nails():
    s = Svg(SIZE, SIZE)
    tile(s, "#F1E6FF", "#CDB8F5", "Nail Studio", "#3FC49A")
    for (x, col, tilt) in ((120, MAGENTA, -12), (200, VIOLET, 0), (280, "#4FA5F0", 12)):
        s.open(transform=f"rotate({tilt},{x},200)")
        s.rect(x - 34, 150, 68, 120, r=22, fill=col, stroke=OUTLINE, stroke_width=6)
        s.rect(x - 22, 162, 18, 80, r=9, fill="#FFFFFF", fill_opacity=0.45)
        s.rect(x - 14, 118, 28, 34, r=6, fill="#F8C8DC", stroke=OUTLINE, stroke_width=5)
        s.rect(x - 22, 70, 44, 52, r=12, fill=OUTLINE)
        s.close()
    for (x, y, r) in ((160, 110, 14), (245, 105, 12)):
        s.path(star_path(x, y, r, r * 0.3), fill="#FFD24A", stroke=OUTLINE, stroke_width=3)
    s.close()
    return s


# name: (drawing, store link, the shipped picture's name; scripts/scenes/promo.py names them too)
GAMES = {
    "cupcake": (cupcake, "https://play.example/store/apps/details?id=studio.makeover.cupcakecafe", "cupcake_cafe"),
    "puppy": (puppy, "https://play.example/store/apps/details?id=studio.makeover.puppyparlour", "puppy_parlour"),
    "nails": (nails, "https://play.example/store/apps/details?id=studio.makeover.nailstudio", "nail_studio"),
}


def make(root):
    out = os.path.join(root, "scripts", "promo")
    shipped = os.path.join(root, "content", "promo")
    os.makedirs(out, exist_ok=True)
    os.makedirs(shipped, exist_ok=True)
    for name, (draw, link, shipped_name) in GAMES.items():
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as tmp:
            tmp.write(draw().text())
        png = os.path.join(out, name + ".png")
        subprocess.run(["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE), tmp.name, "-o", png], check=True)
        os.unlink(tmp.name)
        shutil.copyfile(png, os.path.join(shipped, shipped_name + ".png"))
        with open(os.path.join(out, name + "_link.txt"), "w") as fh:
            fh.write(link)
    # The backend's two status texts.
    with open(os.path.join(out, "ads_status.txt"), "w") as fh:
        fh.write("1.3")
    with open(os.path.join(out, "banner_status.txt"), "w") as fh:
        fh.write("on")
