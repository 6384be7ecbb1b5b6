#pragma once
// Fractions, mixed numbers, ratios and scales in notation markup, and the wrong
// choices of fraction, ratio and mixed-number answers.
#include "fw_variant.h"

#include <QString>

namespace UF {

// "!f[" + numerator + "]/[" + denominator + "]": the renderer draws one over the other.
QString Frac(const QString& numerator, const QString& denominator);
// The same from two numbers in their default text; never reduced.
QString FracNum(double numerator, double denominator);
// Mixed number written as it comes: the whole part (always, 0 included) then the fraction.
QString MFF(const fw::Variant& whole, int numerator, int denominator);
// "one#-half" ... "one#-twelfth" for denominators 2 to 12; the empty text otherwise.
QString FracStr(int denominator);
// "a : b" and "1 : n", plain digits (no thousands separator).
QString RatioF(double first, double second);
QString ScaleF(int scaleFactor);

// A wrong pair: both numbers moved by `step` with one random sign (kept at or above
// `lowest` and at or below `highest` by turning the move round); with the separator
// "/" the result is the moved fraction in lowest terms.
QString AdjIncAns2(int first, int second, int step, int lowest, const QString& separator,
                   const QString& prefix, const QString& middle, int highest);
// A wrong ratio: only the first number moves, then the pair is reduced by its common factor.
QString AdjIncAns4(int first, int second, int step, int lowest, const QString& separator,
                   const QString& prefix, const QString& middle, int highest);
// Move 0: the mixed number in lowest terms (an improper fraction stays improper), and
// AP3/AP4 hold the reduced terms. Any other move: the value whole + (numerator ± move) /
// denominator, the direction drawn at random, written as a mixed number in lowest terms.
QString AdjMixedFracNum(int whole, int numerator, int denominator, int move, bool keepPositive);

} // namespace UF
