"""Dress-up UI: item frames, category icons, step tabs, buttons, panels, podium.

Buttons reuse the shell's chunky bodies and icon glyphs so the two halves of
the game look like one.
"""
import math

from art.lib.palette import OUTLINE, MAGENTA
from art.lib.paths import star_path, heart_path
from art.lib.svg import Svg
from art.shell import ui
from art.shell.ui import round_body, pill_body, PINK, PURPLE, MINTB, SKYB, PEACHB, GREYB, SW

FRAME = 170
TAB_W, TAB_H = 220, 130
STEP_COLOURS = [PINK, PURPLE, MINTB, SKYB]


def item_frame(path, selected):
    s = Svg(FRAME, FRAME)
    if selected:
        s.rect(0, 0, FRAME, FRAME, r=40, fill=s.rad(85, 85, 95, [(0, "#FFE27A", 0.9), (0.75, "#FFB3D1", 0.6),
                                                                 (1, "#FFB3D1", 0)]))
    s.rect(10, 14, 150, 150, r=32, fill="#000000", fill_opacity=0.2)
    s.rect(10, 8, 150, 150, r=32, fill=s.lin(0, 8, 0, 158, [(0, "#FFFFFF"), (1, "#FCE6F1" if not selected else "#FFE9F3")]),
           stroke=MAGENTA if selected else "#D9B8D6", stroke_width=7 if selected else SW)
    if selected:
        s.path(star_path(140, 26, 18, 6), fill="#FFE27A", stroke=OUTLINE, stroke_width=2)
    s.save(path)


def badge(s, cx, cy, r, pal):
    round_body(s, cx, cy, r, pal)


def step_tab(path, k, selected):
    s = Svg(TAB_W, TAB_H)
    pal = STEP_COLOURS[k] if selected else GREYB
    if selected:
        s.rect(0, 0, TAB_W, TAB_H, r=50, fill=s.rad(110, 62, 120, [(0, "#FFE27A", 0.8), (1, "#FFE27A", 0)]))
    ui.tab_body(s, TAB_W, TAB_H, pal)
    # step number as pips: one to four stars
    for i in range(k + 1):
        x = TAB_W / 2 + (i - k / 2) * 40
        s.path(star_path(x, 56, 22, 9, points=5), fill="#FFFFFF", stroke=OUTLINE, stroke_width=3)
    s.save(path)


def step_tab_selected(path):
    """A glow ring laid over whichever tab is the current step."""
    s = Svg(TAB_W, TAB_H)
    s.rect(6, 4, TAB_W - 12, TAB_H - 26, r=40, fill="none", stroke="#FFE27A", stroke_width=10)
    s.rect(6, 4, TAB_W - 12, TAB_H - 26, r=40, fill="none", stroke=OUTLINE, stroke_width=3)
    for x, y in ((18, 14), (TAB_W - 18, 14), (TAB_W - 24, TAB_H - 30)):
        s.path(star_path(x, y, 14, 5), fill="#FFFFFF", stroke=OUTLINE, stroke_width=2)
    s.save(path)


def _round_button(path, pal, glyph):
    s = Svg(170, 170)
    round_body(s, 85, 80, 74, pal)
    glyph(s)
    s.save(path)


# Pill buttons carry a word (the scene's text) on their left and the icon at their right end.
PILL = (420, 150)


def _pill_button(path, pal, glyph):
    s = Svg(*PILL)
    pill_body(s, 10, 10, PILL[0] - 20, 124, pal)
    glyph(s)
    s.save(path)


def _arrow(flip, size=80, cx=88, cy=80):
    def g(s):
        s.open(transform="translate(170,0) scale(-1,1)" if flip else None)
        ui.icon_arrow(s, cx, cy, size)
        s.close()
    return g


def _chevrons(flip):
    """Two chevrons side by side: on to the next step (or back), unlike the single arrow of next."""
    def g(s):
        s.open(transform="translate(170,0) scale(-1,1)" if flip else None)
        for x in (68, 108):
            d = f"M{x - 16},48 L{x + 16},80 L{x - 16},112"
            s.path(d, fill="none", stroke=OUTLINE, stroke_width=32, stroke_linecap="round", stroke_linejoin="round")
            s.path(d, fill="none", stroke="#FFFFFF", stroke_width=20, stroke_linecap="round", stroke_linejoin="round")
        s.close()
    return g


def _camera(s):
    s.rect(34, 52, 102, 68, r=16, fill=OUTLINE)
    s.rect(40, 58, 90, 56, r=12, fill="#FFFFFF")
    s.rect(60, 44, 34, 16, r=6, fill=OUTLINE)
    s.circle(85, 86, 22, fill=OUTLINE)
    s.circle(85, 86, 15, fill=s.rad(80, 80, 18, [(0, "#BFE3FF"), (1, "#4FA5F0")]))
    s.circle(118, 68, 5, fill=MAGENTA)


