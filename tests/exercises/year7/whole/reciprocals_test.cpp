// Reciprocals of whole numbers, proper fractions and mixed numbers: worked examples from
// given values through the real question cycle.
#include "WholeTestSupport.h"

using namespace Year7WholeTest;
using Kind = CycleTest::Kind;

namespace {

struct Example {
    const char* name;
    const char* code;
    Values values;
    QVector<double> script;
    QString question;
    QStringList choices; // A to E, the correct one at C
    QString working;
    int rows;
};

const double P = kPlus, M = kMinus;

class ReciprocalsTest : public Fixture {};

TEST_F(ReciprocalsTest, WorkedExamples) {
    const Example examples[] = {
        // The wrong numbers are drawn from 1 to 12; 1 is shown as "1", not as a fraction.
        {"a whole number", "QARI14", {5}, {0.0, 0.1, 0.2, 0.95},
         "!iFind the reciprocal of 5.!i",
         {"1", "!f[1]/[2]", "!f[1]/[5]", "!f[1]/[3]", "!f[1]/[12]"},
         "!iThe reciprocal of 5 is  !f[1]/[5].!i@&&", 7},
        // 2 - 2, 2 - 3 and 2 - 4 fall below 1, so the sums are taken.
        {"one half: a whole reciprocal", "QARI15", {1, 2}, {M, M, M, M},
         "!iState the reciprocal of  !f[1]/[2]!i.",
         {"1", "4", "2", "5", "6"},
         "!iThe reciprocal of  !f[1]/[2] is 2.!i@&&", 8},
        {"three eighths, numerators moved up", "QARI15", {3, 8}, {P, P, P, P},
         "!iState the reciprocal of  !f[3]/[8]!i.",
         {"3", "3!f[1]/[3]", "2!f[2]/[3]", "3!f[2]/[3]", "4"},
         "!iThe reciprocal of  !f[3]/[8] is 2!f[2]/[3].!i@&&", 8},
        // A numerator moved to 0 leaves the whole part alone: 2 + 0/3 is 2.
        {"three eighths, numerators moved down", "QARI15", {3, 8}, {M, M, M, M},
         "!iState the reciprocal of  !f[3]/[8]!i.",
         {"2!f[1]/[3]", "2", "2!f[2]/[3]", "1!f[2]/[3]", "1!f[1]/[3]"},
         "!iThe reciprocal of  !f[3]/[8] is 2!f[2]/[3].!i@&&", 8},
        // Down by 3 is the value 0, written "0"; down by 4 a negative whole part.
        {"two thirds, below zero", "QARI15", {2, 3}, {M, M, M, M},
         "!iState the reciprocal of  !f[2]/[3]!i.",
         {"1", "!f[1]/[2]", "1!f[1]/[2]", "0", "-1!f[1]/[2]"},
         "!iThe reciprocal of  !f[2]/[3] is 1!f[1]/[2].!i@&&", 8},
        // Wrong 1 is 3/6 reduced; wrong 4 is 5 + 3 whichever the sign, left unreduced.
        {"two and a half, moved up", "QARI16", {1, 2, 2}, {P, P, P, P},
         "!iState the reciprocal of  2!f[1]/[2].!i",
         {"!f[1]/[2]", "!f[2]/[6]", "!f[2]/[5]", "!f[2]/[7]", "!f[2]/[8]"},
         "2!f[1]/[2] = !f[5]/[2]@&!iSo, the reciprocal is !f[2]/[5].!i@&&", 10},
        {"two and a half, moved down", "QARI16", {1, 2, 2}, {M, M, M, M},
         "!iState the reciprocal of  2!f[1]/[2].!i",
         {"!f[1]/[4]", "!f[2]/[4]", "!f[2]/[5]", "!f[2]/[3]", "!f[2]/[8]"},
         "2!f[1]/[2] = !f[5]/[2]@&!iSo, the reciprocal is !f[2]/[5].!i@&&", 10},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(e.code), 1, e.values, Kind::Interactive, e.script);
        EXPECT_EQ(o.question, Framed(e.question));
        EXPECT_EQ(o.choices, e.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        EXPECT_EQ(o.x, e.choices[2]);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(Working(o), e.working);
        EXPECT_EQ(o.correctDown, e.rows + 2);
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.scriptLeft, 0);
    }
}

TEST_F(ReciprocalsTest, AWrongFractionIsMarkedWrong) {
    ui.script = {Step::Wrong};
    const Outcome o = Run(QStringLiteral("QARI16"), 1, {1, 2, 2}, Kind::Interactive, {P, P, P, P});
    EXPECT_EQ(o.count, 0);
    EXPECT_TRUE(o.marking.endsWith(QStringLiteral(", is incorrect.!i"))) << o.marking.toStdString();
    EXPECT_TRUE(Working(o).endsWith(QStringLiteral("!iSo, the reciprocal is !f[2]/[5].!i@&")));
}

TEST_F(ReciprocalsTest, WorksheetsReserveTheRowsWithoutASolution) {
    const struct {
        const char* code;
        Values values;
    } cases[] = {{"QARI14", {5}}, {"QARI15", {3, 8}}, {"QARI15", {1, 2}}, {"QARI16", {1, 2, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), 1, c.values, Kind::Worksheet);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
        EXPECT_GT(o.correctDown, 0);
    }
}

} // namespace
