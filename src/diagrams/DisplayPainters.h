#pragma once
// The data displays of the number and measurement questions: the stepped, temperature
// and inequality number lines, the angle type diagram, the plane figure on a square
// grid, the flower bed, the table and the pie chart; and the dilation and translation
// diagrams on construction grids.
#include "DiagramCall.h"

namespace Diagrams {
void PaintNumberLine2(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintNumberLine3(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintNumberLine(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintAngleType(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintPlaneFig(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintFlowerBed(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintTable(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintPieChart(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintDilation(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintTranslation(fw::Graphics& g, const DiagramDispatch::Call& call);
} // namespace Diagrams
