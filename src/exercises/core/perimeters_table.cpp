// The generators of this topic, one row per group of codes that share them.
#include "CorePerimeters.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPER1", "CAP1",
     {"CoreQuestion.QuestionPerimeters1", &CoreQuestion::QuestionPerimeters1},
     {"CoreMultipleChoiceAnswers.CreateAnswersPerimeters1", &CoreMultipleChoiceAnswers::CreateAnswersPerimeters1},
     {"CoreAnswer.AnswerPerimeters1", &CoreAnswer::AnswerPerimeters1}},
    {"QPER2", "CAP2",
     {"CoreQuestion.QuestionPerimeters2", &CoreQuestion::QuestionPerimeters2},
     {"CoreMultipleChoiceAnswers.CreateAnswersPerimeters2", &CoreMultipleChoiceAnswers::CreateAnswersPerimeters2},
     {"CoreAnswer.AnswerPerimeters2", &CoreAnswer::AnswerPerimeters2}},
    {"QPER3", "CAP3",
     {"CoreQuestion.QuestionPerimeters3", &CoreQuestion::QuestionPerimeters3},
     {"CoreMultipleChoiceAnswers.CreateAnswersPerimeters3", &CoreMultipleChoiceAnswers::CreateAnswersPerimeters3},
     {"CoreAnswer.AnswerPerimeters3", &CoreAnswer::AnswerPerimeters3}},
};
// clang-format on

} // namespace

Generators::Table Perimeters() {
    return kRows;
}

} // namespace CoreGenerators
