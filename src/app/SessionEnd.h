#pragma once
// The end of the desktop session while the program runs: a logout through the session
// manager (its order to die), SIGTERM (a shutdown, or a logout that finds the program
// still running), SIGHUP (a closed terminal) and SIGINT (Ctrl-C in the terminal that
// started it). Each is an Exit that cannot ask: the open set is left as the Exit button
// leaves it, choosing to keep (this period's score line, and the set saved so that it
// can be resumed, its own file updated and never erased), each window keeps what its own
// exit keeps, nothing is shown or asked, and the program quits with status 0.
//
// The session manager's request to save, which comes before its order to die, ends
// nothing: the user may still cancel the logout. What can be kept while everything stays
// open is kept, and the program answers and goes on where it was.
#include <functional>

namespace SessionEnd {

// Hands SIGTERM, SIGHUP and SIGINT to the event loop (the handler only writes to a pipe
// that a socket notifier reads), answers the session manager's request to save and
// takes its order to die for the end of the session, and keeps what can be kept when the
// platform ends the program itself (a lost display connection). Called once by the
// program's start-up, after the application object exists.
void Install();

// The end of the session, from the event loop: the same routine for every way it comes.
// Messages and questions stop (each question ends without an answer, which no caller
// takes for the answer that erases), the keepers run, and every event loop is told to
// end with status 0; what the keepers did not reach leaves through its own leaving path
// as the loops unwind. A second call does nothing.
void End();

// The session manager's request to save: the keepers added for it run, nothing is shown
// or asked, and nothing ends. Does nothing once the session is ending.
void Save();

// When a keeper runs: at the end of the session only, or also at each request to save.
enum class KeepAt { SessionEnd, SessionEndAndSaveRequest };

// Work that would be lost at the end of the session, kept at once: the set waiting on
// one of its windows, what a window would offer to save on its own exit. A keeper that
// also runs at a request to save keeps without closing anything and may run more than
// once. Added once, at start-up, by the program's wiring.
void AddKeeper(std::function<void()> keeper, KeepAt when = KeepAt::SessionEnd);

// The program's own quit (File > Exit), told apart from the session manager's order to
// die, which Qt hands the program as the same quit event.
void QuitProgram();

} // namespace SessionEnd
