// A class folder of 2,000 scores files, each student's her own account's (as root: 2,000
// uids of their own), through the teacher's analysis window: the level's class list, a
// class's table of every student and one student's table with her saved sets. On the
// local disk and on the benchmarks' FUSE folder that answers every operation 5 ms late,
// as a share does: every student loads (the wait gives up on a folder that says nothing,
// never on one that is big), and each folder is listed once for each choice (the
// listings counted by a stand-in for opendir linked into this program). Whose a student's
// name is, looked at as she presses Start in that class folder on a share that answers
// late, is waited for to its end however long the whole look takes.
#include "AlgebraCompKestal.h"
#include "ClassNames.h"
#include "CountedOpendir.h"
#include "DelayedHome.h"
#include "HistoryTable.h"
#include "MLMarkup.h"
#include "ResultsFiles.h"
#include "ResultsFixture.h"
#include "Scores.h"
#include "SignInSettle.h"
#include "fw_date.h"
#include "fw_numbers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <unistd.h>

using namespace velquin::test;

namespace {

constexpr int kStudents = 2000;
constexpr uid_t kFirstUid = 62100;

QString studentFileName(int k) {
    return QStringLiteral("Pupil%1_Kid").arg(k, 4, 10, QLatin1Char('0'));
}

QString scoresFileName(int k) {
    return QStringLiteral("yr7Class7AStudent") + studentFileName(k) + QStringLiteral(".txt");
}

// The class's scores files, written into `folder` as the server's own disk holds them,
// one score each in exercise 1 of chapter 1; as root each file is given to an account of
// its own. Gives the names the class table shows, each with its account.
QStringList writeClass(const QString& folder) {
    QStringList shown;
    const double savedAt = fw::Date::FromParts(2026, 9, 10, 12, 0, 0).TotalSeconds();
    for (int k = 0; k < kStudents; ++k) {
        const QString path = folder + QLatin1Char('/') + scoresFileName(k);
        QFile out(path);
        const QString line =
            QStringLiteral("QWHO1,%1,10,100,%2,1.  Whole Numbers").arg(k % 11).arg(fw::CStr(savedAt));
        if (!out.open(QIODevice::WriteOnly) || out.write(UF::EncWrapper(line).toLatin1() + "\r\n") < 0)
            return {};
        out.close();
        uid_t owner = ::geteuid();
        if (owner == 0) {
            owner = kFirstUid + uid_t(k);
            if (::chown(QFile::encodeName(path).constData(), owner, owner) != 0) return {};
        }
        shown << QStringLiteral("Pupil%1, Kid (").arg(k, 4, 10, QLatin1Char('0')) +
                     Results::AccountName(owner) + QLatin1Char(')');
    }
    return shown;
}

QStringList column(HistoryTable* t, int c) {
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->Text(r, c);
    return out;
}

class BigClassFolder : public ResultsTest {
  protected:
    void TearDown() override {
        if (Scores* w = Scores::Existing()) delete w;
        ResultsTest::TearDown();
    }

