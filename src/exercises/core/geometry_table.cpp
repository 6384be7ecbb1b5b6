// The generators of this topic, one row per group of codes that share them.
#include "CoreGeometry.h"

#include "GenericChoices.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QGEO1 QPOL3", "CAG1",
     {"CoreQuestion.QuestionGeometry1", &CoreQuestion::QuestionGeometry1},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry1", &CoreMultipleChoiceAnswers::CreateAnswersGeometry1},
     {"CoreAnswer.AnswerGeometry1", &CoreAnswer::AnswerGeometry1}},
    {"QGEO3 QPOL7", "CAG3 CAFUR4",
     {"CoreQuestion.QuestionGeometry3", &CoreQuestion::QuestionGeometry3},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry3", &CoreMultipleChoiceAnswers::CreateAnswersGeometry3},
     {"CoreAnswer.AnswerGeometry3", &CoreAnswer::AnswerGeometry3}},
    {"QGEO5 QPOL6", "CAG5",
     {"CoreQuestion.QuestionGeometry5", &CoreQuestion::QuestionGeometry5},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry5", &CoreMultipleChoiceAnswers::CreateAnswersGeometry5},
     {"CoreAnswer.AnswerGeometry5", &CoreAnswer::AnswerGeometry5}},
    {"QGEO14 QPOL10", "CAG14",
     {"CoreQuestion.QuestionGeometry14", &CoreQuestion::QuestionGeometry14},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry14", &CoreMultipleChoiceAnswers::CreateAnswersGeometry14},
     {"CoreAnswer.AnswerGeometry14", &CoreAnswer::AnswerGeometry14}},
    {"QGEO15 QPOL11 QGEO44", "CAG15",
     {"CoreQuestion.QuestionGeometry15", &CoreQuestion::QuestionGeometry15},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry15", &CoreMultipleChoiceAnswers::CreateAnswersGeometry15},
     {"CoreAnswer.AnswerGeometry15", &CoreAnswer::AnswerGeometry15}},
    {"QGEO21 QPOL9", "CAG21",
     {"CoreQuestion.QuestionGeometry21", &CoreQuestion::QuestionGeometry21},
     {"MultipleChoiceAnswers.CAAIA(x, 10, 1, 1, 0, no bound), CheckThenStr", &GenericChoices::ChoicesCAG21},
     {"CoreAnswer.AnswerGeometry21", &CoreAnswer::AnswerGeometry21}},
    {"QGEO22 QGEO29 QGEO30 QGEO32", "CAG22",
     {"CoreQuestion.QuestionGeometry22", &CoreQuestion::QuestionGeometry22},
     {"CoreMultipleChoiceAnswers.CreateAnswersGeometry22", &CoreMultipleChoiceAnswers::CreateAnswersGeometry22},
     {"CoreAnswer.AnswerGeometry22", &CoreAnswer::AnswerGeometry22}},
};
// clang-format on

} // namespace

// Hands out the rows above as the geometry topic's table. A row ties its question codes and choice
// codes to three label and function pairs, in the order question, choices, worked solution. Codes
// in one string are split by spaces and share the row, so QGEO22, QGEO29, QGEO30 and QGEO32 all
// lead to QuestionGeometry22 and AnswerGeometry22, and a change to either reaches all four. The
// CAG21 row takes its choices from GenericChoices, which is why that header is included here.
Generators::Table Geometry() {
    // The array sits at namespace scope and so lives as long as the program, which keeps the
    // result valid even where it only refers to the rows. Its bound comes from the initialiser, so
    // a new row needs no count changed.
    return kRows;
}

} // namespace CoreGenerators
