// One angle to name or classify, a shape on a 10 by 10 grid of squares, and a round
// flower bed with the border around it.
#include "DisplayPainters.h"

#include "DiagramDispatch.h"
#include "DiagramParams.h"
#include "DisplayFrame.h"
#include "DrawPrimitives.h"
#include "MLMarkup.h"
#include "Triangles.h"
#include "UF_words.h"
#include "fw_strings.h"

#include <algorithm>

namespace Diagrams {

namespace {

// Colours are written as 0xRRGGBB; 0x0000FF is the same blue that QColor(0, 0, 255) sets further
// down.
constexpr int kBlack = 0x000000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
using ObjectsModule::MLInp;

// The vertex labels pass GetIndex and GetIndex + 2, so the second runs out of letters first:
// GetIndex 28 still gives a letter for A, but 30 gives an empty string for C.
QString Letter(int index) {
    // The letter table numbers 1 to 29; any other number (only damaged data) has none.
    return index >= 1 && index <= 29 ? UF::LetterString(index) : QString();
}

// The angle type diagram finds a tag by the first four characters of its opening form,
// anywhere in the text, and then reads the first pair of the tag's full name.
int Prefixed(const QString& text, const char* prefix, const QString& name, int absent) {
    // Presence is settled here, before the number is read, so an absent tag gets the caller's
    // default (100 for the side, 1 for the index, 0 otherwise).
    if (!text.contains(QLatin1String(prefix), Qt::CaseInsensitive)) return absent;
    const double kMax = DiagramDispatch::TagReader::kMaxNumber;
    // The clamp works on doubles and comes before the conversion to int, so callers may rely on a
    // value within plus or minus kMaxNumber.
    return int(std::clamp(double(ObjectsModule::MLExtractInt(text, name)), -kMax, kMax));
}

} // namespace

// Draws the angle as vertex B of a triangle where a triangle exists: a fixed shape for 90, an
// isosceles one for the rest. 180 and 360 would leave B with 180 or 0 degrees, so they are drawn
// by hand and must be caught before the general case.
void PaintAngleType(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const QString& text = c.tags.Text();
    const int s = c.scale;
    const int xPos = Prefixed(text, "<XPo", QStringLiteral("XPos"), 0);
    const int yPos = Prefixed(text, "<YPo", QStringLiteral("YPos"), 0);
    const int angle = Prefixed(text, "<Ang", QStringLiteral("AngleB"), 0);
    const int sideA = Prefixed(text, "<Sid", QStringLiteral("SideA"), 100);
    const int getIndex = Prefixed(text, "<Get", QStringLiteral("GetIndex"), 1);
    const QString common =
        QStringLiteral("<ShowTicks>False</ShowTicks><ShowVertLabels>True</ShowVertLabels>");
    // The angles go in the order B, C, A. Position and side stay in design units, because the
    // scale and the origins are handed to the triangle drawer separately.
    auto triangle = [&](double side, double b, double cAngle, double a, const QString& extra) {
        ObjectsModule::DrawCongruentDegreeTriangle(
            g, c.row, ObjectsModule::ParamCongruentDegreeTriangle(xPos, yPos, side, b, cAngle, a, extra), s,
            c.yOrigin, c.xOrigin);
    };
    // A right angle is a 45-90-45 triangle with the right angle at C and the side cut to four
    // fifths, so SideA 100 gives 80. Its index is fixed at 1; the object's GetIndex is not used.
    if (angle == 90) {
        triangle(sideA * 0.8, 45, 90, 45,
                 common + MLInp("GetIndex", 1) + MLInp("ShowRightAngle", true) + MLInp("ShowSideC", false));
        return;
    }
    if (angle == 180 || angle == 360) {
        int x, y, side;
        if (!Dev(c.xOrigin, s, xPos, x) || !Dev(c.yOrigin, s, yPos, y) || !Dev(0, s, sideA, side)) return;
        // A straight angle uses the whole side with O in its middle, a revolution only half of it
        // with O at the left end: side 100 gives a line of 100 with O at 50, or a line of 50
        // starting at O.
        const int half = side / 2;
        const int end = angle == 180 ? side : half;
        int far;
        if (!ToDevice(double(x) + end, far)) return;
        ObjectsModule::DrawLine(g, x, y, far, y, false, 5, 3, 0, 0, kBlack, s, 1, 0, 0);
        if (angle == 180) {
            // This lies between x and far, which both already fit a device coordinate, so the
            // plain int sum cannot overflow.
            const int m = x + half;
            ObjectsModule::DrawOval2D(g, m, y, 4 * s, 4 * s, kBlack, true, kBlack, 1, 100, 1, s);
            Label(g, c.row, QStringLiteral("#cA#c"), x, y - 7 * s, s);
            Label(g, c.row, QStringLiteral("#cB#c"), far, y - 7 * s, s);
            Label(g, c.row, QStringLiteral("#cO#c"), m, y - 7 * s, s);
            ObjectsModule::DrawArc2(g, m, y, -180, 0, kBlack, 26, false, true, s, 0);
            // 13 is half of the 26 given to the arc, which puts the head at the arc's left end.
            ObjectsModule::ArrowHead(g, m - 13 * s, y - 2 * s, m - 13 * s, y - 20 * s, kBlack, 2 * s, true, s,
                                     1, 0);
        } else {
            ObjectsModule::DrawOval2D(g, x, y, 4 * s, 4 * s, kBlack, true, kBlack, 1, 100, 1, s);
            Label(g, c.row, QStringLiteral("#cA#c"), far, y - 8 * s, s);
            Label(g, c.row, QStringLiteral("#cO#c"), x, y - 8 * s, s);
            // The revolution's blue lasts only for this call (the arc and its head are
            // drawn black); the surface's colour is put back when the painter ends.
            g.ForeColor = QColor(0, 0, 255);
            ObjectsModule::DrawArc2(g, x, y, 359.9, 0, kBlack, 35, false, true, s, 0);
            // Half of the arc's 35, cut to a whole device unit: 17 at scale 1, 35 at scale 2.
            const int ax = x + Trunc(17.5 * s);
            ObjectsModule::ArrowHead(g, ax, y + 2 * s, ax, y + 10 * s, kBlack, 2 * s, true, s, 1, 0);
        }
        return;
    }
    // The two overrides take the letters on either side of the index passed on: GetIndex 1 passes
    // 2, and labels A with letter 1 and C with letter 3.
    const QString extra = common + MLInp("GetIndex", getIndex + 1) + MLInp("ShowSideB", false) +
                          MLInp("OverRideVertexA", Letter(getIndex)) +
                          MLInp("OverRideVertexC", Letter(getIndex + 2));
    // A reflex angle is shown on the triangle of its remainder to 360, and the arc then goes round
    // the outside. 240 gives angles 120, 30 and 30; a plain 50 gives 50, 65 and 65.
    const bool reflex = angle >= 180;
    if (!reflex)
        triangle(sideA, angle, (180.0 - angle) / 2, (180.0 - angle) / 2, extra);
    else
        triangle(sideA, 360 - angle, (angle - 180.0) / 2, (angle - 180.0) / 2, extra);
    int ax, ay;
    // The x is made without the origin, because here xOrigin goes to DrawArc2 as its last
    // argument; adding it in both places would shift the arc twice. The sign of the angle chooses
    // the side the arc sweeps.
    if (Dev(0, s, xPos, ax) && Dev(c.yOrigin, s, yPos, ay))
        ObjectsModule::DrawArc2(g, ax, ay, reflex ? angle : -angle, 0, kBlack, 35, false, true, s, c.xOrigin);
}

// Paints in layers: the white board, the half-opaque figure, then the grid lines, which must come
// last to stay visible across the figure. Length and Width count squares, and an unknown PolyName
// leaves a bare grid.
void PaintPlaneFig(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const QString name = t.Str(u"PolyName");
    const int L = t.Int(u"Length", 0), W = t.Int(u"Width", 0);
    const int stepSize = t.Int(u"StepSize", 17);
    int o, top, u;
    if (!Dev(c.xOrigin, s, xPos, o) || !Dev(c.yOrigin, s, yPos, top) || !Dev(0, s, stepSize, u)) return;
    int ten;
    if (!ToDevice(10.0 * u, ten)) return;
    ObjectsModule::DrawRect2D(g, o, top, ten, ten, kBlack, kWhite, 100, 1, s);
    const int border = 0x0000DD;
    // Margins in squares that centre the figure: Length 6 leaves 2 on each side, Length 5 leaves
    // 2.5, so its edges fall midway between grid lines.
    const double sideGap = (10.0 - L) / 2, upGap = (10.0 - W) / 2;
    if (fw::TextEquals(name, QStringLiteral("circle"))) {
        int cx, cy, d;
        if (ToDevice(o + 5.0 * u, cx) && ToDevice(top + 5.0 * u, cy) && ToDevice(double(L) * u, d))
            ObjectsModule::DrawOval2D(g, cx, cy, d, d, border, true, 0x00AA00, 1, 50, 2, s);
    } else if (fw::TextEquals(name, QStringLiteral("triangle"))) {
        // The corners are pulled slightly inwards. With squares of 17, Length 6, Width 8 and scale
        // 1, the base runs from 36 to 135 at depth 152 and the apex is at 85, 20.
        int x1, x2, b, ax, ay;
        if (ToDevice(o + u * sideGap + 2.0 * s, x1) && ToDevice(o + u * (10 - sideGap) - s, x2) &&
            ToDevice(top + u * (10 - upGap) - s, b) && ToDevice(o + 5.0 * u, ax) &&
            ToDevice(top + u * upGap + 3, ay))
            ObjectsModule::DrawTriangle2D(g, x1, b, x2, b, ax, ay, border, 50, 0xFFFF00, 2, s);
    } else if (fw::TextEquals(name, QStringLiteral("rectangle")) ||
               fw::TextEquals(name, QStringLiteral("square"))) {
        // The name changes only the fill; a square takes its height from Width just as a rectangle
        // does.
        const int fill = fw::TextEquals(name, QStringLiteral("rectangle")) ? 0x50BBFF : 0xEEEE00;
        int left, upper, w, h;
        if (ToDevice(o + u * sideGap, left) && ToDevice(top + u * upGap, upper) &&
            ToDevice(double(L) * u, w) && ToDevice(double(W) * u, h))
            ObjectsModule::DrawRect2D(g, left, upper, w, h, border, fill, 50, 2, s);
    } else if (fw::TextEquals(name, QStringLiteral("hexagon"))) {
        // Unlike the other figures this one is in design units, since DrawPolygon receives the
        // scale and origins itself. Hence the radius divides the scale out again: Length 6 with
        // StepSize 17 gives 51 at any scale.
        int hx, hy, radius;
        if (ToDevice(xPos + stepSize * sideGap, hx) && ToDevice(yPos + stepSize * upGap, hy) &&
            ToDevice(double(L) * u / (2.0 * s), radius)) {
            if (s == 1) {
                hx += 2;
                hy += 2;
                radius -= 1;
            }
            ObjectsModule::DrawPolygon(g, hx, hy, 6, radius, 1, 50, 0xCCCC00, border, 2, s, c.yOrigin,
                                       c.xOrigin);
        }
    }
    // Only the nine inner lines; the board's own border supplies the outer edges. The variable at
    // holds first the column's x, then the row's y.
    for (int j = 1; j <= 9; ++j) {
        int at, vEnd, hEnd;
        if (!ToDevice(o + double(j) * u, at) || !ToDevice(double(top) + ten, vEnd) ||
            !ToDevice(double(o) + ten, hEnd))
            return;
        ObjectsModule::DrawLineObj2D(g, at, top, at, vEnd, kBlack, s, 1, 0, 0);
        if (!ToDevice(top + double(j) * u, at)) return;
        ObjectsModule::DrawLineObj2D(g, o, at, hEnd, at, kBlack, s, 1, 0, 0);
    }
}

// Two concentric circles placed by the top left corner of the outer one's box. With Radius 60 and
// AddRad 20 the bed is moved in by 20 both ways, and the border circle has its centre at 80, 80
// and diameter 160.
void PaintFlowerBed(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const int radius = t.Int(u"Radius", 0);
    const QString radiusString = t.Str(u"RadiusString");
    const int addRad = t.Int(u"AddRad", 0);
    const QString addRadStr = t.Str(u"AddRadStr");
    const int quesNum = t.Int(u"QuesNum", 0);
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i m!i"));
    const Anchor a = AnchorOf(g, c, xPos, yPos, quesNum, true);
    if (!a.ok) return;
    // The bed, through the circle painter. Its ellipse points are computed into this
    // call's own text: no session array is touched.
    const QString bed = MLInp("XPos", double(xPos) + addRad) + MLInp("YPos", double(yPos) + addRad) +
                        MLInp("Radius", radius) + MLInp("RadiusString", radiusString) +
                        MLInp("QuesNum", quesNum) +
                        ObjectsModule::sDashedOvalXY(Trunc(2.0 * radius), Trunc(1.5 * radius)).text +
                        MLInp("UnitStr", unit) + MLInp("ShowREq", QString());
    // The bed's text is in design units and the scale goes along separately, whereas everything
    // after this call is worked out in device units.
    DiagramDispatch::Dispatch(g, QStringLiteral("Circle"), c.row, bed, s, c.yOrigin, c.xOrigin);
    const double A = double(addRad) * s, R = double(radius) * s;
    int cx, cy, d;
    if (!ToDevice(a.x + A + R, cx) || !ToDevice(a.y + A + R, cy) || !ToDevice(2 * (A + R), d)) return;
    ObjectsModule::DrawOval2D(g, cx, cy, d, d, kBlack, false, 0, 1, 100, 1, s);
    int y1, y2;
    // A two-headed arrow across the border below the bed, one scaled unit short of each circle:
    // for 60 and 20 at scale 1 it runs from 141 to 159.
    if (ToDevice(a.y + A + 2 * R + s, y1) && ToDevice(a.y + 2 * A + 2 * R - s, y2))
        ObjectsModule::DrawArrowHead(g, cx, y1, cx, y2, true, kBlue, 4 * s, false, true, true, s, 1, 0, 1);
    Label(g, c.row, addRadStr + unit, cx + 2.0 * s, Trunc(a.y + A + 2 * R + A / 2 - 16.0 * s), s);
}

} // namespace Diagrams
