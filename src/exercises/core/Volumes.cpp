// The volume of a box-shaped object given its three dimensions in centimetres.
#include "CoreContract.h"
#include "CoreVolumes.h"

#include "DiagramParams.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

using CoreContract::NumText;
using CoreContract::XText;
using MultipleChoiceAnswers::kNoUpperBound;

namespace CoreQuestion {

void QuestionVolumes2() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = UF::CuboidStr(K.v);
    K.AP2 = fw::CStr(K.y);
    K.AP3 = fw::CStr(K.z);
    K.AP4 = fw::CStr(K.u);
    CoreContract::AskQuestion(QStringLiteral("!iFind the volume of a ") + K.AP1 +
                              QStringLiteral(" with dimensions ") + K.AP2 + QStringLiteral(" cm by ") +
                              K.AP3 + QStringLiteral(" cm by ") + K.AP4 + QStringLiteral(" cm.!i"));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// The volume; the surface area, half of it, and the volume with the first dimension 2 and
// 3 more or less.
void CreateAnswersVolumes2() {
    const auto& K = AlgebraCompKestal::P();
    const double y = K.y, z = K.z, u = K.u;
    const double halfSurface = u * (z + y) + y * z;
    const double longer2 = UF::AIA(y, 2, 1, kNoUpperBound);
    const double longer3 = UF::AIA(y, 3, 1, kNoUpperBound);
    MultipleChoiceAnswers::SetMultAnsNum(u * z * y, 2 * halfSurface, halfSurface, u * z * longer2,
                                         u * z * longer3, false);
    MultipleChoiceAnswers::AFA3(12);
    MultipleChoiceAnswers::CAAS(QStringLiteral(" !icm!i^3^^"), 12, QString());
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerVolumes2() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        // The height is drawn 60 units tall and the length in proportion to it.
        const int length = K.u != 0 ? fw::ToInteger(double(K.y) / K.u * 60) : 0;
        ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamCuboid(360, UF::SetYPos1L(K.L4), length, 50, 60,
                                                                    fw::CStr(K.y), fw::CStr(K.z),
                                                                    fw::CStr(K.u), QString()));
        UF::AddToQues(QStringLiteral("V = lwh& = ") + K.AP2 + QStringLiteral("#m") + K.AP3 +
                      QStringLiteral("#m") + K.AP4 + QStringLiteral("& = ") +
                      NumText(double(K.u) * K.z * K.y) + QStringLiteral("@&&!iSo, the volume of the ") +
                      K.AP1 + QStringLiteral(" is !i") + XText() + QStringLiteral(".@&&"));
    }
    FormatModule::FormPER(K.L10, 0);
}

} // namespace CoreAnswer
