// The generators of this topic, one row per group of codes that share them.
#include "CoreDistributive.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QTDL1 QTDL44 QTDL45", "CATDL1",
     {"CoreQuestion.QuestionTheDistributiveLaw1", &CoreQuestion::QuestionTheDistributiveLaw1},
     {"CoreMultipleChoiceAnswers.CreateAnswersTheDistributiveLaw1", &CoreMultipleChoiceAnswers::CreateAnswersTheDistributiveLaw1},
     {"CoreAnswer.AnswerTheDistributiveLaw1", &CoreAnswer::AnswerTheDistributiveLaw1}},
    {"QTDL4", "CATDL4",
     {"CoreQuestion.QuestionTheDistributiveLaw4", &CoreQuestion::QuestionTheDistributiveLaw4},
     {"CoreMultipleChoiceAnswers.CreateAnswersTheDistributiveLaw4", &CoreMultipleChoiceAnswers::CreateAnswersTheDistributiveLaw4},
     {"CoreAnswer.AnswerTheDistributiveLaw4", &CoreAnswer::AnswerTheDistributiveLaw4}},
};
// clang-format on

} // namespace

Generators::Table Distributive() {
    return kRows;
}

} // namespace CoreGenerators
