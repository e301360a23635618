"""Pieces every scene carries: the camera, the loading overlay and the
objects that outlive scene loads."""

import json
import os

from . import promo
from .effects import balloon
from .ui import (HALF_H, OUTLINE, SCREEN_H, SCREEN_W, WHITE, art, canvas, image, label, obj, text)

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# The lists of the sound controller, in its field order.
SOUND_LISTS = ["BgSounds", "GameSounds", "Buttons", "CookingSounds", "OtherzSounds", "ParticlesSounds",
               "PopupSounds", "TaskSounds", "VoiceSounds"]

# Overlay bar: the fill's pill lies inside the frame when both share one canvas.
BAR_SIZE = (800, 90)
OVERLAY_ID = "loading"
OVERLAY_FILL_ID = "loadingFill"


def camera(background):
    return obj("Main Camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": background}],
               position=(0, 0, -10), tag="MainCamera")


def loading_overlay(target, speed, active, backdrop=True, bar_y=-560, caption=WHITE):
    """The scene's loading overlay: a full-screen backdrop that also keeps taps
    from reaching the screen under it, and a bar that fills, then loads `target`."""
    backdrop_obj = obj("Backdrop", [image(art("shell/loading_backdrop.svg"), (SCREEN_W, SCREEN_H))],
                       active=backdrop, children=[balloon(-400)])
    bar = obj("Bar", position=(0, bar_y), children=[
        obj("Frame", [image(art("shell/bar_frame.svg"), BAR_SIZE, raycast=False)]),
        obj("Fill", [image(art("shell/bar_fill.svg"), BAR_SIZE, raycast=False, fill="Horizontal")], oid=OVERLAY_FILL_ID),
        label("Caption", "Loading...", (800, 80), position=(0, 95), font="display", font_size=56, color=caption),
    ])
    return obj("LoadingCanvas", [
        canvas(50),
        {"type": "LoadingScript", "LoadingBar": "#" + OVERLAY_FILL_ID, "speed": speed, "LoadNextScene": target},
    ], children=[backdrop_obj, bar], oid=OVERLAY_ID, active=active)


def sound_manifest():
    with open(os.path.join(CONTENT, "audio", "soundlists.json"), encoding="utf-8") as f:
        return json.load(f)


def sound_entry_template():
    return {"name": "${name}", "components": [
        {"type": "AudioSource", "clip": "${clip}", "loop": "${loop}", "volume": "${volume}"}]}


def _sound_controller(manifest):
    groups, fields = [], {}
    for lst in SOUND_LISTS:
        entries = manifest.get(lst, [])
        names = ["%s_%02d" % (lst, i) for i in range(len(entries))]
        groups.append(obj(lst, children=[
            {"template": "SoundEntry",
             "params": {"name": n, "clip": "audio/" + e["file"], "loop": bool(e["loop"]),
                        "volume": float(e["volume"])}}
            for n, e in zip(names, entries)]))
        fields[lst] = ["SoundController/%s/%s" % (lst, n) for n in names]
    return obj("SoundController", [dict({"type": "SoundController", "SoundManger": "SoundManager"}, **fields)],
               children=groups)


def _sound_manager(manifest):
    clips = ["audio/" + e["file"] for e in manifest.get("SoundManager", [])]
    return obj("SoundManager", [{"type": "AudioSource"},
                                {"type": "SoundManager", "sounds": clips, "audiosource": "SoundManager"}])


def _ad_loading_manager():
    spinner = obj("Spinner", [
        image(art("shell/spinner.svg"), (160, 160), raycast=False),
        {"type": "TweenAnimation", "id": "spin", "kind": "rotate", "from": 0, "to": -360,
         "duration": 1.0, "ease": "Linear", "loops": -1, "loopType": "Restart", "autoPlay": True},
    ], position=(0, 50))
    # Below the logo of the loading screen it shows over, above that screen's bar.
    # Hidden at the end of its three seconds, it asks for the interstitial.
    panel = obj("AdLoading", [image(art("shell/ad_panel.svg"), (760, 420)), {"type": "ShowMy_InterstitialAd"}],
                position=(0, -190), children=[
        spinner,
        label("Caption", "Loading ad...", (640, 80), position=(0, -100), font="display", font_size=60,
              color=OUTLINE),
    ], active=False)
    # Dims the screen and swallows taps while the ad is on its way.
    shade = obj("Shade", [image(art("shell/shade.svg"), (SCREEN_W, SCREEN_H))])
    ad_canvas = obj("AdCanvas", [canvas(100)], children=[shade, panel], active=False)
    return obj("AdLoadingManager", [
        {"type": "AdLoadingManager", "AdCanvas_Object": "AdLoadingManager/AdCanvas",
         "AdLoading_Object": "AdLoadingManager/AdCanvas/AdLoading"},
    ], children=[ad_canvas])


def persistent_objects():
    """The same copy in every scene: whichever scene opens first keeps them,
    the copies that come with later scenes remove themselves."""
    manifest = sound_manifest()
    return [_sound_controller(manifest), _sound_manager(manifest), _ad_loading_manager(), promo.manager()]


def tween(tid, kind, to=None, duration=0.3, ease="OutQuad", frm=None, delay=0.0, loops=1, loop_type=None,
          auto=False, relative=False, done=None, **extra):
    """A preset tween animation declared on the object it moves, restarted by `tid`."""
    t = {"type": "TweenAnimation", "id": tid, "kind": kind, "duration": duration, "ease": ease}
    if to is not None:
        t["to"] = to
    if frm is not None:
        t["from"] = frm
    if delay:
        t["delay"] = delay
    if loops != 1:
        t["loops"] = loops
    if loop_type:
        t["loopType"] = loop_type
    if auto:
        t["autoPlay"] = True
    if relative:
        t["relative"] = True
    if done:
        t["onComplete"] = done
    t.update(extra)
    return t


def scene(objects, camera_color, overlay, templates=None):
    t = {"SoundEntry": sound_entry_template()}
    t.update(templates or {})
    return {"pixelsPerUnit": 100, "templates": t,
            "objects": [camera(camera_color)] + objects + [overlay] + persistent_objects()}


__all__ = ["camera", "loading_overlay", "persistent_objects", "scene", "tween", "OVERLAY_ID", "HALF_H", "text"]
