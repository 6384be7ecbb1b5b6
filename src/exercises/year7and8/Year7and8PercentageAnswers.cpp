// Percentages: marking and the worked solutions.
#include "Year7and8Percentages.h"

#include "Year7and8PercentageItems.h"

#include "CoreContract.h"
#include "FormatModule.h"

#include "AlgebraCompKestal.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

using namespace Year7and8PercentageItems;
using CoreContract::XText;

namespace {

// Writes the worked solutions of the percentage questions from the numbers and display texts held
// in the shared AlgebraCompKestal object. Each answer function writes its working only when
// MarkUnlessWorksheet returns true, but calls FormPER either way to set the layout. Where the
// number of lines depends on the values, Adjdown carries the difference to that call. The story,
// wording or units are worked out again from the item number i, so i and the operands must be the
// same as when the question was asked.
const QString kToNearestPerCent = QStringLiteral("To the nearest per cent");

// The cancelling note of a product of fractions.
QString CancelNote(const QString& first, const QString& second, const QString& factor) {
    return UF::Brack(QStringLiteral("Cancel by dividing ") + first + QStringLiteral(" and ") + second +
                     QStringLiteral(" by the common factor ") + factor);
}

// The percentage y / d cut (not rounded) to one decimal place: 10 of 15 shows 66.6%,
// the line before the rounded answer.
QString CutToOnePlace(int y, int d) {
    // The factor 1000 keeps one decimal of the percentage: 10 of 15 gives 666.67, cut to 666, then
    // 0.666, which the mask shows as 66.6%. Leaving the cut to the mask would risk 66.7%.
    return UF::FormatC(fw::Floor(1000.0 * y / d) / 1000, QStringLiteral("##0.0%"));
}

bool IsWholePercentage(int y, int d) {
    // Multiplying before dividing makes the comparison exact: 100.0 * 7 / 25 is 28, whereas 7 /
    // 25.0 * 100 comes out slightly above 28 in floating point. d must not be 0.
    const double percentage = 100.0 * y / d;
    return percentage == fw::Floor(percentage);
}

// The last lines of "QPAI34": the cut percentage when it is not whole, then the answer
// with the rounding note in AP3. Adjdown counts the added line.
void RoundingTail(int d) {
    // The caller sets AP3 to the rounding note and gives Adjdown its starting value before
    // calling; d is the whole in the same unit as y.
    auto& K = AlgebraCompKestal::P();
    if (IsWholePercentage(K.y, d)) {
        // A whole percentage was not rounded, so the last line must not carry the note.
        K.AP3.clear();
    } else {
        UF::AddToAns(QStringLiteral("& = ") + CutToOnePlace(K.y, d));
        K.Adjdown += 1;
    }
    UF::AddToAns(QStringLiteral("& = ") + XText() + K.AP3);
}

} // namespace

namespace Year7and8Answer {

void AnswerPercentagesAndInterest26() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        // Turns the mixed percentage into one fraction: u = 12, y = 1, z = 2 gives 25, then 25 / 2
        // = 12.5% and 25 / 200 = 0.125. Converting u to double first keeps the product out of int
        // arithmetic.
        const double numerator = double(K.u) * K.z + K.y;
        const double percentage = numerator / K.z;
        const double decimal = numerator / (100.0 * K.z);
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + fw::CStr(percentage) + QStringLiteral("%&") +
                      QStringLiteral(" = ") + UF::FracNum(percentage, 100) + QStringLiteral("& = ") +
                      UF::RoundingFunc2(decimal, 5, QStringLiteral("0.0#####")));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L11, 0);
}

// Multiplying by 100% leaves the value unchanged, which the bracketed note points out. The result
// line reuses x, already rounded by the question, so the solution and the marked answer agree.
void AnswerPercentagesAndInterest30() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + K.AP1 + QStringLiteral("#m100%") +
                      UF::Brack(QStringLiteral("!b100% = 1")) + QStringLiteral("& = ") + XText() +
                      UF::Brack(QStringLiteral("To 4 decimal places")));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L9, 0);
}

