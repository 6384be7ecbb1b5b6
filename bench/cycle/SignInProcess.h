#pragma once
// The program `velquin` started as a process of its own on a student's home (a
// DelayedHome), signed in as she would by the probe loaded into it (signin_probe.cpp), until
// its contents window paints; and the home's trace of what it asked, told apart by whose
// each operation was. The sign-in benchmark times it; a test counts the program's own asks.
#include "DelayedHome.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace SignInProcess {

// Puts the program file `program` and its resources in the folder `at`, as installed,
// with settings of its own: network saving off, or into `classFolder` when one is named.
bool InstallProgram(const QString& program, const QString& at, const QString& classFolder);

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
