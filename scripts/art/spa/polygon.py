"""Point-in-polygon and distance to a polygon's edge, for scattering dots over the face."""
import math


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


def edge_dist(poly, x, y, within=None):
    """The distance from (x, y) to the polygon's nearest edge. With `within`,
    edges whose box is plainly farther than that are not measured (the foam
    grid asks this tens of thousands of times): the answer is the same when it
    is within `within`, and otherwise beyond it."""
    best = 1e9
    reach = None if within is None else within + 1e-6
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if reach is not None and (min(x1, x2) - x > reach or x - max(x1, x2) > reach or
                                  min(y1, y2) - y > reach or y - max(y1, y2) > reach):
            continue
        dx, dy = x2 - x1, y2 - y1
        L = dx * dx + dy * dy
        t = 0 if L == 0 else max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / L))
        px, py = x1 + t * dx, y1 + t * dy
        best = min(best, math.hypot(x - px, y - py))
    return best
