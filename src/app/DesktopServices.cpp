#include "DesktopServices.h"

#include "HelpPages.h"
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace DesktopServices {

WidgetMessagePresenter& Presenter() {
    static WidgetMessagePresenter presenter;
    return presenter;
}

void OpenWith(const QString& openerProgram, const QString& target, std::function<void(bool shown)> outcome) {
    auto* process = new QProcess(QCoreApplication::instance());
    // The opener's own words (such as "no method available") still reach standard error.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto told = std::make_shared<bool>(false);
    auto tell = [process, told, outcome = std::move(outcome)](bool shown) {
        if (*told) return;
        *told = true;
        process->deleteLater();
        if (outcome) outcome(shown);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [tell](int exitCode, QProcess::ExitStatus status) {
                         tell(status == QProcess::NormalExit && exitCode == 0);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [tell](QProcess::ProcessError error) {
        // Only a failed start ends the opener without a finished signal.
        if (error == QProcess::FailedToStart) tell(false);
    });
    process->start(openerProgram, {target}, QIODevice::ReadOnly);
}

void Install() {
    ChangePresentation1::SetMessagePresenter(&Presenter());
    ChangePresentation1::SetDocumentOpener(
        [](const QString& target, bool isUrl, std::function<void()> notShown) {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
            // Qt hands the target to xdg-open without waiting for it, so its answer says
            // only that the opener started; the opener is run here to learn how it ended.
            const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
            if (!opener.isEmpty()) {
                OpenWith(opener, target, [notShown = std::move(notShown)](bool shown) {
                    if (!shown && notShown) notShown();
                });
                return true;
            }
#endif
            return QDesktopServices::openUrl(isUrl ? QUrl(target) : QUrl::fromLocalFile(target));
        });
}

} // namespace DesktopServices
