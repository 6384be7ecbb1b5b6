// The generators of this topic, one row per group of codes that share them.
#include "Year7Geometry.h"

#include "Year7Angles.h"

namespace Year7Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QGEO27", "CAG27",
     {"Year7Question.QuestionGeometry27", &Year7Question::QuestionGeometry27},
     {"Year7MultipleChoiceAnswers.CreateAnswersGeometry27", &Year7MultipleChoiceAnswers::CreateAnswersGeometry27},
     {"Year7Answer.AnswerGeometry27", &Year7Answer::AnswerGeometry27}},
    {"QGEO28", "CAG28",
     {"Year7Question.QuestionGeometry28", &Year7Question::QuestionGeometry28},
     {"Year7MultipleChoiceAnswers.CreateAnswersGeometry28", &Year7MultipleChoiceAnswers::CreateAnswersGeometry28},
     {"Year7Answer.AnswerGeometry28", &Year7Answer::AnswerGeometry28}},
    {"QGEO36", "CAG36",
     {"Year7Question.QuestionGeometry36", &Year7Question::QuestionGeometry36},
     {"Year7MultipleChoiceAnswers.CreateAnswersGeometry36", &Year7MultipleChoiceAnswers::CreateAnswersGeometry36},
     {"Year7Answer.AnswerGeometry36", &Year7Answer::AnswerGeometry36}},
    {"QGEO37", "CAG37",
     {"Year7Question.QuestionGeometry37", &Year7Question::QuestionGeometry37},
     {"Year7MultipleChoiceAnswers.CreateAnswersGeometry37", &Year7MultipleChoiceAnswers::CreateAnswersGeometry37},
     {"Year7Answer.AnswerGeometry37", &Year7Answer::AnswerGeometry37}},
    {"QGEO38", "",
     {"Year7Question.QuestionGeometry38", &Year7Question::QuestionGeometry38},
     {},
     {"Year7Answer.AnswerGeometry38", &Year7Answer::AnswerGeometry38}},
};
// clang-format on

} // namespace

// Gives access to five rows, of which the first four are complete. The row for QGEO38 has an empty
// choices code and empty braces in the choices position, so it offers a question and a worked
// answer but no choices generator. The braces cannot be dropped, since the answer entry after them
// would then move into the choices position. Code that walks these rows has to test an entry
// before calling through it.
Generators::Table Geometry() {
    return kRows;
}

} // namespace Year7Generators
