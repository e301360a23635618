"""Tiny helpers for writing the shell's SVG art.

Only features the game's rasteriser understands are emitted: paths, basic
shapes, groups with transforms and linear/radial gradients in user-space
pixels (fractional gradient coordinates are ignored by it, so none are used).
"""
import math
import os
import random

OUTLINE = "#3A2B3F"
MAGENTA = "#E0457B"
VIOLET = "#7B4FD6"
BLUSH = "#F8C8DC"
LAVENDER = "#D7C6F2"
MINT = "#BFEBDD"
PEACH = "#FFD9B8"
SKY = "#BFE3FF"


def f(v):
    """Short number text: keeps files small and diffs stable."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{f(v)}"')
    return " ".join(out)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, base="g"):
        self._ids += 1
        return f"{base}{self._ids}"

    # gradients -----------------------------------------------------------
    def lin(self, x1, y1, x2, y2, stops, transform=None):
        gid = self.uid("lg")
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'{attrs(x1=x1, y1=y1, x2=x2, y2=y2, gradientTransform=transform)}>{st}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, cx, cy, r, stops, fx=None, fy=None, transform=None):
        gid = self.uid("rg")
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'{attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientTransform=transform)}>{st}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(s):
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        return f'<stop offset="{f(off * 100)}%" stop-color="{col}" stop-opacity="{f(op)}"/>'

    # shapes --------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def el(self, tag, **kw):
        self.body.append(f"<{tag} {attrs(**kw)}/>")

    def rect(self, x, y, w, h, r=0, **kw):
        self.el("rect", x=x, y=y, width=w, height=h, rx=r if r else None, ry=r if r else None, **kw)

    def circle(self, cx, cy, r, **kw):
        self.el("circle", cx=cx, cy=cy, r=r, **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)

    def path(self, d, **kw):
        self.el("path", d=d, **kw)

    def polygon(self, pts, **kw):
        self.el("polygon", points=" ".join(f"{f(x)},{f(y)}" for x, y in pts), **kw)

    def open(self, transform=None, opacity=None):
        self.body.append(f"<g {attrs(transform=transform, opacity=opacity)}>")

    def close(self):
        self.body.append("</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n')
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.text())


# path builders -----------------------------------------------------------

def rrect_path(x0, y0, x1, y1, tl=0, tr=0, br=0, bl=0):
    """Rectangle with a separate radius per corner (0 = square corner)."""
    d = [f"M{f(x0 + tl)},{f(y0)}", f"L{f(x1 - tr)},{f(y0)}"]
    if tr:
        d.append(f"A{f(tr)},{f(tr)} 0 0 1 {f(x1)},{f(y0 + tr)}")
    d.append(f"L{f(x1)},{f(y1 - br)}")
    if br:
        d.append(f"A{f(br)},{f(br)} 0 0 1 {f(x1 - br)},{f(y1)}")
    d.append(f"L{f(x0 + bl)},{f(y1)}")
    if bl:
        d.append(f"A{f(bl)},{f(bl)} 0 0 1 {f(x0)},{f(y1 - bl)}")
    d.append(f"L{f(x0)},{f(y0 + tl)}")
    if tl:
        d.append(f"A{f(tl)},{f(tl)} 0 0 1 {f(x0 + tl)},{f(y0)}")
    d.append("Z")
    return " ".join(d)


def star_path(cx, cy, r_out, r_in, points=4, rot=-90):
    """Star with curved-in sides: a sparkle when points=4."""
    d = []
    n = points * 2
    for i in range(n + 1):
        a = math.radians(rot + i * 360 / n)
        r = r_out if i % 2 == 0 else r_in
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        if i == 0:
            d.append(f"M{f(x)},{f(y)}")
        elif i % 2 == 1:
            # control point pulled to the centre gives the soft sparkle waist
            d.append(f"Q{f(cx + r_in * 0.35 * math.cos(a))},{f(cy + r_in * 0.35 * math.sin(a))} ")
        else:
            d[-1] += f"{f(x)},{f(y)}"
    return " ".join(d) + " Z"


def heart_path(cx, cy, s):
    """Heart of width about 2*s centred near (cx, cy)."""
    return (f"M{f(cx)},{f(cy + s * 0.9)} "
            f"C{f(cx - s * 0.25)},{f(cy + s * 0.65)} {f(cx - s)},{f(cy + s * 0.2)} {f(cx - s)},{f(cy - s * 0.3)} "
            f"C{f(cx - s)},{f(cy - s * 0.8)} {f(cx - s * 0.35)},{f(cy - s * 0.95)} {f(cx)},{f(cy - s * 0.5)} "
            f"C{f(cx + s * 0.35)},{f(cy - s * 0.95)} {f(cx + s)},{f(cy - s * 0.8)} {f(cx + s)},{f(cy - s * 0.3)} "
            f"C{f(cx + s)},{f(cy + s * 0.2)} {f(cx + s * 0.25)},{f(cy + s * 0.65)} {f(cx)},{f(cy + s * 0.9)} Z")


def arc_path(cx, cy, r, a0, a1):
    """Circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large} 1 {f(x1)},{f(y1)}"


def rng(seed):
    return random.Random(seed)


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom curve through the points, as cubic Bezier path data."""
    pts = list(points)
    n = len(pts)
    if n < 2:
        return ""
    d = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        t = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)
