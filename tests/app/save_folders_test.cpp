// The results folders of a session and the saving switches, with the messages of every
// folder that cannot be had. A folder is made impossible by a plain file in its place.
#include "AlgebraCompKestal.h"
#include "MLMarkup.h"
#include "SaveFolders.h"
#include "ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using velquin::test::ShellFixture;

namespace {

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
    void SetUp() override {
        ShellFixture::SetUp();
        auto& K = AlgebraCompKestal::P();
        K.bSaveScores = true;
        K.bSaveQandA = true;
    }
    void standardSave(const char* value) const {
        writeResource(QStringLiteral("settings/YR7StandardSave.txt"),
                      QByteArray("<bStandardSave>") + value + "</bStandardSave>\r\n");
    }
    void networkFolder(const QString& path) const {
        const QString value = path.isEmpty() ? QStringLiteral("Nil") : UF::EncWrapper(path);
        writeResource(QStringLiteral("settings/YR7networksettings.txt"),
                      ObjectsModule::MLInp(QStringLiteral("SaveInDirectory"), value).toUtf8() + "\r\n");
    }
    QString network(const QString& relative = {}) const {
        const QString base = home->filePath(QStringLiteral("school"));
        return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
    }
};

TEST_F(SaveFolders, StandardSaveMakesTheUserResultsFolders) {
    standardSave("True");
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
    networkFolder(QString());
    blockWithFile(configPath(QStringLiteral("org.velquin")));
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(recorder.headlines(), QStringList({kScoresHeadline, kExercisesHeadline}));
    EXPECT_EQ(recorder.titles(), QStringList({QStringLiteral("Save Scores Switched Off"),
                                              QStringLiteral("Save Q & A Switched Off")}));
    EXPECT_EQ(recorder.shown[0].message.explanation,
              QStringLiteral(
                  "Your standard user results - scores folder was not established for this session.  As a "
                  "result, Save Scores will be switched off for this session."));
    EXPECT_FALSE(K.bSaveScores);
    EXPECT_FALSE(K.bSaveQandA);
    EXPECT_TRUE(K.UserScoresDir.IsNull());
}

TEST_F(SaveFolders, BlockedScoresFolderSwitchesOnlyScoresOff) {
    networkFolder(QString());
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
    const Case cases[] = {
        {"no file means the standard save", nullptr, true},
        {"True in capitals", "<bStandardSave>TRUE</bStandardSave>", true},
        {"False", "<bStandardSave>False</bStandardSave>", false},
        {"anything else", "<bStandardSave>yes</bStandardSave>", false},
        {"no pair at all", "<Other>True</Other>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QFile::remove(resourcesPath(QStringLiteral("settings/YR7StandardSave.txt")));
        if (c.content) writeResource(QStringLiteral("settings/YR7StandardSave.txt"), c.content);
        AppFolders::RetrieveBStandardSave();
        EXPECT_EQ(AlgebraCompKestal::P().bStandardSave, c.standard);
    }
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(SaveFolders, NetworkOnlyWithoutANetworkFolderSwitchesSavingOff) {
    standardSave("False");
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
    QDir().mkpath(network());
    networkFolder(network());
    AppFolders::SetSaveFolders();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_TRUE(recorder.shown.empty()) << recorder.headlines().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(K.bSaveToNetwork);
    EXPECT_TRUE(K.bSaveFilesToNetwork);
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
    EXPECT_EQ(K.UserScoresDir.Path(), K.NetworkScoresDir.Path());
    EXPECT_EQ(K.UserExerDir.Path(), K.NetworkExerDir.Path());
    EXPECT_EQ(K.UserResultsDir.Path(), K.NetworkResultsDir.Path());
    EXPECT_TRUE(K.bSaveScores);
}

TEST_F(SaveFolders, RemovedNetworkFolderIsReportedNotMadeAgain) {
    // An unmounted share: its folder must not reappear on the local disk.
    networkFolder(network());
    ASSERT_FALSE(QFileInfo::exists(network()));
    AppFolders::SetSaveFolders();
    EXPECT_EQ(recorder.headlines(), QStringList({kNoNetworkDir}));
    EXPECT_FALSE(QFileInfo::exists(network()));
    EXPECT_FALSE(AlgebraCompKestal::P().bSaveToNetwork);
}

TEST_F(SaveFolders, BlockedFilesFolderSwitchesOnlyNetworkFilesOff) {
    QDir().mkpath(network());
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
    QFile::remove(resourcesPath(QStringLiteral("settings/YR7networksettings.txt")));
    AppFolders::SetSaveFolders();
    EXPECT_EQ(recorder.headlines(), QStringList({kSettingsMissing}));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Unable to Access"));

    recorder.shown.clear();
    writeResource(QStringLiteral("settings/YR7networksettings.txt"),
                  "<SaveInDirectory>!! not base64 !!</SaveInDirectory>");
    AlgebraCompKestal::P().NetworkRootDir = {};
    AppFolders::SetNetworkDirectories();
    EXPECT_EQ(recorder.headlines(), QStringList({kNoNetworkDir})) << "an undecodable folder is no folder";
}

// The package ships its settings in settings-default; an administrator's file of the same
// name in the settings folder stands over the shipped one, and a missing one falls back.
TEST_F(SaveFolders, AnAdministratorsFileStandsOverTheShippedDefault) {
    QDir().mkpath(network());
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
    AppFolders::UnableAccessRootNetworkDir(QStringLiteral("write to"), QStringLiteral("writing to"));
    EXPECT_TRUE(recorder.shown.back().message.explanation.contains(QStringLiteral(
        "unable to write to supporting folders that were included in the initial installation.")));
    EXPECT_TRUE(
        recorder.shown.back().message.explanation.contains(QStringLiteral("from writing to them which")));
}

} // namespace
