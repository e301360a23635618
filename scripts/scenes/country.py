"""03_CountrySelection: pick a flag, type a name, save."""

from . import names
from .common import OVERLAY_ID, loading_overlay, scene
from .ui import (MAGENTA, OUTLINE, SCREEN_H, SCREEN_W, SKY, VIOLET, WHITE, art, button, call, canvas, image,
                 image_button, label, obj, scaled, text)

NAME = names.COUNTRY_SELECTION
FLAG_COUNT = 16
CTRL = "#country"

# The flag grid: three columns of slots in a vertically scrolling viewport
# that ends inside the panel; four rows show whole and the fifth fades out
# under its bottom edge, so the player sees that the list goes on. The list
# ends with room for the fade, so its last row shows whole too.
COLUMNS = 3
SLOT = (200, 140)
SLOT_GAP = (30, 14)
VIEWPORT = (740, 690)
FADE_H = 70
LIST_PAD = (10, FADE_H)  # above the first row, below the last
FLAG_IN_SLOT = (165, 110)
ROWS = -(-FLAG_COUNT // COLUMNS)
CONTENT_H = LIST_PAD[0] + ROWS * SLOT[1] + (ROWS - 1) * SLOT_GAP[1] + LIST_PAD[1]

# The band of ribbon.svg (820 x 170) sits above the picture's centre.
RIBBON_TEXT = (548, 84)
RIBBON_TEXT_Y = 20

# Top to bottom, clear of the banner over the top 150 px: the heading, the
# chosen flag with the name under it, the tabs, the flag panel, save.
HEADING_Y = 705
SELECTED_Y = 530
TABS_Y = 278
PANEL = (816, 915)
PANEL_Y = -278
PANEL_RIBBON_H = round(170 * 0.85)
# Low enough that its card (panel_small.svg's starts 10 of 420 px down) stays
# under the top of the flag card (panel.svg's starts 70 of 1100 px down).
NAME_PANEL_Y = -65


def flag_sprite(i):
    return art("flags/flag_%02d.svg" % i)


def sparkle_burst():
    return {"type": "ParticleSystem", "sprite": art("shell/sparkle.svg"), "playOnAwake": False, "loop": False,
            "duration": 0.8, "maxParticles": 24, "rateOverTime": 0, "bursts": [[0, 16]],
            "startLifetime": [0.45, 0.8], "startSpeed": [180, 380], "startSize": [22, 46],
            "startRotation": [0, 90], "angularVelocity": [-180, 180], "gravity": [0, -260], "spread": 360,
            "radius": 30, "startColors": ["#FFE36E", MAGENTA, "#FFFFFF", VIOLET], "fadeOut": True,
            "sizeOverLife": [1, 0.4]}


def flag_slot_position(i):
    col, row = i % COLUMNS, i // COLUMNS
    in_row = min(COLUMNS, FLAG_COUNT - row * COLUMNS)
    x = (col - (in_row - 1) / 2) * (SLOT[0] + SLOT_GAP[0])
    y = CONTENT_H / 2 - LIST_PAD[0] - SLOT[1] / 2 - row * (SLOT[1] + SLOT_GAP[1])
    return (round(x), round(y))


def flag_button(i):
    # Child 0 shows the flag, child 1 bursts when the flag is chosen; the screen adds the click handler.
    return obj("Flag_%02d" % i, [image(art("shell/flag_slot.svg"), SLOT), button()], children=[
        obj("Flag", [image(flag_sprite(i), FLAG_IN_SLOT, raycast=False)]),
        obj("Sparkle", [sparkle_burst()]),
    ], position=flag_slot_position(i))


def flag_panel():
    viewport_y = PANEL_Y + PANEL[1] / 2 - PANEL_RIBBON_H - 20 - VIEWPORT[1] / 2
    content = obj("Content", [], children=[flag_button(i) for i in range(FLAG_COUNT)],
                  position=(0, -(CONTENT_H - VIEWPORT[1]) / 2), oid="flagContent")
    scroll = obj("ScrollView", [
        {"type": "ScrollView", "content": "#flagContent", "viewport": list(VIEWPORT),
         "contentSize": [VIEWPORT[0], CONTENT_H], "horizontal": False, "vertical": True, "elasticity": 0.1},
    ], children=[content], position=(0, round(viewport_y - PANEL_Y)))
    fade = obj("Fade", [image(art("shell/list_fade.svg"), (VIEWPORT[0], FADE_H), raycast=False)],
               position=(0, round(viewport_y - PANEL_Y - VIEWPORT[1] / 2 + FADE_H / 2)))
    return obj("FlagPanel", [image(art("shell/panel.svg"), PANEL)], children=[
        label("Hint", "Tap your flag", (480, 70), position=(0, PANEL[1] / 2 - 50), font="sans-bold",
              font_size=44, color=WHITE),
        scroll,
        fade,
    ], position=(0, PANEL_Y), oid="flagPanel")


def name_panel():
    # Narrower than the flag panel, which covers it whole when both are shown;
    # just under the tabs, so a phone's keyboard (the bottom 700 px) leaves the field in view.
    size = scaled((860, 420), 740 / 860)
    field_size = scaled((760, 150), 0.84)
    # The pencil sits at the field's left end: the text starts after it.
    text_box = (field_size[0] - 170, 90)
    field = obj("NameField", [
        image(art("shell/name_field.svg"), field_size),
        {"type": "TextField", "size": field_size, "textComponent": "#nameText", "placeholder": "#namePlaceholder",
         "characterLimit": 20, "focusWhenShown": True,
         "onValueChanged": [call(CTRL, "OnEdit")], "onEndEdit": [call(CTRL, "OnEndEdit")],
         "onReturn": [call(CTRL, "OnReturn")]},
    ], children=[
        obj("Text", [text("", text_box, font="sans-bold", font_size=52, color=OUTLINE, align="Left")],
            position=(45, 0), oid="nameText"),
        obj("Placeholder", [text("Tap to type", text_box, font="sans", font_size=48, color="#9A8AA6",
                                 align="Left")], position=(45, 0), oid="namePlaceholder"),
    ], position=(0, -50), oid="nameField")
    return obj("NamePanel", [image(art("shell/panel_small.svg"), size)], children=[
        label("Prompt", "Your name", (600, 80), position=(0, 100), font="display", font_size=60, color=VIOLET),
        field,
    ], position=(0, NAME_PANEL_Y), active=False, oid="namePanel")


def heading(name, value, active):
    return obj(name, [image(art("shell/ribbon.svg"), (820, 170), raycast=False)], children=[
        obj("Text", [text(value, RIBBON_TEXT, font="display", font_size=46, color=WHITE)],
            position=(0, RIBBON_TEXT_Y)),
    ], position=(0, HEADING_Y), active=active, oid=name)


def selected_flag():
    return obj("Selected", [], children=[
        obj("Glow", [image(art("shell/selected_glow.svg"), scaled((520, 420), 0.7), raycast=False)]),
        obj("Frame", [image(art("shell/flag_slot.svg"), (280, 216), raycast=False)], position=(0, 20)),
        obj("SelectedFlag", [image(flag_sprite(0), (230, 153), raycast=False)], position=(0, 20),
            oid="selectedFlag"),
        obj("MyName", [text("", (700, 64), font="sans-bold", font_size=52, color=MAGENTA)], position=(0, -130),
            oid="myName"),
    ], position=(0, SELECTED_Y))


def tabs():
    return [
        image_button("TabCountry", "shell/btn_tab_country.svg", (300, 140), (-170, TABS_Y),
                     call(CTRL, "Country_ButtonClicked")),
        image_button("TabName", "shell/btn_tab_name.svg", (300, 140), (170, TABS_Y), call(CTRL, "Name_ButtonClicked")),
    ]


def save_button():
    return image_button("Save", "shell/btn_save.svg", scaled((560, 190), 0.8), (0, -845),
                        call(CTRL, "SaveButtonClicked"), children=[
                            obj("Word", [text("SAVE", (220, 90), font="display", font_size=64, color=WHITE)],
                                position=(-6, 4))])


def build():
    ui = obj("Canvas", [canvas(0)], children=[
        obj("Background", [image(art("shell/bg_country.svg"), (SCREEN_W, SCREEN_H), raycast=False)]),
        heading("Heading_Country", "Choose your country", True),
        heading("Heading_Name", "What's your name?", False),
        selected_flag(),
        *tabs(),
        # Drawn before the flag panel: when both are shown the flag panel covers it.
        name_panel(),
        flag_panel(),
        save_button(),
    ])
    controller = obj("CountrySelection", [
        {"type": "CountrySelection",
         "Flags": ["Canvas/FlagPanel/ScrollView/Content/Flag_%02d" % i for i in range(FLAG_COUNT)],
         "Flags_Sprites": [flag_sprite(i) for i in range(FLAG_COUNT)],
         "SelectedFlag": "#selectedFlag", "ScrollView_Flag": "#flagPanel", "NameInputObjects": "#namePanel",
         "Texts": ["#Heading_Country", "#Heading_Name"], "NameText": "#myName", "LaodingObj": "#" + OVERLAY_ID},
        {"type": "Demo", "InputText": "#nameField", "Mytext": "#myName"},
    ], oid="country")
    overlay = loading_overlay(names.MAIN_MENU, 1.0, active=False)
    return scene([ui, controller], SKY, overlay)
