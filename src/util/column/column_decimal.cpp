// Column working of decimals: addition, subtraction by equal addition, short and long
// multiplication, and short division.
#include "AlgebraCompKestal.h"
#include "ColumnGrid.h"
#include "ColumnShared.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <cmath>

namespace UserFunc7and8 {

using Shared::CodeIs;
using Shared::DecimalPlaces;
using Shared::PlacesMask;

namespace {

const QString kOpen = QStringLiteral("#e");
const QString kClose = QStringLiteral("#e@&");
const QString kRowEnd = QStringLiteral("&");
const QString kEqualAdditionNote = QStringLiteral("#e#{1!iEquals addition method!i#}1");
const QString kPoint = QStringLiteral(".");

// A quotient that does not end stops after this many appended zeros: with a one-digit
// divisor the remainder is below 10, so a remainder that has not come to 0 after ten
// zeros repeats for ever, and the grid stays far inside its 99 cells.
constexpr int kMostAppendedZeros = 10;

QString Small(const QString& digit) {
    return QStringLiteral("#s") + digit + QStringLiteral("#s");
}

QString Raised(const QString& digit) {
    return QStringLiteral("^") + digit + QStringLiteral("^^");
}

qint64 PowerOfTen(int places) {
    qint64 power = 1;
    for (int k = 0; k < places && k < 15; ++k)
        power *= 10;
    return power;
}

// The operands of a column addition or subtraction written with the same number of
// decimal places, right-aligned over `width` positions with the point at `point`.
struct AlignedOperands {
    QStringList texts;
    int width = 0;
    int places = 0;
    int point = 0;

