/*
 * Builds vector shapes for lines, ovals, boxes, polygons, arcs, arrow heads, ticks and tallies and
 * hands them to the drawing surface. Coordinates that have to be calculated are mostly formed in
 * double and pass ToDevice or Finite first; a part that fails the check is left out. The larger
 * figures are put together from DrawLineObj2D, DrawRightAngle2 and ArrowHead, and those that have
 * already worked in device units pass scale 1 and origins 0, so that nothing is scaled twice.
 * DrawVerticalString and AdjXPosWsh change the surface's text settings, which a caller that needs
 * them must keep itself.
 */
#include "DrawPrimitives.h"

#include "AlgebraCompKestal.h"
#include "EquationObjects.h"
#include "MLMarkup.h"
#include "UF_diagram.h"
#include "fw_numbers.h"

#include <algorithm>
#include <cmath>

namespace Diagrams {

bool ToDevice(double value, int& out) {
    // The finite test is needed beside the range test, since a NaN compares false with any limit
    // and would pass it. On failure `out` is not written, so callers must look at the result
    // before using it.
    if (!std::isfinite(value) || std::abs(value) > kMaxDevice) return false;
    out = fw::ToInteger(value);
    return true;
}

// Unlike ToDevice this makes no range check, so it suits values already known to be in range, or
// ones that are checked afterwards.
int Trunc(double value) {
    return fw::ToInteger(value);
}

QColor Rgb(int rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace Diagrams

namespace ObjectsModule {

using Diagrams::Rgb;
using Diagrams::ToDevice;
using Diagrams::Trunc;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kThird = 1.0471975511965976; // π / 3

// Rounds half away from zero to a whole device value (the platform's Round); false for
// a value that is not finite or too far away.
bool RoundDevice(double value, int& out) {
    // Rounding first leaves ToDevice no fraction to cut off: 12.7 gives 13 here, where ToDevice
    // alone gives 12.
    return ToDevice(fw::Round(value), out);
}

// Tests the device range as well as finiteness, so one call can guard all the coordinates of a
// shape.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v) || std::abs(v) > Diagrams::kMaxDevice) return false;
    return true;
}

// A device segment drawn as a vector line, scale 1 and origins 0.
void Segment(fw::Graphics& g, double x1, double y1, double x2, double y2, int colour, int width) {
    int a, b, c, d;
    if (!ToDevice(x1, a) || !ToDevice(y1, b) || !ToDevice(x2, c) || !ToDevice(y2, d)) return;
    DrawLineObj2D(g, a, b, c, d, colour, width, 1, 0, 0);
}

} // namespace

// The y origin comes before the x origin in the parameter list. Only the points are scaled: x1 =
// 10 with scale 2 and xOrigin 5 lands at 25, while lineWidth is used as given, so callers multiply
// it themselves where it should grow.
void DrawLineObj2D(fw::Graphics& g, int x1, int y1, int x2, int y2, int colour, int lineWidth, int scale,
                   int yOrigin, int xOrigin, fw::Group2D* group) {
    const double X1 = xOrigin + double(x1) * scale, Y1 = yOrigin + double(y1) * scale;
    const double X2 = xOrigin + double(x2) * scale, Y2 = yOrigin + double(y2) * scale;
    if (!Finite({X1, Y1, X2, Y2})) return;
    auto line = std::make_shared<fw::CurveShape>();
    line->X = X1;
    line->Y = Y1;
    line->X2 = X2;
    line->Y2 = Y2;
    line->Order = 0;
    line->Border = 100;
    line->BorderColor = Rgb(colour);
    line->BorderWidth = lineWidth;
    // With a group the line is only collected, and appears when the caller draws the group; this
    // is why the shape is held by a shared pointer.
    if (group)
        group->Append(line);
    else
        g.DrawObject(*line, 0, 0);
}

void DrawOval2D(fw::Graphics& g, int x, int y, int w, int h, int borderColour, bool filled, int fillColour,
                int count, int fillPercent, int lineWidth, int scale) {
    fw::OvalShape oval;
    // Wider borders shrink the oval by 2 × scale each way: w = 40 with lineWidth 3 and scale 2
    // gives 36.
    const double width = lineWidth == 1 ? double(w) : double(w) - 2.0 * scale;
    const double height = lineWidth == 1 ? double(h) : double(h) - 2.0 * scale;
    if (!Finite({double(x), double(y), width, height})) return;
    oval.Width = width;
    oval.Height = height;
    oval.Border = 100;
    oval.BorderColor = Rgb(borderColour);
    oval.BorderWidth = double(lineWidth) * scale;
    if (filled) {
        oval.Fill = fillPercent;
        oval.FillColor = Rgb(fillColour);
    } else {
        oval.Fill = 0;
    }
    const int copies = std::min(count, Diagrams::kMaxRepeats);
    for (int i = 1; i <= copies; ++i) {
        int cx;
        // Copies stand 5/4 of the full width apart, not of the reduced one: with w = 40 they are
        // at x, x + 50 and x + 100. A count of zero or less draws none.
        if (!ToDevice(x + double(w) * (i - 1) * 5 / 4, cx)) return;
        g.DrawObject(oval, cx, y);
    }
}

// The box is centred on (x, y), as DrawRect2D relies on, and all its measures are device units
// already.
void DrawRightAngle2(fw::Graphics& g, int x, int y, int w, int h, int borderColour, int fillColour,
                     int fillPercent, int borderWidth) {
    fw::RectShape box;
    box.Width = w;
    box.Height = h;
    box.Border = 100;
    box.BorderColor = Rgb(borderColour);
    box.BorderWidth = borderWidth;
    box.Fill = fillPercent;
    box.FillColor = Rgb(fillColour);
    g.DrawObject(box, x, y);
}

void DrawRect2D(fw::Graphics& g, int left, int top, int w, int h, int borderColour, int fillColour,
                int fillPercent, int lineWidth, int scale) {
    // The pull-in depends on the line width, not on the scale.
    const bool thin = lineWidth == 1;
    int cx, cy;
    // Moves from the top-left corner to the centre that DrawRightAngle2 expects. With left = 10
    // and w = 40 a thin box is centred at 30 and 40 wide; with a wider line it is centred at 31
    // and 37 wide.
    if (!ToDevice(left + w / 2.0 + (thin ? 0 : 1), cx) || !ToDevice(top + h / 2.0 + (thin ? 0 : 1), cy))
        return;
    DrawRightAngle2(g, cx, cy, thin ? w : w - 3, thin ? h : h - 3, borderColour, fillColour, fillPercent,
                    lineWidth * scale);
}

void DrawPolygon(fw::Graphics& g, int x, int y, int sides, int radius, int copies, int fillPercent,
                 int fillColour, int borderColour, int lineWidth, int scale, int yOrigin, int xOrigin) {
    if (sides < 2 || sides > Diagrams::kMaxRepeats) return;
    const double R = double(radius) * scale;
    // (x, y) is the top-left of the square round the polygon's circle, hence the added R: x = 10,
    // radius 20 and scale 2 with origin 0 give R = 40 and a centre at 60.
    const double cx = xOrigin + double(x) * scale + R, cy = yOrigin + double(y) * scale + R;
    if (!Finite({R, cx, cy})) return;
    copies = std::min(copies, Diagrams::kMaxRepeats);
    // Two sides stand for a circle, drawn in fixed blue on white, so the colour, fill and line
    // width arguments play no part in it. DrawOval2D spaces copies by 5/4 of the diameter, which
    // is the same 2.5 × R used for polygons below.
    if (sides == 2) {
        int ix, iy, d;
        if (!ToDevice(cx, ix) || !ToDevice(cy, iy) || !ToDevice(2 * R, d)) return;
        DrawOval2D(g, ix, iy, d, d, 0x0000FF, true, 0xFFFFFF, copies, 100, scale, 1);
        return;
    }
    // The exact step, so that the last vertex comes back to the first.
    const double step = 2 * kPi / sides;
    // The start angle sets how the figure stands, with y growing downwards. Four sides start at
    // 90° + 45° = 135°, which gives level and upright sides; five start at 72° - 90° = -18°, so
    // the fifth vertex falls at 270°, straight up. Six sides keep the plain step and have vertices
    // at the far left and right.
    double start = step;
    if (sides == 3)
        start = step + kThird;
    else if (sides == 4 || sides == 8 || sides == 12)
        start = step + kPi / sides;
    else if (sides == 5 || sides == 7)
        start = step - kPi / 2;
    fw::FigureShape figure;
    QPointF previous;
    for (int k = 0; k <= sides; ++k) {
        // The closing vertex reuses the angle of vertex 0, so both are cut to the same whole
        // numbers and the outline meets exactly.
        const double a = start + (k == sides ? 0 : k) * step;
        const QPointF vertex(Trunc(cx + R * std::cos(a)), Trunc(cy + R * std::sin(a)));
        if (k > 0) figure.AddLine(previous.x(), previous.y(), vertex.x(), vertex.y());
        previous = vertex;
    }
    figure.Border = 100;
    figure.BorderColor = Diagrams::Rgb(borderColour);
    figure.BorderWidth = double(lineWidth) * scale;
    figure.Fill = fillPercent;
    figure.FillColor = Diagrams::Rgb(fillColour);
    for (int i = 1; i <= copies; ++i) {
        int dx;
        if (!ToDevice((i - 1) * 2.5 * R, dx)) return;
        g.DrawObject(figure, dx, 0);
    }
}

// The corners are device points; scale acts on the border width only.
void DrawTriangle2D(fw::Graphics& g, int x1, int y1, int x2, int y2, int x3, int y3, int borderColour,
                    int fillPercent, int fillColour, int lineWidth, int scale) {
    fw::FigureShape figure;
    figure.AddLine(x1, y1, x2, y2);
    figure.AddLine(x2, y2, x3, y3);
    figure.AddLine(x3, y3, x1, y1);
    figure.Border = 100;
    figure.BorderColor = Rgb(borderColour);
    figure.BorderWidth = double(lineWidth) * scale;
    figure.Fill = fillPercent;
    figure.FillColor = Rgb(fillColour);
    g.DrawObject(figure, 0, 0);
}

void DrawPolyShape2D(fw::Graphics& g, int borderColour, int fillColour, int fillPercent, QPoint p1, QPoint p2,
                     QPoint p3, std::optional<QPoint> p4, int borderWidth, int borderPercent) {
    fw::FigureShape figure;
    figure.AddLine(p1.x(), p1.y(), p2.x(), p2.y());
    figure.AddLine(p2.x(), p2.y(), p3.x(), p3.y());
    // The fourth point is joined between p3 and p1, so the points must be given in order round the
    // outline, or the sides cross.
    if (p4) {
        figure.AddLine(p3.x(), p3.y(), p4->x(), p4->y());
        figure.AddLine(p4->x(), p4->y(), p1.x(), p1.y());
    } else {
        figure.AddLine(p3.x(), p3.y(), p1.x(), p1.y());
    }
    figure.Border = borderPercent;
    figure.BorderColor = Rgb(borderColour);
    figure.BorderWidth = borderWidth;
    figure.Fill = fillPercent;
    figure.FillColor = Rgb(fillColour);
    g.DrawObject(figure, 0, 0);
}

QVector<QLine> DashedSegments(int x1, int y1, int x2, int y2, int dashLength, int gapLength, int scale,
                              int xOrigin) {
    QVector<QLine> out;
    const double D = double(dashLength) * scale, G = double(gapLength) * scale;
    const double P = D + G;
    // A zero (or negative) period would never advance: nothing is drawn.
    if (!(P > 0) || D < 0) return out;
    const double ax = double(x1) + xOrigin, ay = y1, bx = double(x2) + xOrigin, by = y2;
    const double t = std::atan2(by - ay, bx - ax);
    const double L = std::hypot(bx - ax, by - ay);
    if (!Finite({ax, ay, bx, by, L})) return out;
    const double k = std::floor(L / P);
    // A line that needs too many dashes gives no segments at all rather than a part of the line.
    if (k > Diagrams::kMaxRepeats) return out;
    out.reserve(int(k) + 1);
    // A line well inside the device range has every dash end inside it too: each end is
    // then simply cut to its whole part, with no checks (the same numbers either way).
    const bool inside =
        std::max({std::abs(ax), std::abs(ay), std::abs(bx), std::abs(by)}) + D + 2 < Diagrams::kMaxDevice;
    auto cut = [inside](double v) { return inside ? int(std::trunc(v)) : Trunc(v); };
    auto add = [&](double a, double b, double c, double d) {
        if (inside) {
            out.append(QLine(int(a), int(b), int(c), int(d)));
            return;
        }
        int ia, ib, ic, id;
        if (ToDevice(a, ia) && ToDevice(b, ib) && ToDevice(c, ic) && ToDevice(d, id))
            out << QLine(ia, ib, ic, id);
    };
    const double c = std::cos(t), s = std::sin(t);
    double px = ax, py = ay;
    for (int i = 0; i < int(k); ++i) {
        // Only the copies handed on are cut to whole numbers; px and py keep their fractions, so
        // the error does not add up along the line.
        add(cut(px), cut(py), cut(px + D * c), cut(py + D * s));
        px += P * c;
        py += P * s;
    }
    const double r = std::hypot(bx - px, by - py);
    // Nothing is left when the line has no length or ends exactly with a gap.
    if (r == 0) return out;
    if (r < D)
        add(cut(px), cut(py), bx, by);
    else
        add(cut(px), cut(py), cut(px + D * c), cut(py + D * s));
    return out;
}

void DrawLine(fw::Graphics& g, int x1, int y1, int x2, int y2, bool dashed, int dashLength, int gapLength,
              int, int, int colour, int lineWidth, int scale, int yOrigin, int xOrigin) {
    if (!dashed) {
        DrawLineObj2D(g, x1, y1, x2, y2, colour, lineWidth, scale, yOrigin, xOrigin);
        return;
    }
    // The segments already hold the scaled dash lengths and the x origin, so they are drawn at
    // scale 1 with origins 0.
    for (const QLine& d : DashedSegments(x1, y1, x2, y2, dashLength, gapLength, scale, xOrigin))
        DrawLineObj2D(g, d.x1(), d.y1(), d.x2(), d.y2(), colour, lineWidth, 1, 0, 0);
}

void DrawArrowHead(fw::Graphics& g, int x1, int y1, int x2, int y2, bool headAtPoint2, int colour,
                   int headSize, bool dashed, bool headAtPoint1, bool filled, int lineWidth, int scale,
                   int yOrigin, int dashUnit) {
    DrawLine(g, x2, y2, x1, y1, dashed, 5 * dashUnit, 3 * dashUnit, 1, 1, colour, lineWidth, scale, yOrigin,
             0);
    // ArrowHead takes the tip first and then the point it points away from, so the two calls swap
    // the ends.
    if (headAtPoint1) ArrowHead(g, x1, y1, x2, y2, colour, headSize, filled, lineWidth, scale, yOrigin);
    if (headAtPoint2) ArrowHead(g, x2, y2, x1, y1, colour, headSize, filled, lineWidth, scale, yOrigin);
}

// The tip is (x1, y1) and the head points away from (x2, y2). At scale 1 with tip (100, 50), tail
// (0, 50) and size 8, the base point is (92, 50), and the corners lie half = 4 from it at 60° to
// either side of the direction, at (94, 53) and (94, 47).
void ArrowHead(fw::Graphics& g, int x1, int y1, int x2, int y2, int colour, int size, bool filled,
               int lineWidth, int scale, int yOrigin) {
    // Two points that coincide give no direction: no head.
    if (x1 == x2 && y1 == y2) return;
    const double theta = std::atan2(double(y1) - y2, double(x1) - x2);
    const double L = std::hypot(double(x1) - x2, double(y1) - y2);
    const int half = size / 2;
    int bx, by, tx, ty, c1x, c1y, c2x, c2y;
    if (!RoundDevice(double(scale) * x2 + (L - size) * scale * std::cos(theta), bx) ||
        !RoundDevice(yOrigin + double(scale) * y2 + (L - size) * scale * std::sin(theta), by))
        return;
    if (!ToDevice(double(scale) * x1, tx) || !ToDevice(yOrigin + double(scale) * y1, ty)) return;
    if (!RoundDevice(bx + half * std::cos(theta + kThird), c1x) ||
        !RoundDevice(by + half * std::sin(theta + kThird), c1y) ||
        !RoundDevice(bx + half * std::cos(theta - kThird), c2x) ||
        !RoundDevice(by + half * std::sin(theta - kThird), c2y))
        return;
    if (filled) {
        fw::FigureShape head;
        head.AddLine(tx, ty, c1x, c1y);
        head.AddLine(c1x, c1y, c2x, c2y);
        head.AddLine(c2x, c2y, tx, ty);
        head.Border = 100;
        head.BorderColor = Rgb(colour);
        head.FillColor = Rgb(colour);
        head.BorderWidth = 2.0 * lineWidth;
        g.DrawObject(head, 0, 0);
    } else {
        // The open head is two strokes that meet at the tip, with no line across the back.
        DrawLineObj2D(g, c2x, c2y, tx, ty, colour, lineWidth, 1, 0, 0);
        DrawLineObj2D(g, tx, ty, c1x, c1y, colour, lineWidth, 1, 0, 0);
    }
}

// The head sits two thirds of the way along the line, not at its end. Positive dy goes up, and
// direction acts on dx only: from (100, 100) with dx = 30, dy = 60 and direction -1 the tip is at
// (80, 60) and the line ends at (70, 40). If either point is out of range, neither head nor line
// is drawn.
void DrawArrowHeadLine(fw::Graphics& g, int x, int y, double dx, double dy, int direction, int colour,
                       int width) {
    int tipX, tipY, endX, endY;
    if (!ToDevice(x + dx * 0.6666666666666666 * direction, tipX) ||
        !ToDevice(y - dy * 0.6666666666666666, tipY) || !ToDevice(x + dx * direction, endX) ||
        !ToDevice(y - dy, endY))
        return;
    ArrowHead(g, tipX, tipY, x, y, colour, 4 * width, true, width, 1, 0);
    DrawLine(g, x, y, endX, endY, false, 5, 3, 1, 1, colour, width, 1, 0, 0);
}

void DrawArc2(fw::Graphics& g, int x, int y, double arcAngle, double startAngle, int colour, int size,
              bool arrow, bool inDegrees, int scale, int xOrigin) {
    if (!std::isfinite(arcAngle) || !std::isfinite(startAngle)) return;
    fw::ArcShape arc;
    if (inDegrees) {
        // Angles given in degrees lose their fraction before they are converted; the arrow below
        // uses the same whole degrees, so it meets the end of the arc.
        arc.StartAngle = UF::ToRad(Trunc(startAngle), 0);
        arc.ArcAngle = UF::ToRad(Trunc(arcAngle), 0);
    } else {
        arc.StartAngle = startAngle;
        arc.ArcAngle = arcAngle;
    }
    // size is the diameter, not the radius.
    const double diameter = double(size) * scale;
    const double cx = double(x) + xOrigin;
    if (!Finite({diameter, cx, double(y)})) return;
    arc.Width = diameter;
    arc.Height = diameter;
    arc.Fill = 0;
    arc.Border = 100;
    arc.BorderColor = Rgb(colour);
    arc.BorderWidth = scale;
    g.DrawObject(arc, cx, y);
    // An arc of zero angle has no direction for a head to follow.
    if (!arrow || arcAngle == 0) return;

    // The end of the arc, measured counter-clockwise with y upwards, in whole degrees.
    double B =
        360.0 - (inDegrees ? Trunc(startAngle) + Trunc(arcAngle) : (startAngle + arcAngle) * 180 / kPi);
    if (B > 360) B = Trunc(B) % 360;
    const float F = UF::ToRad(Trunc(B), 0);
    const double r = diameter / 2, R = diameter;
    const double ex = r * std::cos(double(F)), ey = r * std::sin(double(F));
    int tipX, tipY;
    if (!ToDevice(cx + ex, tipX) || !ToDevice(y - ey, tipY)) return;
    // The second point lies R behind the tip on the chord towards the point 45° back
    // along the arc, so the head points along the arc whichever way the arc ends.
    const double Q = F + (arcAngle > 0 ? 1 : -1) * kPi / 4;
    const double qx = r * std::cos(Q) - ex, qy = r * std::sin(Q) - ey;
    const double chord = std::hypot(qx, qy);
    // The chord vanishes when the diameter is zero, and the divisions below need it positive.
    if (!(chord > 0)) return;
    int backX, backY;
    if (!ToDevice(cx + ex + R * qx / chord, backX) || !ToDevice(y - (ey + R * qy / chord), backY)) return;
    ArrowHead(g, tipX, tipY, backX, backY, colour, 8 * scale, false, scale, 1, 0);
}

void ArrowHeadLabelHor(fw::Graphics& g, int row, int x, int y, int length, int lineWidth,
                       const QString& label) {
    const int w = lineWidth;
    const int Y = y + length;
    // The arrow stops short of the two end strokes so that its heads stay between them: with x =
    // 10, length 100 and line width 2 it runs from 14 to 108, and the label is centred at 60. The
    // length also sets how far below y the arrow lies.
    DrawArrowHead(g, x + 2 * w, Y, x + length - w, Y, true, 0x0000FF, 4 * w, false, true, true, w, 1, 0, 1);
    DrawLineObj2D(g, x, y + 3 * w, x, Y, 0, w, 1, 0, 0);
    DrawLineObj2D(g, x + length, y + 3 * w, x + length, Y, 0, w, 1, 0, 0);
    EquationObjects::Txt2(g, row, QStringLiteral("#c") + label + QStringLiteral("#c"),
                          Trunc((2.0 * x + length) / 2), Y - 8 * w, w, QString());
}

void ArrowHeadLabelVer(fw::Graphics& g, int row, int x, int y, int length, int lineWidth,
                       const QString& label) {
    const int w = lineWidth;
    const int X = x + length;
    // The upright counterpart of ArrowHeadLabelHor: the arrow stands `length` to the right of x,
    // and the label starts to its right instead of being centred on it.
    DrawArrowHead(g, X, y + 2 * w, X, y + length - w, true, 0x0000FF, 4 * w, false, true, true, w, 1, 0, 1);
    DrawLineObj2D(g, x + 3 * w, y, X, y, 0, w, 1, 0, 0);
    DrawLineObj2D(g, x + 3 * w, y + length, X, y + length, 0, w, 1, 0, 0);
    EquationObjects::Txt2(g, row, label, X + 3 * w, Trunc((2.0 * y + length) / 2 - 16.0 * w), w, QString());
}

std::optional<double> DrawTriangleTick1(fw::Graphics& g, int x, int y, double d1, double d2, double d3, int n,
                                        int v, int h, int scale) {
    if (d1 == 0 || d3 == 0 || !std::isfinite(d1) || !std::isfinite(d2) || !std::isfinite(d3))
        return std::nullopt;
    // The law of cosines gives the angle between sides d1 and d3, opposite d2: sides 3, 5 and 4 in
    // parameter order give c = 0, a right angle.
    const double c = (d1 * d1 + d3 * d3 - d2 * d2) / (2 * d1 * d3);
    // Written as a negated range so that a NaN is refused too. Lengths that cannot form a triangle
    // give no tick and no angle.
    if (!(c >= -1 && c <= 1)) return std::nullopt;
    const double t = std::acos(c);
    const double L = double(n) * scale;
    const double B = L * std::sin(t);
    const double mx = x + d1 / 2 * h, my = y - d2 / 2 * v;
    // B and up are the two legs of a half tick of length L: at 60° and L = 10 they are about 8.7
    // and 5. The max keeps a tiny negative rounding result away from the square root.
    const double up = std::sqrt(std::max(0.0, L * L - B * B));
    Segment(g, Trunc(mx - B * h), Trunc(my - up * v), Trunc(mx + B * h), Trunc(my + up * v), 0, scale);
    return t;
}

void DrawTriangleTick2(fw::Graphics& g, int x, int y, double d1, double d2, double, int n, int v, int h,
                       int scale) {
    const double L = double(n) * scale;
    const double my = y - d2 / 2 * v;
    // A level tick across the far end of d1, at half the height d2. With x = 100, y = 200, d1 =
    // 80, d2 = 60, v = h = 1 and L = 4 it runs from 176 to 184 at y = 170.
    Segment(g, Trunc(x + (d1 - L) * h), Trunc(my), Trunc(x + (d1 + L) * h), Trunc(my), 0, scale);
}

void DrawTriangleTick3(fw::Graphics& g, int x, int y, double d1, double, double, int n, int v, int h,
                       int scale) {
    const double L = double(n) * scale;
    // Cut once and used for both ends, so the tick is exactly upright.
    const int mx = Trunc(x + d1 / 2 * h);
    Segment(g, mx, Trunc(y - L * v), mx, Trunc(y + L * v), 0, scale);
}

void DrawTickLine1(fw::Graphics& g, int x, int y, int length, int halfSize, int offset, int lineWidth) {
    const int w = lineWidth, d = halfSize;
    const int m = Trunc(y + length / 2.0);
    DrawLineObj2D(g, x - 3 * w, m, x + 3 * w, m, 0, w, 1, 0, 0);
    // The box centres lie d inside the ends, so the outer edges meet them: y = 100, length 80 and
    // d = 5 give boxes from 100 to 110 and from 170 to 180.
    DrawRightAngle2(g, x + offset + d, y + d, 2 * d, 2 * d, 0, 0xFFFFFF, 100, w);
    DrawRightAngle2(g, x + offset + d, y + length - d, 2 * d, 2 * d, 0, 0xFFFFFF, 100, w);
}

void DrawTickLine3(fw::Graphics& g, int x, int y, int length, int lineWidth) {
    const int w = lineWidth;
    const double c = x + length / 2.0;
    // The pair stands 2 × w to either side of the middle: x = 0, length 100 and w = 2 give ticks
    // at 46 and 54.
    for (const double at : {c - 2 * w, c + 2 * w})
        DrawLineObj2D(g, Trunc(at), y - 3 * w, Trunc(at), y + 3 * w, 0, w, 1, 0, 0);
}

void DrawTally(fw::Graphics& g, int x, int y, int count, int lineWidth) {
    const int w = lineWidth;
    int left = std::min(count, Diagrams::kMaxRepeats);
    double gx = x + 11.0 * w;
    auto stroke = [&](double sx) { Segment(g, sx, y + 2.0 * w, sx, y + 17.0 * w, 0x0000FF, w); };
    // Each full five is four upright strokes and one across them, and the next group starts 22 × w
    // further on. A count of 7 draws one such group and then two single strokes; zero or less
    // draws nothing.
    while (left >= 5) {
        for (int k = 0; k < 4; ++k)
            stroke(gx + 4.0 * k * w);
        const double across = Trunc((2.0 * y + 19.0 * w) / 2);
        Segment(g, gx - 2.0 * w, across, gx + 15.0 * w, across, 0x0000FF, w);
        left -= 5;
        gx += 22.0 * w;
    }
    for (int k = 0; k < left; ++k)
        stroke(gx + 4.0 * k * w);
}

void DrawVerticalString(fw::Graphics& g, const QString& text, int x, int y, int scale, int backgroundColour) {
    // The typeface: a generic serif family, resolved through the system's fonts.
    const QString serif = QStringLiteral("Liberation Serif");
    const QString shown = text.left(1000);
    g.TextFont = serif;
    g.TextSize = 15.0 * scale;
    // The font and size must be set before this, since the measured width and height fix the size
    // of the picture.
    const double W = g.StringWidth(shown), H = g.TextHeight();
    g.ForeColor = Rgb(0x0000FF);
    int pw, ph, left, top;
    // Width and height change places because the text is turned by 270°. The limits bound the
    // picture's memory, and the lower one also stops a text without width.
    if (!ToDevice(H, pw) || !ToDevice(W, ph) || pw > 4096 || ph > 4096 || pw < 1 || ph < 1) return;
    if (!ToDevice(x - 2.0 * scale - H / 2, left) || !ToDevice(y - W / 2, top)) return;
    fw::Picture picture(pw, ph);
    picture.image().fill(scale < 2 ? Rgb(backgroundColour) : QColor(Qt::white));
    {
        // The inner block ends the picture's own drawing surface before the picture is drawn on g.
        const std::unique_ptr<fw::Graphics> pg = picture.NewGraphics();
        fw::StringShape s;
        s.Text = shown;
        s.TextFont = serif;
        s.TextSize = 15.0 * scale;
        s.Rotation = UF::ToRad(270, 0);
        s.FillColor = Rgb(0x0000FF);
        pg->DrawObject(s, Trunc(3.0 * scale + H / 2), Trunc(W / 2));
    }
    g.DrawPicture(picture, left, top);
}

void AdjXPosWsh(fw::Graphics& g, int& x, int row) {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bWsh && !K.bSol) return;
    // Without a valid row and a sixth column there is no question number to measure, and x stays
    // unchanged.
    if (row < 0 || row > K.QuesAry.Ubound(1) || K.QuesAry.Ubound(2) < 6) return;
    g.Bold = true;
    g.TextSize = 15;
    // Measures the number in bold at size 15 with the gap after it: x = 20 and a width of 24.6
    // move x to 44. Bold is switched off afterwards whatever it was before, and the size stays 15.
    const double width = g.StringWidth(K.QuesAry(row, 6).left(100) + QStringLiteral(".  "));
    int moved;
    if (ToDevice(x + width, moved)) x = moved;
    g.Bold = false;
}

