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
#include "fw_filereads.h"
#include "fw_folderitem.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>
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
    qint64 size = 0; // of a regular file, as the look saw it
    QString path;
    // Free, or this account's own regular file: the only names written or read as hers.
    bool MayUse() const { return kind == AtNameKind::Nothing || kind == AtNameKind::Own; }
};

// What stands at the name in the folder, looked at without following a link or opening
// anything (a named pipe never blocks the look).
AtName LookAtName(const fw::FolderItem& folder, const QString& name);
AtName LookAtPath(const QString& path);
// The same for a name in a folder held open (`folderFd`, whose path is `folderPath`): a
// look at each of many thousand names without walking the folder's path again.
AtName LookAtNameIn(int folderFd, const QString& folderPath, const QString& name);
// The same for an open descriptor: a regular file of this account, not oversized.
bool IsOwnResultsFile(int fd);
// What an open descriptor is, as LookAtName tells a name.
AtName AtDescriptor(int fd, const QString& path);

// A results file read through the one descriptor that is looked at: opened without
// following a link at its name or waiting on a pipe, its kind and owner taken from that
// descriptor (never from a look before, which a classmate could answer with one file and
// then swap for another), and its bytes read only when it is a regular file of a results
// file's size, whoever's it is. The caller decides whose it may take.
struct ResultsRead {
    AtName at;                              // what was opened (Nothing: no file at the name)
    int code = fw::kNoError;                // of the open or the read; kNotFound when nothing is there
    std::shared_ptr<fw::FileSnapshot> read; // the bytes, when they were read
};
ResultsRead ReadResultsFile(const fw::FolderItem& file);

// The sign-in's read of her scores file for her password: read as ReadResultsFile reads,
// and taken only from her own file. NotHers: another account's file, a link or anything
// else stood at her name when it was opened (what, in `read.at`); nothing is taken from it.
struct SignInPasswordRead {
    enum class Found { NewStudent, Password, NoPassword, NotHers, Failed } found = Found::Failed;
    QString hash;     // the last password line's value, for Password
    ResultsRead read; // what was opened and read
};
SignInPasswordRead ReadSignInPassword(const fw::FolderItem& scoresFile);

// The login name of an account, or its number when it has none.
using AppFolders::AccountName;
// What a kind is, in words a student understands ("a named pipe").
QString KindText(const AtName& at);

// The names of the folder's items that are this account's own regular files; every name for
// a keeper of the class folder (`keeper`: root, or the class folder's owner, as the class
// folder's own look found, AppFolders::KeepsClassFolder). The folder is listed once and
// held open, and its names looked at many at once: on a share each look is a round trip.
// `wentOn` is called after each name listed and each look, for a wait on the share that
// tells a big class folder from one that stopped answering; once `givenUp` holds, no more
// names are looked at and none is given. `everyName`, when given, is set to whether the names
// given are every name the folder held (a keeper's, or a student's who has all of them).
QStringList OwnEntryNames(const fw::FolderItem& folder, bool keeper, const std::function<void()>& wentOn = {},
                          const std::atomic<bool>* givenUp = nullptr, bool* everyName = nullptr);

// What stands at the student's names in the class folder, and which names her account's
// files have there. Her scores file's plain name (stem + ".txt") is her account's when it
// is her own file, or when it is free and no other account's file has it in another
// letter case (a share that ignores case takes that for the same file); otherwise her
// account keeps a tagged name (AccountTagOf): the one she has already, or the first of a
// few she can take. A name she has no file under yet is taken for her here, by an empty
// scores file of hers made only while the name is free: of two first sign-ins of one
// name at the same moment, one takes the plain name and the other, finding that file,
// her account's tag. Her saved sets are the items named from that stem and ending in the
// data-file extension in the exercises folder.
struct StudentNames {
    AtName scores;       // the item at the plain scores name
    QString tag;         // her account's tag there, empty for the plain names
    bool newTag = false; // the tag is taken now: she has no file under it yet
    // Neither the plain name nor any tagged one could be hers (each taken by what is not hers).
    bool blocked = false;
    // Everything at her names that is not hers: at the plain name while it is her
    // account's (or while every name is taken), and at her sets' names.
    QVector<AtName> notHers;
};
// `wentOn` is called after each look and each name listed, for a wait on the share that
// tells a big class folder from one that stopped answering.
StudentNames LookAtStudentNames(const fw::FolderItem& scoresFolder, const fw::FolderItem& exercisesFolder,
                                const QString& stem, const QString& fileExt,
                                const std::function<void()>& wentOn = {});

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

// Tells the student that what stands at her name, found there as her file was opened, is
// not hers (another account's file, a link, a pipe...), so nothing of hers was read from
// it or stored in it; her next Start looks at her names again.
void TellNameNotHers(const Results::AtName& at);

} // namespace ChangePresentation1
