"""04_CharacterSelection: a snapping carousel of the three characters on the podium."""

from . import names
from .country import HEADING_Y, RIBBON_TEXT, RIBBON_TEXT_Y
from .common import OVERLAY_ID, loading_overlay, scene
from .ui import (BLUSH, SCREEN_H, SCREEN_W, VIOLET, WHITE, art, call, canvas, image, image_button, obj, scaled, text)

NAME = names.CHARACTER_SELECTION
CHARACTERS = 3
NAMES = ["Bella", "Maya", "Nia"]  # shown above each girl, in the order of the character art
CHARACTER = (620, 1300)
# The podium top in the background is centred 680 px below the screen centre;
# the art's feet are 640 px below its own centre.
PODIUM_Y = -680
CHARACTER_Y = PODIUM_Y + 640
CELL_SPACING = 1080
# The label sits just above the head, under the heading (which clears the
# banner); the viewport reaches up to the heading.
LABEL_Y = CHARACTER[1] // 2 - 20
VIEWPORT_H = 2 * (LABEL_Y + 40)


def character_sprite(i):
    return art("characters/character_%d.svg" % i)


def entry(i):
    # Child 0: a soft glow behind the character; child 1: the character itself, also a button;
    # child 2: her name, above her head (the carousel's item records keep their own texts).
    return obj("Entry_%d" % i, [], children=[
        obj("Glow", [image(art("shell/selected_glow.svg"), scaled((520, 420), 1.5), raycast=False)],
            position=(0, 230)),
        obj("Character", [image(character_sprite(i), CHARACTER), {"type": "Button", "onClick": []}]),
        obj("Label", [text(NAMES[i], (400, 76), font="display", font_size=62, color=VIOLET)],
            position=(0, LABEL_Y)),
    ], position=(i * CELL_SPACING, 0))


def carousel():
    content = obj("Content", [], children=[entry(i) for i in range(CHARACTERS)], oid="characters")
    # The whole stage takes swipes; the neighbours wait off screen.
    return obj("Carousel", [
        {"type": "CarouselScrollView", "content": "#characters", "viewport": [SCREEN_W, VIEWPORT_H],
         "horizontal": True, "vertical": False, "cellSpacing": CELL_SPACING, "snapSpeed": 10,
         "offCentreScale": 0.8, "offCentreAlpha": 0.6, "showItemText": False},
    ], children=[content], position=(0, CHARACTER_Y), oid="carousel")


def heading():
    return obj("Heading", [image(art("shell/ribbon.svg"), (820, 170), raycast=False)], children=[
        obj("Text", [text("Pick your star", RIBBON_TEXT, font="display", font_size=54, color=WHITE)],
            position=(0, RIBBON_TEXT_Y)),
    ], position=(0, HEADING_Y))


def build():
    ui = obj("Canvas", [canvas(0)], children=[
        obj("Background", [image(art("shell/bg_character.svg"), (SCREEN_W, SCREEN_H), raycast=False)]),
        carousel(),
        heading(),
        image_button("Prev", "shell/btn_prev.svg", (170, 170), (-430, CHARACTER_Y)),
        image_button("Next", "shell/btn_next.svg", (170, 170), (430, CHARACTER_Y)),
        image_button("Start", "shell/btn_start.svg", scaled((560, 190), 0.9), (0, -850),
                     call("#characterSelection", "StartButtonClciked"), children=[
                         obj("Word", [text("START", (250, 100), font="display", font_size=70, color=WHITE)],
                             position=(-8, 4))]),
    ])
    controllers = obj("CharacterSelection", [
        {"type": "CharacterSelection", "CanvasLoading": "#" + OVERLAY_ID},
        {"type": "Example02", "Content": "#characters",
         "ShoppingItems_Sprites": [character_sprite(i) for i in range(CHARACTERS)], "scrollView": "#carousel",
         "prevCellButton": "Canvas/Prev", "nextCellButton": "Canvas/Next"},
    ], oid="characterSelection")
    return scene([ui, controllers], BLUSH, loading_overlay(names.SPA, 1.0, active=False))
