// The shared menu tree, its shortcuts on this platform, the output-mode marks and the
// file types.
#include "AlgebraCompKestal.h"
#include "MenuModel.h"
#include "OutputModes.h"

#include <gtest/gtest.h>

namespace {

// Checks the menu tree that the program shares, and the tables that go with it: shortcuts, output
// modes, editions and file types. Marks, removed items and an observer all live in that one tree,
// so the fixture drops it before and after a test, and the next call of Shared builds it afresh.
// Choosing an output mode takes two steps: ToggleOutput moves the check mark, and SetFileMenuBool
// later turns the mark into the flags. The tests outside the fixture touch no menu, and the one
// that reads the properties resets them itself.
class MenuTree : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        MenuBar1::ResetShared();
    }
    void TearDown() override { MenuBar1::ResetShared(); }
    // Lists the direct children in order, without going deeper. The bar is itself a menu item, so
    // the same helper gives the top-level menus.
    static QStringList namesOf(const MenuItem* menu) {
        QStringList names;
        for (int k = 0; k < menu->Count(); ++k)
            names << menu->Item(k)->Name();
        return names;
    }
};

TEST_F(MenuTree, MenusAndItemsInOrder) {
    MenuBar1& bar = MenuBar1::Shared();
    EXPECT_EQ(namesOf(&bar), QStringList({"MainMenu", "EditMenu", "ScoresMenu", "MenuWindow", "Help"}));
    EXPECT_EQ(namesOf(bar.Child("MainMenu")),
              QStringList({"MainMenuOpen", "MainMenuSave", "MainMenuImport", "MainMenuDash1", "MainMenuPrint",
                           "MainMenuPageSetup", "MainMenuDash2", "MainMenuInteractiveQuestions",
                           "MainMenuExamplesSheet", "MainMenuWorksheetsandSolutions", "MainMenuDash3",
                           "MainMenuMisc", "MainMenuDash4", "FileQuit"}));
    EXPECT_EQ(namesOf(bar.Child("EditMenu")), QStringList({"EditPrefsMenu", "EditEquation"}));
    EXPECT_EQ(namesOf(bar.Child("ScoresMenu")),
              QStringList({"ScoresViewScores", "ScoresDashBeforeAnalysis", "ScoresTeacherAccess"}));
    EXPECT_EQ(namesOf(bar.Child("MenuWindow")), QStringList({"MenuWindowMinimise", "MenuWindowZoom"}));
    EXPECT_EQ(namesOf(bar.Child("Help")), QStringList({"HelpManual", "HelpStudyGuide", "HelpPrefsMenu",
                                                       "HelpDash1", "HelpAbout", "HelpDash2", "HelpHome"}));
    // In a menu text a doubled ampersand shows as one, and a single ampersand underlines the
    // letter after it: this reads "Worksheet & Solutions" with the S as its access key.
    EXPECT_EQ(bar.Child("MainMenuWorksheetsandSolutions")->Text(), QStringLiteral("Worksheet && &Solutions"));
    EXPECT_EQ(bar.Child("FileQuit")->Text(), QStringLiteral("E&xit"));
    EXPECT_EQ(bar.Child("FileQuit")->Kind(), MenuItemKind::Quit);
    EXPECT_EQ(bar.Child("HelpPrefsMenu")->Kind(), MenuItemKind::Preferences);
    EXPECT_EQ(bar.Child("HelpAbout")->Kind(), MenuItemKind::ApplicationMenu);
    EXPECT_EQ(bar.Child("MainMenuDash1")->KeyboardShortcut(), QString());
    EXPECT_TRUE(bar.Child("HelpHome")->Text().startsWith(QStringLiteral("&Visit ")));
    EXPECT_TRUE(bar.Child("mainmenuopen")) << "items are found by name ignoring case";
    for (const char* marked :
         {"MainMenuInteractiveQuestions", "MainMenuExamplesSheet", "MainMenuWorksheetsandSolutions"})
        EXPECT_TRUE(bar.Child(marked)->HasCheckMark()) << marked;
    EXPECT_FALSE(bar.Child("MainMenuMisc")->HasCheckMark());
    EXPECT_EQ(bar.Child("NoSuchItem"), nullptr);
}

