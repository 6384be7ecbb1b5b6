// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Polygons.h"

#include "GenericChoices.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPOL1 QGEO39", "CAPOL1",
     {"Year7and8Question.QuestionPol1", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPol1", &Year7and8MultipleChoiceAnswers::CreateAnswersPol1},
     {"Year7and8Answer.AnswerPol1", nullptr}},
    {"QPOL2 QGEO40", "CAPOL2",
     {"Year7and8Question.QuestionPol2", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPol2", nullptr},
     {"Year7and8Answer.AnswerPol2", nullptr}},
    {"QPOL4 QGEO41", "",
     {"Year7and8Question.QuestionPol4", nullptr},
     {},
     {"Year7and8Answer.AnswerPol4", nullptr}},
    {"QPOL5 QGEO42", "CAPOL5",
     {"Year7and8Question.QuestionPol5", nullptr},
     {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundXBy1},
     {"Year7and8Answer.AnswerPol5", nullptr}},
    {"QPOL8 QGEO43", "CAPOL8",
     {"Year7and8Question.QuestionPol8", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPol8", nullptr},
     {"Year7and8Answer.AnswerPol8", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Polygons() {
    return kRows;
}

} // namespace Year7and8Generators
