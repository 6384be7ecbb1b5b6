#include "fw_regex.h"

#include <QRegularExpression>

namespace fw {

RegExMatch RegExSearch(const QString& pattern, const QString& text, int startPosition, bool caseSensitive) {
    RegExMatch result;
    QRegularExpression re(pattern, caseSensitive ? QRegularExpression::NoPatternOption
                                                 : QRegularExpression::CaseInsensitiveOption);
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
