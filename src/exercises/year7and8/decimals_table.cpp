// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Decimals.h"

#include "GenericChoices.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QDEC7 QARI24", "CADEC7",
     {"Year7and8Question.QuestionDec7", &Year7and8Question::QuestionDec7},
     {"MultipleChoiceAnswers.CAAIA(x, 0.1, 0, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesCADEC7},
     {"Year7and8Answer.AnswerDec7", &Year7and8Answer::AnswerDec7}},
    {"QDEC8 QARI25", "CADEC8",
     {"Year7and8Question.QuestionDec8", &Year7and8Question::QuestionDec8},
     {"MultipleChoiceAnswers.CAAIA(x, 0.5, 0, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesAroundXByHalf},
     {"Year7and8Answer.AnswerDec8", &Year7and8Answer::AnswerDec8}},
    {"QDEC9 QARI26", "CADEC9",
     {"Year7and8Question.QuestionDec9", &Year7and8Question::QuestionDec9},
     {"MultipleChoiceAnswers.CAAIA(x, 0.5, 0, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesAroundXByHalf},
     {"Year7and8Answer.AnswerDec9", &Year7and8Answer::AnswerDec9}},
    {"QDEC14 QARI27", "CADEC14",
     {"Year7and8Question.QuestionDec14", &Year7and8Question::QuestionDec14},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersDec14", &Year7and8MultipleChoiceAnswers::CreateAnswersDec14},
     {"Year7and8Answer.AnswerDec14", &Year7and8Answer::AnswerDec14}},
    {"QDEC15 QARI28", "CADEC15",
     {"Year7and8Question.QuestionDec15", &Year7and8Question::QuestionDec15},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersDec15", &Year7and8MultipleChoiceAnswers::CreateAnswersDec15},
     {"Year7and8Answer.AnswerDec15", &Year7and8Answer::AnswerDec15}},
    {"QDEC20 QARI29", "CADEC20",
     {"Year7and8Question.QuestionDec20", &Year7and8Question::QuestionDec20},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersDec20", &Year7and8MultipleChoiceAnswers::CreateAnswersDec20},
     {"Year7and8Answer.AnswerDec20", &Year7and8Answer::AnswerDec20}},
    {"QDEC21 QARI30", "CADEC21",
     {"Year7and8Question.QuestionDec21", &Year7and8Question::QuestionDec21},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersDec21", &Year7and8MultipleChoiceAnswers::CreateAnswersDec21},
     {"Year7and8Answer.AnswerDec21", &Year7and8Answer::AnswerDec21}},
    {"QDEC22 QARI31", "CADEC22",
     {"Year7and8Question.QuestionDec22", &Year7and8Question::QuestionDec22},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersDec22", &Year7and8MultipleChoiceAnswers::CreateAnswersDec22},
     {"Year7and8Answer.AnswerDec22", &Year7and8Answer::AnswerDec22}},
};
// clang-format on

} // namespace

// Each of the eight rows serves two question codes, one QDEC and one QARI: QDEC7 and QARI24 both
// lead to QuestionDec7 and AnswerDec7. The QARI numbers run from 24 to 31 in row order while the
// QDEC numbers have gaps, so no fixed offset links them (7 to 24 is 17, but 14 to 27 is 13). The
// first three rows take their choices from GenericChoices, the other five from
// Year7and8MultipleChoiceAnswers.
Generators::Table Decimals() {
    // The rows of QDEC8 and QDEC9 point to the same ChoicesAroundXByHalf, so a change there
    // affects both. QDEC7 has a function of its own, ChoicesCADEC7, and its label gives 0.1 where
    // the other two give 0.5.
    return kRows;
}

} // namespace Year7and8Generators
