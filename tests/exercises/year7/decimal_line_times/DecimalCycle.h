#pragma once
// One question or a whole drawn set of the decimal codes run through the real question
// cycle with the generators the tables hold, and what the last question left.
#include "CycleTestSupport.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace DecimalCycle {

struct Values {
    int y = 0, z = 0, u = 0, v = 0, w = 0, t = 0;
};

struct Row {
    QString code;
    int item = 1;
    Values values;
};

struct Outcome {
    QString question;    // QuesStr
    QStringList choices; // slots 1 to 5
    QString correct;     // text of the correct slot
    QString letter;      // its letter
    QString x;           // x as the marking compares it
    QString solution;    // AnsStr
    QString marking;     // AnsResString
    QString diagram;     // QuesAry(row, 4) of the question
    QString graphics;    // GraphicsStr as the question left it
    int correctDown = 0; // rows passed to FormPER + 2
    int count = 0;       // correct answers of the set
};

// Answers with the correct choice and records every question whose x is not the text
// of its correct choice.
class AnsweringUi : public ScriptedUi {
  public:
    QStringList contractBreaks;
    QStringList graphics; // GraphicsStr when each answer form opens
    std::optional<fw::Variant> AskAnswer() override;
};

class Fixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    bool RunSet(const QList<Row>& rows, CycleTest::Kind kind);
    bool RunDrawnSet(const QString& code, int count, int firstItem, CycleTest::Kind kind);
    // One question of the given kind; interactive questions are answered correctly.
    Outcome Make(const Row& row, CycleTest::Kind kind = CycleTest::Kind::Interactive);
    Outcome Capture() const;

    AnsweringUi ui;
    CountingSaving saving;
};

// The question as the interactive cycle frames it.
inline QString Framed(const QString& text, int number = 1) {
    return QStringLiteral("#g000000255#b!iQuestion %1!i#b@#g000000000&").arg(number) + text;
}
inline const QString kHeading = QStringLiteral("#g000000255#bSolution:#b#g000000000@&");
// The letter of the slot that holds `text`.
inline QString LetterOf(const QStringList& choices, const QString& text) {
    return QString(QChar(char16_t(u'A' + choices.indexOf(text))));
}
inline QStringList Sorted(QStringList texts) {
    texts.sort();
    return texts;
}

} // namespace DecimalCycle
