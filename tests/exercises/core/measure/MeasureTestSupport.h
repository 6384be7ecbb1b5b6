#pragma once
// Fixture of the kite and rhombus, perimeter, cost and volume tests: the program's own
// dispatch tables, the framing of the notation layer, a scripted student, and one-question
// sets run through the real question cycle with given values and a scripted random
// source, or whole sets drawn by the variables library.
#include "CycleTestSupport.h"
#include "ExerciseCycleFixture.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>
#include <ostream>

// The tables name only the values a question reads (designated initializers); the others
// keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace Measure {

// The drawn values of one question; `unit` is the fourth letter (RL4) and `letter` the
// pronumeral (RL).
struct Values {
    int y = 0, z = 0, u = 0, v = 0, w = 0, t = 0, r = 0, s = 0;
    QString letter = QStringLiteral("x");
    QString unit;
};

// The five slot draws that put the correct choice at C and the wrong ones, in order, at
// A, B, D and E.
inline const QVector<double> kSlotsAtC = {0.5, 0.0, 0.2, 0.6, 0.8};
// Random numbers that make the next random sign + or -.
inline constexpr double kPlus = 0.9;
inline constexpr double kMinus = 0.1;

// What a one-question set left.
using Outcome = ExerciseCycle::Outcome;

class Fixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh session: the dispatch, the framing, Year 7, "$" and a space between
    // thousands.
    void NewSession(quint64 seed = 11);
    // One question of `code` at `item` with the given values, run through the cycle in
    // the output kind; the random source gives kSlotsAtC and then `script`. With
    // WorksheetWithSolutions the solutions pass follows the worksheet.
    Outcome Run(const QString& code, int item, const Values& values, CycleTest::Kind kind,
                const QVector<double>& script = {});
    // `count` questions of `code`, items first.., drawn by the variables library under
    // its rules and run through the cycle. False when the draw or the set stopped.
    bool RunDrawnSet(const QString& code, int count, int firstItem, CycleTest::Kind kind);
    Outcome Capture() const;

    ScriptedUi ui;
    CountingSaving saving;
};

// The question text as the interactive cycle frames it.
inline QString Framed(const QString& text, int number = 1) {
    return QStringLiteral("#g000000255#b!iQuestion %1!i#b@#g000000000&").arg(number) + text;
}
// The working between the "Solution:" heading and the marking line.
using ExerciseCycle::Working;
inline const QString kCorrectLine = QStringLiteral("!iWell done.  Your answer is correct.!i");

} // namespace Measure
