// The window tests need an application object for their widgets.
#include "Controls.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    // As the program starts: every window's captions are fitted as it opens.
    Controls::InstallTextFitting();
    Controls::InstallButtonKeys();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
