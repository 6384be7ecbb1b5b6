#pragma once
// Fixtures of the Cartesian-plane and linear-relationship generators: a user interface
// that answers with a chosen text and checks the correct slot against x, and sets of
// given or drawn values run through the real question cycle.
#include "CycleTestSupport.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace Y7Graphs {

struct Values {
    int y = 0, z = 0, u = 0, v = 0, w = 0, t = 0, r = 0, s = 0;
    QString rl1{}; // the figure kind of QSLG16
};

struct Row {
    QString code;
    int item = 1;
    Values values;
};

// What the last question of a set left.
struct Outcome {
    QString question;                // QuesStr
    QStringList choices;             // slots 1 to 5
    QString correct;                 // the correct slot's text
    QStringList wrong;               // IChoice1 to IChoice4's texts, in that order
    QString x;                       // x as the marking compares it
    QString solution;                // AnsStr
    QString marking;                 // AnsResString
    QString graphics;                // the stored diagram of the row
    int correctDown = 0;             // rows passed to FormPER, + 2
    int count = 0;                   // correct answers of the set
    int points = 0;                  // rows of XYDataArray
    QList<QPair<double, double>> xy; // its points
};

class AnsweringUi : public ScriptedUi {
  public:
    QStringList answers;        // texts to answer with, in order
    QStringList contractBreaks; // questions whose x is not their correct choice's text
    std::optional<fw::Variant> AskAnswer() override;
};

class Fixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    bool RunSet(const QList<Row>& rows, CycleTest::Kind kind);
    bool RunDrawnSet(const QString& code, int count, int firstItem, CycleTest::Kind kind);
    Outcome Ask(const Row& row, const QString& answer = QString());
    Outcome Make(const Row& row, CycleTest::Kind kind);
    Outcome Capture() const;

    AnsweringUi ui;
    CountingSaving saving;
};

inline QString Framed(const QString& text, int number = 1) {
    return QStringLiteral("#g000000255#b!iQuestion %1!i#b@#g000000000&").arg(number) + text;
}
inline QString Solved(const Outcome& o, const QString& working) {
    return o.question + QStringLiteral("@&&#g000000255#bSolution:#b#g000000000@&") + working + o.marking;
}
inline const QString kCorrectLine = QStringLiteral("!iWell done.  Your answer is correct.!i");

} // namespace Y7Graphs
