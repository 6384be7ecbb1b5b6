// The generators of this topic, one row per group of codes that share them.
#include "CorePerimeters.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPER1", "CAP1",
     {"CoreQuestion.QuestionPerimeters1", nullptr},
     {"CoreMultipleChoiceAnswers.CreateAnswersPerimeters1", nullptr},
     {"CoreAnswer.AnswerPerimeters1", nullptr}},
    {"QPER2", "CAP2",
     {"CoreQuestion.QuestionPerimeters2", nullptr},
     {"CoreMultipleChoiceAnswers.CreateAnswersPerimeters2", nullptr},
     {"CoreAnswer.AnswerPerimeters2", nullptr}},
    {"QPER3", "CAP3",
     {"CoreQuestion.QuestionPerimeters3", nullptr},
     {"CoreMultipleChoiceAnswers.CreateAnswersPerimeters3", nullptr},
     {"CoreAnswer.AnswerPerimeters3", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Perimeters() {
    return kRows;
}

} // namespace CoreGenerators
