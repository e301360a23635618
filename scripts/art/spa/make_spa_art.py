#!/usr/bin/env python3
"""Regenerates every SVG under content/art/spa.

Usage: python3 scripts/art/spa/make_spa_art.py [repo_root]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import face  # noqa: E402
import props  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.abspath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "art", "spa")

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    face.make(OUT)
    props.make(OUT)
