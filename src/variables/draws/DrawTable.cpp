/*
 * Finds the row for the current question code and carries out its draw, writing the results into
 * the shared state behind P(). Run looks the row up, then either calls its procedure or passes its
 * blocks to DrawBlocks, which tests the item number and hands the chosen steps to DrawPicks. Steps
 * run in order and can read values set by earlier ones, so their order is part of a rule. The text
 * functions walk the same rows and describe them without drawing anything.
 */
#include "DrawTable.h"

#include "AlgebraCompKestal.h"
#include "DrawNumbers.h"
#include "RandomVariables.h"
#include "fw_strings.h"

namespace AlgebraCompKestal {

// The index stores row numbers under upper-case codes. Should a code appear twice, the first row
// keeps it.
DrawTable::DrawTable(std::initializer_list<DrawRow> rows) : m_rows(rows) {
    for (int row = 0; row < int(m_rows.size()); ++row)
        for (const QString& code : m_rows[size_t(row)].codes) {
            const QString key = code.toUpper();
            if (!m_index.contains(key)) m_index.insert(key, row);
        }
}

// Repeated lookups of the same spelling skip the upper-casing and hashing, and a miss is
// remembered as well as a hit. The null test matters before the first lookup: an empty code equals
// the null m_lastCode and would otherwise be answered from a cache that was never filled.
const DrawRow* DrawTable::Find(const QString& code) const {
    if (code == m_lastCode && !m_lastCode.isNull()) return m_lastRow;
    const auto it = m_index.constFind(code.toUpper());
    m_lastCode = code;
    m_lastRow = it == m_index.constEnd() ? nullptr : &m_rows[size_t(*it)];
    return m_lastRow;
}

// True means that a row holds the code, not that a value changed: a row whose blocks all fail
// their item test still returns true.
bool DrawTable::Run() const {
    const DrawRow* row = Find(P().SetQuestion);
    if (!row) return false;
    if (row->draw)
        row->draw();
    else
        DrawBlocks(row->blocks);
    return true;
}

// Returns a reference so that steps can both read and assign through it. Into::r leaves the switch
// and is served by the final return, which gives the function a result on every path.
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

// A drawn value is read at the moment of the call, not when the table is built. Times(2, Into::y,
// 3) gives 13 while y is 5.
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
        // RandSign replaces RSign, so a passSign step placed after this one copies the new sign.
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
        // Here mult holds the number of unit digits, not a factor. Count 3, low 2 and mult 9 give
        // tens of 20 to 40 and units of 1 to 9, so 21 to 49. The tens have their own statement
        // because C++ does not fix the order in which the operands of + are evaluated.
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

// In a tier, items above first and up to last never match. ItemTier(3, 6, 2, 0) holds for items up
// to 3, skips 4 to 6 and 7, then takes 8, 10 and so on.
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

// chainTaken records whether a block of the current chain has run. A block without orElse starts a
// new chain, even when its own test then fails, so an Else belongs to the nearest such block
// before it. Directly after a Do block an Else can never run, since Do always holds.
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

namespace {

// The names must stay in the order of the Into enumerators, where s comes before r, because the
// enumerator is the index.
const char* ValueName(Into into) {
    static const char* const names[] = {"y", "z", "u", "v", "w", "t", "s", "r"};
    return names[int(into)];
}

QString NumText(const Num& num) {
    if (!num.fromValue) return QString::number(num.add);
    QString text = num.times == 1
                       ? QString()
                       : (num.times == -1 ? QStringLiteral("-") : QString::number(num.times) + '*');
    text += QLatin1String(ValueName(num.value));
    if (num.add > 0) text += '+' + QString::number(num.add);
    // A negative number brings its own minus sign, so Times(2, Into::y, -3) reads "2*y-3".
    if (num.add < 0) text += QString::number(num.add);
    return text;
}

QString PickText(const Pick& pick) {
    const QString into = QLatin1String(ValueName(pick.into)) + QStringLiteral(" = ");
    const QString range = QStringLiteral("pick %1 from %2").arg(NumText(pick.count), NumText(pick.low));
    switch (pick.make) {
    case Make::pick:
        return into + range + (pick.mult == 1 ? QString() : QStringLiteral(" times %1").arg(pick.mult));
    case Make::fix:
        return into + NumText(pick.count);
    case Make::signedPick:
        return into + QStringLiteral("sign * ") + range;
    case Make::passSign:
        return into + QStringLiteral("the pass's sign");
    case Make::remainder:
        return into + QStringLiteral("i mod ") + NumText(pick.count);
    case Make::cycle:
        return into + QStringLiteral("i mod %1 (%1 for 0)").arg(NumText(pick.count));
    case Make::item: {
        const int add = pick.count.add;
        return into + QStringLiteral("i") +
               (add > 0 ? QStringLiteral("+%1").arg(add) : (add < 0 ? QString::number(add) : QString()));
    }
    case Make::tensAndUnits:
        return into + QStringLiteral("10 * (%1) + pick %2 from 1").arg(range).arg(pick.mult);
    case Make::call:
        return QStringLiteral("a procedure");
    }
    return {};
}

QString RemainderText(const When& when) {
    QStringList remainders;
    // One pass for each bit of the mask, which is why a remainder test can use a modulus of at
    // most 32.
    for (int r = 0; r < 32; ++r)
        if ((when.remainders >> r) & 1u) remainders << QString::number(r);
    return QStringLiteral("i mod %1 in {%2}").arg(when.m).arg(remainders.join(QStringLiteral(", ")));
}

QString WhenText(const When& when) {
    switch (when.test) {
    case When::Test::always:
        return QString();
    case When::Test::range:
        // The extreme bounds are the ones ItemsUpTo and ItemsFrom put in for an open end, so only
        // the real bound is printed.
        if (when.first <= -2147483647) return QStringLiteral("i <= %1").arg(when.last);
        if (when.last >= 2147483647) return QStringLiteral("i >= %1").arg(when.first);
        return QStringLiteral("%1 <= i <= %2").arg(when.first).arg(when.last);
    case When::Test::tier:
        return QStringLiteral("i <= %1 or (i > %2 and %3)")
            .arg(when.first)
            .arg(when.last)
            .arg(RemainderText(when));
    case When::Test::remainder:
        return RemainderText(when);
    }
    return QString();
}

} // namespace

// Blocks are joined by semicolons, with orElse shown as "else": a row may read "if i <= 3: y =
// pick 5 from 1; else: y = 1".
QString DescribeRow(const DrawRow& row) {
    if (row.draw) return QStringLiteral("a procedure");
    QStringList parts;
    for (const Block& block : row.blocks) {
        QStringList steps;
        for (const Pick& pick : block.picks)
            steps << PickText(pick);
        const QString body = steps.isEmpty() ? QStringLiteral("nothing") : steps.join(QStringLiteral(", "));
        const QString when = WhenText(block.when);
        if (block.orElse)
            parts << (when.isEmpty() ? QStringLiteral("else: ")
                                     : QStringLiteral("else if ") + when + QStringLiteral(": ")) +
                         body;
        else
            parts << (when.isEmpty() ? QString() : QStringLiteral("if ") + when + QStringLiteral(": ")) +
                         body;
    }
    return parts.join(QStringLiteral("; "));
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

// In C++ the remainder takes the sign of the dividend, so a negative one is lifted into 0..k - 1:
// item -1 with k = 5 gives 4. When::Holds shifts by this result, which must not be negative. k
// must be positive.
int ItemMod(int k) {
    const int remainder = P().i % k;
    return remainder < 0 ? remainder + k : remainder;
}

} // namespace AlgebraCompKestal
