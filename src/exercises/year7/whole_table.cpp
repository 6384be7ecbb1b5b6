// The generators of this topic, one row per group of codes that share them.
#include "Year7Whole.h"

#include "GenericChoices.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QWHO1", "CAWHO1",
     {"Year7Question.QuestionWhole1", &Year7Question::QuestionWhole1},
     {"Year7MultipleChoiceAnswers.CreateAnswersWhole1", &Year7MultipleChoiceAnswers::CreateAnswersWhole1},
     {"Year7Answer.AnswerWhole1", &Year7Answer::AnswerWhole1}},
    {"QWHO2", "CAWHO2",
     {"Year7Question.QuestionWhole2", &Year7Question::QuestionWhole2},
     {"Year7MultipleChoiceAnswers.CreateAnswersWhole2", &Year7MultipleChoiceAnswers::CreateAnswersWhole2},
     {"Year7Answer.AnswerWhole2", &Year7Answer::AnswerWhole2}},
    {"QWHO3", "CAWHO3",
     {"Year7Question.QuestionWhole3", &Year7Question::QuestionWhole3},
     {"MultipleChoiceAnswers.CAAIA(y + z, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesCAWHO3},
     {"Year7Answer.AnswerWhole3", &Year7Answer::AnswerWhole3}},
    {"QWHO5", "CAWHO5",
     {"Year7Question.QuestionWhole5", &Year7Question::QuestionWhole5},
     {"MultipleChoiceAnswers.CAAIA(y, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundY},
     {"Year7Answer.AnswerWhole5", &Year7Answer::AnswerWhole5}},
    {"QWHO11", "CAWHO11",
     {"Year7Question.QuestionWhole11", &Year7Question::QuestionWhole11},
     {"MultipleChoiceAnswers.CAAIA(x, 5, 1, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesAroundXBy5},
     {"Year7Answer.AnswerWhole11", &Year7Answer::AnswerWhole11}},
};
// clang-format on

} // namespace

// Gives access to five rows, all with a question, a choices and an answer generator. The choices
// for QWHO3, QWHO5 and QWHO11 come from GenericChoices, and their text describes a call instead of
// naming the function, so the text cannot be used to find the function by name. The codes jump
// from 5 to 11, which puts QWHO11 at index 4; rows are told apart by code, not by position.
Generators::Table Whole() {
    return kRows;
}

} // namespace Year7Generators