    explicit AlignedOperands(const QVector<double>& values) {
        for (double v : values)
            places = std::max(places, DecimalPlaces(v));
        places = std::min(places, 4);
        const QString mask = PlacesMask(places);
        for (double v : values) {
            texts << (mask.isEmpty() ? fw::CStr(v) : UF::FormatC(v, mask));
            width = std::max(width, int(texts.last().size()));
        }
        point = width - places;
    }
    // The character of text `index` at position p, or the empty text left of it.
    QString at(int index, int p) const {
        const QString& t = texts[index];
        const int k = p - (width - int(t.size()));
        return k >= 1 && k <= t.size() ? QString(t[k - 1]) : QString();
    }
    bool isWhole(int p) const { return p < point || places == 0; }
};

} // namespace

void AddLargeDec(const QVector<double>& values) {
    const int N = int(values.size());
    if (N < 1) return;
    const AlignedOperands ops(values);
    const int n = ops.width;
    // Position p owns cells 2p + 1 and 2p + 2: a whole digit or the point in 2p + 2, a
    // decimal digit in 2p + 1, so the point stands just before the first decimal digit.
    auto cellOf = [&](int p) { return ops.isWhole(p) || p == ops.point ? 2 * p + 2 : 2 * p + 1; };
    const int cells = 2 * n + 2;
    ColumnGrid g(N + 1, cells);
    for (int row = 1; row <= N; ++row)
        for (int p = 1; p <= n; ++p)
            if (!ops.at(row - 1, p).isEmpty()) g.Put(row, cellOf(p), ops.at(row - 1, p));

    const int total = N + 1;
    QVector<int> carryCells;
    for (int p = n; p >= 1; --p) {
        if (p == ops.point && ops.places > 0) {
            g.Put(total, cellOf(p), kPoint);
            continue;
        }
        const int c = cellOf(p);
        const bool whole = ops.isWhole(p);
        int sum = 0;
        for (int row = 1; row <= N; ++row)
            sum += g.Num(row, c);
        if (p < n) sum += g.Num(N, whole ? 2 * p + 3 : 2 * p + 2);
        if (sum > 9) {
            // Each carry stands in the empty cell just right of the digit that takes it.
            int carryCell = 0;
            if (whole)
                carryCell = p >= 2 ? 2 * p + 1 : 0;
            else
                carryCell = g.At(N, 2 * p) == kPoint ? 2 * p - 1 : 2 * p;
            if (carryCell > 0) {
                g.Put(N, carryCell, sum / 10);
                carryCells << carryCell;
            } else {
                g.Put(total, 2, sum / 10);
            }
            sum %= 10;
        }
        g.Put(total, c, sum);
    }
    for (int cell : carryCells)
        if (g.Num(N, cell) > 0) g.Put(N, cell, Small(g.At(N, cell)));
    g.Put(N, 1, QStringLiteral("+"));

    QString text = kOpen;
    for (int row = 1; row <= total; ++row) {
        if (row >= N) text += Mark(QStringLiteral("#L"), cells);
        text += g.RowText(row) + kRowEnd;
    }
    UF::AddToQues(text + kClose);
}

void SubLargeDec(const QVector<double>& values) {
    if (values.size() < 2) return;
    const AlignedOperands ops(values.mid(0, 2));
    const int n = ops.width;
    // Position p owns cells 3p - 2, 3p - 1 and 3p: a whole digit in 3p, the point in
    // 3p - 1, a decimal digit in 3p - 2.
    auto cellOf = [&](int p) {
        if (p == ops.point && ops.places > 0) return 3 * p - 1;
        return ops.isWhole(p) ? 3 * p : 3 * p - 2;
    };
    // The raised one stands just left of the top digit it makes ten more; the small one
    // just right of the bottom digit of the next digit column to the left.
    auto raisedCell = [&](int p) { return ops.isWhole(p) ? 3 * p - 1 : 3 * p - 3; };
    ColumnGrid g(3, 3 * n);
    auto smallCell = [&](int p) {
        if (ops.isWhole(p)) return 3 * p - 2;
        return g.At(2, 3 * p - 4) == kPoint ? 3 * p - 5 : 3 * p - 4;
    };
    for (int row = 1; row <= 2; ++row)
        for (int p = 1; p <= n; ++p)
            if (!ops.at(row - 1, p).isEmpty()) g.Put(row, cellOf(p), ops.at(row - 1, p));

    int borrow = 0;
    for (int p = n; p >= 1; --p) {
        if (p == ops.point && ops.places > 0) {
            g.Put(3, cellOf(p), kPoint);
            continue;
        }
        const int c = cellOf(p);
        int difference = g.Num(1, c) - g.Num(2, c) - borrow;
        borrow = 0;
        if (difference < 0) {
            g.Put(1, raisedCell(p), 1);
            g.Put(2, smallCell(p), 1);
            difference += 10;
            borrow = 1;
        }
        g.Put(3, c, difference);
    }
    // Leading zeros of the difference are not written; the units digit always is.
    const int units = ops.places > 0 ? ops.point - 1 : n;
    for (int p = 1; p < units; ++p) {
        if (g.At(3, cellOf(p)) == QLatin1String("0"))
            g.Clear(3, cellOf(p));
        else if (!g.IsEmpty(3, cellOf(p)))
            break;
    }

    bool borrowed = false;
    for (int p = 2; p <= n; ++p) {
        if (p == ops.point && ops.places > 0) continue;
        if (g.At(1, raisedCell(p)) == QLatin1String("1")) {
            g.Put(1, raisedCell(p), Raised(QStringLiteral("1")));
            borrowed = true;
        }
        if (g.At(2, smallCell(p)) == QLatin1String("1")) g.Put(2, smallCell(p), Small(QStringLiteral("1")));
    }
    g.Put(2, 1, QStringLiteral("-"));

    // The rules stop one cell short of the rows.
    const QString rule = Mark(QStringLiteral("#L"), 3 * n - 1);
    QString text = kOpen + g.RowText(1);
    if (borrowed) text += kEqualAdditionNote;
    text += kRowEnd;
    if (borrowed) text += kOpen;
    text += rule + g.RowText(2) + kRowEnd;
    text += rule + g.RowText(3) + kRowEnd;
    UF::AddToQues(text + kClose);
}

void MultDecLarge(const QVector<double>& values) {
    if (values.size() < 2) return;
    const int P = DecimalPlaces(values[0]);
    const QString mask = PlacesMask(std::min(P, 4));
    const QString ending = P == 1 ? QString() : QStringLiteral("s");
    const double product = values[0] * values[1];
    const int L = int((mask.isEmpty() ? fw::CStr(product) : UF::FormatC(product, mask)).size());
    const int cells = 2 * L + 2;
    ColumnGrid g(3, cells);
    // One character every second cell, the last in the last cell; the point takes a
    // cell of its own like a digit.
    const QString decimal = fw::CStr(values[0]);
    g.PutRightAligned(1, cells, decimal, 2);
    g.PutRightAligned(2, cells, fw::CStr(values[1]), 2);
    const int m = g.Num(2, cells);
    const int len = int(decimal.size());
    auto cellOf = [&](int k) { return cells - 2 * (len - k); };

    if (m == 0) {
        g.Put(3, cells, 0);
    } else {
        for (int k = len; k >= 1; --k) {
            const int e = cellOf(k);
            if (g.At(1, e) == kPoint) {
                g.Put(3, e, kPoint);
                continue;
            }
            int value = g.Num(1, e) * m + (k < len ? g.Num(1, e + 1) : 0);
            if (value >= 10) {
                if (k == 1)
                    g.Put(3, e - 2, value / 10);
                else
                    g.Put(1, g.At(1, e - 2) == kPoint ? e - 3 : e - 1, value / 10);
                value %= 10;
            }
            g.Put(3, e, value);
        }
    }
    for (int k = 2; k <= len; ++k) {
        const int cell = cellOf(k) - 1;
        if (g.Num(1, cell) > 0) g.Put(1, cell, Small(g.At(1, cell)));
    }
    g.Put(2, 1, QStringLiteral("#m"));

    const QString stem = QStringLiteral("#e#{1!i") + fw::CStr(P) + QStringLiteral(" decimal place") + ending +
                         QStringLiteral(" in the ");
    const QString rule = Mark(QStringLiteral("#L"), cells);
    QString text = kOpen + g.RowText(1) + stem + QStringLiteral("number being multiplied!i#}1") + kRowEnd;
    text += kOpen + rule + g.RowText(2) + kRowEnd;
    text += rule + g.RowText(3) + stem + QStringLiteral("answer!i#}1") + kRowEnd;
    UF::AddToQues(text + QStringLiteral("@&"));
}

namespace {

// The long multiplication grid of both decimal routines. `decimalMultiplier` selects
// the decimal-by-decimal form: the multiplier's point is removed for the partial
// products and each factor's places get a note. Returns the multiplier's digit count.
int LongDecimalWorking(const QVector<double>& values, bool decimalMultiplier) {
    const double a = values[0];
    const double b = values[1];
    const int P0 = DecimalPlaces(a);
    const int P1 = decimalMultiplier ? DecimalPlaces(b) : 0;
    const int P = P0 + P1;
    const QString mask = PlacesMask(decimalMultiplier ? P : std::min(P, 4));
    const QString answer = mask.isEmpty() ? fw::CStr(a * b) : UF::FormatC(a * b, mask);
    const qint64 N = fw::ToInteger(fw::Round(a * double(PowerOfTen(P0))));
    const QString D =
        decimalMultiplier ? fw::CStr(fw::ToInteger(fw::Round(b * double(PowerOfTen(P1))))) : fw::CStr(b);
    const int len = int(D.size());
    const int n = int(answer.size()) + 1;
    const bool oneDigit = decimalMultiplier && len == 1;
    const int rows = oneDigit ? 3 : len + 3;
    ColumnGrid g(rows, n);
    g.PutRightAligned(1, n, fw::CStr(a));
    g.PutRightAligned(2, n, fw::CStr(b));
    g.Put(2, 1, QStringLiteral("#m"));

    for (int m = 1; m <= len; ++m) {
        const int row = 2 + m;
        const int d = int(fw::Val(QString(D[len - m])));
        if (d == 0) {
            g.Put(row, n, 0);
            continue;
        }
        // Each digit stands under the answer digit of the same place value; the cell of
        // the answer's point stays empty.
        const QString partial = fw::CStr(N * d);
        for (int j = 0; j < partial.size(); ++j) {
            const int k = m - 1 + j;
            g.Put(row, k < P ? n - k : n - 1 - k, QString(partial[partial.size() - 1 - j]));
        }
        for (int z = 0; z < m - 1; ++z)
            g.Put(row, n - z, 0);
    }
    for (int c = 1; c <= n; ++c)
        g.Clear(rows, c);
    g.PutRightAligned(rows, n, answer);

    auto places = [](int count) {
        return fw::CStr(count) + QStringLiteral(" decimal place") + UF::PluralStr(count);
    };
    QString firstNote, secondNote, answerNote;
    if (decimalMultiplier) {
        firstNote = kOpen + UF::Brack(places(P0));
        secondNote = kOpen + UF::Brack(places(P1));
        answerNote = kOpen + UF::Brack(places(P) + QStringLiteral(" in the answer"));
    } else {
        const QString stem = QStringLiteral("#e#{1!i") + fw::CStr(P) + QStringLiteral(" decimal place") +
                             (P == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" in the ");
        firstNote = stem + QStringLiteral("number being multiplied!i#}1");
        answerNote = stem + QStringLiteral("answer!i#}1");
    }

    QString text = kOpen;
    for (int row = 1; row <= rows; ++row) {
        const bool reopens = row == 2 || (decimalMultiplier && row == 3);
        const bool ruled = row == 2 || row == len + 2 || (row == len + 3 && (!decimalMultiplier || len > 1));
        if (reopens) text += kOpen;
        if (ruled) text += Mark(QStringLiteral("#L"), n);
        text += g.RowText(row);
        if (row == 1)
            text += firstNote;
        else if (row == rows)
            text += answerNote;
        else if (row == 2)
            text += secondNote;
        text += kRowEnd;
    }
    UF::AddToQues(text + QStringLiteral("@&"));
    return len;
}

} // namespace

void MultDecLarge2(const QVector<double>& values) {
    const auto& K = AlgebraCompKestal::P();
    int len = 0;
    if (!K.bWsh && values.size() >= 2) len = LongDecimalWorking(values, false);
    Shared::CloseAnswer(K.L8 + len, 0);
}

void MultDecLarge3(const QVector<double>& values) {
    auto& K = AlgebraCompKestal::P();
    if (K.bWsh || values.size() < 2) {
        Shared::CloseAnswer(K.L8, 0);
        return;
    }
    const int len = LongDecimalWorking(values, true);
    int rows = K.L8 + len + (len == 1 ? -1 : 0);
    if (CodeIs("QDEC15") || CodeIs("QARI28")) {
        const QString x = Shared::AnswerText();
        if (fw::Mod(K.i, 5) == 1) {
            // Petrol: the cost first comes out in the small currency unit.
            K.AP6 = UF::RoundF3(double(K.y) * K.z / 100.0, 7, UF::kMaskWhole, UF::kMaskDecimal) + K.SmC;
            UF::AddToAns(QStringLiteral("!i") + K.AP4 + QStringLiteral("#m") + K.AP5 +
                         QStringLiteral("/L = ") + K.AP6 + QStringLiteral("!i@&") + K.AP6 +
                         QStringLiteral(" = ") + x +
                         UF::Brack(QStringLiteral("Move the decimal point two places to the left")) +
                         QStringLiteral("@&&!iSo, ") + x + QStringLiteral(" was paid.!i@&&"));
            rows += 5;
        } else {
            UF::AddToAns(QStringLiteral("!i") + K.AP4 + QStringLiteral("#m") + K.AP5 +
                         QStringLiteral("/kg = ") + x + QStringLiteral("!i@&!iSo, ") + K.AP1 +
                         QStringLiteral(" paid ") + x + QStringLiteral(" for") + K.AP3 + K.AP2 +
                         QStringLiteral(".!i@&&"));
            rows += 3;
        }
    }
    Shared::CloseAnswer(rows, 0);
}

void DecDiv(double dividend, int divisor, int /*extra*/) {
    const auto& K = AlgebraCompKestal::P();
    // A divisor below 1 has no short division to show.
    if (!K.bWsh && divisor >= 1) {
        const QString T = UF::FormatC(dividend, QStringLiteral("#0.0#####"));
        // Row 1 the quotient, row 2 the divisor, the bracket's cell and the dividend;
        // the grid grows a cell at a time as the division is worked.
        ColumnGrid g(2, 3);
        g.Put(2, 1, divisor);
        int c = 3;
        qint64 r = 0;
        for (int j = 1; j <= T.size(); ++j) {
            const QString ch(T[j - 1]);
            if (ch == kPoint) {
                g.Put(1, c, kPoint);
                g.Put(2, c, kPoint);
                ++c;
                continue;
            }
            if (r > 0 && j >= 3) {
                g.Put(2, c, Raised(fw::CStr(r)));
                ++c;
            }
            g.Put(2, c, ch);
            const qint64 a = 10 * r + fw::ToInteger(fw::Val(ch));
            const qint64 q = a / divisor;
            if (q > 0) {
                g.Put(1, c, fw::CStr(q));
                r = a % divisor;
            } else {
                // No leading zero over the dividend's first character.
                if (c != 3) g.Put(1, c, 0);
                r = a;
            }
            ++c;
        }
        for (int zeros = 0; r > 0 && zeros < kMostAppendedZeros; ++zeros) {
            g.Put(2, c, Raised(fw::CStr(r)));
            ++c;
            g.Put(2, c, 0);
            const qint64 a = 10 * r;
            g.Put(1, c, fw::CStr(a / divisor));
            r = a % divisor;
            ++c;
        }
        const int w = g.Cells();
        UF::AddToQues(kOpen + Mark(QStringLiteral("#y"), w) + g.RowText(1) + kRowEnd + g.RowText(2) +
                      kRowEnd + kClose);
        UF::AddToAns(QStringLiteral("!iSo, ") + fw::CStr(dividend) + QStringLiteral("#d") +
                     fw::CStr(divisor) + QStringLiteral(" = ") + Shared::AnswerText() +
                     QStringLiteral(".!i@&&"));
    }
    Shared::CloseAnswer(K.L9, 0);
}

} // namespace UserFunc7and8
