// The scores file: the score line's fields, the readers' rules and SaveScore's local
// and network writes with their failures.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "MLMarkup.h"
#include "PasswordHash.h"
#include "PeriodEnd.h"
#include "ResultsFixture.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "SpecialFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <chrono>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velquin::test;

namespace {

const QString kLocal = QStringLiteral("user/results/scores/yr7Class7BStudentSmith_Anna.txt");
const QString kNetwork =
    QStringLiteral("share/Year 7 Velquin/results/scores/yr7Class7BStudentSmith_Anna.txt");

TEST(ScoreLineText, SixFieldsWithTheNameKeepingItsCommas) {
    Results::ScoreLine line{
        QStringLiteral("QWHO3"), 8, 10, 312, 3849000000.0, QStringLiteral("3.  Addition, a, b")};
    const QString text = Results::ScoreLineText(line);
    EXPECT_EQ(text, QStringLiteral("QWHO3,8,10,312,3849000000,3.  Addition, a, b"));
    const auto back = Results::ParseScoreLine(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, line);
}

TEST(ParseScoreLine, Table) {
    struct Row {
        const char* name;
        const char* text;
        bool ok;
        int correct;
        int answered;
        const char* exercise;
    };
    const Row rows[] = {
        {"plain", "QA,1,2,3,4,Name", true, 1, 2, "Name"},
        {"name with commas", "QA,1,2,3,4,a,b,,c", true, 1, 2, "a,b,,c"},
        {"empty name", "QA,1,2,3,4,", true, 1, 2, ""},
        {"five fields", "QA,1,2,3,4", false, 0, 0, ""},
        {"empty", "", false, 0, 0, ""},
        {"junk numbers read as 0", "QA,x,y,3,4,N", true, 0, 0, "N"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto line = Results::ParseScoreLine(QString::fromUtf8(r.text));
        ASSERT_EQ(line.has_value(), r.ok);
        if (!r.ok) continue;
        EXPECT_EQ(line->correct, r.correct);
        EXPECT_EQ(line->answered, r.answered);
        EXPECT_EQ(line->name, QString::fromUtf8(r.exercise));
    }
}

TEST(ReadScoresText, LastPasswordCountsAndOnlyTheTagMarksAPasswordLine) {
    const QString text =
        UF::EncWrapper(QStringLiteral("QA,1,1,5,9,Password practice")) + "\r\n" +
        UF::EncWrapper(ObjectsModule::MLInp(QStringLiteral("Password"), QStringLiteral("first"))) + "\n" +
        QStringLiteral("%%% not base64 %%%") + "\r" +
        UF::EncWrapper(ObjectsModule::MLInp(QStringLiteral("password"), QStringLiteral("second"))) + "\r\n";
    const Results::ScoresFileContents c = Results::ReadScoresText(text);
    ASSERT_EQ(c.scores.size(), 1);
    EXPECT_EQ(c.scores[0].name, QStringLiteral("Password practice"));
    EXPECT_TRUE(c.hasPassword);
    EXPECT_EQ(c.password, QStringLiteral("second"));
    EXPECT_EQ(c.unreadableLines, 1);
}

class SaveScoreTest : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        MakeInteractiveSet(10);
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 11;
        K.Count = 8;
        K.TimeTaken = fw::Date::FromTotalSeconds(312);
    }
};

