// The selected-squares grid, the circle and sphere, the pentagon and hexagon and the
// annulus. Every device value goes through one checked conversion; an object whose
// figure has no usable position draws nothing, and the next object still draws.
#include "Figures2.h"

#include "DrawPrimitives.h"
#include "FigureFrame.h"
#include "UF_diagram.h"
#include "fw_numbers.h"

#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace Diagrams {

namespace {

// Each figure reads its tags, converts its main positions and only then draws. The Device
// converter remembers a failure, so one test of ok() after a batch of conversions decides whether
// the figure appears, and nothing may be drawn from those values before that test. A later
// conversion that fails leaves out only its own line. The grid collects its sides in one group so
// that they can be turned together, while the other figures draw straight on the surface.
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
// Most cells of a selected-squares grid (the transformation diagrams use about 100).
constexpr int kMaxCells = 4096;

using Figure::Device;

// ---- Selected squares ----

void SelectSquares(fw::Graphics& g, int scale, const DiagramDispatch::TagReader& t) {
    const int nRow = t.Int(u"nRow", 0), nCol = t.Int(u"nCol", 0);
    // The limit is checked before the cell table is allocated, and the product is taken in 64 bits
    // because two large tag values could overflow an int.
    if (nRow <= 0 || nCol <= 0 || qint64(nRow) * nCol > kMaxCells) return;
    const QString digits = t.Str(u"sBinaryInfo");
    Device dev;
    const int cell = dev(double(t.Int(u"StepSize", 17)) * scale);
    // These are used as device units just as they stand; only the cell size grows with the scale.
    const int left = t.Int(u"XPos", 0), top = t.Int(u"YPos", 0);
    if (!dev.ok()) return;
    // Rows 0 to nRow and columns 0 to nCol; row 0 and column 0 stay free.
    QVector<int> cells((nRow + 1) * (nCol + 1), 0);
    auto at = [&](int r, int c) -> int& { return cells[r * (nCol + 1) + c]; };
    for (int c = 1; c <= nCol; ++c)
        for (int r = 1; r <= nRow; ++r) {
            // The digits run down each column in turn: with 3 rows, row 2 of column 2 is k = 4,
            // the fifth digit. Cells beyond the end of the string keep 0.
            const int k = (c - 1) * nRow + r - 1;
            if (k < digits.size()) at(r, c) = fw::ToInteger(fw::Val(digits.mid(k, 1)));
        }
    fw::Group2D group;
    auto side = [&](double x1, double y1, double x2, double y2) {
        int a, b, c, d;
        if (!ToDevice(x1, a) || !ToDevice(y1, b) || !ToDevice(x2, c) || !ToDevice(y2, d)) return;
        ObjectsModule::DrawLineObj2D(g, a, b, c, d, 0x0000FF, scale, 1, 0, 0, &group);
    };
    for (int r = 1; r <= nRow; ++r)
        for (int c = 1; c <= nCol; ++c) {
            const double L = double(cell) * (c - 1), R = double(cell) * c;
            const double T = double(cell) * (r - 1), B = double(cell) * r;
            const int v = at(r, c), vl = at(r, c - 1), vt = at(r - 1, c);
            // A selected cell draws its left and top sides where the neighbour is 0, and its right
            // and bottom sides only at the grid's edge. Elsewhere those two are left to the empty
            // cell beyond them, so a shared side is not drawn twice. One selected cell at row 1,
            // column 1 of a 2 by 2 grid draws left and top itself; the cell to its right and the
            // cell below add the other two.
            if (v == 1 && (vl == 0 || vt == 0 || c == nCol || r == nRow)) {
                if (vl == 0) side(L, T, L, B);
                if (vt == 0) side(L, T, R, T);
                if (c == nCol) side(R, T, R, B);
                if (r == nRow) side(L, B, R, B);
            } else if (v == 0 && (vl == 1 || vt == 1)) {
                if (vl == 1) side(L, T, L, B);
                if (vt == 1) side(L, T, R, T);
            }
        }
    if (group.Count() == 0) return;
    group.Rotation = UF::ToRad(t.Int(u"iDegRotate", 0), 0);
    // A turned shape whose every side lies off the surface is not drawn at all.
    const QRectF turned = QTransform()
                              .translate(left, top)
                              .rotateRadians(group.Rotation)
                              .mapRect(QRectF(0, 0, double(cell) * nCol, double(cell) * nRow))
                              .adjusted(-scale, -scale, scale, scale);
    if (g.Width() > 0 && g.Height() > 0 && !turned.intersects(QRectF(0, 0, g.Width(), g.Height()))) return;
    g.DrawObject(group, left, top);
}

// ---- Circle ----

// The oval point list: fields alternately x and y of points 0, 1, ...; a point the
// list does not reach stays at the centre, numbers beyond point `last` are ignored.
QVector<QPoint> OvalPoints(const QString& list, int last) {
    QVector<QPoint> points(last + 1, QPoint(0, 0));
    const QStringList fields = list.split(QLatin1Char(';'));
    for (int k = 1; k <= fields.size(); ++k) {
        // Fields 1 and 2 belong to point 0, fields 3 and 4 to point 1: the list 5;0;4;3 gives (5,
        // 0) and (4, 3).
        const int row = (k - 1) / 2;
        if (row > last) break;
        const double v = std::clamp(fw::Val(fields[k - 1]), -DiagramDispatch::TagReader::kMaxNumber,
                                    DiagramDispatch::TagReader::kMaxNumber);
        if (k % 2 == 1)
            points[row].setX(fw::ToInteger(v));
        else
            points[row].setY(fw::ToInteger(v));
    }
    return points;
}

// XPos and YPos give the top left of the square round the circle, so the centre lies one radius
// further in each direction. The sphere is the same figure with an inner curve and a centre label
// added.
void Circle(fw::Graphics& g, const Figure::Place& p, const DiagramDispatch::TagReader& t) {
    const int s = p.s;
    const int xPos = Figure::WorksheetX(g, t.Int(u"XPos", 0), t.Int(u"QuesNum", 0));
    const int radius = t.Int(u"Radius", 0);
    Device dev;
    const double R = double(s) * radius;
    const int X = dev(p.X(xPos));
    const int cx = dev(X + R), cy = dev(p.Y(t.Int(u"YPos", 0)) + R), diameter = dev(2 * R);
    const int right = dev(cx + R);
    if (!dev.ok()) return;
    ObjectsModule::DrawOval2D(g, cx, cy, diameter, diameter, kBlack, false, kBlack, 1, 100, 1, s);
    ObjectsModule::DrawOval2D(g, cx, cy, 4 * s, 4 * s, kBlack, true, kBlack, 1, 100, 1, 1);
    const bool diam = t.Bool(u"ShowDiam", false);
    Figure::Dashed(g, diam ? X : cx, cy, right, cy, s);
    const QString w = diam ? QStringLiteral("#c") : QString();
    Figure::Label(g, p.row,
                  w + t.Str(u"ShowREq", QStringLiteral("r = ")) + t.Str(u"RadiusString") +
                      t.Str(u"UnitStr", QStringLiteral("!i m!i")) + w,
                  cx + 3.0 * s, cy - 26.0 * s, s);
    if (!t.Bool(u"Sphere", false)) return;
    const int last = t.Int(u"Dim1", 0);
    // The limit bounds both the point list and the loop below; outside it only the curve is left
    // out, and the centre label still appears.
    if (last > 0 && last <= kMaxRepeats) {
        const QVector<QPoint> pts = OvalPoints(t.Str(u"XYOvalCoordAry"), last);
        // The far half (the first 2 × Radius segments) dashed by whole design units
        // along the path, the rest solid. Each run of drawn segments goes to the surface
        // as one open outline, black and one scale step wide.
        const qint64 farSegments = 2 * qint64(radius);
        fw::FigureShape run;
        // Draws the collected dash and starts an empty one; without the reset the next dash would
        // carry the earlier ones with it.
        auto flush = [&] {
            if (run.Count() == 0) return;
            run.Border = 100;
            run.BorderColor = Qt::black;
            run.BorderWidth = s;
            run.Fill = 0;
            g.DrawObject(run, 0, 0);
            run = fw::FigureShape();
        };
        auto device = [&](QPoint q, QPointF& out) {
            int x, y;
            if (!ToDevice(cx + double(s) * q.x(), x) || !ToDevice(cy + double(s) * q.y(), y)) return false;
            out = QPointF(x, y);
            return true;
        };
        bool on = true;
        double length = 0;
        for (int k = 1; k <= last; ++k) {
            const QPoint a = pts[k - 1], b = pts[k];
            length += fw::ToInteger(std::hypot(double(b.y()) - a.y(), double(b.x()) - a.x()));
            // The length adds up the whole lengths of the segments since the last switch, in
            // design units, so the pattern does not change with the scale. With segments of 2,
            // three are drawn (6 is over 5) and two are skipped (4 is over 3). Past the far half
            // the second test keeps drawing whatever the switch says.
            if (on || k > farSegments) {
                QPointF from, to;
                // A point that cannot be placed ends the run, so the outline does not jump across
                // the gap.
                if (device(a, from) && device(b, to))
                    run.AddLine(from.x(), from.y(), to.x(), to.y());
                else
                    flush();
                if (length > 5) {
                    on = false;
                    length = 0;
                }
            } else {
                flush();
                if (length > 3) {
                    on = true;
                    length = 0;
                }
            }
        }
        flush();
    }
    Figure::Label(g, p.row, QStringLiteral("#f!iCentre!i#f"), cx - 5.0 * s, cy - 18.0 * s, s);
}

// ---- Pentagon and hexagon ----

double Sin(int degrees) {
    return std::sin(double(UF::ToRad(degrees, 0)));
}
double Cos(int degrees) {
    return std::cos(double(UF::ToRad(degrees, 0)));
}
// h / tan θ; nothing when the direction is flat (tan 0) or the quotient is unusable.
bool OverTan(double h, int degrees, int& out) {
    const double t = std::tan(double(UF::ToRad(degrees, 0)));
    if (!std::isfinite(t) || t == 0) return false;
    // At 180 degrees tan need not come out as exactly 0; the quotient is then very large, and it
    // is left to ToDevice to refuse it.
    return ToDevice(h / t, out);
}

// A given text replaces only the number: the caller adds the degree mark to either, so an
// LblAngle2 of x is shown as x with the mark.
QString AngleText(const DiagramDispatch::TagReader& t, int k, int angle) {
    const QString given = t.Str(QStringLiteral("LblAngle%1").arg(k));
    return given.isEmpty() ? fw::CStr(angle) : given;
}

// Works round from corner 2, the right end of the horizontal base, through 3, 4 and on. These
// sides have fixed lengths and take their directions from the angles; the last one is then run
// back down to the base line to find corner 1. Angle1 does not shape the figure, it only supplies
// a label, so the angles must fit together for the drawing to match them.
void Polygon(fw::Graphics& g, const Figure::Place& p, const DiagramDispatch::TagReader& t, bool hexagon) {
    const int s = p.s;
    const int xPos = Figure::WorksheetX(g, t.Int(u"XPos", 0), t.Int(u"QuesNum", 0));
    const int sides = hexagon ? 6 : 5;
    int A[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= sides; ++k)
        A[k] = t.Int(QStringLiteral("Angle%1").arg(k), 0);
    Device dev;
    // Corners C1 to C6 (index 0 unused), each coordinate a sum of whole parts.
    QPoint C[7];
    C[2] = QPoint(dev(p.X(xPos)), dev(p.Y(t.Int(u"YPos", 0))));
    auto step = [&](QPoint from, double dx, double dy) {
        return QPoint(dev(double(from.x()) + fw::ToInteger(dx)), dev(double(from.y()) + fw::ToInteger(dy)));
    };
    int h = 0, run = 0;
    if (!hexagon) {
        const double s1 = 88.0 * s, s2 = 96.0 * s, s3 = 100.0 * s;
        // These are the slopes of the sides, measured from the horizontal or the vertical: five
        // angles of 108 give 72, 36, 54 and 72.
        const int t2 = 180 - A[2], t3 = A[2] + A[3] - 180, t4 = A[2] + A[3] + A[4] - 270;
        const int t5 = A[2] + A[3] + A[4] + A[5] - 360;
        C[3] = QPoint(dev(double(C[2].x()) + fw::ToInteger(s1 * Cos(t2))),
                      dev(double(C[2].y()) - fw::ToInteger(s1 * Sin(t2))));
        C[4] = QPoint(dev(double(C[3].x()) - fw::ToInteger(s2 * Cos(t3))),
                      dev(double(C[3].y()) - fw::ToInteger(s2 * Sin(t3))));
        C[5] = QPoint(dev(double(C[4].x()) - fw::ToInteger(s3 * Sin(t4))),
                      dev(double(C[4].y()) + fw::ToInteger(s3 * Cos(t4))));
        h = dev(double(C[2].y()) - C[5].y());
        // The test of ok() comes first because h means something only when the corners do. Going
        // down by h along slope t5 brings corner 1 to the height of corner 2, which makes the base
        // horizontal.
        if (!dev.ok() || !OverTan(h, t5, run)) return;
        C[1] = step(C[5], run, h);
    } else {
        const double s1 = 84.0 * s, s2 = 96.0 * s, s3 = 84.0 * s, s4 = 102.0 * s;
        const int t2 = 180 - A[2], t3 = A[2] + A[3] - 180, t4 = A[2] + A[3] + A[4] - 270;
        int t5 = A[2] + A[3] + A[4] + A[5] - 360;
        // Six angles of 120 give t5 = 120 and t6 = 150, which this step and the one for t6 bring
        // down to 30 and 60.
        if (t5 > 90) t5 -= 90;
        int t6 = A[2] + A[3] + A[4] + A[5] + A[6] - 450;
        if (t6 > 90) t6 -= 90;
        C[3] = QPoint(dev(double(C[2].x()) + fw::ToInteger(s1 * Cos(t2))),
                      dev(double(C[2].y()) - fw::ToInteger(s1 * Sin(t2))));
        C[4] = QPoint(dev(double(C[3].x()) - fw::ToInteger(s2 * Cos(t3))),
                      dev(double(C[3].y()) - fw::ToInteger(s2 * Sin(t3))));
        C[5] = QPoint(dev(double(C[4].x()) - fw::ToInteger(s3 * Sin(t4))),
                      dev(double(C[4].y()) - fw::ToInteger(s3 * Cos(t4))));
        C[6] = QPoint(dev(double(C[5].x()) - fw::ToInteger(s4 * Sin(t5))),
                      dev(double(C[5].y()) + fw::ToInteger(s4 * Cos(t5))));
        h = dev(double(C[2].y()) - C[6].y());
        if (!dev.ok() || !OverTan(h, t6, run)) return;
        C[1] = step(C[6], run, h);
    }
    if (!dev.ok()) return;

    auto side = [&](int a, int b) { Figure::Line(g, C[a].x(), C[a].y(), C[b].x(), C[b].y(), s); };
    if (!hexagon) {
        for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}})
            side(a, b);
    } else {
        for (const auto& [a, b] : {std::pair{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {1, 2}})
            side(a, b);
    }

    const QString deg = QStringLiteral("!d");
    auto label = [&](const QString& text, double x, double y) { Figure::Label(g, p.row, text, x, y, s); };
    label(AngleText(t, 1, A[1]) + deg, C[1].x() + (hexagon ? 0.0 : 2.0 * s), C[1].y() - 26.0 * s);
    label(Figure::Ending(AngleText(t, 2, A[2]) + deg), C[2].x(), C[2].y() - 26.0 * s);
    label(Figure::Ending(AngleText(t, 3, A[3]) + deg), C[3].x() - 5.0 * s, C[3].y() - 13.0 * s);
    if (!hexagon) {
        label(Figure::Centred(AngleText(t, 4, A[4]) + deg), C[4].x(), C[4].y() + 7.0 * s);
        label(AngleText(t, 5, A[5]) + deg, C[5].x() + 7.0 * s, C[5].y() - 13.0 * s);
    } else {
        label(Figure::Ending(AngleText(t, 4, A[4]) + deg), C[4].x(), double(C[4].y()) - s);
        label(AngleText(t, 5, A[5]) + deg, C[5].x(), double(C[5].y()) - s);
        label(AngleText(t, 6, A[6]) + deg, C[6].x() + 8.0 * s, C[6].y() - 14.0 * s);
    }
}

