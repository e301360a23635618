"""Writes content/art/dressup/ and its manifest.json (read by the scene generator).
Needs python3-shapely.
"""
import json
import os

from shapely.geometry import Point

from art.dressup import accessories as acc
from art.dressup import backdrops, dressui, figure, hair, makeup, opponents
from art.dressup import garments as gm
from art.dressup.figure import CHARS, W, H
from art.dressup.svgcut import Recorder
from art.lib.svg import Svg, f

OWNS = ["content/art/dressup"]

# slot index: (name, z). The body is drawn at z 0; the shadow sits under it.
SLOTS = [("EyeShadow", 30), ("Eyes", 31), ("Blush", 32), ("Lips", 33), ("Hair", 40), ("Jacket", 24),
         ("Dress", 22), ("Tights", 12), ("Socks", 13), ("Shoes", 14), ("Bag", 26), ("Earrings", 42),
         ("Necklace", 27), ("Hat", 46), ("Glasses", 44), ("Held", 48), ("Shadow", -5), ("ArrivedTop", 20),
         ("ArrivedBottom", 19)]
START = {1: "eyes_natural", 4: "hair_own", 9: "arrived_shoes", 16: "shadow", 17: "arrived_top",
         18: "arrived_bottom"}

THUMB = 150
FACE_BOX = (196, 250, 424, 470)   # both eyes and cheeks
EYES_BOX = (196, 262, 424, 372)
HEAD_BOX = (100, 30, 520, 620)
MOUTH_BOX = (262, 396, 358, 460)


def rel(path, out):
    """A file's name as the manifest gives it: under content/."""
    return "art/dressup/" + os.path.relpath(path, out)


def fit(s, box, x, y, size, margin=8):
    """Opens a group that fits `box` of the figure canvas into a size x size square at (x, y)."""
    x0, y0, x1, y1 = box
    k = (size - 2 * margin) / max(x1 - x0, y1 - y0)
    ox = x + size / 2 - (x0 + x1) / 2 * k
    oy = y + size / 2 - (y0 + y1) / 2 * k
    s.open(transform=f"translate({f(ox)},{f(oy)}) scale({f(k)})")


def bounds(draw):
    rec = Recorder(Svg(W, H))
    draw(rec)
    x0, y0, x1, y1 = rec.area().bounds
    return (x0 - 6, y0 - 6, x1 + 6, y1 + 6)


def draw_thumb(s, draw, box, x=0, y=0, size=THUMB, face=False):
    """The item alone, or on a small face crop for make-up and hair."""
    fit(s, box or bounds(draw), x, y, size)
    if face:
        figure.draw_body(s, CHARS[0])
    draw(s)
    s.close()


class Category:
    """One grid of items; every item is one picture that fits all three figures, because
    a grid serves whichever character is played."""

    def __init__(self, step, slot, grid, title, key, items, box=None, face=False):
        self.step, self.slot, self.grid, self.title, self.key = step, slot, grid, title, key
        self.items, self.box, self.face = items, box, face

    def draw_item(self, i, alone=False):
        """`alone`: as a thumbnail shows it, whole where the figure's hand would cover part."""
        fn, args = self.items[i]
        fn = getattr(fn, "whole", fn) if alone else fn
        return lambda s: fn(s, *args)

    def write(self, out):
        entries = []
        for i in range(len(self.items)):
            p = os.path.join(out, "items", f"{self.key}_{i}.svg")
            figure.layer(p, self.draw_item(i))
            t = os.path.join(out, "thumbs", f"{self.key}_{i}.svg")
            s = Svg(THUMB, THUMB)
            draw_thumb(s, self.draw_item(i, alone=True), self.box, face=self.face)
            s.save(t)
            entries.append({"art": rel(p, out), "thumb": rel(t, out)})
        icon = os.path.join(out, "ui", f"cat_{self.key}.svg")
        s = Svg(140, 150)
        dressui.badge(s, 70, 68, 62, dressui.STEP_COLOURS[self.step - 1])
        s.circle(70, 68, 50, fill="#FFFFFF", fill_opacity=0.92)
        # Cut to the white disc: a face or a neck crop would stand out of the round badge.
        rec = Recorder(s)
        draw_thumb(rec, self.draw_item(0, alone=True), self.box, 22, 20, 96, face=self.face)
        rec.emit_inside(Point(70, 68).buffer(50, 32))
        s.save(icon)
        return {"step": self.step, "slot": self.slot, "grid": self.grid, "title": self.title, "icon": rel(icon, out),
                "items": entries}


