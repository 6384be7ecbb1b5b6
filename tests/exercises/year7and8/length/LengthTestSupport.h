#pragma once
// The length tests share the exercise cycle fixture; one worked example is a row of a
// table run through the real cycle with the correct choice at C.
#include "ExerciseCycleFixture.h"

#include "UF_solution.h"

#include <initializer_list>

namespace LengthTest {

using ExerciseCycle::Fixture;
using ExerciseCycle::Framed;
using ExerciseCycle::kCorrectLine;
using ExerciseCycle::kMinus;
using ExerciseCycle::kPlus;
using ExerciseCycle::Outcome;
using ExerciseCycle::Values;
using ExerciseCycle::Working;

inline const QString km = QStringLiteral("!i km!i");
inline const QString m = QStringLiteral("!i m!i");
inline const QString cm = QStringLiteral("!i cm!i");
inline const QString mm = QStringLiteral("!i mm!i");

// Stands in an expected working for the column grid of the column services.
inline const QString kGrid = QStringLiteral("<grid>");

struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    QVector<double> script; // the builder's random numbers after the slot draws
    QString question;       // before the marks note
    QStringList choices;    // A to E; the correct one at C
    QString x;              // x after the builder, when it is not the text at C
    QString working;        // without the closing empty line
    int rows;               // the rows the question takes on screen
    bool marksBelow = false;
};

// Runs each example as an interactive question answered correctly: the question, the
// five choices, x, the marking, the working and the rows it takes.
class Examples : public ExerciseCycle::Fixture {
  protected:
    void RunExamples(std::initializer_list<Example> examples) {
        for (const Example& e : examples) {
            SCOPED_TRACE(e.name);
            NewSession();
            ui.script = {Step::Correct, Step::Continue};
            const Outcome o =
                Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive, e.script);
            EXPECT_EQ(o.question, Framed(e.question + UF::ShowMarks(e.marksBelow), e.item));
            EXPECT_EQ(o.choices, e.choices);
            EXPECT_EQ(o.letter, QStringLiteral("C"));
            EXPECT_EQ(o.x, e.x.isEmpty() ? e.choices.value(2) : e.x);
            EXPECT_EQ(o.marking, kCorrectLine);
            EXPECT_EQ(o.count, 1);
            const QString working = Working(o);
            const qsizetype grid = e.working.indexOf(kGrid);
            if (grid < 0) {
                EXPECT_EQ(working, e.working + QStringLiteral("@&&")) << working.toStdString();
            } else {
                // The column working between the lines around it: one block of cells.
                const QString before = e.working.left(grid) + QStringLiteral("#e");
                const QString after =
                    QStringLiteral("#e@&") + e.working.mid(grid + kGrid.size()) + QStringLiteral("@&&");
                EXPECT_TRUE(working.startsWith(before)) << working.toStdString();
                EXPECT_TRUE(working.endsWith(after)) << working.toStdString();
                EXPECT_GT(working.size(), before.size() + after.size()) << working.toStdString();
            }
            EXPECT_EQ(o.correctDown, e.rows);
            EXPECT_EQ(o.scriptLeft, 0);
        }
    }
};

} // namespace LengthTest
