// Currency and time text: the currency symbols of a question set, the currency's name,
// amounts of money, durations, 12-hour clock hours and the italic metric units.
#include "UF_numbers.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QLocale>
#include <array>
#include <cstdint>

namespace UF {

namespace {
const std::array<QString, 8> kUnits = {QStringLiteral("!i mm!i"), QStringLiteral("!i cm!i"),
                                       QStringLiteral("!i m!i"),  QStringLiteral("!i km!i"),
                                       QStringLiteral("!i g!i"),  QStringLiteral("!i kg!i"),
                                       QStringLiteral("!i mL!i"), QStringLiteral("!i L!i")};

const QString kPound = QStringLiteral("\u00A3");
const QString kEuro = QStringLiteral("\u20AC");
const QString kCent = QStringLiteral("\u00A2");
} // namespace

void SetCurr() {
    auto& K = AlgebraCompKestal::P();
    // The currency symbol of the user's number format (the default locale, which
    // follows the system's unless the program set another).
    // A locale without a currency (the "C" locale of a bare system) would leave money
    // questions without any symbol; the dollar is the program's home currency.
    QString symbol = QLocale().currencySymbol(QLocale::CurrencySymbol);
    if (symbol.trimmed().isEmpty()) symbol = QStringLiteral("$");
    if (fw::TextEquals(symbol, kPound)) {
        K.SC = kPound;
        K.SmC = QStringLiteral("p");
    } else if (fw::TextEquals(symbol, kEuro)) {
        K.SC = kEuro;
        K.SmC = kCent;
    } else if (fw::TextEquals(symbol, QStringLiteral("R"))) {
        // The Rand symbol is followed by a space before the amount.
        K.SC = QStringLiteral("R ");
        K.SmC = kCent;
    } else {
        K.SC = symbol;
        K.SmC = kCent;
    }
}

QString WCur(const QString& symbol) {
    const QString last = fw::Right(fw::RTrim(symbol), 1);
    if (fw::TextEquals(last, kPound)) return QStringLiteral("pounds");
    if (fw::TextEquals(last, kEuro)) return QStringLiteral("Euros");
    if (fw::TextEquals(last, QStringLiteral("R"))) return QStringLiteral("Rand");
    return QStringLiteral("dollars");
}

QString Cur2Dec(double amount) {
    return AlgebraCompKestal::P().SC + FormatC(amount, QStringLiteral("-###,###,###,##0.00"));
}

QString FmtTime(double seconds) {
    // Elapsed times are never negative; a negative or undefined one reads as none, and
    // an endless one is held at a bound (some 30 million years) that whole counts of
    // hours and minutes can still hold.
    constexpr double kLongestDuration = 1e15;
    if (!(seconds > 0)) seconds = 0;
    if (seconds > kLongestDuration) seconds = kLongestDuration;
    const std::int64_t hours = std::int64_t(fw::Floor(seconds / 3600));
    // All whole minutes, those of the hours included.
    const std::int64_t minutes = std::int64_t(fw::Floor(seconds / 60));
    QString t;
    auto append = [&t](const QString& part) {
        if (!t.isEmpty()) t += QStringLiteral(", ");
        t += part;
    };
    if (hours >= 1) append(fw::CStr(qint64(hours)) + QStringLiteral(" hr"));
    if (minutes - 60 * hours >= 1) append(fw::CStr(qint64(minutes - 60 * hours)) + QStringLiteral(" min"));
    // The seconds are rounded only for display, after the minutes were counted.
    const double rest = seconds - 60.0 * double(minutes);
    if (rest >= 1) append(fw::CStr(fw::Round(rest)) + QStringLiteral(" sec"));
    if (t.isEmpty()) t = QStringLiteral("0 sec");
    return t;
}

QString Time24ToAMPM(int hour, bool withMarker) {
    QString t = hour <= 12 ? fw::CStr(hour) : fw::CStr(hour - 12);
    if (withMarker) t += hour < 12 ? QStringLiteral("!i a.m.!i") : QStringLiteral("!i p.m.!i");
    return t;
}

QString UnitString(int index) {
    if (index < 1 || index > int(kUnits.size())) return QString();
    return kUnits[index - 1];
}

} // namespace UF
