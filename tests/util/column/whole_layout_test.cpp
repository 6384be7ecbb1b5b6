// The whole-number layouts against the worked examples they must reproduce exactly,
// and the state each one leaves behind.
#include "ColumnTestSupport.h"

using namespace column_test;
using namespace UserFunc7and8;

namespace {

// Adds nothing to the base fixture; the suite name keeps these tests apart from the decimal ones.
class WholeLayoutTest : public ColumnTest {};

// x is a Variant because a question may hold its answer as a number or as text that already
// contains a separator; the cases use both.
struct AddCase {
    const char* name;
    QVector<int> numbers;
    fw::Variant x;
    const char* code;
    const char* working;
};

// In 47 + 385 the units make 12, so 2 is written and a small 1 goes beside the 8; the tens make 4
// + 8 + 1 = 13, which puts a small 1 beside the 3 and gives 432. In 47 + 53 the last carry has no
// addend digit to stand beside and becomes the leading 1 of the total. Totals are separated from
// five digits on: 11,096 but 5096.
TEST_F(WholeLayoutTest, ColumnAdditionWritesTheExpectedGrid) {
    const AddCase cases[] = {
        {"carries_beside_the_last_addend",
         {47, 385},
         432,
         "QWHO4",
         "#e     4 7&#L08+  3#s1#s8#s1#s5&#L08   4 3 2&#e@&"},
        {"last_carry_is_a_full_size_digit",
         {47, 53},
         100,
         "QWHO4",
         "#e   4 7&#L06+  5#s1#s3&#L06 1 0 0&#e@&"},
        {"carries_of_three_and_one_separator",
         {8999, 999, 999, 99},
         11096,
         "QWHO4",
         "#e   8 9 9 9&     9 9 9&     9 9 9&#L10+   #s3#s #s3#s9#s3#s9&#L10 1 1,0 9 6&#e@&"},
        {"four_digit_total_has_no_separator",
         {2999, 999, 999, 99},
         5096,
         "QWHO4",
         "#e   2 9 9 9&     9 9 9&     9 9 9&#L10+   #s3#s #s3#s9#s3#s9&#L10   5 0 9 6&#e@&"},
        {"perimeter_code_never_separates",
         {45, 67},
         112,
         "QPER20",
         "#e   4 5&#L06+  6#s1#s7&#L06 1 1 2&#e@&"},
        {"answer_text_with_separator_is_read_whole",
         {8999, 999, 999, 99},
         QStringLiteral("11,096"),
         "QWHO4",
         "#e   8 9 9 9&     9 9 9&     9 9 9&#L10+   #s3#s #s3#s9#s3#s9&#L10 1 1,0 9 6&#e@&"},
        {"single_addend", {7}, 7, "QWHO4", "#e#L04+  7&#L04   7&#e@&"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The total and the question code are set after SetUp and before the call, since both
        // influence how the total is written.
        K().x = c.x;
        K().SetQuestion = QString::fromLatin1(c.code);
        AddLarge(c.numbers);
        EXPECT_EQ(Working(), QString::fromLatin1(c.working));
        EXPECT_TRUE(ClosingCalls().isEmpty());
    }
}

TEST_F(WholeLayoutTest, SevenDigitTotalGetsBothSeparators) {
    K().x = 1864197;
    AddLarge({987654, 876543});
    const QVector<Row> rows = ReadGrid(Working());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].mark, QStringLiteral("#L"));
    // Seven digits take two cells each. A separator uses the blank cell between two digits, so it
    // does not widen the row.
    EXPECT_EQ(rows[2].markCount, 14);
    QString total;
    // Empty cells are turned back into blanks so that each character of the string stands for one
    // cell and the separators' positions are checked too.
    for (const Cell& c : rows[2].cells)
        total += c.kind == Cell::Empty ? QStringLiteral(" ") : c.text;
    EXPECT_EQ(total, QStringLiteral(" 1,8 6 4,1 9 7"));
}

// For this code the layout appends to the text already in the answer instead of starting anew,
// which is why the whole string is compared, prefix included. The total 8500 + 1700 = 10200 gets
// its separator although x is 99, a number too short to need one.
TEST_F(WholeLayoutTest, PerimeterConversionContinuesTheSolutionAndSeparatesBySumOfDrawnValues) {
    K().SetQuestion = QStringLiteral("QPER21");
    K().AnsStr = QStringLiteral("conversion@&");
    K().y = 8500;
    K().z = 1700;
    K().x = 99; // not read for this code
    AddLarge({8500, 1700});
    EXPECT_EQ(AnsStr(), QStringLiteral("conversion@&#e   8 5 0 0&#L10+  1#s1#s7 0 0&#L10 1 0,2 0 0&#e@&"));

    SetUp();
    K().SetQuestion = QStringLiteral("QPER21");
    K().AnsStr = QStringLiteral("conversion@&");
    K().y = 15000;
    K().z = 2000;
    SubLarge({15000, 2000});
    EXPECT_TRUE(AnsStr().startsWith(QStringLiteral("conversion@&#e")));
    // Subtraction uses three cells per digit, so the five digits of 13000 make 15 cells, with the
    // comma in the cell right after the 3.
    EXPECT_TRUE(AnsStr().contains(QStringLiteral("#L15  1  3, 0  0  0&")));
}

