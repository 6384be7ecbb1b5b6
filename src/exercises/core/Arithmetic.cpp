// Whole-number questions: all factors of a number, the square of a number, the prime
// among five numbers and a number as a product of primes.
#include "CoreArithmetic.h"
#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"

#include <algorithm>
#include <climits>

using CoreContract::CodeIs;
using CoreContract::XText;

namespace {

// Square codes whose number is positive; the others square a negative number, which
// the working writes in brackets.
bool SquaresPositiveNumber() {
    return CodeIs({"QROO8", "QPTH15", "QROO15"});
}

// The four wrong numbers of a square question squared in place: each wrong slot's
// number n becomes n^2.
void SquareWrongNumbers() {
    auto& M = MultipleChoiceAnswers::P();
    for (int k = 1; k <= 4; ++k)
        UF::SquareNum(M.ArAnsNum, MultipleChoiceAnswers::WrongSlot(k), 1, 2);
}

// Five squares, the correct one x = y^2, written as whole-number texts; x becomes the
// correct text. The wrong numbers are placed by the caller before.
void FinishSquares() {
    auto& K = AlgebraCompKestal::P();
    auto& M = MultipleChoiceAnswers::P();
    const double square = double(K.y) * double(K.y);
    K.x = square;
    M.ArAnsNum(M.CChoice) = square;
    SquareWrongNumbers();
    MultipleChoiceAnswers::AFA3(12);
}

} // namespace

namespace CoreQuestion {

void QuestionArithmetic1() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP8 = fw::CStr(K.y);
    CoreContract::AskQuestion(QStringLiteral("!iIdentify all factors of ") + K.AP8 + QStringLiteral(".!i"));
    // The factor list and the two wrong lists for the builder, the pairs for the working.
    UF::FactorsMacro(K.y);
    K.x = K.AP1;
}

void QuestionArithmetic2() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = K.y;
    K.AP2 = fw::CStr(K.y);
    if (CodeIs("QROO15"))
        CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP2 + QStringLiteral("^2^^") +
                                  QStringLiteral(".!i"));
    else
        CoreContract::AskQuestion(QStringLiteral("!iFind the square of ") + K.AP2 + QStringLiteral(".!i"));
}

void QuestionArithmetic5() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = K.y;
    // The question lists the five numbers, so the builder runs first and leaves them
    // in AP1; the cycle runs it again later and the list comes out the same.
    MultipleChoiceAnswers::SetupMultipleChoiceAnswers();
    CoreContract::AskQuestion(QStringLiteral("!iWhich of the numbers ") + K.AP1 +
                              QStringLiteral(" is a prime number?!i"));
}

void QuestionArithmetic6() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = UF::LCM(K.y, false, true);
    K.AP8 = fw::CStr(K.y);
    CoreContract::AskQuestion(QStringLiteral("!iExpress ") + K.AP8 +
                              QStringLiteral(" as a product of prime numbers.!i"));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersArithmetic1() {
    const auto& K = AlgebraCompKestal::P();
    QString wrong3, wrong4;
    if (K.CountFactors == 2) {
        wrong3 = QStringLiteral("!iNo factors!i");
        wrong4 = QStringLiteral("!iNone of the above!i");
    } else if (K.CountFactors == 3) {
        wrong3 = QStringLiteral("1, ") + K.AP8;
        wrong4 = QStringLiteral("!iNone of the above!i");
    } else {
        wrong3 = K.AP2;
        wrong4 = K.AP3;
    }
    CoreContract::PutChoiceTexts(XText(), QStringLiteral("1"), K.AP8, wrong3, wrong4);
    MultipleChoiceAnswers::CheckDifferentAnswersStr(12);
}

void CreateAnswersArithmetic2() {
    const auto& K = AlgebraCompKestal::P();
    // Wrong numbers y +- 1 .. y +- 4 at or above 1: distinct from y and from each
    // other, so their squares are distinct too.
    MultipleChoiceAnswers::CAAIA(K.y, 1, 1, 1, 0, MultipleChoiceAnswers::kNoUpperBound);
    FinishSquares();
}

void CreateAnswersArithmetic3() {
    const auto& K = AlgebraCompKestal::P();
    // y is negative: the wrong numbers y +- k stay at -1 or below, so that no wrong
    // number is the opposite of another (equal squares) and none is 0.
    MultipleChoiceAnswers::CAAIA(K.y, 1, -INT_MAX, 1, 0, -1);
    FinishSquares();
}

