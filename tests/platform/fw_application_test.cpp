// Work posted to the application's thread from another thread: it runs there when the
// event loop turns, and never once the application object is going, also when a new
// application object is made in the old one's place.
#include "fw_application.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

int argc = 1;
char name[] = "fw_application_test";
char* argv[] = {name, nullptr};

// Posts from a thread of its own, and waits for the post to be made.
void postFromAnotherThread(std::function<void()> work) {
    std::thread([&work] { fw::PostToApplication(std::move(work)); }).join();
}

TEST(PostToApplication, RunsOnTheApplicationsThreadWhenItsLoopTurnsAndNeverOnceItHasGone) {
    for (int made = 1; made <= 2; ++made) {
        SCOPED_TRACE(made); // the second application object stands where the first stood
        std::atomic<int> ran{0};
        std::optional<QThread*> ranOn;
        {
            QCoreApplication application(argc, argv);
            postFromAnotherThread([&] {
                ++ran;
                ranOn = QThread::currentThread();
            });
            EXPECT_EQ(ran, 0) << "run before the loop turned";
            QCoreApplication::processEvents();
            EXPECT_EQ(ran, 1);
            EXPECT_EQ(ranOn, application.thread());
            // Posted as the application goes: its destruction drops it unrun.
            postFromAnotherThread([&] { ++ran; });
        }
        // Posted once it has gone: nothing is touched.
        postFromAnotherThread([&] { ++ran; });
        EXPECT_EQ(ran, 1);
    }
}

} // namespace
