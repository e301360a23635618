#!/usr/bin/python3
"""Stacks the dress-up layers by the manifest's z orders into PNG sheets, for eyeballing.

Usage: /usr/bin/python3 scripts/art/dressup/preview.py [OUTDIR]
Writes, per character, the start look and six outfits (item k of every
category, on backdrop k), so every item is seen on every character; plus
sheets of thumbnails, UI pieces and opponents.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from art.dressup.raster import Canvas  # noqa: E402

CONTENT = os.path.abspath(os.path.join(HERE, "..", "..", "..", "content"))
OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/dressup_preview"
M = json.load(open(os.path.join(CONTENT, "art", "dressup", "manifest.json")))
FW, FH = M["figure"]["size"]


def art(p):
    return os.path.join(CONTENT, p)


def figure_layers(ch, pick):
    """(z, path) for the character with `pick` = {slot: path}; a dress hides the arrived-in clothes."""
    c = M["characters"][ch]
    layers = [(0, c["body"])]
    for slot in c["slots"]:
        path = pick.get(slot["index"], slot["start"])
        if slot["index"] in (17, 18) and 6 in pick:
            path = None
        if path:
            layers.append((slot["z"], path))
    return sorted(layers, key=lambda t: t[0])


def draw_figure(cv, layers, x, y, scale):
    for _, p in layers:
        cv.draw(art(p), x, y, int(FW * scale), int(FH * scale))


def outfit(ch, k):
    pick, bg = {}, None
    for cat in M["categories"]:
        item = cat["items"][k % len(cat["items"])]
        if cat["slot"] == "Background":
            bg = item["art"]
        else:
            pick[cat["slot"]] = item["art"]
    return pick, bg


def figures_sheet():
    for ch in range(len(M["characters"])):
        cv = Canvas(7 * 330, 700, (226, 222, 236, 255))
        draw_figure(cv, figure_layers(ch, {}), 10, 20, 0.5)
        for k in range(6):
            pick, bg = outfit(ch, k)
            cv.draw(art(bg), 340 + k * 330, 0, 394, 700)
            draw_figure(cv, figure_layers(ch, pick), 350 + k * 330, 40, 0.5)
        cv.save(os.path.join(OUT, f"char_{ch}.png"))


def one_category_sheet(cat_index):
    """Every item of one category on the three characters, full size, for close looks."""
    cat = M["categories"][cat_index]
    n = len(cat["items"])
    # Categories played after the dress find the arrived-in clothes gone, as in the game.
    dress = next(i for i, c in enumerate(M["categories"]) if c["slot"] == 6)
    worn = {6: M["categories"][dress]["items"][0]["art"]} if cat_index > dress else {}
    cv = Canvas(n * 320, 3 * 660, (226, 222, 236, 255))
    for ch in range(3):
        for k, item in enumerate(cat["items"]):
            draw_figure(cv, figure_layers(ch, {**worn, cat["slot"]: item["art"]}), k * 320 + 5, ch * 660, 0.5)
    cv.save(os.path.join(OUT, f"cat_{cat['grid']}.png"))


def grid_sheet(name, paths, cell, cols):
    rows = (len(paths) + cols - 1) // cols
    cv = Canvas(cols * (cell + 10), rows * (cell + 10), (200, 200, 210, 255))
    for i, p in enumerate(paths):
        cv.draw(art(M["ui"]["item_frame"]), (i % cols) * (cell + 10), (i // cols) * (cell + 10), cell, cell)
        cv.draw(art(p), (i % cols) * (cell + 10) + 10, (i // cols) * (cell + 10) + 8, cell - 20, cell - 20)
    cv.save(os.path.join(OUT, name))


def ui_sheet():
    ui = M["ui"]
    paths = [ui["item_frame"], ui["item_frame_selected"], ui["step_tab_selected"], ui["score_plate"]] + \
        ui["step_tabs"] + list(ui["buttons"].values()) + [c["icon"] for c in M["categories"]]
    cv = Canvas(1400, 1500, (200, 200, 210, 255))
    x = y = 0
    for p in paths:
        cv.draw(art(p), x, y)
        x += 200 if "step_tab" not in p and "score" not in p and "done" not in p and "continue" not in p else 360
        if x > 1200:
            x, y = 0, y + 200
    cv.draw(art(ui["panel_step_done"]), 0, y + 200, 430, 310)
    cv.draw(art(ui["podium"]), 440, y + 200, 540, 210)
    cv.draw(art(ui["panel_controls"]), 0, y + 520, 540, 260)
    cv.save(os.path.join(OUT, "ui.png"))


def opponents_sheet():
    cv = Canvas(6 * 320, 660, (226, 222, 236, 255))
    for i, group in enumerate(M["opponents"]):
        for k, p in enumerate(group):
            cv.draw(art(p), (i * 2 + k) * 320, 0, FW // 2, FH // 2)
    cv.save(os.path.join(OUT, "opponents.png"))


def main():
    os.makedirs(OUT, exist_ok=True)
    figures_sheet()
    for i in range(len(M["categories"]) - 1):
        one_category_sheet(i)
    grid_sheet("thumbs.png", [it["thumb"] for c in M["categories"] for it in c["items"]], 150, 12)
    ui_sheet()
    opponents_sheet()
    print(OUT)


if __name__ == "__main__":
    main()
