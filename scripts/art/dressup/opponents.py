"""Competition opponents: other girls on the same body template, fully dressed.

Each is one picture drawn with the item generators, so their outfits match the
player's items in style and fit.
"""
import os

from art.dressup import figure
from art.dressup.figure import CHARS, W, H
from art.lib.svg import Svg
from art.dressup import hair
from art.dressup import garments as gm
from art.dressup import accessories as acc
from art.dressup import makeup


def girl(skin, shade, eye, eye_light, brow, lips, lips_dark):
    base = dict(CHARS[0])
    base.update(skin=skin, shade=shade, eye=eye, eye_light=eye_light, brow=brow, lips=lips, lips_dark=lips_dark)
    return base


# (looks, hair style and colour, outfit: dress, shoes, extras)
OPPONENTS = [
    [(girl("#F5D0B5", "#E0AE8E", "#7A4A22", "#C8925A", "#6A4328", "#E05F7E", "#B54462"), ("bob", "copper"),
      ("#BFE3FF", "#5A8AD6", "knee", "cap", "dots", "#FFFFFF", "#FFFFFF"), ("#FFFFFF", "#E2D6EE", "maryjane", "#4A8FE0"),
      [(acc.necklace, ("#FFF6FA", "#E6D6F0", "pearls")), (acc.hat, ("#FFE9C2", "#F2C98E", "sunhat"))]),
     (girl("#C68E63", "#A9734C", "#3FA776", "#9FE6C2", "#3E281C", "#C9506E", "#9E3A55"), ("straight", "midnight"),
      ("#BFEBDD", "#5FD0A8", "mini", "puff", "stars", "#FFFFFF", "#FFE27A"), ("#C98A5A", "#8E5A38", "ankle", "#FFE27A"),
      [(acc.earrings, ("#FFE27A", "#E8B93A", "hoop"))])],
    [(girl("#FFE6D6", "#F2C4A8", "#8C5AD8", "#D2B8FF", "#B9862F", "#F06A9A", "#C24E72"), ("wavy", "platinum"),
      ("#D7C6F2", "#9D7BE8", "gown", "straps", "stars", "#FFF3C4", "#FFE27A"), ("#B79CF0", "#8D6CD9", "maryjane", "#FFFFFF"),
      [(acc.hat, ("#C9B2F7", "#7B4FD6", "tiara"))]),
     (girl("#A86B45", "#8A5333", "#2FA7B8", "#9BEAF0", "#2A1A12", "#B5476B", "#8E3253"), ("buns", "pink"),
      ("#FFD9B8", "#FF9F4A", "knee", "puff", "hearts", "#FFFFFF", "#E0457B"), ("#FFB3D1", "#FF6FA8", "sneaker", "#E0457B"),
      [(acc.glasses, ("#E0457B", "#FFB3D1", "heart"))])],
    [(girl("#F2C9A8", "#DDA883", "#4A90D9", "#A8D4FF", "#5B3A29", "#E46A8C", "#C24E72"), ("ponytail", "copper"),
      ("#FFB3D1", "#FF6FA8", "mini", "cap", "dots", "#FFFFFF", "#FFFFFF"), ("#FFFFFF", "#E2D6EE", "tall", "#F7A8C8"),
      [(acc.earrings, ("#F26E9E", "#B82F63", "heart"))]),
     (girl("#E8B792", "#CF9670", "#B5672E", "#F0B67A", "#3A2A24", "#D9605A", "#B4443F"), ("curly", "lavender"),
      ("#BFE3FF", "#5A8AD6", "gown", "puff", "dots", "#FFFFFF", "#FFFFFF"), ("#B79CF0", "#8D6CD9", "maryjane", "#FFFFFF"),
      [(acc.necklace, ("#FFE27A", "#E8B93A", "star")), (acc.hat, ("#FFB3D1", "#FFFFFF", "flowers", "#C9B2F7"))])],
]


def draw_opponent(s, looks, hair_style, dress, shoes, extras):
    style, colour = hair_style
    figure.draw_shadow(s)
    figure.draw_body(s, looks)
    gm.shoes(s, *shoes)
    gm.dress(s, *dress)
    makeup.blush(s, "#FF7FA3", "round")
    figure.draw_hair(s, *hair.STYLES[style], hair.palette(colour, style))
    for fn, args in extras:
        fn(s, *args)


def write(out, rel):
    groups = []
    for i, pair in enumerate(OPPONENTS):
        group = []
        for k, look in enumerate(pair):
            p = os.path.join(out, "opponents", f"opp_{i}{'ab'[k]}.svg")
            s = Svg(W, H)
            draw_opponent(s, *look)
            s.save(p)
            group.append(rel(p))
        groups.append(group)
    return groups
