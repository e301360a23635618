"""Writes the photo pieces under content/art/photo/: the camera, album and
gallery buttons, the photo frame, the flash, the saved-picture popup, the
album panel with its picture frames, and the close and OK buttons. They use
the shell's drawing helpers so they match the rest of the game.
"""
import os

from art.lib.palette import OUTLINE, MAGENTA, VIOLET, BLUSH, LAVENDER, SKY
from art.lib.paths import star_path, heart_path, rrect_path
from art.lib.svg import Svg, f
from art.shell.ui import (SW, PINK, PURPLE, MINTB, SKYB, card, ribbon_shape, round_body, pill_body, icon_arrow,
                          icon_check, icon_sparkle, hearts)

OWNS = ["content/art/photo"]


def icon_camera(s, cx, cy, w, lens=MAGENTA):
    h = w * 0.66
    x, y = cx - w / 2, cy - h / 2 + w * 0.06
    s.rect(cx - w * 0.2, y - w * 0.16, w * 0.4, w * 0.22, r=w * 0.06, fill=OUTLINE)
    s.rect(x - 4, y - 4, w + 8, h + 8, r=w * 0.16, fill=OUTLINE)
    s.rect(x, y, w, h, r=w * 0.13, fill="#FFFFFF")
    s.rect(cx - w * 0.17, y - w * 0.12, w * 0.34, w * 0.14, r=w * 0.04, fill="#FFFFFF")
    s.circle(cx, y + h * 0.52, w * 0.27, fill=OUTLINE)
    s.circle(cx, y + h * 0.52, w * 0.21, fill=s.rad(cx - w * 0.06, y + h * 0.4, w * 0.3, [(0, "#FF9FC6"), (1, lens)]))
    s.circle(cx - w * 0.07, y + h * 0.43, w * 0.06, fill="#FFFFFF", fill_opacity=0.85)
    s.circle(x + w * 0.82, y + h * 0.2, w * 0.05, fill="#FFD36B", stroke=OUTLINE, stroke_width=2)


def icon_photos(s, cx, cy, w):
    """Two stacked snapshots, the front one with a heart."""
    h = w * 0.82
    for dx, rot, col in ((-w * 0.1, -12, BLUSH), (w * 0.06, 8, "#FFFFFF")):
        px, py = cx + dx, cy
        s.open(transform=f"rotate({rot},{f(px)},{f(py)})")
        s.rect(px - w / 2 - 4, py - h / 2 - 4, w + 8, h + 8, r=14, fill=OUTLINE)
        s.rect(px - w / 2, py - h / 2, w, h, r=11, fill=col)
        s.rect(px - w / 2 + 10, py - h / 2 + 10, w - 20, h * 0.62, r=6, fill=SKY)
        s.close()
    s.path(heart_path(cx + w * 0.06, cy - h * 0.1, w * 0.26), fill=MAGENTA, stroke=OUTLINE, stroke_width=3)


def icon_picture_plus(s, cx, cy, w):
    h = w * 0.78
    x, y = cx - w / 2, cy - h / 2
    s.rect(x - 4, y - 4, w + 8, h + 8, r=16, fill=OUTLINE)
    s.rect(x, y, w, h, r=13, fill="#FFFFFF")
    s.rect(x + 9, y + 9, w - 18, h - 18, r=8, fill=s.lin(0, y, 0, y + h, [(0, SKY), (1, "#E9F5FF")]))
    s.path(f"M{f(x + 9)},{f(y + h - 12)} L{f(x + w * 0.35)},{f(y + h * 0.45)} L{f(x + w * 0.55)},{f(y + h * 0.7)} "
           f"L{f(x + w * 0.72)},{f(y + h * 0.55)} L{f(x + w - 9)},{f(y + h - 12)} Z", fill="#45B870", stroke=OUTLINE,
           stroke_width=3, stroke_linejoin="round")
    s.circle(x + w * 0.72, y + h * 0.3, w * 0.09, fill="#FFD36B", stroke=OUTLINE, stroke_width=3)
    px, py, r = x + w * 0.95, y + h * 0.02, w * 0.2
    s.circle(px, py, r, fill=MAGENTA, stroke=OUTLINE, stroke_width=SW)
    for d in (f"M{f(px - r * 0.5)},{f(py)} L{f(px + r * 0.5)},{f(py)}", f"M{f(px)},{f(py - r * 0.5)} L{f(px)},{f(py + r * 0.5)}"):
        s.path(d, stroke="#FFFFFF", stroke_width=r * 0.28, stroke_linecap="round")


