// Fractions and mixed numbers: the worked solutions. Each marks the choice (except on a
// worksheet), writes the working and reserves its rows.
#include "Year7and8Fractions.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"
#include "fw_numbers.h"

#include <algorithm>

using CoreContract::CodeIs;
using CoreContract::MarkUnlessWorksheet;
using CoreContract::XText;
using namespace Year7and8FractionParts;

namespace {

// The cancelling note of one pair of terms across the two fractions: "Cancel the common
// factor n" when one term is the factor itself, else the division by the factor; empty
// without a common factor.
QString CancelNote(long long first, long long second, long long factor, long long shownFactor) {
    // The factor passed in divides both terms, so the larger one can equal it only when the two
    // terms are equal: 4 and 4 with factor 4 give the short note, while 9 and 3 with factor 3 go
    // on to the division wording.
    if (std::max(first, second) == factor)
        return UF::Brack(QStringLiteral("Cancel the common factor ") + Digits(shownFactor));
    if (factor > 1)
        return UF::Brack(QStringLiteral("Cancel by dividing ") + Digits(first) + QStringLiteral(" and ") +
                         Digits(second) + QStringLiteral(" by the common factor ") + Digits(factor));
    return {};
}

// One note alone, or both side by side.
QString CancelNotes(const QString& first, const QString& second) {
    if (!first.isEmpty() && !second.isEmpty())
        return QStringLiteral("#1") + first + QStringLiteral("#2") + second;
    // At least one note is empty here, so joining them yields the other one alone, or nothing when
    // neither pair cancels.
    return first + second;
}

// The addition and subtraction working; `sign` is " + " or " - ", `whole` the whole
// result (when the fractional part is 0) and `mixedWhole` the whole part of a mixed one.
void AddOrSubtract(const char* mixedCode, const QString& sign, long long whole, long long mixedWhole) {
    auto& K = AlgebraCompKestal::P();
    // UF::LCD works with q and so disturbs the whole part stored there by the question. That is
    // why the caller passes the whole parts in and q is not read below.
    const int L = UF::LCD(K.z, K.w);
    // Adjdown is shared between exercises, so it is cleared before the worksheet test; a worksheet
    // then reserves exactly L16 rows.
    K.Adjdown = 0;
    if (MarkUnlessWorksheet()) {
        const long long A = FirstNumerator(), B = SecondNumerator();
        UF::AddToQues(K.AP1);
        // For the improper-fraction code AP1 already shows these fractions, so the conversion line
        // and its two extra rows belong to the mixed code only.
        if (CodeIs(mixedCode)) {
            UF::AddToAns(QStringLiteral("& = ") + Fraction(A, K.z) + sign + Fraction(B, K.w));
            K.Adjdown = 2;
        }
        // Unequal denominators are widened to their lowest common multiple. For 1 3/4 + 2 5/6, A =
        // 7, B = 17 and L = 12, so m1 = 3 and m2 = 2 give 21/12 + 34/12. AP2, AP5 and AP6 are
        // overwritten as scratch; AP3 and AP4 must stay intact for the result below.
        if (K.z != K.w) {
            const long long m1 = L / K.z, m2 = L / K.w;
            K.AP2 = Digits(m1);
            K.AP5 = Digits(L);
            K.AP6 = Digits(m2);
            UF::AddToAns(
                QStringLiteral("#1#{1!i") + UF::MultipleString(K.z, K.w) + QStringLiteral("!i#}1#2#{1!i") +
                UF::MultipleString(K.w, K.z) + QStringLiteral("!i#}1") + QStringLiteral("& = ") +
                UF::Frac(K.AP2 + QStringLiteral("#m") + Digits(A), K.AP5) + sign +
                UF::Frac(K.AP6 + QStringLiteral("#m") + Digits(B), K.AP5) + QStringLiteral("#{2!i!tLCM = ") +
                K.AP5 + QStringLiteral(", ") + UF::Frac(K.AP5, Digits(K.z)) + QStringLiteral(" = ") + K.AP2 +
                QStringLiteral(", ") + UF::Frac(K.AP5, Digits(K.w)) + QStringLiteral(" = ") + K.AP6 +
                QStringLiteral("!i#}2") + QStringLiteral("& = ") + Fraction(m1 * A, L) + sign +
                Fraction(m2 * B, L));
        } else {
            // Equal denominators need no LCM working, so its four rows are given back; a mixed
            // question ends up at -2 overall.
            K.Adjdown -= 4;
        }
        UF::AddToAns(QStringLiteral("& = ") + Fraction(K.IntVar1, L) + QStringLiteral("& = "));
        // IntVar1 and IntPart1 come from the question. In the example 55/12 leaves IntPart1 = 7,
        // so the line ends as 4 7/12; zero means a whole result with no fraction to write.
        if (K.IntPart1 != 0) {
            UF::AddToAns(Digits(mixedWhole) + UF::Frac(K.AP3, K.AP4));
        } else {
            UF::AddToAns(Digits(whole));
            K.Adjdown -= 1;
        }
        UF::AddToAns(QStringLiteral("@&"));
    }
    // Runs on a worksheet too, where the rows are reserved although no working was written.
    FormatModule::FormPER(K.L16 + K.Adjdown, 0);
}

} // namespace

