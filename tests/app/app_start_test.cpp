// Program start as a whole: file types, the application object with the shared menus,
// the menu handlers, then Open, which restores the session and shows the sign-in
// window, whose own Open sets up the results folders.
#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "FirstPage.h"
#include "MenuModel.h"
#include "ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using velquin::test::ShellFixture;

namespace {

// Runs the real start with hooks in place of the program's window openers. The sign-in hook fills
// signIn, which is how the tests learn that Open has been raised; the other two hooks only count
// or record.
class ProgramStart : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Puts the properties back to their start values after the base SetUp set the edition, so
        // the year that a test sees later does not come from the fixture's own assignment.
        AlgebraCompKestal::ResetProperties();
        // Goes into the installation that the base SetUp made, and has to be there before the
        // program starts and reads its settings.
        writeResource(QStringLiteral("settings/YR7networksettings.txt"),
                      "<SaveInDirectory>Nil</SaveInDirectory>");
        hooks.showSignInWindow = [this] {
            signIn = new FirstPage();
            signIn->show();
            return static_cast<QWidget*>(signIn);
        };
        hooks.showPreferencesWindow = [this] { ++preferencesShown; };
        hooks.importDocument = [this](const fw::FolderItem& f) { imported << f.Path(); };
    }
    void TearDown() override {
        // The window goes first because it shows menus that belong to the application, and the
        // application goes before the base class resets the shared menu bar. Deleting is harmless
        // where no window was made, as the pointer is then null.
        delete signIn;
        App::Destroy();
        ShellFixture::TearDown();
    }
    // Starts the program and lets the event loop raise Open.
    App* start(const QStringList& documents = {}) {
        // StartProgram returns before Open has run, so signIn is still null here and is filled
        // while the wait turns the event loop, for at most five seconds.
        App* app = App::StartProgram(hooks, documents);
        EXPECT_TRUE(QTest::qWaitFor([this] { return signIn != nullptr; }, 5000));
        return app;
    }
    AppHooks hooks;
    QPointer<FirstPage> signIn;
    int preferencesShown = 0;
    QStringList imported;
};

TEST_F(ProgramStart, OpenShowsTheSignInWindowWithTheSharedMenus) {
    // No file of this name is written: the import hook records just the path.
    App* app = start({home->filePath(QStringLiteral("set.vq7"))});
    ASSERT_TRUE(signIn);
    EXPECT_EQ(App::Instance(), app);
    EXPECT_EQ(FileTypes::All().size(), 8u) << "file types registered first";
    EXPECT_TRUE(signIn->isVisible());
    QMenuBar* bar = signIn->menuBar();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Results", "&Window", "&Help"}));
    EXPECT_TRUE(app->Menus().Action(QStringLiteral("MainMenuInteractiveQuestions"))->isChecked());
    // The Help menu shows one separator once the application has opened.
    int separators = 0;
    for (QAction* a : app->Menus().Menu(QStringLiteral("Help"))->actions())
        separators += a->isSeparator() ? 1 : 0;
    EXPECT_EQ(separators, 1);
    EXPECT_EQ(app->Menus().Action(QStringLiteral("HelpAbout"))->text(), QStringLiteral("&About Velquin"));
    // start returns as soon as the sign-in window exists, and the documents may follow in a later
    // turn of the event loop, so they get a wait of their own.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !imported.isEmpty(); }, 2000));
    EXPECT_EQ(imported, QStringList({home->filePath(QStringLiteral("set.vq7"))}))
        << "documents come after Open";
}

TEST_F(ProgramStart, SettingsAreReadBeforeTheSignInWindowSetsUpTheFolders) {
    // Saving is on by default; a file where the maker's folder must be then switches it
    // off in the sign-in window's Open, after the settings were read.
    blockWithFile(configPath(QStringLiteral("org.velquin")));
    start();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_TRUE(K.bSmoothText);
    EXPECT_FALSE(K.bSaveScores);
    EXPECT_FALSE(K.bSaveQandA);
    // The one blocked folder stops both results folders, and each reports for itself, scores
    // before exercises.
    EXPECT_EQ(recorder.headlines(),
              QStringList({QStringLiteral("Problem Establishing User Results - Scores Folder."),
                           QStringLiteral("Problem Establishing User Results - Exercises Folder.")}));
}

TEST_F(ProgramStart, FailedStartUpStepIsReportedAndTheSignInWindowStillOpens) {
    // A broken session array makes the helper-slot step throw.
    hooks.showSignInWindow = [this] {
        signIn = new FirstPage();
        signIn->show();
        return static_cast<QWidget*>(signIn);
    };
    // Calls StartProgram directly instead of start, because the array has to be broken in the gap
    // between its return and the first turn of the event loop, which raises Open.
    App* app = App::StartProgram(hooks);
    AlgebraCompKestal::P().LaunchFold.Redim(-1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return signIn != nullptr; }, 5000));
    EXPECT_EQ(app->SignInWindow(), signIn.data());
    // An assertion that stops the test, since the lines below index the first message.
    ASSERT_FALSE(recorder.shown.empty());
    EXPECT_EQ(recorder.shown[0].message.message,
              QStringLiteral(
                  "Unable to set save scores or save files directory.   The save directory settings file "
                  "is likely to be missing from your installation."));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Student"));
    EXPECT_TRUE(recorder.shown[0].message.explanation.isEmpty());
    EXPECT_EQ(AlgebraCompKestal::P().YrStr, QStringLiteral("7")) << "steps before the failure stand";
}

