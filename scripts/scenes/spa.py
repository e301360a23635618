"""05_Spa: the skin-care treatment on a close-up of the chosen character's face.

World sprites use 192 pixels per unit, so one pixel of the art is one design
pixel: screen pixel (sx, sy) is world ((sx - 540) / 192, (960 - sy) / 192).
The face canvas (1080 x 1280) fills the upper two thirds of the screen, the
tool tray the lower third.

Run on its own (python3 scripts/scenes/spa.py) it writes 05_Spa.json;
scripts/gen_scenes picks up `build` for 05_Spa.
"""

import math
import os
import sys

if __package__ in (None, ""):  # run as a script: make the relative imports work
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    import scenes  # noqa: F401,E402
    __package__ = "scenes"

from . import names, photo  # noqa: E402
from .common import OVERLAY_ID, loading_overlay, scene, tween  # noqa: E402
from .ui import MAGENTA, MINT, SCREEN_H, SCREEN_W, WHITE, art, call, canvas, image, obj, text  # noqa: E402

NAME = names.SPA
NEXT_SCENE = names.DRESSUP
PPU = 192.0
CHARACTERS = 3

ASMR_ID = "asmr"
ASMR = "#" + ASMR_ID

# --- geometry ---------------------------------------------------------------

FACE_W, FACE_H = 1080, 1280
# The face canvas's centre on the screen; the treatment group sits there.
FACE_CENTRE_SCREEN = (540, 640)

SPOTS_PX = [(760, 780), (575, 440), (320, 790)]  # face-canvas pixels, origin top-left
ZONE_PX = 150                                      # side of a spot's hit box
# The face zone of the foam tool: the inner part of the face oval.
FACE_ZONE_PX = (200, 300, 880, 1100)               # left, top, right, bottom

TRAY_SIZE = (1080, 640)
TRAY_TOP = 1280
TRAY_SLOTS = {  # tray pixels
    "opener": (100, 302), "extractor": (256, 302), "cream": (437, 302),
    "foundation": (633, 302), "soap": (892, 172), "sponge": (892, 432)}

PANEL_SIZE = (760, 180)
PANEL_SCREEN = (540, 250)  # below the banner
PANEL_WELLS_X = [110, 290, 470, 650]
PANEL_WELL_Y = 86


def world(sx, sy):
    return ((sx - 540) / PPU, (960 - sy) / PPU)


def face_local(fx, fy):
    """Face-canvas pixels to the local space of the treatment group."""
    return ((fx - FACE_W / 2) / PPU, (FACE_H / 2 - fy) / PPU)


def r4(v):
    return [round(x, 4) for x in v]


# The tools: sprite, size, the tip (pixels, origin top-left), tray slot.
TOOLS = [
    # number, object name, art, size, tip, slot
    (1, "Tool_Opener", "tool_opener", (110, 360), (55, 8), "opener"),
    (2, "Tool_Extractor", "tool_extractor", (110, 380), (55, 38), "extractor"),
    (3, "Tool_Cream", "tool_cream", (160, 380), (80, 14), "cream"),
    (4, "Tool_Soap", "tool_soap", (260, 180), (130, 100), "soap"),
    (5, "Tool_Sponge", "tool_sponge", (240, 180), (120, 92), "sponge"),
    (6, "Tool_Foundation", "tool_foundation", (150, 360), (75, 12), "foundation"),
]

# Where the task handlers put a tool that has hit spot K, in its holder's space.
PLACEMENTS = {
    1: [(-0.561, 0.331), (-1, 1), (-1.425, 0.348)],
    2: [(-1.17, 0.68), (-2.27, 2.6), (-3.8, 0.6)],
    3: [(-1.2, -3.5), (-2.37, -5.43), (-3.58, -3.53)],
    6: [(-1.35, 3.85), (-2.7, 5.75), (-3.85, 4)],
}
# Tool 1 then presses on to these; the opening shows there, so they are what the fit aims at.
TOOL1_TARGETS = [(-0.642, 0.429), (-1.086, 1.109), (-1.482, 0.411)]

SORT_TOOL = 100


def spot_world(k):
    lx, ly = face_local(*SPOTS_PX[k])
    cx, cy = world(*FACE_CENTRE_SCREEN)
    return (cx + lx, cy + ly)


def _line_fit(ps, ss):
    n = len(ps)
    mp, ms = sum(ps) / n, sum(ss) / n
    scale = sum((p - mp) * (s - ms) for p, s in zip(ps, ss)) / sum((p - mp) ** 2 for p in ps)
    return ms - scale * mp, scale


