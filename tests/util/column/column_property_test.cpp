// Random operands in the callers' ranges, a few thousand of each layout: the final line
// of the working is the true result and every intermediate line (carries, borrows,
// partial products, what is left at each step of a division) is the true partial result.
#include "ColumnTestSupport.h"
#include "UF_numbers.h"
#include "fw_numbers.h"

#include <random>

using namespace column_test;
using namespace UserFunc7and8;

namespace {

class ColumnPropertyTest : public ColumnTest {
  protected:
    std::mt19937 rng{20261217};
    int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    // A whole number of exactly `digits` digits.
    int withDigits(int digits) {
        int low = 1;
        for (int k = 1; k < digits; ++k)
            low *= 10;
        return digits == 1 ? draw(0, 9) : draw(low, 10 * low - 1);
    }
};

// The digit cells of a row from the right, skipping everything else.
QVector<int> DigitCells(const Row& row, int fromCell = 1) {
    QVector<int> cells;
    for (int c = row.width(); c >= fromCell; --c)
        if (row.at(c).isDigit()) cells << c;
    return cells;
}

qint64 Pow10(int k) {
    qint64 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// The text of scaled / 10^places with exactly `places` decimals ("3.05"; "12" for 0).
QString ScaledText(qint64 scaled, int places) {
    if (places == 0) return QString::number(scaled);
    const qint64 whole = scaled / Pow10(places);
    const qint64 fraction = scaled % Pow10(places);
    return QString::number(whole) + QStringLiteral(".") +
           QStringLiteral("%1").arg(fraction, places, 10, QLatin1Char('0'));
}

// Column addition: in every digit column the digits and the carry written into it make
// the total's digit and the carry written for the next column.
void ExpectAdditionCarries(const QVector<Row>& rows) {
    const int N = int(rows.size()) - 1;
    const Row& total = rows[N];
    const Row& last = rows[N - 1];
    const QVector<int> columns = DigitCells(total, 3);
    for (int k = 0; k < columns.size(); ++k) {
        const int c = columns[k];
        int sum = last.at(c + 1).smallValue();
        for (int r = 0; r < N; ++r)
            sum += rows[r].at(c).digit();
        const int carryOut =
            k + 1 < columns.size() ? last.at(columns[k + 1] + 1).smallValue() : total.at(2).digit();
        EXPECT_EQ(sum, total.at(c).digit() + 10 * carryOut) << "column " << c;
    }
}

// Subtraction by equal addition: in every digit column the top digit (made ten more
// when a raised one stands before it), less the bottom digit and the one added beside
// it, gives the difference digit; and a column made ten more adds one beside the bottom
// digit of the next column to the left.
void ExpectEqualAddition(const QVector<Row>& rows) {
    const QVector<int> columns = DigitCells(rows[0]);
    for (int k = 0; k < columns.size(); ++k) {
        const int c = columns[k];
        const bool raised = rows[0].at(c - 1).raisedValue() == 1;
        const int value = rows[0].at(c).digit() + (raised ? 10 : 0) - rows[1].at(c).digit() -
                          rows[1].at(c + 1).smallValue();
        EXPECT_EQ(value, rows[2].at(c).digit()) << "column " << c;
        if (k + 1 < columns.size()) {
            EXPECT_EQ(raised, rows[1].at(columns[k + 1] + 1).smallValue() == 1) << c;
        }
    }
}

// The value of a row whose digit cells stand for the place values the map gives.
qint64 PlaceValue(const Row& row, const std::function<int(int)>& placeOfCell) {
    qint64 value = 0;
    for (int c = 1; c <= row.width(); ++c)
        if (row.at(c).isDigit()) value += row.at(c).digit() * Pow10(placeOfCell(c));
    return value;
}

TEST_F(ColumnPropertyTest, ColumnAdditionOfWholeNumbers) {
    for (int n = 0; n < 3000; ++n) {
        const int count = n % 3 == 0 ? 4 : (n % 7 == 0 ? 3 : 2);
        const int most = count == 2 ? 6 : 4;
        QVector<int> numbers;
        qint64 sum = 0;
        for (int k = 0; k < count; ++k) {
            numbers << withDigits(draw(1, most));
            sum += numbers.last();
        }
        SetUp();
        K().x = int(sum);
        AddLarge(numbers);
        const QVector<Row> rows = ReadGrid(Working());
        SCOPED_TRACE(QString::number(n).toStdString());
        ASSERT_EQ(rows.size(), count + 1);
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(RowDigits(rows[k]), QString::number(numbers[k]));
        EXPECT_EQ(RowDigits(rows[count]), QString::number(sum));
        EXPECT_EQ(rows[count].at(rows[count].width()).digit(), sum % 10);
        EXPECT_EQ(rows[count].cells.count(Cell{Cell::Plain, QStringLiteral(",")}),
                  (sum > 9999 ? 1 : 0) + (sum > 999999 ? 1 : 0));
        ExpectAdditionCarries(rows);
    }
}

TEST_F(ColumnPropertyTest, ColumnSubtractionOfWholeNumbers) {
    for (int n = 0; n < 3000; ++n) {
        int a = withDigits(draw(1, 6));
        int b = withDigits(draw(1, 6));
        if (a < b) std::swap(a, b);
        SetUp();
        K().x = a - b;
        SubLarge({a, b});
        const QVector<Row> rows = ReadGrid(Working());
        SCOPED_TRACE(QStringLiteral("%1 - %2").arg(a).arg(b).toStdString());
        ASSERT_EQ(rows.size(), 3);
        // The difference without leading zeros, its units digit in the last cell.
        EXPECT_EQ(RowDigits(rows[2]), QString::number(a - b));
        EXPECT_EQ(rows[2].at(rows[2].width()).digit(), (a - b) % 10);
        ExpectEqualAddition(rows);
    }
}

TEST_F(ColumnPropertyTest, ShortMultiplicationOfWholeNumbers) {
    for (int n = 0; n < 3000; ++n) {
        int a = 0, b = 0;
        switch (n % 3) {
        case 0:
            a = withDigits(2), b = draw(2, 9);
            break;
        case 1:
            a = withDigits(2), b = 10 * draw(1, 9);
            break;
        default:
            a = withDigits(3), b = 100 * draw(1, 9);
            break;
        }
        SetUp();
        K().x = a * b;
        MultLarge({a, b});
        const QVector<Row> rows = ReadGrid(Working());
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(a).arg(b).toStdString());
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(RowDigits(rows[2]), QString::number(a * b));
        // Each digit of the multiplicand times the multiplier's digit, with the carry
        // written beside it, gives its product digit and the carry for the next digit.
        const int w = rows[0].width();
        const int Z = DigitCells(rows[1]).last(); // the multiplier's non-zero digit
        const int d = rows[1].at(Z).digit();
        const QVector<int> digits = DigitCells(rows[0]);
        for (int k = 0; k < digits.size(); ++k) {
            const int C = digits[k];
            const int target = C - (w - Z);
            const int value = d * rows[0].at(C).digit() + rows[0].at(C + 1).smallValue();
            const int carryOut = k + 1 < digits.size() ? rows[0].at(digits[k + 1] + 1).smallValue()
                                                       : rows[2].at(target - 2).digit();
            EXPECT_EQ(value, rows[2].at(target).digit() + 10 * carryOut) << "digit at " << C;
        }
    }
}

TEST_F(ColumnPropertyTest, LongMultiplicationOfWholeNumbers) {
    for (int n = 0; n < 3000; ++n) {
        const int a = withDigits(draw(2, 4));
        const int b = withDigits(n % 5 == 0 ? 3 : 2);
        SetUp();
        MultLarge2({a, b});
        const QVector<Row> rows = ReadGrid(Working());
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(a).arg(b).toStdString());
        const int K = int(QString::number(b).size());
        ASSERT_EQ(rows.size(), K + 3);
        const int w = rows[0].width();
        auto place = [w](int c) { return w - c; };
        qint64 total = 0;
        for (int j = 0; j < K; ++j) {
            const int digit = QString::number(b)[K - 1 - j].digitValue();
            const qint64 partial = PlaceValue(rows[2 + j], place);
            EXPECT_EQ(partial, digit == 0 ? 0 : qint64(a) * digit * Pow10(j)) << "partial " << j;
            total += partial;
        }
        EXPECT_EQ(PlaceValue(rows[K + 2], place), qint64(a) * b);
        EXPECT_EQ(total, qint64(a) * b);
        EXPECT_EQ(ClosingCalls().last().rows, 8 + K);
    }
}