TEST_F(ProgramStart, MenuCommandsAreAnsweredByTheFrontWindowThenTheApplication) {
    App* app = start();
    AppMenus& menus = app->Menus();
    // Two menu items, one under Edit and one under Help, lead to the same hook, hence the count of
    // two.
    EXPECT_TRUE(menus.Dispatch(QStringLiteral("EditPrefsMenu"), signIn));
    EXPECT_TRUE(menus.Dispatch(QStringLiteral("HelpPrefsMenu"), signIn));
    EXPECT_EQ(preferencesShown, 2);

    // Both handlers are set for one command. The window's handler answers for its own window and
    // ends the search; a window with no handler of its own falls through to the application's.
    int windowAnswered = 0;
    int appAnswered = 0;
    menus.SetAppHandler(QStringLiteral("MenuWindowZoom"), [&] { ++appAnswered; });
    menus.SetWindowHandler(signIn, QStringLiteral("MenuWindowZoom"), [&] { ++windowAnswered; });
    menus.Dispatch(QStringLiteral("MenuWindowZoom"), signIn);
    EXPECT_EQ(windowAnswered, 1);
    EXPECT_EQ(appAnswered, 0);
    QWidget other;
    menus.Dispatch(QStringLiteral("MenuWindowZoom"), &other);
    EXPECT_EQ(appAnswered, 1);
    // Dispatch returns false when neither the window nor the application has a handler for the
    // command.
    EXPECT_FALSE(menus.Dispatch(QStringLiteral("ScoresViewScores"), signIn)) << "nobody answers it yet";

    // The sign-in window answers Minimise.
    menus.Dispatch(QStringLiteral("MenuWindowMinimise"), signIn);
    EXPECT_TRUE(QTest::qWaitFor([this] { return signIn->isMinimized(); }, 2000));
}

TEST_F(ProgramStart, MarksAndCaptionsShowInEveryWindow) {
    App* app = start();
    auto* second = new QMainWindow();
    app->Menus().InstallOn(second);
    // The marks are set on the shared menu items and read back from the actions. Both windows hang
    // the same menu in their bars, so one change shows in each of them.
    MainMenuExamplesSheet()->SetChecked(true);
    MainMenuInteractiveQuestions()->SetChecked(false);
    QAction* eg = app->Menus().Action(QStringLiteral("MainMenuExamplesSheet"));
    EXPECT_TRUE(eg->isCheckable());
    EXPECT_FALSE(app->Menus().Action(QStringLiteral("MainMenuOpen"))->isCheckable());
    EXPECT_TRUE(eg->isChecked());
    EXPECT_FALSE(app->Menus().Action(QStringLiteral("MainMenuInteractiveQuestions"))->isChecked());
    EXPECT_TRUE(
        second->menuBar()->actions().contains(app->Menus().Menu(QStringLiteral("MainMenu"))->menuAction()));
    // Choosing a marked item does not move the mark by itself: its handler decides.
    eg->trigger();
    // Qt flips a checkable action when it is triggered, so the mark would be off here if nothing
    // had put it back.
    EXPECT_TRUE(eg->isChecked());
    EXPECT_EQ(eg->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(app->Menus().Action(QStringLiteral("MainMenuMisc"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // Deleted while the application and the menus in its bar still exist; TearDown knows nothing
    // of this window.
    delete second;
}

TEST_F(ProgramStart, ShortcutsReachTheFrontWindowsHandler) {
    App* app = start();
    int zoomed = 0;
    // A handler that neither key below may reach; its count must stay at zero.
    app->Menus().SetWindowHandler(signIn, QStringLiteral("MenuWindowZoom"), [&] { ++zoomed; });
    signIn->activateWindow();
    // Qt gives shortcuts to the active window, so the key clicks mean nothing until the window has
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(signIn));
    int viewed = 0;
    app->Menus().SetWindowHandler(signIn, QStringLiteral("ScoresViewScores"), [&] { ++viewed; });
    QTest::keyClick(signIn, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(viewed, 1) << "Ctrl+U is View Scores";
    // The test sets no handler for this command: the sign-in window's own one answers. The window
    // state may change later than the key click, hence the wait.
    QTest::keyClick(signIn, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return signIn->isMinimized(); }, 2000)) << "Ctrl+M minimises";
    EXPECT_EQ(zoomed, 0);
}

TEST_F(ProgramStart, AboutCommandShowsOneAboutWindow) {
    App* app = start();
    app->Menus().Dispatch(QStringLiteral("HelpAbout"), signIn);
    app->Menus().Dispatch(QStringLiteral("HelpAbout"), signIn);
    int abouts = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("AboutWindow") && w->isVisible()) ++abouts;
    EXPECT_EQ(abouts, 1);
    // The fixture holds no pointer to the About window, so the test closes it. The loop runs over
    // a copy of the list, which closing a window does not disturb.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("AboutWindow")) w->close();
}

} // namespace
