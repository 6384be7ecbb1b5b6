/*
 * Converts a tagged value to text, number or Boolean and orders two values whose kinds may differ.
 * Each conversion branches on kind() first, so its std::get matches the type held. Compare chooses
 * text or number comparison from the two kinds and uses the same conversions, and Equals is just a
 * Compare of 0, so equality and ordering cannot disagree.
 */
#include "fw_variant.h"

#include "fw_numbers.h"
#include "fw_strings.h"

namespace fw {

namespace {

int compareNumbers(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// The case numbers are positions in m_value's type list, so that list, this switch and Kind must
// change together. Index 0, std::monostate, falls to the default.
Variant::Kind Variant::kind() const {
    switch (m_value.index()) {
    case 1:
        return Kind::Integer;
    case 2:
        return Kind::Double;
    case 3:
        return Kind::Boolean;
    case 4:
        return Kind::String;
    default:
        return Kind::Empty;
    }
}

QString Variant::StringValue() const {
    switch (kind()) {
    case Kind::Integer:
        return CStr(std::get<int>(m_value));
    case Kind::Double:
        return CStr(std::get<double>(m_value));
    case Kind::Boolean:
        return CStr(std::get<bool>(m_value));
    case Kind::String:
        return std::get<QString>(m_value);
    case Kind::Empty:
        break;
    }
    return {};
}

double Variant::DoubleValue() const {
    switch (kind()) {
    case Kind::Integer:
        return std::get<int>(m_value);
    case Kind::Double:
        return std::get<double>(m_value);
    case Kind::Boolean:
        return std::get<bool>(m_value) ? 1.0 : 0.0;
    case Kind::String:
        return Val(std::get<QString>(m_value));
    case Kind::Empty:
        break;
    }
    return 0;
}

int Variant::IntegerValue() const {
    if (kind() == Kind::Integer) return std::get<int>(m_value);
    return ToInteger(DoubleValue());
}

bool Variant::BooleanValue() const {
    switch (kind()) {
    case Kind::Boolean:
        return std::get<bool>(m_value);
    case Kind::String: {
        const QString& s = std::get<QString>(m_value);
        // " true " counts as true because case and outer white space are ignored; other text must
        // read as a number other than 0.
        if (TextEquals(Trim(s), QStringLiteral("True"))) return true;
        double v = 0;
        return fw::IsNumeric(s, &v) && v != 0;
    }
    case Kind::Empty:
        return false;
    default:
        return DoubleValue() != 0;
    }
}

// Booleans take part as 1 and 0 beside numbers and as "True"/"False" beside texts;
// the empty value is 0 beside numbers and "" beside texts.
int Variant::Compare(const Variant& other) const {
    const Kind a = kind();
    const Kind b = other.kind();
    const bool aText = a == Kind::String;
    const bool bText = b == Kind::String;
    if (aText && bText) return TextCompare(StringValue(), other.StringValue());
    if (!aText && !bText) return compareNumbers(DoubleValue(), other.DoubleValue());
    // One text, one non-text.
    const Variant& text = aText ? *this : other;
    const Variant& value = aText ? other : *this;
    // Integer 5 against "10" gives -1 with flip 1; with the text first, the same -1 is flipped to
    // 1.
    const int flip = aText ? -1 : 1; // result is for (value, text); flip when text is first
    const QString& t = std::get<QString>(text.m_value);
    // Empty and Boolean are settled before the numeric test, so True equals Integer 1 but not the
    // text "1", and Empty equals 0 but not "0".
    if (value.kind() == Kind::Empty) return flip * TextCompare(QString(), t);
    if (value.kind() == Kind::Boolean) return flip * TextCompare(value.StringValue(), t);
    double number = 0;
    if (fw::IsNumeric(t, &number)) return flip * compareNumbers(value.DoubleValue(), number);
    return flip * TextCompare(value.StringValue(), t);
}

bool Variant::Equals(const Variant& other) const {
    return Compare(other) == 0;
}

} // namespace fw
