// The four operations on two mixed numbers, and on the same values as improper
// fractions: worked examples from given values through the real question cycle.
#include "FractionTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8FractionTest;

namespace {

// Puts given values and given random draws for the four operations through the question cycle and
// compares the question, choices, working and rows that come out. The table tests hand their rows
// to RunExamples; the later ones call Run themselves, because they compare two runs or look at
// what a run leaves behind. Those leftovers sit in the shared AlgebraCompKestal object, so they
// have to be read before the next run writes to it.
class FractionOperationsTest : public Fixture {};

// Both lists stop at 12, the first multiple that 4 and 6 share and the LCM in the next line of the
// working. Denominators with another LCM need lists of another length: those of 3 and 2 stop at 6.
const QString kMultiplesNote4And6 = QStringLiteral(
    "#1#{1!iMultiples of 4 are:  4, 8, 12, ...!i#}1#2#{1!iMultiples of 6 are:  6, 12, ...!i#}1");

// The expected rows follow the steps of the working. 2 1/4 + 3 5/6 becomes 9/4 + 23/6, then 27/12
// + 46/12 = 73/12 = 6 1/12, and takes 18. Improper fractions save the 2 rows of the conversion, so
// 7/3 + 7/2 takes 16. Equal denominators skip the LCM step, so 2 1/2 + 3 1/2 takes 13 and 7/3 +
// 14/3 takes 11.
TEST_F(FractionOperationsTest, Addition) {
    RunExamples({
        {"mixed numbers over a common denominator",
         "QARI11",
         {.y = 1, .z = 4, .u = 2, .v = 5, .w = 6, .t = 3},
         {M, P, P, M, M},
         "!iSimplify 2!f[1]/[4] + 3!f[5]/[6]!i.",
         {"6", "6!f[1]/[4]", "6!f[1]/[12]", "6!f[5]/[12]", "5!f[2]/[13]"},
         "2!f[1]/[4] + 3!f[5]/[6]& = !f[9]/[4] + !f[23]/[6]" + kMultiplesNote4And6 +
             "& = !f[3#m9]/[12] + !f[2#m23]/[12]#{2!i!tLCM = 12, !f[12]/[4] = 3, !f[12]/[6] = 2!i#}2"
             "& = !f[27]/[12] + !f[46]/[12]& = !f[73]/[12]& = 6!f[1]/[12]@&&",
         18},
        {"improper fractions: no line of improper fractions",
         "QARI20",
         {.y = 1, .z = 3, .u = 2, .v = 1, .w = 2, .t = 3},
         {M, P, M, P, P},
         "!iSimplify !f[7]/[3] + !f[7]/[2]!i.",
         {"5!f[2]/[3]", "6!f[1]/[6]", "5!f[5]/[6]", "5!f[1]/[6]", "6!f[6]/[7]"},
         "!f[7]/[3] + !f[7]/[2]#1#{1!iMultiples of 3 are:  3, 6, ...!i#}1#2#{1!iMultiples of 2 are:  2, 4, "
         "6, "
         "...!i#}1& = !f[2#m7]/[6] + !f[3#m7]/[6]#{2!i!tLCM = 6, !f[6]/[3] = 2, !f[6]/[2] = 3!i#}2"
         "& = !f[14]/[6] + !f[21]/[6]& = !f[35]/[6]& = 5!f[5]/[6]@&&",
         16},
        {"the fractional part reduces; one denominator a multiple of the other",
         "QARI11",
         {.y = 1, .z = 2, .u = 2, .v = 1, .w = 6, .t = 3},
         {P, P, M, M, P},
         "!iSimplify 2!f[1]/[2] + 3!f[1]/[6]!i.",
         {"5!f[5]/[6]", "6", "5!f[2]/[3]", "5", "4!f[5]/[7]"},
         "2!f[1]/[2] + 3!f[1]/[6]& = !f[5]/[2] + !f[19]/[6]#1#{1!iMultiples of 2 are:  2, 4, 6, "
         "...!i#}1#2#{1!i"
         "Multiples of 6 are:  6, ...!i#}1& = !f[3#m5]/[6] + !f[1#m19]/[6]#{2!i!tLCM = 6, !f[6]/[2] = 3, "
         "!f[6]/[6] = 1!i#}2& = !f[15]/[6] + !f[19]/[6]& = !f[34]/[6]& = 5!f[2]/[3]@&&",
         18},
        {"a whole sum over equal denominators",
         "QARI20",
         {.y = 1, .z = 3, .u = 2, .v = 2, .w = 3, .t = 4},
         {M, M, P, P},
         "!iSimplify !f[7]/[3] + !f[14]/[3]!i.",
         {"5", "4", "7", "9", "2"},
         "!f[7]/[3] + !f[14]/[3]& = !f[21]/[3]& = 7@&&",
         11},
        {"a whole sum: a wrong number equal to x is drawn again",
         "QARI11",
         {.y = 1, .z = 2, .u = 2, .v = 1, .w = 2, .t = 3},
         {P, M, P, M, 0.5},
         "!iSimplify 2!f[1]/[2] + 3!f[1]/[2]!i.",
         {"7", "3", "6", "8", "1"},
         "2!f[1]/[2] + 3!f[1]/[2]& = !f[5]/[2] + !f[7]/[2]& = !f[12]/[2]& = 6@&&",
         13},
    });
}

// In 5 1/4 - 2 2/3 the first fraction part is the smaller one, but going through improper
// fractions avoids a borrowing step: 63/12 - 32/12 = 31/12 = 2 7/12. An answer with a fraction
// part takes one row more than a whole one: 4 1/5 - 1 3/5 takes 14 rows, the whole sum 2 1/2 + 3
// 1/2 in Addition 13.
TEST_F(FractionOperationsTest, Subtraction) {
    RunExamples({
        {"mixed numbers with a borrow",
         "QARI12",
         {.y = 1, .z = 4, .u = 5, .v = 2, .w = 3, .t = 2},
         {P, M, P, P, M},
         "!iSimplify 5!f[1]/[4] - 2!f[2]/[3].!i",
         {"2!f[2]/[3]", "2!f[5]/[12]", "2!f[7]/[12]", "2!f[11]/[12]", "3!f[6]/[11]"},
         "5!f[1]/[4] - 2!f[2]/[3]& = !f[21]/[4] - !f[8]/[3]#1#{1!iMultiples of 4 are:  4, 8, 12, "
         "...!i#}1#2#{1!i"
         "Multiples of 3 are:  3, 6, 9, 12, ...!i#}1& = !f[3#m21]/[12] - !f[4#m8]/[12]#{2!i!tLCM = 12, "
         "!f[12]/[4] = 3, !f[12]/[3] = 4!i#}2& = !f[63]/[12] - !f[32]/[12]& = !f[31]/[12]& = 2!f[7]/[12]@&&",
         18},
        {"equal fraction parts: a whole difference",
         "QARI21",
         {.y = 1, .z = 3, .u = 4, .v = 1, .w = 3, .t = 1},
         {M, M, M, P},
         "!iSimplify !f[13]/[3] - !f[4]/[3].!i",
         {"2", "1", "3", "6", "5"},
         "!f[13]/[3] - !f[4]/[3]& = !f[9]/[3]& = 3@&&",
         11},
        {"equal denominators with a fraction left",
         "QARI12",
         {.y = 1, .z = 5, .u = 4, .v = 3, .w = 5, .t = 1},
         {P, P, M, M, P},
         "!iSimplify 4!f[1]/[5] - 1!f[3]/[5].!i",
         {"2!f[4]/[5]", "3", "2!f[3]/[5]", "1!f[4]/[5]", "1!f[2]/[3]"},
         "4!f[1]/[5] - 1!f[3]/[5]& = !f[21]/[5] - !f[8]/[5]& = !f[13]/[5]& = 2!f[3]/[5]@&&",
         14},
    });
}

// Cancelling goes crosswise, the first numerator with the second denominator before the other
// pair. In 8/3 x 9/4, 8 and 4 are divided by 4, then 9 and 3 by 3, which leaves 2/1 x 3/1 = 6. Two
// equal numbers get the shorter note, as the 3s in 3/2 x 7/3. The marks #1 and #2 are written only
// when there are two notes, and 3/2 x 3/2, where nothing cancels, goes straight to 9/4.
TEST_F(FractionOperationsTest, Multiplication) {
    RunExamples({
        {"one cancellation, stated as the common factor",
         "QARI13",
         {.y = 1, .z = 2, .u = 1, .v = 1, .w = 3, .t = 2},
         {P, M, P, M},
         "!iSimplify 1!f[1]/[2]#m2!f[1]/[3].!i",
         {"4", "2!f[1]/[2]", "3!f[1]/[2]", "5!f[1]/[2]", "1"},
         "1!f[1]/[2]#m2!f[1]/[3]#{1!iChange to improper fractions!i#}1& = !f[3]/[2]#m!f[7]/[3]"
         "#{1!iCancel the common factor 3!i#}1& = !f[1]/[2]#m!f[7]/[1]& = !f[7]/[2]& = 3!f[1]/[2]@&&",
         16},
        {"two cancellations and a whole product",
         "QARI22",
         {.y = 1, .z = 2, .u = 1, .v = 1, .w = 3, .t = 1},
         {P, M, P, P},
         "!iSimplify !f[3]/[2]#m!f[4]/[3].!i",
         {"3", "4", "2", "5", "6"},
         "!f[3]/[2]#m!f[4]/[3]#1#{1!iCancel the common factor 3!i#}1#2#{1!iCancel by dividing 4 and 2 by the "
         "common factor 2!i#}1& = !f[1]/[1]#m!f[2]/[1]& = !f[2]/[1]& = 2@&&",
         13},
        {"nothing to cancel",
         "QARI13",
         {.y = 1, .z = 2, .u = 1, .v = 1, .w = 2, .t = 1},
         {P, P, P, M},
         "!iSimplify 1!f[1]/[2]#m1!f[1]/[2].!i",
         {"2!f[1]/[2]", "2!f[3]/[4]", "2!f[1]/[4]", "3!f[1]/[4]", "!f[1]/[2]"},
         "1!f[1]/[2]#m1!f[1]/[2]#{1!iChange to improper fractions!i#}1& = !f[3]/[2]#m!f[3]/[2]& = !f[9]/[4]"
         "& = 2!f[1]/[4]@&&",
         14},
        {"a numerator a larger multiple of the other denominator",
         "QARI13",
         {.y = 2, .z = 3, .u = 2, .v = 1, .w = 4, .t = 2},
         {M, P, M, P},
         "!iSimplify 2!f[2]/[3]#m2!f[1]/[4].!i",
         {"5", "8", "6", "3", "10"},
         "2!f[2]/[3]#m2!f[1]/[4]#{1!iChange to improper fractions!i#}1& = !f[8]/[3]#m!f[9]/[4]"
         "#1#{1!iCancel by dividing 8 and 4 by the common factor 4!i#}1#2#{1!iCancel by dividing 9 and 3 by "
         "the "
         "common factor 3!i#}1& = !f[2]/[1]#m!f[3]/[1]& = !f[6]/[1]& = 6@&&",
         15},
    });
}

// Once the second fraction is inverted, the working goes on as in Multiplication: 8/3 divided by
// 4/3 becomes 8/3 x 3/4, cancels to 2/1 x 1/1 and gives 2. A quotient below 1 ends at the
// fraction, as there is no whole part to take out: 3/2 x 3/8 = 9/16. That saves a row, so 4/3
// divided by 8/3 takes 16 where the whole quotient with the same steps takes 17.
TEST_F(FractionOperationsTest, Division) {
    RunExamples({
        {"whole quotient: both cancellations",
         "QARI17",
         {.y = 2, .z = 3, .u = 2, .v = 1, .w = 3, .t = 1},
         {P, P, P, P},
         "!iSimplify 2!f[2]/[3]#d1!f[1]/[3].!i",
         {"3", "4", "2", "5", "6"},
         "2!f[2]/[3]#d1!f[1]/[3]#{1!iChange to improper fractions!i#}1& = !f[8]/[3]#d!f[4]/[3]"
         "#{1!iChange#dto#mand invert second fraction!i#}1& = !f[8]/[3]#m!f[3]/[4]"
         "#1#{1!iCancel by dividing 8 and 4 by the common factor 4!i#}1#2#{1!iCancel the common factor 3!i#}1"
         "& = !f[2]/[1]#m!f[1]/[1]& = !f[2]/[1]& = 2@&&",
         17},
        {"improper fractions with equal numerators",
         "QARI23",
         {.y = 1, .z = 2, .u = 2, .v = 2, .w = 3, .t = 1},
         {M, P, M, P},
         "!iSimplify !f[5]/[2]#d!f[5]/[3].!i",
         {"1!f[2]/[3]", "2!f[1]/[2]", "1!f[1]/[2]", "1", "4!f[2]/[3]"},
         "!f[5]/[2]#d!f[5]/[3]#{1!iChange#dto#mand invert second fraction!i#}1& = !f[5]/[2]#m!f[3]/[5]"
         "#{1!iCancel the common factor 5!i#}1& = !f[1]/[2]#m!f[3]/[1]& = !f[3]/[2]& = 1!f[1]/[2]@&&",
         16},
        {"a quotient below 1: no whole part anywhere",
         "QARI17",
         {.y = 1, .z = 2, .u = 1, .v = 2, .w = 3, .t = 2},
         {P, P, M, M},
         "!iSimplify 1!f[1]/[2]#d2!f[2]/[3].!i",
         {"!f[10]/[17]", "!f[11]/[16]", "!f[9]/[16]", "!f[1]/[2]", "4!f[8]/[15]"},
         "1!f[1]/[2]#d2!f[2]/[3]#{1!iChange to improper fractions!i#}1& = !f[3]/[2]#d!f[8]/[3]"
         "#{1!iChange#dto#mand invert second fraction!i#}1& = !f[3]/[2]#m!f[3]/[8]& = !f[9]/[16]@&&",
         14},
        {"a unit fraction: a wrong numerator below 0 borrows a whole",
         "QARI17",
         {.y = 1, .z = 3, .u = 1, .v = 2, .w = 3, .t = 2},
         {M, M, P, M},
         "!iSimplify 1!f[1]/[3]#d2!f[2]/[3].!i",
         {"!f[2]/[3]", "-1!f[1]/[2]", "!f[1]/[2]", "1", "3!f[2]/[3]"},
         "1!f[1]/[3]#d2!f[2]/[3]#{1!iChange to improper fractions!i#}1& = !f[4]/[3]#d!f[8]/[3]"
         "#{1!iChange#dto#mand invert second fraction!i#}1& = !f[4]/[3]#m!f[3]/[8]"
         "#1#{1!iCancel by dividing 4 and 8 by the common factor 4!i#}1#2#{1!iCancel the common factor 3!i#}1"
         "& = !f[1]/[1]#m!f[1]/[2]& = !f[1]/[2]@&&",
         16},
    });
}

// The fraction code of a pair asks the same values as improper fractions: the answer, the
// numbers left for the readers and, with the same random draws, the choices are those of
// the mixed-number code.
TEST_F(FractionOperationsTest, BothCodesOfAPairGiveTheSameAnswer) {
    // None of the four results is whole: they are 5 5/6, 2 7/12, 3 1/2 and 9/16. A whole result
    // would leave AP3 and AP4 as they were, and comparing them would then say nothing about the
    // pair.
    const struct {
        const char* mixed;
        const char* fractions;
        Values values;
    } pairs[] = {
        {"QARI11", "QARI20", {.y = 1, .z = 3, .u = 2, .v = 1, .w = 2, .t = 3}},
        {"QARI12", "QARI21", {.y = 1, .z = 4, .u = 5, .v = 2, .w = 3, .t = 2}},
        {"QARI13", "QARI22", {.y = 1, .z = 2, .u = 1, .v = 1, .w = 3, .t = 2}},
        {"QARI17", "QARI23", {.y = 1, .z = 2, .u = 1, .v = 2, .w = 3, .t = 2}},
    };
    // Both codes must get the same draws, since the wrong choices depend on them. Five are as many
    // as the longest script in the tables above; draws left over are not checked here.
    const QVector<double> script = {P, M, P, M, P};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.mixed);
        auto& K = AlgebraCompKestal::P();
        NewSession();
        const Outcome mixed = Run(QString::fromLatin1(pair.mixed), 1, pair.values, Kind::Interactive, script);
        // Copied by value, because the second run writes its results into the same K. Without the
        // copy the checks below would compare K with itself.
        const int left[] = {K.q, K.IntVar1, K.IntPart1, K.IntPart2};
        const QString reduced = K.AP3 + QLatin1Char('/') + K.AP4;
        NewSession();
        const Outcome fractions =
            Run(QString::fromLatin1(pair.fractions), 1, pair.values, Kind::Interactive, script);
        EXPECT_EQ(fractions.x, mixed.x);
        EXPECT_EQ(fractions.choices, mixed.choices);
        EXPECT_EQ(K.q, left[0]);
        EXPECT_EQ(K.IntVar1, left[1]);
        EXPECT_EQ(K.IntPart1, left[2]);
        EXPECT_EQ(K.IntPart2, left[3]);
        EXPECT_EQ(K.AP3 + QLatin1Char('/') + K.AP4, reduced);
        // The same values must still be asked in two forms, 2 1/3 + 3 1/2 by one code and 7/3 +
        // 7/2 by the other.
        EXPECT_NE(fractions.question, mixed.question);
        // The mixed numbers need the extra step that changes them to improper fractions, which
        // takes 2 rows, as with 18 against 16 in Addition.
        EXPECT_EQ(mixed.correctDown, fractions.correctDown + 2);
    }
}

