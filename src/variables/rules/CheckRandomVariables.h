#pragma once
// Acceptance of one draw of a question's random variables.
//
// The redraw loop (UniqueRandomVariables) calls CheckRandomVariables once per attempt,
// after the attempt's draw procedures. Everything is passed through the session state
// AlgebraCompKestal::P(): the check reads iLoop, SetQuestion, i, Version, q, the
// variable-count flags OneVar..EightVar, the drawn y z u v w t r s and RL1..RL5,
// QuesAry(k, 1), QuestionAskedBefore and LetterAskedBefore of the earlier rows, and
// writes Repeat (True = draw again). A few rules also write values derived from the
// draw: "QSUR1" sets s, "QPRO1"/"QPRO2" set t, "QDEC1" and "QWHO2" store their digits
// in StatsArray(k, 1, iLoop) and set AP2 (and "QDEC1" leaves its counter in s).
#include <functional>

namespace AlgebraCompKestal {

// The repeat test against every earlier row of the set with the same code, then the
// rule procedure of the flag that is set. A code with no flag set is accepted as drawn.
void CheckRandomVariables();

// The rule procedure of the flag alone, with Repeat cleared first and no repeat test.
// The redraw loop switches to this after its bounded number of attempts, when the
// earlier rows of the set have used up the distinct draws of a code.
void CheckRandomVariablesWithoutRepeatTest();

// Rule procedures, one per variable count. Each looks up SetQuestion in its table and
// only ever sets Repeat to True; a code without a rule leaves Repeat as it is.
void CheckOneVariable();
void CheckTwoVariables();
void CheckThreeVariables();
void CheckFourVariables();
void CheckFiveVariables();
void CheckSixVariables();
void CheckSevenVariables();
void CheckEightVariables();

} // namespace AlgebraCompKestal

namespace VariableRules {

// The check hands the event loop a turn after each earlier row that a draw passes (and
// the "QWHO2" rule after each digit it compares). By default that is
// QCoreApplication::processEvents when an application object exists; tests install a
// counter. An empty function restores the default.
void SetEventLoopTurn(std::function<void()> turn);

// The check keeps an index of the earlier rows of the set it is drawing, built as the set
// grows. Drawing a new set from its first question starts it afresh; a caller that
// rewrites rows already passed without starting from the first question forgets it here.
void ForgetEarlierRows();

} // namespace VariableRules
