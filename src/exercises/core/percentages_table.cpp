// The generators of this topic, one row per group of codes that share them.
#include "CorePercentages.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPAI1 QPAI23", "CAPAI1",
     {"CoreQuestion.QuestionPercentagesAndInterest1", &CoreQuestion::QuestionPercentagesAndInterest1},
     {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest1(y, 100)", &CoreMultipleChoiceAnswers::ChoicesCAPAI1},
     {"CoreAnswer.AnswerPercentagesAndInterest1", &CoreAnswer::AnswerPercentagesAndInterest1}},
    {"QPAI2 QPAI24", "CAPAI2",
     {"CoreQuestion.QuestionPercentagesAndInterest2", &CoreQuestion::QuestionPercentagesAndInterest2},
     {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest1(u × z + y, z × 100)", &CoreMultipleChoiceAnswers::ChoicesCAPAI2},
     {"CoreAnswer.AnswerPercentagesAndInterest2", &CoreAnswer::AnswerPercentagesAndInterest2}},
    {"QPAI3 QPAI25", "CAPAI3",
     {"CoreQuestion.QuestionPercentagesAndInterest3", &CoreQuestion::QuestionPercentagesAndInterest3},
     {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest3", &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest3},
     {"CoreAnswer.AnswerPercentagesAndInterest3", &CoreAnswer::AnswerPercentagesAndInterest3}},
    {"QPAI4", "CAPAI4",
     {"CoreQuestion.QuestionPercentagesAndInterest4", &CoreQuestion::QuestionPercentagesAndInterest4},
     {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest4", &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest4},
     {"CoreAnswer.AnswerPercentagesAndInterest4", &CoreAnswer::AnswerPercentagesAndInterest4}},
    {"QPAI26", "",
     {"CoreQuestion.QuestionPercentagesAndInterest4", &CoreQuestion::QuestionPercentagesAndInterest4},
     {},
     {}},
    {"QPAI5 QPAI27 QPAI28", "CAPAI5",
     {"CoreQuestion.QuestionPercentagesAndInterest5", &CoreQuestion::QuestionPercentagesAndInterest5},
     {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest5(y, \"%\", 1)", &CoreMultipleChoiceAnswers::ChoicesCAPAI5},
     {"CoreAnswer.AnswerPercentagesAndInterest5", &CoreAnswer::AnswerPercentagesAndInterest5}},
    {"QPAI6 QPAI29", "CAPAI6",
     {"CoreQuestion.QuestionPercentagesAndInterest6", &CoreQuestion::QuestionPercentagesAndInterest6},
     {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest5(y × 100 / z computed in Double and taken as an Integer, \"%\", 1)", &CoreMultipleChoiceAnswers::ChoicesCAPAI6},
     {"CoreAnswer.AnswerPercentagesAndInterest6", &CoreAnswer::AnswerPercentagesAndInterest6}},
    {"QPAI7", "CAPAI7",
     {"CoreQuestion.QuestionPercentagesAndInterest7", &CoreQuestion::QuestionPercentagesAndInterest7},
     {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest7", &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest7},
     {"CoreAnswer.AnswerPercentagesAndInterest7", &CoreAnswer::AnswerPercentagesAndInterest7}},
    {"", "CAPAI9",
     {},
     {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest5(z, \"%\", 1)", &CoreMultipleChoiceAnswers::ChoicesCAPAI9},
     {}},
    {"", "CAPAI11",
     {},
     {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest5(y, empty text, 1)", &CoreMultipleChoiceAnswers::ChoicesCAPAI11},
     {}},
};
// clang-format on

} // namespace

// Returns the percentages rows, where a few choice builders serve several codes with different
// arguments. The labels record them: CreateAnswersPercentagesAndInterest1 gets y and 100 for
// CAPAI1, but u × z + y and z × 100 for CAPAI2, so u = 2, y = 3 and z = 5 give 13 and 500.
// CreateAnswersPercentagesAndInterest5 stands behind CAPAI5, CAPAI6, CAPAI9 and CAPAI11; for
// CAPAI6 its first argument is y × 100 / z, so y = 12 and z = 48 give 25. A change to either
// builder has to suit each of these uses.
Generators::Table Percentages() {
    // Some rows are partial on purpose of their codes: QPAI26 borrows the question of QPAI4 but
    // names no choices or solution, while CAPAI9 and CAPAI11 have choices alone and an empty
    // question code. Label and pointer are separate entries that the compiler does not compare, so
    // both need changing together when a row is edited.
    return kRows;
}

} // namespace CoreGenerators
