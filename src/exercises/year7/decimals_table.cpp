// The generators of this topic, one row per group of codes that share them.
#include "Year7DecimalDivision.h"
#include "Year7Decimals.h"

#include "GenericChoices.h"
#include "Year7PlaceValue.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QDEC1", "CADEC1",
     {"Year7Question.QuestionDec1", &Year7Question::QuestionDec1},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec1", &Year7MultipleChoiceAnswers::CreateAnswersDec1},
     {"Year7Answer.AnswerDec1", &Year7Answer::AnswerDec1}},
    {"QDEC2", "CADEC2",
     {"Year7Question.QuestionDec2", &Year7Question::QuestionDec2},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec2", &Year7MultipleChoiceAnswers::CreateAnswersDec2},
     {"Year7Answer.AnswerDec2", &Year7Answer::AnswerDec2}},
    {"QDEC3", "CADEC3",
     {"Year7Question.QuestionDec3", &Year7Question::QuestionDec3},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec3", &Year7MultipleChoiceAnswers::CreateAnswersDec3},
     {"Year7Answer.AnswerDec3", &Year7Answer::AnswerDec3}},
    {"QDEC4", "CADEC4",
     {"Year7Question.QuestionDec4", &Year7Question::QuestionDec4},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec4", &Year7MultipleChoiceAnswers::CreateAnswersDec4},
     {"Year7Answer.AnswerDec4", &Year7Answer::AnswerDec4}},
    {"QDEC5", "CADEC5",
     {"Year7Question.QuestionDec5", &Year7Question::QuestionDec5},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec5", &Year7MultipleChoiceAnswers::CreateAnswersDec5},
     {"Year7Answer.AnswerDec5", &Year7Answer::AnswerDec5}},
    {"QDEC6", "CADEC6",
     {"Year7Question.QuestionDec6", &Year7Question::QuestionDec6},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec6", &Year7MultipleChoiceAnswers::CreateAnswersDec6},
     {"Year7Answer.AnswerDec6", &Year7Answer::AnswerDec6}},
    {"QDEC10", "CADEC10",
     {"Year7Question.QuestionDec10", &Year7Question::QuestionDec10},
     {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), AFA3(12)", &GenericChoices::ChoicesCADEC10},
     {"Year7Answer.AnswerDec10", &Year7Answer::AnswerDec10}},
    {"QDEC11", "CADEC11",
     {"Year7Question.QuestionDec11", &Year7Question::QuestionDec11},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec11", &Year7MultipleChoiceAnswers::CreateAnswersDec11},
     {"Year7Answer.AnswerDec11", &Year7Answer::AnswerDec11}},
    {"QDEC12", "CADEC12",
     {"Year7Question.QuestionDec12", &Year7Question::QuestionDec12},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec12", &Year7MultipleChoiceAnswers::CreateAnswersDec12},
     {"Year7Answer.AnswerDec12", &Year7Answer::AnswerDec12}},
    {"QDEC13", "CADEC13",
     {"Year7Question.QuestionDec13", &Year7Question::QuestionDec13},
     {"Year7MultipleChoiceAnswers.CreateAnswersDec13", &Year7MultipleChoiceAnswers::CreateAnswersDec13},
     {"Year7Answer.AnswerDec13", &Year7Answer::AnswerDec13}},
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

// Gives access to the fourteen rows above. In each row the two code strings come first, then the
// question, choices and answer generators. Position alone decides which is which, because the rows
// use plain braces without field names, so a new row must keep that order. The numbering has gaps:
// QDEC10 is the seventh row, at index 6, so a row has to be found by its code and not by
// arithmetic on its number.
Generators::Table Decimals() {
    // Twelve of the choices entries carry the name of the function they point to. The rows for
    // QDEC10 and QDEC16 point to GenericChoices functions instead, and their text spells out a
    // call with its arguments, the second being 1 for QDEC10 and 0.1 for QDEC16. The compiler does
    // not compare these texts with the pointers, so a change to one must be carried over to the
    // other by hand. kRows has static storage, so the returned table stays usable after this
    // function ends even if it only refers to the rows.
    return kRows;
}

} // namespace Year7Generators
