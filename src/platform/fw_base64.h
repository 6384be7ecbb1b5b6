#pragma once
// Standard Base64 of the UTF-8 bytes of a text, on one line with no breaks. Every valid
// UTF-16 text decodes to exactly the text that was encoded.
#include <QString>

namespace fw {

QString EncodeBase64(const QString& text);
// Decodes strict standard Base64 (white space and line breaks are ignored). Text that
// is not valid Base64 or not valid UTF-8 gives the empty text with *ok false.
QString DecodeBase64(const QString& encoded, bool* ok = nullptr);

} // namespace fw
