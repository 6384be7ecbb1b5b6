#pragma once
// The exercise data file: one saved question set (an interactive set with its progress
// and drawn values, or a sheet). Every line ends with CR LF and is the Base64 of one
// record of ML pairs; there is no header. Lines in order: the four output flags; the
// chapter heading; the exercise heading; N; for interactive sets the student, class,
// bCallAnswer, Count, completed and TimePassed, then (for an unfinished set) the drawn
// values and letters of rows completed + 1 to N; then the ArrayRange, RememberRow and
// QuesAry lists, the StatsArray and ModeArray lines when they were dimensioned,
// bMiscQues and iQNumAdj. Value lists join their elements with "~", last index fastest.
//
// Reading goes into an ExerciseData value first and reaches the session only when the
// whole file has been read and checked, so a bad file changes nothing.
#include "fw_array.h"
#include "fw_variant.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Results {

// The largest N a data file may hold; sets have a few dozen questions.
inline constexpr int kMaxQuestionsInFile = 2000;

struct ExerciseData {
    bool bQues = false, bEg = false, bWsh = false, bSol = false;
    QString ChapterHeading;
    QString SubTopicHeading;
    int NumberOfQuestions = 0;
    // Interactive sets only.
    QString StudentName;
    QString ClassName;
    bool bCallAnswer = false;
    int Count = 0;
    int Completed = 0;
    double TimePassed = 0;
    fw::Array2<int> QuestionAskedBefore;   // rows 0 to N, columns 1 to 8
    fw::Array2<QString> LetterAskedBefore; // rows 0 to N, columns 1 to 6
    // Every set.
    fw::Array2<int> ArrayRange;        // rows 0 to N, columns 1 and 2
    fw::Array1<int> RememberRow;       // 0 to N
    fw::Array2<QString> QuesAry;       // rows 0 to N, columns 1 to 7
    fw::Array3<int> StatsArray;        // U1 x U2 x N, or empty
    fw::Array2<fw::Variant> ModeArray; // U1 x N, or empty
    bool bMiscQues = false;
    int iQNumAdj = 0;
};

// The set in the session as the writer stores it (completed = iLoop - 1, TimePassed
// from TimeTaken and dPastTime).
ExerciseData CaptureExerciseData();
// Whether building a file's text hands the event loop turns: a save of a long sheet
// does, so the window stays live; the record of an open set, built between an answer's
// marking and its response, never does, so no input is taken in between.
enum class LoopTurns { Offered, None };
// The record texts in file order.
QStringList ExerciseRecordTexts(const ExerciseData& data, LoopTurns turns = LoopTurns::Offered);
// The file's text: each record in Base64, each line ended by CR LF.
QString ExerciseFileText(const ExerciseData& data, LoopTurns turns = LoopTurns::Offered);

struct ExerciseParse {
    std::optional<ExerciseData> data;
    // Why the file was refused; empty when it was read.
    QString problem;
    // The refusal is about the student or class name stored in the file.
    bool badName = false;
};
// Reads a file's whole text. Every size is checked before anything is allocated; a
// list with more rows than the set, a missing positional tag, a line that is not
// Base64 or a student or class name that fails the name check refuses the file.
ExerciseParse ParseExerciseFile(const QString& text);
// Puts a read set into the session: the output flags, headings, N and the arrays, and
// for an interactive set the student, class and progress (iLoop = completed + 1).
void ApplyExerciseData(const ExerciseData& data);

// "Year " + YrStr + " Velquin data file".
QString DataFileTypeName();
// The name the set is saved under (with sFileExt).
QString SuggestedFileName();
struct SaveDialogTexts {
    QString title;
    QString prompt;
};
SaveDialogTexts SaveDialogTextsForOutput();

} // namespace Results
