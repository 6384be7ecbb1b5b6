// The Graph object's settings, tables, box layout, ranges, curves, frame and scale-mark
// arithmetic, as numbers.
#include "GraphModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ObjectsModule;

namespace {

// The two-argument form of arg fills both places in one pass, so a value that itself contains %1
// is not expanded again.
QString Pair(const QString& tag, const QString& value) {
    return QStringLiteral("<%1>%2</%1>").arg(tag, value);
}

} // namespace

TEST(GraphSettingsTest, FirstPairHoldsAndMissingClosingMarkKeepsDefault) {
    // No setting is given here, so the checks that follow pin the defaults themselves.
    const GraphSettings d = ReadGraphSettings(QStringLiteral("<o>Graph</o>"));
    EXPECT_EQ(d.BoxLength, 168);
    EXPECT_EQ(d.TitleGap, 23);
    EXPECT_TRUE(d.HorVer);
    EXPECT_TRUE(d.ShowArrows);
    EXPECT_TRUE(d.BoldICs);
    EXPECT_EQ(d.NumberGraphs, 1);
    EXPECT_EQ(d.TitleStr, QStringLiteral("Graph "));
    EXPECT_EQ(d.XAxisLbl, QStringLiteral("x"));

    // OneGraph is opened but never closed, so its True is not taken, yet the LocalQues and
    // TitleGap pairs after it are still read. For the repeated XPos the first value, 10, wins over
    // 99.
    const GraphSettings s = ReadGraphSettings(QStringLiteral("<o>Graph</o>") + Pair("XPos", "10") +
                                              Pair("XPos", "99") + QStringLiteral("<OneGraph>True") +
                                              Pair("LocalQues", "QSLG19") + Pair("TitleGap", ""));
    EXPECT_EQ(s.XPos, 10);
    EXPECT_FALSE(s.OneGraph);
    EXPECT_EQ(s.LocalQues, QStringLiteral("QSLG19"));
    EXPECT_EQ(s.TitleGap, 0); // an empty value reads 0
}

// ShowArrows is true by default, so each false below comes from the value that was read. An empty
// value counts as false too; it does not fall back to the default.
TEST(GraphSettingsTest, BooleansAreTrueOnlyForTheWordTrue) {
    struct Case { const char* value; bool expected; };
    const Case cases[] = {{"True", true}, {"False", false}, {"yes", false}, {"1", false}, {"", false}};
    for (const Case& c : cases) {
        const GraphSettings s = ReadGraphSettings(Pair("ShowArrows", QString::fromLatin1(c.value)));
        EXPECT_EQ(s.ShowArrows, c.expected) << c.value;
    }
}

TEST(GraphTableTest, FillsSeriesAfterSeriesPointAfterPoint) {
    // Rows and columns count from 1, and each row takes an x and y pair before the next row
    // starts.
    const GraphTable t = FillGraphTable(2, 2, QStringLiteral("1;4;3;8"));
    EXPECT_EQ(t.At(1, 1), 1);
    EXPECT_EQ(t.At(1, 2), 4);
    EXPECT_EQ(t.At(2, 1), 3);
    EXPECT_EQ(t.At(2, 2), 8);

    // Fields 1 to 6 run down the rows of columns 1 and 2, then field 7 starts again at row 1,
    // column 3. Filling straight across the rows would put 3 there.
    const GraphTable two = FillGraphTable(3, 4, QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12"));
    const double expected[4][5] = {{0, 0, 0, 0, 0}, {0, 1, 2, 7, 8}, {0, 3, 4, 9, 10}, {0, 5, 6, 11, 12}};
    // The loops start at 0 to check that row 0 and column 0, which hold no data, read as 0.
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 4; ++c) EXPECT_EQ(two.At(r, c), expected[r][c]) << r << "," << c;
}

