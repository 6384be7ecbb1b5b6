#pragma once
// A table of draws: rows of question codes, each with the draw that serves them. A
// procedure runs the row that holds SetQuestion (codes compared ignoring case); no code
// stands in two rows of one table. A row either runs its own draw or, when its draw is
// nothing but whole-number picks with fixed ranges, holds those picks as data.
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <vector>

namespace AlgebraCompKestal {

// The drawn value a pick sets.
enum class Into { y, z, u, v, w, t, s, r };

// One pick: into = (Floor(count * r) + low) * mult for the next r of StartRan, exactly as
// the primitives SetY .. SetR draw it.
struct Pick {
    Into into;
    int count;
    int low;
    int mult;
};

// Makes the picks in order, one number of StartRan each.
void DrawPicks(std::span<const Pick> picks);
inline void DrawPicks(std::initializer_list<Pick> picks) {
    DrawPicks(std::span<const Pick>(picks.begin(), picks.size()));
}

struct DrawRow {
    DrawRow(QStringList codes, void (*draw)()) : codes(std::move(codes)), draw(draw) {}
    DrawRow(QStringList codes, std::initializer_list<Pick> picks) : codes(std::move(codes)), picks(picks) {}
    QStringList codes;
    void (*draw)() = nullptr; // nullptr: the row draws its picks
    std::vector<Pick> picks;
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

// Helpers for rule bodies.
bool ItemIsVersion(const char* edition);
// i mod k (i is at least 1 in a set).
int ItemMod(int k);

} // namespace AlgebraCompKestal
