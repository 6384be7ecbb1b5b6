#include "DesktopServices.h"

#include "HelpPages.h"
#include "MessageBoxes.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUrl>

namespace DesktopServices {

namespace {

// Browsers that xdg-open falls back to when the desktop names no default.
const char* const kKnownBrowsers[] = {"x-www-browser", "sensible-browser", "firefox", "firefox-esr",
                                      "chromium", "chromium-browser", "google-chrome", "epiphany",
                                      "konqueror", "falkon"};

bool isWebPage(const QString& target, bool isUrl) {
    if (isUrl) return true;
    const QString suffix = QFileInfo(target).suffix().toLower();
    return suffix == QStringLiteral("html") || suffix == QStringLiteral("htm");
}

} // namespace

WidgetMessagePresenter& Presenter() {
    static WidgetMessagePresenter presenter;
    return presenter;
}

SystemProbe LiveProbe() {
    SystemProbe probe;
    probe.environment = [](const QString& name) {
        return QProcessEnvironment::systemEnvironment().value(name);
    };
    probe.onPath = [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); };
    probe.output = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments, QIODevice::ReadOnly);
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(1000);
            return QString();
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return QString();
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    };
    return probe;
}

bool HasViewerFor(const QString& target, bool isUrl, const SystemProbe& probe) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(target);
    Q_UNUSED(isUrl);
    Q_UNUSED(probe);
    return true;
#else
    const bool web = isWebPage(target, isUrl);
    if (web) {
        if (!probe.environment(QStringLiteral("BROWSER")).trimmed().isEmpty()) return true;
        for (const char* browser : kKnownBrowsers)
            if (probe.onPath(QString::fromLatin1(browser))) return true;
    }
    if (!probe.onPath(QStringLiteral("xdg-mime"))) return true;
    QStringList types;
    if (isUrl) {
        const QString scheme = QUrl(target).scheme().toLower();
        if (!scheme.isEmpty()) types << QStringLiteral("x-scheme-handler/") + scheme;
        types << QStringLiteral("text/html");
    } else {
        types << QMimeDatabase().mimeTypeForFile(target, QMimeDatabase::MatchExtension).name();
        if (web) types << QStringLiteral("text/html");
    }
    for (const QString& type : types)
        if (!probe.output(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type})
                 .isEmpty())
            return true;
    return false;
#endif
}

void Install() {
    ChangePresentation1::SetMessagePresenter(&Presenter());
    ChangePresentation1::SetDocumentOpener([](const QString& target, bool isUrl) {
        if (!HasViewerFor(target, isUrl, LiveProbe())) return false;
        return QDesktopServices::openUrl(isUrl ? QUrl(target) : QUrl::fromLocalFile(target));
    });
}

} // namespace DesktopServices
