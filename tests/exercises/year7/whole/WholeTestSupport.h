#pragma once
// The whole-number and reciprocal tests share the Year 7 number fixture; their sessions
// write "," between thousands.
#include "ExerciseCycleFixture.h"

namespace Year7WholeTest {

using ExerciseCycle::Framed;
using ExerciseCycle::kCorrectLine;
using ExerciseCycle::kMinus;
using ExerciseCycle::kPlus;
using ExerciseCycle::kSlotsAtC;
using ExerciseCycle::Outcome;
using ExerciseCycle::Values;
using ExerciseCycle::Working;

class Fixture : public ExerciseCycle::Fixture {
  protected:
    Fixture() : ExerciseCycle::Fixture(QStringLiteral(",")) {}
};

} // namespace Year7WholeTest
