// Addition and subtraction of large numbers, multiplication facts, short and long
// multiplication, short and long division: worked examples from given values through the
// real question cycle.
#include "WholeExample.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8WholeTest;
using Kind = CycleTest::Kind;

namespace {

// clang-format off

const double P = kPlus, M = kMinus;

// Fixes the drawn values and signs of each question, then checks the text, choices, working and
// reserved rows that the question cycle makes of them. The example tables go through RunExamples;
// the later tests call NewSession and Run for each case and read the returned Outcome. In the
// choices the correct answer stands third. Except in the multiplication facts, the k-th sign puts
// the k-th wrong answer k distances above or below it: 85 at distance 5 with P, M, P, M gives 90,
// 75, 85, 100, 65.
class WholeOperationsTest : public Fixture {};

TEST_F(WholeOperationsTest, AdditionInColumns) {
    // The small digits between "#s" markers in the last addend are the carries into the column on
    // their right. For 45 + 230 + 67 + 89 the units make 21 and carry 2, the tens make 21 + 2 = 23
    // and carry 2 again, and the hundreds make 4, so 431. With four addends a carry can thus be
    // more than 1.
    RunExamples({
        {"two two-digit addends, a carry", "QWHO4", 1, {47, 38}, {P, M, P, M},
         "!iArrange 47 + 38 in columns and then add.!i", {"90", "75", "85", "100", "65"},
         "#e   4 7&#L06+  3#s1#s8&#L06   8 5&#e@&", 8},
        {"two four-digit addends: no separator anywhere", "QWHO4", 9, {1234, 5678}, {M, M, M, M},
         "!iArrange 1234 + 5678 in columns and then add.!i", {"6812", "6712", "6912", "6612", "6512"},
         "#e   1 2 3 4&#L10+  5 6#s1#s7#s1#s8&#L10   6 9 1 2&#e@&", 8},
        {"two six-digit addends, a seven-digit sum grouped in the choices", "QWHO4", 14, {123456, 987654}, {P, P, M, M},
         "!iArrange 123 456 + 987 654 in columns and then add.!i",
         {"1 121 110", "1 131 110", "1 111 110", "1 081 110", "1 071 110"},
         "#e   1 2 3 4 5 6&#L14+  9#s1#s8#s1#s7#s1#s6#s1#s5#s1#s4&#L14 1 1 1 1 1 1 0&#e@&", 8},
        {"four small addends", "QWHO4", 16, {45, 230, 67, 89}, {P, M, P, M},
         "!iArrange 45 + 230 + 67 + 89 in columns and then add.!i", {"441", "411", "431", "461", "391"},
         "#e     4 5&   2 3 0&     6 7&#L08+   #s2#s8#s2#s9&#L08   4 3 1&#e@&", 10},
        {"four larger addends, a five-digit sum", "QWHO4", 20, {8765, 432, 999, 12}, {P, P, P, P},
         "!iArrange 8765 + 432 + 999 + 12 in columns and then add.!i",
         {"10 308", "10 408", "10 208", "10 508", "10 608"},
         "#e   8 7 6 5&     4 3 2&     9 9 9&#L10+   #s2#s #s2#s1#s1#s2&#L10 1 0 2 0 8&#e@&", 10},
    });
}

TEST_F(WholeOperationsTest, SubtractionByEqualAddition) {
    // The working borrows by adding ten above and one below. In 9000 - 1234 the units are 10 - 4 =
    // 6, the tens 10 - (3 + 1) = 6, the hundreds 10 - (2 + 1) = 7 and the thousands 9 - (1 + 1) =
    // 7, which gives 7766.
    RunExamples({
        // x = 7 at distance 5: 7 - 10, 7 - 15 and 7 - 20 fall below 1 and go up instead.
        {"a small difference near the lower bound", "QWHO6", 3, {57, 50}, {M, M, M, M},
         "!iFind the difference between 57 and 50.!i", {"2", "17", "7", "22", "27"},
         "#e  5  7&#L06- 5  0&#L06     7&#e@&", 8},
        {"four digits without separators, borrowing", "QWHO6", 11, {9000, 1234}, {P, M, P, M},
         "!iFind the difference between 9000 and 1234.!i", {"7816", "7666", "7766", "7916", "7566"},
         "#e  9 ^1^^0 ^1^^0 ^1^^0#e#{1!iEquals addition method!i#}1&#e#L12- 1#s1#s 2#s1#s 3#s1#s 4&#L12  7  7  6  6&#e@&",
         8},
    });
}

TEST_F(WholeOperationsTest, MultiplicationFacts) {
    // Here the signs move a factor, not the product: the first two move the second factor by 1 and
    // 2, the last two move the first factor by 1 and 2. For 7 x 8 with P, P, M, M that is 7 x 9, 7
    // x 6, 6 x 8 and 5 x 8. A fifth entry after the signs, as in 2 x 4, is the draw behind the
    // replacement number.
    RunExamples({
        // 8 moved up by 2 leaves 1 to 9, so it moves down to 6.
        {"one factor moved, kept within 1 to 9", "QWHO7", 1, {7, 8}, {P, P, M, M}, "!iCalculate 7#m8.!i",
         {"63", "42", "56", "48", "40"}, "7#m8 = 56@&&", 6},
        // 2 x 6 and 4 x 3 are both 12: the second 12 is replaced by a random number (1).
        {"a repeated product is replaced", "QWHO7", 1, {2, 4}, {M, P, P, P, 0.0}, "!iCalculate 2#m4.!i",
         {"6", "12", "8", "1", "16"}, "2#m4 = 8@&&", 6},
        // 10 always becomes 9 and 8, 1 always becomes 2 and 3.
        {"factors of 10 and 1", "QINT8", 1, {10, 1}, {M, M, P, P}, "!iCalculate 10#m1.!i",
         {"20", "30", "10", "9", "8"}, "10#m1 = 10@&&", 6},
    });
}

TEST_F(WholeOperationsTest, ShortMultiplication) {
    // The first value is the multiplier, shown second: {9, 11} reads 11 x 9. The steps between the
    // choices differ by code and size: 9 around 99, 10 around 100, 50 around 900 and 500 around 36
    // 900.
    RunExamples({
        {"below 100: other multiples of the one-digit factor", "QWHO8", 1, {9, 11}, {P, M, P, M},
         "!iCalculate 11#m9.!i", {"108", "81", "99", "126", "63"}, "#e  1 1&#L05#m   9&#L05  9 9&#e@&", 8},
        {"100 and above: steps of 10", "QWHO8", 1, {4, 25}, {P, P, P, P}, "!iCalculate 25#m4.!i",
         {"110", "120", "100", "130", "140"}, "#e    2#s2#s5&#L07#m     4&#L07  1 0 0&#e@&", 8},
        {"by a multiple of 10", "QWHO9", 1, {20, 45}, {M, M, M, M}, "!iCalculate 45#m20.!i",
         {"850", "800", "900", "750", "700"}, "#e    4#s1#s5&#L07#m   2 0&#L07  9 0 0&#e@&", 8},
        {"by a multiple of 100: five digits grouped in the choices", "QWHO9", 6, {300, 123}, {P, M, P, M},
         "!iCalculate 123#m300.!i", {"37 400", "35 900", "36 900", "38 400", "34 900"},
         "#e      1 2 3&#L11#m     3 0 0&#L11  3 6 9 0 0&#e@&", 8},
    });
}

TEST_F(WholeOperationsTest, LongMultiplication) {
    // Each digit of the multiplier has its own line of working, so 45 x 23 shows 135 and 900. A
    // three-digit multiplier adds one more line, 456700 in the second example, and the reserved
    // rows go from 10 to 11.
    RunExamples({
        {"two digits by two digits", "QWHO10", 1, {23, 45}, {P, M, P, M}, "!iCalculate 45#m23.!i",
         {"1085", "935", "1035", "1185", "835"}, "#e   45&#L05#m  23&  135&#L05  900&#L05 1035&#e@&", 10},
        {"four digits by three digits", "QWHO10", 14, {123, 4567}, {P, P, P, P}, "!iCalculate 4567#m123.!i",
         {"611 741", "661 741", "561 741", "711 741", "761 741"},
         "#e   4567&#L07#m   123&  13701&  91340&#L07 456700&#L07 561741&#e@&", 11},
    });
}

TEST_F(WholeOperationsTest, ShortAndLongDivision) {
    // The order of the values differs by code. QWHO12 and QINT11 take the quotient and then the
    // divisor, so {7, 8} asks 56 / 8; QWHO13 takes the divisor first, so {7, 56} asks 392 / 7. The
    // dividend is their product, which keeps each division exact. The choices are 1 apart, and
    // from a quotient of 1 a minus sign would reach 0 or less, so those answers go up to 2, 3, 4
    // and 5.
    RunExamples({
        {"short division with its check", "QWHO12", 1, {7, 8}, {P, M, P, M}, "!iCalculate 56#d8.!i",
         {"8", "5", "7", "10", "3"}, "56#d8 = 7#{1!b7#m8 = 56#}1@&&", 6},
        {"ten by ten", "QWHO12", 1, {10, 10}, {M, P, M, P}, "!iCalculate 100#d10.!i", {"9", "12", "10", "7", "14"},
         "100#d10 = 10#{1!b10#m10 = 100#}1@&&", 6},
        {"a quotient of 1 keeps every wrong answer above it", "QINT11", 1, {1, 11}, {M, M, M, M},
         "!iCalculate 11#d11.!i", {"2", "3", "1", "4", "5"}, "11#d11 = 1#{1!b1#m11 = 11#}1@&&", 6},
        {"long division of a three-digit number", "QWHO13", 1, {7, 56}, {P, M, P, M}, "!iCalculate 392#d7.!i",
         {"57", "54", "56", "59", "52"},
         "#e#y05   56&7 392&#z05 -35 &   42&#z05  -42&#z05    0&#e@&!iThus 392#d7 = 56.!i@&&", 13},
    });
}

TEST_F(WholeOperationsTest, TheAdditionTemplateFollowsTheItem) {
    // Two addends at items 1 to 15 and from 21 when i Mod 5 is 1, 2 or 3; four otherwise.
    const struct {
        int item;
        bool four;
    } cases[] = {{15, false}, {16, true}, {20, true}, {21, false}, {22, false}, {23, false}, {24, true}, {25, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // GoogleTest makes one fixture for the whole test, not one for each turn of a loop, so the
        // session is renewed here for every case.
        NewSession();
        // All four values are given for every item; a two-addend item shows and adds just the
        // first two, 2345 + 456 = 2801, while the others reach 3602.
        const Outcome o = Run(QStringLiteral("QWHO4"), c.item, {2345, 456, 789, 12}, Kind::Interactive, {P, P, P, P});
        const QString sum = c.four ? QStringLiteral("2345 + 456 + 789 + 12") : QStringLiteral("2345 + 456");
        EXPECT_EQ(o.question, Framed(QStringLiteral("!iArrange ") + sum + QStringLiteral(" in columns and then add.!i"),
                                     c.item));
        EXPECT_EQ(o.x, c.four ? QStringLiteral("3602") : QStringLiteral("2801"));
        // The two further addends take a line each, hence 10 rows instead of 8.
        EXPECT_EQ(o.correctDown, (c.four ? 10 : 8) + kInteractiveExtraRows);
    }
}

TEST_F(WholeOperationsTest, TheDistanceOfTheWrongAnswersFollowsTheItem) {
    // The first wrong answer is x plus the distance (a + sign).
    const struct {
        const char* code;
        int item;
        Values values;
        // For QWHO4 the distance hangs on the item and not on the size of the numbers: items 13
        // and 15 add the same 40000 + 20000 but expect 1000 and 10000.
        int distance;
    } cases[] = {
        {"QWHO4", 5, {40, 20}, 5},         {"QWHO4", 6, {400, 200}, 10},      {"QWHO4", 11, {4000, 2000}, 100},
        {"QWHO4", 13, {40000, 20000}, 1000}, {"QWHO4", 15, {40000, 20000}, 10000}, {"QWHO4", 18, {40, 200, 10, 10}, 10},
        {"QWHO4", 20, {4000, 200, 100, 10}, 100}, {"QWHO4", 21, {4000, 2000}, 100}, {"QWHO4", 22, {40000, 20000}, 1000},
        {"QWHO4", 23, {40000, 20000}, 10000}, {"QWHO4", 24, {40, 200, 10, 10}, 10}, {"QWHO4", 25, {4000, 200, 100, 10}, 100},
        {"QWHO6", 7, {120, 60}, 5},        {"QWHO6", 8, {900, 200}, 10},      {"QWHO6", 12, {5000, 1000}, 50},
        {"QWHO6", 13, {90, 20}, 5},        {"QWHO6", 14, {120, 60}, 5},       {"QWHO6", 15, {900, 200}, 10},
        {"QWHO6", 16, {5000, 1000}, 50},   {"QWHO9", 5, {20, 30}, 50},        {"QWHO9", 10, {200, 301}, 500},
        {"QWHO9", 11, {20, 30}, 50},       {"QWHO9", 12, {200, 301}, 500},    {"QWHO10", 5, {21, 31}, 50},
        {"QWHO10", 10, {21, 301}, 500},    {"QWHO10", 13, {21, 3001}, 5000},  {"QWHO10", 15, {201, 3001}, 50000},
        {"QWHO10", 17, {21, 31}, 50},      {"QWHO10", 18, {21, 301}, 500},    {"QWHO10", 19, {21, 3001}, 5000},
        {"QWHO10", 20, {201, 3001}, 50000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(QLatin1String(c.code)).arg(c.item).toStdString());
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive, {P, P, P, P});
        const QString correct = o.x;
        const double x = QString(correct).remove(QLatin1Char(' ')).toDouble();
        EXPECT_EQ(QString(o.choices[0]).remove(QLatin1Char(' ')).toDouble(), x + c.distance);
        // Index 4 holds the fourth wrong answer, as the correct one sits at index 2. With every
        // sign plus, 60 000 at distance 1000 has 61 000 at index 0 and 64 000 here.
        EXPECT_EQ(QString(o.choices[4]).remove(QLatin1Char(' ')).toDouble(), x + 4 * c.distance);
    }
}

class WholeOperationsCommaTest : public Fixture {
  protected:
    // The separator is handed over when the fixture is built, so a test with another separator
    // needs a fixture class of its own.
    WholeOperationsCommaTest() : Fixture(QStringLiteral(",")) {}
};

TEST_F(WholeOperationsCommaTest, TheCommaPreferenceGroupsWithCommas) {
    // Same sum as the six-digit example in AdditionInColumns. In the working the commas of the sum
    // replace spaces, so the digits keep their columns, and the addends stay without separators.
    const Example e = {"two six-digit addends", "QWHO4", 14, {123456, 987654}, {P, P, M, M},
                       "!iArrange 123,456 + 987,654 in columns and then add.!i",
                       {"1,121,110", "1,131,110", "1,111,110", "1,081,110", "1,071,110"},
                       "#e   1 2 3 4 5 6&#L14+  9#s1#s8#s1#s7#s1#s6#s1#s5#s1#s4&#L14 1,1 1 1,1 1 0&#e@&", 8};
    RunExamples({e});
}

TEST_F(WholeOperationsTest, AWrongChoiceIsMarkedWrongAndStillSolved) {
    // "CAWHO4" replaces x by the grouped text, "CAWHO8" leaves the number: both mark.
    const struct {
        const char* code;
        int item;
        Values values;
        const char* ending;
    } cases[] = {{"QWHO4", 14, {123456, 987654}, "1 1 1 1 1 1 0&#e@&"}, {"QWHO8", 1, {9, 11}, "9 9&#e@&"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        // The wrong pick has to be scripted before Run, which plays the question through.
        ui.script = {Step::Wrong};
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive, {P, P, P, P});
        EXPECT_EQ(o.count, 0);
        EXPECT_TRUE(o.marking.endsWith(QStringLiteral(", is incorrect.!i"))) << o.marking.toStdString();
        // The end of the working holds the right answer, so this shows that the solution is given
        // in full after a wrong choice too.
        EXPECT_TRUE(Working(o).endsWith(QString::fromLatin1(c.ending))) << Working(o).toStdString();
    }
}

TEST_F(WholeOperationsTest, WorksheetsReserveTheRowsWithoutASolution) {
    const struct {
        const char* code;
        int item;
        Values values;
        // Rows before the 2 that the check below takes off. QWHO10 has 8 here against 10 in its
        // interactive example, while QWHO13 keeps 13 in both.
        int rows;
    } cases[] = {
        {"QWHO4", 1, {47, 38}, 8},   {"QWHO4", 16, {45, 230, 67, 89}, 10}, {"QWHO6", 3, {57, 50}, 8},
        {"QWHO7", 1, {7, 8}, 6},     {"QWHO8", 1, {9, 11}, 8},             {"QWHO9", 6, {300, 123}, 8},
        {"QWHO10", 1, {23, 45}, 8},  {"QWHO12", 1, {7, 8}, 6},             {"QWHO13", 1, {7, 56}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Worksheet, {P, P, P, P});
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
        EXPECT_EQ(o.correctDown, c.rows - 2);
        // A worksheet asks for no answers, so the count of answer forms has to stay at 0.
        EXPECT_EQ(ui.answerForms, 0);
    }
}

// clang-format on

} // namespace