TEST_F(SaveScoreTest, FinishedSetAppendsOneLineAndCopiesTheWholeFileToTheNetworkTheFirstTime) {
    dir->writeScoresFile(QStringLiteral("Smith_Anna"),
                         {ObjectsModule::MLInp(QStringLiteral("Password"), QStringLiteral("$argon2id$x")),
                          QStringLiteral("QA,1,2,3,4,Earlier")});
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(K.Count, 8);
    EXPECT_EQ(K.iLoop, 11);
    const QStringList local = dir->scoresLines(kLocal);
    ASSERT_EQ(local.size(), 3);
    const auto line = Results::ParseScoreLine(local[2]);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->code, QStringLiteral("QWHO3"));
    EXPECT_EQ(line->correct, 8);
    EXPECT_EQ(line->answered, 10);
    EXPECT_EQ(line->seconds, 312);
    EXPECT_GT(line->savedAt, 3.0e9);
    EXPECT_EQ(line->name, QStringLiteral("3.  Addition, and more"));
    EXPECT_EQ(dir->readFile(kNetwork), dir->readFile(kLocal));
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Save Scores Success.")});
    EXPECT_TRUE(dir->readFile(kLocal).endsWith("\r\n"));

    // The next save appends one line to both, without a message.
    messages.shown.clear();
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    EXPECT_EQ(dir->scoresLines(kLocal).size(), 4);
    EXPECT_EQ(dir->readFile(kNetwork), dir->readFile(kLocal));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SaveScoreTest, ResumedSetWritesThisWorkingPeriodAndReturnsTheTotals) {
    auto& K = AlgebraCompKestal::P();
    K.iCompleted = 4;
    K.gCount = 3;
    K.Count = 5;
    K.iLoop = 11;
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    const auto line = Results::ParseScoreLine(dir->scoresLines(kLocal).last());
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->correct, 5);
    EXPECT_EQ(line->answered, 6);
    EXPECT_EQ(K.Count, 8);
    EXPECT_EQ(K.iLoop, 11);
}

TEST_F(SaveScoreTest, SaveScoresOffWritesNothingButCountStillGainsTheEarlierAnswers) {
    auto& K = AlgebraCompKestal::P();
    K.bSaveScores = false;
    K.gCount = 2;
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    EXPECT_FALSE(QFile::exists(dir->filePath(kLocal)));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(K.Count, 10);
}

