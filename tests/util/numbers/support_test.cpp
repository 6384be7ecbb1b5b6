// The default event-loop turn of the long loops and the random sign draw.
#include "UfNumbersFixture.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <thread>

using UfSupport = UfNumbersTest;

// The default turn, with an application object and without one, with its loop running
// and not: one application object serves every case, as Qt allows only one at a time.
TEST_F(UfSupport, DefaultTurnIsTakenOnlyInARunningLoopAndAtMostOncePerSlice) {
    using Clock = std::chrono::steady_clock;
    UF::SetEventLoopTurn({});
    UF::EventLoopTurn(); // no application object: nothing to do, and no crash

    int argc = 1;
    char name[] = "uf_numbers_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    // An application whose loop is not running (the test driver, a benchmark): posted
    // events wait, however long since the last turn.
    int waiting = 0;
    QTimer::singleShot(0, &app, [&] { ++waiting; });
    std::this_thread::sleep_for(UF::kEventLoopSlice * 2);
    UF::EventLoopTurn();
    EXPECT_EQ(waiting, 0);

    // Inside the running loop a long loop offers thousands of turns; a zero-interval
    // timer counts the turns really taken.
    int offers = 0, ticks = 0, nestedRan = 0;
    Clock::duration spent{};
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, &app, [&] { ++ticks; });
    QTimer::singleShot(0, &app, [&] {
        ticker.start();
        // A turn is due: more than a slice has passed since the last one.
        std::this_thread::sleep_for(UF::kEventLoopSlice * 2);
        ticks = 0;
        const Clock::time_point start = Clock::now();
        while (Clock::now() - start < UF::kEventLoopSlice * 4) {
            UF::EventLoopTurn();
            ++offers;
        }
        spent = Clock::now() - start;
        ticker.stop();
        // An event handler that runs a long loop inside a turn takes no turn of its own.
        QTimer::singleShot(0, &app, [&] {
            QTimer::singleShot(0, &app, [&] { ++nestedRan; });
            std::this_thread::sleep_for(UF::kEventLoopSlice * 2);
            UF::EventLoopTurn();
            EXPECT_EQ(nestedRan, 0);
        });
        std::this_thread::sleep_for(UF::kEventLoopSlice * 2);
        UF::EventLoopTurn();
        QTimer::singleShot(0, &app, [&] { app.quit(); });
    });
    app.exec();

    EXPECT_EQ(waiting, 1); // the running loop delivered it
    EXPECT_GT(offers, ticks);
    const auto slices = spent / UF::kEventLoopSlice;
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, slices + 1);
    EXPECT_EQ(nestedRan, 1);
}

TEST_F(UfSupport, RandomSignDrawTakesOneNumber) {
    script({0.4999, 0.5, 0.0});
    UF::RandomSignDraw();
    EXPECT_EQ(K().RSign, -1);
    UF::RandomSignDraw();
    EXPECT_EQ(K().RSign, 1);
    UF::RandomSignDraw();
    EXPECT_EQ(K().RSign, -1);
    EXPECT_EQ(K().StartRan.ScriptRemaining(), 0);
}
