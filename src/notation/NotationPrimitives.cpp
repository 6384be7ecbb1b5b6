#include "NotationPrimitives.h"

#include "AlgebraCompKestal.h"
#include "QuestionsRenderer.h"
#include "fw_numbers.h"

#include <cmath>

namespace NotationDraw {

void VectorLine(fw::Graphics& g, int x1, int y1, int x2, int y2, const QColor& colour, int width) {
    const QColor keptColour = g.ForeColor;
    const double keptW = g.PenWidth, keptH = g.PenHeight;
    g.ForeColor = colour;
    g.PenWidth = width;
    g.PenHeight = width;
    g.DrawLine(x1, y1, x2, y2);
    g.ForeColor = keptColour;
    g.PenWidth = keptW;
    g.PenHeight = keptH;
}

void Dot(fw::Graphics& g, int x, int y, const QColor& colour, int s) {
    const QColor keptColour = g.ForeColor;
    g.ForeColor = colour;
    if (s == 1) {
        g.FillRect(x, y, 1, 1);
    } else {
        // The dot's border, scaled like every pen, lies inside its s x s box and so covers
        // the whole of it: the dot is the filled circle alone, with no one-pixel outline
        // that would print as a hairline ring.
        const double half = s / 2.0;
        g.FillOval(x - half, y - half, s, s);
    }
    g.ForeColor = keptColour;
}

void ArrowLine(fw::Graphics& g, int x1, int y1, int x2, int y2, const QColor& colour, int size, int width) {
    VectorLine(g, x1, y1, x2, y2, colour, width);
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return;
    // The base point lies `size` back from the tip along the line; the two corners lie
    // half the size from the base, at 60 degrees either side of the line's direction.
    const double a = std::atan2(dy, dx);
    const int bx = fw::ToInteger(fw::Round(x2 - size * std::cos(a)));
    const int by = fw::ToInteger(fw::Round(y2 - size * std::sin(a)));
    const int half = size / 2;
    const double sixty = M_PI / 3;
    const int c1x = fw::ToInteger(fw::Round(bx + half * std::cos(a + sixty)));
    const int c1y = fw::ToInteger(fw::Round(by + half * std::sin(a + sixty)));
    const int c2x = fw::ToInteger(fw::Round(bx + half * std::cos(a - sixty)));
    const int c2y = fw::ToInteger(fw::Round(by + half * std::sin(a - sixty)));
    VectorLine(g, c1x, c1y, x2, y2, colour, width);
    VectorLine(g, x2, y2, c2x, c2y, colour, width);
}

void QuadCurve(fw::Graphics& g, QPointF p0, QPointF control, QPointF p2, const QColor& colour, int width) {
    const QColor keptColour = g.ForeColor;
    const double keptW = g.PenWidth, keptH = g.PenHeight;
    g.ForeColor = colour;
    g.PenWidth = width;
    g.PenHeight = width;
    // The same curve as a cubic: each inner control point lies two thirds of the way
    // from its end point to the quadratic's control point.
    const QPointF c1 = p0 + (control - p0) * (2.0 / 3.0);
    const QPointF c2 = p2 + (control - p2) * (2.0 / 3.0);
    g.DrawCurve(p0, c1, c2, p2);
    g.ForeColor = keptColour;
    g.PenWidth = keptW;
    g.PenHeight = keptH;
}

QColor EraseColour() {
    const bool screen = !QuestionsRenderer::The().bPrinting && !AlgebraCompKestal::P().bCopy;
    return screen ? QuestionsRenderer::BackColour() : QColor(255, 255, 255);
}

} // namespace NotationDraw
