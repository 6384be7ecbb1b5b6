#pragma once
// Files and folders as the framework gives them: a FolderItem names a path whether or
// not it exists; operations set LastErrorCode instead of throwing. This part holds the
// paths and what a look at them tells; reading is in fw_filereads.h, writing in
// fw_safewrites.h and the folders of a class (CreateAsFolderLike) in fw_classfolder.h.
#include <QString>
#include <QStringList>
#include <functional>

namespace fw {

// The framework's last error codes.
enum ErrorCode : int {
    kNoError = 0,
    kAccessDenied = 102,
    kDiskFull = 103, // out of memory or disk full
    kFileInUse = 104,
    kInvalidName = 105,
    kIOError = 106, // the disk reported an input/output error (EIO): not a full disk
    kNotFound = 101,
};

class FolderItem {
  public:
    FolderItem() = default; // "no object"
    explicit FolderItem(const QString& path);

    bool IsNull() const { return m_path.isEmpty(); }
    explicit operator bool() const { return !IsNull(); }

    QString Path() const { return m_path; }
    QString Name() const;
    // The child of that name (which may not exist yet). An empty name, a name holding
    // "/" or NUL, or "." or ".." gives no object: children are never outside their folder.
    FolderItem Child(const QString& name) const;
    FolderItem Parent() const;

    bool Exists() const;
    bool Directory() const;
    // A regular file (a link counts as what it names): not a folder, a named pipe, a
    // socket or a device. Only regular files are read.
    bool IsRegularFile() const;
    // A symbolic link, whether or not what it names exists.
    bool IsLink() const;
    // A regular file itself (not a link) that belongs to the user the program runs as:
    // in a folder other users may write to, one that someone else put there.
    bool IsOwnRegularFile() const;
    bool IsReadable() const;
    bool IsWriteable() const;
    qint64 Length() const;
    double ModificationTotalSeconds() const;

    // Makes this folder (not its missing parents); sets LastErrorCode.
    bool CreateAsFolder();
    // Makes this folder (not its missing parents) inside a folder that a class shares,
    // shaped like `model`, the class folder itself (see ShareLike), so that it serves
    // everyone the class folder serves, whoever makes it first. It is shaped under a
    // hidden name and then put in place, so nobody finds it half-shaped; where the file
    // system cannot refuse a taken name in a rename, it is made in place. A folder already
    // there is left as it is (ShareLike checks it). Sets LastErrorCode.
    bool CreateAsFolderLike(const FolderItem& model);
    // Makes this folder and any missing parents.
    bool CreateAsFolderWithParents();
    bool Delete();

    // Entries of a folder (hidden ones included) in name order, ignoring case, names that
    // differ only in case in case-sensitive order; Count and Item(1-based). Each call
    // reads the folder again: loop over EntryNames() rather than Item(i). EntryNames reads
    // the folder once, to its end, and calls `wentOn` after each name the folder gave,
    // for a wait on a share that tells a big folder from one that stopped answering.
    int Count() const;
    FolderItem Item(int index) const;
    QStringList EntryNames(const std::function<void()>& wentOn = {}) const;
    // The entries of the folder open at `folderFd`, as EntryNames gives them, read through a
    // duplicate of that descriptor: a caller that holds the folder open for its looks lists
    // it without opening it again (on a share each open is a round trip).
    static QStringList EntryNamesOf(int folderFd, const std::function<void()>& wentOn = {});

    // The stored location of an item, for settings and preference files.
    QString GetSaveInfo() const { return m_path; }
    static FolderItem FromSaveInfo(const QString& info);

    int LastErrorCode() const { return m_lastError; }
    bool operator==(const FolderItem& other) const;

  private:
    QString m_path;
    int m_lastError = kNoError;
};

// Whether two items are one on disk, told by device and inode rather than by how their
// paths are spelled: a folder reached through a link, or the same place named twice, is
// one folder. False unless both exist. SameFile takes a link at an item's own name as
// the link itself, never as the file it names (the folders on the way are followed), so
// a link planted at a name is not taken for the file it points to; SameFolder follows
// the links all the way, as a folder reached through a link is that folder.
bool SameFile(const FolderItem& a, const FolderItem& b);
bool SameFolder(const FolderItem& a, const FolderItem& b);

// The file a path names once the links at its own name are followed, as a save to that
// path replaces it: the path itself when it is no link. A chain of links is followed a
// bounded number of steps.
QString FollowLinks(const QString& path);

// Maps an OS error to the framework's code.
int ErrorCodeFromErrno(int err);

} // namespace fw
