// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Geometry.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QGEO31", "CAG31",
     {"Year7and8Question.QuestionGeometry31", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersGeometry31", nullptr},
     {"Year7and8Answer.AnswerGeometry31", nullptr}},
    {"QGEO33 QGEO34", "CAG33",
     {"Year7and8Question.QuestionGeometry33", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersGeometry33", nullptr},
     {"Year7and8Answer.AnswerGeometry33", nullptr}},
    {"QGEO35", "",
     {"Year7and8Question.QuestionGeometry33", nullptr},
     {},
     {"Year7and8Answer.AnswerGeometry35", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Geometry() {
    return kRows;
}

} // namespace Year7and8Generators
