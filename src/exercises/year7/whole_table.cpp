// The generators of this topic, one row per group of codes that share them.
#include "Year7Whole.h"

#include "GenericChoices.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QWHO1", "CAWHO1",
     {"Year7Question.QuestionWhole1", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersWhole1", nullptr},
     {"Year7Answer.AnswerWhole1", nullptr}},
    {"QWHO2", "CAWHO2",
     {"Year7Question.QuestionWhole2", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersWhole2", nullptr},
     {"Year7Answer.AnswerWhole2", nullptr}},
    {"QWHO3", "CAWHO3",
     {"Year7Question.QuestionWhole3", nullptr},
     {"MultipleChoiceAnswers.CAAIA(y + z, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesCAWHO3},
     {"Year7Answer.AnswerWhole3", nullptr}},
    {"QWHO5", "CAWHO5",
     {"Year7Question.QuestionWhole5", nullptr},
     {"MultipleChoiceAnswers.CAAIA(y, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundY},
     {"Year7Answer.AnswerWhole5", nullptr}},
    {"QWHO11", "CAWHO11",
     {"Year7Question.QuestionWhole11", nullptr},
     {"MultipleChoiceAnswers.CAAIA(x, 5, 1, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesAroundXBy5},
     {"Year7Answer.AnswerWhole11", nullptr}},
};
// clang-format on

} // namespace

Generators::Table Whole() {
    return kRows;
}

} // namespace Year7Generators