// A space between the digits looks the same as the empty cell it replaces, so the total reads like
// one without a separator. The text "11 096" must still be understood as a five-digit number.
TEST_F(WholeLayoutTest, SpaceSeparatorIsABlankCell) {
    K().sComma = QStringLiteral(" ");
    K().x = QStringLiteral("11 096");
    AddLarge({8999, 999, 999, 99});
    EXPECT_TRUE(Working().endsWith(QStringLiteral("#L10 1 1 0 9 6&#e@&")));
}

struct SubCase {
    const char* name;
    int minuend, subtrahend;
    const char* working;
};

// In 503 - 178 the columns are 13 - 8 = 5, 10 - (7 + 1) = 2 and 5 - (1 + 1) = 3. In 1000 - 1 the
// small 1s also stand in columns where the subtrahend has no digit. Leading zeros of the
// difference become blanks, so 500 - 497 shows a single 3, while 77 - 77 keeps its units 0.
TEST_F(WholeLayoutTest, ColumnSubtractionWritesTheExpectedGrid) {
    const SubCase cases[] = {
        {"borrows_with_note", 503, 178,
         "#e  5 ^1^^0 ^1^^3#e#{1!iEquals addition method!i#}1&#e#L09- 1#s1#s 7#s1#s 8&#L09  3  2  5&#e@&"},
        {"no_borrow_no_note", 865, 432, "#e  8  6  5&#L09- 4  3  2&#L09  4  3  3&#e@&"},
        // Every leading zero of the difference is dropped; the units digit stays.
        {"leading_zeros_dropped", 500, 497,
         "#e  5 ^1^^0 ^1^^0#e#{1!iEquals addition method!i#}1&#e#L09- 4#s1#s 9#s1#s 7&#L09        3&#e@&"},
        {"zero_difference_keeps_units", 77, 77, "#e  7  7&#L06- 7  7&#L06     0&#e@&"},
        {"inner_zero_stays", 705, 102, "#e  7  0  5&#L09- 1  0  2&#L09  6  0  3&#e@&"},
        {"shorter_subtrahend", 1000, 1,
         "#e  1 ^1^^0 ^1^^0 ^1^^0#e#{1!iEquals addition method!i#}1&#e#L12-  #s1#s  #s1#s  #s1#s 1&#L12     "
         "9  9  9&#e@&"},
    };
    for (const SubCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        K().x = c.minuend - c.subtrahend;
        SubLarge({c.minuend, c.subtrahend});
        EXPECT_EQ(Working(), QString::fromLatin1(c.working));
    }
}

TEST_F(WholeLayoutTest, SubtractionSeparatesAFiveDigitDifferenceOnly) {
    K().x = 12345;
    SubLarge({54321, 41976});
    const QVector<Row> rows = ReadGrid(Working());
    ASSERT_EQ(rows.size(), 3);
    // With three cells per digit the thousands digit stands in cell 6 and the comma in cell 7. The
    // two operands have five digits as well but must stay without one.
    EXPECT_EQ(rows[2].at(7).text, QStringLiteral(","));
    EXPECT_NE(rows[0].at(7).text, QStringLiteral(","));
    EXPECT_NE(rows[1].at(7).text, QStringLiteral(","));
}

TEST_F(WholeLayoutTest, ColumnRoutinesLeaveTheScratchFlagAsTheyFoundIt) {
    // Both starting values are tried, so a routine that resets the flag to a fixed value fails for
    // one of them. Long division is held to the same rule.
    for (bool before : {false, true}) {
        SCOPED_TRACE(before);
        SetUp();
        K().RandBoolean = before;
        SubLarge({503, 178}); // borrows
        EXPECT_EQ(K().RandBoolean, before);
        SubLarge({865, 432}); // does not
        EXPECT_EQ(K().RandBoolean, before);
        K().x = 213;
        K().y = 4;
        K().z = 213;
        LongDiv(852, 4, 4);
        EXPECT_EQ(K().RandBoolean, before);
    }
}

struct MultCase {
    const char* name;
    int multiplicand, multiplier;
    const char* working;
};

