#pragma once
// The record of the open set: what the program keeps, beside the scores file and the
// saved set, while a student works an interactive set, so that an end it is never told
// about (a kill, a crash, a lost display, a power cut) loses no marked answer. Its format
// and names are OpenSetRecord.h's; this is the journal the window's thread keeps of it.
//
// While its set is open the program holds the record locked (flock), so a second
// program of the same student (on another computer sharing the home, or a second window)
// never settles a record that is still being written. Each marked answer appends one
// synced entry, made by one writer thread, in order: the window's thread only builds the
// entry from values and goes on.
//
// The score line of a period goes into the scores file only once the saved set that
// holds its answers is on disk (or no set is kept): a set whose save failed is resumed
// at its older state, and its answers asked and counted again, so they must not have
// been counted already. A record found at sign-in is settled in the same order
// (SignInSettle.h).
#include "ExerciseDataFile.h"
#include "OpenSetRecord.h"
#include "ScoresFile.h"

#include <optional>

namespace ChangePresentation1 {

// The answer of the current row is marked: the entry of what it changed, taken here from
// the session's values, is handed to the record's writer; the window goes on at once.
// The first answer that could not be kept is told as soon as the writer finds it (in the
// event loop of the response that follows), once per set, and before the box at the exit.
void KeepMarkedAnswer();

// The end of a working period, before its writes: the record takes `data`, the set as
// the save is about to write it (`keepSet` false when no set is to be kept), and `line`,
// the score line about to be appended (nothing when none is), with the scores file's
// size. Waits for every entry before it (for what must know before it goes on, off the
// window's thread: a probe, a test). False when it could not be written.
bool RecordPeriodEnd(const Results::ExerciseData& data, bool keepSet,
                     const std::optional<Results::ScoreLine>& line);
// The same without waiting: the entry is handed to the writer, and whatever is handed to
// it after (OpenSetWriter::Run) follows it. False when no record could be begun.
bool RecordPeriodEndBehind(const Results::ExerciseData& data, bool keepSet,
                           const std::optional<Results::ScoreLine>& line);
// Once the writer has made what was handed to it: whether the period's entry handed
// last is on disk (an answer lost on the way told first).
bool AwaitPeriodEndRecorded();
// Whether the open set has a record begun (an answer or a period's end was handed over).
bool OpenSetRecordBegun();
// Whether the set has a file of its own, the one it was opened from or last saved to.
bool OwnSetFileExists();
// Whether leaving the set now keeps it: an unfinished one as "Yes" keeps it, a finished
// one where its end keeps it (Save Questions & Answers on, or its own file to update).
bool SetKeptWhenLeft(bool unfinished);

// Whether the open set has a record on disk (an answer of it was kept); waits for the
// entries handed to the writer.
bool HasOpenSetRecord();
// The questions done that the open set's record holds, as far as its entries were
// written (0 without a record).
int OpenSetRecordCompleted();
// The same as far as the writer has gone, without waiting for it.
int OpenSetRecordCompletedSoFar();
// The open set's record is removed, durably (the set ended or was left the normal way
// and every write it held is done), and its lock let go.
void DropOpenSetRecord();
// The open set's record is let go as a death lets it go: its lock released, the file
// left to settle at the next sign-in.
void ReleaseOpenSetRecord();
// The same two once the writer has done what was handed to it before; the window's thread
// goes on at once.
void DropOpenSetRecordBehind();
// Whether the student was told this record could not keep an answer; the telling itself.
bool AnswersNotKeptTold();
void TellAnswersNotKept();
void ReleaseOpenSetRecordBehind();
// The record left to what was handed to the writer (which removes or lets it go itself);
// the next answer begins a record of its own.
void ForgetOpenSetRecord();

} // namespace ChangePresentation1
