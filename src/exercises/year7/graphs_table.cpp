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
     {"Year7Question.QuestionStraightLineGraphs16", &Year7Question::QuestionStraightLineGraphs16},
     {},
     {"Year7Answer.AnswerStraightLineGraphs16", &Year7Answer::AnswerStraightLineGraphs16}},
    {"QSLG17", "",
     {"Year7Question.QuestionStraightLineGraphs17", &Year7Question::QuestionStraightLineGraphs17},
     {},
     {"Year7Answer.AnswerStraightLineGraphs17", &Year7Answer::AnswerStraightLineGraphs17}},
    {"QSLG18", "CASLG18",
     {"Year7Question.QuestionStraightLineGraphs18", &Year7Question::QuestionStraightLineGraphs18},
     {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs18", &Year7MultipleChoiceAnswers::CreateAnswersStraightLineGraphs18},
     {"Year7Answer.AnswerStraightLineGraphs18", &Year7Answer::AnswerStraightLineGraphs18}},
    {"QSLG19", "CASLG19",
     {"Year7Question.QuestionStraightLineGraphs19", &Year7Question::QuestionStraightLineGraphs19},
     {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs19", &Year7MultipleChoiceAnswers::CreateAnswersStraightLineGraphs19},
     {"Year7Answer.AnswerStraightLineGraphs19", &Year7Answer::AnswerStraightLineGraphs19}},
    {"", "CASLG15",
     {},
     {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs15", &Year7MultipleChoiceAnswers::CreateAnswersStraightLineGraphs15},
     {}},
};
// clang-format on

} // namespace

// Gives access to six rows, three of them complete. QSLG16 and QSLG17 have a question and an
// answer but no choices. The last row is the reverse: its question code is empty and it holds only
// the choices generator for CASLG15. A search by question code therefore cannot count on a code in
// each row, and a search by choices code meets two empty ones. The empty braces hold the positions
// of the absent generators, so they must stay when a row is edited.
Generators::Table Graphs() {
    return kRows;
}

} // namespace Year7Generators
