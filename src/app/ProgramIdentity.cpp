#include "ProgramIdentity.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace ProgramIdentity {

namespace {
// The sizes a window's own icon is drawn at: title bars, task bars, window lists and the
// window switcher. Every window hands its icon to the window system as it is made (on
// X11 each size converted and sent whole: the seven sizes of the icon theme were 360 KB
// for every answer form and Result window), while the desktop draws the larger pictures
// (its application grid, a dock) from the desktop entry's icon in the icon theme
// (packaging/icons, installed), so the windows carry only these.
constexpr int kWindowIconSizes[] = {16, 24, 32, 48};
} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : kWindowIconSizes) {
        // Read as the PNG pictures they are: a reader left to find the format out asks
        // every image plugin first, loading each one (and its libraries) before the
        // first window is drawn.
        QImageReader reader(
            QStringLiteral(":/velquin/icons/%1-%2.png").arg(QLatin1String(kDesktopId)).arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

void Install() {
    // Wayland names the windows by this id and X11 desktops match the entry's
    // StartupWMClass, so the task bar shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopId));
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace ProgramIdentity
