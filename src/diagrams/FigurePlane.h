#pragma once
// The painters of the plane figures built on a horizontal base: the quadrilateral with
// given angles, the trapezium (and parallelogram), the rectangle, the square, the kite,
// the rhombus and the triangle with base and height. Each reads its object's tags with
// their defaults, places itself by scale and origins and draws at once; a figure whose
// numbers give no usable shape draws nothing (or only its usable elements).
//
// The ObjectsModule entry points take the object's text (with or without its "<o>"
// head), so that other painters can draw these figures; the Diagrams ones are the rows
// of the painter table.
#include "DiagramCall.h"

namespace ObjectsModule {

void DrawQuadrilateral2(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin,
                        int xOrigin);
void DrawTrapezium(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin);
void DrawRectangle(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin);
void DrawSquare(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin);
void DrawKite(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin);
void DrawRhombus(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin);
void DrawAreaTriangle(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin,
                      int xOrigin);

} // namespace ObjectsModule

namespace Diagrams {

void PaintQuadrilateral2(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintTrapezium(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintRectangle(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintSquare(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintKite(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintRhombus(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintAreaTriangle(fw::Graphics& g, const DiagramDispatch::Call& call);

} // namespace Diagrams
