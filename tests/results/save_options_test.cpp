// The save options window's logic: the network save folder (never made when it is
// missing), rolling back on Cancel, the two settings files, and the class names list.
#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "ResultsFixture.h"
#include "SaveFolders.h"
#include "SaveOptionsModel.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velquin::test;

namespace {

// Drives the model directly, without the window. It uses the same pretend program folder as the
// window tests, so saving touches files in the temporary folder only. The network settings file is
// written beforehand to name the starting folder, which lets a test tell an untouched file from a
// rewritten one.
class SaveOptionsTest : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        dir->writeFile(QStringLiteral("bin/velquin"), "program");
        UF::SetExecutableFileForTesting(dir->filePath(QStringLiteral("bin/velquin")));
        dir->writeFile(kNetworkSettings, (NetworkLine(dir->networkRoot()) + "\n").toUtf8());
    }
    void TearDown() override {
        // Replaced here because the path is kept for the whole process and would otherwise still
        // point into this test's folder when the next test starts.
        UF::SetExecutableFileForTesting(QString());
        ResultsTest::TearDown();
    }
    static QString NetworkLine(const fw::FolderItem& f) { return Results::NetworkSettingsLine(f); }
    const QString kNetworkSettings = QStringLiteral("bin/resources/settings/YR7networksettings.txt");
    const QString kStandardSave = QStringLiteral("bin/resources/settings/YR7StandardSave.txt");
    // Stands in for the window that the model's actions take as the owner of their messages. With
    // it given, the messages checked below come as sheets.
    QObject window;
};

TEST_F(SaveOptionsTest, OpeningShowsTheFolderAndWarnsWithoutRemakingAMissingOne) {
    Results::SaveOptionsModel m;
    m.Open();
    // The folder as it is typed, the path the settings file names.
    EXPECT_EQ(m.EditDirSaveName, QDir(dir->networkRoot().Path()).absolutePath());
    EXPECT_TRUE(m.EditDirSaveName.startsWith(QLatin1Char('/')));
    EXPECT_FALSE(m.PushSaveChangesEnabled);
    EXPECT_TRUE(m.RadioStandard);

    // The folder goes after the first model was opened, and a second model is opened on what is
    // left, so the warning comes from looking at the disk and not from a remembered state.
    QDir(dir->filePath(QStringLiteral("share"))).removeRecursively();
    Results::SaveOptionsModel gone;
    gone.Open();
    EXPECT_TRUE(
        gone.EditDirSaveName.endsWith(QStringLiteral("  (Warning:  This network folder has been deleted and "
                                                     "must be restored by using 'Select a Folder')")));
    // Opening may only warn. If it made the folder again, an empty one would appear in place of
    // the results and the warning would be gone next time.
    EXPECT_FALSE(QDir(dir->filePath(QStringLiteral("share"))).exists());
    EXPECT_TRUE(messages.shown.isEmpty());

    AlgebraCompKestal::P().NetworkRootDir = fw::FolderItem();
    Results::SaveOptionsModel none;
    none.Open();
    EXPECT_EQ(none.EditDirSaveName, QStringLiteral("No Network Save Folder Selected"));
}

TEST_F(SaveOptionsTest, CancellingTheFolderDialogOrChoosingAMissingFolderChangesNothing) {
    auto& K = AlgebraCompKestal::P();
    Results::SaveOptionsModel m;
    m.Open();
    m.PushSelectFolder_Action(&window); // cancelled
    EXPECT_EQ(K.NetworkRootDir, dir->networkRoot());
    EXPECT_FALSE(m.bSaveChangesNetworkInfo);
    EXPECT_TRUE(messages.shown.isEmpty());

    // The parent folder is missing as well, so the check below on nowhere shows that no part of
    // the path was made on the way to the refusal.
    dialogs.folderAnswer = fw::FolderItem(dir->filePath(QStringLiteral("nowhere/share2")));
    m.PushSelectFolder_Action(&window);
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Unable to Create Folder.")});
    EXPECT_TRUE(messages.shown[0].sheet);
    EXPECT_FALSE(QDir(dir->filePath(QStringLiteral("nowhere"))).exists());
    EXPECT_EQ(K.NetworkRootDir, dir->networkRoot());
    EXPECT_FALSE(m.PushSaveChangesEnabled);
}

