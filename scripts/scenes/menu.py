"""02_MainMenu: the title, the chosen flag, play, country and the sound switches."""

from . import names, photo
from .common import OVERLAY_ID, loading_overlay, scene
from .country import FLAG_COUNT, flag_sprite
from .effects import sticker, twinkle
from .promo import panel
from .ui import (LAVENDER, SCREEN_H, SCREEN_W, art, call, canvas, image, image_button, obj, scaled)

NAME = names.MAIN_MENU
CTRL = "#menu"
UI = "#uiController"
SWITCH = (170, 170)
SWITCH_Y = 720  # below the banner


def title():
    # One playful turn, restarted by the menu every few seconds.
    return obj("Title", [
        image(art("shell/title.svg"), (900, 420), raycast=False),
        {"type": "TweenAnimation", "id": "rotation", "kind": "rotate", "from": 0, "to": 360,
         "duration": 0.8, "ease": "InOutQuad", "loops": 1, "loopType": "Restart", "autoPlay": False},
    ], position=(0, 480), oid="title")


def switch_pair(prefix, x, on_sprite, off_sprite, on_handler, off_handler):
    # Entry 0 is shown while the switch is on and turns it off; entry 1 the reverse.
    return [
        image_button(prefix + "On", on_sprite, SWITCH, (x, SWITCH_Y), call(UI, on_handler)),
        image_button(prefix + "Off", off_sprite, SWITCH, (x, SWITCH_Y), call(UI, off_handler), active=False),
    ]


FLAG_Y = 30


def chosen_flag():
    return obj("Chosen", [], children=[
        obj("Glow", [image(art("shell/selected_glow.svg"), scaled((520, 420), 0.9), raycast=False)]),
        obj("Frame", [image(art("shell/flag_slot.svg"), (366, 283), raycast=False)]),
        obj("SelectedFlag", [image(flag_sprite(0), (300, 200), raycast=False)], oid="selectedFlag"),
    ], position=(0, FLAG_Y))


def lids(i, size):
    # Each girl blinks now and then, out of step with the others.
    return obj("Lids", [image(art("characters/portrait_lids_%d.svg" % i), (size, size), raycast=False),
                        {"type": "BlinkEffectSprite", "EyesOn_TimeDelay": 2.6 + 0.9 * i, "EyesOff_TimeDelay": 0.16}])


def portraits():
    # The three girls huddled together below the play button, bobbing out of
    # step: one picture of the cast, not three buttons. The middle one stands
    # in front, so she is drawn last.
    placed = {0: (-225, -10, 230), 2: (225, -10, 230), 1: (0, 0, 270)}
    return obj("Portraits", [], children=[
        obj("Portrait_%d" % i, [
            image(art("characters/portrait_%d.svg" % i), (size, size), raycast=False),
            {"type": "TweenAnimation", "id": "bob", "kind": "move", "to": [0, 16], "relative": True,
             "duration": 0.9, "delay": 0.3 * i, "ease": "InOutSine", "loops": -1, "loopType": "PingPong",
             "autoPlay": True},
        ], position=(x, y), children=[lids(i, size)]) for i, (x, y, size) in placed.items()
    ], position=(0, -760))


def album_button():
    # Opposite the country button: the saved photos.
    return image_button("Album", "photo/btn_album.svg", (200, 200), (-340, FLAG_Y), call("#menuAlbum", "Activate"))


def twinkles():
    # Sparkles blinking out of step over the girls, and two stickers by the title.
    spots = [((-330, -640), 46, 0.5, 1.6), ((330, -600), 40, 0.4, 2.1), ((-60, -560), 34, 0.3, 2.7),
             ((150, -700), 30, 0.35, 1.9)]
    return [twinkle("Twinkle_%d" % i, at, size, shown, hidden) for i, (at, size, shown, hidden) in enumerate(spots)] + [
        sticker("Sticker_0", (-400, 640), 70), sticker("Sticker_1", (410, 300), 60)]


def build():
    ui = obj("Canvas", [canvas(0)], children=[
        obj("Background", [image(art("shell/bg_menu.svg"), (SCREEN_W, SCREEN_H), raycast=False)]),
        title(),
        chosen_flag(),
        image_button("Country", "shell/btn_country.svg", (200, 200), (340, FLAG_Y),
                     call(CTRL, "CountryButtonclciked")),
        image_button("Play", "shell/btn_play.svg", (360, 360), (0, -370), call(CTRL, "PlayButtonClicked")),
        portraits(),
        *twinkles(),
        # The studio's other games, each hidden until its picture has come in.
        panel(0, (-380, -370), 280),
        panel(1, (380, -370), 280),
        panel(2, (0, 690), 190),
        *switch_pair("Music", -420, "shell/btn_music_on.svg", "shell/btn_music_off.svg", "MusicOn_ButtonClicked",
                     "MusicOff_ButtonClicked"),
        *switch_pair("Sound", 420, "shell/btn_sound_on.svg", "shell/btn_sound_off.svg", "SoundOnButtonClicked",
                     "SoundOff_ButtonClicked"),
        album_button(),
    ])
    menu = obj("MainMenuControl", [
        {"type": "MainMenuControl", "title": "#title", "SelectedFlag": "#selectedFlag",
         "Flags_Sprites": [flag_sprite(i) for i in range(FLAG_COUNT)], "LoadingObj": "#" + OVERLAY_ID},
    ], oid="menu")
    switches = obj("UIController", [
        {"type": "UIController", "MusicButtons": ["Canvas/MusicOn", "Canvas/MusicOff"],
         "SoundButtons": ["Canvas/SoundOn", "Canvas/SoundOff"]},
    ], oid="uiController")
    return scene([ui, menu, switches, photo.album_panel("menu")], LAVENDER, loading_overlay(names.CHARACTER_SELECTION, 1.0, active=False))
