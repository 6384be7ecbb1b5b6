// Primes, highest common factor, lowest common multiple, the cancelling note, the
// wrong common-factor lists and the item-number cycle.
#include "UfNumbersFixture.h"

#include <QMap>

namespace {

// Checks the prime table, common factors and multiples, and the wrong answers built from common
// factors. Random results are pinned by scripting the numbers StartRan returns, or bounded
// statistically with the seeded generator. Several helpers also leave values in K(), such as p
// after a common-factor search and q after LCD, so these are checked next to the return value. The
// AdjCommFact tests first store factor rows in StatsArray for the question in iLoop.
struct HcfRow {
    const char* name;
    int a, b;
    int expected;
};

struct Hcf3Row {
    const char* name;
    int a, b, c;
    int expected;
};

struct LcdRow {
    const char* name;
    int a, b;
    int expected;
    // The multiplier that takes the size of b to the multiple: for 4 and 6 it is 12 / 6 = 2. It is
    // 0 when there is no answer.
    int q;
};

} // namespace

using UfPrimes = UfNumbersTest;

// Positions count from 1, so the ninth prime is 23; position 0 gives 0, and 27 is the last.
TEST_F(UfPrimes, ExactPrimesByPosition) {
    EXPECT_EQ(UF::PrimeFactor(0, true), 0);
    EXPECT_EQ(UF::PrimeFactor(1, true), 2);
    EXPECT_EQ(UF::PrimeFactor(9, true), 23);
    EXPECT_EQ(UF::PrimeFactor(18, true), 61);
    EXPECT_EQ(UF::PrimeFactor(27, true), 103);
}

// An exact position below the list gives 0, but a random pick needs at least one candidate, so a
// limit of 0 acts as 1. A limit of 99 acts as 27: 0.999 × 27 is 26.97, which selects the last
// prime.
TEST_F(UfPrimes, PositionsOutsideTheListAreClamped) {
    EXPECT_EQ(UF::PrimeFactor(-3, true), 0);
    EXPECT_EQ(UF::PrimeFactor(40, true), 103);
    script({0.0});
    EXPECT_EQ(UF::PrimeFactor(0, false), 2);
    script({0.999});
    EXPECT_EQ(UF::PrimeFactor(99, false), 103);
}

// A draw is scaled by the limit to give a position: 0.25 × 4 = 1 moves one past the first prime,
// to 3.
TEST_F(UfPrimes, RandomPrimeIsOneOfTheFirstPositionsOneDrawEach) {
    script({0.0, 0.25, 0.5, 0.9999});
    EXPECT_EQ(UF::PrimeFactor(4, false), 2);
    EXPECT_EQ(UF::PrimeFactor(4, false), 3);
    EXPECT_EQ(UF::PrimeFactor(4, false), 5);
    EXPECT_EQ(UF::PrimeFactor(4, false), 7);
    // Nothing left over and four correct results mean each call used exactly one draw.
    EXPECT_EQ(K().StartRan.ScriptRemaining(), 0);
}

// Each prime is expected 2000 times in 8000 draws with a standard deviation of about 39, so a
// margin of 300 leaves plenty of room for chance.
TEST_F(UfPrimes, RandomPrimeOfFourIsRoughlyUniform) {
    QMap<int, int> seen;
    const int draws = 8000;
    for (int k = 0; k < draws; ++k)
        ++seen[UF::PrimeFactor(4, false)];
    // QMap returns its keys in ascending order, so the list can be compared directly.
    EXPECT_EQ(seen.keys(), (QList<int>{2, 3, 5, 7}));
    for (int prime : seen.keys()) {
        SCOPED_TRACE(prime);
        EXPECT_GT(seen[prime], draws / 4 - 300);
        EXPECT_LT(seen[prime], draws / 4 + 300);
    }
}

