// The X11 tests with a screen reader's bus: a session bus of the program's own with the
// accessibility bus on it (at-spi), so that Qt's accessibility bridge is active and the
// accessible events the windows send can be caught. Both run in process groups of their
// own and end with the program, however it ends; where they cannot start, the tests skip.
#include "DisplayMain.h"
#include "ReaderBus.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString& whyNoBus() {
    static QString why;
    return why;
}
} // namespace

namespace displaytest {
const QString& WhyNoReaderBus() {
    return whyNoBus();
}
} // namespace displaytest

int main(int argc, char** argv) {
    QTemporaryDir folder;
    displaytest::ServerProcess buses;
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    const QString socket = folder.filePath(QStringLiteral("bus"));
    const QString address = QStringLiteral("unix:path=") + socket;
    // The launcher starts a bus of its own, and the session bus starts the services asked
    // of it, none of which a signal of ours reaches when this program is killed. So one
    // group holds them all, with a shell that waits on a pipe only this program writes to
    // and ends the group as the pipe closes, however the program ends.
    int lifeline[2] = {-1, -1};
    if (daemon.isEmpty() || !QFile::exists(launcher)) {
        whyNoBus() = QStringLiteral("dbus-daemon or at-spi-bus-launcher is not installed");
    } else if (::pipe2(lifeline, O_CLOEXEC) != 0) {
        whyNoBus() = QStringLiteral("no pipe for the buses");
    } else {
        // The accessibility bus's socket goes in a runtime folder of this program's own:
        // in the user's, two programs at once would take each other's.
        const QString script =
            QStringLiteral("( '%1' --session --nofork --nopidfile --address='%2' & "
                           "for i in $(seq 100); do [ -S '%3' ] && break; sleep 0.05; done; "
                           "DBUS_SESSION_BUS_ADDRESS='%2' XDG_RUNTIME_DIR='%6' '%4' --launch-immediately & "
                           "read line <&%5; kill -KILL 0 ) &")
                .arg(daemon, address, socket, launcher)
                .arg(lifeline[0])
                .arg(folder.path());
        if (!buses.Start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                         folder.filePath(QStringLiteral("buses.log")), {}, lifeline[0]))
            whyNoBus() = QStringLiteral("the buses did not start");
        ::close(lifeline[0]);
        for (int k = 0; k < 100 && !QFile::exists(socket); ++k)
            QThread::msleep(20);
        if (!QFile::exists(socket)) whyNoBus() = QStringLiteral("the session bus did not answer");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        // The bridge is active from the start, as with a screen reader running.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    // lifeline[1] stays open for as long as the program runs.
    return displaytest::RunTests(displaytest::Kind::X11, argc, argv);
}
