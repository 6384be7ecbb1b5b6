#pragma once
// The whole-number and reciprocal tests share the Year 7 number fixture; their sessions
// write "," between thousands.
#include "Year7CycleFixture.h"

namespace Year7WholeTest {

using Year7Cycle::Framed;
using Year7Cycle::kCorrectLine;
using Year7Cycle::kMinus;
using Year7Cycle::kPlus;
using Year7Cycle::kSlotsAtC;
using Year7Cycle::Outcome;
using Year7Cycle::Values;
using Year7Cycle::Working;

class Fixture : public Year7Cycle::Fixture {
  protected:
    Fixture() : Year7Cycle::Fixture(QStringLiteral(",")) {}
};

} // namespace Year7WholeTest
