// The default event-loop turn of the long loops and the random sign draw.
#include "UfNumbersFixture.h"

#include <QCoreApplication>
#include <QTimer>

using UfSupport = UfNumbersTest;

TEST_F(UfSupport, DefaultTurnRunsPendingEventsButNeverNests) {
    UF::SetEventLoopTurn({});
    UF::EventLoopTurn(); // no application object: nothing to do, and no crash

    int argc = 1;
    char name[] = "uf_numbers_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    int ran = 0;
    int nestedRan = 0;
    QTimer::singleShot(0, &app, [&] {
        ++ran;
        // A long loop inside an event handler takes no turn of its own.
        QTimer::singleShot(0, &app, [&] { ++nestedRan; });
        UF::EventLoopTurn();
    });
    UF::EventLoopTurn();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(nestedRan, 0);
    UF::EventLoopTurn();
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
