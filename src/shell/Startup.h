#pragma once
// The first values of the session, given by the application's Open event: the shared
// random generator, the output mode, the edition and its captions, the settings from
// the preference files, the helper-program slots and the remembered folders. The
// widget layer adds the help registration and the sign-in window.
namespace AppStart {

// Steps 1 to 14 of the Open event, in order. Throws whatever a step throws; the caller
// reports it and goes on.
void RestoreSession();

// The parts, each usable on its own.
void RestoreSettings();    // the five Boolean settings, the separator and the page setup
void RestoreHelperSlots(); // the five helper-program slots and the calculator default
void RestoreRememberedFolders();

} // namespace AppStart
