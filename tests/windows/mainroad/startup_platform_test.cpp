// The window-system platform the program starts on, as a desktop session offers them:
// a Wayland compositor of the test's own (weston, headless), an X server of its own
// (Xvfb), both, or a dead X server beside a live compositor. Each case starts the
// session driver (which starts as velquin starts) with nothing of the test's own
// platform in its environment, and reads the platform it names; the real program is
// read from its memory map (the platform plug-in it loaded). On a Wayland desktop that
// also runs an X server the program is an X11 client, unless the user chose otherwise;
// beside a compositor, an X server that takes the connection and does not answer in time
// counts as none; the only X server there is is waited for, late or silent, and the
// terminal is told so; with no display at all the program says so in one line. The
// programs it starts see the platform variable as the user left it.
#include "FakeXServer.h"
#include "HeldDisplayNumber.h"
#include "PrivateDisplay.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using velquin::test::TempHome;

namespace {

constexpr int kRunMs = 30000;
constexpr int kPollMs = 20;

enum class X { None, Live, Dead, Silent, Late };

// How late the late X server answers each connection setup.
constexpr std::chrono::milliseconds kLateBy(2500);

// The platform plug-ins a process has loaded, from its memory map ("xcb", "wayland", both or
// none): a loaded plug-in's code is mapped executable. Qt's look for the plug-ins' metadata
// as it starts maps every file of the platforms folder for a moment, read only and in the
// folder's order (libqwayland-egl.so before libqxcb.so): that is no choice of a platform,
// however long a loaded machine keeps it there.
QString LoadedPlatforms(const QByteArray& map) {
    bool xcb = false, wayland = false;
    for (const QByteArray& line : map.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || !fields[1].contains('x')) continue;
        xcb = xcb || line.contains("/platforms/libqxcb.so");
        wayland = wayland || line.contains("/platforms/libqwayland");
    }
    return QString::fromLatin1(QByteArray(xcb ? "xcb" : "") + (wayland ? "wayland" : ""));
}

struct StartCase {
    const char* name;
    bool wayland;
    X x;
    const char* qtPlatform; // QT_QPA_PLATFORM, nullptr: unset
    QStringList arguments;  // more arguments of the program
    const char* expected;
};

class StartupPlatformTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "startup_platform_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) static QCoreApplication app(argc, argv);
    }
    void SetUp() override {
        home = std::make_unique<TempHome>();
        home->writeProgramFolder();
        wayland = std::make_unique<displaytest::PrivateCompositor>();
        if (!wayland->Start(displaytest::kScreenWidth, displaytest::kScreenHeight, false))
            GTEST_SKIP() << "no Wayland compositor: " << wayland->Why().toStdString();
        x11 = std::make_unique<displaytest::PrivateXServer>();
        if (!x11->Start(displaytest::kScreenWidth, displaytest::kScreenHeight))
            GTEST_SKIP() << "no X server: " << x11->Why().toStdString();
        // A display number no X server serves while the test runs: held by this test.
        dead = std::make_unique<velquin::test::HeldDisplayNumber>();
        ASSERT_TRUE(dead->IsHeld());
        silent = std::make_unique<velquin::test::FakeXServer>(velquin::test::FakeXServer::Manner::Silent);
        ASSERT_TRUE(silent->ListenLocal());
        late = std::make_unique<velquin::test::FakeXServer>(
            velquin::test::FakeXServer::Manner::Late, "/tmp/.X11-unix/X" + x11->Display().mid(1).toLatin1(),
            kLateBy);
        ASSERT_TRUE(late->ListenLocal());
    }
    void TearDown() override {
        late.reset();
        silent.reset();
        dead.reset();
        x11.reset();
        wayland.reset();
        home.reset();
    }

    // The environment of a Wayland desktop session with the case's servers: only what the
    // case names, none of the test's own platform.
    QStringList environmentOf(const StartCase& c) const {
        QStringList env{QStringLiteral("XDG_SESSION_TYPE=wayland"), QStringLiteral("XDG_CURRENT_DESKTOP"),
                        QStringLiteral("XDG_SESSION_DESKTOP"), QStringLiteral("WAYLAND_SOCKET"),
                        QStringLiteral("XDG_RUNTIME_DIR=") + wayland->RuntimeDir(),
                        // The headless compositor has no keyboard for Qt's text input.
                        QStringLiteral("QT_IM_MODULE=none")};
        env << (c.wayland ? QStringLiteral("WAYLAND_DISPLAY=") + wayland->SocketName()
                          : QStringLiteral("WAYLAND_DISPLAY"));
        switch (c.x) {
        case X::None:
            env << QStringLiteral("DISPLAY");
            break;
        case X::Live:
            env << QStringLiteral("DISPLAY=") + x11->Display();
            break;
        case X::Dead:
            env << QStringLiteral("DISPLAY=") + QString::fromLatin1(dead->Display());
            break;
        case X::Silent:
            env << QStringLiteral("DISPLAY=") + QString::fromLatin1(silent->Display());
            break;
        case X::Late:
            env << QStringLiteral("DISPLAY=") + QString::fromLatin1(late->Display());
            break;
        }
        env << (c.qtPlatform ? QStringLiteral("QT_QPA_PLATFORM=") + QString::fromLatin1(c.qtPlatform)
                             : QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

    // The platform the session driver says it started on ("" when it said none); its
    // exit status into `exitCode` (-1 when it had not ended by itself within the run), and
    // into `tookMs` how long it took to say it (its exit may take the exit's bound more,
    // should Qt's Wayland client hold its teardown).
    QString driverPlatform(const StartCase& c, QString* output, int* exitCode = nullptr,
                           qint64* tookMs = nullptr) {
        const QString log = home->filePath(QStringLiteral("driver.log"));
        displaytest::ServerProcess driver;
        QStringList args{QStringLiteral("--program"), home->filePath(QStringLiteral("prog/velquin")),
                         QStringLiteral("--stop"), QStringLiteral("platform")};
        args << c.arguments;
        QElapsedTimer clock;
        clock.start();
        if (!driver.Start(QStringLiteral(SESSION_DRIVER), args, log, environmentOf(c))) return QString();
        const QDeadlineTimer deadline(kRunMs);
        qint64 said = -1;
        const auto saysPlatform = [this] {
            const QByteArray text = home->readFile(QStringLiteral("driver.log"));
            return text.startsWith("platform ") || text.contains("\nplatform ");
        };
        while (driver.Running() && !deadline.hasExpired()) {
            if (said < 0 && saysPlatform()) said = clock.elapsed();
            QThread::msleep(kPollMs);
        }
        if (said < 0 && saysPlatform()) said = clock.elapsed();
        if (tookMs) *tookMs = said;
        driver.Stop();
        if (exitCode) *exitCode = driver.ExitCode();
        *output = QString::fromLocal8Bit(home->readFile(QStringLiteral("driver.log")));
        for (const QString& line : output->split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("platform "))) return line.mid(9).trimmed();
        return QString();
    }

    std::unique_ptr<TempHome> home;
    std::unique_ptr<displaytest::PrivateCompositor> wayland;
    std::unique_ptr<displaytest::PrivateXServer> x11;
    std::unique_ptr<velquin::test::HeldDisplayNumber> dead;
    std::unique_ptr<velquin::test::FakeXServer> silent;
    std::unique_ptr<velquin::test::FakeXServer> late;
};

const StartCase kCases[] = {
    {"a Wayland desktop with its X server, nothing chosen", true, X::Live, nullptr, {}, "xcb"},
    {"a Wayland desktop without an X server", true, X::None, nullptr, {}, "wayland"},
    {"the user chose Wayland on a desktop with an X server", true, X::Live, "wayland", {}, "wayland"},
    {"the user chose Wayland by -platform",
     true,
     X::Live,
     nullptr,
     {QStringLiteral("-platform"), QStringLiteral("wayland")},
     "wayland"},
    {"the X server named is dead", true, X::Dead, nullptr, {}, "wayland"},
    {"the X server named takes the connection and never answers", true, X::Silent, nullptr, {}, "wayland"},
    {"only an X server", false, X::Live, nullptr, {}, "xcb"},
    {"an X server that answers late beside a compositor", true, X::Late, nullptr, {}, "wayland"},
    {"only an X server, one that answers late", false, X::Late, nullptr, {}, "xcb"},
};

