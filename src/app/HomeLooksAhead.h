#pragma once
// What Qt looks up in the home folder on the window's thread the first time it needs it,
// done at the start instead, before the first window and while the home answers, so that
// a home on a share that stops later holds no window: every cursor shape the windows show
// (the X cursor library looks for the cursor theme in HOME/.icons and
// HOME/.local/share/icons at a shape's first use, and reads HOME/.Xdefaults) and the icon
// theme's folders. Qt's own settings of its file windows (their last folder, history and
// side bar), which it reads from the home's configuration folder as a file window is made
// and writes with a flush to the disk as it goes, are kept in a folder of the user's own in
// memory instead.
#include <QString>

class QScreen;

namespace HomeLooksAhead {

// Everything below, at the start of the run (after the application object is made).
void Install();
// Every cursor shape the program's windows show loaded on `screen`, by a window of its own
// that is never shown; a screen connected later is loaded as it comes.
void LoadCursors(QScreen* screen);
// Where Qt keeps its file windows' settings; empty where no such folder could be had
// (Qt's own place is kept then).
QString DialogStateFolder();

} // namespace HomeLooksAhead
