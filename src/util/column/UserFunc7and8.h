#pragma once
// UserFunc7and8: the column working of worked solutions — whole numbers and decimals
// laid out digit by digit the way a person writes them (column addition, subtraction
// by equal addition, short and long multiplication, long and short division) — and
// the small wording, list and ratio helpers that the Year 7 and Year 7-8 generators
// share.
//
// Column working is written as grid blocks of notation markup: "#e" opens a block in
// which every character takes one cell of a fixed width, rows end with "&", a row may
// begin with a rule mark ("#L", "#y" or "#z" and a two-digit cell count), small
// carries are "#s" + digit + "#s", raised ones "^" + digit + "^^", and "#e@&" closes
// the block. A note beside a row closes the block first ("#e#{1!i...!i#}1") and the
// next row opens it again.
//
// The layouts read the current question from the session state and append to its
// worked solution (AnsStr) through UF.AddToQues / UF.AddToAns. They borrow no shared
// state for their own bookkeeping: the scratch flag RandBoolean, the row correction
// Adjdown (except where a layout reckons its own row count) and the scratch counters
// p and q are left as the caller had them.
#include <QString>
#include <QVector>

namespace UserFunc7and8 {

// --- The closing call of a worked answer ---------------------------------------------
// FormatModule.FormPER(rows, extraRows) belongs to the question cycle, above this
// layer. The long multiplication and both divisions make it themselves, so the program
// installs the cycle's routine once at start-up (SetFormPER(&FormatModule::FormPER)),
// and tests install the same routine or a recorder. Calling one of those layouts with
// nothing installed throws std::logic_error (the cycle stops the set with a message)
// rather than leaving the question unfinished.
using ClosingCall = void (*)(int rows, int extraRows);
void SetFormPER(ClosingCall closing);
ClosingCall CurrentFormPER();

// --- Whole numbers --------------------------------------------------------------------
// Column addition of the addends in numbers (top to bottom), with small carries in the
// last addend's row and thousands separators in the total row decided by the answer x
// (y + z for "QPER21"; none for "QPER20"). Appends through UF.AddToAns for "QPER21",
// otherwise starts the worked solution through UF.AddToQues. No closing call.
void AddLarge(const QVector<int>& numbers);
// Column subtraction numbers(0) - numbers(1) by equal addition: raised ones on the
// top digits that are made ten more, small ones beside the bottom digits, and the note
// "Equals addition method" beside the first row when any column borrowed. Leading
// zeros of the difference are not written (500 - 497 shows 3). Appends as AddLarge.
void SubLarge(const QVector<int>& numbers);
// Short multiplication numbers(0) x numbers(1), the multiplier one digit or one digit
// followed by zeros; carries small in the top row. Starts the worked solution.
void MultLarge(const QVector<int>& numbers);
// Long multiplication numbers(0) x numbers(1), one partial-product row a multiplier
// digit. Writes nothing on a worksheet; always ends with FormPER(L8 + digits, 0).
void MultLarge2(const QVector<int>& numbers);
// Long division of a three-digit dividend by a one-digit divisor (exact), under the
// division bracket, with the closing sentence "Thus y*z / y = x." Sets Adjdown to the
// row correction of its own layout and ends with FormPER(L13 + Adjdown, 0). `extra` is
// not read.
void LongDiv(int dividend, int divisor, int extra);

// --- Decimals -------------------------------------------------------------------------
// Column addition of two to four decimals (1 to 4 places), points in one column,
// shorter decimals padded with zeros. Starts the worked solution; no closing call.
void AddLargeDec(const QVector<double>& values);
// Column subtraction values(0) - values(1) by equal addition, as SubLarge.
void SubLargeDec(const QVector<double>& values);
// Short multiplication of a decimal by a one-digit whole number, with notes counting
// the decimal places. Starts the worked solution; no closing call.
void MultDecLarge(const QVector<double>& values);
// Long multiplication of a decimal by a whole number of two or more digits; ends with
// FormPER(L8 + multiplier digits, 0) (L8 alone on a worksheet).
void MultDecLarge2(const QVector<double>& values);
// Long multiplication of a decimal by a decimal; for "QDEC15" and "QARI28" it also
// writes the money conclusion (and leaves the cost in the small unit in AP6 for the
// petrol items). Ends with its own FormPER call.
void MultDecLarge3(const QVector<double>& values);
// Short division of a decimal by a one-digit divisor, remainders raised before the
// digit they join, zeros appended until nothing remains; the closing sentence
// "So, dividend / divisor = x."; ends with FormPER(L9, 0). `extra` is not read, and
// the row correction Adjdown is not touched.
void DecDiv(double dividend, int divisor, int extra);

// --- Wording and lists ----------------------------------------------------------------
// Orders the (base, exponent) pairs of column 2 of StatsArray for question iLoop, rows
// 1..lastRow two at a time, by the value base^exponent (exchange sort).
void AscDesArray(bool ascending, int lastRow);
// count numbers first, first + step, ... joined by ", " (step 0: the multiples of first).
QString Multiples(int first, int count, int step);
// k x LCM(a, b) for k = 1..count, each followed by ", ", then " ...".
QString CommMultStr(int a, int b, int count);
// "!iMultiples of a are:& a, 2a, ..., ...!i&" up to the count-th common multiple, or
// with common "!iSo, the common multiples of a and b are:  L, 2L, ..., ...!i&".
QString MultString2(int a, int b, int count, bool common);
QString PronStr(int index);
// A decimal in words from its digits: tens and units of the whole part, then tenths to
// ten-thousandths ("!itwenty#-five, three tenths and four hundredths!i").
QString DecWords(const QVector<int>& digits);
// The values in the given order through UF.RF3(value, 7, masks), joined by " < ".
QString LessThanStr(const QString& wholeMask, const QString& decimalMask, const QVector<double>& values);
QString FoodStr(int index);
QString CompQuan(int sides);
// A length of the five-length questions in the unit the question states it in: the
// drawn values y, u, w in the large unit (length / divisor), z and v in the small one.
QString FCmpStr(double length, int divisor, const QString& largeUnit, const QString& smallUnit);
// The competitor whose drawn result (y, z, u, v or w) equals `result`.
QString JumpName(int result);
QString NumLayer(int layers);
QString WordMeas(int index);
QString WhatLine(int index);
// "3 units to the right", "1 unit to the left".
QString LRText(int n);
QString UDText(int n, const QString& belowText, const QString& aboveText);

// --- Ratio ----------------------------------------------------------------------------
// The rows of simplifying a ratio: as stated, as bare numbers, both terms over the
// common factor u, and simplified. row 4 opens the working; any other row follows
// earlier rows after an empty row, with the therefore sign.
QString Rat2Quan(int row, const QString& firstQuantity, const QString& secondQuantity,
                 const QString& secondTerm, int firstNumber, int secondNumber, const QString& note,
                 int simplifiedFirst, const QString& firstTerm);

} // namespace UserFunc7and8