def _reload(s):
    s.path(ui.arc_path(85, 82, 36, -60, 230), fill="none", stroke=OUTLINE, stroke_width=22, stroke_linecap="round")
    s.path(ui.arc_path(85, 82, 36, -60, 230), fill="none", stroke="#FFFFFF", stroke_width=12, stroke_linecap="round")
    s.polygon([(104, 32), (134, 56), (100, 70)], fill="#FFFFFF", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")


def _gear(s):
    teeth = []
    for k in range(16):
        a = math.radians(k * 22.5)
        r = 46 if k % 2 == 0 else 34
        teeth.append((85 + r * math.cos(a), 80 + r * math.sin(a)))
    s.polygon(teeth, fill="#FFFFFF", stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    s.circle(85, 80, 14, fill=OUTLINE)


def _pill_check(s):
    ui.icon_check(s, PILL[0] - 74, 68, 62)


def _pill_arrow(s):
    ui.icon_arrow(s, PILL[0] - 74, 68, 62)


BUTTONS = {
    "next": lambda p: _round_button(p, PURPLE, _arrow(False)),
    "prev": lambda p: _round_button(p, PURPLE, _arrow(True)),
    "step_forward": lambda p: _round_button(p, PINK, _chevrons(False)),
    "step_back": lambda p: _round_button(p, PEACHB, _chevrons(True)),
    "done": lambda p: _pill_button(p, MINTB, _pill_check),
    "continue": lambda p: _pill_button(p, PINK, _pill_arrow),
    "camera": lambda p: _round_button(p, SKYB, _camera),
    "final_next": lambda p: _round_button(p, MINTB, _arrow(False)),
    "home": lambda p: _round_button(p, PEACHB, lambda s: ui.icon_home(s, 85, 80, 78)),
    "reload": lambda p: _round_button(p, SKYB, _reload),
    "settings": lambda p: _round_button(p, GREYB, _gear),
}


def panel_step_done(path):
    s = Svg(860, 620)
    s.rect(20, 96, 820, 500, r=60, fill="#000000", fill_opacity=0.25)
    ui.card(s, 20, 80, 820, 500, 60)
    ui.ribbon_shape(s, 110, 20, 640, 150)
    for i, x in enumerate((300, 430, 560)):
        y = 300 if i == 1 else 330
        r = 86 if i == 1 else 64
        s.path(star_path(x, y, r, r * 0.45, points=5), fill=s.lin(0, y - r, 0, y + r, [(0, "#FFF1A8"), (1, "#F2B935")]),
               stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    ui.hearts(s, 5, 6, 80, 200, 780, 520, ["#FF8DB8", "#C7A8FF"], op=0.4)
    s.save(path)


def panel_controls(path):
    s = Svg(1080, 520)
    s.rect(0, 24, 1080, 520, r=64, fill="#000000", fill_opacity=0.18)
    s.rect(0, 14, 1080, 520, r=64, fill=s.lin(0, 14, 0, 520, [(0, "#FFFFFF", 0.96), (1, "#FCE6F1", 0.96)]),
           stroke="#F3B7D3", stroke_width=6)
    s.rect(40, 40, 1000, 130, r=50, fill="#F8C8DC", fill_opacity=0.45)
    s.save(path)


def score_plate(path):
    s = Svg(300, 130)
    pill_body(s, 6, 6, 288, 110, PURPLE)
    s.path(star_path(48, 58, 30, 13, points=5), fill="#FFE27A", stroke=OUTLINE, stroke_width=3)
    s.rect(92, 26, 184, 64, r=30, fill="#FFFFFF", fill_opacity=0.9, stroke=OUTLINE, stroke_width=3)
    s.save(path)


def crown_badge(path):
    """Set on the player's score when the counting ends: the best look of the show."""
    s = Svg(160, 130)
    pts = [(18, 112), (10, 36), (50, 70), (80, 14), (110, 70), (150, 36), (142, 112)]
    s.polygon([(x, y + 6) for x, y in pts], fill="#000000", fill_opacity=0.25)
    s.polygon(pts, fill=s.lin(0, 14, 0, 112, [(0, "#FFF1A8"), (1, "#F2B935")]), stroke=OUTLINE, stroke_width=5,
              stroke_linejoin="round")
    s.rect(18, 92, 124, 20, r=8, fill="#F2B935", stroke=OUTLINE, stroke_width=4)
    for x, y, r in ((10, 36, 9), (80, 14, 10), (150, 36, 9)):
        s.circle(x, y, r, fill="#FFFFFF", stroke=OUTLINE, stroke_width=4)
    s.path(heart_path(80, 76, 15), fill="#E0457B", stroke=OUTLINE, stroke_width=3)
    s.save(path)


def podium(path):
    s = Svg(1080, 420)
    blocks = [(40, 190, 320, PURPLE, 2), (380, 60, 320, PINK, 1), (720, 230, 320, MINTB, 3)]
    for x, top, w, pal, place in blocks:
        light, mid, dark = pal
        s.rect(x, top + 14, w, 420 - top, r=24, fill="#000000", fill_opacity=0.2)
        s.rect(x, top, w, 430 - top, r=24, fill=s.lin(0, top, 0, 420, [(0, light), (1, mid)]), stroke=OUTLINE,
               stroke_width=SW)
        s.rect(x, top, w, 44, r=20, fill=dark, stroke=OUTLINE, stroke_width=SW)
        cx = x + w / 2
        for i in range(4 - place):
            s.path(star_path(cx + (i - (3 - place) / 2) * 56, top + 120, 26, 11, points=5), fill="#FFFFFF",
                   stroke=OUTLINE, stroke_width=3)
    s.path(heart_path(540, 300, 30), fill="#FFFFFF", fill_opacity=0.6)
    s.save(path)
