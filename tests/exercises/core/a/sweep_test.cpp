// Whole sets of every code, with values drawn by the real variables library under many
// seeds: no set stops, every question has five different non-empty choices, and the
// correct one is the one the marking accepts.
#include "CoreATestSupport.h"

#include "ControlStructure.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QSet>

using namespace CoreA;

namespace {

constexpr int kQuestions = 50;
// Fixed seeds keep a failing draw repeatable. The interactive test runs one set per seed, so it
// covers 4 x 50 = 200 questions for each code.
constexpr quint64 kSeeds[] = {1, 17, 2024, 90210};

// Fixture already brings the googletest base class, so only the parameter interface is added;
// GetParam() gives the one code that a test instance runs for.
class SweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST_P(SweepTest, InteractiveSetsAnswerEveryQuestionCorrectly) {
    const QString code = GetParam();
    for (quint64 seed : kSeeds) {
        SCOPED_TRACE(seed);
        // Googletest calls SetUp once per test, not once per seed, so it is repeated here. ui is
        // replaced too, because answerForms is compared with 50 for each seed and not with a total
        // that grows to 200.
        SetUp();
        ui = AnsweringUi();
        AlgebraCompKestal::P().StartRan.SetSeed(seed);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, 1, CycleTest::Kind::Interactive))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ui.answerForms, kQuestions);
        EXPECT_EQ(Capture().count, kQuestions);
        EXPECT_TRUE(ui.contractBreaks.isEmpty()) << ui.contractBreaks.join(QLatin1Char('\n')).toStdString();
        // The drawn values reach the generators: the set is not one question repeated.
        QSet<QString> solved;
        for (int row = 1; row <= kQuestions; ++row)
            solved.insert(AlgebraCompKestal::P().QuesAry(row, 2));
        // 50 / 5 is 10, so at least 11 of the 50 stored texts must differ; some repeats are
        // allowed, since random draws can coincide.
        EXPECT_GT(solved.size(), kQuestions / 5);
        for (int q = 0; q < ui.choiceSets.size(); ++q) {
            const QStringList& choices = ui.choiceSets[q];
            // Equal choices collapse in the set, so a single repeat among five leaves 4 entries
            // and fails.
            const QSet<QString> distinct(choices.begin(), choices.end());
            EXPECT_EQ(distinct.size(), 5)
                << "question " << q + 1 << ": " << choices.join(" | ").toStdString();
            // Qt treats a null QString as equal to an empty one, so this lookup finds both.
            EXPECT_FALSE(distinct.contains(QString())) << "question " << q + 1;
        }
    }
}

TEST_P(SweepTest, WorksheetWithSolutionsRegeneratesEveryQuestion) {
    const QString code = GetParam();
    ui = AnsweringUi();
    AlgebraCompKestal::P().StartRan.SetSeed(5);
    ASSERT_TRUE(RunDrawnSet(code, kQuestions, 1, CycleTest::Kind::WorksheetWithSolutions))
        << ui.messages.join(QLatin1Char('\n')).toStdString();
    ControlStructure::ScoresAndResults();
    ASSERT_TRUE(ControlStructure::P().LastError.isEmpty()) << ControlStructure::P().LastError.toStdString();
    const auto& K = AlgebraCompKestal::P();
    // The loop counter ends one past the last row, at 51 for 50 questions.
    EXPECT_EQ(K.iLoop, kQuestions + 1);
    EXPECT_EQ(ui.answerForms, 0);
    for (int row = 1; row <= kQuestions; ++row) {
        const QString stored = K.QuesAry(row, 2);
        // The number in the stored text must match its row: row 7 has to begin with the frame
        // followed by "7." and two spaces.
        EXPECT_TRUE(stored.startsWith(QStringLiteral("#g000000255#b%1.  ").arg(row))) << stored.toStdString();
        EXPECT_GT(fw::InStr(stored, QStringLiteral("#bSolution:#b")), 0) << "row " << row;
    }
}

TEST_P(SweepTest, ExampleSheetsSolveEveryQuestion) {
    const QString code = GetParam();
    ui = AnsweringUi();
    AlgebraCompKestal::P().StartRan.SetSeed(8);
    ASSERT_TRUE(RunDrawnSet(code, kQuestions, 1, CycleTest::Kind::Example))
        << ui.messages.join(QLatin1Char('\n')).toStdString();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(K.iLoop, kQuestions + 1);
    EXPECT_EQ(ui.answerForms, 0);
    for (int row = 1; row <= kQuestions; ++row) {
        const QString stored = K.QuesAry(row, 2);
        EXPECT_TRUE(stored.startsWith(QStringLiteral("#g000000255#b!iExample %1!i#b@").arg(row)))
            << stored.toStdString();
        EXPECT_GT(fw::InStr(stored, QStringLiteral("#bSolution:#b")), 0) << "row " << row;
    }
}

// Codes become test names below, and googletest demands unique names within a suite, so a code
// listed twice may be registered only once.
QStringList SweptCodes() {
    QStringList codes = Codes();
    codes.removeDuplicates();
    return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryCode, SweepTest, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
