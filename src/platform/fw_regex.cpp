#include "fw_regex.h"

#include <QHash>
#include <QRegularExpression>

namespace fw {

namespace {
// Compiling a pattern costs far more than matching it, and the callers search with a
// few fixed patterns on every repaint: each thread keeps the patterns it has compiled
// (a bounded cache; a pattern is a pure function of its text and case option).
const QRegularExpression& compiled(const QString& pattern, bool caseSensitive) {
    thread_local QHash<QString, QRegularExpression> kept[2];
    constexpr qsizetype kMostKept = 256;
    QHash<QString, QRegularExpression>& table = kept[caseSensitive ? 1 : 0];
    const auto found = table.constFind(pattern);
    if (found != table.constEnd()) return *found;
    if (table.size() >= kMostKept) table.clear();
    return *table.insert(
        pattern, QRegularExpression(pattern, caseSensitive ? QRegularExpression::NoPatternOption
                                                           : QRegularExpression::CaseInsensitiveOption));
}
} // namespace

RegExMatch RegExSearch(const QString& pattern, const QString& text, int startPosition, bool caseSensitive) {
    RegExMatch result;
    const QRegularExpression& re = compiled(pattern, caseSensitive);
    if (!re.isValid()) return result;
    if (startPosition < 1) startPosition = 1;
    if (startPosition - 1 > text.size()) return result;
    const QRegularExpressionMatch m = re.match(text, startPosition - 1);
    if (!m.hasMatch()) return result;
    result.matched = true;
    result.position = int(m.capturedStart(0)) + 1;
    result.text = m.captured(0);
    for (int i = 1; i <= m.lastCapturedIndex(); ++i)
        result.subexpressions.append(m.captured(i));
    return result;
}

} // namespace fw
