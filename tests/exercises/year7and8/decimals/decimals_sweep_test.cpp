// Whole sets of every decimal code, drawn by the variables library under its rules and
// run through the real question cycle: from every starting item, under many seeds, every
// question has five different non-empty choices, the correct one is marked correct and a
// wrong one wrong, and every question gets its solution; worksheets with their solutions
// run to the end.
#include "DecimalsTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8DecimalsTest;

namespace {

constexpr int kQuestions = 50;

struct SweptCode {
    const char* code;
    int items; // the items the code offers
};

// clang-format off
const SweptCode kCodes[] = {
    {"QDEC7", 50},  {"QDEC8", 50},  {"QDEC9", 50},  {"QDEC14", 50}, {"QDEC15", 50}, {"QDEC20", 50},
    {"QDEC21", 50}, {"QDEC22", 10}, {"QARI24", 50}, {"QARI25", 50}, {"QARI26", 50}, {"QARI27", 50},
    {"QARI28", 50}, {"QARI29", 50}, {"QARI30", 50}, {"QARI31", 10},
};
// clang-format on

const char* const kContentsCodes[] = {"QDEC7",  "QDEC8",  "QDEC9",  "QDEC14",
                                      "QDEC15", "QDEC20", "QDEC21", "QDEC22"};

TEST(DecimalsSweepCodes, TheDecimalExercisesAreInTheContents) {
    ExerciseCycle::ExpectInTheContents(ExerciseCycle::CodeList(kContentsCodes));
}

class DecimalsSweepTest : public Fixture, public ::testing::WithParamInterface<SweptCode> {};

TEST_P(DecimalsSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = QString::fromLatin1(GetParam().code);
    const int items = GetParam().items;
    ExerciseCycle::DrawnSetPlan plan;
    plan.starts = ExerciseCycle::ItemRange(1, items);
    // A set never runs past the code's last item.
    plan.count = [items](int start) { return std::min(kQuestions, items - start + 1); };
    plan.seeds = ExerciseCycle::SeedsSpread;
    plan.caseSensitive = true;
    const ExerciseCycle::DrawnSetsSeen seen = ExpectSoundDrawnSets(code, plan);
    EXPECT_EQ(seen.sets, 3 * items);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(seen.questions.size(), std::min(kQuestions, items));
}

TEST_P(DecimalsSweepTest, WorksheetsWithSolutions) {
    ExerciseCycle::WorksheetPlan plan;
    plan.runs = {{1, 101}, {1, 102}, {1, 103}};
    plan.count = ExerciseCycle::Always(std::min(kQuestions, GetParam().items));
    ExpectWorksheetsRun(QString::fromLatin1(GetParam().code), plan);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, DecimalsSweepTest, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<SweptCode>& info) {
                             return std::string(info.param.code);
                         });

} // namespace