TEST_F(SaveScoreTest, NonStandardArrangementWritesOneFileWithoutTheNetworkMessage) {
    auto& K = AlgebraCompKestal::P();
    K.bStandardSave = false;
    K.UserScoresDir = K.NetworkScoresDir;
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    EXPECT_EQ(dir->scoresLines(kNetwork).size(), 1);
    EXPECT_FALSE(QFile::exists(dir->filePath(kLocal)));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SaveScoreTest, ANetworkFolderThatDisappearsIsPassedOverQuietlyAndTriedAgainLater) {
    QDir(dir->filePath(QStringLiteral("share"))).removeRecursively();
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    EXPECT_EQ(dir->scoresLines(kLocal).size(), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(AlgebraCompKestal::P().bSaveToNetwork);
}

TEST_F(SaveScoreTest, AnUnwritableNetworkFileSwitchesNetworkSavingOffWithTheNote) {
    // The student's own network copy, which she may not write: it cannot be appended to.
    // Permission bits do not stop root, so under root the saves run as the user nobody,
    // whose file it then is.
    const QString network = dir->filePath(kNetwork);
    dir->writeFile(kNetwork, UF::EncWrapper("QA,1,2,3,4,Earlier").toLatin1() + "\r\n");
    const bool asNobody = ::geteuid() == 0;
    if (asNobody) {
        if (!CanRunUnprivileged()) GTEST_SKIP() << "cannot act as the user nobody";
        OpenFoldersToAll(dir->path());
        ASSERT_EQ(::chown(QFile::encodeName(network).constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(network).constData(), 0444), 0);
    const auto saves = [this] {
        QStringList told;
        ChangePresentation1::SaveScore();
        Results::FinishWritesBehind();
        told << QString::number(dir->scoresLines(kLocal).size());
        for (const Shown& s : messages.shown)
            told << s.m.message << s.m.title << s.m.explanation;
        told << (AlgebraCompKestal::P().bSaveToNetwork ? QStringLiteral("on") : QStringLiteral("off"));
        // The next line goes to the user scores folder only, without a message.
        messages.shown.clear();
        ChangePresentation1::SaveScore();
        Results::FinishWritesBehind();
        told << QString::number(dir->scoresLines(kLocal).size()) << QString::number(messages.shown.size());
        return told.join(QLatin1Char('\n')).toUtf8();
    };
    QByteArray output;
    if (asNobody) {
        const ChildRun run = RunInChild(std::chrono::seconds(30), true, saves);
        ASSERT_TRUE(run.finished) << run.why;
        output = run.output;
    } else {
        output = saves();
    }
    const QStringList told = QString::fromUtf8(output).split(QLatin1Char('\n'));
    ASSERT_EQ(told.size(), 7) << output.toStdString();
    EXPECT_EQ(told[0], QStringLiteral("1"));
    EXPECT_EQ(told[1], QStringLiteral("No Network Write Access Available."));
    EXPECT_EQ(told[2], QStringLiteral("Network Save Scores Halted"));
    EXPECT_TRUE(told[3].endsWith(QStringLiteral(
        "  However, your score results have been successfully saved in the standard user scores "
        "folder.")));
    EXPECT_EQ(told[4], QStringLiteral("off"));
    EXPECT_EQ(told[5], QStringLiteral("2"));
    EXPECT_EQ(told[6], QStringLiteral("0"));
}

TEST_F(SaveScoreTest, SomethingNotHersAtTheNetworkNameIsPassedOverAndNetworkSavingStaysOn) {
    // A folder at the network file's name: the sign-in told her (CheckClassFolderNames);
    // each save keeps her line at home without a word, for the day the name is hers.
    QDir().mkpath(dir->filePath(kNetwork));
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    EXPECT_EQ(dir->scoresLines(kLocal).size(), 1);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.headlines().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(AlgebraCompKestal::P().bSaveToNetwork);
    EXPECT_TRUE(QFileInfo(dir->filePath(kNetwork)).isDir());
}

TEST_F(SaveScoreTest, AnUnwritableResultsFolderSwitchesSaveScoresOffAndKeepsTheCounters) {
    dir->blockFolder(QStringLiteral("user/results/scores"));
    auto& K = AlgebraCompKestal::P();
    K.gCount = 1;
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    EXPECT_EQ(messages.headlines(),
              QStringList{QStringLiteral("Problem Establishing User Results - Scores Folder.")});
    EXPECT_FALSE(K.bSaveScores);
    EXPECT_EQ(K.Count, 9);
    EXPECT_EQ(K.iLoop, 11);
    EXPECT_FALSE(QFile::exists(dir->filePath(kNetwork))) << "no network copy without a local line";
}

TEST_F(SaveScoreTest, AScoresFileThatCannotBeWrittenIsReportedAsNoWriteAccess) {
    QDir().mkpath(dir->filePath(kLocal)); // a folder in the file's place
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].m.message, QStringLiteral("No Write Access Available."));
    EXPECT_EQ(messages.shown[0].m.title, QStringLiteral("Save Scores Switched Off"));
    EXPECT_TRUE(messages.shown[0].m.explanation.startsWith(
        QStringLiteral("You don't have permission to save scores to the standard user scores folder")));
    EXPECT_FALSE(AlgebraCompKestal::P().bSaveScores);
}

TEST_F(SaveScoreTest, AMissingTimeIsAnUnexpectedErrorThatWritesNothing) {
    auto& K = AlgebraCompKestal::P();
    K.TimeTaken.reset();
    K.iCompleted = 2;
    K.gCount = 1;
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Unexpected Error Saving Scores")});
    EXPECT_FALSE(QFile::exists(dir->filePath(kLocal)));
    EXPECT_EQ(K.Count, 9);
    EXPECT_EQ(K.iLoop, 11);
}

TEST_F(SaveScoreTest, NamesThatAreNotCheckedNeverBecomeAFileName) {
    auto& K = AlgebraCompKestal::P();
    for (const QString& bad :
         {QStringLiteral("../x_y"), QStringLiteral("Smith_An/na"), QStringLiteral("NoUnderscore")}) {
        SCOPED_TRACE(bad.toStdString());
        messages.shown.clear();
        K.gStudentName = bad;
        ChangePresentation1::SaveScore();
        Results::FinishWritesBehind();
        EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Unexpected Error Saving Scores")});
    }
    EXPECT_TRUE(QDir(dir->filePath(QStringLiteral("user/results/scores"))).isEmpty());
    EXPECT_TRUE(QDir(dir->filePath(QStringLiteral("user/results"))).entryList(QDir::Files).isEmpty());
}

