// The generators of this topic, one row per group of codes that share them.
#include "CoreLinEq.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QFDE1 QFDE2 QFDE28", "CAEIA1",
     {"CoreQuestion.QuestionLinEq1", &CoreQuestion::QuestionLinEq1},
     {"CoreMultipleChoiceAnswers.CreateAnswersLinEq1", &CoreMultipleChoiceAnswers::CreateAnswersLinEq1},
     {"CoreAnswer.AnswerLinEq1", &CoreAnswer::AnswerLinEq1}},
    {"QFDE3 QFDE17 QFDE29", "CAEIS1",
     {"CoreQuestion.QuestionLinEq2", &CoreQuestion::QuestionLinEq2},
     {"CoreMultipleChoiceAnswers.CreateAnswersLinEq2", &CoreMultipleChoiceAnswers::CreateAnswersLinEq2},
     {"CoreAnswer.AnswerLinEq1", &CoreAnswer::AnswerLinEq1}},
    {"QFDE4 QFDE18 QFDE30", "CAEIM1 CAEITOMO1 CAEITOMO2 CAEIWTVAT1",
     {"CoreQuestion.QuestionLinEq4", &CoreQuestion::QuestionLinEq4},
     {"CoreMultipleChoiceAnswers.CreateAnswersLinEq4", &CoreMultipleChoiceAnswers::CreateAnswersLinEq4},
     {"CoreAnswer.AnswerLinEq4", &CoreAnswer::AnswerLinEq4}},
    {"QFDE5 QFDE21 QFDE31", "CAEID1",
     {"CoreQuestion.QuestionEquationsInvolvingDivision1", &CoreQuestion::QuestionEquationsInvolvingDivision1},
     {"CoreMultipleChoiceAnswers.CreateAnswersEquationsInvolvingDivision1", &CoreMultipleChoiceAnswers::CreateAnswersEquationsInvolvingDivision1},
     {"CoreAnswer.AnswerEquationsInvolvingDivision1", &CoreAnswer::AnswerEquationsInvolvingDivision1}},
    {"QFDE34", "",
     {},
     {},
     {"CoreAnswer.AnswerLinEq1", &CoreAnswer::AnswerLinEq1}},
};
// clang-format on

} // namespace

// Returns the linear equation rows, in which a generator may appear more than once. AnswerLinEq1
// solves the rows of QFDE1, QFDE3 and QFDE34, so an edit to it changes the solutions of seven
// question codes, though the first two rows differ in question and choices.
Generators::Table LinEq() {
    // The QFDE34 row goes out with an empty choice code and empty braces for question and choices,
    // so only its solution entry names a function.
    return kRows;
}

} // namespace CoreGenerators
