#include "UF_diagram.h"

#include "MLMarkup.h"
#include "fw_strings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace UF {

namespace {

constexpr double kPi = 3.141592653589793;
// Slightly below 1 / ln 10; callers round the result to the nearest whole number.
constexpr double kLog10Factor = 0.434294481903;
constexpr double kDegreesPerRadian = 180.0 / kPi;

const std::array<QString, 5> kChoiceLetters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                               QStringLiteral("D"), QStringLiteral("E")};

// The sine and cosine of an angle never leave -1..1; a ratio outside (from a drawing
// rounded the wrong way) is taken as the nearest end so the angle stays a number.
double ClampUnit(double x) {
    return std::clamp(x, -1.0, 1.0);
}

// arctan(x / √(1 − x²)): the inverse sine by the arctangent, which gives ±90 at ±1
// (the quotient is then infinite).
double ArcSineByTangent(double x) {
    return std::atan(x / std::sqrt(1.0 - x * x));
}

} // namespace

float ToRad(int degrees, int minutes) {
    return float((degrees + minutes / 60.0) * kPi / 180.0);
}

double Log10(double x) {
    return std::log(x) * kLog10Factor;
}

float TriAngObj(int opposite, int hypotenuse) {
    if (hypotenuse == 0) return 0.0f;
    const double ratio = ClampUnit(double(opposite) / double(hypotenuse));
    return float(ArcSineByTangent(ratio) * kDegreesPerRadian);
}

float InvTri(const QString& functionName, float x) {
    const double value = x;
    if (fw::TextEquals(functionName, QStringLiteral("sin")))
        return float(ArcSineByTangent(ClampUnit(value)) * kDegreesPerRadian);
    if (fw::TextEquals(functionName, QStringLiteral("cos")))
        return float((2.0 * std::atan(1.0) - ArcSineByTangent(ClampUnit(value))) * kDegreesPerRadian);
    if (fw::TextEquals(functionName, QStringLiteral("tan")))
        return float(std::atan(value) * kDegreesPerRadian);
    return 0.0f;
}

int VFlip(bool flag) {
    return flag ? -1 : 1;
}

int VerHorFlip(const QString& axis, int quadrant) {
    if (quadrant < 1 || quadrant > 4) return 0;
    if (fw::TextEquals(axis, QStringLiteral("Ver"))) return quadrant == 1 || quadrant == 3 ? -1 : 1;
    if (fw::TextEquals(axis, QStringLiteral("Hor"))) return quadrant <= 2 ? -1 : 1;
    return 0;
}

QString RetLeftStr(bool flag) {
    return flag ? QStringLiteral("#f") : QString();
}

QString TicksLabelsFalse() {
    return ObjectsModule::MLInp(QStringLiteral("ShowTicks"), false) +
           ObjectsModule::MLInp(QStringLiteral("ShowVertLabels"), false);
}

QString TicksLabelsFT() {
    return ObjectsModule::MLInp(QStringLiteral("ShowTicks"), false) +
           ObjectsModule::MLInp(QStringLiteral("ShowVertLabels"), true);
}

QString RA() {
    return ObjectsModule::MLInp(QStringLiteral("ShowRightAngle"), true);
}

bool bCompYValuesWithOpr(double first, int operatorCode, double second) {
    switch (operatorCode) {
    case 1:
    case 3:
        return first >= second;
    case 2:
    case 4:
        return first <= second;
    default:
        return false;
    }
}

bool bCompYValuesWithOprNE(double first, int operatorCode, double second) {
    switch (operatorCode) {
    case 1:
    case 3:
        return first > second;
    case 2:
    case 4:
        return first < second;
    default:
        return false;
    }
}

QString GraphTitle(int index, const QString& prefix) {
    if (index < 1 || index > int(kChoiceLetters.size())) return prefix;
    return prefix + kChoiceLetters[std::size_t(index - 1)];
}

QString RepBlueCol(const QString& text) {
    return fw::ReplaceAll(text, QStringLiteral("#g000000255"), QStringLiteral("#g000000000"));
}

} // namespace UF

namespace UserFunctionsKS {

fw::RegExMatch RegExpres(const QString& pattern, const QString& text, int start) {
    // The search takes a 1-based position; the callers count from 0.
    return fw::RegExSearch(pattern, text, std::max(start, 0) + 1);
}

} // namespace UserFunctionsKS
