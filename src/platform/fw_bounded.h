#pragma once
// A bounded wait on work that may not answer (a folder on a network share whose server went
// away): the work is done on a thread of its own while the caller waits for it until a point
// in time. Work that has not answered by then goes on by itself, and what it comes to is let
// go; the caller never waits on it for ever.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace fw {

namespace bounded_detail {

// What the waiter and the work share: the answer, once there, and when the work last went on.
template <typename T> struct Answering {
    std::mutex mutex;
    std::condition_variable over;
    bool done = false;
    std::optional<T> answer;
    std::chrono::steady_clock::time_point wentOn = std::chrono::steady_clock::now();
};

// Starts `work` on a thread of its own, which keeps `answering` for as long as it runs;
// `over`, when given, is called on that thread once the answer is there.
template <typename T, typename Work>
void Start(const std::shared_ptr<Answering<T>>& answering, Work work, std::function<void()> over = {}) {
    std::thread([answering, work = std::move(work), over = std::move(over)]() mutable {
        std::optional<T> answer;
        try {
            answer = work();
        } catch (const std::exception&) {
        }
        {
            const std::lock_guard lock(answering->mutex);
            answering->done = true;
            answering->answer = std::move(answer);
            answering->over.notify_all();
        }
        if (over) over();
    }).detach();
}

} // namespace bounded_detail

// What `work` gave, or nothing when it had not answered by `until` (or threw). A wait that
// lasts longer than `quiet` calls `longWait(true)` then, and `longWait(false)` as it ends.
template <typename T>
std::optional<T> AnswerBefore(std::function<T()> work, std::chrono::steady_clock::time_point until,
                              std::chrono::milliseconds quiet = std::chrono::milliseconds::zero(),
                              const std::function<void(bool waiting)>& longWait = {}) {
    auto answering = std::make_shared<bounded_detail::Answering<T>>();
    bounded_detail::Start(answering, std::move(work));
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

// Work that goes on in steps, each of which may not answer (a folder made after another on
// a share, a folder's names as they come), begun now and taken up later: `work` is given a
// call to make after each step, and is silent once it has not made it for a while. A look
// begun as a window opens is looked at from the window's timer and waited for only when the
// user needs it.
template <typename T> class GoingOn {
  public:
    using Clock = std::chrono::steady_clock;
    using Work = std::function<T(const std::function<void()>& wentOn)>;

    GoingOn() = default;
    // Begins `work` on a thread of its own; `over`, when given, is called on that thread as
    // it ends.
    static GoingOn Begin(Work work, std::function<void()> over = {}) {
        GoingOn going;
        going.m_answering = std::make_shared<bounded_detail::Answering<T>>();
        bounded_detail::Start(
            going.m_answering,
            [work = std::move(work), answering = going.m_answering] {
                const std::function<void()> wentOn = [&answering] {
                    const std::lock_guard lock(answering->mutex);
                    answering->wentOn = Clock::now();
                };
                return work(wentOn);
            },
            std::move(over));
        return going;
    }

    bool Begun() const { return bool(m_answering); }
    // Its answer is there (or it threw).
    bool Done() const {
        if (!m_answering) return false;
        const std::lock_guard lock(m_answering->mutex);
        return m_answering->done;
    }
    // What it gave, once done; nothing while it goes on or when it threw.
    std::optional<T> Answer() const {
        if (!m_answering) return std::nullopt;
        const std::lock_guard lock(m_answering->mutex);
        return m_answering->answer;
    }
    // Not done, and no step for `bound`: a share that stopped answering.
    bool SilentFor(std::chrono::milliseconds bound) const {
        if (!m_answering) return false;
        const std::lock_guard lock(m_answering->mutex);
        return !m_answering->done && Clock::now() >= m_answering->wentOn + bound;
    }

    // Waits until it is done, or until it has not gone on within `bound` of its last step.
    // A wait that lasts longer than `quiet` calls `longWait(true)` then, and
    // `longWait(false)` as it ends; `turn`, when given, is called every `slice` while the
    // wait goes on (the window painted meanwhile).
    std::optional<T> Await(std::chrono::milliseconds bound,
                           std::chrono::milliseconds quiet = std::chrono::milliseconds::zero(),
                           const std::function<void(bool waiting)>& longWait = {},
                           const std::function<void()>& turn = {},
                           std::chrono::milliseconds slice = std::chrono::milliseconds(20)) const {
        if (!m_answering) return std::nullopt;
        const auto& answering = m_answering;
        const Clock::time_point began = Clock::now();
        bool shown = false;
        std::unique_lock lock(answering->mutex);
        while (!answering->done) {
            const Clock::time_point silentUntil = answering->wentOn + bound;
            const Clock::time_point now = Clock::now();
            if (now >= silentUntil) break;
            Clock::time_point until = silentUntil;
            if (turn) until = std::min(until, now + slice);
            if (longWait && !shown) until = std::min(until, began + quiet);
            if (answering->over.wait_until(lock, until, [&answering] { return answering->done; })) break;
            if (longWait && !shown && Clock::now() >= began + quiet) {
                shown = true;
                lock.unlock();
                longWait(true);
                lock.lock();
            }
            if (turn && !answering->done) {
                lock.unlock();
                turn();
                lock.lock();
            }
        }
        std::optional<T> answer = answering->answer;
        lock.unlock();
        if (shown) longWait(false);
        return answer;
    }

    // Waits until it is done or until `until`, whichever comes first, showing nothing.
    bool AwaitUntil(Clock::time_point until) const {
        if (!m_answering) return false;
        std::unique_lock lock(m_answering->mutex);
        return m_answering->over.wait_until(lock, until, [this] { return m_answering->done; });
    }

  private:
    std::shared_ptr<bounded_detail::Answering<T>> m_answering;
};

// For work that goes on in steps, each of which may not answer: begun and waited for at
// once (GoingOn::Await). A slow share that still answers is waited for to the end, however
// long a big folder takes; one that stopped is let go.
template <typename T>
std::optional<T> AnswerWhileGoingOn(std::function<T(const std::function<void()>& wentOn)> work,
                                    std::chrono::milliseconds bound,
                                    std::chrono::milliseconds quiet = std::chrono::milliseconds::zero(),
                                    const std::function<void(bool waiting)>& longWait = {},
                                    const std::function<void()>& turn = {},
                                    std::chrono::milliseconds slice = std::chrono::milliseconds(20)) {
    return GoingOn<T>::Begin(std::move(work)).Await(bound, quiet, longWait, turn, slice);
}

// The same, waiting at most `bound` from now, with nothing shown.
template <typename T>
std::optional<T> AnswerWithin(std::function<T()> work, std::chrono::milliseconds bound) {
    return fw::AnswerBefore<T>(std::move(work), std::chrono::steady_clock::now() + bound);
}

} // namespace fw
