/*
 * Turns a graph's tags and number lists into the values needed to draw it, without drawing
 * anything itself. Settings are read from tags, and semicolon lists become tables with 1-based
 * rows and columns. Starting ranges chosen by question code are then widened from the table,
 * either by plain data or by sampling a curve across the plot's width. The box layout supplies
 * that width, so it has to be computed before sampling. MakePlotFrame copies the ranges, so they
 * must be final by then; its frame maps graph values to device positions, and separate helpers
 * list the scale marks.
 */
#include "GraphModel.h"

#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace ObjectsModule {

namespace {

// Comparison is left to fw::TextEquals, so the code predicates built on this function share one
// rule for what counts as equal.
bool IsOneOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (fw::TextEquals(code, QLatin1String(c))) return true;
    return false;
}

// Ties a tag name to the settings field it fills. T selects the reader method, so a new tag of a
// known kind needs just a field and a row in the matching table.
template <typename T> struct TagRow {
    const char* tag;
    T GraphSettings::*member;
};

// The tags of a Graph object by kind.
constexpr TagRow<int> kIntTags[] = {
    {"XPos", &GraphSettings::XPos},
    {"YPos", &GraphSettings::YPos},
    {"XYCoordDim1", &GraphSettings::XYCoordDim1},
    {"XYCoordDim2", &GraphSettings::XYCoordDim2},
    {"XYICSDim1", &GraphSettings::XYICSDim1},
    {"XYICSDim2", &GraphSettings::XYICSDim2},
    {"QuesNum", &GraphSettings::QuesNum},
    {"BoxLength", &GraphSettings::BoxLength},
    {"TickSize", &GraphSettings::TickSize},
    {"TitleGap", &GraphSettings::TitleGap},
    {"NumberGraphs", &GraphSettings::NumberGraphs},
    {"ExtraMargin", &GraphSettings::ExtraMargin},
    {"AdjXAxisText", &GraphSettings::AdjXAxisText},
    {"FSize1", &GraphSettings::FSize1},
    {"DivY", &GraphSettings::DivY},
    {"PassU", &GraphSettings::PassU},
    {"PassV", &GraphSettings::PassV},
    {"PassY", &GraphSettings::PassY},
    {"PassZ", &GraphSettings::PassZ},
    {"IntCChoice", &GraphSettings::IntCChoice},
    {"IntIChoice1", &GraphSettings::IntIChoice1},
    {"IntIChoice2", &GraphSettings::IntIChoice2},
    {"IntIChoice3", &GraphSettings::IntIChoice3},
    {"IntIChoice4", &GraphSettings::IntIChoice4},
};

constexpr TagRow<bool> kBoolTags[] = {
    {"BoldICs", &GraphSettings::BoldICs},
    {"SlopedGraph", &GraphSettings::SlopedGraph},
    {"ShowParabola", &GraphSettings::ShowParabola},
    {"ShowCorrect", &GraphSettings::ShowCorrect},
    {"HorVer", &GraphSettings::HorVer},
    {"BoldTicks", &GraphSettings::BoldTicks},
    {"OneGraph", &GraphSettings::OneGraph},
    {"ShowArrows", &GraphSettings::ShowArrows},
    {"FontBlack", &GraphSettings::FontBlack},
    {"ExcludeXICs", &GraphSettings::ExcludeXICs},
    {"FillExclude", &GraphSettings::FillExclude},
    {"ShowReqRegion", &GraphSettings::ShowReqRegion},
    {"ShowDashedLine", &GraphSettings::ShowDashedLine},
    {"ShowYequalX2", &GraphSettings::ShowYequalX2},
    {"ShowAxisArrows", &GraphSettings::ShowAxisArrows},
    {"FontBlack2", &GraphSettings::FontBlack2},
    {"bShowTP", &GraphSettings::bShowTP},
    {"bShowXYICs", &GraphSettings::bShowXYICs},
    {"bShowIntersect", &GraphSettings::bShowIntersect},
};