TEST_F(ColumnPropertyTest, LongDivisionOfEveryThreeDigitExactDivision) {
    int checked = 0;
    for (int divisor = 2; divisor <= 9; ++divisor) {
        for (int quotient = 10; quotient * divisor <= 999; ++quotient) {
            const int dividend = quotient * divisor;
            if (dividend < 100) continue;
            SetUp();
            K().x = quotient;
            K().y = divisor;
            K().z = quotient;
            LongDiv(dividend, divisor, 4);
            QString rest;
            const QVector<Row> rows = ReadGrid(Working(), &rest);
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(dividend).arg(divisor).toStdString());
            ASSERT_GE(rows.size(), 4);
            auto place = [](int c) { return 5 - c; };
            // The quotient stands over the dividend, without leading zeros.
            EXPECT_EQ(RowDigits(rows[0]), QString::number(quotient));
            EXPECT_EQ(PlaceValue(rows[0], place), quotient);
            EXPECT_EQ(rows[1].mark, QString());
            EXPECT_EQ(rows[0].mark, QStringLiteral("#y"));
            // Each product is the quotient digit above its last digit times the divisor;
            // each line below it is the dividend still to divide, down to its last
            // digit brought down; the last line is the remainder 0.
            qint64 left = dividend;
            for (int r = 2; r + 1 < rows.size(); r += 2) {
                const Row& product = rows[r];
                const int last = DigitCells(product).first();
                EXPECT_EQ(product.mark, QStringLiteral("#z"));
                EXPECT_EQ(PlaceValue(product, [last](int c) { return last - c; }),
                          rows[0].at(last).digit() * divisor);
                left -= PlaceValue(product, place);
                const Row& below = rows[r + 1];
                const int belowLast = DigitCells(below).first();
                EXPECT_EQ(PlaceValue(below, [belowLast](int c) { return belowLast - c; }),
                          left / Pow10(5 - belowLast));
            }
            EXPECT_EQ(left, 0);
            EXPECT_EQ(RowDigits(rows.last()), QStringLiteral("0"));
            EXPECT_EQ(rows.last().mark, QStringLiteral("#z"));
            EXPECT_EQ(rest,
                      QStringLiteral("!iThus %1#d%2 = %3.!i@&&").arg(dividend).arg(divisor).arg(quotient));
            ++checked;
        }
    }
    EXPECT_GT(checked, 1500);
}

