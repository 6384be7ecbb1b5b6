// The written parts of the Study Guide: what a student does, window by window, from
// signing in to the scorecard, and how an unfinished set is kept and resumed. The
// names of windows, buttons and menus are the ones the program shows.
#include "StudyGuide.h"

namespace StudyGuide {

namespace {

// clang-format off
constexpr Passage kWorking[] = {
    {Kind::Text, "Velquin is an interactive maths textbook. Its questions are made up at random, so every "
                 "set you work is a new one, with five lettered choices, marking, a worked solution for "
                 "every question and a scorecard at the end. This guide tells how a set is worked and "
                 "lists the chapters of the course with their exercises."},
    {Kind::Heading, "How a Set Is Worked"},
    {Kind::Step, "Sign in. Type your first name, your surname and your class, and click Start. Where the "
                 "results of your school are kept in a network folder, you also type your password. The "
                 "names of students who have signed in before are listed."},
    {Kind::Step, "Open a chapter. The Contents window shows the chapters of the course: click one. Its "
                 "Textbook button opens the reading pages of the book."},
    {Kind::Step, "Choose an exercise and a range. In the Choose an Exercise window pick an exercise from "
                 "the chapter's list, then the questions to work, From question and to question, and "
                 "click OK."},
    {Kind::Step, "Answer by letter. Each question shows five choices, lettered A to E. Work the question "
                 "out with pen and paper, then click the button of your choice, Answer A to Answer E. Where "
                 "the choices are drawn number lines, graphs or charts, the buttons name them, for "
                 "example Number Line A to Number Line E. The Symbols button explains the signs used, and the Support button opens the reading page "
                 "of the book about the question."},
    {Kind::Step, "Read the response and the worked solution. The response tells you whether your answer is "
                 "correct, and the worked solution is shown in the question window under the question: "
                 "compare it with your working. Click Continue for the next question."},
    {Kind::Step, "The scorecard. After the last question the Student Scorecard shows your marks, your "
                 "percentage and the time you took. From it you can view the questions again, print them "
                 "or save them. Your score is added to your scores file, which the Results menu shows "
                 "under View Scores."},
    {Kind::Step, "Saving and resuming. A set can be kept with its questions and answers: the preference "
                 "Save Questions and Answers (Preferences in the Edit menu) keeps every set you finish. "
                 "If you leave a set before its end, by closing the answer window or the response "
                 "window, the score of the questions you answered is saved, and the set is kept, or you "
                 "are asked whether you wish to complete the exercise later. To resume it, choose View Scores in the Results menu, select the chapter and "
                 "double click the exercise's name: the set goes on from the first question you have "
                 "not answered."},
    {Kind::Heading, "The Chapters and Their Exercises"},
};
// clang-format on

} // namespace

// The span points straight at the constant table, which lasts as long as the program, so a caller
// may keep it and nothing is copied. Its length comes from the array: a passage added to the table
// is included without a count to change. The order of the table is the order of reading, and its
// last entry is the heading for the chapter list, so a new step belongs before that heading. The
// steps carry no number in their text, and neighbouring string pieces are joined as they stand, so
// each piece but the last needs its closing blank.
std::span<const Passage> WorkingPassages() {
    return kWorking;
}

// Kept apart from the table because it belongs to a chapter and has no fixed place among the
// written passages. It comes back as bare text without a Kind, so the caller chooses how it is
// set. The two pieces form one literal when compiled, and the blank after "from the" keeps the
// words apart. Like the passages it is plain text, without notation markup.
QString RevisionChapterNote() {
    return QStringLiteral(
        "The exercises of this chapter are the revision sets that your teacher makes from the "
        "exercises of the other chapters.");
}

} // namespace StudyGuide
