#pragma once
// The system side of UF: student file names, walking and making folders, the program's
// own folders, remembered folder locations, the folder of the current output kind, the
// scores file list and the class list. None of these shows a message: failure is an
// empty FolderItem or the empty text, and the caller reports.
#include "fw_folderitem.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace UF {

// Student file name: surname + "_" + first name, each trimmed with its first character
// upper-cased; the rest stays as typed.
QString SetStudFileName();
QString RenameStudFileName(const QString& firstName, const QString& surname);
// Display forms of a student file name.
QString SetStudFirstLastName(const QString& studentFileName);
QString SetStudLastFirstName(const QString& studentFileName);
// Text that may become part of a file or folder name: letters, digits, blanks, hyphens
// and apostrophes only, not empty once trimmed. A letter's combining marks (accents,
// vowel signs, viramas) belong to it, as does a zero-width joiner or non-joiner inside a
// word of a script that joins or stacks its letters; a mark without its letter does not.
bool IsCheckedNameText(const QString& text);
// A typed name as it is compared and stored: trimmed, in Unicode normal form C.
QString TypedName(const QString& text);
// list + "~" + value; the value alone when the list is empty.
QString SemiTildaStr(const QString& list, const QString& value);

// Names of the item's folders from the top down and of the item: its absolute path
// ("/srv/velquin-class/Year 7 Velquin"), as a user would type it.
QString DisplayPath(const fw::FolderItem& item);

// The child folder of that name, made when missing; an existing item of that name is
// returned unchanged (folder or file). Empty on failure.
fw::FolderItem CheckCreateChildFold(const fw::FolderItem& parent, const QString& name);
// The same, accepting an empty parent (which gives an empty result and makes nothing).
fw::FolderItem CheckCreateChildFold2(const fw::FolderItem& parent, const QString& name);
// The folder `levels` above the item; empty as soon as a level is missing.
fw::FolderItem GetParent(const fw::FolderItem& item, int levels);
// Walks down the names; empty as soon as a step is missing or unreadable.
fw::FolderItem GetChild(const fw::FolderItem& start, const QStringList& names);
// Both empty, or the same item (names compared ignoring case).
bool Equals(const fw::FolderItem& a, const fw::FolderItem& b);

// The name of the maker's folder inside the user's preferences folder.
QString MakerFolderName();
// The user's preferences folder (the XDG configuration folder).
fw::FolderItem PreferencesFolder();
// preferences / maker / "Year " + YrStr + " Velquin", each level made when missing.
fw::FolderItem SetMacPrefDir();
// The program resources folder: "resources" beside the executable.
fw::FolderItem GetMacResourcesFolder();
fw::FolderItem GetSettingsFolder();
// The settings the program ships with, "settings-default" beside the settings folder: the
// package owns them, so an upgrade may change them without asking anyone. An
// administrator's file of the same name in the settings folder stands over them.
fw::FolderItem GetDefaultSettingsFolder();
// The settings file `name` in force: the settings folder's own when it has one, otherwise
// the shipped default; the settings folder's (missing) child when neither exists.
fw::FolderItem GetSettingsFile(const QString& name);
// Where the settings folder really is, as an administrator would type it: the folder its
// link leads to when it is one (installed, /etc/velquin), otherwise its own path.
QString SettingsFolderPath();
fw::FolderItem GetRevisionFolder();
fw::FolderItem CrossPlatDocFolder();
// The executable the resources folder is found from; tests point it elsewhere. An empty
// path restores the running program's own file.
void SetExecutableFileForTesting(const QString& path);
fw::FolderItem ExecutableFile();

// A remembered folder from its stored preference text; the documents folder when none.
fw::FolderItem SetSaveFolderItem(const QString& storedSetting);
// The remembered folder of the current output kind; names it in sWhichFolder.
fw::FolderItem RetrieveRightUserFold();
fw::FolderItem RetrieveRightNetworkFold();
// The folder whose scores files the analysis lists.
fw::FolderItem GetScoresFolder();
// Fills FileArrayStr (from element 1) with the sorted scores file names holding `key`.
void RetDirFile(const QString& key);
// Its two halves: the names read from a folder (on any thread, the folder listed once,
// `wentOn` called as its names come), and FileArrayStr made of them.
QStringList ScoresFolderNames(const fw::FolderItem& folder, const QString& key,
                              const std::function<void()>& wentOn = {});
void SetDirFiles(const QStringList& names);
// The "Class Name" value of the class list file, or "".
QString GetClassNames();
// The class names offered at sign-in: the class list split at "~" (empty entries kept),
// or YrStr followed by "A" to "L" when the list is empty.
QStringList ClassChoices();

// The first calculator program found on the PATH, or an empty item.
fw::FolderItem FindSystemCalculator();

} // namespace UF
