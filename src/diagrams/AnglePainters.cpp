// Complementary, supplementary, point, vertically opposite and parallel-line angles.
// The sloping arms are the one visible side of a hidden construction triangle whose
// far base angle is Floor((180 − θ) / 2), so an arm is exactly as long as the base when
// θ is even.
#include "AnglePainters.h"

#include "DiagramParams.h"
#include "DrawPrimitives.h"
#include "EquationObjects.h"
#include "MLMarkup.h"
#include "QuestionsRenderer.h"
#include "Triangles.h"
#include "UF_diagram.h"
#include "fw_numbers.h"

#include <cmath>

namespace Diagrams {

namespace {

// Used by the two painters that read AngleTheta as a double; the others convert whole degrees with
// UF::ToRad.
constexpr double kPi = 3.141592653589793;
using ObjectsModule::MLInp;

// Puts the mark on both sides: "60!d" becomes "#f60!d#f". Empty text would become "#f#f" and slip
// past the empty test in Label, so callers with optional text test it before wrapping.
QString F(const QString& text) {
    return QStringLiteral("#f") + text + QStringLiteral("#f");
}
QString Deg(double value) {
    return fw::CStr(value) + QStringLiteral("!d");
}

// Takes a position that already includes scale and origins, unlike DesignLine. Empty text or a
// coordinate that ToDevice rejects draws nothing, and ix and iy are read only after both
// conversions succeed.
void Label(fw::Graphics& g, int row, const QString& text, double x, double y, int s) {
    int ix, iy;
    if (text.isEmpty() || !ToDevice(x, ix) || !ToDevice(y, iy)) return;
    EquationObjects::Txt(g, row, text, ix, iy, s);
}

// A label that the renderer lowers by its pen advance times the slope, to keep it clear
// of the sloping arm beside it.
void SlopedLabel(fw::Graphics& g, int row, const QString& text, double x, double y, double slope, int s) {
    int ix, iy;
    // The slope comes from tangents and quotients, so it is tested for infinity and NaN before it
    // reaches the renderer.
    if (text.isEmpty() || !std::isfinite(slope) || !ToDevice(x, ix) || !ToDevice(y, iy)) return;
    QuestionsRenderer::The().DrawEq1(g, row, text, ix, iy, -1, -1, false, slope, s, 0, 50, QString());
}

// A solid black line in design units with the painter's scale and origins.
void DesignLine(fw::Graphics& g, double x1, double y1, double x2, double y2, const DiagramDispatch::Call& c) {
    int a, b, d, e;
    // All four coordinates must convert, otherwise the whole line is left out.
    if (!ToDevice(x1, a) || !ToDevice(y1, b) || !ToDevice(x2, d) || !ToDevice(y2, e)) return;
    ObjectsModule::DrawLine(g, a, b, d, e, false, 5, 3, 1, 1, 0, c.scale, c.scale, c.yOrigin, c.xOrigin);
}

// Takes design units and passes scale and origins on separately. The third angle is worked out
// here, so the three always add up to 180. The extra text switches sides, ticks and labels on or
// off.
void Construction(fw::Graphics& g, const DiagramDispatch::Call& c, int x, int y, double sideA, double angleB,
                  double angleC, const QString& extra) {
    ObjectsModule::DrawCongruentDegreeTriangle(g, c.row,
                                               ObjectsModule::ParamCongruentDegreeTriangle(
                                                   x, y, sideA, angleB, angleC, 180 - angleB - angleC, extra),
                                               c.scale, c.yOrigin, c.xOrigin);
}

// For 50 this gives 65, and the third angle is also 65, so arm and base are equal. For 55 it gives
// 62 against a third angle of 63, so the arm is slightly shorter. Dividing by 2 in floating point
// keeps the half until the floor.
int FarAngle(int theta) {
    return Trunc(std::floor((180.0 - theta) / 2));
}

} // namespace

// Draws a right angle split by a sloping arm, with the corner at the left end of the base or, when
// AngleC is above 0, at the right end.
void PaintCompAngles(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const double sideA = t.Dbl(u"SideA", 0);
    // Comes before X is worked out, so that labels, triangle and lines all use the adjusted xPos.
    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double X = double(xPos) * s + c.xOrigin, Y = double(yPos) * s + c.yOrigin;
    // Half the scale in whole numbers, with 1 kept for scale 1, where the division would give 0.
    const int border = s == 1 ? 1 : s / 2;
    const int angleC = t.Int(u"AngleC", 0);
    const bool right = angleC > 0;
    const int theta = right ? angleC : t.Int(u"AngleB", 0);
    const QString given = t.Str(right ? u"LabelAngleC" : u"LabelAngleB");
    const bool horizontal = t.Bool(u"LblAngleHor", true);
    // With theta = 35, LblAngleHor puts 35 at the base and the given label above. When it is
    // false, the given label is at the base and 90 - 35 = 55 above.
    const QString baseLabel = horizontal ? Deg(theta) : given;
    const QString upperLabel = horizontal ? given : Deg(90 - theta);
    const int phi = FarAngle(theta);
    const QString off = MLInp("ShowTicks", false) + MLInp("ShowVertLabels", false);
    const double slope = -std::tan(double(UF::ToRad(theta, 0)));
    int sx, sy;
    if (!right) {
        // The square is drawn before the triangle, so the arm and its label are painted over it.
        if (ToDevice(X + 3.0 * s, sx) && ToDevice(Y - 4.0 * s, sy))
            ObjectsModule::DrawRightAngle2(g, sx, sy, 7 * s, 7 * s, 0, 0xFFFFFF, 100, border);
        Construction(g, c, xPos, yPos, sideA, theta, phi,
                     off + MLInp("LabelAngleB", baseLabel) + MLInp("ShowSideB", false));
        SlopedLabel(g, c.row, upperLabel, X + 4.0 * s, Y - 26.0 * s, slope, s);
        DesignLine(g, xPos, yPos, xPos, Trunc(yPos - sideA), c);
    } else {
        if (ToDevice(X + (sideA - 4) * s, sx) && ToDevice(Y - 4.0 * s, sy))
            ObjectsModule::DrawRightAngle2(g, sx, sy, 7 * s, 7 * s, 0, 0xFFFFFF, 100, border);
        // Theta now sits at C and the far angle at B, which moves the corner to the right end. The
        // hidden side changes from B to C accordingly.
        Construction(g, c, xPos, yPos, sideA, phi, theta,
                     off + MLInp("ShowAngleSum", false) + MLInp("DrawComplexExtAngQues", false) +
                         MLInp("LabelAngleC", baseLabel) + MLInp("ShowSideC", false));
        if (!upperLabel.isEmpty())
            SlopedLabel(g, c.row, F(upperLabel), Trunc(X + (sideA - 1) * s), Y - 26.0 * s, slope, s);
        DesignLine(g, Trunc(xPos + sideA), yPos, Trunc(xPos + sideA), Trunc(yPos - sideA), c);
    }
}

// Draws two angles on a straight line: the construction triangle supplies the base and the arm,
// and a second line continues the base beyond the corner by sideA.
void PaintSuppAngles(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const double sideA = t.Dbl(u"SideA", 0);
    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double X = double(xPos) * s + c.xOrigin;
    double Y = double(yPos) * s + c.yOrigin;
    // Lifts only the labels at larger scales; the lines are drawn from yPos and do not move.
    if (s > 1) Y -= s;
    const int angleC = t.Int(u"AngleC", 0);
    const bool right = angleC > 0;
    const int theta = right ? angleC : t.Int(u"AngleB", 0);
    const QString given = t.Str(right ? u"LabelAngleC" : u"LabelAngleB");
    const bool leftAngle = t.Bool(u"LeftAngle", true);
    // The inner angle lies right of the arm in the left-corner form, left of it in the
    // right-corner form; LeftAngle says which side shows the size.
    const bool innerShowsSize = right ? leftAngle : !leftAngle;
    // With theta = 50 in the left-corner form, LeftAngle true leaves the given label inside and
    // shows 180 - 50 = 130 outside. In the right-corner form the same flag shows 50 inside.
    const QString inner = innerShowsSize ? Deg(theta) : given;
    const QString outer = innerShowsSize ? given : Deg(180 - theta);
    const int phi = FarAngle(theta);
    const QString off = MLInp("ShowTicks", false) + MLInp("ShowVertLabels", false);
    if (!right) {
        Construction(g, c, xPos, yPos, sideA, theta, phi,
                     off + MLInp("LabelAngleB", inner) + MLInp("ShowSideB", false));
        if (!outer.isEmpty()) Label(g, c.row, F(outer), X, Y - 26.0 * s, s);
        DesignLine(g, xPos, yPos, Trunc(xPos - sideA), yPos, c);
    } else {
        Construction(g, c, xPos, yPos, sideA, phi, theta,
                     off + MLInp("LabelAngleC", inner) + MLInp("ShowSideC", false));
        Label(g, c.row, outer, Trunc(X + (sideA + 2) * s), Y - 26.0 * s, s);
        DesignLine(g, Trunc(xPos + sideA), yPos, Trunc(xPos + 2 * sideA), yPos, c);
    }
}

// Three visible lines meet at xPos + sideA: two rising arms and one line straight down. AngleB and
// AngleC are measured from hidden horizontal bases. With B = 40 and C = 30 the angles around the
// point are 110, 130 and 120, which make 360.
void PaintPointAngles(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const double sideA = t.Dbl(u"SideA", 0);
    const int angleB = t.Int(u"AngleB", 0), angleC = t.Int(u"AngleC", 0);
    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double X = double(xPos) * s + c.xOrigin;
    double Y = double(yPos) * s + c.yOrigin;
    const QString off = MLInp("ShowTicks", false) + MLInp("ShowVertLabels", false);

    const int bl = FarAngle(angleC);
    // The first triangle ends at the meeting point and the second starts there. Each hides its
    // base and its far side, so only one arm of each is seen.
    Construction(g, c, xPos, yPos, sideA, bl, angleC,
                 off + MLInp("ShowSideA", false) + MLInp("ShowSideC", false));
    const QString labelC = t.Str(u"LabelAngleC");
    if (!labelC.isEmpty()) Label(g, c.row, F(labelC), Trunc(X + (sideA - 1) * s), Y - 8.0 * s, s);
    const int cr = FarAngle(angleB);
    Construction(g, c, Trunc(xPos + sideA), yPos, sideA, angleB, cr,
                 off + MLInp("ShowSideA", false) + MLInp("ShowSideB", false));
    Label(g, c.row, t.Str(u"LabelAngleB"), Trunc(X + (sideA + 4) * s), Y - 8.0 * s, s);

    // The label between the rising arms stands where they are as far apart as it is wide.
    const QString labelA = t.Str(u"LabelAngleA");
    const double tB = std::tan(double(UF::ToRad(angleB, 0))), tC = std::tan(double(UF::ToRad(angleC, 0)));
    // At height h the arms are h / tC + h / tB apart, which is h / k. The gap therefore equals the
    // text width w at h = w * k.
    const double k = tC * tB / (tC + tB);
    // Set before measuring, because the width depends on the text size.
    g.TextSize = 15;
    const double w = g.StringWidth(labelA);
    // How far left of the meeting point the left arm is at that height. With both angles 45 and w
    // = 40, k is 0.5, the height 20 and the shift 20.
    const double shift = std::floor(w * k / tC);
    // Done after the two lower labels, so it lifts only the label between the arms.
    if (s > 1) Y -= s;
    if (std::isfinite(shift))
        SlopedLabel(g, c.row, labelA, Trunc(X + (sideA - shift + 4) * s), Y - 24.0 * s, -k, s);
    DesignLine(g, Trunc(xPos + sideA), yPos, Trunc(xPos + sideA), Trunc(yPos + sideA - 11), c);
}

// Draws a horizontal line and a second line through its midpoint. The sign of AngleTheta gives the
// lean, rising to the right when positive, and also selects label positions and values.
void PaintVertOppAngles(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0), height = t.Int(u"Height", 0);
    const double sideA = t.Dbl(u"SideA", 0);
    const double angleTheta = t.Dbl(u"AngleTheta", 0), angleBeta = t.Dbl(u"AngleBeta", 0);
    const double theta = angleTheta * kPi / 180;
    const double tn = std::tan(theta);
    // Horizontal run from the crossing to either end. Height 40 at 45 degrees gives 40; a negative
    // angle gives a negative run and so the mirrored line.
    const double d = height / tn;
    DesignLine(g, xPos, yPos, Trunc(xPos + sideA), yPos, c);
    // A zero slope angle has no run: the crossing line is left out.
    if (std::isfinite(d))
        DesignLine(g, Trunc(xPos + sideA / 2 - d), yPos + height, Trunc(xPos + sideA / 2 + d), yPos - height,
                   c);