TEST(PasswordHash, HashesVerifyWithCaseKeptAndNothingElseVerifies) {
    const auto hash = PasswordHash::Hash(QStringLiteral("Secret7"));
    ASSERT_TRUE(hash.has_value());
    EXPECT_TRUE(PasswordHash::IsHash(*hash));
    EXPECT_FALSE(hash->contains(QStringLiteral("Secret7")));
    EXPECT_TRUE(PasswordHash::Verify(*hash, QStringLiteral("Secret7")));
    EXPECT_FALSE(PasswordHash::Verify(*hash, QStringLiteral("secret7")));
    EXPECT_FALSE(PasswordHash::Verify(QStringLiteral("Secret7"), QStringLiteral("Secret7"))) << "clear text";
    EXPECT_FALSE(PasswordHash::Verify(QString(), QString()));
    const auto line = PasswordHash::PasswordLineText(QStringLiteral("Secret7"));
    ASSERT_TRUE(line.has_value());
    EXPECT_TRUE(PasswordHash::IsPasswordLine(*line));
    EXPECT_FALSE(PasswordHash::IsPasswordLine(QStringLiteral("QA,1,1,1,1,Password practice")));
}

TEST(PasswordHash, OnlyTheProgramsOwnCostsAreAcceptedSoAnEditedHashCannotStallSignIn) {
    const auto own = PasswordHash::Hash(QStringLiteral("Secret7"));
    ASSERT_TRUE(own.has_value());
    ASSERT_TRUE(own->contains(QStringLiteral("m=65536,")) && own->contains(QStringLiteral("t=2,")))
        << own->toStdString();
    char weak[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(weak, "Secret7", 7, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN),
              0);
    QString costly = *own;
    costly.replace(QStringLiteral("m=65536,"), QStringLiteral("m=2097152,"));
    QString slow = *own;
    slow.replace(QStringLiteral("t=2,"), QStringLiteral("t=4000,"));
    struct Row {
        const char* name;
        QString stored;
    };
    const Row rows[] = {
        {"2 GiB of memory", costly},
        {"4000 passes", slow},
        {"weaker costs than the program's own", QString::fromLatin1(weak)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(PasswordHash::IsHash(row.stored));
        EXPECT_FALSE(PasswordHash::Verify(row.stored, QStringLiteral("Secret7")));
    }
}

TEST_F(SaveScoreTest, AStudentOnSeveralComputersAtOnceLosesNoLineOfTheNetworkCopy) {
    // Each round starts without a network copy, and every computer saves at the same
    // moment: all of them find the copy missing and make it at once.
    constexpr int kComputers = 8;
    constexpr int kSaves = 3;
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(dir->filePath(kNetwork));
        for (int c = 0; c < kComputers; ++c)
            QDir().mkpath(dir->filePath(QStringLiteral("computer%1/%2").arg(c).arg(round)));
        int ready[2], go[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        QVector<pid_t> computers;
        for (int c = 0; c < kComputers; ++c) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                auto& K = AlgebraCompKestal::P();
                K.UserScoresDir =
                    fw::FolderItem(dir->filePath(QStringLiteral("computer%1/%2").arg(c).arg(round)));
                char byte = 'r';
                if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
                if (::read(go[0], &byte, 1) != 0) ::_exit(2); // released when the write end closes
                for (int k = 0; k < kSaves; ++k) {
                    K.SubTopicHeading = QStringLiteral("computer %1 save %2").arg(c).arg(k);
                    ChangePresentation1::SaveScore();
                    Results::FinishWritesBehind();
                }
                ::_exit(K.bSaveToNetwork && K.bSaveScores ? 0 : 1);
            }
            computers << pid;
        }
        ::close(go[0]);
        ::close(ready[1]);
        char byte = 0;
        for (int c = 0; c < kComputers; ++c)
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(go[1]);
        ::close(ready[0]);
        for (pid_t pid : computers) {
            int status = -1;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
        }
        QMap<QString, int> seen;
        for (const QString& text : dir->scoresLines(kNetwork)) {
            const auto line = Results::ParseScoreLine(text);
            ASSERT_TRUE(line.has_value()) << text.toStdString();
            ++seen[line->name];
        }
        for (int c = 0; c < kComputers; ++c)
            for (int k = 0; k < kSaves; ++k)
                EXPECT_EQ(seen.value(QStringLiteral("computer %1 save %2").arg(c).arg(k)), 1)
                    << c << " " << k;
        EXPECT_EQ(seen.size(), kComputers * kSaves);
        // Nothing half-made is left beside it.
        EXPECT_EQ(QDir(dir->networkScoresPath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// The network copy catches up with the local file at every save: a line whose copy was
// cut off (the program killed between its two writes, a share gone for a moment) reaches
// the teacher with the next one, once, and the lines only the copy holds stay as they are.
TEST_F(SaveScoreTest, TheNetworkCopyTakesEveryLocalLineItLacksOnce) {
    const QString password = ObjectsModule::MLInp(QStringLiteral("Password"), QStringLiteral("$argon2id$x"));
    const QString a = QStringLiteral("QA,1,2,3,3800000001,Earlier");
    const QString b = QStringLiteral("QB,2,2,3,3800000002,Cut off");
    const QString other = QStringLiteral("QC,1,1,3,3800000003,Another computer");
    struct Row {
        const char* name;
        QStringList local, copy;
        QStringList copyAfter; // without the line saved now, which comes last
    };
    const Row rows[] = {
        {"the last line's copy cut off", {password, a, b}, {password, a}, {password, a, b}},
        {"the copy holds every line", {password, a, b}, {password, a, b}, {password, a, b}},
        {"a line held twice", {a, a, b}, {a, b}, {a, b, a}},
        {"another computer's line", {a, b}, {a, other}, {a, other, b}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        dir->writeScoresFile(QStringLiteral("Smith_Anna"), r.local);
        QByteArray copy;
        for (const QString& t : r.copy)
            copy += UF::EncWrapper(t).toLatin1() + "\r\n";
        dir->writeFile(kNetwork, copy);
        messages.shown.clear();
        ChangePresentation1::SaveScore();
        Results::FinishWritesBehind();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.headlines().join(QLatin1Char('|')).toStdString();
        QStringList after = dir->scoresLines(kNetwork);
        ASSERT_FALSE(after.isEmpty());
        EXPECT_EQ(after.takeLast(), dir->scoresLines(kLocal).last());
        EXPECT_EQ(after, r.copyAfter);
    }
}

// Two programs of one student on one home (two computers, or the program started twice)
// save at once: the network copy takes each line of their one local file exactly once.
TEST_F(SaveScoreTest, TwoProgramsOfOneHomeCopyEachLineOnce) {
    dir->writeScoresFile(QStringLiteral("Smith_Anna"), {QStringLiteral("QA,1,2,3,3800000001,Earlier")});
    dir->writeFile(kNetwork,
                   UF::EncWrapper(QStringLiteral("QA,1,2,3,3800000001,Earlier")).toLatin1() + "\r\n");
    constexpr int kPrograms = 2;
    constexpr int kSaves = 25;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    QVector<pid_t> programs;
    for (int p = 0; p < kPrograms; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(go[1]);
            char byte = 0;
            if (::read(go[0], &byte, 1) != 0) ::_exit(2); // released when the write end closes
            auto& K = AlgebraCompKestal::P();
            for (int k = 0; k < kSaves; ++k) {
                K.SubTopicHeading = QStringLiteral("program %1 save %2").arg(p).arg(k);
                ChangePresentation1::SaveScore();
                Results::FinishWritesBehind();
            }
            ::_exit(K.bSaveToNetwork && K.bSaveScores ? 0 : 1);
        }
        programs << pid;
    }
    ::close(go[0]);
    ::close(go[1]);
    for (pid_t pid : programs) {
        int status = -1;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    QStringList local = dir->scoresLines(kLocal);
    QStringList copy = dir->scoresLines(kNetwork);
    EXPECT_EQ(local.size(), 1 + kPrograms * kSaves);
    local.sort();
    copy.sort();
    EXPECT_EQ(copy, local);
}

// A first network copy killed half-way leaves its hidden file in the network scores
// folder. The next score save that writes there removes it once it is old and no copy
// holds it, whether it makes the first copy, appends to the copy, or (under the
// non-standard arrangement) appends to the one scores file in that folder; a young one,
// one still held, and every other file stay.
TEST_F(SaveScoreTest, AScoreSaveRemovesWhatAKilledFirstCopyLeftInTheNetworkFolder) {
    struct Row {
        const char* name;
        bool standard;
        bool copyExists;
    };
    const Row rows[] = {
        {"first copy", true, false},
        {"append to the copy", true, true},
        {"non-standard arrangement", false, true},
    };
    const QString folder = dir->networkScoresPath();
    auto aged = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // The local file holds only what this row saves, so the copy takes just that line.
        QFile::remove(dir->filePath(kLocal));
        auto& K = AlgebraCompKestal::P();
        K.bStandardSave = row.standard;
        K.UserScoresDir = row.standard ? dir->userScores() : K.NetworkScoresDir;
        if (row.copyExists)
            dir->writeFile(kNetwork, UF::EncWrapper("QA,1,2,3,4,Earlier").toLatin1() + "\r\n");
        const QString killed = fw::NewTempFileName();
        const QStringList kept = {
            fw::NewTempFileName(), fw::NewTempFileName(), QStringLiteral(".velquin-print-old.tmp"),
            QStringLiteral(".velquin-save-old.txt"), QStringLiteral("yr7Class7AStudentLee_Kim.txt")};
        const QStringList leftovers = QStringList(kept) << killed;
        for (const QString& name : leftovers) {
            dir->writeFile(QStringLiteral("share/Year 7 Velquin/results/scores/") + name, "half a copy");
            if (name != kept[0]) aged(folder + QLatin1Char('/') + name); // kept[0] is young
        }
        QFile held(folder + QLatin1Char('/') + kept[1]);
        ASSERT_TRUE(held.open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

        messages.shown.clear();
        ChangePresentation1::SaveScore();
        Results::FinishWritesBehind();
        EXPECT_TRUE(K.bSaveScores && K.bSaveToNetwork);
        EXPECT_EQ(dir->scoresLines(kNetwork).size(), row.copyExists ? 2 : 1);
        QStringList expected = kept;
        expected << QFileInfo(kNetwork).fileName();
        expected.sort();
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        EXPECT_EQ(left, expected);
    }
}

} // namespace

namespace {

// The scores file, its network copy and its mode after one append of `text` to a scores
// file that starts as `start` (nothing: missing) with `mode`; the network copy missing
// before, so the first copy is made from the local file.
struct AfterAppend {
    QByteArray local, network;
    mode_t mode = 0;
    qint64 sizeSeen = -1; // the length the settle's append saw at its open
    bool opened = true;
};

AfterAppend appendOnce(const TempResultsDir& dir, const std::optional<QByteArray>& start, mode_t mode,
                       bool own, const QString& text) {
    const QString local = dir.filePath(kLocal);
    QFile::remove(local);
    QFile::remove(dir.filePath(kNetwork));
    if (start) {
        QFile f(local);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*start);
        f.close();
        ::chmod(QFile::encodeName(local).constData(), mode);
    }
    AfterAppend out;
    if (own) {
        ChangePresentation1::OwnScoresAppend append(fw::FolderItem{local});
        out.opened = append.IsOpen();
        out.sizeSeen = append.Size();
        EXPECT_TRUE(append.Append(text));
        // The copy follows as the sign-in brings it up.
        ChangePresentation1::CatchUpNetworkCopy(fw::FolderItem{local},
                                                AlgebraCompKestal::P().NetworkScoresDir);
    } else {
        EXPECT_TRUE(ChangePresentation1::AppendScoreLineText(Results::AwaitHomeSettled(), text));
        Results::FinishWritesBehind();
    }
    out.local = dir.readFile(kLocal);
    out.network = dir.readFile(kNetwork);
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(local).constData(), &st), 0);
    out.mode = st.st_mode & 07777;
    return out;
}

} // namespace

