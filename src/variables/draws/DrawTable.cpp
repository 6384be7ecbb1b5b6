#include "DrawTable.h"

#include "AlgebraCompKestal.h"
#include "DrawNumbers.h"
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
        DrawBlocks(row->blocks);
    return true;
}

static int& Value(Into into) {
    auto& k = P();
    switch (into) {
    case Into::y:
        return k.y;
    case Into::z:
        return k.z;
    case Into::u:
        return k.u;
    case Into::v:
        return k.v;
    case Into::w:
        return k.w;
    case Into::t:
        return k.t;
    case Into::s:
        return k.s;
    case Into::r:
        break;
    }
    return k.r;
}

int Num::Get() const {
    if (!fromValue) return add;
    return times * Value(value) + add;
}

void DrawPicks(std::span<const Pick> picks) {
    for (const Pick& pick : picks) {
        switch (pick.make) {
        case Make::pick: {
            // Both numbers are read before the draw, so a pick may read its own value.
            const int count = pick.count.Get();
            const int low = pick.low.Get();
            Value(pick.into) = DrawUF::GNum(count, low, pick.mult);
            break;
        }
        case Make::fix:
            Value(pick.into) = pick.count.Get();
            break;
        case Make::signedPick: {
            const int count = pick.count.Get();
            const int low = pick.low.Get();
            Value(pick.into) = RandSign(count, low);
            break;
        }
        case Make::passSign:
            Value(pick.into) = P().RSign;
            break;
        case Make::remainder:
            Value(pick.into) = ItemMod(pick.count.Get());
            break;
        case Make::item:
            Value(pick.into) = P().i + pick.count.Get();
            break;
        case Make::cycle:
            Value(pick.into) = DrawUF::NoModZero(pick.count.Get());
            break;
        case Make::tensAndUnits: {
            const int count = pick.count.Get();
            const int low = pick.low.Get();
            const int tens = DrawUF::GNum(count, low, 10);
            Value(pick.into) = tens + DrawUF::GNum(pick.mult, 1, 1);
            break;
        }
        case Make::call:
            if (pick.call) pick.call();
            break;
        }
    }
}

bool When::Holds() const {
    const int i = P().i;
    const auto remainderListed = [&] { return (remainders >> ItemMod(m)) & 1u; };
    switch (test) {
    case Test::always:
        return true;
    case Test::range:
        return first <= i && i <= last;
    case Test::tier:
        return i <= first || (i > last && remainderListed());
    case Test::remainder:
        return remainderListed();
    }
    return false;
}

void DrawBlocks(std::span<const Block> blocks) {
    bool chainTaken = false;
    for (const Block& block : blocks) {
        if (block.orElse && chainTaken) continue;
        if (!block.orElse) chainTaken = false;
        if (!block.when.Holds()) continue;
        chainTaken = true;
        DrawPicks(block.picks);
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
