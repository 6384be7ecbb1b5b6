#pragma once
// The two triangle painters on which most triangle-based diagrams are built: the
// triangle from three sides ("DrawTriangle") and the triangle from a base and its two
// base angles ("CongruentDegreeTriangle"), with their labels, marks and letters.
// Their geometry passes between them as returned values, never through shared state.
#include "DiagramCall.h"

#include <optional>

namespace ObjectsModule {

// What the three-sides painter found: the signed horizontal offset of the apex from
// the first vertex (device units, before any flip) and the angle at that vertex.
struct ThreeSides {
    double adj = 0;
    double vertexB = 0; // radians
};

// Draws a "DrawTriangle" object; nothing (and no result) when its sides do not make a
// triangle. The line width stands between the two origins, as callers pass it.
std::optional<ThreeSides> DrawTriangle(fw::Graphics& g, int row, const DiagramDispatch::TagReader& tags,
                                       int scale, int yOrigin, int lineWidth, int xOrigin);

// What the base-and-angles painter drew: vertex B after every shift, the base length
// and the apex offsets (device units, before the flips are applied).
struct BaseAndAngles {
    int x0 = 0, y0 = 0;
    double a = 0;
    double newHor = 0, newVer = 0;
    double vertexB = 0;
};

// Draws a "CongruentDegreeTriangle" object (its head may be included in the text).
std::optional<BaseAndAngles> DrawCongruentDegreeTriangle(fw::Graphics& g, int row, const QString& parameters,
                                                         int scale, int yOrigin, int xOrigin);

} // namespace ObjectsModule

namespace Diagrams {
void PaintDrawTriangle(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCongruentDegreeTriangle(fw::Graphics& g, const DiagramDispatch::Call& call);
} // namespace Diagrams
