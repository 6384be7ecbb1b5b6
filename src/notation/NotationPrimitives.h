#pragma once
// The few vector primitives the renderer draws besides text: a line with its own colour
// and width (it leaves the surface's colour and pen as they were), a dot, an open-headed
// arrow and the quadratic curve of the long-division bracket.
#include "fw_graphics.h"

#include <QColor>

namespace NotationDraw {

// A straight line of `width` pixels in `colour`; the surface's colour and pen are kept.
void VectorLine(fw::Graphics& g, int x1, int y1, int x2, int y2, const QColor& colour, int width);

// A dot centred on (x, y): the single pixel at scale 1, a filled circle s wide otherwise.
// The surface's colour is kept; its pen is not used.
void Dot(fw::Graphics& g, int x, int y, const QColor& colour, int s);

// A line from (x1, y1) to the tip (x2, y2) with an open arrowhead of `size` at the tip.
void ArrowLine(fw::Graphics& g, int x1, int y1, int x2, int y2, const QColor& colour, int size, int width);

// A quadratic curve from p0 to p2 pulled towards `control`, `width` pixels wide; the
// surface's colour and pen are kept.
void QuadCurve(fw::Graphics& g, QPointF p0, QPointF control, QPointF p2, const QColor& colour, int width);

// The colour with which symbols erase part of a figure: the question window's
// background on screen; white in print and in copies for the clipboard.
QColor EraseColour();

} // namespace NotationDraw
