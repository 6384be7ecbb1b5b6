// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Perimeters.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPER13", "CAP13",
     {"Year7and8Question.QuestionPerimeters13", &Year7and8Question::QuestionPerimeters13},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters13", &Year7and8MultipleChoiceAnswers::CreateAnswersPerimeters13},
     {}},
    {"QPER23", "",
     {"Year7and8Question.QuestionPerimeters13", &Year7and8Question::QuestionPerimeters13},
     {},
     {"Year7and8Answer.AnswerPerimeters23", &Year7and8Answer::AnswerPerimeters23}},
    {"QPER14", "CAP14",
     {"Year7and8Question.QuestionPerimeters14", &Year7and8Question::QuestionPerimeters14},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters14", &Year7and8MultipleChoiceAnswers::CreateAnswersPerimeters14},
     {"Year7and8Answer.AnswerPerimeters14", &Year7and8Answer::AnswerPerimeters14}},
    {"QPER15", "CAP15",
     {"Year7and8Question.QuestionPerimeters15", &Year7and8Question::QuestionPerimeters15},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters15", &Year7and8MultipleChoiceAnswers::CreateAnswersPerimeters15},
     {"Year7and8Answer.AnswerPerimeters15", &Year7and8Answer::AnswerPerimeters15}},
    {"QPER16", "CAP16",
     {"Year7and8Question.QuestionPerimeters16", &Year7and8Question::QuestionPerimeters16},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters16", &Year7and8MultipleChoiceAnswers::CreateAnswersPerimeters16},
     {"Year7and8Answer.AnswerPerimeters16", &Year7and8Answer::AnswerPerimeters16}},
    {"QPER19", "CAP19",
     {"Year7and8Question.QuestionPerimeters19", &Year7and8Question::QuestionPerimeters19},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters19", &Year7and8MultipleChoiceAnswers::CreateAnswersPerimeters19},
     {"Year7and8Answer.AnswerPerimeters18", &Year7and8Answer::AnswerPerimeters18}},
    {"QPER20", "CAP20",
     {"Year7and8Question.QuestionPerimeters20", &Year7and8Question::QuestionPerimeters20},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters20", &Year7and8MultipleChoiceAnswers::CreateAnswersPerimeters20},
     {"Year7and8Answer.AnswerPerimeters20", &Year7and8Answer::AnswerPerimeters20}},
    {"QPER21", "CAP21",
     {"Year7and8Question.QuestionPerimeters21", &Year7and8Question::QuestionPerimeters21},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters21", &Year7and8MultipleChoiceAnswers::CreateAnswersPerimeters21},
     {"Year7and8Answer.AnswerPerimeters21", &Year7and8Answer::AnswerPerimeters21}},
    {"QPER22", "CAP22",
     {"Year7and8Question.QuestionPerimeters22", &Year7and8Question::QuestionPerimeters22},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters22", &Year7and8MultipleChoiceAnswers::CreateAnswersPerimeters22},
     {"Year7and8Answer.AnswerPerimeters22", &Year7and8Answer::AnswerPerimeters22}},
    {"QPER18", "CAP18",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters18", &Year7and8MultipleChoiceAnswers::CreateAnswersPerimeters18},
     {"Year7and8Answer.AnswerPerimeters18", &Year7and8Answer::AnswerPerimeters18}},
};
// clang-format on

} // namespace

// Two pairs of rows share functions, so a change to one function can reach more than one code.
// QPER13 and QPER23 both use QuestionPerimeters13, but the first has choices and an empty answer
// entry, while the second has AnswerPerimeters23 and no choices. QPER19 and QPER18 both use
// AnswerPerimeters18, though each has its own choices function. The question entry of QPER18 is
// empty, so its row supplies only choices and an answer.
Generators::Table Perimeters() {
    // The rows are not in number order: QPER23 follows QPER13, whose question it shares, and
    // QPER18 comes last. A lookup has to compare codes and cannot take a row's position from its
    // number; QPER14, for example, is at index 2 and QPER18 at index 9. Each code occurs in a
    // single row, which keeps the result of such a lookup independent of the order.
    return kRows;
}

} // namespace Year7and8Generators