TEST_F(StartupPlatformTest, TheProgramStartsOnThePlatformTheSessionCallsFor) {
    for (const StartCase& c : kCases) {
        SCOPED_TRACE(c.name);
        QString output;
        EXPECT_EQ(driverPlatform(c, &output).toStdString(), c.expected) << output.toStdString();
    }
}

// The real program: the platform plug-in its memory map holds once it has loaded one.
TEST_F(StartupPlatformTest, VelquinItselfIsAnX11ClientOnAWaylandDesktopWithAnXServerThatAnswers) {
    const StartCase cases[] = {kCases[0], {"a silent X server", true, X::Silent, nullptr, {}, "wayland"}};
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        displaytest::ServerProcess program;
        ASSERT_TRUE(program.Start(QStringLiteral(VELQUIN_PROGRAM), {},
                                  home->filePath(QStringLiteral("velquin.log")), environmentOf(c)));
        const QString maps = QStringLiteral("/proc/%1/maps").arg(program.Pid());
        QString loaded;
        const QDeadlineTimer deadline(kRunMs);
        while (loaded.isEmpty() && program.Running() && !deadline.hasExpired()) {
            QFile file(maps);
            if (file.open(QIODevice::ReadOnly)) loaded = LoadedPlatforms(file.readAll());
            if (loaded.isEmpty()) QThread::msleep(kPollMs);
        }
        program.Stop();
        EXPECT_EQ(loaded.toStdString(), c.expected)
            << QString::fromLocal8Bit(home->readFile(QStringLiteral("velquin.log"))).toStdString();
    }
}

// The memory map as a poll may find it: Qt looking at the plug-ins' files (each mapped read
// only and shared for a moment), a plug-in loaded beside a look at another one's file.
TEST(StartupPlatformMap, APlatformCountsOnceItsCodeIsLoadedNotWhileQtLooksAtThePluginFiles) {
    const char* const dir = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/";
    const auto line = [dir](const char* perms, const char* file) {
        return QByteArray("7f0a1c000000-7f0a1c005000 ") + perms + " 00000000 08:01 1311 " + dir + file + '\n';
    };
    const QByteArray program = "55d0c0000000-55d0c0100000 r-xp 00000000 08:01 77 /usr/bin/velquin\n";
    struct MapCase {
        const char* name;
        QByteArray map;
        const char* loaded;
    };
    const MapCase cases[] = {
        {"Qt looks at the Wayland plug-in's file", program + line("r--s", "libqwayland-egl.so"), ""},
        {"Qt looks at the X11 plug-in's file", program + line("r--s", "libqxcb.so"), ""},
        {"the X11 plug-in loaded while Qt looks at the Wayland one's",
         program + line("r--p", "libqxcb.so") + line("r-xp", "libqxcb.so") + line("rw-p", "libqxcb.so") +
             line("r--s", "libqwayland-generic.so"),
         "xcb"},
        {"the Wayland plug-in loaded",
         program + line("r--p", "libqwayland-generic.so") + line("r-xp", "libqwayland-generic.so"),
         "wayland"},
        {"no plug-in yet", program, ""},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadedPlatforms(c.map).toStdString(), c.loaded);
    }
}

