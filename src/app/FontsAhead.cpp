#include "FontsAhead.h"

#include <fontconfig/fontconfig.h>
#include <mutex>
#include <thread>

namespace FontsAhead {

namespace {

struct State {
    std::mutex lock;
    std::thread loading;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void Begin() {
    const std::lock_guard<std::mutex> held(state().lock);
    if (state().loading.joinable()) return;
    // FcInit loads the default configuration once for the process: the configuration
    // files, then every font folder's cache.
    state().loading = std::thread([] { FcInit(); });
}

void Wait() {
    const std::lock_guard<std::mutex> held(state().lock);
    if (state().loading.joinable()) state().loading.join();
}

} // namespace FontsAhead
