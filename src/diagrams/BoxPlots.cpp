// The box-and-whisker plot of a five-number summary over its scale line, and the
// lattice of category pairs: one dot where every horizontal category meets every
// vertical one.
#include "DataDisplays.h"

#include "DisplayHelpers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

namespace Diagrams {

namespace {

using namespace Display;

// Most categories along one axis of a lattice; a damaged object with more draws
// nothing.
constexpr int kMaxCategories = 20;

} // namespace

// Horizontal positions come from the data and vertical ones are fixed fractions of Height. The
// lambda at maps a value linearly from MinX..MaxX onto the width L: with X0 = 0, L = 200, MinX =
// 10 and MaxX = 50, a Q1 of 20 lands on 200 * 10 / 50 = 50.
void PaintBoxPlot(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const int length = t.Int(u"Length", 0), height = t.Int(u"Height", 0);
    const int minX = t.Int(u"MinX", 0), q1 = t.Int(u"Q1", 0), median = t.Int(u"Median", 0);
    const int q3 = t.Int(u"Q3", 0), maxX = t.Int(u"MaxX", 0);
    // Equal ends leave no range to place the quartiles on: nothing is drawn.
    const double range = double(maxX) - minX;
    if (range == 0) return;

    // xPos is the one position left non-const, for this call; X0 must be computed after it so that
    // the whole plot uses the adjusted place.
    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double X0 = double(xPos) * s + c.xOrigin, Y0 = double(yPos) * s + c.yOrigin;
    const double L = double(length) * s, H = double(height) * s;
    // The product is whole, the quotient and the sum are not; the sum is truncated.
    auto at = [&](int v) { return double(Trunc(X0 + L * (double(v) - minX) / range)); };
    // The two ends bypass at and stay untruncated, while the quartiles and the median are cut to
    // whole positions.
    const double xMin = X0, xMax = X0 + L, xQ1 = at(q1), xMed = at(median), xQ3 = at(q3);
    const double whisker = Trunc(Y0 + H / 2);
    const double tickTop = Trunc(Y0 + H / 3), tickBottom = Trunc(Y0 + 2 * H / 3);
    // The scale line lies a third of the height below the box, and its marks reach H / 12 to
    // either side. With Y0 = 0 and H = 24 the box ends at 24, the line is at 32 and the marks run
    // from 30 to 34.
    const double scaleLine = Trunc(Y0 + 4 * H / 3);
    const double markTop = Trunc(Y0 + 15 * H / 12), markBottom = Trunc(Y0 + 17 * H / 12);
    const double labelRow = Trunc(Y0 + 4 * H / 3 - 2.0 * s);

    Line(g, xMin, tickTop, xMin, tickBottom, kBlue, s);
    Line(g, xMax, tickTop, xMax, tickBottom, kBlue, s);
    Line(g, xQ1, Y0, xQ1, Y0 + H, kBlue, s);
    Line(g, xMed, Y0, xMed, Y0 + H, kBlue, s);
    Line(g, xQ3, Y0, xQ3, Y0 + H, kBlue, s);
    Line(g, xMin, whisker, xQ1, whisker, kBlue, s);
    Line(g, xQ3, whisker, xMax, whisker, kBlue, s);
    Line(g, xQ1, Y0, xQ3, Y0, kBlue, s);
    Line(g, xQ1, Y0 + H, xQ3, Y0 + H, kBlue, s);
    Line(g, xMin, scaleLine, xMax, scaleLine, kBlue, s);
    for (double x : {xMin, xQ1, xMed, xQ3, xMax})
        Line(g, x, markTop, x, markBottom, kBlue, s);
    // values and xs are matched by index, so a change of order in one has to be made in the other.
    const int values[] = {minX, q1, median, q3, maxX};
    const double xs[] = {xMin, xQ1, xMed, xQ3, xMax};
    for (int k = 0; k < 5; ++k)
        Label(g, c.row, "#g000000000#c" + fw::CStr(values[k]) + "#c", xs[k], labelRow, s);
}

// The lattice grows right and up from the corner (X0, Y0). Device y increases downwards, which is
// why vertical steps are subtracted.
void PaintGraphicalRep(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos1", 0);
    const int yPos = t.Int(u"YPos1", 0);
    const int hor = t.Int(u"Hor", 0), ver = t.Int(u"Ver", 0);
    // Only the upper bound is tested; a count of zero or less just leaves its loops without a
    // pass.
    if (hor > kMaxCategories || ver > kMaxCategories) return;
    const double sideGap = t.Int(u"SideGap", 0);
    const QString horLbl = t.Str(u"HorLbl"), verLbl = t.Str(u"VerLbl");
    const QStringList labels = fw::Split(t.Str(u"sLabels"), QStringLiteral(";"));

    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    // The extra 50 units leave room left of the axis for the vertical title, placed at X0 - 30,
    // and the category labels at X0 - 7.
    const double X0 = double(xPos) * s + c.xOrigin + 50.0 * s, Y0 = double(yPos) * s + c.yOrigin;
    const double G = sideGap * s;

    // Both axes run one gap past the last category: with Hor = 4 and G = 30 the last tick is at
    // 120 and the line ends at 150.
    Line(g, X0, Y0, X0 + G * (hor + 1), Y0, kBlue, s);
    Line(g, X0, Y0, X0, Y0 - G * (ver + 1), kBlue, s);
    for (int i = 1; i <= hor; ++i) {
        const double x = X0 + G * i;
        Line(g, x, Y0 - 5.0 * s, x, Y0 + 5.0 * s, kBlue, s);
        Label(g, c.row, "#c" + FieldAt(labels, i - 1) + "#c", x, Y0, s);
    }
    Label(g, c.row, "#c!i" + horLbl + "!i#c", Trunc(X0 + G * hor / 2), Y0 + 18.0 * s + 2, s);
    for (int j = 1; j <= ver; ++j) {
        const double y = Y0 - G * j;
        Line(g, X0 - 5.0 * s, y, X0 + 5.0 * s, y, kBlue, s);
        // One list serves both axes, the horizontal names first. With Hor = 3, fields 0 to 2
        // belong to the horizontal axis and the first vertical label is field 3.
        Label(g, c.row, "#f" + FieldAt(labels, hor + j - 1) + "#f", X0 - 7.0 * s, y - 17.0 * s, s);
    }
    int vx, vy;
    if (ToDevice(X0 - 30.0 * s, vx) && ToDevice(Y0 - G * ver / 2, vy))
        ObjectsModule::DrawVerticalString(g, verLbl, vx, vy, s, 0x80FFFF);
    for (int i = 1; i <= hor; ++i)
        for (int j = 1; j <= ver; ++j) {
            int dx, dy;
            // A dot whose position has no device value is passed over, and the others are still
            // drawn.
            if (!ToDevice(X0 + G * i, dx) || !ToDevice(Y0 - G * j, dy)) continue;
            ObjectsModule::DrawOval2D(g, dx, dy, 10 * s, 10 * s, kBlue, true, kBlue, 1, 100, s, 1);
        }
}

} // namespace Diagrams
