/*
 * Puts pipes, sockets, devices and folders where a program expects a file, and runs code against
 * them under a time limit or as another user. Work done as another user goes through runChild,
 * which forks, changes user in the child and reads the body's bytes back over a pipe; RunAsUser,
 * TextAsUser, UserCanReach and ReachableFor build on it in that order. FinishesWithin instead runs
 * its body on the calling thread with a watchdog beside it. ClassFolderWithNotes uses the text
 * helpers so that its files belong to the users who would really have made them.
 */
#include "SpecialFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velquin::test {

const char* SpecialKindName(SpecialKind kind) {
    switch (kind) {
    case SpecialKind::Fifo:
        return "named pipe";
    case SpecialKind::Socket:
        return "socket";
    case SpecialKind::Device:
        return "character device";
    case SpecialKind::Folder:
        return "folder";
    }
    return "?";
}

// A step that fails leaves `made` false, so every kind reports failure through the one throw at
// the end. A pipe, socket or link cannot replace an item already at the path, while a folder that
// is there already counts as made.
void MakeSpecial(SpecialKind kind, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    bool made = false;
    switch (kind) {
    case SpecialKind::Fifo:
        made = ::mkfifo(native.constData(), 0666) == 0;
        break;
    case SpecialKind::Socket: {
        // A socket's address holds at most 107 bytes, less than a deep path in a long
        // temporary folder: such a path is reached through the parent folder opened here.
        QByteArray name = native;
        int folder = -1;
        // The path needs room for its closing zero: 107 bytes still fit the 108 of sun_path, 108
        // do not.
        if (size_t(name.size()) >= sizeof(sockaddr_un::sun_path)) {
            folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                            O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder < 0) break;
            name = "/proc/self/fd/" + QByteArray::number(folder) + '/' +
                   QFile::encodeName(QFileInfo(path).fileName());
        }
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The short form can be too long as well: "/proc/self/fd/5/" takes 16 bytes and leaves 91
        // for the file name. A longer name gets no socket and ends in the throw.
        const int fd = size_t(name.size()) < sizeof address.sun_path ? ::socket(AF_UNIX, SOCK_STREAM, 0) : -1;
        if (fd >= 0) {
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            // The socket file stays after its socket is closed: nobody answers on it.
            made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
        }
        // The folder must stay open until bind() is done, since the short name leads through its
        // descriptor.
        if (folder >= 0) ::close(folder);
        break;
    }
    case SpecialKind::Device:
        // A link needs no root, as making a device node would, and whoever reads through it gets
        // zero bytes without end.
        made = ::symlink("/dev/zero", native.constData()) == 0;
        break;
    case SpecialKind::Folder:
        made = QDir().mkpath(path);
        break;
    }
    if (!made) throw std::runtime_error("cannot make the special file " + path.toStdString());
}

void MakeFifo(const QString& path, mode_t mode) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    // mkfifo takes the umask off; chmod sets the bits as asked.
    if (::mkfifo(native.constData(), 0600) != 0 || ::chmod(native.constData(), mode) != 0)
        throw std::runtime_error("cannot make the named pipe " + path.toStdString());
}

bool CanRunUnprivileged() {
    return ::geteuid() == 0;
}

void OpenFoldersToAll(const QString& root) {
    ::chmod(QFile::encodeName(root).constData(), 0777);
    // Hidden folders are listed only when asked for. Files keep their own permission bits.
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0777);
}

