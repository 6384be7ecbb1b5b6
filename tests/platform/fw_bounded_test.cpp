// The wait for work that goes on in steps on a share: a slow share that still answers is
// waited for to the end, a step that never answers lets the waiter go after its bound.
#include "fw_bounded.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(AnswerWhileGoingOn, WorkThatGoesOnPastTheBoundInShortStepsIsWaitedForToItsAnswer) {
    // Forty steps of 20 ms: far longer in all than the bound, each step well inside it.
    const auto from = std::chrono::steady_clock::now();
    const std::optional<int> answer = fw::AnswerWhileGoingOn<int>(
        [](const std::function<void()>& wentOn) {
            for (int step = 0; step < 40; ++step) {
                std::this_thread::sleep_for(20ms);
                wentOn();
            }
            return 40;
        },
        500ms);
    ASSERT_TRUE(answer.has_value()) << "a slow share that still answered was given up";
    EXPECT_EQ(*answer, 40);
    EXPECT_GE(std::chrono::steady_clock::now() - from, 800ms);
}

TEST(AnswerWhileGoingOn, AStepThatNeverAnswersLetsTheWaiterGoAndItsWorkEndsAlone) {
    const struct {
        const char* name;
        int stepsBefore; // steps that answered before the one that hangs
    } rows[] = {{"the first step hangs", 0}, {"a step after three hangs", 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::promise<void> serverBack;
        std::shared_future<void> back = serverBack.get_future().share();
        auto ended = std::make_shared<std::atomic<bool>>(false);
        const std::optional<int> answer = fw::AnswerWhileGoingOn<int>(
            [back, ended, steps = r.stepsBefore](const std::function<void()>& wentOn) {
                for (int step = 0; step < steps; ++step)
                    wentOn();
                back.wait(); // the server stopped
                wentOn();    // and answers again after the waiter went: nothing left to tell
                *ended = true;
                return 1;
            },
            200ms);
        EXPECT_FALSE(answer.has_value()) << "the waiter waited for a step that did not answer";
        serverBack.set_value();
        for (int i = 0; i < 1000 && !*ended; ++i)
            std::this_thread::sleep_for(5ms);
        EXPECT_TRUE(*ended) << "the work let go did not end";
    }
}

// The window's thread waits on a big folder of a share while painting: its turn comes every
// slice of the wait, however long the work goes on or however long a stopped step holds,
// and the wait is shown once after its quiet moment and hidden as it ends.
TEST(AnswerWhileGoingOn, TheWaiterTakesItsTurnsAndShowsTheWaitWhileTheWorkGoesOnOrHangs) {
    const struct {
        const char* name;
        bool hangs;
    } rows[] = {{"the work goes on in steps", false}, {"a step hangs", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::promise<void> serverBack;
        std::shared_future<void> back = serverBack.get_future().share();
        int turns = 0;
        std::vector<bool> shown;
        const auto from = std::chrono::steady_clock::now();
        const std::optional<int> answer = fw::AnswerWhileGoingOn<int>(
            [back, hangs = r.hangs](const std::function<void()>& wentOn) {
                for (int step = 0; step < 15; ++step) {
                    std::this_thread::sleep_for(20ms);
                    wentOn();
                }
                if (hangs) back.wait();
                return 15;
            },
            200ms, 30ms, [&shown](bool waiting) { shown.push_back(waiting); }, [&turns] { ++turns; }, 10ms);
        const auto took = std::chrono::steady_clock::now() - from;
        serverBack.set_value();
        EXPECT_EQ(answer.has_value(), !r.hangs);
        EXPECT_EQ(shown, (std::vector<bool>{true, false}));
        // A turn at least every few slices of all the wait (a loaded machine may be late).
        EXPECT_GE(turns, int(took / 40ms)) << "turns " << turns;
    }
}

TEST(AnswerWhileGoingOn, WorkThatThrowsGivesNoAnswerAtOnce) {
    const auto from = std::chrono::steady_clock::now();
    const std::optional<int> answer = fw::AnswerWhileGoingOn<int>(
        [](const std::function<void()>&) -> int { throw std::runtime_error("gone"); }, 10s);
    EXPECT_FALSE(answer.has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - from, 5s) << "the waiter waited out the bound";
}

} // namespace

// Work begun as a window opens and looked at from its timer: silent only while a step has
// not answered for the bound, never once done; its answer there for every later look, and
// the look not told it is done before it is.
TEST(GoingOn, ALookBegunNowIsSilentOnlyWhileAStepHangsAndKeepsItsAnswer) {
    std::promise<void> serverBack;
    std::shared_future<void> back = serverBack.get_future().share();
    std::promise<void> stepped;
    const auto going = fw::GoingOn<int>::Begin([back, &stepped](const std::function<void()>& wentOn) {
        wentOn();
        stepped.set_value();
        back.wait(); // the server stopped
        wentOn();
        return 7;
    });
    stepped.get_future().wait();
    EXPECT_FALSE(going.Done());
    EXPECT_FALSE(going.Answer().has_value());
    EXPECT_FALSE(going.SilentFor(10s)) << "silent before its bound passed";
    std::this_thread::sleep_for(120ms);
    EXPECT_TRUE(going.SilentFor(100ms)) << "a step that hangs past the bound is not told";
    EXPECT_FALSE(going.AwaitUntil(std::chrono::steady_clock::now() + 20ms));
    serverBack.set_value();
    EXPECT_TRUE(going.AwaitUntil(std::chrono::steady_clock::now() + 10s));
    EXPECT_TRUE(going.Done());
    EXPECT_FALSE(going.SilentFor(0ms)) << "work that is done is never silent";
    EXPECT_EQ(going.Answer(), 7);
    EXPECT_EQ(going.Await(0ms), 7) << "a wait after the answer takes it at once";
    EXPECT_FALSE(fw::GoingOn<int>().Begun());
    EXPECT_FALSE(fw::GoingOn<int>().Await(10ms).has_value());
}
