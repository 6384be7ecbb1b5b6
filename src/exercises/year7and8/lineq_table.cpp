// The generators of this topic, one row per group of codes that share them.
#include "Year7and8LinEq.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QFDE24", "CAFDE24",
     {"Year7and8Question.QuestionLinEq24", &Year7and8Question::QuestionLinEq24},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq24", &Year7and8MultipleChoiceAnswers::CreateAnswersLinEq24},
     {"Year7and8Answer.AnswerLinEq24", &Year7and8Answer::AnswerLinEq24}},
    {"QFDE25", "CAFDE25",
     {"Year7and8Question.QuestionLinEq25", &Year7and8Question::QuestionLinEq25},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq25", &Year7and8MultipleChoiceAnswers::CreateAnswersLinEq25},
     {"Year7and8Answer.AnswerLinEq25", &Year7and8Answer::AnswerLinEq25}},
    {"QFDE26", "CAFDE26",
     {"Year7and8Question.QuestionLinEq26", &Year7and8Question::QuestionLinEq26},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq26", &Year7and8MultipleChoiceAnswers::CreateAnswersLinEq26},
     {"Year7and8Answer.AnswerLinEq26", &Year7and8Answer::AnswerLinEq26}},
    {"QFDE27", "CAFDE27",
     {"Year7and8Question.QuestionLinEq27", &Year7and8Question::QuestionLinEq27},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq27", &Year7and8MultipleChoiceAnswers::CreateAnswersLinEq27},
     {"Year7and8Answer.AnswerLinEq27", &Year7and8Answer::AnswerLinEq27}},
    {"QFDE32", "",
     {"Year7and8Question.QuestionLinEq32", &Year7and8Question::QuestionLinEq32},
     {},
     {"Year7and8Answer.AnswerLinEq32", &Year7and8Answer::AnswerLinEq32}},
    {"QFDE33", "CAFDE33",
     {"Year7and8Question.QuestionLinEq33", &Year7and8Question::QuestionLinEq33},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq33", &Year7and8MultipleChoiceAnswers::CreateAnswersLinEq33},
     {"Year7and8Answer.AnswerLinEq33", &Year7and8Answer::AnswerLinEq33}},
    {"", "CAFDE28",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq28", &Year7and8MultipleChoiceAnswers::CreateAnswersLinEq28},
     {}},
    {"", "CAFDE29",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq29", &Year7and8MultipleChoiceAnswers::CreateAnswersLinEq29},
     {}},
};
// clang-format on

} // namespace

// Rows here come in three shapes. Five rows have a question, choices and an answer; QFDE32 has a
// question and an answer but no choices, so its choices code is empty too. The last two rows,
// CAFDE28 and CAFDE29, hold only a choices function, with an empty question code and empty
// question and answer entries. Code that walks these rows must therefore check an entry before
// calling it.
Generators::Table LinEq() {
    // In the rows with a question code, the number in the code is also the number in the function
    // names, as in QFDE24 with QuestionLinEq24. The table does not rely on this: the link is made
    // by the pointer in the row alone.
    return kRows;
}

} // namespace Year7and8Generators
