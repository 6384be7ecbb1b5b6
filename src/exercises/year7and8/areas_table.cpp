// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Areas.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QAOP16", "CAAOPF16",
     {"Year7and8Question.QuestionAreasOfPlaneFigures16", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures16", nullptr},
     {"Year7and8Answer.AnswerAreasOfPlaneFigures16", nullptr}},
    {"QAOP17", "CAAOPF17",
     {"Year7and8Question.QuestionAreasOfPlaneFigures17", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures17", nullptr},
     {"Year7and8Answer.AnswerAreasOfPlaneFigures17", nullptr}},
    {"QAOP18", "CAAOPF18",
     {"Year7and8Question.QuestionAreasOfPlaneFigures18", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures18", nullptr},
     {"Year7and8Answer.AnswerAreasOfPlaneFigures18", nullptr}},
    {"QAOP19", "CAAOPF19",
     {"Year7and8Question.QuestionAreasOfPlaneFigures19", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures19", nullptr},
     {"Year7and8Answer.AnswerAreasOfPlaneFigures19", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Areas() {
    return kRows;
}

} // namespace Year7and8Generators
