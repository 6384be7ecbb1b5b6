// What the windows keep of the preferences while the program runs is written behind them:
// with the preference writer held, as a network home that does not answer holds it, each
// returns at once, and the file follows once the home answers.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "DefaultFolders.h"
#include "HeldPreferenceWriter.h"
#include "PrefsWindow.h"
#include "PrintJob.h"
#include "Scores.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <functional>

using namespace velquin::test;

namespace {

// Runs a table of user actions that each store one preference, and checks that the storing happens
// behind the caller. For each row the loop holds the preference writer, performs the action, and
// confirms that the caller was not held and that the file is still absent. It then releases the
// writer and expects the file on disk. The rows share one temporary home and run in order, so each
// needs a file that no earlier row has written.
class KeptPreferencesTest : public WindowsFixture {
  protected:
    // Looks on disk under the temporary home, so a setting changed only in memory does not count
    // as written.
    bool written(const QString& file) const {
        return QFile::exists(home->filePath(QStringLiteral(".config/org.velquin/Year 7 Velquin/") + file));
    }
};

TEST_F(KeptPreferencesTest, NothingAWindowKeepsOfThePreferencesWaitsForTheHome) {
    struct Row {
        const char* name;
        const char* file;
        std::function<void(const TempHome&)> keep;
    };
    const Row rows[] = {
        {"the preferences window's OK", "CommaPref",
         [](const TempHome&) {
             PrefsWindow* w = PrefsWindow::Instance();
             w->show();
             // A click toggles the box, so the check for true below relies on the setting starting
             // off.
             w->CheckComma->click();
             Click(w, QStringLiteral("PushOK"));
             Flush();
             EXPECT_EQ(PrefsWindow::Existing(), nullptr) << "the window closed at once";
             EXPECT_TRUE(AlgebraCompKestal::P().bComma) << "the setting holds at once";
         }},
        {"a page setup confirmed", "PrinterSetupPref2",
         [](const TempHome&) {
             EXPECT_TRUE(ChangePresentation1::StorePageSetup(ChangePresentation1::PageSetupString(
                 QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 12, 10, 12),
                             QPageLayout::Millimeter))));
         }},
        {"a folder chosen in a file dialog", "UserWShDirPref",
         [](const TempHome& home) {
             const QString other = home.filePath(QStringLiteral("Documents/sheets"));
             ASSERT_TRUE(QDir().mkpath(other));
             // Names the folder setting that the update is to change; the result is read back from
             // UserWShDir below.
             AlgebraCompKestal::P().sWhichFolder = QStringLiteral("UserWShDir");
             ChangePresentation1::UpdateDefaultFolder(fw::FolderItem(), fw::FolderItem(other));
             EXPECT_EQ(AlgebraCompKestal::P().UserWShDir.Path(), other);
         }},
        {"the analysis window's From date kept", "LastDatePref",
         [](const TempHome&) {
             Scores* w = Scores::Instance();
             w->FromDate = 3'660'000'000.0; // 2019
             w->KeepFromDate();
             delete w;
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString file = QString::fromLatin1(r.file);
        // Without this check, a file left by an earlier row would let the final one pass for
        // nothing.
        ASSERT_FALSE(written(file));
        {
            // The inner block ends the hold before the last check on the file.
            HeldPreferenceWriter held;
            r.keep(*home);
            EXPECT_FALSE(held.heldTheCaller());
            EXPECT_TRUE(held.awaitAsked()) << "handed to the writer";
            EXPECT_FALSE(written(file)) << "written behind the window, not by it";
            ASSERT_TRUE(held.letGoAndAwait());
            // The whole list is compared, so a write to any other file fails the row too.
            EXPECT_EQ(held.files(), QStringList{file});
        }
        EXPECT_TRUE(written(file)) << "written once the home answers";
    }
    // None of the actions may have raised a message along the way.
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace
