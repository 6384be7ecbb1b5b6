#include "DesktopServices.h"

#include "HelpPages.h"
#include "MessageBoxes.h"

#include <QDesktopServices>
#include <QUrl>

namespace DesktopServices {

void Install() {
    static WidgetMessagePresenter presenter;
    ChangePresentation1::SetMessagePresenter(&presenter);
    ChangePresentation1::SetDocumentOpener([](const QString& target, bool isUrl) {
        return QDesktopServices::openUrl(isUrl ? QUrl(target) : QUrl::fromLocalFile(target));
    });
}

} // namespace DesktopServices
