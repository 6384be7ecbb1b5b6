/*
 * Rounds doubles, reads numbers from text and writes numbers as text. Rounding and writing go
 * through one decimal form: a double is split into digits and a point position, the digits are
 * rounded, and the result is turned back into a double or into characters. Callers deal with NaN
 * and infinity before that split, which can only take finite values. Reading first scans how far a
 * number reaches and then converts just that span. No state is kept between calls.
 */
#include "fw_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace fw {

namespace {

// A finite number as decimal digits: value = 0.d1d2...dn × 10^point, that is the first
// `point` digits are the whole part. Rounding works on these digits, so a decimal half
// such as 2.675 rounds as a person reads it, not as its binary neighbour lies.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    // May be negative or larger than the digit count: 0.05 is "5" with point -1, and 1500 is "15"
    // with point 4.
    int point = 0;

    bool isZero() const { return digits.empty(); }
};

// The shortest digits that read back as the same Double.
Decimal toDecimal(double v) {
    // v must be finite, since the text of NaN or infinity has no "e" to find. Negative zero keeps
    // its sign flag here, but its empty digits make it count as zero.
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    const auto e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    // Scientific form has one digit before its dot and Decimal has none, hence the +1: 1500 is
    // written 1.5e+03 and gets point 4.
    d.point = std::atoi(s.c_str() + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

void stripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// Keeps the first `keep` digits, rounding half away from zero on the magnitude.
void roundAtDigit(Decimal& d, int keep) {
    if (keep >= int(d.digits.size())) return;
    // The cut lies at least one place above the first digit, so the value is under half a unit and
    // becomes zero: 0.05 to 0 places gives keep -1. With keep 0 the first digit still decides, so
    // 0.5 becomes 1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[size_t(i)] == '9') {
            d.digits[size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[size_t(i)];
        } else {
            // The carry ran past the first digit, so the number grows by one place: 9.996 to 2
            // places goes from "999" to "000" to "1000" with point 2, which is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    stripTrailingZeros(d);
}

void roundToPlaces(Decimal& d, int places) {
    if (d.isZero()) return;
    // Negative places round within the whole part: 1234 to -2 places keeps 4 - 2 = 2 digits and
    // gives 1200.
    roundAtDigit(d, d.point + places);
}

// Binary noise correction: 12 significant digits, but never fewer than the whole part
// has, so large whole numbers keep every digit.
void cleanNoise(Decimal& d) {
    if (d.isZero()) return;
    // 0.30000000000000004 has 17 digits; cut to 12 they become "3", so the value is 0.3 again.
    roundAtDigit(d, std::max(12, d.point));
}

double toDouble(const Decimal& d) {
    if (d.isZero()) return 0.0;
    // The digits are read as a whole number with a matching exponent: "268" with point 1 becomes
    // "268e-2", that is 2.68.
    std::string s = d.digits + "e" + std::to_string(d.point - int(d.digits.size()));
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return d.negative ? -v : v;
}

// The whole-part digits (without leading zeros) and `places` fraction digits.
std::string wholeDigits(const Decimal& d) {
    // Values below 1 give an empty text; CStr turns that into "0", while Format lets the mask
    // decide.
    if (d.point <= 0) return {};
    std::string w = d.digits.substr(0, size_t(std::min<int>(d.point, int(d.digits.size()))));
    if (int(w.size()) < d.point) w.append(size_t(d.point - int(w.size())), '0');
    return w;
}

std::string fractionDigits(const Decimal& d, int places) {
    std::string f;
    for (int i = 0; i < places; ++i) {
        const int idx = d.point + i; // index into digits of the (i+1)th fraction digit
        // Positions before the first digit or after the last one are zeros: 0.05 has point -1, so
        // its two places read "0" and "5".
        f.push_back(idx >= 0 && idx < int(d.digits.size()) ? d.digits[size_t(idx)] : '0');
    }
    return f;
}

QString exponentForm(const Decimal& d) {
    // The framework's exponent form: mantissa with its significant digits, then "e",
    // the exponent's sign and at least two exponent digits ("1.5e+16", "1e-08").
    QString s = d.negative ? QStringLiteral("-") : QString();
    // Needs at least one digit; CStr returns early for zero.
    s += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1) {
        s += QLatin1Char('.');
        s += QString::fromLatin1(d.digits.data() + 1, qsizetype(d.digits.size() - 1));
    }
    const int exp = d.point - 1;
    s += exp < 0 ? QStringLiteral("e-") : QStringLiteral("e+");
    s += QStringLiteral("%1").arg(std::abs(exp), 2, 10, QLatin1Char('0'));
    return s;
}

QString specialText(double v) {
    // NaN is tested first because it compares false with everything and would otherwise come out
    // as "INF".
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Reads [sign] digits [. digits] [e [sign] digits] at `i`; returns the end index, or
// `i` when no number starts there.
qsizetype scanDecimal(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    qsizetype j = i;
    if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) ++j;
    int mantissaDigits = 0;
    while (j < n && s[j] >= QLatin1Char('0') && s[j] <= QLatin1Char('9')) {
        ++j;
        ++mantissaDigits;
    }
    if (j < n && s[j] == QLatin1Char('.')) {
        ++j;
        while (j < n && s[j] >= QLatin1Char('0') && s[j] <= QLatin1Char('9')) {
            ++j;
            ++mantissaDigits;
        }
    }
    // "5." and ".5" both count as numbers; a lone sign or dot does not.
    if (mantissaDigits == 0) return i;
    if (j < n && (s[j] == QLatin1Char('e') || s[j] == QLatin1Char('E'))) {
        // The exponent is tried with a separate index and taken only if it has a digit, so "12em"
        // ends after "12".
        qsizetype k = j + 1;
        if (k < n && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-'))) ++k;
        if (k < n && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9')) {
            while (k < n && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9'))
                ++k;
            j = k;
        }
    }
    return j;
}

double parseDecimal(const QString& s, qsizetype from, qsizetype to) {
    std::string text = s.mid(from, to - from).toStdString();
    const char* b = text.data();
    const char* e = b + text.size();
    bool negative = false;
    // from_chars accepts no leading "+", so the sign is taken off here and applied at the end.
    if (b < e && (*b == '+' || *b == '-')) {
        negative = *b == '-';
        ++b;
    }
    double v = 0;
    const auto res = std::from_chars(b, e, v);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as zero.
        v = std::strtod(std::string(b, e).c_str(), nullptr);
    }
    return negative ? -v : v;
}

} // namespace

// Cuts toward zero, so -2.9 gives -2. Values beyond the int range stop at its ends, because
// converting them directly would be undefined; NaN and infinity give 0.
int ToInteger(double value) {
    if (!std::isfinite(value)) return 0;
    const double t = std::trunc(value);
    if (t >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(t);
}

double CleanNoise(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    Decimal d = toDecimal(value);
    if (int(d.digits.size()) <= 12) return value;
    cleanNoise(d);
    return toDouble(d);
}

double Round(double value) {
    return RoundTo(value, 0);
}

double RoundTo(double value, int places) {
    if (!std::isfinite(value) || value == 0) return value;
    // Keeps d.point + places from overflowing. Doubles span roughly 1e-324 to 1e308, so a limit of
    // 400 changes no result.
    places = std::clamp(places, -400, 400);
    Decimal d = toDecimal(value);
    // Noise has to go before the rounding: 100.49999999999999 first becomes 100.5 and then rounds
    // to 101, where rounding it directly would give 100.
    cleanNoise(d);
    roundToPlaces(d, places);
    return toDouble(d);
}

// Floor and Ceil take the binary value as it is, without noise correction: 2.9999999999999996
// floors to 2.
double Floor(double value) {
    return std::floor(value);
}
double Ceil(double value) {
    return std::ceil(value);
}

// Reads the number at the start of the text and ignores what follows, so "12 kg" gives 12; text
// that starts with no number gives 0.
double Val(const QString& s) {
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s[i].isSpace())
        ++i;
    if (i + 1 < n && s[i] == QLatin1Char('&')) {
        const QChar kind = s[i + 1].toLower();
        int base = 0;
        if (kind == QLatin1Char('h'))
            base = 16;
        else if (kind == QLatin1Char('b'))
            base = 2;
        else if (kind == QLatin1Char('o'))
            base = 8;
        if (base) {
            // Summed in a double, so long input cannot overflow an integer, though low digits are
            // lost above 2^53. The first character that is no digit of the base ends the number:
            // "&H1F" gives 31 and "&b102" gives 2.
            double v = 0;
            for (qsizetype j = i + 2; j < n; ++j) {
                const char16_t c = s[j].toLower().unicode();
                int digit = -1;
                if (c >= u'0' && c <= u'9')
                    digit = c - u'0';
                else if (c >= u'a' && c <= u'f')
                    digit = c - u'a' + 10;
                if (digit < 0 || digit >= base) break;
                v = v * base + digit;
            }
            return v;
        }
        return 0;
    }
    const qsizetype end = scanDecimal(s, i);
    if (end == i) return 0;
    return parseDecimal(s, i, end);
}

// Stricter than Val: the whole trimmed text must be one decimal number, so "12 kg" and "&H1F"
// fail. out may be null and is written only on success.
bool IsNumeric(const QString& s, double* out) {
    const QString t = s.trimmed();
    if (t.isEmpty()) return false;
    const qsizetype end = scanDecimal(t, 0);
    if (end == 0 || end != t.size()) return false;
    if (out) *out = parseDecimal(t, 0, end);
    return true;
}

QString CStr(double value) {
    if (!std::isfinite(value)) return specialText(value);
    if (value == 0) return QStringLiteral("0");
    Decimal d = toDecimal(value);
    // Must come before the range test, since a carry can move the point: 999999999999999.9 rounds
    // up to point 16 and is written "1e+15".
    roundAtDigit(d, 15);
    // Plain digits between 1e-7 and 1e15; the exponent form outside.
    if (d.point > 15 || d.point < -6) return exponentForm(d);
    QString s = d.negative ? QStringLiteral("-") : QString();
    const std::string whole = wholeDigits(d);
    s += whole.empty() ? QStringLiteral("0") : QString::fromStdString(whole);
    const int fractionCount = int(d.digits.size()) - d.point;
    if (fractionCount > 0) {
        s += QLatin1Char('.');
        s += QString::fromStdString(fractionDigits(d, fractionCount));
    }
    return s;
}

QString CStr(int value) {
    return QString::number(value);
}
QString CStr(qint64 value) {
    return QString::number(value);
}
QString CStr(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The mask is read once for its settings and, after rounding, again to write the text: 1234.5 with
// "#,##0.00" gives "1,234.50".
QString Format(double value, const QString& mask) {
    if (!std::isfinite(value)) return specialText(value);
    if (mask.isEmpty()) return CStr(value);

    QStringView m(mask);
    const bool leadingMinus = m.startsWith(QLatin1Char('-'));
    if (leadingMinus) m = m.mid(1);

    const qsizetype dotAt = m.indexOf(QLatin1Char('.'));
    const qsizetype wholeEnd = dotAt < 0 ? m.size() : dotAt;
    bool grouping = false;
    bool percent = false;
    int minWhole = 0;
    bool seenZero = false;
    for (qsizetype i = 0; i < wholeEnd; ++i) {
        const QChar c = m[i];
        if (c == QLatin1Char(',')) grouping = true;
        if (c == QLatin1Char('0')) seenZero = true;
        // Each placeholder from the first "0" on demands a digit, so 7 with "0##" gives "007".
        if (seenZero && (c == QLatin1Char('0') || c == QLatin1Char('#'))) ++minWhole;
    }
    int maxFraction = 0;
    int minFraction = 0;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == QLatin1Char('%')) percent = true;
        if (dotAt >= 0 && i > dotAt && (c == QLatin1Char('0') || c == QLatin1Char('#'))) {
            ++maxFraction;
            // The last "0" sets how many places must show: with "0.0#", 2 gives "2.0" and 2.25
            // gives "2.25".
            if (c == QLatin1Char('0')) minFraction = maxFraction;
        }
    }

    Decimal d = toDecimal(value);
    // Moving the point multiplies by 100 without binary error. It precedes the rounding so that
    // the mask's places apply to the percentage: 0.125 with "0.0%" gives "12.5%".
    if (percent && !d.isZero()) d.point += 2;
    cleanNoise(d);
    roundToPlaces(d, maxFraction);
    // Judged after rounding, so -0.001 with "0.00" shows no minus sign.
    const bool negative = d.negative && !d.isZero();

    std::string whole = wholeDigits(d);
    if (int(whole.size()) < minWhole) whole.insert(0, size_t(minWhole - int(whole.size())), '0');
    QString wholeText;
    for (size_t i = 0; i < whole.size(); ++i) {
        // Groups are counted from the right and include padding zeros: 7 with "0,000" gives
        // "0,007".
        if (grouping && i > 0 && (whole.size() - i) % 3 == 0) wholeText += QLatin1Char(',');
        wholeText += QLatin1Char(whole[i]);
    }
    std::string fraction = fractionDigits(d, maxFraction);
    while (int(fraction.size()) > minFraction && fraction.back() == '0')
        fraction.pop_back();

    QString out;
    if (leadingMinus && negative) out += QLatin1Char('-');
    bool numberWritten = false;
    // All whole digits are written at the first placeholder, comma or dot, and later ones add
    // nothing. Literals before that point stay in front: -5 gives "$-5" with "$0", but "-$5" with
    // "-$0".
    auto writeNumber = [&] {
        if (numberWritten) return;
        // Without a leading "-" in the mask a negative value still shows its sign,
        // just before its digits.
        if (!leadingMinus && negative) out += QLatin1Char('-');
        out += wholeText;
        numberWritten = true;
    };
    int fractionIndex = 0;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        const bool placeholder = c == QLatin1Char('0') || c == QLatin1Char('#');
        if (dotAt < 0 || i < dotAt) {
            if (placeholder || c == QLatin1Char(','))
                writeNumber();
            else
                out += c;
        } else if (i == dotAt) {
            writeNumber();
            // The dot is dropped when no fraction digits remain, so 5 with "0.##" gives "5".
            if (!fraction.empty()) out += QLatin1Char('.');
        } else if (placeholder) {
            if (fractionIndex < int(fraction.size())) out += QLatin1Char(fraction[size_t(fractionIndex)]);
            ++fractionIndex;
        } else if (c != QLatin1Char(',')) {
            out += c;
        }
    }
    return out;
}

int Sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

int IntDiv(int a, int b) {
    if (b == 0) return 0;
    // Divided in 64 bits because the smallest int divided by -1 does not fit an int; the clamp
    // then returns the largest int. The quotient is cut toward zero: -7 by 2 gives -3.
    const qint64 q = qint64(a) / qint64(b);
    return int(std::clamp<qint64>(q, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Mod(int a, int b) {
    if (b == 0) return 0;
    // The remainder takes the sign of a, so -7 by 3 gives -1. The 64-bit form also covers the
    // smallest int with -1, which would overflow as an int operation.
    return int(qint64(a) % qint64(b));
}

} // namespace fw
