"""Which clip each entry of the sound controller's lists plays.

Entries the game plays get the clip made for their role; the rest are
filled with fitting generic clips so every list is as long as the scenes
expect. Paths are relative to content/audio/.
"""
import os

from voice import LINES, slug

MIN_LENGTHS = {"BgSounds": 2, "Buttons": 18, "GameSounds": 23, "OtherzSounds": 46,
               "PopupSounds": 5, "TaskSounds": 12, "VoiceSounds": 20}

LOOPED = {"music/track1.wav", "music/track2.wav", "sfx/hand_rub_loop.wav",
          "sfx/foam_rub_loop.wav", "sfx/score_tick.wav"}


def volume(path):
    if path.startswith("music/"):
        return 0.7
    if "loop" in path:
        return 0.8
    if "click" in path or path == "sfx/score_count.wav":
        return 0.9
    return 1.0


def entry(path, name):
    """`name` (the clip's own name) marks an entry the game plays by role; fillers have none."""
    e = {"file": path, "loop": path in LOOPED, "volume": volume(path)}
    if name:
        e["name"] = name
    return e


def _path(clip):
    return "sfx/" + clip + ".wav" if "/" not in clip else clip


def _role(clip):
    return os.path.splitext(os.path.basename(clip))[0]


def fill(named, length, spares):
    """`length` (path, role) pairs: named {index: clip} first, spares cycled in without a role."""
    out, k = [], 0
    for i in range(length):
        if i in named:
            out.append((_path(named[i]), _role(named[i])))
        else:
            out.append((_path(spares[k % len(spares)]), None))
            k += 1
    return out


def build():
    clicks = ["click", "click_soft_1", "click_soft_2", "click_soft_3", "click_soft_4"]
    lists = {
        "BgSounds": fill({0: "music/track1.wav", 1: "music/track2.wav"}, 2, []),
        "Buttons": fill({0: "bubble_pop", 1: "tool_pickup", 2: "pimple_hit", 7: "item_pop",
                         9: "character_swoosh", 14: "item_twinkle", 17: "camera_shutter"},
                        18, clicks + ["bubble_pop"]),
        "GameSounds": fill({4: "pimple_damaged", 14: "claps", 16: "voice/yay.wav",
                            22: "tool_putdown"},
                           23, ["sparkle", "bubble_pop", "whoosh", "chime_1", "item_pop",
                                "extraction_pop", "chime_2", "foundation_pat", "popup_open",
                                "chime_3", "tool_pickup"]),
        "CookingSounds": [],
        "OtherzSounds": fill({9: "extraction_pop", 21: "score_count", 22: "score_tick",
                              23: "chime_1", 24: "next_task", 25: "chime_2", 26: "chime_3",
                              37: "sparkle", 41: "foundation_pat", 42: "cream_squeeze",
                              43: "hand_rub_loop", 44: "whoosh", 45: "foam_rub_loop"},
                             46, ["sparkle", "whoosh", "bubble_pop", "chime_1", "item_pop",
                                  "chime_2", "extraction_pop", "item_twinkle", "chime_3",
                                  "cream_squeeze", "foundation_pat", "pimple_hit"]),
        "ParticlesSounds": [],
        "PopupSounds": fill({3: "popup_open", 4: "popup_close"}, 5,
                            ["popup_open", "popup_close", "whoosh"]),
        "TaskSounds": fill({0: "winner_fanfare", 9: "random_pick", 10: "spa_finished",
                            11: "dressup_ready"},
                           12, ["task_done", "next_task", "sparkle", "chime_2", "random_pick",
                                "spa_finished", "chime_3", "task_done"]),
        "VoiceSounds": [("voice/%s.wav" % slug(t), slug(t)) for t in LINES],
        "SoundManager": fill({}, 6, clicks + ["bubble_pop"]),
    }
    return {name: [entry(p, role) for p, role in pairs] for name, pairs in lists.items()}