void AnswerPercentagesAndInterest31() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        // With y = 3, z = 4 and u = 20 this is 75% of n = 80, matching the question's answer y * u
        // = 60.
        const double p = 100.0 * K.y / K.z;
        const int n = K.z * K.u;
        UF::AddToQues(K.AP1 + QStringLiteral("!i of !i") + K.AP2 + QStringLiteral(" = ") + K.AP1 +
                      QStringLiteral("#m") + K.AP2 + QStringLiteral("& = ") + UF::FracNum(p, 100) +
                      QStringLiteral("#m") + UF::FracNum(n, 1));
        // Only 2 and 5 divide 100, so both common factors divide exactly.
        K.v = UF::SimplifyYZ(fw::ToInteger(p), 100);
        // For p = 75 the first common factor v is 25, leaving 3/4. The second factor w is then
        // taken between this 4 and n = 80, so it must come after v; it is 4 and leaves 3 times 20.
        const int hundredOverV = 100 / K.v;
        K.w = UF::SimplifyYZ(hundredOverV, n);
        // A factor of 1 cancels nothing, so its step is left out. Each step written adds two
        // lines, and with 75% of 80 both appear and Adjdown reaches 4.
        if (K.v > 1) {
            UF::AddToAns(CancelNote(fw::CStr(p), QStringLiteral("100"), fw::CStr(K.v)) +
                         QStringLiteral("& = ") + UF::FracNum(p / K.v, hundredOverV) + QStringLiteral("#m") +
                         UF::FracNum(n, 1));
            K.Adjdown = 2;
        }
        if (K.w > 1) {
            UF::AddToAns(CancelNote(fw::CStr(hundredOverV), K.AP2, fw::CStr(K.w)) + QStringLiteral("& = ") +
                         UF::FracNum(p / K.v, double(hundredOverV) / K.w) + QStringLiteral("#m") +
                         UF::FracNum(double(n) / K.w, 1));
            K.Adjdown += 2;
        }
        UF::AddToAns(QStringLiteral("& = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L9 + K.Adjdown, 0);
}

void AnswerPercentagesAndInterest32() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const Story story = StoryOf(K.i);
        UF::AddToQues(K.AP5 + QStringLiteral("@&x = ") + fw::CStr(K.z) + QStringLiteral("%!i of !i") + K.AP4);
        // AP6 is 1000 * y, or 100 * y for the cinema, so 100 divides it in every story.
        const QString cancel = CancelNote(QStringLiteral("100"), K.AP6, QStringLiteral("100"));
        if (IsMoneyStory(story)) {
            // Cancelling 100 from 1000 * y leaves 10 * y: with y = 300 and z = 20 the lines go
            // from 300,000 to 20 times 3,000 and then 60,000.
            UF::AddToAns(QStringLiteral("& = ") + K.SC + UF::FracNum(K.z, 100) + QStringLiteral("#m") +
                         UF::Frac(K.AP6, QStringLiteral("1")) + cancel + QStringLiteral("& = ") + K.SC +
                         UF::FracNum(K.z, 1) + QStringLiteral("#m") +
                         UF::Frac(UF::Fmt1(10 * K.y), QStringLiteral("1")) + QStringLiteral("& = ") + K.SC +
                         UF::Fmt1(10 * K.y * K.z));
            // The money stories get their closing sentence here; the library and cinema sentences
            // were already put in AP7 by the question. The default case is the deposit.
            switch (story) {
            case Story::Retirement:
                K.AP7 = QStringLiteral("!iSo, ") + K.AP1 + QStringLiteral("'s employer paid ") + XText() +
                        QStringLiteral(" towards") + K.AP2 +
                        QStringLiteral("retirement savings this year.!i");
                break;
            case Story::Donation:
                K.AP7 = QStringLiteral("!iSo, ") + K.AP1 + QStringLiteral(" will donate ") + XText() +
                        QStringLiteral(".!i");
                break;
            default:
                K.AP7 =
                    QStringLiteral("!iSo, the amount of the deposit is ") + XText() + QStringLiteral(".!i");
                break;
            }
        } else {
            // AP8 is the whole already divided by 100, prepared by the question: 10 * y for the
            // library and y for the cinema.
            UF::AddToAns(QStringLiteral("& = ") + UF::FracNum(K.z, 100) + QStringLiteral("#m") +
                         UF::Frac(K.AP6, QStringLiteral("1")) + cancel + QStringLiteral("& = ") +
                         UF::FracNum(K.z, 1) + QStringLiteral("#m") + UF::Frac(K.AP8, QStringLiteral("1")) +
                         QStringLiteral("& = ") + XText());
        }
        UF::AddToAns(QStringLiteral("@&&") + K.AP7);
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L15, 0);
}

