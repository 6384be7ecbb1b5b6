#pragma once
// Fixtures of the column-working tests: a fresh session with the row-count properties
// set, the thousands separator ",", a recorder in place of the cycle's closing call, and
// a reader that turns grid markup back into rows of cells so that the arithmetic of a
// layout can be checked cell by cell.
#include "AlgebraCompKestal.h"
#include "UserFunc7and8.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>

namespace column_test {

struct Closing {
    int rows;
    int extraRows;
    bool operator==(const Closing& o) const { return rows == o.rows && extraRows == o.extraRows; }
};

// Every closing call made since the fixture started.
QVector<Closing>& ClosingCalls();

class ColumnTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static AlgebraCompKestal::Properties& K() { return AlgebraCompKestal::P(); }
    // The worked solution after the question text and the "Solution:" heading.
    static QString Working();
    // The working of a question whose solution was continued rather than started.
    static QString AnsStr() { return K().AnsStr; }
};

// One cell of a grid row as a reader sees it.
struct Cell {
    enum Kind { Empty, Plain, Small, Raised, Times };
    Kind kind = Empty;
    QString text;
    bool isDigit() const { return kind == Plain && text.size() == 1 && text[0].isDigit(); }
    int digit() const { return isDigit() ? text[0].digitValue() : 0; }
    int smallValue() const { return kind == Small ? text.toInt() : 0; }
    int raisedValue() const { return kind == Raised ? text.toInt() : 0; }
    bool operator==(const Cell& o) const { return kind == o.kind && text == o.text; }
};

struct Row {
    QString mark; // "#L", "#y", "#z" or empty
    int markCount = 0;
    QVector<Cell> cells; // index 0 is cell 1
    QString note;        // text written beside the row after the grid closed
    const Cell& at(int cell) const;
    int width() const { return int(cells.size()); }
};

// Reads every grid row of a working text: cells between "#e" marks, rows ended by "&",
// notes after a closing "#e" up to the row end. Text after the last grid row (closing
// sentences) is returned in `rest`.
QVector<Row> ReadGrid(const QString& working, QString* rest = nullptr);

// The digits and points of a row's plain cells in order (separators, signs and small or
// raised marks left out).
QString RowDigits(const Row& row);

} // namespace column_test
