#include "ProgramExit.h"

#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace AppStart {

namespace {
// How long the program's exit waits in all: a disk that takes longer is stalled.
constexpr auto kExitWait = std::chrono::seconds(3);
// What the process's own end may take beyond that once every wait has given up.
constexpr auto kExitMargin = std::chrono::milliseconds(300);
} // namespace

std::chrono::steady_clock::time_point ProgramExitDeadline() {
    static const std::chrono::steady_clock::time_point deadline =
        std::chrono::steady_clock::now() + kExitWait;
    return deadline;
}

void WatchProgramExit(int status) {
    static std::once_flag started;
    std::call_once(started, [status] {
        const auto until = ProgramExitDeadline() + kExitMargin;
        try {
            // Detached, touching nothing of the program's: it only ends the process.
            std::thread([until, status] {
                std::this_thread::sleep_until(until);
                ::_exit(status);
            }).detach();
        } catch (const std::system_error&) {
            // No thread to be had: the waits keep their own bound.
        }
    });
}

} // namespace AppStart
