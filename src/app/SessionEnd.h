#pragma once
// The end of the desktop session while the program runs: a logout through the session
// manager (its request to save), SIGTERM (a shutdown, or a logout that finds the program
// still running) and SIGHUP (a closed terminal). Each is an Exit that cannot ask: the
// open set is left as the Exit button leaves it, choosing to keep (this period's score
// line, and the set saved so that it can be resumed, its own file updated and never
// erased), each window keeps what its own exit keeps, nothing is shown or asked, and the
// program quits with status 0.
#include <functional>

namespace SessionEnd {

// Hands SIGTERM and SIGHUP to the event loop (the handler only writes to a pipe that a
// socket notifier reads), answers the session manager's request to save, and keeps what
// can be kept when the platform ends the program itself (a lost display connection).
// Called once by the program's start-up, after the application object exists.
void Install();

// The end of the session, from the event loop: the same routine for every way it comes.
// Messages and questions stop (each question ends without an answer, which no caller
// takes for the answer that erases), the keepers run, and every event loop is told to
// end with status 0; what the keepers did not reach leaves through its own leaving path
// as the loops unwind. A second call does nothing.
void End();

// Work that would be lost at the end of the session, kept at once: the set waiting on
// one of its windows, what a window would offer to save on its own exit. Added once, at
// start-up, by the program's wiring.
void AddKeeper(std::function<void()> keeper);

} // namespace SessionEnd
