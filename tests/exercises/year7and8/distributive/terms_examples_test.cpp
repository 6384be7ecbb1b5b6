// Pronumerals, a number times a pronumeral or a term, coefficients, products of
// pronumerals and terms, and a term divided by a number: worked examples through the real
// question cycle.
#include "DistributiveTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace DistributiveTest;

namespace {

const QString kPerimeter = QStringLiteral(
    "!iState a suitable pronumeral to represent the measurement of the perimeter of a rectangle (capital letter).!i");

class TermsTest : public Fixture {};

// Draws come four to a pass, one for each wrong letter, and 0.0, 0.05, 0.1, 0.15 and 0.2 select a,
// b, c, d and e. A pass that repeats a letter or gives the answer is dropped whole. In the volume
// example the first pass holds V, the second holds A twice, and the third gives A, B, C and D. The
// note "(capital letter)" belongs to the question and is absent from the working.
TEST_F(TermsTest, APronumeralForAMeasurement) {
    CheckAll({
        {"capital letter: four other capitals", "QTDL24", 1, {.y = 1}, {0.0, 0.05, 0.1, 0.15}, kPerimeter,
         {"A", "B", "P", "C", "D"}, "!iUse !iP!i to represent the perimeter of a rectangle.!i@&&", 6},
        {"letters that repeat the answer or each other are drawn again", "QTDL24", 5, {.y = 5},
         {0.8, 0.0, 0.05, 0.1, 0.0, 0.0, 0.05, 0.1, 0.0, 0.05, 0.1, 0.15},
         "!iState a suitable pronumeral to represent the measurement of the volume of a box (capital letter).!i",
         {"A", "B", "V", "C", "D"}, "!iUse !iV!i to represent the volume of a box.!i@&&", 6},
        {"small letter: the description is used whole", "QTDL24", 6, {.y = 6}, {0.0, 0.1, 0.15, 0.2},
         "!iState a suitable pronumeral to represent the measurement of the base of a triangle.!i",
         {"a", "c", "b", "d", "e"}, "!iUse !ib!i to represent the base of a triangle.!i@&&", 6},
        {"a letter no draw can give", "QTDL24", 12, {.y = 12}, {0.0, 0.05, 0.1, 0.15},
         "!iState a suitable pronumeral to represent the measurement of the length of a pendulum.!i",
         {"a", "b", "l", "c", "d"}, "!iUse !il!i to represent the length of a pendulum.!i@&&", 6},
    });
}

TEST_F(TermsTest, ThePronumeralChoicesLeaveTheQuestionTextWhole) {
    NewSession();
    Run(QStringLiteral("QTDL24"), 1, {.y = 1}, CycleTest::Kind::Worksheet, {0.0, 0.05, 0.1, 0.15});
    const auto& K = AlgebraCompKestal::P();
    // On a worksheet nothing shortens the description.
    EXPECT_EQ(K.AP1, QStringLiteral("perimeter of a rectangle (capital letter)"));
    // The answer is held in x as text here, unlike the coefficient question, where x is a number.
    EXPECT_EQ(K.x.StringValue(), QStringLiteral("P"));
}

// The empty scripts show that these choices need no random draw. The fourth choice depends on the
// order of the factors: a sum, 7 + a, when the number comes first, and the reversed product, a7,
// when the letter does.
TEST_F(TermsTest, ANumberTimesAPronumeral) {
    CheckAll({
        {"number first", "QTDL25", 1, {.y = 7, .letters = Letters({"a"})}, {},
         "!iWrite !i7#ma!i in simpler form.!i", {"7", "a", "7a", "7 + a", "!f[7]/[a]"}, "7#ma = 7a@&&", 6},
        {"letter first", "QTDL26", 1, {.y = 7, .letters = Letters({"a"})}, {},
         "!iWrite !ia#m7!i in simpler form.!i", {"7", "a", "7a", "a7", "!f[a]/[7]"}, "a#m7 = 7a@&&", 6},
        {"three digits", "QTDL25", 9, {.y = 120, .letters = Letters({"z"})}, {},
         "!iWrite !i120#mz!i in simpler form.!i", {"120", "z", "120z", "120 + z", "!f[120]/[z]"},
         "120#mz = 120z@&&", 6},
    });
}

// Each draw d gives 1 + floor(120d), so 0.0, 0.5, 0.25 and 0.75 become 1, 61, 31 and 91.
TEST_F(TermsTest, TheCoefficientOfX) {
    // Four different whole numbers from 1 to 120 beside the coefficient; x stays a number.
    Check({"coefficient", "QTDL27", 1, {.y = 35}, {0.0, 0.5, 0.25, 0.75},
           "!iState the coefficient of !ix!i in 35!ix.", {"1", "61", "35", "31", "91"},
           "!iThe coefficient of !ix!i is 35.!i@&&", 6});
    EXPECT_TRUE(AlgebraCompKestal::P().x.IsNumeric());
}

// The first two draws are signs that move the product by one and two times the smaller number: for
// 3 and 4 that is 12 + 3 = 15 and 12 + 6 = 18. A choice that repeats an earlier one costs a
// further draw for a whole number. With 2 and 3 the second move gives 6 - 4 = 2, the same as 2k,
// so the draw 0.0 puts 1 in its place.
TEST_F(TermsTest, ANumberTimesATerm) {
    CheckAll({
        {"the products one and two of the smaller number away", "QTDL28", 1,
         {.y = 3, .z = 4, .letters = Letters({"x"})}, {P, P}, "!iSimplify !i3#m4x.",
         {"3x", "4x", "12x", "15x", "18x"}, "3#m4x = 12x@&&", 6},
        {"equal numbers: the repeated term becomes a whole number", "QTDL28", 2,
         {.y = 5, .z = 5, .letters = Letters({"x"})}, {P, P, 0.5}, "!iSimplify !i5#m5x.",
         {"5x", "7", "25x", "30x", "35x"}, "5#m5x = 25x@&&", 6},
        {"a moved product repeating the first factor", "QTDL29", 3,
         {.y = 2, .z = 3, .letters = Letters({"k"})}, {P, M, 0.0}, "!iSimplify !i2#m3k.",
         {"2k", "3k", "6k", "8k", "1"}, "2#m3k = 6k@&&", 6},
    });
}

// The answer, the sum and the fraction use alphabetical order whichever letter is drawn first;
// only the first two choices follow the drawn order. Letters drawn out of order add the step qc =
// cq, hence seven rows instead of six.
TEST_F(TermsTest, AProductOfTwoPronumerals) {
    CheckAll({
        {"drawn against the order of the list", "QTDL36", 1, {.y = 14, .z = 3, .letters = Letters({"q", "c"})}, {},
         "!iSimplify !iq#mc.", {"q", "c", "cq", "c + q", "!f[c]/[q]"}, "q#mc = qc& = cq@&&", 7},
        {"drawn in order", "QTDL36", 2, {.y = 3, .z = 14, .letters = Letters({"c", "q"})}, {},
         "!iSimplify !ic#mq.", {"c", "q", "cq", "c + q", "!f[c]/[q]"}, "c#mq = cq@&&", 6},
    });
}

TEST_F(TermsTest, AProductOfTerms) {
    // One set of values serves three items, so the change of question form comes from the item
    // number alone. The letter b appears only in item 3.
    const Values v{.y = 3, .z = 4, .u = 1, .v = 2, .letters = Letters({"a", "b"})};
    // Where one letter is involved, the wrong coefficients lie one to four times the smaller
    // number from the product. For 3 and 4 the signs plus, minus, minus, minus give 15, 6, 3 and
    // then 24, because 12 - 12 = 0 is below 1 and is taken upward.
    CheckAll({
        {"numbers and a letter", "QTDL37", 1, v, {P, M, M, M}, "!iSimplify !i3#m4#ma.",
         {"15a", "6a", "12a", "3a", "24a"}, "3#m4#ma = 12a@&&", 6},
        {"a term times a number", "QTDL37", 2, v, {P, P, P, P}, "!iSimplify !i3a#m4.",
         {"15a", "18a", "12a", "21a", "24a"}, "3a#m4 = 3#m4#ma& = 12#ma& = 12a@&&", 8},
        {"a term times a term", "QTDL37", 3, v, {P, M, M}, "!iSimplify !i3a#m4b.",
         {"12a", "15ab", "12ab", "6ab", "9b"}, "3a#m4b = 3#ma#m4#mb& = 12#ma#mb& = 12ab@&&", 8},
        {"small product: the moves below 1 go up", "QTDL37", 4, {.y = 2, .z = 2, .u = 1, .v = 2,
         .letters = Letters({"a", "b"})}, {M, M, M, M}, "!iSimplify !i2#m2#ma.",
         {"2a", "8a", "4a", "10a", "12a"}, "2#m2#ma = 4a@&&", 6},
    });
}

TEST_F(TermsTest, ATermDividedByANumber) {
    // Kept as a QString so that the plain literals on either side can be joined to it with +. It
    // fits only a common divisor of 4; the item that divides by 2 spells out its own note.
    const QString divide = QStringLiteral("#{1!iDivide the numerator and denominator by 4!i#}1");
    // In whole items y is the answer and y times z the numerator, and the wrong coefficients lie
    // 1, 2, 3 and 4 away: from 4, the last minus would give 0, so it becomes 8. In fraction items
    // y is the common factor, so 4, 3 and 5 give 12a over 20 = 3a over 5. There the numerator and
    // denominator move by 2 and 4. A numerator of 1 is accepted, but a denominator of 1 is not: 5
    // - 4 = 1 becomes 5 + 4 = 9.
    CheckAll({
        {"division sign", "QTDL42", 1, {.y = 4, .z = 3, .letters = Letters({"a"})}, {P, M, P, M},
         "!iSimplify !i12a#d3.", {"5a", "2a", "4a", "7a", "8a"}, "12a#d3 = !f[12a]/[3]& = 4a@&&", 8},
        {"the last whole item", "QTDL43", 10, {.y = 4, .z = 3, .u = 1, .letters = Letters({"a"})}, {P, M, P, M},
         "!iSimplify !i!f[12a]/[3].", {"5a", "2a", "4a", "7a", "8a"}, "!f[12a]/[3] = 4a@&&", 8},
        {"the first fraction item", "QTDL43", 11, {.y = 4, .z = 3, .u = 5, .letters = Letters({"a"})},
         {P, M, M, M}, "!iSimplify !i!f[12a]/[20].",
         {"!f[3a]/[7]", "!f[a]/[5]", "!f[3a]/[5]", "!f[7a]/[5]", "!f[3a]/[9]"},
         "!f[12a]/[20] = !f[3a]/[5]" + divide + "@&&", 8},
        {"a denominator of 2 moves up only", "QTDL43", 22, {.y = 2, .z = 3, .u = 2, .letters = Letters({"p"})},
         {M, P, P, M}, "!iSimplify !i!f[6p]/[4].",
         {"!f[3p]/[4]", "!f[5p]/[2]", "!f[3p]/[2]", "!f[7p]/[2]", "!f[3p]/[6]"},
         "!f[6p]/[4] = !f[3p]/[2]#{1!iDivide the numerator and denominator by 2!i#}1@&&", 8},
        {"a whole item above 20", "QTDL43", 21, {.y = 2, .z = 5, .u = 1, .letters = Letters({"p"})}, {P, P, P, P},
         "!iSimplify !i!f[10p]/[5].", {"3p", "4p", "2p", "5p", "6p"}, "!f[10p]/[5] = 2p@&&", 8},
    });
}

} // namespace

