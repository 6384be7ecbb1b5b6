// The stem-and-leaf plot: bold italic "Stem" and "Leaf" headings, one row for every
// stem from the first value's to the last value's (the list comes sorted), each leaf
// four spaces after the one before it, a blue divider and a blue rule under the
// headings.
#include "DataDisplays.h"

#include "DisplayHelpers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <cmath>

namespace Diagrams {

namespace {

using namespace Display;

// Most values and most stem rows one plot shows; a damaged object with more draws
// nothing.
constexpr int kMaxValues = 500;
constexpr int kMaxStemRows = 60;

// Floor(v / d): the stem, so that the leaf v − stem × d lies from 0 to d − 1, also for
// negative values.
qint64 StemOf(int value, int divisor) {
    return qint64(std::floor(double(value) / divisor));
}

} // namespace

void PaintConstructStemplot(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const QStringList fields = fw::Split(t.Str(u"sData"), QStringLiteral(";"));
    const int divisor = t.Int(u"iStemDivisor", 10);
    // No values, no positive stem unit, or more than a plot can show: nothing to draw.
    if (fields.isEmpty() || fields.size() > kMaxValues || divisor < 1) return;
    QVector<int> values;
    values.reserve(fields.size());
    for (const QString& f : fields)
        values << fw::ToInteger(fw::Val(f));
    const qint64 first = StemOf(values.front(), divisor), last = StemOf(values.back(), divisor);
    if (last < first || last - first + 1 > kMaxStemRows) return;

    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double X = double(c.xOrigin) + double(s) * xPos, Y = double(c.yOrigin) + double(s) * yPos;

    g.TextSize = 15 * s;
    g.Bold = true;
    const int stemWidth = Trunc(g.StringWidth(QStringLiteral("    Stem    ")));
    const int stemCentre = Trunc(X + stemWidth / 2.0);
    const int divider = Trunc(X + stemWidth);
    const int rowHeight = 20 * s;
    const double headingY = Y - 7.0 * s;

    Label(g, c.row, QStringLiteral("#g000000000!i#b#cStem#c#b!i"), stemCentre, headingY, s);

    QStringList rows(int(last - first + 1));
    for (int v : values) {
        const qint64 stem = StemOf(v, divisor);
        // A value whose stem lies outside the range of the first and last values (an
        // unsorted list) has no row to go to and is left out.
        if (stem < first || stem > last) continue;
        rows[int(stem - first)] += QStringLiteral("    ") + fw::CStr(qint64(v) - stem * divisor);
    }

    int widest = 0;
    for (int k = 1; k <= rows.size(); ++k) {
        const double rowY = Y + double(k) * rowHeight;
        Label(g, c.row, "#g000000000#c" + fw::CStr(first + k - 1) + "#c", stemCentre, rowY, s);
        Label(g, c.row, "#g000000000" + rows[k - 1], divider, rowY, s);
        g.TextSize = 15 * s;
        widest = std::max(widest, Trunc(g.StringWidth(rows[k - 1])));
    }

    Line(g, divider, Y, divider, Trunc(Y + rowHeight * (rows.size() + 1.5)), kBlue, s);
    Line(g, X, Y + rowHeight, double(divider) + widest + 10.0 * s, Y + rowHeight, kBlue, s);
    Label(g, c.row, QStringLiteral("#g000000000!i#b    Leaf#b!i"), divider, headingY, s);
}

} // namespace Diagrams
