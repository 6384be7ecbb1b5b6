#pragma once
// Reading files whole: never more than a cap, never waiting on what is not a regular file.
#include "fw_paths.h"

#include <QByteArray>
#include <QString>

namespace fw {

// Reads a whole text file; lines may end with CR LF, LF or CR.
class TextInputStream {
  public:
    // Opens and reads the file at once as UTF-8 (a byte-order mark is dropped); a file
    // larger than maxBytes is not read and gives kDiskFull, and anything that is not a
    // regular file (a folder, a named pipe, a socket, a device) gives kAccessDenied
    // without waiting. Check LastErrorCode().
    static TextInputStream Open(const FolderItem& file, qint64 maxBytes = 64 * 1024 * 1024);
    bool IsOpen() const { return m_open; }
    int LastErrorCode() const { return m_error; }
    // The next line without its line end; the empty text at the end of the file.
    QString ReadLine();
    // The rest of the text, line ends as they are.
    QString ReadAll();
    bool EndOfFile() const;
    void Close() {}

  private:
    bool m_open = false;
    int m_error = kNoError;
    QString m_all;
    qsizetype m_pos = 0;
};

// Reads the bytes of a whole regular file, at most maxBytes; the framework's code of a
// failure (kAccessDenied for anything that is not a regular file, kDiskFull beyond the
// cap). Never blocks on a named pipe.
int ReadWholeFile(const FolderItem& file, qint64 maxBytes, QByteArray* bytes);
// As ReadWholeFile, the file named `name` in the folder open at `folder` (a descriptor):
// only that name is looked up, not the folder's path from the top again (on a network
// home each name of a path looked up afresh is a round trip).
int ReadWholeFileAt(int folder, const QString& name, qint64 maxBytes, QByteArray* bytes);

// A file's bytes as read once, with what its descriptor said of the file then (which file
// it was, its size, when it last changed): one later look at the name, without opening
// it, tells whether the bytes are still what the file holds. On a network home an open,
// a read and a close are round trips each, a look is one.
struct FileSnapshot {
    QByteArray bytes;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 changedNs = -1; // the later of the file's modification and status change
    // The file at `file` is still this regular file, unchanged since it was read.
    bool StillHolds(const FolderItem& file) const;
};
// As ReadWholeFile, keeping the bytes with what the file was when they were read.
int ReadWholeFile(const FolderItem& file, qint64 maxBytes, FileSnapshot* snapshot);
// As ReadWholeFile, from a descriptor its caller opened and already looked at (a file
// checked to be the user's own is read through the very descriptor that was checked).
int ReadWholeFd(int fd, qint64 maxBytes, FileSnapshot* snapshot);

// The text of a file's bytes as a text stream reads it: UTF-8, a leading byte-order
// mark dropped.
QString TextOfFileBytes(QByteArray bytes);

} // namespace fw
