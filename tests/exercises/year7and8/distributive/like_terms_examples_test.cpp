// Like terms in one pronumeral, with one or two constants, in two pronumerals and in
// two-letter pronumerals: worked examples through the real question cycle.
#include "DistributiveTestSupport.h"

using namespace DistributiveTest;

namespace {

const QStringList kX = Letters({"x"});
// The note set beside the first line of a working that regroups its terms. It is spliced in
// between the expression and the next "&", so it must contain no row break itself.
const QString kCollect = QStringLiteral("#{1!iCollect like terms!i#}1");

class LikeTermsTest : public Fixture {};

// In a sum the values are the coefficients: 3 and 5 give 3x + 5x = 8x. In a difference the first
// value is the answer and the leading coefficient is the sum: 4 and 3 give 7x - 3x = 4x. With
// three terms, 2, 3 and 4 lead to (2 + 4)a + 3a - 4a = 5a.
TEST_F(LikeTermsTest, SumsAndDifferencesOfTwoOrThreeTerms) {
    // The correct choice is listed third. The scripted signs move the wrong ones off it by 1, 2, 3
    // and 4 in turn: from 8, plus, minus, plus, minus give 9, 6, 11 and 4. A move that would land
    // below 1 goes up instead, so 2 - 2 becomes 2 + 2 = 4, and no choice shows a zero or negative
    // coefficient.
    CheckAll({
        {"two terms added", "QTDL30", 1, {.y = 3, .z = 5, .letters = kX}, {P, M, P, M}, "!iSimplify !i3x + 5x.",
         {"9x", "6x", "8x", "11x", "4x"}, "3x + 5x = 8x@&&", 6},
        {"a coefficient of 1 is the bare letter", "QTDL30", 11, {.y = 1, .z = 5, .letters = Letters({"m"})},
         {P, P, P, P}, "!iSimplify !im + 5m.", {"7m", "8m", "6m", "9m", "10m"}, "m + 5m = 6m@&&", 6},
        {"a sum of 2: moves below 1 go up", "QTDL30", 2, {.y = 1, .z = 1, .letters = kX}, {M, M, M, M},
         "!iSimplify !ix + x.", {"x", "4x", "2x", "5x", "6x"}, "x + x = 2x@&&", 6},
        {"two terms subtracted", "QTDL31", 1, {.y = 4, .z = 3, .letters = kX}, {P, P, M, M},
         "!iSimplify !i7x - 3x.", {"5x", "6x", "4x", "x", "8x"}, "7x - 3x = 4x@&&", 6},
        {"the answer is the letter alone", "QTDL31", 12, {.y = 1, .z = 3, .letters = Letters({"e"})},
         {M, M, M, M}, "!iSimplify !i4e - 3e.", {"2e", "3e", "e", "4e", "5e"}, "4e - 3e = e@&&", 6},
        {"three terms", "QTDL32", 6, {.y = 2, .z = 3, .u = 4, .letters = Letters({"a"})}, {P, P, P, P},
         "!iSimplify !i6a + 3a - 4a.", {"6a", "7a", "5a", "8a", "9a"}, "6a + 3a - 4a = 5a@&&", 6},
        {"terms of coefficient 1 after a sign", "QTDL32", 5, {.y = 2, .z = 1, .u = 1, .letters = kX},
         {M, M, M, M}, "!iSimplify !i3x + x - x.", {"2x", "x", "3x", "6x", "7x"}, "3x + x - x = 3x@&&", 6},
    });
}

// The item decides which value is the constant: u in items 1, 3 and 5, y in items 2 and 4. So 5, 4
// and 3 in item 2 mean 5 + 7x - 3x, with 7 = 4 + 3.
TEST_F(LikeTermsTest, LikeTermsAndOneConstant) {
    // Three signs are enough, because the first wrong choice is computed: it joins the constant to
    // the letter terms, as in 3 + 4 + 5 = 12x or 7 - 5 - 3 = -1, written -x. The others move the
    // coefficient by 1, 2 and 3, and the last also flips the constant's sign, as in 10x - 5.
    CheckAll({
        {"terms then the constant", "QTDL33", 1, {.y = 3, .z = 4, .u = 5, .letters = kX}, {P, M, P},
         "!iSimplify !i3x + 4x + 5.", {"12x", "8x + 5", "7x + 5", "5x + 5", "10x - 5"}, "3x + 4x + 5 = 7x + 5@&&",
         6},
        {"the constant first", "QTDL33", 2, {.y = 5, .z = 4, .u = 3, .letters = kX}, {P, P, M},
         "!iSimplify !i5 + 7x - 3x.", {"9x", "5x + 5", "4x + 5", "6x + 5", "x - 5"}, "5 + 7x - 3x = 4x + 5@&&", 6},
        {"the constant between the terms", "QTDL33", 3, {.y = 3, .z = 4, .u = -5, .letters = kX}, {M, M, M},
         "!iSimplify !i3x - 5 + 4x.", {"2x", "6x - 5", "7x - 5", "5x - 5", "4x + 5"}, "3x - 5 + 4x = 7x - 5@&&", 6},
        {"a negative constant in the middle", "QTDL33", 4, {.y = -5, .z = 4, .u = 3, .letters = kX}, {P, P, M},
         "!iSimplify !i7x - 5 - 3x.", {"-x", "5x - 5", "4x - 5", "6x - 5", "x + 5"}, "7x - 5 - 3x = 4x - 5@&&", 6},
        {"a drawn letter from item 5", "QTDL33", 5, {.y = 1, .z = 1, .u = -3, .letters = Letters({"w"})},
         {P, P, P}, "!iSimplify !iw + w - 3.", {"-w", "3w - 3", "2w - 3", "4w - 3", "5w + 3"},
         "w + w - 3 = 2w - 3@&&", 6},
    });
}

// Items 1 and 2 add the terms, while items 3 and 4 take one away and so build the leading
// coefficient as 3 + 4 = 7. Item 4 does the same with the constants: 5 + 6 = 11, then 11 - 6 = 5.
TEST_F(LikeTermsTest, LikeTermsAndTwoConstants) {
    // Six signs serve four wrong choices. The first moves the coefficient by 1, the next two move
    // coefficient and constant by 1, the fourth moves the constant by 1, and the last two move
    // both by 2. From 7x + 11 with plus and minus in turn this gives 8x + 11, 6x + 12, 7x + 10 and
    // 9x + 9.
    CheckAll({
        {"terms and constants in turn", "QTDL34", 1, {.y = 3, .z = 4, .u = 5, .v = 6, .letters = kX},
         {P, M, P, M, P, M}, "!iSimplify !i3x + 5 + 4x + 6.",
         {"8x + 11", "6x + 12", "7x + 11", "7x + 10", "9x + 9"}, "3x + 5 + 4x + 6 = 7x + 11@&&", 6},
        {"a constant first", "QTDL34", 2, {.y = 3, .z = 4, .u = 5, .v = 6, .letters = kX},
         {M, P, M, P, M, P}, "!iSimplify !i5 + 3x + 6 + 4x.",
         {"6x + 11", "8x + 10", "7x + 11", "7x + 12", "5x + 13"}, "5 + 3x + 6 + 4x = 7x + 11@&&", 6},
        {"a term taken away, a negative constant", "QTDL34", 3, {.y = 3, .z = 4, .u = 5, .v = -3, .letters = kX},
         {P, P, P, P, P, P}, "!iSimplify !i7x + 5 - 4x - 3.",
         {"4x + 2", "4x + 3", "3x + 2", "3x + 3", "5x + 4"}, "7x + 5 - 4x - 3 = 3x + 2@&&", 6},
        {"the constants collected first", "QTDL34", 4, {.y = 3, .z = 4, .u = 5, .v = 6, .letters = kX},
         {P, P, P, P, P, P}, "!iSimplify !i11 + 7x - 6 - 4x.",
         {"4x + 5", "4x + 6", "3x + 5", "3x + 6", "5x + 7"}, "11 + 7x - 6 - 4x = 3x + 5@&&", 6},
    });
}

// No signs are scripted, as the wrong choices follow from the values. For 3a + 4b + 2a they are 3
// - 2 = 1 for a, the wrong pair 3 + 4 = 7 for a with 2 for b, and the joined letters 3 + 4 + 2 =
// 9ab and 3 + 4 - 2 = 5ab. The collecting step adds rows, hence 8 instead of 6.
TEST_F(LikeTermsTest, LikeTermsInTwoPronumerals) {
    const QStringList ab = Letters({"a", "b"});
    CheckAll({
        {"odd item: three terms", "QTDL35", 1, {.y = 3, .z = 4, .u = 2, .v = 1, .w = 1, .letters = ab}, {},
         "!iSimplify !i3a + 4b + 2a.", {"a + 4b", "7a + 2b", "5a + 4b", "9ab", "5ab"},
         "3a + 4b + 2a" + kCollect + "& = 3a + 2a + 4b& = 5a + 4b@&&", 8},
        {"even item: four terms and a number", "QTDL35", 2, {.y = 3, .z = 4, .u = 2, .v = 5, .w = 6, .letters = ab},
         {}, "!iSimplify !i3a + 4b + 2a + 5b + 6.", {"a - b + 6", "7a + 7b + 6", "5a + 9b + 6", "14ab + 6", "20ab"},
         "3a + 4b + 2a + 5b + 6" + kCollect + "& = 3a + 2a + 4b + 5b + 6& = 5a + 9b + 6@&&", 8},
        // Values the draws refuse: a wrong expression whose coefficients cancel is written
        // as its value, never as an empty choice.
        {"odd item: the coefficients of the joined letters cancel", "QTDL35", 3,
         {.y = 3, .z = -5, .u = 2, .v = 1, .w = 1, .letters = ab}, {}, "!iSimplify !i3a - 5b + 2a.",
         {"a - 5b", "-2a + 2b", "5a - 5b", "0", "-4ab"}, "3a - 5b + 2a" + kCollect + "& = 3a + 2a - 5b& = 5a - 5b@&&",
         8},
        {"even item: only the number is left", "QTDL35", 4, {.y = 3, .z = 4, .u = 2, .v = -9, .w = 6, .letters = ab},
         {}, "!iSimplify !i3a + 4b + 2a - 9b + 6.", {"a + 13b + 6", "7a - 7b + 6", "5a - 5b + 6", "6", "6ab"},
         "3a + 4b + 2a - 9b + 6" + kCollect + "& = 3a + 2a + 4b - 9b + 6& = 5a - 5b + 6@&&", 8},
    });
}

// A swapped term such as 4ba is first rewritten as 4ab with a note, which costs one more row: 7
// instead of 6. Terms already in the same order go straight to the answer.
TEST_F(LikeTermsTest, TwoLetterPronumerals) {
    const QStringList ab = Letters({"a", "b"});
    // In the three-term cases the last two choices leave ba uncollected. There 5 - 2 = 3 would
    // give 3ab + 4ba, which equals the answer 7ab, so the signs move that 3 by 1 and 2: plus and
    // minus give 4ab + 4ba and ab + 4ba.
    CheckAll({
        {"added, letters in order", "QTDL38", 1, {.y = 3, .z = 4, .u = 1, .letters = ab}, {P, M, P, M},
         "!iSimplify !i3ab + 4ab.", {"8ab", "5ab", "7ab", "10ab", "3ab"}, "3ab + 4ab = 7ab@&&", 6},
        {"added, letters swapped", "QTDL38", 2, {.y = 1, .z = 4, .u = 1, .letters = ab}, {P, P, P, P},
         "!iSimplify !iab + 4ba.", {"6ab", "7ab", "5ab", "8ab", "9ab"}, "ab + 4ba = ab + 4ab#{1!bba = ab#}1& = 5ab@&&",
         7},
        {"subtracted, letters in order", "QTDL39", 3, {.y = 3, .z = 4, .u = 11, .letters = Letters({"m", "n"})},
         {P, P, P, P}, "!iSimplify !i7mn - 4mn.", {"4mn", "5mn", "3mn", "6mn", "7mn"}, "7mn - 4mn = 3mn@&&", 6},
        {"subtracted, swapped, the answer the bare pronumeral", "QTDL39", 4, {.y = 1, .z = 4, .u = 1, .letters = ab},
         {M, M, M, M}, "!iSimplify !i5ab - 4ba.", {"2ab", "3ab", "ab", "4ab", "5ab"},
         "5ab - 4ba = 5ab - 4ab#{1!bba = ab#}1& = ab@&&", 7},
        {"three terms, the swapped one added", "QTDL40", 1, {.y = 3, .z = 4, .u = 2, .v = 1, .letters = ab},
         {P, M, P, M}, "!iSimplify !i5ab + 4ba - 2ab.", {"8ab", "5ab", "7ab", "4ab + 4ba", "ab + 4ba"},
         "5ab + 4ba - 2ab = 5ab + 4ab - 2ab#{1!bba = ab#}1& = 7ab@&&", 7},
        {"three terms, the swapped one taken away", "QTDL40", 2, {.y = 3, .z = 4, .u = 2, .v = 1, .letters = ab},
         {P, P, P, P}, "!iSimplify !i5ab - 2ba + 4ab.", {"8ab", "9ab", "7ab", "4ab + 4ba", "5ab + 4ba"},
         "5ab - 2ba + 4ab = 5ab - 2ab + 4ab#{1!bba = ab#}1& = 7ab@&&", 7},
    });
}

// The same values serve three layouts, chosen by the item. Items 1 and 2 use 2 as the single wx
// coefficient, while item 3 starts from 18wx and takes 2wx away, leaving 16wx.
TEST_F(LikeTermsTest, TwoTwoLetterPronumerals) {
    const Values v{.y = 3, .z = 4, .u = 2, .v = 18, .w = 20, .letters = Letters({"u", "v", "w", "x"})};
    // With wx appearing once, three signs move the uv coefficient and the last choice joins
    // everything: 3 + 2 + 4 = 9uv. With both appearing twice, eight signs are read in pairs, uv
    // then wx, with steps of 1, 2, 3 and 4: from 7 and 16 the first pair gives 8 and 17, the
    // second 5 and 14.
    CheckAll({
        {"the second pronumeral between", "QTDL41", 1, v, {P, M, P}, "!iSimplify !i3uv + 2wx + 4uv.",
         {"8uv + 2wx", "5uv + 2wx", "7uv + 2wx", "10uv + 2wx", "9uv"}, "3uv + 2wx + 4uv = 7uv + 2wx@&&", 6},
        {"a swapped term taken away", "QTDL41", 2, v, {P, M, M}, "!iSimplify !i7uv + 2wx - 4vu.",
         {"4uv + 2wx", "uv + 2wx", "3uv + 2wx", "6uv + 2wx", "5uv"},
         "7uv + 2wx - 4vu = 7uv + 2wx - 4uv#{1!bvu = uv#}1& = 3uv + 2wx@&&", 7},
        {"both pronumerals twice", "QTDL41", 3, v, {P, P, M, M, P, M, M, P}, "!iSimplify !i3uv + 18wx + 4uv - 2wx.",
         {"8uv + 17wx", "5uv + 14wx", "7uv + 16wx", "10uv + 13wx", "3uv + 20wx"},
         "3uv + 18wx + 4uv - 2wx = 7uv + 16wx@&&", 6},
    });
}

} // namespace
