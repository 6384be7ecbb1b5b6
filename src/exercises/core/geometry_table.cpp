// The generators of this topic, one row per group of codes that share them.
#include "CoreGeometry.h"

#include "GenericChoices.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QGEO1 QPOL3", "CAG1",
     {"CoreQuestion.QuestionGeometry1", nullptr},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry1", nullptr},
     {"CoreAnswer.AnswerGeometry1", nullptr}},
    {"QGEO3 QPOL7", "CAG3 CAFUR4",
     {"CoreQuestion.QuestionGeometry3", nullptr},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry3", nullptr},
     {"CoreAnswer.AnswerGeometry3", nullptr}},
    {"QGEO5 QPOL6", "CAG5",
     {"CoreQuestion.QuestionGeometry5", nullptr},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry5", nullptr},
     {"CoreAnswer.AnswerGeometry5", nullptr}},
    {"QGEO14 QPOL10", "CAG14",
     {"CoreQuestion.QuestionGeometry14", nullptr},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry14", nullptr},
     {"CoreAnswer.AnswerGeometry14", nullptr}},
    {"QGEO15 QPOL11 QGEO44", "CAG15",
     {"CoreQuestion.QuestionGeometry15", nullptr},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry15", nullptr},
     {"CoreAnswer.AnswerGeometry15", nullptr}},
    {"QGEO21 QPOL9", "CAG21",
     {"CoreQuestion.QuestionGeometry21", nullptr},
     {"MultipleChoiceAnswers.CAAIA(x, 10, 1, 1, 0, no bound), CheckThenStr", &GenericChoices::ChoicesCAG21},
     {"CoreAnswer.AnswerGeometry21", nullptr}},
    {"QGEO22 QGEO29 QGEO30 QGEO32", "CAG22",
     {"CoreQuestion.QuestionGeometry22", nullptr},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry22", nullptr},
     {"CoreAnswer.AnswerGeometry22", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Geometry() {
    return kRows;
}

} // namespace CoreGenerators