def fit_holder(points):
    """Holder position and per-axis scale that carry the three local points
    onto the three spots (least squares), and the worst miss in pixels."""
    spots = [spot_world(k) for k in range(3)]
    pos, scale = [], []
    for axis in (0, 1):
        h, s = _line_fit([p[axis] for p in points], [q[axis] for q in spots])
        pos.append(h)
        scale.append(s)
    miss = max(((pos[0] + scale[0] * p[0] - q[0]) ** 2 + (pos[1] + scale[1] * p[1] - q[1]) ** 2) ** 0.5 * PPU
               for p, q in zip(points, spots))
    return tuple(pos), tuple(scale), miss


# A tool lands with its tip this close to the spot or closer (pixels).
MAX_TIP_MISS = 40


def tool_frames():
    """For every tool: holder position and scale, and the tool's rest position
    (its holder's space) that puts the picture on its tray slot."""
    out = {}
    for n, name, pic, size, tip, slot in TOOLS:
        if n in PLACEMENTS:
            pos, scale, miss = fit_holder(TOOL1_TARGETS if n == 1 else PLACEMENTS[n])
            if miss > MAX_TIP_MISS:
                raise ValueError("tool %d: the tip misses a spot by %.0f px" % (n, miss))
        else:
            pos, scale, miss = None, (1.0, 1.0), 0.0
        sx, sy = TRAY_SLOTS[slot]
        slot_w = world(sx, TRAY_TOP + sy)
        # The pivot is the tip; the picture's centre is this far from it (world units, y up).
        centre_from_tip = ((size[0] / 2 - tip[0]) / PPU, (tip[1] - size[1] / 2) / PPU)
        tip_w = (slot_w[0] - centre_from_tip[0], slot_w[1] - centre_from_tip[1])
        if pos is None:  # soap and sponge: the holder sits on the slot, the tool at its origin
            pos, rest = tip_w, (0.0, 0.0)
        else:
            rest = ((tip_w[0] - pos[0]) / scale[0], (tip_w[1] - pos[1]) / scale[1])
        out[n] = {"name": name, "pic": pic, "size": size, "tip": tip, "slot": slot_w, "holder": pos,
                  "scale": scale, "rest": rest, "miss": miss}
    return out


# --- small builders ---------------------------------------------------------