// ---- Annulus ----

void Annulus(fw::Graphics& g, const Figure::Place& p, const DiagramDispatch::TagReader& t) {
    const int s = p.s;
    const int xPos = Figure::WorksheetX(g, t.Int(u"XPos", 0), t.Int(u"QuesNum", 0));
    // AddRad is the width of the ring and Radius the radius of the inner circle: 10 and 30 at
    // scale 2 give diameters of 160 and 120.
    const double A = double(s) * t.Int(u"AddRad", 0), R = double(s) * t.Int(u"Radius", 0);
    Device dev;
    const double X = p.X(xPos);
    const int cx = dev(X + A + R), cy = dev(p.Y(t.Int(u"YPos", 0)) + A + R);
    const int outer = dev(2 * (A + R)), inner = dev(2 * R), right = dev(X + 2 * (A + R)), down = dev(cy + R);
    if (!dev.ok()) return;
    // The order matters: the filled inner disc covers the middle of the outer one and would vanish
    // beneath it the other way round.
    ObjectsModule::DrawOval2D(g, cx, cy, outer, outer, kBlack, true, kWhite, 1, 100, 1, s);
    ObjectsModule::DrawOval2D(g, cx, cy, inner, inner, kBlack, true, 0x80FFFF, 1, 100, 1, s);
    ObjectsModule::DrawOval2D(g, cx + 1, cy, 4 * s, 4 * s, kBlack, true, kBlack, 1, 100, 1, s);
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i m!i"));
    Figure::Dashed(g, cx, cy, right, cy, s);
    Figure::Label(g, p.row, t.Str(u"LargeRadStr") + unit, cx + 12.0 * s, cy - 26.0 * s, s);
    Figure::Dashed(g, cx, cy, cx, down, s);
    Figure::Label(g, p.row, t.Str(u"SmallRadStr") + unit, cx + 2.0 * s, Trunc(cy + R / 2 - 18.0 * s), s);
}

} // namespace

