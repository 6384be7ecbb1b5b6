// Index notation, multiples and factors: worked examples through the real question cycle
// (draws -> question, choices, correct letter, working, rows), the rows on a worksheet,
// and the second column of factor pairs beside the highest common factor's working.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"

using namespace ExerciseCycle;

namespace {

struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    QVector<double> script; // the builder's random signs after the slots
    QString question;
    QStringList choices;    // A to E, the correct one at C; empty where a shared builder makes them
    QString working;
    int rows;
    QString secondColumn;   // QuesAry column 3, the factor pairs drawn beside the working
};

class IndexMultiplesTest : public Fixture {};

TEST_F(IndexMultiplesTest, WorkedExamplesThroughTheCycle) {
    const Example examples[] = {
        {"five cubed in expanded form, exponents moved up",
         "QROO18", 1, {.y = 5, .z = 3}, {kPlus, kPlus, kPlus, kPlus},
         "!iWrite 5^3^^ in expanded form.!i",
         {"5#m5#m5#m5", "5#m5#m5#m5#m5", "5#m5#m5", "5#m5#m5#m5#m5#m5", "5#m5#m5#m5#m5#m5#m5"},
         "5^3^^ = 5#m5#m5@&&", 6, {}},
        // The fourth power's fourth choice is its value; the exponents move down to 1.
        {"three to the fourth, the fourth choice a number",
         "QIND30", 2, {.y = 3, .z = 4}, {kMinus, kMinus, kMinus},
         "!iWrite 3^4^^ in expanded form.!i",
         {"3#m3#m3", "3#m3", "3#m3#m3#m3", "3", "81"},
         "3^4^^ = 3#m3#m3#m3@&&", 6, {}},
        // 6 - 2 is below the lowest exponent 2, so 6 is raised to the fourth.
        {"thirty-six in index form",
         "QROO23", 1, {.y = 36, .z = 2, .u = 6}, {kMinus, kMinus, kMinus, kPlus, kMinus},
         "!iWrite 36 in simplest index form.!i",
         {"2^3^^#m3^3^^", "2^4^^#m3^4^^", "2^2^^#m3^2^^", "5^2^^", "7^3^^"},
         "36 = 2#m2#m3#m3 = 2^2^^#m3^2^^@&&", 6, {}},
        // 9 + 1 is above the highest base 9, so the base becomes 8.
        {"eighty-one as a product of prime factors",
         "QIND32", 1, {.y = 81, .z = 2, .u = 9}, {kPlus, kPlus, kPlus, kPlus, kPlus},
         "!iWrite 81 as a product of prime factors.!i",
         {"3^6^^", "3^8^^", "3^4^^", "2^6^^", "2^9^^"},
         "81 = 3#m3#m3#m3 = 3^4^^@&&", 6, {}},
        {"one hundred and twenty with two odd primes",
         "QROO24", 1, {.y = 120}, {kPlus, kMinus, kMinus, kPlus, kMinus, kPlus, kMinus},
         "!iWrite 120 in simplest index form.!i",
         {"2^3^^#m3#m5^2^^", "2^4^^#m3^2^^", "2^3^^#m3#m5", "2^2^^#m5", "2#m3#m5"},
         "120 = 2#m2#m2#m3#m5 = 2^3^^#m3#m5@&&", 6, {}},
        // No prime repeats in 10: one equals sign. 1 - 1 is below 1, so 2's exponent rises.
        {"ten has no repeated prime",
         "QIND33", 1, {.y = 10}, {kMinus, kPlus, kMinus, kPlus, kMinus},
         "!iWrite 10 as a product of prime factors.!i",
         {"2#m5^2^^", "2^2^^", "2#m5", "2^2^^#m5", "2^3^^#m5"},
         "10 = 2#m5@&&", 6, {}},
        // A power of 2 has no odd prime: 3 enters the first two wrong answers.
        {"sixty-four gains a factor 3",
         "QROO24", 1, {.y = 64}, {kPlus, kMinus, kPlus, kPlus, kPlus},
         "!iWrite 64 in simplest index form.!i",
         {"2^6^^#m3", "2^7^^#m3", "2^6^^", "2^5^^", "2^8^^"},
         "64 = 2#m2#m2#m2#m2#m2 = 2^6^^@&&", 6, {}},
        {"first five multiples of seven",
         "QFAC36", 1, {.y = 7}, {kPlus, kMinus, kPlus, kMinus},
         "!iWhat are the first five multiples of 7?!i",
         {"7, 15, 23, 31, 39", "7, 12, 17, 22, 27", "7, 14, 21, 28, 35", "7, 17, 27, 37, 47", "7, 10, 13, 16, 19"},
         "!iThe first five multiples of 7 are 7, 14, 21, 28, 35.!i@&&", 6, {}},
        // Steps below 1 are taken upward: 1, then 4, 5 and 6.
        {"first five multiples of two",
         "QWHO18", 1, {.y = 2}, {kMinus, kMinus, kMinus, kMinus},
         "!iWhat are the first five multiples of 2?!i",
         {"2, 3, 4, 5, 6", "2, 6, 10, 14, 18", "2, 4, 6, 8, 10", "2, 7, 12, 17, 22", "2, 8, 14, 20, 26"},
         "!iThe first five multiples of 2 are 2, 4, 6, 8, 10.!i@&&", 6, {}},
        {"common multiples of four and six",
         "QFAC37", 1, {.y = 4, .z = 6}, {kPlus, kPlus, kMinus, kMinus, kPlus, kMinus, kPlus, kPlus},
         "!iFind the common multiples of 4 and 6.!i",
         {"35, 70, 105,  ...", "4, 8, 12,  ...", "12, 24, 36,  ...", "21, 42, 63,  ...", "40, 80, 120,  ..."},
         "!iMultiples of 4 are:& 4, 8, 12, 16, 20, 24, 28, 32, 36,  ...!i&"
         "!iMultiples of 6 are:& 6, 12, 18, 24, 30, 36,  ...!i&&"
         "!iSo, the common multiples of 4 and 6 are:  12, 24, 36,  ...!i&&",
         11, {}},
        {"lowest common multiple of four and six",
         "QFAC38", 1, {.y = 4, .z = 6}, {kPlus, kPlus, kPlus, kPlus},
         "!iFind the lowest common multiple of 4 and 6.!i", {},
         "!iMultiples of 4 are:& 4, 8, 12,  ...!i&@!iMultiples of 6 are:& 6, 12,  ...!i&@&"
         "!t!iLCM of 4 and 6 = 12!i@&&",
         11, {}},
        // The drawn w is replaced by the lowest common multiple of the three.
        {"lowest common multiple of two, three and four",
         "QWHO21", 1, {.y = 2, .z = 3, .u = 4, .w = 48}, {kPlus, kPlus, kPlus, kPlus},
         "!iFind the lowest common multiple of 2, 3 and 4.!i", {},
         "!iMultiples of 2 are:& 2, 4, 6, 8, 10, 12,  ...!i&@!iMultiples of 3 are:& 3, 6, 9, 12,  ...!i&@"
         "!iMultiples of 4 are:& 4, 8, 12,  ...!i&@&!t!iLCM of 2, 3 and 4 = 12!i@&&",
         13, {}},
        // 9 is square, so its last pair is 3 with 3; an empty line stands for 12's third pair.
        {"highest common factor of nine and twelve",
         "QFAC42", 1, {.y = 9, .z = 12, .v = 3}, {kPlus, kPlus, kPlus, kPlus},
         "!iFind the highest common factor of 9 and 12.!i", {},
         "9 = 1#m9& = 3#m3&@&&!t!iHCF = !i3@&&", 10,
         "#g000000000&&&&12 = 1#m12& = 2#m6& = 3#m4"},
        {"highest common factor, the first number with more pairs",
         "QTDL54", 1, {.y = 24, .z = 50, .v = 2}, {kPlus, kPlus, kPlus, kPlus},
         "!iFind the highest common factor of 24 and 50.!i", {},
         "24 = 1#m24& = 2#m12& = 3#m8& = 4#m6@&&!t!iHCF = !i2@&&", 11,
         "#g000000000&&&&50 = 1#m50& = 2#m25& = 5#m10"},
        {"highest common factor, as many pairs each",
         "QWHO23", 1, {.y = 12, .z = 18, .v = 2}, {kPlus, kPlus, kPlus, kPlus},
         "!iFind the highest common factor of 12 and 18.!i", {},
         "12 = 1#m12& = 2#m6& = 3#m4@&&!t!iHCF = !i6@&&", 10,
         "#g000000000&&&&18 = 1#m18& = 2#m9& = 3#m6"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        const bool ownChoices = !e.choices.isEmpty();
        const Outcome o = Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive,
                              ownChoices ? e.script : QVector<double>());
        EXPECT_EQ(o.question, Framed(e.question, e.item));
        if (ownChoices) {
            EXPECT_EQ(o.choices, e.choices);
            EXPECT_EQ(o.x, e.choices[2]);
            EXPECT_EQ(o.scriptLeft, 0);
        }
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(Working(o), e.working);
        EXPECT_EQ(o.correctDown, e.rows + 2);
        if (!e.secondColumn.isEmpty()) {
            EXPECT_EQ(AlgebraCompKestal::P().QuesAry(1, 3), e.secondColumn);
        }
    }
}

