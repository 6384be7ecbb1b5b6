// Whole sets of every equation and straight-line graph code, drawn by the variables
// library under its rules and run through the real question cycle: from every starting
// item, under many seeds, every question has five different non-empty choices, the
// correct one is marked correct and a wrong one wrong, and every question gets its
// solution. A set that stops fails.
#include "ExerciseCycleFixture.h"

#include "Catalogue.h"

#include "AlgebraCompKestal.h"

using namespace ExerciseCycle;

namespace {

struct Code {
    const char* code;
    int items;     // the graded list
    int questions; // the questions of one set
};

// "QSLG20" has twelve items and exactly twelve different draws.
const Code kCodes[] = {{"QFDE24", 50, 50}, {"QFDE25", 50, 50}, {"QFDE26", 50, 50}, {"QFDE27", 50, 50},
                       {"QFDE28", 50, 50}, {"QFDE29", 50, 50}, {"QFDE32", 50, 50}, {"QFDE33", 50, 50},
                       {"QSLG15", 50, 50}, {"QSLG20", 12, 12}};

std::vector<Code> SweptCodes() {
    return {std::begin(kCodes), std::end(kCodes)};
}

TEST(LinEqGraphsSweepCodes, TheCodesAreInTheContents) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const Code& c : kCodes)
        EXPECT_TRUE(offered.contains(QString::fromLatin1(c.code))) << c.code;
}

class LinEqGraphsSweepTest : public Fixture, public ::testing::WithParamInterface<Code> {};

TEST_P(LinEqGraphsSweepTest, InteractiveSetsFromEveryStartingItem) {
    const Code c = GetParam();
    ExerciseCycle::DrawnSetPlan plan;
    plan.starts = ExerciseCycle::ItemRange(1, c.items);
    plan.count = ExerciseCycle::Always(c.questions);
    plan.seeds = ExerciseCycle::SeedsSpread;
    plan.caseSensitive = true;
    const ExerciseCycle::DrawnSetsSeen seen = ExpectSoundDrawnSets(QString::fromLatin1(c.code), plan);
    EXPECT_EQ(seen.sets, 3 * c.items);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(seen.questions.size(), c.questions);
}

TEST_P(LinEqGraphsSweepTest, WorksheetsWithSolutions) {
    const Code c = GetParam();
    ExerciseCycle::WorksheetPlan plan;
    plan.runs = ExerciseCycle::StartsWithSeeds({1, 2, 3}, 100);
    plan.count = ExerciseCycle::Always(c.questions);
    ExpectWorksheetsRun(QString::fromLatin1(c.code), plan);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, LinEqGraphsSweepTest, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<Code>& info) {
                             return std::string(info.param.code);
                         });

} // namespace
