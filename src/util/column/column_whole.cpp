// Column working of whole numbers: addition, subtraction by equal addition, short and
// long multiplication, and long division.
#include "AlgebraCompKestal.h"
#include "ColumnGrid.h"
#include "ColumnShared.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>

namespace UserFunc7and8 {

using Shared::CodeIs;

namespace {

const QString kOpen = QStringLiteral("#e");
const QString kClose = QStringLiteral("#e@&");
const QString kRowEnd = QStringLiteral("&");
const QString kEqualAdditionNote = QStringLiteral("#e#{1!iEquals addition method!i#}1");

QString Small(const QString& digit) {
    return QStringLiteral("#s") + digit + QStringLiteral("#s");
}

QString Raised(const QString& digit) {
    return QStringLiteral("^") + digit + QStringLiteral("^^");
}

// The perimeter question that converts units first continues its solution; every other
// caller starts the solution with the grid.
void StartOrContinue(const QString& grid) {
    if (CodeIs("QPER21"))
        UF::AddToAns(grid);
    else
        UF::AddToQues(grid);
}

} // namespace

void AddLarge(const QVector<int>& numbers) {
    const int N = int(numbers.size());
    if (N < 1) return;
    const auto& K = AlgebraCompKestal::P();
    int m = 1;
    for (int n : numbers)
        m = std::max(m, DigitCount(n));
    // Position p (1 = leftmost of the longest addend) has its digit in cell 2p + 2;
    // the odd cells between digits take the carries, cell 2 the total's extra digit.
    const int w = 2 * m + 2;
    ColumnGrid g(N + 1, w);
    for (int row = 1; row <= N; ++row)
        g.PutRightAligned(row, w, fw::CStr(numbers[row - 1]), 2);

    const int total = N + 1;
    for (int p = m; p >= 1; --p) {
        const int c = 2 * p + 2;
        int sum = 0;
        for (int row = 1; row <= N; ++row)
            sum += g.Num(row, c);
        if (p < m) sum += g.Num(N, c + 1);
        if (sum > 9) {
            // The carry goes beside the next digit to the left in the last addend's
            // row, or becomes the total's new leading digit.
            if (p >= 2)
                g.Put(N, c - 1, sum / 10);
            else
                g.Put(total, 2, sum / 10);
            sum %= 10;
        }
        g.Put(total, c, sum);
    }
    for (int p = m; p >= 2; --p)
        if (!g.IsEmpty(N, 2 * p + 1)) g.Put(N, 2 * p + 1, Small(g.At(N, 2 * p + 1)));
    g.Put(N, 1, QStringLiteral("+"));

    if (!CodeIs("QPER20")) {
        const double T = CodeIs("QPER21") ? double(K.y) + double(K.z) : Shared::AnswerWithoutSeparators();
        if (T > 9999) g.Put(total, 2 * m - 3, K.sComma);
        // Six-digit operands at most: a seven-digit total has its millions digit in cell 2.
        if (T > 999999) g.Put(total, 3, K.sComma);
    }

    QString text = kOpen;
    for (int row = 1; row <= total; ++row) {
        if (row >= N) text += Mark(QStringLiteral("#L"), w);
        text += g.RowText(row) + kRowEnd;
    }
    StartOrContinue(text + kClose);
}

void SubLarge(const QVector<int>& numbers) {
    if (numbers.size() < 2) return;
    const auto& K = AlgebraCompKestal::P();
    const int m = std::max(DigitCount(numbers[0]), DigitCount(numbers[1]));
    // Position p has its digit in cell 3p; the raised one of a top digit stands just
    // left of it (3p - 1) and the small one of a bottom digit just right of the bottom
    // digit of position p - 1 (3p - 2).
    const int w = 3 * m;
    ColumnGrid g(3, w);
    g.PutRightAligned(1, w, fw::CStr(numbers[0]), 3);
    g.PutRightAligned(2, w, fw::CStr(numbers[1]), 3);

    for (int p = m; p >= 1; --p) {
        const int borrow = p == m ? 0 : g.Num(2, 3 * p + 1);
        const int top = g.Num(1, 3 * p);
        const int bottom = g.Num(2, 3 * p);
        int difference = top - bottom - borrow;
        if (difference < 0) {
            g.Put(1, 3 * p - 1, 1);
            g.Put(2, 3 * p - 2, 1);
            difference += 10;
        }
        g.Put(3, 3 * p, difference);
    }
    // Leading zeros of the difference are not written; the units digit always is.
    for (int p = 1; p < m; ++p) {
        if (g.At(3, 3 * p) == QLatin1String("0"))
            g.Clear(3, 3 * p);
        else if (!g.IsEmpty(3, 3 * p))
            break;
    }

    bool borrowed = false;
    for (int p = 2; p <= m; ++p) {
        if (!g.IsEmpty(1, 3 * p - 1)) {
            g.Put(1, 3 * p - 1, Raised(g.At(1, 3 * p - 1)));
            borrowed = true;
        }
        if (!g.IsEmpty(2, 3 * p - 2)) g.Put(2, 3 * p - 2, Small(g.At(2, 3 * p - 2)));
    }
    g.Put(2, 1, QStringLiteral("-"));

    if (!CodeIs("QPER20")) {
        const double D = CodeIs("QPER21") ? double(K.y) - double(K.z) : Shared::AnswerWithoutSeparators();
        if (D > 9999) g.Put(3, 3 * m - 8, K.sComma);
    }

    const QString rule = Mark(QStringLiteral("#L"), w);
    QString text = kOpen + g.RowText(1);
    if (borrowed) text += kEqualAdditionNote;
    text += kRowEnd;
    if (borrowed) text += kOpen;
    text += rule + g.RowText(2) + kRowEnd;
    text += rule + g.RowText(3) + kRowEnd;
    StartOrContinue(text + kClose);
}

void MultLarge(const QVector<int>& numbers) {
    if (numbers.size() < 2) return;
    const auto& K = AlgebraCompKestal::P();
    const qint64 product = qint64(numbers[0]) * numbers[1];
    const int P = DigitCount(product);
    const QString multiplicand = fw::CStr(numbers[0]);
    const QString multiplier = fw::CStr(numbers[1]);
    const int L1 = int(multiplicand.size());
    const int L2 = int(multiplier.size());
    // Digits in the odd cells, right-aligned to cell w; the even cells of the top row
    // take the carries and those of the product row the separators.
    const int w = 2 * P + 1;
    ColumnGrid g(3, w);
    g.PutRightAligned(1, w, multiplicand, 2);
    g.PutRightAligned(2, w, multiplier, 2);

    for (int n = L2; n >= 1; --n) {
        const int Z = w - 2 * L2 + 2 * n;
        const int d = g.Num(2, Z);
        if (d == 0) {
            g.Put(3, Z, 0);
            continue;
        }
        for (int i = L1; i >= 1; --i) {
            const int C = w - 2 * L1 + 2 * i;
            const int carryIn = i < L1 ? g.Num(1, C + 1) : 0;
            int value = d * g.Num(1, C) + carryIn;
            const int target = Z - 2 * (L1 - i);
            if (value >= 10) {
                if (i >= 2)
                    g.Put(1, C - 1, value / 10);
                else
                    g.Put(3, target - 2, value / 10);
                value %= 10;
            }
            g.Put(3, target, value);
        }
    }
    for (int i = 2; i <= L1; ++i) {
        const int cell = w - 2 * L1 + 2 * i - 1;
        if (!g.IsEmpty(1, cell)) g.Put(1, cell, Small(g.At(1, cell)));
    }
    g.Put(2, 1, QStringLiteral("#m"));

    const double T = fw::Floor(Shared::AnswerWithoutSeparators());
    if (T > 9999) g.Put(3, 2 * P - 4, K.sComma);
    if (T > 999999) g.Put(3, 2 * P - 10, K.sComma);

    const QString rule = Mark(QStringLiteral("#L"), w);
    UF::AddToQues(kOpen + g.RowText(1) + kRowEnd + rule + g.RowText(2) + kRowEnd + rule + g.RowText(3) +
                  kRowEnd + kClose);
}

void MultLarge2(const QVector<int>& numbers) {
    const auto& K = AlgebraCompKestal::P();
    int multiplierDigits = 0;
    if (!K.bWsh && numbers.size() >= 2) {
        const qint64 A = numbers[0];
        const QString productText = UF::FormatC(double(A) * numbers[1], QStringLiteral("########0"));
        const int P = int(productText.size());
        const QString multiplier = fw::CStr(numbers[1]);
        multiplierDigits = int(multiplier.size());
        const int rowsCount = multiplierDigits + 3;
        const int w = P + 1;
        ColumnGrid g(rowsCount, w);
        g.PutRightAligned(1, w, fw::CStr(A));
        g.PutRightAligned(2, w, multiplier);
        for (int n = multiplierDigits; n >= 1; --n) {
            const int column = w - multiplierDigits + n;
            const int row = multiplierDigits + 3 - n;
            const int digit = g.Num(2, column);
            if (digit == 0) {
                g.Put(row, w, 0);
                continue;
            }
            g.PutRightAligned(row, column, fw::CStr(A * digit));
            // Placeholder zeros under the digits to the right of this multiplier digit.
            for (int c = column + 1; c <= w; ++c)
                g.Put(row, c, 0);
        }
        g.PutRightAligned(rowsCount, w, productText);
        g.Put(2, 1, QStringLiteral("#m"));

        QString text = kOpen;
        for (int row = 1; row <= rowsCount; ++row) {
            if (row == 2 || row >= rowsCount - 1) text += Mark(QStringLiteral("#L"), w);
            text += g.RowText(row) + kRowEnd;
        }
        UF::AddToQues(text + kClose);
    }
    Shared::CloseAnswer(K.L8 + multiplierDigits, 0);
}

void LongDiv(int dividend, int divisor, int /*extra*/) {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (!K.bWsh) {
        // Row 1 the quotient over the dividend's digits in cells 3 to 5; row 2 the
        // divisor, the bracket's cell and the dividend; then, for step k, the product
        // subtracted (row 2k + 1) and what is left with the next digit brought down
        // (row 2k + 2).
        ColumnGrid g(8, 5);
        g.Put(2, 1, divisor);
        const QString digits = fw::CStr(dividend);
        for (int k = 0; k < 3 && k < digits.size(); ++k)
            g.Put(2, 3 + k, QString(digits[k]));
        const int placeValue[] = {0, 100, 10, 1};
        int R = dividend;
        int p = 1;
        QVector<int> ruleRows;
        auto quotientZero = [&](int cell) {
            if (g.IsEmpty(1, cell)) {
                g.Put(1, cell, 0);
                K.Adjdown -= 2;
            }
        };

        for (int k = 1; k <= 3 && p >= 1 && p <= 3; ++k) {
            const int v = g.Num(2 * k, p + 2);
            const int q = fw::IntDiv(v, divisor);
            if (q > 0 || v == 0) {
                // The column divides.
                g.Put(1, p + 2, q);
                g.Put(2 * k + 1, p + 1, QStringLiteral("-"));
                g.Put(2 * k + 1, p + 2, q * divisor);
                R -= q * divisor * placeValue[p];
                ruleRows << 2 * k + 1;
                const int d = v - q * divisor;
                if (d > 0) {
                    g.Put(2 * k + 2, p + 2, d);
                    g.Put(2 * k + 2, p + 3, g.At(2, p + 3));
                } else if (R > 0) {
                    if (g.Num(2, p + 3) != 0) {
                        g.Put(2 * k + 2, p + 3, g.At(2, p + 3));
                        ++p;
                    } else {
                        const int was = p;
                        p = 3;
                        if (was == 1) {
                            g.Put(1, 4, 0);
                            g.Put(2 * k + 2, 5, g.At(2, 5));
                        }
                    }
                } else {
                    quotientZero(4);
                    quotientZero(5);
                    g.Put(2 * k + 2, 5, 0);
                    ruleRows << 2 * k + 2;
                    break;
                }
            } else {
                // The column is smaller than the divisor: the next digit is taken in.
                if (g.Num(1, p + 1) > 0 && g.IsEmpty(1, p + 2)) g.Put(1, p + 2, 0);
                if (g.IsEmpty(2 * k, p + 3)) {
                    g.Put(2 * k, p + 3, g.At(2, p + 3));
                    K.Adjdown -= 2;
                }
                const int e = 10 * g.Num(2 * k, p + 2) + g.Num(2 * k, p + 3);
                const int qe = fw::IntDiv(e, divisor);
                g.Put(1, p + 3, qe);
                const int product = qe * divisor;
                R -= product * (p == 1 ? 10 : 1);
                const int r = fw::Mod(e, divisor);
                if (product >= 10) {
                    g.Put(2 * k + 1, p + 1, QStringLiteral("-"));
                    g.PutRightAligned(2 * k + 1, p + 3, fw::CStr(product));
                } else {
                    g.Put(2 * k + 1, p + 2, QStringLiteral("-"));
                    g.Put(2 * k + 1, p + 3, product);
                }
                if ((p + 3 <= 4 && r > 0) || p + 3 == 5) g.Put(2 * k + 2, p + 3, r);
                ruleRows << 2 * k + 1;
                if (R == 0) {
                    ruleRows << 2 * k + 2;
                    if (g.IsEmpty(1, 5)) {
                        g.Put(1, 5, 0);
                        K.Adjdown -= 2;
                        g.Put(2 * k + 2, 5, 0);
                    }
                    break;
                }
                if (p == 1) g.Put(2 * k + 2, 5, g.At(2, 5));
                p += r > 0 ? 1 : 2;
            }
        }

        QString text = kOpen;
        for (int row = 1; row <= 8; ++row) {
            if (g.RowIsEmpty(row)) continue;
            if (row == 1)
                text += Mark(QStringLiteral("#y"), 5);
            else if (ruleRows.contains(row))
                text += Mark(QStringLiteral("#z"), 5);
            text += g.RowText(row) + kRowEnd;
        }
        UF::AddToQues(text + kClose);

        const QString quotient = fw::Trim(Shared::AnswerText());
        if (quotient.size() != 2) K.Adjdown += 2;
        UF::AddToAns(QStringLiteral("!iThus ") + fw::CStr(qint64(K.y) * K.z) + QStringLiteral("#d") +
                     fw::CStr(K.y) + QStringLiteral(" = ") + Shared::AnswerText() + QStringLiteral(".!i"));
        UF::Ans2L();
    }
    Shared::CloseAnswer(K.L13 + K.Adjdown, 0);
}

} // namespace UserFunc7and8
