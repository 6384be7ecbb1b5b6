// The session's first values: a first start with no preference files, the files it
// leaves, a second start that reads them back, and the helper-program slots.
#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "Preferences.h"
#include "ShellFixture.h"
#include "Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using velquin::test::ShellFixture;

namespace {

// The tests run with PATH cut down to the bin folder under the fixture's home, so a calculator is
// found there only when a test has called installCalculator().
class StartUp : public ShellFixture {
  protected:
    void SetUp() override {
        // The base set-up has to run first, because the PATH built below is taken from the
        // inherited home.
        ShellFixture::SetUp();
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", home->filePath(QStringLiteral("bin")).toUtf8());
    }
    void TearDown() override {
        // The environment belongs to the whole process, so without this the tests that run later
        // would still search this fixture's bin folder.
        qputenv("PATH", m_oldPath);
        ShellFixture::TearDown();
    }
    QString installCalculator() const {
        const QString path = home->writeFile(QStringLiteral("bin/gnome-calculator"), "#!/bin/sh\n");
        // The owner's execute bit is what makes the script a program that can be run from the PATH
        // rather than a plain file.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString program(const char* name) const { return home->writeFile(QStringLiteral("apps/") + name, "app"); }
    // Slots count from 1 here but from 0 in the Launch arrays: storeSlot(2, ...) writes the key
    // LaunchProg2 under the name LaunchProg2Pref, and the tests read it back at LaunchFold(1). The
    // value is four elements in a row, the path in its wrapped form and then the three numbers.
    void storeSlot(int n, const QString& path, int hor, int ver, int icon) const {
        const QString value = ObjectsModule::MLInp(QStringLiteral("GetSaveInfo"), UF::EncWrapper(path)) +
                              ObjectsModule::MLInp(QStringLiteral("Hor"), hor) +
                              ObjectsModule::MLInp(QStringLiteral("Ver"), ver) +
                              ObjectsModule::MLInp(QStringLiteral("IconIndex"), icon);
        const QString key = QStringLiteral("LaunchProg") + QString::number(n);
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(
            ChangePresentation1::SetPreference(key, key + QStringLiteral("Pref"), fw::Variant(value)));
    }
    // Starts again as a new run would: start values, then the Open steps.
    void restart() {
        // Both resets come before the restore, so a value checked afterwards cannot be one left
        // over from the earlier start.
        AlgebraCompKestal::ResetProperties();
        MenuBar1::ResetShared();
        AppStart::RestoreSession();
    }
    QByteArray m_oldPath;
};

// Preferences are written when the user changes one, never by the start: a student who
// never changes one has none to be read at each sign-in (on a network home every file
// read is several round trips).
TEST_F(StartUp, FirstStartGivesTheDefaultsAndWritesNothing) {
    const QString calculator = installCalculator();
    AppStart::RestoreSession();
    // K is bound once and read again after restart() below, which relies on P() giving the same
    // object, reset in place.
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(K.Version, QStringLiteral("year7"));
    EXPECT_EQ(K.YrStr, QStringLiteral("7"));
    EXPECT_EQ(K.sFileExt, QStringLiteral(".vq7"));
    EXPECT_TRUE(K.bSmoothText);
    EXPECT_TRUE(K.bSaveScores);
    EXPECT_TRUE(K.bSaveQandA);
    EXPECT_TRUE(K.bShowOnFile);
    EXPECT_FALSE(K.bComma);
    EXPECT_EQ(K.sComma, QStringLiteral(" "));
    EXPECT_TRUE(K.sPageSetup.isEmpty());
    // Ubound is the last index, not the count: 4 means five slots, 0 to 4.
    EXPECT_EQ(K.LaunchFold.Ubound(), 4);
    EXPECT_EQ(K.LaunchFold(0).Path(), calculator);
    EXPECT_EQ(K.LaunchHor(0), 0);
    EXPECT_EQ(K.LaunchVer(0), 0);
    EXPECT_EQ(K.LaunchIconIndex(0), 0);
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_TRUE(K.LaunchFold(slot).IsNull()) << slot;
    // With no folder stored, the user and network folders checked here all fall back to the
    // documents folder.
    const QString docs = UF::CrossPlatDocFolder().Path();
    for (const fw::FolderItem* f :
         {&K.UserCustomExerDir, &K.UserEgDir, &K.UserWShDir, &K.UserSolDir, &K.UserMiscDir, &K.NetworkEgDir,
          &K.NetworkWShDir, &K.NetworkSolDir, &K.NetworkMiscDir})
        EXPECT_EQ(f->Path(), docs);
    EXPECT_FALSE(K.sCopyright.isEmpty());
    EXPECT_TRUE(MainMenuInteractiveQuestions()->Checked());
    EXPECT_EQ(HelpDash2(), nullptr) << "one separator is left in the Help menu";
    EXPECT_EQ(MenuBar1::Shared().Child(QStringLiteral("HelpAbout"))->Text(),
              QStringLiteral("&About Velquin"));
    EXPECT_TRUE(recorder.shown.empty());

    // QDir leaves out hidden and system entries unless asked, so a stray dot file would go
    // unnoticed without these flags. A folder that was never made also gives an empty list, which
    // passes too.
    const QStringList stored =
        QDir(prefsPath(QString()))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    EXPECT_EQ(stored, QStringList()) << "the start wrote preferences nobody chose";

    // And the next start, with nothing stored, gives the defaults again.
    restart();
    EXPECT_TRUE(K.bSmoothText);
    EXPECT_TRUE(K.bSaveScores);
    EXPECT_TRUE(K.bSaveQandA);
    EXPECT_TRUE(K.bShowOnFile);
    EXPECT_FALSE(K.bComma);
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(StartUp, SecondStartReadsTheStoredSettingsBack) {
    AppStart::RestoreSession();
    using ChangePresentation1::SetPreference;
    // Each switch is stored as the opposite of its default, so a check passes only if the stored
    // value was really read.
    SetPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), fw::Variant(false));
    SetPreference(QStringLiteral("SaveScores"), QStringLiteral("SaveScoresPref"), fw::Variant(false));
    SetPreference(QStringLiteral("Comma"), QStringLiteral("CommaPref"), fw::Variant(true));
    // The text is stored wrapped, and the check below expects it plain, so the start has to unwrap
    // it.
    SetPreference(QStringLiteral("PrinterSetup2"), QStringLiteral("PrinterSetupPref2"),
                  fw::Variant(UF::EncWrapper(QStringLiteral("paper=A4;orientation=portrait"))));
    SetPreference(
        QStringLiteral("UserEgDir"), QStringLiteral("UserEgDirPref"),
        fw::Variant(ObjectsModule::MLInp(QStringLiteral("GetSaveInfo"), UF::EncWrapper(home->path()))));
    restart();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_FALSE(K.bSmoothText);
    EXPECT_FALSE(K.bSaveScores);
    // This one was not stored, so it keeps its default beside settings that were; UserSolDir below
    // does the same for the folders.
    EXPECT_TRUE(K.bSaveQandA);
    EXPECT_TRUE(K.bComma);
    // The separator follows the switch: a space while bComma is false, a comma once it is true.
    EXPECT_EQ(K.sComma, QStringLiteral(","));
    EXPECT_EQ(K.sPageSetup, QStringLiteral("paper=A4;orientation=portrait"));
    EXPECT_EQ(K.UserEgDir.Path(), home->path());
    EXPECT_EQ(K.UserSolDir.Path(), UF::CrossPlatDocFolder().Path());
}

TEST_F(StartUp, HelperSlotsAndTheCalculatorDefault) {
    const QString calculator = installCalculator();
    const QString spreadsheet = program("spreadsheet");
    // Nothing creates apps/gone. The 7, 8 and 5 stored with it must go as well, because they were
    // set for another program's icon and the calculator starts from 0, 0 and 0.
    storeSlot(1, home->filePath(QStringLiteral("apps/gone")), 7, 8, 5);
    storeSlot(2, spreadsheet, 3, -2, 12);
    storeSlot(3, QStringLiteral("not a stored location"), 4, 6, 9);
    restart();
    const auto& K = AlgebraCompKestal::P();
    // A stored first program that is gone gives way to the calculator, offsets reset.
    EXPECT_EQ(K.LaunchFold(0).Path(), calculator);
    EXPECT_EQ(K.LaunchHor(0), 0);
    EXPECT_EQ(K.LaunchVer(0), 0);
    EXPECT_EQ(K.LaunchIconIndex(0), 0);
    EXPECT_EQ(K.LaunchFold(1).Path(), spreadsheet);
    EXPECT_EQ(K.LaunchHor(1), 3);
    EXPECT_EQ(K.LaunchVer(1), -2);
    EXPECT_EQ(K.LaunchIconIndex(1), 12);
    // A location that cannot be resolved leaves the slot empty but keeps its icon.
    EXPECT_TRUE(K.LaunchFold(2).IsNull());
    EXPECT_EQ(K.LaunchHor(2), 4);
    EXPECT_EQ(K.LaunchVer(2), 6);
    EXPECT_EQ(K.LaunchIconIndex(2), 9);
}

TEST_F(StartUp, ExistingFirstProgramKeepsItsIconAndNoCalculatorKeepsTheStoredOffsets) {
    const QString mine = program("mycalc");
    storeSlot(1, mine, 2, 3, 6);
    restart();
    auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(K.LaunchFold(0).Path(), mine);
    EXPECT_EQ(K.LaunchIconIndex(0), 6);

    // The preference still names the removed program and this test installs no calculator, so
    // nothing replaces it: the slot is empty but keeps its stored 2 and 6, where a calculator
    // would have brought zeros.
    QFile::remove(mine);
    restart();
    EXPECT_TRUE(K.LaunchFold(0).IsNull()) << "no calculator on the PATH";
    EXPECT_EQ(K.LaunchHor(0), 2);
    EXPECT_EQ(K.LaunchIconIndex(0), 6);
}

TEST_F(StartUp, StoredIconValuesOutOfRangeGiveTheSlotsOwnPictureUnshifted) {
    const QString app = program("graphs");
    struct Row {
        const char* name;
        int hor, ver, icon;
        bool kept;
    };
    // Offsets are kept from -16 to 16 and icon indexes from 0 to 35. One value out of range
    // discards all three: with 17, 0 and 12 the icon 12 is itself in range, yet the slot ends with
    // offsets 0 and 0 and icon 2.
    const Row rows[] = {
        {"edges of the ranges", -16, 16, 35, true},   {"offset beyond the picture", 17, 0, 12, false},
        {"offset far below", 0, -1000000, 12, false}, {"icon index past the last", 0, 0, 36, false},
        {"negative icon index", 0, 0, -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row overwrites the same preference, so the restart that follows reads this row's
        // values alone.
        storeSlot(3, app, row.hor, row.ver, row.icon);
        restart();
        const auto& K = AlgebraCompKestal::P();
        EXPECT_EQ(K.LaunchFold(2).Path(), app);
        EXPECT_EQ(K.LaunchHor(2), row.kept ? row.hor : 0);
        EXPECT_EQ(K.LaunchVer(2), row.kept ? row.ver : 0);
        // The fallback icon is the slot's own index, 2 for the third slot.
        EXPECT_EQ(K.LaunchIconIndex(2), row.kept ? row.icon : 2);
    }
}

TEST_F(StartUp, UnwritablePreferencesFolderGivesDefaultsSilently) {
    // A plain file stands where the preferences folder would go, so the folder can be neither read
    // nor made.
    blockWithFile(configPath(QStringLiteral("org.velquin")));
    AppStart::RestoreSession();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_TRUE(K.bSmoothText);
    EXPECT_TRUE(K.bSaveScores);
    EXPECT_FALSE(K.bComma);
    EXPECT_TRUE(recorder.shown.empty());
    // The start must also leave the blocking file as it is, not replace it with a folder.
    EXPECT_TRUE(QFileInfo(configPath(QStringLiteral("org.velquin"))).isFile());
}

} // namespace
