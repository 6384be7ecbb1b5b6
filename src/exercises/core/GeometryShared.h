#pragma once
// Pieces shared by the geometry generators of this folder: the pronumeral list, the
// division working of their solutions and the distinct-choice check that keeps a
// replaced choice in the form of the others.
#include <QString>
#include <functional>

namespace GeometryShared {

// Entry `position` (1 to 23) of the pronumeral list (the alphabet without f, l and o);
// a position outside the list is taken at its nearer end.
QString Pronumeral(int position);

// k·p = r, both sides divided by k, p = a: three working lines with the division note.
QString DivideEq(const QString& k, const QString& p, const QString& r, const QString& a);

// a / b, or 0 when b is 0 (values restored from a damaged file).
double Quotient(double a, double b);

// The wrong choice texts (column 1 of ArAns) made to differ from the correct one and
// from each other, in the slot order of the cycle's own check. A clashing wrong text k
// (1 to 4) is replaced by frame(k, n), n a whole number 1 to `range` drawn from
// StartRan, so the replacement keeps the form of the other choices (a pair, an angle in
// degrees) instead of becoming a bare number. After a bounded number of draws the
// smallest n that gives a free text is taken.
void CheckDifferentFramed(int range, const std::function<QString(int wrong, int n)>& frame);

} // namespace GeometryShared
