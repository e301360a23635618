"""Checks a generated scene before it is written: files exist, references
resolve, component types, their fields and the handlers scenes call exist
in the engine's registry, buttons are finger-sized and nothing on screen is
clipped or covers another control."""

import json
import os
import subprocess

from .names import SCENES
from .ui import HALF_H, HALF_W

MIN_BUTTON_H = 120
# Fields that name the scene to load.
SCENE_FIELDS = ("LoadNextScene", "NextSceneName")
# Objects whose children are laid out or clipped by a control at run time.
SCROLLING = {"ScrollView", "CarouselScrollView"}


# Components with an on-screen rectangle, the first one found names it.
GRAPHICS = ["Image", "Text", "TextField", "ScrollView", "CarouselScrollView"]


class SceneCheckError(Exception):
    pass


def _walk(objects, parent_path="", origin=(0.0, 0.0), on_canvas=False, scrolled=False, active=True):
    for o in objects:
        if "template" in o:  # sound entries: nothing on screen
            continue
        path = parent_path + "/" + o["name"] if parent_path else o["name"]
        pos = o.get("position", [0, 0])
        at = (origin[0] + pos[0], origin[1] + pos[1])
        types = {c.get("type") for c in o.get("components", [])}
        if "Canvas" in types and not on_canvas:  # a canvas lays out in screen pixels wherever it hangs
            at = (0.0, 0.0)
        canvas_here = on_canvas or "Canvas" in types
        live = active and o.get("active", True)
        yield path, o, at, canvas_here, scrolled, live
        yield from _walk(o.get("children", []), path, at, canvas_here, scrolled or bool(types & SCROLLING), live)


def _rect(at, size):
    return (at[0] - size[0] / 2, at[1] - size[1] / 2, at[0] + size[0] / 2, at[1] + size[1] / 2)


def _overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _files(value, out):
    if isinstance(value, str) and (value.startswith("art/") or value.startswith("audio/")):
        out.append(value)
    elif isinstance(value, list):
        for v in value:
            _files(v, out)
    elif isinstance(value, dict):
        for v in value.values():
            _files(v, out)


def _is_colour(value):
    return len(value) in (7, 9) and all(ch in "0123456789abcdefABCDEF" for ch in value[1:])


def _refs(value, out):
    if isinstance(value, dict):
        for v in value.values():
            _refs(v, out)
    elif isinstance(value, list):
        for v in value:
            _refs(v, out)
    elif isinstance(value, str) and value.startswith("#") and not _is_colour(value):
        out.append(value[1:])


def load_registry(binary):
    """The engine's types, fields and handlers, as `makeover --dump-registry` prints them."""
    out = subprocess.run([binary, "--dump-registry"], capture_output=True, text=True, check=True).stdout
    return json.loads(out)["types"]


def _calls(value, out):
    """Every {"target": ..., "handler": ...} binding in a component's fields."""
    if isinstance(value, dict):
        if "target" in value and "handler" in value:
            out.append(value)
        for v in value.values():
            _calls(v, out)
    elif isinstance(value, list):
        for v in value:
            _calls(v, out)


def _handlers(types, registry):
    return {h for t in types if t in registry for h in registry[t]["handlers"]}


def _check_components(where, components, registry, problems):
    for c in components:
        t = c.get("type")
        if t not in registry:
            problems.append("%s: no component type %s" % (where, t))
            continue
        for field in c:
            if field not in ("type", "enabled") and field not in registry[t]["fields"]:
                problems.append("%s: %s has no field %s" % (where, t, field))


def check_registry(doc, nodes, registry):
    problems = []
    for tname, body in doc.get("templates", {}).items():
        _check_components("template " + tname, body.get("components", []), registry, problems)
    by_ref = {}
    for path, o, *_ in nodes:
        types = [c.get("type") for c in o.get("components", [])]
        by_ref[path] = types
        by_ref.setdefault(o["name"], types)
        if "id" in o:
            by_ref["#" + o["id"]] = types
    for path, o, *_ in nodes:
        comps = o.get("components", [])
        _check_components(path, comps, registry, problems)
        calls = []
        _calls(comps, calls)
        for b in calls:
            target = by_ref.get(b["target"]) if isinstance(b["target"], str) else None
            if target is not None and b["handler"] not in _handlers(target, registry):
                problems.append("%s: %s has no handler %s" % (path, b["target"], b["handler"]))
        own = _handlers(by_ref[path], registry)
        for c in comps:
            for state, clip in (c.get("states") or {}).items() if c.get("type") == "Animator" else ():
                for _, handler in clip.get("events", []):
                    if handler not in own:
                        problems.append("%s: animation %s raises %s, which no component here handles"
                                        % (path, state, handler))
    return problems


def check(name, doc, content_dir, registry=None):
    problems = []
    files = []
    _files(doc, files)
    for f in sorted(set(files)):
        if not os.path.isfile(os.path.join(content_dir, f)):
            problems.append("missing file " + f)

    nodes = list(_walk(doc["objects"]))
    ids = [o["id"] for _, o, *_ in nodes if "id" in o]
    dupes = {i for i in ids if ids.count(i) > 1}
    if dupes:
        problems.append("ids used twice: " + ", ".join(sorted(dupes)))
    used = []
    for _, o, *_ in nodes:
        _refs(o.get("components", []), used)
    for r in sorted(set(used) - set(ids)):
        problems.append("no object with id " + r)
    for path, o, *_ in nodes:
        for c in o.get("components", []):
            for field in SCENE_FIELDS:
                if field in c and c[field] not in SCENES:
                    problems.append("%s: %s %s is no scene" % (path, field, c[field]))
    if registry is not None:
        problems += check_registry(doc, nodes, registry)

    buttons = []
    for path, o, at, on_canvas, scrolled, live in nodes:
        comps = {c.get("type"): c for c in o.get("components", [])}
        graphic = next((comps[t] for t in GRAPHICS if t in comps), None)
        if not on_canvas or not graphic:
            continue
        size = graphic.get("size") or graphic.get("viewport")
        if "Button" in comps:
            if size[1] < MIN_BUTTON_H:
                problems.append("%s: a button %d px tall is too small for a finger" % (path, size[1]))
            if live and not scrolled:
                buttons.append((path, _rect(at, size)))
        if scrolled or graphic.get("sprite", "") is None:
            continue
        r = _rect(at, size)
        if r[0] < -HALF_W - 0.5 or r[2] > HALF_W + 0.5 or r[1] < -HALF_H - 0.5 or r[3] > HALF_H + 0.5:
            problems.append("%s: clipped by the screen edge (%g, %g .. %g, %g)" % ((path,) + r))
    for i, (pa, ra) in enumerate(buttons):
        for pb, rb in buttons[i + 1:]:
            if _overlap(ra, rb):
                problems.append("%s and %s overlap" % (pa, pb))
    if problems:
        raise SceneCheckError(name + ":\n  " + "\n  ".join(problems))
