// The decimal layouts against the worked examples they must reproduce exactly, and the
// state each one leaves behind.
#include "ColumnTestSupport.h"

using namespace column_test;
using namespace UserFunc7and8;

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class DecimalLayoutTest : public ColumnTest {};

// The working is the complete markup string, so a blank or a mark in the wrong place fails just
// like a wrong digit.
struct Case {
    const char* name;
    QVector<double> values;
    const char* working;
};

// In 4.75 + 3.8 the shorter addend is filled up to 3.80. The tenths make 7 + 8 = 15, so 5 is
// written and a small 1 goes beside the units digit of the last addend, which then give 4 + 3 + 1
// = 8. A carry out of the leftmost column is a full-size digit of the total instead, as in 9.5 +
// 8.7 = 18.2.
TEST_F(DecimalLayoutTest, DecimalAdditionWritesTheExpectedGrid) {
    const Case cases[] = {
        {"carry_left_of_the_point", {4.75, 3.8}, "#e   4 .7 5 &#L10+  3#s1#s.8 0 &#L10   8 .5 5 &#e@&"},
        {"total_one_digit_wider", {9.5, 8.7}, "#e   9 .5 &#L08+  8#s1#s.7 &#L08 1 8 .2 &#e@&"},
        {"halves_make_one", {0.5, 0.5}, "#e   0 .5 &#L08+  0#s1#s.5 &#L08   1 .0 &#e@&"},
        {"total_keeps_its_units_zero", {0.2, 0.3}, "#e   0 .2 &#L08+  0 .3 &#L08   0 .5 &#e@&"},
        {"three_addends_carry_two",
         {9.9, 9.9, 9.9},
         "#e   9 .9 &   9 .9 &#L08+  9#s2#s.9 &#L08 2 9 .7 &#e@&"},
        {"different_whole_lengths", {12.5, 3.25}, "#e   1 2 .5 0 &#L12+    3 .2 5 &#L12   1 5 .7 5 &#e@&"},
        {"carry_between_decimals", {1.05, 2.07}, "#e   1 .0 5 &#L10+  2 .0#s1#s7 &#L10   3 .1 2 &#e@&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddLargeDec(c.values);
        EXPECT_EQ(Working(), QString::fromLatin1(c.working));
        // Column addition writes its grid but makes no closing call, unlike the long
        // multiplications and the divisions.
        EXPECT_TRUE(ClosingCalls().isEmpty());
    }
}

// A borrow is shown as a raised 1 before the upper digit and a small 1 beside the next lower digit
// to the left. In 5.3 - 2.75 the columns are 10 - 5 = 5, 13 - (7 + 1) = 5 and 5 - (2 + 1) = 2,
// giving 2.55. The note about the method appears when something was borrowed and is absent
// otherwise.
TEST_F(DecimalLayoutTest, DecimalSubtractionWritesTheExpectedGrid) {
    const Case cases[] = {
        {"two_borrows_with_note",
         {5.3, 2.75},
         "#e  5 .^1^^3 ^1^^0  #e#{1!iEquals addition method!i#}1&#e#L11- 2#s1#s. 7#s1#s 5  &#L11  2 . 5  5  "
         "&#e@&"},
        {"no_borrow", {7.8, 2.5}, "#e  7 . 8  &#L08- 2 . 5  &#L08  5 . 3  &#e@&"},
        {"leading_zero_dropped", {12.5, 11.3}, "#e  1  2 . 5  &#L11- 1  1 . 3  &#L11     1 . 2  &#e@&"},
        // Every zero before the units digit goes; the units digit stays even when 0.
        {"two_leading_zeros_dropped",
         {100.5, 99.7},
         "#e  1 ^1^^0 ^1^^0 .^1^^5  #e#{1!iEquals addition method!i#}1&#e#L14-  #s1#s 9#s1#s 9#s1#s. 7  &#L14"
         "        0 . 8  &#e@&"},
        {"third_element_ignored", {7.8, 2.5, 1.0}, "#e  7 . 8  &#L08- 2 . 5  &#L08  5 . 3  &#e@&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SubLargeDec(c.values);
        EXPECT_EQ(Working(), QString::fromLatin1(c.working));
    }
}

TEST_F(DecimalLayoutTest, DecimalSubtractionLeavesTheScratchFlagAsItFoundIt) {
    // Both starting values are needed: a routine that simply left the flag at false would pass
    // with one of them.
    for (bool before : {false, true}) {
        SCOPED_TRACE(before);
        K().RandBoolean = before;
        SubLargeDec({5.3, 2.75});
        EXPECT_EQ(K().RandBoolean, before);
        // The second subtraction borrows nothing, so both paths through the routine are covered.
        SubLargeDec({7.8, 2.5});
        EXPECT_EQ(K().RandBoolean, before);
    }
}

// In 2.7 x 4 the 28 leaves 8 and a small 2 in the top row, and 2 x 4 + 2 = 10 is written in full,
// giving 10.8. A zero at the end of the answer stays, as in 1.5 x 2 = 3.0, so that the answer has
// as many decimal places as its note says.
TEST_F(DecimalLayoutTest, ShortMultiplicationWritesTheExpectedGridAndNotes) {
    const QString numberNote =
        QStringLiteral("#e#{1!i%1 decimal place%2 in the number being multiplied!i#}1");
    const QString answerNote = QStringLiteral("#e#{1!i%1 decimal place%2 in the answer!i#}1");
    // The rows are given without their rule marks and notes, which are the same for all cases and
    // are put in when the expected string is built.
    const struct {
        const char* name;
        QVector<double> values;
        QStringList rows;
        QString places;
    } cases[] = {
        {"carry_becomes_leading_digit", {2.7, 4}, {"     2#s2#s. 7", "#m        4", "   1 0 . 8"}, "1"},
        {"trailing_zero_written", {1.5, 2}, {"   1#s1#s. 5", "#m      2", "   3 . 0"}, "1"},
        {"no_carry", {3.2, 3}, {"   3 . 2", "#m      3", "   9 . 6"}, "1"},
        {"two_places_plural_notes", {1.25, 3}, {"   1 . 2#s1#s5", "#m        3", "   3 . 7 5"}, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        MultDecLarge(c.values);
        const QString plural = c.places == QLatin1String("1") ? QString() : QStringLiteral("s");
        // The rule spans the whole grid, so its number is the cell count of the first row, padded
        // to two digits: 10 cells for 2.7 x 4 give #L10, 8 cells for 1.5 x 2 give #L08.
        const int cells = int(ReadGrid(Working())[0].width());
        const QString rule = QStringLiteral("#L%1").arg(cells, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(Working(), QStringLiteral("#e") + c.rows[0] + numberNote.arg(c.places, plural) +
                                 QStringLiteral("&#e") + rule + c.rows[1] + QStringLiteral("&") + rule +
                                 c.rows[2] + answerNote.arg(c.places, plural) + QStringLiteral("&@&"));
        EXPECT_TRUE(ClosingCalls().isEmpty());
    }
}

// Partial products are written without a point but leave the answer's point column blank: 347 x 3
// = 1041 appears as "10 41" and 347 x 20 = 6940 as "69 40", above 79.81.
TEST_F(DecimalLayoutTest, LongMultiplicationByAWholeNumber) {
    MultDecLarge2({3.47, 23});
    EXPECT_EQ(Working(), QStringLiteral("#e  3.47#e#{1!i2 decimal places in the number being multiplied!i#}1&"
                                        "#e#L06#m   23& 10 41&#L06 69 40&"
                                        "#L06 79.81#e#{1!i2 decimal places in the answer!i#}1&@&"));
    // The first number is 8 plus the digits of the multiplier: 10 for 23, and 11 for 305 below.
    EXPECT_EQ(ClosingCalls(), QVector<Closing>({{10, 0}}));

    // A zero digit of the multiplier: its row holds one 0; placeholders stay right of
    // the point's column.
    SetUp();
    MultDecLarge2({30.007, 305});
    const QVector<Row> rows = ReadGrid(Working());
    // Two operands, one row for each of the three multiplier digits, and the answer.
    ASSERT_EQ(rows.size(), 6);
    // Joining the note to the digits checks in one step that this row has no note, since any note
    // text would spoil the match with 30007 x 5 = 150035.
    EXPECT_EQ(rows[2].note + RowDigits(rows[2]), QStringLiteral("150035"));
    EXPECT_EQ(RowDigits(rows[3]), QStringLiteral("0"));
    // The answer 9152.135 fills cells 2 to 9, so the single 0 belongs in the last cell, and cell 6
    // is the point's column.
    EXPECT_EQ(rows[3].at(9).text, QStringLiteral("0"));
    EXPECT_EQ(RowDigits(rows[4]), QStringLiteral("9002100"));
    EXPECT_EQ(rows[4].at(6).kind, Cell::Empty); // the answer's point column
    EXPECT_EQ(RowDigits(rows[5]), QStringLiteral("9152.135"));
    EXPECT_EQ(ClosingCalls(), QVector<Closing>({{11, 0}}));
}

// A multiplier with one significant digit needs no partial products: 2.7 x 0.4 goes straight to
// 1.08, and the closing number stays at 8.
TEST_F(DecimalLayoutTest, LongMultiplicationOfTwoDecimals) {
    MultDecLarge3({2.7, 0.4});
    EXPECT_EQ(Working(), QStringLiteral("#e  2.7#e#{1!i1 decimal place!i#}1&"
                                        "#e#L05#m 0.4#e#{1!i1 decimal place!i#}1&"
                                        "#e#L05 1.08#e#{1!i2 decimal places in the answer!i#}1&@&"));
    EXPECT_EQ(ClosingCalls(), QVector<Closing>({{8, 0}}));

    SetUp();
    // These fields choose the closing sentence and supply its parts, so they must be set before
    // the call. AP3 brings its own spaces, which is why "for her pears" comes out correctly
    // spaced.
    K().SetQuestion = QStringLiteral("QDEC15");
    K().i = 7;
    K().AP1 = QStringLiteral("Lucy");
    K().AP2 = QStringLiteral("pears");
    K().AP3 = QStringLiteral(" her ");
    K().AP4 = QStringLiteral("2.05 kg");
    K().AP5 = QStringLiteral("$3");
    K().x = QStringLiteral("$6.15");
    // A whole number counts as having 0 decimal places, and the note for it uses the plural.
    MultDecLarge3({3, 2.05});
    QString rest;
    // The second argument receives the text that follows the grid, so the conclusion can be
    // compared separately from the rows.
    const QVector<Row> rows = ReadGrid(Working(), &rest);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].note, QStringLiteral("#{1!i0 decimal places!i#}1"));
    EXPECT_EQ(rows[1].note, QStringLiteral("#{1!i2 decimal places!i#}1"));
    EXPECT_EQ(rows[5].note, QStringLiteral("#{1!i2 decimal places in the answer!i#}1"));
    EXPECT_EQ(RowDigits(rows[5]), QStringLiteral("6.15"));
    EXPECT_EQ(rest, QStringLiteral("!i2.05 kg#m$3/kg = $6.15!i@&!iSo, Lucy paid $6.15 for her pears.!i@&&"));
    EXPECT_EQ(ClosingCalls(), QVector<Closing>({{8 + 3 + 3, 0}}));
}

// The grid gives 753 x 305 = 229665, which with two decimal places is 2296.65c; the conclusion
// then moves the point two places and quotes the rounded $22.97 supplied in x.
TEST_F(DecimalLayoutTest, PetrolConclusionShowsTheCostInTheSmallUnit) {
    K().SetQuestion = QStringLiteral("QARI28");
    K().i = 6;
    K().y = 753;
    K().z = 305;
    K().SmC = QStringLiteral("c");
    K().AP4 = QStringLiteral("75.3 L");
    K().AP5 = QStringLiteral("30.5c");
    K().x = QStringLiteral("$22.97");
    MultDecLarge3({75.3, 30.5});
    QString rest;
    const QVector<Row> rows = ReadGrid(Working(), &rest);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(RowDigits(rows[2]), QStringLiteral("3765"));
    // The answer 2296.65 has its point in cell 6, so the four digits of 3765 stand on both sides
    // of that cell.
    for (int cell : {4, 5, 7, 8})
        EXPECT_TRUE(rows[2].at(cell).isDigit()) << cell;
    EXPECT_EQ(RowDigits(rows[3]), QStringLiteral("0"));
    EXPECT_EQ(RowDigits(rows[4]), QStringLiteral("225900"));
    // Rules belong to the multiplier row, the last partial product and the answer. The first
    // partial product must have none.
    EXPECT_EQ(rows[1].mark, QStringLiteral("#L"));
    EXPECT_EQ(rows[2].mark, QString());
    EXPECT_EQ(rows[4].mark, QStringLiteral("#L"));
    EXPECT_EQ(rows[5].mark, QStringLiteral("#L"));
    // The test never sets AP6; the layout stores the cost in the small unit there as well as
    // writing it.
    EXPECT_EQ(K().AP6, QStringLiteral("2296.65c"));
    EXPECT_EQ(rest, QStringLiteral("!i75.3 L#m30.5c/L = 2296.65c!i@&2296.65c = $22.97"
                                   "#{1!iMove the decimal point two places to the left!i#}1"
                                   "@&&!iSo, $22.97 was paid.!i@&&"));
    EXPECT_EQ(ClosingCalls(), QVector<Closing>({{8 + 3 + 5, 0}}));
}

// The closing call is still made on a worksheet, with the plain 8 and nothing added for multiplier
// digits or a conclusion. The text stays untouched even though a question code with a conclusion
// is set. Both calls collect in one list.
TEST_F(DecimalLayoutTest, LongMultiplicationsOnAWorksheetOnlyClose) {
    K().bWsh = true;
    K().AnsStr = QStringLiteral("untouched");
    K().SetQuestion = QStringLiteral("QDEC15");
    MultDecLarge2({3.47, 23});
    MultDecLarge3({75.3, 30.5});
    EXPECT_EQ(AnsStr(), QStringLiteral("untouched"));
    EXPECT_EQ(ClosingCalls(), QVector<Closing>({{8, 0}, {8, 0}}));
}

// Here x is the quotient as text, put into the shared state before the call.
struct DivCase {
    const char* name;
    double dividend;
    int divisor;
    const char* x;
    const char* working;
    const char* sentence;
};

// Each remainder is raised before the next digit of the dividend: 29 / 6 is 4 remainder 5, and 54
// / 6 is 9, so 29.4 / 6 = 4.9. When the digits run out, zeros are appended: 5 / 4 goes on with 10
// and 20 to reach 1.25. The whole part is divided at once, so 13 in 13.5 / 3 gets one quotient
// digit.
TEST_F(DecimalLayoutTest, ShortDivisionWritesTheExpectedGridAndSentence) {
    const DivCase cases[] = {
        {"remainder_raised_after_the_point", 29.4, 6, "4.9", "#e#y07   4. 9&6 29.^5^^4&#e@&",
         "29.4#d6 = 4.9"},
        {"zero_quotient_digit_after_the_point", 6.12, 6, "1.02", "#e#y07  1.0 2&6 6.1^1^^2&#e@&",
         "6.12#d6 = 1.02"},
        {"one_zero_appended", 4.2, 4, "1.05", "#e#y07  1.0 5&4 4.2^2^^0&#e@&", "4.2#d4 = 1.05"},
        {"whole_dividend_written_with_point", 5, 4, "1.25", "#e#y08  1. 2 5&4 5.^1^^0^2^^0&#e@&",
         "5#d4 = 1.25"},
        {"two_digit_whole_part", 13.5, 3, "4.5", "#e#y07   4. 5&3 13.^1^^5&#e@&", "13.5#d3 = 4.5"},
    };
    for (const DivCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        K().x = QString::fromLatin1(c.x);
        K().Adjdown = 5;
        DecDiv(c.dividend, c.divisor, 4);
        EXPECT_EQ(Working(), QString::fromLatin1(c.working) + QStringLiteral("!iSo, ") +
                                 QString::fromLatin1(c.sentence) + QStringLiteral(".!i@&&"));
        // The row correction belongs to the caller; the short division leaves it alone.
        EXPECT_EQ(K().Adjdown, 5);
        EXPECT_EQ(ClosingCalls(), QVector<Closing>({{9, 0}}));
    }
}

// The closing number is 9 with or without written working, unlike the long multiplications, where
// it drops to 8 on a worksheet.
TEST_F(DecimalLayoutTest, ShortDivisionOnAWorksheetOnlyCloses) {
    K().bWsh = true;
    K().AnsStr = QStringLiteral("untouched");
    DecDiv(29.4, 6, 4);
    EXPECT_EQ(AnsStr(), QStringLiteral("untouched"));
    EXPECT_EQ(ClosingCalls(), QVector<Closing>({{9, 0}}));
}

// 1 / 3 leaves remainder 1 at every step, so the layout needs its own limit on the digits it
// writes. The quotient row starts at the point, with no 0 in front.
TEST_F(DecimalLayoutTest, AQuotientThatNeverEndsStopsWithinTheGrid) {
    K().x = QStringLiteral("0.333");
    DecDiv(1, 3, 0);
    const QVector<Row> rows = ReadGrid(Working());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_LT(rows[1].width(), 100);
    EXPECT_TRUE(RowDigits(rows[0]).startsWith(QStringLiteral(".333")));
}

// Covers empty and single-element lists, whole numbers, many decimal places, a negative
// difference, a zero and a two-digit multiplier, very large factors and a zero divisor. The
// results are not compared; a crash or an uncaught exception is what fails the test.
TEST_F(DecimalLayoutTest, OperandsOutsideTheCallersRangeDoNotCrash) {
    AddLargeDec({});
    AddLargeDec({3, 4});
    AddLargeDec({1.123456, 2});
    SubLargeDec({1.5});
    SubLargeDec({2.5, 7.25});
    MultDecLarge({2.5});
    MultDecLarge({2.5, 0});
    MultDecLarge({2.5, 12});
    MultDecLarge2({2.5});
    MultDecLarge3({1e9, 1e9});
    DecDiv(12.5, 0, 0);
    DecDiv(1e12, 7, 0);
    SUCCEED();
}

} // namespace
