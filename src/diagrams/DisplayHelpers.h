#pragma once
// Colours and the checked device line of the data-display and triangle-figure painters;
// the kept surface state, labels and fields come from the display frame.
#include "DisplayFrame.h"
#include "DrawPrimitives.h"

namespace Diagrams::Display {

constexpr int kBlue = 0x0000FF;
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// A straight line between device points, `width` device pixels wide; nothing when an end
// is not drawable.
inline void Line(fw::Graphics& g, double x1, double y1, double x2, double y2, int colour, int width) {
    int a, b, c, d;
    if (!ToDevice(x1, a) || !ToDevice(y1, b) || !ToDevice(x2, c) || !ToDevice(y2, d)) return;
    ObjectsModule::DrawLineObj2D(g, a, b, c, d, colour, width, 1, 0, 0);
}

} // namespace Diagrams::Display