namespace Year7and8Answer {

// The question multiplied y/z by u, and y and z may still share q, so the full common factor is
// u·q. With y/z = 4/6 and u = 3 the question shows 12/18, q is 2, and dividing by 6 gives 2/3.
void AnswerArithmetic8() {
    const auto& K = AlgebraCompKestal::P();
    if (MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + XText() +
                      UF::Brack(QStringLiteral("Divide both the numerator and denominator by ") +
                                Digits(static_cast<long long>(K.u) * K.q)));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8, 0);
}

// Splits the numerator as u·z + y, with AP2 holding the digits of u from the question: 16/6
// becomes (2 × 6 + 4)/6, then 2 4/6.
void AnswerArithmetic9() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (MarkUnlessWorksheet()) {
        UF::AddToQues(
            K.AP1 + QStringLiteral(" = ") +
            UF::Frac(K.AP2 + QStringLiteral("#m") + Digits(K.z) + QStringLiteral(" + ") + Digits(K.y),
                     Digits(K.z)) +
            QStringLiteral("& = ") + K.AP2 + Fraction(K.y, K.z));
        // q is the common factor of y and z. Only when it exceeds 1 is there a reducing step, here
        // 2 4/6 to 2 2/3, and two more rows to reserve.
        if (K.q > 1) {
            UF::AddToAns(QStringLiteral("& = ") + K.AP2 + Fraction(K.y / K.q, K.z / K.q));
            K.Adjdown = 2;
        }
        UF::AddToAns(UF::Brack(QStringLiteral("Expressed in the simplest form")));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L10 + K.Adjdown, 0);
}

// The texts swap roles compared with the previous exercise: AP1 is the whole part and AP2 the
// complete mixed number. For 2 3/4 the working is (2 × 4 + 3)/4 = 11/4.
void AnswerArithmetic10() {
    const auto& K = AlgebraCompKestal::P();
    if (MarkUnlessWorksheet()) {
        UF::AddToQues(
            K.AP2 + QStringLiteral(" = ") +
            UF::Frac(K.AP1 + QStringLiteral("#m") + Digits(K.z) + QStringLiteral(" + ") + Digits(K.y),
                     Digits(K.z)) +
            QStringLiteral("& = ") + Fraction(FirstNumerator(), K.z) + QStringLiteral("@&"));
    }
    FormatModule::FormPER(K.L10, 0);
}

void AnswerArithmetic11() {
    const auto& K = AlgebraCompKestal::P();
    // A whole sum needs fraction parts that make exactly 1, hence u + t + 1: 1 1/4 + 2 3/4 = 4.
    AddOrSubtract("QARI11", QStringLiteral(" + "), K.u + K.t + 1, SumWholePart());
}

void AnswerArithmetic12() {
    const auto& K = AlgebraCompKestal::P();
    // A whole difference needs equal fraction parts, hence u - t. Otherwise a unit may be
    // borrowed: 5 1/4 - 2 3/4 has whole part 3 - 1 = 2.
    AddOrSubtract("QARI12", QStringLiteral(" - "), K.u - K.t, DifferenceWholePart());
}