TEST_F(ColumnPropertyTest, ColumnAdditionOfDecimals) {
    for (int n = 0; n < 3000; ++n) {
        const int count = draw(2, 4);
        QVector<double> values;
        QVector<qint64> scaled;
        QVector<int> places;
        int P = 0;
        for (int k = 0; k < count; ++k) {
            places << draw(1, 4);
            scaled << draw(1, int(Pow10(places.last()) * 1000) - 1);
            if (scaled.last() % 10 == 0) scaled.last() += 1; // exactly this many places
            values << double(scaled.last()) / double(Pow10(places.last()));
            P = std::max(P, places.last());
        }
        qint64 sum = 0;
        for (int k = 0; k < count; ++k)
            sum += scaled[k] * Pow10(P - places[k]);
        SetUp();
        AddLargeDec(values);
        const QVector<Row> rows = ReadGrid(Working());
        SCOPED_TRACE(n);
        ASSERT_EQ(rows.size(), count + 1);
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(RowDigits(rows[k]), ScaledText(scaled[k] * Pow10(P - places[k]), P));
        EXPECT_EQ(RowDigits(rows[count]), ScaledText(sum, P));
        // The points of all rows stand in one column.
        for (const Row& row : rows)
            EXPECT_EQ(row.cells.indexOf(Cell{Cell::Plain, QStringLiteral(".")}),
                      rows[count].cells.indexOf(Cell{Cell::Plain, QStringLiteral(".")}));
        ExpectAdditionCarries(rows);
    }
}