TEST_F(SaveOptionsTest, CancelRollsBackAChosenFolderWithItsFoldersAndSwitches) {
    auto& K = AlgebraCompKestal::P();
    // Set before Open, so that the state to return to differs from what choosing a folder sets.
    // RollBack must then bring back false; with true from the start the last check on this switch
    // would prove nothing.
    K.bSaveToNetwork = false;
    Results::SaveOptionsModel m;
    m.Open();
    QDir().mkpath(dir->filePath(QStringLiteral("share2")));
    dialogs.folderAnswer = fw::FolderItem(dir->filePath(QStringLiteral("share2")));
    m.PushSelectFolder_Action(&window);
    // The class's folders are made as soon as the folder is chosen, before Save Changes, and the
    // shared state already points at it.
    EXPECT_TRUE(QDir(dir->filePath(QStringLiteral("share2/Year 7 Velquin/results/scores"))).exists());
    EXPECT_EQ(K.NetworkRootDir, dialogs.folderAnswer);
    EXPECT_TRUE(K.bSaveToNetwork);
    EXPECT_TRUE(m.bSaveChangesNetworkInfo);
    EXPECT_TRUE(m.PushSaveChangesEnabled);

    m.RollBack();
    EXPECT_EQ(K.NetworkRootDir, dir->networkRoot());
    // Going back covers the folders derived from the root as well; with the root alone restored,
    // scores would still go to share2.
    EXPECT_EQ(K.NetworkScoresDir.Path(), dir->networkScoresPath());
    EXPECT_FALSE(K.bSaveToNetwork);
    EXPECT_EQ(dir->readFile(kNetworkSettings), (NetworkLine(dir->networkRoot()) + "\n").toUtf8())
        << "nothing written";
}

TEST_F(SaveOptionsTest, SaveChangesWritesBothSettingsFilesAndRebuildsTheFolders) {
    auto& K = AlgebraCompKestal::P();
    Results::SaveOptionsModel m;
    m.Open();
    m.PushNoFolder_Action();
    // This text ends in a full stop, unlike the one shown when the window opens without a folder,
    // so the two are not interchangeable in a comparison.
    EXPECT_EQ(m.EditDirSaveName, QStringLiteral("No Network Save Folder Selected."));
    m.SetRadioStandard(false);
    EXPECT_TRUE(m.bSaveChangesStandardFolder);
    EXPECT_TRUE(m.PushSaveChanges_Action(&window));
    // The absence of a folder is stored as the word Nil and not as an empty or missing file, which
    // makes it a choice the next start can read.
    EXPECT_EQ(dir->readFile(kNetworkSettings), "<SaveInDirectory>Nil</SaveInDirectory>\n");
    EXPECT_EQ(dir->readFile(kStandardSave), "<bStandardSave>False</bStandardSave>\n");
    EXPECT_FALSE(K.bStandardSave);
    EXPECT_FALSE(K.bSaveToNetwork);
    // The network arrangement without a network folder switches saving off.
    EXPECT_TRUE(messages.saw(QStringLiteral("Results Folders Unavailable")));
    EXPECT_FALSE(K.bSaveScores);
}

