#pragma once
// Fixtures of the factor, square, prime and one-step equation generators: the
// generators registered with the dispatch as the wired tables hold them, a user
// interface that answers with a chosen text, and sets of given or drawn values run
// through the real question cycle.
#include "CycleTestSupport.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace CoreA {

// Registers every generator and builder of these codes with the dispatch; also
// stand-ins, written from their published behaviour, for the neighbours that share a
// triple with them (the highest-common-factor question and answer, the builders of the
// graded addition and subtraction exercises).
void InstallGenerators();
// Every question code that the installed generators run.
QStringList Codes();

struct Values {
    int y = 0, z = 0, u = 0, v = 0, w = 0, t = 0, r = 0, s = 0;
    QString letter = QStringLiteral("x");
};

struct Row {
    QString code;
    int item = 1;
    Values values;
};

// What the last question of a set left.
struct Outcome {
    QString question;    // QuesStr
    QStringList choices; // the texts of slots 1 to 5
    QString correct;     // the text of the correct slot
    QString x;           // x as the marking compares it
    QString solution;    // AnsStr
    QString marking;     // AnsResString
    QString column3;     // QuesAry(iLoop, 3)
    int correctDown = 0; // rows passed to FormPER, + 2, after the mode's reductions
    int count = 0;       // correct answers of the set
};

// Answers with a given text when one is queued, else with the correct choice; checks at
// every question that the correct choice is the one the marking will accept.
class AnsweringUi : public ScriptedUi {
  public:
    QStringList answers;        // texts to answer with, in order
    QStringList contractBreaks; // questions whose x does not match their correct choice
    std::optional<fw::Variant> AskAnswer() override;
};

class Fixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the rows with their given values through the cycle. False when the cycle
    // stopped the set (the message is in ui.messages).
    bool RunSet(const QList<Row>& rows, CycleTest::Kind kind);
    // A set of `count` rows of one code, items first..first + count - 1, drawn by the
    // real variables library, run through the cycle.
    bool RunDrawnSet(const QString& code, int count, int firstItem, CycleTest::Kind kind);
    // One interactive question answered with `answer` (the correct choice when empty).
    Outcome Ask(const Row& row, const QString& answer = QString());
    // A one-question set of another kind.
    Outcome Make(const Row& row, CycleTest::Kind kind);
    Outcome Capture() const;

    AnsweringUi ui;
    CountingSaving saving;
};

} // namespace CoreA

namespace CoreA {
// The question as the interactive cycle frames it (its number is the item number).
inline QString Framed(const QString& text, int number = 1) {
    return QStringLiteral("#g000000255#b!iQuestion %1!i#b@#g000000000&").arg(number) + text;
}
// The solution text: the question, the heading, the working and the marking line.
inline QString Solved(const Outcome& o, const QString& working) {
    return o.question + QStringLiteral("@&&#g000000255#bSolution:#b#g000000000@&") + working + o.marking;
}
inline const QString kCorrectLine = QStringLiteral("!iWell done.  Your answer is correct.!i");
// The texts of a choice set in order, to compare as a set.
inline QStringList Sorted(QStringList texts) {
    texts.sort();
    return texts;
}
} // namespace CoreA