void CreateAnswersArithmetic5() {
    auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), K.z, K.u, K.v, K.w, true);
    // The list in the question is built from the five choices as they stand after the
    // duplicate check, so the question never names a number that is not a choice.
    fw::Array1<double> five(4);
    for (int slot = 1; slot <= 5; ++slot)
        five(slot - 1) = M.ArAnsNum(slot);
    UF::SortArray2(five);
    QString list;
    for (int k = 1; k <= 5; ++k) {
        const QString number = CoreContract::NumText(K.ModeArray(k, K.iLoop).DoubleValue());
        if (k == 1)
            list = number;
        else if (k == 5)
            list += QStringLiteral(" and ") + number;
        else
            list += QStringLiteral(", ") + number;
    }
    K.AP1 = list;
}

void CreateAnswersArithmetic6() {
    const auto& K = AlgebraCompKestal::P();
    auto pairText = [](int first, int second, const QString& separator) {
        return fw::CStr(std::min(first, second)) + separator + fw::CStr(std::max(first, second));
    };
    const QString product = XText();
    QString wrong3, wrong4;
    if (K.z == 3) {
        wrong3 = pairText(K.u * K.w, K.v, QStringLiteral("#m"));
        wrong4 = pairText(K.u * K.v, K.w, QStringLiteral("#m"));
    } else {
        wrong3 = pairText(K.u, K.v, QStringLiteral(", "));
        wrong4 = QStringLiteral("1, ") + pairText(K.u, K.v, QStringLiteral(", "));
    }
    CoreContract::PutChoiceTexts(product, QStringLiteral("1#m") + product, QStringLiteral("1#m") + K.AP8,
                                 wrong3, wrong4);
    MultipleChoiceAnswers::CheckDifferentAnswersStr(12);
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerArithmetic1() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        // VertDispFactors counts its lines into Adjdown.
        const QString pairs = UF::VertDispFactors(0, QString());
        UF::AddToQues(pairs + QStringLiteral("@&!iSo, the factors of ") + K.AP8 + QStringLiteral(" are ") +
                      K.AP1 + QStringLiteral(".!i@&&"));
    }
    FormatModule::FormPER(K.L7 + K.Adjdown, 0);
}

void AnswerArithmetic2() {
    auto& K = AlgebraCompKestal::P();
    K.AP1 = SquaresPositiveNumber() ? K.AP2 : QStringLiteral("(") + K.AP2 + QStringLiteral(")");
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral("^2^^") + QStringLiteral(" = ") + K.AP2 + QStringLiteral("#m") +
                      K.AP2 + QStringLiteral("& = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

void AnswerArithmetic5() {
    auto& K = AlgebraCompKestal::P();
    if (K.bQues && !K.Answer.Equals(K.x)) {
        // The marking line names the factors of the composite number chosen.
        UF::FactorsMacro(fw::ToInteger(fw::Val(K.Answer.StringValue())));
        K.Answer =
            K.Answer.StringValue() + QStringLiteral("!i (factors are ") + K.AP1 + QStringLiteral(")!i");
    }
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(XText() +
                      QStringLiteral("!i is a prime number as its only factors are 1 and itself.!i@&&"));
    FormatModule::FormPER(K.L6, 5);
}

void AnswerArithmetic6() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString expanded = UF::LCM(K.y, true, false);
        const bool powers = K.PowerFlag;
        const QString tryPrime = QStringLiteral("#{1!iTry the prime number ");
        if (K.z == 3) {
            const int smallest = std::min({K.u, K.v, K.w});
            const int largest = std::max({K.u, K.v, K.w});
            K.AP7 = fw::CStr(smallest);
            UF::AddToQues(K.AP8 + QStringLiteral(" = ") + K.AP7 + QStringLiteral("#m") +
                          fw::CStr(fw::IntDiv(K.y, smallest)) + tryPrime + K.AP7 + QStringLiteral("!i#}1&") +
                          QStringLiteral(" = ") + expanded + tryPrime +
                          fw::CStr(fw::IntDiv(K.y, smallest * largest)) + QStringLiteral("!i#}1"));
            K.Adjdown = 1;
        } else {
            UF::AddToQues(K.AP8 + QStringLiteral(" = ") + expanded + tryPrime + fw::CStr(std::min(K.u, K.v)) +
                          QStringLiteral("!i#}1"));
        }
        if (powers) {
            UF::AddToAns(QStringLiteral("& = ") + UF::LCM(K.y, false, true) +
                         QStringLiteral("#{1!iWrite it using powers!i#}1"));
            K.Adjdown += 1;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6 + K.Adjdown, 0);
}

} // namespace CoreAnswer
