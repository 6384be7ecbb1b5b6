// Shared helpers of the UF routines: the event-loop turn of long loops and the
// session's random sign draw.
#include "UF_numbers.h"

#include "AlgebraCompKestal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <chrono>

namespace UF {

namespace {
std::function<void()>& turnHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void SetEventLoopTurn(std::function<void()> turn) {
    turnHook() = std::move(turn);
}

void EventLoopTurn(Turn kind) {
    // Events are the main thread's: a loop run on a thread of its own (a file read while
    // the sign-in's settles run) has none to offer.
    if (const QCoreApplication* app = QCoreApplication::instance();
        app && QThread::currentThread() != app->thread())
        return;
    auto& hook = turnHook();
    if (hook) {
        hook();
        return;
    }
    // Without an application object there are no events. A turn taken inside another
    // turn (an event handler that itself runs a long loop) would nest event processing
    // without bound; the inner one is skipped.
    static bool inTurn = false;
    if (inTurn || QCoreApplication::instance() == nullptr) return;
    if (kind != Turn::Offered) {
        inTurn = true;
        QCoreApplication::processEvents(kind == Turn::PaintOnly ? QEventLoop::ExcludeUserInputEvents
                                                                : QEventLoop::AllEvents);
        inTurn = false;
        return;
    }
    // The test driver, the tests and the benchmarks have an application object but never
    // run its loop, and nothing there waits on a long loop.
    if (QThread::currentThread()->loopLevel() == 0) return;
    // One clock read when the last turn is recent: a long loop offers thousands of
    // turns a second, and every real turn polls the window system.
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastTurn{};
    static bool turnedBefore = false;
    const Clock::time_point now = Clock::now();
    if (turnedBefore && now - lastTurn < kEventLoopSlice) return;
    turnedBefore = true;
    lastTurn = now;
    inTurn = true;
    QCoreApplication::processEvents();
    inTurn = false;
}

void RandomSignDraw() {
    auto& K = AlgebraCompKestal::P();
    // The sign is decided on the number held in single precision, as the session's
    // sign draw holds it.
    const float r = static_cast<float>(K.StartRan.Number());
    K.RSign = r < 0.5f ? -1 : 1;
}

} // namespace UF
