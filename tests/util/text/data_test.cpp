// Data arrays as point lists and clipboard text, sorting of data lists, extremes.
#include "UF_data.h"
#include "UfTextFixture.h"
#include "fw_strings.h"

namespace {

// Helpers that fill and read the session arrays the tested functions work on. The arrays live in
// the shared properties, so a test sets them up before it calls a function and gets a new session
// from the base fixture's SetUp.
class DataArrays : public UfTextTest {
  protected:
    // XYDataArray with rows 1..rows.size() and the given columns from 1 (row 0 holds -1s).
    static void SetXY(const QVector<QVector<double>>& rows) {
        // The width comes from the first row alone. Each further row needs at least as many
        // values, because the copy loop below indexes all rows up to this width.
        const int columns = rows.isEmpty() ? 0 : int(rows[0].size());
        auto& xy = K().XYDataArray;
        xy.Redim(int(rows.size()), columns);
        for (int c = 0; c <= columns; ++c)
            xy(0, c) = -1;
        // The vectors count from 0 and the array's data from 1, so rows[0][0] lands in (1, 1).
        // Column 0 of the data rows is not set here.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < columns; ++c)
                xy(r + 1, c + 1) = rows[r][c];
    }
    // Joins without a closing line end, which matches the clipboard texts: none of them ends with
    // a break after its last line.
    static QString Lines(std::initializer_list<const char*> lines) {
        QStringList list;
        for (const char* line : lines)
            list << QString::fromLatin1(line);
        return list.join(fw::kLineEnd);
    }
    // StatsArray column `column` of question iLoop from row 1.
    static void SetStats(int column, const QVector<int>& values, int columns = 2) {
        // iLoop picks the third index, so a test must set it before this call, within the bound of
        // 3 used here.
        auto& stats = K().StatsArray;
        // The array is sized on the first call only. A second call for another column therefore
        // adds to what the first one wrote, and its columns argument has no effect.
        if (stats.Ubound(1) < 0) stats.Redim(10, columns, 3);
        for (int r = 0; r < values.size(); ++r)
            stats(r + 1, column, K().iLoop) = values[r];
    }
    // Reads the question that iLoop names at this moment, so iLoop must still be what it was when
    // SetStats ran.
    static QVector<int> StatsColumn(int column, int count) {
        QVector<int> out;
        for (int r = 1; r <= count; ++r)
            out << K().StatsArray(r, column, K().iLoop);
        return out;
    }
    static fw::Array1<double> Values(std::initializer_list<double> list) {
        // The constructor takes an upper bound, not a length: three values need bound 2 and sit at
        // 0 to 2. An empty list gives bound -1.
        fw::Array1<double> values(int(list.size()) - 1);
        int k = 0;
        for (double v : list)
            values(k++) = v;
        return values;
    }
};

TEST_F(DataArrays, PointListsRowByRowAndPairByPair) {
    SetXY({{1, 3, 10, 30}, {2, 5, 20, 50}});
    struct Row {
        const char* name;
        QString actual, expected;
    };
    // The calls run while this table is built, all against the array set above; the loop only
    // compares. With two pairs in two rows, the first function finishes row 1 (1;3;10;30) before
    // row 2, while the second finishes columns 1-2 (1;3;2;5) before columns 3-4.
    const Row rows[] = {
        {"two rows, one pair", UF::XYDataArrayToStr(2, 2), QStringLiteral("1;3;2;5")},
        {"two pairs a row, columns 1-2 first", UF::XYDataArrayToStr(2, 4),
         QStringLiteral("1;3;10;30;2;5;20;50")},
        {"rows 0 is empty", UF::XYDataArrayToStr(0, 4), QString()},
        {"columns 0 is empty", UF::XYDataArrayToStr(2, 0), QString()},
        {"rows past the array are not read", UF::XYDataArrayToStr(9, 2), QStringLiteral("1;3;2;5")},
        {"an odd last column has no partner to read", UF::XYDataArrayToStr(1, 5),
         QStringLiteral("1;3;10;30")},
        {"pair by pair", UF::XYDataArrayToStr2(2, 4, 1), QStringLiteral("1;3;2;5;10;30;20;50")},
        {"first row 0 is included", UF::XYDataArrayToStr2(1, 2, 0), QStringLiteral("-1;-1;1;3")},
        {"first row after the last", UF::XYDataArrayToStr2(1, 2, 2), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST_F(DataArrays, LongLoopsHandTheEventLoopATurn) {
    SetXY({{1, 3, 10, 30}, {2, 5, 20, 50}});
    UF::XYDataArrayToStr(2, 4);
    // 2 rows × 2 pairs make 4 turns, and one more for each row makes 6. The counter runs on
    // between calls, so it is cleared before the next count.
    EXPECT_EQ(turns, 6) << "four pairs and two rows";
    turns = 0;
    UF::MaxFunc(Values({1, 2, 3}));
    EXPECT_EQ(turns, 3) << "one a value";
}

// The last argument limits the columns copied. 0 stands for all of them, and a number past the
// array, such as 9, is cut to the 4 that exist.
TEST_F(DataArrays, ClipboardTextOfPoints) {
    SetXY({{1, 3, 10, 30}, {2.5, -5, 20, 50}});
    EXPECT_EQ(UF::XYDataArrayToCopy(QStringLiteral("x"), QStringLiteral("y"), 0),
              Lines({"x\ty", "1\t3\t10\t30", "2.5\t-5\t20\t50"}));
    EXPECT_EQ(UF::XYDataArrayToCopy(QStringLiteral("x"), QStringLiteral("y"), 2),
              Lines({"x\ty", "1\t3", "2.5\t-5"}));
    EXPECT_EQ(UF::XYDataArrayToCopy(QStringLiteral("x"), QStringLiteral("y"), 9),
              Lines({"x\ty", "1\t3\t10\t30", "2.5\t-5\t20\t50"}));

    // Bound 0 leaves just row 0, which is not data, and bound -1 leaves no elements at all. Both
    // must give the heading line with no line end after it.
    K().XYDataArray.Redim(0, 2);
    EXPECT_EQ(UF::XYDataArrayToCopy(QStringLiteral("x"), QStringLiteral("y"), 0), QStringLiteral("x\ty"));
    K().XYDataArray.Redim(-1, -1);
    EXPECT_EQ(UF::XYDataArrayToCopy(QStringLiteral("t"), QStringLiteral("d"), 2), QStringLiteral("t\td"));
}

// Choice n owns columns 2n - 1 and 2n: choice 3 copies columns 5 and 6, choice 5 copies 9 and 10.
// Choice 6 would need 11 and 12, which this array of ten columns lacks.
TEST_F(DataArrays, ClipboardTextOfTheCorrectChoice) {
    SetXY({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}});
    EXPECT_EQ(UF::XYDataArrayCChoiceToCopy(QStringLiteral("x"), QStringLiteral("y"), 3),
              Lines({"x\ty", "5\t6", "15\t16"}));
    EXPECT_EQ(UF::XYDataArrayCChoiceToCopy(QStringLiteral("x"), QStringLiteral("y"), 5),
              Lines({"x\ty", "9\t10", "19\t20"}));
    // A choice the array has no columns for copies the headings alone.
    EXPECT_EQ(UF::XYDataArrayCChoiceToCopy(QStringLiteral("x"), QStringLiteral("y"), 6),
              QStringLiteral("x\ty"));
    EXPECT_EQ(UF::XYDataArrayCChoiceToCopy(QStringLiteral("x"), QStringLiteral("y"), 0),
              QStringLiteral("x\ty"));
}

TEST_F(DataArrays, ClipboardTextOfAStatsColumn) {
    K().iLoop = 2;
    SetStats(1, {7, 3, 9});
    struct Row {
        const char* name;
        QString actual, expected;
    };
    // SetStats sized the array to 10 rows and filled three. A count of 50 is therefore cut to 10,
    // and the seven rows not filled come out as 0.
    const Row rows[] = {
        {"three values", UF::StatsArrayToCopy1(3, 1), Lines({"7", "3", "9"})},
        {"one value, no end of line", UF::StatsArrayToCopy1(1, 1), QStringLiteral("7")},
        {"count 0", UF::StatsArrayToCopy1(0, 1), QString()},
        {"count past the rows stops at the last row",
         UF::StatsArrayToCopy1(50, 1).split(fw::kLineEnd).join(","), QStringLiteral("7,3,9,0,0,0,0,0,0,0")},
        {"column outside the array", UF::StatsArrayToCopy1(3, 5), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
    // Changed only after the table is built, because the calls in it read iLoop as they run. 9
    // lies past the third bound of 3.
    K().iLoop = 9;
    EXPECT_EQ(UF::StatsArrayToCopy1(3, 1), QString()) << "a question outside the array";
}

// Cells are split at semicolons and paired, with a tab inside a pair and a line end between pairs.
// Bold and italic marks are stripped because the result is plain text.
TEST_F(DataArrays, TableDataToTwoColumns) {
    struct Row {
        const char* name;
        const char* data;
        QString expected;
    };
    const Row rows[] = {
        {"marks removed, two lines", "#b!iScore!i#b;#bFrequency#b;1;4", Lines({"Score\tFrequency", "1\t4"})},
        {"empty data", "", QString()},
        {"an odd last cell keeps its own line", "a;b;c", Lines({"a\tb", "c"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UF::TblDataTo2Cols(QString::fromLatin1(row.data)), row.expected);
    }
}

// With 0 as second argument the count comes from the session value set to 5 below. Equal values
// are both kept, and column 2 keeps its order, so values that stood side by side in a row are no
// longer matched after the sort.
TEST_F(DataArrays, SortStatsArrayMovesOnlyItsColumn) {
    K().iLoop = 1;
    SetStats(1, {5, 1, 4, 1, 3});
    SetStats(2, {50, 10, 40, 11, 30});
    K().y = 5;
    UF::SortStatsArray(1, 0);
    EXPECT_EQ(StatsColumn(1, 5), (QVector<int>{1, 1, 3, 4, 5}));
    EXPECT_EQ(StatsColumn(2, 5), (QVector<int>{50, 10, 40, 11, 30}));
    EXPECT_EQ(K().q, 6) << "the outer counter ends one past the count";
}

// With 1 as second argument the count is read from row 0 of the column. It holds 3, so 9, 8, 7 are
// sorted and the 6 in row 4 stays last although it is the smallest; the 99 must have no influence.
TEST_F(DataArrays, SortStatsArrayTakesItsCountFromTheArray) {
    K().iLoop = 1;
    SetStats(1, {9, 8, 7, 6});
    K().StatsArray(0, 1, 1) = 3;
    K().y = 99;
    UF::SortStatsArray(1, 1);
    EXPECT_EQ(StatsColumn(1, 4), (QVector<int>{7, 8, 9, 6}));
}

TEST_F(DataArrays, SortStatsArrayEdgeCases) {
    K().iLoop = 1;
    SetStats(1, {1, 2, 3});
    struct Row {
        const char* name;
        int column, y;
        QVector<int> after;
    };
    // The rows share one array and depend on their order. The third sorts all 10 rows, which moves
    // the seven zeros to the front and 1, 2, 3 to rows 8 to 10, so rows 1 to 3 read 0. The fourth
    // expects those same zeros because it must change nothing.
    const Row rows[] = {
        {"already in order", 1, 3, {1, 2, 3}},
        {"a single value", 1, 1, {1, 2, 3}},
        {"count past the rows is cut to the rows", 1, 1000, {0, 0, 0}},
        {"column outside the array changes nothing", 7, 3, {0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        K().y = row.y;
        UF::SortStatsArray(row.column, 0);
        EXPECT_EQ(StatsColumn(1, 3), row.after);
    }
}

TEST_F(DataArrays, SortArray2StoresCountAndSortedValues) {
    K().NumberOfQuestions = 3;
    K().iLoop = 2;
    K().ModeArray.Redim(10, 3);
    // Two markers that the sort must not touch: one in another question's column, one in this
    // question's column below the three values to be stored.
    K().ModeArray(1, 1) = fw::Variant(42.0);
    K().ModeArray(5, 2) = fw::Variant(77.0);

    // The input counts from 0 and the result from 1: -1, 2, 3.5 go to rows 1 to 3 of column iLoop,
    // and row 0 takes the count as an Integer, while the values are Doubles.
    UF::SortArray2(Values({3.5, -1, 2}));
    const auto& mode = K().ModeArray;
    EXPECT_EQ(mode.Ubound(1), 10) << "a larger row bound is kept";
    EXPECT_EQ(mode.Ubound(2), 3);
    EXPECT_EQ(mode(0, 2).kind(), fw::Variant::Kind::Integer);
    EXPECT_EQ(mode(0, 2).IntegerValue(), 3);
    EXPECT_EQ(mode(1, 2).DoubleValue(), -1.0);
    EXPECT_EQ(mode(2, 2).DoubleValue(), 2.0);
    EXPECT_EQ(mode(3, 2).DoubleValue(), 3.5);
    EXPECT_EQ(mode(5, 2).DoubleValue(), 77.0) << "rows above the count keep what they held";
    EXPECT_EQ(mode(1, 1).DoubleValue(), 42.0) << "another question's column is kept";
    EXPECT_EQ(K().q, 4);
}

// Five values do not fit an array with row bound 2, so it has to grow to 5. The 8 in question 2's
// column shows that growing carries over the existing contents.
TEST_F(DataArrays, SortArray2GrowsTheArrayAndKeepsOtherColumns) {
    K().NumberOfQuestions = 2;
    K().iLoop = 1;
    K().ModeArray.Redim(2, 2);
    K().ModeArray(1, 2) = fw::Variant(8.0);
    UF::SortArray2(Values({5, 4, 3, 2, 1}));
    const auto& mode = K().ModeArray;
    EXPECT_EQ(mode.Ubound(1), 5);
    EXPECT_EQ(mode.Ubound(2), 2);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(mode(r, 1).DoubleValue(), double(r)) << r;
    EXPECT_EQ(mode(1, 2).DoubleValue(), 8.0);

    // From the empty start-up array, and with no values at all.
    AlgebraCompKestal::ResetProperties();
    // The array has no columns after the reset, so the function must create column 1 itself before
    // it can store the count of 0.
    K().NumberOfQuestions = 1;
    K().iLoop = 1;
    UF::SortArray2(fw::Array1<double>());
    EXPECT_EQ(K().ModeArray(0, 1).IntegerValue(), 0);
}

TEST_F(DataArrays, Extremes) {
    struct Row {
        const char* name;
        fw::Array1<double> values;
        double min, max;
    };
    // The row of negatives would catch a running maximum that starts from 0 instead of from the
    // first value: it would answer 0 where -1 is right. An empty array has no extreme and gives 0
    // for both.
    const Row rows[] = {
        {"one value", Values({-2.5}), -2.5, -2.5},
        {"negatives", Values({-3, -1}), -3, -1},
        {"mixed", Values({4, -7, 12.25, 0}), -7, 12.25},
        {"empty", fw::Array1<double>(), 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UF::MinFunc(row.values), row.min);
        EXPECT_EQ(UF::MaxFunc(row.values), row.max);
    }
}

} // namespace
