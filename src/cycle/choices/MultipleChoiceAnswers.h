#pragma once
// The five-choice answer set of the current question and the generic operations that
// the choice builders compose. Slots are 1 to 5 (letters A to E); the correct choice
// sits at CChoice and the wrong ones at IChoice1 to IChoice4. Numbers live in
// ArAnsNum(slot), texts in ArAns(slot, 1).
#include "MultipleChoiceAnswersState.h"

#include <QString>

namespace MultipleChoiceAnswers {

// Wrong values without an upper bound pass this as hi (2^31 - 2).
inline constexpr int kNoUpperBound = 2147483646;

// --- Setting up a question's choices -----------------------------------------------

// Draws the five slots (or, on the solutions pass after a worksheet, reads back the
// slots stored for row iLoop) and runs the builder of TANG through the installed
// builder dispatch. Throws CycleError when no builder serves TANG, so a question never
// shows the previous question's choices.
void SetupMultipleChoiceAnswers();

// The builder dispatch: runs the builder of a multiple-choice code and returns true,
// or returns false when no table holds a built builder for it. The question cycle
// installs its dispatch tables here (the builders live in the generator layers, above
// this library).
using BuilderDispatch = bool (*)(const QString& multipleChoiceCode);
void SetBuilderDispatch(BuilderDispatch dispatch);
BuilderDispatch CurrentBuilderDispatch();

// The slot of wrong choice k (1 to 4).
int WrongSlot(int k);
// "A" to "E" for slot 1 to 5.
QString SlotLetter(int slot);

// --- Writers ---------------------------------------------------------------------------
void SetMultAnsNum(double correct, double wrong1, double wrong2, double wrong3, double wrong4, bool finish);
void SetMultAnsStr(const QString& correct, const QString& wrong1, const QString& wrong2,
                   const QString& wrong3, const QString& wrong4, int column);
// ArAns(slot, 1) = CStr(ArAnsNum(slot)) for the five slots.
void ChangeAnsToStr();

// --- Wrong values around a base ------------------------------------------------------
// ArAnsNum(CChoice) = x; wrong slot k = offset + UF::AIA(base, step * k, lo, hi) / divisor.
void CAAIA(double base, double step, int lo, double divisor, double offset, int hi);
// x at every slot, the four wrong ones then made distinct whole numbers 1 to n.
void CreateAnswersALLX(int n);
// The four wrong numbers drawn from lo to lo + n - 1; repeats are left to the caller.
void CreateAnswersRand(int lo, int n);
// The four wrong texts: prefix + FormatC(offset + AIA(base, m, 1, no bound) / divisor,
// mask) for m = 1, 2, 5, 10.
void IncorrectFormat(double base, const QString& mask, double divisor, double offset, const QString& prefix);

// --- Numbers to texts ------------------------------------------------------------------
void AFA(const QString& mask);  // x unchanged
void AFA2(const QString& mask); // x = the correct text
void AFA3(int n);               // whole numbers or up to eight decimals; x = the correct text
// Every text framed by prefix and suffix after the texts are made distinct; x = the
// correct text.
void CAAS(const QString& suffix, int n, const QString& prefix);

// --- Special forms ---------------------------------------------------------------------
void CreateAnswersAdjMixedFracNum(int whole, int numerator, int denominator);
// x = "!iNumber Line A!i" .. "!iNumber Line E!i" by CChoice.
void LineAnswer();

// --- Distinct choices ------------------------------------------------------------------
// Wrong values that equal the correct one or an earlier wrong one are replaced (whole
// numbers 1 to n; products of two primes for the prime-choosing codes). After a bounded
// number of random tries the smallest free whole number is taken, so the check ends for
// every n.
void CheckDifferentAnswers(int n);
// The same on the texts of column 1.
void CheckDifferentAnswersStr(int n);
void CheckThenStr();

// The number of random tries before a clash falls back to the smallest free value.
inline constexpr int kMaxRandomReplacements = 1000;

} // namespace MultipleChoiceAnswers