TEST(GraphTableTest, ShortListsBadFieldsAndHostileSizesAreSafe) {
    // A field that is no number still uses up its cell. The 5 therefore lands in row 2, column 1,
    // and does not move up into the gap.
    const GraphTable shortList = FillGraphTable(3, 2, QStringLiteral("1;x;5"));
    EXPECT_EQ(shortList.At(1, 2), 0); // no number
    EXPECT_EQ(shortList.At(2, 1), 5);
    EXPECT_EQ(shortList.At(3, 2), 0); // never reached

    const GraphTable extra = FillGraphTable(1, 2, QStringLiteral("1;2;3;4;5;6"));
    EXPECT_EQ(extra.At(1, 1), 1);
    EXPECT_EQ(extra.At(1, 3), 0); // outside the table: ignored

    // The sizes are cut to the two limits before the table is filled; four times ten to the
    // eighteenth cells could not be allocated. The pair still lands in row 1.
    const GraphTable huge = FillGraphTable(2000000000, 2000000000, QStringLiteral("1;2"));
    EXPECT_EQ(huge.Rows(), kGraphMaxRows);
    EXPECT_EQ(huge.Columns(), kGraphMaxColumns);
    EXPECT_EQ(huge.At(1, 2), 2);

    // Negative sizes give an empty table, and At answers 0 for indexes outside it, negative ones
    // included, so callers need no bounds check of their own.
    const GraphTable negative = FillGraphTable(-5, -1, QStringLiteral("1;2"));
    EXPECT_TRUE(negative.Empty());
    EXPECT_EQ(negative.At(1, 1), 0);
    EXPECT_EQ(negative.At(-1, 99), 0);
}

TEST(GraphTableTest, BarLabelsTakeAtMostThreeFields) {
    // Labels count from 1 like the table's rows, and places without a field stay empty.
    const auto two = BarLabels(QStringLiteral("Mon;Tue"));
    EXPECT_EQ(two[1], QStringLiteral("Mon"));
    EXPECT_EQ(two[2], QStringLiteral("Tue"));
    EXPECT_TRUE(two[3].isEmpty());
    const auto five = BarLabels(QStringLiteral("a;b;c;d;e"));
    EXPECT_EQ(five[3], QStringLiteral("c"));
    EXPECT_TRUE(BarLabels(QString())[1].isEmpty());
}

TEST(GraphLayoutTest, GapsByCodeAndScale) {
    struct Case { int box, title; const char* code; int scale; int boxHeight, margin, plot, pitchX, pitchY; };
    // The rows follow from the box length L, all in scaled units: height = L + title, pitch = L +
    // 6 across and height + 6 down, plot = L - 2 * (margin + 11). For the first row that is 168 -
    // 2 * (12 + 11) = 122. The code changes only the margin, 24 for QSTA11 and QIND40 and 19 for
    // QRAT9, and the plot shrinks with it. The title gap never touches the plot.
    const Case cases[] = {
        {168, 23, "QSLG19", 1, 191, 12, 122, 174, 197},
        {250, 5, "QSLG19", 1, 255, 12, 204, 256, 261},
        {250, 5, "QSLG19", 3, 765, 36, 612, 768, 783},
        {250, 23, "QSTA11", 1, 273, 24, 180, 256, 279},
        {168, 23, "QIND40", 1, 191, 24, 98, 174, 197},
        {168, 23, "QRAT9", 1, 191, 19, 108, 174, 197},
    };
    for (const Case& c : cases) {
        const GraphGaps g = SetScaleGraphGaps(c.box, c.title, QLatin1String(c.code), c.scale);
        EXPECT_EQ(g.Gap, 6 * c.scale);
        EXPECT_EQ(g.BoxHeight, c.boxHeight) << c.code;
        EXPECT_EQ(g.Margin, c.margin) << c.code;
        EXPECT_EQ(g.PlotLen, c.plot) << c.code;
        // The plot is square: its height equals its width whatever the title gap.
        EXPECT_EQ(g.PlotLenV, c.plot);
        EXPECT_EQ(g.BoxPitchX, c.pitchX);
        EXPECT_EQ(g.BoxPitchY, c.pitchY);
    }
}

