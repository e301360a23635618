"""06_Dressup: four steps of make-up, clothes, accessories and extras on the
chosen character at full figure, then the competition against two opponents.

The scene works in design pixels throughout: one world unit is one pixel
(pixelsPerUnit 1, a camera 1920 units high), so the figures, drawn as sprites
inside a canvas above the backdrop picture, sit in the same coordinates as the
controls: origin at the screen centre, y up. Inside a canvas drawing follows
the hierarchy, so each figure's layers are listed in their z order.

The art comes from content/art/dressup/manifest.json (scripts/art/dressup/).
"""

import copy
import json
import os

from . import names, photo
from .ui import art
from .common import OVERLAY_ID, loading_overlay, scene, tween
from .effects import VFX_ID, effect_choices, flare, star_burst
from .check import SceneCheckError
from .ui import (LAVENDER, OUTLINE, SCREEN_H, SCREEN_W, WHITE, call, canvas, image, label, obj, text)
from .ui import button as button_of

NAME = names.DRESSUP
NEXT_SCENE = names.SPA
HOME_SCENE = names.MAIN_MENU
CHARACTERS = 3

DM_ID = "dressup"
DM = "#" + DM_ID
MANIFEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "dressup",
                        "manifest.json")

# --- layout (canvas pixels, y up) ---------------------------------------------

TOP_Y = 740                    # home, reload, settings: below the banner
TABS_Y = 600                   # the row of the four steps
FIGURE_AT, FIGURE_SCALE = (0, 110), 0.8
ICONS_Y = -470
ICON, ICON_STEP = 130, 150
GRID_Y, VIEW = -725, (1040, 250)
ITEM, ITEM_STEP = 200, 220
STEP_BUTTONS_Y = -250
PANEL_Y, PANEL_SIZE, PANEL_BUTTON_AT = -665, (820, 591), (0, -165)
PILL_SIZE, PILL_WORD, PILL_WORD_AT = (420, 150), (300, 100), (-44, 4)  # the word left of the pill's icon

# The final pose above the step-completed panel, the line-up of the show and the winner's pose.
FINAL_AT, FINAL_SCALE = (0, 215), 0.66
SHOW_AT, SHOW_SCALE = (0, 40), 0.55
OPPONENT_X = 355
WIN_AT, WIN_SCALE = (0, 10), 0.72
PLATE_Y = 505
# Every pose a girl takes on the backdrop: the steps, the final pose, the show's line-up, the win.
POSES = {"steps": (FIGURE_AT, FIGURE_SCALE), "final": (FINAL_AT, FINAL_SCALE), "show": (SHOW_AT, SHOW_SCALE),
         "win": (WIN_AT, WIN_SCALE)}

# Scores: the player's count starts higher and ends above every opponent's
# bound, so the numbers agree with the winner. Each number takes two frames:
# the longest count (50 numbers) lasts 3.3 s at 30 frames a second, and the
# show waits past that before it reads the result.
PLAYER_SCORE = {"i": 50, "Score_Min": 88, "ScoreMax": 100}
OPPONENT_SCORES = [{"i": 40, "Score_Min": 60, "ScoreMax": 75}, {"i": 40, "Score_Min": 70, "ScoreMax": 86}]
RESULT_AT = 3.8                # the score chime, after the longest count
POP_TIME, BEAT, CROWN_TIME = 0.3, 0.175, 0.6
COMPETE_TIME, WIN_TIME, SWAY_TIME = 0.6, 0.6, 2.5


def load_manifest():
    with open(MANIFEST, encoding="utf-8") as f:
        return json.load(f)


def r2(v):
    return [round(x, 2) for x in v]




def sprite(path, color=None):
    c = {"type": "SpriteRenderer", "sprite": path}
    if color:
        c["color"] = color
    return c


def button(name, pic, size, position, *bindings, active=True, oid=None, children=None, extra=()):
    return obj(name, [image(pic, size), {"type": "Button", "onClick": list(bindings)}] + list(extra),
               children=children, position=position, active=active, oid=oid)


