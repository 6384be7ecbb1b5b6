// The generators of this topic, one row per group of codes that share them.
#include "CoreRatio.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QRAP1 QRAP3 QRAP19 QRAP21", "CARAP1",
     {"CoreQuestion.QuestionRatioAndProportion1", &CoreQuestion::QuestionRatioAndProportion1},
     {"CoreMultipleChoiceAnswers.CreateAnswersRatioAndProportion1", &CoreMultipleChoiceAnswers::CreateAnswersRatioAndProportion1},
     {"CoreAnswer.AnswerRatioAndProportion1", &CoreAnswer::AnswerRatioAndProportion1}},
    {"QRAP2 QRAP20", "CARAP2 CARAP4",
     {"CoreQuestion.QuestionRatioAndProportion2", &CoreQuestion::QuestionRatioAndProportion2},
     {"CoreMultipleChoiceAnswers.CreateAnswersRatioAndProportion2", &CoreMultipleChoiceAnswers::CreateAnswersRatioAndProportion2},
     {"CoreAnswer.AnswerRatioAndProportion2", &CoreAnswer::AnswerRatioAndProportion2}},
};
// clang-format on

} // namespace

Generators::Table Ratio() {
    return kRows;
}

} // namespace CoreGenerators
