// The number line and comparing questions through the real cycle: question, choices,
// correct letter, worked solution and rows, for given draws.
#include "DecimalCycle.h"

#include "DisplayWriters.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

using namespace DecimalCycle;

namespace {

// Shared by the interactive and the worksheet test, which put different text around it.
const QString kLineQuestion =
    QStringLiteral("!iWhat is the decimal number that the arrow points at in the following diagram?!i");

// The line object as the question of the first row of a set writes it.
QString Line(double first, double last, int step, int xPos) {
    // The writer is called with iLoop at 1 to match a set of one row. The old value is put back
    // because this runs after the question cycle, while the shared state is still being compared.
    auto& K = AlgebraCompKestal::P();
    const int keep = K.iLoop;
    K.iLoop = 1;
    const QString text = Objects7and8::ParamNumberLine2(first, last, step, xPos, 0, QString());
    K.iLoop = keep;
    return text;
}

// The pairs of a line object up to its vertical position, which depends on the page.
QString LineHead(const QString& object) {
    // InStr counts from 1, so the kept part ends with the Y of YPos.
    return object.left(fw::InStr(object, QStringLiteral("YPos")));
}

// y holds the digits of the left end and z the inner mark, 1 to 9, that the arrow points at. For
// item 6, y 23 and z 4 mean a line from 2.3 to 2.4 with the arrow at 2.34.
struct LineCase {
    int item, y, z;
    double first, last;
    QString answer;
    QStringList choices;
};

// Built on the fixture, so every case starts from a fresh SetUp.
class NumberLineTest : public Fixture, public ::testing::WithParamInterface<LineCase> {};

// One interactive question per case. The number in the question's heading follows the item, even
// though the set has a single row.
TEST_P(NumberLineTest, ArrowDecimalWithTheOtherMarksAsChoices) {
    const LineCase& c = GetParam();
    const Outcome o = Make({QStringLiteral("QDEC5"), c.item, {c.y, c.z}});
    EXPECT_EQ(o.question, Framed(kLineQuestion, c.item));
    EXPECT_EQ(o.x, c.answer);
    EXPECT_EQ(o.correct, c.answer);
    // An empty list means that the wrong marks may fall on either side, so the exact set can't be
    // fixed; membership and letter are still checked below.
    if (!c.choices.isEmpty()) {
        EXPECT_EQ(Sorted(o.choices), Sorted(c.choices));
    }
    EXPECT_TRUE(o.choices.contains(c.answer));
    EXPECT_EQ(o.letter, LetterOf(o.choices, c.answer));
    // The solution repeats the whole question, leaves rows for the diagram, then names the arrow's
    // value and ends with the marking text.
    EXPECT_EQ(o.solution, o.question + QStringLiteral("@&&&&&") + kHeading +
                              QStringLiteral("!iThe arrow points at ") + c.answer + QStringLiteral(".!i@&&") +
                              o.marking);
    EXPECT_EQ(o.count, 1);
    EXPECT_EQ(o.correctDown, AlgebraCompKestal::P().L9 + 2);
    // The question draws the line at 200; the solution moves it to 10.
    EXPECT_EQ(LineHead(o.graphics), LineHead(Line(c.first, c.last, c.z, 200)));
    EXPECT_EQ(LineHead(o.diagram), LineHead(Line(c.first, c.last, c.z, 10)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, NumberLineTest, ::testing::Values(
    // Tenths between whole numbers, hundredths, thousandths.
    LineCase{1, 23, 4, 23, 24, "23.4", {}},
    LineCase{6, 23, 4, 2.3, 2.4, "2.34", {}},
    LineCase{11, 237, 4, 2.37, 2.38, "2.374", {}},
    // Arrow at the last or the first inner mark: every wrong mark on the one side.
    LineCase{2, 23, 9, 23, 24, "23.9", {"23.9", "23.8", "23.7", "23.6", "23.5"}},
    LineCase{16, 5, 1, 5, 6, "5.1", {"5.1", "5.2", "5.3", "5.4", "5.5"}},
    LineCase{17, 81, 9, 8.1, 8.2, "8.19", {"8.19", "8.18", "8.17", "8.16", "8.15"}},
    LineCase{18, 981, 1, 9.81, 9.82, "9.811", {"9.811", "9.812", "9.813", "9.814", "9.815"}}));
// clang-format on

// The cases with a wrong mark to a random side list their possible choices instead.
TEST_F(Fixture, WrongMarksLieOnTheLineOneToFourStepsAway) {
    // Marks 1 and 9 are left out because they force all wrong marks to one side, which the fixed
    // cases cover.
    for (int z = 2; z <= 8; ++z) {
        SCOPED_TRACE(z);
        const Outcome o = Make({QStringLiteral("QDEC5"), 6, {23, z}});
        QStringList steps;
        // Turns a choice back into its mark: 2.34 becomes 234 - 230 = 4. Rounding removes the
        // floating point error of the product.
        for (const QString& choice : o.choices)
            steps << QString::number(qRound(choice.toDouble() * 100 - 230));
        QStringList seen = steps;
        seen.removeDuplicates();
        EXPECT_EQ(seen.size(), 5) << steps.join(' ').toStdString();
        // For each distance exactly one side may be used. With z = 2, distances 2 to 4 would reach
        // 0 or less on the left, so they must appear as 4, 5 and 6, while distance 1 may be 1 or
        // 3.
        for (int k = 1; k <= 4; ++k) {
            const bool below = steps.contains(QString::number(z - k)),
                       above = steps.contains(QString::number(z + k));
            EXPECT_TRUE(below != above) << "step " << k << ": " << steps.join(' ').toStdString();
        }
        for (const QString& s : steps)
            EXPECT_TRUE(s.toInt() >= 1 && s.toInt() <= 9) << s.toStdString();
    }
}

// Unlike the interactive form, the worksheet has the line at 10 from the start, and the question
// text ends with four row marks. No solution may reach the question row.
TEST_F(Fixture, WorksheetDrawsTheLineAtTheLeftWithRoomBelow) {
    const Outcome o = Make({QStringLiteral("QDEC5"), 1, {23, 4}}, CycleTest::Kind::Worksheet);
    EXPECT_TRUE(o.question.endsWith(kLineQuestion + QStringLiteral("&&&&"))) << o.question.toStdString();
    EXPECT_EQ(LineHead(o.diagram), LineHead(Line(23, 24, 4, 10)));
    EXPECT_EQ(fw::InStr(AlgebraCompKestal::P().QuesAry(1, 2), QStringLiteral("Solution:")), 0);
}

// The first chain pads every number to two decimals, so 5.4 stands as 5.40 and the digits can be
// compared place by place.
const QString kMarksOf5 = QStringLiteral("5.31 < 5.37 < 5.40 < 5.43 < 5.49");

// The first five values are the numbers without their point, here with two places, so 540 is 5.40.
// The sixth value picks the question: 1 asks for the largest and -1 for the smallest.
TEST_F(Fixture, LargestOfFiveWithBothChains) {
    const Outcome o = Make({QStringLiteral("QDEC6"), 1, {540, 537, 543, 549, 531, 1}});
    EXPECT_EQ(o.question, Framed(QStringLiteral(
                              "!iWhat is the largest number out of 5.4, 5.37, 5.43, 5.49 and 5.31?!i")));
    EXPECT_EQ(o.correct, QStringLiteral("5.49"));
    EXPECT_EQ(o.x, QStringLiteral("5.49"));
    EXPECT_EQ(Sorted(o.choices), Sorted({"5.31", "5.37", "5.4", "5.43", "5.49"}));
    EXPECT_EQ(o.letter, LetterOf(o.choices, QStringLiteral("5.49")));
    // Both chains are expected: the padded one, then the same order with 5.40 written as 5.4.
    EXPECT_EQ(o.solution, o.question + QStringLiteral("@&&") + kHeading + kMarksOf5 +
                              QStringLiteral("&!t5.31 < 5.37 < 5.4 < 5.43 < 5.49") +
                              QStringLiteral("@&!t!iThe largest number is 5.49.!i@&&") + o.marking);
    // The answered question counts one row more than L7, and the stored figure is always 2 above
    // the rows passed.
    EXPECT_EQ(o.correctDown, AlgebraCompKestal::P().L7 + 1 + 2);
}

// Item 5 works with three places, so 5430 is 5.43 in the question but 5.430 in the padded chain.
// The answer, 5.424, is given third and so has to be found by ordering, not by position.
TEST_F(Fixture, SmallestOfFiveIsTheFirstInOrder) {
    const Outcome o = Make({QStringLiteral("QDEC6"), 5, {5430, 5437, 5424, 5431, 5429, -1}});
    EXPECT_EQ(
        o.question,
        Framed(QStringLiteral("!iWhat is the smallest number out of 5.43, 5.437, 5.424, 5.431 and 5.429?!i"),
               5));
    EXPECT_EQ(o.correct, QStringLiteral("5.424"));
    EXPECT_EQ(Sorted(o.choices), Sorted({"5.424", "5.429", "5.43", "5.431", "5.437"}));
    EXPECT_GT(fw::InStr(o.solution, QStringLiteral("5.424 < 5.429 < 5.430 < 5.431 < 5.437&!t")), 0);
    EXPECT_GT(fw::InStr(o.solution, QStringLiteral("!iThe smallest number is 5.424.!i")), 0);
}

// With four places 30000 is exactly 3. It shows as 3.0000 in the padded chain and as a bare 3 in
// the question and the second chain, with no point left behind.
TEST_F(Fixture, WholeFirstNumberShowsWithoutPoint) {
    const Outcome o = Make({QStringLiteral("QDEC6"), 9, {30000, 29997, 30002, 30005, 30009, 1}});
    EXPECT_EQ(
        o.question,
        Framed(QStringLiteral("!iWhat is the largest number out of 3, 2.9997, 3.0002, 3.0005 and 3.0009?!i"),
               9));
    EXPECT_GT(fw::InStr(o.solution,
                        QStringLiteral("2.9997 < 3.0000 < 3.0002 < 3.0005 < 3.0009&!t2.9997 < 3 < 3.0002")),
              0)
        << o.solution.toStdString();
    EXPECT_EQ(o.correct, QStringLiteral("3.0009"));
}

// A worksheet passes the plain row count, as a question of seven rows does.
TEST_F(Fixture, WorksheetPassesTheRowsWithoutTheExtraLine) {
    const int compared =
        Make({QStringLiteral("QDEC6"), 1, {540, 537, 543, 549, 531, 1}}, CycleTest::Kind::Worksheet)
            .correctDown;
    // Each further set in one test needs its own SetUp, since the cycle works on global tables.
    SetUp();
    const int sevenRows =
        Make({QStringLiteral("QDEC11"), 1, {47, 1, 1}}, CycleTest::Kind::Worksheet).correctDown;
    EXPECT_EQ(compared, sevenRows);
    SetUp();
    const int answered = Make({QStringLiteral("QDEC11"), 1, {47, 1, 1}}).correctDown;
    // The seven-row question gives plain L7 + 2 when answered, without the additional 1 that the
    // comparing question has.
    EXPECT_EQ(answered, AlgebraCompKestal::P().L7 + 2);
}

} // namespace
