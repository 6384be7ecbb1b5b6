#include "fw_strings.h"

namespace fw {

namespace {

// A text of ASCII signs, digits and spaces alone has no case, and no character folds to
// one of them: it is found by the plain search, far faster than the folding one. The
// markup's delimiters and codes ("@", "&", "#{") are all such texts.
bool hasNoCase(QStringView find) {
    for (const QChar c : find) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) return false;
    }
    return true;
}

bool allAscii(QStringView s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

char16_t asciiLower(char16_t u) {
    return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
}

// 0-based index of `find` in `s` from 0-based `from`, ignoring case; -1 when absent.
qsizetype findNoCase(const QString& s, const QString& find, qsizetype from) {
    return IndexOfNoCase(s, find, from);
}

} // namespace

qsizetype IndexOfNoCase(QStringView s, QStringView find, qsizetype from) {
    if (find.isEmpty() || from < 0 || from > s.size()) return -1;
    if (hasNoCase(find)) return s.indexOf(find, from, Qt::CaseSensitive);
    // Where both texts are ASCII, ignoring case is lowering the letters A to Z, which is
    // all Qt's folding does to them; anything else is left to Qt.
    const QStringView rest = s.mid(from);
    if (!allAscii(find) || !allAscii(rest)) return s.indexOf(find, from, Qt::CaseInsensitive);
    const qsizetype m = find.size();
    const char16_t first = asciiLower(find[0].unicode());
    for (qsizetype i = from; i + m <= s.size(); ++i) {
        if (asciiLower(s[i].unicode()) != first) continue;
        qsizetype k = 1;
        while (k < m && asciiLower(s[i + k].unicode()) == asciiLower(find[k].unicode()))
            ++k;
        if (k == m) return i;
    }
    return -1;
}

namespace {

bool isTrimSpace(QChar c) {
    return c.isSpace();
}

} // namespace

QString Mid(const QString& s, int start, int length) {
    if (start < 1) start = 1;
    if (start > s.size()) return {};
    if (length < 0) return s.mid(start - 1);
    return s.mid(start - 1, length);
}

QString Left(const QString& s, int count) {
    if (count <= 0) return {};
    return s.left(count);
}

QString Right(const QString& s, int count) {
    if (count <= 0) return {};
    return s.right(count);
}

int Len(const QString& s) {
    return int(s.size());
}

int InStr(const QString& s, const QString& find) {
    return InStr(1, s, find);
}

int InStr(int start, const QString& s, const QString& find) {
    if (start < 1) start = 1;
    const qsizetype at = findNoCase(s, find, start - 1);
    return at < 0 ? 0 : int(at + 1);
}

int InStrB(int start, const QString& s, const QString& find) {
    if (start < 1) start = 1;
    if (find.isEmpty() || start - 1 > s.size()) return 0;
    const qsizetype at = s.indexOf(find, start - 1, Qt::CaseSensitive);
    return at < 0 ? 0 : int(at + 1);
}

QStringList Split(const QString& s, const QString& delimiter) {
    QStringList parts;
    if (s.isEmpty()) return parts;
    if (delimiter.isEmpty()) {
        parts.reserve(s.size());
        for (QChar c : s)
            parts.append(QString(c));
        return parts;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = findNoCase(s, delimiter, from);
        if (at < 0) break;
        parts.append(s.mid(from, at - from));
        from = at + delimiter.size();
    }
    parts.append(s.mid(from));
    return parts;
}

QString Join(const QStringList& parts, const QString& delimiter) {
    return parts.join(delimiter);
}

int CountFields(const QString& s, const QString& delimiter) {
    if (s.isEmpty()) return 0;
    if (delimiter.isEmpty()) return 1;
    int count = 1;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = findNoCase(s, delimiter, from);
        if (at < 0) break;
        ++count;
        from = at + delimiter.size();
    }
    return count;
}

QString NthField(const QString& s, const QString& delimiter, int field) {
    if (field < 1 || s.isEmpty()) return {};
    if (delimiter.isEmpty()) return field == 1 ? s : QString();
    qsizetype from = 0;
    for (int f = 1;; ++f) {
        const qsizetype at = findNoCase(s, delimiter, from);
        if (f == field) return at < 0 ? s.mid(from) : s.mid(from, at - from);
        if (at < 0) return {};
        from = at + delimiter.size();
    }
}

QString Replace(const QString& s, const QString& find, const QString& with) {
    const qsizetype at = findNoCase(s, find, 0);
    if (at < 0) return s;
    QString out = s;
    out.replace(at, find.size(), with);
    return out;
}

QString ReplaceAll(const QString& s, const QString& find, const QString& with) {
    if (find.isEmpty()) return s;
    QString out;
    out.reserve(s.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = findNoCase(s, find, from);
        if (at < 0) break;
        out.append(QStringView(s).mid(from, at - from));
        out.append(with);
        from = at + find.size();
    }
    out.append(QStringView(s).mid(from));
    return out;
}

QString Trim(const QString& s) {
    return RTrim(LTrim(s));
}

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && isTrimSpace(s[i]))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && isTrimSpace(s[n - 1]))
        --n;
    return s.left(n);
}

QString Chr(int code) {
    if (code < 0 || code > 0x10FFFF) return {};
    const char32_t c = char32_t(code);
    return QString::fromUcs4(&c, 1);
}

int Asc(const QString& s) {
    if (s.isEmpty()) return 0;
    if (s.size() >= 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return int(QChar::surrogateToUcs4(s[0], s[1]));
    return s[0].unicode();
}

QString Lowercase(const QString& s) {
    return s.toLower();
}
QString Uppercase(const QString& s) {
    return s.toUpper();
}

QString Titlecase(const QString& s) {
    QString out = s;
    bool atWordStart = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c.isLetterOrNumber() || c == QLatin1Char('\'')) {
            if (atWordStart && c.isLetter()) out[i] = c.toUpper();
            atWordStart = false;
        } else {
            atWordStart = true;
        }
    }
    return out;
}

bool TextEquals(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int TextCompare(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int StrCompCase(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

} // namespace fw