TEST_F(SaveOptionsTest, AChosenFolderIsWrittenAndReadBackAsTheSameFolder) {
    auto& K = AlgebraCompKestal::P();
    QDir().mkpath(dir->filePath(QStringLiteral("share2")));
    Results::SaveOptionsModel m;
    m.Open();
    dialogs.folderAnswer = fw::FolderItem(dir->filePath(QStringLiteral("share2")));
    m.PushSelectFolder_Action(&window);
    EXPECT_TRUE(m.PushSaveChanges_Action(&window));
    // The next start reads the file back into the same folder.
    K.NetworkRootDir = fw::FolderItem();
    K.bSaveToNetwork = false;
    AppFolders::SetNetworkDirectories();
    EXPECT_EQ(K.NetworkRootDir, dialogs.folderAnswer);
    EXPECT_TRUE(K.bSaveToNetwork);
}

// The administrator's choice of a class folder makes, or takes back, its folders as the
// prepare command does: root's, with the class's permissions and the sticky bit, even
// those a student made before.
TEST_F(SaveOptionsTest, AFolderChosenAsRootGetsTheClassFoldersAsThePrepareCommandMakesThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root makes the class's folders";
    const QString share = dir->filePath(QStringLiteral("share3"));
    // Part of the tree exists beforehand, and its top folder is given to a student below with mode
    // 0755. The test thus covers folders taken back as well as folders newly made.
    QDir().mkpath(share + QStringLiteral("/Year 7 Velquin/results"));
    ::chmod(QFile::encodeName(share).constData(), 02770);
    ::chown(QFile::encodeName(share).constData(), 0, 61830);
    // A student's, from an earlier version.
    ::chown(QFile::encodeName(share + QStringLiteral("/Year 7 Velquin")).constData(), 61831, 61831);
    ::chmod(QFile::encodeName(share + QStringLiteral("/Year 7 Velquin")).constData(), 0755);
    Results::SaveOptionsModel m;
    m.Open();
    dialogs.folderAnswer = fw::FolderItem(share);
    m.PushSelectFolder_Action(&window);
    for (const QString& sub :
         {QStringLiteral("/Year 7 Velquin"), QStringLiteral("/Year 7 Velquin/results"),
          QStringLiteral("/Year 7 Velquin/results/scores"),
          QStringLiteral("/Year 7 Velquin/results/exercises"), QStringLiteral("/Year 7 Velquin/files"),
          QStringLiteral("/Year 7 Velquin/files/revision")}) {
        SCOPED_TRACE(sub.toStdString());
        struct stat st {};
        // lstat looks at the name itself, so a link put in place of a folder would show its own
        // owner and mode and not pass for the folder it leads to.
        ASSERT_EQ(::lstat(QFile::encodeName(share + sub).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u);
        // The group is the one given to the share at the start, also on the folder that belonged
        // to group 61831 before.
        EXPECT_EQ(st.st_gid, 61830u);
        // 03770 is 02000, which hands the folder's group on to what is made inside, plus 01000,
        // the sticky bit, plus 0770: owner and group may do everything, others nothing. With the
        // sticky bit a member of the group cannot remove or rename another member's file.
        EXPECT_EQ(st.st_mode & 07777, mode_t(03770));
    }
    EXPECT_TRUE(AlgebraCompKestal::P().bSaveToNetwork);
}

// Installed, the settings folder is a link out of the program's read-only tree to
// /etc/velquin: Save Changes writes both files there, the link stays, and the next start
// reads them back through it.
TEST_F(SaveOptionsTest, SaveChangesWritesThroughASettingsFolderLinkedOutOfTheProgramsTree) {
    auto& K = AlgebraCompKestal::P();
    const QString etc = dir->filePath(QStringLiteral("etc/velquin"));
    ASSERT_TRUE(QDir().mkpath(dir->filePath(QStringLiteral("etc"))));
    // The real folder is moved away before the link takes its name, because a link cannot be made
    // where something already stands. The settings file written by the fixture moves along with
    // it.
    ASSERT_TRUE(QDir().rename(dir->filePath(QStringLiteral("bin/resources/settings")), etc));
    ASSERT_TRUE(QFile::link(etc, dir->filePath(QStringLiteral("bin/resources/settings"))));
    QDir().mkpath(dir->filePath(QStringLiteral("share2")));
    Results::SaveOptionsModel m;
    m.Open();
    dialogs.folderAnswer = fw::FolderItem(dir->filePath(QStringLiteral("share2")));
    m.PushSelectFolder_Action(&window);
    m.SetRadioStandard(false);
    EXPECT_TRUE(m.PushSaveChanges_Action(&window));

    // Writing by replacing the folder would leave a plain folder here and the files under etc
    // unchanged, so the link and the contents behind it are both checked.
    EXPECT_TRUE(QFileInfo(dir->filePath(QStringLiteral("bin/resources/settings"))).isSymLink());
    EXPECT_EQ(dir->readFile(QStringLiteral("etc/velquin/YR7StandardSave.txt")),
              "<bStandardSave>False</bStandardSave>\n");
    EXPECT_EQ(dir->readFile(QStringLiteral("etc/velquin/YR7networksettings.txt")),
              (NetworkLine(dialogs.folderAnswer) + "\n").toUtf8());
    K.NetworkRootDir = fw::FolderItem();
    K.bSaveToNetwork = false;
    AppFolders::SetNetworkDirectories();
    EXPECT_EQ(K.NetworkRootDir, dialogs.folderAnswer);
}

TEST_F(SaveOptionsTest, AnUnwritableSettingsFileIsReportedAndTheOldOneDecides) {
    QFile::remove(dir->filePath(kNetworkSettings));
    // Root ignores permission bits, so a read-only file would not stop the write when the tests
    // run as root. A folder at the file's name cannot be opened for writing by any account.
    QDir().mkpath(dir->filePath(kNetworkSettings)); // a folder where the file must be
    Results::SaveOptionsModel m;
    m.Open();
    m.PushNoFolder_Action();
    // The action gives true although a file could not be written, so its result does not tell
    // whether the settings were stored; the message does.
    EXPECT_TRUE(m.PushSaveChanges_Action(&window));
    // Stops the test before shown[0] is read from an empty list. The failed write must be the
    // first message, since others may follow it.
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown[0].m.message, QStringLiteral("Unable to Save Changes."));
    EXPECT_TRUE(messages.shown[0].sheet);
    // The way out: the folder, as an administrator types it, and who may write it.
    EXPECT_EQ(
        messages.shown[0].m.explanation,
        QStringLiteral(
            "You need to login to an administrator user's account rather than a limited user's "
            "account to save changes made in the Save Options window.  The settings are kept in ") +
            dir->filePath(QStringLiteral("bin/resources/settings")) +
            QStringLiteral(", which only an administrator (root) may change: start the program as root, or "
                           "have an administrator write the settings files there (see \"man velquin\")."));
}

