"""The photo pieces the scenes share: the saved-picture popups, the flash,
the celebration of a capture and the album panel (one picture shown large with
next and previous, where it stands, and a strip of thumbnails below).

Every piece takes a prefix for its ids so one scene may hold two of them.
"""

from .ui import (OUTLINE, SCREEN_H, SCREEN_W, WHITE, art, button, call, canvas, image, image_button, label, obj,
                 text)

ALBUM_NAME = "Makeover"      # the gallery folder the pictures go to
SHOT_PREFIX = "Makeover_"     # saved file names: the prefix, then the date and time

# The album panel's layout (canvas pixels, y up; in the card's space but for the close button).
PHOTO = (414, 736)            # the picture shown large, 9:16 like a capture
PHOTO_Y = 140
ARROW_X = 362
COUNTER_Y = -312
STRIP_VIEW = (820, 262)       # the thumbnails' strip, scrolling sideways
STRIP_Y = -520
THUMB = (126, 224)
THUMB_GAP = 14
# The snapshot mat's art: the picture's hole and the whole picture (scripts/art/photo/make.py).
FRAME_HOLE, FRAME_ART = (270, 480), (318, 528)


def framed(size):
    """The size of the mat (and the mark) round a picture of `size`."""
    k = size[0] / FRAME_HOLE[0]
    return [round(FRAME_ART[0] * k), round(FRAME_ART[1] * k)]


ACTIONS = {"type": "ObjectActions"}
BACK = {"type": "BackButton"}  # the back key closes what the button closes


def _popup_tween(tid, to, frm=None, done=None, ease="OutBack", duration=0.35):
    t = {"type": "TweenAnimation", "id": tid, "kind": "scale", "to": to, "duration": duration, "ease": ease}
    if frm is not None:
        t["from"] = frm
    if done:
        t["onComplete"] = done
    return t


def flash(oid, color=WHITE):
    """The blink after the shutter: a soft white wash over the whole screen."""
    return obj("Flash", [image(art("photo/flash.svg"), (SCREEN_W, SCREEN_H), color=color, raycast=False), ACTIONS],
               active=False, oid=oid)


def photo_hearts(oid, position=(0, 150)):
    """Hearts and sparkles bursting over the look once the picture is saved."""
    return obj("PhotoHearts", [{
        "type": "ParticleSystem", "sprite": art("spa/heart.svg"), "maxParticles": 60, "duration": 1, "loop": False,
        "rateOverTime": 0, "bursts": [[0, 26], [0.3, 18]], "startLifetime": [1.2, 1.9], "startSpeed": [300, 720],
        "startSize": [40, 80], "startRotation": [-25, 25], "angularVelocity": [-60, 60], "gravity": [0, -380],
        "direction": 90, "spread": 320, "radius": 80, "fadeOut": True, "sizeOverLife": [1, 0.6],
        "playOnAwake": False, "seed": 17, "startColors": ["#E0457B", "#F58AB5", "#FFFFFF", "#7B4FD6"]}],
        position=position, oid=oid)


def saved_popup_panel(prefix, bg_components, close_button, extra_buttons=()):
    """The card saying whether the picture reached the album, with its buttons."""
    words = {"type": "SaveResultText", "Title": "#" + prefix + "SavedTitle", "Body": "#" + prefix + "SavedBody",
             "FailedTitle": "Not saved", "FailedBody": "Could not save the photo:\n"}
    return obj("PopupBg", [image(art("photo/popup_saved.svg"), (860, 760)), words] + bg_components, children=[
        obj("Title", [text("Saved!", (620, 110), font="display", font_size=84, color=WHITE)], position=(0, 300),
            oid=prefix + "SavedTitle"),
        # Room for two lines: a lost photo's reason.
        obj("Body", [text("Your look is in the album", (720, 100), font="display", font_size=44, color=OUTLINE)],
            position=(0, -114), oid=prefix + "SavedBody"),
        close_button,
    ] + list(extra_buttons), oid=prefix + "PopupBg")


