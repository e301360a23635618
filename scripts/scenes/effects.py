"""Decorations that come and go on their own: twinkles, random stickers, the
rising balloon, the winner's flare and the rating star burst."""

from .ui import art, call, canvas, image, obj

EFFECTS_TAG = "Effects"
VFX_ID = "vfx"
STAR = (104, 104)
# Where the stars of a burst stand, in the order they appear: three (or one) in
# an arc, or two side by side so that two stars stand centred too.
ARC = ((0, 12), (-140, 0), (140, 0))
PAIR = ((-70, 6), (70, 6), (0, 12))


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
    """A balloon that keeps floating up the loading screen. It carries no count of
    its trips: a load is over long before the first one, so it would only ever say 0."""
    return obj("Balloon", [image(art("effects/balloon.svg"), (120, 195), color="#FF9FC6", raycast=False), {"type": "CatMove"}],
               position=(x, -768))


def flare(oid, position, side):
    return obj("Flare", [image(art("effects/flare.svg"), (side, side), raycast=False), {"type": "RotateFlareHolder"},
                         {"type": "ObjectActions"}],
               position=position, active=False, oid=oid)


def _burst(name, picture, y, layout):
    stars = [obj("Star%d" % i, [image(art(picture), STAR, raycast=False),
                                {"type": "TweenAnimation", "id": "pop", "kind": "scale", "from": 0.2, "to": 1,
                                 "duration": 0.35, "ease": "OutBack", "autoPlay": True}],
                 position=(x, y + dy), active=False, oid="%s%d" % (name.lower(), i))
             for i, (x, dy) in enumerate(layout)]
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
    templates = [_burst("GoldBurst", "effects/star_gold.svg", stars_y, ARC),
                 _burst("GoldPair", "effects/star_gold.svg", stars_y, PAIR),
                 _burst("RoseBurst", "effects/star_rose.svg", stars_y, ARC),
                 _burst("RosePair", "effects/star_rose.svg", stars_y, PAIR),
                 _backdrop("GlowFx", "effects/burst_glow.svg", glow_y),
                 _backdrop("HeartsFx", "effects/burst_hearts.svg", glow_y)]
    vfx = obj("VfxController", [{
        "type": "vfxController", "starFx01Templates": ["#goldburst", "#goldpair"],
        "starFx02Templates": ["#roseburst", "#rosepair"],
        "starFx03Templates": [], "starFx04Templates": [], "starFx05Templates": [],
        "bgFxTemplates": [None, "#glowfx", "#heartsfx"]}], oid=VFX_ID)
    return templates + [vfx]


# The winner's effect choices, a group a colour: (button, picture, kind, value,
# the vfxController calls it makes). Two stars take the burst laid out for two.
CHOICE = 120
CHOICE_GROUPS = [
    [("Backdrop0", "btn_backdrop_none", "backdrop", 0, [("ChangedBgFx", 0)]),
     ("Backdrop1", "btn_backdrop_glow", "backdrop", 1, [("ChangedBgFx", 1)]),
     ("Backdrop2", "btn_backdrop_hearts", "backdrop", 2, [("ChangedBgFx", 2)])],
    [("Stars1", "btn_stars_1", "level", 1, [("ChangedStarFX", 0), ("ChangedLevel", 1)]),
     ("Stars2", "btn_stars_2", "level", 2, [("ChangedStarFX", 1), ("ChangedLevel", 2)]),
     ("Stars3", "btn_stars_3", "level", 3, [("ChangedStarFX", 0), ("ChangedLevel", 3)])],
    [("Gold", "btn_stars_gold", "starImage", 0, [("ChangedStarImage", 0)]),
     ("Rose", "btn_stars_rose", "starImage", 1, [("ChangedStarImage", 1)])],
]


def effect_choices(y, also=(), gap=6, group_gap=28):
    """One row of round buttons: the backdrop, how many stars, which stars; the
    choice in play of each group glows. Each button also makes the calls `also`."""
    vfx = "#" + VFX_ID
    count = sum(len(g) for g in CHOICE_GROUPS)
    width = count * CHOICE + (count - len(CHOICE_GROUPS)) * gap + (len(CHOICE_GROUPS) - 1) * group_gap
    x = -width / 2 + CHOICE / 2
    buttons = []
    for group in CHOICE_GROUPS:
        for (name, picture, kind, value, calls) in group:
            glow_id = "choice" + name
            buttons.append(obj(name, [
                image(art("effects/%s.svg" % picture), (CHOICE, CHOICE)),
                {"type": "Button", "onClick": [call(vfx, handler, arg) for handler, arg in calls] + list(also)},
                {"type": "EffectChoice", "Vfx": vfx, "Kind": kind, "Value": value, "Glow": "#" + glow_id}],
                position=(round(x), y), children=[
                    obj("Glow", [image(art("effects/choice_glow.svg"), (CHOICE + 22, CHOICE + 22), raycast=False)],
                        position=(0, 4), active=False, oid=glow_id)]))
            x += CHOICE + gap
        x += group_gap - gap
    return obj("EffectChoices", [], children=buttons, oid="effectChoices")


__all__ = ["twinkle", "sticker", "balloon", "flare", "star_burst", "effect_choices", "EFFECTS_TAG", "VFX_ID"]