TEST_F(SaveOptionsTest, ChoosingTheCurrentArrangementAgainKeepsSaveChangesEnabledButWritesNothing) {
    Results::SaveOptionsModel m;
    m.Open();
    m.SetRadioStandard(false);
    m.SetRadioStandard(true);
    // The flag for writing compares the choice with the arrangement in force, so going to the
    // other one and back clears it. The button only records that something was touched and stays
    // enabled.
    EXPECT_FALSE(m.bSaveChangesStandardFolder);
    EXPECT_TRUE(m.PushSaveChangesEnabled);
    EXPECT_TRUE(m.PushSaveChanges_Action(&window));
    // The file did not exist before, so its absence shows that Save Changes skipped it and did not
    // write the unchanged value.
    EXPECT_FALSE(QFile::exists(dir->filePath(kStandardSave)));
}

TEST_F(SaveOptionsTest, ClassNamesList) {
    Results::SaveOptionsModel m;
    m.ListClassNames_Open();
    // Without a stored classes file the list falls back to twelve names, 7A to 7L.
    ASSERT_EQ(m.ListClassNames.size(), 12);
    EXPECT_EQ(m.ListClassNames.first(), QStringLiteral("7A"));
    EXPECT_EQ(m.ListClassNames.last(), QStringLiteral("7L"));

    dir->writeFile(QStringLiteral("bin/resources/settings/YR7classes.txt"),
                   "<Class Name>7R~~7S</Class Name>\n");
    Results::SaveOptionsModel stored;
    stored.ListClassNames_Open();
    // The names are split at the tilde and empty parts are kept: "7R~~7S" gives three rows, with a
    // blank one between the two classes.
    EXPECT_EQ(stored.ListClassNames, (QStringList{QStringLiteral("7R"), QString(), QStringLiteral("7S")}));

    // The first model still holds its twelve names, as the stored file was read into another one.
    // The comparison ignores case, so 7a is refused because 7A is there, and the list keeps its
    // length.
    m.EditClassName_TextChange(QStringLiteral("7a"));
    EXPECT_TRUE(m.PushAddEnabled);
    m.PushAdd_Action(&window);
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Class Already Exists")});
    EXPECT_EQ(m.ListClassNames.size(), 12);

    // A new name goes in at the selected row and becomes the selection: with row 1 selected, 7Z
    // lands between 7A and 7B and the list grows to thirteen. Moving it up then swaps it with 7A,
    // and at row 0 there is no further way up.
    m.ListClassNames_Change(1);
    m.EditClassName_TextChange(QStringLiteral("7Z"));
    m.PushAdd_Action(&window);
    EXPECT_EQ(m.ListClassNames[1], QStringLiteral("7Z"));
    EXPECT_EQ(m.SelectedRow, 1);
    m.PushUp_Action();
    EXPECT_EQ(m.ListClassNames.first(), QStringLiteral("7Z"));
    EXPECT_EQ(m.SelectedRow, 0);
    EXPECT_FALSE(m.PushUpEnabled);
    // Row 12 is the last of the thirteen and holds 7L. Removing it leaves twelve rows, and the
    // selection moves to the new last one, 7K at row 11, not past the end.
    m.ListClassNames_Change(12);
    EXPECT_FALSE(m.PushDownEnabled);
    m.PushRemove_Action(&window);
    EXPECT_EQ(m.ListClassNames.last(), QStringLiteral("7K"));
    EXPECT_EQ(m.SelectedRow, 11);
    EXPECT_TRUE(m.bSaveChangesClassesInfo);

    Results::SaveOptionsModel one;
    // The list is filled directly to reach the lower limit: removing the sole name is refused with
    // a message, and the row stays.
    one.ListClassNames = {QStringLiteral("7A")};
    one.ListClassNames_Change(0);
    one.PushRemove_Action(&window);
    EXPECT_EQ(one.ListClassNames.size(), 1);
    EXPECT_TRUE(messages.saw(QStringLiteral("At Least One Class Name Required")));
}