    const double X = double(xPos) * s + c.xOrigin;
    double Y = double(yPos) * s + c.yOrigin;
    if (s > 1) Y -= s;
    const double M = X + sideA * s / 2;
    const bool positive = angleTheta > 0;
    // A DegStr tag that is present but empty removes the degree mark from given labels; only a
    // missing tag falls back to it.
    const QString degStr = t.Has(u"DegStr") ? t.Str(u"DegStr") : QStringLiteral("!d");
    struct Anchor {
        double x, y;
    };
    // Slot 0 is unused, so that the index matches the numbers in ShowAngle1 to ShowAngle4. Slots 1
    // and 3 lie above the horizontal line, 2 and 4 below.
    const Anchor anchors[5] = {
        {},
        {positive ? M + (22 / tn - 2) * s : M, Y - 26.0 * s},
        {positive ? M - 22.0 * s / tn + 6.0 * s : M, Y - 6.0 * s},
        {positive ? M + 4.0 * s : M + 20.0 * s / tn, Y - 26.0 * s},
        {positive ? M : M - 22.0 * s / tn, Y - 6.0 * s},
    };
    // AngleBeta must have the same sign as AngleTheta. A beta of 50 gives 50, 50, 130, 130; a beta
    // of -50 gives 130, 130, 50, 50.
    const double values[5] = {
        0, positive ? angleBeta : angleBeta + 180, positive ? angleBeta : angleBeta + 180,
        positive ? 180 - angleBeta : std::abs(angleBeta), positive ? 180 - angleBeta : std::abs(angleBeta)};
    for (int n = 1; n <= 4; ++n) {
        if (!t.Bool(QStringLiteral("ShowAngle%1").arg(n), false)) continue;
        const QString label = t.Str(QStringLiteral("Label%1").arg(n));
        QString text = label.isEmpty() ? Deg(values[n]) : label + degStr;
        if (n == 2 || n == 3) text = F(text);
        Label(g, c.row, text, anchors[n].x, anchors[n].y, s);
    }
}

