#pragma once
// Fixture of the geometry generator tests: the real dispatch tables, a user interface
// that answers with the correct choice and notes every question whose correct choice is
// not the one the marking accepts, and sets of given or drawn values run through the
// real question cycle.
#include "CycleTestSupport.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace GeometryTest {

// The drawn values of one question, in the order the cycle restores them, and its
// letters (RL1, RL2 and RL).
struct Values {
    int y = 0, z = 0, u = 0, v = 0, w = 0, t = 0, r = 0, s = 0;
    QString rl1, rl2, rl;
};

struct Row {
    QString code;
    int item = 1;
    Values values;
};

class AnsweringUi : public ScriptedUi {
  public:
    QStringList contractBreaks; // questions whose x does not match their correct choice
    std::optional<fw::Variant> AskAnswer() override;
};

class Fixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the rows with their given values through the cycle; false when the cycle
    // stopped the set (the reason is in ui.messages).
    bool RunSet(const QList<Row>& rows, CycleTest::Kind kind);
    // A set of `count` questions of one code from item `first`, drawn by the real
    // variables library and run through the cycle.
    bool RunDrawnSet(const QString& code, int count, int first, CycleTest::Kind kind);

    AnsweringUi ui;
    CountingSaving saving;
};

// The slot script that puts the correct choice at `letter` ("A" to "E") and the wrong
// ones, in order, at the other letters from A to E.
QVector<double> SlotScript(const QString& letter);

} // namespace GeometryTest