def dressup_saved_popup(prefix, after_close, album_id):
    """The dress-up's popup: opens with a sound every time, OK closes it, Album opens the album."""
    bg = "#" + prefix + "PopupBg"
    popup_id = prefix + "Popup"
    ok = image_button("OK", "photo/btn_ok.svg", (380, 154), (-170, -250), call(bg, "OKButtonClicked"),
                      children=[label("Word", "OK", (200, 100), position=(-40, 6), font="display", font_size=64,
                                      color=WHITE)])
    ok["components"].append(BACK)
    album = image_button("Album", "photo/btn_album.svg", (154, 154), (190, -250), call("#" + album_id, "Activate"))
    panel = saved_popup_panel(prefix, [
        {"type": "ImageSavedPopup_Dressup", "PopupBg": bg},
        _popup_tween("ScaleOn_Popup", 1, frm=0.3),
        _popup_tween("ScaleOff_Popup", 0, ease="InBack", duration=0.25,
                     done=[call("#" + popup_id, "Deactivate")] + after_close)], ok, [album])
    return _popup_shade(popup_id, panel)


def plain_saved_popup(prefix, after_close, album_id):
    """The plain popup: opens on its first showing, the cross closes it without a sound, Album opens the album."""
    bg = "#" + prefix + "PopupBg"
    popup_id = prefix + "Popup"
    cross = image_button("Close", "photo/btn_close.svg", (130, 130), (360, 310), call(bg, "CrossButtonclicked"))
    cross["components"].append(BACK)
    album = image_button("Album", "photo/btn_album.svg", (154, 154), (0, -250), call("#" + album_id, "Activate"))
    panel = saved_popup_panel(prefix, [
        {"type": "SavePopup", "PopupBg": bg},
        _popup_tween("ScaleOn", 1, frm=0.3),
        # This popup opens with an animation only once a scene, so closing must leave
        # the card at full size for its next showing: it shrinks, the popup hides at
        # the smallest point, and the shrink plays back while hidden.
        dict(_popup_tween("ScaleOff", 0, ease="InBack", duration=0.25), loops=2, loopType="PingPong"),
        {"type": "TweenAnimation", "id": "ScaleOff", "kind": "move", "to": [0, 0], "relative": True,
         "duration": 0.25, "onComplete": [call("#" + popup_id, "Deactivate")] + after_close}], cross, [album])
    return _popup_shade(popup_id, panel)


def no_picker_notice(oid, position=(0, -330)):
    """Said instead of a picture chooser that is not installed: it pops up, and
    goes by itself after a moment or at a tap."""
    me = "#" + oid
    return obj("NoPickerNotice", [
        image(art("shell/panel_small.svg"), (720, 300)), button(call(me, "Deactivate")), ACTIONS,
        dict(_popup_tween("Show", 1, frm=0.3), autoPlay=True),
        {"type": "TweenAnimation", "id": "Hide", "kind": "move", "to": [0, 0], "relative": True, "delay": 3,
         "duration": 0.01, "autoPlay": True, "onComplete": [call(me, "Deactivate")]},
    ], children=[
        obj("Words", [text("No picture chooser\nis available", (680, 200), font="display", font_size=56)]),
    ], position=position, active=False, oid=oid)


def _popup_shade(popup_id, panel):
    shade = obj("Shade", [image(art("shell/shade.svg"), (SCREEN_W, SCREEN_H), color="#3A2B3F80")])
    return obj("SavedPopup", [ACTIONS], children=[shade, panel], active=False, oid=popup_id)


# --- the album ---------------------------------------------------------------------


def _cell_template(prefix):
    """One thumbnail: the picture on its mat, the mark it wears while shown large,
    and a tap that shows it large. It hangs under an inactive holder, so it is
    active itself and its copies show."""
    cell_id = prefix + "Cell"
    cell = obj("Cell", [image(art("photo/empty_picture.svg"), THUMB), button(call("#" + cell_id, "ShowIt")),
                        {"type": "AlbumThumbnail", "Viewer": "#" + prefix + "Viewer", "Grid": "#" + prefix + "Grid"}],
               children=[
                   obj("Border", [image(art("photo/picture_frame.svg"), framed(THUMB), raycast=False)]),
                   obj("Selected", [image(art("photo/thumbnail_mark.svg"), framed(THUMB), raycast=False)],
                       active=False),
               ], oid=cell_id)
    return obj("Templates", children=[cell], active=False)


