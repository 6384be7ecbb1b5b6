// Factor lists and pairs with the two wrong lists, prime factorisation text,
// radicands, the quadratic formula, the choice transforms and the expanded decimal.
#include "UfNumbersFixture.h"

#include <cmath>

namespace {

// Checks factor lists, prime factorisation and several small number helpers. FactorsMacro returns
// nothing useful directly: it leaves its count, arrays and three texts in the shared K() state, so
// each test reads them straight after the call and before the next one overwrites them. LCM
// returns its text but also fills the second column of FirstFourPrimes and sets PowerFlag, which
// are checked as well.
QVector<int> arrayOf(const fw::Array1<int>& a) {
    return a.data();
}

// One number with everything FactorsMacro should leave behind for it. With fewer than four factors
// no wrong list is built, and both wrong texts are "1".
struct FactorRow {
    const char* name;
    int n;
    // Counts distinct factors, so 16 has 5 even though its root 4 fills two places in the pairs.
    int count;
    // Index 0 is unused and stays 0; after it come the partners two by two. For a negative number
    // the second partner carries the sign, as in 2 and -3 for -6.
    QVector<int> pairs;
    const char* ap1;
    // A wrong list swaps one true factor for a non-factor and stays in ascending order: for 12,
    // the 3 goes and 5 comes in, giving 1, 2, 4, 5, 6, 12.
    const char* ap2;
    const char* ap3;
};

} // namespace

using UfFactors = UfNumbersTest;

