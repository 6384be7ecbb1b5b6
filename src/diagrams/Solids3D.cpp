// Canal, cylinder, prisms, pyramids and the cuboid with its space diagonal.
//
// Every painter works in device units held as doubles: a value "converted to Integer"
// is cut toward zero with std::trunc (which keeps a non-finite value non-finite) and
// only becomes an int when it is handed to a primitive, through ToDevice. So a damaged
// object never overflows an int on the way: its element is simply not drawn.
#include "Solids3D.h"

#include "DiagramDispatch.h"
#include "DiagramParams.h"
#include "DrawPrimitives.h"
#include "EquationObjects.h"
#include "FigureFrame.h"
#include "FigureParams.h"
#include "MLMarkup.h"
#include "Triangles.h"
#include "UF_diagram.h"
#include "UF_strwidth.h"
#include "fw_numbers.h"
#include "fw_shapes.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

using Diagrams::ToDevice;
using ObjectsModule::MLInp;

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlue = 0x0000FF;
constexpr int kLightBlue = 0xAAAAFF;   // (170, 170, 255)
constexpr int kLightYellow = 0xFFFFAA; // (255, 255, 170)

struct Pt {
    double x = 0, y = 0;
};

// The system's conversion of a Double to an Integer, kept as a double.
double T(double v) {
    return std::trunc(v);
}

bool Dev(const Pt& p, QPoint& out) {
    int x, y;
    if (!ToDevice(p.x, x) || !ToDevice(p.y, y)) return false;
    out = QPoint(x, y);
    return true;
}

// True when every point can be placed on a surface.
bool Placed(std::initializer_list<Pt> points) {
    QPoint q;
    for (const Pt& p : points)
        if (!Dev(p, q)) return false;
    return true;
}

// Lines between device points, through the figures' shared line helpers.
void Solid(fw::Graphics& g, Pt a, Pt b, int s, int colour = kBlack) {
    Diagrams::Figure::Line(g, a.x, a.y, b.x, b.y, s, colour);
}
void Dashed(fw::Graphics& g, Pt a, Pt b, int s) {
    Diagrams::Figure::Dashed(g, a.x, a.y, b.x, b.y, s);
}

// A closed figure of three or four device corners.
void Poly(fw::Graphics& g, int border, int fill, int fillPercent, Pt a, Pt b, Pt c, std::optional<Pt> d,
          int borderWidth) {
    QPoint p1, p2, p3, p4;
    if (!Dev(a, p1) || !Dev(b, p2) || !Dev(c, p3)) return;
    std::optional<QPoint> last;
    if (d) {
        if (!Dev(*d, p4)) return;
        last = p4;
    }
    ObjectsModule::DrawPolyShape2D(g, border, fill, fillPercent, p1, p2, p3, last, borderWidth, 100);
}

using Diagrams::Figure::Centred;
using Diagrams::Figure::Label;

// The label routine with the smaller label size.
void Label2(fw::Graphics& g, int row, const QString& text, double x, double y, int s) {
    int ix, iy;
    if (text.isEmpty() || !ToDevice(x, ix) || !ToDevice(y, iy)) return;
    EquationObjects::Txt2(g, row, text, ix, iy, s, QString());
}

// The design XPos after the worksheet shift.
int ShiftedXPos(fw::Graphics& g, const DiagramDispatch::TagReader& t) {
    return Diagrams::Figure::WorksheetX(g, t.Int(u"XPos", 0), t.Int(u"QuesNum", 0));
}

// Radians of a whole number of degrees, rounded to single precision as every diagram
// angle is before its sine, cosine or tangent is taken.
double Rad(int degrees) {
    return double(UF::ToRad(degrees, 0));
}

} // namespace

