"""Writes every SVG under content/art/spa."""
import os

from art.spa import face, props

OWNS = ["content/art/spa"]


def make(root):
    out = os.path.join(root, "content", "art", "spa")
    os.makedirs(out, exist_ok=True)
    face.make(out)
    props.make(out)
