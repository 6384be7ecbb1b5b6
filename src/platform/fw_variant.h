#pragma once
// A tagged value: empty, Integer, Double, Boolean or String, with the framework's
// comparison between kinds (see Variant::Equals).
#include <QString>
#include <variant>

namespace fw {

class Variant {
  public:
    enum class Kind { Empty, Integer, Double, Boolean, String };

    Variant() = default;
    Variant(int v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(bool v) : m_value(v) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}

    Kind kind() const;
    bool IsNull() const { return kind() == Kind::Empty; }
    bool IsNumeric() const { return kind() == Kind::Integer || kind() == Kind::Double; }

    // Conversions as the framework makes them: numbers to text with CStr, text to
    // numbers with Val, Booleans as "True"/"False" and 1/0.
    QString StringValue() const;
    double DoubleValue() const;
    int IntegerValue() const;
    bool BooleanValue() const;

    // Two numbers compare as numbers; a number and a text compare as numbers when the
    // whole trimmed text reads as a number, otherwise as texts; two texts compare
    // ignoring case. Empty equals the empty text and 0.
    bool Equals(const Variant& other) const;
    // Ordering by the same rule: negative, 0, positive.
    int Compare(const Variant& other) const;

    friend bool operator==(const Variant& a, const Variant& b) { return a.Equals(b); }
    friend bool operator!=(const Variant& a, const Variant& b) { return !a.Equals(b); }

  private:
    std::variant<std::monostate, int, double, bool, QString> m_value;
};

} // namespace fw
