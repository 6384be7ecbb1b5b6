// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Whole.h"

#include "GenericChoices.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QWHO4", "CAWHO4",
     {"Year7and8Question.QuestionWhole4", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole4", nullptr},
     {"Year7and8Answer.AnswerWhole4", nullptr}},
    {"QWHO6", "CAWHO6",
     {"Year7and8Question.QuestionWhole6", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole6", nullptr},
     {"Year7and8Answer.AnswerWhole6", nullptr}},
    {"QWHO7 QINT8", "CAWHO7",
     {"Year7and8Question.QuestionWhole7", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole7", nullptr},
     {"Year7and8Answer.AnswerWhole7", nullptr}},
    {"QWHO8 QWHO9", "CAWHO8",
     {"Year7and8Question.QuestionWhole8", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole8", nullptr},
     {"Year7and8Answer.AnswerWhole8", nullptr}},
    {"QWHO10", "CAWHO10",
     {"Year7and8Question.QuestionWhole8", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole10", nullptr},
     {"Year7and8Answer.AnswerWhole10", nullptr}},
    {"QWHO12 QINT11", "CAWHO12",
     {"Year7and8Question.QuestionWhole12", nullptr},
     {"MultipleChoiceAnswers.CAAIA(y, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundY},
     {"Year7and8Answer.AnswerWhole12", nullptr}},
    {"QWHO13", "CAWHO13",
     {"Year7and8Question.QuestionWhole13", nullptr},
     {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundXBy1},
     {"Year7and8Answer.AnswerWhole13", nullptr}},
    {"QWHO14", "CAWHO14",
     {"Year7and8Question.QuestionWhole14", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole14", nullptr},
     {"Year7and8Answer.AnswerWhole14", nullptr}},
    {"QWHO15", "CAWHO15",
     {"Year7and8Question.QuestionWhole15", nullptr},
     {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundXBy1},
     {"Year7and8Answer.AnswerWhole14", nullptr}},
    {"QWHO16", "CAWHO16",
     {"Year7and8Question.QuestionWhole16", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole16", nullptr},
     {"Year7and8Answer.AnswerWhole16", nullptr}},
    {"QWHO17", "CAWHO17",
     {"Year7and8Question.QuestionWhole17", nullptr},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole17", nullptr},
     {"Year7and8Answer.AnswerWhole17", nullptr}},
    {"", "CAWHO9",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole9", nullptr},
     {}},
};
// clang-format on

} // namespace

Generators::Table Whole() {
    return kRows;
}

} // namespace Year7and8Generators
