#include "DesktopServices.h"

#include "HelpPages.h"
#include "MessageBoxes.h"

#include <QDesktopServices>
#include <QUrl>

namespace DesktopServices {

WidgetMessagePresenter& Presenter() {
    static WidgetMessagePresenter presenter;
    return presenter;
}

void Install() {
    ChangePresentation1::SetMessagePresenter(&Presenter());
    ChangePresentation1::SetDocumentOpener([](const QString& target, bool isUrl) {
        return QDesktopServices::openUrl(isUrl ? QUrl(target) : QUrl::fromLocalFile(target));
    });
}

} // namespace DesktopServices
