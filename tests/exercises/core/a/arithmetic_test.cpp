// All factors, squares, the prime among five numbers and products of primes: worked
// examples from given values through the question cycle.
#include "CoreATestSupport.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

#include <cmath>

using namespace CoreA;

namespace {

// Runs given values through the question cycle with Ask or Make and checks the Outcome that comes
// back: question, choices, solution and row count. The framework runs SetUp once per test, so the
// table-driven tests call it again before each case. Solved takes the question and the marking
// line from the same Outcome, so a solution check covers the working and the heading, while those
// two parts need checks of their own. Choices are compared sorted or as a set, because their slots
// are not part of the expectation.
class ArithmeticTest : public Fixture {};

// --- All factors -----------------------------------------------------------------------

struct FactorCase {
    const char* name;
    int y;
    QStringList choices; // correct first
    QString working;
    // Rows before the fixed 2 is added. The three cases fit 7 plus one row per factor pair: 12 has
    // three pairs and 10 rows, 49 has two and 9, 13 has one and 8.
    int rows;
};

TEST_F(ArithmeticTest, AllFactorsOfANumber) {
    // The cases differ in how many wrong lists the number can supply. 12 has enough factors for
    // altered lists, while 13 and 49 run short and are filled up with fixed phrases. The root of
    // 49 stands twice in its pair 7#m7 but once in the list 1, 7, 49.
    const FactorCase cases[] = {
        {"twelve",
         12,
         {"1, 2, 3, 4, 6, 12", "1", "12", "1, 2, 4, 5, 6, 12", "1, 2, 4, 6, 7, 12"},
         "12 = 1#m12& = 2#m6& = 3#m4&@&!iSo, the factors of 12 are 1, 2, 3, 4, 6, 12.!i@&&",
         10},
        {"a prime",
         13,
         {"1, 13", "1", "13", "!iNo factors!i", "!iNone of the above!i"},
         "13 = 1#m13&@&!iSo, the factors of 13 are 1, 13.!i@&&",
         8},
        {"the square of a prime",
         49,
         {"1, 7, 49", "1", "49", "1, 49", "!iNone of the above!i"},
         "49 = 1#m49& = 7#m7&@&!iSo, the factors of 49 are 1, 7, 49.!i@&&",
         9},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The inner braces fill Values from its first field, so just y is given and the other
        // numbers stay 0.
        const Outcome o = Ask({QStringLiteral("QFAC40"), 1, {c.y}});
        EXPECT_EQ(o.question, Framed(QStringLiteral("!iIdentify all factors of %1.!i").arg(c.y)));
        EXPECT_EQ(o.correct, c.choices[0]);
        // The marking compares x as text, so x has to equal the correct choice character for
        // character, commas and spaces included.
        EXPECT_EQ(o.x, c.choices[0]);
        EXPECT_EQ(Sorted(o.choices), Sorted(c.choices));
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(o.solution, Solved(o, c.working));
        EXPECT_EQ(o.correctDown, c.rows + 2);
    }
}

// --- Squares -----------------------------------------------------------------------------

bool IsSquareOfOneOf(const QString& text, int from, int to, int except) {
    // Both ends of the range count, and the comparison is between texts. With 3, 11 and 7 it
    // accepts 9, 16, 25, 36, 64, 81, 100 and 121, but not 49.
    for (int n = from; n <= to; ++n)
        if (n != except && text == fw::CStr(n * n)) return true;
    return false;
}

TEST_F(ArithmeticTest, SquareOfANumber) {
    struct Case {
        const char* name;
        QString code;
        int y;
        QString question;
        QString working;
    } cases[] = {
        {"find the square", "QROO8", 7, "!iFind the square of 7.!i", "7^2^^ = 7#m7& = 49@&&"},
        {"calculate with a raised 2", "QROO15", 7, "!iCalculate 7^2^^.!i", "7^2^^ = 7#m7& = 49@&&"},
        {"a negative number in brackets", "QROO9", -7, "!iFind the square of -7.!i",
         "(-7)^2^^ = -7#m-7& = 49@&&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Outcome o = Ask({c.code, 1, {c.y}});
        EXPECT_EQ(o.question, Framed(c.question));
        EXPECT_EQ(o.correct, QStringLiteral("49"));
        EXPECT_EQ(o.x, QStringLiteral("49"));
        // A set drops repeats, so size 5 means that no two slots show the same text.
        EXPECT_EQ(QSet<QString>(o.choices.begin(), o.choices.end()).size(), 5);
        for (const QString& choice : o.choices)
            if (choice != o.correct) {
                // Wrong choices must be squares of numbers at most 4 away from 7. The same range
                // serves -7, since the sign disappears on squaring.
                EXPECT_TRUE(IsSquareOfOneOf(choice, 3, 11, 7)) << choice.toStdString();
            }
        EXPECT_EQ(o.solution, Solved(o, c.working));
        EXPECT_EQ(o.correctDown, 7 + 2);
    }
}

TEST_F(ArithmeticTest, SquareOfOneTakesTheNumbersAboveIt) {
    const Outcome o = Ask({QStringLiteral("QROO8"), 1, {1}});
    // Numbers below 1 are not used here: 2, 3, 4 and 5 give 4, 9, 16 and 25. The expected list is
    // in text order, where 16 comes before 4.
    EXPECT_EQ(Sorted(o.choices), Sorted({"1", "16", "25", "4", "9"}));
    EXPECT_EQ(o.correct, QStringLiteral("1"));
}

TEST_F(ArithmeticTest, SquareOfMinusOneHasFiveDifferentSquares) {
    // The wrong numbers stay negative, so none is the opposite of another.
    const Outcome o = Ask({QStringLiteral("QPTH16"), 1, {-1}});
    // The squares of -2, -3, -4 and -5. If 2 and -2 were both used, 4 would appear twice and fewer
    // than five different choices would remain.
    EXPECT_EQ(Sorted(o.choices), Sorted({"1", "16", "25", "4", "9"}));
    EXPECT_EQ(o.correct, QStringLiteral("1"));
}

// --- The prime among five numbers --------------------------------------------------------

const Row kPrimeRow{QStringLiteral("QFAC43"), 1, {13, 15, 22, 35, 49}};

TEST_F(ArithmeticTest, PrimeAmongFiveNumbersAnsweredWrongly) {
    // The answer is given as the text of a choice. The five numbers of the row fill y, z, u, v and
    // w, with the prime first.
    const Outcome o = Ask(kPrimeRow, QStringLiteral("15"));
    EXPECT_EQ(o.question,
              Framed(QStringLiteral("!iWhich of the numbers 13, 15, 22, 35 and 49 is a prime number?!i")));
    EXPECT_EQ(Sorted(o.choices), Sorted({"13", "15", "22", "35", "49"}));
    EXPECT_EQ(o.correct, QStringLiteral("13"));
    // The marking line lists the factors of the number that was chosen, 15, and not those of the
    // prime.
    EXPECT_EQ(o.marking,
              QStringLiteral("!iYour answer, !i15!i (factors are 1, 3, 5, 15)!i!i, is incorrect.!i"));
    EXPECT_EQ(o.solution,
              Solved(o, QStringLiteral("13!i is a prime number as its only factors are 1 and itself.!i@&&")));
    EXPECT_EQ(o.correctDown, 6 + 2);
    EXPECT_EQ(o.count, 0);
}

TEST_F(ArithmeticTest, PrimeAmongFiveNumbersAnsweredCorrectlyNamesNoFactors) {
    const Outcome o = Ask(kPrimeRow);
    EXPECT_EQ(o.marking, kCorrectLine);
    EXPECT_EQ(o.count, 1);
    // The list of the question was kept in the sorted column of the set.
    EXPECT_EQ(AlgebraCompKestal::P().ModeArray(0, 1).IntegerValue(), 5);
    // Column 1 holds the length at index 0 and the numbers in ascending order from index 1, so the
    // smallest is at 1 and the largest at 5.
    EXPECT_EQ(AlgebraCompKestal::P().ModeArray(1, 1).IntegerValue(), 13);
    EXPECT_EQ(AlgebraCompKestal::P().ModeArray(5, 1).IntegerValue(), 49);
}

TEST_F(ArithmeticTest, PrimeQuestionOnAWorksheetKeepsWorkingSpace) {
    const Outcome o = Make(kPrimeRow, CycleTest::Kind::Worksheet);
    // 6 rows, less 2 on a worksheet and 2 on every sheet, and 5 rows of working space.
    EXPECT_EQ(o.correctDown, 6 - 4 + 5 + 2);
    // Just the ending is compared, because a worksheet puts a different heading before the text
    // than Framed does.
    EXPECT_TRUE(o.question.endsWith(QStringLiteral("13, 15, 22, 35 and 49 is a prime number?!i")));
}

// --- Products of primes -------------------------------------------------------------------

struct ProductCase {
    const char* name;
    // y is the number, z how many prime factors it has, and u, v and w the primes in any order.
    // With z = 2 the value of w shows up in no expected text, as with the 5 given for 9 = 3 * 3.
    Values values;
    // Primes in ascending order with repeats as powers, whatever order they were given in: 2, 3, 2
    // becomes 2^2^^#m3.
    QString product;
    // The test compares this as the complete set of five, so an additional or missing text fails.
    QStringList expectedChoices; // present among the choices
    QString working;
    // Without the fixed 2, the cases fit 5 plus one row per step of the working: 15 takes one step
    // and 6 rows, 12 takes three and 8.
    int rows;
};

TEST_F(ArithmeticTest, NumberAsAProductOfPrimes) {
    const ProductCase cases[] = {
        {"three different primes",
         {30, 3, 2, 3, 5},
         "2#m3#m5",
         {"2#m3#m5", "1#m2#m3#m5", "1#m30", "3#m10", "5#m6"},
         "30 = 2#m15#{1!iTry the prime number 2!i#}1& = 2#m3#m5#{1!iTry the prime number 3!i#}1@&&",
         7},
        {"a repeated prime among three",
         {12, 3, 2, 3, 2},
         "2^2^^#m3",
         {"2^2^^#m3", "1#m2^2^^#m3", "1#m12", "3#m4", "2#m6"},
         "12 = 2#m6#{1!iTry the prime number 2!i#}1& = 2#m2#m3#{1!iTry the prime number 2!i#}1"
         "& = 2^2^^#m3#{1!iWrite it using powers!i#}1@&&",
         8},
        {"two equal primes",
         {9, 2, 3, 3, 5},
         "3^2^^",
         {"3^2^^", "1#m3^2^^", "1#m9", "3, 3", "1, 3, 3"},
         "9 = 3#m3#{1!iTry the prime number 3!i#}1& = 3^2^^#{1!iWrite it using powers!i#}1@&&",
         7},
        {"two different primes",
         {15, 2, 5, 3, 7},
         "3#m5",
         {"3#m5", "1#m3#m5", "1#m15", "3, 5", "1, 3, 5"},
         "15 = 3#m5#{1!iTry the prime number 3!i#}1@&&",
         6},
    };
    for (const ProductCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Outcome o = Ask({QStringLiteral("QFAC44"), 1, c.values});
        EXPECT_EQ(o.question,
                  Framed(QStringLiteral("!iExpress %1 as a product of prime numbers.!i").arg(c.values.y)));
        EXPECT_EQ(o.correct, c.product);
        EXPECT_EQ(o.x, c.product);
        EXPECT_EQ(Sorted(o.choices), Sorted(c.expectedChoices));
        EXPECT_EQ(o.solution, Solved(o, c.working));
        EXPECT_EQ(o.correctDown, c.rows + 2);
    }
}

TEST_F(ArithmeticTest, CubeOfAPrimeReplacesTheRepeatedWrongProduct) {
    const Outcome o = Ask({QStringLiteral("QFAC44"), 1, {8, 3, 2, 2, 2}});
    EXPECT_EQ(o.correct, QStringLiteral("2^3^^"));
    // Splitting off one prime gives 2#m4 whichever 2 is taken, so this wrong product would come up
    // twice. One copy stays and the other is replaced by a number.
    EXPECT_EQ(o.choices.count(QStringLiteral("2#m4")), 1);
    EXPECT_EQ(QSet<QString>(o.choices.begin(), o.choices.end()).size(), 5);
    // The replacement is a whole number from 1 to 12.
    int replaced = 0;
    for (const QString& choice : o.choices) {
        bool isNumber = false;
        // toInt reports failure for product texts such as 2#m4 or 1#m8, so the replacement is the
        // one choice that counts as a number.
        const int n = choice.toInt(&isNumber);
        if (isNumber) {
            ++replaced;
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 12);
        }
    }
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(o.solution,
              Solved(o, QStringLiteral("8 = 2#m4#{1!iTry the prime number 2!i#}1& = 2#m2#m2#{1!iTry "
                                       "the prime number 2!i#}1& = 2^3^^#{1!iWrite it using "
                                       "powers!i#}1@&&")));
    EXPECT_EQ(o.correctDown, 8 + 2);
}

} // namespace