def word(value, size, font_size=60, color=WHITE, position=(0, 0)):
    return obj("Word", [text(value, size, font="display", font_size=font_size, color=color)], position=position)


ACTIONS = {"type": "ObjectActions"}
BACK = {"type": "BackButton"}

# --- the figures ------------------------------------------------------------------


def slot_id(c, index):
    return "slot%d_%d" % (c, index)


def figure(c, ch):
    """Body and slots in z order; the slots keep their manifest names."""
    layers = [(0, obj("Body", [sprite(ch["body"])]))]
    for s in ch["slots"]:
        start = s["start"]
        layers.append((s["z"], obj(s["name"], [sprite(start)], active=start is not None,
                                   oid=slot_id(c, s["index"]))))
    layers.sort(key=lambda zl: zl[0])
    presets = [
        tween("Move_FinalCharacter", "move", to=list(FINAL_AT), duration=0.5, ease="OutBack"),
        tween("Scale_FinalCharacter", "scale", to=FINAL_SCALE, duration=0.5, ease="OutBack",
              done=call("#done", "Activate")),
        tween("MoveCharacter_ForCompetition", "move", to=list(SHOW_AT), duration=COMPETE_TIME, ease="OutCubic"),
        tween("ScaleCharacter_ForCompetition", "scale", to=SHOW_SCALE, duration=COMPETE_TIME, ease="OutCubic",
              done=call("#scores", "Activate")),
        tween("MoveAndShowFullCharacter", "move", to=list(WIN_AT), duration=WIN_TIME, ease="OutBack"),
        tween("ScaleAndShowFullCharacter", "scale", to=WIN_SCALE, duration=WIN_TIME, ease="OutBack",
              done=[call(DM, "EnableNextButton_Gameplay"), call("#winner", "Activate"),
                    call("#effectChoices", "Activate")]),
    ]
    return obj("Character_%d" % c, presets, children=[layer for _, layer in layers],
               position=list(FIGURE_AT), scale=FIGURE_SCALE, active=False, oid="character%d" % c)


def opponents(m):
    groups = []
    for c, pair in enumerate(m["opponents"]):
        figs = []
        for k, path in enumerate(pair):
            side = -1 if k == 0 else 1
            x = side * OPPONENT_X
            figs.append(obj("Opponent_%d%s" % (c, "ab"[k]), [
                sprite(path),
                tween("SlideIn", "move", to=[x, SHOW_AT[1]], frm=[side * 900, SHOW_AT[1]], duration=COMPETE_TIME,
                      ease="OutCubic", auto=True)],
                position=[x, SHOW_AT[1]], scale=SHOW_SCALE))
        groups.append(obj("Opponents_%d" % c, children=figs, active=False, oid="opponents%d" % c))
    return groups


def stage(m):
    return obj("Stage", [canvas(0)], children=opponents(m) +
               [figure(c, ch) for c, ch in enumerate(m["characters"])])


# --- steps, categories and item grids ----------------------------------------------


def step_id(k):
    return "step%d" % k


def item_button(cat, k, item, ui, x):
    g = cat["grid"]
    thumb = obj("Thumb", [image(item["thumb"], (150, 150), raycast=False)], oid="thumb_%s_%d" % (g, k))
    return obj("%s_%d" % (g, k), [image(ui["item_frame"], (ITEM, ITEM)), {"type": "Button"}],
               children=[thumb], position=(x, 0), oid="item_%s_%d" % (g, k))


