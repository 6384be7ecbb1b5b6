// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Percentages.h"

#include "GenericChoices.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPAI30", "CAPAI30",
     {"Year7and8Question.QuestionPercentagesAndInterest30", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest30", nullptr},
     {"Year7and8Answer.AnswerPercentagesAndInterest30", nullptr}},
    {"QPAI31", "CAPAI31",
     {"Year7and8Question.QuestionPercentagesAndInterest31", nullptr},
     {"MultipleChoiceAnswers.CAAIA(x, the smaller of y and u, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesCAPAI31},
     {"Year7and8Answer.AnswerPercentagesAndInterest31", nullptr}},
    {"QPAI32", "CAPAI32",
     {"Year7and8Question.QuestionPercentagesAndInterest32", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest32", nullptr},
     {"Year7and8Answer.AnswerPercentagesAndInterest32", nullptr}},
    {"QPAI33", "CAPAI33",
     {"Year7and8Question.QuestionPercentagesAndInterest33", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest33", nullptr},
     {"Year7and8Answer.AnswerPercentagesAndInterest33", nullptr}},
    {"QPAI34", "CAPAI34",
     {"Year7and8Question.QuestionPercentagesAndInterest34", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest34", nullptr},
     {"Year7and8Answer.AnswerPercentagesAndInterest34", nullptr}},
    {"QPAI26", "CAPAI26",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest26", nullptr},
     {"Year7and8Answer.AnswerPercentagesAndInterest26", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Percentages() {
    return kRows;
}

} // namespace Year7and8Generators
