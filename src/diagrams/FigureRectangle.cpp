// The labelled rectangle and square of the perimeter and area questions: outline,
// equal-side ticks, right-angle boxes in the corners and measurement labels; the
// rectangle also letters its vertices and draws a dashed diagonal with its angles
// through the base-and-angles triangle.
#include "DiagramParams.h"
#include "DrawPrimitives.h"
#include "FigureFrame.h"
#include "FigurePlane.h"
#include "MLMarkup.h"
#include "Triangles.h"
#include "UF_diagram.h"
#include "fw_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

using DiagramDispatch::TagReader;
using Diagrams::ToDevice;
using ObjectsModule::MLInp;
using namespace Diagrams::Figure;

int Int(double v) {
    return fw::ToInteger(v);
}

const QString kUnit = QStringLiteral("!i m!i");

// --- Rectangle ---

void Rectangle(fw::Graphics& g, const Place& p, const TagReader& t) {
    const int s = p.s;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const int length = t.Int(u"Length", 0), width = t.Int(u"Width", 0);
    int x0, y0, w, h, farX, farY;
    if (!ToDevice(p.X(xPos), x0) || !ToDevice(p.Y(yPos), y0) || !ToDevice(p.L(width), w) ||
        !ToDevice(p.L(length), h) || !ToDevice(double(x0) + w, farX) || !ToDevice(double(y0) + h, farY))
        return;
    const int lift = p.Lift();
    const QString unit = t.Str(u"UnitStr", kUnit);

    ObjectsModule::DrawRect2D(g, x0, y0, w, h, 0, 0xFFFFFF, 0, 1, s);
    ObjectsModule::DrawTickLine1(g, x0, y0, h, 5 * s, 0, s);
    ObjectsModule::DrawTickLine1(g, x0 + w, y0, h, 5 * s, -10 * s, s);
    const double midRow = Int(y0 + h / 2.0 - 17.0 * s + lift);
    QString right = t.Str(u"Label4");
    if (right.isEmpty()) right = QStringLiteral("w = ") + t.Str(u"SideLength") + unit;
    Label(g, p.row, right, x0 + w + 6.0 * s, midRow, s);
    ObjectsModule::DrawTickLine3(g, x0, y0, w, s);
    ObjectsModule::DrawTickLine3(g, x0, y0 + h, w, s);
    QString bottom = t.Str(u"Label3");
    if (bottom.isEmpty()) bottom = QStringLiteral("l = ") + t.Str(u"SideWidth") + unit;
    const double midX = Int(x0 + w / 2.0);
    Label(g, p.row, Centred(bottom), midX, double(y0) + h - 3.0 * s + lift, s);
    const QString leftLabel = t.Str(u"Label1"), topLabel = t.Str(u"Label2");
    if (!leftLabel.isEmpty()) Label(g, p.row, Ending(leftLabel), x0 - 6.0 * s, midRow, s);
    if (!topLabel.isEmpty()) Label(g, p.row, Centred(topLabel), midX, y0 - 30.0 * s + lift, s);
    const double yd = Int(y0 + h / 2.0 - 26.0 * s + lift);

    const int first = t.Int(u"GetIndex", 0);
    if (first > 0 && LetterIndexFits(first)) {
        const double low = double(y0) + lift + h - 6.0 * s, high = double(y0) + lift - 26.0 * s;
        Label(g, p.row, Centred(VertexLetter(first)), x0, low, s);
        Label(g, p.row, Centred(VertexLetter(first + 1)), double(x0) + w, low, s);
        Label(g, p.row, Centred(VertexLetter(first + 2)), double(x0) + w, high, s);
        Label(g, p.row, Centred(VertexLetter(first + 3)), x0, high, s);
    }

    // The diagonal and its two angles belong to the right triangle below it: B at the
    // bottom-left corner, the right angle at the bottom-right, A at the top-right. A
    // rectangle of no width or height has no such triangle.
    const bool diagonal = t.Bool(u"DrawDiagonal", false);
    const int dInt = Int(std::sqrt(double(length) * length + double(width) * width));
    if (length > 0 && width > 0 && dInt > 0) {
        const float angB = UF::TriAngObj(length, dInt), angA = UF::TriAngObj(width, dInt);
        const QString extra = UF::TicksLabelsFalse() + MLInp("LabelAngleA", t.Str(u"LabelAngleA")) +
                              MLInp("LabelAngleB", t.Str(u"LabelAngleB")) + MLInp("ShowSideA", false) +
                              MLInp("ShowSideB", false) + MLInp("ShowSideC", diagonal) +
                              MLInp("DashedSideC", diagonal);
        ObjectsModule::DrawCongruentDegreeTriangle(
            g, p.row,
            ObjectsModule::ParamCongruentDegreeTriangle(xPos, yPos + length, width, angB, 90, angA, extra), s,
            p.yOrigin, p.xOrigin);
    }
    const QString diagLabel = t.Str(u"DiagLabel");
    if (diagonal && !diagLabel.isEmpty()) Label(g, p.row, Ending(diagLabel), Int(x0 + w / 2.0 + 3.0 * s), yd, s);
}

