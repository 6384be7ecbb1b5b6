#pragma once
// A bounded wait on work that may not answer (a folder on a network share whose server went
// away): the work is done on a thread of its own while the caller waits for it until a point
// in time. Work that has not answered by then goes on by itself, and what it comes to is let
// go; the caller never waits on it for ever.
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace fw {

// What `work` gave, or nothing when it had not answered by `until` (or threw). A wait that
// lasts longer than `quiet` calls `longWait(true)` then, and `longWait(false)` as it ends.
template <typename T>
std::optional<T> AnswerBefore(std::function<T()> work, std::chrono::steady_clock::time_point until,
                              std::chrono::milliseconds quiet = std::chrono::milliseconds::zero(),
                              const std::function<void(bool waiting)>& longWait = {}) {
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
    const auto quietUntil = std::min(std::chrono::steady_clock::now() + quiet, until);
    if (!answering->over.wait_until(lock, quietUntil, done)) {
        lock.unlock();
        if (longWait) longWait(true);
        lock.lock();
        answering->over.wait_until(lock, until, done);
        lock.unlock();
        if (longWait) longWait(false);
        lock.lock();
    }
    return answering->answer;
}

// The same, waiting at most `bound` from now, with nothing shown.
template <typename T>
std::optional<T> AnswerWithin(std::function<T()> work, std::chrono::milliseconds bound) {
    return fw::AnswerBefore<T>(std::move(work), std::chrono::steady_clock::now() + bound);
}

} // namespace fw
