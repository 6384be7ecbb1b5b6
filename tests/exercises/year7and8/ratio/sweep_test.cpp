// Whole sets of every ratio code, drawn by the variables library under its rules and
// run through the real question cycle: from every starting item of the exercise, under
// several seeds, every question has five different non-empty choices, the correct one is
// marked correct and a wrong one wrong, and every question gets its solution.
#include "RatioTestSupport.h"

#include "Catalogue.h"
#include "ControlStructure.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QSet>

using namespace Year7and8RatioTest;

namespace {

const char* const kCodes[] = {"QRAP18", "QRAP22", "QRAP23"};

QStringList SweptCodes() {
    QStringList codes;
    for (const char* code : kCodes)
        codes << QString::fromLatin1(code);
    return codes;
}

int ItemsOf(const QString& code) {
    AlgebraCompKestal::P().SetQuestion = code;
    return ChangePresentation1::MaxNumQues();
}

TEST(RatioSweepCodes, TheCodesAreInTheContents) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const char* code : kCodes)
        EXPECT_TRUE(offered.contains(QString::fromLatin1(code))) << code;
}

class RatioSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

// Every range an exercise offers: from each starting item to the last item.
TEST_P(RatioSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    const int items = ItemsOf(code);
    ASSERT_GE(items, 30);
    int sets = 0;
    QSet<QString> questions;
    for (int start = 1; start <= items; ++start) {
        for (quint64 seed : {quint64(start), quint64(start) * 7919 + 3, quint64(start) + 1000003}) {
            SCOPED_TRACE(QStringLiteral("%1 from item %2, seed %3").arg(code).arg(start).arg(seed).toStdString());
            Session(seed);
            const int count = items - start + 1;
            for (int row = 1; row <= count; ++row)
                ui.script.insert(ui.script.end(), {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
            ASSERT_TRUE(RunDrawnSet(code, count, start, CycleTest::Kind::Interactive))
                << ui.messages.join(QLatin1Char('\n')).toStdString();
            ++sets;
            ASSERT_EQ(ui.choiceSets.size(), count);
            for (int row = 0; row < count; ++row) {
                const QStringList& texts = ui.choiceSets[row];
                QSet<QString> distinct;
                for (const QString& text : texts) {
                    EXPECT_FALSE(text.trimmed().isEmpty()) << "row " << row + 1;
                    distinct.insert(text);
                }
                EXPECT_EQ(distinct.size(), 5) << "row " << row + 1 << ": " << texts.join(" | ").toStdString();
            }
            // Odd rows answered with the correct choice, even rows with a wrong one.
            const auto& K = AlgebraCompKestal::P();
            EXPECT_EQ(K.Count, (count + 1) / 2);
            ASSERT_EQ(ui.responses.size(), count);
            for (int row = 0; row < count; ++row)
                EXPECT_EQ(ui.responses[row].contains(QStringLiteral("Well done")), row % 2 == 0) << "row " << row + 1;
            for (int row = 1; row <= count; ++row) {
                EXPECT_GT(fw::InStr(K.QuesAry(row, 2), QStringLiteral("#bSolution:#b")), 0) << "row " << row;
                questions.insert(K.QuesAry(row, 2));
            }
        }
    }
    EXPECT_EQ(sets, 3 * items);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(questions.size(), items);
}

TEST_P(RatioSweepTest, WorksheetsWithSolutions) {
    const QString code = GetParam();
    const int items = ItemsOf(code);
    for (int start : {1, 2, 3}) {
        SCOPED_TRACE(QStringLiteral("%1 from item %2").arg(code).arg(start).toStdString());
        Session(quint64(100 + start));
        const int count = items - start + 1;
        ASSERT_TRUE(RunDrawnSet(code, count, start, CycleTest::Kind::WorksheetWithSolutions))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        ControlStructure::ScoresAndResults();
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty()) << ControlStructure::P().LastError.toStdString();
        EXPECT_EQ(ui.answerForms, 0);
        EXPECT_EQ(AlgebraCompKestal::P().iLoop, count + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, RatioSweepTest, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
