#pragma once
// A bounded wait of the window's thread on the home or the class share (fw::AnswerBefore):
// the work is done on a thread of its own while the window's thread waits for it, quietly
// for a moment (kWindowWaitQuiet), then with the wait shown (ShowWindowWait), until a point
// in time. A folder that does not answer by then is the caller's to tell; the work still
// going ends by itself and what it comes to is let go.
#include "SignInSettle.h"
#include "UF_numbers.h"
#include "fw_bounded.h"

#include <chrono>
#include <functional>
#include <mutex>

namespace Results {

// One turn of the event loop that paints the windows and takes no input, for a wait of the
// window's thread (elsewhere it does nothing).
inline void PaintTurn() {
    UF::EventLoopTurn(UF::Turn::PaintOnly);
}

// What `work` gave, or nothing when it had not answered by `until` (or threw).
template <typename T>
std::optional<T> AnswerBefore(std::function<T()> work, std::chrono::steady_clock::time_point until) {
    return fw::AnswerBefore<T>(std::move(work), until, kWindowWaitQuiet, ShowWindowWait);
}

// The same, waiting at most `bound` from now.
template <typename T>
std::optional<T> AnswerWithin(std::function<T()> work, std::chrono::milliseconds bound) {
    return Results::AnswerBefore<T>(std::move(work), std::chrono::steady_clock::now() + bound);
}

// For work on the share that goes on in steps (a folder's names as they come): given up
// only when it has not gone on for `bound`, never because a big folder takes longer; the
// window is painted meanwhile and the wait shown after a moment.
template <typename T>
std::optional<T> AnswerWhileGoingOn(std::function<T(const std::function<void()>& wentOn)> work,
                                    std::chrono::milliseconds bound) {
    return fw::AnswerWhileGoingOn<T>(std::move(work), bound, kWindowWaitQuiet, ShowWindowWait, PaintTurn);
}

// Calls `waitUntil` with the end of each slice of 20 ms, up to `until`, while it gives false,
// the windows painted between the slices (`lock`, where one is given, let go for each turn):
// whether it gave true. For a wait of the window's thread on what another thread does.
inline bool WaitPainted(std::chrono::steady_clock::time_point until,
                        const std::function<bool(std::chrono::steady_clock::time_point)>& waitUntil,
                        std::unique_lock<std::mutex>* lock = nullptr) {
    constexpr std::chrono::milliseconds kSlice{20};
    for (;;) {
        if (waitUntil(std::min(std::chrono::steady_clock::now() + kSlice, until))) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        if (lock) lock->unlock();
        PaintTurn();
        if (lock) lock->lock();
    }
}

// The same as AnswerWithin, the windows painted meanwhile: for a wait of the window's thread
// that may last its whole bound (the home's answers at the sign-in, of up to 5 s).
template <typename T>
std::optional<T> AnswerWithinPainted(std::function<T()> work, std::chrono::milliseconds bound) {
    return AnswerWhileGoingOn<T>([work = std::move(work)](const std::function<void()>&) { return work(); },
                                 bound);
}

} // namespace Results
