#pragma once
// The data displays and counting figures: the probability tree, the stem-and-leaf plot,
// the box plot, the lattice of category pairs, the cross-multiplication layout and the
// rows of shapes whose counts are compared; the rotation and reflection diagrams of the
// transformation questions. Each draws from its own object only.
#include "DiagramCall.h"

namespace Diagrams {
void PaintTreeDiagram(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintConstructStemplot(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintBoxPlot(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintGraphicalRep(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCrossMult(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCompQuan(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintRotation(fw::Graphics& g, const DiagramDispatch::Call& call);
// Reads its wrong choices' cell patterns from the object's ArAns pair ("p1;p2;p3;p4;p5").
void PaintReflection(fw::Graphics& g, const DiagramDispatch::Call& call);
} // namespace Diagrams