void AnswerPercentagesAndInterest33() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString opening = QStringLiteral("!iPercentage mark!i = ") + UF::FracNum(K.y, K.z);
        // Must be the same test the question used, or the working would follow a different
        // wording. Here z divides 100, so 7 out of 20 cancels to 7 times 5, which is 35%.
        if (ExactMarkTemplate(K.i)) {
            const QString z = fw::CStr(K.z);
            UF::AddToQues(opening + QStringLiteral("#m") + UF::FracNum(100, 1) + QStringLiteral("%") +
                          CancelNote(z, QStringLiteral("100"), z) + QStringLiteral("& = ") +
                          UF::FracNum(K.y, 1) + QStringLiteral("#m") + UF::FracNum(100.0 / K.z, 1) +
                          QStringLiteral("%& = ") + fw::CStr(100.0 * K.y / K.z) + QStringLiteral("%"));
            K.Adjdown = 2;
        } else {
            UF::AddToQues(opening + QStringLiteral("#m100%"));
            // AP1 serves as the rounding note here. For 10 out of 15 the lines show 66.6% and then
            // the rounded 67% with the note; for 12 out of 16 only 75% without one.
            if (IsWholePercentage(K.y, K.z)) {
                K.AP1.clear();
            } else {
                UF::AddToAns(QStringLiteral("& = ") + CutToOnePlace(K.y, K.z));
                K.Adjdown = 1;
                K.AP1 = UF::Brack(kToNearestPerCent);
            }
            UF::AddToAns(QStringLiteral("& = ") + XText() + K.AP1);
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8 + K.Adjdown, 0);
}

void AnswerPercentagesAndInterest34() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 1;
    if (CoreContract::MarkUnlessWorksheet()) {
        // Has to be set before RoundingTail, which prints it or clears it.
        K.AP3 = UF::Brack(kToNearestPerCent);
        // The whole in the small unit, using the factor u left by the question: 3 kg gives 3000.
        const int n = K.z * K.u;
        switch (UnitsOf(K.i)) {
        case Units::Degrees:
            UF::AddToQues(QStringLiteral("!t!iRequired percentage = !i") + UF::FracNum(K.y, n) +
                          QStringLiteral("#m100%"));
            // Both angles are in degrees, so u is 1 and z already equals n.
            RoundingTail(K.z);
            // There are no conversion lines in this case, so the total ends at -3, or -2 when the
            // cut percentage takes a line.
            K.Adjdown -= 4;
            break;
        case Units::Time:
            UF::AddToQues(QStringLiteral("!i1 h = ") + K.AP8 + QStringLiteral(" min!i"));
            // For one hour the line above is already the whole conversion; 2 h needs the further
            // step to 120 min.
            if (K.z > 1) {
                UF::AddToAns(QStringLiteral("&!t!i") + K.AP7 + QStringLiteral(" h = ") + K.AP7 +
                             QStringLiteral("#m") + K.AP8 + QStringLiteral(" min = ") + fw::CStr(n) +
                             QStringLiteral(" min!i"));
                // An assignment, not an addition, so it has to come before RoundingTail adds its
                // own line.
                K.Adjdown = 2;
            }
            UF::AddToAns(QStringLiteral("@&&!t!iRequired percentage = !i") + UF::FracNum(K.y, n) +
                         QStringLiteral("#m100%"));
            RoundingTail(n);
            K.Adjdown -= 2;
            break;
        default: // money, metres and kilograms: the unit fact, then the whole converted
            UF::AddToQues(K.AP4);
            if (K.z > 1) {
                UF::AddToAns(QStringLiteral("&") + K.AP5);
                K.Adjdown = 2;
            }
            // The 100 is cancelled into the denominator: 50 cents of 3 dollars goes from 50/300
            // times 100 to 50/3 per cent, then 16.6% and 17%.
            UF::AddToAns(QStringLiteral("@&&!t!iRequired percentage!i = ") + UF::FracNum(K.y, n) +
                         QStringLiteral("#m") + UF::FracNum(100, 1) + QStringLiteral("%&  = ") +
                         UF::FracNum(K.y, n / 100.0) + QStringLiteral("%"));
            RoundingTail(n);
            break;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L11 + K.Adjdown, 0);
}

} // namespace Year7and8Answer
