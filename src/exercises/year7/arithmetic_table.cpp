// The generators of this topic, one row per group of codes that share them.
#include "Year7Arithmetic.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QARI14", "CAA14",
     {"Year7Question.QuestionArithmetic14", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersArithmetic14", nullptr},
     {"Year7Answer.AnswerArithmetic14", nullptr}},
    {"QARI15", "CAA15",
     {"Year7Question.QuestionArithmetic15", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersArithmetic15", nullptr},
     {"Year7Answer.AnswerArithmetic15", nullptr}},
    {"QARI16", "CAA16",
     {"Year7Question.QuestionArithmetic16", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersArithmetic16", nullptr},
     {"Year7Answer.AnswerArithmetic16", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Arithmetic() {
    return kRows;
}

} // namespace Year7Generators
