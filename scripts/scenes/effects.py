"""Decorations that come and go on their own: twinkles, random stickers, the
rising balloon, the winner's flare and the rating star burst."""

from .ui import OUTLINE, art, call, canvas, image, label, obj, text

EFFECTS_TAG = "Effects"
VFX_ID = "vfx"
STAR = (150, 150)


def twinkle(name, position, size, visible_for, hidden_for):
    """A sparkle that blinks: hidden for a while, shown for a while."""
    return obj(name, [image(art("shell/sparkle.svg"), (size, size), raycast=False),
                      {"type": "BlinkEffectSprite", "EyesOn_TimeDelay": hidden_for, "EyesOff_TimeDelay": visible_for}],
               position=position)


def sticker(name, position, size):
    """A little picture drawn at random each time the screen opens."""
    pictures = [art("effects/star_gold.svg"), art("effects/star_rose.svg"), art("effects/balloon.svg")]
    return obj(name, [image(pictures[0], (size, size), raycast=False),
                      {"type": "RadomlyGenerateSprites", "All_sprites": pictures}], position=position)


def balloon(x):
    """A balloon that keeps floating up the loading screen, counting its trips."""
    return obj("Balloon", [image(art("effects/balloon.svg"), (120, 195), color="#FF9FC6", raycast=False), {"type": "CatMove"}],
               position=(x, -768), children=[
                   obj("Trips", [text("0", (100, 70), font="display", font_size=48, color=OUTLINE)],
                       position=(0, 25))])


def flare(oid, position, side):
    return obj("Flare", [image(art("effects/flare.svg"), (side, side), raycast=False), {"type": "RotateFlareHolder"},
                         {"type": "ObjectActions"}],
               position=position, active=False, oid=oid)


def _burst(name, picture, y):
    stars = [obj("Star%d" % i, [image(art(picture), STAR, raycast=False),
                                {"type": "TweenAnimation", "id": "pop", "kind": "scale", "from": 0.2, "to": 1,
                                 "duration": 0.35, "ease": "OutBack", "autoPlay": True}],
                 position=(x, y + dy), active=False, oid="%s%d" % (name.lower(), i))
             for i, (x, dy) in enumerate(((0, 40), (-150, 0), (150, 0)))]
    return obj(name, [canvas(18), {"type": "starFxController", "starFX": ["#%s%d" % (name.lower(), i)
                                                                          for i in range(3)],
                                   "ea": 3, "delay": 0.35}],
               children=stars, tag=EFFECTS_TAG, active=False, oid=name.lower())


def _backdrop(name, picture, y):
    return obj(name, [canvas(14)], children=[obj("Picture", [image(art(picture), (760, 760), raycast=False)],
                                                  position=(0, y))],
               tag=EFFECTS_TAG, active=False, oid=name.lower())


def star_burst(stars_y, glow_y):
    """The effect templates (inactive; their copies are the effects) and the
    controller that replays them. Returns the scene objects."""
    templates = [_burst("GoldBurst", "effects/star_gold.svg", stars_y),
                 _burst("RoseBurst", "effects/star_rose.svg", stars_y),
                 _backdrop("GlowFx", "effects/burst_glow.svg", glow_y),
                 _backdrop("HeartsFx", "effects/burst_hearts.svg", glow_y)]
    vfx = obj("VfxController", [{
        "type": "vfxController", "starFx01Templates": ["#goldburst"], "starFx02Templates": ["#roseburst"],
        "starFx03Templates": [], "starFx04Templates": [], "starFx05Templates": [],
        "bgFxTemplates": [None, "#glowfx", "#heartsfx"]}], oid=VFX_ID)
    return templates + [vfx]


def rating_buttons(y, button_art):
    """One to three stars for the look: each button replays the burst with that many."""
    vfx = "#" + VFX_ID
    return [obj("Rate%d" % n, [image(art(button_art), (120, 120)), {"type": "Button", "onClick": [
        call(vfx, "ChangedLevel", n)]}], position=((n - 2) * 150, y),
        children=[label("Count", str(n), (60, 50), position=(0, -88), font="display", font_size=38, color="#E0457B")])
        for n in (1, 2, 3)]


__all__ = ["twinkle", "sticker", "balloon", "flare", "star_burst", "rating_buttons", "EFFECTS_TAG", "VFX_ID"]
