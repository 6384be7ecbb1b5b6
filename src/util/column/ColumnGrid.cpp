/*
 * Stores a layout's characters as text in a grid whose row count is fixed at construction while
 * its width can grow. Reads go through At and writes through the text form of Put, so the bounds
 * checks there cover the other methods. Since a write may widen the grid, take Cells() after the
 * last one.
 */
#include "ColumnGrid.h"

#include "fw_numbers.h"

#include <algorithm>

namespace UserFunc7and8 {

namespace {
// Far beyond any layout the callers make (the rule marks stop at 99 cells); a write
// beyond it is dropped so a damaged operand cannot grow the table without end.
constexpr int kMostCells = 400;
} // namespace

// m_cell is sized from the clamped members, so they must stay declared before it.
ColumnGrid::ColumnGrid(int rows, int cells)
    : m_rows(std::clamp(rows, 0, kMostCells)), m_cells(std::clamp(cells, 0, kMostCells)),
      m_cell(m_rows, QVector<QString>(m_cells)) {}

QString ColumnGrid::At(int row, int cell) const {
    if (row < 1 || row > m_rows || cell < 1 || cell > m_cells) return {};
    return m_cell[row - 1][cell - 1];
}

void ColumnGrid::Put(int row, int cell, const QString& text) {
    if (row < 1 || row > m_rows || cell < 1 || cell > kMostCells) return;
    // Widening all rows together lets At check one width for every row. Clearing a cell past the
    // end widens too.
    if (cell > m_cells) {
        m_cells = cell;
        for (auto& r : m_cell)
            r.resize(m_cells);
    }
    m_cell[row - 1][cell - 1] = text;
}

void ColumnGrid::Put(int row, int cell, int number) {
    Put(row, cell, fw::CStr(number));
}

int ColumnGrid::Num(int row, int cell) const {
    return fw::ToInteger(fw::Val(At(row, cell)));
}

bool ColumnGrid::RowIsEmpty(int row) const {
    for (int c = 1; c <= m_cells; ++c)
        if (!IsEmpty(row, c)) return false;
    return true;
}

void ColumnGrid::PutRightAligned(int row, int lastCell, const QString& text, int step) {
    const int len = int(text.size());
    // With "12.5", lastCell 10 and step 2, the characters land in cells 4, 6, 8 and 10; those
    // falling left of cell 1 are lost.
    for (int k = 1; k <= len; ++k)
        Put(row, lastCell - step * (len - k), QString(text[k - 1]));
}

QString ColumnGrid::RowText(int row) const {
    QString s;
    for (int c = 1; c <= m_cells; ++c) {
        const QString cell = At(row, c);
        // A cell holding size codes adds several characters, so the text can be longer than
        // m_cells.
        s += cell.isEmpty() ? QStringLiteral(" ") : cell;
    }
    return s;
}

QString Mark(const QString& code, int count) {
    return code + fw::Format(count, QStringLiteral("00"));
}

int DigitCount(qint64 value) {
    // The sign is not counted: -120 gives 3.
    return int(fw::CStr(value).remove(QLatin1Char('-')).size());
}

} // namespace UserFunc7and8
