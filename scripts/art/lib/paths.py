"""Path data builders: the shapes the art is drawn from, as SVG path text."""
import math

from art.lib.svg import f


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


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    """The corners of a straight-sided star, for a polygon."""
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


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


def smooth(points, closed=True, tension=1.0, sep=","):
    """Catmull-Rom curve through the points, as cubic Bezier path data; `sep`
    goes between a point's x and y (the spa's pictures use a space)."""
    pts = list(points)
    n = len(pts)
    if n < 2:
        return ""
    d = [f"M{f(pts[0][0])}{sep}{f(pts[0][1])}"]
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        t = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d.append(f"C{f(c1[0])}{sep}{f(c1[1])} {f(c2[0])}{sep}{f(c2[1])} {f(p2[0])}{sep}{f(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def bezier_points(segments, steps=24):
    """Samples a list of cubic segments [(p0, c1, c2, p3), ...] into points."""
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
    """Closed path data through cubic segments [(p0, c1, c2, p3), ...], numbers apart by spaces."""
    p0 = segments[0][0]
    d = "M%s %s" % (f(p0[0]), f(p0[1]))
    for _, c1, c2, p3 in segments:
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p3[0]), f(p3[1]))
    return d + " Z"
