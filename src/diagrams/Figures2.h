#pragma once
// Plane figures of the circle, polygon and transformation diagrams: the outline of
// selected grid squares ("SelectSquares"), the labelled circle and sphere ("Circle"),
// the pentagon and hexagon built from their angles ("Pentagon", "Hexagon"), the ring
// ("Annulus"), the rectangle with semicircles ("CompFig"), the four-sided figure of a
// rectangle and a right triangle ("Quadrilateral") and the gravel paths round a square
// or a rectangle ("GravelPath1", "GravelPath2").
#include "DiagramCall.h"

#include <QString>

namespace ObjectsModule {

// The painters that other painters call with a markup they built; each keeps the
// surface's text and pen state as it found it.
void DrawSelectSquares(fw::Graphics& g, int row, const QString& parameters, int scale, int yOrigin,
                       int xOrigin);
void DrawCircle(fw::Graphics& g, int row, const QString& parameters, int scale, int yOrigin, int xOrigin);

} // namespace ObjectsModule

namespace Diagrams {
void PaintSelectSquares(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCircle(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintPentagon(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintHexagon(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintAnnulus(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCompFig(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintQuadrilateral(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintGravelPath1(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintGravelPath2(fw::Graphics& g, const DiagramDispatch::Call& call);
} // namespace Diagrams
