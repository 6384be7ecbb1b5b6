#pragma once
// The solids of the volume questions: a block of unit cubes in oblique view
// ("CountCube"), and the cube and cuboid drawn as one-cube blocks of their own size
// ("Cube", "Cuboid").
#include "DiagramCall.h"

#include <QString>

namespace ObjectsModule {

// Draws a "CountCube" object from its markup (a leading "<o>CountCube</o>" is read
// past). Keeps the surface's text and pen state as it found it.
void DrawCountCube(fw::Graphics& g, int row, const QString& parameters, int scale, int yOrigin, int xOrigin);

} // namespace ObjectsModule

namespace Diagrams {
void PaintCountCube(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCube(fw::Graphics& g, const DiagramDispatch::Call& call);
void PaintCuboid(fw::Graphics& g, const DiagramDispatch::Call& call);
} // namespace Diagrams