def grid(cat, k_step, ui):
    """One category panel: its items in a row, left-aligned in the scroll view."""
    items = cat["items"]
    width = len(items) * ITEM_STEP + 20
    buttons = [item_button(cat, k, it, ui, round(-width / 2 + 10 + ITEM_STEP * (k + 0.5)))
               for k, it in enumerate(items)]
    g = cat["grid"]
    return obj(g, [
        image(ui["panel_controls"], (width, VIEW[1]), color="#FFFFFF00", raycast=False),
        {"type": "Load_Buttonz",
         "Item_Sprites": [it["art"] for it in items],
         "Button_Objs": ["#item_%s_%d" % (g, k) for k in range(len(items))],
         "CurrentStep": "#" + step_id(k_step),
         # No button starts out chosen: the first item is hers to pick like the rest.
         "SelectedImage": ui["item_frame_selected"], "PreviousImage": ui["item_frame"]},
        {"type": "Load_Iconz", "Iconz_Objs": ["#thumb_%s_%d" % (g, k) for k in range(len(items))],
         "Iconz_Sprites": [it["thumb"] for it in items]},
    ], children=buttons, position=(round((width - VIEW[0]) / 2), 0), active=False, oid="grid_" + g)


CONTROLLERS = {1: "Step1_Controller", 2: "Step2_Controller", 3: "Step3_Controller", 4: "Step4_Controller"}


def step(k, cats, ui):
    sid = step_id(k)
    n = len(cats)
    icons = []
    for i, cat in enumerate(cats):
        # The button holds the icon, so its press and the icon's own scaling do not fight.
        icon = obj("Icon_%s" % cat["grid"], [
            image(cat["icon"], (ICON, ICON)),
            tween("ScaleOff_Icon", "scale", to=0.85, duration=0.2),
            tween("ScaleOn_Icon", "scale", to=1.15, frm=0.85, duration=0.3, ease="OutBack"),
            tween("Shake_Icon", "shake", strength=[16, 0, 0], vibrato=10, duration=0.35, ease="Linear")],
            scale=0.85, oid="icon%d_%d" % (k, i))
        icons.append(obj("IconButton_%s" % cat["grid"], [button_of(call("#" + sid, "CategoryIconClicked", i))],
                         children=[icon], position=(round((i - (n - 1) / 2) * ICON_STEP), ICONS_Y)))
    panels = [grid(cat, k, ui) for cat in cats]
    view = obj("ScrollView", [{"type": "ScrollView", "size": list(VIEW), "horizontal": True, "vertical": False}],
               children=panels, position=(0, GRID_Y), oid="scroll%d" % k)
    # On to the next category with the next-task chime.
    nxt = button("Next_%d" % k, ui["buttons"]["next"], (130, 130), (460, ICONS_Y), call("#" + sid, "NextButtonClicked"),
                 call("#" + SETTINGS_ID, "NextTaskSound"), active=False, oid="next%d" % k)
    prev = button("Previous_%d" % k, ui["buttons"]["prev"], (130, 130), (-460, ICONS_Y),
                  call("#" + sid, "PreviousButtonClicked"), active=False, oid="prev%d" % k)
    return obj("Step_%d" % k, [{
        "type": CONTROLLERS[k],
        "IconzMainCategory": ["#icon%d_%d" % (k, i) for i in range(n)],
        "ContentsSubCategory": ["#grid_" + cat["grid"] for cat in cats],
        "ScrollView": "#scroll%d" % k,
        "NextButton": "#next%d" % k,
        "PreviousButton": "#prev%d" % k}],
        children=[header_tabs(ui, k)] + icons + [view, nxt, prev], active=False, oid=sid)


def header_tabs(ui, k_step):
    """The four steps in a row, this step's tab selected; each step carries its own row, so the
    highlight follows the step the player is in. The frames are shared, each tab's own picture sits on it."""
    hid = "header%d" % k_step
    tabs = []
    for k in range(4):
        tid = "tab%d_%d" % (k_step, k + 1)
        badge = obj("Badge", [image(ui["step_tabs"][k], (150, 96), raycast=False)])
        tabs.append(button("Tab_%d" % (k + 1), ui["item_frame"], (190, 120), (round((k - 1.5) * 215), 0),
                           call("#" + hid, "Item_ButtonClicked", "#" + tid), oid=tid, children=[badge]))
    return obj("Header", [{"type": "HeaderSelection", "SelectedImage": ui["step_tab_selected"],
                           "PreviousImage": ui["item_frame"], "CurrentCharacter": "#tab%d_%d" % (k_step, k_step)}],
               children=tabs, position=(0, TABS_Y), oid=hid)


