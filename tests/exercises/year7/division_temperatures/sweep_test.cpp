// Whole sets of every code drawn by the variables library under many seeds, from every
// starting item: five distinct choices (or five distinct number lines), the correct one
// marked correct and a wrong one marked wrong.
#include "DivisionTemperaturesSupport.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"

#include <QSet>

namespace DivTemp {
namespace {

using CycleTest::Kind;

constexpr int kSetSize = 50;

class Sweep : public Fixture {
  protected:
    // Runs one set answered correctly (or wrongly) and checks every question's choices.
    void CheckSet(const QString& code, int firstItem, quint64 seed, bool answerCorrectly) {
        SCOPED_TRACE(
            QStringLiteral("%1 from item %2, seed %3").arg(code).arg(firstItem).arg(seed).toStdString());
        NewSession(seed);
        for (int q = 0; q < kSetSize; ++q)
            ui.script.push_back(answerCorrectly ? Step::Correct : Step::Wrong);
        ASSERT_TRUE(RunDrawnSet(code, kSetSize, firstItem, Kind::Interactive))
            << ui.messages.join('\n').toStdString();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
        ASSERT_EQ(ui.choiceSets.size(), kSetSize);
        EXPECT_EQ(AlgebraCompKestal::P().Count, answerCorrectly ? kSetSize : 0);
        for (int q = 0; q < kSetSize; ++q) {
            QSet<QString> distinct;
            if (code == QStringLiteral("QSLG14")) {
                const QStringList lines = ui.graphics[q].split(QLatin1Char('@'));
                ASSERT_EQ(lines.size(), 5) << ui.graphics[q].toStdString();
                for (const QString& line : lines)
                    distinct.insert(ObjectsModule::MLExtractStr(line, QStringLiteral("TempCity")));
                // The line titled with the correct label carries each letter at its city's value.
                const int slot = ui.correctLetters[q].at(0).unicode() - 'A';
                const QStringList data = ObjectsModule::MLExtractStr(lines[slot], QStringLiteral("TempCity"))
                                             .split(QLatin1Char(';'));
                ASSERT_EQ(data.size(), 8);
                EXPECT_EQ(QString(data[0] + data[2] + data[4] + data[6]), QStringLiteral("PLDT"));
                EXPECT_EQ(ObjectsModule::MLExtractStr(lines[slot], QStringLiteral("Str2")),
                          ui.correctTexts[q]);
            } else {
                for (const QString& text : ui.choiceSets[q])
                    if (!text.isEmpty()) distinct.insert(text);
                EXPECT_EQ(ui.choiceSets[q][ui.correctLetters[q].at(0).unicode() - 'A'], ui.correctTexts[q]);
            }
            EXPECT_EQ(distinct.size(), 5)
                << "question " << q + 1 << ": " << ui.choiceSets[q].join(" | ").toStdString()
                << ui.graphics[q].toStdString();
        }
    }
};

const char* const kCodes[] = {"QDEC16", "QDEC17", "QDEC18", "QDEC19", "QSLG14"};

TEST_F(Sweep, EveryStartingItemAnsweredCorrectly) {
    for (const char* code : kCodes)
        for (int first = 1; first <= kSetSize; ++first)
            CheckSet(QString::fromLatin1(code), first, 100 + first, true);
}

TEST_F(Sweep, WrongAnswersAreMarkedWrong) {
    for (const char* code : kCodes)
        for (int first = 1; first <= kSetSize; first += 7)
            CheckSet(QString::fromLatin1(code), first, 900 + first, false);
}

} // namespace
} // namespace DivTemp
