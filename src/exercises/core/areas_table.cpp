// The generators of this topic, one row per group of codes that share them.
#include "CoreAreas.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QAOP5 QPER38", "CAAOPF5",
     {"CoreQuestion.QuestionAreasOfPlaneFigures5", &CoreQuestion::QuestionAreasOfPlaneFigures5},
     {"CoreMultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures5", &CoreMultipleChoiceAnswers::CreateAnswersAreasOfPlaneFigures5},
     {"CoreAnswer.AnswerAreasOfPlaneFigures5", &CoreAnswer::AnswerAreasOfPlaneFigures5}},
    {"QAOP7 QAOP20", "",
     {},
     {},
     {"CoreAnswer.AnswerAreasOfPlaneFigures7", &CoreAnswer::AnswerAreasOfPlaneFigures7}},
};
// clang-format on

} // namespace

Generators::Table Areas() {
    return kRows;
}

} // namespace CoreGenerators
