// Draw rows held as data: which blocks of a row run for which items, and what each kind
// of step makes.
#include "DrawFixture.h"
#include "DrawTable.h"

#include <vector>

using namespace AlgebraCompKestal;
using velquin::test::DrawFixture;

namespace {

class DrawBlocksTest : public DrawFixture {};

// An if / else-if / else chain over the item kinds, a second chain after it, and a step
// for every item that reads a value the chain set.
const std::vector<Block>& LadderRow() {
    static const std::vector<Block> blocks = {
        If(ItemsUpTo(5), {Fix(Into::y, 1)}),
        ElseIf(ItemTier(10, 20, 5, 1), {Fix(Into::y, 2)}),
        ElseIf(ItemsMod(3, {0, 2}), {Fix(Into::y, 3)}),
        Else({Fix(Into::y, 4)}),
        If(Items(7, 8), {Fix(Into::z, 7)}),
        Do({Fix(Into::u, Of(Into::y, 10))}),
    };
    return blocks;
}

TEST_F(DrawBlocksTest, TheFirstMatchingBlockOfEachChainRuns) {
    const struct {
        int item, y, z;
    } cases[] = {
        {1, 1, 0},  {5, 1, 0},  {6, 2, 0},  {7, 2, 7},  {8, 2, 7},  {10, 2, 0}, {11, 3, 0},
        {12, 3, 0}, {13, 4, 0}, {16, 4, 0}, {20, 3, 0}, {21, 2, 0}, {22, 4, 0}, {26, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        K().i = c.item;
        K().y = K().z = K().u = 0;
        DrawBlocks(LadderRow());
        EXPECT_EQ(K().y, c.y);
        EXPECT_EQ(K().z, c.z);
        EXPECT_EQ(K().u, c.y + 10);
    }
}

TEST_F(DrawBlocksTest, StepsTakeTheirNumbersInOrder) {
    static const AlgebraCompKestal::Pick steps[] = {
        {Into::y, 5, 3, 2},               // (3 .. 7) * 2
        {Into::z, Of(Into::y, -4), 1, 1}, // 1 .. y - 4
        Signed(Into::u, 3, 2),            // sign, then 2 .. 4
        PassSign(Into::v),
        ItemRemainder(Into::w, 4),
        Call([] { P().s = P().z * 100; }),
    };
    K().i = 7;
    K().RSign = -1;
    Script({Pick(4, 5, 3), Pick(3, 4, 1), kMinus, Pick(2, 3, 2), 0.5});
    DrawPicks(steps);
    EXPECT_EQ(K().y, 8);
    EXPECT_EQ(K().z, 3);
    EXPECT_EQ(K().u, -2);
    EXPECT_EQ(K().v, -1);
    EXPECT_EQ(K().w, 3);
    EXPECT_EQ(K().s, 300);
    // Five numbers were taken: the next is the sixth of the script.
    EXPECT_EQ(K().StartRan.Number(), 0.5);
}

} // namespace

namespace {

// The text of a code's draw names its table and reads its blocks in order.
TEST(DescribeDrawTest, ReadsTheRowOfACode) {
    const struct {
        const char* code;
        const char* expected;
    } cases[] = {
        {"QWHO1", "VarQWHO: if i <= 5: y = pick 90 from 10; else if i <= 10 or (i > 30 and i mod 5 in {1}): "
                  "y = pick 900 from 100; "},
        {"QFDE36", "VarQFDE: y = pick 15 from 6, z = i+1"},
        {"QPER11", "VarQPERQPTH: y = pick 80 from 20, z = pick 40 from 20, u = pick 81 from z+20"},
        {"QPER36", "special codes: a procedure, r = pick 3 from 1"},
        {"QGEO9",
         "VarQGEO: y = pick 15 from 30, z = 2*y, u = -3*y+180, v = pick 3 from 1, t = pick 26 from 1"},
        {"QROO21", "VarQROO: a procedure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(DescribeDraw(QString::fromLatin1(c.code)).startsWith(QString::fromLatin1(c.expected)))
            << DescribeDraw(QString::fromLatin1(c.code)).toStdString();
    }
    EXPECT_EQ(DescribeDraw(QStringLiteral("QXYZ1")), QString());
}

} // namespace
