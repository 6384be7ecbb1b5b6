#pragma once
// The ratio tests share the exercise fixture; their sessions write a space between
// thousands and use "$" and "¢" as the currency texts.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"

namespace Year7and8RatioTest {

using ExerciseCycle::Framed;
using ExerciseCycle::kCorrectLine;
using ExerciseCycle::kMinus;
using ExerciseCycle::kPlus;
using ExerciseCycle::Outcome;
using ExerciseCycle::Values;
using ExerciseCycle::Working;

class Fixture : public ExerciseCycle::Fixture {
  protected:
    void SessionSettings() override { AlgebraCompKestal::P().SmC = QString::fromUtf8("¢"); }
    void Session(quint64 seed = 11) { NewSession(seed); }
};

} // namespace Year7and8RatioTest
