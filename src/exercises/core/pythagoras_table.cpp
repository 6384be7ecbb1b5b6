// The generators of this topic, one row per group of codes that share them.
#include "CorePythagoras.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QGEO25 QPOL12 QGEO45", "CAG25",
     {"CoreQuestion.QuestionGeometry25", &CoreQuestion::QuestionGeometry25},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry25", &CoreMultipleChoiceAnswers::CreateAnswersGeometry25},
     {"CoreAnswer.AnswerGeometry25", &CoreAnswer::AnswerGeometry25}},
    {"", "CAPT1",
     {},
     {"CoreMultipleChoiceAnswers.CreateAnswersPythag1(u, UF.UnitString(t))", &CoreMultipleChoiceAnswers::CreateAnswersPythag1Drawn},
     {}},
};
// clang-format on

} // namespace

Generators::Table Pythagoras() {
    return kRows;
}

} // namespace CoreGenerators
