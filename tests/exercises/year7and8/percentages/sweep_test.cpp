// Whole sets of every percentage code, drawn by the variables library under its rules and
// run through the real question cycle: from every starting item of the exercise, under
// several seeds, every question has five different non-empty choices, the correct one is
// marked correct and a wrong one wrong, and every question gets its solution.
#include "PercentagesTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8PercentagesTest;

namespace {

const char* const kCodes[] = {"QPAI26", "QPAI30", "QPAI31", "QPAI32", "QPAI33", "QPAI34"};

TEST(PercentagesSweepCodes, TheCodesAreInTheContents) {
    ExerciseCycle::ExpectInTheContents(ExerciseCycle::CodeList(kCodes));
}

class PercentagesSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

// Every range an exercise offers: from each starting item to the last item.
TEST_P(PercentagesSweepTest, InteractiveSetsFromEveryStartingItem) {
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

TEST_P(PercentagesSweepTest, WorksheetsWithSolutions) {
    const QString code = GetParam();
    const int items = ExerciseCycle::ItemsOf(code);
    ExerciseCycle::WorksheetPlan plan;
    plan.runs = ExerciseCycle::StartsWithSeeds({1, 2, 3}, 100);
    plan.count = [items](int start) { return items - start + 1; };
    ExpectWorksheetsRun(code, plan);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, PercentagesSweepTest,
                         ::testing::ValuesIn(ExerciseCycle::CodeList(kCodes)), ExerciseCycle::CodeName);

} // namespace
