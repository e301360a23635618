"""06_Dressup: stands in for the dress-up screen until it is built, so the spa's
continue button has somewhere to go."""

from .common import loading_overlay, scene
from .ui import LAVENDER, SCREEN_H, SCREEN_W, WHITE, art, canvas, image, label, obj

NAME = "06_Dressup"


def build():
    ui = obj("Canvas", [canvas(0)], children=[
        obj("Background", [image(art("shell/bg_menu.svg"), (SCREEN_W, SCREEN_H), raycast=False)]),
        label("Title", "Dress-up", (900, 200), font="display", font_size=140, color=WHITE),
    ])
    return scene([ui], LAVENDER, loading_overlay("", 1.0, active=False))
