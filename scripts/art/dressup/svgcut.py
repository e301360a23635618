"""Draw-then-cut: record shapes drawn with the Svg calls, subtract an area.

The rasteriser has no clip paths, yet a single hair layer sits above the body,
so the part of the hair that falls behind the head and shoulders is cut away
geometrically before it is written.  A `Recorder` takes the usual Svg
drawing calls (gradients go straight to the target picture so their ids stay
valid), flattens every shape into polygons and lines, and `emit` writes what is
left outside an area, outlines only along the shape's own edges.
"""
import math
import re

from shapely.geometry import LineString, Polygon
from shapely.ops import unary_union
from shapely import affinity

from art.lib.svg import Svg, f

_NUM = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
_TOKEN = re.compile(rf"[MLHVCSQTAZmlhvcsqtaz]|{_NUM}")


# transforms ---------------------------------------------------------------

def _mul(a, b):
    """a then applied after b: matrices as (a, b, c, d, e, f) like SVG."""
    a0, a1, a2, a3, a4, a5 = a
    b0, b1, b2, b3, b4, b5 = b
    return (a0 * b0 + a2 * b1, a1 * b0 + a3 * b1, a0 * b2 + a2 * b3, a1 * b2 + a3 * b3,
            a0 * b4 + a2 * b5 + a4, a1 * b4 + a3 * b5 + a5)


IDENTITY = (1, 0, 0, 1, 0, 0)


def parse_transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.findall(_NUM, args)]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) > 2 else (0, 0)
            t = (1, 0, 0, 1, cx, cy)
            t = _mul(t, (math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0))
            t = _mul(t, (1, 0, 0, 1, -cx, -cy))
        elif name == "matrix":
            t = tuple(v)
        else:
            raise ValueError("unsupported transform " + name)
        m = _mul(m, t)
    return m


def matrix_text(m):
    return "matrix(" + ",".join(f(v) for v in m) + ")"


# path flattening ----------------------------------------------------------

def _arc(p0, rx, ry, phi, large, sweep, p1, steps=12):
    """Endpoint arc to points (SVG implementation notes, F.6.5)."""
    if rx == 0 or ry == 0:
        return [p1]
    cp, sp = math.cos(math.radians(phi)), math.sin(math.radians(phi))
    dx, dy = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
    x1, y1 = cp * dx + sp * dy, -sp * dx + cp * dy
    rx, ry = abs(rx), abs(ry)
    lam = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry)
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    den = rx * rx * y1 * y1 + ry * ry * x1 * x1
    k = math.sqrt(max(0, num / den)) * (-1 if large == sweep else 1)
    cx1, cy1 = k * rx * y1 / ry, -k * ry * x1 / rx
    cx = cp * cx1 - sp * cy1 + (p0[0] + p1[0]) / 2
    cy = sp * cx1 + cp * cy1 + (p0[1] + p1[1]) / 2

    def ang(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a

    t0 = ang(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry)
    dt = ang((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    out = []
    for i in range(1, steps + 1):
        t = t0 + dt * i / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cp * x - sp * y + cx, sp * x + cp * y + cy))
    return out


def flatten(d, steps=10):
    """Absolute path data (M L C Q A Z) to a list of (points, closed)."""
    toks = _TOKEN.findall(d)
    subs, pts, cur, i, cmd = [], [], (0.0, 0.0), 0, None

    def nums(n):
        nonlocal i
        v = [float(t) for t in toks[i:i + n]]
        i += n
        return v

    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
        if cmd == "M":
            if len(pts) > 1:
                subs.append((pts, False))
            cur = tuple(nums(2))
            pts = [cur]
            cmd = "L"
        elif cmd == "L":
            cur = tuple(nums(2))
            pts.append(cur)
        elif cmd == "C":
            x1, y1, x2, y2, x, y = nums(6)
            p0 = cur
            for k in range(1, steps + 1):
                t = k / steps
                u = 1 - t
                pts.append((u ** 3 * p0[0] + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x,
                            u ** 3 * p0[1] + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y))
            cur = (x, y)
        elif cmd == "Q":
            x1, y1, x, y = nums(4)
            p0 = cur
            for k in range(1, steps + 1):
                t = k / steps
                u = 1 - t
                pts.append((u * u * p0[0] + 2 * u * t * x1 + t * t * x, u * u * p0[1] + 2 * u * t * y1 + t * t * y))
            cur = (x, y)
        elif cmd == "A":
            rx, ry, phi, large, sweep, x, y = nums(7)
            pts += _arc(cur, rx, ry, phi, int(large), int(sweep), (x, y))
            cur = (x, y)
        elif cmd == "Z":
            if len(pts) > 2:
                subs.append((pts, True))
            cur = pts[0] if pts else cur
            pts = []
            cmd = None
        else:
            raise ValueError(f"unsupported path command {cmd!r}")
    if len(pts) > 1:
        subs.append((pts, False))
    return subs


def _ellipse_pts(cx, cy, rx, ry, n=40):
    return [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]


def element_shapes(tag, kw):
    """(points, closed) lists for one recorded element in its own coordinates."""
    if tag == "path":
        return flatten(kw["d"])
    if tag == "circle":
        return [(_ellipse_pts(kw["cx"], kw["cy"], kw["r"], kw["r"]), True)]
    if tag == "ellipse":
        return [(_ellipse_pts(kw["cx"], kw["cy"], kw["rx"], kw["ry"]), True)]
    if tag == "rect":
        x, y, w, h = kw["x"], kw["y"], kw["width"], kw["height"]
        return [([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], True)]
    if tag == "polygon":
        return [([tuple(map(float, p.split(","))) for p in kw["points"].split()], True)]
    raise ValueError("unsupported element " + tag)


def _geo_parts(g, kind):
    if g.is_empty:
        return []
    if isinstance(g, kind):
        return [g]
    if hasattr(g, "geoms"):
        return [p for sub in g.geoms for p in _geo_parts(sub, kind)]
    return []


def _poly_d(poly):
    d = []
    for ring in [poly.exterior] + list(poly.interiors):
        c = list(ring.coords)[:-1]
        d.append("M" + " L".join(f"{f(x)},{f(y)}" for x, y in c) + " Z")
    return " ".join(d)


def _line_d(line):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in line.coords)


