#pragma once
// Small file rules shared by the results files: the student stem that names a
// student's files, the check of names read back from files, whether an item may be
// written, and a rename that never replaces another file.
#include "fw_folderitem.h"

#include <QString>
#include <sys/types.h>

namespace Results {

// "yr" + year + "Class" + class + "Student" + student file name.
QString StudentStem(const QString& yrStr, const QString& className, const QString& studentFileName);
// The stem of the session's student: YrStr, gClassName, gStudentName.
QString SessionStudentStem();
// The scores file name: stem + ".txt".
QString ScoresFileName(const QString& className, const QString& studentFileName);

// A name is not one account's alone: where another account used a student's name in the
// class folder first, her own account's files there are named from her stem followed by
// "_" and her account's tag. No typed name holds "_", so a tagged name is never another
// student's plain name; the analysis reads it as the same student with that account, and
// the name's first account keeps the plain names that other computers and older versions
// read.
inline constexpr QChar kAccountTagMark = QLatin1Char('_');
// An account's tag: its login name in name characters (letters, digits, hyphens), or "u"
// and its number when nothing of the login name is left. A tag's `round` above 1 is tried
// when the plain tag is taken by something not hers: the tag, "-" and the round.
QString AccountTagOf(uid_t uid, int round = 1);
// The same from the account's login name (AccountName) where it is known already.
QString AccountTagOfLogin(const QString& login, uid_t uid, int round = 1);
// Whether the text can be an account's tag in a file name.
bool IsAccountTag(const QString& tag);
// The stem of her files in the class folder: the session's stem, tagged where her account
// has a tag (gAccountTag).
QString SessionClassStem();
// The stem of her own files in her results folders: the class folder's names in the
// network-save layout (her results folders are the class folder's), the plain stem at home.
QString SessionOwnStem();
// Her own scores file name in UserScoresDir.
QString SessionScoresFileName();
// The student part of her own files' names: gStudentName, with her account's tag where
// her own folders are the class folder's.
QString SessionOwnStudentFileName();
// The name in the class folder of a file of hers named from her plain stem at home (the
// standard layout's copies): tagged where her account has a tag.
QString ClassFolderName(const QString& ownName);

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
