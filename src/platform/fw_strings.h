#pragma once
// The program's text functions: positions are 1-based,
// and comparison, search and field delimiters ignore letter case.
#include <QString>
#include <QStringList>

namespace fw {

// Characters from 1-based position `start`; `length` < 0 means "to the end".
// A start below 1 is treated as 1; a start past the end gives the empty text.
QString Mid(const QString& s, int start, int length = -1);
QString Left(const QString& s, int count);
QString Right(const QString& s, int count);
int Len(const QString& s);

// 1-based position of `find` in `s`, searching from `start`; 0 when absent or `find` is empty.
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find);
// Same, but letter case counts.
int InStrB(int start, const QString& s, const QString& find);
// 0-based index of `find` in `s` from 0-based `from`, ignoring case as InStr does; -1
// when absent or `find` is empty.
qsizetype IndexOfNoCase(QStringView s, QStringView find, qsizetype from = 0);

// Fields separated by `delimiter` (case-insensitive). Field numbers are 1-based;
// a field past the last gives the empty text. CountFields("", d) is 0.
QString NthField(const QString& s, const QString& delimiter, int field);
int CountFields(const QString& s, const QString& delimiter);
// Split at every delimiter; the empty text gives an empty list. An empty delimiter
// splits into single characters.
QStringList Split(const QString& s, const QString& delimiter = QStringLiteral(" "));
QString Join(const QStringList& parts, const QString& delimiter = QStringLiteral(" "));

// Replace the first (Replace) or every (ReplaceAll) occurrence, ignoring case.
QString Replace(const QString& s, const QString& find, const QString& with);
QString ReplaceAll(const QString& s, const QString& find, const QString& with);

// White space (spaces, tabs, line ends) is trimmed, as the framework trims it.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

QString Chr(int code);
// Code point of the first character; 0 for the empty text.
int Asc(const QString& s);

QString Lowercase(const QString& s);
QString Uppercase(const QString& s);
// First letter of each word capitalised, the rest left as it is.
QString Titlecase(const QString& s);

// The framework's `=` and `<>` on texts.
bool TextEquals(const QString& a, const QString& b);
// Ordering of texts ignoring case: negative, 0, positive.
int TextCompare(const QString& a, const QString& b);
// Case-sensitive comparison, for the few rules that say so.
int StrCompCase(const QString& a, const QString& b);

// Line ends: CR LF as stored in data files; LineEnd the platform's default.
inline const QString kCRLF = QStringLiteral("\r\n");
inline const QString kLineEnd = QStringLiteral("\n");
// Splits text into lines accepting CR LF, LF and CR. A line end at the very end starts
// no further line ("a\r\n" is one line), and the empty text has no lines.
QStringList SplitLines(const QString& text);

} // namespace fw
