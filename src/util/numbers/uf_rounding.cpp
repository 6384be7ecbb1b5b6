// Rounding and number formatting: the one place where the thousands separator of the
// Comma preference is applied, rounding to decimal places, fixed-place texts and the
// standard number texts that show whole numbers without decimals.
#include "UF_numbers.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

namespace UF {

namespace {
const QString kMaskPlaces0 = QStringLiteral("-###,###,###,##0");
const QString kMaskPlaces1 = QStringLiteral("-###,###,###,##0.0");
const QString kMaskPlaces2 = QStringLiteral("-###,###,###,##0.00");
const QString kMaskPlaces3 = QStringLiteral("-###,###,###,##0.000");
const QString kMaskPlaces4 = QStringLiteral("-###,###,###,##0.0000");
} // namespace

QString FormatC(double value, const QString& mask) {
    const QString& separator = AlgebraCompKestal::P().sComma;
    QString t = fw::Format(value, mask);
    if (separator != QStringLiteral(",")) t.replace(QLatin1Char(','), separator);
    if (separator.isEmpty() || !t.contains(separator)) return t;

    // A whole part of exactly four digits is written without a separator: the rule
    // counts characters, which suits masks of digits, "-", "," and "." only.
    const qsizetype point = t.indexOf(QLatin1Char('.')) + 1;
    const bool negative = t.startsWith(QLatin1Char('-'));
    const bool fourDigits =
        point > 0 ? (point == 6 || (negative && point == 7)) : (t.size() == 5 || (negative && t.size() == 6));
    if (fourDigits) t.remove(separator);
    return t;
}

double RoundTo(double value, int places) {
    return fw::RoundTo(value, places);
}

QString RoundTo1(double value) {
    return FormatC(RoundTo(value, 1), kMaskPlaces1);
}
QString RoundTo2(double value) {
    return FormatC(RoundTo(value, 2), kMaskPlaces2);
}
QString RoundTo3(double value) {
    return FormatC(RoundTo(value, 3), kMaskPlaces3);
}
QString RoundTo4(double value) {
    return FormatC(RoundTo(value, 4), kMaskPlaces4);
}

QString RoundSuperFn(double value, int places) {
    switch (places) {
    case 0:
        return FormatC(fw::Round(value), kMaskPlaces0);
    case 1:
        return RoundTo1(value);
    case 2:
        return RoundTo2(value);
    case 3:
        return RoundTo3(value);
    case 4:
        return RoundTo4(value);
    default:
        return QString();
    }
}

namespace {
// The whole part of the decimal a person reads: binary noise is corrected first, as
// every rounding does, so 83 computed as 82.99999999999999 has the whole part 83.
double ReadFloor(double value) {
    return fw::Floor(fw::CleanNoise(value));
}
} // namespace

QString RF3(double value, int places, const QString& wholeMask, const QString& decimalMask) {
    // Compared with the floor, not the nearest whole number: a value a little above a
    // whole number is written whole, one a little below (by more than binary noise)
    // through the decimal mask.
    const double rounded = RoundTo(value, places);
    const double floor = ReadFloor(value);
    if (floor == rounded) return FormatC(floor, wholeMask);
    return FormatC(value, decimalMask);
}

QString RoundF3(double value, int places, const QString& wholeMask, const QString& decimalMask) {
    return RF3(value, places, wholeMask, decimalMask);
}

QString RoundingFunc2(double value, int places, const QString& decimalMask) {
    const double floor = ReadFloor(value);
    if (floor == RoundTo(value, places)) return fw::CStr(floor);
    return FormatC(value, decimalMask);
}

QString Fmt1(int value) {
    return FormatC(value, kMaskWhole);
}

QString NoOnes(double value, bool minusForm) {
    if (value == 1) return QString();
    if (minusForm && value == -1) return QStringLiteral(" - ");
    return fw::CStr(value);
}

} // namespace UF
