// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Angles.h"
#include "Year7and8Geometry.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QGEO31", "CAG31",
     {"Year7and8Question.QuestionGeometry31", &Year7and8Question::QuestionGeometry31},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersGeometry31", &Year7and8MultipleChoiceAnswers::CreateAnswersGeometry31},
     {"Year7and8Answer.AnswerGeometry31", &Year7and8Answer::AnswerGeometry31}},
    {"QGEO33 QGEO34", "CAG33",
     {"Year7and8Question.QuestionGeometry33", &Year7and8Question::QuestionGeometry33},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersGeometry33", &Year7and8MultipleChoiceAnswers::CreateAnswersGeometry33},
     {"Year7and8Answer.AnswerGeometry33", &Year7and8Answer::AnswerGeometry33}},
    {"QGEO35", "",
     {"Year7and8Question.QuestionGeometry33", &Year7and8Question::QuestionGeometry33},
     {},
     {"Year7and8Answer.AnswerGeometry35", &Year7and8Answer::AnswerGeometry35}},
};
// clang-format on

} // namespace

// QuestionGeometry33 appears in two rows because QGEO35 asks the same question as QGEO33 and
// QGEO34 but is answered by AnswerGeometry35 and has no choices. A different answer function needs
// a row of its own, since a row holds just one.
Generators::Table Geometry() {
    // Returned by name without a row count, so adding a row needs no change here.
    return kRows;
}

} // namespace Year7and8Generators