namespace ObjectsModule {

void DrawCanal2(fw::Graphics& g, int row, int x, int y, int length, int width, int scale, int dashLength,
                int gapLength) {
    const Diagrams::Figure::KeepState keep(g);
    const int s = scale;
    const double xEnd = x + double(length) * s, yBottom = y + double(width) * s;
    const double dash = double(dashLength) * s, gap = double(gapLength) * s;
    int d, gp;
    if (!ToDevice(dash, d) || !ToDevice(gap, gp)) return;
    if (!Placed({{double(x), double(y)}, {xEnd, yBottom}})) return;
    Solid(g, {double(x), double(y)}, {xEnd, double(y)}, s);
    Solid(g, {double(x), yBottom}, {xEnd, yBottom}, s);
    // Stripes every 5 × scale from 4 × scale below the top to 3 × scale above the bottom.
    int stripes = 0;
    for (double yy = y + 4.0 * s; yy <= yBottom - 3.0 * s && stripes < Diagrams::kMaxRepeats;
         yy += 5.0 * s, ++stripes) {
        QPoint p, q;
        if (!Dev({double(x), yy}, p) || !Dev({xEnd, yy}, q)) break;
        DrawLine(g, p.x(), p.y(), q.x(), q.y(), true, d, gp, 1, 1, kBlue, s, 1, 0, 0);
    }
    Label(g, row, QStringLiteral("!i#g000000000#b#cCanal#c#b!i"), T((x + xEnd) / 2),
          T((y + yBottom) / 2 - 18.0 * s), s);
}

} // namespace ObjectsModule