constexpr TagRow<QString> kStringTags[] = {
    {"XYCoordinates", &GraphSettings::XYCoordinates}, {"XYICS", &GraphSettings::XYICS},
    {"XAxisLbl", &GraphSettings::XAxisLbl},           {"YAxisLbl", &GraphSettings::YAxisLbl},
    {"XAxisText", &GraphSettings::XAxisText},         {"YAxisText", &GraphSettings::YAxisText},
    {"TitleStr", &GraphSettings::TitleStr},           {"BarGraphXLblData", &GraphSettings::BarGraphXLblData},
    {"LocalQues", &GraphSettings::LocalQues},         {"PassAP2", &GraphSettings::PassAP2},
};

// Plain std::pow, with no checks added: a negative base with a fractional exponent gives NaN, and
// 0 to a negative power gives infinity. The samplers therefore test their results with Finite.
double SafePow(double base, double exponent) {
    return std::pow(base, exponent);
}

bool Finite(double v) {
    return std::isfinite(v);
}

} // namespace

// The field's current value is passed as the fallback, so the initial values of GraphSettings are
// the defaults for tags that are absent.
GraphSettings ReadGraphSettings(const DiagramDispatch::TagReader& tags) {
    GraphSettings s;
    for (const auto& row : kIntTags) {
        const QString name = QString::fromLatin1(row.tag);
        s.*row.member = tags.Int(name, s.*row.member);
    }
    for (const auto& row : kBoolTags) {
        const QString name = QString::fromLatin1(row.tag);
        s.*row.member = tags.Bool(name, s.*row.member);
    }
    for (const auto& row : kStringTags) {
        const QString name = QString::fromLatin1(row.tag);
        s.*row.member = tags.Str(name, s.*row.member);
    }
    return s;
}

GraphSettings ReadGraphSettings(const QString& params) {
    return ReadGraphSettings(DiagramDispatch::TagReader(params));
}

// --- Tables ---------------------------------------------------------------------------------

GraphTable::GraphTable(int rows, int columns)
    : m_rows(std::clamp(rows, 0, kGraphMaxRows)), m_columns(std::clamp(columns, 0, kGraphMaxColumns)),
      m_cells(std::size_t(m_rows + 1) * std::size_t(m_columns + 1), 0.0) {}

// Row 0 and column 0 exist but are spare, so a row takes m_columns + 1 cells. With 3 rows and 2
// columns there are 12 cells, and (2, 1) is cell 2 * 3 + 1 = 7. An index outside the table reads
// as 0, which lets the curve samplers ask for coefficient rows that a short table lacks.
double GraphTable::At(int row, int column) const {
    if (row < 0 || row > m_rows || column < 0 || column > m_columns || m_cells.empty()) return 0.0;
    return m_cells[std::size_t(row) * std::size_t(m_columns + 1) + std::size_t(column)];
}

// Writes outside the table are dropped. FillGraphTable relies on this when the column count is odd
// and the last pair has no second column.
void GraphTable::Set(int row, int column, double value) {
    if (row < 0 || row > m_rows || column < 0 || column > m_columns || m_cells.empty()) return;
    m_cells[std::size_t(row) * std::size_t(m_columns + 1) + std::size_t(column)] = value;
}

// Reads the list as pairs, series after series: the first series fills columns 1 and 2 from the
// first row to the last, the next one columns 3 and 4. Cells for which the list has no field keep
// their 0.
GraphTable FillGraphTable(int dim1, int dim2, const QString& list) {
    GraphTable table(dim1, dim2);
    const int rows = table.Rows();
    const int columns = table.Columns();
    if (rows < 1 || columns < 1) return table;
    const std::int64_t perSeries = 2 * std::int64_t(rows);
    // Every field after the last cell that the table can hold is ignored unread.
    const std::int64_t maxFields = perSeries * ((columns + 1) / 2);
    std::int64_t k = 0;
    qsizetype start = 0;
    // The test is <= so that an empty field after a final semicolon still counts. When no
    // semicolon is left, end is the list's size, start moves one past it and the loop stops.
    while (k < maxFields && start <= list.size()) {
        qsizetype end = list.indexOf(QLatin1Char(';'), start);
        if (end < 0) end = list.size();
        ++k;
        // m is the field's place within its series, from 1 to perSeries. With 3 rows a series has
        // 6 fields: field 6 has remainder 0, becomes 6 and goes to row 3, column 2, while field 8
        // has m = 2 and goes to row 1, column 4.
        std::int64_t m = k % perSeries;
        if (m == 0) m = perSeries;
        const int row = int((m - 1) / 2 + 1);
        const int column = int((k % 2 == 1 ? 1 : 2) + 2 * ((k - 1) / perSeries));
        table.Set(row, column, fw::Val(list.mid(start, end - start)));
        start = end + 1;
    }
    return table;
}

