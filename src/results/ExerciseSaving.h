#pragma once
// Writing the exercise data file and the policies that decide when, where and whether
// it is written or erased: the plain save, the end-of-set save, leaving a set early and
// "Save As...".
#include "StudentFilesPass.h"
#include "fw_folderitem.h"

namespace ChangePresentation1 {

// Saves the current set. `folder` is the folder to save into, or the set's own file
// gExportFoldItem to rewrite it, or empty; `ask` lets the user choose the file in the
// save dialog opened there. A folder that is empty or gone gives the save dialog in the
// documents folder. The old file survives a failed save. True when a file was written
// and closed without error (bHaveSavedQandA is then set).
bool ExportWindowOutput(const Results::HomeSettled& home, const fw::FolderItem& folder, bool ask);

// The set's own file again, or the user exercises folder; a completed set also to the
// network exercises folder under the standard arrangement. True when the set was saved
// in its own file or the exercises folder; a set with no folder to go to is reported.
bool ExportQandA(const Results::HomeSettled& home);
// End of an interactive set: follows the Save Questions and Answers preference.
void AutoSaveQandA();
// The student leaves an interactive set early: time, keeping or erasing the unfinished
// set, then the score of this working period (only once the set holding its answers is
// saved, or when there is no earlier set to resume), then the question window closes.
// Only a set that was saved is told how to resume; a failed save says that the earlier
// save stands, or that none is kept. The window's thread asks the questions (and the save
// dialog, where there is no exercises folder) and waits on the disk only for one bounded
// look at that folder; the writes follow on the record's writer thread, what they came to
// told later (Results::TellLater).
void ExitExerciseAndSave();
// The same without closing the question window (the end of the session, while a window
// of the set is still open over it).
void KeepLeftExercise();
// The same as the session ends: the leaving's writes are made before the program goes,
// within the exit's one bound (ProgramExitDeadline); what is left then is settled at the
// next sign-in.
void KeepLeftExerciseAtExit();
// "Save As..." of the question window and of the scorecard. The questions and the save
// dialog are asked at once; the file is written on the record's writer thread, in order
// after what was handed to it before, and what it came to told later (Results::TellLater).
void ManualSaveQandA();

} // namespace ChangePresentation1
