#pragma once
// Work handed from any thread to the application's thread.
#include <functional>

namespace fw {

// Runs `work` on the application's thread when its event loop next turns. From any
// thread; nothing is run, and nothing is touched, once the application object is being
// destroyed or before one exists: a thread that outlives it (a write left to the exit)
// tells no one.
void PostToApplication(std::function<void()> work);

} // namespace fw
