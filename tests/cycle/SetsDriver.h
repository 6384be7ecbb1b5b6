#pragma once
// The command-line test driver of the question cycle: generates a set of one question
// code headlessly, as an example sheet, and prints one JSON object a question.
//   velquin-sets --code QWHO3 [--count 20] [--seed 7] [--first-item N] [--png DIR]
//     --png DIR also writes DIR/CODE-ITEM-N.png: each question as the question window
//     paints its row (question text with its choices, answer part and diagram), and
//     DIR/CODE-ITEM-N-solution.png: its worked solution with the answer part beside it.
//   velquin-sets --list
//   velquin-sets --explain QWHO3   (the code's draw rows, rule, procedures and choice code)
#include <QStringList>
#include <QTextStream>

// Returns the exit code: 0 on success, 2 for a bad command line or a code that cannot
// be run, 3 when the set stopped.
int RunSets(const QStringList& arguments, QTextStream& out, QTextStream& err);
