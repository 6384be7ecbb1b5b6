// The distributive law: one bracket, y(letter + z), and the sum of two brackets,
// y(letter + u) + z(letter + v), expanded and simplified by adding like terms.
#include "CoreContract.h"
#include "CoreDistributive.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"
#include "fw_strings.h"

namespace {

// A signed term: " + 4", " - 4", " + 0".
QString Signed(double value) {
    return UF::RSS(value, true);
}

const QString kUseDistributiveLaw = QStringLiteral("#{1!iUse Distributive Law!i#}1");

} // namespace

namespace CoreQuestion {

void QuestionTheDistributiveLaw1() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(K.y);
    K.x = K.AP1 + K.RL + Signed(double(K.z) * K.y);
    K.AP8 = K.AP1 + QStringLiteral("(") + K.RL + Signed(K.z) + QStringLiteral(")");
    CoreContract::AskQuestion(QStringLiteral("!iExpand !i") + K.AP8 + QStringLiteral("."));
}

void QuestionTheDistributiveLaw4() {
    auto& K = AlgebraCompKestal::P();
    if (fw::TextEquals(K.Version, QStringLiteral("year7"))) K.RL = QStringLiteral("x");
    K.AP1 = fw::CStr(double(K.y) + K.z) + K.RL;
    K.AP2 = Signed(double(K.u) * K.y + double(K.v) * K.z);
    K.x = K.AP1 + K.AP2;
    FormatModule::Format1();
    K.AP3 = Signed(K.u);
    K.AP4 = Signed(K.v);
    K.AP5 = fw::CStr(K.y);
    K.AP6 = fw::CStr(K.z);
    K.AP8 = K.AP5 + QStringLiteral("(") + K.RL + K.AP3 + QStringLiteral(")") + QStringLiteral(" + ") + K.AP6 +
            QStringLiteral("(") + K.RL + K.AP4 + QStringLiteral(")");
    CoreContract::AskQuestion(QStringLiteral("!iExpand !i") + K.AP8 + QStringLiteral("."));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// The usual slips: only the letter multiplied, only the number multiplied, the
// multiplier added instead of multiplied, and the multiplier added to both terms.
void CreateAnswersTheDistributiveLaw1() {
    const auto& K = AlgebraCompKestal::P();
    const double product = double(K.z) * K.y;
    MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), K.AP1 + K.RL + Signed(K.z),
                                         K.RL + Signed(product),
                                         K.AP1 + QStringLiteral(" + ") + K.RL + Signed(product),
                                         K.AP1 + QStringLiteral(" + ") + K.RL + Signed(double(K.z) + K.y), 1);
}

// The multipliers multiplied with the letter squared, the letter term squared, the
// number term left out, and the number term with the wrong sign.
void CreateAnswersTheDistributiveLaw4() {
    const auto& K = AlgebraCompKestal::P();
    const QString squared = QStringLiteral("^2^^");
    MultipleChoiceAnswers::SetMultAnsStr(
        CoreContract::XText(), fw::CStr(double(K.y) * K.z) + K.RL + squared + K.AP2, K.AP1 + squared + K.AP2,
        K.AP1, K.AP1 + Signed(-(double(K.u) * K.y) - double(K.v) * K.z), 1);
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerTheDistributiveLaw1() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP8 + kUseDistributiveLaw + QStringLiteral("& = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

void AnswerTheDistributiveLaw4() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        K.AP3 = Signed(double(K.u) * K.y);
        K.AP4 = Signed(double(K.v) * K.z);
        UF::AddToQues(K.AP8 + kUseDistributiveLaw + QStringLiteral("& = ") + K.AP5 + K.RL + K.AP3 +
                      QStringLiteral(" + ") + K.AP6 + K.RL + K.AP4 +
                      QStringLiteral("#{1!iAdd like terms!i#}1& = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8, 0);
}

} // namespace CoreAnswer
