#pragma once
// The tests of what Qt's accessibility bridge tells a screen reader on the reader's bus
// (x11_reader_main.cpp): skipped, saying why, where there is no X server or no bus; the
// bridge active as each test begins, and no update handler of a test's left once it ends.
#include "DisplayMain.h"
#include "ReaderBus.h"
#include "WindowsFixture.h"

#include <QAccessible>

namespace velquin::test {

class ReaderFixture : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        if (!displaytest::WhyNoDisplay().isEmpty())
            GTEST_SKIP() << "no X display: " << displaytest::WhyNoDisplay().toStdString();
        if (!displaytest::WhyNoReaderBus().isEmpty())
            GTEST_SKIP() << displaytest::WhyNoReaderBus().toStdString();
        ASSERT_TRUE(WaitFor([] { return QAccessible::isActive(); }))
            << "the accessibility bridge is not active";
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        WindowsFixture::TearDown();
    }
};

} // namespace velquin::test