def region(d):
    """The area a closed path encloses, for cutting with."""
    return unary_union([Polygon(pts).buffer(0) for pts, closed in flatten(d) if closed])


def area_d(area):
    """Path data for an area (even-odd fill)."""
    return " ".join(_poly_d(p) for p in _geo_parts(area, Polygon))


# recorder -----------------------------------------------------------------

class Recorder(Svg):
    """Takes drawing calls meant for `target`; keeps the shapes for cutting."""

    def __init__(self, target):
        super().__init__(target.w, target.h)
        self.target = target
        self.items = []  # (matrix, tag, attributes)
        self.stack = [IDENTITY]

    def lin(self, *a, **kw):
        return self.target.lin(*a, **kw)

    def rad(self, *a, **kw):
        return self.target.rad(*a, **kw)

    def open(self, transform=None, opacity=None):
        self.stack.append(_mul(self.stack[-1], parse_transform(transform)))

    def close(self):
        self.stack.pop()

    def el(self, tag, **kw):
        m = _mul(self.stack[-1], parse_transform(kw.pop("transform", None)))
        self.items.append((m, tag, kw))

    def add(self, text):
        raise ValueError("raw SVG text cannot be cut")

    def area(self):
        """Union of every filled shape, in picture coordinates."""
        polys = []
        for m, tag, kw in self.items:
            if kw.get("fill") == "none":
                continue
            for pts, closed in element_shapes(tag, kw):
                if closed:
                    polys.append(affinity.affine_transform(Polygon(pts).buffer(0), _shapely(m)))
        return unary_union(polys)

    def emit_inside(self, keep):
        """Writes only what falls inside the area `keep`: a clip the rasteriser can draw."""
        self.emit(keep.buffer(10 * max(self.w, self.h)).envelope.difference(keep))

    def emit(self, cut=None):
        """Writes the recorded shapes to the target, less the area `cut`."""
        s = self.target
        for m, tag, kw in self.items:
            local_cut = affinity.affine_transform(cut, _shapely(_invert(m))) if cut is not None else None
            style = {k: v for k, v in kw.items() if k not in ("d", "cx", "cy", "r", "rx", "ry", "x", "y",
                                                             "width", "height", "points")}
            stroke = {k: v for k, v in style.items() if k.startswith("stroke")}
            fill = {k: v for k, v in style.items() if not k.startswith("stroke")}
            shapes = element_shapes(tag, kw)
            s.open(transform=None if m == IDENTITY else matrix_text(m))
            for pts, closed in shapes:
                if closed and kw.get("fill") != "none":
                    poly = Polygon(pts).buffer(0)
                    kept = poly.difference(local_cut) if local_cut is not None else poly
                    for p in _geo_parts(kept, Polygon):
                        # The polygons carry their own holes, whatever rule the shape was drawn with.
                        s.path(_poly_d(p), fill_rule="evenodd", **{k: v for k, v in fill.items() if k != "fill_rule"})
                    edge = poly.exterior if local_cut is None else poly.exterior.difference(local_cut)
                    if stroke.get("stroke") not in (None, "none"):
                        for ln in _geo_parts(edge, LineString):
                            s.path(_line_d(ln), **{"fill": "none", "stroke_linejoin": "round", **stroke})
                else:
                    line = LineString(pts + ([pts[0]] if closed else []))
                    kept = line.difference(local_cut) if local_cut is not None else line
                    for ln in _geo_parts(kept, LineString):
                        s.path(_line_d(ln), **dict(style, fill="none"))
            s.close()


def _shapely(m):
    a, b, c, d, e, f_ = m
    return [a, c, b, d, e, f_]


def _invert(m):
    a, b, c, d, e, f_ = m
    det = a * d - b * c
    return (d / det, -b / det, -c / det, a / det, (c * f_ - d * e) / det, (b * e - a * f_) / det)

