// The drawing primitives, the random letters and the shared perimeter and area
// sub-draws.
#include "DrawFixture.h"
#include "DrawNumbers.h"
#include "UF_numbers.h"

#include <QSet>

using namespace AlgebraCompKestal;
using velquin::test::DrawFixture;

namespace {

class PrimitivesTest : public DrawFixture {};

// Each setter stores (floor(n * r) + lo) * mult. With n 5, lo 1, mult 2 and r 0.5 that is (2 + 1)
// * 2 = 6. The multiple applies to lo as well, and a count of 0 leaves lo * mult.
TEST_F(PrimitivesTest, SetFamilyDrawsFloorOfNTimesRPlusLowTimesMultiple) {
    struct Row {
        const char* name;
        void (*set)(int, int, int);
        // A pointer to the member ties each setter to its own field, so one that wrote to a
        // neighbouring field would fail its row.
        int Properties::*value;
        int n, lo, mult;
        double r;
        int expected;
    };
    const Row rows[] = {
        {"n of one gives lo", SetY, &Properties::y, 1, 7, 1, 0.99, 7},
        {"lowest of 2..10", SetZ, &Properties::z, 9, 2, 1, 0.0, 2},
        {"highest of 2..10", SetU, &Properties::u, 9, 2, 1, 0.9999, 10},
        {"negative multiple", SetV, &Properties::v, 30, 1, -1, 0.9999, -30},
        {"steps of the multiple", SetW, &Properties::w, 5, 1, 2, 0.5, 6},
        {"zero count gives lo", SetT, &Properties::t, 0, 6, 1, 0.7, 6},
        {"s has its own setter", SetS, &Properties::s, 22, 1, 1, 0.5, 12},
        {"r has its own setter", SetR, &Properties::r, 3, 1, 1, 0.4, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Script({row.r});
        row.set(row.n, row.lo, row.mult);
        EXPECT_EQ(K().*row.value, row.expected);
    }
}

// The boundary belongs to plus: 0.5 gives +1 and anything below it -1.
TEST_F(PrimitivesTest, RandomSignTakesHalfAsPlus) {
    const struct {
        double r;
        int sign;
    } rows[] = {{0.5, 1}, {0.0, -1}, {0.49999, -1}, {0.99, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.r);
        Script({row.r});
        RandomSign();
        EXPECT_EQ(K().RSign, row.sign);
    }
}

TEST_F(PrimitivesTest, RandSignDrawsTheSignFirstAndKeepsIt) {
    Script({kMinus, 0.3});
    EXPECT_EQ(RandSign(1, 5), -5);
    EXPECT_EQ(K().RSign, -1);
    // This script pins the order of the two draws. With the sign first, 0.65 gives floor(6.5) + 1
    // = 7; taken the other way round, 0.75 would give floor(7.5) + 1 = 8.
    Script({kPlus, Pick(7, 10, 1)});
    EXPECT_EQ(RandSign(10, 1), 7);
    EXPECT_EQ(K().RSign, 1);
    EXPECT_EQ(K().StartRan.ScriptRemaining(), 0);
}

// In year7 the level steps up after items 5 and 8, in year8 after item 3. For year9 s keeps the
// value it had, which is why each row starts from 42, a number no level uses.
TEST_F(PrimitivesTest, AreaLevelFollowsEditionAndItem) {
    const struct {
        const char* version;
        int item;
        int expected;
    } rows[] = {{"year7", 5, 1}, {"year7", 6, 2}, {"year7", 8, 2}, {"year7", 9, 3},
                {"year8", 3, 2}, {"year8", 4, 3}, {"year9", 1, 42}};
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(row.version).arg(row.item).toStdString());
        K().Version = QString::fromLatin1(row.version);
        K().i = row.item;
        K().s = 42;
        SetAreaQues();
        EXPECT_EQ(K().s, row.expected);
    }
}

TEST_F(PrimitivesTest, SignedNumberWithLetterNeverSmall) {
    for (int pass = 0; pass < 300; ++pass) {
        // A value other than 0 is planted so that the check below proves that the call clears z.
        K().z = 99;
        RepUniqueRanVar1();
        ASSERT_GE(std::abs(K().y), 2);
        ASSERT_LE(std::abs(K().y), 20);
        ASSERT_EQ(K().z, 0);
        ASSERT_EQ(K().RL1, K().RL);
        ASSERT_EQ(K().RSign, K().y > 0 ? 1 : -1);
    }
}

// Both lists follow the alphabet without o. The list of 25 keeps the places of f and l but puts x
// there, so x stands at 6, 12 and 23. The list of 23 drops those places, which moves g up to 6 and
// m to 11. The first function leaves its letter in RL, the second returns it.
TEST_F(PrimitivesTest, LetterListsByPosition) {
    const struct {
        int position;
        const char* letter;
    } list25[] = {{6, "x"}, {12, "x"}, {23, "x"}, {5, "e"}, {25, "z"}, {1, "a"}};
    for (const auto& row : list25) {
        SCOPED_TRACE(row.position);
        RandomVariableGenerator(row.position);
        EXPECT_EQ(K().RL, QLatin1String(row.letter));
    }
    const struct {
        int position;
        const char* letter;
    } list23[] = {{6, "g"}, {11, "m"}, {21, "x"}, {23, "z"}, {18, "u"}, {22, "y"}};
    for (const auto& row : list23) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(RanVarGen(row.position), QLatin1String(row.letter));
    }
}

