// Whole sets of every length code, drawn by the variables library under their rules and
// run through the real question cycle from every starting item under several seeds: every
// question has five different non-empty choices, the correct one is marked correct and a
// wrong one wrong, and every question gets its worked solution.
#include "ExerciseCycleFixture.h"

#include "Catalogue.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QSet>

using ExerciseCycle::Fixture;

namespace {

struct Swept {
    const char* code;
    int items; // the items of its exercise
    bool inContents;
};

const Swept kCodes[] = {
    {"QPER13", 50, true}, {"QPER23", 50, false}, {"QPER14", 24, true}, {"QPER15", 50, true}, {"QPER16", 50, true},
    {"QPER18", 50, true}, {"QPER19", 50, true}, {"QPER20", 50, true}, {"QPER21", 50, true},
    {"QPER22", 50, true},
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
    QSet<QString> questions;
    int sets = 0;
    for (int start = 1; start <= items; ++start) {
        for (quint64 seed : {quint64(start), quint64(start) * 7919 + 3, quint64(start) + 1000003}) {
            SCOPED_TRACE(QStringLiteral("%1 from item %2, seed %3").arg(code).arg(start).arg(seed).toStdString());
            NewSession(seed);
            // A set runs over the items of its exercise, the first ones again after the last.
            const int count = items;
            for (int row = 1; row <= count; ++row)
                ui.script.insert(ui.script.end(), {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
            ASSERT_TRUE(RunDrawnSet(code, count, start, CycleTest::Kind::Interactive))
                << ui.messages.join(QLatin1Char('\n')).toStdString();
            ++sets;
            ASSERT_EQ(ui.choiceSets.size(), count);
            for (int row = 0; row < count; ++row) {
                QSet<QString> distinct;
                for (const QString& text : ui.choiceSets[row]) {
                    EXPECT_FALSE(text.trimmed().isEmpty()) << "row " << row + 1;
                    distinct.insert(text);
                }
                EXPECT_EQ(distinct.size(), 5) << "row " << row + 1 << ": "
                                              << ui.choiceSets[row].join(" | ").toStdString();
            }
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
    EXPECT_GT(questions.size(), 20);
}

TEST_P(LengthSweep, WorksheetWithSolutionsRuns) {
    const QString code = GetParam();
    const int items = Find(code).items;
    for (int start : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(QStringLiteral("%1 from item %2").arg(code).arg(start).toStdString());
        NewSession(quint64(300 + start));
        ASSERT_TRUE(RunDrawnSet(code, items, start, CycleTest::Kind::WorksheetWithSolutions))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ui.answerForms, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, LengthSweep, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
