#pragma once
// Writing files safely: whole-file saves that replace the old file only once the new one
// is whole and on the disk, appends that never leave half a line, new files that never
// replace anything, and the temporary files these use.
#include "fw_paths.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>

class QFile;

namespace fw {

// What a writer does with a symbolic link that stands at its file's own name (the
// folders on the way are followed either way, so a share mounted through a link works).
// A name the user picked follows its link: the user chose that name. A name the program
// makes itself in a folder that others may write refuses it, as anyone who writes the
// folder may have put it there to steer the write into another file.
enum class AtLink { Follow, Refuse };

// Whose file an append may add to. A student's own results in a folder that others may
// write are appended to only as her own file, as the opened descriptor tells (never a
// look before): another account's file put at the name is refused, and so is one of hers
// larger than the size its caller gives (a file that is no results file of hers).
enum class AtOwner { Anyone, Own };

// What stands at the name a whole-file save puts its file at, looked at without following
// a link there.
enum class AtSaveName { Free, OwnFile, FileOfOthers, Link, NotAFile };

// Called after each operation of a save's step that the folder answered, with the open
// folder at hand (a descriptor only for the call's length; -1 when none is open yet), so
// that a writer on a share can tell a slow folder from one that has stopped answering.
using Answered = std::function<void(int folderFd)>;

// The place of a whole-file save: the folder it lands in, held open so that every later
// step names the file from that folder and never again through the links on the path,
// the file's name in it, and what stood there when it was looked at.
class SaveTarget {
  public:
    SaveTarget() = default;
    ~SaveTarget();
    SaveTarget(SaveTarget&& other) noexcept;
    SaveTarget& operator=(SaveTarget&& other) noexcept;

    bool IsOpen() const { return m_folderFd >= 0; }
    int FolderFd() const { return m_folderFd; }
    QString Folder() const { return m_folder; }
    QString Name() const { return m_name; }
    QString Path() const { return m_folder + QLatin1Char('/') + m_name; }
    AtSaveName At() const { return m_at; }
    // The status of the file the save replaces; null when the name is free.
    const struct stat* Old() const { return m_at == AtSaveName::Free ? nullptr : &m_old; }
    // Others than the folder's owner may write in it: a link or another account's file at
    // the name may have been put there by any of them.
    bool OthersMayWrite() const { return m_othersMayWrite; }
    // What stands at the name bars the save: a link never followed, another account's file
    // in a folder others may write, or something that is not a file.
    bool Refused() const;

  private:
    friend int OpenSaveTarget(const QString&, AtLink, SaveTarget*, const Answered&);
    int m_folderFd = -1;
    QString m_folder;
    QString m_name;
    AtSaveName m_at = AtSaveName::Free;
    struct stat m_old {};
    bool m_othersMayWrite = false;
};

// What a save refused for what stands at its name tells the user, as one sentence
// without its full stop, the name shown as `shownName`: "A file of another account's is
// at NAME: choose another name", and the like for a link and for what is not a file.
QString SaveNameRefusal(AtSaveName at, const QString& shownName);

// Opens the folder of `file` one folder at a time (the folders on the way are followed,
// so a share mounted through a link works), each folder an answered step, and looks at
// what stands at the file's name with O_NOFOLLOW. A link at the name is followed (a
// bounded number of steps) only with AtLink::Follow and only in a folder nobody else may
// write: the user made it. In a folder others may write it is never followed, whoever
// made it (At() tells Link), and another account's file there is told as FileOfOthers.
// 0, or the errno of the step that failed.
int OpenSaveTarget(const QString& file, AtLink link, SaveTarget* target, const Answered& answered = {});

// What a whole-file save that follows the user's own links (TextOutputStream::Create with
// AtLink::Follow) would refuse at the file's name, looked at as OpenSaveTarget looks: Free
// where nothing there bars it, and where the folder cannot be opened (the save tells why).
AtSaveName SaveRefusedAt(const QString& file);

// Writes a text file. Create writes a temporary file in the same folder that replaces
// the old one only on a successful Close, once every write and the sync to the disk
// succeeded, so a failed save keeps the old file and leaves no temporary file; a Create
// stream destroyed without Close saves nothing. The temporary file is hidden and its
// name holds no extension that any loader takes (no ".txt", no data-file extension), so
// a save in progress is never listed as a file of its own; one left by a save that was
// killed half-way is removed by a later save in that folder once no writer holds it.
// Create opens the file's folder and names the file from it (OpenSaveTarget). It follows
// a link at the file's name to the file it names and replaces that one, so the link
// stays, only in a folder nobody else may write; in a folder others may write, and with
// AtLink::Refuse anywhere, a link there is refused with kAccessDenied and stays as it is,
// and so does what it names; so is another account's file in a folder others may write
// (RefusedAt tells which).
// Append adds to the end (making the file when missing) and writes through on each
// write, so a failure shows at the write that failed; a failed write is cut off again,
// leaving the file as it was. The first write of an Append stream starts on a new line:
// a file whose last line has no line end gets one first. Appends hold an advisory lock
// on the file while they write. Appends are made to scores files, whose names the
// program makes in folders that others may write: a link at the name is never followed
// but refused with kAccessDenied, and a link whose file is gone makes no file.
// Only a regular file is written: a named pipe, a socket, a device or a folder where
// the file should be is refused with kAccessDenied at once, never waited on, and Create
// never puts a file in its place.
// In a folder that others may write (OthersMayWrite) every file these streams and
// WriteNewFile make is writable by the user alone (in the class folder, readable by the
// class: SetClassFolder), and an Append to the user's own file there that group or others
// may write replaces it first by a fresh copy of hers, the very same bytes under the same
// name, that they may not: no classmate can change what the user wrote, not even through
// a descriptor he opened while the old file let him (a write through it reaches no file
// at the name). An append that finds, once it holds the lock, that another program of
// the user's replaced the file so opens it again and writes there.
// Once anything fails, further writes are dropped and Close returns false; the first
// failure's code stays in LastErrorCode.
class TextOutputStream {
  public:
    TextOutputStream();
    ~TextOutputStream();
    TextOutputStream(TextOutputStream&&) noexcept;
    TextOutputStream& operator=(TextOutputStream&&) noexcept;

