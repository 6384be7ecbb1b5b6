// Random choice and distractors: the one draw formula of whole numbers, a wrong value
// near the correct one, characters in random order, and the product texts of the
// straight-line graph solutions.
#include "UF_numbers.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

#include <cstdint>
#include <utility>

namespace UF {

int GNum(int count, int base, int multiplier) {
    const double r = AlgebraCompKestal::P().StartRan.Number();
    // Floor(n * r) is one of 0..n-1 because r never reaches 1.
    const double k = count > 0 ? fw::Floor(double(count) * r) : 0.0;
    return fw::ToInteger((k + double(base)) * double(multiplier));
}

double AIA(double value, double step, int lowest, int highest) {
    // A step of 0 would give the correct value back as a wrong one.
    if (step == 0) step = 1;
    RandomSignDraw();
    const double candidate = value + step * AlgebraCompKestal::P().RSign;
    if (candidate < lowest) return value + step;
    if (candidate > highest) return value - step;
    return candidate;
}

QString ShuffleStr(const QString& text) {
    // Whole characters (a surrogate pair stays together), in a Fisher-Yates order
    // drawn from the shared generator's side stream: a seeded run repeats, and the
    // values drawn after a shuffle are those that would have been drawn without it.
    QList<uint> characters = text.toUcs4();
    auto& ran = AlgebraCompKestal::P().StartRan;
    for (qsizetype last = characters.size() - 1; last > 0; --last) {
        const qsizetype pick = qsizetype(fw::Floor(double(last + 1) * ran.SideNumber()));
        std::swap(characters[last], characters[qBound<qsizetype>(0, pick, last)]);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
}

QString RandExp2(int factor, int value) {
    if (factor == 1) return fw::CStr(value);
    return fw::CStr(factor) + QStringLiteral("#m") + fw::CStr(value);
}

QString RandExp3(int factor, int value) {
    if (factor == 1) return fw::CStr(value);
    return fw::CStr(factor) + QStringLiteral("#m") + fw::CStr(value) + QStringLiteral(" = ") +
           fw::CStr(qint64(factor) * value);
}

} // namespace UF
