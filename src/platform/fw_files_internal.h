#pragma once
// What the file code of the platform layer shares between its parts (fw_paths,
// fw_filereads, fw_safewrites, fw_classfolder); nothing outside those includes it.
#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace fw {

// The path as the system spells it.
QByteArray nativePath(const QString& path);
// A folder, or a link to one.
bool isDirectoryPath(const QString& path);

constexpr mode_t kWriteOfOthers = S_IWGRP | S_IWOTH;

// What a file this program makes in a folder that others may write gets: never a write
// bit for others; in the class folder also the read bits of the folder and its group
// (which a folder without setgid does not pass on), whatever the umask, as the class's
// teacher reads every student's files. Nothing in a folder nobody else writes, where the
// user's own default (0666 less the umask, or the folder's default ACL) holds.
struct SharedFile {
    bool classFolder;
    mode_t mode; // in the class folder
    gid_t group; // in the class folder
};
std::optional<SharedFile> sharedFile(const QString& folder);
// The same for a folder held open (`folderFd`, whose path is `folder`): its mode read from
// the descriptor, its path asked only to tell whether it lies in the class folder.
std::optional<SharedFile> sharedFileAt(int folderFd, const QString& folder);

// Gives a file just made in a shared folder what it gets there; `keep`, the mode of the
// user's own file that it replaces, less the write bits of others. A user outside the
// class folder's group keeps the file's group (the folder's other bits serve the class).
void shareNewFile(int fd, const SharedFile& shared, std::optional<mode_t> keep = std::nullopt);

} // namespace fw
