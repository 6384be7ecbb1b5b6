// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Arithmetic.h"
#include "Year7and8Fractions.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QARI8", "CAA8",
     {"Year7and8Question.QuestionArithmetic8", &Year7and8Question::QuestionArithmetic8},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic8", &Year7and8MultipleChoiceAnswers::CreateAnswersArithmetic8},
     {"Year7and8Answer.AnswerArithmetic8", &Year7and8Answer::AnswerArithmetic8}},
    {"QARI9", "CAA9",
     {"Year7and8Question.QuestionArithmetic9", &Year7and8Question::QuestionArithmetic9},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic9", &Year7and8MultipleChoiceAnswers::CreateAnswersArithmetic9},
     {"Year7and8Answer.AnswerArithmetic9", &Year7and8Answer::AnswerArithmetic9}},
    {"QARI10", "CAA10",
     {"Year7and8Question.QuestionArithmetic10", &Year7and8Question::QuestionArithmetic10},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic10", &Year7and8MultipleChoiceAnswers::CreateAnswersArithmetic10},
     {"Year7and8Answer.AnswerArithmetic10", &Year7and8Answer::AnswerArithmetic10}},
    {"QARI11 QARI20", "CAA11",
     {"Year7and8Question.QuestionArithmetic11", &Year7and8Question::QuestionArithmetic11},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic11", &Year7and8MultipleChoiceAnswers::CreateAnswersArithmetic11},
     {"Year7and8Answer.AnswerArithmetic11", &Year7and8Answer::AnswerArithmetic11}},
    {"QARI12 QARI21", "CAA12",
     {"Year7and8Question.QuestionArithmetic12", &Year7and8Question::QuestionArithmetic12},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic12", &Year7and8MultipleChoiceAnswers::CreateAnswersArithmetic12},
     {"Year7and8Answer.AnswerArithmetic12", &Year7and8Answer::AnswerArithmetic12}},
    {"QARI13 QARI22", "CAA13",
     {"Year7and8Question.QuestionArithmetic13", &Year7and8Question::QuestionArithmetic13},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic13", &Year7and8MultipleChoiceAnswers::CreateAnswersArithmetic13},
     {"Year7and8Answer.AnswerArithmetic13", &Year7and8Answer::AnswerArithmetic13}},
    {"QARI17 QARI23", "CAA17",
     {"Year7and8Question.QuestionArithmetic17", &Year7and8Question::QuestionArithmetic17},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic17", &Year7and8MultipleChoiceAnswers::CreateAnswersArithmetic17},
     {"Year7and8Answer.AnswerArithmetic17", &Year7and8Answer::AnswerArithmetic17}},
};
// clang-format on

} // namespace

// Hands out seven rows, each with a question, a choices and an answer function, so no entry here
// is empty. The first string of a row lists question codes separated by a space, the second holds
// one choices code. A second question code shares the functions of the first: QARI20 stands in the
// row of QARI11 and so gets QuestionArithmetic11 and AnswerArithmetic11. The same holds for QARI21
// with 12, QARI22 with 13 and QARI23 with 17, so a change to one of these functions reaches both
// codes.
Generators::Table Arithmetic() {
    // The array is constexpr at namespace scope, so it lives for the whole run and a table that
    // refers to it stays valid after the return. The unnamed namespace keeps this kRows apart from
    // the arrays of the same name in the other topics.
    return kRows;
}

} // namespace Year7and8Generators