TEST_F(ColumnPropertyTest, ColumnSubtractionOfDecimals) {
    for (int n = 0; n < 3000; ++n) {
        const int pa = draw(1, 4), pb = draw(1, 4), P = std::max(pa, pb);
        qint64 a = draw(1, int(Pow10(pa) * 1000) - 1), b = draw(1, int(Pow10(pb) * 1000) - 1);
        if (a % 10 == 0) a += 1;
        if (b % 10 == 0) b += 1;
        double va = double(a) / Pow10(pa), vb = double(b) / Pow10(pb);
        qint64 sa = a * Pow10(P - pa), sb = b * Pow10(P - pb);
        if (sa < sb) {
            std::swap(va, vb);
            std::swap(sa, sb);
        }
        SetUp();
        SubLargeDec({va, vb});
        const QVector<Row> rows = ReadGrid(Working());
        SCOPED_TRACE(n);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(RowDigits(rows[0]), ScaledText(sa, P));
        EXPECT_EQ(RowDigits(rows[1]), ScaledText(sb, P));
        EXPECT_EQ(RowDigits(rows[2]), ScaledText(sa - sb, P));
        ExpectEqualAddition(rows);
    }
}

TEST_F(ColumnPropertyTest, ShortMultiplicationOfDecimals) {
    for (int n = 0; n < 3000; ++n) {
        const int places = n % 4 == 0 ? 2 : 1;
        qint64 scaled = draw(int(Pow10(places)) + 1, int(Pow10(places) * 10) - 1);
        if (scaled % 10 == 0) scaled += 1;
        const int m = draw(2, 9);
        SetUp();
        MultDecLarge({double(scaled) / Pow10(places), double(m)});
        const QVector<Row> rows = ReadGrid(Working());
        SCOPED_TRACE(n);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(RowDigits(rows[2]), ScaledText(scaled * m, places));
        const QVector<int> digits = DigitCells(rows[0]);
        for (int k = 0; k < digits.size(); ++k) {
            const int e = digits[k];
            const int value = m * rows[0].at(e).digit() + rows[0].at(e + 1).smallValue();
            const int carryOut = k + 1 < digits.size() ? rows[0].at(digits[k + 1] + 1).smallValue()
                                                       : rows[2].at(e - 2).digit();
            EXPECT_EQ(value, rows[2].at(e).digit() + 10 * carryOut) << "digit at " << e;
        }
    }
}

// Long multiplication with decimals: each partial-product row, read with the place
// values of the answer's columns, is the number without its point times one digit of
// the multiplier, shifted to that digit's place; the rows add up to the answer.
void ExpectDecimalPartials(const QVector<Row>& rows, qint64 N, const QString& D, int P, qint64 product) {
    const int n = rows[0].width();
    auto place = [n, P](int c) { return c > n - P ? n - c : n - 1 - c; };
    const int len = int(D.size());
    if (len == 1) {
        EXPECT_EQ(PlaceValue(rows[2], place), product);
        return;
    }
    qint64 total = 0;
    for (int j = 0; j < len; ++j) {
        const int digit = D[len - 1 - j].digitValue();
        const qint64 partial = PlaceValue(rows[2 + j], place);
        EXPECT_EQ(partial, N * digit * Pow10(j)) << "partial " << j;
        EXPECT_TRUE(rows[2 + j].at(n - P).kind == Cell::Empty) << "point column of partial " << j;
        total += partial;
    }
    EXPECT_EQ(total, product);
    EXPECT_EQ(PlaceValue(rows[len + 2], place), product);
}

