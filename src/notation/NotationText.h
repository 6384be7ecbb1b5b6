#pragma once
// Internal: how the renderer compares the characters of a line with its codes. Codes
// are matched ignoring letter case ("#M" draws as "#m"), as all text comparison of the
// program does.
#include <QString>
#include <QStringView>

#include <algorithm>

namespace NotationText {

// The character loop asks this several times for every character of every pass, nearly
// always of two ASCII characters: those are compared here, and anything else (a letter
// that folds to an ASCII one, as the Kelvin sign folds to "k") by Qt's case folding.
inline bool Is(QStringView token, QStringView code) {
    // Case folding maps each character to one of the same length, so texts of different
    // lengths never match.
    if (token.size() != code.size()) return false;
    for (qsizetype i = 0; i < token.size(); ++i) {
        const char16_t a = token[i].unicode(), b = code[i].unicode();
        if (a == b) continue;
        if (a >= 0x80 || b >= 0x80) return token.compare(code, Qt::CaseInsensitive) == 0;
        const char16_t la = (a >= u'A' && a <= u'Z') ? char16_t(a + 32) : a;
        const char16_t lb = (b >= u'A' && b <= u'Z') ? char16_t(b + 32) : b;
        if (la != lb) return false;
    }
    return true;
}

// Exact (case-counting) equality, inline: the character loop tests every character
// against a few signs, and Qt's comparison is a call each time.
inline bool Same(QStringView a, QStringView b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// True when `c` is a Latin letter A-Z or a-z.
inline bool IsLatinLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// 1-based window of a line: up to n characters from `pos`; empty outside the line.
inline QString Window(const QString& line, int pos, int n) {
    if (n <= 0) return {};
    if (pos < 1) pos = 1; // the framework's Mid reads a start below 1 as 1
    if (pos > line.size()) return {};
    return line.mid(pos - 1, n);
}

// The same window written into `into`, whose buffer is used again: the character loop
// takes several windows for every character of every pass.
inline void WindowInto(QString& into, const QString& line, int pos, int n) {
    if (pos < 1) pos = 1;
    if (n <= 0 || pos > line.size()) {
        into.resize(0);
        return;
    }
    const qsizetype from = pos - 1;
    const qsizetype length = std::min<qsizetype>(n, line.size() - from);
    // A window of the length the buffer already has (one or two characters, as nearly
    // every window is) is copied over it in place.
    if (into.size() == length && into.isDetached()) {
        std::copy_n(line.constData() + from, length, into.data());
        return;
    }
    into.setUnicode(line.constData() + from, length);
}

// The window as a view of the line, for comparisons only.
inline QStringView WindowView(const QString& line, int pos, int n) {
    if (n <= 0) return {};
    if (pos < 1) pos = 1;
    if (pos > line.size()) return {};
    return QStringView(line).mid(pos - 1, n);
}

} // namespace NotationText
