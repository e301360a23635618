"""A spa picture: the shared SVG writer with the spa's own spelling of its
gradients (terse stops, the focal point written out, a linear gradient's units
after its coordinates, ids under a prefix the picture names), in which the
spa's files were first written."""
from art.lib.svg import Spelling, Svg

SPELLING = Spelling(linear_units_first=False, full_stops=False, focus_at_centre=True)


def picture(w, h, ids):
    return Svg(w, h, ids, SPELLING)