// Draws two parallel horizontal lines, height apart, and one line crossing both, then labels up to
// eight angles.
void PaintGeometricLines(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const double sideA = t.Dbl(u"SideA", 0), height = t.Dbl(u"Height", 0);
    const double angleTheta = t.Dbl(u"AngleTheta", 0), angleBeta = t.Dbl(u"AngleBeta", 0);
    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double theta = angleTheta * kPi / 180;
    const double tn = std::tan(theta);
    const double run = height / tn;
    // The crossing line runs from 5/3 of the height below the upper line to 2/3 above it, 7/3 in
    // all, so its horizontal extent is 7/3 of run.
    constexpr double k73 = 7.0 / 3;
    // Moves the crossing line back when its upper end would pass the end of the parallels. With
    // sideA = 100 and run = 45 it would end at 20 + 105 = 125; a shift of -25 brings it to 100.
    double shift = 0;
    if (theta > 0 && sideA < run * k73 + sideA / 5)
        shift = sideA * 0.8 - run * k73;
    else if (theta < 0 && sideA < std::abs(run * k73) + sideA / 5)
        shift = std::abs(sideA * 0.8 + run * k73);
    const double start = theta > 0 ? sideA / 5 : sideA * 4 / 5;
    const int X = Trunc(double(xPos) * s + c.xOrigin), Y = Trunc(double(yPos) * s + c.yOrigin);
    const double L = sideA * s, H = height * s, Fs = run * s;
    const double D = X + (start + shift) * s;

    ObjectsModule::DrawArrowHeadLine(g, X, Y, L, 0, 1, 0, s);
    int lower;
    if (ToDevice(Y + H, lower)) ObjectsModule::DrawArrowHeadLine(g, X, lower, L, 0, 1, 0, s);
    int a, b, d, e;
    // These coordinates already include scale and origins, so the call passes 1, 0 and 0 where
    // DesignLine passes the painter's values.
    if (ToDevice(D, a) && ToDevice(Y + H * 5 / 3, b) && ToDevice(D + Fs * k73, d) &&
        ToDevice(Y - H * 2 / 3, e))
        ObjectsModule::DrawLine(g, a, b, d, e, false, 5, 3, 1, 1, 0, s, 1, 0, 0);

    const bool positive = theta > 0;
    const double above = Y + H - 28.0 * s, mid = Y + H / 3 - 26.0 * s, top = Y - 26.0 * s,
                 below = Y + H * 4 / 3 - 26.0 * s;
    const double two3 = 2.0 / 3, four3 = 4.0 / 3, five3 = 5.0 / 3;
    struct Anchor {
        double x, y;
    };
    // D + Fs * t is the crossing line's x at height Y + H * (5/3 - t): t = 2/3 is the lower
    // parallel, t = 5/3 the upper.
    const Anchor pos[9] = {{},
                           {D + Fs + 2.0 * s, above},
                           {D + Fs * two3 + 3.0 * s, above},
                           {D + Fs * four3 + 3.0 * s, mid},
                           {D + Fs * five3 + 2.0 * s, mid},
                           {D + 2 * Fs + 2.0 * s, top},
                           {D + Fs * five3 + 3.0 * s, top},
                           {D + (26 / tn + 3) * s, below},
                           {D + Fs * two3 + 2.0 * s, below}};
    // For the opposite lean, the two labels of each pair (1 and 2, 3 and 4, and so on) trade
    // places along the line.
    const Anchor neg[9] = {{},
                           {D + Fs * two3 + 2.0 * s, above},
                           {D + Fs + 3.0 * s, above},
                           {D + Fs * five3 + 3.0 * s, mid},
                           {D + Fs * four3 + 2.0 * s, mid},
                           {D + Fs * five3 + 2.0 * s, top},
                           {D + 2 * Fs + 3.0 * s, top},
                           {D + Fs * two3 + 3.0 * s, below},
                           {D + (26 / tn + 2) * s, below}};
    for (int n = 1; n <= 8; ++n) {
        if (!t.Bool(QStringLiteral("ShowAngle%1").arg(n), false)) continue;
        const QString label = t.Str(QStringLiteral("Label%1").arg(n));
        const bool odd = n % 2 == 1;
        // A beta of 50 gives 50 for odd numbers and 130 for even ones; a beta of -50 gives 130 and
        // 50.
        const double value = positive ? (odd ? angleBeta : 180 - angleBeta)
                                      : (odd ? std::abs(180 + angleBeta) : std::abs(angleBeta));
        // The degree mark is added to given labels too; DegStr is not read here.
        QString text = (label.isEmpty() ? fw::CStr(value) : label) + QStringLiteral("!d");
        if (n == 2 || n == 3 || n == 6 || n == 7) text = F(text);
        const Anchor& at = positive ? pos[n] : neg[n];
        Label(g, c.row, text, at.x, at.y, s);
    }
}

} // namespace Diagrams
