// The platform asked for at start-up, from the environment, the arguments and what the
// display servers answer; and the asking of an X server itself, against stand-ins that
// answer, stay silent or hang up.
#include "FakeXServer.h"
#include "HeldDisplayNumber.h"
#include "PlatformChoice.h"
#include "TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

using velquin::test::FakeXServer;

struct ChoiceCase {
    const char* name;
    QMap<QByteArray, QByteArray> environment;
    QStringList arguments;
    bool xAnswers;
    bool waylandListens;
    const char* asked;
    bool nowhere;
};

TEST(PlatformChoice, X11FirstWhereItAnswersAndNothingWasChosen) {
    const QStringList plain{QStringLiteral("velquin")};
    const QMap<QByteArray, QByteArray> both{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
    const ChoiceCase cases[] = {
        {"both offered and answering", both, plain, true, true, "xcb;wayland", false},
        {"both offered, the variable set but empty",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}},
         plain,
         true,
         true,
         "xcb;wayland",
         false},
        {"the X server does not answer", both, plain, false, true, "wayland", false},
        {"only Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, plain, false, true, "wayland", false},
        {"Wayland's default socket, WAYLAND_DISPLAY unset", {}, plain, false, true, "wayland", false},
        {"a descriptor of a compositor handed over",
         {{"WAYLAND_SOCKET", "5"}},
         plain,
         false,
         false,
         "wayland",
         false},
        {"only X11", {{"DISPLAY", ":0"}}, plain, true, false, "xcb", false},
        {"a named compositor that is not running", both, plain, true, false, "xcb", false},
        {"neither answers", both, plain, false, false, "", true},
        {"neither named", {}, plain, false, false, "", true},
        {"the user's variable",
         {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
         plain,
         false,
         false,
         "",
         false},
        {"-platform on the command line",
         both,
         {QStringLiteral("velquin"), QStringLiteral("-platform"), QStringLiteral("wayland")},
         false,
         false,
         "",
         false},
        {"--platform on the command line",
         both,
         {QStringLiteral("velquin"), QStringLiteral("--platform"), QStringLiteral("wayland")},
         false,
         false,
         "",
         false},
        {"a document named -platform is not the program's name",
         both,
         {QStringLiteral("-platform")},
         true,
         true,
         "xcb;wayland",
         false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto environment = [&c](const char* name) { return c.environment.value(QByteArray(name)); };
        int askedBounded = 0, askedAtAll = 0;
        QByteArray displayAsked;
        const auto xProbe = [&](int& count) {
            return [&](const QByteArray& display) {
                ++count;
                displayAsked = display;
                return c.xAnswers;
            };
        };
        // A session bus in the runtime folder: the choice of the platform alone is asked here.
        const AppStart::DisplayProbes probes{
            xProbe(askedBounded), [&](const QByteArray&, const QByteArray&) { return c.waylandListens; },
            xProbe(askedAtAll), [](const QByteArray&) { return true; }};
        const AppStart::PlatformAsk ask = AppStart::PlatformToAsk(environment, c.arguments, probes);
        EXPECT_EQ(ask.platform.toStdString(), c.asked);
        EXPECT_EQ(ask.nowhere, c.nowhere);
        EXPECT_EQ(ask.sessionBus.toStdString(), "");
        // A choice the user made asks nothing of the X server, so a silent one costs nothing;
        // beside a compositor it has the short bound, alone it is waited for.
        const bool chosen = !c.environment.value("QT_QPA_PLATFORM").isEmpty() || c.arguments.size() > 1;
        const bool named = !c.environment.value("DISPLAY").isEmpty();
        const bool compositor = c.waylandListens || !c.environment.value("WAYLAND_SOCKET").isEmpty();
        EXPECT_EQ(askedBounded, !chosen && named && compositor ? 1 : 0);
        EXPECT_EQ(askedAtAll, !chosen && named && !compositor ? 1 : 0);
        if (askedBounded + askedAtAll) {
            EXPECT_EQ(displayAsked, c.environment.value("DISPLAY"));
        }
    }
}

// With no session bus named and none in the runtime folder, libdbus would start one
// through the X server: where that server does not answer, the program names no bus, so
// that nothing waits on it; anywhere else the environment's bus is left as it is.
TEST(PlatformChoice, NoBusIsStartedThroughASilentXServer) {
    const QStringList plain{QStringLiteral("velquin")};
    const QByteArray none = AppStart::kNoSessionBus;
    struct BusCase {
        const char* name;
        QMap<QByteArray, QByteArray> environment;
        QStringList arguments;
        bool busInRuntimeDir;
        bool xAnswers;
        bool waylandListens;
        const char* asked;
        QByteArray sessionBus;
        int boundedAsks;
    };
    const QMap<QByteArray, QByteArray> both{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
    QMap<QByteArray, QByteArray> bothWithBus = both;
    bothWithBus.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    QMap<QByteArray, QByteArray> chosenWayland = both;
    chosenWayland.insert("QT_QPA_PLATFORM", "wayland");
    const BusCase cases[] = {
        {"a silent X server beside a compositor, no bus", both, plain, false, false, true, "wayland", none,
         1},
        {"an X server that answers beside a compositor, no bus",
         both,
         plain,
         false,
         true,
         true,
         "xcb;wayland",
         {},
         1},
        {"a silent X server, the bus named", bothWithBus, plain, false, false, true, "wayland", {}, 1},
        {"a silent X server, a bus in the runtime folder", both, plain, true, false, true, "wayland", {}, 1},
        {"Wayland chosen beside a silent X server, no bus", chosenWayland, plain, false, false, true, "",
         none, 1},
        {"Wayland chosen beside an X server that answers, no bus",
         chosenWayland,
         plain,
         false,
         true,
         true,
         "",
         {},
         1},
        {"Wayland chosen, a bus in the runtime folder", chosenWayland, plain, true, false, true, "", {}, 0},
        {"only Wayland, no bus",
         {{"WAYLAND_DISPLAY", "wayland-0"}},
         plain,
         false,
         false,
         true,
         "wayland",
         {},
         0},
    };
    for (const BusCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto environment = [&c](const char* name) { return c.environment.value(QByteArray(name)); };
        int bounded = 0;
        const AppStart::DisplayProbes probes{
            [&](const QByteArray&) {
                ++bounded;
                return c.xAnswers;
            },
            [&](const QByteArray&, const QByteArray&) { return c.waylandListens; },
            [&](const QByteArray&) { return c.xAnswers; },
            [&](const QByteArray&) { return c.busInRuntimeDir; }};
        const AppStart::PlatformAsk ask = AppStart::PlatformToAsk(environment, c.arguments, probes);
        EXPECT_EQ(ask.platform.toStdString(), c.asked);
        EXPECT_EQ(ask.sessionBus.toStdString(), c.sessionBus.toStdString());
        EXPECT_EQ(bounded, c.boundedAsks);
    }
}

TEST(PlatformChoice, ADisplayIsReadAsXClientsReadIt) {
    using Kind = AppStart::XServerAddress::Kind;
    struct DisplayCase {
        const char* display;
        Kind kind;
        const char* host;
        int number;
    };
    const DisplayCase cases[] = {
        {":0", Kind::Local, "", 0},
        {":12.1", Kind::Local, "", 12},
        {"unix:3", Kind::Local, "unix", 3},
        {"unix/:4", Kind::Local, "", 4},
        {"localhost:10.0", Kind::Tcp, "localhost", 10},
        {"tcp/192.0.2.7:2", Kind::Tcp, "192.0.2.7", 2},
        {"tcp/:5", Kind::Tcp, "localhost", 5},
        {"inet6/[::1]:1", Kind::Tcp, "::1", 1},
        {"[2001:db8::1]:7", Kind::Tcp, "2001:db8::1", 7},
        {"/tmp/launch-abc/org.x:0", Kind::Path, "/tmp/launch-abc/org.x", 0},
        {"/run/user/1000/x-socket", Kind::Path, "/run/user/1000/x-socket", 0},
        {"", Kind::Invalid, "", 0},
        {"localhost", Kind::Invalid, "", 0},
        {":", Kind::Invalid, "", 0},
        {":x", Kind::Invalid, "", 0},
        {"decnet::0", Kind::Invalid, "", 0},
        {"ftp/host:0", Kind::Invalid, "", 0},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.display);
        const AppStart::XServerAddress a = AppStart::ParseDisplay(c.display);
        EXPECT_EQ(a.kind, c.kind);
        if (c.kind == Kind::Invalid) continue;
        if (c.kind != Kind::Local) {
            EXPECT_EQ(a.host.toStdString(), c.host);
        }
        EXPECT_EQ(a.number, c.number);
    }
}

// The stand-in servers' sockets: the local display's abstract socket, a socket file and
// a TCP port, each in the three manners.
TEST(PlatformChoice, OnlyAnXServerThatAnswersCountsAndTheAskingEndsWithinItsBound) {
    using Manner = FakeXServer::Manner;
    enum class Where { Local, Path, Tcp };
    struct ServerCase {
        const char* name;
        Where where;
        Manner manner;
        bool answers;
    };
    const ServerCase cases[] = {
        {"a silent local server", Where::Local, Manner::Silent, false},
        {"a local server refusing without a cookie", Where::Local, Manner::Refuses, true},
        {"a local server that hangs up, as an ssh forward without its cookie", Where::Local, Manner::HangsUp,
         true},
        {"a silent socket file", Where::Path, Manner::Silent, false},
        {"a socket file refusing", Where::Path, Manner::Refuses, true},
        {"a silent forward", Where::Tcp, Manner::Silent, false},
        {"a forward refusing", Where::Tcp, Manner::Refuses, true},
        {"a forward that hangs up without its cookie", Where::Tcp, Manner::HangsUp, true},
    };
    constexpr int kBoundMs = 400;
    // The bound with room for a loaded machine: no wait for ever, nor one of seconds.
    constexpr int kLatestMs = kBoundMs + 2000;
    velquin::test::TempDir folder;
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeXServer server(c.manner);
        const bool listening = c.where == Where::Local ? server.ListenLocal()
                               : c.where == Where::Path
                                   ? server.ListenPath(folder.filePath(QStringLiteral("X0")))
                                   : server.ListenTcp();
        ASSERT_TRUE(listening);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(AppStart::XServerAnswers(server.Display(), kBoundMs), c.answers);
        EXPECT_LT(clock.elapsed(), kLatestMs);
        // A second asking of a silent server, its queue holding the first: as short.
        clock.restart();
        EXPECT_EQ(AppStart::XServerAnswers(server.Display(), kBoundMs), c.answers);
        EXPECT_LT(clock.elapsed(), kLatestMs);
    }
}

// The only X server there is: waited for as long as it takes, with one notice when it is
// slow; a server that answers late still answers, one that is not there is no answer at once.
TEST(PlatformChoice, TheOnlyXServerIsWaitedForAndTheWaitIsTold) {
    using Manner = FakeXServer::Manner;
    // Past any answer that comes at once, however loaded the machine; short of the late one.
    constexpr int kNoticeMs = 2000;
    FakeXServer real(Manner::Refuses);
    ASSERT_TRUE(real.ListenLocal());
    struct AloneCase {
        const char* name;
        Manner manner;
        bool answers;
        int notices;
    };
    const AloneCase cases[] = {
        {"answers at once", Manner::Refuses, true, 0},
        {"answers 2.5 s late", Manner::Late, true, 1},
        {"hangs up", Manner::HangsUp, true, 0},
    };
    for (const AloneCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeXServer server(c.manner, "/tmp/.X11-unix/X" + QByteArray::number(real.Number()),
                           std::chrono::milliseconds(2500));
        ASSERT_TRUE(server.ListenLocal());
        int notices = 0;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(AppStart::XServerAnswersAtAll(server.Display(), kNoticeMs, [&] { ++notices; }), c.answers);
        EXPECT_EQ(notices, c.notices);
        if (c.manner == Manner::Late) {
            EXPECT_GE(clock.elapsed(), 2400) << "the late answer was waited for";
        }
    }
    // A display number of this test's own where nothing listens.
    const velquin::test::HeldDisplayNumber unused;
    ASSERT_TRUE(unused.IsHeld());
    int notices = 0;
    EXPECT_FALSE(AppStart::XServerAnswersAtAll(unused.Display(), 60000, [&] { ++notices; }));
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(
        AppStart::WaitingForXServerLine(":7"),
        "Velquin is waiting for the X server at DISPLAY :7 to answer (it is the only display there is).");
}

TEST(PlatformChoice, NoServerAtADisplayIsNoAnswerAtOnce) {
    const velquin::test::HeldDisplayNumber unused;
    ASSERT_TRUE(unused.IsHeld());
    for (const QByteArray& display :
         {unused.Display(), QByteArray("/nonexistent/socket"), QByteArray("nonsense")}) {
        SCOPED_TRACE(display.toStdString());
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(AppStart::XServerAnswers(display, 5000));
        EXPECT_LT(clock.elapsed(), 2500);
    }
}

// The process a display number's lock names, "" where there is no lock.
QByteArray lockHolder(int number) {
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
    return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed() : QByteArray();
}

// The display numbers the tests take for their own are theirs alone while they hold them:
// another program's holder, and a stand-in server, take others; each lock names its holder
// as an X server's does, and goes with it.
TEST(PlatformChoice, ATestsDisplayNumberIsItsOwnWhileItHoldsIt) {
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another test program: it holds a number until told to let it go.
        bool told = false;
        {
            const velquin::test::HeldDisplayNumber held;
            const int number = held.IsHeld() ? held.Number() : -1;
            char go = 0;
            told = ::write(toParent[1], &number, sizeof number) == sizeof number &&
                   ::read(toChild[0], &go, 1) == 1;
        }
        ::_exit(told ? 0 : 1);
    }
    // The other program is let go, and waited for, however this test ends.
    struct LetGo {
        int pipe;
        pid_t pid;
        int End() {
            int status = -1;
            if (pid > 0) {
                ::close(pipe);
                ::waitpid(std::exchange(pid, 0), &status, 0);
            }
            return status;
        }
        ~LetGo() { End(); }
    } other{toChild[1], child};
    ::close(toChild[0]);
    ::close(toParent[1]);
    int theirs = -1;
    const bool heard = ::read(toParent[0], &theirs, sizeof theirs) == sizeof theirs;
    ::close(toParent[0]);
    int myNumber = -1;
    {
        const velquin::test::HeldDisplayNumber mine;
        FakeXServer server(FakeXServer::Manner::Refuses);
        const bool listening = server.ListenLocal();
        FakeXServer forward(FakeXServer::Manner::Refuses);
        const bool forwarding = forward.ListenTcp();
        EXPECT_TRUE(heard);
        EXPECT_GE(theirs, 0);
        ASSERT_TRUE(mine.IsHeld());
        ASSERT_TRUE(listening);
        ASSERT_TRUE(forwarding);
        const std::set<int> numbers{theirs, mine.Number(), server.Number(), forward.Number()};
        EXPECT_EQ(numbers.size(), 4u)
            << theirs << " " << mine.Number() << " " << server.Number() << " " << forward.Number();
        QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(mine.Number()));
        ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
        EXPECT_EQ(lock.readAll(), QByteArray::number(::getpid()).rightJustified(10, ' ') + "\n");
        EXPECT_EQ(lockHolder(theirs), QByteArray::number(child));
        EXPECT_TRUE(QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(server.Number())));
        EXPECT_FALSE(AppStart::XServerAnswers(mine.Display(), 2000));
        myNumber = mine.Number();
    }
    // Gone with its holder (another test may have taken the number since, with a lock of its own).
    EXPECT_NE(lockHolder(myNumber), QByteArray::number(::getpid()));
    const char go = 'g';
    EXPECT_EQ(::write(toChild[1], &go, 1), 1);
    const int status = other.End();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(lockHolder(theirs), QByteArray::number(child));
}

