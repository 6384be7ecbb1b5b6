// The generators of this topic, one row per group of codes that share them.
#include "CoreVolumes.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QVOL2 QPER49", "CAV2",
     {"CoreQuestion.QuestionVolumes2", &CoreQuestion::QuestionVolumes2},
     {"CoreMultipleChoiceAnswers.CreateAnswersVolumes2", &CoreMultipleChoiceAnswers::CreateAnswersVolumes2},
     {"CoreAnswer.AnswerVolumes2", &CoreAnswer::AnswerVolumes2}},
};
// clang-format on

} // namespace

Generators::Table Volumes() {
    return kRows;
}

} // namespace CoreGenerators