// An administrator (root) who sets up the class folder in the save options before any
// student has signed in: every student of the class then saves scores there, each
// student's file stays theirs, and the teacher reads them all.
TEST_F(SaveOptionsTest, AClassFolderAnAdministratorSetsUpServesEveryStudentOfTheClass) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
    constexpr gid_t kClassGroup = 61720;
    const TestUser students[] = {{61721, 61721, {kClassGroup}}, {61722, 61722, {kClassGroup}}};
    const QStringList names = {QStringLiteral("Nguyen_Ava"), QStringLiteral("Lee_Bob")};
    struct Layout {
        const char* name;
        mode_t mode;
        gid_t group;
    };
    // The first share is open to all accounts, with the sticky bit; the second admits root and the
    // class group alone and passes that group on to what is made inside.
    const Layout layouts[] = {{"1777", 01777, 0}, {"2770 class group", 02770, kClassGroup}};
    // The shares get a folder of their own, opened to 0755 below, because the students' accounts
    // must be able to pass through it to reach them.
    TempDir shares;
    ::chmod(QFile::encodeName(shares.path()).constData(), 0755);
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        // The mode in octal serves as the folder's name, 1777 or 2770, so the second round does
        // not start from the first one's folders.
        const QString share = shares.filePath(QString::number(layout.mode, 8));
        QDir().mkpath(share);
        ::chown(QFile::encodeName(share).constData(), 0, layout.group);
        ::chmod(QFile::encodeName(share).constData(), layout.mode);
        Results::SaveOptionsModel m;
        m.Open();
        dialogs.folderAnswer = fw::FolderItem(share);
        m.PushSelectFolder_Action(&window);
        ASSERT_TRUE(AlgebraCompKestal::P().bSaveToNetwork);
        const fw::FolderItem root(share);
        const QString scores = share + QStringLiteral("/Year 7 Velquin/results/scores/");
        for (int i = 0; i < 2; ++i) {
            // The work is done under the student's account with umask 022, and the outcome comes
            // back as text, so what is to be checked must be put into the returned bytes.
            const ChildRun run = RunAsUser(students[i], 022, std::chrono::seconds(20), [&] {
                auto& K = AlgebraCompKestal::P();
                // The student's own sign-in, with results kept in the class folder only.
                K.bStandardSave = false;
                AppFolders::EstablishNetworkDir(root);
                AppFolders::SetNonStandardSaveFolders();
                K.gStudentName = names[i];
                const bool saved = ChangePresentation1::AppendScoreLineText(
                    Results::AwaitHomeSettled(), QStringLiteral("a score of ") + names[i]);
                // The count of messages is joined to the word, so "saved0" demands two things at
                // once: the line was stored and the student was shown no message.
                return QByteArray(saved ? "saved" : "refused") +
                       QByteArray::number(int(messages.shown.size()));
            });
            EXPECT_EQ(run.output, "saved0") << run.why << messages.headlines().join('|').toStdString();
        }
        const QString ava = scores + TempResultsDir::scoresName(names[0]);
        const QString bob = scores + TempResultsDir::scoresName(names[1]);
        ASSERT_TRUE(QFileInfo::exists(ava) && QFileInfo::exists(bob));
        // Bob can neither write Ava's file nor remove it; the teacher reads both.
        const ChildRun tamper = RunAsUser(students[1], 022, std::chrono::seconds(10), [&] {
            const QByteArray path = QFile::encodeName(ava);
            // Opened without O_CREAT, so the attempt can only succeed on Ava's existing file.
            // Appending and removing are tried separately, as the first depends on the file's
            // permissions and the second on the folder's.
            const int fd = ::open(path.constData(), O_WRONLY | O_APPEND);
            if (fd >= 0) ::close(fd);
            return QByteArray(fd >= 0 ? "written " : "") + (::unlink(path.constData()) == 0 ? "removed" : "");
        });
        // Empty output means both attempts failed, but a run that broke off would be empty too;
        // finished tells the two apart.
        EXPECT_TRUE(tamper.finished);
        EXPECT_EQ(tamper.output, "");
        // The teacher is neither student and owns neither file, and shares only the class group
        // with them.
        const TestUser teacher{61723, 61723, {kClassGroup}};
        const ChildRun reads = RunAsUser(teacher, 022, std::chrono::seconds(10), [&] {
            int read = 0;
            for (const QString& file : {ava, bob}) {
                QByteArray bytes;
                // Reading stops at a limit of 1,048,576 bytes. A file counts when it was read
                // without error and is not empty, so the expected 2 means both students' scores
                // arrived.
                if (fw::ReadWholeFile(fw::FolderItem(file), 1 << 20, &bytes) == fw::kNoError &&
                    !bytes.isEmpty())
                    ++read;
            }
            return QByteArray::number(read);
        });
        EXPECT_EQ(reads.output, "2");
    }
}

} // namespace