// Nowhere to show a window: the start ends at once with status 1 and one line of its
// own, never Qt's advice to reinstall; a platform the user chose that cannot start ends
// with that line last.
TEST_F(StartupPlatformTest, WithNoDisplayTheProgramSaysSoInOneLineAndEnds) {
    struct NowhereCase {
        StartCase start;
        const char* says;
        bool onlyLine;
    };
    const NowhereCase cases[] = {
        {{"the X server named is dead and no compositor", false, X::Dead, nullptr, {}, ""},
         "Velquin cannot show its windows: neither the X server at DISPLAY :",
         true},
        {{"no X server named and no compositor", false, X::None, nullptr, {}, ""},
         "Velquin cannot show its windows: no X server is named in DISPLAY and no Wayland compositor is "
         "running.",
         true},
        {{"the user chose Wayland and no compositor runs", false, X::Live, "wayland", {}, ""},
         "Velquin cannot show its windows: the platform chosen in QT_QPA_PLATFORM (wayland) could not start.",
         false},
    };
    for (const NowhereCase& c : cases) {
        SCOPED_TRACE(c.start.name);
        QString output;
        int exitCode = -1;
        EXPECT_EQ(driverPlatform(c.start, &output, &exitCode).toStdString(), "");
        EXPECT_EQ(exitCode, 1) << output.toStdString();
        const QStringList lines = output.trimmed().split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.last().startsWith(QLatin1String(c.says))) << output.toStdString();
        if (c.onlyLine) {
            EXPECT_EQ(lines.size(), 1) << output.toStdString();
        }
        EXPECT_FALSE(output.contains(QStringLiteral("Reinstalling"))) << output.toStdString();
    }
}

// An X server whose answer to the connection setup comes 2.5 s late (a slow ssh forward, a
// loaded thin-client server). The only display there is, it is waited for, and the
// program starts on it; beside a compositor, the program is on Wayland within 3 s more
// than a start with the compositor alone takes on this machine now. A silent X server
// alone is waited for too, and the terminal is told so after a few seconds.
TEST_F(StartupPlatformTest, ALateXServerIsWaitedForWhereItIsTheOnlyDisplay) {
    QString output;
    qint64 alone = 0, beside = 0, waylandOnly = 0;
    EXPECT_EQ(driverPlatform({"late, alone", false, X::Late, nullptr, {}, ""}, &output, nullptr, &alone)
                  .toStdString(),
              "xcb")
        << output.toStdString();
    EXPECT_GE(alone, kLateBy.count()) << "the program's own connection waits for the setup reply too";
    EXPECT_EQ(
        driverPlatform({"compositor alone", true, X::None, nullptr, {}, ""}, &output, nullptr, &waylandOnly)
            .toStdString(),
        "wayland")
        << output.toStdString();
    EXPECT_EQ(driverPlatform({"late, beside a compositor", true, X::Late, nullptr, {}, ""}, &output, nullptr,
                             &beside)
                  .toStdString(),
              "wayland")
        << output.toStdString();
    EXPECT_LT(beside, waylandOnly + 3000) << "beside " << beside << " ms, the compositor alone "
                                          << waylandOnly << " ms: " << output.toStdString();

    // Silent and alone: still waiting, and saying so, well after the notice is due.
    const StartCase silentAlone{"silent, alone", false, X::Silent, nullptr, {}, ""};
    const QString log = home->filePath(QStringLiteral("waiting.log"));
    displaytest::ServerProcess driver;
    ASSERT_TRUE(driver.Start(QStringLiteral(SESSION_DRIVER),
                             {QStringLiteral("--program"), home->filePath(QStringLiteral("prog/velquin")),
                              QStringLiteral("--stop"), QStringLiteral("platform")},
                             log, environmentOf(silentAlone)));
    const QByteArray line =
        "Velquin is waiting for the X server at DISPLAY " + silent->Display() + " to answer";
    const QDeadlineTimer deadline(kRunMs);
    while (!home->readFile(QStringLiteral("waiting.log")).contains(line) && driver.Running() &&
           !deadline.hasExpired())
        QThread::msleep(kPollMs);
    const bool running = driver.Running();
    driver.Stop();
    const QString said = QString::fromLocal8Bit(home->readFile(QStringLiteral("waiting.log")));
    EXPECT_TRUE(said.contains(QString::fromLatin1(line))) << said.toStdString();
    EXPECT_TRUE(running) << "a silent X server alone is waited for: " << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("cannot show its windows"))) << said.toStdString();
}

