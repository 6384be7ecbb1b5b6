// The wording and list helpers shared by the Year 7 and Year 7-8 generators, and the
// rows of simplifying a ratio.
#include "AlgebraCompKestal.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"
#include "UserFunc7and8.h"
#include "column_words_table.h"
#include "fw_numbers.h"

#include <cmath>

namespace UserFunc7and8 {

namespace {

// Entry `index` (from `first`) of a word table; an index outside it gives the empty text.
template <std::size_t N> QString WordAt(const std::array<const char*, N>& table, int index, int first = 1) {
    const int k = index - first;
    if (k < 0 || k >= int(N)) return {};
    return QString::fromUtf8(table[std::size_t(k)]);
}

// The lowest common multiple through UF.LCD, which leaves its quotient in the shared
// counter q; the counter is given back as it was, since these helpers own no scratch.
qint64 LowestCommonMultiple(int a, int b) {
    auto& K = AlgebraCompKestal::P();
    const int q = K.q;
    const int lcm = UF::LCD(a, b);
    K.q = q;
    return lcm;
}

// A list of numbers this long is far past anything a question shows; it also bounds the
// loops when an argument is far outside the callers' range.
constexpr qint64 kMostListed = 1000;

} // namespace

void AscDesArray(bool ascending, int lastRow) {
    auto& K = AlgebraCompKestal::P();
    auto& stats = K.StatsArray;
    const int question = K.iLoop;
    if (stats.Ubound(2) < 2 || question < 0 || question > stats.Ubound(3)) return;
    // Pairs must lie whole inside the array: base row and exponent row.
    const int last = std::min(lastRow, stats.Ubound(1) - 1);
    auto key = [&](int row) {
        return fw::ToInteger(std::pow(double(stats(row, 2, question)), double(stats(row + 1, 2, question))));
    };
    for (int q = 1; q <= last; q += 2) {
        for (int r = q + 2; r <= last; r += 2) {
            const bool exchange = ascending ? key(r) < key(q) : key(q) < key(r);
            if (!exchange) continue;
            for (int part = 0; part < 2; ++part)
                std::swap(stats(q + part, 2, question), stats(r + part, 2, question));
        }
    }
}

QString Multiples(int first, int count, int step) {
    const qint64 by = step == 0 ? first : step;
    QString text;
    // Whole numbers throughout, so long lists keep every digit.
    for (qint64 k = 0; k < count && k < kMostListed; ++k) {
        if (k > 0) text += QStringLiteral(", ");
        text += fw::CStr(qint64(first) + k * by);
    }
    return text;
}

QString CommMultStr(int a, int b, int count) {
    const qint64 lcm = LowestCommonMultiple(a, b);
    QString text;
    for (qint64 k = 1; k <= count && k <= kMostListed; ++k)
        text += fw::CStr(k * lcm) + QStringLiteral(", ");
    return text + QStringLiteral(" ...");
}

QString MultString2(int a, int b, int count, bool common) {
    const qint64 lcm = LowestCommonMultiple(a, b);
    QString text;
    if (common) {
        text = QStringLiteral("So, the common multiples of ") + fw::CStr(a) + QStringLiteral(" and ") +
               fw::CStr(b) + QStringLiteral(" are:  ");
        for (qint64 k = 1; k <= count && k <= kMostListed; ++k)
            text += fw::CStr(k * lcm) + QStringLiteral(", ");
    } else {
        text = QStringLiteral("Multiples of ") + fw::CStr(a) + QStringLiteral(" are:& ");
        // The multiples of a up to the count-th common multiple; a step of 0 or below
        // would never reach it.
        const qint64 end = qint64(count) * lcm;
        for (qint64 k = 1; a > 0 && k * a <= end && k <= kMostListed; ++k)
            text += fw::CStr(k * a) + QStringLiteral(", ");
    }
    return QStringLiteral("!i") + text + QStringLiteral(" ...!i&");
}

QString PronStr(int index) {
    return WordAt(WordTables::kQuantities, index);
}

QString DecWords(const QVector<int>& digits) {
    auto digit = [&](int k) { return k < digits.size() ? digits[k] : 0; };
    const QString whole = UF::HunWords(10 * digit(0) + digit(1));
    int items = whole.isEmpty() ? 0 : 1;
    QString decimals;
    int words = 0;
    // From the smallest place up, each word is put in front of those already written.
    for (int k = 5; k >= 2; --k) {
        const int d = digit(k);
        if (d <= 0) continue;
        ++items;
        const QString word = UF::HunWords(d) + WordAt(WordTables::kDecimalPlaces, k, 2) +
                             (d > 1 ? QStringLiteral("s") : QString());
        if (words == 0)
            decimals = word;
        else if (words == 1)
            decimals = word + QStringLiteral(" and ") + decimals;
        else
            decimals = word + QStringLiteral(", ") + decimals;
        ++words;
    }
    // A whole part of 0 is not read (the decimals alone), nor are decimals that are all 0.
    QString joiner;
    if (!whole.isEmpty() && !decimals.isEmpty())
        joiner = items > 2 ? QStringLiteral(", ") : QStringLiteral(" and ");
    return QStringLiteral("!i") + whole + joiner + decimals + QStringLiteral("!i");
}

QString LessThanStr(const QString& wholeMask, const QString& decimalMask, const QVector<double>& values) {
    QString text;
    for (int k = 0; k < values.size(); ++k) {
        if (k > 0) text += QStringLiteral(" < ");
        text += UF::RF3(values[k], 7, wholeMask, decimalMask);
    }
    return text;
}

QString FoodStr(int index) {
    return WordAt(WordTables::kFoods, index);
}

QString CompQuan(int sides) {
    return WordAt(WordTables::kShapes, sides, WordTables::kFirstShapeCode);
}

QString FCmpStr(double length, int divisor, const QString& largeUnit, const QString& smallUnit) {
    const auto& K = AlgebraCompKestal::P();
    auto shown = [](double value) { return UF::RoundF3(value, 7, UF::kMaskWhole, UF::kMaskDecimal); };
    if (length == K.y || length == K.u || length == K.w) {
        // A divisor of 0 has no larger unit to convert to; the length is shown as it is.
        const double inLarge = divisor != 0 ? length / divisor : length;
        return shown(inLarge) + QStringLiteral("!i") + largeUnit + QStringLiteral("!i");
    }
    if (length == K.z || length == K.v)
        return shown(length) + QStringLiteral("!i") + smallUnit + QStringLiteral("!i");
    return {};
}

QString JumpName(int result) {
    const auto& K = AlgebraCompKestal::P();
    const int results[] = {K.y, K.z, K.u, K.v, K.w};
    for (int k = 0; k < 5; ++k)
        if (results[k] == result) return UF::NameString(K.s + k, QStringLiteral("Name"));
    return {};
}

QString NumLayer(int layers) {
    if (layers == 1) return QStringLiteral("As there is 1 layer,");
    return QStringLiteral("As there are ") + fw::CStr(layers) + QStringLiteral(" layers,");
}

QString WordMeas(int index) {
    return WordAt(WordTables::kLengthUnits, index);
}

QString WhatLine(int index) {
    return WordAt(WordTables::kNumberLines, index);
}

QString LRText(int n) {
    return UDText(n, QStringLiteral(" to the left"), QStringLiteral(" to the right"));
}

QString UDText(int n, const QString& belowText, const QString& aboveText) {
    const qint64 size = n < 0 ? -qint64(n) : qint64(n);
    const QString units = fw::CStr(size) + QStringLiteral(" unit") + UF::PluralStr(size == 1 ? 1 : 0);
    return units + (n < 0 ? belowText : aboveText);
}

QString Rat2Quan(int row, const QString& firstQuantity, const QString& secondQuantity,
                 const QString& secondTerm, int firstNumber, int secondNumber, const QString& note,
                 int simplifiedFirst, const QString& firstTerm) {
    // A common factor of 0 has nothing to divide by; the terms are then shown over 1.
    const int u = AlgebraCompKestal::P().u != 0 ? AlgebraCompKestal::P().u : 1;
    QString text = QStringLiteral("!t!iRatio of ") + firstQuantity + QStringLiteral(" to ") + secondQuantity +
                   QStringLiteral("!i");
    if (row == 4)
        text = text.mid(2);
    else
        text = QStringLiteral("@&&") + text;
    text += QStringLiteral(" = !i") + (firstTerm.isEmpty() ? firstQuantity : firstTerm) +
            QStringLiteral(" : ") + secondTerm + QStringLiteral("!i");
    if (!note.isEmpty()) text += UF::Brack(note);
    text += QStringLiteral("& = ") + fw::CStr(firstNumber) + QStringLiteral(" : ") + fw::CStr(secondNumber) +
            UF::Brack(QStringLiteral("Divide both terms by ") + fw::CStr(u));
    text += QStringLiteral("& = ") + UF::FracNum(firstNumber, u) + QStringLiteral(" : ") +
            UF::FracNum(secondNumber, u);
    const QString first =
        simplifiedFirst != 0 ? fw::CStr(simplifiedFirst) : fw::CStr(double(firstNumber) / u);
    text += QStringLiteral("& = ") + first + QStringLiteral(" : ") + fw::CStr(double(secondNumber) / u);
    return text;
}

} // namespace UserFunc7and8
