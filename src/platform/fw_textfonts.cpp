// The fonts text is drawn in, and the letters that no installed font has.
#include "fw_textfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <atomic>

namespace fw {

// ---------------------------------------------------------------------------------
// Letters no font has

// Only characters that draw ink of their own are checked: a space, a control, a
// direction mark or a combining mark draws none by itself, or is drawn with its letter.
bool DrawsInk(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return true;
    }
}

namespace {
std::function<void()>& missingLettersNotice() {
    static std::function<void()> notice;
    return notice;
}
} // namespace

// The notice is given once in the program's run, from whichever thread draws first;
// a mark drawn before any notice is installed leaves it to be given.
void NoteMissingLetters() {
    static std::atomic<bool> given{false};
    const auto& notice = missingLettersNotice();
    if (!notice || given.exchange(true)) return;
    notice();
}

QString WithMissingLettersMarked(const QString& text, const QFont& font, bool* any) {
    const QFontMetricsF metrics(font);
    // The metrics' font falls back to every installed font, as drawing does.
    return MarkedWith(
        text, [&](char32_t c) { return metrics.inFontUcs4(c); }, any);
}

void SetMissingLettersNotice(std::function<void()> notice) {
    missingLettersNotice() = std::move(notice);
}

// ---------------------------------------------------------------------------------
// Font families

namespace {
// "System" names the platform's own font, as it does for the controls.
bool isSystemName(const QString& family) {
    return family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
}
} // namespace

QString ResolvedTextFamily(const QString& family) {
    static QHash<QString, QString> resolved;
    const auto found = resolved.constFind(family);
    if (found != resolved.constEnd()) return *found;
    static const QString serif = [] {
        QFont probe(QStringLiteral("Times New Roman"));
        probe.setStyleHint(QFont::Serif);
        return QFontInfo(probe).family();
    }();
    QString result = serif;
    if (isSystemName(family) && !QFontDatabase::hasFamily(family))
        result = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    else if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        result = family;
    resolved.insert(family, result);
    return result;
}

QFont TextFontOf(const QString& family) {
    QFont font;
    font.setFamilies({ResolvedTextFamily(family)});
    // The program's own texts fall back to a serif face; the system's font keeps its own.
    font.setStyleHint(isSystemName(family) && !QFontDatabase::hasFamily(family) ? QFont::SansSerif
                                                                                : QFont::Serif);
    return font;
}

} // namespace fw
