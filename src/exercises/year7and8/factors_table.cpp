// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Factors.h"
#include "Year7and8Multiples.h"

#include "GenericChoices.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QFAC36 QWHO18", "CAF36",
     {"Year7and8Question.QuestionFactors36", &Year7and8Question::QuestionFactors36},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersFactors36", &Year7and8MultipleChoiceAnswers::CreateAnswersFactors36},
     {"Year7and8Answer.AnswerFactors36", &Year7and8Answer::AnswerFactors36}},
    {"QFAC37 QWHO19", "CAF37",
     {"Year7and8Question.QuestionFactors37", &Year7and8Question::QuestionFactors37},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersFactors37", &Year7and8MultipleChoiceAnswers::CreateAnswersFactors37},
     {"Year7and8Answer.AnswerFactors37", &Year7and8Answer::AnswerFactors37}},
    {"QFAC38 QWHO20", "CAF38",
     {"Year7and8Question.QuestionFactors38", &Year7and8Question::QuestionFactors38},
     {"MultipleChoiceAnswers.CAAIA(x, the smaller of y and z, 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesCAF38},
     {"Year7and8Answer.AnswerFactors38", &Year7and8Answer::AnswerFactors38}},
    {"QFAC39 QWHO21", "CAF39",
     {"Year7and8Question.QuestionFactors39", &Year7and8Question::QuestionFactors39},
     {"MultipleChoiceAnswers.CAAIA(x, UF.MinFunc(y, z, u), 1, 1, 0, no bound), ChangeAnsToStr", &GenericChoices::ChoicesCAF39},
     {"Year7and8Answer.AnswerFactors39", &Year7and8Answer::AnswerFactors39}},
    {"QFAC42 QWHO23 QTDL54", "",
     {"Year7and8Question.QuestionFactors42", &Year7and8Question::QuestionFactors42},
     {},
     {"Year7and8Answer.AnswerFactors42", &Year7and8Answer::AnswerFactors42}},
};
// clang-format on

} // namespace

// The codes in one row are different names for the same exercise: QFAC42, QWHO23 and QTDL54 all
// lead to QuestionFactors42 and AnswerFactors42. That last row has an empty choices code together
// with an empty choices entry, so the two must be filled in together if choices are added.
Generators::Table Factors() {
    // The rows of QFAC38 and QFAC39 use GenericChoices functions; their labels describe a call
    // with its arguments instead of naming a function, so the label cannot be used to find the
    // code.
    return kRows;
}

} // namespace Year7and8Generators
