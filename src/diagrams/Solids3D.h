#pragma once
// The canal across a field and the solids drawn in an oblique view: cylinder,
// triangular prisms, the cuboid with its space diagonal, the pyramids on a rectangular
// and on a triangular base, and the prism with a curved end face. Front faces are true
// to size, receding edges go up and to the right, hidden edges are dashed (dashes
// 5 × scale, gaps 3 × scale).
//
// Objects come from saved files: every position is computed in doubles and turned into
// device units through Diagrams::ToDevice; a figure whose corners cannot be placed
// draws nothing, and a mark or label whose position divides by zero is left out.
#include "DiagramCall.h"

namespace ObjectsModule {

// The canal band (no parameter text): top-left corner (x, y) in device units, length
// and width in design units (× scale), stripes dashed dashLength × scale with gaps
// gapLength × scale, "Canal" written on it.
void DrawCanal2(fw::Graphics& g, int row, int x, int y, int length, int width, int scale, int dashLength,
                int gapLength);

} // namespace ObjectsModule

namespace Diagrams {
void PaintCanal(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCylinder(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintTriangularPrism(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintTriPrism2(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCuboid3D(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintPyramid(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintTriPyramid(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintIrregularPrism(fw::Graphics& g, const DiagramDispatch::Call& call);
} // namespace Diagrams
