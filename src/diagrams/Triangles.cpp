/*
 * Draws triangles in two layers. DrawTriangle works from three side lengths: it finds the angle at
 * the first vertex, places the apex and draws the sides with their length labels.
 * DrawCongruentDegreeTriangle starts from a base and three angles, computes the other two sides,
 * packs them into a parameter text for DrawTriangle, and then adds ticks, angle labels, arcs and
 * vertex letters from the offset and angle that come back. The flip handles, 1 or −1, multiply
 * horizontal and vertical offsets, with device y growing downwards.
 */
#include "Triangles.h"

#include "DiagramParams.h"
#include "DrawPrimitives.h"
#include "EquationObjects.h"
#include "MLMarkup.h"
#include "QuestionsRenderer.h"
#include "UF_diagram.h"
#include "UF_words.h"
#include "fw_numbers.h"

#include <cmath>

namespace ObjectsModule {

using DiagramDispatch::TagReader;
using Diagrams::ToDevice;
using Diagrams::Trunc;

namespace {

constexpr double kPi = 3.141592653589793;

double Rad(double degrees) {
    return degrees * kPi / 180;
}

// A label through the renderer, at a position that must be a usable device value.
void Label(fw::Graphics& g, int row, const QString& text, double x, double y, int scale) {
    int ix, iy;
    if (!ToDevice(x, ix) || !ToDevice(y, iy)) return;
    EquationObjects::Txt(g, row, text, ix, iy, scale);
}

QString Wrap(const QString& mark, const QString& text) {
    return mark + text + mark;
}

QString Letter(int index) {
    // The letter table numbers 1 to 29; anything else (only damaged data) has none.
    return index >= 1 && index <= 29 ? UF::LetterString(index) : QString();
}

} // namespace

// Sides and corner positions are checked before the first line is drawn, so a failed call leaves
// no partial figure. The returned offset ignores the flip, which the caller must apply itself.
std::optional<ThreeSides> DrawTriangle(fw::Graphics& g, int row, const TagReader& t, int scale, int yOrigin,
                                       int lineWidth, int xOrigin) {
    const double A = t.Dbl(u"SideA", 0), B = t.Dbl(u"SideB", 0), C = t.Dbl(u"SideC", 0);
    const int H = t.Int(u"HFlipHdl", 1), V = t.Int(u"VFlipHdl", 1);
    // Sides that make no triangle (or no side at all) draw nothing.
    if (!(A > 0) || !(C > 0) || B < 0) return std::nullopt;
    // Law of cosines for the angle between sides A and C. With A = 5, B = 4, C = 3 it gives (25 +
    // 9 − 16) / 30 = 0.6, so adj is 1.8 × scale and the apex height 3 × 0.8 = 2.4 × scale. The
    // tolerance admits a flat triangle whose cosine rounding has put just past ±1, and the clamp
    // then keeps acos from returning NaN.
    double cosB = (A * A + C * C - B * B) / (2 * A * C);
    if (!std::isfinite(cosB) || cosB < -1 - 1e-9 || cosB > 1 + 1e-9) return std::nullopt;
    cosB = std::clamp(cosB, -1.0, 1.0);
    ThreeSides out;
    out.vertexB = std::acos(cosB);
    out.adj = scale * (A * A + C * C - B * B) / (2 * A);
    const double sinB = std::sin(out.vertexB);

    double X = xOrigin + double(scale) * t.Int(u"XPos", 0);
    double Y = yOrigin + double(scale) * t.Int(u"YPos", 0);
    // A flip mirrors the figure about its first vertex. Moving that vertex along by the base, or
    // up by the height, makes the mirrored figure fill the same box as the unflipped one.
    if (t.Bool(u"bAdjPosForFlip", false)) {
        if (H == -1) X = Trunc(X + scale * A);
        if (V == -1) Y = Trunc(Y - C * sinB * scale);
    }
    int x, y, apexX, apexY, farX;
    if (!ToDevice(X, x) || !ToDevice(Y, y) || !ToDevice(fw::Round(X + out.adj * H), apexX) ||
        !ToDevice(fw::Round(Y - C * sinB * V * scale), apexY) || !ToDevice(X + A * H * scale, farX))
        return std::nullopt;

    // Positions use the scale, but strokes and label offsets use w. DrawCongruentDegreeTriangle
    // relies on this split: its sides are already in device units, so it passes scale 1 and its
    // own scale as the line width.
    const int w = scale * lineWidth;
    auto side = [&](QStringView show, QStringView dashed, int x1, int y1, int x2, int y2) {
        if (t.Bool(show, true))
            DrawLine(g, x1, y1, x2, y2, t.Bool(dashed, false), 5 * w, 3 * w, 1, 1, 0, w, 1, 0, 0);
    };
    side(u"ShowSideC", u"DashedSideC", x, y, apexX, apexY);
    side(u"ShowSideB", u"DashedSideB", apexX, apexY, farX, y);
    side(u"ShowSideA", u"DashedSideA", x, y, farX, y);

    const QString unit = t.Str(u"UnitStr");
    const double k = double(t.Int(u"KiteAdjLbl", 0)) * w;
    const double yM = Trunc(Y - (C * sinB / 2) * V * scale);
    const QString labelA = t.Str(u"SideALength"), labelB = t.Str(u"SideBLength"),
                  labelC = t.Str(u"SideCLength");
    if (!labelA.isEmpty()) {
        double ly = Y - (V == -1 ? 27 : 5) * w;
        if (H == 1) ly -= k;
        Label(g, row, Wrap(QStringLiteral("#c"), labelA + unit), Trunc(X + scale * H * A / 2), ly, w);
    }
    if (!(labelC + unit).isEmpty()) {
        const int e = V == -1 ? -10 : (apexX < X ? -16 : -22);
        const double ly = yM + double(e + t.Int(u"AdjLabelCVert", 0)) * w;
        if (H == 1)
            Label(g, row, Wrap(QStringLiteral("#f"), labelC + unit), Trunc(X + out.adj / 2 - 7 * w), ly, w);
        else
            Label(g, row, labelC + unit, Trunc(X - out.adj / 2 + 14 * w), ly, w);
    }
    if (!(labelB + unit).isEmpty()) {
        const int e = V == -1 ? -10 : -22;
        const double shift = double(t.Int(u"AdjLabelBVert", 0)) * w;
        if (H == 1)
            Label(g, row, labelB + unit, Trunc(X + (scale * A + out.adj) / 2 + 11 * w - k),
                  yM + e * w + k + shift, w);
        else
            Label(g, row, Wrap(QStringLiteral("#f"), labelB + unit),
                  Trunc(X - (scale * A + out.adj) / 2 - 7 * w), yM + e * w + shift, w);
    }
    if (t.Bool(u"ShowRightAngleA", false)) {
        // A step of 12 × w from the apex along side C gives p1, the same step turned by 90° gives
        // p3, and their sum gives p2. With cosine 0.6, sine 0.8 and w = 1 the offsets are (−7.2,
        // 9.6), (9.6, 7.2) and (2.4, 16.8). p3 lies on side B only when the apex angle is 90°, so
        // the flag belongs with such triangles.
        const double s = 12.0 * w * std::cos(out.vertexB), c = 12.0 * w * sinB;
        int p1x, p1y, p2x, p2y, p3x, p3y;
        if (ToDevice(fw::Round(apexX - s * H), p1x) && ToDevice(fw::Round(apexY + c * V), p1y) &&
            ToDevice(fw::Round(apexX + (c - s) * H), p2x) && ToDevice(fw::Round(apexY + (c + s) * V), p2y) &&
            ToDevice(fw::Round(apexX + c * H), p3x) && ToDevice(fw::Round(apexY + s * V), p3y))
            DrawPolyShape2D(g, 0, 0xFFFFFF, 100, {p1x, p1y}, {p2x, p2y}, {p3x, p3y}, QPoint(apexX, apexY), w,
                            100);
    }
    return out;
}

// Gives no result for a base that is not positive, a sine of AngleA near zero, or an unusable
// position. All marks depend on what DrawTriangle returns, so that call has to come first.
std::optional<BaseAndAngles> DrawCongruentDegreeTriangle(fw::Graphics& g, int row, const QString& parameters,
                                                         int scale, int yOrigin, int xOrigin) {
    const TagReader t(parameters);
    const int s = std::max(1, scale);
    const int H = t.Int(u"HFlipHdl", 1), V = t.Int(u"VFlipHdl", 1);
    const double angleB = t.Dbl(u"AngleB", 0), angleC = t.Dbl(u"AngleC", 0), angleA = t.Dbl(u"AngleA", 0);
    const double B = Rad(angleB), C = Rad(angleC), A = Rad(angleA);
    const double a = s * t.Dbl(u"SideA", 0);
    const double sinA = std::sin(A);
    if (!(a > 0) || !(std::abs(sinA) > 1e-12)) return std::nullopt;
    // The quotient first, then the product, so that equal angles give equal sides.
    const double q = a / sinA;
    const double b = q * std::sin(B), c = q * std::sin(C);
    // Exact comparison works for equal base angles, because both sides then come from the same
    // quotient and the same sine. The flags choose the tick pattern and allow the matching arcs
    // below.
    const bool isosceles = b == c;
    const bool equilateral = a == b && b == c;

    double X0 = xOrigin + double(s) * t.Int(u"XPos", 0);
    double Y0 = yOrigin + double(s) * t.Int(u"YPos", 0);
    // Lowers the base by the triangle's height, so that YPos gives the level of the apex instead
    // of the base.
    if (!t.Str(u"IntLabelAngleC").isEmpty() && V == 1) Y0 = Trunc(Y0 + std::sin(B) * c);
    int x0, y0;
    if (!ToDevice(X0, x0) || !ToDevice(Y0, y0)) return std::nullopt;

    // The triangle itself, through the three-sides painter in device units.
    auto pair = [&](const char* tag, const fw::Variant& v) { return MLInp(QString::fromLatin1(tag), v); };
    // DrawTriangle sees only this text, so a flag it should honour has to be copied here. The
    // defaults repeat its own.
    const QString extra =
        pair("UnitStr", t.Str(u"UnitStr")) + pair("ShowSideA", t.Bool(u"ShowSideA", true)) +
        pair("ShowSideB", t.Bool(u"ShowSideB", true)) + pair("ShowSideC", t.Bool(u"ShowSideC", true)) +
        pair("DashedSideB", t.Bool(u"DashedSideB", false)) +
        pair("DashedSideA", t.Bool(u"DashedSideA", false)) + pair("VFlipHdl", V) + pair("HFlipHdl", H) +
        pair("KiteAdjLbl", t.Int(u"KiteAdjLbl", 0)) +
        pair("ShowRightAngleA", t.Bool(u"ShowRightAngleA", false)) +
        pair("DashedSideC", t.Bool(u"DashedSideC", false)) + pair("LocalQues", t.Str(u"LocalQues")) +
        pair("bAdjPosForFlip", t.Bool(u"bAdjPosForFlip", false)) +
        pair("AdjLabelBVert", t.Int(u"AdjLabelBVert", 0)) + pair("AdjLabelCVert", t.Int(u"AdjLabelCVert", 0));
    const QString sides = ParamDrawTriangle(x0, y0, a, b, c, t.Str(u"SideALength"), t.Str(u"SideBLength"),
                                            t.Str(u"SideCLength"), extra);
    // Scale 1 and zero origins, since x0, y0 and the sides are already in device units. Passing s
    // as the scale would enlarge the sides twice.
    const std::optional<ThreeSides> drawn = DrawTriangle(g, row, TagReader(sides), 1, 0, s, 0);
    if (!drawn) return std::nullopt;
    BaseAndAngles f;
    f.a = a;
    f.newHor = drawn->adj;
    f.vertexB = drawn->vertexB;
    f.newVer = c * std::sin(f.vertexB);
    // Repeats the flip shift that DrawTriangle applied to its own copy of the position and does
    // not return. The two must agree, or marks and letters drift off the sides.
    if (t.Bool(u"bAdjPosForFlip", false)) {
        if (H == -1) x0 = Trunc(x0 + a);
        if (V == -1) y0 = Trunc(y0 - f.newVer);
    }
    f.x0 = x0;
    f.y0 = y0;
    // A working copy: tick1 may replace it with the angle its helper returns, which later labels
    // and arcs then use, while f.vertexB keeps the value from DrawTriangle.
    double vertexB = f.vertexB;
    const double newHor = f.newHor, newVer = f.newVer;

    // Tick marks of the sides.
    auto tick1 = [&](double m) {
        if (const auto angle = DrawTriangleTick1(g, x0, y0, newHor * m, newVer * m, c * m, 4, V, H, s))
            vertexB = *angle;
    };
    auto base = [&](double m) { DrawTriangleTick3(g, x0, y0, a * m, 0, 0, 4, V, H, s); };
    if (t.Bool(u"ShowTicks", true)) {
        const bool hideOne = t.Bool(u"HideOneTick", false);
        // Sides of equal length get the same number of tick calls: one per side when equilateral;
        // one per slanted side and two on the base when isosceles; otherwise three on side C, one
        // on side B and two on the base. Repeats use length factors near 1, such as 0.97 and 1.03,
        // to keep the ticks apart.
        if (equilateral) {
            DrawTriangleTick2(g, x0, y0, newHor / 2, newVer, 0, 4, V, H, s);
            DrawTriangleTick2(g, x0, y0, (a + newHor) / 2, newVer, 0, 4, V, H, s);
            base(1);
        } else {
            if (isosceles)
                DrawTriangleTick2(g, x0, y0, newHor / 2, newVer, 0, 3, V, H, s);
            else if (!t.Bool(u"HideHypTick", false))
                for (const double m : {1.0, 0.95, 1.05})
                    tick1(m);
            if (!hideOne) DrawTriangleTick2(g, x0, y0, (a + newHor) / 2, newVer, 0, 4, V, H, s);
            base(0.97);
            base(1.03);
        }
    }

    // Labels, constructions, marks and letters.
    const double d = V == -1 ? 18.0 * s : (s > 1 ? -double(s) : 0.0);
    // For V = 1 and s = 2 this is y0 − 52 − 2 = y0 − 54; for V = −1 it is y0 − 52 + 36 = y0 − 16,
    // lower because the triangle then hangs below its base.
    const double labelLevel = y0 - 26.0 * s + d;
    const double tanVB = std::tan(vertexB);
    const QString labelB = t.Str(u"LabelAngleB");
    if (!labelB.isEmpty()) {
        // At 17 × s / tan from the vertex, side C is 17 × s away from the base, so a narrower
        // angle pushes its label further in.
        const double ly = y0 - 26.0 * s + (t.Bool(u"KiteTicks", false) ? 13.0 * s : d);
        if (H == 1)
            Label(g, row, labelB, x0 + 17.0 * s / tanVB, ly, s);
        else
            Label(g, row, Wrap(QStringLiteral("#f"), labelB), x0 - 17.0 * s / tanVB, ly, s);
    }

    QString labelA = t.Str(u"LabelAngleA");
    if (!labelA.isEmpty()) {
        if (t.Bool(u"AdjForCompTri", false) && !t.Bool(u"AdjForRhomRgtAng", false)) {
            Label(g, row, labelA, x0 + (0.8571428571428571 * newVer / tanVB) * H,
                  y0 - 0.8571428571428571 * newVer * V + 8.0 * s, s);
        } else {
            const bool rhombus = t.Bool(u"AdjForRhomRgtAng", false);
            bool small = false;
            if (labelA.startsWith(QStringLiteral("#v"))) {
                labelA = labelA.mid(2);
                small = true;
            }
            const double tb = std::tan(double(UF::ToRad(Trunc(angleB), 0)));
            const double tc = std::tan(double(UF::ToRad(Trunc(angleC), 0)));
            // h is the height of a triangle with these base angles and base 1, so at depth h × w
            // below the apex the triangle is w wide. Its left side is there h × w / tan of the
            // left base angle away from the apex, which is k. With 45° twice and w = 41, h is 0.5
            // and k = floor(20.5) = 20. A horizontal flip makes C the left angle instead of B.
            const double h = tc * tb / (tc + tb);
            const double w = g.StringWidth(labelA) - 3.0 * s;
            double k;
            if (H == 1)
                k = std::floor(h * w / std::tan(B));
            else if (rhombus)
                k = -std::floor(h * w / std::tan(C)) - 3.0 * s;
            else
                k = std::floor(h * w / std::tan(C));
            const double lx = x0 + newVer / tanVB * H - k;
            const double drop = V == -1 ? (rhombus ? 20.0 : 27.0) * s : 6.0 * s;
            const double ly = y0 - newVer * V - drop;
            int ix, iy;
            // Two zero angles make h 0 / 0; the finite test then drops this label alone.
            if (std::isfinite(h) && ToDevice(lx, ix) && ToDevice(ly, iy))
                QuestionsRenderer::The().DrawEq1(g, row, labelA, ix, iy, -1, -1, small, h * V, s, 0, 50,
                                                 QString());
        }
    }

    const QString labelC = t.Str(u"LabelAngleC");
    const double tanC = std::tan(C);
    // With ShowAngleSum, LabelAngleC moves to vertex C itself, over an extension of the base by
    // half its length, and IntLabelAngleC takes the place inside the triangle.
    if (t.Bool(u"ShowAngleSum", false)) {
        const QString p = H == 1 ? QString() : QStringLiteral("#f");
        if (!labelC.isEmpty()) Label(g, row, Wrap(p, labelC), x0 + a * H, labelLevel, s);
        int from, to;
        if (ToDevice(x0 + a * H, from) && ToDevice(x0 + 1.5 * a * H, to))
            DrawLine(g, from, y0, to, y0, false, 5, 3, 1, 1, 0, s, 1, 0, 0);
        const QString inner = t.Str(u"IntLabelAngleC");
        if (!inner.isEmpty())
            Label(g, row, Wrap(H == 1 ? QStringLiteral("#f") : QString(), inner),
                  x0 + (a - 22.0 * s / tanC) * H, labelLevel, s);
    } else if (!labelC.isEmpty()) {
        Label(g, row, Wrap(H == 1 ? QStringLiteral("#f") : QString(), labelC), x0 + (a - 17.0 * s / tanC) * H,
              labelLevel, s);
    }

    if (t.Bool(u"DrawComplexExtAngQues", false)) {
        int apexLevel;
        if (ToDevice(y0 - newVer * V, apexLevel)) {
            DrawArrowHeadLine(g, x0, y0, 11.0 / 6 * a, 0, H, 0, s);
            DrawArrowHeadLine(g, x0, apexLevel, 11.0 / 6 * a, 0, H, 0, s);
        }
        const QString ext = t.Str(u"LabelCompExtAng");
        if (!ext.isEmpty())
            Label(g, row, Wrap(H == 1 ? QString() : QStringLiteral("#f"), ext),
                  x0 + (a - (newVer - 22.0 * s) / tanC) * H + (H == 1 ? 2.0 * s : 0.0),
                  y0 - newVer * V + (V == -1 ? -26.0 * s : -5.0 * s), s);
        int end;
        if (t.Bool(u"CanalArrow", false) && ToDevice(x0 + a * H - s, end))
            DrawArrowHead(g, x0 + 2 * s, y0 + 5 * s, end, y0 + 5 * s, true, 0x0000FF, 4 * s, true, true, true,
                          s, 1, 0, s);
    }

    int cornerX, cornerY;
    if (t.Bool(u"ShowRightAngle", false) && ToDevice(x0 + a * H - 5.0 * s * H, cornerX) &&
        ToDevice(y0 - 5.0 * s * V, cornerY))
        DrawRightAngle2(g, cornerX, cornerY, 10 * s, 10 * s, 0, 0xFFFFFF, 100, s);

    // Angle arcs: r, r + 6 and r − 6 are the design sizes the arc multiplies by s.
    const double r = a / (5.0 * s);
    int cx, apexArcX, apexArcY;
    const bool haveC = ToDevice(x0 + a * H, cx);
    const bool haveApex = ToDevice(x0 + newVer / tanVB * H, apexArcX) && ToDevice(y0 - newVer * V, apexArcY);
    // The start angle points along the base, 0 or −π depending on H, and the sign of the sweep
    // turns the arc towards the apex.
    auto arcAtB = [&](double size) {
        DrawArc2(g, x0, y0, -H * V * vertexB, (H - 1) * kPi / 2, 0, Trunc(size), false, false, s, 0);
    };
    auto arcAtC = [&](double size) {
        if (haveC) DrawArc2(g, cx, y0, H * V * C, (H + 1) * kPi / 2, 0, Trunc(size), false, false, s, 0);
    };
    // Starts along side B and sweeps the remaining angle to side C. With H = V = 1, 50° at B and
    // 70° at C, it starts at 70°, sweeps 60° and ends at 130° = 180° − 50°, the direction back to
    // B.
    auto arcAtApex = [&](double size) {
        if (haveApex)
            DrawArc2(g, apexArcX, apexArcY, V * (kPi - vertexB - C), H == 1 ? C * V : vertexB * V, 0,
                     Trunc(size), false, false, s, 0);
    };
    if (t.Bool(u"ShowAngleMarker", false) && isosceles) {
        arcAtB(r);
        arcAtC(r);
    }
    if (t.Bool(u"ShowOneAngleMarker", false)) {
        arcAtB(r);
        if (t.Bool(u"ShowRHTTwoAngles", false)) {
            arcAtApex(r);
            if (!t.Bool(u"SimTri4", false)) arcAtB(r + 6);
        }
    }
    // The number of arcs tells the angles apart: one at B and two at C, or with ShowThreeAngles
    // three at B, two at C and one at the apex.
    if (t.Bool(u"ShowTwoAngleMarkers", false)) {
        arcAtB(r);
        arcAtC(r);
        arcAtC(r + 6);
        if (t.Bool(u"ShowThreeAngles", false)) {
            arcAtApex(r);
            arcAtB(r + 6);
            arcAtB(r - 6);
        }
    }

    if (t.Bool(u"ShowVertLabels", true)) {
        const double e = V == -1 ? -26.0 * s : -9.0 * s;
        // B, C and the apex take index, index + 1 and index + 2. An index of 28 gives 28, 29 and
        // 30, and the apex then has no letter unless OverRideVertexA supplies one.
        const int index = t.Int(u"GetIndex", 1);
        const QString c = QStringLiteral("#c");
        if (t.Bool(u"ShowVerLabB", true)) {
            const QString letter = Letter(index);
            if (!letter.isEmpty()) Label(g, row, Wrap(c, letter), x0, y0 + e, s);
        }
        if (t.Bool(u"ShowVerLabC", true)) {
            QString letter = t.Str(u"OverRideVertexC");
            if (letter.isEmpty()) letter = Letter(index + 1);
            if (!letter.isEmpty()) Label(g, row, Wrap(c, letter), x0 + a * H, y0 + e, s);
        }
        QString apex = t.Str(u"OverRideVertexA");
        if (apex.isEmpty()) apex = Letter(index + 2);
        if (!apex.isEmpty())
            Label(g, row, Wrap(c, apex), x0 + newHor * H, y0 - (newVer + 17.0 * s) * V + e, s);
        int dotX, dotY;
        if (t.Bool(u"bPointVertexA", false) && ToDevice(x0 + newHor * H, dotX) &&
            ToDevice(y0 - newVer * V, dotY))
            DrawOval2D(g, dotX, dotY, 4 * s, 4 * s, 0, true, 0, 1, 100, 1, 1);
    }

    if (t.Bool(u"KiteTicks", false)) {
        if (V == 1)
            tick1(1);
        else {
            tick1(0.95);
            tick1(1.05);
        }
    }
    if (t.Bool(u"RhombusTicks", false)) tick1(1);
    return f;
}

} // namespace ObjectsModule

namespace Diagrams {

void PaintDrawTriangle(fw::Graphics& g, const DiagramDispatch::Call& call) {
    ObjectsModule::DrawTriangle(g, call.row, call.tags, call.scale, call.yOrigin, call.lineWidth,
                                call.xOrigin);
}

// Hands over the text because the function builds its own reader, and no line width, because it
// strokes with the scale.
void PaintCongruentDegreeTriangle(fw::Graphics& g, const DiagramDispatch::Call& call) {
    ObjectsModule::DrawCongruentDegreeTriangle(g, call.row, call.tags.Text(), call.scale, call.yOrigin,
                                               call.xOrigin);
}

} // namespace Diagrams