    static TextOutputStream Create(const FolderItem& file, AtLink link = AtLink::Follow);
    static TextOutputStream Append(const FolderItem& file, AtOwner owner = AtOwner::Anyone,
                                   qint64 maxSize = -1);

    bool IsOpen() const;
    void SetDelimiter(const QString& lineEnd) { m_delimiter = lineEnd; }
    void Write(const QString& text);
    void WriteLine(const QString& text);
    // Commits the file; false (with LastErrorCode) when anything failed.
    bool Close();
    int LastErrorCode() const { return m_error; }
    // An Append with AtOwner::Own found another account's file at the name, or one larger
    // than its maxSize (kAccessDenied).
    bool RefusedOwner() const { return m_refusedOwner; }
    // A Create refused for what stands at the name (a link it may not follow, another
    // account's file in a folder others may write, something that is not a file); Free
    // when it was refused for nothing there, or not refused.
    AtSaveName RefusedAt() const { return m_refusedAt; }

  private:
    // Appends the bytes under the file's lock; the framework's code of a failure.
    int appendBytes(QByteArray bytes);

    // Drops an unfinished save: its temporary file goes, the old file stays.
    void dropSave();

    // A Create stream: the open temporary file and the file it will replace.
    int m_saveFd = -1;
    QString m_tempName; // in the target's folder
    std::unique_ptr<SaveTarget> m_target;
    std::unique_ptr<QFile> m_append;
    // An Append stream's file and rules, for opening it again where it was replaced.
    FolderItem m_appendFile;
    AtOwner m_owner = AtOwner::Anyone;
    qint64 m_maxSize = -1;
    // The file is the user's own in a folder that others may write: the only kind a fresh
    // copy ever replaces.
    bool m_shared = false;
    QString m_delimiter = QStringLiteral("\r\n");
    int m_error = kNoError;
    bool m_failed = false;
    bool m_endChecked = false;
    bool m_refusedOwner = false;
    AtSaveName m_refusedAt = AtSaveName::Free;
};

// Temporary files of whole-file writes: hidden, named prefix + random letters + ".tmp",
// so that no loader takes one (no ".txt", no data-file extension). Whole-file saves, and
// the first network copy of a scores file, use the save prefix; a writer of another kind
// (a print) has a prefix of its own.
inline constexpr char kSaveTempPrefix[] = ".velquin-save-";
inline constexpr char kTempSuffix[] = ".tmp";

// A new random name for a temporary file of a whole-file write.
QString NewTempFileName(const QString& prefix = QLatin1String(kSaveTempPrefix));

// Makes a new temporary file of that prefix in the folder, exclusively, and opens it
// for reading and writing with an exclusive lock (flock) that lasts as long as the
// descriptor stays open. Returns the descriptor and its path, or -1 with errno set.
int CreateLockedTempFile(const QString& folder, const QString& prefix, mode_t mode, QString* path);

// Makes the hidden temporary file of a write that will replace `file` whole (the path of
// the file itself, its links already followed): in the file's folder, once the leftovers
// of killed writers of that prefix there are removed, and locked while its descriptor is
// open. `old` is the status of the file it replaces (null when there is none yet). The
// old file's permissions are kept only when it is the user's own (owned by the
// effective uid): a file that someone else put at the name (another student's 0666
// file) lends it nothing, and the new file gets the user's own default (0666 less the
// umask). In a folder that others may write (OthersMayWrite) the new file is never
// writable by others either. The writer renames it over `file` once it is whole.
// Returns the descriptor and its path, or -1 with errno set.
int CreateReplacementFile(const QString& file, const QString& prefix, const struct stat* old,
                          QString* tempPath);

// CreateReplacementFile in the open folder of a save target: the hidden file's name (in
// that folder) in *tempName.
int CreateReplacementFileAt(const SaveTarget& target, const QString& prefix, QString* tempName,
                            const Answered& answered = {});

// PutInPlace in the open folder of a save target: the hidden file is renamed to the
// target's name from the folder's descriptor, over the file that stood there when it was
// looked at. In a folder others may write, a name that was free is taken only while it
// stays free (EEXIST otherwise), so what someone else puts there meanwhile is never
// replaced. The folder is synced after; 0 once the file is in place, or the errno.
int PutInPlaceAt(const SaveTarget& target, const QString& tempName, const Answered& answered = {});

// Puts the finished temporary file of a whole-file write in place: renames it over
// `file` (the path of the file itself, its links already followed) and syncs the
// folder, so that a power cut after the writer says it saved brings back the new file,
// not the old one. The temporary file must be whole and synced already. Returns 0 once
// the rename has put the file in place, or the errno of the failed rename (the old file
// then stays). A folder that cannot be opened for its sync (one the user may write to
// but not list) or whose sync fails does not undo a save that landed; a sync that
// reports a disk error (EIO) is told through the installed disk error report.
int PutInPlace(const QString& tempPath, const QString& file);

// What is told when the disk reports an error (EIO) on syncing the folder of a file
// that was put in place all the same: the file's path. The program's wiring installs
// one that tells the user plainly; none is installed at first, and an empty one
// removes it.
void SetDiskErrorReport(std::function<void(const QString& file)> report);

// Opens `name` (a plain name) in the open folder `folderFd` (whose path is `folderPath`)
// for appending as TextOutputStream::Append does: made when missing, never through a
// link at the name (ELOOP), never waiting on a pipe, only a regular file (EINVAL for
// anything else), and in a folder that others may write with Append's permission rules
// (the user's file that others may write replaced by a fresh copy that they may not).
// Returns the descriptor (blocking again, read access when the file grants it) with
// *made telling whether it was just made, or -1 with errno.
int OpenAppendAt(int folderFd, const QString& folderPath, const QString& name, bool* made);

// Appends the bytes (whole lines) to the descriptor from OpenAppendAt under the file's
// lock as an Append stream does (after a last line without its end, `lineEnd` first; a
// failed write cut back off) and syncs the file; the framework's error code. A file that
// another program of the user's replaced by a fresh copy since it was opened is not
// written: the caller opens the name again.
int AppendLineToFd(int fd, QByteArray bytes, const QByteArray& lineEnd);

// Syncs a folder's entries to the disk, after a file in it was made or renamed. Returns
// 0, or the errno of the failure; a file system that cannot sync a folder counts as done.
int SyncFolder(const QString& folder);

// Renames the item within its folder, only while the new name is free: fails (false,
// with the framework's error code in *code; kAccessDenied for a taken name) otherwise.
// On success *item names the renamed file, and the folder is synced (as far as it can be).
bool RenameNoReplace(FolderItem* item, const QString& newName, int* code);

// Writes the bytes as a new file of that name, never replacing anything that stands
// there: under a hidden temporary name, locked while written and synced, then renamed
// to the name only while it is free. kNoError, or the framework's code of the failure
// (kAccessDenied when the name is taken).
int WriteNewFile(const FolderItem& file, const QByteArray& bytes);

// Makes an empty file of the user's own at the name only while the name is free: one
// exclusive create, never through a link at the name, so that of two programs making it
// at once exactly one does. In a folder that others may write it gets what every file
// made there gets. kNoError; kAccessDenied with *taken set when something stands at the
// name; otherwise the framework's code of the failure.
int MakeEmptyFile(const FolderItem& file, bool* taken);

// Removes the temporary files of that prefix in the folder that a writer killed
// half-way left behind: only regular files older than ten minutes on which no writer
// holds its lock. A bounded number per call; anything else in the folder stays. A folder
// found with none of them is not listed again in this run: what a writer killed later
// leaves is removed by the next run's writers.
void RemoveStaleTempFiles(const QString& folder, const QString& prefix);

// Under a limit on the size of files (ulimit -f), a write past it raises SIGXFSZ, whose
// default action ends the program before a writer can cut back half a line or remove
// its temporary file. Ignored, the write fails with EFBIG and the writer keeps the old
// file and reports the failure. Every program of the project calls this first in main.
void IgnoreFileSizeLimitSignal();

} // namespace fw