def controls(m):
    ui = m["ui"]
    steps = [step(k, [cat for cat in m["categories"] if cat["step"] == k], ui) for k in range(1, 5)]
    # The controls pop in with the set-up chime.
    backing = obj("Backing", [image(ui["panel_controls"], (1080, 560), raycast=False),
                              tween("Ready", "scale", to=1, frm=0.8, duration=0.4, ease="OutBack", auto=True,
                                    done=call(DM, "PlaySetupCompleteSound"))], position=(0, -680))
    return obj("GamePlay_UI", children=[backing] + steps, oid="gameplayUi")


# --- panels and buttons ----------------------------------------------------------------


def step_completed(ui):
    b = ui["buttons"]
    # The panel keeps its picture's proportions; the title sits on its ribbon, the buttons under its stars.
    # While the panel shows, the medium banner at the top stands in for the small one.
    return obj("StepCompleted", [image(ui["panel_step_done"], PANEL_SIZE), {"type": "BigBannerCallingScript"},
                                 tween("PlayWinSound", "scale", to=1, frm=0.6, duration=0.35, ease="OutBack")],
               children=[
                   label("Title", "Well done!", (400, 90), position=(0, 226), font="display", font_size=62,
                         color=WHITE),
                   button("Continue", b["continue"], PILL_SIZE, PANEL_BUTTON_AT, call(DM, "ContinueButtonClciked"),
                          oid="continue", children=[word("CONTINUE", PILL_WORD, 42, position=PILL_WORD_AT)]),
                   # Done shows once the final pose is struck.
                   button("Done", b["done"], PILL_SIZE, PANEL_BUTTON_AT, call(DM, "DoneButtonclciked"), active=False,
                          oid="done", children=[word("DONE", PILL_WORD, 52, position=PILL_WORD_AT)], extra=[ACTIONS]),
               ], position=(0, PANEL_Y), active=False, oid="stepCompleted")


def scores(ui):
    def plate(name, x, values, oid, badge=()):
        return obj(name, [image(ui["score_plate"], (254, 110), raycast=False),
                          dict({"type": "ScoreScript", "Text": "#%sText" % oid}, **values)],
                   children=[obj("Value", [text("0", (200, 90), font="sans-bold", font_size=64, color=OUTLINE)],
                                 oid=oid + "Text")] + list(badge),
                   position=(x, PLATE_Y), oid=oid)
    # Set on the player's score with the score chime; once it is on, the winner is shown.
    crown = obj("Crown", [image(ui["crown_badge"], (110, 90), raycast=False), ACTIONS,
                          tween("Pop", "scale", to=1, frm=0, duration=CROWN_TIME, ease="OutBack", auto=True,
                                done=call(DM, "MoveWinCharacter"))],
                position=(0, 92), active=False, oid="crown")
    # The plates beat while the numbers count; the last beat ends after the longest count.
    beats = round((RESULT_AT - POP_TIME) / BEAT)
    return obj("Scores", [
        ACTIONS,
        tween("Count", "scale", to=1.05, frm=1, duration=BEAT, ease="InOutSine", delay=POP_TIME, loops=beats,
              loop_type="PingPong", auto=True, done=[call(DM, "PlayScoreSound"), call("#crown", "Activate")]),
        # After the beat, so its start value is the one shown first.
        tween("Pop", "scale", to=1, frm=0.5, duration=POP_TIME, ease="OutBack", auto=True)],
        children=[plate("PlayerScore", 0, PLAYER_SCORE, "playerScore", [crown]),
                  plate("OpponentScore_1", -OPPONENT_X, OPPONENT_SCORES[0], "opponentScore1"),
                  plate("OpponentScore_2", OPPONENT_X, OPPONENT_SCORES[1], "opponentScore2")],
        active=False, oid="scores")


