#pragma once
// The area, volume and capacity tests share the exercise fixture (a space between
// thousands) and one shape of worked example.
#include "ExerciseCycleFixture.h"

#include <QStringList>

namespace AreaVolumeTest {

using ExerciseCycle::Fixture;
using ExerciseCycle::Framed;
using ExerciseCycle::kCorrectLine;
using ExerciseCycle::kMinus;
using ExerciseCycle::kPlus;
using ExerciseCycle::Outcome;
using ExerciseCycle::Values;
using ExerciseCycle::Working;
using Kind = CycleTest::Kind;

// The random number that makes UF.GNum(n, lo, 1) (and the draws SetV, SetW, SetT) give
// `value`.
inline double Draw(int value, int lo, int n) {
    return (value - lo + 0.5) / n;
}

// One question with its draws and the builder's random numbers, and all it shows: the
// question, the five choices A to E (the correct one at C), the diagram kept with the
// question after its solution, the working and the rows the answer routine passes.
struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    QVector<double> script;
    QString question;
    QStringList choices;
    QString graphics;
    QString working;
    int rows;
};

inline void CheckExample(const Example& e, const Outcome& o) {
    ExerciseCycle::ExpectShown(
        {e.name, e.code, e.item, e.values, e.script, e.question, e.choices, e.working, e.rows}, o);
    EXPECT_EQ(o.storedGraphics, e.graphics);
}

// Each text with the unit after it.
inline QStringList WithUnit(const QStringList& texts, const QString& unit) {
    QStringList out;
    for (const QString& text : texts)
        out << text + unit;
    return out;
}

} // namespace AreaVolumeTest
