#pragma once
// The per-question steps of the cycle that lay a question out and finish it: the start
// row of a question (Format1), the layout with its five lettered choices and the answer
// form (Format2), marking (UAFR), the rows and storage of the answered question
// (FormPER, FormPer3) and the response with the step to the next row (Format7).
// Question generators call Format1 first; answer generators call UAFR and end with
// FormPER. Windows are reached through CycleServices (CycleUi.h).
#include <QString>

namespace FormatModule {

struct Properties {
    // First and last question rows that the question window draws.
    int iDrawStart = 0;
    int iDrawEnd = 0;
    // The student left the set through the answer form or the response window; the
    // leaving save has run, so the end of the set saves nothing more.
    bool bSetLeft = false;
    // The window of the set that is waiting for the student, if any: what leaving the
    // set there means.
    enum class Waiting { None, Answer, Response };
    Waiting waiting = Waiting::None;
};
Properties& P();
void ResetProperties();

// The end of the session while the answer form or the response window waits: the set
// is left there as closing that window leaves it, its leaving save done at once; the
// question window is left once the window returns (bSetLeft is then set already). Nothing when no window
// waits or the set was left already.
void LeaveWhileWaiting();

// Start of a question: row 0 for the first question, and RememberRow(iLoop).
void Format1();
// Layout of the current question with its choices; in interactive mode the question
// row is stored and the answer form asked.
void Format2();
// The break between a question (QuesStr as it stands) and its choices: one line after
// a fraction, else an empty line.
QString ChoicesSeparator();
// The question text (QuesStr) with its five choices laid out below it, as Format2 gives
// the question window: each choice lettered A to E in bold, or plain when
// `plainChoices`, then the blank rows the code's diagram or working needs.
QString LayOutWithChoices(bool plainChoices, const QString& separator);
// The question window's first question to draw while a question is asked, and while
// its response is shown.
void SetDrawStartQuesNumber();
void ChangeDrawStartQuesNumberForAnswer();

// Marks Answer against x (fw::Variant comparison) and writes the response texts.
void UAFR();
// Rows of the worked solution and storage of the answered question; ends with Format7.
void FormPER(int rows, int extraRows);
void FormPer3(int rows);
// The next question's first row, the response window (or a repainted sheet), and the
// step to the next row when Continue was pressed.
void Format7();

// Stores row iLoop of the set for the question window (EquationObjects.NewEq): the
// text in QuesAry column 2, the graphics string in column 4, column 3 emptied, and the
// row's start y (rows x 22 + 11 for rows of 1 or more, else y + 11).
void NewEq(const QString& text, int rows, int spare, int y, const QString& graphics);

// The row tables of the set (ArrayRange, RememberRow, aYPosForDraw) grown to cover
// every row, keeping what they hold.
void EnsureRowArrays();

} // namespace FormatModule
