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

// The shapes the program's windows show, and where: each costs several looks for the
// theme at the start (its names, and the theme's index in every folder of the search path).
constexpr Qt::CursorShape kShapes[] = {
    Qt::ArrowCursor,        // every window
    Qt::IBeamCursor,        // the text fields
    Qt::WaitCursor,         // the program's own waits
    Qt::BusyCursor,         // a window that works behind (Qt's own, as a dialog opens)
    Qt::PointingHandCursor, // links
    Qt::SplitHCursor,       // splitters and table headers (the file window, the analysis)
    Qt::SplitVCursor,       // the same, the other way
    Qt::SizeFDiagCursor,    // the file window's size grip
    Qt::SizeBDiagCursor,    // the same, right to left
    Qt::ForbiddenCursor,    // a drag in the file window, where it cannot drop
    Qt::DragMoveCursor,     // the same, where it can
    Qt::DragCopyCursor,     Qt::DragLinkCursor,
};

} // namespace

void LoadCursors(QScreen* screen) {
    if (!screen) return;
    // A window that is made but never mapped: the platform sets each shape on it, and
    // keeps what it loaded for every later window of the screen.
    QWindow window(screen);
    window.create();
    for (const Qt::CursorShape shape : kShapes)
        window.setCursor(QCursor(shape));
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