void AnswerArithmetic13() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (MarkUnlessWorksheet()) {
        const long long A = FirstNumerator(), B = SecondNumerator();
        // Each numerator is paired with the opposite denominator, as in the question. For 2 1/4 ×
        // 1 1/3, A = 9 and w = 3 give c1 = 3, while B = 4 and z = 4 give c2 = 4, leaving 3/1 ×
        // 1/1.
        const long long c1 = UF::SimplifyYZ(int(A), K.w);
        const long long c2 = UF::SimplifyYZ(int(B), K.z);
        UF::AddToQues(K.AP1);
        if (CodeIs("QARI13")) {
            UF::AddToAns(UF::Brack(QStringLiteral("Change to improper fractions")) + QStringLiteral("& = ") +
                         Fraction(A, K.z) + QStringLiteral("#m") + Fraction(B, K.w));
            K.Adjdown = 2;
        }
        if (c1 > 1 || c2 > 1) {
            UF::AddToAns(CancelNotes(CancelNote(A, K.w, c1, K.w), CancelNote(B, K.z, c2, K.z)));
            UF::AddToAns(QStringLiteral("& = ") + Fraction(A / c1, K.z / c2) + QStringLiteral("#m") +
                         Fraction(B / c2, K.w / c1));
        } else {
            // Nothing cancels, so the note and the reduced product are left out along with their
            // two rows.
            K.Adjdown -= 2;
        }
        // The division is exact because c1 divides A and w, and c2 divides B and z.
        UF::AddToAns(QStringLiteral("& = ") + Fraction(A * B / (c1 * c2), DenominatorProduct() / (c1 * c2)) +
                     QStringLiteral("& = "));
        if (K.IntPart1 != 0) {
            UF::AddToAns(Digits(K.q) + UF::Frac(K.AP3, K.AP4));
        } else {
            UF::AddToAns(Digits(K.q));
            K.Adjdown -= 1;
        }
        UF::AddToAns(QStringLiteral("@&"));
    }
    FormatModule::FormPER(K.L14 + K.Adjdown, 0);
}

void AnswerArithmetic17() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (MarkUnlessWorksheet()) {
        const long long A = FirstNumerator(), B = SecondNumerator();
        // Inverting the second fraction puts B below and w above, so A now cancels with B and w
        // with z. For 2 1/4 ÷ 1 1/2, 9/4 × 2/3 has c1 = 3 and c2 = 2, giving 3/2 × 1/1.
        const long long c1 = UF::SimplifyYZ(int(A), int(B));
        const long long c2 = UF::SimplifyYZ(K.w, K.z);
        // Kept because the first fraction is unchanged by the inversion and appears in both lines;
        // this replaces the whole-part text the choice builder stored in AP8.
        K.AP8 = Fraction(A, K.z);
        UF::AddToQues(K.AP1);
        if (CodeIs("QARI17")) {
            UF::AddToAns(UF::Brack(QStringLiteral("Change to improper fractions")) + QStringLiteral("& = ") +
                         K.AP8 + QStringLiteral("#d") + Fraction(B, K.w));
            K.Adjdown = 2;
        }
        UF::AddToAns(UF::Brack(QStringLiteral("Change#dto#mand invert second fraction")) +
                     QStringLiteral("& = ") + K.AP8 + QStringLiteral("#m") + Fraction(K.w, B));
        if (c1 > 1 || c2 > 1) {
            // The numerators cancel with each other, and so do the denominators.
            UF::AddToAns(CancelNotes(CancelNote(A, B, c1, B), CancelNote(K.z, K.w, c2, K.z)));
            UF::AddToAns(QStringLiteral("& = ") + Fraction(A / c1, K.z / c2) + QStringLiteral("#m") +
                         Fraction(K.w / c2, B / c1));
        } else {
            K.Adjdown -= 2;
        }
        UF::AddToAns(QStringLiteral("& = ") +
                     Fraction(A * K.w / (c1 * c2), static_cast<long long>(K.z) * B / (c1 * c2)));
        // Three endings: a whole quotient is written as q alone, a quotient below 1 needs no
        // further line, and the rest become mixed, such as 3/2 to 1 1/2. The reserved rows shrink
        // by 1, 2 and 0.
        if (K.IntPart1 == 0) {
            UF::AddToAns(QStringLiteral("& = ") + Digits(K.q));
            K.Adjdown -= 1;
        } else if (K.q == 0) {
            // A proper fraction, already in lowest terms on the line above.
            K.Adjdown -= 2;
        } else {
            UF::AddToAns(QStringLiteral("& = ") + Digits(K.q) + UF::Frac(K.AP3, K.AP4));
        }
        UF::AddToAns(QStringLiteral("@&"));
    }
    FormatModule::FormPER(K.L16 + K.Adjdown, 0);
}

} // namespace Year7and8Answer
