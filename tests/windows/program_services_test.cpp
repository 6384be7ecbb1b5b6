// The program's wiring: commands whose windows are missing are greyed out, and come
// back once their window is installed.
#include "MenuModel.h"
#include "ProgramServices.h"
#include "Questions.h"
#include "WindowServices.h"

#include <gtest/gtest.h>

namespace {

// The menu model and the window openers are shared between tests, so the menu is reset before and
// after each one and the installed openers are emptied. A window left installed by one test would
// otherwise count as present in the next.
class ProgramServicesTest : public ::testing::Test {
  protected:
    void SetUp() override { MenuBar1::ResetShared(); }
    void TearDown() override {
        ChangePresentation1::Openers().showPasswordWindow = {};
        ChangePresentation1::Openers().showScores = {};
        Questions::Printing() = {};
        MenuBar1::ResetShared();
    }
    // A misspelt name fails the lookup check and then gives false instead of following a null
    // pointer, so it cannot slip through a test that expects a greyed item.
    static bool enabled(const char* name) {
        MenuItem* item = MenuBar1::Shared().Child(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item && item->Enabled();
    }
};

TEST_F(ProgramServicesTest, CommandsWithoutTheirWindowsAreGreyedOut) {
    ProgramServices::DisableCommandsWithoutWindows(false);
    for (const char* name :
         {"MainMenuExamplesSheet", "MainMenuWorksheetsandSolutions", "MainMenuMisc", "ScoresTeacherAccess",
          "ScoresViewScores", "MainMenuPrint", "MainMenuPageSetup", "EditPrefsMenu", "HelpPrefsMenu"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(enabled(name));
    }
    EXPECT_TRUE(enabled("MainMenuInteractiveQuestions"));
    EXPECT_TRUE(enabled("MainMenuOpen"));
}

TEST_F(ProgramServicesTest, ACommandComesBackWhenItsWindowIsInstalled) {
    ProgramServices::DisableCommandsWithoutWindows(false);
    ChangePresentation1::Openers().showPasswordWindow = [](MenuItem*) {};
    ProgramServices::DisableCommandsWithoutWindows(true);
    EXPECT_TRUE(enabled("MainMenuExamplesSheet"));
    EXPECT_TRUE(enabled("ScoresTeacherAccess"));
    EXPECT_TRUE(enabled("EditPrefsMenu"));
    // The scores opener is still empty: installing one window brings back its own commands and
    // leaves the others grey.
    EXPECT_FALSE(enabled("ScoresViewScores"));
}

} // namespace
