// A modal window takes the keyboard as it comes up, and takes it back from the window it
// serves while the user has not used it yet; once used, or after a few tries, where the
// keyboard goes is left to the user and the window system. The window system here is the
// offscreen platform, which activates whatever window asks.
#include "WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

class KeyboardTaking : public ::testing::Test {
  protected:
    void SetUp() override {
        served = std::make_unique<QWidget>();
        served->setObjectName(QStringLiteral("served"));
        served->resize(400, 300);
        served->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(served.get()));
        served->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(served.get()));
        form = std::make_unique<QDialog>();
        form->setObjectName(QStringLiteral("form"));
        form->setModal(true);
        button = new QPushButton(QStringLiteral("Answer A"), form.get());
        Placement::BelongTo(form.get(), served.get());
    }
    void TearDown() override {
        form.reset();
        served.reset();
    }
    // The window system hands the keyboard to the served window.
    void servedTakesTheKeyboard() {
        served->windowHandle()->requestActivate();
        QApplication::processEvents();
    }
    static bool active(QWidget* w) {
        return QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); }, 2000);
    }

    std::unique_ptr<QWidget> served;
    std::unique_ptr<QDialog> form;
    QPushButton* button = nullptr;
};

TEST_F(KeyboardTaking, TheWindowTakesTheKeyboardBackUntilItIsUsed) {
    Placement::TakeKeyboard(form.get());
    // Shown without activation, as a window system may show it.
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(active(form.get())) << "the form did not ask for the keyboard as it came up";
    servedTakesTheKeyboard();
    EXPECT_TRUE(active(form.get())) << "the form left the keyboard with the window it serves";
    // Used: a key on its button. From now on the keyboard may go where the user sends it.
    button->setFocus();
    QTest::keyClick(form.get(), Qt::Key_Tab);
    servedTakesTheKeyboard();
    EXPECT_TRUE(active(served.get())) << "the form took the keyboard back after the user had used it";
}

TEST_F(KeyboardTaking, AFewTriesAtMost) {
    Placement::TakeKeyboard(form.get());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    int tries = 0;
    for (; tries < 10; ++tries) {
        servedTakesTheKeyboard();
        if (!active(form.get())) break;
    }
    EXPECT_GE(tries, 2);
    EXPECT_LT(tries, 10) << "the form fought the window system without end";
    EXPECT_TRUE(active(served.get()));
}

TEST_F(KeyboardTaking, AWindowWithoutItLeavesTheKeyboardWhereTheWindowSystemPutsIt) {
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    servedTakesTheKeyboard();
    EXPECT_TRUE(active(served.get()));
}

} // namespace
