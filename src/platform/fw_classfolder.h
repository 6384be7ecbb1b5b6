#pragma once
// The folders of a class (the network save folder and the folders made in it): shared
// with everyone the class folder serves, whoever makes them first
// (FolderItem::CreateAsFolderLike), and the rules for the files made in them.
#include "fw_paths.h"

#include <QString>
#include <sys/types.h>

namespace fw {

// How a folder inside a class folder stands against the class folder (the model).
struct FolderShare {
    // Shared: it already gives what the model gives. Fixed: it did not, and was given it
    // now. NotShared: it does not, and this user may not change that.
    enum State { Shared, Fixed, NotShared } state = Shared;
    mode_t wanted = 0;       // the permission and special bits it should have (chmod's number)
    gid_t group = 0;         // the group it should have
    bool groupWrong = false; // its group is not the model's, and the group bits count
};

// Gives the folder what the model folder gives (a class folder: everyone who may write
// the class folder may write each folder made in it): the model's permission bits and
// setgid bit, the sticky bit whenever others than the owner may write it (so each
// student's files in it stay that student's: nobody else renames or removes them), and
// the model's group where the group bits give more than the bits of others. A folder
// under a default ACL keeps the permission bits the kernel gave it from that ACL (a
// chmod of them would narrow the ACL's mask); it only gains the special bits. Only the
// folder's owner or an administrator (root) can change a folder; for anyone else a
// folder lacking some of it stays NotShared, with what it should have, for the message
// that tells an administrator how to fix it.
FolderShare ShareLike(const FolderItem& folder, const FolderItem& model);

// Whether others than a folder's owner may write in it (its group or other write bit;
// an ACL's named entries show in the group bits): a folder that others share. A file
// this program writes in such a folder is writable by its owner alone.
bool OthersMayWrite(const QString& folder);

// The class folder of this run (the network save folder), set by the folder set-up; an
// empty path for none. A file this program writes in a folder under it that others may
// write is also readable by whoever may read that folder (the class and its teacher),
// whatever the user's umask: mode 0600 plus the folder's read bits for group and others,
// and the folder's group. Elsewhere the umask decides who reads.
void SetClassFolder(const QString& folder);

// The hidden name a folder made in a class folder has until it is shared and in place.
inline constexpr char kFolderTempPrefix[] = ".velquin-folder-";

} // namespace fw
