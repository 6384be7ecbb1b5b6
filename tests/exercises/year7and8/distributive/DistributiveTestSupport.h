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

using ExerciseCycle::Example;

class Fixture : public ExerciseCycle::Fixture {
  protected:
    // Runs the examples interactively, answers them correctly and checks all they show.
    void Check(const Example& e) { RunExamples({e}); }
    void CheckAll(std::initializer_list<Example> examples) { RunExamples(examples); }
};

inline QStringList Letters(std::initializer_list<const char*> letters) {
    QStringList list;
    for (const char* letter : letters)
        list << QString::fromLatin1(letter);
    return list;
}

} // namespace DistributiveTest
