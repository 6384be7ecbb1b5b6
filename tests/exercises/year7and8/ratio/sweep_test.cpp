// Whole sets of every ratio code, drawn by the variables library under its rules and
// run through the real question cycle: from every starting item of the exercise, under
// several seeds, every question has five different non-empty choices, the correct one is
// marked correct and a wrong one wrong, and every question gets its solution.
#include "RatioTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8RatioTest;

namespace {

const char* const kCodes[] = {"QRAP18", "QRAP22", "QRAP23"};

TEST(RatioSweepCodes, TheCodesAreInTheContents) {
    ExerciseCycle::ExpectInTheContents(ExerciseCycle::CodeList(kCodes));
}

class RatioSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

// Every range an exercise offers: from each starting item to the last item.
TEST_P(RatioSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    const int items = ExerciseCycle::ItemsOf(code);
    ASSERT_GE(items, 30);
    ExerciseCycle::DrawnSetPlan plan;
    plan.starts = ExerciseCycle::ItemRange(1, items);
    plan.count = [items](int start) { return items - start + 1; };
    plan.seeds = ExerciseCycle::SeedsSpread;
    plan.caseSensitive = true;
    const ExerciseCycle::DrawnSetsSeen seen = ExpectSoundDrawnSets(code, plan);
    EXPECT_EQ(seen.sets, 3 * items);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(seen.questions.size(), items);
}

TEST_P(RatioSweepTest, WorksheetsWithSolutions) {
    const QString code = GetParam();
    const int items = ExerciseCycle::ItemsOf(code);
    ExerciseCycle::WorksheetPlan plan;
    plan.runs = ExerciseCycle::StartsWithSeeds({1, 2, 3}, 100);
    plan.count = [items](int start) { return items - start + 1; };
    ExpectWorksheetsRun(code, plan);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, RatioSweepTest, ::testing::ValuesIn(ExerciseCycle::CodeList(kCodes)),
                         ExerciseCycle::CodeName);

} // namespace
