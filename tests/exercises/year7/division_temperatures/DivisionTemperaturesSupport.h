#pragma once
// Fixture of the decimal division and temperature number-line tests: the program's own
// dispatch tables, the framing and closing calls it installs, a student who answers with
// the text (or the number-line label) of a chosen slot, and one-question sets run
// through the real question cycle with given values and a scripted random source, or
// whole sets drawn by the variables library.
#include "CycleTestSupport.h"
#include "ExerciseCycleFixture.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>
#include <ostream>

namespace DivTemp {

struct Values {
    int y = 0, z = 0, u = 0, v = 0;
};

// The five slot draws that put the correct choice at C and the wrong ones, in order, at
// A, B, D and E.
inline const QVector<double> kSlotsAtC = {0.5, 0.0, 0.2, 0.6, 0.8};
// Random numbers that make the next random sign + or -.
inline constexpr double kPlus = 0.9;
inline constexpr double kMinus = 0.1;

struct Outcome : ExerciseCycle::Outcome {
    QList<int> closingRows; // the rows of every FormPER call
};

// Answers with the slot of `answerSlot` (0: the correct slot).
class SlotUi : public ScriptedUi {
  public:
    int answerSlot = 0;
    QStringList graphics;     // GraphicsStr when each answer form opened
    QStringList correctTexts; // the correct slot's text (or label) at each answer form
    std::optional<fw::Variant> AskAnswer() override;
};

class Fixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void NewSession(quint64 seed = 11);
    Outcome Run(const QString& code, int item, const Values& values, CycleTest::Kind kind,
                const QVector<double>& script = {});
    bool RunDrawnSet(const QString& code, int count, int firstItem, CycleTest::Kind kind);
    Outcome Capture() const;

    SlotUi ui;
    CountingSaving saving;
};

// The question text as the interactive cycle frames it.
inline QString Framed(const QString& text, int number = 1) {
    return QStringLiteral("#g000000255#b!iQuestion %1!i#b@#g000000000&").arg(number) + text;
}
// The working between the "Solution:" heading and the marking line.
using ExerciseCycle::Working;
inline const QString kCorrectLine = QStringLiteral("!iWell done.  Your answer is correct.!i");

// The rows of every FormPER call since the last reset.
QList<int>& ClosingRows();

} // namespace DivTemp
