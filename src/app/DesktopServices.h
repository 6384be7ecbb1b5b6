#pragma once
// Connects the program's message routines and document opening to this desktop:
// message boxes for messages and the desktop's default applications for documents and
// web addresses.
#include <QString>
#include <QStringList>
#include <functional>

class WidgetMessagePresenter;

namespace DesktopServices {
void Install();
// The presenter Install put in place; the progress window sets its progress sink here.
WidgetMessagePresenter& Presenter();

// What the viewer check asks of the system: an environment variable, whether a program
// is on the search path, and the standard output of a program (empty when it did not run).
struct SystemProbe {
    std::function<QString(const QString& name)> environment;
    std::function<bool(const QString& program)> onPath;
    std::function<QString(const QString& program, const QStringList& arguments)> output;
};
// The probe of this computer.
SystemProbe LiveProbe();

// Whether some program is there to show the page or document. On a free desktop the
// opener (xdg-open) starts even when no browser or viewer is installed and reports
// success, so the default application is looked up first: the BROWSER variable or a
// known browser for web pages, otherwise the desktop's default for the file's type.
// Where the desktop cannot be asked (no xdg-mime), the opener's own answer stands.
bool HasViewerFor(const QString& target, bool isUrl, const SystemProbe& probe);
} // namespace DesktopServices