namespace {

// Forks; the child first runs `become` (false: it could not become whom it should) and
// then the body, and hands back what it returned.
ChildRun runChild(std::chrono::milliseconds limit, const std::function<bool()>& become,
                  const std::function<QByteArray()>& body) {
    int channel[2];
    // Close-on-exec keeps a program started by the body from holding the write end open, which
    // would hide the end of the output from the parent.
    if (::pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        ::close(channel[0]);
        if (!become()) ::_exit(3);
        // Ends with the test, also when the test is killed: set once the user is changed,
        // which clears it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that ended before prctl() took effect sends no signal any more, so the child
        // checks that it still has the same one.
        if (::getppid() != parent) ::_exit(3);
        // The output is sent only after the body has returned, so a body stopped halfway hands
        // back nothing.
        const QByteArray output = body();
        qsizetype done = 0;
        while (done < output.size()) {
            const ssize_t got = ::write(channel[1], output.constData() + done, size_t(output.size() - done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) ::_exit(4);
            done += got;
        }
        // No exit handlers: the parent's test framework and windows belong to the parent.
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildRun run;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool open = true;
    // Reads until the child closes its end, and only then waits for it: a child with more output
    // than the pipe holds would otherwise block in write() while the parent blocked in waitpid().
    // `open` still being true after the loop means that the end was not seen in time.
    while (open) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd watch{channel[0], POLLIN, 0};
        // Each round waits only for what is left of the limit, so output arriving in pieces does
        // not extend it.
        const int ready = ::poll(&watch, 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[4096];
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            open = false;
        else
            run.output.append(buffer, qsizetype(got));
    }
    ::close(channel[0]);
    if (open) ::kill(pid, SIGKILL); // still running at the limit
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // All three are needed: a child that crashed or left early closes the pipe too. Output may be
    // cut short when this is false, so look at `finished` before using it.
    run.finished = !open && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Tested first, because a child killed at the limit would otherwise be reported as ended by
    // signal 9.
    if (open)
        run.why = "still running after " + std::to_string(limit.count()) + " ms: killed";
    else if (WIFSIGNALED(status))
        run.why = "ended by signal " + std::to_string(WTERMSIG(status));
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        run.why = "could not become the user it should run as";
    else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        run.why = "exited with status " + std::to_string(WEXITSTATUS(status));
    return run;
}

} // namespace

ChildRun RunInChild(std::chrono::milliseconds limit, bool unprivileged,
                    const std::function<QByteArray()>& body) {
    constexpr uid_t kNobody = 65534;
    return runChild(
        limit,
        [unprivileged] {
            // The user id goes last: once it is changed, the process may no longer change its
            // groups.
            return !unprivileged ||
                   (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
        },
        body);
}

// For callers that fork by themselves; it joins the change of user and the parent check that
// runChild makes in two steps. `parent` has to be read with getpid() before the fork.
bool BecomeUserInChild(const TestUser& user, pid_t parent) {
    if (::setgroups(user.groups.size(), user.groups.data()) != 0 ||
        ::setresgid(user.gid, user.gid, user.gid) != 0 || ::setresuid(user.uid, user.uid, user.uid) != 0)
        return false;
    // Set once the user is changed, which clears it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    return ::getppid() == parent;
}

ChildRun RunAsUser(const TestUser& user, mode_t umask, std::chrono::milliseconds limit,
                   const std::function<QByteArray()>& body) {
    return runChild(
        limit,
        [&user, umask] {
            ::umask(umask);
            // Real, effective and saved ids are all set, so the body cannot switch back to root.
            return ::setgroups(user.groups.size(), user.groups.data()) == 0 &&
                   ::setresgid(user.gid, user.gid, user.gid) == 0 &&
                   ::setresuid(user.uid, user.uid, user.uid) == 0 && ::geteuid() == user.uid;
        },
        body);
}

// A failed child gives a text such as "child: still running after 30000 ms: killed", which a
// caller comparing with "ok" cannot take for success.
QString TextAsUser(const TestUser& user, const std::function<QString()>& body, mode_t umask) {
    const ChildRun run = RunAsUser(user, umask, std::chrono::seconds(30), [&] { return body().toUtf8(); });
    if (!run.finished) return QStringLiteral("child: ") + QString::fromStdString(run.why);
    return QString::fromUtf8(run.output);
}

// Asked in a child because root passes permission checks that stop others. access() goes by the
// real user id, which RunAsUser changes too. A child that fails counts as not reaching the file.
bool UserCanReach(const TestUser& user, const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const ChildRun run = RunAsUser(user, 022, std::chrono::seconds(10), [&native] {
        return QByteArray(::access(native.constData(), R_OK) == 0 ? "reached" : "refused");
    });
    return run.finished && run.output == "reached";
}

QString ReachableFor(const TestUser& user, const QString& file, const QString& copies,
                     const QStringList& beside) {
    if (UserCanReach(user, file)) return file;
    // Each copy in a folder of its own, so that two programs copied for one test do not
    // share the names beside them.
    const QByteArray root = QFile::encodeName(copies);
    // The folder may be there from an earlier call. The chmod that follows gives it the full 0755
    // even under a strict umask.
    if (::mkdir(root.constData(), 0755) != 0 && errno != EEXIST) return {};
    if (::chmod(root.constData(), 0755) != 0) return {};
    QString folder;
    // mkdir() fails on a number already taken, so each call gets a new folder: the first copy goes
    // to "0", the next to "1".
    for (int k = 0; k < 1000 && folder.isEmpty(); ++k) {
        const QString candidate = copies + QStringLiteral("/%1").arg(k);
        if (::mkdir(QFile::encodeName(candidate).constData(), 0755) == 0) folder = candidate;
    }
    if (folder.isEmpty() || ::chmod(QFile::encodeName(folder).constData(), 0755) != 0) return {};
    const QFileInfo original(file);
    QStringList names{original.fileName()};
    names << beside;
    for (const QString& name : names) {
        const QString from = original.absolutePath() + QLatin1Char('/') + name;
        const QString to = folder + QLatin1Char('/') + name;
        // QFile::copy does not overwrite, so a name listed twice makes the whole call return
        // empty.
        if (!QFile::copy(from, to) || ::chmod(QFile::encodeName(to).constData(), 0755) != 0) return {};
    }
    // The test's own folder that holds them is made 0700: she passes through it, and
    // through nothing else of the caller's.
    if (::chmod(QFile::encodeName(QFileInfo(copies).absolutePath()).constData(), 0711) != 0) return {};
    // Checked again as the user, since a folder higher up may still shut her out.
    if (!UserCanReach(user, folder + QLatin1Char('/') + original.fileName())) return {};
    return folder + QLatin1Char('/') + original.fileName();
}

QString TextOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(unreadable)");
}

// `fifos` should name each pipe the body may block on, as the watchdog can release no others.
bool FinishesWithin(std::chrono::milliseconds limit, const QStringList& fifos,
                    const std::function<void()>& body) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> late{false};
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is checked before sleeping, so a body that returned before the watchdog
        // got here is noticed as well.
        if (finished.wait_for(lock, limit, [&] { return done; })) return;
        late = true;
        // Let the reader go, again and again, until the body returns.
        while (!finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; })) {
            for (const QString& fifo : fifos) {
                // Without blocking, the open fails at once when nobody is reading the pipe, so the
                // watchdog cannot get stuck itself. When it succeeds, the close gives the reader
                // an end of file.
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
        }
    });
    body();
    {
        // Set under the lock, so the change cannot slip between the watchdog's check and its sleep
        // and leave the notice unheard.
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    // A body released by the watchdog has returned too, but `late` still makes the result false.
    return !late;
}

