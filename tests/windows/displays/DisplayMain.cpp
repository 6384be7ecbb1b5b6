#include "DisplayMain.h"

#include "Controls.h"
#include "HomeLooksAhead.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace displaytest {

namespace {

QString& why() {
    static QString reason;
    return reason;
}

const PrivateCompositor*& compositor() {
    static const PrivateCompositor* running = nullptr;
    return running;
}

QString& xDisplay() {
    static QString display;
    return display;
}

} // namespace

const QString& XDisplay() {
    return xDisplay();
}

QString Xdotool() {
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}

bool OnTheXServer(const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), XDisplay());
    tool.setProcessEnvironment(environment);
    tool.start(Xdotool(), arguments);
    QElapsedTimer clock;
    clock.start();
    while (tool.state() != QProcess::NotRunning && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (tool.state() != QProcess::NotRunning) {
        tool.kill();
        tool.waitForFinished(5000);
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

const QString& WhyNoDisplay() {
    return why();
}

const PrivateCompositor* Compositor() {
    return compositor();
}

namespace {

// Qt's Wayland client can hang as its display goes, its event thread left waiting for a
// read that the window's thread prepared and never made. Once the tests have run, a
// teardown that has not ended within its bound ends the program with their result. The
// servers die with it (they get SIGKILL as it ends), so they are not asked to stop first:
// a compositor that went away would have Qt end the program with a failure of its own.
// Their folders are removed first.
class TeardownBound {
  public:
    TeardownBound(int result, QStringList folders)
        : m_thread([this, result, folders = std::move(folders)] {
              std::unique_lock lock(m_mutex);
              if (m_over.wait_for(lock, std::chrono::seconds(20), [this] { return m_done; })) return;
              std::fprintf(stderr,
                           "The display's teardown did not end within 20 s; the tests' result stands.\n");
              for (const QString& folder : folders)
                  if (!folder.isEmpty()) QDir(folder).removeRecursively();
              std::fflush(nullptr);
              std::_Exit(result);
          }) {}
    ~TeardownBound() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_over.notify_all();
        m_thread.join();
    }
    TeardownBound(const TeardownBound&) = delete;
    TeardownBound& operator=(const TeardownBound&) = delete;

  private:
    std::mutex m_mutex;
    std::condition_variable m_over;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace

int RunTests(Kind kind, int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) starts no server.
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    std::unique_ptr<PrivateCompositor> wayland;
    std::unique_ptr<PrivateXServer> x11;
    std::unique_ptr<PrivateWindowManager> windowManager;
    const bool onWayland = kind == Kind::Wayland || kind == Kind::WaylandWithKeyboard;
    const QByteArray platform = onWayland ? "wayland" : "xcb";
    if (listing) {
        why() = QStringLiteral("only listing the tests");
    } else if (onWayland) {
        // The compositor's own X server, never this program's display.
        if (kind == Kind::WaylandWithKeyboard) {
            x11 = std::make_unique<PrivateXServer>();
            // A strip below the compositor's window, where the pointer can leave it.
            if (x11->Start(kScreenWidth, kScreenHeight + kBelowCompositor))
                xDisplay() = x11->Display();
            else
                why() = x11->Why();
        }
        wayland = std::make_unique<PrivateCompositor>();
        if (why().isEmpty() &&
            wayland->Start(kScreenWidth, kScreenHeight, !qEnvironmentVariableIsEmpty("VELQUIN_SCREENSHOTS"),
                           x11 ? x11->Display() : QString())) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(wayland->RuntimeDir()));
            qputenv("WAYLAND_DISPLAY", wayland->SocketName().toLocal8Bit());
            // The headless compositor has no seat, so no keyboard; Qt's Wayland text input
            // needs one (it fails as a list opens), and no test types text into a window.
            qputenv("QT_IM_MODULE", "none");
            compositor() = wayland.get();
        } else if (why().isEmpty()) {
            why() = wayland->Why();
        }
    } else {
        x11 = std::make_unique<PrivateXServer>();
        const bool gnome = kind == Kind::X11Gnome;
        if (x11->Start(gnome ? kGnomeScreenWidth : kScreenWidth,
                       gnome ? kGnomeScreenHeight : kScreenHeight)) {
            qputenv("DISPLAY", x11->Display().toLocal8Bit());
            xDisplay() = x11->Display();
            // As a GNOME session names its desktop to the programs it starts.
            if (gnome) qputenv("XDG_CURRENT_DESKTOP", "GNOME");
            if (kind == Kind::X11Desktop || gnome) {
                windowManager = std::make_unique<PrivateWindowManager>();
                if (!windowManager->Start(x11->Display(), gnome ? PrivateWindowManager::Which::Gnome
                                                                : PrivateWindowManager::Which::Openbox))
                    why() = windowManager->Why();
            }
        } else {
            why() = x11->Why();
        }
    }
    // Should Qt's platform fail to start after all, the offscreen one stands in.
    qputenv("QT_QPA_PLATFORM", why().isEmpty() ? platform + ";offscreen" : QByteArray("offscreen"));
    int result = 0;
    {
        std::optional<TeardownBound> teardown; // made before the application, so it outlives it
        QApplication app(argc, argv);
        if (why().isEmpty() && QGuiApplication::platformName() != QLatin1String(platform))
            why() = onWayland ? QStringLiteral(
                                    "Qt's Wayland platform did not start on the private compositor (Debian's "
                                    "qt6-wayland; scripts/install-deps.sh installs it)")
                              : QStringLiteral("Qt's X11 platform did not start on the private X server");
        // As the program starts: what Qt would look up in the home on the window's thread
        // is looked up before the first window; every window's captions are fitted as it opens.
        HomeLooksAhead::Install();
        Controls::InstallTextFitting();
        Controls::InstallButtonKeys();
        result = RUN_ALL_TESTS();
        teardown.emplace(result, QStringList{wayland ? wayland->RuntimeDir() : QString(),
                                             x11 ? x11->Folder() : QString()});
    }
    compositor() = nullptr;
    xDisplay().clear();
    // The compositor before the X server it may run on.
    wayland.reset();
    return result;
}

void Look(const QString& name) {
    const QString folder = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
    if (const PrivateCompositor* compositor = Compositor())
        compositor->Screenshot(
            QDir(folder).filePath(QStringLiteral("wayland_keyboard_") + name + QStringLiteral(".png")));
    else
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QDir(folder).filePath(QStringLiteral("x11_desktop_") + name + QStringLiteral(".png")));
}

} // namespace displaytest