// Labels are stored from index 1 and entry 0 stays empty. Fields after the third are ignored;
// "A;B" fills entries 1 and 2 and leaves 3 empty.
std::array<QString, 4> BarLabels(const QString& data) {
    std::array<QString, 4> labels;
    if (data.isEmpty()) return labels;
    const QStringList fields = data.split(QLatin1Char(';'));
    for (int i = 1; i <= 3 && i <= fields.size(); ++i)
        labels[std::size_t(i)] = fields[i - 1];
    return labels;
}

// --- Box layout -----------------------------------------------------------------------------

GraphGaps SetScaleGraphGaps(int boxLength, int titleGap, const QString& code, int scale) {
    GraphGaps g;
    g.Gap = 6 * scale;
    g.BoxLength = boxLength * scale;
    g.TitleGap = titleGap * scale;
    g.BoxHeight = g.BoxLength + g.TitleGap;
    g.Margin = 12 * scale;
    // A wider margin comes off the plot, not the box: the box keeps its size and the plot shrinks
    // by twice the difference.
    if (IsOneOf(code, {"QSTA13", "QSTA19", "QRAT8", "QRAT9", "QSTA12", "QRAP12"}))
        g.Margin = 19 * scale;
    else if (IsOneOf(code, {"QIND40", "QSTA11"}))
        g.Margin = 24 * scale;
    g.AxisGap = 11 * scale;
    // A box length of 150 at scale 1 with margin 12 leaves 150 - 24 - 22 = 104. A small box can
    // make this 0 or negative; the samplers and MakePlotFrame turn such a length down.
    g.PlotLen = g.BoxLength - 2 * g.Margin - 2 * g.AxisGap;
    // The plot is square, because the title gap adds to the box's height without touching the
    // plot.
    g.PlotLenV = g.PlotLen;
    g.BoxPitchX = g.Gap + g.BoxLength;
    g.BoxPitchY = g.Gap + g.BoxHeight;
    return g;
}

// Gives the left edge of box s, with three boxes in the first row and the fourth starting the
// second. With xPos 10, text width 20 and box pitch 156, boxes 2 and 5 both start at 10 + 20 + 176
// = 206. The correct answer has one fixed place, two pitches from xPos.
double SetEXPos1(bool showCorrect, const QString& code, int s, int xPos, int yTextWidth, int boxPitchX,
                 int scale) {
    const double p = double(boxPitchX) + yTextWidth;
    if (showCorrect) return double(xPos) + 2.0 * boxPitchX;
    if (s > 3) return double(xPos) + yTextWidth + (s - 4) * p;
    // This code multiplies by s instead of s - 1, so its first box starts at xPos + boxPitchX + 5
    // * scale. The rule holds for the first row alone, as later boxes have already returned above.
    if (fw::TextEquals(code, QStringLiteral("QSTA17")))
        return double(xPos) - yTextWidth + 5.0 * scale + s * p;
    return double(xPos) + yTextWidth + (s - 1) * p;
}

// The split after box 3 must match the one in SetEXPos1, otherwise a box would get its column from
// one row and its height from another.
double SetEYPos1(bool showCorrect, const QString& code, int s, int yPos, int boxPitchY) {
    if (showCorrect || s <= 3) return yPos;
    return double(yPos) + boxPitchY;
}

