#pragma once
// The angle diagrams of the geometry questions: complementary and supplementary
// angles, angles at a point, vertically opposite angles, parallel lines cut by a
// transversal, and the compass rose with bearings.
#include "DiagramCall.h"

namespace Diagrams {
void PaintCompAngles(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintSuppAngles(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintPointAngles(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintVertOppAngles(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintGeometricLines(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCompass(fw::Graphics& g, const DiagramDispatch::Call& call);
} // namespace Diagrams
