#pragma once
// The fixed vocabulary of the question stories and the diagram labels, and small text
// routines that go with it. An index outside a list gives the empty text.
#include "fw_array.h"

#include <QString>

namespace UF {

// kind "Name": the index-th first name (1-10 women, 11-22 men); "hisher" / "heshe": the
// pronoun that agrees with the same index, with a space either side; any other kind: "".
QString NameString(int index, const QString& kind);
// "A" to "Z" without "O" (1-25), then "A" to "D" again (26-29).
QString LetterString(int index);
QString SquareString(int index);
QString TriangleString(int index);
QString CuboidStr(int index);

// "" for exactly 1, "s" for every other count.
QString PluralStr(int count);
// A random pronumeral letter (never f, l or o), in capitals when asked.
QString IncLet(bool capital);
// The two texts joined in alphabetical order (letter case not significant).
QString SortLet(const QString& first, const QString& second);
// First character in capitals, the rest in lower case.
QString Proper(const QString& text);
// "Multiples of 4 are:  4, 8, 12, ..." up to the lowest common multiple with `other`.
QString MultipleString(int number, int other);
// A 3-by-3 pattern (row by row) reflected top to bottom.
QString ReflectBinaryInfo(const QString& pattern);
// The characters of the codes, in order.
QString Smble(const fw::Array1<int>& codes);

} // namespace UF
