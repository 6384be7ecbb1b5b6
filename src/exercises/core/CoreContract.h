#pragma once
// What every core generator shares: the framing of the question text, the marking step
// of the answer generators, the code tests that pick a generator's wording, the usual
// number text and the writing of choice texts straight into their slots.
//
// A question passes through three parameterless procedures, in this order: the question
// generator (CoreQuestion), the choice builder (CoreMultipleChoiceAnswers) and the answer
// generator (CoreAnswer). They talk only through AlgebraCompKestal::P() and
// MultipleChoiceAnswers::P(). The helpers below are the steps the three repeat.
#include <QString>
#include <initializer_list>

namespace CoreContract {

// --- Question framing ----------------------------------------------------------------
// The framing of a question (EquationObjects.QuesF: the label or number, the colours and
// the displayed number in QuesAry column 6) belongs to the notation layer, above this
// one. The program installs it once at start-up (SetQuesF(&EquationObjects::QuesF));
// tests install the same routine.
using QuesFunction = void (*)(const QString& text, const QString& label, bool framed);
void SetQuesF(QuesFunction framing);
QuesFunction CurrentQuesF();

// EquationObjects.QuesF through the installed framing. Without one a question would
// keep the previous question's text, so the set is stopped with a CycleError instead.
void QuesF(const QString& text, const QString& label, bool framed);

// The last step of every question generator: text + UF.ShowMarks(False) (the marks note
// five spaces after the text), framed with the empty label.
void AskQuestion(const QString& text);
// The same with the marks note on a line of its own (UF.ShowMarks(True)).
void AskQuestionMarksBelow(const QString& text);

// --- Codes -------------------------------------------------------------------------------
// True when the current question code (SetQuestion) is one of the codes; letter case is
// ignored, as everywhere codes are compared.
bool CodeIs(const char* code);
bool CodeIs(std::initializer_list<const char*> codes);

// --- Answer generators ----------------------------------------------------------------
// The marking step: unless the worksheet pass (bWsh) is on, marks Answer against x
// (FormatModule.UAFR) and returns true, meaning the working is to be written. On a
// worksheet it returns false and marks nothing; the generator then only calls FormPER.
bool MarkUnlessWorksheet();

// --- Number text -----------------------------------------------------------------------
// The standard number text UF.RF3(value, 7, kMaskWhole, kMaskDecimal): whole values
// without decimals, others with up to eight, thousands grouped by the Comma preference.
QString NumText(double value);
// The text of x as the marking compares it: CStr of a number, a text as it is.
QString XText();

// --- Choice slots -----------------------------------------------------------------------
// Writes the five texts straight into column 1 of ArAns: the correct one at CChoice and
// wrong k at IChoice k. No duplicate check (builders that want one call
// MultipleChoiceAnswers::CheckDifferentAnswersStr after this).
void PutChoiceTexts(const QString& correct, const QString& wrong1, const QString& wrong2,
                    const QString& wrong3, const QString& wrong4);
// The text of the correct slot, ArAns(CChoice, 1).
QString CorrectChoiceText();

} // namespace CoreContract
