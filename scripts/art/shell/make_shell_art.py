#!/usr/bin/env python3
"""Regenerates every SVG under content/art/{shell,flags,characters}.

Usage: python3 scripts/art/shell/make_shell_art.py [repo_root]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import ui  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.abspath(os.path.join(HERE, "..", "..", ".."))
ART = os.path.join(ROOT, "content", "art")


def main():
    ui.make_all(os.path.join(ART, "shell"))
    import effects
    effects.make_all(os.path.join(ART, "effects"))
    try:
        import flags
        flags.make_all(os.path.join(ART, "flags"))
    except ImportError:
        pass
    try:
        import characters
        characters.make_all(os.path.join(ART, "characters"))
    except ImportError:
        pass


if __name__ == "__main__":
    main()
