#pragma once
// The spoken form of notation markup: what a screen reader says for a question, a
// choice, a response or a worked solution. It reads the same markup the renderer draws,
// in reading order, with the maths in words as a teacher says it ("3 over 4", "2 to the
// power 5", "the square root of 49", "0.666 recurring", "5 centimetres"); layout and
// colour codes say nothing. A diagram is read from its graphics string: what it shows
// and the labels its painters write on it ("angle 133 degrees", side lengths, axis
// labels), found by running the painters on a surface that draws nothing.
//
// Every reading is one pass over the text (a diagram: one run of its painters without
// any layout), cheap enough to make each time a question is shown.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace SpokenText {

// The markup as words: each "&" line of the text a line of its own (empty lines left
// out), "@" segments that share a row joined by a space.
QString Read(const QString& markup);

// What a diagram of this object name shows ("a triangle", "a pie chart"); for a name
// the table does not know, the name's own words in lower case.
QString DiagramKind(QStringView objectName);

// The labels the painters of `graphics` would write, in drawing order, as markup.
QStringList DiagramLabels(const QString& graphics, int row);

// The diagram read aloud: "Diagram: a triangle. Marked: angle 133 degrees, A, B, C."; a
// diagram without labels says only what it shows. Empty for an empty graphics string.
// Each object's facts that its labels do not give (a table's cells row by row, where
// each angle mark stands, an arrow's mark, lettered points by their coordinates) follow
// what it shows; `question`, the question as said, names what the student must find.
QString ReadDiagram(const QString& graphics, int row, const QString& question = QString());

// A question row as it is shown: its text (question, then diagram, then the lettered
// choices, then any worked solution) and, when given, the answer part beside it.
QString ReadQuestionRow(const QString& text, const QString& answerPart, const QString& graphics, int row);

// The working of a worked solution in a row's text: everything after its "Solution"
// heading, read aloud; empty when the text has no solution yet.
QString ReadSolution(const QString& text);

} // namespace SpokenText
