#include "PlatformChoice.h"

#include <QString>
#include <QtGlobal>

namespace AppStart {

QByteArray PlatformToAsk(const std::function<QByteArray(const char*)>& environment,
                         const QStringList& arguments) {
    // The user's own choice stands: the variable, even when it names a platform that
    // cannot start (Qt then says so), or Qt's -platform argument (also as --platform).
    if (!environment("QT_QPA_PLATFORM").isEmpty()) return {};
    for (qsizetype k = 1; k < arguments.size(); ++k)
        if (arguments[k] == QLatin1String("-platform") || arguments[k] == QLatin1String("--platform"))
            return {};
    const bool wayland = !environment("WAYLAND_DISPLAY").isEmpty();
    const bool x11 = !environment("DISPLAY").isEmpty();
    // Only where both are offered is there a choice to make; otherwise Qt finds the one.
    if (wayland && x11) return QByteArrayLiteral("xcb;wayland");
    return {};
}

void AskForPlatform(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc && argv[k]; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    const QByteArray platform = PlatformToAsk([](const char* name) { return qgetenv(name); }, arguments);
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace AppStart
