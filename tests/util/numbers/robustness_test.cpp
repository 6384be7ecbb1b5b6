// Inputs that no caller should pass still give an answer: no routine crashes, hangs or
// divides by zero on the extremes of its argument types.
#include "UfNumbersFixture.h"

#include <cmath>
#include <limits>

namespace {
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
// kMin has no positive counterpart in int, so a routine that negates it or takes its absolute
// value in int overflows; kMin + 1 is the lowest value that can be negated.
const int kIntegers[] = {kMin, kMin + 1, -1000000, -1, 0, 1, 2, 1000000, kMax - 1, kMax};
// 2147483648.5 lies just past the largest int, so its whole part does not fit one, and NaN makes
// every ordered comparison false, so a range check written one way round lets it through.
const double kDoubles[] = {-std::numeric_limits<double>::infinity(),
                           -1e300,
                           -2147483648.5,
                           -0.5,
                           -0.0,
                           0.0,
                           1e-300,
                           0.5,
                           2147483648.5,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
} // namespace

using UfRobustness = UfNumbersTest;

TEST_F(UfRobustness, IntegerRoutinesEndOnEveryInteger) {
    const QString x = QStringLiteral("x");
    for (int a : kIntegers) {
        SCOPED_TRACE(a);
        K().i = a;
        // The result must be usable as a divisor, so it is positive even for the pair 0, 0. LCD
        // below is held to less: 0 is allowed there.
        EXPECT_GT(UF::SimplifyYZ(a, a), 0);
        EXPECT_GT(UF::SimplifyYZ(a, 0), 0);
        EXPECT_GT(UF::SimplifyThreeTerms(0, a, 0), 0);
        EXPECT_GE(UF::LCD(a, a), 0);
        EXPECT_GE(UF::LCD(a, 3), 0);
        // The calls without an expectation pass by returning; their results are not looked at.
        UF::PrimeFactor(a, true);
        UF::PrimeFactor(a, false);
        UF::Radicand(a);
        UF::NoModZero(a);
        UF::NoModZero(-1);
        UF::LCM(a, true, false);
        UF::CancelFrac(a);
        UF::GNum(a, a, a);
        UF::RandExp3(a, a);
        UF::Fmt1(a);
        UF::NumWords(a);
        UF::HunWords(a);
        UF::NthStr(a);
        UF::UnitString(a);
        UF::Time24ToAMPM(a, true);
        UF::RSS2(a, x);
        UF::InvSignStr2(a, x);
        UF::FE(a, x);
        UF::CrossMultSignedFactor(a);
        UF::AddSubStr(a, x);
        UF::Pwr1(a);
        UF::Root(a);
        UF::DegStr(a);
        // n copies of a one-digit base take 3n - 2 characters, so this limit stands for about
        // 65536 copies. A count of kMax has to be capped, as it would otherwise ask for over six
        // thousand million characters.
        EXPECT_LE(UF::ExpandPower2(7, a).size(), 3 * 65536);
    }
}

TEST_F(UfRobustness, FactorListsEndOnTheExtremes) {
    // FactorsMacro leaves its result in the shared AP1, AP2 and AP3 instead of returning it, and
    // there must be something in all three even for 0 and for negative numbers.
    for (int a : {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax}) {
        SCOPED_TRACE(a);
        UF::FactorsMacro(a);
        EXPECT_FALSE(K().AP1.isEmpty());
        EXPECT_FALSE(K().AP2.isEmpty());
        EXPECT_FALSE(K().AP3.isEmpty());
    }
}

TEST_F(UfRobustness, DoubleRoutinesEndOnEveryDouble) {
    K().SC = QStringLiteral("$");
    for (double v : kDoubles) {
        SCOPED_TRACE(v);
        UF::FormatC(v, UF::kMaskWhole);
        UF::FormatC(v, UF::kMaskDecimal);
        UF::RoundTo(v, 7);
        UF::RoundTo(v, -3);
        UF::RoundSuperFn(v, 0);
        UF::RoundSuperFn(v, 4);
        UF::RF3(v, 7, UF::kMaskWhole, UF::kMaskDecimal);
        UF::RoundingFunc2(v, 4, QStringLiteral("0.0###"));
        UF::NoOnes(v, true);
        UF::Cur2Dec(v);
        // A time text is required for infinities and NaN too, while the calls around it may return
        // anything.
        EXPECT_FALSE(UF::FmtTime(v).isEmpty());
        UF::RSS(v, true);
        UF::InvSignStr(v, true);
        UF::AddSubStr2(v);
        UF::DivTerms(v);
        UF::CoordStr2(v, v);
        UF::AIA(v, v, kMin, kMax);
        UF::QuadFormula(float(v), float(v), float(v), true);
    }
}