TEST_F(PrimitivesTest, RandomLettersNeverFLOrO) {
    QSet<QString> seen;
    for (int pass = 0; pass < 2000; ++pass) {
        // Position 0 asks for a random letter instead of a fixed place in the list.
        RandomVariableGenerator(0);
        seen.insert(K().RL);
        seen.insert(RanVarGen(0));
    }
    for (const char* missing : {"f", "l", "o"})
        EXPECT_FALSE(seen.contains(QLatin1String(missing))) << missing;
    EXPECT_EQ(seen.size(), 23);
}

TEST_F(PrimitivesTest, TwoLettersRefuseUnitPairsInDrawnOrder) {
    // c then m (refused), then m then c: passes and is put in order.
    Script({Pick(3, 23, 1), Pick(11, 23, 1), Pick(11, 23, 1), Pick(3, 23, 1)});
    TwoRLS();
    EXPECT_EQ(K().RL1, QStringLiteral("c"));
    EXPECT_EQ(K().RL2, QStringLiteral("m"));
    EXPECT_EQ(K().StartRan.ScriptRemaining(), 0);
    // Equal letters are allowed here.
    Script({Pick(5, 23, 1), Pick(5, 23, 1)});
    TwoRLS();
    EXPECT_EQ(K().RL1, K().RL2);
}

// The letters are put in order in place, through the references, and an equal pair is left as it
// is.
TEST_F(PrimitivesTest, OrderLettersSortsTwoLetters) {
    const struct {
        const char *a, *b, *first, *second;
    } rows[] = {{"t", "b", "b", "t"}, {"b", "t", "b", "t"}, {"q", "q", "q", "q"}};
    for (const auto& row : rows) {
        QString a = QLatin1String(row.a), b = QLatin1String(row.b);
        OrderLetters(a, b);
        EXPECT_EQ(a, QLatin1String(row.first));
        EXPECT_EQ(b, QLatin1String(row.second));
    }
}

// These bounds must hold for any draw, so the generator runs unscripted for 500 passes. ASSERT
// stops at the first bad pass instead of repeating one fault hundreds of times. The halves of y
// are integer divisions, so y = 13 allows z from 6 to 8.
TEST_F(PrimitivesTest, SharedSubDrawsKeepTheirShapes) {
    for (int pass = 0; pass < 500; ++pass) {
        VarPer2();
        ASSERT_EQ(K().y, 1);
        ASSERT_GE(K().u - K().z, 20);
        ASSERT_LE(K().u - K().z, 100);
        VarPer3();
        ASSERT_NE(K().u, 2 * K().y + 10);
        ASSERT_GE(K().z, K().y / 2);
        ASSERT_LE(K().z, K().y / 2 + 2);
        VarPer10();
        ASSERT_NE(K().z % 7, 0);
        ASSERT_GE(K().u, 1);
        ASSERT_LE(K().u, 4);
        VarAOP8();
        ASSERT_EQ(K().z % 7, 0);
        VarAOP7();
        ASSERT_LT(K().z, K().y);
        ASSERT_GE(K().z, 12);
    }
}

TEST_F(PrimitivesTest, VarPer3WorkedExample) {
    // y = 12: z = 6 + 0..2 and u = 34 + RandSign(3, 1), never 34.
    Script({Pick(12, 16, 12), 0.9, kMinus, Pick(2, 3, 1), Pick(3, 4, 1)});
    VarPer3();
    EXPECT_EQ(K().y, 12);
    EXPECT_EQ(K().z, 8);
    EXPECT_EQ(K().u, 32);
    EXPECT_EQ(K().v, 3);
}

} // namespace

namespace {

// The draws' divisor-pair list must be laid out exactly as the maths utility lays it out.
TEST(DrawNumbers, DivisorPairsMatchTheUtility) {
    // The values cover 1, perfect squares, whose middle divisor pairs with itself, the prime 97
    // and a negative number.
    for (int n : {1, 2, 4, 12, 36, 60, 90, 97, 100, -18}) {
        SCOPED_TRACE(n);
        AlgebraCompKestal::ResetProperties();
        UF::FactorsMacro(n);
        // The first result is stored before the second call because both functions write to the
        // same fields of P().
        const auto expected = AlgebraCompKestal::P().FactorsPairs;
        const int count = AlgebraCompKestal::P().CountFactors;
        DrawUF::FactorsMacro(n);
        EXPECT_EQ(AlgebraCompKestal::P().FactorsPairs, expected);
        EXPECT_EQ(AlgebraCompKestal::P().CountFactors, count);
    }
}

} // namespace
