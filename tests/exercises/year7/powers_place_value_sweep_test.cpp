// Whole sets of every square, power and decimal place-value code, drawn by the variables
// library under its rules and run through the real question cycle: from every starting
// item, under many seeds, every question has five different non-empty choices, the
// correct one is marked correct and a wrong one wrong, every question carries its worked
// solution, and a worksheet's solutions repeat its questions.
#include "ExerciseCycleFixture.h"

#include "Catalogue.h"
#include "ControlStructure.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QMap>
#include <QSet>

using namespace ExerciseCycle;

namespace {

constexpr int kQuestions = 50;
constexpr int kItems = 50;

const char* const kCodes[] = {"QROO12", "QROO14", "QROO16", "QROO20", "QROO21", "QROO22",
                              "QDEC1",  "QDEC2",  "QDEC3",  "QDEC4"};

QStringList SweptCodes() {
    QStringList codes;
    for (const char* code : kCodes)
        codes << QString::fromLatin1(code);
    return codes;
}

// A student who also keeps, per pass over the set, each row's question and correct choice
// as the sheet is drawn.
class RecordingUi : public ScriptedUi {
  public:
    struct Row {
        QString question;
        int correctSlot = 0;
        QString correctText;
    };
    QList<QMap<int, Row>> passes{QMap<int, Row>()};

    void RestartQuestionsWindow() override {
        ScriptedUi::RestartQuestionsWindow();
        passes << QMap<int, Row>();
    }
    void RepaintQuestions() override {
        const auto& K = AlgebraCompKestal::P();
        const auto& M = MultipleChoiceAnswers::P();
        if (K.iLoop >= 1 && K.iLoop <= K.NumberOfQuestions && !passes.last().contains(K.iLoop))
            passes.last().insert(K.iLoop, {K.QuesStr, M.CChoice, M.ArAns(M.CChoice, 1)});
    }
};

class PowersPlaceValueSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST(PowersPlaceValueCodes, EveryCodeIsOfferedByTheContents) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const char* code : kCodes)
        EXPECT_TRUE(offered.contains(QString::fromLatin1(code))) << code;
}

TEST_P(PowersPlaceValueSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    QSet<QString> questions;
    for (int start = 1; start <= kItems; ++start) {
        for (const quint64 seed : {quint64(start), quint64(kItems + start), quint64(7919 * start)}) {
            SCOPED_TRACE(QStringLiteral("%1 from item %2, seed %3").arg(code).arg(start).arg(seed).toStdString());
            NewSession(seed);
            for (int row = 1; row <= kQuestions; ++row)
                ui.script.insert(ui.script.end(), {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
            ASSERT_TRUE(RunDrawnSet(code, kQuestions, start, CycleTest::Kind::Interactive))
                << ui.messages.join(QLatin1Char('\n')).toStdString();
            ASSERT_EQ(ui.choiceSets.size(), kQuestions);
            for (int row = 0; row < kQuestions; ++row) {
                const QStringList& texts = ui.choiceSets[row];
                QSet<QString> distinct;
                for (const QString& text : texts) {
                    EXPECT_FALSE(text.trimmed().isEmpty()) << "row " << row + 1;
                    distinct.insert(text.toLower());
                }
                EXPECT_EQ(distinct.size(), 5) << "row " << row + 1 << ": " << texts.join(" | ").toStdString();
            }
            // Odd rows answered with the correct choice, even rows with a wrong one.
            const auto& K = AlgebraCompKestal::P();
            EXPECT_EQ(K.Count, kQuestions / 2);
            ASSERT_EQ(ui.responses.size(), kQuestions);
            for (int row = 0; row < kQuestions; ++row)
                EXPECT_EQ(ui.responses[row].contains(QStringLiteral("Well done")), row % 2 == 0) << "row " << row + 1;
            for (int row = 1; row <= kQuestions; ++row) {
                EXPECT_GT(fw::InStr(K.QuesAry(row, 2), QStringLiteral("#bSolution:#b")), 0) << "row " << row;
                questions.insert(K.QuesAry(row, 2));
            }
        }
    }
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(questions.size(), 2 * kQuestions);
}

TEST_P(PowersPlaceValueSweepTest, SolutionsRepeatTheWorksheetQuestions) {
    const QString code = GetParam();
    for (int start : {1, 6, 11, 16}) {
        SCOPED_TRACE(QStringLiteral("%1 from item %2").arg(code).arg(start).toStdString());
        NewSession(quint64(100 + start));
        RecordingUi recording;
        CycleServices::SetUi(&recording);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, start, CycleTest::Kind::WorksheetWithSolutions))
            << recording.messages.join(QLatin1Char('\n')).toStdString();
        ControlStructure::ScoresAndResults();
        CycleServices::SetUi(&ui);
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty()) << ControlStructure::P().LastError.toStdString();
        ASSERT_EQ(recording.passes.size(), 2);
        ASSERT_EQ(recording.passes[0].size(), kQuestions);
        ASSERT_EQ(recording.passes[1].size(), kQuestions);
        for (int row = 1; row <= kQuestions; ++row) {
            const auto& sheet = recording.passes[0][row];
            const auto& solution = recording.passes[1][row];
            EXPECT_EQ(solution.question, sheet.question) << "row " << row;
            EXPECT_EQ(solution.correctSlot, sheet.correctSlot) << "row " << row;
            EXPECT_EQ(solution.correctText, sheet.correctText) << "row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, PowersPlaceValueSweepTest, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
