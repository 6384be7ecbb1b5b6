// Two new students of one name, each an account of her own, press Start at the same
// moment on two computers, round after round, in both layouts: on one mount of a FUSE
// share that answers at once (as a bind mount that keeps each user's ownership), and on
// two caching mounts of a share 5 ms a trip away. One takes the plain names, the other
// her account's tag and is told so once; each keeps her password and her answers in files
// of her own, her score reaches the teacher once, and the scores file and the saved set
// under one name are always one account's.
#include "ClassShareFixture.h"
#include "MLMarkup.h"
#include "ResultsFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

using velquin::test::CachingShare;
using velquin::test::Computer;
using velquin::test::heldIn;
using velquin::test::makeClassFolder;
using velquin::test::makeHome;
using velquin::test::StudentPrograms;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 20;

struct Account {
    const char* home; // the start of the names of her homes on the server
    uid_t uid;
    int answers; // the questions of her set: her lines are told apart by them
};
const Account kAccounts[] = {{"ava-one", 61797, 2}, {"ava-two", 61798, 3}};

const QString kAlsoUsed = QStringLiteral("Your Name Is Also Used by Another Account.");
const QString kStem = QStringLiteral("yr7Class7BStudentNguyen_Ava");

// What one program told as it ended.
struct Outcome {
    bool done = false;
    QString tag;
    QStringList told; // beside the first copy of her scores to the class folder
    QByteArray password;
    QByteArray last; // its last line, for a program that did not end as it should
};

Outcome outcomeOf(Computer& program, Clock::time_point deadline) {
    Outcome o;
    for (int lines = 0; lines < 40 && !o.done; ++lines) {
        const QByteArray line = program.NextLine(deadline);
        if (line.isEmpty() && Clock::now() > deadline) break;
        o.last = line;
        if (line.startsWith("tag ")) o.tag = QString::fromUtf8(line.mid(4));
        if (line.startsWith("told ") && line.mid(5) != "Save Scores Success.")
            o.told << QString::fromUtf8(line.mid(5));
        if (line.startsWith("password ")) o.password = line.mid(9);
        o.done = line == "done";
    }
    return o;
}

std::unique_ptr<Computer> startProgram(const QString& mount, const QByteArray& homeName, const Account& a,
                                       const QString& classFolder, bool standard, StudentPrograms& probes) {
    const QByteArray home = QFile::encodeName(mount + QStringLiteral("/home-")) + homeName;
    std::vector<QByteArray> environment{"HOME=" + home, "PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
    if (const char* zone = std::getenv("TZ")) environment.push_back(QByteArray("TZ=") + zone);
    return std::make_unique<Computer>(
        std::vector<QByteArray>{probes.For(NAME_PROBE, a.uid), home, QFile::encodeName(classFolder),
                                standard ? "standard" : "network", QByteArray::number(a.answers)},
        environment, a.uid);
}

// The questions answered in each score line of the file, and who owns it (-1: none there).
struct FileHeld {
    long owner = -1;
    QList<int> answered;
    int passwords = 0;
};
FileHeld fileHeld(const QString& path) {
    FileHeld f;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return f;
    f.owner = long(st.st_uid);
    const velquin::test::Held held = heldIn(path);
    f.passwords = held.passwords;
    for (const QString& line : held.scores)
        f.answered << Results::ParseScoreLine(line)->answered;
    return f;
}

// The owners of the saved sets of the class folder named from the stem and then the chapter.
QList<long> setOwners(const QString& folder, const QString& stem) {
    QList<long> owners;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(stem + QStringLiteral("Chapter")) || !name.endsWith(QStringLiteral(".vq7")))
            continue;
        struct stat st {};
        if (::lstat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &st) == 0)
            owners << long(st.st_uid);
    }
    return owners;
}

