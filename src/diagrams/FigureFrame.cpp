/*
 * Gives the figure painters their shared drawing and angle helpers. A design value becomes a
 * device position through Place, and the drawing helpers convert each double with ToDevice before
 * they call a primitive. Nothing is kept between calls, and one failed coordinate leaves the whole
 * element undrawn.
 */
#include "FigureFrame.h"

#include "DrawPrimitives.h"
#include "EquationObjects.h"
#include "UF_words.h"

#include <algorithm>
#include <cmath>

namespace Diagrams::Figure {

Place::Place(const DiagramDispatch::Call& c) : Place(c.row, c.scale, c.yOrigin, c.xOrigin) {}

// A scale of 0 or less becomes 1, so X(5) with xOrigin 20 and scale 0 gives 25.
Place::Place(int row_, int scale, int yOrigin_, int xOrigin_)
    : row(row_), s(std::max(1, scale)), yOrigin(yOrigin_), xOrigin(xOrigin_) {}

QString Centred(const QString& text) {
    return QStringLiteral("#c") + text + QStringLiteral("#c");
}

QString Ending(const QString& text) {
    return QStringLiteral("#f") + text + QStringLiteral("#f");
}

bool Label(fw::Graphics& g, int row, const QString& text, double x, double y, int scale) {
    int ix, iy;
    if (text.isEmpty() || !ToDevice(x, ix) || !ToDevice(y, iy)) return false;
    EquationObjects::Txt(g, row, text, ix, iy, scale);
    return true;
}

void Line(fw::Graphics& g, double x1, double y1, double x2, double y2, int scale, int colour) {
    int a, b, c, d;
    if (!ToDevice(x1, a) || !ToDevice(y1, b) || !ToDevice(x2, c) || !ToDevice(y2, d)) return;
    // The ends already include scale and origins, so the primitive gets scale 1 and origins 0; the
    // real scale serves only as the width.
    ObjectsModule::DrawLineObj2D(g, a, b, c, d, colour, scale, 1, 0, 0);
}

void Dashed(fw::Graphics& g, double x1, double y1, double x2, double y2, int scale, int colour) {
    int a, b, c, d;
    if (!ToDevice(x1, a) || !ToDevice(y1, b) || !ToDevice(x2, c) || !ToDevice(y2, d)) return;
    // DrawLine runs at scale 1 here, so the dash lengths are multiplied beforehand: scale 2 gives
    // dashes of 10 every 16.
    ObjectsModule::DrawLine(g, a, b, c, d, true, 5 * scale, 3 * scale, 1, 1, colour, scale, 1, 0, 0);
}

void RightAngle(fw::Graphics& g, double cx, double cy, int scale) {
    int x, y;
    if (!ToDevice(cx, x) || !ToDevice(cy, y)) return;
    ObjectsModule::DrawRightAngle2(g, x, y, 10 * scale, 10 * scale, 0, 0xFFFFFF, 100, scale);
}

double Rad(double degrees) {
    return degrees * 3.141592653589793 / 180;
}

std::optional<double> TanDeg(double degrees) {
    const double t = std::tan(Rad(degrees));
    // Floating-point tan of 180 degrees is about -1.2e-16 rather than 0, so flat angles need a
    // tolerance.
    if (!std::isfinite(t) || !(std::abs(t) > 1e-12)) return std::nullopt;
    return t;
}

std::optional<double> OverTan(double value, double degrees) {
    const auto t = TanDeg(degrees);
    if (!t) return std::nullopt;
    const double q = value / *t;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

bool LetterIndexFits(int first) {
    return first >= 1 && first <= 26;
}

QString VertexLetter(int index) {
    // 29 is the fourth letter of a figure that starts at 26, the highest index LetterIndexFits
    // accepts.
    return index >= 1 && index <= 29 ? UF::LetterString(index) : QString();
}

int WorksheetX(fw::Graphics& g, int xPos, int quesNum) {
    ObjectsModule::AdjXPosWsh(g, xPos, quesNum);
    return xPos;
}

void PaintNothing(fw::Graphics&, const DiagramDispatch::Call&) {}

} // namespace Diagrams::Figure
