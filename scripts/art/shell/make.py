"""Writes every SVG under content/art/{shell,effects,flags,characters}."""
import os

from art.shell import characters, effects, flags, ui

OWNS = ["content/art/shell", "content/art/effects", "content/art/flags", "content/art/characters"]


def make(root):
    art = os.path.join(root, "content", "art")
    ui.make_all(os.path.join(art, "shell"))
    effects.make_all(os.path.join(art, "effects"))
    flags.make_all(os.path.join(art, "flags"))
    characters.make_all(os.path.join(art, "characters"))
