// The print queue tests run against a print server of their own, which libcups must be
// pointed at before Qt's print support or anything else asks it for a printer: the server's
// folder and CUPS_SERVER are set up first, the server itself starts with the first test.
// Every test runs under a hard time-out.
#include "Controls.h"
#include "HomeLooksAhead.h"
#include "PrivatePrintServer.h"
#include "Watchdog.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace printtest {
PrivatePrintServer* theServer = nullptr;
}

int main(int argc, char** argv) {
    printtest::PrivatePrintServer server;
    printtest::theServer = &server;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program starts: what Qt would look up in the home on the window's thread is
    // looked up before the first window; every window's captions are fitted as it opens.
    HomeLooksAhead::Install();
    Controls::InstallTextFitting();
    Controls::InstallButtonKeys();
    ::testing::InitGoogleTest(&argc, argv);
    // A print server that stops answering must not hold the tests: each ends within this,
    // and the private print server with them.
    printtest::WatchEveryTest(std::chrono::seconds(150));
    return RUN_ALL_TESTS();
}