// A test killed outright cannot remove its lock: the next test that comes to the number
// takes it over, and the lock names the new holder. Numbers far up the range, where no
// test beside this one comes while it runs.
TEST(PlatformChoice, ADisplayNumberLeftByAKilledTestIsTakenOver) {
    constexpr int kFirst = velquin::test::HeldDisplayNumber::kLast - 9;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const velquin::test::HeldDisplayNumber held(kFirst, velquin::test::HeldDisplayNumber::kLast);
        const int number = held.IsHeld() ? held.Number() : -1;
        if (::write(ready[1], &number, sizeof number) != sizeof number) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    int left = -1;
    const bool heard = ::read(ready[0], &left, sizeof left) == sizeof left;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(heard);
    ASSERT_GE(left, kFirst);
    EXPECT_EQ(lockHolder(left), QByteArray::number(child)) << "the killed test's lock is not there";
    const velquin::test::HeldDisplayNumber next(left, left);
    ASSERT_TRUE(next.IsHeld()) << "the lock of a process that is gone was not taken over";
    EXPECT_EQ(lockHolder(left), QByteArray::number(::getpid()));
}

TEST(PlatformChoice, ACompositorListensOnlyWhereItsSocketTakesConnections) {
    velquin::test::TempDir runtime;
    FakeXServer compositor(FakeXServer::Manner::HangsUp);
    ASSERT_TRUE(compositor.ListenPath(runtime.filePath(QStringLiteral("wayland-7"))));
    const QByteArray dir = QFile::encodeName(runtime.path());
    EXPECT_TRUE(AppStart::WaylandListens(dir, "wayland-7"));
    EXPECT_TRUE(AppStart::WaylandListens(QByteArray(), dir + "/wayland-7"));
    EXPECT_FALSE(AppStart::WaylandListens(dir, "wayland-8"));
    EXPECT_FALSE(AppStart::WaylandListens(QByteArray(), "wayland-7"));
    // libwayland's default name.
    EXPECT_FALSE(AppStart::WaylandListens(dir, QByteArray()));
    // A session bus where libdbus looks for one when none is named.
    EXPECT_FALSE(AppStart::SessionBusInRuntimeDir(dir));
    FakeXServer bus(FakeXServer::Manner::HangsUp);
    ASSERT_TRUE(bus.ListenPath(runtime.filePath(QStringLiteral("bus"))));
    EXPECT_TRUE(AppStart::SessionBusInRuntimeDir(dir));
    EXPECT_FALSE(AppStart::SessionBusInRuntimeDir(QByteArray()));
}

} // namespace