// When the correct answer is shown, the other series are left out, except for the listed codes,
// which keep them all.
bool SeriesDrawn(bool showCorrect, int s, int correctChoice, const QString& code) {
    if (!showCorrect || s == correctChoice) return true;
    return IsOneOf(
        code, {"QSTA11", "QSTA12", "QRAP12", "QSLG15", "QSLG16", "QSLG17", "QSLG19", "QSLG21", "QSLG22"});
}

// --- Curves and ranges ----------------------------------------------------------------------

double GraphCurves::First(double x) const {
    // H1 is added to x, so a parabola's turning point lies at x = -H1. With A1 = 1, H1 = -3, N1 =
    // 2 and K1 = 1, x = 5 gives 2 * 2 + 1 = 5.
    return A1 * SafePow(x + H1, N1) + K1;
}
double GraphCurves::Second(double x) const {
    return A2 * SafePow(x + H2, N2) + K2;
}

// Gives the ranges to start from, before any data widens them. Later steps override earlier ones:
// horVer sets -12 to 12, then the code replaces all or some of the limits.
GraphRanges InitialiseMinMaxXY(const QString& code, bool horVer, int passY) {
    GraphRanges r;
    if (horVer) r = {-12, 12, -12, 12};
    // Widened to 64 bits first, since the absolute value of the smallest int does not fit in an
    // int.
    const std::int64_t absY = std::abs(std::int64_t(passY));
    if (IsOneOf(code, {"QSLG15", "QSLG16", "QSLG17"})) {
        r.VMax = 10;
        r.HMax = 10;
    } else if (IsOneOf(code, {"QSLG19"})) {
        r.HMax = 10;
    } else if (IsOneOf(code, {"QSLG21", "QSLG24", "QSLG25"})) {
        r = {-10, 10, -10, 10};
    } else if (IsOneOf(code, {"QSLG22"})) {
        const double h = absY == 1 ? 3 : (absY == 2 || absY == 3) ? 4 : 5;
        r.HMin = -h;
        r.HMax = h;
    } else if (IsOneOf(code, {"QSLG23"})) {
        r.HMin = -3;
        r.HMax = 3;
    }
    // QSLG24 and QSLG25 already have -10 to 10 from above, and a small passY narrows it: -5 gives
    // -6 to 6, while 7 leaves -10 to 10. QSLG6 keeps its starting range in that last case.
    if (IsOneOf(code, {"QSLG6", "QSLG24", "QSLG25"})) {
        if (absY <= 2)
            r = {-2, 2, -2, 2};
        else if (absY <= 6)
            r = {-6, 6, -6, 6};
    }
    return r;
}

// A vertical limit of exactly 0 gets 8 percent of the range as room, so 0 to 50 becomes -4 to 50.
// If both limits are 0, both paddings come to 0 and the -12 to 12 default applies, which is why
// that test comes after them. Horizontal limits get the default but no padding.
void InitialiseMinMaxXY2(GraphRanges& r, const QString& code) {
    if (r.VMax == 0) r.VMax = r.VMax + 0.08 * (r.VMax - r.VMin);
    if (r.VMin == 0) r.VMin = r.VMin - 0.08 * (r.VMax - r.VMin);
    if (r.VMin == 0 && r.VMax == 0) {
        r.VMin = -12;
        r.VMax = 12;
    }
    if (r.HMin == 0 && r.HMax == 0) {
        r.HMin = -12;
        r.HMax = 12;
    }
    if (fw::TextEquals(code, QStringLiteral("QSLG23")) && r.VMin == -2 && r.VMax == 2) {
        r.HMin = -2;
        r.HMax = 2;
    }
}

bool IsExponentialCode(const QString& code) {
    return IsOneOf(code, {"QIND39", "QIND40"});
}

bool IsParabolaCode(const QString& code) {
    return IsOneOf(code, {"QPAR1",  "QQFU22", "QPAR2",  "QQFU23", "QPAR3",  "QQFU24", "QPAR4",
                          "QQFU25", "QPAR5",  "QQFU26", "QPAR20", "QQFU27", "QPAR6",  "QQFU28",
                          "QPAR7",  "QPAR8",  "QPAR9",  "QPAR10", "QPAR11", "QPAR12", "QPAR13",
                          "QPAR14", "QPAR15", "QPAR16", "QPAR18", "QPAR19", "QSIM11"});
}

