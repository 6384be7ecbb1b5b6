// The generators of this topic, one row per group of codes that share them.
#include "Year7Roots.h"

#include "GenericChoices.h"
#include "Year7Powers.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QROO12", "",
     {"Year7Question.QuestionRoots12", &Year7Question::QuestionRoots12},
     {},
     {"Year7Answer.AnswerRoots12", &Year7Answer::AnswerRoots12}},
    {"QROO14", "CAROO14",
     {"Year7Question.QuestionRoots14", &Year7Question::QuestionRoots14},
     {"Year7MultipleChoiceAnswers.CreateAnswersRoots14", &Year7MultipleChoiceAnswers::CreateAnswersRoots14},
     {"Year7Answer.AnswerRoots14", &Year7Answer::AnswerRoots14}},
    {"QROO16", "CAROO16",
     {"Year7Question.QuestionRoots16", &Year7Question::QuestionRoots16},
     {"MultipleChoiceAnswers.CAAIA(x, 5, 1, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesAroundXBy5},
     {"Year7Answer.AnswerRoots16", &Year7Answer::AnswerRoots16}},
    {"QROO20", "CAROO20",
     {"Year7Question.QuestionRoots20", &Year7Question::QuestionRoots20},
     {"MultipleChoiceAnswers.CAAIA(x, 5, 1, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesAroundXBy5},
     {"Year7Answer.AnswerRoots20", &Year7Answer::AnswerRoots20}},
    {"QROO21 QROO22", "CAROO21",
     {"Year7Question.QuestionRoots21", &Year7Question::QuestionRoots21},
     {"Year7MultipleChoiceAnswers.CreateAnswersRoots21", &Year7MultipleChoiceAnswers::CreateAnswersRoots21},
     {"Year7Answer.AnswerRoots21", &Year7Answer::AnswerRoots21}},
};
// clang-format on

} // namespace

// Gives access to five rows. The last lists two question codes in one string, separated by a
// space, so QROO21 and QROO22 share one question, one choices and one answer generator, and a
// lookup has to match whole words within the string. QROO16 and QROO20 have their own questions
// and answers but point to the same choices function, ChoicesAroundXBy5. QROO12 has no choices
// generator.
Generators::Table Roots() {
    return kRows;
}

} // namespace Year7Generators
