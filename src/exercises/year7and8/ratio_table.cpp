// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Ratio.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QRAP18", "CARAP18",
     {"Year7and8Question.QuestionRatioAndProportion18", &Year7and8Question::QuestionRatioAndProportion18},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersRatioAndProportion18", &Year7and8MultipleChoiceAnswers::CreateAnswersRatioAndProportion18},
     {"Year7and8Answer.AnswerRatioAndProportion18", &Year7and8Answer::AnswerRatioAndProportion18}},
    {"QRAP22", "CARAP22",
     {"Year7and8Question.QuestionRatioAndProportion22", &Year7and8Question::QuestionRatioAndProportion22},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersRatioAndProportion22", &Year7and8MultipleChoiceAnswers::CreateAnswersRatioAndProportion22},
     {"Year7and8Answer.AnswerRatioAndProportion22", &Year7and8Answer::AnswerRatioAndProportion22}},
    {"QRAP23", "CARAP23",
     {"Year7and8Question.QuestionRatioAndProportion23", &Year7and8Question::QuestionRatioAndProportion23},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersRatioAndProportion23", &Year7and8MultipleChoiceAnswers::CreateAnswersRatioAndProportion23},
     {"Year7and8Answer.AnswerRatioAndProportion23", &Year7and8Answer::AnswerRatioAndProportion23}},
};
// clang-format on

} // namespace

// The plainest form of table: three rows, each with one question code, one choices code and all
// three functions, none of them shared between rows. The numbers 18, 22 and 23 are not
// consecutive, so a code such as QRAP19 has no row here.
Generators::Table Ratio() {
    // The order inside a row carries the meaning: question codes, choices code, then the question,
    // choices and answer entries.
    return kRows;
}

} // namespace Year7and8Generators
