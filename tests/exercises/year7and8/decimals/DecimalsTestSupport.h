#pragma once
// The Year 7-8 decimal tests share the exercise fixture; their sessions write "," between
// thousands and use the dollar and the cent. The column working closes its answer through
// the cycle's FormPER, as the program installs it.
#include "ExerciseCycleFixture.h"

#include "FormatModule.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"

namespace Year7and8DecimalsTest {

using ExerciseCycle::Framed;
using ExerciseCycle::kCorrectLine;
using ExerciseCycle::kMinus;
using ExerciseCycle::kPlus;
using ExerciseCycle::kSlotsAtC;
using ExerciseCycle::Outcome;
using ExerciseCycle::Values;
using ExerciseCycle::Working;
using Kind = CycleTest::Kind;

class Fixture : public ExerciseCycle::Fixture {
  protected:
    Fixture() : ExerciseCycle::Fixture(QStringLiteral(",")) {}
    void SetUp() override {
        ExerciseCycle::Fixture::SetUp();
        UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    }
    void TearDown() override {
        UserFunc7and8::SetFormPER(nullptr);
        ExerciseCycle::Fixture::TearDown();
    }
    static void Currency(const QString& symbol, const QString& smallUnit) {
        auto& K = AlgebraCompKestal::P();
        K.SC = symbol;
        K.SmC = smallUnit;
    }
    // Every new session keeps the currency of the fixture.
    void SessionSettings() override { Currency(QStringLiteral("$"), QStringLiteral("\u00a2")); }
    void Fresh(quint64 seed = 11) { NewSession(seed); }
};

// A note in its bracketed hint box.
inline QString Note(const QString& text) {
    return QStringLiteral("#{1!i") + text + QStringLiteral("!i#}1");
}

} // namespace Year7and8DecimalsTest
