#pragma once
// Small pieces the length generators share: powers of ten, exact shifts of a whole
// number by a power of ten, and unit texts in italics.
#include <QString>
#include <cmath>

namespace Year7and8Length {

inline double Pow10(int k) {
    return std::pow(10.0, k);
}

// y times 10^k, computed so that the result is the decimal a person would write:
// 1003 / 100 * 100 is a hair off 1003, 1003 * 10^0 is not.
inline double Shift(int y, int k) {
    return k >= 0 ? y * Pow10(k) : y / Pow10(-k);
}

inline QString Italic(const QString& unit) {
    return QStringLiteral("!i") + unit + QStringLiteral("!i");
}

} // namespace Year7and8Length
