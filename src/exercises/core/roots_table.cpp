// The generators of this topic, one row per group of codes that share them.
#include "CoreRoots.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QROO1 QPTH10 QROO11 QPTH11", "CAROO1",
     {"CoreQuestion.QuestionRootsAndTheirApplications1", &CoreQuestion::QuestionRootsAndTheirApplications1},
     {"CoreMultipleChoiceAnswers.CreateAnswersRootsAndTheirApplication1", &CoreMultipleChoiceAnswers::CreateAnswersRootsAndTheirApplication1},
     {"CoreAnswer.AnswerRootsAndTheirApplications1", &CoreAnswer::AnswerRootsAndTheirApplications1}},
    {"QROO2 QPTH12", "CAROO2",
     {"CoreQuestion.QuestionRootsAndTheirApplications2", &CoreQuestion::QuestionRootsAndTheirApplications2},
     {"CoreMultipleChoiceAnswers.CreateAnswersRootsAndTheirApplication2", &CoreMultipleChoiceAnswers::CreateAnswersRootsAndTheirApplication2},
     {"CoreAnswer.AnswerRootsAndTheirApplications1", &CoreAnswer::AnswerRootsAndTheirApplications1}},
};
// clang-format on

} // namespace

Generators::Table Roots() {
    return kRows;
}

} // namespace CoreGenerators
