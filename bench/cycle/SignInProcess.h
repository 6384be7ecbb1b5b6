#pragma once
// The program `velquin` started as a process of its own on a student's home (a
// DelayedHome), signed in as she would by the probe loaded into it (signin_probe.cpp), until
// its contents window paints; and the home's trace of what it asked, told apart by whose
// each operation was. The sign-in benchmark times it; a test counts the program's own asks.
#include "DelayedHome.h"

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <sys/types.h>

namespace SignInProcess {

// Puts the program file `program` and its resources in the folder `at`, as installed,
// with settings of its own: network saving off, or into `classFolder` when one is named;
// the standard layout (results at home, a copy in the class folder), or with
// `standardSave` false the network-save layout (results in the class folder). Every user
// may run it.
bool InstallProgram(const QString& program, const QString& at, const QString& classFolder,
                    bool standardSave = true);

// The environment of a start on `home`: HOME and the XDG folders (the caches too) on it,
// no display (offscreen), the probe loaded, and the student it signs in ("First Surname
// Class") with her password.
QProcessEnvironment HomeEnvironment(const QString& home, const QString& probe, const QString& student,
                                    const QString& password);

// What one start told and cost.
struct Run {
    double seconds = -1;    // to the contents painted (or the first frame); -1: never
    double firstFrame = -1; // the first window's first frame
    QString served;         // the home's counts ("getattr 12\n...")
    qint64 traced = 0;      // how much of the home's trace, when named, the start made
    QStringList messages;   // the message boxes' texts
};
// Starts the program and waits until its contents are painted, or with `firstFrameOnly`
// until any window's first frame; then ends it. `trace` names the home's trace file, if any.
Run SignIn(const QString& program, const QProcessEnvironment& environment, DelayedHome& home,
           bool firstFrameOnly = false, const QString& trace = QString());

// The program started as a process of its own (as the account `uid` where it is not 0,
// with no other groups), watched through what its probe tells; killed when this goes.
class Program {
  public:
    Program(const QString& program, const QProcessEnvironment& environment, uid_t uid = 0);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    // Waits until the probe has told a line for which `told` holds, for at most `ms`: the
    // seconds from the start to that line, or -1 when none came (or the program ended).
    double WaitFor(const std::function<bool(const QByteArray& line)>& told, int ms);
    double WaitFor(const QByteArray& line, int ms);
    // The texts of the lines told so far that begin with `prefix` ("velquin-note "), in
    // order, the prefix taken off.
    QStringList Told(const QByteArray& prefix);
    // Every line told so far, for a failure to show.
    QString Said();
    bool Running() const { return m_process.state() != QProcess::NotRunning; }
    // Seconds since the start.
    double Seconds() const { return double(m_clock.nsecsElapsed()) / 1e9; }

  private:
    void read();
    QProcess m_process;
    QElapsedTimer m_clock;
    QByteArray m_said;
    QList<QPair<QByteArray, double>> m_lines;
};

// A file of `owner` at `path` on the local disk, its folders made; false when it could not be.
bool WriteOwned(const QString& path, uid_t owner);

// A class folder on a share that answers every operation `delayMs` late and is served to
// every user as a school's server serves it (a DelayedHome), prepared by the program's own
// command as the administrator prepares it, and a student's start beside it: the program
// installed for every user (in `work`, which every user must reach), her home hers alone.
// The share answers up to `threads` requests at once (0 keeps the folder's own 16).
class ClassShareStart {
  public:
    ClassShareStart(const QString& program, const QString& probe, const QString& work, int delayMs,
                    int threads = 0);
    // Why the share could not be had; empty once it is mounted and prepared.
    QString Failure() const;
    DelayedHome& Share() { return *m_share; }
    // The class's scores folder as the server's own disk holds it, and the scores folder of
    // the home named `home` (each student's program a home of its own).
    QString ServerScores() const;
    QString HomeScores(const QString& home = QStringLiteral("home")) const;
    // Installs the program in the layout (standard: her results at home, a copy in the class
    // folder; network-save: her results in the class folder; the first start's layout holds)
    // and starts it as `uid` on the home named `home`, the probe signing `student` in
    // ("First Surname Class", none when empty).
    std::unique_ptr<Program> Start(bool standardSave, uid_t uid, const QString& student = {},
                                   const QString& password = {},
                                   const QString& home = QStringLiteral("home"));

  private:
    QString m_program, m_probe, m_work;
    std::unique_ptr<DelayedHome> m_share;
    QString m_failure;
};

// One operation of the home's trace (VELQUIN_DELAYED_FOLDER_TRACE).
struct TracedOperation {
    qint64 thread = 0;
    QString op;
    QString path; // in the home, from "/"
    // Asked by a library the program uses, not by its own code: fontconfig's fonts, its
    // settings and caches, and Qt's own settings (.config/QtProject, where it looks for its
    // logging rules as the application starts). The look-ups of the folders on a path's
    // way (a walk from the home's top) are charged to what the walk was for, and every ask
    // of a thread that asks only for those places and the folders on their way (the one
    // that loads the fonts) is the libraries'.
    bool library = false;
};
QList<TracedOperation> ReadTrace(const QByteArray& trace);
// "OP /path" of each.
QStringList Described(const QList<TracedOperation>& operations);

} // namespace SignInProcess