    // The teacher's analysis of the class whose scores folder is `scores` (written through
    // `scoresOnDisk`, the same folder as its server holds it) and whose saved sets are in
    // `exercises`.
    void loadsEveryStudent(const QString& scores, const QString& scoresOnDisk, const QString& exercises) {
        const QStringList shown = writeClass(scoresOnDisk);
        ASSERT_EQ(shown.size(), kStudents);
        const QString saved = QStringLiteral("yr7Class7AStudent") + studentFileName(7) +
                              QStringLiteral("Chapter_1_Exercise_1.vq7");
        {
            QFile out(exercises + QLatin1Char('/') + saved);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("x");
        }
        auto& K = AlgebraCompKestal::P();
        K.Version = QStringLiteral("year7");
        K.ShowAll = true;
        K.bSaveToNetwork = true;
        K.bShowOnFile = true;
        K.NetworkScoresDir = fw::FolderItem(scores);
        K.NetworkExerDir = fw::FolderItem(exercises);
        Scores* w = Scores::Instance();
        w->show();
        auto* level = w->findChild<QComboBox*>(QStringLiteral("ScoreLevel"));
        auto* classes = w->findChild<QComboBox*>(QStringLiteral("PopClassStud"));
        auto* ofClass = w->findChild<QComboBox*>(QStringLiteral("PopClass"));
        auto* chapters = w->findChild<QComboBox*>(QStringLiteral("PopChapters"));
        auto* history = w->findChild<HistoryTable*>(QStringLiteral("History"));
        ASSERT_TRUE(level && classes && ofClass && chapters && history);
        const QString root = QFileInfo(scores).absolutePath();

        ForgetListings();
        level->setCurrentIndex(level->findText(QStringLiteral("Class Individual Performance")));
        EXPECT_EQ(classes->findText(QStringLiteral("7A")), 0)
            << messages.headlines().join(" | ").toStdString();
        EXPECT_EQ(ListingsOf(scores), 1) << "the class list";
        classes->setCurrentIndex(classes->findText(QStringLiteral("7A")));

        ForgetListings();
        chapters->setCurrentIndex(0);
        QStringList table = column(history, 0);
        table.sort();
        EXPECT_EQ(table, shown) << messages.headlines().join(" | ").toStdString();
        EXPECT_EQ(ListingsOf(scores), 1) << "the class's load";
        EXPECT_LE(MostListingsOfOneFolderUnder(root), 1);

        // One student's table, her saved set found in the class's exercises folder.
        ForgetListings();
        level->setCurrentIndex(level->findText(QStringLiteral("Student")));
        EXPECT_EQ(ListingsOf(scores), 1) << "the student list";
        ofClass->setCurrentIndex(ofClass->findText(QStringLiteral("7A")));
        ASSERT_EQ(classes->count(), kStudents);
        classes->setCurrentIndex(classes->findText(QStringLiteral("Pupil0007, Kid")));
        ForgetListings();
        chapters->setCurrentIndex(-1);
        chapters->setCurrentIndex(0);
        EXPECT_TRUE(column(history, 6).contains(QStringLiteral("Yes"))) << "her saved set on file";
        EXPECT_EQ(ListingsOf(scores), 1) << "the student's load";
        EXPECT_EQ(ListingsOf(exercises), 1) << "the saved-set search";
        EXPECT_LE(MostListingsOfOneFolderUnder(root), 1);
        EXPECT_FALSE(messages.saw(QStringLiteral("The Class Folder Is Not Answering.")));
        delete w;
    }
};

} // namespace

TEST_F(BigClassFolder, EveryStudentLoadsFromALocalFolderListedOnce) {
    const QString scores = dir->networkScoresPath();
    const QString exercises = dir->networkExerPath();
    ASSERT_TRUE(QDir().mkpath(scores) && QDir().mkpath(exercises));
    loadsEveryStudent(scores, scores, exercises);
}

TEST_F(BigClassFolder, EveryStudentLoadsFromAShareThatAnswersLateListedOnce) {
    DelayedHome share(5);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    ASSERT_TRUE(QDir().mkpath(share.Source() + QStringLiteral("/scores")) &&
                QDir().mkpath(share.Source() + QStringLiteral("/exercises")));
    loadsEveryStudent(share.Path() + QStringLiteral("/scores"), share.Source() + QStringLiteral("/scores"),
                      share.Path() + QStringLiteral("/exercises"));
}

// Her names looked at as she presses Start: on a share answering every operation 20 ms late
// the look at a class folder of 2,000 students and her 24 saved sets takes longer in all
// than the window's bound (shortened to 250 ms), each of its steps far less. It is waited for to its end, and
// she is not told that the class folder does not answer.
TEST_F(BigClassFolder, HerNamesInABigClassFolderOnASlowShareAreLookedAtToTheEnd) {
    DelayedHome share(20);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    SignInWithClassFolder(dir->filePath(QStringLiteral("home")), share.Path(), QStringLiteral("Anna"),
                          QStringLiteral("Smith"));
    auto& K = AlgebraCompKestal::P();
    ASSERT_TRUE(K.bSaveToNetwork);
    ASSERT_TRUE(K.NetworkScoresDir.Path().startsWith(share.Path()));
    const QString scoresOnDisk = share.Source() + K.NetworkScoresDir.Path().mid(share.Path().size());
    ASSERT_EQ(writeClass(scoresOnDisk).size(), kStudents);
    // Her own saved sets in the class's exercises folder, each looked at in turn.
    const QString setsOnDisk = share.Source() + K.NetworkExerDir.Path().mid(share.Path().size());
    for (int set = 1; set <= 24; ++set) {
        QFile out(setsOnDisk + QLatin1Char('/') + Results::SessionStudentStem() +
                  QStringLiteral("Chapter_1_Exercise_%1.vq7").arg(set));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    K.bStandardSave = true;
    messages.shown.clear();
    Results::SetWindowWaitBound(std::chrono::milliseconds(250));
    ChangePresentation1::CheckClassFolderNames();
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    EXPECT_FALSE(messages.saw(QStringLiteral("The Class Folder Is Not Answering.")))
        << messages.headlines().join(" | ").toStdString();
}
