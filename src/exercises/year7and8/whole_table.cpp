// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Whole.h"

#include "GenericChoices.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QWHO4", "CAWHO4",
     {"Year7and8Question.QuestionWhole4", &Year7and8Question::QuestionWhole4},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole4", &Year7and8MultipleChoiceAnswers::CreateAnswersWhole4},
     {"Year7and8Answer.AnswerWhole4", &Year7and8Answer::AnswerWhole4}},
    {"QWHO6", "CAWHO6",
     {"Year7and8Question.QuestionWhole6", &Year7and8Question::QuestionWhole6},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole6", &Year7and8MultipleChoiceAnswers::CreateAnswersWhole6},
     {"Year7and8Answer.AnswerWhole6", &Year7and8Answer::AnswerWhole6}},
    {"QWHO7 QINT8", "CAWHO7",
     {"Year7and8Question.QuestionWhole7", &Year7and8Question::QuestionWhole7},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole7", &Year7and8MultipleChoiceAnswers::CreateAnswersWhole7},
     {"Year7and8Answer.AnswerWhole7", &Year7and8Answer::AnswerWhole7}},
    {"QWHO8 QWHO9", "CAWHO8",
     {"Year7and8Question.QuestionWhole8", &Year7and8Question::QuestionWhole8},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole8", &Year7and8MultipleChoiceAnswers::CreateAnswersWhole8},
     {"Year7and8Answer.AnswerWhole8", &Year7and8Answer::AnswerWhole8}},
    {"QWHO10", "CAWHO10",
     {"Year7and8Question.QuestionWhole8", &Year7and8Question::QuestionWhole8},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole10", &Year7and8MultipleChoiceAnswers::CreateAnswersWhole10},
     {"Year7and8Answer.AnswerWhole10", &Year7and8Answer::AnswerWhole10}},
    {"QWHO12 QINT11", "CAWHO12",
     {"Year7and8Question.QuestionWhole12", &Year7and8Question::QuestionWhole12},
     {"MultipleChoiceAnswers.CAAIA(y, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundY},
     {"Year7and8Answer.AnswerWhole12", &Year7and8Answer::AnswerWhole12}},
    {"QWHO13", "CAWHO13",
     {"Year7and8Question.QuestionWhole13", &Year7and8Question::QuestionWhole13},
     {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundXBy1},
     {"Year7and8Answer.AnswerWhole13", &Year7and8Answer::AnswerWhole13}},
    {"QWHO14", "CAWHO14",
     {"Year7and8Question.QuestionWhole14", &Year7and8Question::QuestionWhole14},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole14", &Year7and8MultipleChoiceAnswers::CreateAnswersWhole14},
     {"Year7and8Answer.AnswerWhole14", &Year7and8Answer::AnswerWhole14}},
    {"QWHO15", "CAWHO15",
     {"Year7and8Question.QuestionWhole15", &Year7and8Question::QuestionWhole15},
     {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesAroundXBy1},
     {"Year7and8Answer.AnswerWhole14", &Year7and8Answer::AnswerWhole14}},
    {"QWHO16", "CAWHO16",
     {"Year7and8Question.QuestionWhole16", &Year7and8Question::QuestionWhole16},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole16", &Year7and8MultipleChoiceAnswers::CreateAnswersWhole16},
     {"Year7and8Answer.AnswerWhole16", &Year7and8Answer::AnswerWhole16}},
    {"QWHO17", "CAWHO17",
     {"Year7and8Question.QuestionWhole17", &Year7and8Question::QuestionWhole17},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole17", &Year7and8MultipleChoiceAnswers::CreateAnswersWhole17},
     {"Year7and8Answer.AnswerWhole17", &Year7and8Answer::AnswerWhole17}},
    {"", "CAWHO9",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole9", &Year7and8MultipleChoiceAnswers::CreateAnswersWhole9},
     {}},
};
// clang-format on

} // namespace

// Several rows share functions across different numbers. QWHO8, QWHO9 and QWHO10 all ask through
// QuestionWhole8, but QWHO10 has a row of its own because its choices and answer functions differ.
// QWHO15 is answered by AnswerWhole14, like QWHO14, and shares ChoicesAroundXBy1 with QWHO13.
// QWHO7 and QWHO12 also carry a QINT code, 8 and 11, which leads to the same functions.
Generators::Table Whole() {
    // The last row holds just the choices function for CAWHO9; its question code, question entry
    // and answer entry are empty. QWHO9 itself stands in the row of QWHO8, whose choices code is
    // CAWHO8, so looking up by question code and looking up by choices code give different choices
    // functions for number 9. Both kinds of lookup have to treat an empty code as no code at all.
    // The choices of QWHO12 are built around y, as its label says, while those of QWHO13 and
    // QWHO15 are built around x.
    return kRows;
}

} // namespace Year7and8Generators
