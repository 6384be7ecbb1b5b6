#pragma once
// Core generators of kites and rhombuses, with Pythagoras' theorem in the diagonals, and
// the Pythagoras choice builder.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table (CoreGenerators::Pythagoras(),
// in pythagoras_table.cpp) is the one place that says which codes each one serves.
#include "GeneratorTable.h"

#include <QString>

namespace CoreQuestion {

// The value of a pronumeral in a kite or a rhombus ("QGEO25", "QPOL12", "QGEO45"). The form
// q follows the item number (KiteRhombusForm): 1 a kite's equal angles, 2 a kite's equal
// sides, 3 a kite's side by Pythagoras, 4 a rhombus' right-angled diagonals, 5 a
// rhombus' equal sides, 0 a rhombus' side by Pythagoras.
void QuestionGeometry25();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersGeometry25(); // "CAG25"
// The correct choice is x as it stands; wrong choice k is `a` moved by k to a random side
// (never below 1), followed by `unit`.
void CreateAnswersPythag1(int a, const QString& unit);
// "CAPT1": CreateAnswersPythag1(u, UF.UnitString(t)).
void CreateAnswersPythag1Drawn();

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerGeometry25();
// The Pythagoras steps of the kite and rhombus answers (unless on a worksheet), then the
// rows: FormPER(rows + 7, 0).
void PythagOut(int rows);

} // namespace CoreAnswer

namespace KiteRhombus {
// The form of the question: i mod 6 for "QGEO25"; i mod 4 with 3 read as 4 and 0 as 5
// for the other codes (which have no Pythagoras forms).
int Form(const QString& code, int item);
} // namespace KiteRhombus

namespace CoreGenerators {
Generators::Table Pythagoras();
} // namespace CoreGenerators
