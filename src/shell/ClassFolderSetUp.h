#pragma once
// The class's folders in a class folder (the network save folder) belong to the
// administrator. The sticky bit lets a file's owner, the folder's owner and root alone
// rename or remove a file, so a folder a student made would give her every classmate's
// files: the class folder itself and "Year 7 Velquin", "results", "scores", "exercises",
// "files" and "revision" in it are made, or taken back, by root (velquin
// --prepare-class-folder, or the Save Options as root), with the class's permissions and
// the sticky bit. Root works there on the folders it holds open, never on paths looked up
// again, so that nothing a student renames or links there sends it elsewhere. A student's
// program uses only folders of root's or of the class folder's own owner, and makes none
// in a class folder that is not the user's own.
#include "fw_folderitem.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

namespace AppFolders {

// The login name of an account, or its number when it has none; the same for a group.
QString AccountName(uid_t uid);
QString GroupName(gid_t gid);
// A path as a shell command takes it, in single quotes.
QString ShellQuoted(QString path);

// The class's folders under the class folder, from the top: the edition's folder,
// "results", "scores", "exercises", "files", "revision".
QStringList ClassFolderPaths(const QString& classFolder);

struct PrepareOutcome {
    bool ok = false;
    QStringList done;     // a line for each folder (made, taken back or kept), then the check
    QStringList warnings; // where a student could still put something else at its name
    QString error;        // why it stopped, when not ok
};

// Makes or takes back, as root, the class folder and its folders: each a real folder of
// root's in the class's group, with the class's permissions and the sticky bit (3770 for a
// class group, 1777 for a class folder open to all), whoever made it and whatever its
// permissions were. The class folder is reached from "/" one folder at a time; a link at
// its name is refused, and so is a link on the way that an account other than root could
// have put there. Whatever else stands at one of the class's folders' names in it (a link,
// a file) is moved aside, never followed. Where a folder has a POSIX access list (inherited
// from a default list on the parent, or a student's own), its group entry, mask and default
// list get the class's bits and it keeps only the entries of the default list root put on
// the class folder's parent. It is ok only once a child with a classmate's credentials has
// made, written and removed a file in each folder; else `error` says which and why.
PrepareOutcome PrepareClassFolder(const QString& classFolder, const std::optional<gid_t>& group);

// The class group of a class folder as it stands: the group of a folder written by its
// group and not by all; none for a folder open to all (or to nobody yet).
std::optional<gid_t> ClassGroupOf(const QString& classFolder);

// The command line's form of it: the folder, and a group named by name or number.
// Prints what it did to `out`, its warnings and why it could not to `err` (control
// characters in names escaped, so each line is one of its own), and gives the exit
// status: 0 when done, 1 when refused or stopped, 2 for a group that does not exist.
int RunPrepareCommand(const QString& classFolder, const QString& groupName, std::FILE* out, std::FILE* err);

// Whether a folder in the class folder may be used as the class's: a real folder (or a
// link an administrator put there) of root's or of the class folder's owner.
bool IsClassKeepersFolder(const QString& folder, const QString& classFolder);
// The command an administrator runs for this class folder, with the group it has.
QString PrepareCommandFor(const QString& classFolder);

} // namespace AppFolders