def _strip(prefix):
    """Every picture of the album folder as a thumbnail, in a row that scrolls sideways."""
    content = obj("Cells", [{"type": "Image", "size": list(STRIP_VIEW), "raycastTarget": False},
                            {"type": "GridLayout", "cellSize": framed(THUMB), "spacing": [THUMB_GAP, 0],
                             "rows": 1}], oid=prefix + "Cells")
    view = obj("GridView", [{"type": "ScrollView", "viewport": list(STRIP_VIEW), "content": "#" + prefix + "Cells",
                             "vertical": False}], children=[content], oid=prefix + "StripView")
    album = {"type": "AlbumImages", "isOneByOne": False, "ImgCreateTemplate": "#" + prefix + "Cell",
             "Parent": "#" + prefix + "Cells"}
    strip = {"type": "AlbumStrip", "Viewer": "#" + prefix + "Viewer", "Grid": "#" + prefix + "Grid",
             "View": "#" + prefix + "StripView", "Hint": "#" + prefix + "StripHint"}
    # The strip holds this visit's photos only: before the first it says what will come.
    hint = obj("Hint", [text("Your new photos will line up here", (780, 80), font_size=36, color="#8A78A8")],
               oid=prefix + "StripHint")
    tray = obj("StripTray", [image(art("photo/strip_tray.svg"), (STRIP_VIEW[0] + 40, STRIP_VIEW[1] + 16), raycast=False)])
    return obj("Grid", [album, strip], children=[tray, hint, view, _cell_template(prefix)], position=(0, STRIP_Y),
               oid=prefix + "Grid")


def _one_by_one(prefix):
    """The picture shown large on its mat, the arrows beside it and where it stands below it."""
    picture = obj("Picture", [dict(image(art("photo/empty_picture.svg"), PHOTO, raycast=False),
                                   preserveAspect=True)], children=[
        obj("Border", [image(art("photo/picture_frame.svg"), framed(PHOTO), raycast=False)])], oid=prefix + "Picture")
    viewer = "#" + prefix + "Viewer"
    previous = prefix + "Previous"
    following = prefix + "Next"
    # The label is wider than the pill: with no pictures its words stand alone, the pill hidden.
    counter = obj("Counter", [image(art("photo/counter_pill.svg"), (240, 88), raycast=False)], children=[
        obj("Label", [text("", (560, 70), font_size=46),
                      {"type": "AlbumCounter", "Viewer": viewer, "Label": "#" + prefix + "CounterLabel",
                       "Pill": "#" + prefix + "CounterPill", "Previous": "#" + previous, "Next": "#" + following}],
            position=(0, 2), oid=prefix + "CounterLabel")], position=(0, COUNTER_Y - PHOTO_Y),
        oid=prefix + "CounterPill")
    return obj("OneByOne", [{"type": "AlbumImages", "isOneByOne": True, "ScreenImg": "#" + prefix + "Picture"}],
               children=[
                   picture,
                   image_button("Previous", "photo/btn_prev.svg", (150, 150), (-ARROW_X, 0), call(viewer, "previous"),
                                oid=previous),
                   image_button("Next", "photo/btn_next.svg", (150, 150), (ARROW_X, 0), call(viewer, "Next"),
                                oid=following),
                   counter,
               ], position=(0, PHOTO_Y), oid=prefix + "Viewer")


def album_panel(prefix, order=40):
    """The album over the whole screen: its own canvas, a shade that keeps taps
    off the screen below, the card, the picture shown large and the strip."""
    panel_id = prefix + "Album"
    card = obj("Card", [image(art("photo/album_panel.svg"), (1000, 1500))], children=[
        label("Title", "My Album", (620, 110), position=(0, 672), font="display", font_size=80, color=WHITE),
        _one_by_one(prefix),
        _strip(prefix),
    ], position=(0, -60))
    close = image_button("Close", "photo/btn_close.svg", (130, 130), (458, 560),
                         call("#" + panel_id, "Deactivate"))
    close["components"].append(BACK)
    shade = obj("Shade", [image(art("shell/shade.svg"), (SCREEN_W, SCREEN_H), color="#3A2B3FC0")])
    return obj("AlbumCanvas", [canvas(order), ACTIONS], children=[shade, card, close], active=False, oid=panel_id)