def sprite(pic, order, color=None, pivot=None):
    ref = art("spa/%s.svg" % pic)
    if pivot is not None:
        ref = {"file": ref, "pivot": r4(pivot)}
    c = {"type": "SpriteRenderer", "sprite": ref, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def pop(tid, done=None, frm=1.3, duration=0.3, ease="OutBack"):
    """The small pop a picture makes when it is switched on."""
    return tween(tid, "scale", to=1, frm=frm, duration=duration, ease=ease, auto=True, done=done)


def pulse(tid, amount=1.1, duration=0.6):
    return tween(tid, "scale", to=amount, frm=1, duration=duration, ease="InOutSine", loops=-1,
                 loop_type="PingPong", auto=True)


ACTIONS = {"type": "ObjectActions"}


def at_face(fx, fy):
    return r4(face_local(fx, fy)) + [0]


# --- the face and its layers ------------------------------------------------


# The robe's picture, in face-canvas pixels as the art draws it (left, top, right, bottom).
TORSO_BOX = (-140, 1180, 1220, 2800)


def torso(i):
    l, t, rr, b = TORSO_BOX
    return obj("Torso", [sprite("torso_%d" % i, -1)], position=at_face((l + rr) / 2, (t + b) / 2))


def faces():
    # Each face picks its own skin tone for the foundation dabs when it is shown.
    # The turn from 0 to 0 changes nothing: it only calls the tone choice when the face is first shown.
    out = []
    for i in range(CHARACTERS):
        tone = tween("Tone", "rotate", to=0, frm=0, duration=0.02, ease="Linear", auto=True,
                     done=[call("#tone%d_%d" % (k + 1, i), "Activate") for k in range(3)])
        out.append(obj("Face_%d" % i, [sprite("face_%d" % i, 0), tone], children=[torso(i)], active=False,
                       oid="face%d" % i))
    return obj("Characters", children=out)


def spots():
    # The mark on the skin holds the pimple's pictures: covering the mark with
    # foundation hides whatever the spot still shows.
    out = []
    for k in range(3):
        n = k + 1
        out.append(obj("Spot_%d" % n, [sprite("spot_mark", 2)], position=at_face(*SPOTS_PX[k]), oid="spot%d" % n,
                       children=[
                           obj("PimpleFull_%d" % n, [sprite("pimple_full", 3)], oid="pimpleFull%d" % n),
                           obj("PimpleDamage_%d" % n, [
                               sprite("pimple_damage", 3),
                               pop("Pop", call(ASMR, "CheckAll_Pimple_DragItem1"), duration=0.35)],
                               active=False, oid="pimpleDamage%d" % n),
                           # Tool 2's animation ends 0.55 s after the pimple comes out; the pop
                           # lasts longer, so the completion test runs once the tool is still.
                           obj("PimpleExtract_%d" % n, [
                               sprite("pimple_extract", 3),
                               pop("Pop", call(ASMR, "CheckAll_PimpleExtract_DragItem2"), frm=1.6, duration=0.75,
                                   ease="OutElastic")],
                               active=False, oid="pimpleExtract%d" % n),
                       ]))
    return obj("Spots", children=out)


def foundation():
    out = []
    for k in range(3):
        n = k + 1
        tones = [obj("Tone_%d" % i, [sprite("foundation_dab_%d" % i, 4), ACTIONS], active=False, oid="tone%d_%d" % (n, i))
                 for i in range(CHARACTERS)]
        out.append(obj("FoundationBase_%d" % n, [
            pop("Pop", [call(ASMR, "CheckAll_FoundationBaseItems_DragItem6"), call("#stickerTick%d" % n, "Activate")],
                frm=0.4, duration=0.75)],
            children=tones, position=at_face(*SPOTS_PX[k]), active=False, oid="foundation%d" % n))
    return obj("Foundation", children=out)


def cream():
    dabs = [obj("Cream_%d" % (k + 1), [
        sprite("cream_dab", 4),
        pop("Pop", call(ASMR, "CheckAll_CreamItems_DragItem3"), frm=0.3, duration=0.75)],
        position=at_face(SPOTS_PX[k][0], SPOTS_PX[k][1] - 6), active=False, oid="cream%d" % (k + 1))
        for k in range(3)]
    return obj("CreamImages", children=dabs, oid="creamImages")


def soap():
    images = [obj("Soap_%d" % i, [sprite("soap_%d" % i, 6, color="#FFFFFF00")], active=False, oid="soap%d" % i)
              for i in range(4)]
    return obj("SoapImages", children=images, oid="soapImages")


HANDS_WAIT_DROP = 0.9


def hands():
    # The two hands circle against each other, a little out of step.
    r, steps, period = 0.1, 8, 0.8
    left, right = [], []
    for i in range(steps + 1):
        a = 2 * math.pi * i / steps
        t = round(period * i / steps, 4)
        left.append([t, r4((r * math.cos(a), r * math.sin(a), 0))])
        right.append([t, r4((-r * math.cos(a + 0.8), r * math.sin(a + 0.8), 0))])
    rub = {"length": period, "loop": True, "tracks": [
        {"path": "HandLeft", "property": "position", "keys": left},
        {"path": "HandRight", "property": "position", "keys": right}]}
    # They wait lower down, off the cheeks, so the cream stays in sight until
    # the soap is pressed and the rub lifts them onto the face.
    wait = [0, -HANDS_WAIT_DROP, 0]
    return obj("HandsOnFace", [
        {"type": "Animator", "enabled": False, "states": {"Rub": rub}, "defaultState": "Rub"},
        tween("SlideIn", "move", to=[0, 0], frm=[0, -1.6], duration=0.45, ease="OutBack", auto=True)],
        children=[obj("HandLeft", [sprite("hand_left", 7)], position=wait),
                  obj("HandRight", [sprite("hand_right", 7)], position=wait)],
        active=False, oid="hands")


def circles():
    return obj("Circles", children=[
        obj("Circle_%d" % (k + 1), [sprite("target_circle", 8), pulse("Pulse", 1.08, 0.7), ACTIONS],
            position=at_face(*SPOTS_PX[k]), oid="circle%d" % (k + 1)) for k in range(3)])


def zones():
    # Invisible boxes: a tool's tip inside one of them has reached that spot.
    s = ZONE_PX / 160
    out = [obj("Zone_%d" % (k + 1), [sprite("target_circle", 1, color="#FFFFFF00")], position=at_face(*SPOTS_PX[k]),
               scale=[s, s, 1], oid="zone%d" % (k + 1)) for k in range(3)]
    l, t, rr, b = FACE_ZONE_PX
    out.append(obj("FaceZone", [sprite("target_circle", 1, color="#FFFFFF00")],
                   position=at_face((l + rr) / 2, (t + b) / 2), scale=[(rr - l) / 160, (b - t) / 160, 1],
                   oid="faceZone"))
    return obj("Zones", children=out)


# The zoom-out at the end: the face group pulls back to a bust, robe and all,
# then springs forward a little to rest under the task panel, its hair clear of
# the panel. The tray has left by then, so the robe shows where it was.
HAIR_TOP_PX = 10         # the top of the highest hair (the curls) in the face canvas
HAIR_TOP_SCREEN = 214    # where it rests once zoomed out, just under the panel
# The pull-back stays just above 1/sqrt(2): the renderer rasterises a picture
# anew when its drawn scale crosses a half octave, and the face with all its
# layers re-rasterised on one frame stalls it (27 to 57 ms measured).
ZOOM_SCALE = 0.715
FINAL_SCALE = 1.05


def _zoom():
    def centre(total):  # the canvas centre that puts the hair's top at HAIR_TOP_SCREEN
        return HAIR_TOP_SCREEN + (FACE_H / 2 - HAIR_TOP_PX) * total
    first, final = centre(ZOOM_SCALE), centre(ZOOM_SCALE * FINAL_SCALE)
    lift = (first - final) / PPU / ZOOM_SCALE  # in the group's space
    return world(540, first), round(lift, 4), world(540, final)


ZOOM_POSITION, FINAL_LIFT, FINAL_CENTRE = _zoom()


def character():
    comps = [
        tween("VibrateCharacter", "shake", strength=0.05, vibrato=12, duration=0.25, ease="Linear"),
        tween("MoveOut_FinalCharacter", "move", to=[0, FINAL_LIFT], duration=0.45, ease="OutBack"),
        tween("ScaleOut_FinalCharacter", "scale", to=FINAL_SCALE, duration=0.45, ease="OutBack",
              done=[call(ASMR, "PlayFinalParticlesAndSound"), call("#continue", "Activate"),
                    call("#hearts", "Activate"), call("#stars", "Activate"), call(SPA_SHOT, "characteranimation")]),
    ]
    layers = [faces(), spots(), foundation(), cream(),
              obj("DustImages", children=[obj("Dust", [sprite("dust", 5)])], oid="dust"),
              soap(), hands(),
              # Pulses by fading: a picture this big drawn at a new size every frame is rasterised anew.
              obj("FacePrompt", [sprite("face_prompt", 9),
                                 tween("Pulse", "fade", to=0.45, frm=1, duration=0.7, ease="InOutSine", loops=-1,
                                       loop_type="PingPong", auto=True)], active=False, oid="prompt"),
              circles(), zones()]
    return obj("Character", comps, children=layers, oid="character")


def gameplay():
    return obj("GamePlay", [
        tween("MoveOut_Character", "move", to=r4(ZOOM_POSITION), duration=0.7, ease="OutCubic"),
        tween("ScaleOff_Character", "scale", to=ZOOM_SCALE, duration=0.7, ease="OutCubic",
              done=call(ASMR, "ZoomOut_CharacterFinal")),
    ], children=[character()], position=r4(world(*FACE_CENTRE_SCREEN)) + [0], oid="gamePlay")


# --- tools --------------------------------------------------------------------

SEND_OFF = (-6.5, 0)  # tools leave to the left
SEND_OFF_DELAY, SEND_OFF_TIME = 0.25, 0.5


def spot_tool_states(n, f):
    """The press-and-wiggle of tools 2, 3 and 6 at each spot: the tip goes onto
    the spot, the tool presses and rocks, the effect shows, the tool settles
    back where the hit put it."""
    names = {2: ("PimpleExtract_Anim%d", "SetActiveTrue_PimpleExtract%d", "Animate_PimpleExtract%d", 0.3),
             3: ("CreamToolAnimation_%d", "SetActiveTrue_CreamOnPimple%d", "SetEnabledFalse_CreamToolAnimator", 0.35),
             6: ("FoundationBase%d_Animation", "SetActiveTrue_FoundationBase%d", "SetEnabledFalse_FoundationToolAnimator",
                 0.35)}
    state, effect, end, effect_at = names[n]
    length = 0.85
    hx, hy = f["holder"]
    sx, sy = f["scale"]
    base = (1 / sx, 1 / sy, 1)
    press = (base[0] * 1.04, base[1] * 0.9, 1)
    states = {}
    for k in range(3):
        p = PLACEMENTS[n][k]
        sw = spot_world(k)
        q = ((sw[0] - hx) / sx, (sw[1] - hy) / sy)
        pos = [[0, r4((p[0], p[1], 0))], [0.15, r4((q[0], q[1], 0))], [0.7, r4((q[0], q[1], 0))],
               [length, r4((p[0], p[1], 0))]]
        rot = [[0, [0, 0, 0]], [0.25, [0, 0, 7]], [0.4, [0, 0, -7]], [0.55, [0, 0, 5]], [0.7, [0, 0, 0]]]
        scl = [[0, r4(base)], [0.15, r4(press)], [0.6, r4(press)], [0.75, r4(base)]]
        states[state % (k + 1)] = {
            "length": length,
            "tracks": [{"property": "position", "keys": pos}, {"property": "rotation", "keys": rot},
                       {"property": "scale", "keys": scl}],
            "events": [[effect_at, effect % (k + 1) if "%d" in effect else effect],
                       [length, end % (k + 1) if "%d" in end else end]]}
    return states


def cap(f, pic, at_px, handler, oid):
    """A cap on the tool's tip: a still copy that waits with the tool, and the
    animated copy that takes its place and pops off when the tool's turn comes."""
    tip = f["tip"]
    local = ((at_px[0] - tip[0]) / PPU, (tip[1] - at_px[1]) / PPU)
    rest = r4((local[0], local[1], 0))
    off = r4((local[0] + 0.45, local[1] + 0.55, 0))
    pop_off = {"length": 0.6, "tracks": [
        {"property": "position", "keys": [[0, rest], [0.15, r4((local[0] + 0.05, local[1] + 0.2, 0))], [0.6, off]]},
        {"property": "rotation", "keys": [[0, [0, 0, 0]], [0.6, [0, 0, -50]]]},
        {"property": "alpha", "keys": [[0, 1], [0.35, 1], [0.6, 0]]}],
        "events": [[0.6, handler]]}
    label = oid[0].upper() + oid[1:]
    still = obj(label + "Rest", [sprite(pic, SORT_TOOL + 1), ACTIONS], position=rest, oid=oid + "Rest")
    moving = obj(label, [sprite(pic, SORT_TOOL + 1), {"type": "Animator", "states": {"PopOff": pop_off},
                                                      "defaultState": "PopOff"},
                         {"type": "CurrentAnimationCompleted"}, ACTIONS],
                 position=rest, active=False, oid=oid)
    return [still, moving]


def tool(n, f):
    w, h = f["size"]
    tx, ty = f["tip"]
    sx, sy = f["scale"]
    comps = [sprite(f["pic"], SORT_TOOL, pivot=(tx / w, 1 - ty / h)), {"type": "BoxCollider2D"}]
    children = []
    if n in (1, 2, 3, 6):  # the hint sits on the picture's middle, the tool's origin is its tip
        children.append(hint(n, r4(((w / 2 - tx) / PPU, (ty - h / 2) / PPU, 0)), False))
    if n in (2, 3, 6):
        comps += [{"type": "Animator", "enabled": False, "states": spot_tool_states(n, f)},
                  {"type": "CurrentAnimationCompleted"}]
    if n == 4:
        comps.append({"type": "HandDrag"})
    if n == 5:
        comps.append({"type": "SpaDrag"})
    if n == 3:
        children += cap(f, "cap_cream", (80, 44), "CreamCap_AnimationCompleted", "creamCap")
    if n == 6:
        children += cap(f, "cap_foundation", (75, 46), "FoundationCap_AnimationCompleted", "foundationCap")
    return obj(f["name"], comps, children=children, position=r4(f["rest"]) + [0],
               scale=r4((1 / sx, 1 / sy, 1)), oid="tool%d" % n)


def hint(n, position, active, children=None):
    # Over the tool, so it shows on the soap and the sponge too; it rides with
    # the tool, so it never pulses over a slot the tool has left.
    return obj("Hint_%d" % n, [sprite("hint", SORT_TOOL + 2), pulse("Pulse", 1.1, 0.55), ACTIONS], position=position,
               active=active, oid="hint%d" % n, children=children)



def send_off(n, *calls):
    return [tween("MoveOuside_DragItem%d" % n, "move", to=list(SEND_OFF), relative=True, delay=SEND_OFF_DELAY,
                  duration=SEND_OFF_TIME, ease="InBack", done=list(calls))]


def show_circles():
    return [call("#circle%d" % (k + 1), "Activate") for k in range(3)]


def holders(frames):
    sends = {
        1: send_off(1, call(ASMR, "EnableDrag_Item2"), call("#hint2", "Activate"), *show_circles()),
        2: send_off(2, call(ASMR, "EnableDrag_Item3"), call(ASMR, "SetActiveFalse_Icon1"), call("#hint3", "Activate"),
                    call("#creamCapRest", "Deactivate"), call("#creamCap", "Activate"), *show_circles()),
        3: send_off(3, call(ASMR, "SetActive_Item4"), call(ASMR, "SetActiveFalse_Icon2")),
        5: send_off(5, call(ASMR, "SetActiveTrue_Step2"), call(ASMR, "EnableDrag_Item6"), call("#hint6", "Activate"),
                    call("#foundationCapRest", "Deactivate"), call("#foundationCap", "Activate"), *show_circles()),
        # The last tool is gone: the empty tray leaves with it.
        6: send_off(6, call(ASMR, "SetActiveFalse_Icon5"), call("#tray", "Deactivate"),
                    call("#trayLeaving", "Activate")),
    }
    out = []
    for n in range(1, 7):
        f = frames[n]
        sx, sy = f["scale"]
        children = [tool(n, f)]
        if n in (4, 5):  # the soap and the sponge come with their hint
            children.append(hint(n, [0, 0, 0], True))
        out.append(obj("Holder_%d" % n, sends.get(n, []),
                       children=children, position=r4(f["holder"]) + [0], scale=r4((sx, sy, 1)),
                       active=n not in (4, 5), oid="holder%d" % n))
    return obj("Tools", children=out)


# --- tray, steps, celebration ---------------------------------------------------


TRAY_LEAVE_TIME = 0.45


def tray():
    """The tray, and the copy that takes its place to slide down off the screen
    once its last tool has left."""
    centre = r4(world(TRAY_SIZE[0] / 2, TRAY_TOP + TRAY_SIZE[1] / 2)) + [0]
    drop = round((SCREEN_H - TRAY_TOP + 40) / PPU, 4)
    leave = tween("Leave", "move", to=[0, -drop], relative=True, duration=TRAY_LEAVE_TIME, ease="InBack",
                  auto=True, done=call("#trayLeaving", "Deactivate"))
    return [obj("Tray", [sprite("tray", 10), ACTIONS], position=centre, oid="tray"),
            obj("TrayLeaving", [sprite("tray", 10), leave, ACTIONS], position=centre, active=False,
                oid="trayLeaving")]


def panel_local(px):
    return r4(((px - PANEL_SIZE[0] / 2) / PPU, (PANEL_SIZE[1] / 2 - PANEL_WELL_Y) / PPU)) + [0]


ICON_ON = 0.25


def step_icon(n, well):
    comps = [sprite("icon_%d" % n, 21),
             tween("ScaleOff_Icon%d" % n, "scale", to=0.78, duration=0.25, ease="OutQuad")]
    if n <= 3:
        nxt = call(ASMR, "SetActiveTrue_Icon%d" % (n + 1)) if n < 3 else call("#icon4", "Activate")
        comps.append(tween("ScaleOn_Icon%d" % n, "scale", to=1, frm=0, duration=ICON_ON, ease="OutBack", done=nxt))
    elif n == 4:
        # The scene shows icon 4 itself; once it is in, tool 1 is ready.
        comps += [ACTIONS,
                  tween("ScaleOn_Icon4", "scale", to=1, frm=0, duration=ICON_ON, ease="OutBack", auto=True,
                        done=[call(ASMR, "EnableDrag_Item1"), call("#hint1", "Activate")])]
    else:
        comps.append(tween("ScaleOn_Icon5", "scale", to=1, frm=0, duration=ICON_ON, ease="OutBack", delay=0.2,
                           auto=True))
    icon = obj("Icon_%d" % n, comps, position=panel_local(PANEL_WELLS_X[well]), active=n == 5, oid="icon%d" % n)
    tick = obj("Tick_%d" % n, [sprite("tick", 22), pop("Pop", frm=0, duration=0.3)],
               position=r4([a + b for a, b in zip(panel_local(PANEL_WELLS_X[well]), (0.17, -0.17, 0))]),
               active=False, oid="tick%d" % n)
    return icon, tick


def steps():
    step1 = []
    for n in range(1, 5):
        step1 += list(step_icon(n, n - 1))
    icon5, tick5 = step_icon(5, 0)
    # Step 2 has one task; stickers keep the other wells from looking like tasks still to come.
    # Each sticker stands for a foundation spot and is ticked when that spot is done.
    stickers = []
    for i, pic, tint, tilt in ((1, "heart", "#F58AB5", -8), (2, "sparkle", "#F5C542", 0), (3, "star", "#B9A0F0", 8)):
        at = panel_local(PANEL_WELLS_X[i])
        stickers += [obj("Sticker_%d" % i, [sprite(pic, 21, color=tint)], position=at, rotation=tilt, scale=1.1),
                     obj("StickerTick_%d" % i, [sprite("tick", 22), pop("Pop", frm=0, duration=0.3), ACTIONS],
                         position=r4([a + b for a, b in zip(at, (0.17, -0.17, 0))]), active=False,
                         oid="stickerTick%d" % i)]
    centre = r4(world(*PANEL_SCREEN)) + [0]
    return obj("Steps", children=[
        obj("Step_1", [sprite("steps_panel", 20),
                       tween("ScaleOn", "scale", to=1, frm=0.6, duration=0.35, ease="OutBack", auto=True,
                             done=call(ASMR, "SetActiveTrue_Icon1"))],
            children=step1, position=centre, active=False, oid="step1"),
        obj("Step_2", [sprite("steps_panel", 20), pop("ScaleOn", frm=0.6, duration=0.35)],
            children=[icon5, tick5] + stickers, position=centre, active=False, oid="step2"),
    ])


def celebration():
    common = {"maxParticles": 60, "duration": 1, "loop": False, "rateOverTime": 0, "startLifetime": [1.2, 1.8],
              "startSpeed": [2.5, 5], "startRotation": [0, 360], "angularVelocity": [-180, 180],
              "gravity": [0, -3], "direction": 90, "spread": 300, "radius": 0.4, "fadeOut": True,
              "sizeOverLife": [1, 0.6], "sortingOrder": 200}

    def system(pic, count, size, seed, play_on_awake, colors):
        return dict(common, type="ParticleSystem", sprite=art("spa/%s.svg" % pic), bursts=[[0, count]],
                    startSize=size, seed=seed, playOnAwake=play_on_awake, startColors=colors)

    gold, magenta, violet, pink, sky = "#F5C542", "#E0457B", "#7B4FD6", "#F58AB5", "#8CCBFF"
    return obj("Celebration", [system("sparkle", 30, [0.25, 0.45], 7, False, [gold, "#FFFFFF", sky])], children=[
        obj("Hearts", [system("heart", 14, [0.25, 0.4], 11, True, [magenta, pink]), ACTIONS], active=False,
            oid="hearts"),
        obj("Stars", [system("star", 14, [0.22, 0.38], 13, True, [gold, violet]), ACTIONS], active=False,
            oid="stars"),
    ], position=[0, round(FINAL_CENTRE[1], 4), 0], oid="celebration")


def continue_button():
    return obj("ContinueCanvas", [canvas(10)], children=[
        obj("Continue", [image(art("spa/btn_continue.svg"), (600, 200)),
                         {"type": "Button", "onClick": [call(ASMR, "ContinueButtonClciked")]},
                         {"type": "ButtonClickSound", "clip": 0},  # as every button of the game
                         ACTIONS, pop("Pop", frm=0.5, duration=0.35)],
            # The word sits left of the arrow's circle; it fits its box, so it keeps to one line
            # at every size of the pop.
            children=[obj("Word", [text("CONTINUE", (440, 110), font="display", font_size=68, color=WHITE)],
                          position=(-60, 4))],
            position=(0, -640), active=False, oid="continue")])


# The soap's prompt sits in the empty well under the soap (screen pixels; the
# well spans x 734 to 1050): the dial and the word side by side, both inside it.
HOLD_DIAL_SCREEN = (814, 1712)
HOLD_WORD_SCREEN = (962, 1714)
HOLD_DIAL = (140, 140)


def canvas_at(sx, sy):
    return (sx - SCREEN_W / 2, SCREEN_H / 2 - sy)


def hold_prompt():
    """On a canvas above the world: while the soap waits, a pulsing dial whose
    foam rises as the soap is held, and the word that says what to do."""
    dial = obj("HoldDial", [pulse("Pulse", 1.08, 0.55)], children=[
        obj("HoldRing", [image(art("spa/hold_ring.svg"), HOLD_DIAL, raycast=False)]),
        obj("HoldFoam", [image(art("spa/hold_foam.svg"), HOLD_DIAL, raycast=False, fill="Vertical")], oid="holdGauge"),
        obj("HoldFinger", [image(art("spa/hold_hand.svg"), HOLD_DIAL, raycast=False)]),
    ], position=canvas_at(*HOLD_DIAL_SCREEN))
    word = obj("HoldWord", [text("HOLD", (150, 80), font="display", font_size=44, color=MAGENTA)],
               position=canvas_at(*HOLD_WORD_SCREEN))
    return obj("HoldCanvas", [canvas(5), {"type": "SoapHoldPrompt", "Soap": "#holder4", "Prompt": "#holdPrompt",
                                          "Gauge": "#holdGauge"}],
               children=[obj("HoldPrompt", children=[dial, word], active=False, oid="holdPrompt")])


def controller(frames):
    names = [frames[n]["name"] for n in range(1, 7)]
    return obj("ASMR", [{
        "type": "ASMR",
        "GamePlay": "#gamePlay",
        "CharacterObj": "#character",
        "Characters": ["#face%d" % i for i in range(CHARACTERS)],
        "Items": ["#holder%d" % n for n in range(1, 7)],
        "DragItems": ["#tool%d" % n for n in range(1, 7)],
        "DragItems_Name": names,
        "DragItem_TargetOjects": ["#zone1", "#zone2", "#zone3", "#faceZone"],
        "CurrentDragItem_Pivot": "#pivot",
        "DragItems_Indications": ["#hint%d" % n for n in range(1, 7)],
        "CreamCap": "#creamCap",
        "FoundationCap": "#foundationCap",
        "Steps": ["#step1", "#step2"],
        "Step1_icons": ["#icon%d" % n for n in range(1, 5)],
        "Step1_iconsTicks": ["#tick%d" % n for n in range(1, 5)],
        "Step2_icons": ["#icon5"],
        "Step2_iconsTicks": ["#tick5"],
        "DustImages_Obj": "#dust",
        "CreamImages_Obj": "#creamImages",
        "HandsOnFace_Obj": "#hands",
        "SoapImages_Obj": "#soapImages",
        "Pimples_Objs": ["#spot%d" % k for k in range(1, 4)],
        "PimplesFull_Objs": ["#pimpleFull%d" % k for k in range(1, 4)],
        "PimplesDamage_Objs": ["#pimpleDamage%d" % k for k in range(1, 4)],
        "PimplesExtract_Objs": ["#pimpleExtract%d" % k for k in range(1, 4)],
        "CreamOnFace_Objs": ["#cream%d" % k for k in range(1, 4)],
        "SoapImages_Objs": ["#soap%d" % i for i in range(4)],
        "FoundationBase_Objs": ["#foundation%d" % k for k in range(1, 4)],
        "PimpleCirlces": ["#circle%d" % k for k in range(1, 4)],
        "Face_CircleIndication": "#prompt",
        "TaskParticles": ["#celebration"],
        "LoadingObj": "#" + OVERLAY_ID,
    }], oid=ASMR_ID)


# --- a photo of the finished face --------------------------------------------------

SPA_SHOT = "#spaShot"


def finished_face_photo():
    """The plain camera under the finished face: a long soft flash, hearts, then
    the saved popup; closing it brings the camera and the continue button back."""
    bar = obj("PhotoBar", [], children=[
        obj("CameraButton", [image(art("photo/btn_camera.svg"), (250, 132)),
                             {"type": "Button", "onClick": [call(SPA_SHOT, "CameraButtonClicked")]}],
            position=(0, -855))], active=False, oid="spaPhotoBar")
    popup = photo.plain_saved_popup("spa", [call(SPA_SHOT, "GotoGamePlayScene")], "spaAlbum")
    layer = obj("PhotoCanvas", [canvas(30)], children=[
        bar, photo.photo_hearts("spaHearts", position=(0, 300)), photo.flash("spaFlash", color="#FFFFFF5C"), popup])
    shot = obj("SpaShot", [
        {"type": "AudioSource", "clip": "audio/sfx/camera_shutter.wav"},
        {"type": "TakeScreenshot",
         "ImageSavePopup": "#spaPopup", "blink": "#spaFlash", "DuringCaptreItemActive": ["#continue", "#spaPhotoBar"],
         "GameName": photo.ALBUM_NAME, "ScreenShotName": photo.SHOT_PREFIX, "capturesound": "#spaShot",
         "FinalParticles": ["#spaHearts"], "ScreenShotBar": "#spaPhotoBar"}], oid="spaShot")
    return [layer, shot, photo.album_panel("spa")]


def build():
    frames = tool_frames()
    objects = [
        obj("Background", [sprite("bg_spa", -100)]),
        gameplay(),
        *tray(),
        steps(),
        holders(frames),
        obj("DragPivot", oid="pivot"),
        celebration(),
        controller(frames),
        continue_button(),
        hold_prompt(),
        *finished_face_photo(),
    ]
    doc = scene(objects, MINT, loading_overlay(NEXT_SCENE, 1.0, active=False))
    doc["pixelsPerUnit"] = PPU
    return doc


def _write_all():
    import json
    from .check import SceneCheckError, check
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    content = os.path.join(root, "content")
    for f in tool_frames().values():
        print("%-16s holder (%.3f, %.3f) scale (%.3f, %.3f)  tip misses a spot by %.0f px at most"
              % ((f["name"],) + tuple(f["holder"]) + tuple(f["scale"]) + (f["miss"],)))
    for name, doc in ((NAME, build()),):
        try:
            check(name, doc, content)
        except SceneCheckError as e:
            print("spa.py: " + str(e), file=sys.stderr)
            return 1
        path = os.path.join(content, "scenes", name + ".json")
        with open(path + ".tmp", "w", encoding="utf-8") as out:
            out.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")
        os.replace(path + ".tmp", path)
        print("wrote content/scenes/%s.json" % name)
    return 0


if __name__ == "__main__":
    sys.exit(_write_all())
