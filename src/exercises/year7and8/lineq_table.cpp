// The generators of this topic, one row per group of codes that share them.
#include "Year7and8LinEq.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QFDE24", "CAFDE24",
     {"Year7and8Question.QuestionLinEq24", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq24", nullptr},
     {"Year7and8Answer.AnswerLinEq24", nullptr}},
    {"QFDE25", "CAFDE25",
     {"Year7and8Question.QuestionLinEq25", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq25", nullptr},
     {"Year7and8Answer.AnswerLinEq25", nullptr}},
    {"QFDE26", "CAFDE26",
     {"Year7and8Question.QuestionLinEq26", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq26", nullptr},
     {"Year7and8Answer.AnswerLinEq26", nullptr}},
    {"QFDE27", "CAFDE27",
     {"Year7and8Question.QuestionLinEq27", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq27", nullptr},
     {"Year7and8Answer.AnswerLinEq27", nullptr}},
    {"QFDE32", "",
     {"Year7and8Question.QuestionLinEq32", nullptr},
     {},
     {"Year7and8Answer.AnswerLinEq32", nullptr}},
    {"QFDE33", "CAFDE33",
     {"Year7and8Question.QuestionLinEq33", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq33", nullptr},
     {"Year7and8Answer.AnswerLinEq33", nullptr}},
    {"", "CAFDE28",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq28", nullptr},
     {}},
    {"", "CAFDE29",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq29", nullptr},
     {}},
};
// clang-format on

} // namespace

Generators::Table LinEq() {
    return kRows;
}

} // namespace Year7and8Generators
