#pragma once
// The program's wiring: every hook through which a lower layer reaches a higher one is
// installed here, once, at start-up (and by the end-to-end tests), so that the real
// program and the tests run the same connections.
#include <QStringList>

namespace ProgramServices {

// Installs the question cycle's window interface and saving, the window services of
// the shell, the progress window, the question framing of the generators, the reading
// links, the results files' hooks and file dialogs. Safe to call more than once.
void Install();

// Greys out the menu commands whose windows this version does not have yet (the
// teacher-password window, the analysis window, printing, the preferences window), so
// that choosing one never silently does nothing; a command comes back by itself once
// its window is installed. Called by Install; `preferencesWindow` says whether the
// application object has a preferences window to show.
void DisableCommandsWithoutWindows(bool preferencesWindow);

// Shows the preferences window (the application object's "Preferences..." commands).
void ShowPreferences();

// The program's start once its application object exists, as velquin's main and the
// session driver of the tests start it: the session state, caption fitting, desktop
// services, every hook above, the end of the session, then the application object's
// start-up with the sign-in window and the documents to open.
void StartProgram(const QStringList& documents);

} // namespace ProgramServices
