// The review codes: each item asks the question of one earlier exercise, chosen by the
// item number, with that exercise's choices and worked solution. A review item must come
// out exactly as the chosen exercise's item of the same number.
#include "DistributiveTestSupport.h"

using namespace DistributiveTest;

namespace {

// Pairs a review item with the exercise it must match. The same item number is used for both runs,
// since layouts can depend on it.
struct ReviewCase {
    const char* review;
    int item;
    const char* asks; // the exercise whose question the item is
};

// These three sets must suit the exercises they are given to: the letters supplied have to cover
// the pronumerals written, from one up to the four of uv and wx.
const Values kOneLetter{.y = 7, .z = 5, .u = 4, .v = 6, .w = 1, .letters = Letters({"a"})};
const Values kTwoLetters{.y = 3, .z = 4, .u = 2, .v = 5, .w = 6, .letters = Letters({"a", "b"})};
const Values kFourLetters{.y = 3, .z = 4, .u = 2, .v = 18, .w = 20, .letters = Letters({"u", "v", "w", "x"})};

// Returns a reference to one of the file-level sets, so the result stays valid for the whole test.
const Values& ValuesOf(const QString& asks) {
    if (asks == QStringLiteral("QTDL35") || asks == QStringLiteral("QTDL38") || asks == QStringLiteral("QTDL39") ||
        asks == QStringLiteral("QTDL40"))
        return kTwoLetters;
    if (asks == QStringLiteral("QTDL41")) return kFourLetters;
    // Any code not named above falls through to the one-letter set. A new review case that asks
    // about two or more pronumerals therefore needs its code added here.
    return kOneLetter;
}

class ReviewTest : public Fixture, public ::testing::WithParamInterface<ReviewCase> {};

// Runs the chosen exercise first and the review item second, with identical values and signs, and
// then compares the two outcomes field by field. A new session before each run keeps the first
// from influencing the second.
TEST_P(ReviewTest, AsksAndAnswersAsTheChosenExercise) {
    const ReviewCase& c = GetParam();
    const QString asks = QString::fromLatin1(c.asks);
    const Values& values = ValuesOf(asks);
    // Eight signs, as many as the longest draw in the worked examples, where both two-letter
    // pronumerals appear twice. Exercises that need fewer leave some over.
    const QVector<double> signs = {P, M, P, M, M, P, P, M};
    NewSession();
    const Outcome own = Run(asks, c.item, values, CycleTest::Kind::Interactive, signs);
    NewSession();
    const Outcome review = Run(QString::fromLatin1(c.review), c.item, values, CycleTest::Kind::Interactive, signs);
    EXPECT_EQ(review.question, own.question);
    EXPECT_EQ(review.choices, own.choices);
    EXPECT_EQ(review.x, own.x);
    EXPECT_EQ(review.letter, QStringLiteral("C"));
    EXPECT_EQ(review.solution, own.solution);
    EXPECT_EQ(review.correctDown, own.correctDown);
    EXPECT_EQ(review.count, 1);
    // Equal leftovers mean that both runs used up the same number of scripted random numbers, so
    // the review adds no draw of its own.
    EXPECT_EQ(review.scriptLeft, own.scriptLeft);
    // The chosen exercise's question really is the one asked: the answer is its own.
    EXPECT_FALSE(own.question.isEmpty());
    // Guards against an empty match: two runs that both failed to ask or mark a question would
    // otherwise agree with each other.
    EXPECT_EQ(own.count, 1);
}

// The items sit around the points where the chosen exercise changes. In QTDL48, 1 and 5 ask
// QTDL32, 6 and 11 ask QTDL33, 12 and 18 ask QTDL34, and 19 and 20 ask QTDL35; the same pattern is
// listed again 20 items later.
INSTANTIATE_TEST_SUITE_P(
    Items, ReviewTest,
    ::testing::Values(ReviewCase{"QTDL46", 5, "QTDL25"}, ReviewCase{"QTDL46", 11, "QTDL25"},
                      ReviewCase{"QTDL46", 6, "QTDL26"}, ReviewCase{"QTDL46", 10, "QTDL26"},
                      ReviewCase{"QTDL46", 12, "QTDL26"}, ReviewCase{"QTDL47", 10, "QTDL30"},
                      ReviewCase{"QTDL47", 21, "QTDL30"}, ReviewCase{"QTDL47", 11, "QTDL31"},
                      ReviewCase{"QTDL47", 15, "QTDL31"}, ReviewCase{"QTDL47", 20, "QTDL31"},
                      ReviewCase{"QTDL47", 22, "QTDL31"}, ReviewCase{"QTDL48", 19, "QTDL35"},
                      ReviewCase{"QTDL48", 20, "QTDL35"}, ReviewCase{"QTDL48", 39, "QTDL35"},
                      ReviewCase{"QTDL48", 40, "QTDL35"}, ReviewCase{"QTDL48", 1, "QTDL32"},
                      ReviewCase{"QTDL48", 5, "QTDL32"}, ReviewCase{"QTDL48", 21, "QTDL32"},
                      ReviewCase{"QTDL48", 25, "QTDL32"}, ReviewCase{"QTDL48", 6, "QTDL33"},
                      ReviewCase{"QTDL48", 11, "QTDL33"}, ReviewCase{"QTDL48", 26, "QTDL33"},
                      ReviewCase{"QTDL48", 31, "QTDL33"}, ReviewCase{"QTDL48", 12, "QTDL34"},
                      ReviewCase{"QTDL48", 18, "QTDL34"}, ReviewCase{"QTDL48", 32, "QTDL34"},
                      ReviewCase{"QTDL48", 38, "QTDL34"}, ReviewCase{"QTDL49", 1, "QTDL38"},
                      ReviewCase{"QTDL49", 5, "QTDL38"}, ReviewCase{"QTDL49", 12, "QTDL38"},
                      ReviewCase{"QTDL49", 6, "QTDL39"}, ReviewCase{"QTDL49", 10, "QTDL39"},
                      ReviewCase{"QTDL49", 20, "QTDL39"}, ReviewCase{"QTDL50", 1, "QTDL40"},
                      ReviewCase{"QTDL50", 5, "QTDL40"}, ReviewCase{"QTDL50", 14, "QTDL40"},
                      ReviewCase{"QTDL50", 6, "QTDL41"}, ReviewCase{"QTDL50", 8, "QTDL41"},
                      ReviewCase{"QTDL50", 10, "QTDL41"}, ReviewCase{"QTDL50", 16, "QTDL41"}),
    [](const ::testing::TestParamInfo<ReviewCase>& info) {
        // Yields names such as QTDL46_item_5. Test names must be unique within the suite, so a
        // review code and item may be listed only once.
        return std::string(info.param.review) + "_item_" + std::to_string(info.param.item);
    });

class ReviewExamplesTest : public Fixture {};

// A few review items in full, so that the comparison above compares the right things.
TEST_F(ReviewExamplesTest, WorkedInFull) {
    // The expected texts are written out here, so an error shared by an exercise and its review
    // item, which the comparison cannot notice, still fails. The items again show the choice by
    // number: item 8 of QTDL50 gives 7uv + 2wx - 4vu, with 7 = 3 + 4 and the answer 3uv + 2wx.
    CheckAll({
        {"QTDL46 item 12: the letter first", "QTDL46", 12, kOneLetter, {}, "!iWrite !ia#m7!i in simpler form.!i",
         {"7", "a", "7a", "a7", "!f[a]/[7]"}, "a#m7 = 7a@&&", 6},
        {"QTDL47 item 15: a difference", "QTDL47", 15, {.y = 4, .z = 3, .letters = Letters({"x"})}, {P, P, M, M},
         "!iSimplify !i7x - 3x.", {"5x", "6x", "4x", "x", "8x"}, "7x - 3x = 4x@&&", 6},
        {"QTDL48 item 20: two pronumerals and a number", "QTDL48", 20, kTwoLetters, {},
         "!iSimplify !i3a + 4b + 2a + 5b + 6.", {"a - b + 6", "7a + 7b + 6", "5a + 9b + 6", "14ab + 6", "20ab"},
         "3a + 4b + 2a + 5b + 6#{1!iCollect like terms!i#}1& = 3a + 2a + 4b + 5b + 6& = 5a + 9b + 6@&&", 8},
        {"QTDL50 item 8: the swapped layout of the second exercise", "QTDL50", 8, kFourLetters, {P, M, M},
         "!iSimplify !i7uv + 2wx - 4vu.", {"4uv + 2wx", "uv + 2wx", "3uv + 2wx", "6uv + 2wx", "5uv"},
         "7uv + 2wx - 4vu = 7uv + 2wx - 4uv#{1!bvu = uv#}1& = 3uv + 2wx@&&", 7},
    });
}

} // namespace