bool IsCurveCode(const QString& code) {
    return IsExponentialCode(code) || IsParabolaCode(code);
}

// Ranges for these codes stay exactly as the data or the sampling left them, without the padding
// of InitialiseMinMaxXY2.
bool SkipsRangeWidening(const QString& code) {
    return IsCurveCode(code) || IsOneOf(code, {"QSTA11"});
}

// These codes are all parabola codes as well. SampleParabola uses the answer to decide whether the
// third value of a sample counts.
bool HasSecondCurveColumn(const QString& code) {
    return IsOneOf(code, {"QPAR6", "QQFU28", "QPAR15", "QPAR16", "QPAR19", "QPAR20", "QQFU27", "QSIM11"});
}

// Ranges are only widened by the rows, so the starting limits in r still hold when the data lies
// inside them. QSTA12 ignores xCol and yCol: it has one x in column 1 and two y values, in columns
// 2 and 4.
void DataSeriesRanges(GraphRanges& r, const GraphTable& data, int xCol, int yCol, const QString& code) {
    const bool sta12 = fw::TextEquals(code, QStringLiteral("QSTA12"));
    for (int j = 1; j <= data.Rows(); ++j) {
        double x = 0;
        if (sta12) {
            const double y1 = UF::RoundTo(data.At(j, 2), 3);
            const double y2 = UF::RoundTo(data.At(j, 4), 3);
            r.VMin = std::min({r.VMin, y1, y2});
            r.VMax = std::max({r.VMax, y1, y2});
            x = UF::RoundTo(data.At(j, 1), 3);
        } else {
            const double y = UF::RoundTo(data.At(j, yCol), 3);
            r.VMin = std::min(r.VMin, y);
            r.VMax = std::max(r.VMax, y);
            x = UF::RoundTo(data.At(j, xCol), 3);
        }
        r.HMin = std::min(r.HMin, x);
        r.HMax = std::max(r.HMax, x);
    }
    if (!SkipsRangeWidening(code)) InitialiseMinMaxXY2(r, code);
}

// Rows 1 and 2 of xCol hold the interval; yCol holds the base, the rate and, for QIND40, the
// coefficient. The horizontal range is replaced, not widened, and that happens before the checks,
// so it changes even when no curve results. NSteps and Pts are set only on success.
CurveSamples SampleExponential(GraphRanges& r, const GraphTable& data, int xCol, int yCol,
                               const QString& code, int plotLen) {
    CurveSamples c;
    c.XLo = data.At(1, xCol);
    c.XHi = data.At(2, xCol);
    r.HMin = c.XLo;
    r.HMax = c.XHi;
    c.ExpBase = data.At(1, yCol);
    c.ExpRate = data.At(2, yCol);
    const bool ind40 = fw::TextEquals(code, QStringLiteral("QIND40"));
    if (ind40) c.ExpCoef = data.At(3, yCol);
    c.XSpan = r.HMax - r.HMin;
    // An empty or reversed interval, or a rate of 0 for the divided exponent, has no curve.
    if (plotLen < 1 || !Finite(c.XSpan) || c.XSpan <= 0 || (ind40 && c.ExpRate == 0)) return c;
    const int steps = plotLen;
    c.XStep = c.XSpan / steps;
    std::vector<std::array<double, 3>> pts(std::size_t(steps) + 1);
    for (int j = 0; j <= steps; ++j) {
        const double x = c.XLo + j * c.XStep;
        // For QIND40 the rate divides x and the result is rounded down: coefficient 100, base 2,
        // rate 3 and x = 6 give 100 * 4 = 400. The other form is the base to the power of rate
        // times x.
        const double y = ind40 ? fw::Floor(c.ExpCoef * SafePow(c.ExpBase, x / c.ExpRate))
                               : SafePow(c.ExpBase, c.ExpRate * x);
        // One value that is not finite discards the whole curve; the vertical range has not been
        // touched at this point.
        if (!Finite(y)) return c;
        pts[std::size_t(j)] = {x, y, 0.0};
    }
    // With a positive base the curve rises or falls throughout, so its extremes are at the two
    // ends and the samples between them need no test.
    const double y0 = pts.front()[1];
    const double yn = pts.back()[1];
    r.VMin = std::min({r.VMin, y0, yn});
    r.VMax = std::max({r.VMax, y0, yn});
    c.NSteps = steps;
    c.Pts = std::move(pts);
    return c;
}