TEST_F(UfPrimes, RandomPrimeMultipliesTwoIndependentDraws) {
    script({0.99, 0.0}); // 19 and 2
    EXPECT_EQ(UF::RandomPrime(), 38);
    script({0.99, 0.99}); // the same prime twice
    EXPECT_EQ(UF::RandomPrime(), 361);
    for (int k = 0; k < 500; ++k) {
        const int n = UF::RandomPrime();
        ASSERT_GE(n, 4);
        ASSERT_LE(n, 361);
        UF::FactorsMacro(n);
        // A product of two primes has at least three factors, even when both are the same: 4 has
        // 1, 2 and 4.
        ASSERT_GT(K().CountFactors, 2) << n << " is prime";
    }
}

// Signs are ignored and a zero argument leaves the other number as the answer. Only primes up to
// 103 are tried: 214 and 321 share 107, yet the result is 1. A prime is taken as often as it
// divides both, which gives 32 for 1024 and 32.
TEST_F(UfPrimes, SimplifyYZ) {
    const HcfRow rows[] = {
        {"common factor 6", 12, 18, 6},
        {"negative first", -12, 8, 4},
        {"both negative", -12, -18, 6},
        {"zero first", 0, 6, 6},
        {"zero second", 7, 0, 7},
        {"zero with large power of two", 0, 100, 100},
        {"ones", 1, 1, 1},
        {"coprime", 35, 12, 1},
        {"shared prime above 103 not found", 214, 321, 1},
        {"power of two", 1024, 32, 32},
        {"largest table prime", 103 * 4, 103 * 6, 206},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UF::SimplifyYZ(row.a, row.b), row.expected);
    }
}

TEST_F(UfPrimes, HighestCommonFactorLeavesPrimeTableAndCounter) {
    // A marker in the multiplicity column; the search may use the primes in column 1 but must
    // leave this value as it is.
    K().FirstFourPrimes(5, 2) = 9; // column 2 belongs to the factorisation routine
    UF::SimplifyYZ(12, 18);
    EXPECT_EQ(K().p, 28.0f);
    for (int row = 1; row <= 27; ++row)
        EXPECT_EQ(K().FirstFourPrimes(row, 1), UF::PrimeFactor(row, true)) << row;
    EXPECT_EQ(K().FirstFourPrimes(5, 2), 9);
    // Moved away from 28 so that the next check shows the three-term search setting it anew.
    K().p = 3;
    UF::SimplifyThreeTerms(6, 9, 15);
    EXPECT_EQ(K().p, 28.0f);
    EXPECT_GT(turns, 0);
}

TEST_F(UfPrimes, AllZeroArgumentsEndWithOne) {
    // Every prime divides 0 for ever; the routines answer 1 instead of looping.
    EXPECT_EQ(UF::SimplifyYZ(0, 0), 1);
    EXPECT_EQ(UF::SimplifyThreeTerms(0, 0, 0), 1);
    EXPECT_EQ(K().p, 28.0f);
}

// The largest int is itself a prime above 103, so two of them yield 1. With two zeros the answer
// for the smallest int would be 2^31, which does not fit, so the largest int is returned instead.
TEST_F(UfPrimes, ExtremeIntegersEnd) {
    EXPECT_EQ(UF::SimplifyYZ(std::numeric_limits<int>::min(), 64), 64);
    EXPECT_EQ(UF::SimplifyYZ(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()), 1);
    EXPECT_EQ(UF::SimplifyThreeTerms(std::numeric_limits<int>::min(), 0, 0), std::numeric_limits<int>::max());
}

// A factor must divide all three terms: 5 and 7 each divide 35 but not one another, so the answer
// is 1. For 8, 16 and 24 the prime 2 is taken three times.
TEST_F(UfPrimes, SimplifyThreeTerms) {
    const Hcf3Row rows[] = {
        {"common factor 3", 6, 9, 15, 3}, {"one zero", 4, 8, 0, 4},      {"two zeros", 0, 12, 0, 12},
        {"coprime triple", 5, 7, 35, 1},  {"negatives", -8, 12, -20, 4}, {"repeated prime", 8, 16, 24, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UF::SimplifyThreeTerms(row.a, row.b, row.c), row.expected);
    }
}

