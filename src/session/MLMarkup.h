#pragma once
// ML markup: pairs "<tag>value</tag>" run together with no separator and no escaping.
// Every stored file and every graphics string is written and read through these
// routines; stored lines pass through the Base64 wrappers.
#include "fw_variant.h"

#include <QString>

namespace ObjectsModule {

// One pair; the value as text (Booleans "True"/"False", numbers as CStr).
QString MLInp(const QString& tag, const fw::Variant& value);
// The value of the first pair of the tag (tags match ignoring case); the empty text when
// the opening or the closing tag is missing or they are out of order.
QString MLExtractStr(const QString& text, const QString& tag);
// The number at the start of the value as Val reads it; 0 when there is none.
double MLExtractDbl(const QString& text, const QString& tag);
int MLExtractInt(const QString& text, const QString& tag);
// True exactly when the value is "True" (any case); a missing value reads False.
bool MLExtractBool(const QString& text, const QString& tag);

// Stores the diagram of the current question: in row iLoop, column 4 of QuesAry for
// interactive questions, otherwise as the new GraphicsStr.
void UpdateGraphicsStr(const QString& graphics);

} // namespace ObjectsModule

namespace UF {

// Standard Base64 of the text's UTF-8 bytes, on one line.
QString EncWrapper(const QString& text);
// The text a Base64 line stands for; any input gives a text (the empty text when the
// line is not Base64), never an error.
QString DecWrapper(const QString& encoded);

} // namespace UF