// The horizontal range is stretched to take in 0, or -6 to 6 for the reference codes, while
// samples cover just the table's own interval. Coefficients that a code does not set keep the
// values the caller put in cv.
CurveSamples SampleParabola(GraphRanges& r, GraphCurves& cv, const GraphTable& data, int xCol, int yCol,
                            const QString& code, int plotLen) {
    CurveSamples c;
    c.XLo = data.At(1, xCol);
    c.XHi = data.At(2, xCol);
    if (IsOneOf(code, {"QPAR6", "QQFU28"})) {
        r.HMin = std::min(c.XLo, -6.0);
        r.HMax = std::max(c.XHi, 6.0);
    } else {
        r.HMin = std::min(c.XLo, 0.0);
        r.HMax = std::max(c.XHi, 0.0);
    }
    const double hRange = r.HMax - r.HMin;
    c.XSpan = c.XHi - c.XLo;

    // Reads a coefficient by its row in yCol. The meaning of a row depends on the code: row 2 is
    // N1 for QPAR1 but H1 for QPAR16.
    auto row = [&](int n) { return data.At(n, yCol); };
    if (IsOneOf(code, {"QPAR1", "QQFU22", "QPAR2", "QQFU23"})) {
        cv.A1 = row(1);
        cv.N1 = row(2);
    } else if (IsOneOf(code, {"QPAR3", "QQFU24"})) {
        cv.H1 = row(1);
        cv.K1 = row(2);
    } else if (IsOneOf(code, {"QPAR20", "QQFU27"})) {
        cv.A1 = row(2);
        cv.A2 = row(1);
    } else if (IsOneOf(code, {"QPAR15"})) {
        cv.A1 = row(1);
        cv.A2 = row(2);
        cv.K2 = row(3);
        cv.N2 = row(4);
    } else if (IsOneOf(code, {"QPAR16"})) {
        cv.A1 = row(1);
        cv.H1 = row(2);
        cv.K1 = row(3);
        cv.A2 = row(4);
        cv.K2 = row(5);
        cv.N2 = row(6);
    } else if (IsOneOf(code, {"QPAR19"})) {
        cv.A1 = row(1);
        cv.H1 = row(2);
        cv.K1 = row(3);
        cv.A2 = row(4);
        cv.K2 = row(5);
        // An exponent of 1 makes the second curve a straight line.
        cv.N2 = 1;
    } else if (IsOneOf(code, {"QSIM11"})) {
        cv.A1 = row(1);
        cv.K1 = row(2);
        cv.N1 = row(3);
        cv.A2 = row(4);
        cv.K2 = row(5);
        cv.N2 = row(6);
    } else {
        cv.A1 = row(1);
        cv.H1 = row(2);
        cv.K1 = row(3);
    }

    // A reversed interval, or ranges that are not numbers, give no curve.
    if (plotLen < 1 || !Finite(hRange) || hRange <= 0 || !Finite(c.XSpan) || c.XSpan < 0) return c;
    // Steps are shared out in proportion, about one per device unit. For an interval of 2 to 6 in
    // a range of 0 to 6 and a plot 200 wide, 200 * 4 / 6 gives 133 steps. Equal spans take plotLen
    // directly, with no rounding involved.
    int steps = c.XSpan == hRange ? plotLen : fw::ToInteger(plotLen * c.XSpan / hRange);
    steps = std::clamp(steps, 0, plotLen);
    c.XStep = steps > 0 ? c.XSpan / steps : 0.0;

    const bool sameShape = IsOneOf(code, {"QPAR20", "QQFU27"});
    const bool reference = IsOneOf(code, {"QPAR6", "QQFU28"});
    c.Columns = HasSecondCurveColumn(code) ? 3 : 2;
    std::vector<std::array<double, 3>> pts(std::size_t(steps) + 1);
    for (int j = 0; j <= steps; ++j) {
        const double x = c.XLo + j * c.XStep;
        double y2 = 0, y3 = 0;
        if (sameShape) {
            // Both curves share H1, N1 and K1 and differ in their factor alone, so Second, with
            // its own H2, N2 and K2, is not used. The A2 curve goes into the second value and the
            // A1 curve into the third.
            y2 = cv.A2 * SafePow(x + cv.H1, cv.N1) + cv.K1;
            y3 = cv.A1 * SafePow(x + cv.H1, cv.N1) + cv.K1;
        } else if (reference) {
            y2 = cv.First(x);
            // The reference curve runs from -6 whatever XLo is. With XLo = -2 the first sample
            // holds x = -2 for the first curve, while its third value belongs to x = -6.
            y3 = cv.Second(j * c.XStep - 6);
        } else {
            y2 = cv.First(x);
            if (c.Columns == 3) y3 = cv.Second(x);
        }
        pts[std::size_t(j)] = {x, y2, y3};
        // A sample that is not a real number (a negative base with a fractional power)
        // widens nothing; the traces leave it out.
        if (Finite(y2)) {
            r.VMin = std::min(r.VMin, y2);
            r.VMax = std::max(r.VMax, y2);
        }
        if (c.Columns == 3 && Finite(y3)) {
            r.VMin = std::min(r.VMin, y3);
            r.VMax = std::max(r.VMax, y3);
        }
    }
    c.NSteps = steps;
    c.Pts = std::move(pts);
    return c;
}

