#pragma once
// What the fraction tests share: one question with its draws and scripted random signs,
// and all it should show.
#include "ExerciseCycleFixture.h"

namespace Year7and8FractionTest {

using ExerciseCycle::Framed;
using ExerciseCycle::kCorrectLine;
using ExerciseCycle::kMinus;
using ExerciseCycle::kPlus;
using ExerciseCycle::Outcome;
using ExerciseCycle::Values;
using ExerciseCycle::Working;
using Kind = CycleTest::Kind;

inline constexpr double P = kPlus;
inline constexpr double M = kMinus;

// The question, the five choices A to E (the correct one at C, the wrong ones in order at
// A, B, D and E), the working between the heading and the marking (with the line break the
// cycle puts before a marking line of these codes that shows no fraction), and the rows.
struct Example {
    const char* name;
    const char* code;
    Values values;
    QVector<double> script;
    QString question;
    QStringList choices;
    QString working;
    int rows;
};

// Every example is of item 1.
inline void CheckExample(const Example& e, const Outcome& o) {
    ExerciseCycle::ExpectShown(
        {e.name, e.code, 1, e.values, e.script, e.question, e.choices, e.working, e.rows}, o);
}

class Fixture : public ExerciseCycle::Fixture {
  protected:
    void RunExamples(std::initializer_list<Example> examples) {
        for (const Example& e : examples) {
            SCOPED_TRACE(e.name);
            NewSession();
            CheckExample(e, Run(QString::fromLatin1(e.code), 1, e.values, Kind::Interactive, e.script));
        }
    }
};

} // namespace Year7and8FractionTest
