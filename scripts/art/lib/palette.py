"""The colours every family of the art shares (ART_DIRECTION.md's palette)."""

OUTLINE = "#3A2B3F"
MAGENTA = "#E0457B"
VIOLET = "#7B4FD6"
BLUSH = "#F8C8DC"
LAVENDER = "#D7C6F2"
MINT = "#BFEBDD"
PEACH = "#FFD9B8"
SKY = "#BFE3FF"


def mix(c1, c2, t):
    """The colour a fraction `t` of the way from `c1` to `c2` (#RRGGBB)."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))
