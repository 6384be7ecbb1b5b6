#pragma once
// A hard bound on a step of a test that could wait for ever on something outside it (a
// print server that does not answer): when the step is not over within its bound, the
// test program says which step it was and ends at once, failing. The print server the
// tests started ends with the program. It never hurries a step that ends in time.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace printtest {

class Watchdog {
  public:
    Watchdog(std::chrono::seconds limit, std::string step);
    // The step is over.
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::mutex m_mutex;
    std::condition_variable m_over;
    bool m_done = false;
    std::thread m_thread;
};

// What must be undone when a watchdog ends the program (a server to stop, its folder to
// remove), done then on the watchdog's thread; the number given back forgets it again.
int AtStop(std::function<void()> undo);
void ForgetAtStop(int id);

// Puts every test of the program under the bound, each on its own.
void WatchEveryTest(std::chrono::seconds limit);

} // namespace printtest
