// The print library costs nothing until the first print: the program, started, maps no
// libcups (nor the libraries it brings), and the first print action loads it.
#include "PrintQueue.h"
#include "TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/prctl.h>

namespace {

QByteArray mapsOf(const QString& process) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

TEST(PrintLibrary, AStartedProgramMapsNoneOfItAndTheFirstPrintLoadsIt) {
    const velquin::test::TempDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), home.filePath(QStringLiteral("documents")));
    program.setProcessEnvironment(environment);
    // The program ends with the test however the test ends.
    program.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    program.start(QStringLiteral(VELQUIN_PROGRAM_FILE), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    const QString pid = QString::number(program.processId());
    // Up: the window system's plugin is in, and its first window had time to open.
    QElapsedTimer clock;
    clock.start();
    while (!mapsOf(pid).contains("qoffscreen") && clock.elapsed() < 20000 &&
           program.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(mapsOf(pid).contains("qoffscreen")) << "the program did not start its window system";
    QThread::msleep(1500);
    const QByteArray maps = mapsOf(pid);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished(10000);
    EXPECT_TRUE(maps.contains("libQt6Widgets")) << "the maps were not read";
    EXPECT_FALSE(maps.contains("libcups")) << "the started program maps the print library";

    SCOPED_TRACE("the first print action");
    EXPECT_TRUE(ChangePresentation1::PrintLibraryLoaded());
    EXPECT_TRUE(mapsOf(QStringLiteral("self")).contains("libcups.so"));
}

} // namespace
