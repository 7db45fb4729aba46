#!/usr/bin/env python3
"""Builds the small TrueType font that holds the loop glyph of the animation panel at U+E800.

The glyph is two arrows chasing each other round a circle: a thick arc over the top and one under
the bottom, each ending in an arrowhead that points counter-clockwise.
"""

import argparse
import math

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNITS_PER_EM = 1000
ASCENT = 800
DESCENT = 200
ADVANCE = 1000
LOOP_CODE_POINT = 0xE800

CENTRE = (500.0, 330.0)
OUTER_RADIUS = 300.0
INNER_RADIUS = 200.0
HEAD_HALF_WIDTH = 110.0
HEAD_LENGTH = 140.0
ARC_STEP_DEGREES = 3.0


def point(radius, degrees):
    angle = math.radians(degrees)
    return (CENTRE[0] + radius * math.cos(angle), CENTRE[1] + radius * math.sin(angle))


def arc(radius, start, end):
    count = max(1, math.ceil(abs(end - start) / ARC_STEP_DEGREES))
    return [point(radius, start + (end - start) * i / count) for i in range(count + 1)]


def signed_area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def draw_contour(pen, points):
    # TrueType fills clockwise outer contours.
    if signed_area(points) > 0:
        points = list(reversed(points))
    points = [(round(x), round(y)) for x, y in points]
    pen.moveTo(points[0])
    for p in points[1:]:
        pen.lineTo(p)
    pen.closePath()


def draw_arrow(pen, start, end):
    """An arc band from start to end degrees (counter-clockwise) with its head at the end."""
    # The band runs a little under the head so that no seam shows between the two contours.
    band_end = end + 2.0
    draw_contour(pen, arc(OUTER_RADIUS, start, band_end) + arc(INNER_RADIUS, band_end, start))
    middle = (OUTER_RADIUS + INNER_RADIUS) / 2
    angle = math.radians(end)
    tangent = (-math.sin(angle), math.cos(angle))
    base_centre = point(middle, end)
    tip = (base_centre[0] + HEAD_LENGTH * tangent[0], base_centre[1] + HEAD_LENGTH * tangent[1])
    draw_contour(pen, [point(middle - HEAD_HALF_WIDTH, end), point(middle + HEAD_HALF_WIDTH, end), tip])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--family", required=True)
    parser.add_argument("output")
    arguments = parser.parse_args()

    loop = TTGlyphPen(None)
    draw_arrow(loop, 25.0, 150.0)
    draw_arrow(loop, 205.0, 330.0)
    glyphs = {".notdef": TTGlyphPen(None).glyph(), "loop": loop.glyph()}

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap({LOOP_CODE_POINT: "loop"})
    builder.setupGlyf(glyphs)
    glyf = builder.font["glyf"]
    builder.setupHorizontalMetrics({name: (ADVANCE, getattr(glyf[name], "xMin", 0)) for name in glyphs})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": arguments.family, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT)
    builder.setupPost()
    # A fixed time stamp keeps the file the same from one build to the next.
    builder.updateHead(created=0, modified=0)
    builder.font.recalcTimestamp = False
    builder.save(arguments.output)


if __name__ == "__main__":
    main()
