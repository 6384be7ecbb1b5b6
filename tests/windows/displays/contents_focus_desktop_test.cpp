// A teacher's visit from the contents window on an X11 desktop (the private X server with
// its window manager), with keys pressed on the X server as a person presses them:
// Ctrl+T, the password, Return, then Escape on the window it opened. The contents come
// back with the focus on the chapter button it was on, every time.
#include "DisplayMain.h"
#include "MainRoadFixture.h"

#include "App.h"
#include "MenuModel.h"
#include "PWord.h"
#include "RevisionWindow.h"
#include "Scores.h"
#include "TopicsScreen.h"
#include "WindowServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QWindow>
#include <functional>

using namespace velquin::test;

namespace {

class ContentsOnX11Desktop : public MainRoadFixture {
  public:
    void SetUp() override {
        MainRoadFixture::SetUp();
        if (!displaytest::WhyNoDisplay().isEmpty())
            GTEST_SKIP() << "no X11 desktop: " << displaytest::WhyNoDisplay().toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
        App::_NewAppInstance();
        Scores::InstallOpener();
        PWord::InstallOpener();
        MiscQuestions::InstallOpener();
    }
    void TearDown() override {
        CloseTeacherWindows();
        CloseContents();
        Flush();
        PWord::Hooks() = {};
        App::Destroy();
        MainRoadFixture::TearDown();
    }
    using MainRoadFixture::WaitFor;

    // Keys pressed on the X server, where the keyboard focus is, while the event loop runs.
    static bool keys(const QStringList& arguments) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), displaytest::XDisplay());
        tool.setProcessEnvironment(environment);
        tool.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), arguments);
        const bool ended = WaitFor([&tool] { return tool.state() == QProcess::NotRunning; });
        if (!ended) {
            tool.kill();
            tool.waitForFinished(5000);
        }
        return ended && tool.exitCode() == 0;
    }
    static bool inFront(QWidget* w) {
        return WaitFor([w] {
            return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
                   QApplication::activeWindow() == w && QGuiApplication::focusWindow() == w->windowHandle();
        });
    }
    static QString focusName() {
        const QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("nothing");
    }
};

TEST_F(ContentsOnX11Desktop, ATeacherVisitLeavesTheFocusOnTheChapterItWasOn) {
    struct Case {
        const char* name;
        const char* shortcut; // the menu item's keys, as xdotool names them
        std::function<QWidget*()> opened;
    };
    const Case cases[] = {
        {"the analysis", "ctrl+t", [] { return static_cast<QWidget*>(Scores::Existing()); }},
        {"the analysis again", "ctrl+t", [] { return static_cast<QWidget*>(Scores::Existing()); }},
        {"Create Revision Material", "ctrl+shift+c",
         [] { return static_cast<QWidget*>(MiscQuestions::Existing()); }},
    };
    TopicsScreen* contents = TopicsScreen::Instance();
    contents->show();
    ASSERT_TRUE(inFront(contents));
    QPushButton* chapter = contents->PushChapter[7];
    chapter->setFocus(Qt::TabFocusReason);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(keys({QStringLiteral("key"), QString::fromLatin1(c.shortcut)}));
        ASSERT_TRUE(WaitFor([] { return PWord::Existing() != nullptr; }));
        ASSERT_TRUE(inFront(PWord::Existing()));
        ASSERT_TRUE(keys({QStringLiteral("type"), QStringLiteral("velquinhub")}));
        ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Return")}));
        ASSERT_TRUE(WaitFor([&] { return c.opened() != nullptr; }));
        ASSERT_TRUE(inFront(c.opened()));
        ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Escape")}));
        ASSERT_TRUE(inFront(contents));
        // The window system's last events have no sign of their own to wait on.
        for (int k = 0; k < 20; ++k)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(QApplication::focusWidget(), chapter) << "the focus is on " << focusName().toStdString();
        chapter->setFocus(Qt::TabFocusReason);
    }
}

// The chapter buttons' Alt keys, pressed on the X server: Alt+3 presses chapter 3's
// button (counted here instead of opening the chapter), Alt+T the textbook's.
TEST_F(ContentsOnX11Desktop, AChaptersAltKeyPressesItsButton) {
    TopicsScreen* contents = TopicsScreen::Instance();
    contents->show();
    ASSERT_TRUE(inFront(contents));
    QMap<QString, int> pressed;
    QList<QPushButton*> buttons(contents->PushChapter.begin(), contents->PushChapter.end());
    buttons << contents->PushTextbook;
    for (QPushButton* b : buttons) {
        QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(b, &QAbstractButton::clicked, b, [&pressed, b] { ++pressed[b->objectName()]; });
    }
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("alt+3")}));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("alt+t")}));
    EXPECT_TRUE(WaitFor([&] { return pressed.size() == 2; }));
    EXPECT_EQ(pressed,
              (QMap<QString, int>{{QStringLiteral("PushChapter3"), 1}, {QStringLiteral("PushTextbook"), 1}}));
}

} // namespace
