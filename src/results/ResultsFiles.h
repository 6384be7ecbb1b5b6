#pragma once
// Small file rules shared by the results files: the student stem that names a
// student's files, the check of names read back from files, whether an item may be
// written, and a rename that never replaces another file.
#include "fw_folderitem.h"

#include <QString>

namespace Results {

// "yr" + year + "Class" + class + "Student" + student file name.
QString StudentStem(const QString& yrStr, const QString& className, const QString& studentFileName);
// The stem of the session's student: YrStr, gClassName, gStudentName.
QString SessionStudentStem();
// The scores file name: stem + ".txt".
QString ScoresFileName(const QString& className, const QString& studentFileName);

// A class name as typed names are checked: letters, digits, blanks, hyphens and
// apostrophes, not empty, no blanks around it.
bool IsCheckedClassName(const QString& className);
// A student file name: surname + "_" + first name, each part a checked name.
bool IsCheckedStudentFileName(const QString& studentFileName);

// The longest name a file system takes for one file, in bytes of UTF-8.
inline constexpr int kMaxFileNameBytes = 255;
// Room kept after the student stem for the longest ending of a student's files (the
// chapter, exercise and file extension of a saved question set).
inline constexpr int kStemEndingBytes = 48;
// True when every file of the student, named from the stem of YrStr, the class and the
// student file name, stays within the file name limit.
bool StudentFileNamesFit(const QString& className, const QString& studentFileName);

// A folder that is set, exists and is a folder.
bool IsUsableFolder(const fw::FolderItem& folder);
// A file that can be written: an existing regular file that may be written, or a
// missing one whose folder exists and takes new files. A folder, a named pipe, a socket
// or a device is never a writable file. A link at the name counts as what it names when
// the writer follows it; a writer that refuses one (a file named by the program in a
// results folder) cannot write there.
bool CanWriteFile(const fw::FolderItem& file, fw::AtLink link = fw::AtLink::Follow);

// Renames a file within its folder only while the new name is free.
using fw::RenameNoReplace;

// The largest scores file or exercise data file read (bytes).
inline constexpr qint64 kMaxResultsFileBytes = 32 * 1024 * 1024;

} // namespace Results
