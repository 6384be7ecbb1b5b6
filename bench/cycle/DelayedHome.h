#pragma once
// A student's home on a folder that answers every file-system operation only after a
// delay, as a home on a network file system does: a temporary folder mirrored through
// the FUSE program velquin-delayed-folder. The FUSE program runs in a process group of
// its own, ends when this process dies (and then unmounts and removes the temporary
// folder itself), and is ended by its id when this object goes.
#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

class DelayedHome {
  public:
    explicit DelayedHome(int delayMs);
    ~DelayedHome();
    DelayedHome(const DelayedHome&) = delete;
    DelayedHome& operator=(const DelayedHome&) = delete;

    // Why the home could not be had (no FUSE device, no right to mount, a build without
    // libfuse3); empty once it is mounted.
    QString Failure() const { return m_failure; }
    // The mounted home.
    QString Path() const { return m_mount; }
    // The folder the home mirrors: what is made there is not yet known to the kernel's
    // caches of the mount, so a first look through the mount is a round trip.
    QString Source() const { return m_folder.filePath(QStringLiteral("source")); }
    // How many of each operation the home served since the last call ("getattr 12\n
    // fsync 3\n..."); empty when it is not mounted.
    QString Served();
    // The folder stops answering, as a share whose server went away: its FUSE program is
    // stopped (SIGSTOP) until Resume, or until this process dies (a keeper process of
    // its own then lets it go on and end, so that no mount is left hanging).
    void Stop();
    void Resume();
    // Unmounts it.
    void Finish();

  private:
    bool mounted() const;
    QTemporaryDir m_folder;
    QString m_mount;
    QString m_failure;
    pid_t m_pid = -1;
    pid_t m_keeper = -1;
    int m_output = -1;
};
