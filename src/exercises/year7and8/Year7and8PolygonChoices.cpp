// Choices that a question generator writes in full: the builder only puts them in their
// slots.
#include "Year7and8Polygons.h"

#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersPol1() {
    const auto& K = AlgebraCompKestal::P();
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), K.IStr1, K.IStr2, K.IStr3, K.IStr4, 1);
}

} // namespace Year7and8MultipleChoiceAnswers
