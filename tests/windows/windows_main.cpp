#include "Controls.h"
#include "HomeLooksAhead.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program starts: what Qt would look up in the home on the window's thread is
    // looked up before the first window; every window's captions are fitted as it opens.
    HomeLooksAhead::Install();
    Controls::InstallTextFitting();
    Controls::InstallButtonKeys();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
