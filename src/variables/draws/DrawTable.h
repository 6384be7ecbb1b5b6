#pragma once
// A table of draws: rows of question codes, each with the draw that serves them. A
// procedure runs the row that holds SetQuestion (codes compared ignoring case); no code
// stands in two rows of one table.
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace AlgebraCompKestal {

struct DrawRow {
    QStringList codes;
    void (*draw)();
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
