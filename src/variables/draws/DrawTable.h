#pragma once
// A table of draws: rows of question codes, each with the draw that serves them. A
// procedure runs the row that holds SetQuestion (codes compared ignoring case); no code
// stands in two rows of one table. A row either runs its own draw or holds its draw as
// data: steps that pick, fix or copy values, grouped in blocks that run for some items
// only (an item range, a tier of items, an item remainder), the first block of an
// if / else-if chain whose items match winning. Draws that need more than that (redraws
// until a condition holds, tests on drawn values, data sets) stay procedures, which a
// step may call.
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <vector>

namespace AlgebraCompKestal {

// The drawn value a step sets.
enum class Into { y, z, u, v, w, t, s, r };

// The values by their own short names, for the rows of a table:
// `using namespace DrawValues;` inside a table's function.
namespace DrawValues {
inline constexpr Into y = Into::y, z = Into::z, u = Into::u, v = Into::v, w = Into::w, t = Into::t,
                      s = Into::s, r = Into::r;
} // namespace DrawValues

// A number of a step: a constant, or an earlier drawn value times a factor plus a
// constant.
struct Num {
    constexpr Num(int constant) : add(constant) {}
    constexpr Num(Into value, int times, int add) : fromValue(true), value(value), times(times), add(add) {}
    bool fromValue = false;
    Into value = Into::y;
    int times = 1;
    int add = 0;
    int Get() const;
};
// The drawn value `value` plus add, read when the step is made.
constexpr Num Of(Into value, int add = 0) {
    return Num(value, 1, add);
}
// times * value + add.
constexpr Num Times(int times, Into value, int add = 0) {
    return Num(value, times, add);
}

// What a step makes.
enum class Make {
    pick,         // into = (Floor(count * r) + low) * mult for the next r of StartRan
    fix,          // into = count
    signedPick,   // into = a fresh sign (one number) times low .. low + count - 1 (one number)
    passSign,     // into = the sign of the pass (RSign)
    remainder,    // into = the item number mod count (0 .. count - 1)
    cycle,        // into = the item number mod count, or count when that is 0
    item,         // into = the item number plus count
    tensAndUnits, // into = a multiple of ten, (Floor(count * r) + low) * 10, plus a units
                  // digit 1 .. mult (two numbers, the tens first)
    call,         // runs a procedure
};

// One step. {Into::y, 30, 1, 1} is a pick; the functions below make the others.
struct Pick {
    Into into;
    Num count;
    Num low = 0;
    int mult = 1;
    Make make = Make::pick;
    void (*call)() = nullptr;
};
constexpr Pick Fix(Into into, Num value) {
    return {into, value, 0, 1, Make::fix};
}
constexpr Pick Signed(Into into, Num count, Num low) {
    return {into, count, low, 1, Make::signedPick};
}
constexpr Pick PassSign(Into into) {
    return {into, 0, 0, 1, Make::passSign};
}
constexpr Pick ItemRemainder(Into into, int m) {
    return {into, m, 0, 1, Make::remainder};
}
constexpr Pick ItemNumber(Into into, int add = 0) {
    return {into, add, 0, 1, Make::item};
}
constexpr Pick ItemCycle(Into into, int m) {
    return {into, m, 0, 1, Make::cycle};
}
constexpr Pick TensAndUnits(Into into, Num count, Num low, int units = 9) {
    return {into, count, low, units, Make::tensAndUnits};
}
constexpr Pick Call(void (*procedure)()) {
    return {Into::y, 0, 0, 1, Make::call, procedure};
}

// Makes the steps in order.
void DrawPicks(std::span<const Pick> picks);
inline void DrawPicks(std::initializer_list<Pick> picks) {
    DrawPicks(std::span<const Pick>(picks.begin(), picks.size()));
}

// The items a block runs for.
struct When {
    enum class Test { always, range, tier, remainder };
    Test test = Test::always;
    int first = 0, last = 0; // range: first <= i <= last; tier: i <= first, or i > last with
    int m = 1;               // i mod m in the remainders
    unsigned remainders = 0; // bit r: remainder r
    bool Holds() const;
};
constexpr When Always() {
    return {};
}
// Items first to last (both included).
constexpr When Items(int first, int last) {
    return {When::Test::range, first, last};
}
constexpr When ItemsUpTo(int last) {
    return Items(-2147483647, last);
}
constexpr When ItemsFrom(int first) {
    return Items(first, 2147483647);
}
// The common tier: i <= bound, or i above threshold with i mod m = remainder.
constexpr When ItemTier(int bound, int threshold, int m, int remainder) {
    return {When::Test::tier, bound, threshold, m, 1u << remainder};
}
// i <= bound, or i above threshold with i mod m one of the remainders.
constexpr When ItemTier(int bound, int threshold, int m, std::initializer_list<int> remainders) {
    unsigned bits = 0;
    for (int r : remainders)
        bits |= 1u << r;
    return {When::Test::tier, bound, threshold, m, bits};
}
// i mod m is one of the remainders (0 .. m - 1); m is at most 32.
constexpr When ItemsMod(int m, std::initializer_list<int> remainders) {
    unsigned bits = 0;
    for (int r : remainders)
        bits |= 1u << r;
    return {When::Test::remainder, 0, 0, m, bits};
}

// A block of steps. An If block starts a chain; an ElseIf or Else block runs only when
// no block of its chain has run.
struct Block {
    When when;
    bool orElse = false;
    std::vector<Pick> picks;
};
inline Block Do(std::initializer_list<Pick> picks) {
    return {Always(), false, picks};
}
inline Block If(When when, std::initializer_list<Pick> picks) {
    return {when, false, picks};
}
inline Block ElseIf(When when, std::initializer_list<Pick> picks) {
    return {when, true, picks};
}
inline Block Else(std::initializer_list<Pick> picks) {
    return {Always(), true, picks};
}

// Runs the blocks in order.
void DrawBlocks(std::span<const Block> blocks);

struct DrawRow {
    DrawRow(QStringList codes, void (*draw)()) : codes(std::move(codes)), draw(draw) {}
    DrawRow(QStringList codes, std::initializer_list<Pick> picks)
        : codes(std::move(codes)), blocks{Do(picks)} {}
    DrawRow(QStringList codes, std::initializer_list<Block> blocks)
        : codes(std::move(codes)), blocks(blocks) {}
    QStringList codes;
    void (*draw)() = nullptr; // nullptr: the row draws its blocks
    std::vector<Block> blocks;
};

class DrawTable {
  public:
    DrawTable(std::initializer_list<DrawRow> rows);
    // The row that holds code, or nullptr.
    const DrawRow* Find(const QString& code) const;
    // Runs the row of SetQuestion; false when no row holds it.
    bool Run() const;
    // Every code of the table, in row order.
    QStringList Codes() const;
    const std::vector<DrawRow>& Rows() const { return m_rows; }

  private:
    std::vector<DrawRow> m_rows;
    QHash<QString, int> m_index; // upper-case code -> row
    // The retry loop asks for the same code pass after pass: the last answer is kept.
    mutable QString m_lastCode;
    mutable const DrawRow* m_lastRow = nullptr;
};

// The tables, for tests that check they agree with each other.
const DrawTable& SpecialCodeTable();
struct TopicTableEntry {
    QString name;
    const DrawTable* table;
};
// Every topic procedure's table by procedure name ("VarQAOP", ...).
std::vector<TopicTableEntry> TopicTables();

// A row's draw as text: its blocks with their items and steps, or "a procedure".
QString DescribeRow(const DrawRow& row);
// The draw of a code as text, after the name of the table that holds it ("special
// codes", or the topic procedure such as "VarQWHO"); the empty text when no table
// holds the code.
QString DescribeDraw(const QString& code);

// Helpers for rule bodies.
bool ItemIsVersion(const char* edition);
// i mod k (i is at least 1 in a set).
int ItemMod(int k);

} // namespace AlgebraCompKestal