// The sign-in's own append of a kept line writes the scores file byte for byte as the
// shared append does (the line end, the line end put after a line cut short, the first
// network copy) and keeps the rules of a folder that classmates may write: no write bit
// of others on a file it makes, none left on the student's older file.
TEST_F(SaveScoreTest, TheSignInsOwnAppendWritesWhatTheSharedAppendWrites) {
    const QByteArray earlier = (UF::EncWrapper(QStringLiteral("QA,1,2,3,4,Earlier")) + "\r\n").toUtf8();
    struct Case {
        const char* what;
        std::optional<QByteArray> start;
        mode_t fileMode;
        mode_t folderMode;
    };
    const Case cases[] = {
        {"a missing file", std::nullopt, 0600, 0755},
        {"an empty file", QByteArray(), 0644, 0755},
        {"a file of whole lines", earlier, 0644, 0755},
        {"a file cut short in its last line", earlier + "UUEsMSwy", 0600, 0755},
        {"a missing file in a folder others may write", std::nullopt, 0600, 0777},
        {"an old file others may write, in such a folder", earlier, 0666, 0777},
    };
    const QString text = QStringLiteral("QWHO3,8,10,312,3900000000,3.  Addition, and more");
    const QString folder = dir->userScores().Path();
    const mode_t oldMask = ::umask(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(QFile::encodeName(folder).constData(), c.folderMode);
        const AfterAppend shared = appendOnce(*dir, c.start, c.fileMode, false, text);
        const AfterAppend own = appendOnce(*dir, c.start, c.fileMode, true, text);
        EXPECT_TRUE(own.opened);
        EXPECT_EQ(own.sizeSeen, c.start ? c.start->size() : 0);
        EXPECT_EQ(own.local, shared.local);
        EXPECT_TRUE(own.local.endsWith((UF::EncWrapper(text) + "\r\n").toUtf8()));
        EXPECT_EQ(own.network, shared.network);
        EXPECT_EQ(own.network, own.local);
        EXPECT_EQ(own.mode, shared.mode);
        if (c.folderMode == 0777) {
            EXPECT_EQ(own.mode & (S_IWGRP | S_IWOTH), 0u);
        }
    }
    ::umask(oldMask);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// What the shared append refuses at the scores file's name, the sign-in's own append
// refuses too, at once: a link (to a file or to nothing), a named pipe, a folder. Nothing
// is written through the link or made at its target, and the pipe is never waited on.
TEST_F(SaveScoreTest, TheSignInsOwnAppendRefusesALinkAPipeOrAFolderAtTheScoresFilesName) {
    const QString local = dir->filePath(kLocal);
    const QString elsewhere = dir->filePath(QStringLiteral("elsewhere.txt"));
    const QByteArray native = QFile::encodeName(local);
    struct Case {
        const char* what;
        std::function<void()> put;
    };
    const Case cases[] = {
        {"a link to a file",
         [&] {
             dir->writeFile(QStringLiteral("elsewhere.txt"), "kept\r\n");
             ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), native.constData()), 0);
         }},
        {"a link to nothing",
         [&] { ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), native.constData()), 0); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(native.constData(), 0600), 0); }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(local)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(elsewhere);
        QFile::remove(local);
        QDir(local).removeRecursively();
        c.put();
        const QByteArray before = dir->readFile(QStringLiteral("elsewhere.txt"));
        ChangePresentation1::OwnScoresAppend append(fw::FolderItem{local});
        EXPECT_FALSE(append.IsOpen());
        EXPECT_FALSE(append.Append(QStringLiteral("QA,1,1,1,1,Never")));
        EXPECT_EQ(dir->readFile(QStringLiteral("elsewhere.txt")), before);
        struct stat st {};
        ASSERT_EQ(::lstat(native.constData(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << "nothing made in its place";
    }
    QFile::remove(local);
    QDir(local).removeRecursively();
}

// The sign-in's own append adds only to her own scores file of a scores file's size, as
// its descriptor tells: another account's file at her name, or a 40 MB file of hers (a
// sparse file, as one restored from a backup), is not opened as hers and stays as it was.
TEST_F(SaveScoreTest, TheSignInsOwnAppendAddsOnlyToHerOwnFileOfAScoresFilesSize) {
    const QString local = dir->filePath(kLocal);
    const QByteArray native = QFile::encodeName(local);
    struct Case {
        const char* what;
        uid_t owner;
        off_t size;
    };
    const Case cases[] = {
        {"her own file", ::geteuid(), 0},
        {"another account's file", 61899, 0},
        {"a file of hers past a scores file's size", ::geteuid(), off_t(40) << 20},
    };
    const QByteArray earlier = (UF::EncWrapper(QStringLiteral("QA,1,2,3,4,Earlier")) + "\r\n").toUtf8();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != ::geteuid() && ::geteuid() != 0) {
            std::printf("skipped \"%s\": needs root to give the file to another account\n", c.what);
            continue;
        }
        QFile::remove(local);
        dir->writeFile(kLocal, earlier);
        if (c.size > 0) ASSERT_EQ(::truncate(native.constData(), c.size), 0);
        ASSERT_EQ(::chmod(native.constData(), 0666), 0);
        ASSERT_EQ(::chown(native.constData(), c.owner, gid_t(-1)), 0);
        struct stat before {};
        ASSERT_EQ(::stat(native.constData(), &before), 0);
        const bool hers = c.owner == ::geteuid() && c.size == 0;
        ChangePresentation1::OwnScoresAppend append(fw::FolderItem{local});
        EXPECT_EQ(append.IsOpen(), hers);
        EXPECT_EQ(append.Append(QStringLiteral("QA,1,1,1,1,Mine")), hers);
        struct stat after {};
        ASSERT_EQ(::stat(native.constData(), &after), 0);
        if (hers) {
            EXPECT_GT(after.st_size, before.st_size);
        } else {
            EXPECT_EQ(after.st_size, before.st_size);
            EXPECT_EQ(after.st_blocks, before.st_blocks);
        }
    }
    QFile::remove(local);
}

