#pragma once
// The working table of a column layout: rows and cells numbered from 1, each cell empty
// or one character (possibly wrapped in size codes), written out as the rows of a grid
// block. A cell outside the table reads as empty; a write left of cell 1 or outside the
// rows is dropped, and a write right of the last cell widens every row, so that no
// operand, however far outside the callers' range, can crash a layout.
#include <QString>
#include <QVector>

namespace UserFunc7and8 {

class ColumnGrid {
  public:
    ColumnGrid(int rows, int cells);

    int Rows() const { return m_rows; }
    int Cells() const { return m_cells; }

    QString At(int row, int cell) const;
    void Put(int row, int cell, const QString& text);
    void Put(int row, int cell, int number);
    void Clear(int row, int cell) { Put(row, cell, QString()); }
    bool IsEmpty(int row, int cell) const { return At(row, cell).isEmpty(); }
    // The leading number of the cell's text; an empty cell counts 0.
    int Num(int row, int cell) const;
    bool RowIsEmpty(int row) const;

    // The text, one character a cell from `firstCell`, its last character in `lastCell`.
    void PutRightAligned(int row, int lastCell, const QString& text, int step = 1);

    // The row's cells 1..Cells(), an empty cell as one space (no row end).
    QString RowText(int row) const;

  private:
    int m_rows;
    int m_cells;
    QVector<QVector<QString>> m_cell; // [row - 1][cell - 1]
};

// code + the count written with two digits ("#L" and 8 give "#L08").
QString Mark(const QString& code, int count);

// The digit count of a whole number's plain text (0 has one digit).
int DigitCount(qint64 value);

} // namespace UserFunc7and8
