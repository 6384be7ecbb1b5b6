// The generators of this topic, one row per group of codes that share them.
#include "Year7Areas.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QAOP15", "CAAOPF15",
     {"Year7Question.QuestionAreasOfPlaneFigures15", &Year7Question::QuestionAreasOfPlaneFigures15},
     {"Year7MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures15", &Year7MultipleChoiceAnswers::CreateAnswersAreasOfPlaneFigures15},
     {"Year7Answer.AnswerAreasOfPlaneFigures15", &Year7Answer::AnswerAreasOfPlaneFigures15}},
    {"QAOP20", "CAAOPF20",
     {"Year7Question.QuestionAreasOfPlaneFigures20", &Year7Question::QuestionAreasOfPlaneFigures20},
     {"Year7MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures20", &Year7MultipleChoiceAnswers::CreateAnswersAreasOfPlaneFigures20},
     {}},
};
// clang-format on

} // namespace

Generators::Table Areas() {
    return kRows;
}

} // namespace Year7Generators
