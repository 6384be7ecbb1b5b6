#include "UF_data.h"

#include "AlgebraCompKestal.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>

namespace UF {

namespace {

const QString kTab = QStringLiteral("\t");
const QString kSemicolon = QStringLiteral(";");

// The pair "x;y" of rows r, columns j and j + 1 of XYDataArray.
QString PointPair(const fw::Array2<double>& xy, int r, int j) {
    return fw::CStr(xy(r, j)) + kSemicolon + fw::CStr(xy(r, j + 1));
}

// Appends with the separator only between items.
void Join(QString& text, const QString& item, const QString& separator) {
    if (!text.isEmpty()) text += separator;
    text += item;
}

// The exchange sort of the data lists: each position in turn is compared with every
// later one and the two swap when the later is smaller. The outer counter is q.
template <typename Get, typename Swap> void ExchangeSort(int count, Get value, Swap swap) {
    auto& K = AlgebraCompKestal::P();
    for (K.q = 1; K.q <= count; ++K.q)
        for (int later = K.q + 1; later <= count; ++later)
            if (value(later) < value(K.q)) swap(K.q, later);
}

} // namespace

QString XYDataArrayToStr(int rows, int columns) {
    const auto& xy = AlgebraCompKestal::P().XYDataArray;
    const int lastRow = std::min(rows, xy.Ubound(1));
    QString text;
    bool first = true;
    // The outline of a large figure can hold thousands of points: the event loop gets a
    // turn after each pair and each row.
    for (int r = 1; r <= lastRow; ++r) {
        for (int j = 1; j <= columns && j + 1 <= xy.Ubound(2); j += 2) {
            if (!first) text += kSemicolon;
            text += PointPair(xy, r, j);
            first = false;
            EventLoopTurn();
        }
        EventLoopTurn();
    }
    return text;
}

QString XYDataArrayToStr2(int lastRow, int columns, int firstRow) {
    const auto& xy = AlgebraCompKestal::P().XYDataArray;
    const int from = std::max(firstRow, 0);
    const int to = std::min(lastRow, xy.Ubound(1));
    QString text;
    bool first = true;
    for (int j = 1; j <= columns && j + 1 <= xy.Ubound(2); j += 2)
        for (int r = from; r <= to; ++r) {
            if (!first) text += kSemicolon;
            text += PointPair(xy, r, j);
            first = false;
        }
    return text;
}

QString XYDataArrayToCopy(const QString& heading1, const QString& heading2, int columns) {
    const auto& xy = AlgebraCompKestal::P().XYDataArray;
    const int lastColumn = columns == 0 ? xy.Ubound(2) : std::min(columns, xy.Ubound(2));
    QString text = heading1 + kTab + heading2;
    for (int r = 1; r <= xy.Ubound(1); ++r) {
        text += fw::kLineEnd;
        for (int c = 1; c <= lastColumn; ++c) {
            if (c > 1) text += kTab;
            text += fw::CStr(xy(r, c));
        }
    }
    return text;
}

QString XYDataArrayCChoiceToCopy(const QString& heading1, const QString& heading2, int correctChoice) {
    const auto& xy = AlgebraCompKestal::P().XYDataArray;
    QString text = heading1 + kTab + heading2;
    const int xColumn = 2 * correctChoice - 1;
    // A choice whose columns the array does not have copies the headings alone.
    if (xColumn < 1 || xColumn + 1 > xy.Ubound(2)) return text;
    for (int r = 1; r <= xy.Ubound(1); ++r)
        text += fw::kLineEnd + fw::CStr(xy(r, xColumn)) + kTab + fw::CStr(xy(r, xColumn + 1));
    return text;
}

QString StatsArrayToCopy1(int count, int column) {
    const auto& K = AlgebraCompKestal::P();
    const auto& stats = K.StatsArray;
    if (column < 0 || column > stats.Ubound(2) || K.iLoop < 0 || K.iLoop > stats.Ubound(3)) return {};
    const int last = std::min(count, stats.Ubound(1));
    QString text;
    for (int r = 1; r <= last; ++r)
        Join(text, fw::CStr(stats(r, column, K.iLoop)), fw::kLineEnd);
    return text;
}

QString TblDataTo2Cols(const QString& tableData) {
    QString plain = fw::ReplaceAll(tableData, QStringLiteral("#b"), QString());
    plain = fw::ReplaceAll(plain, QStringLiteral("!i"), QString());
    const QStringList cells = fw::Split(plain, kSemicolon);
    QString text;
    for (qsizetype k = 0; k < cells.size(); k += 2) {
        // An odd last cell keeps a line of its own rather than being dropped.
        const QString line = k + 1 < cells.size() ? cells[k] + kTab + cells[k + 1] : cells[k];
        if (k > 0) text += fw::kLineEnd;
        text += line;
    }
    return text;
}

void SortStatsArray(int column, int countFromArray) {
    auto& K = AlgebraCompKestal::P();
    auto& stats = K.StatsArray;
    const int question = K.iLoop;
    if (column < 0 || column > stats.Ubound(2) || question < 0 || question > stats.Ubound(3)) return;
    int count = K.y;
    if (countFromArray != 0) count = stats.Ubound(1) >= 0 && stats.Ubound(2) >= 1 ? stats(0, 1, question) : 0;
    count = std::min(count, stats.Ubound(1));
    ExchangeSort(
        count, [&](int r) { return stats(r, column, question); },
        [&](int a, int b) { std::swap(stats(a, column, question), stats(b, column, question)); });
}

void SortArray2(const fw::Array1<double>& values) {
    auto& K = AlgebraCompKestal::P();
    const int question = K.iLoop;
    if (question < 0) return;
    const int n = values.Ubound() + 1;

    // Grow the rows to hold n values and keep every other question's column: the
    // exercise data file stores them all.
    auto& mode = K.ModeArray;
    const int rowBound = std::max(mode.Ubound(1), n);
    const int questionBound = std::max(K.NumberOfQuestions, question);
    if (qsizetype(rowBound + 1) * (questionBound + 1) > fw::kMaxArrayElements) return;
    if (rowBound != mode.Ubound(1) || questionBound != mode.Ubound(2))
        mode.RedimPreserve(rowBound, questionBound);

    mode(0, question) = fw::Variant(n);
    for (int k = 0; k < n; ++k)
        mode(k + 1, question) = fw::Variant(values(k));
    ExchangeSort(
        n, [&](int r) { return mode(r, question).DoubleValue(); },
        [&](int a, int b) {
            // Every stored value is a Double, so the swap moves the numbers.
            const double held = mode(a, question).DoubleValue();
            mode(a, question) = fw::Variant(mode(b, question).DoubleValue());
            mode(b, question) = fw::Variant(held);
        });
}

double MinFunc(const fw::Array1<double>& values) {
    if (values.Ubound() < 0) return 0;
    double smallest = values(0);
    for (int k = 1; k <= values.Ubound(); ++k)
        smallest = std::min(smallest, values(k));
    return smallest;
}

double MaxFunc(const fw::Array1<double>& values) {
    if (values.Ubound() < 0) return 0;
    double largest = values(0);
    EventLoopTurn();
    for (int k = 1; k <= values.Ubound(); ++k) {
        largest = std::max(largest, values(k));
        EventLoopTurn();
    }
    return largest;
}

} // namespace UF
