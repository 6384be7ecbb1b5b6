// Printing draws text and the password window is a widget: the tests run inside an
// application on the offscreen platform.
#include "Controls.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program starts: every window's captions are fitted as it opens.
    Controls::InstallTextFitting();
    Controls::InstallButtonKeys();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
