#pragma once
// Internal: how the renderer compares the characters of a line with its codes. Codes
// are matched ignoring letter case ("#M" draws as "#m"), as all text comparison of the
// program does.
#include <QString>
#include <QStringView>

#include <algorithm>

namespace NotationText {

inline bool Is(QStringView token, QStringView code) {
    return token.compare(code, Qt::CaseInsensitive) == 0;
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
    into.setUnicode(line.constData() + from, std::min<qsizetype>(n, line.size() - from));
}

// The window as a view of the line, for comparisons only.
inline QStringView WindowView(const QString& line, int pos, int n) {
    if (n <= 0) return {};
    if (pos < 1) pos = 1;
    if (pos > line.size()) return {};
    return QStringView(line).mid(pos - 1, n);
}

} // namespace NotationText