def icon_cross(s, cx, cy, size):
    d = (f"M{f(cx - size / 2)},{f(cy - size / 2)} L{f(cx + size / 2)},{f(cy + size / 2)} "
         f"M{f(cx + size / 2)},{f(cy - size / 2)} L{f(cx - size / 2)},{f(cy + size / 2)}")
    s.path(d, stroke=OUTLINE, stroke_width=size * 0.3 + 8, stroke_linecap="round")
    s.path(d, stroke="#FFFFFF", stroke_width=size * 0.3, stroke_linecap="round")


def round_button(out, name, pal, draw, size=170):
    s = Svg(size, size)
    c = size / 2
    round_body(s, c, c - 5, c - 11, pal)
    draw(s, c, c - 5)
    s.save(os.path.join(out, name))


def btn_camera_pill(out):
    s = Svg(360, 190)
    pill_body(s, 4, 6, 352, 168, PINK)
    icon_camera(s, 180, 84, 120)
    icon_sparkle(s, 58, 62, 20)
    s.save(os.path.join(out, "btn_camera.svg"))


def btn_ok(out):
    s = Svg(420, 170)
    pill_body(s, 4, 6, 412, 150, MINTB)
    icon_check(s, 350, 80, 58)
    s.save(os.path.join(out, "btn_ok.svg"))


def photo_frame(out):
    """The frame shown round the look: a rounded border with corner hearts and sparkles, open in the middle."""
    W, H, B = 1080, 1920, 46
    s = Svg(W, H)
    d = (f"M0,0 L{W},0 L{W},{H} L0,{H} Z "
         f"M{B + 60},{B} L{W - B - 60},{B} A60,60 0 0 1 {W - B},{B + 60} L{W - B},{H - B - 60} "
         f"A60,60 0 0 1 {W - B - 60},{H - B} L{B + 60},{H - B} A60,60 0 0 1 {B},{H - B - 60} L{B},{B + 60} "
         f"A60,60 0 0 1 {B + 60},{B} Z")
    s.path(d, fill=s.lin(0, 0, W, H, [(0, "#FFB3D1"), (0.5, LAVENDER), (1, "#FFB3D1")]), fill_rule="evenodd")
    s.rect(B, B, W - 2 * B, H - 2 * B, r=60, fill="none", stroke=OUTLINE, stroke_width=SW)
    s.rect(B - 16, B - 16, W - 2 * B + 32, H - 2 * B + 32, r=74, fill="none", stroke="#FFFFFF", stroke_width=5,
           stroke_dasharray="18 14", stroke_opacity=0.9)
    for (x, y) in ((70, 70), (W - 70, 70), (70, H - 70), (W - 70, H - 70)):
        s.path(heart_path(x, y, 64), fill=MAGENTA, stroke=OUTLINE, stroke_width=SW)
    for (x, y, r) in ((W / 2, 24, 20), (24, H / 2, 18), (W - 24, H / 2, 18), (W / 2, H - 24, 20)):
        s.path(star_path(x, y, r, r * 0.32), fill="#FFFFFF", stroke=OUTLINE, stroke_width=3)
    s.save(os.path.join(out, "photo_frame.svg"))


def flash(out):
    s = Svg(540, 960)
    s.rect(0, 0, 540, 960, fill=s.rad(270, 480, 620, [(0, "#FFFFFF", 1), (0.6, "#FFFFFF", 0.92), (1, "#FFF3FA", 0.8)]))
    s.save(os.path.join(out, "flash.svg"))


def popup_saved(out):
    s = Svg(860, 760)
    card(s, 20, 80, 820, 660, 64)
    ribbon_shape(s, 70, 10, 720, 150)
    s.circle(430, 340, 105, fill=s.rad(430, 300, 135, [(0, "#FFFFFF"), (1, BLUSH)]), stroke=OUTLINE, stroke_width=SW)
    icon_camera(s, 430, 334, 132)
    hearts(s, 3, 5, 120, 260, 740, 520, [MAGENTA, VIOLET], smin=18, smax=30, op=0.6)
    s.save(os.path.join(out, "popup_saved.svg"))


def album_panel(out):
    s = Svg(1000, 1500)
    card(s, 20, 90, 960, 1390, 64, top="#FFFFFF", bottom="#F1EAFE", rim="#CDB8F5")
    ribbon_shape(s, 110, 10, 780, 160, pal=PURPLE)
    for (x, y, r) in ((70, 1420, 22), (930, 1420, 18), (930, 260, 14)):
        s.path(star_path(x, y, r, r * 0.32), fill="#FFD36B", stroke=OUTLINE, stroke_width=3)
    s.save(os.path.join(out, "album_panel.svg"))


# A snapshot's mat: the picture's hole (9:16), the white mat round it and room
# for its shadow. The scenes size a frame from these numbers.
FRAME_HOLE = (270, 480)
FRAME_MAT = 14
FRAME_PAD = 10


