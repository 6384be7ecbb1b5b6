#include "DiagramDispatch.h"

#include "BoxedGraphics.h"
#include "MLMarkup.h"
#include "fw_numbers.h"

#include <algorithm>
#include <cmath>

namespace DiagramDispatch {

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
}

bool TagReader::Has(QStringView name) const {
    return m_names.contains(name.toString().toLower());
}

double TagReader::Dbl(QStringView name, double absent) const {
    if (!Has(name)) return absent;
    const double v = ObjectsModule::MLExtractDbl(m_text, name.toString());
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, -kMaxNumber, kMaxNumber);
}

int TagReader::Int(QStringView name, int absent) const {
    if (!Has(name)) return absent;
    return fw::ToInteger(Dbl(name, 0));
}

bool TagReader::Bool(QStringView name, bool absent) const {
    if (!Has(name)) return absent;
    return ObjectsModule::MLExtractBool(m_text, name.toString());
}

QString TagReader::Str(QStringView name, const QString& absent) const {
    if (!Has(name)) return absent;
    return ObjectsModule::MLExtractStr(m_text, name.toString());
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
