// Whole sets of every code of pronumerals, like terms and the distributive law, drawn by
// the variables library under its rules and run through the real question cycle: from
// every starting item, under several seeds, every question has five different non-empty
// choices, the correct one is marked correct and a wrong one wrong, and every question
// gets its solution.
#include "ExerciseCycleFixture.h"

#include "Catalogue.h"
#include "ControlStructure.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QSet>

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
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const char* code : kContentsCodes)
        EXPECT_TRUE(offered.contains(QString::fromLatin1(code))) << code;
}

class DistributiveSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST_P(DistributiveSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    const int size = SetSize(code);
    int sets = 0;
    QSet<QString> questions;
    for (int start = 1; start <= kItems; ++start) {
        for (quint64 seed : {quint64(start), quint64(start) * 7919 + 3}) {
            SCOPED_TRACE(QStringLiteral("%1 from item %2, seed %3").arg(code).arg(start).arg(seed).toStdString());
            NewSession(seed);
            for (int row = 1; row <= size; ++row)
                ui.script.insert(ui.script.end(), {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
            ASSERT_TRUE(RunDrawnSet(code, size, start, CycleTest::Kind::Interactive))
                << ui.messages.join(QLatin1Char('\n')).toStdString();
            ++sets;
            ASSERT_EQ(ui.choiceSets.size(), size);
            for (int row = 0; row < size; ++row) {
                const QStringList& texts = ui.choiceSets[row];
                QSet<QString> distinct;
                for (const QString& text : texts) {
                    EXPECT_FALSE(text.trimmed().isEmpty()) << "row " << row + 1 << ": " << texts.join(" | ").toStdString();
                    distinct.insert(text);
                }
                EXPECT_EQ(distinct.size(), 5) << "row " << row + 1 << ": " << texts.join(" | ").toStdString();
            }
            // Odd rows answered with the correct choice, even rows with a wrong one.
            const auto& K = AlgebraCompKestal::P();
            EXPECT_EQ(K.Count, (size + 1) / 2);
            ASSERT_EQ(ui.responses.size(), size);
            for (int row = 0; row < size; ++row)
                EXPECT_EQ(ui.responses[row].contains(QStringLiteral("Well done")), row % 2 == 0) << "row " << row + 1;
            for (int row = 1; row <= size; ++row) {
                EXPECT_GT(fw::InStr(K.QuesAry(row, 2), QStringLiteral("#bSolution:#b")), 0) << "row " << row;
                questions.insert(K.QuesAry(row, 2));
            }
        }
    }
    EXPECT_EQ(sets, 2 * kItems);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(questions.size(), size);
}

TEST_P(DistributiveSweepTest, WorksheetsWithSolutions) {
    const QString code = GetParam();
    const int size = SetSize(code);
    for (int start : {1, 2, 3, 4}) {
        SCOPED_TRACE(QStringLiteral("%1 from item %2").arg(code).arg(start).toStdString());
        NewSession(quint64(100 + start));
        ASSERT_TRUE(RunDrawnSet(code, size, start, CycleTest::Kind::WorksheetWithSolutions))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        ControlStructure::ScoresAndResults();
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty()) << ControlStructure::P().LastError.toStdString();
        EXPECT_EQ(ui.answerForms, 0);
        EXPECT_EQ(AlgebraCompKestal::P().iLoop, size + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, DistributiveSweepTest, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
