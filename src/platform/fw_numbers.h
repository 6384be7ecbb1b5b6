#pragma once
// The program's number functions, and the house rules on
// rounding and number text (one place for each rule).
#include <QString>
#include <cstdint>

namespace fw {

// The one Double-to-Integer conversion: truncates toward zero; NaN and infinities
// give 0; values outside the 32-bit range are clamped.
int ToInteger(double value);

// Removes binary noise by rounding to 12 significant digits (57.49999999999 -> 57.5),
// but never to fewer digits than the whole part has, so whole numbers of 13 to 15
// digits keep every digit.
double CleanNoise(double value);

// Round half away from zero, after CleanNoise. Round(2.5) = 3, Round(-2.5) = -3.
double Round(double value);
// Rounds to `places` decimal places, half away from zero, after CleanNoise.
double RoundTo(double value, int places);
double Floor(double value);
double Ceil(double value);

// Reads the leading number of a text as the framework's Val does: leading spaces are
// skipped, then an optional sign, digits, decimal point and exponent; anything after
// is ignored; a text with no number gives 0. "&h" and "&b" prefixes read hex and binary.
double Val(const QString& s);
// True when the whole trimmed text is a number (used by the Variant comparison).
bool IsNumeric(const QString& s, double* out = nullptr);

// Default text of a number: whole values without a decimal point ("1003", "-4"), any
// other value with at most 15 significant digits, trailing zeros removed, and no
// exponent between 1e-7 and 1e15. Outside that range the framework's exponent form is
// used: the significant digits, "e", the exponent's sign and at least two exponent
// digits ("1.5e+16", "1e-08"). -0 gives "0". NaN gives "NAN", infinities "INF" / "-INF".
QString CStr(double value);
QString CStr(int value);
QString CStr(qint64 value);
QString CStr(bool value);
inline QString Str(double value) {
    return CStr(value);
}

// Number masks: "0" a digit always written; "#" a digit written only when significant
// (so "#" alone writes nothing for 0, and "#.##" writes 0.5 as ".5"); "," in the whole
// part groups it in threes; "." the decimal point, the fraction rounded to the count of
// "0" and "#" after it (the point is left out when no fraction digit is written);
// "%" multiplies by 100 and is written where it stands; a leading "-" writes a minus
// before a negative number and nothing before others. Without a leading "-" a negative
// number still shows its minus, just before its first digit. Any other character is
// copied. A value that rounds to zero in the shown digits has no minus. The thousands
// separator is written as ","; callers replace it with the user's separator. Rounds
// half away from zero after CleanNoise. An empty mask gives CStr(value).
QString Format(double value, const QString& mask);

inline double Abs(double v) {
    return v < 0 ? -v : v;
}
inline int Abs(int v) {
    return v < 0 ? -v : v;
}
inline double Max(double a, double b) {
    return a > b ? a : b;
}
inline double Min(double a, double b) {
    return a < b ? a : b;
}
inline int Max(int a, int b) {
    return a > b ? a : b;
}
inline int Min(int a, int b) {
    return a < b ? a : b;
}
// Sign of a number: -1, 0 or 1.
int Sign(double v);

// The framework's `\` (integer division) and Mod; a zero divisor gives 0 rather than
// a crash (callers guard where the rule needs a message).
int IntDiv(int a, int b);
int Mod(int a, int b);

} // namespace fw