// --- Plot frame ---------------------------------------------------------------------------

double PlotFrame::MapX(double x) const {
    // HMin lands on PlotLeft and HMax on PlotLeft + PlotLen, rounded down to a whole device unit.
    // With PlotLeft 23, PlotLen 104 and a range of -12 to 12, x = 0 gives 75. The division relies
    // on MakePlotFrame having returned true.
    return fw::Floor(PlotLeft + PlotLen * (x - HMin) / HRange);
}
double PlotFrame::MapX2(double x) const {
    return fw::Floor(PlotLeft2 + PlotLen * (x - HMin) / HRange);
}
double PlotFrame::MapY(double y) const {
    // Device y grows downward, so the fraction is turned round: VMax lands on PlotTop and VMin on
    // PlotTop + PlotLenV.
    return fw::Floor(PlotTop + PlotLenV * (1 - (y - VMin) / VRange));
}

// Returns false when the ranges or the plot size cannot be mapped. The frame is partly filled by
// then, so its Map methods must not be used after a false result: they could divide by 0.
bool MakePlotFrame(PlotFrame& f, const GraphRanges& r, double exPos, double eyPos, const GraphGaps& gaps,
                   int extraMargin, int scale) {
    f.VMin = r.VMin;
    f.VMax = r.VMax;
    f.HMin = r.HMin;
    f.HMax = r.HMax;
    f.VRange = r.VMax - r.VMin;
    f.HRange = r.HMax - r.HMin;
    f.PlotLeft = exPos + gaps.Margin + gaps.AxisGap;
    f.PlotTop = eyPos + gaps.TitleGap + gaps.Margin + gaps.AxisGap;
    f.PlotLeft2 = exPos + gaps.Margin + double(extraMargin) * scale + gaps.AxisGap;
    f.PlotLen = gaps.PlotLen;
    f.PlotLenV = gaps.PlotLenV;
    if (!Finite(f.VMin) || !Finite(f.VMax) || !Finite(f.HMin) || !Finite(f.HMax)) return false;
    // The differences need their own test, because two finite limits can lie so far apart that
    // subtracting them gives infinity.
    if (!Finite(f.VRange) || !Finite(f.HRange) || f.VRange <= 0 || f.HRange <= 0) return false;
    if (f.PlotLen < 1 || f.PlotLenV < 1) return false;
    const double axisY = f.PlotTop + f.PlotLenV * (1 - (0 - f.VMin) / f.VRange);
    const double axisX = f.PlotLeft2 + f.PlotLen * (0 - f.HMin) / f.HRange;
    // An axis whose 0 lies outside the range stays on the edge of the box's inner area
    // instead of being drawn over whatever lies beside the box.
    const double top = eyPos + gaps.TitleGap + gaps.Margin;
    const double bottom = eyPos + gaps.BoxHeight - gaps.Margin;
    const double left = exPos + gaps.Margin;
    const double right = exPos + gaps.BoxLength - gaps.Margin;
    // For values from 10 to 50, with PlotTop 23 and a plot of 104 in a box 150 high, 0 would fall
    // at 153 and the axis is held at 138. std::clamp needs its lower bound first; the test for a
    // plot length of at least 1 ensures that for gaps built by SetScaleGraphGaps.
    f.XAxisY = fw::ToInteger(std::clamp(axisY, top, bottom));
    f.YAxisX = fw::ToInteger(std::clamp(axisX, left, right));
    return true;
}