def sparkles():
    return obj("Sparkles", [{
        "type": "ParticleSystem", "sprite": "art/spa/sparkle.svg", "maxParticles": 80, "duration": 1, "loop": False,
        "rateOverTime": 0, "bursts": [[0, 40]], "startLifetime": [1.0, 1.6], "startSpeed": [350, 800],
        "startSize": [34, 64], "startRotation": [0, 360], "angularVelocity": [-180, 180], "gravity": [0, -500],
        "direction": 90, "spread": 300, "radius": 60, "fadeOut": True, "sizeOverLife": [1, 0.5],
        "playOnAwake": False, "seed": 5, "startColors": ["#F5C542", "#FFFFFF", "#E0457B", "#BFE3FF"]}],
        position=(0, 250), oid="sparkles")


def overlay_copy(target, prefix):
    """A second loading overlay with ids of its own."""
    o = copy.deepcopy(loading_overlay(target, 1.0, active=False))
    text_ = json.dumps(o).replace('"loading', '"' + prefix + 'Loading').replace('"#loading', '"#' + prefix + 'Loading')
    o = json.loads(text_.replace('"LoadingCanvas"', '"' + prefix.capitalize() + 'LoadingCanvas"'))
    o["components"].append(ACTIONS)
    return o


def top_bar(ui):
    b = ui["buttons"]
    return [
        # The back key goes home when nothing is open over the screen.
        button("Home", b["home"], (130, 130), (-440, TOP_Y), call(DM, "HomeButtonClicked"), extra=[BACK]),
        # Reload has an overlay of its own (the main one goes home); both ask for the interstitial first.
        button("Reload", b["reload"], (130, 130), (-290, TOP_Y), call(DM, "ReloadButtonClicked")),
        button("Settings", b["settings"], (130, 130), (440, TOP_Y), call(DM, "SettingButtonClicked")),
    ]


def buttons_canvas(ui):
    b = ui["buttons"]
    return obj("Buttons", [canvas(20)], children=[
        step_completed(ui),
        button("StepForward", b["step_forward"], (200, 150), (430, STEP_BUTTONS_Y),
               call(DM, "Step_ForwardButtonClicked"), active=False, oid="stepForward"),
        button("StepBackward", b["step_back"], (200, 150), (-430, STEP_BUTTONS_Y),
               call(DM, "Step_BackwardButtonClicked"), active=False, oid="stepBackward"),
        button("CameraButton", b["camera"], (220, 170), (-260, -790), active=False, oid="camera"),
        button("FinalNext", b["final_next"], (300, 170), (240, -790), call(DM, "NextButtonClicked_GamePlay"),
               active=False, oid="finalNext"),
        # The flare behind the winner lights up and the stars burst above the title as it lands;
        # the title sways a while before the final ad, a moment to enjoy the win first.
        obj("Winner", [ACTIONS, text("WINNER!", (700, 140), font="display", font_size=110, color="#E0457B"),
                       tween("Pop", "scale", to=1, frm=0.3, duration=0.4, ease="OutBack", auto=True,
                             done=[call("#winnerFlare", "Activate"), call("#" + VFX_ID, "PlayStarFX")]),
                       tween("Sway", "rotate", to=4, duration=SWAY_TIME / 8, ease="InOutSine", loops=8,
                             loop_type="PingPong", auto=True, done=call(DM, "SowFinalAd"))],
            position=(0, 640), active=False, oid="winner"),
        # Under the title: the backdrop, how many stars and which, chosen by the player.
        winner_choices(),
    ] + top_bar(ui))


def winner_choices():
    # A bubble pops with each choice (the effects switch of the settings panel decides).
    row = effect_choices(0, also=[call("#" + SETTINGS_ID, "PlayBubbleSound")])
    row["components"] = [ACTIONS, tween("Pop", "scale", to=1, frm=0.3, duration=0.4, ease="OutBack", auto=True)]
    row["position"] = [0, 510]
    row["active"] = False
    return row


SETTINGS_ID = "settingsPanel"
SETTINGS_CARD = (860, 420)
SWITCH = (170, 170)


