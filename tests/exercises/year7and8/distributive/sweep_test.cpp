// Whole sets of every code of pronumerals, like terms and the distributive law, drawn by
// the variables library under its rules and run through the real question cycle: from
// every starting item, under several seeds, every question has five different non-empty
// choices, the correct one is marked correct and a wrong one wrong, and every question
// gets its solution.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"

using ExerciseCycle::Fixture;

namespace {

constexpr int kItems = 50;

// The contents codes, then the review codes (not in the contents).
const char* const kContentsCodes[] = {"QTDL24", "QTDL25", "QTDL26", "QTDL27", "QTDL28", "QTDL29", "QTDL30",
                                      "QTDL31", "QTDL32", "QTDL33", "QTDL34", "QTDL35", "QTDL36", "QTDL37",
                                      "QTDL38", "QTDL39", "QTDL40", "QTDL41", "QTDL42", "QTDL43"};
const char* const kReviewCodes[] = {"QTDL46", "QTDL47", "QTDL48", "QTDL49", "QTDL50"};

QStringList SweptCodes() {
    QStringList codes;
    for (const char* code : kContentsCodes)
        codes << QString::fromLatin1(code);
    for (const char* code : kReviewCodes)
        codes << QString::fromLatin1(code);
    return codes;
}

// "QTDL24" has seventeen measurements to name; every other code fills a set of 50.
int SetSize(const QString& code) {
    return code == QStringLiteral("QTDL24") ? 17 : 50;
}

TEST(DistributiveSweepCodes, TheContentsCodesAreOffered) {
    ExerciseCycle::ExpectInTheContents(ExerciseCycle::CodeList(kContentsCodes));
}

class DistributiveSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST_P(DistributiveSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    const int size = SetSize(code);
    ExerciseCycle::DrawnSetPlan plan;
    plan.starts = ExerciseCycle::ItemRange(1, kItems);
    plan.count = ExerciseCycle::Always(size);
    plan.seeds = [](int start) { return QVector<quint64>{quint64(start), quint64(start) * 7919 + 3}; };
    plan.caseSensitive = true;
    const ExerciseCycle::DrawnSetsSeen seen = ExpectSoundDrawnSets(code, plan);
    EXPECT_EQ(seen.sets, 2 * kItems);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(seen.questions.size(), size);
}

TEST_P(DistributiveSweepTest, WorksheetsWithSolutions) {
    ExerciseCycle::WorksheetPlan plan;
    plan.runs = ExerciseCycle::StartsWithSeeds({1, 2, 3, 4}, 100);
    plan.count = ExerciseCycle::Always(SetSize(GetParam()));
    ExpectWorksheetsRun(GetParam(), plan);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, DistributiveSweepTest, ::testing::ValuesIn(SweptCodes()),
                         ExerciseCycle::CodeName);

} // namespace