namespace {

// Runs in the child, so the file belongs to the user. The chmod is needed because the umask limits
// a new file: under 022 it starts as 0644 even where 0666 is asked for.
QString written(const QString& path, const QByteArray& bytes, mode_t mode) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QStringLiteral("not written");
    f.close();
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0 ? QStringLiteral("ok")
                                                                   : QStringLiteral("no mode");
}

} // namespace

// `notes` is built from `teacherHome` and so must stay declared after it. The teacher's folder is
// handed to her before the notes are written, because she writes them herself.
ClassFolderWithNotes::ClassFolderWithNotes(const QString& root, gid_t classGroup, const TestUser& teacher)
    : classFolder(root + QStringLiteral("/7A")), teacherHome(root + QStringLiteral("/teacher")),
      notes(teacherHome + QStringLiteral("/notes.txt")) {
    ::chmod(QFile::encodeName(root).constData(), 0755);
    QDir().mkpath(teacherHome);
    ::chown(QFile::encodeName(teacherHome).constData(), teacher.uid, teacher.gid);
    ::chmod(QFile::encodeName(teacherHome).constData(), 0700);
    if (TextAsUser(teacher, [this] { return written(notes, "private notes", 0600); }) != QStringLiteral("ok"))
        throw std::runtime_error("the teacher's notes could not be written");
    // The 3 in 03770 is setgid (2) plus sticky (1): new files take the class group, and a student
    // cannot remove or rename another's files.
    QDir().mkpath(classFolder);
    ::chown(QFile::encodeName(classFolder).constData(), 0, classGroup);
    ::chmod(QFile::encodeName(classFolder).constData(), 03770);
}

// The link can be made although the student may not read the notes, since symlink() does not open
// its target. She needs the class group to write here, and a name already in use gives "no link".
QString ClassFolderWithNotes::LinkToNotes(const TestUser& student, const QString& name) const {
    const QString path = classFolder + QLatin1Char('/') + name;
    return TextAsUser(student, [this, &path] {
        return ::symlink(QFile::encodeName(notes).constData(), QFile::encodeName(path).constData()) == 0
                   ? QStringLiteral("ok")
                   : QStringLiteral("no link");
    });
}

QString ClassFolderWithNotes::FileOfHers(const TestUser& student, const QString& name) const {
    const QString path = classFolder + QLatin1Char('/') + name;
    return TextAsUser(student, [&path] { return written(path, "her work", 0666); });
}

} // namespace velquin::test