TEST_F(MenuTree, SharedOnceAndAccessorsFindTheItems) {
    // Read before the first call of Shared. SetUp has dropped the tree, so the two calls that
    // follow must add exactly one construction between them.
    const int before = MenuBar1::ConstructionCount();
    MenuBar1& first = MenuBar1::Shared();
    MenuBar1& second = MenuBar1::Shared();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(MenuBar1::ConstructionCount(), before + 1);
    EXPECT_EQ(MainMenuInteractiveQuestions()->Name(), QStringLiteral("MainMenuInteractiveQuestions"));
    EXPECT_EQ(MainMenuMisc()->Name(), QStringLiteral("MainMenuMisc"));
    ASSERT_NE(HelpDash2(), nullptr);
    // After the removal the accessor must give null, not the item it found before; callers
    // therefore have to allow for a null item.
    EXPECT_TRUE(first.Remove(HelpDash2()));
    EXPECT_EQ(HelpDash2(), nullptr);
}

TEST_F(MenuTree, ObserverHearsChangesAndRemovals) {
    MenuBar1& bar = MenuBar1::Shared();
    QStringList heard;
    // The observer writes to a local list, so it is taken off at the end of the test, before the
    // list goes.
    bar.SetObserver([&](MenuItem* item) { heard << item->Name(); });
    bar.Child("HelpAbout")->SetText(QStringLiteral("About Velquin"));
    MainMenuExamplesSheet()->SetChecked(true);
    bar.Remove(HelpDash2());
    // A changed item is reported itself, but a removal is reported as its parent: taking out
    // HelpDash2 is heard as "Help".
    EXPECT_EQ(heard, QStringList({"HelpAbout", "MainMenuExamplesSheet", "Help"}));
    bar.SetObserver({});
}

