// The generators of this topic, one row per group of codes that share them.
#include "Year7Arithmetic.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QARI14", "CAA14",
     {"Year7Question.QuestionArithmetic14", &Year7Question::QuestionArithmetic14},
     {"Year7MultipleChoiceAnswers.CreateAnswersArithmetic14", &Year7MultipleChoiceAnswers::CreateAnswersArithmetic14},
     {"Year7Answer.AnswerArithmetic14", &Year7Answer::AnswerArithmetic14}},
    {"QARI15", "CAA15",
     {"Year7Question.QuestionArithmetic15", &Year7Question::QuestionArithmetic15},
     {"Year7MultipleChoiceAnswers.CreateAnswersArithmetic15", &Year7MultipleChoiceAnswers::CreateAnswersArithmetic15},
     {"Year7Answer.AnswerArithmetic15", &Year7Answer::AnswerArithmetic15}},
    {"QARI16", "CAA16",
     {"Year7Question.QuestionArithmetic16", &Year7Question::QuestionArithmetic16},
     {"Year7MultipleChoiceAnswers.CreateAnswersArithmetic16", &Year7MultipleChoiceAnswers::CreateAnswersArithmetic16},
     {"Year7Answer.AnswerArithmetic16", &Year7Answer::AnswerArithmetic16}},
};
// clang-format on

} // namespace

// Gives access to the three rows above, which tie a question code and a choices code to three
// generators. The rows are constexpr at namespace scope, so they exist for the whole run, and the
// unnamed namespace keeps this kRows apart from the arrays of the same name in the sibling tables.
// QARI14 sits at index 0, so position and code number differ.
Generators::Table Arithmetic() {
    return kRows;
}

} // namespace Year7Generators
