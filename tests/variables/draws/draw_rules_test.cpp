// The rules of draws of the special codes and the topic procedures: worked examples
// with a scripted generator, and the ranges and relations that every draw of a row
// must keep, checked over many seeded passes.
#include "Catalogue.h"
#include "DrawFixture.h"
#include "DrawTable.h"
#include "QuestionCodeTable.h"

#include <QSet>
#include <functional>

using namespace AlgebraCompKestal;
using velquin::test::DrawFixture;

namespace {

// Trial division up to the square root is enough, because a composite n has a factor no larger
// than that: 49 is caught at d = 7. Values below 2, including 0 and negatives, count as not prime,
// so a row that asks for !IsPrime accepts 1 as well.
bool IsPrime(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}
// Euclid's remainder steps on the absolute values, so the result is never negative and a signed z
// can be passed as it is. Gcd(4, 6) goes (4, 6), (6, 4), (4, 2), (2, 0) and returns 2. With one
// argument 0 the other's absolute value comes back, and Gcd(0, 0) is 0.
int Gcd(int a, int b) {
    a = std::abs(a);
    b = std::abs(b);
    while (b) {
        const int t = a % b;
        a = b;
        b = t;
    }
    return a;
}
// Both ends belong to the range. If hi lies below lo nothing fits, so a rule whose bounds come
// from drawn values fails when those bounds cross.
bool Between(int v, int lo, int hi) {
    return lo <= v && v <= hi;
}
// Works for negative values too, since the C++ remainder keeps the sign: -13 % 10 is -3, still not
// zero.
bool LastDigitNotZero(int v) {
    return v % 10 != 0;
}
bool InSet(int v, std::initializer_list<int> values) {
    for (int x : values)
        if (x == v) return true;
    return false;
}
// The order of a and b is free, but c must be the hypotenuse: (3, 4, 5) holds and (5, 4, 3) does
// not. Callers pass the state's fields in that order, for example s, r, t or z, y, u.
bool IsPythagorean(int a, int b, int c) {
    return a * a + b * b == c * c;
}

// Adds one helper to the shared fixture, for the tests that read StatsArray by hand. The tests
// that check only scalar values call DrawPass without it.
class DrawRulesTest : public DrawFixture {
  protected:
    // Sizes the data arrays for a one-question set of the code, as the set driver does.
    void PrepareRow(const QString& code) {
        // The order matters: the count, the code in the first cell of QuesAry, iLoop and
        // SetQuestion are all in place before DefineStatsorModeArray runs, since that call takes
        // no arguments and can only go by the state. With iLoop = 1 the tests find their data at
        // third index 1 of StatsArray.
        K().NumberOfQuestions = 2;
        K().QuesAry.Redim(2, 7);
        K().QuesAry(1, 1) = code;
        K().iLoop = 1;
        K().SetQuestion = code;
        DefineStatsorModeArray();
    }
};

// --- Worked examples with a scripted generator ----------------------------------------

TEST_F(DrawRulesTest, PythagoreanTripleFromTwoAndOne) {
    // QSAR6: w = 2, v = 1 gives the 3-4-5 triangle and y = 2^2 + 2^1; the unit is " cm".
    Script({kPlus, Pick(2, 8, 2), Pick(1, 1, 1), Pick(2, 3, 1)});
    // A script lists the generator's answers in the order the draw asks for them, so it must be
    // set before the pass. Pick(value, count, low) is an answer that lands on value among count
    // values starting at low: Pick(2, 8, 2) takes 2 from 2 to 9. Each script here opens with a
    // kPlus ahead of the row's own picks.
    DrawPass(QStringLiteral("QSAR6"), 1);
    // The triple comes from w and v as w^2 - v^2 = 4 - 1 = 3, 2 * w * v = 4 and w^2 + v^2 = 5. The
    // count of v's pick is w - 1, so v stays below w and s stays positive.
    EXPECT_EQ(K().s, 3);
    EXPECT_EQ(K().r, 4);
    EXPECT_EQ(K().t, 5);
    EXPECT_EQ(K().y, 6);
    EXPECT_EQ(K().RL5, QStringLiteral("!i cm!i"));
    // w = 9, v = 8.
    Script({kPlus, Pick(9, 8, 2), Pick(8, 8, 1)});
    DrawPass(QStringLiteral("QSAR8"), 1);
    // 81 - 64 = 17, 2 * 9 * 8 = 144 and 81 + 64 = 145. The sum y is 2^9 + 2^8 = 512 + 256 = 768,
    // with w and v as exponents. The small case above cannot tell this from w^2 + w * v, which is
    // also 6 there but would be 153 here.
    EXPECT_EQ(K().s, 17);
    EXPECT_EQ(K().r, 144);
    EXPECT_EQ(K().t, 145);
    EXPECT_EQ(K().y, 768);
}

TEST_F(DrawRulesTest, PickRowsFillTheirValuesInOrder) {
    // QFDE9's row holds its picks as data: y from 2 to 4, z from 1 to 12, u from 1 to 3,
    // then v from -1 to -3, drawn one after another.
    Script({kPlus, Pick(3, 3, 2), Pick(7, 12, 1), Pick(2, 3, 1), Pick(2, 3, 1)});
    // The last pick answers 2 from 1 to 3 and v becomes -2, so the script gives the size and the
    // row supplies the minus sign. Swapping two entries of the script would move values to the
    // wrong variables, because answers are matched by order alone.
    DrawPass(QStringLiteral("QFDE9"), 1);
    EXPECT_EQ(K().y, 3);
    EXPECT_EQ(K().z, 7);
    EXPECT_EQ(K().u, 2);
    EXPECT_EQ(K().v, -2);
}

TEST_F(DrawRulesTest, FractionIsReducedToLowestTerms) {
    // QPAI2 with z = 6 and y = 4 stores 2/3.
    Script({kPlus, Pick(6, 7, 2), Pick(5, 9, 2), Pick(4, 5, 1)});
    // The denominator is drawn before the numerator: z = 6, then a pick no expectation looks at,
    // then y = 4 from 1 to 5, which keeps y below z. The common factor 2 divides both and stays in
    // FixedInt, so the drawn fraction can be recovered as 4/6.
    DrawPass(QStringLiteral("QPAI2"), 1);
    EXPECT_EQ(K().y, 2);
    EXPECT_EQ(K().z, 3);
    EXPECT_EQ(K().FixedInt, 2);
}

TEST_F(DrawRulesTest, FactorReductionKeepsTheSignOfZ) {
    // QFAC4 with y = 5, z = -6 and u = 4 leaves u = 2, z = -3; y is not reduced.
    Script({kPlus, kPlus, Pick(5, 9, 2), kMinus, Pick(6, 9, 2), Pick(4, 9, 2)});
    // The kMinus stands just before the pick of 6 and makes z = -6. The common factor of 6 and 4
    // is 2, kept positive in FixedInt, so -6 / 2 = -3 keeps its sign and 4 / 2 = 2.
    DrawPass(QStringLiteral("QFAC4"), 1);
    EXPECT_EQ(K().y, 5);
    EXPECT_EQ(K().z, -3);
    EXPECT_EQ(K().u, 2);
    EXPECT_EQ(K().FixedInt, 2);
}

TEST_F(DrawRulesTest, MixedNumbersKeepTheFactorOfTheSecondFraction) {
    // QARI11: z = 6, u, w = 4, t, then y = 4 (6/4 -> 2/3... y/z = 4/6 -> 2/3) and v = 2 (2/4 -> 1/2).
    Script({kPlus, Pick(6, 6, 2), Pick(3, 4, 2), Pick(4, 6, 2), Pick(2, 4, 2), Pick(4, 5, 1), Pick(2, 3, 1)});
    // Each numerator is picked after both denominators and from a range that ends one below its
    // own: y from 1 to 5 under z = 6, v from 1 to 3 under w = 4. Both pairs share the factor 2,
    // which gives 2/3 and 1/2 and leaves FixedInt at 2.
    DrawPass(QStringLiteral("QARI11"), 1);
    EXPECT_EQ(K().y, 2);
    EXPECT_EQ(K().z, 3);
    EXPECT_EQ(K().v, 1);
    EXPECT_EQ(K().w, 2);
    EXPECT_EQ(K().FixedInt, 2);
}

TEST_F(DrawRulesTest, DistributiveLawReducesFromItemEleven) {
    // QTDL57 item 11: y, z = -8 and u = 4 give FixedInt = 4, z = -2, u = 1.
    Script({kPlus, kPlus, Pick(3, 11, 2), kMinus, Pick(8, 11, 2), Pick(4, 11, 2)});
    // The flag is raised before the pass so that the expectation of false below shows that the
    // draw itself clears it while setting ThreeVar.
    K().TwoVar = true;
    DrawPass(QStringLiteral("QTDL57"), 11);
    // The common factor of 8 and 4 is 4, so z = -8 / 4 = -2 and u = 4 / 4 = 1. The 4 moves to
    // FixedInt without a sign.
    EXPECT_EQ(K().z, -2);
    EXPECT_EQ(K().u, 1);
    EXPECT_EQ(K().FixedInt, 4);
    EXPECT_TRUE(K().ThreeVar);
    EXPECT_FALSE(K().TwoVar);
}

TEST_F(DrawRulesTest, PerimeterOfATriangleWorkedExample) {
    // QPER3 through VarPer3 with y = 27: z from 13 to 15, u from 61 to 67 but not 64.
    Script({kPlus, Pick(27, 16, 12), 0.0, kPlus, Pick(3, 3, 1), Pick(1, 4, 1)});
    // The raw 0.0 selects the bottom of z's range, 13. The kPlus and the pick of 3 from 1 to 3
    // then give u = 64 + 3 = 67. An offset that is at least 1 in either direction is what keeps u
    // off 64.
    DrawPass(QStringLiteral("QPER3"), 1);
    EXPECT_EQ(K().z, 13);
    EXPECT_EQ(K().u, 67);
}

TEST_F(DrawRulesTest, ProbabilityPairIsReduced) {
    // QPRO16 item 4 with y = 4 and z = 6: u = 2, y = 2, z = 3.
    Script({kPlus, Pick(4, 5, 2), Pick(6, 5, 2)});
    // The common factor of 4 and 6 is 2, which this row keeps in u instead of FixedInt, and the
    // pair becomes 2 and 3.
    DrawPass(QStringLiteral("QPRO16"), 4);
    EXPECT_EQ(K().u, 2);
    EXPECT_EQ(K().y, 2);
    EXPECT_EQ(K().z, 3);
}

TEST_F(DrawRulesTest, DivisorPairsOfFour) {
    // QRAP16: s = 4 has the divisor list 1, 4, 2, 2; entry 3 gives y = 2, z = 2 and
    // entry 1 gives u = 1, v = 4.
    Script({kPlus, Pick(4, 97, 4), Pick(3, 4, 1), Pick(1, 4, 1)});
    // The divisor list runs in pairs whose product is s, so the square root of a square stands in
    // it twice. Each pick chooses an entry and its partner is s divided by it: entry 3 is 2 with 4
    // / 2 = 2, entry 1 is 1 with 4 / 1 = 4. The picks' count of 4 is the length of the list.
    DrawPass(QStringLiteral("QRAP16"), 1);
    EXPECT_EQ(K().s, 4);
    EXPECT_EQ(K().y, 2);
    EXPECT_EQ(K().z, 2);
    EXPECT_EQ(K().u, 1);
    EXPECT_EQ(K().v, 4);
    // An empty script shows that the draw asked for exactly these answers. A change that adds or
    // drops a draw shifts every later value, even where the results happen to agree.
    EXPECT_EQ(K().StartRan.ScriptRemaining(), 0);
}

TEST_F(DrawRulesTest, ThreeFactorsStopAfterFiveTries) {
    // QFAC39: w = 7 has too few divisors and is redrawn; w = 12 (1, 12, 2, 6, 3, 4) then
    // gives the factor 2 three times in each of five tries, and the last try stands.
    QVector<double> script = {kPlus, Pick(7, 55, 6), Pick(12, 55, 6)};
    // Five tries of three factors need 15 answers. Pick(3, 5, 2) chooses entry 3 from entries 2 to
    // 6 of the list, so entry 1, the divisor 1, cannot be chosen; entry 3 is the factor 2.
    for (int draw = 0; draw < 15; ++draw)
        script << Pick(3, 5, 2);
    Script(script);
    DrawPass(QStringLiteral("QFAC39"), 1);
    // The redraw replaced 7 by 12, and v = 5 is the number of tries used. Three equal factors are
    // not accepted on the first four tries but do stand on the fifth, which is what ends the
    // search.
    EXPECT_EQ(K().w, 12);
    EXPECT_EQ(K().v, 5);
    EXPECT_EQ(K().y, 2);
    EXPECT_EQ(K().z, 2);
    EXPECT_EQ(K().u, 2);
    EXPECT_EQ(K().StartRan.ScriptRemaining(), 0);
}

TEST_F(DrawRulesTest, NinetySplitRedrawsNinetyItself) {
    // QGEO3: entry 2 of the divisors of 90 is 90 and is drawn again; entry 3 gives y = 2,
    // then z = Floor(44 * 0.5) + 1 = 23 and u = 45 - 23.
    Script({kPlus, Pick(2, 11, 1), Pick(3, 11, 1), 0.5, Pick(5, 23, 1)});
    // With y = 2 the other factor is 90 / 2 = 45, which is split into z and u. The raw 0.5 goes
    // straight into the formula for z, whose + 1 keeps z at 1 or more, while the 44 keeps at least
    // 1 for u.
    DrawPass(QStringLiteral("QGEO3"), 1);
    EXPECT_EQ(K().y, 2);
    EXPECT_EQ(K().z, 23);
    EXPECT_EQ(K().u, 22);
    EXPECT_EQ(K().t, 5);
}

TEST_F(DrawRulesTest, PatternKindTwoRedrawsEqualSteps) {
    // QSLG16 kind "2": y = 3, z = 4; the steps r = s = 3 are drawn again as 2 and 5.
    Script({kPlus, Pick(1, 3, 1), Pick(2, 3, 1), Pick(2, 5, 1), Pick(3, 5, 1), Pick(4, 5, 1), Pick(3, 4, 2),
            Pick(3, 4, 2), Pick(2, 4, 2), Pick(5, 4, 2)});
    // The steps are compared before they are used: 3 and 3 match, so both are drawn again, not
    // just one. The accepted steps 2 and 5 are added to the start values, giving u = w = 3 + 2 = 5
    // and t = s = 4 + 5 = 9, while r and v repeat the starts 3 and 4.
    DrawPass(QStringLiteral("QSLG16"), 1);
    EXPECT_EQ(K().RL1, QStringLiteral("2"));
    EXPECT_EQ(K().u, 5);
    EXPECT_EQ(K().w, 5);
    EXPECT_EQ(K().t, 9);
    EXPECT_EQ(K().s, 9);
    EXPECT_EQ(K().r, 3);
    EXPECT_EQ(K().v, 4);
}

// --- Ranges and relations over many passes ------------------------------------------

struct RangeRow {
    // Shown in the trace of a failure, and also hashed into the row's seed. Renaming a row
    // therefore changes the values its passes draw, and rows that share a code run on different
    // sequences because their names differ.
    const char* name;
    const char* code;
    // The question's number within its set. Many draws choose their range by it, so a rule holds
    // for this item and need not hold for the next: the QPER4 rows ask opposite things of items 3
    // and 5.
    int item;
    const char* version;
    // Judges the state left by one pass. It takes the state as const, so a rule cannot disturb the
    // pass that follows it.
    std::function<bool(const Properties&)> holds;
};

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid. To cover a further rule, add a row; the test that walks the table needs
// no change.
const std::vector<RangeRow>& RangeRows() {
    static const std::vector<RangeRow> rows = {
        {"QARI7 power of two times two small primes", "QARI7", 1, "year7",
         [](const Properties& k) {
             const int primes[] = {2, 3, 5, 7};
             bool yOk = false;
             // e takes 1, 2, 4 and 8, so y is searched for among all products e * p * q. For
             // instance 60 is found as 4 * 3 * 5.
             for (int e = 1; e <= 8; e *= 2)
                 for (int p : primes)
                     for (int q : primes) yOk = yOk || k.y == e * p * q;
             // These ten values are the products of two primes from 2, 3, 5 and 7, with repeats
             // allowed: 4 is 2 * 2 and 35 is 5 * 7.
             return yOk && InSet(k.z, {4, 6, 9, 10, 14, 15, 21, 25, 35, 49});
         }},
        {"QARI6 two or three primes", "QARI6", 1, "year7",
         [](const Properties& k) { return k.y == (k.z == 2 ? k.u * k.v : k.u * k.v * k.w); }},
        {"QFAC39 three divisors of w", "QFAC39", 1, "year7",
         [](const Properties& k) {
             // Asking only y for a value other than 1 is enough, because the rising order carries
             // that on to z and u. v is the number of tries, hence the limit of 5.
             return Between(k.w, 6, 60) && k.w % k.y == 0 && k.w % k.z == 0 && k.w % k.u == 0 && k.y != 1 &&
                    k.y <= k.z && k.z <= k.u && Between(k.v, 1, 5);
         }},
        {"QFAC41 two composites in order", "QFAC41", 1, "year7",
         [](const Properties& k) { return k.y <= k.z && !IsPrime(k.y) && !IsPrime(k.z); }},
        {"QFAC2 year 7 draws a third letter and r", "QFAC2", 1, "year7",
         [](const Properties& k) { return Between(k.s, 2, 4) && !IsPrime(k.r) && k.RL1 <= k.RL2; }},
        {"QFAC1 year 7 u a multiple of v", "QFAC1", 3, "year7",
         [](const Properties& k) { return k.u % k.v == 0 && k.y % k.v == 0 && k.z % (k.v * k.w) == 0; }},
        {"QSAR2 three rising lengths", "QSAR2", 5, "year7",
         [](const Properties& k) { return Between(k.u, 3, 7) && k.u < k.z && k.z < k.y && k.v == 1; }},
        {"QPER4 item 3 keeps a multiple of 7", "QPER4", 3, "year7", [](const Properties& k) { return k.z % 7 == 0; }},
        {"QPER4 item 5 is redrawn", "QPER4", 5, "year7", [](const Properties& k) { return k.z % 7 != 0; }},
        {"QPER4 item 7 is kept", "QPER4", 7, "year7", [](const Properties& k) { return k.z % 7 == 0; }},
        {"QPER4 item 8 is redrawn", "QPER4", 8, "year7", [](const Properties& k) { return k.z % 7 != 0; }},
        {"QPER29 item 16", "QPER29", 16, "year7",
         [](const Properties& k) { return Between(k.y, 40, 59) && Between(k.z, 100, 120); }},
        {"QPER29 item 3 sets z to 0", "QPER29", 3, "year7", [](const Properties& k) { return k.z == 0; }},
        {"QPER25 item 11", "QPER25", 11, "year7", [](const Properties& k) { return k.r == 1 && k.t == 0; }},
        {"QPER25 item 12", "QPER25", 12, "year7",
         [](const Properties& k) { return k.r == 2 && Between(k.y, 101, 799) && LastDigitNotZero(k.y); }},
        {"QGEO1 isosceles", "QGEO1", 1, "year7",
         [](const Properties& k) { return k.y == k.z && Between(k.y, 30, 64) && k.u == 180 - 2 * k.y; }},
        {"QGEO3 divisors of ninety", "QGEO3", 1, "year7",
         [](const Properties& k) {
             // Of the twelve divisors of 90 two are left out: 90 itself, which is drawn again, and
             // 10. In the pairwise order 1, 90, 2, 45 and so on, 10 comes twelfth, past the eleven
             // entries the draw picks from. The largest allowed y, 45, still leaves a sum of 2,
             // enough for z = u = 1.
             return InSet(k.y, {1, 2, 3, 5, 6, 9, 15, 18, 30, 45}) && k.z >= 1 && k.u >= 1 && k.y * (k.z + k.u) == 90;
         }},
        {"QGEO25 item 3 triple", "QGEO25", 3, "year7",
         [](const Properties& k) {
             return IsPythagorean(k.s, k.r, k.t) && k.s < k.r && k.z == 1 && k.u == 1 && k.v == 1;
         }},
        {"QPOL12 item 3", "QPOL12", 3, "year7", [](const Properties& k) { return k.z == 90 - k.y && k.q == 4; }},
        {"QPOL12 item 4", "QPOL12", 4, "year7", [](const Properties& k) { return Between(k.s, 1, 3) && k.q == 5; }},
        {"QPOL4 factor of the base angle", "QPOL4", 1, "year7",
         [](const Properties& k) {
             // A prime z has no factor strictly between 1 and itself, so y falls back to 1. A
             // composite z such as 45 needs a true factor, 3, 5, 9 or 15, and the remaining angle
             // is 180 - 2 * 45 = 90.
             return IsPrime(k.z) ? k.y == 1 : (1 < k.y && k.y < k.z && k.z % k.y == 0 && k.v == 180 - 2 * k.z);
         }},
        {"QPOL5 factor of sixty", "QPOL5", 1, "year7",
         [](const Properties& k) { return Between(k.y, 2, 59) && 60 % k.y == 0; }},
        {"QPOL11 even item", "QPOL11", 2, "year7", [](const Properties& k) { return k.y == 1 && k.u == 1 && k.w == -1; }},
        {"QROO23 a power", "QROO23", 1, "year7",
         [](const Properties& k) {
             // Multiplies whole numbers instead of calling a floating-point power, so the
             // comparison with y is exact: u = 3 and z = 4 give 81.
             int p = 1;
             for (int e = 0; e < k.z; ++e) p *= k.u;
             return p == k.y;
         }},
        {"QROO24 at most 3872", "QROO24", 1, "year7", [](const Properties& k) { return Between(k.y, 4, 3872); }},
        {"QROO26 year 7", "QROO26", 1, "year7", [](const Properties& k) { return Between(k.y, 1, 3) && k.u == 1; }},
        {"QROO26 year 8 y = 4", "QROO26", 1, "year8",
         [](const Properties& k) { return k.y != 4 || (Between(k.z, 100, 999) && k.u == 100); }},
        {"QDEC7 item 17", "QDEC7", 17, "year7",
         [](const Properties& k) { return Between(k.y, 11, 99) && LastDigitNotZero(k.y) && LastDigitNotZero(k.z); }},
        {"QDEC7 item 20", "QDEC7", 20, "year7", [](const Properties& k) { return Between(k.y, 10001, 99999); }},
        {"QDEC14 item 17", "QDEC14", 17, "year7",
         [](const Properties& k) { return Between(k.y, 1001, 9009) && Between(k.z, 11, 99); }},
        {"QDEC21 z", "QDEC21", 2, "year7", [](const Properties& k) { return Between(k.z, 0, 3); }},
        {"QDEC22 item 7", "QDEC22", 7, "year7", [](const Properties& k) { return k.y == 6 && InSet(k.z, {1, 5}); }},
        {"QDEC6 neighbours", "QDEC6", 11, "year7",
         [](const Properties& k) {
             // The four other values are measured from y. None may equal y, and none may lie more
             // than 9 away on either side.
             const int d[] = {k.z - k.y, k.u - k.y, k.v - k.y, k.w - k.y};
             for (int x : d)
                 if (x == 0 || std::abs(x) > 9) return false;
             return Between(k.y, 1110, 9980) && std::abs(k.t) == 1;
         }},
        {"QDEC16 item 26 keeps the first draws", "QDEC16", 26, "year7",
         [](const Properties& k) { return Between(k.y, 11, 49) && k.u == 10; }},
        {"QROO1 item 8", "QROO1", 8, "year7", [](const Properties& k) { return Between(k.y, 1, 20); }},
        {"QROO16 item 5 ascending", "QROO16", 5, "year7", [](const Properties& k) { return k.y <= k.z; }},
        {"QROO16 item 12 descending", "QROO16", 12, "year7", [](const Properties& k) { return k.y >= k.z; }},
        {"QSAR7 gap", "QSAR7", 1, "year7", [](const Properties& k) { return Between(k.z - k.y, 4, 8); }},
        {"QRAP2 common factor", "QRAP2", 1, "year7",
         [](const Properties& k) { return k.z > k.y && k.u >= k.v && k.u == Gcd(k.y, k.z); }},
        {"QRAP16 composite pairs", "QRAP16", 1, "year7",
         [](const Properties& k) { return !IsPrime(k.s) && k.y * k.z == k.s && k.u * k.v == k.s; }},
        {"QRAP22 item 16", "QRAP22", 16, "year7",
         [](const Properties& k) { return k.y % 25 == 0 && Between(k.y, 100, 975) && k.z == 1; }},
        {"QRAP22 item 26", "QRAP22", 26, "year7",
         [](const Properties& k) { return Between(k.z, 2, 5) && k.y % 10 == 0 && Between(k.y, 10, 490); }},
        {"QRAP23 item 21 differs", "QRAP23", 21, "year7", [](const Properties& k) { return k.y != k.z; }},
        {"QRAP23 item 27", "QRAP23", 27, "year7", [](const Properties& k) { return k.z == 365 && k.y % 5 == 0; }},
        {"QRAP30 listed second term", "QRAP30", 1, "year7",
         [](const Properties& k) { return InSet(k.z, {2, 5, 10, 20, 25, 50}) && Between(k.y, 10, 120); }},
        {"QPER13 item 17", "QPER13", 17, "year7", [](const Properties& k) { return k.z == 2 && k.s == 0; }},
        {"QPER23 item 9", "QPER23", 9, "year7", [](const Properties& k) { return k.z == 2 && Between(k.y, 101, 999); }},
        {"QPER20 item 12", "QPER20", 12, "year7",
         [](const Properties& k) { return k.t == 2 && Between(k.y, 50, 99) && Between(k.z, 10, k.y - 6); }},
        {"QPER17 item 3 fixed height", "QPER17", 3, "year7", [](const Properties& k) { return k.y == 381 && k.s == 3; }},
        {"QPER5 item 2 three values", "QPER5", 2, "year7", [](const Properties& k) { return !k.TwoVar && k.ThreeVar; }},
        {"QPER5 item 3 two values", "QPER5", 3, "year7", [](const Properties& k) { return k.TwoVar && !k.ThreeVar; }},
        {"QPTH1 triangle", "QPTH1", 1, "year7", [](const Properties& k) { return IsPythagorean(k.z, k.y, k.u); }},
        {"QPTH4 small", "QPTH4", 1, "year7", [](const Properties& k) { return k.u <= 61; }},
        {"QPTH9 larger leg first", "QPTH9", 1, "year7", [](const Properties& k) { return k.z > k.y; }},
        {"QPER8 legs and v", "QPER8", 1, "year7",
         [](const Properties& k) { return k.z < k.y && Between(k.v, k.z + 1, k.z + 4) && IsPythagorean(k.z, k.y, k.u); }},
        {"QPER6 small triangle", "QPER6", 1, "year7",
         [](const Properties& k) { return k.u <= 10 ? Between(k.t, 1, 2) : Between(k.t, 3, 5); }},
        {"QPAI24 item 2 one half", "QPAI24", 2, "year7", [](const Properties& k) { return k.y == 1 && k.z == 2; }},
        {"QPAI26 denominators", "QPAI26", 1, "year7",
         [](const Properties& k) { return InSet(k.z, {2, 4, 5, 8}) && Gcd(k.y, k.z) == 1; }},
        {"QPAI34 item 27", "QPAI34", 27, "year7", [](const Properties& k) { return InSet(k.z, {90, 180, 270, 360}); }},
        {"QPAI3 year 8 item 12", "QPAI3", 12, "year8", [](const Properties& k) { return k.z == -1 && Between(k.y, 501, 1499); }},
        {"QPAI10 item 9", "QPAI10", 9, "year7", [](const Properties& k) { return k.u == 2; }},
        {"QSLG16 kinds", "QSLG16", 1, "year7",
         [](const Properties& k) {
             // The pattern's kind is stored as text in RL1. Text that is no number converts to 0,
             // passes the three tests below and then fails the range check in the last return.
             const int kind = k.RL1.toInt();
             // u - y and t - z are the two steps. Kind 1 needs them equal and kind 2 needs them
             // different, as in the scripted example, where 5 - 3 = 2 and 9 - 4 = 5.
             if (kind == 1) return k.u == k.w && k.t == k.s && k.r == k.y && k.v == k.z && k.u - k.y == k.t - k.z;
             if (kind == 2) return k.u == k.w && k.t == k.s && k.r == k.y && k.v == k.z && k.u - k.y != k.t - k.z;
             // w lies strictly inside the span from r to u and is never the direct successor of r.
             // With r = 3 and u = 7 it can be 5 or 6.
             if (kind == 4) return Between(k.w, k.r + 2, k.u - 1);
             // Kind 4 has already returned, so in effect this line accepts kinds 3 and 5.
             return Between(kind, 3, 5) && Between(k.y, 1, 3) && k.v == k.z;
         }},
        {"QSLG24 item 12", "QSLG24", 12, "year7", [](const Properties& k) { return k.z == 2; }},
        {"QSLG25 unit by size", "QSLG25", 1, "year7",
         [](const Properties& k) {
             const int a = std::abs(k.y);
             // The unit depends on the size of y and not on its sign: 1 up to 2, 3 from 3 to 6,
             // and 5 beyond that. Thus y = -4 needs u = 3.
             return k.u == (a <= 2 ? 1 : (a <= 6 ? 3 : 5));
         }},
        {"QSLG9 ranges", "QSLG9", 4, "year7",
         [](const Properties& k) { return Between(k.y, -12, 8) && Between(k.u, -4, 4); }},
        {"QSLG23 item 3", "QSLG23", 3, "year7", [](const Properties& k) { return Between(k.y, -4, -1) && k.z == 0; }},
        {"QTDL12 a sign", "QTDL12", 1, "year7", [](const Properties& k) { return std::abs(k.y) == 1; }},
        {"QTDL23 even item", "QTDL23", 4, "year7", [](const Properties& k) { return k.z == 5 && k.u == 5; }},
        {"QTDL38 letters are neighbours", "QTDL38", 1, "year7",
         [](const Properties& k) { return k.RL1 != QStringLiteral("z") && k.RL1 < k.RL2; }},
        {"QTDL48 item 19", "QTDL48", 19, "year7", [](const Properties& k) { return k.FiveVar && !k.ThreeVar; }},
        {"QTDL48 item 12", "QTDL48", 12, "year7", [](const Properties& k) { return k.FourVar && !k.ThreeVar; }},
        {"QTDL48 item 40", "QTDL48", 40, "year7", [](const Properties& k) { return k.FiveVar; }},
        {"QTDL59 fixed letters", "QTDL59", 1, "year7",
         [](const Properties& k) { return k.v == 1 && k.RL1 == QStringLiteral("x") && k.RL2 == QStringLiteral("y"); }},
        {"QVOL4 v by item", "QVOL4", 5, "year7", [](const Properties& k) { return k.v == 2; }},
        {"QVOL8 triple and small v", "QVOL8", 1, "year7",
         [](const Properties& k) { return Between(k.v, 1, 2) && IsPythagorean(k.s, k.r, k.t); }},
        {"QVOL17 item 6", "QVOL17", 6, "year7", [](const Properties& k) { return k.r == -3; }},
        {"QVOL18 item 26", "QVOL18", 26, "year7", [](const Properties& k) { return k.r == 0 && k.s == 0; }},
        {"QVOL22 item 5", "QVOL22", 5, "year7", [](const Properties& k) { return k.OneVar && !k.TwoVar; }},
        {"QVOL22 item 6", "QVOL22", 6, "year7",
         [](const Properties& k) { return k.TwoVar && Between(k.z, 11, 69) && LastDigitNotZero(k.z); }},
        {"QVOL24", "QVOL24", 1, "year7", [](const Properties& k) { return Between(k.y, 111, 199) && LastDigitNotZero(k.y); }},
        {"QIND20 item 3", "QIND20", 3, "year7", [](const Properties& k) { return k.y == 3 && k.u >= 2; }},
        {"QIND20 item 6", "QIND20", 6, "year7", [](const Properties& k) { return k.y == 2 && k.u == 1 && k.v == 1; }},
        {"QIND42 item 4", "QIND42", 4, "year7", [](const Properties& k) { return Between(k.y, -9, -5); }},
        {"QIND34 item 6 digit letter", "QIND34", 6, "year7", [](const Properties& k) { return k.RL1 == QString::number(k.v); }},
        {"QFDE2 year 7", "QFDE2", 1, "year7", [](const Properties& k) { return k.z > k.y; }},
        {"QFDE28 year 7 item 19", "QFDE28", 19, "year7",
         [](const Properties& k) { return Between(k.y, 11, 49) && LastDigitNotZero(k.y) && Between(k.z, k.y + 11, k.y + 49); }},
        {"QFDE12 reduced", "QFDE12", 1, "year7", [](const Properties& k) { return Gcd(k.z, k.u) == 1; }},
        {"QFDE37 odd item", "QFDE37", 3, "year7", [](const Properties& k) { return InSet(k.t, {1, 3}) && k.r == k.y; }},
        {"QGEO33 angle ranges", "QGEO33", 5, "year7",
         [](const Properties& k) { return Between(k.z, 30, 60) || Between(k.z, 120, 150); }},
        {"QGEO35 year 8 item 1 factor", "QGEO35", 1, "year8",
         [](const Properties& k) { return k.y == 1 || (1 < k.y && k.y < 180 - k.z && (180 - k.z) % k.y == 0); }},
        {"QGEO27 never a multiple of ninety", "QGEO27", 1, "year7", [](const Properties& k) { return k.z % 90 != 0; }},
        {"QGEO36 item 9", "QGEO36", 9, "year7", [](const Properties& k) { return Between(k.z, 1, 8); }},
        {"QGEO46 item 2", "QGEO46", 2, "year7", [](const Properties& k) { return k.z == 1 || k.y % k.z == 0; }},
        {"QGEO49 even item", "QGEO49", 2, "year7", [](const Properties& k) { return k.y * (k.z + k.u) == 90 && k.u >= 1; }},
        {"QGEO51 item 5 factors", "QGEO51", 5, "year7",
         [](const Properties& k) { return k.w >= 1 && k.t >= 1 && InSet(k.RL5.toInt(), {1, 2}); }},
        {"QWHO2 item 1", "QWHO2", 1, "year7",
         [](const Properties& k) { return k.y == 0 && k.z == 0 && Between(k.u, 1, 9) && Between(k.s, 3, 7); }},
        {"QWHO4 item 24 four addends", "QWHO4", 24, "year7",
         [](const Properties& k) { return Between(k.y, 10, 99) && Between(k.z, 101, 499) && Between(k.u, 10, 99); }},
        {"QWHO16 item 5", "QWHO16", 5, "year7", [](const Properties& k) { return Between(k.w, 2, 9); }},
        {"QWHO17 item 4", "QWHO17", 4, "year7", [](const Properties& k) { return k.w == 1 && k.t == 1 && k.v == k.RSign; }},
        {"QARI12 u above t", "QARI12", 1, "year7", [](const Properties& k) { return k.u >= k.t + 2; }},
        {"QFAC30 ordered letters", "QFAC30", 2, "year7",
         [](const Properties& k) { return k.RL1 <= k.RL2 && k.RL2 <= k.RL3 && k.RL3 <= k.RL4 && k.RL4 <= k.RL5; }},
        {"QFAC33 item 2", "QFAC33", 2, "year7",
         [](const Properties& k) { return k.z == 1 && InSet(k.y, {2, 3, 5, 6, 7, 10, 11, 13, 14, 15}); }},
        {"QPOL14 item 1 sum", "QPOL14", 1, "year7", [](const Properties& k) { return k.y + k.z + k.u + k.v + k.w == 540; }},
        {"QPOL14 item 2 sum", "QPOL14", 2, "year7",
         [](const Properties& k) { return k.y + k.z + k.u + k.v + k.w + k.t == 720; }},
        {"QPOL18 fits nine", "QPOL18", 1, "year7", [](const Properties& k) { return k.u + k.w <= 9 && k.v + k.t <= 9; }},
        {"QPOL19 item 3", "QPOL19", 3, "year7", [](const Properties& k) { return k.y == 0 && k.u == k.z; }},
        {"QPRO13 u within both", "QPRO13", 1, "year7",
         [](const Properties& k) { return k.u <= k.y && k.u <= k.z && k.y + k.z <= 100; }},
        {"QRAT3 item 12", "QRAT3", 12, "year7",
         [](const Properties& k) { return InSet(k.y, {4, 5, 10, 20, 25, 50}) && Between(k.z, 6, 17) && k.u == 0; }},
        {"QRAT4 item 2", "QRAT4", 2, "year7", [](const Properties& k) { return InSet(k.y, {2, 4, 8, 10}); }},
        {"QRAT9 item 4", "QRAT9", 4, "year7",
         [](const Properties& k) {
             // w + t + r is the whole, from 5 to 7, and s must be a true part of it: a whole of 6
             // allows s from 1 to 5, so neither nothing nor everything.
             return k.y != k.z && Between(k.w + k.t + k.r, 5, 7) && Between(k.s, 1, k.w + k.t + k.r - 1);
         }},
        {"QINT6 ordered", "QINT6", 16, "year7", [](const Properties& k) { return k.y <= k.z && Between(k.z, 1, 12); }},
        {"QAOP21 angle list", "QAOP21", 3, "year7",
         [](const Properties& k) { return k.r != 90 && Between(k.r, 60, 120) && k.y * 2 == k.z; }},
        {"QAOP15 item 5", "QAOP15", 5, "year7", [](const Properties& k) { return k.y == 0 && k.u == k.z; }},
        {"QAOP16 year 7 item 9", "QAOP16", 9, "year7",
         [](const Properties& k) { return k.s == 3 && k.r == 1 && Between(k.z, 13, 99); }},
    };
    return rows;
}

TEST_F(DrawRulesTest, EveryPassKeepsItsRowsRangesAndRelations) {
    for (const RangeRow& row : RangeRows()) {
        SCOPED_TRACE(row.name);
        // Comes before the version and the seed, so that both hold for all passes of the row and
        // no flag or value of the row before is carried in.
        AlgebraCompKestal::ResetProperties();
        K().Version = QString::fromLatin1(row.version);
        // A seed taken from the name instead of the clock lets a reported pass number be reached
        // again by running the same build.
        K().StartRan.SetSeed(qHash(QLatin1String(row.name)));
        // The state is not reset between passes. A draw that forgets to set a value the rule reads
        // will meet the one left by the pass before, which is why one pass per row would show
        // less.
        for (int pass = 0; pass < 300; ++pass) {
            DrawPass(QString::fromLatin1(row.code), row.item);
            if (!row.holds(K())) {
                ADD_FAILURE() << "pass " << pass << ": y=" << K().y << " z=" << K().z << " u=" << K().u
                              << " v=" << K().v << " w=" << K().w << " t=" << K().t << " r=" << K().r
                              << " s=" << K().s;
                // Leaves only this row's passes. ADD_FAILURE does not end the test, so the later
                // rows are still checked and each broken row reports once.
                break;
            }
        }
    }
}

// --- Data sets kept in StatsArray ---------------------------------------------------

TEST_F(DrawRulesTest, DataSetsAreSummedAndCopied) {
    const struct {
        const char* code;
        int item;
        // The lowest and highest score the item may draw, both included.
        int lo, hi;
    } rows[] = {{"QSTA3", 1, 40, 99}, {"QSTA8", 2, 3, 20}, {"QSTA10", 3, 60, 99}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        // Needed before the first pass, because the loop reads StatsArray directly. One sizing
        // serves all fifty passes, each of which writes over the last data set.
        PrepareRow(QString::fromLatin1(row.code));
        for (int pass = 0; pass < 50; ++pass) {
            DrawPass(QString::fromLatin1(row.code), row.item);
            int sum = 0;
            // y is the number of scores, so it bounds the loop. Column 1 holds the score, column 2
            // its copy, and z the total that the loop adds up again.
            for (int q = 1; q <= K().y; ++q) {
                const int score = K().StatsArray(q, 1, 1);
                ASSERT_TRUE(Between(score, row.lo, row.hi)) << score;
                // The wrappers compare the text; comparing the two char pointers would compare
                // addresses.
                if (QLatin1String(row.code) == QLatin1String("QSTA3")) {
                    // For this code the scores also stay in a window of 40 values that starts at
                    // u: with u = 50 they run from 50 to 89, within the wider 40 to 99.
                    ASSERT_TRUE(Between(score, K().u, K().u + 39));
                }
                ASSERT_EQ(K().StatsArray(q, 2, 1), score);
                sum += score;
            }
            ASSERT_EQ(K().z, sum);
        }
    }
}

TEST_F(DrawRulesTest, StatsGroupCopiesThePreviousQuestionsDataSet) {
    // Items 1, 2 and 3 of QSTA1 in one set share item 1's data set; u tells them apart.
    LayOutSet(QStringLiteral("QSTA1"), 3);
    // The loop counts with the state's own iLoop, because it is also the index of the question
    // whose data is being drawn. SetQuestion and the sizing are repeated for each question before
    // its pass.
    for (K().iLoop = 1; K().iLoop <= 3; ++K().iLoop) {
        K().SetQuestion = QStringLiteral("QSTA1");
        DefineStatsorModeArray();
        DrawPass(QStringLiteral("QSTA1"), K().iLoop);
        // Items 1, 2 and 3 give u = 1, 2 and 0.
        EXPECT_EQ(K().u, K().iLoop % 3);
        if (K().iLoop > 1) {
            // The third index is the question, so every later question is compared with question 1
            // itself and an error in a chain of copies would show.
            for (int q = 1; q <= K().y; ++q)
                EXPECT_EQ(K().StatsArray(q, 1, K().iLoop), K().StatsArray(q, 1, 1));
        }
    }
}

TEST_F(DrawRulesTest, StatsGroupWithoutItsFirstItemDrawsItsOwnData) {
    // Item 2 first in a set, with a count left far beyond the array by another code.
    LayOutSet(QStringLiteral("QSTA1"), 1, 2);
    K().iLoop = 1;
    // No earlier question exists here to copy from, so the draw must set y afresh. The range of 6
    // to 13 below shows that 5000 was replaced before it could be used as a count.
    K().y = 5000;
    K().SetQuestion = QStringLiteral("QSTA1");
    DefineStatsorModeArray();
    DrawPass(QStringLiteral("QSTA1"), 2);
    EXPECT_TRUE(Between(K().y, 6, 13));
    int sum = 0;
    for (int q = 1; q <= K().y; ++q)
        sum += K().StatsArray(q, 1, 1);
    // Ties the total to the freshly drawn data, so a z left over from elsewhere would not pass.
    EXPECT_EQ(K().z, sum);
}

TEST_F(DrawRulesTest, TwoWayTableTotalsAddUp) {
    for (const char* code : {"QPRO3", "QPRO4"}) {
        SCOPED_TRACE(code);
        PrepareRow(QString::fromLatin1(code));
        for (int pass = 0; pass < 50; ++pass) {
            DrawPass(QString::fromLatin1(code), 1);
            int grand = 0;
            // Rows 1 to 4 each hold three counts and their sum in column 4. The grand total stands
            // in row 5, column 4, and again in v.
            for (int row = 1; row <= 4; ++row) {
                int rowSum = 0;
                for (int column = 1; column <= 3; ++column)
                    rowSum += K().StatsArray(row, column, 1);
                ASSERT_EQ(K().StatsArray(row, 4, 1), rowSum);
                grand += rowSum;
            }
            ASSERT_EQ(K().StatsArray(5, 4, 1), grand);
            ASSERT_EQ(K().v, grand);
            ASSERT_EQ(K().y, 1);
            ASSERT_EQ(K().r, 5);
            ASSERT_EQ(K().s, 5);
        }
    }
}

TEST_F(DrawRulesTest, FiveIntegerSetsHaveDifferentSums) {
    for (int item : {1, 2}) {
        SCOPED_TRACE(item);
        // Repeated for each item, so the second one starts from newly prepared arrays.
        PrepareRow(QStringLiteral("QINT2"));
        for (int pass = 0; pass < 50; ++pass) {
            DrawPass(QStringLiteral("QINT2"), item);
            QSet<int> sums;
            for (int set = 1; set <= 5; ++set) {
                QSet<int> values;
                for (int c = 1; c <= 5; ++c)
                    values.insert(K().StatsArray(set, c, 1));
                // A QSet drops repeats, so a size of 5 after five inserts means the five integers
                // all differ.
                ASSERT_EQ(values.size(), 5);
                // Column 6 belongs to the set as a whole. Gathering it over the five sets shows by
                // the same count that no two sets share a sum.
                sums.insert(K().StatsArray(set, 6, 1));
            }
            ASSERT_EQ(sums.size(), 5);
            ASSERT_EQ(K().s, 6);
            ASSERT_EQ(K().r, 5);
            // The first set's entry in column 6 is also kept in y.
            ASSERT_EQ(K().y, K().StatsArray(1, 6, 1));
        }
    }
}

TEST_F(DrawRulesTest, FivePowersAreStoredTwice) {
    PrepareRow(QStringLiteral("QROO21"));
    DrawPass(QStringLiteral("QROO21"), 1);
    // The five powers are spread over five separate variables. Listing them in this order lets
    // index q - 1 stand for pair q.
    const int values[] = {K().y, K().z, K().u, K().v, K().w};
    for (int q = 1; q <= 5; ++q) {
        // Each pair takes two rows, the base in the odd one and the exponent in the even one: pair
        // 1 uses rows 1 and 2, pair 5 uses rows 9 and 10. The base is repeated in column 2.
        const int base = K().StatsArray(2 * q - 1, 1, 1);
        const int exponent = K().StatsArray(2 * q, 1, 1);
        EXPECT_TRUE(Between(base, 2, 9));
        EXPECT_TRUE(Between(exponent, 2, 6));
        EXPECT_EQ(K().StatsArray(2 * q - 1, 2, 1), base);
        int power = 1;
        for (int e = 0; e < exponent; ++e)
            power *= base;
        // The largest case is 9^6 = 531441, which fits an int, so the repeated product is exact.
        EXPECT_EQ(values[q - 1], power);
    }
    EXPECT_EQ(K().q, 6);
}

TEST_F(DrawRulesTest, DataDrawsCalledOutsideASizedSetStayInsideTheirArrays) {
    // Bad input must not crash: a draw that keeps data for its question grows the array
    // it writes when the set driver has not sized it.
    for (const char* code : {"QROO21", "QPRO3", "QINT2", "QSTA3", "QSTA13"}) {
        SCOPED_TRACE(code);
        AlgebraCompKestal::ResetProperties();
        // Only the count and the index are given. DefineStatsorModeArray is not called here, so
        // the draws meet whatever size the arrays have after the reset.
        K().NumberOfQuestions = 1;
        K().iLoop = 1;
        EXPECT_NO_THROW(DrawPass(QString::fromLatin1(code), 1));
    }
}

// --- The tables agree with each other -----------------------------------------------

TEST(DrawTables, NoCodeStandsInTwoRowsAndSpecialCodesNeverReachTopics) {
    // Filled completely by the first loop, since the second one checks every topic code against
    // it.
    QSet<QString> special;
    for (const QString& code : SpecialCodeTable().Codes()) {
        EXPECT_FALSE(special.contains(code)) << code.toStdString();
        special.insert(code);
    }
    for (const auto& entry : TopicTables()) {
        // Starts empty for each topic, so a code may not appear twice in one table, while the same
        // code in two different topic tables is accepted.
        QSet<QString> seen;
        for (const QString& code : entry.table->Codes()) {
            SCOPED_TRACE((entry.name + QLatin1Char(' ') + code).toStdString());
            EXPECT_FALSE(seen.contains(code));
            seen.insert(code);
            EXPECT_FALSE(special.contains(code));
        }
    }
}

// A code of the contents without a draw row would keep the values of the question
// before it.
TEST(DrawTables, EveryCodeOfTheContentsHasADrawRow) {
    // These tests run without the fixture, so they put the shared state into a known condition
    // themselves before the contents are read.
    ResetProperties();
    P().Version = QStringLiteral("year7");
    const QStringList contents = Catalogue::AllCodes();
    // Without this check an empty list would let the loop below run zero times and the test pass
    // without testing anything.
    ASSERT_FALSE(contents.isEmpty());
    for (const QString& code : contents)
        EXPECT_FALSE(DescribeDraw(code).isEmpty()) << code.toStdString() << " has no draw row";
}

TEST(DrawTables, EveryCodeOfTheTablesIsAQuestionCode) {
    // A draw row for a code the question-code table does not know would be a typing slip,
    // except the QFUR codes, whose rows serve their QGEO partners.
    QStringList codes = SpecialCodeTable().Codes();
    // The special codes and those of every topic are joined into one list. A code found in two
    // topic tables is simply checked twice.
    for (const auto& entry : TopicTables())
        codes += entry.table->Codes();
    for (const QString& code : codes) {
        if (code.startsWith(QStringLiteral("QFUR"))) continue;
        // An expectation instead of an assertion, so one run names every unknown code and not only
        // the first.
        EXPECT_TRUE(QuestionCodeTable::Contains(code)) << code.toStdString();
    }
}

} // namespace
