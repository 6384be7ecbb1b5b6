#pragma once
// A disk with no room left, for tests of failed writes: a small file system filled to the
// last byte (root only), or a limit on the size of any file this process writes.
#include "TempDir.h"

#include <QString>
#include <sys/resource.h>

namespace velquin::test {

// Limits the size of any file this process writes, so that the next write fails as on
// a full disk (root ignores permission bits, but not this limit).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_old{};
};

// A small tmpfs mounted for one test and filled to the last byte, so every write to it
// fails as on a full disk. Needs root; Why() says why it could not be had.
class FullDisk {
  public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    const char* Why() const { return m_why; }
    bool Ready() const { return m_mounted; }
    QString Folder() const { return m_mount; }
    // Fills the rest of the disk with one file, "filler".
    void Fill() const;

  private:
    TempDir m_tmp;
    QString m_mount;
    const char* m_why = "";
    bool m_mounted = false;
};

} // namespace velquin::test
