#pragma once
// One Year 7-8 whole-number question with its draws and scripted random numbers, and all
// it should show: the question, the five choices A to E (the correct one at C), the
// working and the rows its answer takes.
#include "ExerciseCycleFixture.h"

#include "FormatModule.h"
#include "UserFunc7and8.h"

namespace Year7and8WholeTest {

using ExerciseCycle::Framed;
using ExerciseCycle::kCorrectLine;
using ExerciseCycle::kMinus;
using ExerciseCycle::kPlus;
using ExerciseCycle::Outcome;
using ExerciseCycle::Values;
using ExerciseCycle::Working;

struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    QVector<double> script;
    QString question;
    QStringList choices;
    QString working;
    int rows;
};

// The rows a question takes in the layout are the rows its answer reserves and two more.
inline constexpr int kInteractiveExtraRows = 2;

inline void CheckExample(const Example& e, const Outcome& o) {
    EXPECT_EQ(o.question, Framed(e.question, e.item));
    EXPECT_EQ(o.choices, e.choices);
    EXPECT_EQ(o.letter, QStringLiteral("C"));
    EXPECT_EQ(o.x, e.choices[2]);
    EXPECT_EQ(o.marking, kCorrectLine);
    EXPECT_EQ(Working(o), e.working);
    EXPECT_EQ(o.correctDown, e.rows + kInteractiveExtraRows);
    EXPECT_EQ(o.count, 1);
    EXPECT_EQ(o.scriptLeft, 0);
}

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
    void RunExamples(std::initializer_list<Example> examples) {
        for (const Example& e : examples) {
            SCOPED_TRACE(e.name);
            NewSession();
            CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive,
                                e.script));
        }
    }
};

} // namespace Year7and8WholeTest