namespace {

// These cases call Run directly because they need a very long script, a scripted wrong answer or a
// worksheet, and check only part of the outcome.
class TermsEdgeTest : public Fixture {};

TEST_F(TermsEdgeTest, TheLetterDrawsGiveUpAfterABoundedNumberOfPasses) {
    // Every draw gives the letter a, so no pass ever holds four different letters: after
    // the bounded passes the first free letters of the list are taken.
    NewSession();
    // At four draws a pass this is enough for 1000 passes. Unused draws are not checked, so the
    // exact bound on passes is left open.
    const QVector<double> always(4000, 0.0);
    const Outcome o = Run(QStringLiteral("QTDL24"), 1, {.y = 1}, CycleTest::Kind::Interactive, always);
    // The free letters fill the four wrong places in list order, around the answer, which stays
    // third.
    EXPECT_EQ(o.choices, (QStringList{"A", "B", "P", "C", "D"}));
    EXPECT_EQ(o.count, 1);
    // The answer itself is skipped when it is among the first letters.
    NewSession();
    const Outcome b = Run(QStringLiteral("QTDL24"), 6, {.y = 6}, CycleTest::Kind::Interactive, always);
    EXPECT_EQ(b.choices, (QStringList{"a", "c", "b", "d", "e"}));
}

TEST_F(TermsEdgeTest, AWrongFractionAnswerGetsNoLineBeforeTheResponse) {
    // The response follows the working directly when the chosen text holds a fraction; a
    // wrong whole term, like a right answer, gets an empty line first.
    const struct {
        const char* name;
        int item;
        Values values;
        // The ending is what matters: one line break after a chosen fraction, two after a chosen
        // whole term.
        const char* working;
    } cases[] = {
        {"a fraction chosen", 11, {.y = 4, .z = 3, .u = 5, .letters = Letters({"a"})},
         "!f[12a]/[20] = !f[3a]/[5]#{1!iDivide the numerator and denominator by 4!i#}1@&"},
        {"a term chosen", 10, {.y = 4, .z = 3, .u = 1, .letters = Letters({"a"})}, "!f[12a]/[3] = 4a@&&"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewSession();
        ui.script = {Step::Wrong, Step::Continue};
        // Under these signs every wrong choice of item 11 is a fraction and every wrong choice of
        // item 10 a whole term, so it does not matter which wrong one is picked.
        const Outcome o = Run(QStringLiteral("QTDL43"), c.item, c.values, CycleTest::Kind::Interactive, {P, M, M, M});
        EXPECT_EQ(o.count, 0);
        EXPECT_NE(o.marking, kCorrectLine);
        EXPECT_EQ(Working(o), QString::fromLatin1(c.working));
    }
}

TEST_F(TermsEdgeTest, AWorksheetIsNeitherMarkedNorWorked) {
    // One set of values must suit all three codes. QTDL25 uses no signs, so draws may be left over
    // here.
    for (const char* code : {"QTDL25", "QTDL37", "QTDL43"}) {
        SCOPED_TRACE(code);
        NewSession();
        // A marker set before the run, so that any write to the answer text shows up as a change.
        AlgebraCompKestal::P().AnsStr = QStringLiteral("kept");
        const Outcome o = Run(QString::fromLatin1(code), 3, {.y = 4, .z = 3, .u = 1, .v = 2,
                              .letters = Letters({"a", "b"})}, CycleTest::Kind::Worksheet, {P, P, P, P});
        EXPECT_EQ(AlgebraCompKestal::P().AnsStr, QStringLiteral("kept"));
        EXPECT_EQ(o.count, 0);
        // A count of 0 would also fit a wrong answer, so this confirms that no answer was asked
        // for.
        EXPECT_EQ(ui.answerForms, 0);
    }
}

} // namespace
