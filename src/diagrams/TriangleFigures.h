#pragma once
// Figures built from the base-and-angles triangle: similar triangles cut by a parallel
// line, the mirror, canal and shadow figures of similar triangles, the isosceles
// triangle split by its height, the cone on its axial triangle, and the composite
// figures of two right-angled triangles sharing a side.
#include "DiagramCall.h"

namespace ObjectsModule {
// A vertical dimension arrow between two horizontal end bars `width` wide, from y down
// `length`, with a 22 × scale gap in the middle for the label (device units).
void ArrowHeadLabel3(fw::Graphics& g, int row, int x, int y, int length, int width, const QString& label,
                     int scale);
} // namespace ObjectsModule

namespace Diagrams {
void PaintSimilarTriangles(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintSimilarTriangles2(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintSimilarTriangles3(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintSimilarTriangles4(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintPythagTriangle(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintTrigCone(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCompFig2(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCompFig3(fw::Graphics& g, const DiagramDispatch::Call& call);
} // namespace Diagrams
