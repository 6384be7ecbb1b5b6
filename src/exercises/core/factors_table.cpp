// The generators of this topic, one row per group of codes that share them.
#include "CoreFactors.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QFAC41 QWHO22 QTDL53", "CAF41",
     {"CoreQuestion.QuestionFactors41", &CoreQuestion::QuestionFactors41},
     {"CoreMultipleChoiceAnswers.CreateAnswersFactors41", &CoreMultipleChoiceAnswers::CreateAnswersFactors41},
     {"CoreAnswer.AnswerFactors41", &CoreAnswer::AnswerFactors41}},
    {"", "CAF1 CAF42",
     {},
     {"CoreMultipleChoiceAnswers.CreateAnswersFactors1", &CoreMultipleChoiceAnswers::CreateAnswersFactors1},
     {}},
};
// clang-format on

} // namespace

Generators::Table Factors() {
    return kRows;
}

} // namespace CoreGenerators
