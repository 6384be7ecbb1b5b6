// The generators of this topic, one row per group of codes that share them.
#include "Year7Roots.h"

#include "GenericChoices.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QROO12", "",
     {"Year7Question.QuestionRoots12", nullptr},
     {},
     {"Year7Answer.AnswerRoots12", nullptr}},
    {"QROO14", "CAROO14",
     {"Year7Question.QuestionRoots14", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersRoots14", nullptr},
     {"Year7Answer.AnswerRoots14", nullptr}},
    {"QROO16", "CAROO16",
     {"Year7Question.QuestionRoots16", nullptr},
     {"MultipleChoiceAnswers.CAAIA(x, 5, 1, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesAroundXBy5},
     {"Year7Answer.AnswerRoots16", nullptr}},
    {"QROO20", "CAROO20",
     {"Year7Question.QuestionRoots20", nullptr},
     {"MultipleChoiceAnswers.CAAIA(x, 5, 1, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesAroundXBy5},
     {"Year7Answer.AnswerRoots20", nullptr}},
    {"QROO21 QROO22", "CAROO21",
     {"Year7Question.QuestionRoots21", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersRoots21", nullptr},
     {"Year7Answer.AnswerRoots21", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Roots() {
    return kRows;
}

} // namespace Year7Generators