void PaintSelectSquares(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    SelectSquares(g, call.scale, call.tags);
}

void PaintCircle(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Circle(g, Figure::Place(call), call.tags);
}

void PaintPentagon(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Polygon(g, Figure::Place(call), call.tags, false);
}

void PaintHexagon(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Polygon(g, Figure::Place(call), call.tags, true);
}

void PaintAnnulus(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Annulus(g, Figure::Place(call), call.tags);
}

} // namespace Diagrams

namespace ObjectsModule {

// Row and origins are ignored, as the grid is placed by its own tags alone. The scale is raised to
// at least 1, since 0 would shrink the cells to nothing.
void DrawSelectSquares(fw::Graphics& g, int, const QString& parameters, int scale, int, int) {
    Diagrams::Figure::KeepState keep(g);
    Diagrams::SelectSquares(g, std::max(1, scale), DiagramDispatch::TagReader(parameters));
}

void DrawCircle(fw::Graphics& g, int row, const QString& parameters, int scale, int yOrigin, int xOrigin) {
    Diagrams::Figure::KeepState keep(g);
    Diagrams::Circle(g, Diagrams::Figure::Place(row, scale, yOrigin, xOrigin),
                     DiagramDispatch::TagReader(parameters));
}

} // namespace ObjectsModule
