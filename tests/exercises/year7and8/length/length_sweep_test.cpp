// Whole sets of every length code, drawn by the variables library under their rules and
// run through the real question cycle from every starting item under several seeds: every
// question has five different non-empty choices, the correct one is marked correct and a
// wrong one wrong, and every question gets its worked solution.
#include "ExerciseCycleFixture.h"

#include "Catalogue.h"

#include "AlgebraCompKestal.h"

using ExerciseCycle::Fixture;

namespace {

struct Swept {
    const char* code;
    int items; // the items of its exercise
    bool inContents;
};

const Swept kCodes[] = {
    {"QPER13", 50, true}, {"QPER23", 50, false}, {"QPER14", 24, true}, {"QPER15", 50, true},
    {"QPER16", 50, true}, {"QPER18", 50, true},  {"QPER19", 50, true}, {"QPER20", 50, true},
    {"QPER21", 50, true}, {"QPER22", 50, true},
};

QStringList SweptCodes() {
    QStringList codes;
    for (const Swept& s : kCodes)
        codes << QString::fromLatin1(s.code);
    return codes;
}

const Swept& Find(const QString& code) {
    for (const Swept& s : kCodes)
        if (code == QLatin1String(s.code)) return s;
    return kCodes[0];
}

TEST(LengthSweepCodes, TheCodesAreOffered) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const Swept& s : kCodes)
        EXPECT_EQ(offered.contains(QString::fromLatin1(s.code)), s.inContents) << s.code;
}

class LengthSweep : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST_P(LengthSweep, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    const int items = Find(code).items;
    ExerciseCycle::DrawnSetPlan plan;
    plan.starts = ExerciseCycle::ItemRange(1, items);
    // A set runs over the items of its exercise, the first ones again after the last.
    plan.count = ExerciseCycle::Always(items);
    plan.seeds = ExerciseCycle::SeedsSpread;
    plan.caseSensitive = true;
    const ExerciseCycle::DrawnSetsSeen seen = ExpectSoundDrawnSets(code, plan);
    EXPECT_EQ(seen.sets, 3 * items);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(seen.questions.size(), 20);
}

TEST_P(LengthSweep, WorksheetWithSolutionsRuns) {
    ExerciseCycle::WorksheetPlan plan;
    plan.runs = ExerciseCycle::StartsWithSeeds({1, 2, 3, 4, 5, 6}, 300);
    plan.count = ExerciseCycle::Always(Find(GetParam()).items);
    plan.scores = false;
    ExpectWorksheetsRun(GetParam(), plan);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, LengthSweep, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
