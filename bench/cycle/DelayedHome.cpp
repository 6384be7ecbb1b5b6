#include "DelayedHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

DelayedHome::DelayedHome(int delayMs) : DelayedHome(delayMs, Share{}) {}

DelayedHome::DelayedHome(int delayMs, const Share& share) {
#ifndef VELQUIN_DELAYED_FOLDER
    (void)delayMs;
    (void)share;
    m_failure = QStringLiteral("built without libfuse3 (libfuse3-dev), so there is no delayed folder");
#else
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_failure = QStringLiteral(
            "/dev/fuse is missing or cannot be opened here, so no folder can be mounted through FUSE");
        return;
    }
    if (!m_folder.isValid()) {
        m_failure = QStringLiteral("no temporary folder");
        return;
    }
    m_source = share.source.isEmpty() ? m_folder.filePath(QStringLiteral("source")) : share.source;
    if (!QDir().mkpath(m_source) || !QDir(m_folder.path()).mkpath(QStringLiteral("home"))) {
        m_failure = QStringLiteral("no temporary folder");
        return;
    }
    // Every user reaches the mount through the folders on its way.
    if (share.forEveryUser &&
        (::chmod(QFile::encodeName(m_folder.path()).constData(), 0755) != 0 ||
         (share.source.isEmpty() && ::chmod(QFile::encodeName(m_source).constData(), 0755) != 0))) {
        m_failure = QStringLiteral("the temporary folder cannot be opened to every user");
        return;
    }
    m_mount = m_folder.filePath(QStringLiteral("home"));
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_failure = QStringLiteral("no pipe");
        return;
    }
    QList<QByteArray> arguments{VELQUIN_DELAYED_FOLDER};
    if (share.forEveryUser) arguments << "--shared";
    if (share.cacheSeconds > 0) arguments << "--cache" << QByteArray::number(share.cacheSeconds);
    if (share.cacheSeconds > 0 && share.staleMs > 0)
        arguments << "--stale" << QByteArray::number(share.staleMs);
    if (share.threads > 0) arguments << "--threads" << QByteArray::number(share.threads);
    arguments << QFile::encodeName(m_source) << QFile::encodeName(m_mount) << QByteArray::number(delayMs)
              << QFile::encodeName(m_folder.path());
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        ::setpgid(0, 0);
        // Told when this process dies, however it dies: it then unmounts and cleans up.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    m_output = pipeFds[0];
    if (m_pid < 0) {
        m_failure = QStringLiteral("the FUSE program could not be started");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!mounted()) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_failure =
                QStringLiteral("the folder could not be mounted through FUSE here (no right to mount?)");
            return;
        }
        if (clock.elapsed() > 10000) {
            m_failure = QStringLiteral("the FUSE folder did not come up within 10 s");
            return;
        }
        QThread::usleep(2000);
    }
#endif
}

bool DelayedHome::mounted() const {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) return false;
    const QByteArray at = ' ' + QFile::encodeName(m_mount) + ' ';
    for (const QByteArray& line : table.readAll().split('\n'))
        if (line.contains(at) && line.contains("velquin-delayed")) return true;
    return false;
}

QByteArray DelayedHome::asked(int signal, const QByteArray& end) {
    if (m_pid <= 0) return {};
    ::kill(m_pid, signal);
    return readReport(QDeadlineTimer(QDeadlineTimer::Forever), end);
}

QByteArray DelayedHome::readReport(const QDeadlineTimer& deadline, const QByteArray& end) {
    QByteArray text;
    char c;
    while (!text.endsWith(end)) {
        pollfd p{m_output, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {};
        const ssize_t n = ::read(m_output, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        text.append(c);
    }
    text.chop(end.size());
    return text;
}

QString DelayedHome::Served() {
    return QString::fromUtf8(asked(SIGUSR1, ".\n"));
}

int DelayedHome::MostAtOnce() {
    return asked(SIGUSR2, "\n").toInt();
}

bool DelayedHome::Stop() {
    if (m_pid <= 0 || m_keeper > 0) return false;
    const pid_t parent = ::getpid();
    const pid_t server = m_pid;
    m_keeper = ::fork();
    if (m_keeper == 0) {
        // Watches its parent: should it die with the folder stopped, the folder goes on
        // (and, told by its own death signal already, ends and unmounts).
        while (::getppid() == parent)
            ::usleep(50000);
        ::kill(server, SIGCONT);
        ::kill(server, SIGTERM);
        ::kill(server, SIGCONT);
        ::_exit(0);
    }
    if (m_keeper <= 0) return false;
    // What the kernel keeps of the folder would answer looks at it after the stop (a file's
    // attributes for a second): the folder makes the kernel forget it all and keep nothing
    // until it goes on, so that only the folder itself answers.
    ::kill(m_pid, SIGRTMIN);
    const bool forgotten = readReport(QDeadlineTimer(10000), ".\n") == "forgotten\n";
    ::kill(m_pid, SIGSTOP);
    // The signal is taken some time after it is sent: until every thread of the server has
    // stopped, one of them may still read a request, whose caller the kernel then keeps
    // waiting (not even a kill ends it) until the server goes on. Each stopped thread
    // shows "T" in its status.
    const QString tasks = QStringLiteral("/proc/%1/task").arg(m_pid);
    for (int turn = 0; turn < 500; ++turn) {
        bool all = true;
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(tasks + u'/' + task + QStringLiteral("/stat"));
            if (!stat.open(QIODevice::ReadOnly)) continue; // a thread that ended
            const QByteArray line = stat.readAll();
            const qsizetype close = line.lastIndexOf(')');
            if (close < 0 || close + 2 >= line.size() || line[close + 2] != 'T') all = false;
        }
        if (all) return forgotten;
        ::usleep(2000);
    }
    return forgotten;
}

void DelayedHome::Resume() {
    if (m_keeper <= 0) return;
    ::kill(m_pid, SIGCONT);
    ::kill(m_pid, SIGRTMIN + 1);
    ::kill(m_keeper, SIGKILL);
    int status = 0;
    while (::waitpid(m_keeper, &status, 0) < 0 && errno == EINTR) {
    }
    m_keeper = -1;
}

void DelayedHome::Finish() {
    Resume();
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        // Its workers may sleep in their reads of the FUSE device until a request comes:
        // one look at the mount wakes one to see the end; one that still does not end is
        // ended hard (its mount is taken away below).
        bool ended = false;
        for (int turn = 0; turn < 400 && !ended; ++turn) {
            int status = 0;
            const pid_t got = ::waitpid(m_pid, &status, WNOHANG);
            ended = got == m_pid || (got < 0 && errno != EINTR);
            if (!ended && turn % 50 == 10) {
                struct stat st {};
                ::stat(QFile::encodeName(m_mount).constData(), &st);
            }
            if (!ended) QThread::usleep(10000);
        }
        if (!ended) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        m_pid = -1;
    }
    if (m_output >= 0) ::close(m_output);
    m_output = -1;
    // A mount its program left (killed hard) is taken away before the folder goes.
    if (!m_mount.isEmpty() && mounted()) ::umount2(QFile::encodeName(m_mount).constData(), MNT_DETACH);
}

DelayedHome::~DelayedHome() {
    Finish();
}