TEST_F(ColumnPropertyTest, LongMultiplicationOfADecimalByAWholeNumber) {
    for (int n = 0; n < 3000; ++n) {
        // The multiplication question's kinds: a tenths decimal by a two-digit number, a
        // hundredths or thousandths decimal by two or three digits.
        const int places = n % 3 + 1;
        const qint64 y = 10 * draw(2, places == 3 ? 8000 : 600) + draw(1, 9);
        const int z = 10 * draw(places == 3 ? 10 : 1, places == 3 ? 70 : 9) + draw(1, 9);
        SetUp();
        MultDecLarge2({double(y) / Pow10(places), double(z)});
        const QVector<Row> rows = ReadGrid(Working());
        SCOPED_TRACE(QStringLiteral("%1e-%2 x %3").arg(y).arg(places).arg(z).toStdString());
        const QString D = QString::number(z);
        ASSERT_EQ(rows.size(), int(D.size()) + 3);
        EXPECT_EQ(RowDigits(rows.last()), ScaledText(y * z, places));
        ExpectDecimalPartials(rows, y, D, places, y * z);
        EXPECT_EQ(ClosingCalls().last().rows, 8 + int(D.size()));
    }
}

TEST_F(ColumnPropertyTest, LongMultiplicationOfTwoDecimals) {
    for (int n = 0; n < 3000; ++n) {
        // The answer has at least two places and the multiplier at most three digits, so
        // the placeholder zeros stay right of the point's column.
        const int pa = draw(0, 3), pb = pa == 0 ? 2 : draw(1, 2);
        qint64 a = draw(pa == 0 ? 1 : 11, 9999), b = draw(2, 999);
        if (pa > 0 && a % 10 == 0) a += 1;
        if (b % 10 == 0) b += 1;
        SetUp();
        MultDecLarge3({double(a) / Pow10(pa), double(b) / Pow10(pb)});
        const QVector<Row> rows = ReadGrid(Working());
        SCOPED_TRACE(QStringLiteral("%1e-%2 x %3e-%4").arg(a).arg(pa).arg(b).arg(pb).toStdString());
        const QString D = QString::number(b);
        ASSERT_EQ(rows.size(), D.size() == 1 ? 3 : int(D.size()) + 3);
        EXPECT_EQ(RowDigits(rows.last()), ScaledText(a * b, pa + pb));
        ExpectDecimalPartials(rows, a, D, pa + pb, a * b);
    }
}

TEST_F(ColumnPropertyTest, ShortDivisionOfDecimals) {
    for (int n = 0; n < 3000; ++n) {
        // Quotients from 1 to 10 in tenths or hundredths, not ending in 0.
        const int u = n % 2 == 0 ? 10 : 100;
        int y = draw(u + 1, 10 * u - 1);
        if (y % 10 == 0) y += 1;
        const int divisor = draw(2, 9);
        const double dividend = double(y) * divisor / u;
        const QString quotient = fw::CStr(double(y) / u);
        SetUp();
        K().x = quotient;
        DecDiv(dividend, divisor, 4);
        QString rest;
        const QVector<Row> rows = ReadGrid(Working(), &rest);
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(dividend).arg(divisor).toStdString());
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(RowDigits(rows[0]), quotient);
        // Walking the dividend row: every raised remainder is what is left so far, and
        // every quotient digit is what the digit with that remainder gives.
        qint64 left = 0;
        for (int c = 3; c <= rows[1].width(); ++c) {
            const Cell& cell = rows[1].at(c);
            if (cell.kind == Cell::Raised) {
                EXPECT_EQ(cell.raisedValue(), left) << "remainder at " << c;
                EXPECT_GT(left, 0);
            } else if (cell.isDigit()) {
                const qint64 a = 10 * left + cell.digit();
                const qint64 digit = rows[0].at(c).isDigit() ? rows[0].at(c).digit() : 0;
                EXPECT_EQ(digit, a / divisor) << "quotient digit at " << c;
                left = a % divisor;
            }
        }
        EXPECT_EQ(left, 0);
        EXPECT_EQ(rest, QStringLiteral("!iSo, ") + fw::CStr(dividend) + QStringLiteral("#d") +
                            QString::number(divisor) + QStringLiteral(" = ") + quotient +
                            QStringLiteral(".!i@&&"));
    }
}

} // namespace
