// The generators of this topic, one row per group of codes that share them.
#include "Year7Geometry.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QGEO27", "CAG27",
     {"Year7Question.QuestionGeometry27", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersGeometry27", nullptr},
     {"Year7Answer.AnswerGeometry27", nullptr}},
    {"QGEO28", "CAG28",
     {"Year7Question.QuestionGeometry28", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersGeometry28", nullptr},
     {"Year7Answer.AnswerGeometry28", nullptr}},
    {"QGEO36", "CAG36",
     {"Year7Question.QuestionGeometry36", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersGeometry36", nullptr},
     {"Year7Answer.AnswerGeometry36", nullptr}},
    {"QGEO37", "CAG37",
     {"Year7Question.QuestionGeometry37", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersGeometry37", nullptr},
     {"Year7Answer.AnswerGeometry37", nullptr}},
    {"QGEO38", "",
     {"Year7Question.QuestionGeometry38", nullptr},
     {},
     {"Year7Answer.AnswerGeometry38", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Geometry() {
    return kRows;
}

} // namespace Year7Generators
