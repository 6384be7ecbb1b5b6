// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Percentages.h"

#include "GenericChoices.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QPAI30", "CAPAI30",
     {"Year7and8Question.QuestionPercentagesAndInterest30", &Year7and8Question::QuestionPercentagesAndInterest30},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest30", &Year7and8MultipleChoiceAnswers::CreateAnswersPercentagesAndInterest30},
     {"Year7and8Answer.AnswerPercentagesAndInterest30", &Year7and8Answer::AnswerPercentagesAndInterest30}},
    {"QPAI31", "CAPAI31",
     {"Year7and8Question.QuestionPercentagesAndInterest31", &Year7and8Question::QuestionPercentagesAndInterest31},
     {"MultipleChoiceAnswers.CAAIA(x, the smaller of y and u, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesCAPAI31},
     {"Year7and8Answer.AnswerPercentagesAndInterest31", &Year7and8Answer::AnswerPercentagesAndInterest31}},
    {"QPAI32", "CAPAI32",
     {"Year7and8Question.QuestionPercentagesAndInterest32", &Year7and8Question::QuestionPercentagesAndInterest32},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest32", &Year7and8MultipleChoiceAnswers::CreateAnswersPercentagesAndInterest32},
     {"Year7and8Answer.AnswerPercentagesAndInterest32", &Year7and8Answer::AnswerPercentagesAndInterest32}},
    {"QPAI33", "CAPAI33",
     {"Year7and8Question.QuestionPercentagesAndInterest33", &Year7and8Question::QuestionPercentagesAndInterest33},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest33", &Year7and8MultipleChoiceAnswers::CreateAnswersPercentagesAndInterest33},
     {"Year7and8Answer.AnswerPercentagesAndInterest33", &Year7and8Answer::AnswerPercentagesAndInterest33}},
    {"QPAI34", "CAPAI34",
     {"Year7and8Question.QuestionPercentagesAndInterest34", &Year7and8Question::QuestionPercentagesAndInterest34},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest34", &Year7and8MultipleChoiceAnswers::CreateAnswersPercentagesAndInterest34},
     {"Year7and8Answer.AnswerPercentagesAndInterest34", &Year7and8Answer::AnswerPercentagesAndInterest34}},
    {"QPAI26", "CAPAI26",
     {},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest26", &Year7and8MultipleChoiceAnswers::CreateAnswersPercentagesAndInterest26},
     {"Year7and8Answer.AnswerPercentagesAndInterest26", &Year7and8Answer::AnswerPercentagesAndInterest26}},
};
// clang-format on

} // namespace

// The row of QPAI26 stands last and differs from the others: it lists a question code but leaves
// the question entry empty, while its choices and answer entries are filled. A question code in a
// row is thus no proof that the row has a question function, and a reader of the table must look
// at the entry itself. The other five rows have all three functions.
Generators::Table Percentages() {
    // QPAI31 is the one row whose choices come from GenericChoices, which is why that header is
    // included above. The text beside each pointer is a plain string that the compiler does not
    // compare with the function, so a renamed or swapped function needs its label changed by hand.
    return kRows;
}

} // namespace Year7and8Generators
