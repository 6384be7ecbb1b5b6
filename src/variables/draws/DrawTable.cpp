#include "DrawTable.h"

#include "AlgebraCompKestal.h"
#include "RandomVariables.h"
#include "fw_strings.h"

namespace AlgebraCompKestal {

DrawTable::DrawTable(std::initializer_list<DrawRow> rows) : m_rows(rows) {
    for (int row = 0; row < int(m_rows.size()); ++row)
        for (const QString& code : m_rows[size_t(row)].codes) {
            const QString key = code.toUpper();
            if (!m_index.contains(key)) m_index.insert(key, row);
        }
}

const DrawRow* DrawTable::Find(const QString& code) const {
    if (code == m_lastCode && !m_lastCode.isNull()) return m_lastRow;
    const auto it = m_index.constFind(code.toUpper());
    m_lastCode = code;
    m_lastRow = it == m_index.constEnd() ? nullptr : &m_rows[size_t(*it)];
    return m_lastRow;
}

bool DrawTable::Run() const {
    const DrawRow* row = Find(P().SetQuestion);
    if (!row) return false;
    if (row->draw)
        row->draw();
    else
        DrawPicks(row->picks);
    return true;
}

void DrawPicks(std::span<const Pick> picks) {
    for (const Pick& pick : picks) {
        switch (pick.into) {
        case Into::y:
            SetY(pick.count, pick.low, pick.mult);
            break;
        case Into::z:
            SetZ(pick.count, pick.low, pick.mult);
            break;
        case Into::u:
            SetU(pick.count, pick.low, pick.mult);
            break;
        case Into::v:
            SetV(pick.count, pick.low, pick.mult);
            break;
        case Into::w:
            SetW(pick.count, pick.low, pick.mult);
            break;
        case Into::t:
            SetT(pick.count, pick.low, pick.mult);
            break;
        case Into::s:
            SetS(pick.count, pick.low, pick.mult);
            break;
        case Into::r:
            SetR(pick.count, pick.low, pick.mult);
            break;
        }
    }
}

QStringList DrawTable::Codes() const {
    QStringList codes;
    for (const DrawRow& row : m_rows)
        codes += row.codes;
    return codes;
}

bool ItemIsVersion(const char* edition) {
    return fw::TextEquals(P().Version, QLatin1String(edition));
}

int ItemMod(int k) {
    const int remainder = P().i % k;
    return remainder < 0 ? remainder + k : remainder;
}

} // namespace AlgebraCompKestal
