// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Graphs.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QSLG15 QSLG21", "",
     {"Year7and8Question.QuestionStraightLineGraphs15", &Year7and8Question::QuestionStraightLineGraphs15},
     {},
     {"Year7and8Answer.AnswerStraightLineGraphs15", &Year7and8Answer::AnswerStraightLineGraphs15}},
    {"QSLG20", "CASLG20",
     {"Year7and8Question.QuestionStraightLineGraphs20", &Year7and8Question::QuestionStraightLineGraphs20},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersStraightLineGraphs20", &Year7and8MultipleChoiceAnswers::CreateAnswersStraightLineGraphs20},
     {"Year7and8Answer.AnswerStraightLineGraphs20", &Year7and8Answer::AnswerStraightLineGraphs20}},
};
// clang-format on

} // namespace

Generators::Table Graphs() {
    return kRows;
}

} // namespace Year7and8Generators
