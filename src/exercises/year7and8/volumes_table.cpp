// The generators of this topic, one row per group of codes that share them.
#include "Year7and8Volumes.h"

namespace Year7and8Generators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"QVOL15", "CAV15",
     {"Year7and8Question.QuestionVolumes15", &Year7and8Question::QuestionVolumes15},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes15", &Year7and8MultipleChoiceAnswers::CreateAnswersVolumes15},
     {"Year7and8Answer.AnswerVolumes15", &Year7and8Answer::AnswerVolumes15}},
    {"QVOL16", "CAV16",
     {"Year7and8Question.QuestionVolumes16", &Year7and8Question::QuestionVolumes16},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes16", &Year7and8MultipleChoiceAnswers::CreateAnswersVolumes16},
     {"Year7and8Answer.AnswerVolumes16", &Year7and8Answer::AnswerVolumes16}},
    {"QVOL17", "CAV17",
     {"Year7and8Question.QuestionVolumes17", &Year7and8Question::QuestionVolumes17},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes17", &Year7and8MultipleChoiceAnswers::CreateAnswersVolumes17},
     {"Year7and8Answer.AnswerVolumes17", &Year7and8Answer::AnswerVolumes17}},
    {"QVOL18", "CAV18",
     {"Year7and8Question.QuestionVolumes18", &Year7and8Question::QuestionVolumes18},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes18", &Year7and8MultipleChoiceAnswers::CreateAnswersVolumes18},
     {"Year7and8Answer.AnswerVolumes18", &Year7and8Answer::AnswerVolumes18}},
    {"QVOL19", "CAV19",
     {"Year7and8Question.QuestionVolumes19", &Year7and8Question::QuestionVolumes19},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes19", &Year7and8MultipleChoiceAnswers::CreateAnswersVolumes19},
     {"Year7and8Answer.AnswerVolumes19", &Year7and8Answer::AnswerVolumes19}},
    {"QVOL20", "CAV20",
     {"Year7and8Question.QuestionVolumes20", &Year7and8Question::QuestionVolumes20},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes20", &Year7and8MultipleChoiceAnswers::CreateAnswersVolumes20},
     {"Year7and8Answer.AnswerVolumes20", &Year7and8Answer::AnswerVolumes20}},
    {"QVOL21", "CAV21",
     {"Year7and8Question.QuestionVolumes21", &Year7and8Question::QuestionVolumes21},
     {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes21", &Year7and8MultipleChoiceAnswers::CreateAnswersVolumes21},
     {"Year7and8Answer.AnswerVolumes21", &Year7and8Answer::AnswerVolumes21}},
};
// clang-format on

} // namespace

// Seven rows cover QVOL15 to QVOL21 without a gap, one question code to a row. The number is the
// same across a row: QVOL15 goes with CAV15, QuestionVolumes15, CreateAnswersVolumes15 and
// AnswerVolumes15. As no function is shared between rows, a change to one exercise in this table
// leaves the other six rows as they are.
Generators::Table Volumes() {
    // Since kRows is constexpr, its rows are built at compile time and need no start-up code, so
    // the table is complete even if it is asked for while other static objects are still being set
    // up. A new row must likewise consist of constants, such as string literals and function
    // addresses.
    return kRows;
}

} // namespace Year7and8Generators
