"""The "Makeover" logo: bubbly letters built from thick round-capped strokes.

Each letter is a centre line; drawing it several times with shrinking stroke
widths (dark rim, white rim, gradient body, gloss) gives the chunky outlined
look without fonts. Letters share one layering pass so their rims merge into a
single sticker-like shape.
"""
from art.lib.palette import OUTLINE, MAGENTA, VIOLET
from art.lib.paths import star_path, heart_path
from art.lib.svg import Svg, f

# centre lines on a baseline at y=0; x-height 100, ascender 150
LETTERS = {
    "M": (118, ["M0,0 L0,-150 L59,-62 L118,-150 L118,0"]),
    "a": (74, ["M74,-50 A37,46 0 1 0 74,-49", "M74,-98 L74,0"]),
    "k": (62, ["M0,-160 L0,0", "M60,-98 L6,-44 L62,0"]),
    "e": (76, ["M4,-50 L74,-50 A37,46 0 1 0 64,-16"]),
    "o": (76, ["M38,-96 A38,46 0 1 1 37.9,-96 Z"]),
    "v": (72, ["M0,-98 L36,0 L72,-98"]),
    "r": (52, ["M0,-98 L0,0", "M0,-52 Q6,-98 54,-92"]),
}
WORD = "Makeover"
STROKE = 46
GAP = 6
# per-letter bounce (dy) and tilt, for a playful hand-set feel
BOUNCE = [(0, -5), (-12, 4), (4, -4), (-10, 5), (2, -3), (-10, 4), (2, -5), (-10, 6)]


def letter_layout():
    x = 0.0
    out = []
    for i, ch in enumerate(WORD):
        w, paths = LETTERS[ch]
        dy, rot = BOUNCE[i]
        out.append((x, dy, rot, w, paths))
        x += w + STROKE + GAP
    return out, x - GAP - STROKE


def draw_word(svg, tx, ty, scale, body_fill=None, gloss=True, shadow=True):
    """Draws the word with its left stroke centre at (tx, ty) baseline."""
    layout, _ = letter_layout()
    if body_fill is None:
        body_fill = svg.lin(0, -160, 0, 10, [(0, "#FF8FC0"), (0.45, MAGENTA), (1, VIOLET)])

    def layer(stroke, width, dx=0, dy=0, opacity=None):
        svg.open(transform=f"translate({f(tx + dx)},{f(ty + dy)}) scale({f(scale)})", opacity=opacity)
        for (x, ldy, rot, w, paths) in layout:
            svg.open(transform=f"translate({f(x)},{f(ldy)}) rotate({rot},{f(w / 2)},-60)")
            for d in paths:
                svg.path(d, fill="none", stroke=stroke, stroke_width=width,
                         stroke_linecap="round", stroke_linejoin="round")
            svg.close()
        svg.close()

    if shadow:
        layer("#3A2B3F", STROKE + 34, 0, 12 * scale, opacity=0.25)
    layer(OUTLINE, STROKE + 34)
    layer("#FFFFFF", STROKE + 22)
    layer(OUTLINE, STROKE + 6)
    layer(body_fill, STROKE)
    if gloss:
        layer("#FFFFFF", 9, -5 * scale, -9 * scale, opacity=0.55)


def make_title(path):
    W, H = 900, 420
    svg = Svg(W, H)
    _, word_w = letter_layout()
    scale = 820 / (word_w + STROKE + 34)
    tx = (W - word_w * scale) / 2
    ty = 215 + 62 * scale
    # soft halo card behind the word
    svg.ellipse(W / 2, 236, 430, 170, fill=svg.rad(W / 2, 236, 430, [(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)]))
    draw_word(svg, tx, ty, scale)
    # sparkles and a heart around the letters
    for (x, y, r, col) in [(60, 90, 34, "#FFFFFF"), (840, 70, 40, "#FFF3A6"), (870, 300, 24, "#FFFFFF"),
                           (40, 330, 22, "#FFF3A6"), (470, 40, 22, "#FFFFFF"), (250, 380, 18, "#FFFFFF"),
                           (700, 385, 20, "#FFF3A6")]:
        svg.path(star_path(x, y, r, r * 0.32), fill=col, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    svg.path(heart_path(610, 62, 24), fill=svg.lin(0, 36, 0, 86, [(0, "#FF9CC2"), (1, MAGENTA)]),
             stroke=OUTLINE, stroke_width=3, transform="rotate(14,610,62)")
    svg.circle(140, 60, 8, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2)
    svg.circle(700, 40, 7, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2)
    svg.save(path)


def draw_small_title(svg, cx, cy, width, opacity=None):
    """Title word only, centred at (cx, cy), for backdrops."""
    _, word_w = letter_layout()
    scale = width / (word_w + STROKE + 34)
    if opacity is not None:
        svg.open(opacity=opacity)
    draw_word(svg, cx - word_w * scale / 2, cy + 50 * scale, scale, shadow=False)
    if opacity is not None:
        svg.close()
