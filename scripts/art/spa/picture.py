"""A spa picture: the shared SVG writer, with its gradients spelt as the spa's
files have always been written (terse stops, focal point spelt out, a linear
gradient's units after its coordinates) and ids of the picture's own, as the
spa layers sit on one another in one scene."""
from art.lib.svg import Spelling, Svg

SPELLING = Spelling(linear_units_first=False, full_stops=False, focus_at_centre=True)


def picture(w, h, ids):
    return Svg(w, h, ids, SPELLING)
