#pragma once
// The Year 7-8 whole-number tests share the exercise fixture and its worked examples.
#include "ExerciseCycleFixture.h"

#include "FormatModule.h"
#include "UserFunc7and8.h"

namespace Year7and8WholeTest {

using ExerciseCycle::Example;
using ExerciseCycle::Framed;
using ExerciseCycle::kCorrectLine;
using ExerciseCycle::kInteractiveExtraRows;
using ExerciseCycle::kMinus;
using ExerciseCycle::kPlus;
using ExerciseCycle::Outcome;
using ExerciseCycle::Values;
using ExerciseCycle::Working;

// Sessions write a space between thousands, as the program does with the Comma
// preference off (or the given separator). The long multiplication and the long
// division close their answers through the cycle's FormPER, installed as the program
// installs it.
class Fixture : public ExerciseCycle::Fixture {
  protected:
    explicit Fixture(QString thousands = QStringLiteral(" "))
        : ExerciseCycle::Fixture(std::move(thousands)) {}
    void SetUp() override {
        ExerciseCycle::Fixture::SetUp();
        UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    }
    void TearDown() override {
        UserFunc7and8::SetFormPER(nullptr);
        ExerciseCycle::Fixture::TearDown();
    }
};

} // namespace Year7and8WholeTest
