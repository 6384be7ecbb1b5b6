#pragma once
// The one regular-expression match the program makes. The pattern is the program's
// own (never typed by a user); a pattern that does not compile matches nothing.
#include <QString>
#include <QStringList>

namespace fw {

struct RegExMatch {
    bool matched = false;
    int position = 0;           // 1-based start of the match; 0 when none
    QString text;               // the matched text
    QStringList subexpressions; // captured groups 1..n
};

RegExMatch RegExSearch(const QString& pattern, const QString& text, int startPosition = 1,
                       bool caseSensitive = false);

} // namespace fw