// --- Scale-mark arithmetic --------------------------------------------------------------------

bool IsTickMultiple(double x, int tick) {
    if (tick == 0) return false;
    const double ratio = std::fabs(x / tick);
    return Finite(ratio) && std::floor(ratio) == ratio;
}

// Lists the marks from 0 upward: a vMax of 23 with tick 5 gives 0, 5, 10, 15, 20. The counter is
// 64 bits wide so that adding the tick cannot overflow just below the int limit.
std::vector<int> ColumnTickValues(double vMax, int tick) {
    std::vector<int> out;
    if (tick < 1 || !Finite(vMax)) return out;
    for (std::int64_t k = 0; k <= vMax && out.size() < std::size_t(kGraphMaxWholeSteps); k += tick)
        out.push_back(int(k));
    return out;
}

// Counts from the whole number of hMin, not from a multiple of the tick: -5 to 5 with tick 2 gives
// -5, -3, -1, 1, 3, 5. A mark that falls on 0 is left out but still uses up a step of the guard.
std::vector<int> SquareTickValues(double hMin, double hMax, int tick) {
    std::vector<int> out;
    if (tick < 1 || !Finite(hMin) || !Finite(hMax)) return out;
    int guard = 0;
    for (std::int64_t k = fw::ToInteger(hMin); k <= hMax && guard < kGraphMaxWholeSteps; k += tick, ++guard)
        if (k != 0) out.push_back(int(k));
    return out;
}

// Tests the whole numbers one by one and keeps multiples of the tick, 0 included: -5 to 5 with
// tick 2 gives -4, -2, 0, 2, 4. The guard counts numbers tested, not marks found.
std::vector<int> CurveTickValues(double xLo, double xHi, int tick) {
    std::vector<int> out;
    if (tick < 1 || !Finite(xLo) || !Finite(xHi)) return out;
    int guard = 0;
    for (std::int64_t j = fw::ToInteger(fw::Round(xLo)); j <= xHi && guard < kGraphMaxWholeSteps;
         ++j, ++guard)
        if (IsTickMultiple(double(j), tick)) out.push_back(int(j));
    return out;
}

// The step is the whole part of vMax per row, times the tick. With vMax 100, 8 rows and tick 2 it
// is 12 * 2 = 24, giving 24, 48, 72, 96; 0 itself is not listed.
std::vector<double> WholeScaleValues(double vMax, int rowsPerGraph, int tick) {
    std::vector<double> out;
    if (rowsPerGraph < 1 || tick < 1 || !Finite(vMax)) return out;
    const double step = fw::Floor(vMax / rowsPerGraph) * tick;
    // A vMax smaller than the row count gives a step of 0, which would repeat the same value until
    // the size limit.
    if (!(step > 0)) return out;
    for (double v = 0; v + step <= vMax && out.size() < std::size_t(kGraphMaxWholeSteps);) {
        v += step;
        out.push_back(v);
    }
    return out;
}

} // namespace ObjectsModule
