// Figures put together from simpler ones: the rectangle with semicircles on chosen
// sides, the four-sided figure of a rectangle under a right triangle, and the gravel
// paths round a square or a rectangle with their dimension arrows.
#include "Figures2.h"

#include "DiagramParams.h"
#include "DrawPrimitives.h"
#include "FigureFrame.h"
#include "MLMarkup.h"
#include "Triangles.h"
#include "UF_diagram.h"
#include "fw_numbers.h"

#include <cmath>

namespace Diagrams {

namespace {

using ObjectsModule::MLInp;

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr double kPi = 3.141592653589793;

using Figure::Device;

// ---- Rectangle with semicircles ----

void CompFig(fw::Graphics& g, const Figure::Place& p, const DiagramDispatch::TagReader& t) {
    const int s = p.s;
    const int xPos = Figure::WorksheetX(g, t.Int(u"XPos", 0), t.Int(u"QuesNum", 0));
    Device dev;
    const int u = dev(p.X(xPos)), v = dev(p.Y(t.Int(u"YPos", 0)));
    // The multiplication is done in double because an int product of scale and tag value could
    // overflow before dev gets to test it.
    const int L = dev(double(s) * t.Int(u"Length", 0)), W = dev(double(s) * t.Int(u"Width", 0));
    const int R = W / 2, H = L / 2;
    // The far corners, so that every sum below stays a usable device value.
    dev(double(u) + L + R);
    dev(double(v) + W + H);
    dev(double(u) - R);
    dev(double(v) - H);
    if (!dev.ok()) return;
    const bool left = t.Bool(u"LCirc", false), right = t.Bool(u"RCirc", false);
    const bool up = t.Bool(u"UCirc", false), down = t.Bool(u"DCirc", false);
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i cm!i"));

    // Takes the centre and the diameter of a full circle. The four calls below put the centre on
    // the middle of a side, so half of the circle lies outside the rectangle. With W = 80, R is 40
    // and the left circle is centred on (u, v + 40) with diameter 80.
    auto circle = [&](int cx, int cy, int d) {
        ObjectsModule::DrawOval2D(g, cx, cy, d, d, kBlack, true, kWhite, 1, 100, 1, s);
    };
    if (left) circle(u, v + R, 2 * R);
    if (right) circle(u + L, v + R, 2 * R);
    if (up) circle(u + H, v, 2 * H);
    if (down) circle(u + H, v + W, 2 * H);
    // The inner halves of the circles go with the rectangle's inside. The surface
    // clears to white on paper and in transparent pictures alike.
    g.ClearRect(u, v, L, W);

    // Draws one side of the rectangle. A plain side is a solid line; a side that carries a
    // semicircle is no real edge of the figure, so it becomes a dashed diameter with a dot, 4
    // scale steps across, at the circle's centre.
    auto side = [&](bool dashed, int x1, int y1, int x2, int y2, int dotX, int dotY) {
        if (!dashed) {
            Figure::Line(g, x1, y1, x2, y2, s);
            return;
        }
        ObjectsModule::DrawOval2D(g, dotX, dotY, 4 * s, 4 * s, kBlack, true, kBlack, 1, 100, 1, 1);
        Figure::Dashed(g, x1, y1, x2, y2, s);
    };
    side(left, u, v, u, v + 2 * R, u, v + R);
    if (left) {
        // With a semicircle on the left, the space outside that side is taken, so the width is
        // written inside the rectangle.
        const QString text = t.Str(u"SideWidth") + unit;
        // Show2Rad labels the two radii separately, at a quarter and three quarters of the side.
        // With R = 40 and s = 1 the texts go to v + 5 and v + 45.
        if (t.Bool(u"Show2Rad", false)) {
            Figure::Label(g, p.row, text, u + 3.0 * s, Trunc(v + R / 2.0 - 15.0 * s), s);
            Figure::Label(g, p.row, text, u + 3.0 * s, Trunc(v + 3.0 * R / 2 - 15.0 * s), s);
        } else {
            Figure::Label(g, p.row, text, u + 4.0 * s, double(v) + R - 18.0 * s, s);
        }
    } else {
        Figure::Label(g, p.row, Figure::Ending(t.Str(u"SideWidth") + unit), u - 3.0 * s,
                      double(v) + R - 18.0 * s, s);
    }
    side(right, u + L, v, u + L, v + 2 * R, u + L, v + R);
    side(up, u, v, u + 2 * H, v, u + H, v);
    const QString unit2 = t.Str(u"UnitStr2");
    // UnitStr2 replaces the unit in the top label alone, and only while the top side is a plain
    // line; with a semicircle there, or with no UnitStr2, the label keeps the common unit.
    const QString topUnit = !up && !unit2.isEmpty() ? unit2 : unit;
    Figure::Label(g, p.row, Figure::Centred(t.Str(u"SideLength") + topUnit), u + H, v - 26.0 * s, s);
    side(down, u, v + W, u + 2 * H, v + W, u + H, v + W);
}

// ---- Rectangle and right triangle ----

void Quadrilateral(fw::Graphics& g, const Figure::Place& p, const DiagramDispatch::TagReader& t) {
    const int s = p.s;
    const int xPos = Figure::WorksheetX(g, t.Int(u"XPos", 0), t.Int(u"QuesNum", 0));
    const int yPos = t.Int(u"YPos", 0);
    const int sideA = t.Int(u"SideA", 75);
    const int angleB = t.Int(u"AngleB", 0);
    const int passY = t.Int(u"PassY", 0), passZ = t.Int(u"PassZ", 0), passU = t.Int(u"PassU", 0);
    const int passV = t.Int(u"PassV", 0);
    const bool question = t.Bool(u"ShowQues", true);

    // The heights of the triangle (th) and the rectangle (rh), design units. A figure
    // with no right triangle (angle of 90 or more, ratios that are not those of a
    // right triangle's sides) draws nothing.
    double th = 0, rh = 0, triangleB = 0, triangleA = 0;
    if (angleB > 0) {
        if (angleB >= 90) return;
        // The base times the tangent of the base angle gives the triangle's height. A base of 75
        // and an angle of 30 give 43.3, stored as 43, on a rectangle of fixed height 50.
        th = fw::ToInteger(sideA * std::tan(double(UF::ToRad(angleB, 0))));
        rh = 50;
        triangleB = angleB;
        triangleA = 90 - angleB;
    } else {
        // Both numbers are divisors further down: passU in the two ratios, passZ in the
        // rectangle's height.
        if (passU == 0 || passZ == 0) return;
        const double rY = double(passY) / passU, rZ = double(passZ) / passU;
        // The ratios are used as sines. The limits are excluded because a ratio of 1 would make
        // the square root below 0 and a ratio of 0 would make sin(alpha) 0, and both are divided
        // by.
        if (!(rY > 0 && rY < 1 && rZ > 0 && rZ < 1)) return;
        // This is the arcsine written with atan. For passY = 3, passZ = 4, passU = 5 and a base of
        // 75, the sines are 0.6 and 0.8, the hypotenuse is 75 / 0.6 = 125 and the triangle's
        // height about 100. A passV of 2 then makes the rectangle 100 * 2 / 4 = 50 high.
        const double alpha = std::atan(rY / std::sqrt(1 - rY * rY));
        const double beta = std::atan(rZ / std::sqrt(1 - rZ * rZ));
        const double hyp = sideA / std::sin(alpha);
        const double tt = hyp * std::sin(beta);
        if (!std::isfinite(tt) || std::abs(tt) > DiagramDispatch::TagReader::kMaxNumber) return;
        th = fw::ToInteger(tt);
        rh = fw::ToInteger(th * passV / passZ);
        triangleB = beta * 180 / kPi;
        triangleA = alpha * 180 / kPi;
    }
    // The angle branch has not tested its height yet, and passV can make rh far larger than th, so
    // both are tested here before rh is narrowed to int.
    if (std::abs(th) > DiagramDispatch::TagReader::kMaxNumber ||
        std::abs(rh) > DiagramDispatch::TagReader::kMaxNumber)
        return;
    const int r = int(rh);

    Device dev;
    // (x0, y0) is the lower left corner and the figure grows upward, so heights are subtracted
    // from y0. The apex is computed for the sake of the dev test alone: it is the highest point of
    // the drawing.
    const int x0 = dev(p.X(xPos)), y0 = dev(p.Y(yPos)), x1 = dev(x0 + double(s) * sideA);
    const int tD = dev(double(s) * th), rD = dev(double(s) * rh);
    const int yTop = dev(double(y0) - rD), apex = dev(double(yTop) - tD);
    if (!dev.ok()) return;
    (void)apex;

    QString extra = MLInp(QStringLiteral("ShowTicks"), false) +
                    MLInp(QStringLiteral("ShowVertLabels"), false) +
                    MLInp(QStringLiteral("SideCLength"), t.Str(u"DiagLabel"));
    if (angleB > 0) extra += MLInp(QStringLiteral("LabelAngleB"), t.Str(u"LabelAngleB"));
    // The question keeps the triangle's right-angle mark hidden; the worked answer shows it.
    extra += MLInp(QStringLiteral("ShowRightAngle"), !question) + MLInp(QStringLiteral("ShowSideA"), false);
    // The triangle call gets design units together with the scale and the origins, not device
    // values. Raising yPos by r places its base on the rectangle's top edge.
    ObjectsModule::DrawCongruentDegreeTriangle(
        g, p.row,
        ObjectsModule::ParamCongruentDegreeTriangle(xPos, yPos - r, double(sideA), triangleB, 90, triangleA,
                                                    extra),
        s, p.yOrigin, p.xOrigin);

    // Three sides of the rectangle are drawn solid. The top edge is left to the triangle call and,
    // in the answer, to the dashed line below. The right side runs one scale step beyond the
    // rectangle's top.
    Figure::Line(g, x0, y0, x1, y0, s);
    Figure::Line(g, x0, y0, x0, yTop, s);
    Figure::Line(g, x1, y0, x1, double(yTop) - s, s);
    Figure::RightAngle(g, x1 - 5.0 * s, y0 - 5.0 * s, s);
    Figure::RightAngle(g, x0 + 5.0 * s, y0 - 5.0 * s, s);

    const QString hor = Figure::Centred(t.Str(u"HorLabel"));
    const QString lowerHeight = t.Str(u"VerLabelV");
    const double mid = x0 + Trunc(double(s) * sideA / 2);
    Figure::Label(g, p.row, hor, mid, y0 - 5.0 * s, s);
    Figure::Label(g, p.row, Figure::Ending(lowerHeight), x0 - 3.0 * s, Trunc(y0 - rD / 2.0 - 26.0 * s), s);
    // The question ends with a single label for the whole right-hand height. What follows belongs
    // to the answer, which splits the figure into its two parts and labels them separately.
    if (question) {
        Figure::Label(g, p.row, t.Str(u"VerLabelZV"), x1 + 3.0 * s, double(y0) - tD - 26.0 * s, s);
        return;
    }
    Figure::Dashed(g, x0, yTop, x1, yTop, s);
    // The two height arrows share a column 8 steps right of the figure and stop one device unit
    // short at both ends, so they stay apart at the join. With y0 = 200, rD = 50 and tD = 43 they
    // span 199 to 151 and 149 to 108.
    const int xA = x1 + 8 * s;
    ObjectsModule::DrawArrowHead(g, xA, y0 - 1, xA, yTop + 1, true, kBlack, 6 * s, true, true, false, s, 1, 0,
                                 s);
    ObjectsModule::DrawArrowHead(g, xA, yTop - 1, xA, yTop - tD + 1, true, kBlack, 6 * s, true, true, false,
                                 s, 1, 0, s);
    Figure::Label(g, p.row, lowerHeight, x1 + 11.0 * s, Trunc(y0 - rD / 2.0 - 16.0 * s), s);
    Figure::Label(g, p.row, t.Str(u"VerLabelZ"), x1 + 11.0 * s, Trunc(yTop - tD / 2.0 - 16.0 * s), s);
    Figure::Label(g, p.row, hor, mid, yTop - 5.0 * s, s);
}

// ---- Gravel paths ----

// The outline of an unfilled box, black, one scale step wide.
void Outline(fw::Graphics& g, int left, int top, int w, int h, int s) {
    ObjectsModule::DrawRect2D(g, left, top, w, h, kBlack, kWhite, 0, 1, s);
}

// Draws a square with a path round it that is a third of the side wide, whatever width the Lb1
// text states. The outer side is therefore 5/3 of the inner one: for L = 90 the path is 30 wide
// and the outer square 150.
void GravelPath1(fw::Graphics& g, const Figure::Place& p, const DiagramDispatch::TagReader& t) {
    const int s = p.s;
    const int xPos = Figure::WorksheetX(g, t.Int(u"XPos", 0), t.Int(u"QuesNum", 0));
    Device dev;
    const int X0 = dev(p.X(xPos)), Y0 = dev(p.Y(t.Int(u"YPos", 0))), L = dev(double(s) * t.Int(u"Length", 0));
    const int outer = dev(L * 1.6666666666666667), w = L / 3;
    // yd and xd are the lower and right edges of the outer square, Y0 + 120 and X0 + 120 for L =
    // 90; the width arrows are placed on them.
    const int xm = dev(X0 + L / 2.0), yd = dev(Y0 + 4.0 * L / 3), xd = dev(X0 + 4.0 * L / 3);
    // These results are dropped on purpose: the calls let dev.ok() cover the outer square's left
    // and top edges too.
    dev(double(X0) - w);
    dev(double(Y0) - w);
    if (!dev.ok()) return;
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i m!i"));
    const QString width = t.Str(u"Lb1", QStringLiteral("!i1 m!i"));
    Outline(g, X0, Y0, L, L, s);
    Outline(g, X0 - w, Y0 - w, outer, outer, s);
    Figure::Line(g, xm, Y0 - 3.0 * s, xm, Y0 + 3.0 * s, s);
    Figure::Line(g, xm, double(Y0) + L - 3.0 * s, xm, double(Y0) + L + 3.0 * s, s);
    ObjectsModule::DrawTickLine1(g, X0, Y0, L, 5 * s, 0, s);
    ObjectsModule::DrawTickLine1(g, X0 + L, Y0, L, 5 * s, -10 * s, s);
    Figure::Label(g, p.row, Figure::Centred(t.Str(u"SideLength") + unit), xm, double(Y0) + L - 26.0 * s, s);
    // The arrows measure the path where it passes the square: left and right of it along the lower
    // edge, above and below it along the right edge.
    ObjectsModule::ArrowHeadLabelHor(g, p.row, X0 - w, yd, w, s, width);
    ObjectsModule::ArrowHeadLabelHor(g, p.row, X0 + L, yd, w, s, width);
    ObjectsModule::ArrowHeadLabelVer(g, p.row, xd, Y0 - w, w, s, width);
    ObjectsModule::ArrowHeadLabelVer(g, p.row, xd, Y0 + L, w, s, width);
}

// Here Length is the vertical side V and Width the horizontal side W, and the path width comes
// from V alone. With V = 90 and W = 150 the path is 30 wide and the outer box 210 by 150. Unlike
// GravelPath1, the unit and the width label are fixed texts.
void GravelPath2(fw::Graphics& g, const Figure::Place& p, const DiagramDispatch::TagReader& t) {
    const int s = p.s;
    const int xPos = Figure::WorksheetX(g, t.Int(u"XPos", 0), t.Int(u"QuesNum", 0));
    Device dev;
    const int X0 = dev(p.X(xPos)), Y0 = dev(p.Y(t.Int(u"YPos", 0)));
    const int V = dev(double(s) * t.Int(u"Length", 0)), W = dev(double(s) * t.Int(u"Width", 0));
    const int outerHeight = dev(5.0 * V / 3), outerWidth = dev(W + 2.0 * V / 3), w = V / 3;
    // outerWidth already holds two path widths, so taking one off gives the right outer edge: X0 +
    // 210 - 30 = X0 + 180 in the example above.
    const int yd = dev(Y0 + 4.0 * V / 3), xd = dev(X0 + outerWidth - V / 3.0);
    dev(double(X0) + W);
    dev(double(X0) - w);
    dev(double(Y0) - w);
    if (!dev.ok()) return;
    const QString unit = QStringLiteral("!i m!i"), width = QStringLiteral("!i1 m!i");
    Outline(g, X0, Y0, W, V, s);
    Outline(g, X0 - w, Y0 - w, outerWidth, outerHeight, s);
    ObjectsModule::DrawTickLine1(g, X0, Y0, V, 5 * s, 0, s);
    ObjectsModule::DrawTickLine1(g, X0 + W, Y0, V, 5 * s, -10 * s, s);
    Figure::Label(g, p.row, Figure::Centred(t.Str(u"SideWidth") + unit), Trunc(X0 + W / 2.0),
                  double(Y0) + V - 26.0 * s, s);
    ObjectsModule::DrawTickLine3(g, X0, Y0, W, s);
    Figure::Label(g, p.row, t.Str(u"SideLength") + unit, X0 + 5.0 * s, Trunc(Y0 + V / 2.0 - 18.0 * s), s);
    ObjectsModule::DrawTickLine3(g, X0, Y0 + V, W, s);
    ObjectsModule::ArrowHeadLabelHor(g, p.row, X0 - w, yd, w, s, width);
    ObjectsModule::ArrowHeadLabelHor(g, p.row, X0 + W, yd, w, s, width);
    ObjectsModule::ArrowHeadLabelVer(g, p.row, xd, Y0 - w, w, s, width);
    ObjectsModule::ArrowHeadLabelVer(g, p.row, xd, Y0 + V, w, s, width);
}

} // namespace

void PaintCompFig(fw::Graphics& g, const DiagramDispatch::Call& call) {
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the drawing starts. As a local it lasts until the painter returns, also
    // when the figure gives up early. The other painters follow the same pattern.
    Figure::KeepState keep(g);
    CompFig(g, Figure::Place(call), call.tags);
}

void PaintQuadrilateral(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Quadrilateral(g, Figure::Place(call), call.tags);
}

void PaintGravelPath1(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    GravelPath1(g, Figure::Place(call), call.tags);
}

void PaintGravelPath2(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    GravelPath2(g, Figure::Place(call), call.tags);
}

} // namespace Diagrams