def cats():
    hair_items = [(figure.draw_hair, (*hair.STYLES[st], hair.palette(col, st))) for st, col in hair.ITEMS]
    return [
        Category(1, 0, "EyeShadow", "Eye shadow", "eyeshadow", [(makeup.eyeshadow, a) for a in makeup.EYESHADOWS],
                 EYES_BOX, face=True),
        Category(1, 1, "Eyes", "Eyes", "eyes", [(makeup.eyes, a) for a in makeup.EYES], EYES_BOX, face=True),
        Category(1, 2, "Blush", "Blush", "blush", [(makeup.blush, a) for a in makeup.BLUSHES], FACE_BOX, face=True),
        Category(1, 3, "Lips", "Lips", "lips", [(makeup.lips, a) for a in makeup.LIPS], MOUTH_BOX),
        Category(2, 4, "Hair", "Hair", "hair", hair_items, HEAD_BOX, face=True),
        Category(2, 5, "Jacket", "Jackets", "jacket", [(gm.jacket, a) for a in (
            ("#8DB8F0", "#5A8AD6", "cropped", "#FFFFFF"), ("#F7A8C8", "#D9609E", "blazer", "#FFFFFF"),
            ("#FFFFFF", "#E2D6EE", "cardigan", "#FFB3D1"), ("#C9B2F7", "#8C62E0", "bomber", "#FFE27A"),
            ("#A9E8D2", "#3FB18A", "cardigan", "#FFFFFF"), ("#FFD49A", "#E8924A", "blazer", "#FFF1A8"))]),
        Category(2, 6, "Dress", "Dresses", "dress", [(gm.dress, a) for a in (
            ("#FFB3D1", "#FF6FA8", "knee", "puff", "dots", "#FFFFFF", "#FFFFFF"),
            ("#D7C6F2", "#9D7BE8", "gown", "straps", "stars", "#FFF3C4", "#FFE27A"),
            ("#BFEBDD", "#5FD0A8", "mini", "cap", None, "#FFFFFF", "#FF8DB8"),
            ("#BFE3FF", "#5A8AD6", "knee", "straps", "hearts", "#FFFFFF", "#FFFFFF"),
            ("#FFD9B8", "#FF9F4A", "mini", "puff", "stripes", "#FFFFFF", "#E0457B"),
            ("#F26E9E", "#B82F63", "gown", "cap", "dots", "#FFD6E7", "#FFE27A"))]),
        Category(2, 7, "Tights", "Tights", "tights", [(gm.tights, a) for a in (
            ("#FFFFFF", "#E6DDEE", "plain"), ("#F7B2D6", "#D9609E", "dots"), ("#3A2B3F", "#241A28", "stars", "#FFE27A"),
            ("#CDB6F7", "#8C62E0", "hearts", "#FFFFFF"), ("#A9E8D2", "#3FB18A", "stripes", "#FFFFFF"),
            ("#FFD49A", "#E8924A", "plain"))]),
        Category(2, 8, "Socks", "Socks", "socks", [(gm.socks, a) for a in (
            ("#FFFFFF", "#E6DDEE", 1150), ("#F7B2D6", "#D9609E", 1090, "stripes"), ("#CDB6F7", "#8C62E0", 1150, "dots"),
            ("#A9E8D2", "#3FB18A", 1060, "hearts"), ("#FFE27A", "#E8B93A", 1150, "stars", "#FFFFFF"),
            ("#A9D6FF", "#4A8FE0", 1060, "stripes"))]),
        Category(3, 9, "Shoes", "Shoes", "shoes", [(gm.shoes, a) for a in (
            ("#FFB3D1", "#FF6FA8", "sneaker", "#E0457B"), ("#BFEBDD", "#5FD0A8", "sneaker", "#3FC49A"),
            ("#B79CF0", "#8D6CD9", "maryjane", "#FFFFFF"), ("#F26E9E", "#B82F63", "maryjane", "#FFE27A"),
            ("#C98A5A", "#8E5A38", "ankle", "#FFE27A"), ("#FFFFFF", "#E2D6EE", "tall", "#F7A8C8"))]),
        Category(3, 10, "Bag", "Bags", "bag", [(acc.bag, a) for a in (
            ("#FFB3D1", "#E0457B", "handbag"), ("#C9B2F7", "#7B4FD6", "heart"), ("#BFEBDD", "#3FB18A", "round"),
            ("#FFD9B8", "#E8924A", "tote"), ("#BFE3FF", "#4A8FE0", "handbag", "#FFE27A"), ("#FFF1A8", "#F2B935", "heart"))]),
        Category(3, 11, "Earrings", "Earrings", "earrings", [(acc.earrings, a) for a in (
            ("#FFE27A", "#E8B93A", "hoop"), ("#FFF6FA", "#E6D6F0", "pearls"), ("#F26E9E", "#B82F63", "heart"),
            ("#A9D6FF", "#4A8FE0", "drop"), ("#FFE27A", "#E8B93A", "star"), ("#C9B2F7", "#7B4FD6", "drop"))],
                 (150, 320, 470, 420), face=True),
        Category(3, 12, "Neklace", "Necklaces", "necklace", [(acc.necklace, a) for a in (
            ("#FFE27A", "#E8B93A", "heart"), ("#FFF6FA", "#E6D6F0", "pearls"), ("#C9B2F7", "#7B4FD6", "gem"),
            ("#F26E9E", "#B82F63", "choker"), ("#A9D6FF", "#4A8FE0", "star"), ("#BFEBDD", "#3FB18A", "gem"))],
                 (256, 470, 364, 590), face=True),
        Category(4, 13, "Hat", "Hats", "hat", [(acc.hat, a) for a in (
            ("#FFE9C2", "#F2C98E", "sunhat"), ("#F26E9E", "#B82F63", "beret"), ("#FFB3D1", "#E0457B", "crown"),
            ("#C9B2F7", "#7B4FD6", "tiara"), ("#BFE3FF", "#4A8FE0", "cap"), ("#FFB3D1", "#FFFFFF", "flowers", "#C9B2F7"))]),
        Category(4, 14, "Glasses", "Glasses", "glasses", [(acc.glasses, a) for a in (
            ("#E0457B", "#FFB3D1", "heart"), ("#7B4FD6", "#C9B2F7", "round"), ("#3A2B3F", "#3A2B3F", "cat", 0.55),
            ("#FFE27A", "#FFB3D1", "star"), ("#4A8FE0", "#BFE3FF", "square"), ("#F2B935", "#8E5A38", "round", 0.6))],
                 FACE_BOX, face=True),
        Category(4, 15, "Held", "In her hand", "held", [(acc.held, a) for a in (
            ("#FF9CC2", "#E0457B", "bouquet"), ("#FFE27A", "#F2B935", "wand"), ("#C9B2F7", "#7B4FD6", "fan"),
            ("#FF8DB8", "#E0457B", "balloon"), ("#BFE3FF", "#4A8FE0", "lollipop"), ("#BFEBDD", "#3FB18A", "parasol"))]),
    ]


