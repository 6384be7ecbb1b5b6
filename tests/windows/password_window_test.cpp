// The teacher password window answering the keyboard: the password typed and Return
// pressed, as a teacher does, for each of the four requests that pass through it, with
// the real windows that the right password leads to.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "MenuModel.h"
#include "OutputModes.h"
#include "PWord.h"
#include "RevisionWindow.h"
#include "Scores.h"
#include "TempDir.h"
#include "WindowServices.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

using namespace velquin::test;

namespace {

class PasswordKeyboardTest : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // A program folder without a password setting: the shipped password holds.
        program.writeFile(QStringLiteral("bin/velquin"), "program");
        program.writeFile(QStringLiteral("bin/resources/settings/.keep"), "");
        UF::SetExecutableFileForTesting(program.filePath(QStringLiteral("bin/velquin")));
        Scores::InstallOpener();
        PWord::InstallOpener();
        MiscQuestions::InstallOpener();
    }
    void TearDown() override {
        CloseTeacherWindows();
        Flush();
        PWord::Hooks() = {};
        UF::SetExecutableFileForTesting(QString());
        MenuBar1::ResetShared();
        WindowsFixture::TearDown();
    }

    // Shows the window for the item, types into its field and presses Return on the
    // keyboard: the key comes through the window system to the focused field, as it
    // does for a person at the keyboard.
    void typeAndPressReturn(MenuItem* item, const QString& typed) {
        PWord::ShowFor(item);
        PWord* window = PWord::Existing();
        ASSERT_NE(window, nullptr);
        auto* field = Child<QLineEdit>(window, QStringLiteral("PassBox"));
        ASSERT_NE(field, nullptr);
        // The window itself is active, not only the window it belongs to.
        ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == window && field->hasFocus(); }));
        QTest::keyClicks(field, typed);
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    }

    TempDir program;
};

TEST_F(PasswordKeyboardTest, ReturnCarriesOutEachRequestAndTheProgramGoesOn) {
    struct Case {
        const char* item;
        std::function<bool()> done; // the window or check mark the request leads to
    };
    const Case cases[] = {
        {"ScoresTeacherAccess", [] { return Scores::Existing() && Scores::Existing()->isVisible(); }},
        {"MainMenuMisc", [] { return MiscQuestions::Existing() && MiscQuestions::Existing()->isVisible(); }},
        {"MainMenuExamplesSheet", [] { return MainMenuExamplesSheet()->Checked(); }},
        {"MainMenuWorksheetsandSolutions", [] { return MainMenuWorksheetsandSolutions()->Checked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ChangePresentation1::ToggleOutput(MainMenuInteractiveQuestions());
        MenuItem* item = MenuBar1::Shared().Child(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr);
        typeAndPressReturn(item, QStringLiteral("velquinhub"));
        EXPECT_TRUE(WaitFor(c.done));
        EXPECT_TRUE(WaitFor([] { return PWord::Existing() == nullptr; })) << "the password window closes";
        EXPECT_FALSE(messages.headlines().contains(QStringLiteral("Incorrect Password.")));
        // The program is still running and answers the next request.
        if (Scores* s = Scores::Existing()) s->close();
        if (MiscQuestions* m = MiscQuestions::Existing()) {
            m->bHasSavedTemplate = true;
            m->close();
        }
        Flush();
    }
}

// To a screen reader the password window is a dialog, and to the window system it belongs
// to the window it was asked for from: it stays in front of that window.
TEST_F(PasswordKeyboardTest, IsADialogOfTheWindowItWasOpenedFrom) {
    QWidget opener;
    opener.setObjectName(QStringLiteral("Opener"));
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &opener; }));
    PWord::ShowFor(MenuBar1::Shared().Child(QStringLiteral("ScoresTeacherAccess")));
    PWord* window = PWord::Existing();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] { return window->isVisible() && window->windowHandle(); }));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Dialog);
    EXPECT_EQ(window->windowHandle()->transientParent(), opener.windowHandle());
    window->close();
    Flush();
}

} // namespace
