"""Small builders for scene objects and components.

Everything here returns plain dicts in the scene-file format; the scene
modules compose them. UI objects use canvas pixels: origin at the screen
centre, y up, the screen 1080 x 1920.
"""

SCREEN_W, SCREEN_H = 1080, 1920
HALF_W, HALF_H = SCREEN_W // 2, SCREEN_H // 2

# Palette of the art direction.
BLUSH = "#F8C8DC"
LAVENDER = "#D7C6F2"
MINT = "#BFEBDD"
PEACH = "#FFD9B8"
SKY = "#BFE3FF"
MAGENTA = "#E0457B"
VIOLET = "#7B4FD6"
OUTLINE = "#3A2B3F"
WHITE = "#FFFFFF"

# The scene-file name of Image's Simple/Filled switch; None while the engine offers none.
FILL_TYPE_FIELD = "imageType"  # "type" names the component itself


def obj(name, components=None, children=None, position=None, active=True, oid=None, tag=None,
        rotation=None, scale=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def image(sprite, size, color=None, raycast=None, fill=None):
    c = {"type": "Image", "sprite": sprite, "size": list(size)}
    if color:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    if fill:
        # A bar growing from empty in direction `fill`.
        c[FILL_TYPE_FIELD] = "Filled"
        c.update({"fillMethod": fill, "fillAmount": 0})
    return c


def text(value, size, font="sans-bold", font_size=48, color=OUTLINE, align="Center", raycast=False):
    return {"type": "Text", "text": value, "size": list(size), "font": font, "fontSize": font_size,
            "color": color, "alignment": align, "raycastTarget": raycast}


def call(target, handler, arg=None):
    b = {"target": target, "handler": handler}
    if arg is not None:
        b["arg"] = arg
    return b


def button(*bindings):
    return {"type": "Button", "onClick": list(bindings)}


def canvas(order):
    return {"type": "Canvas", "sortingOrder": order}


def art(path):
    return "art/" + path


def image_button(name, sprite, size, position, *bindings, oid=None, active=True, children=None):
    """A picture that is also the button's hit area."""
    return obj(name, [image(art(sprite), size), button(*bindings)], children=children, position=position,
               oid=oid, active=active)


def label(name, value, size, position=(0, 0), **kw):
    return obj(name, [text(value, size, **kw)], position=position)


def scaled(size, factor):
    return [round(size[0] * factor), round(size[1] * factor)]