// In 347 x 6 the 42 leaves 2 and a small 4 beside the tens digit, 24 + 4 = 28 leaves 8 and a small
// 2 beside the hundreds digit, and 18 + 2 = 20 completes 2082. Zeros at the end of the multiplier
// cause no carries: 45 x 30 is worked as 45 x 3 with a 0 added.
TEST_F(WholeLayoutTest, ShortMultiplicationWritesTheExpectedGrid) {
    const MultCase cases[] = {
        {"carries_small_in_the_top_row", 347, 6, "#e    3#s2#s4#s4#s7&#L09#m       6&#L09  2 0 8 2&#e@&"},
        {"multiplier_with_a_zero", 45, 30, "#e      4#s1#s5&#L09#m     3 0&#L09  1 3 5 0&#e@&"},
        {"hundreds_multiplier_and_separator", 99, 900,
         "#e        9#s8#s9&#L11#m     9 0 0&#L11  8 9,1 0 0&#e@&"},
        {"no_carry", 12, 3, "#e  1 2&#L05#m   3&#L05  3 6&#e@&"},
    };
    for (const MultCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        K().x = c.multiplicand * c.multiplier;
        MultLarge({c.multiplicand, c.multiplier});
        EXPECT_EQ(Working(), QString::fromLatin1(c.working));
        EXPECT_TRUE(ClosingCalls().isEmpty());
    }
    SetUp();
    K().x = 88884;
    MultLarge({9876, 9});
    EXPECT_TRUE(Working().endsWith(QStringLiteral("#L11  8 8,8 8 4&#e@&")));
}

// Each multiplier digit gets its own row, ending in the zeros of its place: 347 x 205 gives 1735,
// 0 and 69400, adding up to 71135. The total has one cell per digit and no separator, unlike in
// short multiplication. Even a one-digit multiplier gets both a partial product and a total, so 36
// appears twice.
TEST_F(WholeLayoutTest, LongMultiplicationWritesTheExpectedGridAndClosesTheAnswer) {
    const MultCase cases[] = {
        {"two_digit_multiplier", 347, 26, "#e  347&#L05#m  26& 2082&#L05 6940&#L05 9022&#e@&"},
        {"zero_digit_row_holds_one_zero", 347, 205,
         "#e   347&#L06#m  205&  1735&     0&#L06 69400&#L06 71135&#e@&"},
        {"one_digit_multiplier", 12, 3, "#e 12&#L03#m 3&#L03 36&#L03 36&#e@&"},
    };
    for (const MultCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        MultLarge2({c.multiplicand, c.multiplier});
        EXPECT_EQ(Working(), QString::fromLatin1(c.working));
        // The closing number grows by one for each multiplier digit: 8 + 2 = 10 for 26 and 8 + 3 =
        // 11 for 205.
        const int digits = int(QString::number(c.multiplier).size());
        EXPECT_EQ(ClosingCalls(), QVector<Closing>({{8 + digits, 0}}));
    }
}

// Nothing is written on a worksheet, but the answer is still closed, with the base number of each
// layout: 8 for long multiplication and 13 for long division.
TEST_F(WholeLayoutTest, WorksheetsGetNoWorkingButTheClosingCall) {
    K().bWsh = true;
    K().AnsStr = QStringLiteral("untouched");
    MultLarge2({347, 26});
    EXPECT_EQ(AnsStr(), QStringLiteral("untouched"));
    EXPECT_EQ(ClosingCalls(), QVector<Closing>({{8, 0}}));

    SetUp();
    K().bWsh = true;
    // A leftover value shows that long division resets the row correction even when it writes no
    // working.
    K().Adjdown = 6;
    K().AnsStr = QStringLiteral("untouched");
    LongDiv(852, 4, 4);
    EXPECT_EQ(AnsStr(), QStringLiteral("untouched"));
    EXPECT_EQ(K().Adjdown, 0);
    EXPECT_EQ(ClosingCalls(), QVector<Closing>({{13, 0}}));
}

// The last field is the row correction expected in Adjdown afterwards, which also enters the
// closing number.
struct DivCase {
    const char* name;
    int dividend, divisor;
    fw::Variant x;
    const char* working;
    int adjdown;
};

