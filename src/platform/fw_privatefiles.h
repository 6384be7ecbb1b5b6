#pragma once
// Files of the user's own kept where no one else can reach them: a private folder
// (mode 0700) the user owns, and files in it opened by name through the folder's
// descriptor, never through a link, each checked on the opened descriptor to be a
// regular file the user owns. Nothing here trusts a path twice.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

namespace fw {

// Makes the folder when missing (it and its missing parents with mode 0700) and opens
// it, never following a link at its own name. The folder must belong to the user; one
// that others may enter is made private. Returns the descriptor, or -1 with errno set
// (EPERM for a folder of another user).
int OpenPrivateFolder(const QString& path);
// The same for a folder that is there already: nothing is made; -1 with ENOENT when it
// is missing.
int OpenExistingPrivateFolder(const QString& path);

// Opens `name` (a plain name: no "/", not "." or "..") in the open folder with open(2)'s
// flags, never following a link (O_NOFOLLOW, O_CLOEXEC added); a file it makes gets mode
// 0600. The opened file must be a regular file of the user's with one name: anything
// else is closed again and gives -1 with errno (ELOOP for a link, EPERM for another
// user's file, EINVAL for what is not a regular file or has other names).
int OpenOwnFileAt(int folderFd, const QString& name, int flags);

// Makes `name` in the open folder holding `bytes`, whole, synced and locked (flock) before
// it takes its name: it is written under a hidden name of its own (a dot, the name and
// ".new"), then renamed in place, never over a file there, and the folder synced. So
// another program that finds the name finds it whole and held. Returns the descriptor,
// which holds the lock, or -1 with errno (EEXIST for a name that is taken); nothing is
// left behind on a failure.
int PlaceNewPrivateFile(int folderFd, const QString& name, const QByteArray& bytes);
// The hidden name a file has while PlaceNewPrivateFile makes it.
QString NewPrivateFileTempName(const QString& name);

// Whether the open descriptor is a regular file of the user's with one name.
bool IsOwnRegularFile(int fd);

// The names in the open folder, "." and ".." left out, in no particular order.
QStringList NamesInFolder(int folderFd);
// The same, or nothing when the folder could not be listed whole (a read error, or more
// names than a folder of the user's own holds): then no name may be taken as missing.
std::optional<QStringList> WholeListingOf(int folderFd);

// Reads the whole open file from its start, at most maxBytes; false when it is larger or
// a read fails.
bool ReadAllFromFd(int fd, qint64 maxBytes, QByteArray* bytes);

// Writes every byte at the end of the open file and syncs its data; 0, or the errno.
// A write that failed half-way is cut off again, so the file ends where it did.
int AppendSynced(int fd, const QByteArray& bytes);

} // namespace fw
