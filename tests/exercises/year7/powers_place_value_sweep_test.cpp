// Whole sets of every square, power and decimal place-value code, drawn by the variables
// library under its rules and run through the real question cycle: from every starting
// item, under many seeds, every question has five different non-empty choices, the
// correct one is marked correct and a wrong one wrong, every question carries its worked
// solution, and a worksheet's solutions repeat its questions.
#include "ExerciseCycleFixture.h"
#include "RecordingUi.h"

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

const char* const kCodes[] = {"QROO12", "QROO14", "QROO16", "QROO20", "QROO21",
                              "QROO22", "QDEC1",  "QDEC2",  "QDEC3",  "QDEC4"};

QStringList SweptCodes() {
    QStringList codes;
    for (const char* code : kCodes)
        codes << QString::fromLatin1(code);
    return codes;
}

using ExerciseCycle::RecordingUi;

class PowersPlaceValueSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST(PowersPlaceValueCodes, EveryCodeIsOfferedByTheContents) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const char* code : kCodes)
        EXPECT_TRUE(offered.contains(QString::fromLatin1(code))) << code;
}

TEST_P(PowersPlaceValueSweepTest, InteractiveSetsFromEveryStartingItem) {
    DrawnSetPlan plan;
    plan.starts = ItemRange(1, kItems);
    plan.count = Always(kQuestions);
    plan.seeds = [](int start) {
        return QVector<quint64>{quint64(start), quint64(kItems + start), quint64(7919 * start)};
    };
    const DrawnSetsSeen seen = ExpectSoundDrawnSets(GetParam(), plan);
    EXPECT_EQ(seen.sets, 3 * kItems);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(seen.questions.size(), 2 * kQuestions);
}

TEST_P(PowersPlaceValueSweepTest, SolutionsRepeatTheWorksheetQuestions) {
    const QString code = GetParam();
    for (int start : {1, 6, 11, 16}) {
        SCOPED_TRACE(QStringLiteral("%1 from item %2").arg(code).arg(start).toStdString());
        NewSession(quint64(100 + start));
        RecordingUi recording;
        CycleServices::SetUi(&recording);
        ExerciseCycle::RecordBuiltQuestions(code);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, start, CycleTest::Kind::WorksheetWithSolutions))
            << recording.messages.join(QLatin1Char('\n')).toStdString();
        ControlStructure::ScoresAndResults();
        CycleServices::SetUi(&ui);
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
            << ControlStructure::P().LastError.toStdString();
        ExpectSolutionsRepeatWorksheet(recording, kQuestions);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, PowersPlaceValueSweepTest, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