// For 852 / 4 the steps are 8 - 8, then 5 - 4, then 12 - 12, which fills eight rows and leaves a
// correction of 2. For 270 / 9 the first digit is too small, so 27 is divided at once; the final 0
// needs no step of its own, and four rows give -2.
TEST_F(WholeLayoutTest, LongDivisionWritesTheExpectedGridSentenceAndRowCount) {
    const DivCase cases[] = {
        {"all_eight_rows", 852, 4, 213,
         "#e#y05  213&4 852&#z05 -8  &   5 &#z05  -4 &   12&#z05  -12&#z05    0&#e@&", 2},
        {"first_digit_too_small", 270, 9, 30, "#e#y05   30&9 270&#z05 -27 &#z05    0&#e@&", -2},
        {"units_zero_filled_at_the_end", 100, 2, 50, "#e#y05   50&2 100&#z05 -10 &#z05    0&#e@&", -2},
        {"two_trailing_zeros", 200, 2, 100, "#e#y05  100&2 200&#z05 -2  &#z05    0&#e@&", -2},
        {"zero_in_the_quotient_and_digit_brought_down", 816, 8, 102,
         "#e#y05  102&8 816&#z05 -8  &   16&#z05  -16&#z05    0&#e@&", 0},
        {"dividend_zero_gives_quotient_zero", 202, 2, 101,
         "#e#y05  101&2 202&#z05 -2  &    2&#z05   -2&#z05    0&#e@&", 2},
        {"remainder_carried_twice", 702, 6, 117,
         "#e#y05  117&6 702&#z05 -6  &  10 &#z05  -6 &   42&#z05  -42&#z05    0&#e@&", 2},
        {"quotient_given_as_text", 108, 2, QStringLiteral("54"),
         "#e#y05   54&2 108&#z05 -10 &    8&#z05   -8&#z05    0&#e@&", 0},
        {"two_digit_quotient_last_digit_direct", 960, 3, 320,
         "#e#y05  320&3 960&#z05 -9  &   6 &#z05  -6 &#z05    0&#e@&", 0},
    };
    for (const DivCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        K().x = c.x;
        // The divisor and the quotient are given in y and z as well. Every case divides exactly,
        // so the integer division loses nothing.
        K().y = c.divisor;
        K().z = c.dividend / c.divisor;
        K().Adjdown = 40; // whatever a previous question left
        LongDiv(c.dividend, c.divisor, 4);
        QString rest;
        const QString working = Working();
        // The grid is compared as a prefix and the sentence as the remainder, so a failure shows
        // which of the two differs. The sentence quotes x as text, whether it was given as a
        // number or a string.
        EXPECT_TRUE(working.startsWith(QString::fromLatin1(c.working))) << working.toStdString();
        EXPECT_EQ(
            working.mid(int(qstrlen(c.working))),
            QStringLiteral("!iThus %1#d%2 = %3.!i@&&").arg(c.dividend).arg(c.divisor).arg(c.x.StringValue()));
        EXPECT_EQ(K().Adjdown, c.adjdown);
        // The correction is added to the base of 13, giving 15 for 852 / 4 and 11 for 270 / 9.
        EXPECT_EQ(ClosingCalls(), QVector<Closing>({{13 + c.adjdown, 0}}));
    }
}

TEST_F(WholeLayoutTest, LongDivisionIgnoresItsThirdArgumentAndQuotesTheDrawnValues) {
    K().x = 213;
    K().y = 4;
    K().z = 213;
    LongDiv(852, 4, 4);
    // Kept in a copy because SetUp clears the state before the second run, which differs from the
    // first in the third argument alone.
    const QString first = AnsStr();
    SetUp();
    K().x = 213;
    K().y = 4;
    K().z = 213;
    LongDiv(852, 4, 99);
    EXPECT_EQ(AnsStr(), first);
}

// Without a receiver for the closing call these layouts report a logic error instead of leaving an
// answer unclosed.
TEST_F(WholeLayoutTest, LayoutsThatCloseTheirAnswerRefuseToRunWithoutAClosingCall) {
    SetFormPER(nullptr);
    EXPECT_THROW(MultLarge2({12, 34}), std::logic_error);
    EXPECT_THROW(LongDiv(852, 4, 0), std::logic_error);
}

TEST_F(WholeLayoutTest, OperandsOutsideTheCallersRangeDoNotCrash) {
    // Nothing is required of these but that the layout ends without a crash.
    K().x = 0;
    // Covers an empty list, a negative addend, a negative difference, a missing subtrahend, a
    // multiplier with two non-zero digits, a product beyond the 32-bit range, a division with
    // remainder (851 / 4), a zero divisor and a five-digit dividend. x stays 0 throughout, so it
    // does not match the sums either.
    AddLarge({});
    AddLarge({-5, 12});
    SubLarge({3, 9});
    SubLarge({1});
    MultLarge({12, 34});
    MultLarge({0, 0});
    MultLarge2({2147483647, 99});
    LongDiv(851, 4, 0);
    LongDiv(5, 0, 0);
    LongDiv(12345, 7, 0);
    SUCCEED();
}

} // namespace