// The answers the list questions and the number questions are marked against.
TEST_F(IndexMultiplesTest, AnswersOfTheNumberQuestions) {
    const struct {
        const char* code;
        Values values;
        const char* x;
    } cases[] = {
        {"QFAC38", {.y = 5, .z = 7}, "35"},
        {"QFAC38", {.y = 4, .z = 12}, "12"},
        {"QFAC39", {.y = 4, .z = 6, .u = 12, .w = 48}, "12"},
        {"QFAC42", {.y = 36, .z = 84, .v = 2}, "12"},
        {"QFAC37", {.y = 3, .z = 9}, "9, 18, 27,  ..."},
        {"QFAC36", {.y = 20}, "20, 40, 60, 80, 100"},
        {"QROO23", {.y = 16, .z = 2, .u = 4}, "2^4^^"},
        {"QROO24", {.y = 3872}, "2^5^^#m11^2^^"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), 11, c.values, CycleTest::Kind::Interactive,
                              QVector<double>(12, kPlus));
        EXPECT_EQ(o.x, QString::fromLatin1(c.x));
        EXPECT_EQ(o.count, 1);
        if (QString::fromLatin1(c.code) == QStringLiteral("QFAC42")) {
            EXPECT_EQ(AlgebraCompKestal::P().r, 12);
        }
        if (QString::fromLatin1(c.code) == QStringLiteral("QFAC39")) {
            EXPECT_EQ(AlgebraCompKestal::P().w, 12);
        }
    }
}

