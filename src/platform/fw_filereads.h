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

// The text of a file's bytes as a text stream reads it: UTF-8, a leading byte-order
// mark dropped.
QString TextOfFileBytes(QByteArray bytes);

} // namespace fw
