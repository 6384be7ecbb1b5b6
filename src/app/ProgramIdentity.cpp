#include "ProgramIdentity.h"

#include <QApplication>
#include <QGuiApplication>

namespace ProgramIdentity {

namespace {
// The sizes of the icon theme's pictures (packaging/icons), built into the program.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/velquin/icons/%1-%2.png").arg(QLatin1String(kDesktopId)).arg(size),
                     QSize(size, size));
    return icon;
}

void Install() {
    // Wayland names the windows by this id and X11 desktops match the entry's
    // StartupWMClass, so the task bar shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopId));
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace ProgramIdentity