// On a worksheet nothing is marked or written, and the rows reserved are the answer's
// rows less the worksheet's own reduction; the factor pairs are not laid out at all.
TEST_F(IndexMultiplesTest, WorksheetsWriteNoWorking) {
    const struct {
        const char* code;
        Values values;
        int rows;
    } cases[] = {
        {"QROO18", {.y = 5, .z = 3}, 6},
        {"QROO23", {.y = 36, .z = 2, .u = 6}, 6},
        {"QFAC36", {.y = 7}, 6},
        {"QFAC37", {.y = 4, .z = 6}, 11},
        {"QFAC38", {.y = 4, .z = 6}, 11},
        {"QFAC39", {.y = 2, .z = 3, .u = 4, .w = 12}, 13},
        {"QFAC42", {.y = 9, .z = 12, .v = 3}, 7},
    };
    int reduction = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        const int interactiveRows = Run(QString::fromLatin1(c.code), 1, c.values, CycleTest::Kind::Interactive,
                                        QVector<double>(12, kPlus))
                                        .correctDown;
        NewSession();
        auto& K = AlgebraCompKestal::P();
        K.Adjdown = 5;
        K.AP7 = QStringLiteral("left over");
        const Outcome o =
            Run(QString::fromLatin1(c.code), 1, c.values, CycleTest::Kind::Worksheet, QVector<double>(12, kPlus));
        EXPECT_EQ(o.count, 0);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
        // The worksheet's rows: the answer's own rows, with no extra for factor pairs.
        if (reduction < 0) reduction = c.rows + 2 - o.correctDown;
        EXPECT_EQ(o.correctDown, c.rows + 2 - reduction);
        if (QString::fromLatin1(c.code) == QStringLiteral("QFAC42")) {
            EXPECT_TRUE(K.AP7.isEmpty());
            EXPECT_EQ(K.Adjdown, 0);
            EXPECT_GT(interactiveRows, o.correctDown);
        }
    }
}

// On the solutions of a worksheet the column of factor pairs starts two lines lower
// rather than four.
TEST_F(IndexMultiplesTest, SolutionSheetsStartTheFactorPairsHigher) {
    Run(QStringLiteral("QFAC42"), 1, {.y = 9, .z = 12, .v = 3}, CycleTest::Kind::WorksheetWithSolutions,
        QVector<double>(12, kPlus));
    EXPECT_EQ(AlgebraCompKestal::P().QuesAry(1, 3), QStringLiteral("#g000000000&&12 = 1#m12& = 2#m6& = 3#m4"));
}

// A wrong pick is marked wrong; the working still ends with the right factorisation,
// worked out from the number rather than from the choice text.
TEST_F(IndexMultiplesTest, AWrongChoiceIsMarkedWrong) {
    ui.script = {Step::Wrong};
    const Outcome o = Run(QStringLiteral("QROO23"), 1, {.y = 216, .z = 3, .u = 6}, CycleTest::Kind::Interactive,
                          QVector<double>(5, kPlus));
    EXPECT_EQ(o.count, 0);
    EXPECT_TRUE(o.marking.startsWith(QStringLiteral("!iYour answer, !i"))) << o.marking.toStdString();
    EXPECT_TRUE(o.solution.contains(QStringLiteral("216 = 2#m2#m2#m3#m3#m3 = 2^3^^#m3^3^^@&&")));
}

} // namespace
