"""05_Spa: stands in for the spa screen until it is built."""

from .common import loading_overlay, scene
from .ui import MINT, SCREEN_H, SCREEN_W, VIOLET, art, canvas, image, label, obj

NAME = "05_Spa"


def build():
    ui = obj("Canvas", [canvas(0)], children=[
        obj("Background", [image(art("spa/bg_spa.svg"), (SCREEN_W, SCREEN_H), raycast=False)]),
        label("Title", "Spa", (800, 200), font="display", font_size=160, color=VIOLET),
    ])
    return scene([ui], MINT, loading_overlay("", 1.0, active=False))