// Lists points round an oval centred on (0, 0), one for each whole x, starting and ending at (m,
// 0). Width 4 and height 8 give m = 2, k = 2 and nine points: (2, 0), (1, -2), (0, -2), (-1, -2),
// (-2, 0), (-1, 2), (0, 2), (1, 2), (2, 0).
OvalPoints sDashedOvalXY(int width, int height) {
    OvalPoints out;
    const int m = std::min(width / 2, Diagrams::kMaxRepeats);
    const int k = height / 4;
    // A width under 2 gives no points and no text, and m = 0 never reaches the division below.
    if (m < 1) return out;
    QVector<QPoint> rows(4 * m + 1);
    for (int n = m; n >= 0; --n)
        rows[m - n] = QPoint(n, fw::ToInteger(fw::Round(-k * std::sin(std::acos(double(n) / m)))));
    // Mirrors the first quarter to the left; the next loop turns the finished upper half over, so
    // the three loops must keep this order.
    for (int i = -1; i >= -m; --i)
        rows[m - i] = QPoint(i, rows[m + i].y());
    for (int i = 1 - m; i <= m; ++i)
        rows[3 * m + i] = QPoint(i, -rows[m - i].y());
    QStringList pairs;
    for (const QPoint& p : rows)
        pairs << fw::CStr(p.x()) + QStringLiteral(";") + fw::CStr(p.y());
    out.points = rows;
    // Dim1 holds the highest index, 4 × m, which is one less than the number of points.
    out.text =
        MLInp(QStringLiteral("Dim1"), 4 * m) + MLInp(QStringLiteral("XYOvalCoordAry"), pairs.join(';'));
    return out;
}

} // namespace ObjectsModule
