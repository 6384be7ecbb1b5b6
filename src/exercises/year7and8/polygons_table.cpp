// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Angles.h"
#include "Year7and8Polygons.h"

#include "GenericChoices.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPOL1 QGEO39", "CAPOL1",
     {"Year7and8Question.QuestionPol1", &Year7and8Question::QuestionPol1},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPol1", &Year7and8MultipleChoiceAnswers::CreateAnswersPol1},
     {"Year7and8Answer.AnswerPol1", &Year7and8Answer::AnswerPol1}},
    {"QPOL2 QGEO40", "CAPOL2",
     {"Year7and8Question.QuestionPol2", &Year7and8Question::QuestionPol2},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPol2", &Year7and8MultipleChoiceAnswers::CreateAnswersPol2},
     {"Year7and8Answer.AnswerPol2", &Year7and8Answer::AnswerPol2}},
    {"QPOL4 QGEO41", "",
     {"Year7and8Question.QuestionPol4", &Year7and8Question::QuestionPol4},
     {},
     {"Year7and8Answer.AnswerPol4", &Year7and8Answer::AnswerPol4}},
    {"QPOL5 QGEO42", "CAPOL5",
     {"Year7and8Question.QuestionPol5", &Year7and8Question::QuestionPol5},
     {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundXBy1},
     {"Year7and8Answer.AnswerPol5", &Year7and8Answer::AnswerPol5}},
    {"QPOL8 QGEO43", "CAPOL8",
     {"Year7and8Question.QuestionPol8", &Year7and8Question::QuestionPol8},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPol8", &Year7and8MultipleChoiceAnswers::CreateAnswersPol8},
     {"Year7and8Answer.AnswerPol8", &Year7and8Answer::AnswerPol8}},
};
// clang-format on

} // namespace

// Each row pairs a QPOL code with a QGEO code for the same exercise, such as QPOL5 with QGEO42,
// and both get the same functions. QPOL4 with QGEO41 has no choices, so both its choices code and
// its choices entry are empty.
Generators::Table Polygons() {
    // QPOL5 takes its choices from ChoicesAroundXBy1, a GenericChoices function that rows of the
    // whole-number table also use. A change made there for this exercise would alter the choices
    // of those rows as well.
    return kRows;
}

} // namespace Year7and8Generators
