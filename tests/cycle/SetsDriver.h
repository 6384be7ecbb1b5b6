#pragma once
// The command-line test driver of the question cycle: generates a set of one question
// code headlessly, as an example sheet, and prints one JSON object a question.
//   velquin-sets --code QWHO3 [--count 20] [--seed 7] [--first-item N] [--png DIR]
//     --png DIR also writes DIR/CODE-ITEM-N.png: each question as the question window
//     paints its row for a student of an interactive set while it waits for the answer
//     (question text with its lettered choices and the question's own diagram, placed
//     beside the choices), and DIR/CODE-ITEM-N-solution.png: its worked solution on the
//     example sheet with the answer part beside it; each picture with a margin all round.
//     The questions are pictured in a second pass that asks the same drawn values again
//     as an interactive set.
//   velquin-sets --list
//   velquin-sets --explain QWHO3   (the code's draw rows, rule, procedures and choice code)
#include "QuestionsRenderer.h"
#include "fw_graphics.h"

#include <QImage>
#include <QStringList>
#include <QTextStream>

#include <functional>

// One row of the question window as it is painted: its y on the canvas, the answer part
// (column 3 of the set), the diagram (column 4) and the text (column 2).
struct AskedRow {
    int row = 0;
    int y = 0;
    QString answerPart;
    QString graphics;
    QString text;
};

// Told of every question picture that --png writes, with the row it shows.
using PicturedQuestion = std::function<void(const AskedRow&)>;

// Returns the exit code: 0 on success, 2 for a bad command line or a code that cannot
// be run, 3 when the set stopped.
int RunSets(const QStringList& arguments, QTextStream& out, QTextStream& err,
            const PicturedQuestion& pictured = {});

// Paints `asked` as the question window paints a row: answer part, diagram, text.
void PaintRow(fw::Graphics& g, QuestionsRenderer& renderer, const AskedRow& asked);

// The picture of `asked` on the question window's background, cut to what was drawn,
// with a margin all round.
QImage QuestionPicture(const AskedRow& asked);
