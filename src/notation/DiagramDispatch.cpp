#include "DiagramDispatch.h"

#include "BoxedGraphics.h"
#include "MLMarkup.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <cmath>

namespace DiagramDispatch {

namespace {

// A tag name in ASCII lower case, false when it holds a "<" or a character no ASCII
// letter matches in a case-blind search. The Kelvin sign and the long s fold to "k" and
// "s" there, so they count as those letters.
bool foldedAsciiName(QStringView name, QString& out) {
    out.resize(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        if (c == u'<') return false;
        if (c == 0x212A)
            c = u'k';
        else if (c == 0x017F)
            c = u's';
        else if (c >= 0x80)
            return false;
        else if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        out[i] = QChar(c);
    }
    return true;
}

} // namespace

TagReader::TagReader(const QString& markup) : m_text(markup.left(kMaxText)) {
    // At each "</" the name runs to the next ">"; the scan goes on after that ">". A
    // "</" with no ">" after it ends the scan, so every step moves forward.
    const int n = int(m_text.size());
    int pos = 0;
    while (pos + 1 < n) {
        const int open = int(m_text.indexOf(QStringLiteral("</"), pos));
        if (open < 0) break;
        const int close = int(m_text.indexOf(QLatin1Char('>'), open + 2));
        if (close < 0) break;
        const QString name = m_text.mid(open + 2, close - open - 2).toLower();
        if (!name.isEmpty()) m_names.insert(name);
        pos = close + 1;
    }
    // Every "<...>" holding no other "<" (the last "<" before each ">"): its name, folded
    // as a case-blind search folds it. One pass, whatever the text.
    int lastOpen = -1;
    QString key;
    for (int i = 0; i < n; ++i) {
        const QChar c = m_text[i];
        if (c == QLatin1Char('<')) {
            lastOpen = i;
        } else if (c == QLatin1Char('>')) {
            if (lastOpen >= 0 &&
                foldedAsciiName(QStringView(m_text).mid(lastOpen + 1, i - lastOpen - 1), key)) {
                const bool closing = key.startsWith(QLatin1Char('/'));
                if (closing) key.remove(0, 1);
                QHash<QString, int>& first = closing ? m_firstClose : m_firstOpen;
                if (!first.contains(key)) first.insert(key, lastOpen);
            }
            lastOpen = -1;
        }
    }
}

QString TagReader::value(QStringView name) const {
    QString key;
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || !foldedAsciiName(name, key) ||
        key.contains(QLatin1Char('>')))
        return ObjectsModule::MLExtractStr(m_text, name.toString());
    const auto open = m_firstOpen.constFind(key), close = m_firstClose.constFind(key);
    if (open == m_firstOpen.constEnd() || close == m_firstClose.constEnd()) return {};
    const int start = *open + 2 + int(name.size());
    if (*close < start) return {};
    return m_text.mid(start, *close - start);
}

bool TagReader::Has(QStringView name) const {
    return m_names.contains(name.toString().toLower());
}

double TagReader::Dbl(QStringView name, double absent) const {
    if (!Has(name)) return absent;
    const double v = fw::Val(value(name));
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, -kMaxNumber, kMaxNumber);
}

int TagReader::Int(QStringView name, int absent) const {
    if (!Has(name)) return absent;
    return fw::ToInteger(Dbl(name, 0));
}

bool TagReader::Bool(QStringView name, bool absent) const {
    if (!Has(name)) return absent;
    return fw::TextEquals(value(name), QStringLiteral("True"));
}

QString TagReader::Str(QStringView name, const QString& absent) const {
    if (!Has(name)) return absent;
    return value(name);
}

namespace {
std::span<const Entry> s_table;
} // namespace

void InstallTable(std::span<const Entry> table) {
    s_table = table;
}

std::span<const Entry> InstalledTable() {
    return s_table;
}

Painter Find(QStringView name) {
    for (const Entry& e : s_table)
        if (name.compare(e.name, Qt::CaseInsensitive) == 0) return e.painter;
    return nullptr;
}

bool Dispatch(fw::Graphics& g, const QString& name, int row, const QString& parameters, int scale,
              int yOrigin, int xOrigin) {
    const Painter painter = Find(name);
    if (!painter) return false;
    Call call;
    call.row = row;
    call.scale = std::max(1, scale);
    call.yOrigin = yOrigin;
    call.xOrigin = xOrigin;
    call.lineWidth = 1;
    call.tags = TagReader(parameters);
    const fw::Graphics::State kept = g.SaveState();
    {
        // Whatever the object's numbers, nothing lands wholly outside the surface.
        NotationDraw::BoxedGraphics boxed(g);
        painter(boxed, call);
    }
    g.RestoreState(kept);
    return true;
}

} // namespace DiagramDispatch
