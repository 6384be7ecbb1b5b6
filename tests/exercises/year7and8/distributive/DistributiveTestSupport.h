#pragma once
// The worked examples of pronumerals, like terms and the distributive law: one question
// with its draws, its letters and the scripted random numbers, run through the real
// question cycle, and all it should show.
#include "ExerciseCycleFixture.h"

namespace DistributiveTest {

using ExerciseCycle::Framed;
using ExerciseCycle::kCorrectLine;
using ExerciseCycle::kMinus;
using ExerciseCycle::kPlus;
using ExerciseCycle::Outcome;
using ExerciseCycle::Values;
using ExerciseCycle::Working;

inline constexpr double P = kPlus;
inline constexpr double M = kMinus;

struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    QVector<double> script; // after the slot draws: signs of the wrong values, letters
    QString question;       // the text after the frame
    QStringList choices;    // A to E: wrong 1, wrong 2, the correct one, wrong 3, wrong 4
    QString working;        // between the heading and the marking line
    int rows;               // the rows the answer generator asks for
};

class Fixture : public ExerciseCycle::Fixture {
  protected:
    // Runs the example interactively, answers it correctly and checks all it shows.
    void Check(const Example& e) {
        SCOPED_TRACE(e.name);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive, e.script);
        EXPECT_EQ(o.question, Framed(e.question, e.item));
        EXPECT_EQ(o.choices, e.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        EXPECT_EQ(o.x, e.choices.value(2));
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(Working(o), e.working);
        EXPECT_EQ(o.correctDown, e.rows + 2);
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.scriptLeft, 0);
    }
    void CheckAll(std::initializer_list<Example> examples) {
        for (const Example& e : examples)
            Check(e);
    }
};

inline QStringList Letters(std::initializer_list<const char*> letters) {
    QStringList list;
    for (const char* letter : letters)
        list << QString::fromLatin1(letter);
    return list;
}

} // namespace DistributiveTest
