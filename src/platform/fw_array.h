#pragma once
// Arrays as the framework has them: 0-based, with an inclusive upper bound per
// dimension (-1 is empty); Redim discards the contents. Every index is checked and a
// bad index throws fw::OutOfBounds, which the caller turns into the program's message.
#include <QString>
#include <QVector>
#include <initializer_list>
#include <stdexcept>

namespace fw {

class OutOfBounds : public std::out_of_range {
  public:
    explicit OutOfBounds(const QString& what) : std::out_of_range(what.toStdString()) {}
};

// The largest element count any array may be re-dimensioned to: sizes read from files
// are capped against it before anything is allocated.
inline constexpr qsizetype kMaxArrayElements = 4 * 1024 * 1024;

// The element count of arrays with these upper bounds, or -1 when a bound is below -1
// or the count passes kMaxArrayElements. Checked one dimension at a time, so no
// product can overflow.
inline qsizetype elementCount(std::initializer_list<int> upperBounds) {
    for (int ub : upperBounds)
        if (ub < -1) return -1;
    qsizetype count = 1;
    for (int ub : upperBounds) {
        const qsizetype n = qsizetype(ub) + 1;
        if (n == 0) return 0;
        if (n > kMaxArrayElements || count > kMaxArrayElements / n) return -1;
        count *= n;
    }
    return count;
}

template <typename T> class Array1 {
  public:
    Array1() = default;
    explicit Array1(int ub) { Redim(ub); }
    void Redim(int ub) {
        check(ub);
        m_data = QVector<T>(qsizetype(ub) + 1, T{});
    }
    // Keeps the contents that fit (the framework's Redim Preserve / Append).
    void RedimPreserve(int ub) {
        check(ub);
        m_data.resize(qsizetype(ub) + 1);
    }
    void Append(const T& v) {
        check(Ubound() + 1);
        m_data.append(v);
    }
    int Ubound() const { return int(m_data.size()) - 1; }
    T& operator()(int i) { return m_data[index(i)]; }
    const T& operator()(int i) const { return m_data[index(i)]; }
    const QVector<T>& data() const { return m_data; }
    QVector<T>& data() { return m_data; }
    bool operator==(const Array1&) const = default;

  private:
    static void check(int ub) {
        if (elementCount({ub}) < 0) throw OutOfBounds(QStringLiteral("array size"));
    }
    qsizetype index(int i) const {
        if (i < 0 || i > Ubound())
            throw OutOfBounds(QStringLiteral("index %1 of 0..%2").arg(i).arg(Ubound()));
        return i;
    }
    QVector<T> m_data;
};

template <typename T> class Array2 {
  public:
    Array2() = default;
    Array2(int ub1, int ub2) { Redim(ub1, ub2); }
    void Redim(int ub1, int ub2) {
        check(ub1, ub2);
        m_ub1 = ub1;
        m_ub2 = ub2;
        m_data = QVector<T>(elementCount({ub1, ub2}), T{});
    }
    // New bounds, keeping every element whose indices fit in both the old and the new
    // bounds (the framework's Redim Preserve, here for every dimension).
    void RedimPreserve(int ub1, int ub2) {
        Array2 grown(ub1, ub2);
        for (int a = 0; a <= qMin(ub1, m_ub1); ++a)
            for (int b = 0; b <= qMin(ub2, m_ub2); ++b)
                grown(a, b) = (*this)(a, b);
        *this = std::move(grown);
    }
    int Ubound(int dimension = 1) const { return dimension == 1 ? m_ub1 : m_ub2; }
    T& operator()(int a, int b) { return m_data[index(a, b)]; }
    const T& operator()(int a, int b) const { return m_data[index(a, b)]; }
    bool operator==(const Array2&) const = default;

  private:
    static void check(int ub1, int ub2) {
        if (elementCount({ub1, ub2}) < 0) throw OutOfBounds(QStringLiteral("array size"));
    }
    qsizetype index(int a, int b) const {
        if (a < 0 || a > m_ub1 || b < 0 || b > m_ub2)
            throw OutOfBounds(
                QStringLiteral("index (%1, %2) of (%3, %4)").arg(a).arg(b).arg(m_ub1).arg(m_ub2));
        return qsizetype(a) * (m_ub2 + 1) + b;
    }
    int m_ub1 = -1;
    int m_ub2 = -1;
    QVector<T> m_data;
};

template <typename T> class Array3 {
  public:
    Array3() = default;
    Array3(int ub1, int ub2, int ub3) { Redim(ub1, ub2, ub3); }
    void Redim(int ub1, int ub2, int ub3) {
        if (elementCount({ub1, ub2, ub3}) < 0) throw OutOfBounds(QStringLiteral("array size"));
        m_ub[0] = ub1;
        m_ub[1] = ub2;
        m_ub[2] = ub3;
        m_data = QVector<T>(elementCount({ub1, ub2, ub3}), T{});
    }
    // New bounds, keeping every element whose indices fit in both the old and the new
    // bounds.
    void RedimPreserve(int ub1, int ub2, int ub3) {
        Array3 grown(ub1, ub2, ub3);
        for (int a = 0; a <= qMin(ub1, m_ub[0]); ++a)
            for (int b = 0; b <= qMin(ub2, m_ub[1]); ++b)
                for (int c = 0; c <= qMin(ub3, m_ub[2]); ++c)
                    grown(a, b, c) = (*this)(a, b, c);
        *this = std::move(grown);
    }
    int Ubound(int dimension = 1) const { return m_ub[qBound(1, dimension, 3) - 1]; }
    T& operator()(int a, int b, int c) { return m_data[index(a, b, c)]; }
    const T& operator()(int a, int b, int c) const { return m_data[index(a, b, c)]; }
    bool operator==(const Array3&) const = default;

  private:
    qsizetype index(int a, int b, int c) const {
        if (a < 0 || a > m_ub[0] || b < 0 || b > m_ub[1] || c < 0 || c > m_ub[2])
            throw OutOfBounds(QStringLiteral("index (%1, %2, %3)").arg(a).arg(b).arg(c));
        return (qsizetype(a) * (m_ub[1] + 1) + b) * (m_ub[2] + 1) + c;
    }
    int m_ub[3] = {-1, -1, -1};
    QVector<T> m_data;
};

} // namespace fw
