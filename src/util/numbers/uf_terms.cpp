// Signs, coefficients and terms: one term of an expression with its sign, blanks and
// omitted 1s, powers, products, roots, degrees and points, the notes at the end of a
// working line, and the cell lists of table diagrams.
#include "UF_numbers.h"

#include "fw_numbers.h"

#include <cstdint>

namespace UF {

namespace {
// The standard number text: whole values without a point, others with up to eight
// decimals, the thousands separator of the Comma preference.
QString standardText(double value) {
    return RF3(value, 7, kMaskWhole, kMaskDecimal);
}

QString magnitudeText(int value) {
    return fw::CStr(qint64(value < 0 ? -std::int64_t(value) : std::int64_t(value)));
}

QString subtractNote(const QString& term) {
    return QStringLiteral("#{1!iSubtract !i") + term + QStringLiteral("!i from both sides!i#}1&");
}
QString addNote(const QString& term) {
    return QStringLiteral("#{1!iAdd !i") + term + QStringLiteral("!i to both sides!i#}1&");
}
} // namespace

QString RSS(double value, bool showZero) {
    if (value > 0) return QStringLiteral(" + ") + standardText(value);
    if (value < 0) return QStringLiteral(" - ") + standardText(-value);
    return showZero ? QStringLiteral(" + 0") : QString();
}

QString InvSignStr(double value, bool showZero) {
    if (value > 0) return QStringLiteral(" - ") + standardText(value);
    if (value < 0) return QStringLiteral(" + ") + standardText(-value);
    return showZero ? QStringLiteral(" - 0") : QString();
}

QString RSS2(int coefficient, const QString& term) {
    if (coefficient == 1) return QStringLiteral(" + ") + term;
    if (coefficient == -1) return QStringLiteral(" - ") + term;
    if (coefficient > 1) return QStringLiteral(" + ") + fw::CStr(coefficient) + term;
    if (coefficient < -1) return QStringLiteral(" - ") + magnitudeText(coefficient) + term;
    return QString();
}

QString InvSignStr2(int coefficient, const QString& term) {
    if (coefficient == 1) return QStringLiteral(" - ") + term;
    if (coefficient == -1) return QStringLiteral(" + ") + term;
    if (coefficient > 1) return QStringLiteral(" - ") + fw::CStr(coefficient) + term;
    if (coefficient < -1) return QStringLiteral(" + ") + magnitudeText(coefficient) + term;
    return QString();
}

QString FE(int coefficient, const QString& term) {
    if (coefficient == -1) return QStringLiteral("-") + term;
    if (coefficient > 1 || coefficient < -1) return fw::CStr(coefficient) + term;
    if (coefficient == 1) return term;
    return QString();
}

QString CrossMultSignedFactor(int value) {
    if (value > 0) return QStringLiteral("+") + fw::CStr(value);
    return fw::CStr(value);
}

QString AddSubStr(int coefficient, const QString& term) {
    if (coefficient == 1) return subtractNote(term);
    if (coefficient == -1) return addNote(term);
    if (coefficient > 1) return subtractNote(fw::CStr(coefficient) + term);
    // 0 included: the removed term is written with its coefficient.
    return addNote(magnitudeText(coefficient) + term);
}

QString AddSubStr2(double value) {
    if (value > 0) return subtractNote(standardText(value));
    if (value < 0) return addNote(standardText(-value));
    return QString();
}

QString DivTerms(double divisor) {
    return QStringLiteral("#{1!iDivide both terms by !i") + fw::CStr(divisor) + QStringLiteral("#}1&");
}

QString Pwr1(int exponent) {
    if (exponent == 1) return QString();
    return QStringLiteral("^") + NoOnes(exponent, true) + QStringLiteral("^^");
}

QString Pwr2(const fw::Variant& exponent) {
    return QStringLiteral("^") + exponent.StringValue() + QStringLiteral("^^");
}

QString ExpandPower2(const fw::Variant& base, int count) {
    // Exponents of questions are small; a count beyond any text's reach is held at a
    // bound so that the product text always fits in memory.
    constexpr int kMostCopies = 1 << 16;
    const QString text = base.StringValue();
    QString s = text;
    const int copies = qMin(count, kMostCopies);
    for (int copy = 2; copy <= copies; ++copy) {
        s += QStringLiteral("#m") + text;
        EventLoopTurn();
    }
    return s;
}

QString Root(int radicand) {
    return QStringLiteral("!r") + standardText(radicand) + QStringLiteral("!r");
}

QString DegStr(int angle) {
    return fw::CStr(angle) + QStringLiteral("!d");
}

QString CoordStr2(double x, double y) {
    return QStringLiteral("(") + standardText(x) + QStringLiteral(", ") + standardText(y) +
           QStringLiteral(")");
}

QString BoldStr(const QVector<QString>& texts) {
    QString s;
    for (const QString& text : texts) {
        if (!s.isEmpty()) s += QLatin1Char(';');
        s += QStringLiteral("#b!i") + text + QStringLiteral("!i#b");
        EventLoopTurn();
    }
    return s;
}

QString BoldStr(const fw::Array1<QString>& texts) {
    return BoldStr(texts.data());
}

QString TblNum(const QVector<int>& values) {
    QString s;
    for (int value : values) {
        if (!s.isEmpty()) s += QLatin1Char(';');
        s += fw::CStr(value);
        EventLoopTurn();
    }
    return s;
}

QString TblNum(const fw::Array1<int>& values) {
    return TblNum(values.data());
}

} // namespace UF
