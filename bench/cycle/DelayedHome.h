#pragma once
// A student's home on a folder that answers every file-system operation only after a
// delay, as a home on a network file system does: a temporary folder mirrored through
// the FUSE program velquin-delayed-folder. The FUSE program runs in a process group of
// its own, ends when this process dies (and then unmounts and removes the temporary
// folder itself), and is ended by its id when this object goes.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/types.h>
#include <thread>

class DelayedHome {
  public:
    // How the folder is served beyond its delay.
    struct Share {
        // As a school's file server shares it: every user may use it (only root may
        // mount it so), what a user makes is hers, and a lock holds against every mount
        // of the folder, as between two computers.
        bool forEveryUser = false;
        // Seconds for which the kernel keeps what it saw of names and attributes, and the
        // pages of a file while it is unchanged, looked at again at each open, as a
        // network file system client does; 0 keeps the FUSE defaults.
        int cacheSeconds = 0;
        // With cacheSeconds: for this long after another mount changed a file, an open or
        // a lock through this one still shows it as this one last saw it (its size and its
        // pages), as a client answering from its own cache; only a look the caller forces
        // at the file's attributes (statx with AT_STATX_FORCE_SYNC) is answered fresh.
        int staleMs = 0;
        // How many operations it answers at once; 0 keeps the program's own 16.
        int threads = 0;
        // The folder shown, when it is another DelayedHome's Source() (a second computer
        // mounting the same share), which must outlive this one; empty: a folder of its
        // own.
        QString source;
    };
    explicit DelayedHome(int delayMs);
    DelayedHome(int delayMs, const Share& share);
    ~DelayedHome();
    DelayedHome(const DelayedHome&) = delete;
    DelayedHome& operator=(const DelayedHome&) = delete;

    // Why the home could not be had (no FUSE device, no right to mount, a build without
    // libfuse3); empty once it is mounted.
    QString Failure() const { return m_failure; }
    // The mounted home.
    QString Path() const { return m_mount; }
    // The folder it shows, as it stands on the server's own disk.
    QString Source() const { return m_source; }
    // How many of each operation the home served since the last call ("getattr 12\n
    // fsync 3\n..."); empty when it is not mounted.
    QString Served();
    // The most operations the home had in progress at once since the last call (0 when it
    // is not mounted): above 1 where it answered callers together.
    int MostAtOnce();
    // The folder stops answering, as a share whose server went away: its FUSE program is
    // stopped (SIGSTOP) until Resume, or until this process dies (a keeper process of
    // its own then lets it go on and end, so that no mount is left hanging). Nothing the
    // kernel kept of the folder answers for it meanwhile: every look waits for the folder.
    // Whether the folder said so before it stopped (false: not mounted, or already stopped).
    bool Stop();
    void Resume();
    // Unmounts it.
    void Finish();

  private:
    bool mounted() const;
    // Sends the FUSE program `signal` and reads its answer up to `end`, `end` taken off;
    // empty when it is not mounted or did not answer.
    QByteArray asked(int signal, const QByteArray& end);
    // The FUSE program's next report on its output, up to `end` (taken off); empty when
    // none came by the deadline.
    QByteArray readReport(const QDeadlineTimer& deadline, const QByteArray& end);
    QTemporaryDir m_folder;
    QString m_mount;
    QString m_source;
    QString m_failure;
    pid_t m_pid = -1;
    pid_t m_keeper = -1;
    int m_output = -1;
};

// While it lives, lets a stopped home go on should the caller hang on it past `after`, so
// that a fault fails a test instead of holding it for good.
class HomeRescue {
  public:
    explicit HomeRescue(DelayedHome& home, std::chrono::seconds after = std::chrono::seconds(30))
        : m_thread([this, &home, after] {
              std::unique_lock lock(m_mutex);
              if (!m_changed.wait_for(lock, after, [this] { return m_done; })) {
                  m_rescued = true;
                  home.Resume();
              }
          }) {}
    ~HomeRescue() { done(); }
    HomeRescue(const HomeRescue&) = delete;
    HomeRescue& operator=(const HomeRescue&) = delete;
    // Ends the watch: whether the home had to be let go.
    bool done() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable()) m_thread.join();
        return m_rescued;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    bool m_rescued = false;
    std::thread m_thread;
};
