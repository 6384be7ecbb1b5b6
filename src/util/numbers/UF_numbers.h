#pragma once
// UF: the number routines of the maths and text utilities — primes and common
// factors, factor lists and prime factorisation, random choice and near-miss wrong
// values, rounding and number text, money and time text, numbers in words, and the
// sign, coefficient and term texts of algebra in notation markup.
//
// Every routine ends for every argument: the ones whose arithmetic has no answer for
// 0 (highest common factor, lowest common multiple, factor lists) return the defined
// value documented beside them. Scratch session properties (p, q, FirstFourPrimes,
// FactorArray, FactorsPairs, CountFactors, PowerFlag, AP1..AP3, RSign, SC, SmC) are
// written exactly where noted, because generators read them right after the call.
#include "fw_array.h"
#include "fw_variant.h"

#include <QString>
#include <QVector>
#include <chrono>
#include <functional>

namespace UF {

// ---------------------------------------------------------------------------
// Shared helpers of the UF loops and draws
// ---------------------------------------------------------------------------

// The long loops offer the event loop a turn once per step. By default the offer is
// taken (QCoreApplication::processEvents) only while an event loop runs and only when
// kEventLoopSlice has passed since the last turn; any other offer costs one clock read,
// and where no event loop runs (the test driver, tests, benchmarks) nothing is done.
// Tests install a counter. An empty function restores the default.
//
// It is also the one way any window or layer hands the event loop a turn (a window
// painting before long work, a progress text shown): `Now` takes the turn at once
// whenever an application object exists, `PaintOnly` too but leaves the user's input
// waiting (a choice made during a load would start another). Once the session ends, the
// program's wiring installs a function that does nothing, so that no handler turns the
// event loop under the keeping save and nothing is deleted under a running handler.
inline constexpr std::chrono::milliseconds kEventLoopSlice{15};
enum class Turn { Offered, Now, PaintOnly };
void SetEventLoopTurn(std::function<void()> turn);
void EventLoopTurn(Turn kind = Turn::Offered);

// The random sign draw of the session (AlgebraCompKestal.RandomSign): one number of
// StartRan taken in single precision; RSign = -1 below 0.5, +1 otherwise.
void RandomSignDraw();

// The usual masks of the standard number text: whole numbers grouped, other numbers
// with one to eight decimals.
inline const QString kMaskWhole = QStringLiteral("-#,###,###,###,###,##0");
inline const QString kMaskDecimal = QStringLiteral("-#,###,###,###,###,##0.0#######");

// ---------------------------------------------------------------------------
// Primes and common factors
// ---------------------------------------------------------------------------

// The prime at `position` (1..27 give 2..103, 0 gives 0) when exact; otherwise one of
// the primes at positions 1..position drawn at random (one StartRan number). A
// position outside the list is clamped into it (exact: 0..27, random: 1..27).
int PrimeFactor(int position, bool exact);
// The product of two random primes from 2 to 19 (4 to 361, never prime).
int RandomPrime();
// Highest common factor over the primes 2..103 (positive; a shared prime above 103
// is not found). Refills column 1 of FirstFourPrimes and leaves p at 28.
// All arguments 0: returns 1 (there is no highest common factor of zeros); a factor
// beyond the Integer range (only 2^31 of the smallest Integer) is held at its top.
int SimplifyYZ(int first, int second);
int SimplifyThreeTerms(int first, int second, int third);
// Lowest common multiple of two positive numbers; q holds result / second after the
// call. Negative numbers count by their size; an argument of 0, or a result beyond
// the Integer range, gives 0 and leaves q at 0.
int LCD(int first, int second);
// "#{1!iDivide both numerator and denominator by n!i#}1&"
QString CancelFrac(int divisor);
// A wrong list of common factors from the factor rows of question iLoop in
// StatsArray, with the flag of row k (k = 1..5, as far as rows are listed) reversed
// when flip k is set; no flip gives the correct list. When no value is left, or the
// flips leave the correct list unchanged (a square's root listed twice), the result
// is one random number 1..12 as text that is not the correct list.
QString AdjCommFact(bool flip1, bool flip2, bool flip3, bool flip4, bool flip5);
// 1 for 0, else 0.
int ZeroTo1(int flag);
// The item number i reduced into 1..n (n for a zero remainder); i itself for n = 0.
int NoModZero(int cycleLength);

// ---------------------------------------------------------------------------
// Factors, multiples and prime factorisation
// ---------------------------------------------------------------------------

// The factors of |n| into FactorArray, CountFactors, FactorsPairs and the lists AP1
// (every factor), AP2 and AP3 (two wrong lists); uses p and q as counters.
// n = 0: FactorArray and FactorsPairs hold the single entry 0, CountFactors is 0 and
// AP1, AP2, AP3 are "0" (0 has no finite factor list).
void FactorsMacro(int n);
// Prime factorisation of n over the primes 2..103 in notation markup: expanded
// ("2#m2#m3") or with powers ("2^2^^#m3"). Re-creates FirstFourPrimes (column 2 the
// multiplicities), sets PowerFlag, leaves p at 28. The third argument has no effect.
// n = 0 gives the empty text (no multiplicities recorded, PowerFlag False).
QString LCM(int n, bool expanded, bool unused = false);
// The square-free radicands 2, 3, 5, 6, 7, 10, ..., 26 at positions 1..16; a position
// outside is clamped into 1..16.
int Radicand(int position);
// One root of a x^2 + b x + c = 0 ((-b - sqrt(disc)) / 2a when minus, else + sqrt).
float QuadFormula(float a, float b, float c, bool minus);
// The choice transforms of a five-choice set, given the choice arrays of the set
// (MultipleChoiceAnswers' ArAnsNum and ArAns): ArAnsNum(slot) becomes
// multiplier * ArAnsNum(slot) ^ power; a slot outside the array changes nothing.
void SquareNum(fw::Array1<double>& arAnsNum, int slot, int multiplier, int power);
// Writes the reciprocal of ArAnsNum(slot) as the text of choice slot (column 1):
// "!f[1]/[v]", or "1" when v is 1. The denominator is never negative or 0: -v gives
// "-!f[1]/[v]" ("-1" for -1) and 0, which has no reciprocal, gives "0". A slot
// outside either array changes nothing.
void Recip(const fw::Array1<double>& arAnsNum, fw::Array2<QString>& arAns, int slot);
// The expanded decimal: entry 0 the whole part, entry k the k-th decimal digit;
// "3 + !f[2]/[10] + !f[5]/[1000]". Entries of 0 or less are left out.
QString ExpFrac1(const QVector<int>& digits);
QString ExpFrac1(const fw::Array1<int>& digits);

// ---------------------------------------------------------------------------
// Random choice and distractors
// ---------------------------------------------------------------------------

// (Floor(n * r) + base) * multiplier with r the next StartRan number; one number is
// taken whatever n is; n of 0 or below gives base * multiplier.
int GNum(int count, int base, int multiplier);
// The value moved by `step` with a random sign (RandomSignDraw): value + step when
// the candidate is below lowest, value - step when above highest, else the candidate.
// The result is not tested again against the other bound. A step of 0 is taken as 1,
// so that the wrong value never equals the value.
double AIA(double value, double step, int lowest, int highest);
// The characters of the text in random order (may be the same order); the order is
// drawn from StartRan, one number per character after the first.
QString ShuffleStr(const QString& text);
// "f#mv" (just "v" when f is 1).
QString RandExp2(int factor, int value);
// "f#mv = f*v" (just "v" when f is 1).
QString RandExp3(int factor, int value);

// ---------------------------------------------------------------------------
// Rounding and number formatting
// ---------------------------------------------------------------------------

// Format(value, mask) with every "," replaced by sComma; a whole part of exactly four
// digits is written without a separator.
QString FormatC(double value, const QString& mask);
// The value rounded to `places` decimals (half away from zero on the decimal value).
double RoundTo(double value, int places);
// Rounded and written with exactly 1, 2, 3 or 4 decimals.
QString RoundTo1(double value);
QString RoundTo2(double value);
QString RoundTo3(double value);
QString RoundTo4(double value);
// 0..4 fixed decimals; any other number of places gives the empty text.
QString RoundSuperFn(double value, int places);
// Whole-number text when the value rounded to `places` equals its floor, else the
// value through the decimal mask. RoundF3 is the same routine under its second name.
QString RF3(double value, int places, const QString& wholeMask, const QString& decimalMask);
QString RoundF3(double value, int places, const QString& wholeMask, const QString& decimalMask);
// As RF3, but the whole-number case is the plain default text, without separators.
QString RoundingFunc2(double value, int places, const QString& decimalMask);
// Grouped whole-number text.
QString Fmt1(int value);
// "" for 1, " - " for -1 in the minus form, else the default number text.
QString NoOnes(double value, bool minusForm);

// ---------------------------------------------------------------------------
// Currency and time text
// ---------------------------------------------------------------------------

// SC and SmC from the currency symbol of the user's locale (QLocale).
void SetCurr();
// "pounds", "Euros", "Rand" or "dollars" by the symbol's last non-space character.
QString WCur(const QString& symbol);
// SC + the amount with two decimals.
QString Cur2Dec(double amount);
// "1 hr, 2 min, 5 sec"; "0 sec" when nothing is left. Negative or undefined durations
// give "0 sec"; durations above 1e15 seconds are written as 1e15 seconds.
QString FmtTime(double seconds);
// The hour on the 12-hour clock, with "!i a.m.!i" or "!i p.m.!i" when asked.
QString Time24ToAMPM(int hour, bool withMarker);
// "!i mm!i", "!i cm!i", ..., "!i L!i" for 1..8; another index gives the empty text.
QString UnitString(int index);

// ---------------------------------------------------------------------------
// Numbers in words
// ---------------------------------------------------------------------------

// "!i" + the words of 0..999 999 999 + "!i"; a negative value is read as its size and
// digits above the ninth are not read.
QString NumWords(int value);
// The words of 0..999 (empty for 0); a larger value is read by its last two digits.
QString HunWords(int value);
// "first" .. "twelfth"; another position gives the empty text.
QString NthStr(int position);

// ---------------------------------------------------------------------------
// Signs, coefficients and terms
// ---------------------------------------------------------------------------

// " + n" / " - |n|" (standard number text); zero: " + 0" when showZero, else "".
QString RSS(double value, bool showZero);
// The same with the opposite sign; zero: " - 0" when showZero, else "".
QString InvSignStr(double value, bool showZero);
// " + term", " + 3term", " - term", " - 3term"; "" for 0.
QString RSS2(int coefficient, const QString& term);
QString InvSignStr2(int coefficient, const QString& term);
// Leading coefficient: "term", "-term", "3term", "-3term"; "" for 0.
QString FE(int coefficient, const QString& term);
// "+5", "-5", "0".
QString CrossMultSignedFactor(int value);
// Working-line notes: subtract from / add to both sides, divide both terms.
QString AddSubStr(int coefficient, const QString& term);
QString AddSubStr2(double value);
QString DivTerms(double divisor);
// "^n^^" ("" for 1, the raised " - " for -1); Pwr2 writes every exponent.
QString Pwr1(int exponent);
QString Pwr2(const fw::Variant& exponent);
// "7#m7#m7": `count` copies of the base; a count below 2 gives the base once, and at
// most 65536 copies are written.
QString ExpandPower2(const fw::Variant& base, int count);
// "!r" + n + "!r".
QString Root(int radicand);
// n + "!d".
QString DegStr(int angle);
// "(x, y)" with the standard number text.
QString CoordStr2(double x, double y);
// Table cells: "#b!i" + text + "!i#b" joined by ";"; numbers joined by ";".
QString BoldStr(const QVector<QString>& texts);
QString BoldStr(const fw::Array1<QString>& texts);
QString TblNum(const QVector<int>& values);
QString TblNum(const fw::Array1<int>& values);

// The letters of the word-list routine LetterString (with the text routines) for
// every index, run together: {1, 2, 3} gives "ABC". Defined inline so that this
// library does not depend on the text library above it; an empty array gives "".
QString LetterString(int n);
inline QString LStr(const QVector<int>& indices) {
    QString s;
    for (int index : indices) {
        s += LetterString(index);
        EventLoopTurn();
    }
    return s;
}
inline QString LStr(const fw::Array1<int>& indices) {
    return LStr(indices.data());
}

} // namespace UF
