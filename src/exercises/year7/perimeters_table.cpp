// The generators of this topic, one row per group of codes that share them.
#include "Year7Perimeters.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPER17", "CAP17",
     {"Year7Question.QuestionPerimeters17", &Year7Question::QuestionPerimeters17},
     {"Year7MultipleChoiceAnswers.CreateAnswersPerimeters17", &Year7MultipleChoiceAnswers::CreateAnswersPerimeters17},
     {"Year7Answer.AnswerPerimeters17", &Year7Answer::AnswerPerimeters17}},
    {"QPER18", "",
     {"Year7Question.QuestionPerimeters18", &Year7Question::QuestionPerimeters18},
     {},
     {}},
    {"QPER13", "",
     {},
     {},
     {"Year7Answer.AnswerPerimeters13", &Year7Answer::AnswerPerimeters13}},
};
// clang-format on

} // namespace

Generators::Table Perimeters() {
    return kRows;
}

} // namespace Year7Generators
