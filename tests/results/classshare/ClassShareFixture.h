#pragma once
// Students' programs on computers of their own around one share: a program of the
// test's own started as a uid of its own, moved on a step at a time (a byte on its input
// for each), its lines read back with a deadline, and ended with the test however the test
// ends; the share as two computers mount it; the class folder and homes on it as a school
// makes them; and what a scores file there holds.
#include "ClassFolderSetUp.h"
#include "DelayedHome.h"
#include "MLMarkup.h"
#include "PasswordHash.h"
#include "ScoresFile.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "fw_strings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velquin::test {

// One program of the student on one computer: a child process as her uid, which ends with
// the test however the test ends.
class Computer {
  public:
    Computer(const std::vector<QByteArray>& arguments, const std::vector<QByteArray>& environment,
             uid_t uid) {
        std::vector<char*> argv, envp;
        for (const QByteArray& a : arguments)
            argv.push_back(const_cast<char*>(a.constData()));
        argv.push_back(nullptr);
        for (const QByteArray& e : environment)
            envp.push_back(const_cast<char*>(e.constData()));
        envp.push_back(nullptr);
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0) return;
        if (::pipe2(out, O_CLOEXEC) != 0) {
            ::close(in[0]);
            ::close(in[1]);
            return;
        }
        const pid_t parent = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only calls that are safe between a fork and an exec in a process of threads.
            if (::dup2(in[0], STDIN_FILENO) < 0 || ::dup2(out[1], STDOUT_FILENO) < 0) ::_exit(120);
            if (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 ||
                ::setresuid(uid, uid, uid) != 0)
                ::_exit(121);
            // Set once the user is changed, which clears it.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(122);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        m_out = out[0];
        if (m_pid < 0) m_pid = -1;
    }
    ~Computer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        for (const int fd : {m_in, m_out})
            if (fd >= 0) ::close(fd);
    }
    Computer(const Computer&) = delete;
    Computer& operator=(const Computer&) = delete;

    bool Started() const { return m_pid > 0; }
    void Take(char step) {
        if (m_in >= 0 && ::write(m_in, &step, 1) != 1) {
            ::close(m_in);
            m_in = -1;
        }
    }
    // The next line it prints, by `deadline`; empty when none came.
    QByteArray NextLine(std::chrono::steady_clock::time_point deadline) {
        while (!m_buffer.contains('\n')) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || m_out < 0) return {};
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, int(left.count())) <= 0) continue;
            char bytes[256];
            const ssize_t n = ::read(m_out, bytes, sizeof bytes);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return {};
            m_buffer.append(bytes, n);
        }
        const qsizetype end = m_buffer.indexOf('\n');
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        return line;
    }
    // Its exit status once it has ended, by `deadline`; -1 when it has not.
    int Ended(std::chrono::steady_clock::time_point deadline) {
        while (m_pid > 0) {
            int status = 0;
            const pid_t got = ::waitpid(m_pid, &status, WNOHANG);
            if (got == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > deadline) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return -1;
    }

  private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    QByteArray m_buffer;
};

// The probe programs as the students run them: the build's own where they can reach it,
// else copies in a folder of the test's own, removed with it (a build under root's 0700
// home is no place a student may pass).
class StudentPrograms {
  public:
    QByteArray For(const char* program, uid_t uid) {
        auto found = m_made.find(program);
        if (found == m_made.end()) {
            const QString reachable =
                ReachableFor(TestUser{uid, gid_t(uid), {}}, QString::fromLocal8Bit(program),
                             m_copies.filePath(QStringLiteral("programs")));
            found = m_made.emplace(program, QFile::encodeName(reachable)).first;
        }
        return found->second;
    }

  private:
    TempDir m_copies;
    std::map<std::string, QByteArray> m_made;
};

// Longer than a test: what a mount saw is looked at again only at an open.
inline constexpr int kShareCacheSeconds = 60;

// One share as two computers mount it, each mount caching what it saw (and, for `staleMs`
// after the other computer changed a file, answering an open and a lock from that cache):
// `A()` the first computer's, `B()` the second's, `A().Source()` the folder on the
// server's own disk.
class CachingShare {
  public:
    explicit CachingShare(int delayMs, int staleMs = 0, int cacheSeconds = kShareCacheSeconds) {
        DelayedHome::Share caching;
        caching.forEveryUser = true;
        caching.cacheSeconds = cacheSeconds;
        caching.staleMs = staleMs;
        m_a = std::make_unique<DelayedHome>(delayMs, caching);
        if (!m_a->Failure().isEmpty()) return;
        caching.source = m_a->Source();
        m_b = std::make_unique<DelayedHome>(delayMs, caching);
    }
    // Why the share could not be mounted twice; empty once it is.
    QString Failure() const { return !m_a->Failure().isEmpty() ? m_a->Failure() : m_b->Failure(); }
    const DelayedHome& A() const { return *m_a; }
    const DelayedHome& B() const { return *m_b; }

  private:
    // The second mount shows the first's folder: declared after it, it is unmounted first.
    std::unique_ptr<DelayedHome> m_a;
    std::unique_ptr<DelayedHome> m_b;
};

// What a scores file holds: its password lines and its score lines, decoded.
struct Held {
    int passwords = 0;
    QStringList scores;
};

inline Held heldIn(const QString& path) {
    Held held;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return held;
    for (const QString& raw : fw::SplitLines(QString::fromLatin1(file.readAll()))) {
        if (raw.trimmed().isEmpty()) continue;
        const QString decoded = UF::DecWrapper(raw.trimmed());
        if (PasswordHash::IsPasswordLine(decoded))
            ++held.passwords;
        else if (Results::ParseScoreLine(decoded))
            held.scores << decoded;
    }
    held.scores.sort();
    return held;
}

// The class folder on the server as the administrator makes it.
inline void makeClassFolder(const QString& classFolder) {
    ASSERT_TRUE(QDir().mkpath(classFolder));
    ASSERT_EQ(::chmod(QFile::encodeName(classFolder).constData(), 01777), 0);
    ASSERT_TRUE(AppFolders::PrepareClassFolder(classFolder, std::nullopt).ok);
}

// A student's home on the server, hers alone.
inline void makeHome(const QString& server, const char* first, uid_t uid) {
    const QByteArray home = QFile::encodeName(server + QStringLiteral("/home-") + QLatin1String(first));
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(home)));
    ASSERT_EQ(::chown(home.constData(), uid, uid), 0);
    ASSERT_EQ(::chmod(home.constData(), 0700), 0);
}

} // namespace velquin::test
