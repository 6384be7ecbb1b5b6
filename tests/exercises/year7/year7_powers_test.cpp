// Square numbers and powers: worked examples through the real question cycle (draws ->
// question, choices, correct letter, working, rows), the rows on a worksheet, and the
// marking of a wrong choice.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"

using namespace ExerciseCycle;

namespace {

// One question with its draws and what it must show. The first test hands code, item, values and
// script to Run and compares the returned Outcome with the other fields. The table fills these
// fields by position, so a field added in the middle shifts every value after it.
struct Example {
    const char* name;
    const char* code;
    // The item can change the question itself, not just its number: QROO16 is a difference at item
    // 12 and a sum at item 13, and QROO20 puts the larger power first at item 6 but keeps the
    // drawn order at item 7.
    int item;
    // The named members must stay in the order in which Values declares them. For QROO20 the two
    // powers are y^u and z^v: y = 2, z = 9, u = 4, v = 3 gives 2^4 + 9^3 = 16 + 729 = 745.
    Values values;
    // One sign for each wrong choice, in the order A, B, D, E. For sums and differences the
    // distances are 5, 10, 15 and 20, so 58 with plus, minus, plus, minus gives 63, 48, 73 and 38.
    // The expanded-form and ordering questions take no draws.
    QVector<double> script; // the builder's draws after the slots
    QString question;
    // The ordering questions get their wrong choices by swapping neighbours in the right order:
    // third and fourth at A, first two and third and fourth at B, first two at D, last two at E.
    QStringList choices; // A to E; the correct one at C
    QString working;
    // Rows of the question before the 2 that the test adds: 8 here means a correctDown of 10.
    int rows;
};

// The five powers 2^5, 3^3, 9^2, 4^3, 7^2 as drawn (values 32, 27, 81, 64, 49).
const QVector<int> kFivePowers = {2, 5, 3, 3, 9, 2, 4, 3, 7, 2};
// Both ordering questions share this text because the powers are worked out in the order drawn,
// before any sorting. It must stay in step with kFivePowers and with y to w: the third pair, 9 and
// 2, is the 81 given as u.
const QString kFivePowersWorking = QStringLiteral(
    "2^5^^ = 2#m2#m2#m2#m2 = 32@&3^3^^ = 3#m3#m3 = 27@&9^2^^ = 9#m9 = 81@&4^3^^ = 4#m4#m4 = 64@&"
    "7^2^^ = 7#m7 = 49@&");

class Year7PowersTest : public Fixture {};

TEST_F(Year7PowersTest, WorkedExamplesThroughTheCycle) {
    // For the square numbers the steps are 1, 2, 3 and 4 and are made before squaring: 12 becomes
    // 13, 10, 15 and 8, hence 169, 100, 225 and 64. With y = 2 and four minus signs, 2 - 1 = 1 is
    // still allowed and gives choice A, while 2 - 2 = 0 is not and turns into 2 + 2 = 4, squared
    // 16.
    const Example examples[] = {
        // The minus side falls below 1 from the second step on: 4, 5 and 6 are squared.
        {"second square number",
         "QROO12",
         1,
         {.y = 2},
         {kMinus, kMinus, kMinus, kMinus},
         "!iWhat is the second square number?!i",
         {"1", "16", "4", "25", "36"},
         "!iThe second square number will form a square with 2 rows each containing 2 dots.!i"
         "@&!t2^2^^ = 2#m2& = 4@&&",
         8},
        {"twelfth square number",
         "QROO12",
         4,
         {.y = 12},
         {kPlus, kMinus, kPlus, kMinus},
         "!iWhat is the twelfth square number?!i",
         {"169", "100", "144", "225", "64"},
         "!iThe twelfth square number will form a square with 12 rows each containing 12 dots.!i"
         "@&!t12^2^^ = 12#m12& = 144@&&",
         8},
        {"twenty squared in expanded form",
         "QROO14",
         1,
         {.y = 20},
         {},
         "!iWrite 20^2^^ in expanded form.!i",
         {"20", "400", "20#m20", "8000", "20#m20#m20"},
         "20^2^^ = 20#m20@&&",
         6},
        {"seven squared in expanded form",
         "QROO14",
         3,
         {.y = 7},
         {},
         "!iWrite 7^2^^ in expanded form.!i",
         {"7", "49", "7#m7", "343", "7#m7#m7"},
         "7^2^^ = 7#m7@&&",
         6},
        {"sum of two squares, the smaller first",
         "QROO16",
         3,
         {.y = 3, .z = 7},
         {kPlus, kMinus, kPlus, kMinus},
         "!iCalculate 3^2^^ + 7^2^^.!i",
         {"63", "48", "58", "73", "38"},
         "3^2^^ + 7^2^^ = 3#m3 + 7#m7& = 9 + 49& = 58@&&",
         8},
        {"difference of two squares at item 6, the larger first",
         "QROO16",
         6,
         {.y = 9, .z = 4},
         {kMinus, kMinus, kMinus, kMinus},
         "!iCalculate 9^2^^ - 4^2^^.!i",
         {"60", "55", "65", "50", "45"},
         "9^2^^ - 4^2^^ = 9#m9 - 4#m4& = 81 - 16& = 65@&&",
         8},
        {"item 12 is a difference of numbers up to 20",
         "QROO16",
         12,
         {.y = 18, .z = 11},
         {kPlus, kPlus, kPlus, kPlus},
         "!iCalculate 18^2^^ - 11^2^^.!i",
         {"208", "213", "203", "218", "223"},
         "18^2^^ - 11^2^^ = 18#m18 - 11#m11& = 324 - 121& = 203@&&",
         8},
        {"item 13 is a sum",
         "QROO16",
         13,
         {.y = 2, .z = 15},
         {kPlus, kPlus, kPlus, kPlus},
         "!iCalculate 2^2^^ + 15^2^^.!i",
         {"234", "239", "229", "244", "249"},
         "2^2^^ + 15^2^^ = 2#m2 + 15#m15& = 4 + 225& = 229@&&",
         8},
        {"difference at item 6 writes the larger power first",
         "QROO20",
         6,
         {.y = 2, .z = 3, .u = 2, .v = 3},
         {kMinus, kMinus, kMinus, kMinus},
         "!iEvaluate 3^3^^ - 2^2^^.!i",
         {"18", "13", "23", "8", "3"},
         "3^3^^ - 2^2^^ = 3#m3#m3 - 2#m2& = 27 - 4& = 23@&&",
         8},
        {"difference at item 7 keeps the drawn order",
         "QROO20",
         7,
         {.y = 5, .z = 2, .u = 2, .v = 3},
         {kPlus, kPlus, kPlus, kPlus},
         "!iEvaluate 5^2^^ - 2^3^^.!i",
         {"22", "27", "17", "32", "37"},
         "5^2^^ - 2^3^^ = 5#m5 - 2#m2#m2& = 25 - 8& = 17@&&",
         8},
        {"sum of two powers",
         "QROO20",
         1,
         {.y = 2, .z = 9, .u = 4, .v = 3},
         {kPlus, kPlus, kPlus, kPlus},
         "!iEvaluate 2^4^^ + 9^3^^.!i",
         {"750", "755", "745", "760", "765"},
         "2^4^^ + 9^3^^ = 2#m2#m2#m2 + 9#m9#m9& = 16 + 729& = 745@&&",
         8},
        {"five powers in ascending order",
         "QROO21",
         1,
         {.y = 32, .z = 27, .u = 81, .v = 64, .w = 49, .stats = kFivePowers},
         {},
         "!iArrange the following numbers in ascending order:!i&2^5^^, 3^3^^, 9^2^^, 4^3^^, 7^2^^",
         {"3^3^^, 2^5^^, 4^3^^, 7^2^^, 9^2^^", "2^5^^, 3^3^^, 4^3^^, 7^2^^, 9^2^^",
          "3^3^^, 2^5^^, 7^2^^, 4^3^^, 9^2^^", "2^5^^, 3^3^^, 7^2^^, 4^3^^, 9^2^^",
          "3^3^^, 2^5^^, 7^2^^, 9^2^^, 4^3^^"},
         kFivePowersWorking +
             QStringLiteral("&!iThe numbers arranged in ascending order are 27, 32, 49, 64, 81."
                            "&So, 3^3^^, 2^5^^, 7^2^^, 4^3^^, 9^2^^ are arranged in ascending "
                            "order.!i@&&"),
         14},
        {"five powers in descending order",
         "QROO22",
         1,
         {.y = 32, .z = 27, .u = 81, .v = 64, .w = 49, .stats = kFivePowers},
         {},
         "!iArrange the following numbers in descending order:!i&2^5^^, 3^3^^, 9^2^^, 4^3^^, 7^2^^",
         {"9^2^^, 4^3^^, 2^5^^, 7^2^^, 3^3^^", "4^3^^, 9^2^^, 2^5^^, 7^2^^, 3^3^^",
          "9^2^^, 4^3^^, 7^2^^, 2^5^^, 3^3^^", "4^3^^, 9^2^^, 7^2^^, 2^5^^, 3^3^^",
          "9^2^^, 4^3^^, 7^2^^, 3^3^^, 2^5^^"},
         kFivePowersWorking +
             QStringLiteral("&!iThe numbers arranged in descending order are 81, 64, 49, 32, 27."
                            "&So, 9^2^^, 4^3^^, 7^2^^, 2^5^^, 3^3^^ are arranged in descending "
                            "order.!i@&&"),
         14},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        // Each example starts from a new session, so its result does not depend on its place in
        // the table.
        NewSession();
        const Outcome o =
            Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive, e.script);
        EXPECT_EQ(o.question, Framed(e.question, e.item));
        EXPECT_EQ(o.choices, e.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        // The answer held by the cycle must be the text at index 2, which ties the letter C to the
        // right value and not just to a position.
        EXPECT_EQ(o.x, e.choices[2]);
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(Working(o), e.working);
        EXPECT_EQ(o.correctDown, e.rows + 2);
        // Fails when the builder takes fewer draws than the example lists, even if the choices
        // still come out right.
        EXPECT_EQ(o.scriptLeft, 0);
    }
}

// A wrong pick is marked wrong and named; the working still ends with the right value.
TEST_F(Year7PowersTest, AWrongChoiceIsMarkedWrong) {
    // These are the user's steps, not the builder's draws, which go to Run as its last argument.
    // They must be set before Run, which plays the question through to its marking.
    ui.script = {Step::Wrong};
    const Outcome o = Run(QStringLiteral("QROO16"), 3, {.y = 3, .z = 7}, CycleTest::Kind::Interactive,
                          {kPlus, kMinus, kPlus, kMinus});
    EXPECT_EQ(o.count, 0);
    EXPECT_TRUE(o.marking.startsWith(QStringLiteral("!iYour answer, !i"))) << o.marking.toStdString();
    // Same draws as the worked sum 3^2 + 7^2, so the right value is again 9 + 49 = 58 although
    // another choice was picked.
    EXPECT_TRUE(o.solution.contains(QStringLiteral("& = 58@&&")));
}

// On a worksheet no working is written and nothing is marked; the rows reserved follow
// the same counts as an answered question (8, 6, 8, 8 and 14) less the worksheet's own
// reduction, so the five codes keep their order of heights.
TEST_F(Year7PowersTest, WorksheetsWriteNoWorking) {
    const struct {
        const char* code;
        int item;
        Values values;
        // Rows of the answered question; the worksheet's figure is not listed but compared through
        // the difference below.
        int rows;
    } cases[] = {
        {"QROO12", 1, {.y = 7}, 8},
        {"QROO14", 1, {.y = 7}, 6},
        {"QROO16", 1, {.y = 3, .z = 7}, 8},
        {"QROO20", 6, {.y = 2, .z = 3, .u = 2, .v = 3}, 8},
        {"QROO21", 1, {.y = 32, .z = 27, .u = 81, .v = 64, .w = 49, .stats = kFivePowers}, 14},
    };
    // The size 5 here and in both loops must match the number of cases: a sixth row in the table
    // would not be run until all of them are changed.
    int interactive[5] = {}, sheet[5] = {};
    for (int n = 0; n < 5; ++n) {
        const auto& c = cases[n];
        SCOPED_TRACE(c.code);
        NewSession();
        // Four draws are passed to every code, though QROO14 and QROO21 take none, so scriptLeft
        // is not a useful check in this test.
        interactive[n] = Run(QString::fromLatin1(c.code), c.item, c.values, CycleTest::Kind::Interactive,
                             QVector<double>(4, kPlus))
                             .correctDown;
        EXPECT_EQ(interactive[n], c.rows + 2);
        // A second new session keeps the worksheet run from starting where the interactive one
        // ended.
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, CycleTest::Kind::Worksheet,
                              QVector<double>(4, kPlus));
        sheet[n] = o.correctDown;
        EXPECT_EQ(o.count, 0);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
    }
    // The first case sets the reduction for the others, whatever its size. If QROO12 went from 10
    // to 6, QROO14 would have to go from 8 to 4 and QROO21 from 16 to 12.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(interactive[n] - sheet[n], interactive[0] - sheet[0]) << cases[n].code;
}

} // namespace
