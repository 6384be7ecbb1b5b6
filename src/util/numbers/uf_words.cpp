// Numbers in words: whole numbers up to 999 999 999, numbers up to 999, and the
// ordinal words first to twelfth, in notation markup ("#-" the markup hyphen).
#include "UF_numbers.h"

#include <array>
#include <cstdint>

namespace UF {

namespace {
const std::array<QString, 20> kUnitWords = {QString(),
                                            QStringLiteral("one"),
                                            QStringLiteral("two"),
                                            QStringLiteral("three"),
                                            QStringLiteral("four"),
                                            QStringLiteral("five"),
                                            QStringLiteral("six"),
                                            QStringLiteral("seven"),
                                            QStringLiteral("eight"),
                                            QStringLiteral("nine"),
                                            QStringLiteral("ten"),
                                            QStringLiteral("eleven"),
                                            QStringLiteral("twelve"),
                                            QStringLiteral("thirteen"),
                                            QStringLiteral("fourteen"),
                                            QStringLiteral("fifteen"),
                                            QStringLiteral("sixteen"),
                                            QStringLiteral("seventeen"),
                                            QStringLiteral("eighteen"),
                                            QStringLiteral("nineteen")};
// Index 0 is twenty.
const std::array<QString, 8> kTensWords = {
    QStringLiteral("twenty"), QStringLiteral("thirty"),  QStringLiteral("forty"),  QStringLiteral("fifty"),
    QStringLiteral("sixty"),  QStringLiteral("seventy"), QStringLiteral("eighty"), QStringLiteral("ninety")};
const std::array<QString, 12> kOrdinals = {
    QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third"),    QStringLiteral("fourth"),
    QStringLiteral("fifth"), QStringLiteral("sixth"),  QStringLiteral("seventh"),  QStringLiteral("eighth"),
    QStringLiteral("ninth"), QStringLiteral("tenth"),  QStringLiteral("eleventh"), QStringLiteral("twelfth")};

std::int64_t magnitude(int value) {
    return value < 0 ? -std::int64_t(value) : std::int64_t(value);
}

// A higher group joins the words below it with a comma when those already hold an
// "and" ("two thousand, three hundred and five"), else with "and" ("two thousand and
// five").
QString joinGroup(const QString& group, const QString& lower) {
    if (lower.isEmpty()) return group;
    const bool lowerHasAnd = lower.indexOf(QStringLiteral(" and")) > 0;
    return group + (lowerHasAnd ? QStringLiteral(", ") : QStringLiteral(" and ")) + lower;
}
} // namespace

QString HunWords(int value) {
    const QString s = QString::number(magnitude(value));
    QString hundreds;
    if (s.size() == 3) hundreds = kUnitWords[s[0].digitValue()] + QStringLiteral(" hundred");

    QString rest;
    if (s.size() < 2) {
        rest = kUnitWords[s[0].digitValue()];
    } else {
        // The last two digits; a value above 999 is read by these alone.
        const int tensDigit = s[s.size() - 2].digitValue();
        const int unitDigit = s[s.size() - 1].digitValue();
        const int lastTwo = tensDigit * 10 + unitDigit;
        if (lastTwo >= 20) {
            rest = kTensWords[tensDigit - 2];
            if (unitDigit > 0) rest += QStringLiteral("#-") + kUnitWords[unitDigit];
        } else {
            rest = kUnitWords[lastTwo];
        }
    }

    if (!hundreds.isEmpty() && !rest.isEmpty()) return hundreds + QStringLiteral(" and ") + rest;
    return hundreds.isEmpty() ? rest : hundreds;
}

QString NumWords(int value) {
    // The plain digits of the value; digits above the ninth from the right are not read.
    const std::int64_t digits = magnitude(value) % 1000000000;
    const int units = int(digits % 1000);
    const int thousands = int(digits / 1000 % 1000);
    const int millions = int(digits / 1000000);

    QString r;
    if (units > 0) r = HunWords(units);
    if (thousands > 0) r = joinGroup(HunWords(thousands) + QStringLiteral(" thousand"), r);
    if (millions > 0) r = joinGroup(HunWords(millions) + QStringLiteral(" million"), r);
    return QStringLiteral("!i") + r + QStringLiteral("!i");
}

QString NthStr(int position) {
    if (position < 1 || position > int(kOrdinals.size())) return QString();
    return kOrdinals[position - 1];
}

} // namespace UF