void twoFirstSignInsOfOneName(int delayMs, bool twoMounts, bool standard) {
    if (::geteuid() != 0)
        GTEST_SKIP()
            << "needs root: the share is mounted for every user, and each student is a uid of her own";
    const CachingShare share(delayMs, 0, twoMounts ? velquin::test::kShareCacheSeconds : 0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString server = share.A().Source();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(240);
    int plainFirst[2] = {0, 0};
    StudentPrograms probes;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const QString classRel = QStringLiteral("/class%1").arg(round);
        ASSERT_NO_FATAL_FAILURE(makeClassFolder(server + classRel));
        // Homes of their own each round: a round's files are that round's alone.
        QByteArray homes[2];
        for (int k = 0; k < 2; ++k) {
            homes[k] = kAccounts[k].home + QByteArray("-") + QByteArray::number(round);
            ASSERT_NO_FATAL_FAILURE(makeHome(server, homes[k].constData(), kAccounts[k].uid));
        }
        // Each computer its own mount of the share, or both the one.
        const QString mounts[2] = {share.A().Path(), twoMounts ? share.B().Path() : share.A().Path()};
        std::unique_ptr<Computer> programs[2];
        for (int k = 0; k < 2; ++k) {
            programs[k] =
                startProgram(mounts[k], homes[k], kAccounts[k], mounts[k] + classRel, standard, probes);
            ASSERT_TRUE(programs[k]->Started());
        }
        for (auto& p : programs)
            ASSERT_EQ(p->NextLine(deadline), QByteArray("ready"));
        // Start on both at once, the one or the other pressed first.
        programs[round % 2]->Take('p');
        programs[1 - round % 2]->Take('p');
        Outcome told[2];
        for (int k = 0; k < 2; ++k) {
            told[k] = outcomeOf(*programs[k], deadline);
            ASSERT_TRUE(told[k].done)
                << kAccounts[k].home << " stopped at \"" << told[k].last.constData() << '"';
            EXPECT_EQ(programs[k]->Ended(deadline), 0) << kAccounts[k].home;
        }
        // One of them has the plain names, the other her account's tag, told once.
        const int plain = told[0].tag.isEmpty() ? 0 : 1;
        const int tagged = 1 - plain;
        ++plainFirst[plain];
        ASSERT_TRUE(told[plain].tag.isEmpty()) << "both took a tag";
        EXPECT_EQ(told[tagged].tag, Results::AccountTagOf(kAccounts[tagged].uid))
            << "both took the plain names";
        EXPECT_TRUE(told[plain].told.isEmpty()) << told[plain].told.join('|').toStdString();
        EXPECT_EQ(told[tagged].told, QStringList{kAlsoUsed}) << told[tagged].told.join('|').toStdString();
        for (const Outcome& o : told)
            EXPECT_EQ(o.password, QByteArray("S")) << "her own password stored in a file of her own";

        // Each file of the class folder is one account's, with that account's set alone.
        const QString year = server + classRel + QStringLiteral("/Year 7 Velquin/results");
        const QString stems[2] = {kStem, kStem + QLatin1Char('_') + told[tagged].tag};
        for (const int k : {plain, tagged}) {
            const QString& stem = stems[k == plain ? 0 : 1];
            SCOPED_TRACE(std::string(kAccounts[k].home) + " as " + stem.toStdString());
            const FileHeld scores =
                fileHeld(year + QStringLiteral("/scores/") + stem + QStringLiteral(".txt"));
            EXPECT_EQ(scores.owner, long(kAccounts[k].uid));
            EXPECT_EQ(scores.answered, QList<int>{kAccounts[k].answers})
                << "her score, once, for the teacher";
            EXPECT_EQ(scores.passwords, 1);
            EXPECT_EQ(setOwners(year + QStringLiteral("/exercises"), stem),
                      QList<long>{long(kAccounts[k].uid)})
                << "the saved set under her name";
            if (standard) {
                // Her scores file at home, wherever in her home her results folders are.
                QStringList found;
                QDirIterator at(server + QStringLiteral("/home-") + QString::fromUtf8(homes[k]),
                                {kStem + QStringLiteral(".txt")}, QDir::Files | QDir::Hidden,
                                QDirIterator::Subdirectories);
                while (at.hasNext())
                    found << at.next();
                ASSERT_EQ(found.size(), 1) << found.join('|').toStdString();
                const FileHeld own = fileHeld(found[0]);
                EXPECT_EQ(own.answered, QList<int>{kAccounts[k].answers}) << "her scores file at home";
                EXPECT_EQ(own.passwords, 1);
            }
        }
        if (::testing::Test::HasFailure()) break;
    }
    // Said, so that a run where one program always won is seen for what it tried.
    std::printf("plain names taken by the first account %d times, by the second %d times\n", plainFirst[0],
                plainFirst[1]);
}

} // namespace

TEST(SameNameTest, TwoFirstSignInsOfOneNameOnOneMountKeepTheirOwnFilesInTheReadmeLayout) {
    twoFirstSignInsOfOneName(0, false, true);
}

TEST(SameNameTest, TwoFirstSignInsOfOneNameOnOneMountKeepTheirOwnFilesInTheNetworkSaveLayout) {
    twoFirstSignInsOfOneName(0, false, false);
}

TEST(SameNameTest, TwoFirstSignInsOfOneNameOnTwoCachingMountsKeepTheirOwnFilesInTheReadmeLayout) {
    twoFirstSignInsOfOneName(5, true, true);
}

TEST(SameNameTest, TwoFirstSignInsOfOneNameOnTwoCachingMountsKeepTheirOwnFilesInTheNetworkSaveLayout) {
    twoFirstSignInsOfOneName(5, true, false);
}
