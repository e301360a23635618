"""01_Splash: the first scene; its overlay fills from the start and the
splash router only writes where it leads."""

from . import names
from .ads import ad_calling, ad_manager
from .common import OVERLAY_ID, loading_overlay, scene, tween
from .ui import BLUSH, SCREEN_H, SCREEN_W, VIOLET, art, call, canvas, image, label, obj

NAME = names.SPLASH


def build():
    title = obj("Title", [
        image(art("shell/title.svg"), (900, 420), raycast=False),
        # A soft breathing while the bar fills.
        {"type": "TweenAnimation", "id": "breathe", "kind": "scale", "from": 1, "to": 1.05,
         "duration": 0.6, "ease": "InOutQuad", "loops": -1, "loopType": "PingPong", "autoPlay": True},
    ])
    # The title pops in and lands with a cheer and a chime, drawn at random.
    arrival = obj("TitleArrival", [tween("Pop", "scale", to=1, frm=0.4, duration=0.5, ease="OutBack", auto=True,
                                         done=call("SoundController", "PlaySoundRadomly"))],
                  children=[title], position=(0, 330))
    ui = obj("Canvas", [canvas(0)], children=[
        obj("Background", [image(art("shell/bg_splash.svg"), (SCREEN_W, SCREEN_H))]),
        arrival,
        label("Tagline", "Spa & Dress Up", (800, 90), position=(0, 60), font="display", font_size=72,
              color=VIOLET),
    ])
    router = obj("Splash", [{"type": "Splash", "LoadingObj": "#" + OVERLAY_ID}])
    # The music starts with the game, as the stored switch says, and plays on
    # through every screen; this object rides along for the whole run.
    music = obj("Music", [{"type": "UIController"}, {"type": "BgSoundController"}])
    # The album and the camera need to write pictures: ask once, as the game starts.
    permissions = obj("Permissions", [{"type": "Permissions"}])
    # The splash shows its own picture under the bar, so its overlay has no backdrop;
    # the starting target is the first-run route, the router overwrites it.
    overlay = loading_overlay(names.COUNTRY_SELECTION, 0.5, active=True, backdrop=False, bar_y=-640,
                              caption=VIOLET)
    # The ad manager and the placements start with the game and serve every scene.
    return scene([ui, router, music, permissions, ad_manager(), ad_calling()], BLUSH, overlay)