TEST(GraphLayoutTest, FiveChoicesInTwoRowsAndTheCorrectOneAlone) {
    const GraphGaps g = SetScaleGraphGaps(168, 23, QStringLiteral("QSLG19"), 1);
    struct Case { int s; double x, y; };
    // Three boxes fill a row. Box 3 stands at 10 + 2 * 174 = 358, and box 4 returns to 10 and goes
    // down one pitch, 40 + 197 = 237. Position 6 continues the same grid.
    const Case cases[] = {{1, 10, 40}, {2, 184, 40}, {3, 358, 40}, {4, 10, 237}, {5, 184, 237}, {6, 358, 237}};
    for (const Case& c : cases) {
        EXPECT_EQ(SetEXPos1(false, QStringLiteral("QSTA13"), c.s, 10, 0, g.BoxPitchX, 1), c.x) << c.s;
        EXPECT_EQ(SetEYPos1(false, QStringLiteral("QSTA13"), c.s, 40, g.BoxPitchY), c.y) << c.s;
    }
    // The worked solutions' single box: 17 units right of the origin.
    const GraphGaps big = SetScaleGraphGaps(250, 5, QStringLiteral("QSLG19"), 1);
    // The origin of -495 is moved by 512, which gives 17. The box index and the pitch add nothing
    // for this first box.
    EXPECT_EQ(SetEXPos1(true, QStringLiteral("QSLG19"), 1, -495, 0, big.BoxPitchX, 1), 17);
    // A vertical axis text widens every box by 26 to the left and steps the boxes apart.
    EXPECT_EQ(SetEXPos1(false, QStringLiteral("QSLG19"), 2, 10, 26, g.BoxPitchX, 1), 10 + 26 + 200);
    // For QSTA17 even box 1 moves one whole pitch and 5 more units to the right, so it stands at
    // 189 and not at 10.
    EXPECT_EQ(SetEXPos1(false, QStringLiteral("QSTA17"), 1, 10, 0, g.BoxPitchX, 1), 10 + 5 + 174);
}

// With the flag off every series is drawn. With it on only the series equal to the chosen one
// remains, so 2 against 4 is dropped and 4 against 4 is kept. QSLG15 ignores the choice: series 1
// is drawn although 3 is chosen.
TEST(GraphLayoutTest, SeriesFilter) {
    EXPECT_TRUE(SeriesDrawn(false, 2, 4, QStringLiteral("QSTA13")));
    EXPECT_FALSE(SeriesDrawn(true, 2, 4, QStringLiteral("QSTA13")));
    EXPECT_TRUE(SeriesDrawn(true, 4, 4, QStringLiteral("QSTA13")));
    EXPECT_TRUE(SeriesDrawn(true, 1, 3, QStringLiteral("QSLG15")));
}

