#include "HomeLooksAhead.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>
#include <cerrno>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace HomeLooksAhead {

namespace {

bool inMemory(const QString& folder) {
    struct statfs about {};
    return !folder.isEmpty() && ::statfs(QFile::encodeName(folder).constData(), &about) == 0 &&
           about.f_type == TMPFS_MAGIC;
}

// A folder that is the user's alone: made with no one else's rights, or found so made (a
// folder, not a link, of this user, that no one else may enter).
bool ownFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat about {};
    return ::lstat(path.constData(), &about) == 0 && S_ISDIR(about.st_mode) && about.st_uid == ::getuid() &&
           (about.st_mode & 077) == 0;
}

// The user's own folder for Qt's settings, the same for all the user's runs of the program
// (as Qt's own file is), so that none is left behind however a run ends: in the runtime folder where that is
// in memory (as a desktop session's is, and it goes with the session), else in the shared memory folder under
// the user's number, else in the runtime folder all the same.
QString findStateFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString inRuntime = runtime + QStringLiteral("/velquin-dialogs");
    if (!runtime.isEmpty() && inMemory(runtime) && ownFolder(inRuntime)) return inRuntime;
    const QString shared = QStringLiteral("/dev/shm/velquin-dialogs-%1").arg(::getuid());
    if (inMemory(QStringLiteral("/dev/shm")) && ownFolder(shared)) return shared;
    if (!runtime.isEmpty() && ownFolder(inRuntime)) return inRuntime;
    return QString();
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
    static const QString folder = findStateFolder();
    return folder;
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