// Qt's Wayland client can hold the process in its display's teardown, its event thread
// waiting for a read that never comes (seen under load beside a late X server). The driver
// ends as velquin ends: a teardown held past the exit's bound ends there, with the status
// the event loop gave, on each platform the cases above start on.
TEST_F(StartupPlatformTest, ATeardownThatHoldsTheProcessEndsWithinTheExitsBound) {
    const QStringList held{QStringLiteral("--hold-teardown"), QStringLiteral("60000")};
    const StartCase cases[] = {
        {"on Wayland", true, X::None, nullptr, held, "wayland"},
        {"on X11", false, X::Live, nullptr, held, "xcb"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString output;
        int exitCode = -1;
        qint64 took = 0;
        EXPECT_EQ(driverPlatform(c, &output, &exitCode, &took).toStdString(), c.expected)
            << output.toStdString();
        EXPECT_EQ(exitCode, 0) << "said it after " << took
                               << " ms, then still held: " << output.toStdString();
    }
}

// What a program started by Velquin finds of the platform variable: a helper program
// (the Preferences' buttons) and the desktop's opener (the book, the Study Guide, a web
// page), each a stand-in that writes out its environment.
TEST_F(StartupPlatformTest, TheProgramsItStartsSeeThePlatformVariableAsTheUserLeftIt) {
    struct ChildCase {
        const char* name;
        const char* qtPlatform; // the user's QT_QPA_PLATFORM, nullptr: unset
        const char* seen;       // the line the children see, nullptr: none
    };
    const ChildCase cases[] = {
        {"the user set nothing", nullptr, nullptr},
        {"the user chose X11", "xcb", "QT_QPA_PLATFORM=xcb"},
        {"the user set it empty", "", "QT_QPA_PLATFORM="},
    };
    const QString bin = home->filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const auto writeReporter = [this](const QString& file, const QString& report) {
        const QByteArray script = "#!/bin/sh\n/usr/bin/env > '" + QFile::encodeName(report) +
                                  ".part' && mv '" + QFile::encodeName(report) + ".part' '" +
                                  QFile::encodeName(report) + "'\n";
        home->writeFile(file, script);
        return QFile::setPermissions(home->filePath(file),
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const QString helperReport = home->filePath(QStringLiteral("helper.env"));
    const QString openerReport = home->filePath(QStringLiteral("opener.env"));
    ASSERT_TRUE(writeReporter(QStringLiteral("helper-program"), helperReport));
    ASSERT_TRUE(writeReporter(QStringLiteral("bin/xdg-open"), openerReport));
    for (const ChildCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(helperReport);
        QFile::remove(openerReport);
        const StartCase start{c.name, true, X::Live, c.qtPlatform, {}, ""};
        QStringList env = environmentOf(start);
        env << QStringLiteral("PATH=") + bin + QLatin1Char(':') + qEnvironmentVariable("PATH");
        displaytest::ServerProcess driver;
        ASSERT_TRUE(
            driver.Start(QStringLiteral(SESSION_DRIVER),
                         {QStringLiteral("--program"), home->filePath(QStringLiteral("prog/velquin")),
                          QStringLiteral("--stop"), QStringLiteral("started"), QStringLiteral("--helper"),
                          home->filePath(QStringLiteral("helper-program")), QStringLiteral("--open"),
                          QStringLiteral("https://example.invalid/")},
                         home->filePath(QStringLiteral("driver.log")), env));
        const QDeadlineTimer deadline(kRunMs);
        while (!(QFile::exists(helperReport) && QFile::exists(openerReport)) && driver.Running() &&
               !deadline.hasExpired())
            QThread::msleep(kPollMs);
        driver.Stop();
        const QString log = QString::fromLocal8Bit(home->readFile(QStringLiteral("driver.log")));
        for (const QString& report : {helperReport, openerReport}) {
            SCOPED_TRACE(report.toStdString());
            QFile file(report);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << log.toStdString();
            QStringList seen;
            for (const QByteArray& line : file.readAll().split('\n'))
                if (line.startsWith("QT_QPA_PLATFORM=")) seen << QString::fromLocal8Bit(line);
            EXPECT_EQ(seen, c.seen ? QStringList{QString::fromLatin1(c.seen)} : QStringList());
        }
    }
}

} // namespace