// A whole result leaves x an Integer, so the marking compares numbers; AP3 and AP4 keep
// what the question before left.
TEST_F(FractionOperationsTest, AWholeResultIsANumber) {
    auto& K = AlgebraCompKestal::P();
    // Marker texts that no calculation would produce: finding them again after the run shows that
    // AP3 and AP4 were not written.
    K.AP3 = QStringLiteral("kept3");
    K.AP4 = QStringLiteral("kept4");
    Run(QStringLiteral("QARI22"), 1, {.y = 1, .z = 2, .u = 1, .v = 1, .w = 3, .t = 1}, Kind::Interactive,
        {P, P, P, P});
    // 3/2 x 4/3 is the whole number 2, so x has to be numeric and not merely a text that reads 2.
    EXPECT_TRUE(K.x.IsNumeric());
    EXPECT_EQ(K.x.StringValue(), QStringLiteral("2"));
    EXPECT_EQ(K.IntPart1, 0);
    EXPECT_EQ(K.AP3, QStringLiteral("kept3"));
    EXPECT_EQ(K.AP4, QStringLiteral("kept4"));
}

// On a worksheet nothing is marked or written, and every code reserves its base rows
// whatever its working would have added or saved.
TEST_F(FractionOperationsTest, WorksheetsReserveTheBaseRows) {
    // The reserved rows do not depend on the values. 7/3 + 14/3 needs no LCM and is worked in 11
    // rows above, yet it reserves 16 here, as 2 1/4 + 3 5/6 does. Multiplication reserves 14 both
    // for 3/2 x 4/3, where two pairs cancel, and for 3/2 x 3/2, where none does.
    const struct {
        const char* code;
        Values values;
        int rows;
    } cases[] = {
        {"QARI8", {.y = 4, .z = 6, .u = 3}, 8},
        {"QARI9", {.y = 4, .z = 6, .u = 3}, 10},
        {"QARI10", {.y = 2, .z = 5, .u = 3}, 10},
        {"QARI11", {.y = 1, .z = 4, .u = 2, .v = 5, .w = 6, .t = 3}, 16},
        {"QARI20", {.y = 1, .z = 3, .u = 2, .v = 2, .w = 3, .t = 4}, 16},
        {"QARI12", {.y = 1, .z = 4, .u = 5, .v = 2, .w = 3, .t = 2}, 16},
        {"QARI13", {.y = 1, .z = 2, .u = 1, .v = 1, .w = 2, .t = 1}, 14},
        {"QARI22", {.y = 1, .z = 2, .u = 1, .v = 1, .w = 3, .t = 1}, 14},
        {"QARI17", {.y = 2, .z = 3, .u = 2, .v = 1, .w = 3, .t = 1}, 16},
        {"QARI23", {.y = 1, .z = 2, .u = 1, .v = 2, .w = 3, .t = 2}, 16},
    };
    // The difference between correctDown and the base rows, taken from the first case. The cases
    // after it must show the same difference, so the table pins the codes against each other and
    // not the height of what surrounds a question.
    int offset = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), 1, c.values, Kind::Worksheet, {P, P, P, P, P, P});
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
        EXPECT_EQ(o.count, 0);
        EXPECT_EQ(ui.answerForms, 0);
        if (offset == 0) offset = o.correctDown - c.rows;
        EXPECT_EQ(o.correctDown - c.rows, offset);
    }
}

} // namespace