def settings_panel():
    """The main menu's music and sound switches on a card over a shade; the cross,
    the back key or a tap beside the card closes it."""
    panel = "#" + SETTINGS_ID

    def switch(prefix, x, on_handler, off_handler):
        pic = "shell/btn_%s_%%s.svg" % prefix.lower()
        return [
            obj(prefix + "On", [image(art(pic % "on"), SWITCH), button_of(call(panel, on_handler))], position=(x, 10)),
            obj(prefix + "Off", [image(art(pic % "off"), SWITCH), button_of(call(panel, off_handler))],
                position=(x, 10), active=False),
            label(prefix + "Word", prefix, (260, 70), position=(x, -115), font="sans-bold", font_size=46,
                  color=OUTLINE),
        ]
    close = obj("Close", [image(art("photo/btn_close.svg"), (130, 130)), button_of(call(panel, "Deactivate")),
                          {"type": "BackButton"}], position=(SETTINGS_CARD[0] / 2 - 40, SETTINGS_CARD[1] / 2 - 40))
    heading = obj("Heading", [image(art("shell/ribbon.svg"), (620, 128), raycast=False)], children=[
        label("Title", "Settings", (440, 90), position=(0, 12), font="display", font_size=62, color=WHITE)],
        position=(0, SETTINGS_CARD[1] / 2 + 10))
    card = obj("Card", [image(art("shell/panel_small.svg"), SETTINGS_CARD),
                        tween("Open", "scale", to=1, frm=0.6, duration=0.3, ease="OutBack", auto=True)],
               children=[heading] + switch("Music", -150, "MusicOn_ButtonClicked", "MusicOff_ButtonClicked") +
               switch("Sound", 150, "SoundOnButtonClicked", "SoundOff_ButtonClicked") + [close], position=(0, 200))
    shade = obj("Shade", [image(art("shell/shade.svg"), (SCREEN_W, SCREEN_H), color="#3A2B3F80"),
                          button_of(call(panel, "Deactivate"))])
    cards = "SettingsPanel/Card/"
    return obj("SettingsPanel", [
        canvas(30), ACTIONS,
        {"type": "UIController", "MusicButtons": [cards + "MusicOn", cards + "MusicOff"],
         "SoundButtons": [cards + "SoundOn", cards + "SoundOff"]}],
        children=[shade, card], active=False, oid=SETTINGS_ID)


def controller(m):
    return obj("DressupManager", [{
        "type": "DressupManager",
        "Background": "#background",
        "Characters": ["#character%d" % c for c in range(CHARACTERS)],
        "Character1_Items": ["#" + slot_id(0, i) for i in range(19)],
        "Character2_Items": ["#" + slot_id(1, i) for i in range(19)],
        "Character3_Items": ["#" + slot_id(2, i) for i in range(19)],
        "Steps": ["#" + step_id(k) for k in range(1, 5)],
        "Step_ForwardButton": "#stepForward",
        "Step_BckwardButton": "#stepBackward",
        "Particles": ["#sparkles"],
        "StepCompleted_UI": "#stepCompleted",
        "GamePlay_UI": "#gameplayUi",
        "ContinueButton": "#continue",
        "OpponenetCharacters_Objs": ["#opponents%d" % c for c in range(CHARACTERS)],
        "Player_ScoreText": "#playerScore",
        "Opponenet_ScoreTexts": ["#opponentScore1", "#opponentScore2"],
        "NextButton_GamePlay": "#finalNext",
        "CameraButton": "#camera",
        "LoadingObj": "#" + OVERLAY_ID,
        "NextSceneName": NEXT_SCENE,
        "ReloadLoadingObj": "#reloadLoading",
        "SettingsPanel": "#" + SETTINGS_ID}], oid=DM_ID)


def check_feet_on_ground(m):
    """Every pose stands the girls on the ground of every backdrop, never on its sea or wall."""
    ground = next(c["ground"] for c in m["categories"] if c["slot"] == "Background")
    below_centre = m["figure"]["feet"] - m["figure"]["size"][1] / 2
    for pose, (at, scale) in POSES.items():
        soles = SCREEN_H / 2 - (at[1] - below_centre * scale)  # px from the top of the screen
        if soles < ground:
            raise SceneCheckError("%s: the %s pose stands her at %d px, above the backdrops' ground at %d px"
                                  % (NAME, pose, soles, ground))


