// The compass rose with one of four figures: a bearing line, two directions, a true
// bearing with its arc, or a route. Every figure is a right triangle of the triangle
// engine with vertex B at the centre, its base along the west-east axis and its right
// angle at C.
#include "AnglePainters.h"

#include "DiagramParams.h"
#include "DrawPrimitives.h"
#include "EquationObjects.h"
#include "MLMarkup.h"
#include "QuestionsRenderer.h"
#include "Triangles.h"
#include "UF_diagram.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <cmath>

namespace Diagrams {

namespace {

constexpr double kPi = 3.141592653589793;
using ObjectsModule::MLInp;

// Takes whole degrees only; the route figure, whose angles are not whole, calls std::tan on
// radians instead.
double TanDeg(int degrees) {
    return std::tan(double(UF::ToRad(degrees, 0)));
}
// The arcsine as atan(r / sqrt(1 − r²)).
double Asin(double r) {
    // Needs r strictly between -1 and 1, or the root is zero or not a number. The route test
    // ensures this by keeping PassY and PassZ below PassU.
    return std::atan(r / std::sqrt(1 - r * r));
}

} // namespace

// Runs in a fixed order: choose the figure, compute its rises, place the centre, draw the
// triangle, then the axes and labels. The rises decide the position of the centre, the length of
// the vertical axis and the places of the labels, so a new figure has to set them before the
// layout step.
void PaintCompass(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const double sideA = t.Dbl(u"SideA", 60);
    const QString direction = t.Str(u"Direction", QStringLiteral("NE"));
    const int bord = t.Int(u"Bord", 26);
    const int nearNS = t.Int(u"AngNearNS", 0), nearWE = t.Int(u"AngNearWE", 0);
    const double bearAns = t.Dbl(u"BearAns", 0);
    const int bearRad = t.Int(u"BearRad", 15);
    const QString bearLbl = t.Str(u"BearLbl");
    const int angleA = t.Int(u"AngleA", 0), dirAngle2 = t.Int(u"DirAngle2", 0);
    const int passY = t.Int(u"PassY", 0), passZ = t.Int(u"PassZ", 0), passU = t.Int(u"PassU", 0);
    const int passV = t.Int(u"PassV", 0);

    // Any text other than SE, SW and NW counts as north-east.
    const bool south =
        fw::TextEquals(direction, QStringLiteral("SE")) || fw::TextEquals(direction, QStringLiteral("SW"));
    const bool west =
        fw::TextEquals(direction, QStringLiteral("NW")) || fw::TextEquals(direction, QStringLiteral("SW"));
    // These signs mirror one layout into four quadrants. Since device y grows downwards, northward
    // offsets carry -ns.
    const int ns = south ? -1 : 1, ew = west ? -1 : 1;
    const QString align = west ? QStringLiteral("#f") : QString();
    const QString prefix = west ? QStringLiteral(" ") : QString();

    enum class Figure { TwoDirection, BearingLine, TrueBearing, Route } figure;
    // The order of the tests is the priority: AngleA wins over the bearing-line angles, and these
    // win over the Bearing flag. Route is what remains.
    if (angleA >= 1)
        figure = Figure::TwoDirection;
    else if (nearWE >= 1 || nearNS >= 1)
        figure = Figure::BearingLine;
    else if (t.Bool(u"Bearing", false))
        figure = Figure::TrueBearing;
    else
        figure = Figure::Route;
    // When both bearing-line angles are given, the angle to the west-east axis rules the
    // layout and the figure alike.
    const bool withWE = nearWE >= 1;

    // A route needs 0 < PassY < PassU and 0 <= PassZ < PassU; any other draws no figure.
    const bool route =
        figure == Figure::Route && passU > 0 && passY > 0 && passY < passU && passZ >= 0 && passZ < passU;
    // rise is the length of the triangle's vertical side in unscaled units, and drop is the signed
    // offset to its middle, used for the labels. A bearing line with SideA = 60 and AngNearWE = 45
    // has a rise of about 60 and, towards the north, a drop of about -30. rise2 and drop2 belong
    // to the second direction and stay 0 without one.
    double rise = 0, drop = 0, rise2 = 0, drop2 = 0;
    switch (figure) {
    case Figure::TwoDirection:
        // AngleA is measured from the north-south axis, so its complement is the angle at the
        // centre: AngleA = 30 and SideA = 60 give 60 * tan 60°, about 103.9.
        rise = sideA * TanDeg(90 - angleA);
        drop = -ns * rise / 2;
        if (dirAngle2 >= 1) {
            rise2 = sideA * TanDeg(90 - dirAngle2);
            // The second triangle lies on the other side of the west-east axis, hence the sign
            // opposite to that of drop.
            drop2 = ns * rise2 / 2;
        }
        break;
    case Figure::BearingLine:
        rise = sideA * (withWE ? TanDeg(nearWE) : TanDeg(90 - nearNS));
        drop = -ns * rise / 2;
        break;
    case Figure::TrueBearing:
        rise = sideA * TanDeg(passV);
        drop = -ns * rise / 2;
        break;
    case Figure::Route:
        if (route) {
            // PassU acts as the hypotenuse. With PassY = 4, PassZ = 3, PassU = 5 and SideA = 60,
            // tan z is 0.75, so rise is 45 and drop is 60 / 0.8 * 0.6 / 2 = 22.5 upwards. PassY
            // above 0 keeps sin(y) from being a zero divisor.
            const double z = Asin(double(passZ) / passU), y = Asin(double(passY) / passU);
            rise = sideA * std::tan(z);
            drop = -ns * sideA / std::sin(y) * std::sin(z) / 2;
        }
        break;
    }
    // A rise that is not finite (an angle of 90° from the axis) leaves no figure to lay out.
    if (!std::isfinite(rise) || !std::isfinite(rise2) || !std::isfinite(drop) || !std::isfinite(drop2))
        return;

    int cx, cy, ox, oy, left, top;
    // The centre moves away from the side the triangle occupies. With XPos = 0, SideA = 60 and
    // Bord = 26 it is at 26 for an eastern figure and at 86 for a western one. Vertically, rise
    // lies above the centre for a northern figure and rise2 for a southern one. cx and cy are
    // unscaled, as the triangle engine takes the scale and origins itself; ox and oy are the
    // device position of the same point.
    if (!ToDevice(west ? Trunc(xPos + (sideA + bord)) : double(xPos) + bord, cx) ||
        !ToDevice(south ? Trunc(yPos + bord + rise2) : Trunc(yPos + rise + bord), cy) ||
        !ToDevice(c.xOrigin + double(s) * cx, ox) || !ToDevice(c.yOrigin + double(s) * cy, oy) ||
        !ToDevice(c.xOrigin + double(s) * xPos, left) || !ToDevice(c.yOrigin + double(s) * yPos, top))
        return;
    const int labelX = s == 1 ? ox + 1 : ox;
    const int labelRow = oy - 17 * s;

    const QString lettered =
        QStringLiteral("<ShowTicks>False</ShowTicks><ShowVertLabels>True</ShowVertLabels>");
    const QString bare = QStringLiteral("<ShowTicks>False</ShowTicks><ShowVertLabels>False</ShowVertLabels>");
    // The right angle is fixed at 90, and the first three figures pass complementary angles for
    // the other two.
    auto triangle = [&](double angleB, double angleAtApex, const QString& tags) {
        ObjectsModule::DrawCongruentDegreeTriangle(
            g, c.row,
            ObjectsModule::ParamCongruentDegreeTriangle(cx, cy, sideA, angleB, 90, angleAtApex, tags), s,
            c.yOrigin, c.xOrigin);
    };
    auto circle = [&] { ObjectsModule::DrawOval2D(g, ox, oy, 10 * s, 10 * s, 0, false, 0, 1, 100, s, 1); };
    auto redArc = [&] {
        ObjectsModule::DrawArc2(g, ox, oy, bearAns, -90, 0xFF0000, 2 * bearRad, true, true, s, 0);
    };
    // Writes an angle along a slanted line. A slope that is not finite, or a position without a
    // device value, drops the text alone.
    auto direct = [&](const QString& text, double x, double y, double slope) {
        int ix, iy;
        if (!std::isfinite(slope) || !ToDevice(x, ix) || !ToDevice(y, iy)) return;
        QuestionsRenderer::The().DrawEq1(g, c.row, text, ix, iy, -1, -1, false, slope, s, 0, 50, QString());
    };
    // The horizontal flip follows the direction, while the vertical one is passed in, because the
    // second direction needs -ns.
    auto flips = [&](int v) { return MLInp("VFlipHdl", v) + MLInp("HFlipHdl", ew); };

    switch (figure) {
    case Figure::TwoDirection: {
        // The engine labels AngleA at the apex; the same angle lies at the centre between the line
        // and the north-south axis, outside the triangle, so direct writes it there.
        triangle(90 - angleA, angleA,
                 lettered + MLInp("GetIndex", 25) + MLInp("LabelAngleA", prefix + fw::CStr(angleA) + "!d") +
                     MLInp("ShowRightAngle", true) + MLInp("DashedSideB", t.Bool(u"DashedSideB", false)) +
                     MLInp("ShowVerLabB", false) + MLInp("ShowVerLabC", t.Bool(u"ShowVerLabC", true)) +
                     flips(ns) + MLInp("OverRideVertexA", t.Str(u"OverRideVertexA")) +
                     MLInp("bPointVertexA", true));
        const double lx = west ? ox - 3 : ox + 2;
        direct(align + fw::CStr(angleA) + "!d" + align, lx, south ? oy - 7 * s : oy - 26 * s,
               -ns * TanDeg(90 - angleA));
        circle();
        if (dirAngle2 >= 1) {
            // Same construction with the vertical sign reversed throughout: the flip, the row of
            // the text and its slope. Changing one of them alone would part the label from its
            // line.
            triangle(90 - dirAngle2, dirAngle2,
                     lettered + MLInp("GetIndex", 1) +
                         MLInp("LabelAngleA", prefix + fw::CStr(dirAngle2) + "!d") +
                         MLInp("ShowRightAngle", true) + MLInp("DashedSideB", t.Bool(u"DashedSideB", false)) +
                         MLInp("ShowVerLabB", false) + MLInp("ShowVerLabC", false) + flips(-ns) +
                         MLInp("OverRideVertexA", "C") + MLInp("bPointVertexA", true));
            direct(align + fw::CStr(dirAngle2) + "!d" + align, lx, south ? oy - 26 * s : oy - 7 * s,
                   ns * TanDeg(90 - dirAngle2));
        }
        break;
    }
    case Figure::BearingLine: {
        if (t.Bool(u"ShowAns", false)) redArc();
        const QString common = MLInp("ShowSideA", false) + MLInp("ShowSideB", false) +
                               MLInp("ShowVerLabB", false) + MLInp("ShowVerLabC", false) + flips(ns) +
                               MLInp("bPointVertexA", true);
        // An angle to the west-east axis is the triangle's own angle at B, so the engine can label
        // it. An angle to the north-south axis lies outside the triangle and is written by direct.
        if (withWE) {
            triangle(nearWE, 90 - nearWE,
                     lettered + MLInp("GetIndex", 13) + MLInp("LabelAngleB", fw::CStr(nearWE) + "!d") +
                         common);
        } else {
            triangle(90 - nearNS, nearNS, lettered + MLInp("GetIndex", 13) + common);
            direct(align + fw::CStr(nearNS) + "!d" + align, west ? ox - 2.0 * s : ox + 3.0 * s,
                   south ? oy - 4 * s : oy - 26 * s, -ns * TanDeg(90 - nearNS));
        }
        circle();
        break;
    }
    case Figure::TrueBearing:
        redArc();
        triangle(passV, 90 - passV,
                 lettered + MLInp("GetIndex", 25) + MLInp("LabelAngleB", "#t") +
                     MLInp("ShowRightAngle", true) + MLInp("ShowVerLabB", false) + flips(ns) +
                     MLInp("DashedSideC", t.Bool(u"DashedSideC", false)) + MLInp("bPointVertexA", true));
        circle();
        break;
    case Figure::Route:
        // When the route test fails the triangle is left out, but the axes and labels below are
        // still drawn, with a rise of 0.
        if (route)
            triangle(Asin(double(passZ) / passU) * 180 / kPi, Asin(double(passY) / passU) * 180 / kPi,
                     bare + MLInp("ShowRightAngle", true) + flips(ns) +
                         MLInp("DashedSideC", t.Bool(u"DashedSideC", false)) + MLInp("bPointVertexA", true));
        break;
    }

    // The axes, drawn over the figure, with filled heads at both ends.
    auto axis = [&](double x1, double y1, double x2, double y2) {
        int a, b, d, e;
        if (ToDevice(x1, a) && ToDevice(y1, b) && ToDevice(x2, d) && ToDevice(y2, e))
            ObjectsModule::DrawArrowHead(g, a, b, d, e, true, 0, 4 * s, false, true, true, s, 1, 0, 1);
    };
    // The axis reaches Bord past the centre on the empty side and SideA + Bord on the triangle's
    // side; ew swaps the two ends for a western figure.
    axis(ox - double(bord) * ew * s, oy, Trunc(ox + (sideA + bord) * ew * s), oy);
    // The same with ns: rise extends the end on the triangle's side and rise2 the opposite one, so
    // a second direction also fits within the axis.
    axis(ox, Trunc(oy + (rise2 + bord) * ns * s), ox, Trunc(oy - (rise + bord) * ns * s));

    auto label = [&](const QString& text, double x, double y) {
        int ix, iy;
        if (ToDevice(x, ix) && ToDevice(y, iy)) EquationObjects::Txt(g, c.row, text, ix, iy, s);
    };
    if (!bearLbl.isEmpty() && fw::Val(bearLbl) > 90) label(bearLbl + "!d", ox + 9 * s, oy - 36 * s);
    label(QStringLiteral("#c!iN!i#c"), labelX, top - 28 * s);
    // The vertical axis is 2 * Bord + rise + rise2 long whichever way the figure points, so S
    // needs no case for the direction. With Bord = 26, rise = 60 and rise2 = 0 it stands 112 - 6 =
    // 106 units below the top.
    label(QStringLiteral("#c!iS!i#c"), labelX, Trunc(top + (2.0 * bord + rise2 + rise - 6) * s));
    label(QStringLiteral("!iE!i"), Trunc(left + (sideA + 2.0 * bord + 4) * s), labelRow);
    label(QStringLiteral("#f!iW!i#f"), left - 3 * s, labelRow);
    const QString horLabel = t.Str(u"HorLabel"), verLabel = t.Str(u"VerLabel"),
                  verLabel2 = t.Str(u"VerLabel2");
    const QString diagLabel = t.Str(u"DiagLabel", QStringLiteral("x !ikm!i"));
    // Centred on the base and shifted by 8 units to the side away from the triangle: down for a
    // northern figure, up for a southern one.
    if (!horLabel.isEmpty())
        label("#c" + horLabel + "#c", Trunc(labelX + sideA / 2 * ew * s), labelRow + 8 * ns * s);
    // Lies 3 units outside the vertical side. For western figures align right-aligns the text, so
    // it grows away from the triangle there too.
    const double verX = Trunc(labelX + sideA * ew * s + 3.0 * ew * s);
    if (!verLabel.isEmpty()) label(align + verLabel + align, verX, Trunc(labelRow + drop * s));
    if (!diagLabel.isEmpty())
        label("#c" + diagLabel + "#c", Trunc(labelX + sideA / 2 * ew * s),
              south ? Trunc(labelRow + (drop + 16) * s) : Trunc(labelRow + (drop - 1 - 16) * s));
    // The second vertical label shares verX and takes its height from drop2; the letter B is
    // written with it, near the end of the base.
    if (!verLabel2.isEmpty()) {
        label(align + verLabel2 + align, verX, Trunc(labelRow + drop2 * s));
        label(align + "B" + align, Trunc(labelX + sideA * ew * s + 2.0 * ew * s), oy - 24 * s);
    }
}

} // namespace Diagrams
