// Reciprocals of whole numbers, of proper fractions and of mixed numbers.
#include "Year7Arithmetic.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

using CoreContract::XText;

namespace Year7Question {

// Until the choice builder runs, x holds the whole number itself and not its reciprocal, so a
// reader of x between the two steps sees y.
void QuestionArithmetic14() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = K.y;
    K.AP1 = fw::CStr(K.y);
    CoreContract::AskQuestion(QStringLiteral("!iFind the reciprocal of ") + K.AP1 + QStringLiteral(".!i"));
}

// The fraction asked about is y/z, so the answer is z/y, written as a mixed number. With y = 4 and
// z = 10, q is 2, the remainder 2 and the common divisor 2, which leaves 1/2 and the answer 2 1/2.
// y must not be zero, as it divides.
void QuestionArithmetic15() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // z / y = q + remainder / y, the fraction part in lowest terms.
    K.q = K.z / K.y;
    const int remainder = K.z - K.q * K.y;
    const int common = UF::SimplifyYZ(remainder, K.y);
    K.IntPart1 = remainder / common;
    K.IntPart2 = K.y / common;
    // IntPart1 is zero when y divides z exactly, as 3 divides 12; the answer is then the whole
    // number q. The choice builder repeats this test.
    if (K.IntPart1 != 0)
        K.x = UF::AdjMixedFracNum(K.q, K.IntPart1, K.IntPart2, 0, false);
    else
        K.x = K.q;
    // The words are stored with the fraction because the answer generator reuses the whole phrase
    // in its sentence.
    K.AP1 = QStringLiteral("reciprocal of  ") + UF::FracNum(K.y, K.z);
    CoreContract::AskQuestion(QStringLiteral("!iState the ") + K.AP1 + QStringLiteral("!i."));
}

// The mixed number u y/z equals (z * u + y)/z, so its reciprocal is z/(z * u + y): 1 2/4 gives
// 4/6, shown as 2/3. Only x takes the divided terms.
void QuestionArithmetic16() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.IntPart1 = K.z;
    K.IntPart2 = K.z * K.u + K.y;
    const int common = UF::SimplifyYZ(K.IntPart1, K.IntPart2);
    K.x = UF::FracNum(K.IntPart1 / common, K.IntPart2 / common);
    K.AP1 = UF::MFF(K.u, K.y, K.z);
    CoreContract::AskQuestion(QStringLiteral("!iState the reciprocal of  ") + K.AP1 + QStringLiteral(".!i"));
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

void CreateAnswersArithmetic14() {
    auto& K = AlgebraCompKestal::P();
    auto& M = MultipleChoiceAnswers::P();
    MultipleChoiceAnswers::CreateAnswersALLX(12);
    // From here x is the text 1/y, which the answer generator prints; CreateAnswersALLX has to run
    // before this, while x is still the whole number.
    K.x = UF::FracNum(1, K.y);
    M.ArAns(M.CChoice, 1) = K.x.StringValue();
    for (int k = 1; k <= 4; ++k)
        UF::Recip(M.ArAnsNum, M.ArAns, MultipleChoiceAnswers::WrongSlot(k));
}

void CreateAnswersArithmetic15() {
    const auto& K = AlgebraCompKestal::P();
    if (K.IntPart1 != 0) {
        QString wrong[4];
        // The question built the correct text with the same call and a fourth argument of 0; 1 to
        // 4 select the wrong variants.
        for (int k = 1; k <= 4; ++k)
            wrong[k - 1] = UF::AdjMixedFracNum(K.q, K.IntPart1, K.IntPart2, k, false);
        MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
    } else {
        MultipleChoiceAnswers::CAAIA(K.q, 1, 1, 1, 0, MultipleChoiceAnswers::kNoUpperBound);
        MultipleChoiceAnswers::CheckThenStr();
    }
}

void CreateAnswersArithmetic16() {
    const auto& K = AlgebraCompKestal::P();
    const int n = K.IntPart1;
    const int d = K.IntPart2;
    const int top = MultipleChoiceAnswers::kNoUpperBound;
    const QString wrong1 = UF::AdjIncAns2(n, d, 1, 1, QStringLiteral("/"), QString(), QString(), 9000000);
    // This and the next two choices keep the numerator and alter only the denominator.
    const QString wrong2 = UF::FracNum(n, UF::AIA(d, 1, 1, top));
    const QString wrong3 = UF::FracNum(n, UF::AIA(d, 2, 1, top));
    const QString wrong4 = UF::FracNum(n, UF::AIA(d, 3, 3, top));
    MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong1, wrong2, wrong3, wrong4, 1);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerArithmetic14() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(QStringLiteral("!iThe reciprocal of ") + K.AP1 + QStringLiteral(" is  ") + XText() +
                      QStringLiteral(".!i@&"));
    FormatModule::FormPER(K.L7, 0);
}

void AnswerArithmetic15() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(QStringLiteral("!iThe ") + K.AP1 + QStringLiteral(" is ") + XText() +
                      QStringLiteral(".!i@&"));
    FormatModule::FormPER(K.L8, 0);
}

void AnswerArithmetic16() {
    auto& K = AlgebraCompKestal::P();
    // The working shows the improper fraction first, so 2 3/4 = 11/4 comes before the reciprocal
    // 4/11.
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + UF::FracNum(K.u * K.z + K.y, K.z) +
                      QStringLiteral("@&!iSo, the reciprocal is ") + XText() + QStringLiteral(".!i@&"));
    FormatModule::FormPER(K.L10, 0);
}

} // namespace Year7Answer
