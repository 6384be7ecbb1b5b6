#pragma once
// Things that are not regular files, put where a program reads or writes a file: a
// named pipe (FIFO), a socket, a character device (a link to /dev/zero) and a folder; a
// time limit for a reader that may block on one of them, and a child process with a
// time limit for a writer that may.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velquin::test {

enum class SpecialKind { Fifo, Socket, Device, Folder };
inline constexpr SpecialKind kSpecialKinds[] = {SpecialKind::Fifo, SpecialKind::Socket, SpecialKind::Device,
                                                SpecialKind::Folder};
const char* SpecialKindName(SpecialKind kind);

// Puts an item of that kind at the path, making its parent folders; throws when it cannot.
void MakeSpecial(SpecialKind kind, const QString& path);

// Puts a named pipe with exactly these permission bits at the path (mkfifo -m).
void MakeFifo(const QString& path, mode_t mode);

// Runs `body` and tells whether it returned within `limit`. Past the limit, a reader
// blocked on one of the named pipes is let go (the pipe is opened for writing and
// closed again, so the reader sees it empty): a test fails instead of hanging.
bool FinishesWithin(std::chrono::milliseconds limit, const QStringList& fifos,
                    const std::function<void()>& body);

// What a body run in a child process gave back.
struct ChildRun {
    bool finished = false; // returned within the time limit and exited cleanly
    QByteArray output;     // what the body returned
    std::string why;       // what became of a child that did not finish
};
// Runs `body` in a forked child process and hands back what it returned. A child that
// has not returned within `limit` is killed, so a writer blocked for good fails the test
// instead of hanging the suite. With `unprivileged` the child first becomes the user
// nobody (65534), for whom permission bits count as they do for a student; only root can
// do that (CanRunUnprivileged).
ChildRun RunInChild(std::chrono::milliseconds limit, bool unprivileged,
                    const std::function<QByteArray()>& body);
bool CanRunUnprivileged();
// A user of a test that no account of the machine needs to have: a uid, its primary
// group and its further groups (a class group), for folders shared by several users.
struct TestUser {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
};
// In a child process just forked from `parent`: becomes that user for good and dies with
// the parent; false when it could not, or the parent has ended already. It makes system
// calls only, as a child forked from a process of threads may.
bool BecomeUserInChild(const TestUser& user, pid_t parent);
// Runs `body` in a forked child process as that user, with that umask, and hands back
// what it returned, as RunInChild does; only root can.
ChildRun RunAsUser(const TestUser& user, mode_t umask, std::chrono::milliseconds limit,
                   const std::function<QByteArray()>& body);
// RunAsUser for a body that tells its result as text: that text, or "child: " and why the
// child did not finish (within 30 s).
QString TextAsUser(const TestUser& user, const std::function<QString()>& body, mode_t umask = 022);
// Whether that user may read the file at `path`: every folder on its way lets her pass.
bool UserCanReach(const TestUser& user, const QString& path);
// A build program or library that user can run or preload: the file itself where she can
// reach it; otherwise (a build under root's own 0700 home) a copy of it in a fresh folder
// under `copies`, which the caller removes with its test, made open for every user to
// read and run. `beside` names files the program finds beside itself, copied along under
// the same names. Empty when no copy could be made.
QString ReachableFor(const TestUser& user, const QString& file, const QString& copies,
                     const QStringList& beside = {});
// A file's whole text, or "(unreadable)".
QString TextOf(const QString& path);

// A class folder as a school shares it (root:class 3770: sticky, but not open to all, so the
// kernel's protection of links does not apply), "7A" under `root` (opened to all users), and
// beside it the teacher's own 0700 folder "teacher" holding her private 0600 "notes.txt"
// ("private notes"), each made by the real users; only root can. What a student of the
// class leaves at a name there is put by her, as her own user.
struct ClassFolderWithNotes {
    ClassFolderWithNotes(const QString& root, gid_t classGroup, const TestUser& teacher);
    // A link at `name` in the class folder to the teacher's notes; "ok" or why not.
    QString LinkToNotes(const TestUser& student, const QString& name) const;
    // A file of the student's at `name`, 0666, holding "her work"; "ok" or why not.
    QString FileOfHers(const TestUser& student, const QString& name) const;
    QString classFolder;
    QString teacherHome;
    QString notes;
};
// Opens every folder under `root` (and `root` itself) to every user, so that an
// unprivileged child can work in a test's folders.
void OpenFoldersToAll(const QString& root);

} // namespace velquin::test
