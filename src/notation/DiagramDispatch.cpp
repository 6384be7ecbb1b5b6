#include "DiagramDispatch.h"

#include <vector>

namespace DiagramDispatch {

namespace {

struct Slot {
    Painter painter;
    PainterWithLineWidth painterWithLineWidth;
};

std::vector<Slot>& painterTable() {
    static std::vector<Slot> table(kObjectNames.size());
    return table;
}

// Index of the first table name equal to `name` (ignoring case), or -1.
int indexOf(QStringView name) {
    for (size_t i = 0; i < kObjectNames.size(); ++i)
        if (name.compare(kObjectNames[i].name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

} // namespace

bool RegisterPainter(const QString& name, Painter painter) {
    const int i = indexOf(name);
    if (i < 0 || kObjectNames[i].lineWidth || !painter) return false;
    painterTable()[i].painter = std::move(painter);
    return true;
}

bool RegisterPainter(const QString& name, PainterWithLineWidth painter) {
    const int i = indexOf(name);
    if (i < 0 || !kObjectNames[i].lineWidth || !painter) return false;
    painterTable()[i].painterWithLineWidth = std::move(painter);
    return true;
}

void ClearPainters() {
    for (Slot& s : painterTable())
        s = Slot{};
}

QStringList UnregisteredNames() {
    QStringList out;
    for (size_t i = 0; i < kObjectNames.size(); ++i) {
        const Slot& s = painterTable()[i];
        if (!s.painter && !s.painterWithLineWidth) out << kObjectNames[i].name.toString();
    }
    return out;
}

bool Dispatch(fw::Graphics& g, const QString& name, int row, const QString& parameters, int scale,
              int yOrigin, int xOrigin) {
    const int i = indexOf(name);
    if (i < 0) return false;
    const Slot& s = painterTable()[i];
    if (kObjectNames[i].lineWidth) {
        if (!s.painterWithLineWidth) return false;
        s.painterWithLineWidth(g, row, parameters, scale, yOrigin, 1, xOrigin);
        return true;
    }
    if (!s.painter) return false;
    s.painter(g, row, parameters, scale, yOrigin, xOrigin);
    return true;
}

} // namespace DiagramDispatch
