#pragma once
// Small helpers of the diagram painters, the renderer and printing: angles, mirroring,
// operator comparisons, parameter pieces, choice titles, the printing colour swap and
// the one regular-expression search.
#include "fw_regex.h"

#include <QString>

namespace UF {

// (degrees + minutes / 60) × π / 180 in single precision.
float ToRad(int degrees, int minutes);
// Common logarithm with the fixed factor 0.434294481903; callers round the result.
double Log10(double x);
// The angle whose sine is opposite / hypotenuse, in degrees; 0 for a zero hypotenuse.
float TriAngObj(int opposite, int hypotenuse);
// Inverse "sin", "cos" or "tan" in degrees; 0 for any other name.
float InvTri(const QString& functionName, float x);

int VFlip(bool flag);
// "Ver": -1 for quadrants 1 and 3, 1 for 2 and 4; "Hor": -1 for 1 and 2, 1 for 3 and 4; else 0.
int VerHorFlip(const QString& axis, int quadrant);
QString RetLeftStr(bool flag);

QString TicksLabelsFalse();
QString TicksLabelsFT();
QString RA();

// Operator codes 1/3: first >= second (strict: >); 2/4: first <= second (strict: <).
bool bCompYValuesWithOpr(double first, int operatorCode, double second);
bool bCompYValuesWithOprNE(double first, int operatorCode, double second);

// prefix + "A".."E" for index 1..5.
QString GraphTitle(int index, const QString& prefix);
// Blue colour marks turned black for printing.
QString RepBlueCol(const QString& text);

} // namespace UF

namespace UserFunctionsKS {
// First match at or after the zero-based offset `start`; `matched` is false when none.
fw::RegExMatch RegExpres(const QString& pattern, const QString& text, int start);
} // namespace UserFunctionsKS
