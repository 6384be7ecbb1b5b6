#pragma once
// Short columns of working for one-step equations and for the factor pairs of a number.
#include <QString>

namespace UF {

// P / k = v, multiply both sides by k, and (unless `stopAfterSecondLine`) P = k × v.
QString MultiplyEqFormat(const QString& pronumeral, int divisor, int value, bool stopAfterSecondLine);

// k·P = rhs, divide both sides by k, P = answer; three lines. An empty answer takes the
// number in x; an empty `relation23` takes `relation1`. With `addNote` the note "Divide
// both sides by k" ends line 1, or line 2 when line 1 already carries a reason.
QString DivideEqFormat(const QString& coefficient, const QString& pronumeral, const QString& rhs,
                       const QString& answer, const QString& relation1, const QString& beforeFraction,
                       const QString& endLine1, const QString& endLine2, const QString& relation23,
                       const QString& endLines12, const QString& startLines23, bool addNote);
// The same with Integer coefficient, right-hand side and answer (never falls back to x).
QString DivideEqFormat2(int coefficient, const QString& pronumeral, int rhs, int answer,
                        const QString& relation1, const QString& beforeFraction, const QString& endLine1,
                        const QString& endLine2, const QString& relation23, const QString& endLines12,
                        const QString& startLines23, bool addNote);

// The factor pairs left in FactorsPairs, one pair a line under the number; Adjdown counts
// the rows the column takes (the leading rows plus one a pair).
QString VertDispFactors(int leadingRows, const QString& label);

} // namespace UF
