#pragma once
// The painter of the "Graph" diagram object: one framed box per series of its point
// table (the five choices of a graph question, or the correct one alone), each with
// axes, plotted points, lines, columns or sampled curves, marked points, an inequality
// region, axis titles, intercept marks and scale marks, and after the last box a legend.
//
// Every repaint reads the parameters again and keeps nothing between calls, so the
// screen, the printed page and a copied picture show the same graph. A malformed object
// (read from a saved file) draws nothing for a series whose ranges or frame it cannot
// make, and nothing ever leaves the painter as an exception.
#include "DiagramCall.h"
#include "fw_graphics.h"

#include <QString>

namespace ObjectsModule {

// g, the question row (handed on to the label renderer), the parameters (the object's
// markup after "<o>Graph</o>"), the scale (1 on screen), the device origins.
void DrawGraph(fw::Graphics& g, int questionRow, const QString& params, int scale, int yOrigin, int xOrigin);

} // namespace ObjectsModule

namespace Diagrams {

// The painter table's row of "Graph".
void PaintGraph(fw::Graphics& g, const DiagramDispatch::Call& call);

} // namespace Diagrams
