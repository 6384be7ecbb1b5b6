#pragma once
// Whose the names in a class folder are. Every student of a class writes the class
// folder, so a file name there proves nothing: a student's file there (the teacher's
// copy of her scores file, her saved sets, in the network-save layout her scores and
// password) is hers only when it is a regular file of her own account, of a size a
// results file can have. A name is the account's that first used it; whoever meets a
// name that is not theirs is told so at sign-in, and nothing is read or written through
// what stands there. The account is the file's owner: the files themselves stay as
// other computers and older versions read them.
#include "ClassFolderSetUp.h"
#include "fw_folderitem.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <sys/types.h>

namespace Results {

enum class AtNameKind {
    Nothing,      // the name is free
    Own,          // a regular file of this account
    OtherAccount, // a regular file of another account
    Link,
    Pipe,
    Folder,
    Device,
    Socket,
    Oversized,  // a regular file larger than any results file
    Unreadable, // cannot be looked at
};

struct AtName {
    AtNameKind kind = AtNameKind::Nothing;
    uid_t owner = 0; // of whatever stands there (not of what a link names)
    QString path;
    // Free, or this account's own regular file: the only names written or read as hers.
    bool MayUse() const { return kind == AtNameKind::Nothing || kind == AtNameKind::Own; }
};

// What stands at the name in the folder, looked at without following a link or opening
// anything (a named pipe never blocks the look).
AtName LookAtName(const fw::FolderItem& folder, const QString& name);
AtName LookAtPath(const QString& path);
// The same for an open descriptor: a regular file of this account, not oversized.
bool IsOwnResultsFile(int fd);

// The login name of an account, or its number when it has none.
using AppFolders::AccountName;
// What a kind is, in words a student understands ("a named pipe").
QString KindText(const AtName& at);

// The accounts that may keep the class's folders and see every name: root, and the owner
// of the class folder itself (a teacher whose own folder is the class folder).
bool IsClassKeeper(uid_t uid, const fw::FolderItem& classFolder);

// The names of the folder's items that are this account's own regular files; every
// name for a keeper of the class folder.
QStringList OwnEntryNames(const fw::FolderItem& folder, const fw::FolderItem& classFolder);

// What stands at the student's names in the class folder: her scores file (any item
// whose name is that file's name, letter case ignored, as the teacher's analysis
// matches names) in the scores folder, and her saved sets (items named from her stem
// and ending in the data-file extension) in the exercises folder.
struct StudentNames {
    AtName scores; // the item at the scores file's exact name
    // Everything at her names that is not hers, the exact scores name first.
    QVector<AtName> notHers;
    // The scores file's exact name is another account's regular file.
    bool Held() const { return scores.kind == AtNameKind::OtherAccount; }
};
StudentNames LookAtStudentNames(const fw::FolderItem& scoresFolder, const fw::FolderItem& exercisesFolder,
                                const QString& stem, const QString& fileExt);

} // namespace Results

namespace ChangePresentation1 {

// The sign-in's look at the student's names in the class folder, once the names are
// stored and before her password or any answer: tells her once what at her names is not
// hers, and who holds the name when another account does. Where the class folder itself
// holds her results (the network-save layout) and her scores file there is not hers,
// this run keeps her work in her own results folders on this computer instead, her
// password too; once the name is hers again, a later sign-in brings the class copy up
// from them. Under the standard layout the class copy is simply left alone while it is
// not hers, and caught up by the next save or sign-in once it is.
void CheckClassFolderNames();

} // namespace ChangePresentation1