def write_backdrops(out):
    items = []
    for i, draw in enumerate(backdrops.ITEMS):
        p = os.path.join(out, "bg", f"bg_{i}.svg")
        backdrops.make(p, draw)
        t = os.path.join(out, "thumbs", f"bg_{i}.svg")
        s = Svg(THUMB, THUMB)
        s.rect(8, 8, 134, 134, r=24, fill="#FFFFFF")
        s.open(transform=f"translate({f(75 - 1080 * 0.07 / 2)},8) scale(0.07)")
        draw(s)
        s.close()
        s.save(t)
        items.append({"art": rel(p, out), "thumb": rel(t, out)})
    icon = os.path.join(out, "ui", "cat_bgs.svg")
    s = Svg(140, 150)
    dressui.badge(s, 70, 68, 62, dressui.STEP_COLOURS[3])
    s.open(transform=f"translate({f(70 - 1080 * 0.045 / 2)},{f(68 - 1920 * 0.045 / 2)}) scale(0.045)")
    backdrops.ITEMS[1](s)
    s.close()
    s.save(icon)
    return {"step": 4, "slot": "Background", "grid": "BGs", "title": "Backdrops", "icon": rel(icon, out), "items": items,
            "ground": backdrops.GROUND}


def write_ui(out):
    d = os.path.join(out, "ui")
    p = lambda name: os.path.join(d, name + ".svg")  # noqa: E731
    dressui.item_frame(p("item_frame"), False)
    dressui.item_frame(p("item_frame_selected"), True)
    tabs = []
    for k in range(4):
        dressui.step_tab(p(f"step_tab_{k + 1}"), k, True)
        tabs.append(rel(p(f"step_tab_{k + 1}"), out))
    dressui.step_tab_selected(p("step_tab_selected"))
    buttons = {}
    for name, make in dressui.BUTTONS.items():
        make(p("btn_" + name))
        buttons[name] = rel(p("btn_" + name), out)
    pieces = ("panel_step_done", "panel_controls", "score_plate", "podium", "crown_badge")
    for name in pieces:
        getattr(dressui, name)(p(name))
    names = {name: rel(p(name), out) for name in ("item_frame", "item_frame_selected")}
    names.update(step_tabs=tabs, step_tab_selected=rel(p("step_tab_selected"), out), buttons=buttons)
    names.update({name: rel(p(name), out) for name in pieces})
    names["backdrop_default"] = "art/dressup/bg/bg_0.svg"
    return names


def write_characters(out):
    characters = []
    for i, c in enumerate(CHARS):
        figure.make_character(out, i, c)
        slots = []
        for k, (name, z) in enumerate(SLOTS):
            start = f"art/dressup/char_{i}/{START[k]}.svg" if k in START else None
            slots.append({"index": k, "name": name, "z": z, "start": start})
        characters.append({"body": f"art/dressup/char_{i}/body.svg", "slots": slots})
    return characters


def make(root):
    out = os.path.join(root, "content", "art", "dressup")
    manifest = {"figure": {"size": [W, H], "feet": figure.FEET_Y}, "characters": write_characters(out),
                "categories": [c.write(out) for c in cats()] + [write_backdrops(out)],
                "opponents": opponents.write(out, lambda p: rel(p, out)), "ui": write_ui(out)}
    with open(os.path.join(out, "manifest.json"), "w") as fh:
        json.dump(manifest, fh, indent=1)
        fh.write("\n")
