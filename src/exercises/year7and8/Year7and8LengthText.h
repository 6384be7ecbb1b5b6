#pragma once
// Small pieces the length generators share: the question state, the number texts,
// powers of ten, exact shifts of a whole number by a power of ten, and unit texts in
// italics.
#include "CoreContract.h"

#include "AlgebraCompKestal.h"

#include <QString>
#include <cmath>

namespace Year7and8Length {

using CoreContract::NumText;
using CoreContract::XText;

inline auto& K() {
    return AlgebraCompKestal::P();
}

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
