// The generators of this topic, one row per group of codes that share them.
#include "Year7and8IndexForm.h"
#include "Year7and8Roots.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QROO18 QIND30", "CAROO18",
     {"Year7and8Question.QuestionRoots18", &Year7and8Question::QuestionRoots18},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersRoots18", &Year7and8MultipleChoiceAnswers::CreateAnswersRoots18},
     {"Year7and8Answer.AnswerRoots18", &Year7and8Answer::AnswerRoots18}},
    {"QROO23 QIND32 QROO24 QIND33", "CAROO23",
     {"Year7and8Question.QuestionRoots23", &Year7and8Question::QuestionRoots23},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersRoots23", &Year7and8MultipleChoiceAnswers::CreateAnswersRoots23},
     {"Year7and8Answer.AnswerRoots23", &Year7and8Answer::AnswerRoots23}},
    {"", "CAROO24",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersRoots24", &Year7and8MultipleChoiceAnswers::CreateAnswersRoots24},
     {}},
};
// clang-format on

} // namespace

Generators::Table Roots() {
    return kRows;
}

} // namespace Year7and8Generators
