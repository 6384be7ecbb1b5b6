// The generators of this topic, one row per group of codes that share them.
#include "Year7Decimals.h"
#include "Year7DecimalDivision.h"

#include "GenericChoices.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QDEC1", "CADEC1",
     {"Year7Question.QuestionDec1", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec1", nullptr},
     {"Year7Answer.AnswerDec1", nullptr}},
    {"QDEC2", "CADEC2",
     {"Year7Question.QuestionDec2", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec2", nullptr},
     {"Year7Answer.AnswerDec2", nullptr}},
    {"QDEC3", "CADEC3",
     {"Year7Question.QuestionDec3", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec3", nullptr},
     {"Year7Answer.AnswerDec3", nullptr}},
    {"QDEC4", "CADEC4",
     {"Year7Question.QuestionDec4", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec4", nullptr},
     {"Year7Answer.AnswerDec4", nullptr}},
    {"QDEC5", "CADEC5",
     {"Year7Question.QuestionDec5", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec5", nullptr},
     {"Year7Answer.AnswerDec5", nullptr}},
    {"QDEC6", "CADEC6",
     {"Year7Question.QuestionDec6", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec6", nullptr},
     {"Year7Answer.AnswerDec6", nullptr}},
    {"QDEC10", "CADEC10",
     {"Year7Question.QuestionDec10", nullptr},
     {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesCADEC10},
     {"Year7Answer.AnswerDec10", nullptr}},
    {"QDEC11", "CADEC11",
     {"Year7Question.QuestionDec11", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec11", nullptr},
     {"Year7Answer.AnswerDec11", nullptr}},
    {"QDEC12", "CADEC12",
     {"Year7Question.QuestionDec12", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec12", nullptr},
     {"Year7Answer.AnswerDec12", nullptr}},
    {"QDEC13", "CADEC13",
     {"Year7Question.QuestionDec13", nullptr},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec13", nullptr},
     {"Year7Answer.AnswerDec13", nullptr}},
    {"QDEC16", "CADEC16",
     {"Year7Question.QuestionDec16", &Year7Question::QuestionDec16},
     {"MultipleChoiceAnswers.CAAIA(x, 0.1, 1, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesCADEC16},
     {"Year7Answer.AnswerDec16", &Year7Answer::AnswerDec16}},
    {"QDEC17", "CADEC17",
     {"Year7Question.QuestionDec17", &Year7Question::QuestionDec17},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec17", &Year7MultipleChoiceAnswers::CreateAnswersDec17},
     {"Year7Answer.AnswerDec17", &Year7Answer::AnswerDec17}},
    {"QDEC18", "CADEC18",
     {"Year7Question.QuestionDec18", &Year7Question::QuestionDec18},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec18", &Year7MultipleChoiceAnswers::CreateAnswersDec18},
     {"Year7Answer.AnswerDec18", &Year7Answer::AnswerDec18}},
    {"QDEC19", "CADEC19",
     {"Year7Question.QuestionDec19", &Year7Question::QuestionDec19},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec19", &Year7MultipleChoiceAnswers::CreateAnswersDec19},
     {"Year7Answer.AnswerDec19", &Year7Answer::AnswerDec19}},
};
// clang-format on

} // namespace

Generators::Table Decimals() {
    return kRows;
}

} // namespace Year7Generators
