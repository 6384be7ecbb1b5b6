// The results folders of a session and the saving switches, with the messages of every
// folder that cannot be had. A folder is made impossible by a plain file in its place.
#include "AlgebraCompKestal.h"
#include "ClassFolderSetUp.h"
#include "MLMarkup.h"
#include "SaveFolders.h"
#include "ShellFixture.h"
#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using velquin::test::ShellFixture;

namespace {

// Headlines as the user reads them. The tests compare whole lists of them, so a change of wording,
// of order or of number in the program shows up here.
const QString kScoresHeadline = QStringLiteral("Problem Establishing User Results - Scores Folder.");
const QString kExercisesHeadline = QStringLiteral("Problem Establishing User Results - Exercises Folder.");
const QString kFoldersMissing = QStringLiteral("Folders Missing.");
const QString kNetworkResults = QStringLiteral("Problem Establishing the Network Results Folder.");
const QString kNetworkFiles = QStringLiteral("Problem Establishing a Network Save Files Folder.");
const QString kUnavailable = QStringLiteral("Results Folders Unavailable");
const QString kNoNetworkDir = QStringLiteral("Unable to Establish Network Save Directory.");
const QString kSettingsMissing = QStringLiteral("Network Settings File Missing.");

class SaveFolders : public ShellFixture {
  protected:
    // Both savings start switched on. A switch found off at the end of a test was therefore turned
    // off by the code under test, and one still on was left alone.
    void SetUp() override {
        ShellFixture::SetUp();
        auto& K = AlgebraCompKestal::P();
        K.bSaveScores = true;
        K.bSaveQandA = true;
    }
    // Writes the administrator's own settings file. A test that does not call this has no such
    // file unless it writes one itself, and then the standard save holds.
    void standardSave(const char* value) const {
        writeResource(QStringLiteral("settings/YR7StandardSave.txt"),
                      QByteArray("<bStandardSave>") + value + "</bStandardSave>\r\n");
    }
    // An empty path is written as the word Nil, the setting for having no network folder. Any
    // other path is stored in its encoded form, as the program expects to decode it.
    void networkFolder(const QString& path) const {
        const QString value = path.isEmpty() ? QStringLiteral("Nil") : UF::EncWrapper(path);
        writeResource(QStringLiteral("settings/YR7networksettings.txt"),
                      ObjectsModule::MLInp(QStringLiteral("SaveInDirectory"), value).toUtf8() + "\r\n");
    }
    // Gives paths only and makes nothing. A test that wants the school's folder to exist has to
    // make it, since the program does not make a missing one.
    QString network(const QString& relative = {}) const {
        const QString base = home->filePath(QStringLiteral("school"));
        return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
    }
};

TEST_F(SaveFolders, StandardSaveMakesTheUserResultsFolders) {
    standardSave("True");
    // Nil keeps the network steps quiet, so that any message found below would come from the
    // user's own folders.
    networkFolder(QString());
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_TRUE(recorder.shown.empty()) << recorder.headlines().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(K.bStandardSave);
    EXPECT_EQ(K.UserResultsDir.Path(), prefsPath(QStringLiteral("results")));
    EXPECT_EQ(K.UserScoresDir.Path(), prefsPath(QStringLiteral("results/scores")));
    EXPECT_EQ(K.UserExerDir.Path(), prefsPath(QStringLiteral("results/exercises")));
    EXPECT_TRUE(QFileInfo(prefsPath(QStringLiteral("results/scores"))).isDir());
    EXPECT_TRUE(QFileInfo(prefsPath(QStringLiteral("results/exercises"))).isDir());
    EXPECT_TRUE(K.bSaveScores);
    EXPECT_TRUE(K.bSaveQandA);
    EXPECT_FALSE(K.bSaveToNetwork);
}

TEST_F(SaveFolders, BlockedMakersFolderSwitchesBothSavingsOffInOrder) {
    // No standard save file is written here, which leaves the standard save on, and Nil keeps
    // network messages out of the list.
    networkFolder(QString());
    blockWithFile(configPath(QStringLiteral("org.velquin")));
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    // The order is part of the check: the scores folder is dealt with first, then the exercises
    // folder, each with its own message although one blocked folder is the cause of both.
    EXPECT_EQ(recorder.headlines(), QStringList({kScoresHeadline, kExercisesHeadline}));
    EXPECT_EQ(recorder.titles(), QStringList({QStringLiteral("Save Scores Switched Off"),
                                              QStringLiteral("Save Q & A Switched Off")}));
    EXPECT_EQ(recorder.shown[0].message.explanation,
              QStringLiteral(
                  "Your standard user results - scores folder was not established for this session.  As a "
                  "result, Save Scores will be switched off for this session."));
    EXPECT_FALSE(K.bSaveScores);
    EXPECT_FALSE(K.bSaveQandA);
    // A folder that could not be had is left null, so code that uses it has to look at the switch
    // or at the folder first.
    EXPECT_TRUE(K.UserScoresDir.IsNull());
}

TEST_F(SaveFolders, BlockedScoresFolderSwitchesOnlyScoresOff) {
    networkFolder(QString());
    // Only the scores folder's name is taken. The results folder above it and the exercises folder
    // beside it can still be made, which is why one switch goes off and the other stays on.
    blockWithFile(prefsPath(QStringLiteral("results/scores")));
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(recorder.headlines(), QStringList({kScoresHeadline}));
    EXPECT_FALSE(K.bSaveScores);
    EXPECT_TRUE(K.bSaveQandA);
}

TEST_F(SaveFolders, MissingSettingsFolderIsReportedTwiceAndStandardSaveHolds) {
    removeResources();
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    // The settings of the standard save and of the network folder are both looked for in the
    // folder that is gone, hence the same headline twice. A missing folder is told differently
    // from a missing file: without the standard save file alone there is no message at all.
    EXPECT_EQ(recorder.headlines(), QStringList({kFoldersMissing, kFoldersMissing}));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Installation Invalid"));
    EXPECT_EQ(
        recorder.shown[0].message.explanation,
        QStringLiteral("The application is unable to read from supporting folders that were included in the "
                       "initial installation.  These folders may have been accidentally removed after "
                       "installation or the network administrator has prevented you from reading from them "
                       "which shouldn't happen."));
    EXPECT_TRUE(K.bStandardSave);
    EXPECT_TRUE(QFileInfo(prefsPath(QStringLiteral("results/scores"))).isDir())
        << "user folders made between";
    EXPECT_FALSE(K.bSaveToNetwork);
}

TEST_F(SaveFolders, StandardSaveFileValues) {
    struct Case {
        const char* row;
        const char* content; // nullptr: no file
        bool standard;
    };
    // A missing file and a file without the pair are opposite cases: the first means the standard
    // save, the second switches it off. Capitals do not matter, so TRUE counts as True, while any
    // other word counts as False.
    const Case cases[] = {
        {"no file means the standard save", nullptr, true},
        {"True in capitals", "<bStandardSave>TRUE</bStandardSave>", true},
        {"False", "<bStandardSave>False</bStandardSave>", false},
        {"anything else", "<bStandardSave>yes</bStandardSave>", false},
        {"no pair at all", "<Other>True</Other>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The file of the row before must go, or the row without a file would read that one.
        QFile::remove(resourcesPath(QStringLiteral("settings/YR7StandardSave.txt")));
        if (c.content) writeResource(QStringLiteral("settings/YR7StandardSave.txt"), c.content);
        // Only this step is run, so no folder is made and the message list stays free of anything
        // that the other steps would report.
        AppFolders::RetrieveBStandardSave();
        EXPECT_EQ(AlgebraCompKestal::P().bStandardSave, c.standard);
    }
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(SaveFolders, NetworkOnlyWithoutANetworkFolderSwitchesSavingOff) {
    standardSave("False");
    // With the standard save off and no network folder there is nowhere left to save. One message
    // covers both switches, and the user's folders stay null instead of pointing at places that
    // were not set up.
    networkFolder(QString());
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(recorder.headlines(), QStringList({kUnavailable}));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Save Features Switched Off"));
    EXPECT_TRUE(K.UserResultsDir.IsNull());
    EXPECT_TRUE(K.UserScoresDir.IsNull());
    EXPECT_TRUE(K.UserExerDir.IsNull());
    EXPECT_FALSE(K.bSaveScores);
    EXPECT_FALSE(K.bSaveQandA);
}

TEST_F(SaveFolders, NetworkFoldersAreMadeAndTheUserFoldersStayTheirOwn) {
    // The school's folder has to be there already. The program makes its own tree below it, but
    // not the folder itself.
    QDir().mkpath(network());
    networkFolder(network());
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_TRUE(recorder.shown.empty()) << recorder.headlines().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(K.bSaveToNetwork);
    EXPECT_TRUE(K.bSaveFilesToNetwork);
    // The setting names only the school's folder. The program puts its own folder below that, with
    // results and files as separate branches that can fail apart from each other.
    EXPECT_EQ(K.NetworkScoresDir.Path(), network(QStringLiteral("Year 7 Velquin/results/scores")));
    EXPECT_EQ(K.NetworkExerDir.Path(), network(QStringLiteral("Year 7 Velquin/results/exercises")));
    EXPECT_EQ(K.NetworkMiscDir.Path(), network(QStringLiteral("Year 7 Velquin/files/revision")));
    EXPECT_TRUE(QFileInfo(K.NetworkMiscDir.Path()).isDir());
    EXPECT_NE(K.UserScoresDir.Path(), K.NetworkScoresDir.Path());
}

TEST_F(SaveFolders, NetworkOnlyPointsTheUserFoldersAtTheNetwork) {
    QDir().mkpath(network());
    standardSave("False");
    networkFolder(network());
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_TRUE(recorder.shown.empty());
    // In this mode the user's folders are the network's folders under a second name. Code that
    // writes to UserScoresDir then reaches the network without a case of its own, and one write
    // must not be taken for two copies.
    EXPECT_EQ(K.UserScoresDir.Path(), K.NetworkScoresDir.Path());
    EXPECT_EQ(K.UserExerDir.Path(), K.NetworkExerDir.Path());
    EXPECT_EQ(K.UserResultsDir.Path(), K.NetworkResultsDir.Path());
    EXPECT_TRUE(K.bSaveScores);
}

TEST_F(SaveFolders, RemovedNetworkFolderIsReportedNotMadeAgain) {
    // An unmounted share: its folder must not reappear on the local disk.
    networkFolder(network());
    // Guards the check after the call: if the folder were there from the start, finding it later
    // would say nothing about who made it.
    ASSERT_FALSE(QFileInfo::exists(network()));
    AppFolders::SetSaveFolders();
    EXPECT_EQ(recorder.headlines(), QStringList({kNoNetworkDir}));
    EXPECT_FALSE(QFileInfo::exists(network()));
    EXPECT_FALSE(AlgebraCompKestal::P().bSaveToNetwork);
}

TEST_F(SaveFolders, BlockedFilesFolderSwitchesOnlyNetworkFilesOff) {
    QDir().mkpath(network());
    // Only the files branch is blocked. The results branch beside it is still made, so the two
    // network switches have to be set apart from each other.
    blockWithFile(network(QStringLiteral("Year 7 Velquin/files")));
    networkFolder(network());
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(recorder.headlines(), QStringList({kNetworkFiles}));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Save Files Switched Off"));
    EXPECT_TRUE(K.bSaveToNetwork);
    EXPECT_FALSE(K.bSaveFilesToNetwork);
}

TEST_F(SaveFolders, BlockedNetworkResultsFolderSwitchesNetworkSavingOff) {
    QDir().mkpath(network());
    // The counterpart of the test above: now results is blocked and files is free, so the switches
    // come out the other way round.
    blockWithFile(network(QStringLiteral("Year 7 Velquin/results")));
    networkFolder(network());
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(recorder.headlines(), QStringList({kNetworkResults}));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Save Results to Network Switched Off"));
    EXPECT_FALSE(K.bSaveToNetwork);
    EXPECT_TRUE(K.bSaveFilesToNetwork);
}

TEST_F(SaveFolders, UnreachableNetworkFolderAndMissingSettingsFile) {
    // The network folder would have to be made inside a file: it cannot be had.
    blockWithFile(home->filePath(QStringLiteral("offline")));
    networkFolder(home->filePath(QStringLiteral("offline/share")));
    AppFolders::SetSaveFolders();
    EXPECT_EQ(recorder.headlines(), QStringList({kNoNetworkDir}));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Unable to Identify"));
    EXPECT_FALSE(AlgebraCompKestal::P().bSaveToNetwork);

    recorder.shown.clear();
    // The settings folder is still there and only the file is gone, so the headline is the one for
    // a missing file and not the one for missing folders.
    QFile::remove(resourcesPath(QStringLiteral("settings/YR7networksettings.txt")));
    AppFolders::SetSaveFolders();
    EXPECT_EQ(recorder.headlines(), QStringList({kSettingsMissing}));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Unable to Access"));

    recorder.shown.clear();
    writeResource(QStringLiteral("settings/YR7networksettings.txt"),
                  "<SaveInDirectory>!! not base64 !!</SaveInDirectory>");
    // The settings object is shared by all calls in a run. The root is cleared so that a folder
    // left from a step above cannot stand in for the one that fails to decode.
    AlgebraCompKestal::P().NetworkRootDir = {};
    AppFolders::SetNetworkDirectories();
    EXPECT_EQ(recorder.headlines(), QStringList({kNoNetworkDir})) << "an undecodable folder is no folder";
}

// The package ships its settings in settings-default; an administrator's file of the same
// name in the settings folder stands over the shipped one, and a missing one falls back.
TEST_F(SaveFolders, AnAdministratorsFileStandsOverTheShippedDefault) {
    QDir().mkpath(network());
    // The same form as networkFolder writes, built here by hand because the rows put it into
    // either of the two settings folders.
    const QString school = QStringLiteral("<SaveInDirectory>") + UF::EncWrapper(network()) +
                           QStringLiteral("</SaveInDirectory>");
    struct Case {
        const char* row;
        const char* shippedStandard; // nullptr: no such file
        const char* ownStandard;
        QString shippedNetwork; // empty: no such file
        QString ownNetwork;
        bool standard;
        bool toNetwork;
        QStringList headlines;
    };
    // In the second row the shipped files say False and Nil and the administrator's say True and
    // the school's folder, so the results must be true and true. The third row turns this round
    // for the network: a Nil of the administrator's is a real answer and must not fall through to
    // the shipped folder. Where both network files are missing there is one message, and the
    // missing standard save file adds none.
    const Case cases[] = {
        {"only the shipped defaults", "False", nullptr, school, {}, false, true, {}},
        {"the administrator's files over the defaults",
         "False",
         "True",
         QStringLiteral("<SaveInDirectory>Nil</SaveInDirectory>"),
         school,
         true,
         true,
         {}},
        {"the administrator's Nil over a shipped folder",
         "True",
         nullptr,
         school,
         QStringLiteral("<SaveInDirectory>Nil</SaveInDirectory>"),
         true,
         false,
         {}},
        {"neither file", nullptr, nullptr, {}, {}, true, false, {kSettingsMissing}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Everything that a row may write is removed first, as a row tells by leaving a file out
        // what the program has to fall back from.
        QDir(resourcesPath(QStringLiteral("settings-default"))).removeRecursively();
        QFile::remove(resourcesPath(QStringLiteral("settings/YR7StandardSave.txt")));
        QFile::remove(resourcesPath(QStringLiteral("settings/YR7networksettings.txt")));
        auto standardLine = [](const char* v) {
            return QByteArray("<bStandardSave>") + v + "</bStandardSave>\n";
        };
        if (c.shippedStandard)
            writeResource(QStringLiteral("settings-default/YR7StandardSave.txt"),
                          standardLine(c.shippedStandard));
        if (c.ownStandard)
            writeResource(QStringLiteral("settings/YR7StandardSave.txt"), standardLine(c.ownStandard));
        if (!c.shippedNetwork.isEmpty())
            writeResource(QStringLiteral("settings-default/YR7networksettings.txt"),
                          c.shippedNetwork.toUtf8());
        if (!c.ownNetwork.isEmpty())
            writeResource(QStringLiteral("settings/YR7networksettings.txt"), c.ownNetwork.toUtf8());
        recorder.shown.clear();
        auto& K = AlgebraCompKestal::P();
        // The root found for the row before would otherwise still be set when this row has no
        // network folder.
        K.NetworkRootDir = {};
        AppFolders::RetrieveBStandardSave();
        AppFolders::SetNetworkDirectories();
        EXPECT_EQ(K.bStandardSave, c.standard);
        EXPECT_EQ(K.bSaveToNetwork, c.toNetwork);
        EXPECT_EQ(recorder.headlines(), c.headlines);
    }
    // The settings folder itself is never filled from the defaults.
    EXPECT_FALSE(QFileInfo::exists(resourcesPath(QStringLiteral("settings/YR7networksettings.txt"))));
}

TEST_F(SaveFolders, ProbSaveScoresReportsAndSwitchesOff) {
    AppFolders::ProbSaveScores();
    EXPECT_EQ(recorder.headlines(), QStringList({kScoresHeadline}));
    EXPECT_FALSE(AlgebraCompKestal::P().bSaveScores);
    // The two arguments are two forms of one verb phrase and land in different sentences: the
    // first after the words unable to, the second after the word from. Both have to be given to
    // match.
    AppFolders::UnableAccessRootNetworkDir(QStringLiteral("write to"), QStringLiteral("writing to"));
    EXPECT_TRUE(recorder.shown.back().message.explanation.contains(QStringLiteral(
        "unable to write to supporting folders that were included in the initial installation.")));
    EXPECT_TRUE(
        recorder.shown.back().message.explanation.contains(QStringLiteral("from writing to them which")));
}

} // namespace

// A class on one class folder, each student a real uid of their own (the tests run as
// root): whoever signs in first, every student of the class saves into the network
// results folders, and a folder left without the class folder's permissions is named.
namespace {

// The number is also spelled out in the command expected further down, as --group 61710, so the
// two have to change together.
constexpr gid_t kClassGroup = 61710;
// Each student has a primary group of their own and belongs to the class group besides. A file
// made in an ordinary folder would thus carry the student's own group, and the class group comes
// in only through the folder.
const velquin::test::TestUser kAva{61711, 61711, {kClassGroup}};
const velquin::test::TestUser kBob{61712, 61712, {kClassGroup}};
const QString kUnprepared = QStringLiteral("Ask Your Administrator to Prepare the Class Folder.");

class ClassSignIn : public SaveFolders {
  protected:
    // Changing to another uid needs root, so for other users these tests are skipped and do not
    // fail. The shared temporary folder then gets mode 0755, as the students' processes must be
    // able to pass through it to reach the class folders inside.
    void SetUp() override {
        SaveFolders::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
        ::chmod(QFile::encodeName(share.path()).constData(), 0755);
    }
    // The folder belongs to root, so that no student owns it. Its mode is set by chmod and not
    // when it is made, because the umask would take bits off there and 01777 would not come out
    // whole.
    fw::FolderItem classFolder(const QString& name, mode_t mode, gid_t group) const {
        const QString path = share.filePath(name);
        QDir().mkpath(path);
        ::chown(QFile::encodeName(path).constData(), 0, group);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return fw::FolderItem(path);
    }
    // A sign-in's folder set-up as the user, then a scores line of theirs: the switches,
    // whether the line went in, and the messages shown.
    static QString signIn(const velquin::test::TestUser& user, const fw::FolderItem& root,
                          mode_t umask = 022) {
        // The sign-in runs in a process of its own under the student's uid. The switches it sets
        // stay in that process, so everything the test wants to know has to come back as text. A
        // umask of 022 takes the write permission of group and others off whatever is made, which
        // is the usual setting a shared folder has to cope with.
        const velquin::test::ChildRun run =
            velquin::test::RunAsUser(user, umask, std::chrono::seconds(20), [&root, &user] {
                velquin::test::RecordingPresenter seen;
                // The child's messages go to a recorder of its own, since one kept in the child
                // could not be read by the fixture afterwards.
                ChangePresentation1::SetMessagePresenter(&seen);
                AppFolders::EstablishNetworkDir(root);
                const auto& K = AlgebraCompKestal::P();
                QString out =
                    QStringLiteral("network %1 files %2").arg(K.bSaveToNetwork).arg(K.bSaveFilesToNetwork);
                // A line is written only when the switch claims that saving works, and the result
                // then shows whether the claim holds. The file name carries the uid, so each
                // student appends to a file of their own and none depends on another's file.
                if (K.bSaveToNetwork) {
                    fw::TextOutputStream line = fw::TextOutputStream::Append(
                        K.NetworkScoresDir.Child(QStringLiteral("yr7Class7BStudent%1.txt").arg(user.uid)));
                    line.WriteLine(QStringLiteral("a score"));
                    out += line.Close() ? QStringLiteral(" saved") : QStringLiteral(" refused");
                }
                // Each message starts with a bar between blanks. A test can therefore count the
                // bars to count the messages, and a result that ends in saved had none.
                for (const auto& s : seen.shown)
                    out += QStringLiteral(" | ") + s.message.message + QStringLiteral(" / ") +
                           s.message.title + QStringLiteral(" / ") + s.message.explanation;
                return out.toUtf8();
            });
        // A child that did not finish gives its reason in place of the result. The comparison then
        // fails and shows what went wrong instead of an empty text.
        return run.finished ? QString::fromUtf8(run.output) : QString::fromStdString(run.why);
    }
    velquin::test::TempDir share;
};

TEST_F(ClassSignIn, OnAPreparedClassFolderEveryStudentSavesWhoeverSignsInFirst) {
    struct Layout {
        const char* name;
        mode_t mode;
        gid_t group;
    };
    // These are the two shapes of a class folder. With 1777 anyone may add files, but the sticky
    // bit lets a file be removed only by its owner, the folder's owner or root. With 2770 only the
    // class group gets in, and the set-group bit gives new entries the group of the folder.
    const Layout layouts[] = {{"1777", 01777, 0}, {"2770 class group", 02770, kClassGroup}};
    const QString good = QStringLiteral("network 1 files 1 saved");
    for (const Layout& layout : layouts) {
        for (const bool avaFirst : {true, false}) {
            SCOPED_TRACE(std::string(layout.name) + (avaFirst ? ", Ava first" : ", Bob first"));
            // The name holds the mode in octal and the order, such as 1777-1 or 2770-0. Each
            // combination thus starts on a folder of its own that nobody has signed in to before.
            const fw::FolderItem root = classFolder(
                QStringLiteral("%1-%2").arg(layout.mode, 0, 8).arg(avaFirst), layout.mode, layout.group);
            // The administrator's step runs here as root, before any student signs in. The group
            // is read off the class folder itself, so one call suits both layouts.
            ASSERT_TRUE(
                AppFolders::PrepareClassFolder(root.Path(), AppFolders::ClassGroupOf(root.Path())).ok);
            const auto& first = avaFirst ? kAva : kBob;
            const auto& second = avaFirst ? kBob : kAva;
            EXPECT_EQ(signIn(first, root), good);
            EXPECT_EQ(signIn(second, root), good);
            // The first student comes back after the second has saved, to show that nothing the
            // second did shuts the first out.
            EXPECT_EQ(signIn(first, root), good);
        }
    }
}

// A student's program makes no folder in a class folder that is not the user's own: she
// is told to ask the administrator, with the command, and her work stays at home.
TEST_F(ClassSignIn, AStudentMakesNoFolderInAClassFolderNotHerOwnAndIsToldTheCommand) {
    // Neither folder is prepared. Both would let a student make the missing tree, so only the
    // program's own rule keeps her from it.
    const fw::FolderItem open = classFolder(QStringLiteral("fresh-open"), 01777, 0);
    const fw::FolderItem group = classFolder(QStringLiteral("fresh-group"), 02770, kClassGroup);
    const QString opens = signIn(kAva, open);
    EXPECT_EQ(opens, QStringLiteral("network 0 files 0 | ") + kUnprepared +
                         QStringLiteral(" / Save Results to Network Switched Off / The class folder \"") +
                         open.Path() + QStringLiteral("\" is not ready for the class: \"") + open.Path() +
                         QStringLiteral("/Year 7 Velquin\" is missing.  Only an administrator makes the "
                                        "class's folders, so that no student can remove or change another's "
                                        "work there.  Your work is kept on this computer, and it reaches the "
                                        "class folder once the folders are right.  Please ask your "
                                        "administrator to run the command:\n\nsudo velquin "
                                        "--prepare-class-folder '") +
                         open.Path() + QLatin1Char('\''));
    // The set-group folder of the class needs its group in the command, while the open one above
    // ends at the quoted folder. Leaving the group out here would have the administrator prepare
    // the folders for the wrong sharing.
    EXPECT_TRUE(signIn(kAva, group)
                    .endsWith(QStringLiteral("--prepare-class-folder '") + group.Path() +
                              QStringLiteral("' --group ") + QString::number(kClassGroup)));
    EXPECT_FALSE(QFileInfo::exists(open.Path() + QStringLiteral("/Year 7 Velquin")));
    EXPECT_FALSE(QFileInfo::exists(group.Path() + QStringLiteral("/Year 7 Velquin")));
}

// A whole class signs in at the same moment on a freshly prepared class folder, as at
// the first lesson: nobody makes a folder, so nobody finds one half made.
TEST_F(ClassSignIn, AWholeClassSigningInAtOnceOnAFreshlyPreparedClassFolderSavesToIt) {
    constexpr int kClass = 8;
    const struct {
        const char* name;
        mode_t mode;
        gid_t group;
    } layouts[] = {{"1777", 01777, 0}, {"2770 class group", 02770, kClassGroup}};
    // What is looked for depends on timing and may not show at the first try, so it is repeated,
    // each round on a class folder of its own.
    for (int round = 0; round < 3; ++round) {
        for (const auto& layout : layouts) {
            SCOPED_TRACE(std::string(layout.name) + ", round " + std::to_string(round));
            const fw::FolderItem root = classFolder(
                QStringLiteral("at-once-%1-%2").arg(layout.mode, 0, 8).arg(round), layout.mode, layout.group);
            ASSERT_TRUE(
                AppFolders::PrepareClassFolder(root.Path(), AppFolders::ClassGroupOf(root.Path())).ok);
            // The pipe serves as a starting gate. Every child waits to read from it, and closing
            // the last write end lets all of them go at the same moment.
            int go[2];
            ASSERT_EQ(::pipe(go), 0);
            std::vector<pid_t> students;
            for (int k = 0; k < kClass; ++k) {
                // The children get the uids 61750 to 61757, each with a primary group of the same
                // number, and share only the class group.
                const velquin::test::TestUser user{uid_t(61750 + k), gid_t(61750 + k), {kClassGroup}};
                const pid_t parent = ::getpid();
                const pid_t pid = ::fork();
                ASSERT_GE(pid, 0);
                // The child closes its copy of the write end before it reads. If it kept that
                // copy, the pipe would stay open and the child would wait for itself without end.
                // It leaves by _exit on each path, so that it does not go on to run the rest of
                // the tests as a second copy of the runner.
                if (pid == 0) {
                    ::close(go[1]);
                    ::umask(022);
                    if (!velquin::test::BecomeUserInChild(user, parent)) ::_exit(3);
                    velquin::test::RecordingPresenter seen;
                    ChangePresentation1::SetMessagePresenter(&seen);
                    char byte = 0;
                    // No byte is ever sent, so a result of 0, the end of the pipe, is the signal
                    // to start. Anything else is a failed read and ends the child with 3.
                    if (::read(go[0], &byte, 1) != 0) ::_exit(3); // released when the write end closes
                    AppFolders::EstablishNetworkDir(root);
                    const auto& K = AlgebraCompKestal::P();
                    ::_exit(K.bSaveToNetwork && K.bSaveFilesToNetwork && seen.shown.empty() ? 0 : 1);
                }
                // The parent closes both ends only after the last child has been started. Closing
                // the write end inside the loop would let the first children run ahead of the
                // others.
                students.push_back(pid);
            }
            ::close(go[0]);
            ::close(go[1]);
            int saving = 0;
            for (const pid_t pid : students) {
                int status = -1;
                ASSERT_EQ(::waitpid(pid, &status, 0), pid);
                // Only a normal exit with 0 counts as saving. A child that got a message exits
                // with 1, one that could not become its user with 3, and one ended by a signal has
                // no exit code at all.
                saving += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
            }
            EXPECT_EQ(saving, kClass) << "a student found a folder not yet shared";
        }
    }
}

TEST_F(ClassSignIn, FoldersAnEarlierVersionLeftAreUsedByNobodyUntilTheAdministratorTakesThemBack) {
    const fw::FolderItem root = classFolder(QStringLiteral("old"), 01777, 0);
    // As an earlier version left the tree: every folder 0755, Ava's, who came first.
    const QString year = root.Path() + QStringLiteral("/Year 7 Velquin");
    // The empty entry is the year folder itself. Parents stand before their children because mkdir
    // makes one level at a time. The six entries are the six folders that must be taken back
    // further down.
    for (const QString& relative : {QString(), QStringLiteral("/results"), QStringLiteral("/results/scores"),
                                    QStringLiteral("/results/exercises"), QStringLiteral("/files"),
                                    QStringLiteral("/files/revision")}) {
        const QByteArray path = QFile::encodeName(year + relative);
        ::mkdir(path.constData(), 0755);
        ::chmod(path.constData(), 0755);
        ::chown(path.constData(), kAva.uid, kAva.gid);
    }
    // Neither Bob nor Ava, whose they are, uses them: whoever owns a shared folder may
    // remove every file in it.
    for (const auto& user : {kBob, kAva}) {
        // Bob is turned away because the folders are another student's. Ava is turned away
        // although they are her own, so owning the tree gives no right to use it.
        const QString told = signIn(user, root);
        EXPECT_TRUE(told.startsWith(QStringLiteral("network 0 files 0 | ") + kUnprepared))
            << told.toStdString();
        // The account is checked in Bob's message alone, where it must be Ava's uid, 61711. To Ava
        // herself the folders are not another account's, so for her only the start of the text is
        // checked.
        EXPECT_TRUE(told.contains(QLatin1Char('"') + year +
                                  QStringLiteral("\" was made by another account (") +
                                  QString::number(kAva.uid) + QLatin1Char(')')) ||
                    user.uid == kAva.uid)
            << told.toStdString();
        EXPECT_EQ(told.count(QStringLiteral(" | ")), 1) << "one message for one cause";
    }
    // The administrator takes them back, and then both save.
    const AppFolders::PrepareOutcome taken = AppFolders::PrepareClassFolder(root.Path(), std::nullopt);
    ASSERT_TRUE(taken.ok) << taken.error.toStdString();
    EXPECT_EQ(taken.done.filter(QStringLiteral("took back ")).size(), 6)
        << taken.done.join('\n').toStdString();
    struct stat st {};
    ::stat(QFile::encodeName(year + QStringLiteral("/results/scores")).constData(), &st);
    EXPECT_EQ(st.st_mode & 07777, mode_t(01777));
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(signIn(kAva, root), QStringLiteral("network 1 files 1 saved"));
    EXPECT_EQ(signIn(kBob, root), QStringLiteral("network 1 files 1 saved"));
}

// Folders of the keeper's (root's) made without the class folder's permissions are the
// class's, but nobody else can write them: they are named, with the administrator's
// command that shapes the class's folders (and its group, for a class group's folder).
TEST_F(ClassSignIn, TheKeepersFoldersWithoutTheClassPermissionsAreNamedWithTheFix) {
    struct Case {
        const char* name;
        mode_t mode;
        gid_t group;
        const char* groupPart; // of the command, after the quoted folder
    };
    // In both rows root owns the class's folders but their mode is 0755, so others can read them
    // and cannot add a file. The rows differ only in the class folder above, and that alone
    // decides whether the command carries a group.
    const Case cases[] = {{"root-0755", 01777, 0, ""},
                          {"root-0755-group", 02770, kClassGroup, " --group 61710"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fw::FolderItem root = classFolder(QString::fromLatin1(c.name), c.mode, c.group);
        const QString year = root.Path() + QStringLiteral("/Year 7 Velquin");
        for (const QString& relative :
             {QString(), QStringLiteral("/results"), QStringLiteral("/results/scores"),
              QStringLiteral("/results/exercises"), QStringLiteral("/files"),
              QStringLiteral("/files/revision")}) {
            const QByteArray path = QFile::encodeName(year + relative);
            ::mkdir(path.constData(), 0755);
            ::chmod(path.constData(), 0755);
        }
        // The headline is not the one for an unprepared class folder: the folders are there and
        // have the right owner, and only their permissions are wrong.
        const QString bob = signIn(kBob, root);
        EXPECT_TRUE(
            bob.startsWith(QStringLiteral("network 0 files 1 | Network Folder Permissions Need Fixing. / "
                                          "Save Results to Network Switched Off / ")))
            << bob.toStdString();
        EXPECT_TRUE(bob.contains(QStringLiteral("/results/scores\"")));
        // The command named is the one that fixes them, never a chmod that leaves them
        // without the sticky bit or in the wrong group.
        const QString command = AppFolders::PrepareCommandFor(root.Path());
        // For the folder in group 61710 the command ends in --group 61710, and for the one in
        // group 0 it ends at the closing quote. Bob's message has to end with exactly this text,
        // so that he can hand it on as it is.
        EXPECT_EQ(command, QStringLiteral("sudo velquin --prepare-class-folder '") + root.Path() +
                               QLatin1Char('\'') + QLatin1String(c.groupPart));
        EXPECT_TRUE(bob.endsWith(command)) << bob.toStdString();
        EXPECT_FALSE(bob.contains(QStringLiteral("chmod"))) << bob.toStdString();
        // The same call that makes missing folders also has to reshape those already there. Bob's
        // next sign-in shows that it did.
        ASSERT_TRUE(AppFolders::PrepareClassFolder(root.Path(), AppFolders::ClassGroupOf(root.Path())).ok);
        EXPECT_EQ(signIn(kBob, root), QStringLiteral("network 1 files 1 saved"));
    }
}

TEST_F(ClassSignIn, AClassmatesLinkAtAFoldersNameIsNoFolderOfTheClass) {
    const fw::FolderItem root = classFolder(QStringLiteral("linked"), 01777, 0);
    // Bob's folder is open to everyone with 0777. If the program followed the link, Ava's folders
    // could really be made there and the last check would find them. A closed folder would hide
    // that mistake behind a failed write.
    velquin::test::TempDir bobsOwn;
    ::chown(QFile::encodeName(bobsOwn.path()).constData(), kBob.uid, kBob.gid);
    ::chmod(QFile::encodeName(bobsOwn.path()).constData(), 0777);
    // The link is made by Bob's own process, so that it belongs to him as a classmate's would. The
    // 01777 of the class folder allows him to add it, as the year folder's name is still free.
    const velquin::test::ChildRun planted =
        velquin::test::RunAsUser(kBob, 022, std::chrono::seconds(10), [&] {
            return QByteArray::number(
                ::symlink(QFile::encodeName(bobsOwn.path()).constData(),
                          QFile::encodeName(root.Path() + QStringLiteral("/Year 7 Velquin")).constData()));
        });
    // The output is the return value of symlink as text, 0 when it worked. Without the link in
    // place the rest would only repeat the test of a missing folder.
    ASSERT_EQ(planted.output, "0");
    const QString ava = signIn(kAva, root);
    EXPECT_TRUE(ava.startsWith(QStringLiteral("network 0 files 0 | ") + kUnprepared)) << ava.toStdString();
    EXPECT_TRUE(QDir(bobsOwn.path()).isEmpty()) << "nothing of Ava's goes where Bob's link points";
}

} // namespace
