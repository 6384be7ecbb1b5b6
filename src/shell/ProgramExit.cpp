#include "ProgramExit.h"

namespace AppStart {

namespace {
// How long the program's exit waits in all: a disk that takes longer is stalled.
constexpr auto kExitWait = std::chrono::seconds(3);
} // namespace

std::chrono::steady_clock::time_point ProgramExitDeadline() {
    static const std::chrono::steady_clock::time_point deadline =
        std::chrono::steady_clock::now() + kExitWait;
    return deadline;
}

} // namespace AppStart
