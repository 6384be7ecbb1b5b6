#pragma once
// Connects the program's message routines and document opening to this desktop:
// message boxes for messages and the desktop's default applications for documents and
// web addresses.
#include <QString>
#include <functional>

class WidgetMessagePresenter;

namespace DesktopServices {
void Install();
// The presenter Install put in place; the progress window sets its progress sink here.
WidgetMessagePresenter& Presenter();

// Whether a page or document was shown is known only from how the opener ended: on a
// free desktop xdg-open starts whether or not a browser or viewer is installed, and only
// its exit status says that none was ("no method available"). So the opener runs as a
// program of its own, with the target as its one argument and no shell between, and
// `outcome` is told once, when it has ended: shown only after a successful exit; not
// shown when it could not be started, crashed or ended with a failure. The program does
// not wait for it meanwhile.
void OpenWith(const QString& openerProgram, const QString& target, std::function<void(bool shown)> outcome);
} // namespace DesktopServices
