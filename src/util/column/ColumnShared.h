#pragma once
// Pieces shared by the column layouts of whole numbers and decimals.
#include <QString>

namespace UserFunc7and8::Shared {

// FormatModule.FormPER through the installed closing call.
void CloseAnswer(int rows, int extraRows);
// True when the current question code is `code` (letter case ignored).
bool CodeIs(const char* code);
// The answer x as a number: its text without the thousands separator, read as the
// leading number (an empty or non-numeric text reads 0).
double AnswerWithoutSeparators();
// The text of the answer x (a number through CStr, a text as it stands).
QString AnswerText();
// The count of digits after "0." in the fractional part rounded to 7 places; 0 for a
// whole number.
int DecimalPlaces(double value);
// "#0.0" to "#0.00000" for 1 to 5 places; the empty text otherwise.
QString PlacesMask(int places);

} // namespace UserFunc7and8::Shared
