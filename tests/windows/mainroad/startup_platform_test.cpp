// The window-system platform the program starts on, as a desktop session offers them:
// a Wayland compositor of the test's own (weston, headless), an X server of its own
// (Xvfb), both, or a dead X server beside a live compositor. Each case starts the
// session driver (which starts as velquin starts) with nothing of the test's own
// platform in its environment, and reads the platform it names; the real program is
// read from its memory map (the platform plug-in it loaded). On a Wayland desktop that
// also runs an X server the program is an X11 client, unless the user chose otherwise.
#include "PrivateDisplay.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using velquin::test::TempHome;

namespace {

constexpr int kRunMs = 30000;
constexpr int kPollMs = 20;

enum class X { None, Live, Dead };

struct StartCase {
    const char* name;
    bool wayland;
    X x;
    const char* qtPlatform; // QT_QPA_PLATFORM, nullptr: unset
    QStringList arguments;  // more arguments of the program
    const char* expected;
};

// A display number no X server serves: far above the ones servers pick for themselves,
// with neither socket nor lock file.
QString deadDisplay() {
    for (int n = 4700; n < 4800; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    return QStringLiteral(":4799");
}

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
    }
    void TearDown() override {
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
            env << QStringLiteral("DISPLAY=") + deadDisplay();
            break;
        }
        env << (c.qtPlatform ? QStringLiteral("QT_QPA_PLATFORM=") + QString::fromLatin1(c.qtPlatform)
                             : QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

    // The platform the session driver says it started on ("" when it said none).
    QString driverPlatform(const StartCase& c, QString* output) {
        const QString log = home->filePath(QStringLiteral("driver.log"));
        displaytest::ServerProcess driver;
        QStringList args{QStringLiteral("--program"), home->filePath(QStringLiteral("prog/velquin")),
                         QStringLiteral("--stop"), QStringLiteral("platform")};
        args << c.arguments;
        if (!driver.Start(QStringLiteral(SESSION_DRIVER), args, log, environmentOf(c))) return QString();
        const QDeadlineTimer deadline(kRunMs);
        while (driver.Running() && !deadline.hasExpired())
            QThread::msleep(kPollMs);
        driver.Stop();
        *output = QString::fromLocal8Bit(home->readFile(QStringLiteral("driver.log")));
        for (const QString& line : output->split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("platform "))) return line.mid(9).trimmed();
        return QString();
    }

    std::unique_ptr<TempHome> home;
    std::unique_ptr<displaytest::PrivateCompositor> wayland;
    std::unique_ptr<displaytest::PrivateXServer> x11;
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
    {"only an X server", false, X::Live, nullptr, {}, "xcb"},
};

TEST_F(StartupPlatformTest, TheProgramStartsOnThePlatformTheSessionCallsFor) {
    for (const StartCase& c : kCases) {
        SCOPED_TRACE(c.name);
        QString output;
        EXPECT_EQ(driverPlatform(c, &output).toStdString(), c.expected) << output.toStdString();
    }
}

// The real program: the platform plug-in its memory map holds once it has loaded one.
TEST_F(StartupPlatformTest, VelquinItselfIsAnX11ClientOnAWaylandDesktopWithAnXServer) {
    const StartCase c = kCases[0];
    displaytest::ServerProcess program;
    ASSERT_TRUE(program.Start(QStringLiteral(VELQUIN_PROGRAM), {},
                              home->filePath(QStringLiteral("velquin.log")), environmentOf(c)));
    const QString maps = QStringLiteral("/proc/%1/maps").arg(program.Pid());
    QString loaded;
    const QDeadlineTimer deadline(kRunMs);
    while (loaded.isEmpty() && program.Running() && !deadline.hasExpired()) {
        QFile file(maps);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray map = file.readAll();
            if (map.contains("/platforms/libqxcb.so")) loaded += QStringLiteral("xcb");
            if (map.contains("/platforms/libqwayland")) loaded += QStringLiteral("wayland");
        }
        if (loaded.isEmpty()) QThread::msleep(kPollMs);
    }
    program.Stop();
    EXPECT_EQ(loaded.toStdString(), "xcb")
        << QString::fromLocal8Bit(home->readFile(QStringLiteral("velquin.log"))).toStdString();
}

} // namespace
