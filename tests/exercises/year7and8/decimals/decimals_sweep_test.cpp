// Whole sets of every decimal code, drawn by the variables library under its rules and
// run through the real question cycle: from every starting item, under many seeds, every
// question has five different non-empty choices, the correct one is marked correct and a
// wrong one wrong, and every question gets its solution; worksheets with their solutions
// run to the end.
#include "DecimalsTestSupport.h"

#include "Catalogue.h"
#include "ControlStructure.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QSet>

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

TEST(DecimalsSweepCodes, TheDecimalExercisesAreInTheContents) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const char* code : {"QDEC7", "QDEC8", "QDEC9", "QDEC14", "QDEC15", "QDEC20", "QDEC21", "QDEC22"})
        EXPECT_TRUE(offered.contains(QString::fromLatin1(code))) << code;
}

class DecimalsSweepTest : public Fixture, public ::testing::WithParamInterface<SweptCode> {};

TEST_P(DecimalsSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = QString::fromLatin1(GetParam().code);
    const int items = GetParam().items;
    int sets = 0;
    QSet<QString> questions;
    for (int start = 1; start <= items; ++start) {
        // A set never runs past the code's last item.
        const int count = std::min(kQuestions, items - start + 1);
        for (quint64 seed : {quint64(start), quint64(start) * 7919 + 3, quint64(start) + 1000003}) {
            SCOPED_TRACE(
                QStringLiteral("%1 from item %2, seed %3").arg(code).arg(start).arg(seed).toStdString());
            Fresh(seed);
            for (int row = 1; row <= count; ++row)
                ui.script.insert(ui.script.end(), {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
            ASSERT_TRUE(RunDrawnSet(code, count, start, Kind::Interactive))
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
                EXPECT_EQ(ui.responses[row].contains(QStringLiteral("Well done")), row % 2 == 0)
                    << "row " << row + 1;
            for (int row = 1; row <= count; ++row) {
                EXPECT_GT(fw::InStr(K.QuesAry(row, 2), QStringLiteral("#bSolution:#b")), 0) << "row " << row;
                questions.insert(K.QuesAry(row, 2));
            }
        }
    }
    EXPECT_EQ(sets, 3 * items);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(questions.size(), std::min(kQuestions, items));
}

TEST_P(DecimalsSweepTest, WorksheetsWithSolutions) {
    const QString code = QString::fromLatin1(GetParam().code);
    const int count = std::min(kQuestions, GetParam().items);
    for (quint64 seed : {101, 102, 103}) {
        SCOPED_TRACE(QStringLiteral("%1, seed %2").arg(code).arg(seed).toStdString());
        Fresh(seed);
        ASSERT_TRUE(RunDrawnSet(code, count, 1, Kind::WorksheetWithSolutions))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        ControlStructure::ScoresAndResults();
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
            << ControlStructure::P().LastError.toStdString();
        EXPECT_EQ(ui.answerForms, 0);
        EXPECT_EQ(AlgebraCompKestal::P().iLoop, count + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, DecimalsSweepTest, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<SweptCode>& info) {
                             return std::string(info.param.code);
                         });

} // namespace
