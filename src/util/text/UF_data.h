#pragma once
// The data arrays of the session (XYDataArray, StatsArray, ModeArray) as point lists
// and clipboard text; sorting of data lists; smallest and largest values. Indices
// outside an array are left out, never read.
#include "fw_array.h"

#include <QString>

namespace UF {

// "x;y;x;y..." for rows 1..rows, column pairs (1,2), (3,4)... up to `columns`, row by row.
QString XYDataArrayToStr(int rows, int columns);
// Column pair by column pair, rows firstRow..lastRow (note the order of the arguments).
QString XYDataArrayToStr2(int lastRow, int columns, int firstRow);
// Heading line, then one line a data row with columns 1..columns (0: every column).
QString XYDataArrayToCopy(const QString& heading1, const QString& heading2, int columns);
// Heading line, then the pair of columns of the correct choice (1-5) of each row. The
// choice is passed in by the caller (MultipleChoiceAnswers::P().CChoice).
QString XYDataArrayCChoiceToCopy(const QString& heading1, const QString& heading2, int correctChoice);
// StatsArray(1..count, column, iLoop), one value a line.
QString StatsArrayToCopy1(int count, int column);
// A two-column table "a;b;c;d" (bold/italic marks removed) as Tab-separated lines.
QString TblDataTo2Cols(const QString& tableData);

// Sorts StatsArray(1..count, column, iLoop) ascending; the count is StatsArray(0, 1,
// iLoop) when `countFromArray` is not 0, else y.
void SortStatsArray(int column, int countFromArray);
// Stores the count and the values sorted ascending in column iLoop of ModeArray.
void SortArray2(const fw::Array1<double>& values);

// Smallest and largest element; 0 for an empty array.
double MinFunc(const fw::Array1<double>& values);
double MaxFunc(const fw::Array1<double>& values);

} // namespace UF
