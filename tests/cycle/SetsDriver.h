#pragma once
// The command-line test driver of the question cycle: generates a set of one question
// code headlessly, as an example sheet, and prints one JSON object a question.
//   velquin-sets --code QWHO3 [--count 20] [--seed 7] [--first-item N] [--png DIR]
//     --png DIR also writes DIR/CODE-ITEM-N.png: each question as the question window
//     paints its row while it waits for the answer (question text with its choices and
//     the question's own diagram), and DIR/CODE-ITEM-N-solution.png: its worked
//     solution with the answer part beside it; each picture with a margin all round.
//   velquin-sets --list
//   velquin-sets --explain QWHO3   (the code's draw rows, rule, procedures and choice code)
#include <QImage>
#include <QStringList>
#include <QTextStream>

// Returns the exit code: 0 on success, 2 for a bad command line or a code that cannot
// be run, 3 when the set stopped.
int RunSets(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The picture of row `row` of the set as the question window paints it while the
// question waits for its answer: the diagram of `graphics` and the question text laid
// out with its lettered choices, at the row's place, cut to what was drawn, with a
// margin all round.
QImage QuestionPicture(int row, const QString& graphics, const QString& laidOut);
