// The generators of this topic, one row per group of codes that share them.
#include "Year7Graphs.h"
#include "Year7Temperatures.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QSLG14", "CASLG14",
     {"Year7Question.QuestionStraightLineGraphs14", &Year7Question::QuestionStraightLineGraphs14},
     {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs14", &Year7MultipleChoiceAnswers::CreateAnswersStraightLineGraphs14},
     {"Year7Answer.AnswerStraightLineGraphs14", &Year7Answer::AnswerStraightLineGraphs14}},
    {"QSLG16", "",
     {"Year7Question.QuestionStraightLineGraphs16", nullptr},
     {},
     {"Year7Answer.AnswerStraightLineGraphs16", nullptr}},
    {"QSLG17", "",
     {"Year7Question.QuestionStraightLineGraphs17", nullptr},
     {},
     {"Year7Answer.AnswerStraightLineGraphs17", nullptr}},
    {"QSLG18", "CASLG18",
     {"Year7Question.QuestionStraightLineGraphs18", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs18", nullptr},
     {"Year7Answer.AnswerStraightLineGraphs18", nullptr}},
    {"QSLG19", "CASLG19",
     {"Year7Question.QuestionStraightLineGraphs19", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs19", nullptr},
     {"Year7Answer.AnswerStraightLineGraphs19", nullptr}},
    {"", "CASLG15",
     {},
     {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs15", nullptr},
     {}},
};
// clang-format on

} // namespace

Generators::Table Graphs() {
    return kRows;
}

} // namespace Year7Generators
