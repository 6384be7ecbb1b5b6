#pragma once
// The one bound of the program's exit on what it still waits for: the preferences kept
// behind the window, the open set's record, the sign-in's settle, the class copies. It is
// fixed by the first wait of the exit, 3 s after it, and shared by every wait after that,
// so that a stalled disk keeps the program from ending for 3 s in all.
#include <chrono>

namespace AppStart {

std::chrono::steady_clock::time_point ProgramExitDeadline();

// From the program's end on (its event loop over, or the platform ending it): should
// anything still hold the process a moment past the exit's bound (a thread, a static
// object or a close of a file on a share that stopped answering), the process ends there
// with `status`, its waits given up as the bound gives them up. The first call counts.
void WatchProgramExit(int status);

} // namespace AppStart