def picture_frame(out):
    """A snapshot's white mat with rounded corners and a soft shadow, open in the middle; laid over a picture."""
    (hw, hh), m, p = FRAME_HOLE, FRAME_MAT, FRAME_PAD
    W, H = hw + 2 * (m + p), hh + 2 * (m + p)
    s = Svg(W, H)
    x0, y0, x1, y1 = p, p - 3, W - p, H - p - 3
    hole = f"M{x0 + m},{y0 + m} L{x0 + m},{y1 - m} L{x1 - m},{y1 - m} L{x1 - m},{y0 + m} Z"
    s.path(rrect_path(x0, y0 + 6, x1, y1 + 6, 18, 18, 18, 18) + " " + hole, fill="#3A2B3F", fill_opacity=0.22,
           fill_rule="evenodd")
    s.path(rrect_path(x0, y0, x1, y1, 18, 18, 18, 18) + " " + hole, fill=s.lin(0, y0, 0, y1, [(0, "#FFFFFF"), (1, "#F7F1FF")]),
           fill_rule="evenodd")
    s.rect(x0 + 1.5, y0 + 1.5, x1 - x0 - 3, y1 - y0 - 3, r=17, fill="none", stroke="#CDB8F5", stroke_width=3)
    s.rect(x0 + m - 1, y0 + m - 1, x1 - x0 - 2 * m + 2, y1 - y0 - 2 * m + 2, fill="none", stroke="#E6DAF5",
           stroke_width=2)
    s.save(os.path.join(out, "picture_frame.svg"))


def thumbnail_mark(out):
    """The glowing ring round the thumbnail of the picture shown large."""
    (hw, hh), m, p = FRAME_HOLE, FRAME_MAT, FRAME_PAD
    W, H = hw + 2 * (m + p), hh + 2 * (m + p)
    s = Svg(W, H)
    # Drawn thick: it is seen at a third of this size.
    s.rect(6, 6, W - 12, H - 12, r=26, fill="none", stroke=MAGENTA, stroke_width=12, stroke_opacity=0.35)
    s.rect(12, 12, W - 24, H - 24, r=20, fill="none", stroke=MAGENTA, stroke_width=14)
    s.rect(20, 20, W - 40, H - 40, r=14, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.85)
    s.save(os.path.join(out, "thumbnail_mark.svg"))


def strip_tray(out):
    """The sunken tray the thumbnails lie in, there even before the first of them."""
    s = Svg(860, 280)
    s.rect(4, 4, 852, 272, r=36, fill=s.lin(0, 4, 0, 276, [(0, "#EDE3FC"), (1, "#F7F2FF")]))
    s.rect(14, 14, 832, 252, r=28, fill="none", stroke="#CDB8F5", stroke_width=3, stroke_dasharray="14 12")
    s.save(os.path.join(out, "strip_tray.svg"))


def counter_pill(out):
    """The pill under the big picture that says which picture of how many it is."""
    s = Svg(260, 96)
    s.rect(6, 12, 248, 78, r=39, fill="#000000", fill_opacity=0.18)
    s.rect(6, 6, 248, 78, r=39, fill=s.lin(0, 6, 0, 84, [(0, "#FFFFFF"), (1, "#EEE5FD")]), stroke=VIOLET,
           stroke_width=SW)
    s.save(os.path.join(out, "counter_pill.svg"))


def empty_picture(out):
    """What a cell or the big view shows before a picture arrives."""
    s = Svg(300, 533)
    s.rect(0, 0, 300, 533, fill=s.lin(0, 0, 0, 533, [(0, "#FBF4FF"), (1, LAVENDER)]))
    icon_photos(s, 150, 266, 120)
    s.save(os.path.join(out, "empty_picture.svg"))


def arrow(s, x, y, flip):
    s.open(transform=f"translate({f(2 * x)},0) scale(-1,1)" if flip else None)
    icon_arrow(s, x + 3, y, 80)
    s.close()


def make(root):
    out = os.path.join(root, "content", "art", "photo")
    os.makedirs(out, exist_ok=True)
    btn_camera_pill(out)
    btn_ok(out)
    round_button(out, "btn_album.svg", SKYB, lambda s, x, y: icon_photos(s, x, y + 4, 78))
    round_button(out, "btn_gallery.svg", MINTB, lambda s, x, y: icon_picture_plus(s, x - 6, y + 4, 84))
    round_button(out, "btn_close.svg", PINK, lambda s, x, y: icon_cross(s, x, y, 56), size=130)
    round_button(out, "btn_next.svg", PURPLE, lambda s, x, y: arrow(s, x, y, False))
    round_button(out, "btn_prev.svg", PURPLE, lambda s, x, y: arrow(s, x, y, True))
    for piece in (photo_frame, flash, popup_saved, album_panel, picture_frame, thumbnail_mark, counter_pill,
                  strip_tray, empty_picture):
        piece(out)
