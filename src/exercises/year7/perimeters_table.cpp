// The generators of this topic, one row per group of codes that share them.
#include "Year7Perimeters.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPER17", "CAP17",
     {"Year7Question.QuestionPerimeters17", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersPerimeters17", nullptr},
     {"Year7Answer.AnswerPerimeters17", nullptr}},
    {"QPER18", "",
     {"Year7Question.QuestionPerimeters18", nullptr},
     {},
     {}},
    {"QPER13", "",
     {},
     {},
     {"Year7Answer.AnswerPerimeters13", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Perimeters() {
    return kRows;
}

} // namespace Year7Generators