// --- Square ---

void Square(fw::Graphics& g, const Place& p, const TagReader& t) {
    const int s = p.s;
    int x0, y0, side, r, farX, farY;
    if (!ToDevice(p.X(t.Int(u"XPos", 0)), x0) || !ToDevice(p.Y(t.Int(u"YPos", 0)), y0) ||
        !ToDevice(p.L(t.Int(u"Length", 0)), side) || !ToDevice(p.L(t.Int(u"RAngL", 5)), r) ||
        !ToDevice(double(x0) + side, farX) || !ToDevice(double(y0) + side, farY))
        return;
    // The corner boxes stay inside their corners: no larger than half the side (a square
    // too small for them keeps the usual size), and none of negative size.
    r = std::clamp(r, 0, std::max(std::abs(side) / 2, 5 * s));
    const int lift = p.Lift();

    ObjectsModule::DrawRect2D(g, x0, y0, side, side, 0, 0xFFFFFF, 0, 1, s);
    ObjectsModule::DrawTickLine1(g, x0, y0, side, r, 0, s);
    const double ym = Int(y0 + side / 2.0 - 17.0 * s);
    // An empty side label (written as an empty pair) shows nothing.
    const QString left = t.Str(u"Label1", QStringLiteral("s"));
    if (!left.isEmpty()) Label(g, p.row, Ending(left), x0 - 6.0 * s, ym + lift, s);
    ObjectsModule::DrawTickLine1(g, x0 + side, y0, side, r, -2 * r, s);
    Label(g, p.row, t.Str(u"Label2", QStringLiteral("s")), double(x0) + side + 6.0 * s, ym + lift, s);
    const double xm = Int(x0 + side / 2.0);
    Line(g, xm, y0 - 3.0 * s, xm, y0 + 3.0 * s, s);
    QString bottom = t.Str(u"Label4");
    if (bottom.isEmpty()) bottom = QStringLiteral("s = ") + t.Str(u"SideLength") + t.Str(u"UnitStr", kUnit);
    Label(g, p.row, Centred(bottom), xm, double(y0) + side - 3.0 * s + lift, s);
    Line(g, xm, double(y0) + side - 3.0 * s, xm, double(y0) + side + 3.0 * s, s);
    Label(g, p.row, t.Str(u"Label3", QStringLiteral("s")), xm - 4.0 * s, y0 - 28.0 * s + lift, s);
}

} // namespace

namespace ObjectsModule {

void DrawRectangle(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin) {
    KeepState keep(g);
    Rectangle(g, Place(quesIndex, scale, yOrigin, xOrigin), TagReader(params));
}

void DrawSquare(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin) {
    KeepState keep(g);
    Square(g, Place(quesIndex, scale, yOrigin, xOrigin), TagReader(params));
}

} // namespace ObjectsModule

namespace Diagrams {

void PaintRectangle(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Rectangle(g, Figure::Place(call), call.tags);
}

void PaintSquare(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Square(g, Figure::Place(call), call.tags);
}

} // namespace Diagrams
