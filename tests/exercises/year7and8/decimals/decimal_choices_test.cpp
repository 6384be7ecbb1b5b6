// The choices of the decimal questions through the real question cycle, with the random
// signs scripted: the five texts A to E (the correct one at C, the wrong ones in order at
// A, B, D and E), and the text the marking compares with.
#include "DecimalsTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8DecimalsTest;

namespace {

// Short names keep a row's whole sign script readable in one line; a script can also hold other
// numbers, like the 0.5 that ends the repeated-value row.
const double P = kPlus, M = kMinus;

// One table row: the question to run, the values given to it, the scripted draws and the five
// texts they must lead to.
struct ChoiceCase {
    const char* name;
    const char* code;
    int item;
    Values values;
    // Draws are taken in order and Check wants none left over, so a row lists exactly as many as
    // its question uses: four signs as a rule, and a fifth number where a repeated wrong value has
    // to be replaced.
    QVector<double> script;
    // In the order A to E, so the correct text is at index 2 and wrong values 1 to 4 are at
    // indexes 0, 1, 3 and 4.
    QStringList choices;
};

class DecimalChoicesTest : public Fixture {
  protected:
    // Runs one row in a new session and compares the five texts as exact strings, so 12.00 and 12
    // count as different.
    void Check(const ChoiceCase& c) {
        SCOPED_TRACE(c.name);
        Fresh();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive, c.script);
        EXPECT_EQ(o.choices, c.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        // After the whole cycle x is the display text of choice C, with its currency sign or unit,
        // as in $12.35, and not a bare number.
        EXPECT_EQ(o.x, c.choices[2]);
        EXPECT_EQ(o.marking, kCorrectLine);
        // A draw left over would mean that the question took fewer random numbers than the row
        // assumes.
        EXPECT_EQ(o.scriptLeft, 0);
    }
};

// Wrong value n lies n steps from the answer, on the side its sign gives. In the first row the
// answer is 1.35 and the step 0.1: the signs - + - give 1.25, 1.55 and 1.05, while the fourth,
// 0.95, would be below 1 and so goes up to 1.75. The step belongs to the item and not to the
// answer's last digit: item 12 moves 0.617 by 0.1.
TEST_F(DecimalChoicesTest, ProductsAreStepsOfTheLastPlaceAway) {
    // clang-format off
    const ChoiceCase table[] = {
        {"item 3, signs - + - -", "QDEC14", 3, {45, 3}, {M, P, M, M}, {"1.25", "1.55", "1.35", "1.05", "1.75"}},
        {"item 3, signs + - - +", "QDEC14", 3, {45, 3}, {P, M, M, P}, {"1.45", "1.15", "1.35", "1.05", "1.75"}},
        {"item 12 steps by 0.1", "QDEC14", 12, {1234, 5}, {P, P, P, P}, {"0.717", "0.817", "0.617", "0.917", "1.017"}},
        {"item 13 steps by 1", "QDEC14", 13, {234, 56}, {P, P, P, P}, {"14.104", "15.104", "13.104", "16.104",
                                                                        "17.104"}},
        {"item 18 steps by 1", "QDEC14", 18, {1234, 45}, {M, M, M, M}, {"54.53", "53.53", "55.53", "52.53", "51.53"}},
        {"item 19 steps by 0.001", "QDEC14", 19, {123, 4}, {P, P, P, P},
         {"0.00592", "0.00692", "0.00492", "0.00792", "0.00892"}},
        {"item 22 steps by 0.01", "QDEC14", 22, {123, 45}, {P, P, P, P},
         {"0.5635", "0.5735", "0.5535", "0.5835", "0.5935"}},
        {"item 26 steps by 0.1", "QDEC14", 26, {1234, 5}, {P, P, P, P}, {"0.717", "0.817", "0.617", "0.917", "1.017"}},
        {"item 27 steps by 1", "QDEC14", 27, {123, 45}, {P, P, P, P}, {"6.535", "7.535", "5.535", "8.535", "9.535"}},
        {"item 28 steps by 1", "QDEC14", 28, {1234, 45}, {M, M, M, M}, {"54.53", "53.53", "55.53", "52.53", "51.53"}},
        {"item 29 steps by 0.001", "QDEC14", 29, {123, 4}, {P, P, P, P},
         {"0.00592", "0.00692", "0.00492", "0.00792", "0.00892"}},
        {"item 30 steps by 0.01", "QDEC14", 30, {123, 45}, {P, P, P, P},
         {"0.5635", "0.5735", "0.5535", "0.5835", "0.5935"}},
    };
    // clang-format on
    for (const ChoiceCase& c : table)
        Check(c);
}

// The step is 0.20. In the first row 2.50 x 4.94 = 12.35, and the signs - + - + give 12.15, 12.75,
// 11.75 and 13.15. In the last row 1.50 x 1.01 = 1.515 rounds to 1.52; three and four steps down
// would be 0.92 and 0.72, so these two go up to 2.12 and 2.32.
TEST_F(DecimalChoicesTest, AmountsAreTwentyCentsApartWithTwoDecimals) {
    // clang-format off
    const ChoiceCase cases[] = {
        {"signs - + - +", "QDEC15", 2, {250, 494, 3, 1}, {M, P, M, P},
         {"$12.15", "$12.75", "$12.35", "$11.75", "$13.15"}},
        {"whole dollars keep their cents", "QDEC15", 2, {250, 152, 3, 1}, {P, P, P, P},
         {"$4.00", "$4.20", "$3.80", "$4.40", "$4.60"}},
        {"a cost rounded half up; wrong values below 1 go up", "QDEC15", 3, {150, 101, 3, 1}, {M, M, M, M},
         {"$1.32", "$1.12", "$1.52", "$2.12", "$2.32"}},
    };
    // clang-format on
    for (const ChoiceCase& c : cases)
        Check(c);
}

// The first value is the quotient itself, so it is also choice C. In these rows a third value of 1
// goes with steps of 1, and 2 with steps of 10. The small quotient 2 shows the limit: one step
// down gives 1, which stays, but 0, -1 and -2 are below 1 and become 4, 5 and 6.
TEST_F(DecimalChoicesTest, QuotientsStepByOneOrByTen) {
    // clang-format off
    const ChoiceCase cases[] = {
        {"item 12 steps by 1", "QDEC20", 12, {150, 4, 1}, {P, P, P, P}, {"151", "152", "150", "153", "154"}},
        {"item 13 steps by 10", "QDEC20", 13, {150, 4, 2}, {P, M, P, M}, {"160", "130", "150", "180", "110"}},
        {"item 15 steps by 10", "QDEC20", 15, {990, 9, 2}, {P, P, P, P}, {"1000", "1010", "990", "1020", "1030"}},
        {"item 16 steps by 1", "QDEC20", 16, {45, 6, 1}, {M, M, M, M}, {"44", "43", "45", "42", "41"}},
        {"item 17 steps by 1", "QDEC20", 17, {150, 4, 1}, {P, P, P, P}, {"151", "152", "150", "153", "154"}},
        {"item 18 steps by 10", "QDEC20", 18, {150, 4, 2}, {P, P, P, P}, {"160", "170", "150", "180", "190"}},
        {"item 21 steps by 10", "QDEC20", 21, {150, 4, 2}, {P, P, P, P}, {"160", "170", "150", "180", "190"}},
        {"a small quotient: wrong values below 1 go up", "QDEC20", 1, {2, 5, 1}, {M, M, M, M}, {"1", "4", "2", "5", "6"}},
    };
    // clang-format on
    for (const ChoiceCase& c : cases)
        Check(c);
}

// The first random sign chooses the wrong number of places; the next three the sides of
// wrong 1, wrong 2 and wrong 4.
TEST_F(DecimalChoicesTest, RoundedValuesNearTheAnswerAndToOtherPlaces) {
    // clang-format off
    const ChoiceCase cases[] = {
        {"centimetres to 1 place: the other places are always 0", "QDEC21", 6, {2347, 1, 2, 0, 1}, {P, M, P, M},
         {"23.4!i cm!i", "23.7!i cm!i", "23.5!i cm!i", "23!i cm!i", "22!i cm!i"}},
        {"the same with the other first sign", "QDEC21", 6, {2347, 1, 2, 0, 1}, {M, P, M, P},
         {"23.6!i cm!i", "23.3!i cm!i", "23.5!i cm!i", "23!i cm!i", "24!i cm!i"}},
        {"to the nearest integer: the other places are always 1", "QDEC21", 3, {456789, 0, 4, 0, 3}, {M, M, M, M},
         {"45!i km!i", "44!i km!i", "46!i km!i", "45.7!i km!i", "45.6!i km!i"}},
        {"to 3 places: the other places are always 2", "QDEC21", 3, {456789, 3, 4, 0, 3}, {P, M, P, P},
         {"45.678!i km!i", "45.681!i km!i", "45.679!i km!i", "45.68!i km!i", "45.69!i km!i"}},
        {"trailing zeros only on the correct text", "QDEC21", 8, {120001, 2, 4, 0, 3}, {M, P, P, P},
         {"12.01!i km!i", "12.02!i km!i", "12.00!i km!i", "12!i km!i", "12.1!i km!i"}},
        {"a repeated wrong value becomes a whole number", "QDEC21", 3, {456789, 3, 4, 0, 3}, {P, P, P, P, 0.5},
         {"45.68!i km!i", "45.681!i km!i", "45.679!i km!i", "7!i km!i", "45.69!i km!i"}},
        {"recurring: one place fewer", "QDEC22", 5, {11, 5, 2}, {M, M, M, M}, {"0.46", "0.47", "0.45", "0.5", "0.6"}},
        {"recurring: one place more", "QDEC22", 5, {11, 5, 2}, {P, P, P, P}, {"0.46", "0.47", "0.45", "0.455", "0.456"}},
        {"recurring: never fewer than 1 place", "QDEC22", 1, {3, 2, 1}, {M, M, M, M}, {"0.8", "0.9", "0.7", "0.67", "0.68"}},
        {"recurring above 1: wrong values below too", "QDEC22", 4, {9, 17, 3}, {M, M, M, M},
         {"1.888", "1.887", "1.889", "1.89", "1.88"}},
    };
    // clang-format on
    for (const ChoiceCase& c : cases)
        Check(c);
}

} // namespace
