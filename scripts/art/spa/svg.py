"""Tiny SVG writer for the spa pictures.

Only features the game's rasteriser understands are emitted: shapes, groups,
transforms and gradients in <defs>. Gradient coordinates are always written in
percentages or user-space pixels because plain fractions are ignored there.
"""
import math

OUTLINE = "#3A2B3F"
ACCENT = "#E0457B"
VIOLET = "#7B4FD6"


def f(v):
    """Short number text: 2 decimals, no trailing zeros."""
    if isinstance(v, str):
        return v
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), f(v)))
    return " ".join(out)


class Svg:
    def __init__(self, w, h, prefix="g"):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.prefix = prefix
        self.n = 0

    def _id(self):
        self.n += 1
        return "%s%d" % (self.prefix, self.n)

    # gradients -----------------------------------------------------------
    def lin(self, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=False):
        """stops: list of (offset 0..1, colour[, opacity])."""
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = ['<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>'
             % (gid, f(x1), f(y1), f(x2), f(y2), units)]
        for st in stops:
            op = ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else ""
            s.append('<stop offset="%s%%" stop-color="%s"%s/>' % (f(st[0] * 100), st[1], op))
        s.append("</linearGradient>")
        self.defs.append("".join(s))
        return "url(#%s)" % gid

    def rad(self, stops, cx, cy, r, fx=None, fy=None):
        """Radial gradient in user-space pixels."""
        gid = self._id()
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        s = ['<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">'
             % (gid, f(cx), f(cy), f(r), f(fx), f(fy))]
        for st in stops:
            op = ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else ""
            s.append('<stop offset="%s%%" stop-color="%s"%s/>' % (f(st[0] * 100), st[1], op))
        s.append("</radialGradient>")
        self.defs.append("".join(s))
        return "url(#%s)" % gid

    # shapes --------------------------------------------------------------
    def raw(self, text):
        self.body.append(text)

    def path(self, d, **kw):
        self.body.append('<path d="%s" %s/>' % (d, attrs(kw)))

    def circle(self, cx, cy, r, **kw):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>'
                         % (f(cx), f(cy), f(rx), f(ry), attrs(kw)))

    def rect(self, x, y, w, h, rx=0, **kw):
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" %s/>'
                         % (f(x), f(y), f(w), f(h), f(rx), f(rx), attrs(kw)))

    def line(self, x1, y1, x2, y2, **kw):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>'
                         % (f(x1), f(y1), f(x2), f(y2), attrs(kw)))

    def poly(self, pts, **kw):
        self.body.append('<polygon points="%s" %s/>'
                         % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), attrs(kw)))

    def open(self, **kw):
        self.body.append("<g %s>" % attrs(kw))

    def close(self):
        self.body.append("</g>")

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        with open(path, "w") as fh:
            fh.write(self.text())


def pts_path(pts, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return d + (" Z" if closed else "")


def smooth_path(pts, closed=True, t=0.5):
    """Catmull-Rom through the points, written as cubic Beziers."""
    n = len(pts)
    if closed:
        seq = pts
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[(i + 1) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (" Z" if closed else "")


def bezier_points(segments, steps=24):
    """Samples a list of cubic segments [(p0,c1,c2,p3), ...] into points."""
    out = []
    for p0, c1, c2, p3 in segments:
        for i in range(steps):
            t = i / steps
            a = (1 - t) ** 3
            b = 3 * (1 - t) ** 2 * t
            c = 3 * (1 - t) * t ** 2
            e = t ** 3
            out.append((a * p0[0] + b * c1[0] + c * c2[0] + e * p3[0],
                        a * p0[1] + b * c1[1] + c * c2[1] + e * p3[1]))
    return out


def segs_path(segments):
    p0 = segments[0][0]
    d = "M%s %s" % (f(p0[0]), f(p0[1]))
    for _, c1, c2, p3 in segments:
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p3[0]), f(p3[1]))
    return d + " Z"


def inside(poly, x, y):
    c = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                c = not c
    return c


def edge_dist(poly, x, y):
    best = 1e9
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        L = dx * dx + dy * dy
        t = 0 if L == 0 else max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / L))
        px, py = x1 + t * dx, y1 + t * dy
        best = min(best, math.hypot(x - px, y - py))
    return best


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
