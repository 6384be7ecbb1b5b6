// The order of operations: worked examples from given values through the real question
// cycle, one for every template, with the reasons of each step.
#include "WholeExample.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8WholeTest;
using Kind = CycleTest::Kind;

namespace {

// clang-format off

const double P = kPlus, M = kMinus;

// The result is appended to the working line that it explains, before the mark that starts the
// next line.
QString Note(const char* reason) {
    return QStringLiteral("#{1!i") + QString::fromUtf8(reason) + QStringLiteral("!i#}1");
}

// Adds nothing to the fixture, so sessions use the default space between thousands, and FormPER is
// installed before each test and cleared after it.
class OrderOfOperationsTest : public Fixture {};

// The dividend is built as a product so that the division comes out whole: 5, 3 and 4 give 5 + 12
// / 4. Items 1 and 7 divide, items 4 and 8 multiply.
TEST_F(OrderOfOperationsTest, OneOperationBeforeAnother) {
    // After a division the wrong answers lie 1, 2, 3 and 4 from the result, and one that would
    // fall below 1 goes up instead: from 3 the four minus signs give 2 and 1, then 6 and 7.
    RunExamples({
        {"division first", "QWHO14", 1, {5, 3, 4}, {P, M, P, M}, "!iCalculate 5 + 12#d4.!i",
         {"9", "6", "8", "11", "4"}, "5 + 12#d4" + Note("Division first") + "& = 5 + 3& = 8@&&", 8},
        // The wrong answers are 5 + (4 +- k) x 3.
        {"multiplication first", "QWHO14", 4, {5, 3, 4}, {P, M, P, M}, "!iCalculate 5 + 3#m4.!i",
         {"20", "11", "17", "26", "5"}, "5 + 3#m4" + Note("Multiplication first") + "& = 5 + 12& = 17@&&", 8},
        {"item 7 divides again, no wrong answer below 1", "QWHO14", 7, {1, 2, 2}, {M, M, M, M},
         "!iCalculate 1 + 4#d2.!i", {"2", "1", "3", "6", "7"}, "1 + 4#d2" + Note("Division first") + "& = 1 + 2& = 3@&&",
         8},
        {"item 8 multiplies again", "QWHO14", 8, {1, 2, 2}, {P, P, P, P}, "!iCalculate 1 + 2#m2.!i",
         {"7", "9", "5", "11", "13"}, "1 + 2#m2" + Note("Multiplication first") + "& = 1 + 4& = 5@&&", 8},
    });
}

// Both templates use the values 6, 3 and 2 and end in 6. Item 1 hides the divisor 3 as 5 - 2 and
// divides 6 x 3 = 18; item 4 divides by 3 + 2, so its dividend is 6 x 5 = 30.
TEST_F(OrderOfOperationsTest, BracketsFirst) {
    RunExamples({
        {"the bracket as a sum less a number", "QWHO15", 1, {6, 3, 2}, {P, M, P, M}, "!iCalculate 18#d(5 - 2).!i",
         {"7", "4", "6", "9", "2"}, "18#d(5 - 2)" + Note("Brackets first") + "& = 18#d3& = 6@&&", 8},
        {"the bracket as a sum", "QWHO15", 4, {6, 3, 2}, {M, M, M, M}, "!iCalculate 30#d(3 + 2).!i",
         {"5", "4", "6", "3", "2"}, "30#d(3 + 2)" + Note("Brackets first") + "& = 30#d5& = 6@&&", 8},
    });
}

// The item's remainder by 5 picks the template, and the sign of a value can change the reasons: 10
// + 4 - 5 is done together, while 10 + 4 + 5 is a plain addition. Three lines of working take 8
// rows and four lines take 9.
TEST_F(OrderOfOperationsTest, TwoAndThreeSteps) {
    // Where a multiplication ends the working, the wrong answers move by multiples of one factor:
    // 2 + 3 x 4 = 14 has steps of 3, giving 17, 8, 23 and 2.
    RunExamples({
        {"i Mod 5 = 1, v negative: addition and subtraction together", "QWHO16", 1, {4, 3, 10, -5, 1}, {M, M, M, M},
         "!iCalculate 10 + 12#d3 - 5.!i", {"8", "7", "9", "6", "5"},
         "10 + 12#d3 - 5" + Note("Do division first") + "& = 10 + 4 - 5" +
             Note("Do addition and subtraction together") + "& = 9@&&",
         8},
        {"i Mod 5 = 1, v positive: addition next", "QWHO16", 6, {4, 3, 10, 5, 1}, {P, P, P, P},
         "!iCalculate 10 + 12#d3 + 5.!i", {"20", "21", "19", "22", "23"},
         "10 + 12#d3 + 5" + Note("Do division first") + "& = 10 + 4 + 5" + Note("Do addition next") + "& = 19@&&", 8},
        {"i Mod 5 = 2: two divisions, two lines", "QWHO16", 2, {6, 3, 5, 2, 1}, {P, M, P, M},
         "!iCalculate 18#d3 + 10#d2.!i", {"12", "9", "11", "14", "7"},
         "18#d3 + 10#d2" + Note("Do division first") + "& = 6 + 5& = 11@&&", 8},
        {"i Mod 5 = 3: division, multiplication, addition", "QWHO16", 3, {2, 3, 4, 5, 1}, {P, M, P, M},
         "!iCalculate 2 + 15#d5#m4.!i", {"17", "8", "14", "23", "2"},
         "2 + 15#d5#m4" + Note("Do division first") + "& = 2 + 3#m4" + Note("Do multiplication next") +
             "& = 2 + 12& = 14@&&",
         9},
        {"i Mod 5 = 4: brackets, division, multiplication", "QWHO16", 4, {3, 4, 5, 6, 1}, {P, M, P, M},
         "!iCalculate (17 - 5)#d4#m6.!i", {"21", "12", "18", "27", "6"},
         "(17 - 5)#d4#m6" + Note("Brackets first") + "& = 12#d4#m6" + Note("Do division next") + "& = 3#m6" +
             Note("Do multiplication next") + "& = 18@&&",
         9},
        {"i Mod 5 = 0: brackets, then division and multiplication together", "QWHO16", 5, {6, 3, 2, 4, 5},
         {P, M, P, M}, "!iCalculate 18#d(5 - 2) + 4#m5.!i", {"31", "16", "26", "41", "6"},
         "18#d(5 - 2) + 4#m5" + Note("Brackets first") + "& = 18#d3 + 4#m5" +
             Note("Do division and multiplication together") + "& = 6 + 20& = 26@&&",
         9},
        // x = 2 at distance 5 with the lower bound 0: every wrong answer goes up.
        {"i Mod 5 = 0, v negative", "QWHO16", 10, {12, 3, 4, -2, 5}, {M, M, M, M},
         "!iCalculate 36#d(7 - 4) - 2#m5.!i", {"7", "12", "2", "17", "22"},
         "36#d(7 - 4) - 2#m5" + Note("Brackets first") + "& = 36#d3 - 2#m5" +
             Note("Do division and multiplication together") + "& = 12 - 10& = 2@&&",
         9},
    });
}

// The remainder by 3 picks the template, and a 1 or -1 among the values makes the first operation
// a plus or a minus. The number after 'of' is a product, so a third of 12 is the given 4. Three
// lines of working take 10 rows here, two more than without a fraction.
TEST_F(OrderOfOperationsTest, OfWithAUnitFraction) {
    // The distance between wrong answers follows the last term: 3 - 2 + 3 x 5 = 16 moves by 3, to
    // 19, 10, 25 and 4, while the division template with result 8 moves by 1, to 9, 6, 11 and 4.
    RunExamples({
        {"i Mod 3 = 1: of first, then addition", "QWHO17", 1, {7, 4, 3, 1, 1, 1}, {P, M, P, M},
         "!iEvaluate the expression !i7 + !f[1]/[3]!i of !i12.", {"12", "9", "11", "14", "7"},
         "7 + !f[1]/[3]!i of !i12" + Note("Do 'of ' first") + "& = 7 + 4" + Note("Do addition") + "& = 11@&&", 10},
        // A difference of 0: the lower bound 0 sends every wrong answer up.
        {"i Mod 3 = 1, a subtraction giving 0", "QWHO17", 1, {5, 5, 2, -1, 1, 1}, {M, M, M, M},
         "!iEvaluate the expression !i5 - !f[1]/[2]!i of !i10.", {"1", "2", "0", "3", "4"},
         "5 - !f[1]/[2]!i of !i10" + Note("Do 'of ' first") + "& = 5 - 5" + Note("Do subtraction") + "& = 0@&&", 10},
        {"i Mod 3 = 2: of and multiplication together", "QWHO17", 2, {3, 2, 4, -1, 3, 5}, {P, M, P, M},
         "!iEvaluate the expression !i3 - !f[1]/[4]!i of !i8 + 3#m5.", {"19", "10", "16", "25", "4"},
         "3 - !f[1]/[4]!i of !i8 + 3#m5" + Note("Do 'of ' and multiplication together") + "& = 3 - 2 + 15" +
             Note("Do addition and subtraction together") + "& = 16@&&",
         10},
        {"i Mod 3 = 0: of and division together", "QWHO17", 3, {3, 2, 4, 1, 3, 5}, {P, M, P, M},
         "!iEvaluate the expression !i3 + !f[1]/[4]!i of !i8 + 15#d5.", {"9", "6", "8", "11", "4"},
         "3 + !f[1]/[4]!i of !i8 + 15#d5" + Note("Do 'of ' and division together") + "& = 3 + 2 + 3" +
             Note("Do addition") + "& = 8@&&",
         10},
    });
}

TEST_F(OrderOfOperationsTest, WorksheetsReserveTheRowsWithoutASolution) {
    // The rows are the ones that the worked examples above expect for the same items. QWHO16
    // stands here three times because its templates differ: item 2 takes 8 rows, items 3 and 5
    // take 9.
    const struct {
        const char* code;
        int item;
        Values values;
        int rows;
    } cases[] = {
        {"QWHO14", 1, {5, 3, 4}, 8},          {"QWHO15", 4, {6, 3, 2}, 8},         {"QWHO16", 2, {6, 3, 5, 2, 1}, 8},
        {"QWHO16", 3, {2, 3, 4, 5, 1}, 9},    {"QWHO16", 5, {6, 3, 2, 4, 5}, 9},   {"QWHO17", 2, {3, 2, 4, -1, 3, 5}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(QLatin1String(c.code)).arg(c.item).toStdString());
        NewSession();
        // The signs only steer wrong answers, which are not checked here, so one set serves every
        // case.
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Worksheet, {P, P, P, P});
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
        // A worksheet counts 2 rows fewer than the example does, so 8 rows are expected as 6 and
        // 10 as 8.
        EXPECT_EQ(o.correctDown, c.rows - 2);
        EXPECT_EQ(ui.answerForms, 0);
    }
}

// clang-format on

} // namespace
