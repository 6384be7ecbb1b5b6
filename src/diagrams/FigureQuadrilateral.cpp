// The quadrilateral with given angles (four angle labels inside a general quadrilateral
// on a horizontal base) and the trapezium, which is a parallelogram when its two side
// angles are equal as whole degrees.
#include "DrawPrimitives.h"
#include "FigureFrame.h"
#include "FigurePlane.h"
#include "fw_numbers.h"

#include <algorithm>

namespace {

using DiagramDispatch::TagReader;
using Diagrams::ToDevice;
using namespace Diagrams::Figure;

// Turns a figure's tags into device coordinates, draws the outline first and the labels after it,
// and keeps nothing between calls. Both painters get the horizontal run of a slanted side as
// height over tangent, where an empty result means a flat angle. The entry points that take text
// and those that take a Call end in the same two painters and differ only in where the place and
// the tags come from.
int Int(double v) {
    return fw::ToInteger(v);
}

// --- Quadrilateral with given angles ---

void Quadrilateral2(fw::Graphics& g, const Place& p, const TagReader& t) {
    const int s = p.s;
    const int X = WorksheetX(g, t.Int(u"XPos", 0), t.Int(u"QuesNum", 0));
    const int Y = t.Int(u"YPos", 0), a = t.Int(u"SideA", 0);
    const double h1 = t.Dbl(u"Height1", 0), h2 = t.Dbl(u"Height2", 0);
    const double inner = t.Dbl(u"BaseInner", 0), outer = t.Dbl(u"BaseOuter", 0);
    // The corners come from these offsets, while the labels below are placed from the angles, so
    // the tags must agree: with Height1 100 and BaseInner 45, LeftAdj has to be 100 for the labels
    // to sit at the left side.
    const int L = t.Int(u"LeftAdj", 0), R = t.Int(u"RightAdj2", 0);

    // BaseOuter is measured outside the right base corner, so 60 gives an inside angle of 120. Up
    // to 90 a side stands upright or leans inwards and pushes its labels along; above 90 it leans
    // away.
    const int nL = Int(inner), nR = Int(180 - outer);
    // Design corners; the upper ys are whole design units.
    const double yLeft = Int(Y - h1), yRight = Int(Y - h1 - h2);
    const double xs[4] = {double(X), double(X) + a, double(X) + L, double(X) + a + R};
    const double ys[4] = {double(Y), double(Y), yLeft, yRight};
    auto side = [&](int i, int j) { Line(g, p.X(xs[i]), p.Y(ys[i]), p.X(xs[j]), p.Y(ys[j]), s); };
    side(0, 1); // base
    side(0, 2); // left side
    side(1, 3); // right side
    side(2, 3); // top

    double Yd = p.Y(Y);
    if (s > 1) Yd -= s;
    // Each label's design x is a whole number before it is placed; a flat angle (no
    // tangent) leaves that side's labels out.
    auto label = [&](const QString& text, std::optional<double> xDesign, double y) {
        if (!xDesign) return;
        Label(g, p.row, text, p.X(Int(*xDesign)), y, s);
    };
    auto plus = [](std::optional<double> v, double add) -> std::optional<double> {
        if (!v) return std::nullopt;
        return *v + add;
    };
    const QString deg = QStringLiteral("!d");
    label(t.Str(u"AngBaseL") + deg, nL <= 90 ? plus(OverTan(26, inner), X + 4.0) : std::optional(X + 3.0),
          Yd - 26.0 * s);
    // An obtuse left side runs outwards as it rises, so the offset is taken 22 units below its top
    // to keep the text inside. With Height1 100 and 135 degrees this gives -78 instead of -100.
    label(t.Str(u"AngTopL") + deg,
          nL <= 90 ? plus(OverTan(h1, inner), X + 4.0) : plus(OverTan(h1 - 22, inner), X + 4.0),
          Int(Yd - (h1 + 7) * s));
    label(Ending(t.Str(u"AngBaseR") + deg),
          nR <= 90 ? plus(OverTan(26, outer), double(X) + a - 1) : std::optional(double(X) + a), Yd - 26.0 * s);
    label(Ending(t.Str(u"AngTopR") + deg),
          nR <= 90 ? plus(OverTan(h1 + h2 - 1, outer), double(X) + a) : plus(OverTan(h1 + h2 - 22, outer), double(X) + a),
          Int(Yd - (h1 + h2) * s));
}

// --- Trapezium and parallelogram ---

void Trapezium(fw::Graphics& g, const Place& p, const TagReader& t) {
    const int s = p.s;
    // AngleTheta is the inside angle at the left of the base, AngleBeta the outside angle at the
    // right; equal values therefore make the sides parallel.
    const double theta = t.Dbl(u"AngleTheta", 0), beta = t.Dbl(u"AngleBeta", 0);
    const int nT = Int(theta), nB = Int(beta);
    const double H = double(t.Int(u"Height", 0)) * s;
    // A flat side angle has no tangent: the sides would never meet the roof.
    const auto left = OverTan(H, theta), right = OverTan(H, beta);
    if (!left || !right) return;
    const double L = Int(*left), R = Int(*right);
    const double S = double(t.Int(u"SideA", 0)) * s;
    const double X0 = p.X(t.Int(u"XPos", 0)), Y0 = p.Y(t.Int(u"YPos", 0));

    int x0, y0, xl, yt, xr;
    if (!ToDevice(X0, x0) || !ToDevice(Y0, y0)) return;
    // xl, yt and xr can be relied on only when these flags are true, since a failed first
    // conversion skips the second; whatever reads them must test the flag first.
    const bool haveRoof = ToDevice(X0 + L, xl) && ToDevice(Y0 - H, yt);
    const bool haveRight = ToDevice(X0 + S, xr);
    // Base and roof carry the parallel arrows.
    ObjectsModule::DrawArrowHeadLine(g, x0, y0, S, 0, 1, 0, s);
    // The roof runs from X0 + L to X0 + S + R. With H 60, S 200 and angles of 45 and 135, L is 60
    // and R is -60, so the roof is 80 long; with equal angles it is as long as the base.
    if (haveRoof) ObjectsModule::DrawArrowHeadLine(g, xl, yt, S + R - L, 0, 1, 0, s);
    if (nT == nB) {
        ObjectsModule::DrawArrowHeadLine(g, x0, y0, L, H, 1, 0, s);
        if (haveRight) ObjectsModule::DrawArrowHeadLine(g, xr, y0, R, H, 1, 0, s);
    } else {
        Line(g, X0, Y0, X0 + L, Y0 - H, s);
        Line(g, X0 + S, Y0, X0 + S + R, Y0 - H, s);
    }

    const double Ym = Int(Y0 - H / 2);
    const QString height = t.Str(u"ShowHeight");
    if (!height.isEmpty()) {
        // The height line stands 10 units right of the roof's left end, or of the base corner when
        // the side leans out: at scale 1, L 40 gives 50 and L -40 gives 10.
        const double xh = X0 + Int(std::max(L, 0.0) + 10.0 * s);
        Dashed(g, xh, Y0, xh, Y0 - H, s);
        RightAngle(g, xh + 5.0 * s, Y0 - 5.0 * s, s);
        Label(g, p.row, height, xh + 3.0 * s, Ym - 20.0 * s, s);
    }
    if (t.Bool(u"ShowTicks", false)) {
        Line(g, Int(X0 + L / 2 - 3.0 * s), Ym, Int(X0 + L / 2 + 3.0 * s), Ym, s);
        Line(g, Int(X0 + S + R / 2 - 3.0 * s), Ym, Int(X0 + S + R / 2 + 3.0 * s), Ym, s);
    }

    const double Y0l = s > 1 ? Y0 - s : Y0;
    const double Yr = Int(Y0l - H * 2 / 3 - 26.0 * s), Ys = Int(Y0l - H / 3 - 26.0 * s);
    const double lowRow = Y0l - 26.0 * s;
    // A text from the tag is shown as it stands; only the computed angle gets the degree mark
    // added here.
    auto angle = [&](QStringView show, QStringView tag, int whole, bool ends, double x, double y) {
        if (!t.Bool(show, true)) return;
        QString text = t.Str(tag);
        if (text.isEmpty()) text = QString::number(whole) + QStringLiteral("!d");
        Label(g, p.row, ends ? Ending(text) : text, Int(x), y, s);
    };
    // The inside angles at the two ends of a side add up to 180: AngleTheta 70 and AngleBeta 110
    // give 70 and 110 on the left, and 70 and 110 on the right.
    angle(u"ShowBaseAngle1", u"BaseLabel1", nT, false, nT > 90 ? X0 + 3.0 * s : X0 + L / 3 + 3.0 * s, lowRow);
    angle(u"ShowRoofAngle1", u"RoofLabel1", 180 - nT, false,
          nT > 90 ? X0 + L * 2 / 3 + 3.0 * s : X0 + L + 3.0 * s, Yr);
    angle(u"ShowBaseAngle2", u"BaseLabel2", 180 - nB, true, nB > 90 ? X0 + S + R / 3 : X0 + S, lowRow);
    angle(u"ShowRoofAngle2", u"RoofLabel2", nB, true, nB > 90 ? X0 + S + R : X0 + S + R * 2 / 3, Yr);

    auto side = [&](QStringView tag, QString (*mark)(const QString&), double x, double y) {
        const QString text = t.Str(tag);
        if (text.isEmpty()) return;
        Label(g, p.row, mark ? mark(text) : text, Int(x), y, s);
    };
    side(u"SideLabel1", &Ending, nT > 90 ? X0 + L * 2 / 3 : X0 + L / 3, Ys);
    side(u"SideLabel2", nullptr, 3.0 * s + (nB > 90 ? X0 + S + R / 3 : X0 + S + R * 2 / 3), Ys);
    side(u"SideLabel3", &Centred, X0 + (L + R + S) / 2, Y0 - H - 26.0 * s);
    side(u"SideLabel4", &Centred, X0 + S / 2, Y0l - 7.0 * s);

    const int first = t.Int(u"GetIndex", 1);
    if (t.Bool(u"ShowVertLabels", true) && LetterIndexFits(first)) {
        const double top = Y0 - H - 26.0 * s, low = Y0l - 7.0 * s;
        // Letters run along the base and then along the roof, both from left to right, not round
        // the outline.
        Label(g, p.row, Centred(VertexLetter(first)), X0, low, s);
        Label(g, p.row, Centred(VertexLetter(first + 1)), X0 + S, low, s);
        Label(g, p.row, Centred(VertexLetter(first + 2)), X0 + L, top, s);
        Label(g, p.row, Centred(VertexLetter(first + 3)), X0 + S + R, top, s);
    }
}

} // namespace

namespace ObjectsModule {

void DrawQuadrilateral2(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin,
                        int xOrigin) {
    // The guard needs a name: an unnamed one would end at this line, before the painting.
    KeepState keep(g);
    Quadrilateral2(g, Place(quesIndex, scale, yOrigin, xOrigin), TagReader(params));
}

void DrawTrapezium(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin) {
    KeepState keep(g);
    Trapezium(g, Place(quesIndex, scale, yOrigin, xOrigin), TagReader(params));
}

} // namespace ObjectsModule

namespace Diagrams {

void PaintQuadrilateral2(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Quadrilateral2(g, Figure::Place(call), call.tags);
}

void PaintTrapezium(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Trapezium(g, Figure::Place(call), call.tags);
}

} // namespace Diagrams
