/*
 * Writes the worked lines of one-step equations and a column of factor pairs as markup text, with
 * & between the lines. One builder multiplies both sides and one divides them; the whole-number
 * form of the division converts its numbers and hands over to the text form. The division can take
 * its result from the session's x, and the factor column reads y and FactorsPairs, so these must
 * be filled first. The column also leaves its row count and end index in the session.
 */
#include "UF_equations.h"

#include "AlgebraCompKestal.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "fw_numbers.h"

#include <algorithm>

namespace UF {

namespace {

// A factor column never reserves more rows than a page could hold.
constexpr int kMaxLeadingRows = 1000;

} // namespace

// For x, 3 and 5 the lines are x over 3 = 5, then both sides times 3, then x = 15. The note on the
// first line already ends in &, so the second line adds none.
QString MultiplyEqFormat(const QString& pronumeral, int divisor, int value, bool stopAfterSecondLine) {
    const QString k = fw::CStr(divisor);
    const QString v = fw::CStr(value);
    const QString fraction = Frac(pronumeral, k);
    QString text = fraction + QStringLiteral(" = ") + v + QStringLiteral("#{1!iMultiply both sides by !i") +
                   k + QStringLiteral("#}1&");
    text += QStringLiteral("!t") + fraction + QStringLiteral("#m") + k + QStringLiteral(" = ") + v +
            QStringLiteral("#m") + k;
    // The & belongs to the third line, so stopping early leaves no empty line at the end.
    if (!stopAfterSecondLine) {
        // The product in 64 bits, so a large pair of Integers cannot wrap round.
        const double product = double(static_cast<long long>(divisor) * value);
        text += QStringLiteral("&") + pronumeral + QStringLiteral(" = ") +
                RF3(product, 7, kMaskWhole, kMaskDecimal);
    }
    return text;
}

// With 3, x, 12, answer 4 and relation " = " the lines read 3x = 12, 3x over 3 = 12 over 3, x = 4.
// The relation goes in as it stands and must bring its own blanks.
QString DivideEqFormat(const QString& coefficient, const QString& pronumeral, const QString& rhs,
                       const QString& answer, const QString& relation1, const QString& beforeFraction,
                       const QString& endLine1, const QString& endLine2, const QString& relation23,
                       const QString& endLines12, const QString& startLines23, bool addNote) {
    // Nothing is divided here: the result is the caller's answer or, when that is empty, the
    // session's x.
    const QString result = answer.isEmpty()
                               ? RoundF3(AlgebraCompKestal::P().x.DoubleValue(), 7, kMaskWhole, kMaskDecimal)
                               : answer;
    QString note1 = endLine1;
    QString note2 = endLine2;
    if (addNote) {
        const QString note =
            QStringLiteral("#{1!iDivide both sides by !i") + coefficient + QStringLiteral("#}1");
        // A reason already on line 1 keeps its place; the note then ends line 2.
        if (note1.isEmpty())
            note1 = note;
        else
            note2 = note;
    }
    const QString rel23 = relation23.isEmpty() ? relation1 : relation23;
    const QString line1 = coefficient + pronumeral + relation1 + rhs + note1 + endLines12;
    const QString line2 = startLines23 + beforeFraction + Frac(coefficient + pronumeral, coefficient) +
                          rel23 + Frac(rhs, coefficient) + note2 + endLines12;
    const QString line3 = startLines23 + pronumeral + rel23 + result;
    return line1 + QStringLiteral("&") + line2 + QStringLiteral("&") + line3;
}

// The answer reaches the text form as digits, even for 0, so the session's x is not used.
QString DivideEqFormat2(int coefficient, const QString& pronumeral, int rhs, int answer,
                        const QString& relation1, const QString& beforeFraction, const QString& endLine1,
                        const QString& endLine2, const QString& relation23, const QString& endLines12,
                        const QString& startLines23, bool addNote) {
    return DivideEqFormat(fw::CStr(coefficient), pronumeral, fw::CStr(rhs), fw::CStr(answer), relation1,
                          beforeFraction, endLine1, endLine2, relation23, endLines12, startLines23, addNote);
}

QString VertDispFactors(int leadingRows, const QString& label) {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = leadingRows;
    QString text(std::clamp(leadingRows, 0, kMaxLeadingRows), QLatin1Char('&'));
    text += label.isEmpty() ? fw::CStr(K.y) : label;
    // Whole pairs only: element 2k - 1 and element 2k form the k-th pair.
    int p = 1;
    // With y = 12 and elements 1, 12, 2, 6 the text is 12 = 1#m12& = 2#m6&, and Adjdown grows by
    // 2. An unpaired last element is left out.
    for (; p + 1 <= K.FactorsPairs.Ubound(); p += 2) {
        text += QStringLiteral(" = ") + fw::CStr(K.FactorsPairs(p)) + QStringLiteral("#m") +
                fw::CStr(K.FactorsPairs(p + 1)) + QStringLiteral("&");
        ++K.Adjdown;
        EventLoopTurn();
    }
    // The session's p ends on the first index not used: 5 after two pairs, 1 when there were none.
    K.p = float(p);
    return text;
}

} // namespace UF
