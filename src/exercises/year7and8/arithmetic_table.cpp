// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Arithmetic.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QARI8", "CAA8",
     {"Year7and8Question.QuestionArithmetic8", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic8", nullptr},
     {"Year7and8Answer.AnswerArithmetic8", nullptr}},
    {"QARI9", "CAA9",
     {"Year7and8Question.QuestionArithmetic9", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic9", nullptr},
     {"Year7and8Answer.AnswerArithmetic9", nullptr}},
    {"QARI10", "CAA10",
     {"Year7and8Question.QuestionArithmetic10", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic10", nullptr},
     {"Year7and8Answer.AnswerArithmetic10", nullptr}},
    {"QARI11 QARI20", "CAA11",
     {"Year7and8Question.QuestionArithmetic11", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic11", nullptr},
     {"Year7and8Answer.AnswerArithmetic11", nullptr}},
    {"QARI12 QARI21", "CAA12",
     {"Year7and8Question.QuestionArithmetic12", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic12", nullptr},
     {"Year7and8Answer.AnswerArithmetic12", nullptr}},
    {"QARI13 QARI22", "CAA13",
     {"Year7and8Question.QuestionArithmetic13", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic13", nullptr},
     {"Year7and8Answer.AnswerArithmetic13", nullptr}},
    {"QARI17 QARI23", "CAA17",
     {"Year7and8Question.QuestionArithmetic17", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic17", nullptr},
     {"Year7and8Answer.AnswerArithmetic17", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Arithmetic() {
    return kRows;
}

} // namespace Year7and8Generators
