// The desktop's keys on a real X server, on a light and on a dark desktop: the answer form
// answers the focused button at Return and an answer's letter at Alt, and the program's
// Yes/No box presses its focused button at Return and its buttons at their Alt keys. While
// a button other than the default has the focus, it is the only button drawn as the
// default. Pictures of each for a look, only when VELQUIN_SCREENSHOTS names a folder.
#include "DisplayMain.h"
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "ButtonAnswerForm.h"
#include "Controls.h"
#include "MessageBoxes.h"
#include "MultipleChoiceAnswersState.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace velquin::test;

namespace {

struct Look {
    const char* name;
    bool dark;
};

// A dark desktop as Qt takes it from a dark theme: light text on dark grey, a blue selection.
QPalette darkDesktop() {
    const QColor text(238, 238, 236), window(53, 53, 53), base(45, 45, 45);
    QPalette p(text, window, QColor(72, 72, 72), QColor(28, 28, 28), QColor(40, 40, 40), text, Qt::white,
               base, window);
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

class ButtonKeysOnScreen : public WindowsFixture, public ::testing::WithParamInterface<Look> {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        if (!displaytest::WhyNoDisplay().isEmpty())
            GTEST_SKIP() << "no X display: " << displaytest::WhyNoDisplay().toStdString();
        m_palette = QApplication::palette();
        if (GetParam().dark) QApplication::setPalette(darkDesktop());
        AnswerFormQuestion();
    }
    void TearDown() override {
        QApplication::setPalette(m_palette);
        WindowsFixture::TearDown();
    }
    // The window as the X server shows it, saved for a look when asked for.
    void picture(QWidget* window, const QString& what) {
        const QString folder = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QTest::qWait(200);
        const QRect r = window->geometry();
        QGuiApplication::primaryScreen()
            ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
            .save(folder +
                  QStringLiteral("/x11_keys_%1_%2.png").arg(what, QString::fromLatin1(GetParam().name)));
    }
    static void tabTo(QWidget* window, QWidget* target) {
        for (int k = 0; k < 30 && !target->hasFocus(); ++k)
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    }
    // The buttons of the window drawn as the default, but for the focused one.
    static QStringList drawnAsDefault(QWidget* window, const QWidget* focused) {
        QStringList names;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b != focused && b->isVisible() && b->isDefault()) names << b->objectName();
        return names;
    }

  private:
    QPalette m_palette;
};

TEST_P(ButtonKeysOnScreen, TheAnswerFormAnswersTheFocusedButtonAndTheAltLetters) {
    struct Case {
        const char* name;
        bool tab; // Tab to the answer and Return; otherwise its Alt key
        int answer;
    };
    for (const Case c : {Case{"Tab to C, Return", true, 2}, Case{"Alt+D", false, 3}}) {
        SCOPED_TRACE(c.name);
        script->Then(QStringLiteral("ButtonAnswerForm"), [&](QWidget* w) {
            auto* form = static_cast<ButtonAnswerForm*>(w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            if (c.tab) {
                tabTo(form, form->PushAnswer[c.answer]);
                ASSERT_TRUE(form->PushAnswer[c.answer]->hasFocus());
                EXPECT_TRUE(drawnAsDefault(form, form->PushAnswer[c.answer]).isEmpty());
                picture(form, QStringLiteral("answer_form_focus_on_C"));
                QTest::keyClick(form->windowHandle(), Qt::Key_Return);
            } else {
                picture(form, QStringLiteral("answer_form_at_opening"));
                QTest::keyClick(form->windowHandle(), Qt::Key(Qt::Key_A + c.answer), Qt::AltModifier);
            }
            if (!WaitFor([form] { return !form->isVisible(); }, 2000)) form->reject();
        });
        const auto answer = ButtonAnswerForm::Ask();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->StringValue(), QStringLiteral("choice %1").arg(c.answer + 1));
    }
}

TEST_P(ButtonKeysOnScreen, TheYesNoBoxPressesTheFocusedButtonAndItsAltKeys) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> keys;
        std::optional<bool> chosen;
    };
    const Case cases[] = {
        {"Tab to Don't Save, Return",
         [this](QWidget* box) {
             auto* cancel = box->findChild<QPushButton*>(QStringLiteral("CancelButton"));
             ASSERT_NE(cancel, nullptr);
             tabTo(box, cancel);
             ASSERT_TRUE(cancel->hasFocus());
             EXPECT_TRUE(drawnAsDefault(box, cancel).isEmpty());
             picture(box, QStringLiteral("yes_no_box_focus_on_cancel"));
             QTest::keyClick(box->windowHandle(), Qt::Key_Return);
         },
         false},
        {"Alt+D", [](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_D, Qt::AltModifier); },
         false},
        {"Alt+S", [](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_S, Qt::AltModifier); },
         true},
        {"Return", [](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Return); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script->Then(QStringLiteral("MessageDialog"), [&](QWidget* box) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            c.keys(box);
            if (!WaitFor([box] { return !box->isVisible(); }, 2000)) box->close();
        });
        const std::optional<bool> chosen = WidgetMessagePresenter().AskYesNo(
            nullptr,
            {QStringLiteral("Save the changes?"), QStringLiteral("Please Note..."),
             QStringLiteral("The revision template has changed since it was saved.")},
            QStringLiteral("Save"), QStringLiteral("Don't Save"), true);
        EXPECT_EQ(chosen, c.chosen);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ButtonKeysOnScreen,
                         ::testing::Values(Look{"LightDesktop", false}, Look{"DarkDesktop", true}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
