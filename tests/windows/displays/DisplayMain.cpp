#include "DisplayMain.h"

#include "Controls.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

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

} // namespace

const QString& WhyNoDisplay() {
    return why();
}

const PrivateCompositor* Compositor() {
    return compositor();
}

int RunTests(Kind kind, int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) starts no server.
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    std::unique_ptr<PrivateCompositor> wayland;
    std::unique_ptr<PrivateXServer> x11;
    const QByteArray platform = kind == Kind::Wayland ? "wayland" : "xcb";
    if (listing) {
        why() = QStringLiteral("only listing the tests");
    } else if (kind == Kind::Wayland) {
        wayland = std::make_unique<PrivateCompositor>();
        if (wayland->Start(kScreenWidth, kScreenHeight,
                           !qEnvironmentVariableIsEmpty("VELQUIN_SCREENSHOTS"))) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(wayland->RuntimeDir()));
            qputenv("WAYLAND_DISPLAY", wayland->SocketName().toLocal8Bit());
            // The headless compositor has no seat, so no keyboard; Qt's Wayland text input
            // needs one (it fails as a list opens), and no test types text into a window.
            qputenv("QT_IM_MODULE", "none");
            compositor() = wayland.get();
        } else {
            why() = wayland->Why();
        }
    } else {
        x11 = std::make_unique<PrivateXServer>();
        if (x11->Start(kScreenWidth, kScreenHeight))
            qputenv("DISPLAY", x11->Display().toLocal8Bit());
        else
            why() = x11->Why();
    }
    // Should Qt's platform fail to start after all, the offscreen one stands in.
    qputenv("QT_QPA_PLATFORM", why().isEmpty() ? platform + ";offscreen" : QByteArray("offscreen"));
    int result = 0;
    {
        QApplication app(argc, argv);
        if (why().isEmpty() && QGuiApplication::platformName() != QLatin1String(platform))
            why() = kind == Kind::Wayland
                        ? QStringLiteral(
                              "Qt's Wayland platform did not start on the private compositor (Debian's "
                              "qt6-wayland; scripts/install-deps.sh installs it)")
                        : QStringLiteral("Qt's X11 platform did not start on the private X server");
        // As the program starts: every window's captions are fitted as it opens.
        Controls::InstallTextFitting();
        Controls::InstallButtonKeys();
        result = RUN_ALL_TESTS();
    }
    compositor() = nullptr;
    return result;
}

} // namespace displaytest
