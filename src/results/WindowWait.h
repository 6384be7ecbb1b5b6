#pragma once
// A bounded wait of the window's thread on the home or the class share: the work is done on
// a thread of its own while the window's thread waits for it, quietly for a moment, then
// with the wait shown (ShowWindowWait), until a point in time. A folder that does not answer
// by then is the caller's to tell; the work still going ends by itself and what it comes to
// is let go, so nothing here ever waits on the share for ever.
#include "SignInSettle.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Results {

// What `work` gave, or nothing when it had not answered by `until` (or threw).
template <typename T>
std::optional<T> AnswerBefore(std::function<T()> work, std::chrono::steady_clock::time_point until) {
    struct Answering {
        std::mutex mutex;
        std::condition_variable over;
        bool done = false;
        std::optional<T> answer;
    };
    auto answering = std::make_shared<Answering>();
    std::thread([answering, work = std::move(work)] {
        std::optional<T> answer;
        try {
            answer = work();
        } catch (const std::exception&) {
        }
        const std::lock_guard lock(answering->mutex);
        answering->done = true;
        answering->answer = std::move(answer);
        answering->over.notify_all();
    }).detach();
    std::unique_lock lock(answering->mutex);
    const auto done = [&answering] { return answering->done; };
    const auto quietUntil = std::min(std::chrono::steady_clock::now() + kWindowWaitQuiet, until);
    if (!answering->over.wait_until(lock, quietUntil, done)) {
        lock.unlock();
        ShowWindowWait(true);
        lock.lock();
        answering->over.wait_until(lock, until, done);
        lock.unlock();
        ShowWindowWait(false);
        lock.lock();
    }
    return answering->answer;
}

// The same, waiting at most `bound` from now.
template <typename T>
std::optional<T> AnswerWithin(std::function<T()> work, std::chrono::milliseconds bound) {
    return AnswerBefore<T>(std::move(work), std::chrono::steady_clock::now() + bound);
}

} // namespace Results