def build():
    m = load_manifest()
    check_feet_on_ground(m)
    ui = m["ui"]
    backdrop = obj("BackdropCanvas", [canvas(-10)], children=[
        obj("Background", [image(ui["backdrop_default"], (SCREEN_W, SCREEN_H), raycast=False)], oid="background"),
        flare("winnerFlare", (0, 200), 1000)])
    objects = [
        backdrop,
        stage(m),
        obj("Controls", [canvas(10)], children=[controls(m)]),
        obj("Show", [canvas(15)], children=[scores(ui), sparkles()]),
        buttons_canvas(ui),
        controller(m),
        overlay_copy(NAME, "reload"),
        settings_panel(),
        *star_burst(745, 560),
    ]
    objects += photo_pieces(objects)
    doc = scene(objects, LAVENDER, loading_overlay(HOME_SCENE, 1.0, active=False))
    doc["pixelsPerUnit"] = 1
    for o in doc["objects"]:
        if o["name"] == "Main Camera":
            o["components"][0]["orthographicSize"] = SCREEN_H / 2
    return doc


# --- photos of the look --------------------------------------------------------------

SHOT = "#dressupShot"


def _find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        found = _find(o.get("children", []), name)
        if found:
            return found
    return None


def wire_camera(objects):
    """The winner's camera button frames the look and takes the picture; the
    album and gallery buttons ride along beside it, so they come and go with it."""
    cam = _find(objects, "CameraButton")
    cam["components"][1]["onClick"] += [call(SHOT, "CameraButtonClicked"), call(SHOT, "TakeAShot")]
    cam.setdefault("children", []).extend([
        button("AlbumButton", art("photo/btn_album.svg"), (150, 150), (-200, 0),
               call("#dressupAlbum", "Activate")),
        button("GalleryButton", art("photo/btn_gallery.svg"), (150, 150), (220, 0),
               call(SHOT, "GetFromGaller")),
    ])


def picked_picture():
    """Where a picture picked from the gallery shows; a tap puts it away."""
    return obj("PickedPicture", [dict(image(art("photo/empty_picture.svg"), (380, 380)), preserveAspect=True),
                                 {"type": "Button", "onClick": [call("#pickedPicture", "Deactivate")]}, ACTIONS, BACK],
               position=(290, 330), active=False, oid="pickedPicture")


def photo_pieces(objects):
    wire_camera(objects)
    frame = obj("PhotoFrame", [image(art("photo/photo_frame.svg"), (SCREEN_W, SCREEN_H), raycast=False),
                               ACTIONS], active=False, oid="photoFrame")
    shot = obj("DressupShot", [
        {"type": "AudioSource", "clip": "audio/sfx/camera_shutter.wav"},
        {"type": "TakeScreenshot_Dressup",
         "ImageSavePopup": "#dressupPopup", "blink": "#dressupFlash",
         "DuringCaptreItemActive": ["#camera", "#finalNext", "#effectChoices", "Buttons/Home", "Buttons/Reload",
                                    "Buttons/Settings"],
         "GameName": photo.ALBUM_NAME, "ScreenShotName": photo.SHOT_PREFIX, "capturesound": "#dressupShot",
         "ScreenImg": "#pickedPicture", "FinalParticles": ["#dressupHearts"], "ScreenShotBar": "#camera",
         "BorderImage": "#photoFrame", "NoPickerNotice": "#dressupNoPicker"}], oid="dressupShot")
    popup = photo.dressup_saved_popup("dressup", [call(SHOT, "GotoGamePlayScene"), call("#photoFrame", "Deactivate")],
                                      "dressupAlbum")
    layer = obj("Photo", [canvas(25)], children=[
        frame, picked_picture(), photo.photo_hearts("dressupHearts"), photo.flash("dressupFlash"), popup,
        photo.no_picker_notice("dressupNoPicker")])
    return [layer, shot, photo.album_panel("dressup")]
