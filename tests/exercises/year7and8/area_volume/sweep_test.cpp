// Whole sets of the area, volume and capacity codes, drawn by the variables library under
// their rules and run through the real question cycle from every starting item under
// several seeds: every question has five different non-empty choices, the correct one is
// marked correct and a wrong one wrong, and every row gets its solution.
#include "AreaVolumeTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace AreaVolumeTest;

namespace {

constexpr int kQuestions = 50;
constexpr int kItems = 50;

const QStringList kCodes = {QStringLiteral("QAOP16"), QStringLiteral("QAOP17"), QStringLiteral("QAOP18"),
                            QStringLiteral("QAOP19"), QStringLiteral("QVOL15"), QStringLiteral("QVOL16"),
                            QStringLiteral("QVOL17"), QStringLiteral("QVOL18"), QStringLiteral("QVOL19"),
                            QStringLiteral("QVOL20"), QStringLiteral("QVOL21")};

class AreaVolumeSweep : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST(AreaVolumeSweepCodes, TheCodesAreOffered) {
    ExerciseCycle::ExpectInTheContents(kCodes);
}

TEST_P(AreaVolumeSweep, InteractiveSetsFromEveryStartingItem) {
    ExerciseCycle::DrawnSetPlan plan;
    plan.starts = ExerciseCycle::ItemRange(1, kItems);
    plan.count = ExerciseCycle::Always(kQuestions);
    plan.seeds = [](int start) {
        return QVector<quint64>{quint64(start), quint64(kItems + start), quint64(7 * kItems + start)};
    };
    plan.caseSensitive = true;
    const ExerciseCycle::DrawnSetsSeen seen = ExpectSoundDrawnSets(GetParam(), plan);
    EXPECT_EQ(seen.sets, 3 * kItems);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(seen.questions.size(), 20);
}

TEST_P(AreaVolumeSweep, WorksheetWithSolutionsAndExampleSheetsRun) {
    ExerciseCycle::WorksheetPlan plan;
    plan.runs = ExerciseCycle::StartsWithSeeds({1, 2, 3, 4, 5, 6, 26}, 300);
    plan.count = ExerciseCycle::Always(kQuestions);
    plan.kinds = {Kind::WorksheetWithSolutions, Kind::Example};
    plan.scores = false;
    ExpectWorksheetsRun(GetParam(), plan);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, AreaVolumeSweep, ::testing::ValuesIn(kCodes), ExerciseCycle::CodeName);

} // namespace
