// Whole sets of every fraction code, drawn by the variables library under its rules and
// run through the real question cycle: from every starting item, under several seeds,
// every question has five different non-empty choices, the correct one is marked correct
// and a wrong one wrong, and every question gets its solution.
#include "FractionTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8FractionTest;

namespace {

constexpr int kQuestions = 50;
constexpr int kItems = 50;

const char* const kCodes[] = {"QARI8",  "QARI9",  "QARI10", "QARI11", "QARI20", "QARI12",
                              "QARI21", "QARI13", "QARI22", "QARI17", "QARI23"};

TEST(FractionSweepCodes, TheCodesAreInTheContents) {
    ExerciseCycle::ExpectInTheContents(ExerciseCycle::CodeList(kCodes));
}

class FractionSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST_P(FractionSweepTest, InteractiveSetsFromEveryStartingItem) {
    ExerciseCycle::DrawnSetPlan plan;
    plan.starts = ExerciseCycle::ItemRange(1, kItems);
    plan.count = ExerciseCycle::Always(kQuestions);
    plan.seeds = ExerciseCycle::SeedsSpread;
    plan.caseSensitive = true;
    const ExerciseCycle::DrawnSetsSeen seen = ExpectSoundDrawnSets(GetParam(), plan);
    EXPECT_EQ(seen.sets, 3 * kItems);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(seen.questions.size(), kQuestions);
}

TEST_P(FractionSweepTest, WorksheetsWithSolutions) {
    ExerciseCycle::WorksheetPlan plan;
    plan.runs = ExerciseCycle::StartsWithSeeds({1, 2, 3}, 100);
    plan.count = ExerciseCycle::Always(kQuestions);
    ExpectWorksheetsRun(GetParam(), plan);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, FractionSweepTest, ::testing::ValuesIn(ExerciseCycle::CodeList(kCodes)),
                         ExerciseCycle::CodeName);

} // namespace
