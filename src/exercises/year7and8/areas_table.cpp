// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Areas.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QAOP16", "CAAOPF16",
     {"Year7and8Question.QuestionAreasOfPlaneFigures16", &Year7and8Question::QuestionAreasOfPlaneFigures16},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures16", &Year7and8MultipleChoiceAnswers::CreateAnswersAreasOfPlaneFigures16},
     {"Year7and8Answer.AnswerAreasOfPlaneFigures16", &Year7and8Answer::AnswerAreasOfPlaneFigures16}},
    {"QAOP17", "CAAOPF17",
     {"Year7and8Question.QuestionAreasOfPlaneFigures17", &Year7and8Question::QuestionAreasOfPlaneFigures17},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures17", &Year7and8MultipleChoiceAnswers::CreateAnswersAreasOfPlaneFigures17},
     {"Year7and8Answer.AnswerAreasOfPlaneFigures17", &Year7and8Answer::AnswerAreasOfPlaneFigures17}},
    {"QAOP18", "CAAOPF18",
     {"Year7and8Question.QuestionAreasOfPlaneFigures18", &Year7and8Question::QuestionAreasOfPlaneFigures18},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures18", &Year7and8MultipleChoiceAnswers::CreateAnswersAreasOfPlaneFigures18},
     {"Year7and8Answer.AnswerAreasOfPlaneFigures18", &Year7and8Answer::AnswerAreasOfPlaneFigures18}},
    {"QAOP19", "CAAOPF19",
     {"Year7and8Question.QuestionAreasOfPlaneFigures19", &Year7and8Question::QuestionAreasOfPlaneFigures19},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures19", &Year7and8MultipleChoiceAnswers::CreateAnswersAreasOfPlaneFigures19},
     {"Year7and8Answer.AnswerAreasOfPlaneFigures19", &Year7and8Answer::AnswerAreasOfPlaneFigures19}},
};
// clang-format on

} // namespace

// Hands out the topic's rows, the one way to reach them from outside, since kRows sits in an
// unnamed namespace. A row's entries go by position: question code, answer-choice code, then the
// name and address of the question, choices and worked-solution procedures. So "QAOP17" stands
// with "CAAOPF17" and the three procedures ending in 17.
Generators::Table Areas() {
    // The array converts implicitly to the table and its length is deduced, so a new row needs no
    // count changed. Its static storage keeps any reference to the rows valid after the return.
    return kRows;
}

} // namespace Year7and8Generators
