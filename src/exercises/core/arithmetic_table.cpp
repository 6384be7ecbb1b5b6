// The generators of this topic, one row per group of codes that share them.
#include "CoreArithmetic.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QARI1 QFAC40 QTDL51", "CAA1",
     {"CoreQuestion.QuestionArithmetic1", &CoreQuestion::QuestionArithmetic1},
     {"CoreMultipleChoiceAnswers.CreateAnswersArithmetic1", &CoreMultipleChoiceAnswers::CreateAnswersArithmetic1},
     {"CoreAnswer.AnswerArithmetic1", &CoreAnswer::AnswerArithmetic1}},
    {"QROO8 QPTH15 QROO9 QPTH16 QROO15", "CAA2",
     {"CoreQuestion.QuestionArithmetic2", &CoreQuestion::QuestionArithmetic2},
     {"CoreMultipleChoiceAnswers.CreateAnswersArithmetic2", &CoreMultipleChoiceAnswers::CreateAnswersArithmetic2},
     {"CoreAnswer.AnswerArithmetic2", &CoreAnswer::AnswerArithmetic2}},
    {"QARI5 QFAC43 QWHO24", "CAA5",
     {"CoreQuestion.QuestionArithmetic5", &CoreQuestion::QuestionArithmetic5},
     {"CoreMultipleChoiceAnswers.CreateAnswersArithmetic5", &CoreMultipleChoiceAnswers::CreateAnswersArithmetic5},
     {"CoreAnswer.AnswerArithmetic5", &CoreAnswer::AnswerArithmetic5}},
    {"QARI6 QFAC44 QWHO25", "CAA6",
     {"CoreQuestion.QuestionArithmetic6", &CoreQuestion::QuestionArithmetic6},
     {"CoreMultipleChoiceAnswers.CreateAnswersArithmetic6", &CoreMultipleChoiceAnswers::CreateAnswersArithmetic6},
     {"CoreAnswer.AnswerArithmetic6", &CoreAnswer::AnswerArithmetic6}},
};
// clang-format on

} // namespace

// The only way to reach the rows from outside, since kRows sits in an unnamed namespace; that
// internal linkage also lets the areas table use the same array name inside CoreGenerators without
// a clash. No code stands in two of the rows here, so a code picks out one row at most.
Generators::Table Arithmetic() {
    // The array converts to the Table on return, so a row added above needs no count changed here.
    // It has static storage, so the rows and the function addresses in them stay valid after the
    // call.
    return kRows;
}

} // namespace CoreGenerators
