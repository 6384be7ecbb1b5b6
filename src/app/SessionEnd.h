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
// socket notifier reads) and answers the session manager's request to save. Called once
// by the program's start-up, after the application object exists.
void Install();

// The end of the session, from the event loop: the same routine for every way it comes.
// Messages and questions stop (each question ends without an answer, which no caller
// takes for the answer that erases), the keepers run, and every event loop is told to
// end with status 0. The set's leaving save runs as the loops unwind, through the same
// path as the Exit button. A second call does nothing.
void End();

// Work that a window would offer to save on its own exit and that is not saved yet;
// run by End before the loops end. Added once, at start-up, by the program's wiring.
void AddKeeper(std::function<void()> keeper);

} // namespace SessionEnd