TEST(GraphRangesTest, StartingRangesByCode) {
    struct Case { const char* code; bool horVer; int passY; GraphRanges r; };
    // Each range lists VMin, VMax, HMin, HMax. The entries 0, 0 are starting points for the data
    // to widen, not ranges that can be plotted; MakePlotFrame refuses equal ends. For QSLG22 and
    // QSLG25 the size of passY sets the horizontal reach and its sign does not matter: with
    // QSLG25, -5 gives 6 either way and 9 gives 10.
    const Case cases[] = {
        {"QSLG15", true, 0, {-12, 10, -12, 10}},
        {"QSLG19", false, 0, {0, 0, 0, 10}},
        {"QSLG21", false, 0, {-10, 10, -10, 10}},
        {"QSLG22", false, -1, {0, 0, -3, 3}},
        {"QSLG22", false, 3, {0, 0, -4, 4}},
        {"QSLG22", false, 7, {0, 0, -5, 5}},
        {"QSLG23", true, 0, {-12, 12, -3, 3}},
        {"QSLG25", true, -5, {-6, 6, -6, 6}},
        {"QSLG25", true, 9, {-10, 10, -10, 10}},
        {"QSLG6", false, 2, {-2, 2, -2, 2}},
        {"QPAR1", false, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const GraphRanges r = InitialiseMinMaxXY(QLatin1String(c.code), c.horVer, c.passY);
        EXPECT_EQ(r.VMin, c.r.VMin) << c.code << c.passY;
        EXPECT_EQ(r.VMax, c.r.VMax) << c.code << c.passY;
        EXPECT_EQ(r.HMin, c.r.HMin) << c.code << c.passY;
        EXPECT_EQ(r.HMax, c.r.HMax) << c.code << c.passY;
    }
}

TEST(GraphRangesTest, WideningAtAZeroEnd) {
    struct Case { const char* code; GraphRanges in, out; };
    // A vertical end at 0 is pushed out by 8 percent of the other end, so the axis does not sit on
    // the plot's edge: 50 gives -4, -25 gives 2 and 10 gives -0.8. The horizontal 0 to 5 is left
    // alone. When all four ends are 0 both directions become -12 to 12, and for QSLG23 the
    // horizontal range is replaced by the vertical one.
    const Case cases[] = {
        {"QSLG19", {0, 50, 0, 5}, {-4, 50, 0, 5}},
        {"QSLG19", {-25, 0, 0, 5}, {-25, 2, 0, 5}},
        {"QSLG19", {0, 0, 0, 0}, {-12, 12, -12, 12}},
        {"QSLG19", {-5, 0, 1, 2}, {-5, 0.4, 1, 2}},
        {"QSLG19", {0, 10, 1, 2}, {-0.8, 10, 1, 2}},
        {"QSLG23", {-2, 2, -3, 3}, {-2, 2, -2, 2}},
    };
    for (const Case& c : cases) {
        // Works on a copy, because the function changes the range it is given.
        GraphRanges r = c.in;
        InitialiseMinMaxXY2(r, QLatin1String(c.code));
        EXPECT_DOUBLE_EQ(r.VMin, c.out.VMin);
        EXPECT_DOUBLE_EQ(r.VMax, c.out.VMax);
        EXPECT_DOUBLE_EQ(r.HMin, c.out.HMin);
        EXPECT_DOUBLE_EQ(r.HMax, c.out.HMax);
    }
}

TEST(GraphRangesTest, DataSeriesWidenTheStartingRanges) {
    // HorVer off, y 0..50: VMin widened to -4.
    GraphRanges r = InitialiseMinMaxXY(QStringLiteral("QSTA13"), false, 0);
    // The 1 and 2 name the x and y columns. The smallest x is 1, but HMin stays 0 because data
    // only widens the starting range. The -4 is 8 percent of 50.
    DataSeriesRanges(r, FillGraphTable(3, 2, QStringLiteral("1;0;2;20;3;50")), 1, 2, QStringLiteral("QSTA13"));
    EXPECT_DOUBLE_EQ(r.VMin, -4);
    EXPECT_DOUBLE_EQ(r.VMax, 50);
    EXPECT_DOUBLE_EQ(r.HMin, 0);
    EXPECT_DOUBLE_EQ(r.HMax, 3);

    // HorVer on: values inside -12..12 keep the range exactly.
    GraphRanges on = InitialiseMinMaxXY(QStringLiteral("QSTA13"), true, 0);
    // The values 5 and -7 lie well inside the starting range, which is never narrowed to fit them.
    DataSeriesRanges(on, FillGraphTable(2, 2, QStringLiteral("1;5;-3;-7")), 1, 2, QStringLiteral("QSTA13"));
    EXPECT_EQ(on.VMin, -12);
    EXPECT_EQ(on.VMax, 12);

    // 2.0004 counts as 2; QSTA11 is never widened at a zero end.
    GraphRanges sta11 = InitialiseMinMaxXY(QStringLiteral("QSTA11"), false, 0);
    DataSeriesRanges(sta11, FillGraphTable(1, 2, QStringLiteral("1;2.0004")), 1, 2, QStringLiteral("QSTA11"));
    EXPECT_EQ(sta11.VMin, 0);
    EXPECT_EQ(sta11.VMax, 2);

    // QSTA12 reads columns 1, 2 and 4 whatever the series.
    GraphRanges sta12 = InitialiseMinMaxXY(QStringLiteral("QSTA12"), false, 0);
    // Columns 3 and 4 are passed, yet HMax is 3, the value in column 1; column 3 would have given
    // 0. VMax is 40 from column 4, which beats the 5 in column 2.
    DataSeriesRanges(sta12, FillGraphTable(1, 4, QStringLiteral("3;5;0;40")), 3, 4, QStringLiteral("QSTA12"));
    EXPECT_DOUBLE_EQ(sta12.VMax, 40);
    EXPECT_DOUBLE_EQ(sta12.HMax, 3);
}

TEST(GraphCurveTest, ExponentialSamples) {
    // QIND40: y = Floor(100 * 2^(x / 3)) over 0..3.
    GraphRanges r = InitialiseMinMaxXY(QStringLiteral("QIND40"), false, 0);
    // The first column gives the interval, 0 to 3. The second gives the base 2, the divisor 3 and
    // the factor 100.
    const CurveSamples c = SampleExponential(r, FillGraphTable(3, 2, QStringLiteral("0;2;3;3;0;100")), 1, 2,
                                             QStringLiteral("QIND40"), 3);
    ASSERT_TRUE(c.Valid());
    EXPECT_EQ(c.NSteps, 3);
    EXPECT_EQ(c.Pts[0][1], 100);
    // 100 * 2^(1/3) is 125.99, and the floor makes it 125; rounding to nearest would give 126.
    EXPECT_EQ(c.Pts[1][1], 125);
    EXPECT_EQ(c.Pts[3][1], 200);
    // The range stays at 0 here. Widening by 8 percent of 200 would have moved it to -16.
    EXPECT_EQ(r.VMin, 0);
    EXPECT_EQ(r.VMax, 200);

    // QIND39 with HorVer on keeps -12..12 for values 1..8; the horizontal range is the interval.
    GraphRanges on = InitialiseMinMaxXY(QStringLiteral("QIND39"), true, 0);
    const CurveSamples e = SampleExponential(on, FillGraphTable(2, 2, QStringLiteral("0;2;3;1")), 1, 2,
                                             QStringLiteral("QIND39"), 122);
    EXPECT_EQ(e.NSteps, 122);
    EXPECT_EQ(on.VMin, -12);
    EXPECT_EQ(on.VMax, 12);
    EXPECT_EQ(on.HMin, 0);
    EXPECT_EQ(on.HMax, 3);

    // The sample count does not depend on the interval.
    GraphRanges wide = InitialiseMinMaxXY(QStringLiteral("QIND39"), false, 0);
    // 122 steps need 123 samples, since both ends of the interval are sampled.
    EXPECT_EQ(SampleExponential(wide, FillGraphTable(2, 2, QStringLiteral("1;1;300;0.01")), 1, 2,
                                QStringLiteral("QIND39"), 122).Pts.size(), 123u);
    EXPECT_EQ(wide.HMin, 1);
}

TEST(GraphCurveTest, MalformedExponentialsHaveNoCurve) {
    struct Case { const char* list; const char* code; };
    const Case cases[] = {
        {"0;2;3;0;0;100", "QIND40"},  // rate 0
        {"3;2;0;1", "QIND39"},        // reversed interval
        {"2;2;2;1", "QIND39"},        // empty interval
        {"0;-2;3;0.5", "QIND39"},     // no real power
    };
    for (const Case& c : cases) {
        GraphRanges r = InitialiseMinMaxXY(QLatin1String(c.code), false, 0);
        const QString list = QString::fromLatin1(c.list);
        // Five separators mean six fields, which fill three rows; the shorter lists fill two.
        const int rows = list.count(QLatin1Char(';')) >= 5 ? 3 : 2;
        EXPECT_FALSE(SampleExponential(r, FillGraphTable(rows, 2, list), 1, 2, QLatin1String(c.code), 122).Valid())
            << c.list;
    }
}

TEST(GraphCurveTest, ParabolaRangesAndSampleCount) {
    // Interval 2..6: the range widens to 0, 81 samples steps on a 122-unit axis.
    GraphCurves cv;
    GraphRanges r = InitialiseMinMaxXY(QStringLiteral("QPAR4"), false, 0);
    // The first column holds the interval, the second the factor 1 and the shift -4, which is
    // added to x. The curve is therefore (x - 4)^2, with its vertex on the axis at 4.
    const CurveSamples c = SampleParabola(r, cv, FillGraphTable(3, 2, QStringLiteral("2;1;6;-4;0;0")), 1, 2,
                                          QStringLiteral("QPAR4"), 122);
    ASSERT_TRUE(c.Valid());
    EXPECT_EQ(r.HMin, 0);
    EXPECT_EQ(r.HMax, 6);
    // The interval covers 4 of the 6 units in the range, so it gets 122 * 4 / 6 = 81.3 plot units,
    // cut to 81 steps.
    EXPECT_EQ(c.NSteps, 81);
    EXPECT_EQ(cv.A1, 1);
    EXPECT_EQ(cv.H1, -4);
    // HorVer off and a parabola above the axis: VMin stays 0.
    EXPECT_EQ(r.VMin, 0);
    // The highest values are at the ends of the interval: (2 - 4)^2 and (6 - 4)^2 are both 4.
    EXPECT_DOUBLE_EQ(r.VMax, 4);

    // An interval holding 0 gives one sample per plot unit.
    GraphCurves cv2;
    // The range equals the interval -3 to 3 here, so no plot units are lost to the part that
    // reaches for 0.
    GraphRanges r2 = InitialiseMinMaxXY(QStringLiteral("QPAR1"), false, 0);
    const CurveSamples c2 = SampleParabola(r2, cv2, FillGraphTable(2, 2, QStringLiteral("-3;2;3;1")), 1, 2,
                                           QStringLiteral("QPAR1"), 122);
    EXPECT_EQ(c2.NSteps, 122);
    EXPECT_DOUBLE_EQ(c2.XStep, 6.0 / 122);
    EXPECT_EQ(cv2.N1, 1); // QPAR1 row 2 = 1: a straight line y = 2x

    // QPAR6 from -8 to 4: range -8..6, the reference curve from -6.
    GraphCurves cv3;
    GraphRanges r3 = InitialiseMinMaxXY(QStringLiteral("QPAR6"), false, 0);
    const CurveSamples c3 = SampleParabola(r3, cv3, FillGraphTable(3, 2, QStringLiteral("-8;1;4;0;0;0")), 1, 2,
                                           QStringLiteral("QPAR6"), 122);
    EXPECT_EQ(r3.HMin, -8);
    EXPECT_EQ(r3.HMax, 6);
    // Index 2 may be read only because there are three columns here. Row 0 holds the reference
    // curve at its own start, -6; at the interval's start, -8, the square would be 64.
    EXPECT_EQ(c3.Columns, 3);
    EXPECT_DOUBLE_EQ(c3.Pts[0][2], 36); // (-6)^2

    // A reversed interval gives no curve.
    GraphCurves cv4;
    GraphRanges r4 = InitialiseMinMaxXY(QStringLiteral("QPAR4"), false, 0);
    EXPECT_FALSE(SampleParabola(r4, cv4, FillGraphTable(3, 2, QStringLiteral("5;1;-5;0;0;0")), 1, 2,
                                QStringLiteral("QPAR4"), 122).Valid());
}

TEST(GraphFrameTest, AxesThroughZeroAndClampedAtTheBoxEdge) {
    const GraphGaps g = SetScaleGraphGaps(168, 23, QStringLiteral("QSLG19"), 1);
    PlotFrame f;
    // Asserted, not expected, because the fields of the frame mean nothing after a refusal.
    ASSERT_TRUE(MakePlotFrame(f, {-12, 12, -12, 12}, 10, 40, g, 0, 1));
    // The plot starts inside the box by the margin 12 and a further 11, and below the title gap of
    // 23 as well. With a range of -12 to 12 both axes fall at half of 122, which is 61.
    EXPECT_EQ(f.PlotLeft, 10 + 12 + 11);
    EXPECT_EQ(f.PlotTop, 40 + 23 + 12 + 11);
    EXPECT_EQ(f.XAxisY, 86 + 61);
    EXPECT_EQ(f.YAxisX, 33 + 61);
    EXPECT_EQ(f.MapX(12), 33 + 122);
    // Device y grows downwards, so the largest value maps to the top edge of the plot.
    EXPECT_EQ(f.MapY(12), 86);

    // -0.8..10: the axis 0.8 / 10.8 of the plot height above the bottom.
    ASSERT_TRUE(MakePlotFrame(f, {-0.8, 10, 0, 10}, 10, 40, g, 0, 1));
    // 86 + 122 * (1 - 0.0741) is 198.96 and is cut to 198, not rounded to 199.
    EXPECT_EQ(f.XAxisY, int(86 + 122 * (1 - 0.8 / 10.8)));
    EXPECT_EQ(f.YAxisX, 33);

    // 2..10 holds no 0: the horizontal axis stays at the bottom of the inner area.
    ASSERT_TRUE(MakePlotFrame(f, {2, 10, 2, 10}, 10, 40, g, 0, 1));
    // That is 219, which is 11 below the plot's own bottom at 86 + 122 = 208. The vertical axis
    // likewise stands 11 left of the plot, at 22.
    EXPECT_EQ(f.XAxisY, 40 + 191 - 12);
    EXPECT_EQ(f.YAxisX, 10 + 12);

    // Three refusals: equal ends would divide by zero, a NaN end has no place on the scale, and a
    // box of 40 has no room for a plot, as 40 - 2 * (12 + 11) is -6.
    EXPECT_FALSE(MakePlotFrame(f, {3, 3, 0, 1}, 10, 40, g, 0, 1));
    EXPECT_FALSE(MakePlotFrame(f, {0, 1, 0, NAN}, 10, 40, g, 0, 1));
    EXPECT_FALSE(MakePlotFrame(f, {0, 1, 0, 1}, 10, 40, SetScaleGraphGaps(40, 23, QStringLiteral("Q"), 1), 0, 1));
}

TEST(GraphTicksTest, MultiplesAndRuns) {
    struct Multiple { double x; int tick; bool expected; };
    // There is no tolerance here: 2.0004 is not a multiple of 1, though DataSeriesRanges counts it
    // as 2. A step of 0 has no multiples, and the sign of the step is ignored.
    const Multiple multiples[] = {{2.5, 1, false}, {3, 2, false}, {-4, 2, true}, {0, 2, true},
                                  {2.0004, 1, false}, {5, 0, false}, {6, -3, true}};
    for (const Multiple& m : multiples) EXPECT_EQ(IsTickMultiple(m.x, m.tick), m.expected) << m.x << "/" << m.tick;

    // Leaves out 0, where the two axes cross. ColumnTickValues and CurveTickValues below keep it.
    EXPECT_EQ(SquareTickValues(-10, 10, 2), (std::vector<int>{-10, -8, -6, -4, -2, 2, 4, 6, 8, 10}));
    // A step of 0 would never move forward, so the run has to be empty.
    EXPECT_TRUE(SquareTickValues(-10, 10, 0).empty());
    EXPECT_EQ(ColumnTickValues(12, 5), (std::vector<int>{0, 5, 10}));
    EXPECT_TRUE(ColumnTickValues(12, -1).empty());
    EXPECT_EQ(CurveTickValues(-2.6, 3, 2), (std::vector<int>{-2, 0, 2}));
    // The run starts at -2, the first whole value inside the range; -3 would lie left of -2.4.
    EXPECT_EQ(CurveTickValues(-2.4, 1, 1), (std::vector<int>{-2, -1, 0, 1}));
    // Five values in whole steps of 20 / 5 = 4, ending at the maximum. With 3 / 5 the whole step
    // is 0, the case checked next.
    EXPECT_EQ(WholeScaleValues(20, 5, 1), (std::vector<double>{4, 8, 12, 16, 20}));
    EXPECT_TRUE(WholeScaleValues(3, 5, 1).empty()); // a step of 0 ends at once
    EXPECT_TRUE(WholeScaleValues(20, 0, 1).empty());
    // Runs over hostile ranges stop at their bound.
    EXPECT_LE(SquareTickValues(-1e12, 1e12, 1).size(), std::size_t(kGraphMaxWholeSteps));
    // Two million million steps of 1 would fit in this range, so without the bound the vector
    // would exhaust memory.
    EXPECT_LE(CurveTickValues(-1e12, 1e12, 1).size(), std::size_t(kGraphMaxWholeSteps));
}