TEST_F(UfFactors, FactorListsPairsAndWrongLists) {
    const FactorRow rows[] = {
        {"twelve: pivot 3, non-factors 5 and 7",
         12,
         6,
         {0, 1, 12, 2, 6, 3, 4},
         "1, 2, 3, 4, 6, 12",
         "1, 2, 4, 5, 6, 12",
         "1, 2, 4, 6, 7, 12"},
        {"six: four factors, pivot 2", 6, 4, {0, 1, 6, 2, 3}, "1, 2, 3, 6", "1, 3, 4, 6", "1, 3, 5, 6"},
        {"minus six: negative partners", -6, 4, {0, 1, -6, 2, -3}, "1, 2, 3, 6", "1, 3, 4, 6", "1, 3, 5, 6"},
        {"eight", 8, 4, {0, 1, 8, 2, 4}, "1, 2, 4, 8", "1, 3, 4, 8", "1, 4, 5, 8"},
        {"sixteen: five factors, pivot 4",
         16,
         5,
         {0, 1, 16, 2, 8, 4, 4},
         "1, 2, 4, 8, 16",
         "1, 2, 5, 8, 16",
         "1, 2, 6, 8, 16"},
        {"thirty-six: the root pairs with itself",
         36,
         9,
         {0, 1, 36, 2, 18, 3, 12, 4, 9, 6, 6},
         "1, 2, 3, 4, 6, 9, 12, 18, 36",
         "1, 2, 4, 5, 6, 9, 12, 18, 36",
         "1, 2, 4, 6, 7, 9, 12, 18, 36"},
        {"ninety",
         90,
         12,
         {0, 1, 90, 2, 45, 3, 30, 5, 18, 6, 15, 9, 10},
         "1, 2, 3, 5, 6, 9, 10, 15, 18, 30, 45, 90",
         "1, 2, 4, 5, 6, 9, 10, 15, 18, 30, 45, 90",
         "1, 2, 5, 6, 7, 9, 10, 15, 18, 30, 45, 90"},
        {"nine: three factors", 9, 3, {0, 1, 9, 3, 3}, "1, 3, 9", "1", "1"},
        {"seven: prime", 7, 2, {0, 1, 7}, "1, 7", "1", "1"},
        {"one", 1, 1, {0, 1, 1}, "1", "1", "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UF::FactorsMacro(row.n);
        EXPECT_EQ(K().CountFactors, row.count);
        EXPECT_EQ(arrayOf(K().FactorsPairs), row.pairs);
        EXPECT_EQ(K().AP1, QString::fromUtf8(row.ap1));
        EXPECT_EQ(K().AP2, QString::fromUtf8(row.ap2));
        EXPECT_EQ(K().AP3, QString::fromUtf8(row.ap3));
    }
}

// Slot k holds k when k divides the number and 0 otherwise; the sign of the number is ignored.
TEST_F(UfFactors, FactorArrayMarksEveryFactor) {
    UF::FactorsMacro(12);
    EXPECT_EQ(arrayOf(K().FactorArray), (QVector<int>{0, 1, 2, 3, 4, 0, 6, 0, 0, 0, 0, 0, 12}));
    UF::FactorsMacro(-6);
    EXPECT_EQ(arrayOf(K().FactorArray), (QVector<int>{0, 1, 2, 3, 0, 0, 6}));
    EXPECT_EQ(K().q, 2);
}

// Starts at 6, the smallest number with four factors.
TEST_F(UfFactors, WrongListsNeverRepeatTheFactorList) {
    for (int n = 6; n <= 400; ++n) {
        UF::FactorsMacro(n);
        // Below four factors both wrong texts are "1", so the comparison of AP2 with AP3 would
        // fail.
        if (K().CountFactors < 4) continue;
        SCOPED_TRACE(n);
        EXPECT_NE(K().AP2, K().AP1);
        EXPECT_NE(K().AP3, K().AP1);
        EXPECT_NE(K().AP2, K().AP3);
    }
}

TEST_F(UfFactors, ZeroAndExtremeNumbersEnd) {
    UF::FactorsMacro(0);
    EXPECT_EQ(K().CountFactors, 0);
    EXPECT_EQ(arrayOf(K().FactorArray), QVector<int>{0});
    EXPECT_EQ(arrayOf(K().FactorsPairs), QVector<int>{0});
    EXPECT_EQ(K().AP1, QStringLiteral("0"));
    EXPECT_FALSE(K().AP2.isEmpty());

    // The size of this number, 2^31, does not fit in an int. Its factors are 2^0 to 2^31, which
    // makes 32.
    UF::FactorsMacro(std::numeric_limits<int>::min()); // 2^31
    EXPECT_EQ(K().CountFactors, 32);
    UF::FactorsMacro(2147483647); // prime
    EXPECT_EQ(K().AP1, QStringLiteral("1, 2147483647"));
    EXPECT_GT(turns, 0);
}

// 360 is 2^3 × 3^2 × 5, so rows 1 to 3 of the prime table must hold the multiplicities 3, 2 and 1
// and the other rows 0.
TEST_F(UfFactors, PrimeFactorisationOf360) {
    K().FirstFourPrimes(20, 2) = 5; // re-created: earlier multiplicities are cleared
    EXPECT_EQ(UF::LCM(360, true, false), QStringLiteral("2#m2#m2#m3#m3#m5"));
    EXPECT_EQ(UF::LCM(360, false, true), QStringLiteral("2^3^^#m3^2^^#m5"));
    EXPECT_TRUE(K().PowerFlag);
    // One past the 27 rows of the prime table.
    EXPECT_EQ(K().p, 28.0f);
    for (int row = 1; row <= 27; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(K().FirstFourPrimes(row, 1), UF::PrimeFactor(row, true));
        EXPECT_EQ(K().FirstFourPrimes(row, 2), row == 1 ? 3 : row == 2 ? 2 : row == 3 ? 1 : 0);
    }
}

// Only primes up to 103 are tried: 214 is 2 × 107, so just the 2 is written. Without a repeated
// prime both forms give the same text, as for 30.
TEST_F(UfFactors, PrimeFactorisationTexts) {
    struct Row {
        const char* name;
        int n;
        bool expanded;
        const char* expected;
    };
    const Row rows[] = {
        {"thirty expanded", 30, true, "2#m3#m5"},
        {"thirty powers", 30, false, "2#m3#m5"},
        {"negative: sign not written", -12, true, "2#m2#m3"},
        {"prime", 97, true, "97"},
        {"factor above 103 left out", 214, true, "2"},
        {"one", 1, true, ""},
        {"largest table prime squared", 103 * 103, false, "103^2^^"},
        {"zero has no factorisation", 0, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UF::LCM(row.n, row.expanded, !row.expanded), QString::fromUtf8(row.expected));
    }
}

TEST_F(UfFactors, PowerFlagFollowsTheLastNumber) {
    UF::LCM(360, true, false);
    // If the flag were not set here, finding it false further down would prove nothing.
    ASSERT_TRUE(K().PowerFlag);
    UF::LCM(30, true, false);
    EXPECT_FALSE(K().PowerFlag);
    UF::LCM(0, true, false);
    EXPECT_FALSE(K().PowerFlag);
}

// The expected values fit the square-free numbers from 2 upwards: 2, 3, 5, 6 puts 6 in fourth
// place, and the sixteenth is 26. Positions 0 and 17 are pulled back to the ends of the list.
TEST_F(UfFactors, Radicands) {
    EXPECT_EQ(UF::Radicand(1), 2);
    EXPECT_EQ(UF::Radicand(4), 6);
    EXPECT_EQ(UF::Radicand(16), 26);
    EXPECT_EQ(UF::Radicand(0), 2);
    EXPECT_EQ(UF::Radicand(17), 26);
}

// The last argument picks the root with the minus sign. For 1, -5, 6 the discriminant is 1, so the
// roots are (5 - 1) / 2 = 2 and (5 + 1) / 2 = 3. A negative discriminant gives NaN, which equals
// nothing and therefore needs isnan.
TEST_F(UfFactors, QuadFormula) {
    EXPECT_FLOAT_EQ(UF::QuadFormula(1, -5, 6, true), 2.0f);
    EXPECT_FLOAT_EQ(UF::QuadFormula(1, -5, 6, false), 3.0f);
    EXPECT_FLOAT_EQ(UF::QuadFormula(2, 0, -8, true), -2.0f);
    EXPECT_TRUE(std::isnan(UF::QuadFormula(1, 0, 1, false)));
}

TEST_F(UfFactors, ChoiceTransforms) {
    fw::Array1<double> values(5);
    fw::Array2<QString> texts(5, 4);
    values(1) = 7;
    values(2) = 4;
    values(3) = 1;
    values(4) = -4;
    values(5) = 0;

    UF::SquareNum(values, 1, 1, 2);
    EXPECT_EQ(values(1), 49);
    // Multiplier 3 and power 3: 3 × 4^3 = 192, written over the slot's old value.
    UF::SquareNum(values, 2, 3, 3);
    EXPECT_EQ(values(2), 192);
    // Puts back the 4 that Recip reads next.
    values(2) = 4;

    UF::Recip(values, texts, 2);
    EXPECT_EQ(texts(2, 1), QStringLiteral("!f[1]/[4]"));
    UF::Recip(values, texts, 3);
    EXPECT_EQ(texts(3, 1), QStringLiteral("1"));
    // A choice never gets a negative or zero denominator.
    UF::Recip(values, texts, 4);
    EXPECT_EQ(texts(4, 1), QStringLiteral("-!f[1]/[4]"));
    UF::Recip(values, texts, 5);
    EXPECT_EQ(texts(5, 1), QStringLiteral("0"));

    // Slots outside the set change nothing.
    UF::SquareNum(values, 6, 1, 2);
    UF::Recip(values, texts, -1);
    UF::Recip(values, texts, 9);
    EXPECT_EQ(values(1), 49);
}

// The digit at index k goes over 10^k, zeros are skipped, and index 0 is the whole part, which may
// exceed 9. In {3, 2, 0, 5} the 5 is at index 3 and so goes over 1000.
TEST_F(UfFactors, ExpandedDecimal) {
    EXPECT_EQ(UF::ExpFrac1(QVector<int>{3, 2, 0, 5}), QStringLiteral("3 + !f[2]/[10] + !f[5]/[1000]"));
    EXPECT_EQ(UF::ExpFrac1(QVector<int>{0, 4}), QStringLiteral("!f[4]/[10]"));
    EXPECT_EQ(UF::ExpFrac1(QVector<int>{0, 0, 0}), QString());
    fw::Array1<int> digits(2);
    digits(0) = 12;
    digits(2) = 7;
    EXPECT_EQ(UF::ExpFrac1(digits), QStringLiteral("12 + !f[7]/[100]"));
}