namespace Diagrams {

void PaintCanal(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const Figure::KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = ShiftedXPos(g, t);
    const int yPos = t.Int(u"YPos", 0);
    int x0, y0;
    if (!ToDevice(c.xOrigin + double(s) * xPos, x0) || !ToDevice(c.yOrigin + double(s) * yPos, y0)) return;
    ObjectsModule::DrawCanal2(g, c.row, x0, y0, 188, 38, s, 5, 3);
    // The field: a rectangle 138 wide and 50 high on the band's bottom edge, 25 in from
    // its left end, labelled x m along the bottom and w m on the right.
    const QString extra =
        MLInp("Label3", QStringLiteral("x !im!i")) + MLInp("Label4", QStringLiteral("w !im!i"));
    const QString field =
        ObjectsModule::ParamRectangle(xPos + 25, yPos + 38, 50, 138, QString(), QString(), extra);
    DiagramDispatch::Dispatch(g, QStringLiteral("Rectangle"), c.row, field, s, c.yOrigin, c.xOrigin);
}

void PaintCylinder(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const Figure::KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = ShiftedXPos(g, t);
    const int width = t.Int(u"Width", 0);
    const double X = c.xOrigin + double(s) * xPos, Y = c.yOrigin + double(s) * t.Int(u"YPos", 0);
    const double half = T(width / 2.0);
    const double W = double(s) * width, H = double(s) * t.Int(u"Height", 0);
    const double cx = T(X + W / 2), by = Y + H, rx = X + W;
    const double OH = double(s) * t.Int(u"OvalHeight", 50);
    if (!Placed({{X, Y}, {rx, by}, {cx, Y}}) || !Placed({{W, OH}})) return;

    // The base ellipse: its far half (the first 2 × half segments) dashed by the
    // length run along the path, the near half solid.
    const int dim1 = t.Int(u"Dim1", 0);
    if (dim1 > 0 && dim1 <= kMaxRepeats) {
        QVector<Pt> pts(dim1 + 1);
        const QStringList fields = t.Str(u"XYOvalCoordAry").split(u';');
        for (int k = 1; k <= fields.size(); ++k) {
            const int r = (k - 1) / 2;
            if (r > dim1) break; // numbers beyond the last point are ignored
            const double v = T(fw::Val(fields[k - 1]));
            if (k % 2 == 1)
                pts[r].x = v;
            else
                pts[r].y = v;
        }
        // Points the list does not reach sit at the centre: past the first of them every
        // segment has no length, and the trace stops there.
        const int last = std::min(dim1, int((fields.size() + 1) / 2));
        bool on = true;
        double run = 0;
        for (int k = 1; k <= last; ++k) {
            const Pt a = pts[k - 1], b = pts[k];
            const double d = std::hypot(b.y - a.y, b.x - a.x);
            if (std::isfinite(d)) run += d;
            if (on || k > 2 * half) {
                Solid(g, {cx + s * a.x, by + s * a.y}, {cx + s * b.x, by + s * b.y}, s);
                if (run > 5) {
                    on = false;
                    run = 0;
                }
            } else if (run > 3) {
                on = true;
                run = 0;
            }
        }
    }

    Solid(g, {X, Y}, {X, by}, s);
    Solid(g, {rx, Y}, {rx, by}, s);
    int ix, iy, iw, ih;
    ToDevice(cx, ix);
    ToDevice(Y, iy);
    ToDevice(W, iw);
    ToDevice(OH, ih);
    ObjectsModule::DrawOval2D(g, ix, iy, iw, ih, kBlack, false, kBlack, 1, 100, 1, s);
    if (ToDevice(by, iy))
        ObjectsModule::DrawOval2D(g, ix + 1, iy, 4 * s, 4 * s, kBlack, true, kBlack, 1, 100, 1, s);
    Dashed(g, {cx, by}, {rx, by}, s);

    const bool dotRadius = t.Bool(u"DotRadius", false);
    if (dotRadius) {
        Label2(g, c.row, Centred(t.Str(u"Pass_AP1")), cx, by - 8.0 * s, s);
        Label2(g, c.row, QStringLiteral("#fx !icm!i#f"), cx, T(Y + H / 2 - 22.0 * s), s);
        Label(g, c.row, QStringLiteral("#fA#f"), X - 3.0 * s, by - 16.0 * s, s);
        Label(g, c.row, QStringLiteral("B"), rx + 3.0 * s, by - 16.0 * s, s);
        Label(g, c.row, QStringLiteral("C"), rx + 3.0 * s, Y - 16.0 * s, s);
    } else {
        Label2(g, c.row, t.Str(u"SideRadius"), cx + 7.0 * s, by - 8.0 * s, s);
    }
    Label2(g, c.row, t.Str(u"SideHeight"), rx + 4.0 * s, T(Y + H / 2 - 16.0 * s), s);

    if (t.Bool(u"DrawDottedLines", false)) {
        Dashed(g, {X, by}, {cx, by}, s);
        Dashed(g, {X, by}, {rx, Y}, s);
    }
}

void PaintTriangularPrism(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const Figure::KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = ShiftedXPos(g, t);
    const double x0 = c.xOrigin + double(s) * xPos, y0 = c.yOrigin + double(s) * t.Int(u"YPos", 0);
    const double a = double(s) * t.Int(u"SideA", 0), b = double(s) * t.Int(u"SideB", 0);
    const double ch = double(s) * t.Int(u"SideC", 0);
    const double d = T(a / 4);
    const Pt L{x0, y0}, R{x0 + a, y0}, Tp{x0 + b, y0 - ch};
    const Pt L2{x0 + d, y0 - d}, R2{x0 + a + d, y0 - d}, T2{x0 + b + d, y0 - ch - d};
    const Pt Foot{x0 + b, y0};
    if (!Placed({L, R, Tp, L2, R2, T2})) return;

    Solid(g, L, R, s);
    Solid(g, L, Tp, s);
    Solid(g, R, Tp, s);
    Dashed(g, L2, R2, s);
    Dashed(g, L2, T2, s);
    Solid(g, T2, R2, s);
    Dashed(g, L, L2, s);
    Solid(g, R, R2, s);
    Solid(g, Tp, T2, s);
    Dashed(g, Foot, Tp, s);

    QPoint mark;
    if (Dev({x0 + b - 5.0 * s, y0 - 5.0 * s}, mark))
        ObjectsModule::DrawRightAngle2(g, mark.x(), mark.y(), 10 * s, 10 * s, kBlack, kWhite, 100, s);
    QPoint p1, p2;
    if (Dev({x0 + s, y0 + 10.0 * s}, p1) && Dev({x0 + a - s, y0 + 10.0 * s}, p2))
        ObjectsModule::DrawArrowHead(g, p1.x(), p1.y(), p2.x(), p2.y(), true, kBlack, 4 * s, true, true, true,
                                     s, 1, 0, s);

    Label(g, c.row, t.Str(u"SideHeight"), x0 + b + 3.0 * s, T((2 * y0 - ch) / 2 - 3.0 * s), s);
    Label(g, c.row, Centred(t.Str(u"SideBase")), T(x0 + a / 2), y0 + 5.0 * s, s);
    Label(g, c.row, t.Str(u"SideWidth"), T(x0 + a + d / 2 + 3.0 * s), T(y0 - d / 2 - 12.0 * s), s);
}

void PaintTriPrism2(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const Figure::KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = ShiftedXPos(g, t);
    const int yPos = t.Int(u"YPos", 0);
    const double X = c.xOrigin + double(s) * xPos, Y = c.yOrigin + double(s) * yPos;
    const double side = 88.0 * s;
    const double tan40 = std::tan(Rad(40));
    const double U = T(Y - side * tan40);
    if (!Placed({{X - side, Y}, {T(X + 0.8 * side), Y - side}, {X - side, U - side}})) return;

    Solid(g, {X, Y}, {T(X + 0.8 * side), Y - side}, s);
    Dashed(g, {X - side, Y}, {T(X - 0.2 * side), Y - side}, s);
    Solid(g, {X - side, U}, {T(X - 0.2 * side), U - side}, s);

    const QString front = UF::TicksLabelsFT() + MLInp("SideALength", t.Str(u"SideBase")) +
                          MLInp("SideBLength", t.Str(u"SideWidth")) +
                          MLInp("SideCLength", t.Str(u"SideHyp")) + MLInp("GetIndex", 1) + UF::RA() +
                          MLInp("HFlipHdl", -1);
    ObjectsModule::DrawCongruentDegreeTriangle(
        g, c.row, ObjectsModule::ParamCongruentDegreeTriangle(xPos, yPos, 88, 40, 90, 50, front), s,
        c.yOrigin, c.xOrigin);
    const QString back = UF::TicksLabelsFalse() + MLInp("DashedSideB", true) + MLInp("DashedSideA", true) +
                         MLInp("HFlipHdl", -1);
    ObjectsModule::DrawCongruentDegreeTriangle(
        g, c.row,
        ObjectsModule::ParamCongruentDegreeTriangle(int(T(xPos + 0.8 * 88)), yPos - 88, 88, 40, 90, 50, back),
        s, c.yOrigin, c.xOrigin);

    Label(g, c.row, t.Str(u"SideHeight"), T(X + 0.65 * side), T(Y - 3 * side / 4), s);
}

void PaintCuboid3D(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const Figure::KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = ShiftedXPos(g, t);
    const double x0 = c.xOrigin + double(s) * xPos, y0 = c.yOrigin + double(s) * t.Int(u"YPos", 0);
    const double L = double(s) * t.Int(u"Length", 0), W = double(s) * t.Int(u"Width", 0);
    const double H = double(s) * t.Int(u"Height", 0);
    const double alpha = Rad(t.Int(u"DiagAng", 60));
    const double dx = T(W * std::cos(alpha)), dy = T(W * std::sin(alpha));
    const double xA = x0 + L, xC = x0 + dx, yC = y0 - dy, xB = xA + dx, yP = yC - H;
    const Pt D{x0, y0}, A{xA, y0}, Cc{xC, yC}, B{xB, yC}, P{xC, yP}, BT{xB, yP};
    const Pt FL{x0, y0 - H}, FR{xA, y0 - H};
    if (!Placed({D, A, Cc, B, P, BT, FL, FR})) return;
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i cm!i"));

    Poly(g, kLightBlue, kLightBlue, 50, A, Cc, P, std::nullopt, s);

    Dashed(g, D, Cc, s);
    Solid(g, A, B, s);
    Solid(g, FL, P, s);
    Solid(g, FR, BT, s);
    Dashed(g, Cc, B, s);
    Solid(g, BT, P, s);
    Solid(g, B, BT, s);
    Dashed(g, A, Cc, s);
    Dashed(g, Cc, P, s);
    Dashed(g, P, A, s);

    // The right angle at C between the back left edge and the base diagonal, drawn
    // along the diagonal's angle in whole degrees; left out when the diagonal has no
    // slope to measure (a flat base: 0 / 0).
    const float ratio = float(dy / (L - dx));
    const float phi = UF::InvTri(QStringLiteral("tan"), ratio);
    if (std::isfinite(phi)) {
        const double phiR = Rad(int(T(phi)));
        const double m = 10.0 * s;
        const double X3 = T(xC + m * std::cos(phiR)), Y3 = T(yC - m + m * std::sin(phiR));
        Poly(g, kBlack, kWhite, 50, Cc, {xC, yC - m}, {X3, Y3}, Pt{X3, Y3 + m}, s);
    }

    QPoint tl;
    if (Dev({x0, y0 - H}, tl)) {
        int iL, iH;
        if (ToDevice(L, iL) && ToDevice(H, iH))
            ObjectsModule::DrawRect2D(g, tl.x(), tl.y(), iL, iH, kBlack, kWhite, 0, 1, s);
    }

    Label(g, c.row, t.Str(u"SideWidth") + unit, T(xA + dx / 2 + 5.0 * s), T(y0 - dy / 2 - 16.0 * s), s);
    const QString sideHeight = t.Str(u"SideHeight");
    if (!sideHeight.isEmpty())
        Label(g, c.row, sideHeight + unit, xB + 3.0 * s, T((yC + yP) / 2 - 16.0 * s), s);
    else // a quarter of the way from P down the space diagonal; left out when it has no slope
        Label(g, c.row, t.Str(u"DiagHeight") + unit, T(xA / 4 + 3 * xC / 4),
              T(yP + ((L - dx) / 3) / ((dy + H) / (L - dx)) + 2.0 * s), s);
    Label(g, c.row, Centred(t.Str(u"SideLength") + unit), T(x0 + L / 2), y0 - 8.0 * s, s);
    Label(g, c.row, QStringLiteral("#cD#c"), x0, y0 - 8.0 * s, s);
    Label(g, c.row, QStringLiteral("#cA#c"), xA, y0 - 8.0 * s, s);
    Label(g, c.row, QStringLiteral("B"), xB + 2.0 * s, yC - 16.0 * s, s);
    Label(g, c.row, QStringLiteral("#fC#f"), xC - 5.0 * s, yC - 16.0 * s, s);
    Label(g, c.row, QStringLiteral("#cP#c"), xC, yP - 26.0 * s, s);
    Label(g, c.row, QStringLiteral("#fx !icm!i#f"), T(x0 + (L + dx) / 2), T(y0 - dy / 2 - 14.0 * s), s);
    if (t.Bool(u"LowTheta", true)) // left out for a flat base diagonal (dy 0)
        Label(g, c.row, QStringLiteral("#t"), xA - 26.0 * s, T(y0 - 31.0 * s / (dy / (L - dx)) + s), s);
    else
        Label(g, c.row, QStringLiteral("#t"), xC + 2.0 * s, yP + 10.0 * s, s);
}

void PaintPyramid(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const Figure::KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = ShiftedXPos(g, t);
    const double Ax = c.xOrigin + double(s) * xPos, Ay = c.yOrigin + double(s) * t.Int(u"YPos", 0);
    const double a = double(s) * t.Int(u"SideA", 100), b = double(s) * t.Int(u"SideB", 0);
    // At 0 and 180 degrees (and their whole turns) the run would divide by a zero
    // tangent: the base has no depth to draw, and the figure is left out.
    const int degrees = t.Int(u"AngleTheta", 60);
    if (degrees % 180 == 0) return;
    const double theta = Rad(degrees);
    const double d = b > 0 ? b : T(a * std::sin(theta));
    const double e = T(d / std::tan(theta));
    const Pt A{Ax, Ay}, B{Ax + a, Ay}, Cc{Ax + a + e, Ay - d}, D{Ax + e, Ay - d};
    const Pt O{T(Ax + a / 2 + e / 2), T(Ay - d / 2)}, M{T(Ax + a + e / 2), T(Ay - d / 2)};
    const Pt V{O.x, T(O.y - 1.5 * a * std::sin(theta))};
    if (!Placed({A, B, Cc, D, O, M, V})) return;
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i cm!i"));
    const bool vol = t.Bool(u"Vol", false);

    Solid(g, A, B, s);
    Solid(g, B, Cc, s);
    Dashed(g, Cc, D, s);
    Dashed(g, D, A, s);
    Dashed(g, A, Cc, s);
    Dashed(g, B, D, s);

    const double mAB = T((A.x + B.x) / 2);
    if (vol) {
        // The right angle between the height and the diagonal OC, slanted along OC;
        // left out when OC is upright (a base of no depth).
        const double k = T((10.0 * s * (O.y - Cc.y)) / (Cc.x - O.x));
        if (std::isfinite(k))
            Poly(g, kBlack, kWhite, 100, O, {O.x, O.y - 10.0 * s}, {O.x + 10.0 * s, O.y - 10.0 * s - k},
                 Pt{O.x + 10.0 * s, O.y - k}, s);
    } else {
        QPoint box;
        if (Dev({O.x + 5.0 * s, O.y - 5.0 * s}, box))
            ObjectsModule::DrawRightAngle2(g, box.x(), box.y(), 10 * s, 10 * s, kBlack, kWhite, 100, s);
        Dashed(g, O, M, s);
        Solid(g, M, V, s);
        for (double x : {mAB - s, mAB + 2.0 * s})
            Solid(g, {x, Ay - 2.0 * s}, {x, Ay + 2.0 * s}, s);
        const Pt G{T((A.x + D.x) / 2), T((A.y + D.y) / 2)};
        Solid(g, {G.x - 2.0 * s, G.y}, {G.x + 3.0 * s, G.y}, s);
        Solid(g, {G.x - s, G.y - 2.0 * s}, {G.x + 4.0 * s, G.y - 2.0 * s}, s);
        for (const Pt& m : {Pt{T(0.75 * B.x + 0.25 * Cc.x), T(Ay - d / 4)},
                            Pt{T(0.25 * B.x + 0.75 * Cc.x), T(Ay - 3 * d / 4)}})
            Solid(g, {m.x - 2.0 * s, m.y}, {m.x + 2.0 * s, m.y}, s);
    }
    QPoint o;
    if (Dev(O, o))
        ObjectsModule::DrawOval2D(g, o.x(), o.y(), 4 * s, 4 * s, kBlack, true, kBlack, 1, 100, 1, 1);
    Dashed(g, O, V, s);
    Solid(g, A, V, s);
    Solid(g, B, V, s);
    Solid(g, Cc, V, s);
    Dashed(g, D, V, s);

    const double hOV = T((O.y + V.y) / 2 - 3.0 * s);
    const double mOM = T((O.x + M.x) / 2);
    const QString sideOV = t.Str(u"SideOV");
    if (vol) {
        Label2(g, c.row, Centred(QStringLiteral("l = ") + t.Str(u"SideL") + unit), mAB, Ay, s);
        Label2(g, c.row, Centred(QStringLiteral("h = ") + sideOV + unit), O.x, hOV, s);
        const QString lead = t.Bool(u"SqrBase", true) ? QStringLiteral("l = ") : QStringLiteral("w = ");
        Label2(g, c.row, lead + t.Str(u"SideW") + unit, M.x + 2.0 * s, M.y - 7.0 * s, s);
    } else {
        const QString sideOM = t.Str(u"SideOM");
        // The front edge is twice OM; a value too large to double shows as 0.
        double twice = fw::Val(sideOM) * 2;
        if (!std::isfinite(twice)) twice = 0;
        Label2(g, c.row, Centred(fw::CStr(twice) + unit), mAB, Ay - 6.0 * s, s);
        Label2(g, c.row, Centred(sideOV + unit), O.x, hOV, s);
        Label2(g, c.row, Centred(sideOM + unit), mOM, O.y - 8.0 * s, s);
        Label2(g, c.row, QStringLiteral("#cO#c"), O.x - 2.0 * s, O.y - 7.0 * s, s);
        Label2(g, c.row, QStringLiteral("#cA#c"), A.x, A.y - 8.0 * s, s);
        Label2(g, c.row, QStringLiteral("#cB#c"), B.x, B.y - 8.0 * s, s);
        Label2(g, c.row, QStringLiteral("C"), Cc.x + 2.0 * s, Cc.y - 18.0 * s, s);
        Label2(g, c.row, QStringLiteral("#fD#f"), D.x, D.y - 18.0 * s, s);
        Label2(g, c.row, QStringLiteral("#cV#c"), V.x, V.y - 21.0 * s, s);
        Label2(g, c.row, QStringLiteral("M"), M.x + 2.0 * s, M.y - 12.0 * s, s);
        Label2(g, c.row, QStringLiteral("l"), mOM + 5.0 * s, hOV - 8.0 * s, s);
    }
}

void PaintTriPyramid(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const Figure::KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = ShiftedXPos(g, t);
    const double Ax = c.xOrigin + double(s) * xPos, Ay = c.yOrigin + double(s) * t.Int(u"YPos", 0);
    const double a = double(s) * t.Int(u"SideA", 225);
    const double theta = Rad(int(T(t.Dbl(u"AngleTheta", 30))));
    const double r = T(a * std::sin(theta)), cc = T(a * std::cos(theta));
    const Pt A{Ax, Ay}, B{Ax + a, Ay}, Cc{Ax + cc, Ay - r}, F{T(Ax + a / 2), Ay};
    const Pt G{T(2 * F.x / 3 + Cc.x / 3), T(2 * F.y / 3 + Cc.y / 3)};
    const Pt V{G.x, 2 * Cc.y - G.y};
    if (!Placed({A, B, Cc, F, G, V})) return;
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i cm!i"));

    Solid(g, A, B, s);
    Solid(g, B, Cc, s);
    Dashed(g, Cc, A, s);
    Dashed(g, F, Cc, s);
    Dashed(g, G, V, s);
    Solid(g, A, V, s);
    Solid(g, B, V, s);
    Solid(g, Cc, V, s);

    // The right angle at G, slanted along the line through G and C; left out when that
    // line is upright (C straight above G).
    const double k = T((5.0 * s * (G.y - Cc.y)) / (Cc.x - G.x));
    if (std::isfinite(k))
        Poly(g, kBlack, kWhite, 100, G, {G.x, G.y - 10.0 * s}, {G.x + 5.0 * s, G.y - 10.0 * s - k},
             Pt{G.x + 5.0 * s, G.y - k}, s);
    // The right angle at F, leaning right at the slope of FC (upright when C is straight
    // above F); left out when C and F coincide.
    const double phi = std::atan(std::abs((Cc.y - F.y) / (Cc.x - F.x)));
    if (std::isfinite(phi)) {
        const Pt P{F.x + T(10.0 * s * std::cos(phi)), T(F.y - 10.0 * s * std::sin(phi))};
        Poly(g, kBlack, kWhite, 100, F, P, {P.x + 10.0 * s, P.y}, Pt{F.x + 10.0 * s, F.y}, s);
    }

    const int w = UF::GetStrWid(QString(unit).remove(QStringLiteral("!i")), g, s);
    Label(g, c.row, Centred(QStringLiteral("b = ") + fw::CStr(t.Int(u"BaseL", 0)) + unit), T((A.x + B.x) / 2),
          Ay - 5.0 * s, s);
    Label(g, c.row, Diagrams::Figure::Ending(QStringLiteral("H = ") + fw::CStr(t.Int(u"VerH", 0)) + unit),
          G.x + w, T((G.y + V.y) / 2), s);
    Label(g, c.row, QStringLiteral("h = ") + fw::CStr(t.Int(u"BaseH", 0)) + unit, G.x - 5.0 * s, G.y, s);
}

void PaintIrregularPrism(fw::Graphics& g, const DiagramDispatch::Call& c) {
    const Figure::KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = ShiftedXPos(g, t);
    const double X = c.xOrigin + double(s) * xPos, Y = c.yOrigin + double(s) * t.Int(u"YPos", 0);
    const double L = double(s) * t.Int(u"SideLength", 120), H = double(s) * t.Int(u"SideHeight", 84);
    auto px = [&](double f) { return T(X + f * L); };
    auto py = [&](double f) { return T(Y + f * H); };
    const double xR = T((px(0.75) + (X + L)) / 2);
    // The outline stays within 0.4 × H of Y; the top face is H higher.
    if (!Placed({{X, Y}, {X + L, py(0.4)}, {X + L, py(-0.4) - H}, {xR, Y - H}})) return;

    fw::FigureShape face;
    face.AddCubic(X, Y, px(0.75), py(-0.3), px(0.25), py(-0.4), px(0.55), py(-0.2));
    face.AddQuad(px(0.75), py(-0.3), px(0.75), py(0.2), X + L, Y);
    face.AddCubic(px(0.75), py(0.2), X, Y, px(0.6), py(0.3), px(0.2), py(0.4));
    face.BorderColor = Rgb(kBlue);
    face.Fill = 100;
    face.Border = 100;
    face.BorderWidth = s;
    face.FillColor = Rgb(kLightYellow);
    g.DrawObject(face, 0, 0);
    g.DrawObject(face, 0, -H);

    Solid(g, {X, Y}, {X, Y - H}, s, kBlue);
    Solid(g, {xR, Y}, {xR, Y - H}, s, kBlue);

    Label(g, c.row, Centred(t.Str(u"BaseArea")), T((X + xR) / 2 + 3.0 * s), Y - 16.0 * s, s);
    Label(g, c.row, t.Str(u"HeightStr"), xR + 5.0 * s, T(Y - H / 2 - 16.0 * s), s);
}

} // namespace Diagrams
