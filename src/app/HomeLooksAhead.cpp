#include "HomeLooksAhead.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <linux/magic.h>
#include <memory>
#include <sys/vfs.h>

namespace HomeLooksAhead {

namespace {

bool inMemory(const QString& folder) {
    struct statfs about {};
    return !folder.isEmpty() && ::statfs(QFile::encodeName(folder).constData(), &about) == 0 &&
           about.f_type == TMPFS_MAGIC;
}

// A folder of the run's own for Qt's settings: in the runtime folder where that is in
// memory (as a desktop session's is), else in the shared memory folder, else in the runtime
// folder all the same. Removed as the program ends.
std::unique_ptr<QTemporaryDir>& stateFolder() {
    static std::unique_ptr<QTemporaryDir> folder = [] {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        const QString shared = QStringLiteral("/dev/shm");
        QString parent = runtime;
        if (!inMemory(runtime) && inMemory(shared) && QFileInfo(shared).isWritable()) parent = shared;
        if (parent.isEmpty()) parent = QDir::tempPath();
        auto made = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/velquin-dialogs-XXXXXX"));
        return made->isValid() ? std::move(made) : nullptr;
    }();
    return folder;
}

} // namespace

void LoadCursors(QScreen* screen) {
    if (!screen) return;
    // A window that is made but never mapped: the platform sets each shape on it, and
    // keeps what it loaded for every later window of the screen.
    QWindow window(screen);
    window.create();
    for (int shape = Qt::ArrowCursor; shape <= Qt::LastCursor; ++shape)
        window.setCursor(QCursor(Qt::CursorShape(shape)));
    window.unsetCursor();
    window.destroy();
}

QString DialogStateFolder() {
    const auto& folder = stateFolder();
    return folder ? folder->path() : QString();
}

void Install() {
    if (!qGuiApp) return;
    const QString state = DialogStateFolder();
    if (!state.isEmpty()) QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, state);
    // The icon theme's folders, the home's among them, are looked for once and kept.
    (void)QIcon::themeSearchPaths();
    (void)QIcon::fallbackSearchPaths();
    for (QScreen* screen : QGuiApplication::screens())
        LoadCursors(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, &LoadCursors);
}

} // namespace HomeLooksAhead
