// The generators of this topic, one row per group of codes that share them.
#include "CoreIndices.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QIND1 QROO13 QROO17 QIND29", "CAI1",
     {"CoreQuestion.QuestionIndices1", &CoreQuestion::QuestionIndices1},
     {"CoreMultipleChoiceAnswers.CreateAnswersIndices1(z, AP6)", &CoreMultipleChoiceAnswers::ChoicesCAI1},
     {"CoreAnswer.AnswerIndices1", &CoreAnswer::AnswerIndices1}},
    {"QIND2 QROO19 QIND31", "CAI2",
     {"CoreQuestion.QuestionIndices2", &CoreQuestion::QuestionIndices2},
     {"CoreMultipleChoiceAnswers.CreateAnswersIndices2", &CoreMultipleChoiceAnswers::CreateAnswersIndices2},
     {"CoreAnswer.AnswerIndices2", &CoreAnswer::AnswerIndices2}},
    {"QIND19 QROO25", "CAI19",
     {"CoreQuestion.QuestionIndices19", &CoreQuestion::QuestionIndices19},
     {"CoreMultipleChoiceAnswers.CreateAnswersIndices19", &CoreMultipleChoiceAnswers::CreateAnswersIndices19},
     {"CoreAnswer.AnswerIndices19", &CoreAnswer::AnswerIndices19}},
    {"QIND21 QROO26", "CAI21",
     {"CoreQuestion.QuestionIndices21", &CoreQuestion::QuestionIndices21},
     {"CoreMultipleChoiceAnswers.CreateAnswersIndices21", &CoreMultipleChoiceAnswers::CreateAnswersIndices21},
     {"CoreAnswer.AnswerIndices21", &CoreAnswer::AnswerIndices21}},
};
// clang-format on

} // namespace

// Returns the indices rows, where a question code from one family can share its generators with
// codes of another: QROO13 and QROO17 run the same question and solution as QIND1. The CAI1 label
// spells out the arguments z and AP6, and its pointer names ChoicesCAI1 instead of
// CreateAnswersIndices1.
Generators::Table Indices() {
    // The unnamed namespace keeps this kRows apart from the arrays of the same name in the other
    // topic tables.
    return kRows;
}

} // namespace CoreGenerators
