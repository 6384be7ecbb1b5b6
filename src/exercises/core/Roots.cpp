// Square roots: the exact root of a perfect square (and its negative), and a root to
// two decimal places found with a calculator.
#include "CoreContract.h"
#include "CoreRoots.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"

#include <cmath>

using CoreContract::CodeIs;

namespace {

bool NegativeRoot() {
    return CodeIs({"QROO11", "QPTH11"});
}

} // namespace

namespace CoreQuestion {

void QuestionRootsAndTheirApplications1() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const bool negative = NegativeRoot();
    const QString sign = negative ? QStringLiteral("-") : QString();
    // Negated in floating point and taken back as an Integer, so no value overflows.
    K.x = negative ? fw::ToInteger(-double(K.y)) : K.y;
    const int square = fw::ToInteger(std::pow(double(K.y), 2.0));
    K.AP1 = sign + UF::Root(square);
    CoreContract::AskQuestion(QStringLiteral("!iFind the value of !i") + K.AP1 + QStringLiteral("."));
}

void QuestionRootsAndTheirApplications2() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // A number under the root below 0 has no real root; its root is taken as 0.
    K.x = double(K.z) * (K.y > 0 ? std::pow(double(K.y), 0.5) : 0.0);
    K.AP1 = UF::FE(K.z, QString()) + UF::Root(K.y);
    CoreContract::AskQuestion(QStringLiteral("!iUse a calculator to evaluate ") + K.AP1 +
                              QStringLiteral(" correct to 2 decimal places.!i"));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// The wrong roots are 1 to 4 away from the root, on a side drawn for each; they never
// meet each other or the root. Only a root at the edge of the Integer range (outside
// data) can be turned back onto another value, so the duplicate check stands guard; for
// every drawn root it finds nothing to replace.
void CreateAnswersRootsAndTheirApplication1() {
    const auto& K = AlgebraCompKestal::P();
    using MultipleChoiceAnswers::kNoUpperBound;
    if (NegativeRoot())
        MultipleChoiceAnswers::CAAIA(-double(K.y), 1, -35, 1, 0, kNoUpperBound);
    else
        MultipleChoiceAnswers::CAAIA(K.y, 1, 1, 1, 0, kNoUpperBound);
    MultipleChoiceAnswers::CheckThenStr();
}

// The wrong values are the roots of the number moved by 1, 2, 8 and 10, written with two
// decimals like the correct one.
void CreateAnswersRootsAndTheirApplication2() {
    const auto& K = AlgebraCompKestal::P();
    double wrong[4] = {};
    const int steps[4] = {1, 2, 8, 10};
    for (int k = 0; k < 4; ++k) {
        const double moved = UF::AIA(K.y, steps[k], 1, MultipleChoiceAnswers::kNoUpperBound);
        wrong[k] = double(K.z) * std::sqrt(fw::Max(moved, 0.0));
    }
    MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), wrong[0], wrong[1], wrong[2], wrong[3], false);
    MultipleChoiceAnswers::AFA2(QStringLiteral("-#0.00"));
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerRootsAndTheirApplications1() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + CoreContract::XText());
        // The exact kinds give the reason: the root times itself is the square.
        if (!CodeIs({"QROO2", "QPTH12"}))
            UF::AddToAns(QStringLiteral("#{1!b") + fw::CStr(K.y) + QStringLiteral("#m") + fw::CStr(K.y) +
                         QStringLiteral(" = ") + fw::CStr(std::pow(double(K.y), 2.0)) +
                         QStringLiteral("#}1"));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6, 0);
}

} // namespace CoreAnswer