// A new student signs in on two computers at once, each asking for a password: the
// scores file stores one, and the second computer is given the first one's to check.
TEST_F(SaveScoreTest, TwoComputersAskingANewStudentForAPasswordAtOnceStoreOne) {
    const fw::FolderItem file(
        dir->filePath(QStringLiteral("user/results/scores/yr7Class7BStudentSmith_Anna.txt")));
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QFile::remove(file.Path());
        int go[2], told[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(told), 0);
        pid_t children[2];
        for (int k = 0; k < 2; ++k) {
            children[k] = ::fork();
            ASSERT_GE(children[k], 0);
            if (children[k] == 0) {
                char byte = 0;
                if (::read(go[0], &byte, 1) != 1) ::_exit(3);
                QString stored;
                int code = 0;
                const QString line = ObjectsModule::MLInp(QStringLiteral("Password"),
                                                          QStringLiteral("hash of computer %1").arg(k));
                const Results::FirstPassword r = Results::StoreFirstPassword(file, line, &stored, &code);
                const char result = r == Results::FirstPassword::Stored ? 'S'
                                    : r == Results::FirstPassword::AlreadyStored
                                        ? char('0' + stored.back().digitValue())
                                        : 'F';
                if (::write(told[1], &result, 1) != 1) ::_exit(4);
                ::_exit(0);
            }
        }
        // Both at once.
        ASSERT_EQ(::write(go[1], "gg", 2), 2);
        QByteArray results;
        for (int k = 0; k < 2; ++k) {
            char byte = 0;
            ASSERT_EQ(::read(told[0], &byte, 1), 1);
            results += byte;
        }
        for (const pid_t child : children)
            ::waitpid(child, nullptr, 0);
        for (const int fd : {go[0], go[1], told[0], told[1]})
            ::close(fd);
        const QStringList lines =
            dir->scoresLines(QStringLiteral("user/results/scores/yr7Class7BStudentSmith_Anna.txt"));
        ASSERT_EQ(lines.size(), 1) << "two passwords stored";
        // One stored its own; the other was given the one stored, computer 0's or 1's.
        EXPECT_EQ(results.count('S'), 1) << results.constData();
        const QString kept = ObjectsModule::MLExtractStr(lines[0], QStringLiteral("Password"));
        const char other = results[0] == 'S' ? results[1] : results[0];
        EXPECT_EQ(QString(QLatin1Char(other)), kept.right(1)) << "given another password than the one stored";
    }
}