TEST_F(UfPrimes, LowestCommonMultiple) {
    const LcdRow rows[] = {
        {"4 and 6", 4, 6, 12, 2},
        {"coprime", 5, 7, 35, 5},
        {"one", 1, 9, 9, 1},
        {"equal", 6, 6, 6, 1},
        {"multiple", 12, 4, 12, 3},
        {"large coprime", 997, 991, 988027, 997},
        {"negative counts by size", -4, 6, 12, 2},
        {"both negative", -4, -6, 12, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UF::LCD(row.a, row.b), row.expected);
        EXPECT_EQ(K().q, row.q);
    }
}

// A zero argument has no positive common multiple. The two large numbers are neighbours and so
// share no factor, which makes their lowest common multiple their product, far beyond int.
TEST_F(UfPrimes, LowestCommonMultipleWithoutAnswerIsZero) {
    const LcdRow rows[] = {
        {"zero first", 0, 6, 0, 0},
        {"zero second", 6, 0, 0, 0},
        {"beyond Integer range", 2147483647, 2147483646, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A leftover value, to show that LCD clears q when it finds no answer.
        K().q = 99;
        EXPECT_EQ(UF::LCD(row.a, row.b), 0);
        EXPECT_EQ(K().q, 0);
    }
}

TEST_F(UfPrimes, CancelFracNote) {
    EXPECT_EQ(UF::CancelFrac(4), QStringLiteral("#{1!iDivide both numerator and denominator by 4!i#}1&"));
    EXPECT_EQ(UF::CancelFrac(-12), QStringLiteral("#{1!iDivide both numerator and denominator by -12!i#}1&"));
}

// NoModZero takes the item number from K().i and returns its remainder, with 0 replaced by the
// cycle length, so item 6 in a cycle of 3 gives 3. A cycle of 0 returns the item itself instead of
// dividing by zero, and a negative item keeps its sign, as C++ remainders do.
TEST_F(UfPrimes, ZeroTo1AndNoModZero) {
    EXPECT_EQ(UF::ZeroTo1(0), 1);
    EXPECT_EQ(UF::ZeroTo1(1), 0);
    EXPECT_EQ(UF::ZeroTo1(2), 0);
    EXPECT_EQ(UF::ZeroTo1(-1), 0);

    struct Row {
        int item, n, expected;
    };
    const Row rows[] = {{7, 3, 1}, {6, 3, 3}, {7, 0, 7}, {1, 4, 1},
                        {5, 4, 1}, {4, 4, 4}, {0, 0, 0}, {-7, 3, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("item %1 cycle %2").arg(row.item).arg(row.n).toStdString());
        K().i = row.item;
        EXPECT_EQ(UF::NoModZero(row.n), row.expected);
    }
}

// The factor rows that the common-factor question stores for question iLoop.
class UfAdjCommFact : public UfNumbersTest {
  protected:
    // Row 0 holds the number of rows; from row 1 on, column 1 is a factor and column 2 is 1 when
    // it belongs in the correct answer. Both lists must have the same length, because flags is
    // read at every index of values.
    void store(const QVector<int>& values, const QVector<int>& flags, int question = 2) {
        K().iLoop = question;
        K().StatsArray.Redim(values.size() + 2, 2, question + 1);
        K().StatsArray(0, 1, question) = int(values.size());
        for (int k = 0; k < values.size(); ++k) {
            K().StatsArray(k + 1, 1, question) = values[k];
            K().StatsArray(k + 1, 2, question) = flags[k];
        }
    }
};

// The rows are the factors of 12, flagged when they also divide 18. Each flip reverses the flag of
// the row with its number: the fourth adds 4, the fifth removes 6.
TEST_F(UfAdjCommFact, FlipsOfTwelveAndEighteen) {
    store({1, 2, 3, 4, 6, 12}, {1, 1, 1, 0, 1, 0});
    struct Row {
        const char* name;
        bool f1, f2, f3, f4, f5;
        const char* expected;
    };
    const Row rows[] = {
        {"no flips is the correct list", false, false, false, false, false, "1, 2, 3, 6"},
        {"flip2", false, true, false, false, false, "1, 3, 6"},
        {"flip4", false, false, false, true, false, "1, 2, 3, 4, 6"},
        {"flip5", false, false, false, false, true, "1, 2, 3"},
        {"flip1", true, false, false, false, false, "2, 3, 6"},
        {"flip1 and flip4", true, false, false, true, false, "2, 3, 4, 6"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UF::AdjCommFact(row.f1, row.f2, row.f3, row.f4, row.f5), QString::fromUtf8(row.expected));
    }
}

// The root 6 is stored twice but flagged once, so the list shows it once. Rows after the fifth
// have no flip and follow their stored flags.
TEST_F(UfAdjCommFact, RepeatedRootAndLaterRowsOfThirtySixAndSeventyTwo) {
    store({1, 2, 3, 4, 6, 6, 9, 12, 18, 36}, {1, 1, 1, 1, 1, 0, 1, 1, 1, 1});
    EXPECT_EQ(UF::AdjCommFact(false, false, false, false, false),
              QStringLiteral("1, 2, 3, 4, 6, 9, 12, 18, 36"));
    EXPECT_EQ(UF::AdjCommFact(false, false, false, false, true), QStringLiteral("1, 2, 3, 4, 9, 12, 18, 36"));
    EXPECT_EQ(UF::AdjCommFact(true, false, false, false, false), QStringLiteral("2, 3, 4, 6, 9, 12, 18, 36"));
}

// The first flip removes the only flagged value, leaving an empty list that a random number has to
// replace.
TEST_F(UfAdjCommFact, NoValueLeftGivesRandomNumberThatIsNotTheAnswer) {
    store({1, 2, 4, 8}, {1, 0, 0, 0}); // 8 and 15: the answer is "1"
    script({0.5});
    EXPECT_EQ(UF::AdjCommFact(true, false, false, false, false), QStringLiteral("7"));
    // A draw of 1 would repeat the correct list; the next number is taken instead.
    script({0.0});
    EXPECT_EQ(UF::AdjCommFact(true, false, false, false, false), QStringLiteral("2"));
}

TEST_F(UfAdjCommFact, FlipThatChangesNoValueNeverGivesTheAnswer) {
    // 16 and 48: the root 4 is listed twice, flagged only on its first row. Reversing
    // the second flag would list the same values as the correct answer.
    store({1, 2, 4, 4, 8, 16}, {1, 1, 1, 0, 1, 1});
    const QString correct = UF::AdjCommFact(false, false, false, false, false);
    EXPECT_EQ(correct, QStringLiteral("1, 2, 4, 8, 16"));
    // Scripts the draw for the replacement number that stands in for the unchanged list.
    script({0.0});
    const QString wrong = UF::AdjCommFact(false, false, false, true, false);
    EXPECT_NE(wrong, correct);
    EXPECT_FALSE(wrong.isEmpty());
}

TEST_F(UfAdjCommFact, FewerThanFourRowsOrNoRowsStillAnswer) {
    store({1, 3}, {1, 1});
    // The second flip drops 3; the fourth and fifth have no row to act on and are ignored.
    EXPECT_EQ(UF::AdjCommFact(false, true, false, true, true), QStringLiteral("1"));
    // Bounds of -1 leave no rows at all, not even row 0 with the count, so a random number is the
    // only possible answer.
    K().StatsArray.Redim(-1, -1, -1);
    K().iLoop = 1;
    script({0.25});
    EXPECT_EQ(UF::AdjCommFact(true, false, false, false, false), QStringLiteral("4"));
    // A stored row count beyond the array is bounded by the array.
    store({1, 2, 3, 6}, {1, 1, 0, 0});
    K().StatsArray(0, 1, 2) = 5000;
    EXPECT_EQ(UF::AdjCommFact(false, false, true, false, false), QStringLiteral("1, 2, 3"));
}