TEST(PlatformShortcut, CmdBecomesCtrlAndEditingKeysMoveToShift) {
    struct Row {
        const char* program;
        const char* platform;
    };
    // Cmd becomes Ctrl, and Control, whose place is then taken, becomes Alt. SHIFT is written
    // against its key without a plus, so "Cmd+SHIFTS" reads as Cmd, Shift and S. Of the plain
    // letters here C alone gains a Shift; O, Q and W keep theirs without one. An empty shortcut
    // stays empty.
    const Row rows[] = {
        {"Cmd+O", "Ctrl+O"},
        {"Cmd+SHIFTS", "Ctrl+Shift+S"},
        {"Cmd+SHIFTP", "Ctrl+Shift+P"},
        {"Cmd+Control+E", "Ctrl+Alt+E"},
        {"Cmd+C", "Ctrl+Shift+C"},
        {"Cmd+?", "Ctrl+?"},
        {"Cmd+,", "Ctrl+,"},
        {"Cmd+Q", "Ctrl+Q"},
        {"Cmd+W", "Ctrl+W"},
        {"", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(PlatformShortcut(QString::fromLatin1(r.program)), QString::fromLatin1(r.platform))
            << r.program;
}

TEST_F(MenuTree, OutputFlagsFollowTheCheckMarks) {
    auto& K = AlgebraCompKestal::P();
    struct Step {
        const char* row;
        // The accessor is kept, not the item, so the item is looked up in the tree at the moment
        // the step runs.
        MenuItem* (*item)();
        bool ques, eg, wsh, sol;
    };
    // The worksheet mode sets two flags at once. The last step goes back to the first mode, to
    // show that a mark can return after it has moved away.
    const Step steps[] = {
        {"interactive", MainMenuInteractiveQuestions, true, false, false, false},
        {"example sheet", MainMenuExamplesSheet, false, true, false, false},
        {"worksheet and solutions", MainMenuWorksheetsandSolutions, false, false, true, true},
        {"back to interactive", MainMenuInteractiveQuestions, true, false, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.row);
        // A set name left from earlier; it must be gone by the time the flags have been set.
        K.SetQuestion = QStringLiteral("QWHO1");
        ChangePresentation1::ToggleOutput(s.item());
        // The three modes exclude one another, so the marks are counted: moving one must clear the
        // one before.
        int checked = 0;
        for (MenuItem* m :
             {MainMenuInteractiveQuestions(), MainMenuExamplesSheet(), MainMenuWorksheetsandSolutions()})
            checked += m->Checked() ? 1 : 0;
        EXPECT_EQ(checked, 1);
        EXPECT_FALSE(K.bQues || K.bEg || K.bWsh || K.bSol) << "the flags follow only when a set starts";
        ChangePresentation1::SetFileMenuBool();
        EXPECT_EQ(K.bQues, s.ques);
        EXPECT_EQ(K.bEg, s.eg);
        EXPECT_EQ(K.bWsh, s.wsh);
        EXPECT_EQ(K.bSol, s.sol);
        EXPECT_TRUE(K.SetQuestion.isEmpty());
        // Clears the flags for the next step, whose first check expects them all off after
        // ToggleOutput alone.
        ChangePresentation1::AllFalse();
    }
    // A null item takes every mark off. The interactive item was still marked from the last step,
    // so a mark left behind would set bQues here.
    ChangePresentation1::ToggleOutput(nullptr);
    ChangePresentation1::SetFileMenuBool();
    EXPECT_FALSE(K.bQues || K.bEg || K.bWsh || K.bSol);
}

TEST(Edition, YearTextExtensionAndSeparator) {
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    ChangePresentation1::VerLicense();
    // The year text and the file extension are worked out from Version, so this has to be called
    // again after Version changes, as is done below for year10.
    Edition::SetEditionFromVersion();
    EXPECT_EQ(K.Version, QStringLiteral("year7"));
    EXPECT_EQ(K.YrStr, QStringLiteral("7"));
    EXPECT_EQ(K.sFileExt, QStringLiteral(".vq7"));
    EXPECT_EQ(Edition::FullTitle(), QStringLiteral("Year 7 Velquin"));
    K.Version = QStringLiteral("year10");
    Edition::SetEditionFromVersion();
    EXPECT_EQ(K.YrStr, QStringLiteral("10"));
    // The extension has room for one digit, the last of the year: year 10 gives ".vq0", not
    // ".vq10".
    EXPECT_EQ(K.sFileExt, QStringLiteral(".vq0"));
    // Years 7 and 8 share a line, years 9 and 10 have different ones, and an edition that is not
    // known gets an empty line.
    EXPECT_FALSE(Edition::CopyrightLine(QStringLiteral("year7")).isEmpty());
    EXPECT_EQ(Edition::CopyrightLine(QStringLiteral("year7")),
              Edition::CopyrightLine(QStringLiteral("year8")));
    EXPECT_NE(Edition::CopyrightLine(QStringLiteral("year9")),
              Edition::CopyrightLine(QStringLiteral("year10")));
    EXPECT_TRUE(Edition::CopyrightLine(QStringLiteral("year11")).isEmpty());
    // With the comma off the separator is a space, not nothing. SetComma has to be called after
    // bComma changes, since sComma does not follow by itself.
    K.bComma = false;
    ChangePresentation1::SetComma();
    EXPECT_EQ(K.sComma, QStringLiteral(" "));
    K.bComma = true;
    ChangePresentation1::SetComma();
    EXPECT_EQ(K.sComma, QStringLiteral(","));
}

TEST(FileTypesTable, EightTypesInOrder) {
    // Called twice on purpose: the second call must not add the types again, or the count below
    // would be 16.
    FileTypes::_Initialize();
    FileTypes::_Initialize();
    const auto& all = FileTypes::All();
    ASSERT_EQ(all.size(), 8u);
    QStringList names;
    for (const auto& t : all)
        names << t.Name;
    EXPECT_EQ(names, QStringList({"text", "Year 7 Velquin data file", "CSV (comma delimited)",
                                  "Year 8 Velquin data file", "Year 9 Velquin data file",
                                  "Year 10 Velquin data file", "special/any", "MacHelpAlias"}));
    EXPECT_EQ(FileTypes::Find(QStringLiteral("Year 7 Velquin data file"))->MacCreator,
              QStringLiteral("VQX7"));
    EXPECT_EQ(FileTypes::Find(QStringLiteral("Year 10 Velquin data file"))->Extensions,
              QStringLiteral("vq0"));
    // A filter is the type's name followed by its extension as a pattern; "special/any" has a
    // wording of its own that lets every file through.
    EXPECT_EQ(FileTypes::DialogFilter(QStringLiteral("CSV (comma delimited)")),
              QStringLiteral("CSV (comma delimited) (*.csv)"));
    EXPECT_EQ(FileTypes::DialogFilter(QStringLiteral("special/any")), QStringLiteral("All files (*)"));
    EXPECT_EQ(FileTypes::Find(QStringLiteral("none")), nullptr);
}

} // namespace
