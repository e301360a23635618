"""The SVG writer every piece of the game's art is drawn with.

Only features the game's rasteriser understands are emitted: paths, basic
shapes, groups with transforms and linear/radial gradients in user-space
pixels or in percentages of the shape's box (plain fractions are ignored by
it, so none are written).
"""
import os
from dataclasses import dataclass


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


@dataclass(frozen=True)
class Spelling:
    """How a picture writes its gradients: the same gradient has two spellings in
    the committed art, and a family keeps the one its files were written in, so
    that regenerating changes no file whose picture did not change."""
    linear_units_first: bool = True  # a linear gradient's gradientUnits before its coordinates, not after
    full_stops: bool = True          # every stop's opacity, a full one too
    focus_at_centre: bool = False    # a radial gradient's fx, fy also where they are its centre


class Svg:
    def __init__(self, w, h, ids=None, spelling=Spelling()):
        """`ids`: one prefix for this picture's gradient ids (by default by kind: lg1, rg2, ...)."""
        self.w, self.h = w, h
        self.ids, self.spelling = ids, spelling
        self.defs = []
        self.body = []
        self._gradients = 0

    def _id(self, kind):
        self._gradients += 1
        return f"{self.ids or kind}{self._gradients}"

    # gradients -----------------------------------------------------------
    def lin(self, x1, y1, x2, y2, stops, transform=None):
        """A linear gradient in user-space pixels; `stops` are (offset 0..1, colour[, opacity])."""
        at = dict(x1=x1, y1=y1, x2=x2, y2=y2)
        if self.spelling.linear_units_first:
            return self._gradient("linearGradient", "lg", dict(gradientUnits="userSpaceOnUse", **at), stops, transform)
        return self._gradient("linearGradient", "lg", dict(**at, gradientUnits="userSpaceOnUse"), stops, transform)

    def box_lin(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        """A linear gradient across the filled shape's own box, top to bottom unless told."""
        return self._gradient("linearGradient", "lg", dict(x1=x1, y1=y1, x2=x2, y2=y2), stops)

    def rad(self, cx, cy, r, stops, fx=None, fy=None, transform=None):
        """A radial gradient in user-space pixels."""
        if self.spelling.focus_at_centre:
            fx, fy = cx if fx is None else fx, cy if fy is None else fy
        at = dict(gradientUnits="userSpaceOnUse", cx=cx, cy=cy, r=r, fx=fx, fy=fy)
        return self._gradient("radialGradient", "rg", at, stops, transform)

    def _gradient(self, tag, kind, at, stops, transform=None):
        gid = self._id(kind)
        head = attrs(id=gid, **at, gradientTransform=transform)
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(f"<{tag} {head}>{st}</{tag}>")
        return f"url(#{gid})"

    def _stop(self, s):
        op = s[2] if len(s) > 2 else (1 if self.spelling.full_stops else None)
        return f'<stop {attrs(offset=f(s[0] * 100) + "%", stop_color=s[1], stop_opacity=op)}/>'

    # shapes --------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def el(self, tag, **kw):
        self.body.append(f"<{tag} {attrs(**kw)}/>")

    def rect(self, x, y, w, h, r=None, **kw):
        """`r`: the corners' radius; None leaves it unsaid, 0 says the corners are square."""
        self.el("rect", x=x, y=y, width=w, height=h, rx=r, ry=r, **kw)

    def circle(self, cx, cy, r, **kw):
        self.el("circle", cx=cx, cy=cy, r=r, **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)

    def line(self, x1, y1, x2, y2, **kw):
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)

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
