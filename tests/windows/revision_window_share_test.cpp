// The revision material window with the class's revision folder on a share whose server
// stops answering (a FUSE folder whose program is stopped, as a hard network mount whose
// server went away): the save of a template there and the open of one from there each wait
// no longer than the window's bound, and the teacher is told; once the share answers, the
// same save and open go through.
#include "DelayedHome.h"
#include "LoopGaps.h"
#include "RevisionWindowFixture.h"
#include "SignInSettle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <chrono>
#include <functional>
#include <thread>

using namespace velquin::test;

namespace {

const QString kNotAnswering = QStringLiteral("The Class Folder Is Not Answering.");

// File dialogs whose files are chosen while the share answers; it stops as the dialog
// gives its file, before the window writes or reads it.
class StoppingDialogs : public ScriptedDialogs {
  public:
    explicit StoppingDialogs(DelayedHome& share) : m_share(share) {}
    fw::FolderItem ChooseSaveFile(const Results::SaveFileRequest& r) override {
        const fw::FolderItem f = ScriptedDialogs::ChooseSaveFile(r);
        m_share.Stop();
        return f;
    }
    fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest& r) override {
        const fw::FolderItem f = ScriptedDialogs::ChooseOpenFile(r);
        m_share.Stop();
        return f;
    }

  private:
    DelayedHome& m_share;
};

class RevisionWindowOnAShareTest : public RevisionWindowTest {
  protected:
    void TearDown() override {
        Results::SetFileDialogs(&dialogs);
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
        RevisionWindowTest::TearDown();
    }
    // A click of the window run while the share is stopped (or stops in it): it must end
    // without the share being let go, and within a few seconds, the windows painted
    // meanwhile; the share answers again after. The window's bound is shortened for it (the
    // looks before the stop answer well within it).
    void clickWhileStopped(DelayedHome& share, const char* button) {
        Results::SetWindowWaitBound(std::chrono::seconds(1));
        HomeRescue rescue(share);
        QElapsedTimer clock;
        clock.start();
        const LoopGaps gaps;
        Click(w, QString::fromLatin1(button));
        QTest::qWait(20); // the watch's next turn measures the last gap
        EXPECT_LT(clock.elapsed(), 5000) << "the window's wait, in ms";
        EXPECT_LT(gaps.LongestHeldMs(), 100) << "the program's thread was held, in ms";
        EXPECT_FALSE(rescue.done()) << "the window waited for the stopped share";
        share.Resume();
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    }
};

TEST_F(RevisionWindowOnAShareTest, SavingAndOpeningATemplateOnAStoppedClassFolderWaitOnlyTheirBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    auto& K = AlgebraCompKestal::P();
    const QString revision = share.Path() + QStringLiteral("/revision");
    ASSERT_TRUE(QDir().mkpath(revision));
    K.bSaveFilesToNetwork = true;
    K.NetworkMiscDir = fw::FolderItem(revision);
    fill();
    const fw::FolderItem file(revision + QStringLiteral("/Yr7Rev_Ch1_Topic18_Revision.txt"));

    StoppingDialogs stopping(share);
    Results::SetFileDialogs(&stopping);
    {
        SCOPED_TRACE("stopped as the file is written");
        talk.shown.clear();
        talk.three = {QStringLiteral("Altern")};
        stopping.saves = {file};
        clickWhileStopped(share, "PushSaveTemp");
        EXPECT_EQ(talk.headlines().count(kNotAnswering), 1) << talk.headlines().join(" | ").toStdString();
        EXPECT_FALSE(talk.headlines().contains(QStringLiteral("New Interactive Exercise Available.")));
        EXPECT_FALSE(w->bHasSavedTemplate);
    }
    Results::SetFileDialogs(&dialogs);
    talk.shown.clear();
    talk.three = {QStringLiteral("Altern")};
    dialogs.saves = {file};
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_TRUE(talk.headlines().contains(QStringLiteral("New Interactive Exercise Available.")))
        << talk.headlines().join(" | ").toStdString();
    EXPECT_TRUE(w->bHasSavedTemplate);
    ASSERT_TRUE(file.Exists());
    const RevisionTemplate::Template saved = w->CurrentTemplate();

    Click(w, QStringLiteral("PushClearAll"));
    ASSERT_EQ(w->ListSelections->rowCount(), 0);
    Results::SetFileDialogs(&stopping);
    {
        SCOPED_TRACE("stopped as the file is read");
        talk.shown.clear();
        talk.three = {QStringLiteral("Altern")};
        stopping.opens = {file};
        clickWhileStopped(share, "PushOpenTemp");
        EXPECT_EQ(talk.headlines().count(kNotAnswering), 1) << talk.headlines().join(" | ").toStdString();
        EXPECT_EQ(w->ListSelections->rowCount(), 0);
    }
    Results::SetFileDialogs(&dialogs);
    talk.three = {QStringLiteral("Altern")};
    dialogs.opens = {file};
    Click(w, QStringLiteral("PushOpenTemp"));
    EXPECT_EQ(w->CurrentTemplate(), saved);
}

// A save the window gave up on at its bound never lands unsaid, and saves of one template
// land in the order they were made: two saves made while the share is stopped are each told
// as not answering; once the share answers, either nothing of them lands, or the teacher is
// told that it did and the file holds the later one; a save made after them lands last.
TEST_F(RevisionWindowOnAShareTest, ASaveGivenUpAtTheBoundNeverLandsUnsaidAndSavesLandInOrder) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    auto& K = AlgebraCompKestal::P();
    const QString revision = share.Path() + QStringLiteral("/revision");
    ASSERT_TRUE(QDir().mkpath(revision));
    K.NetworkMiscDir = fw::FolderItem(revision);
    K.bSaveFilesToNetwork = false; // saved through the question for the user's folder
    fill();
    const fw::FolderItem file(revision + QStringLiteral("/Yr7Rev_Ch1_Topic18_Revision.txt"));
    const QString savedAfterAll = QStringLiteral("The Revision Template Was Saved After All.");
    const auto contentOf = [](const RevisionTemplate::Template& t) {
        return RevisionTemplate::FileContent(t).toUtf8();
    };
    const auto onDisk = [&file] {
        QFile f(file.Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    talk.shown.clear();
    QByteArray later;
    {
        HomeRescue rescue(share, std::chrono::seconds(20));
        share.Stop();
        for (const QString& name : {QStringLiteral("Revision"), QStringLiteral("Second")}) {
            w->EditHeading1->setText(name);
            later = contentOf(w->CurrentTemplate());
            talk.yesNo = {true};
            dialogs.saves = {file};
            Click(w, QStringLiteral("PushSaveTemp"));
        }
        EXPECT_FALSE(rescue.done()) << "the window waited for the stopped share";
        share.Resume();
    }
    EXPECT_EQ(talk.headlines().count(kNotAnswering), 2) << talk.headlines().join(" | ").toStdString();
    EXPECT_FALSE(w->bHasSavedTemplate);
    // The saves given up go on now: whatever they come to is on the disk, and told, by then.
    talk.shown.clear();
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < 2000) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const bool told = talk.headlines().contains(savedAfterAll);
    if (told)
        EXPECT_EQ(onDisk(), later) << "a save given up landed over a later one";
    else
        EXPECT_FALSE(file.Exists()) << "a save given up landed and nobody was told";

    // Saved again with the share answering: that save lands, after the ones before it.
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    w->EditHeading1->setText(QStringLiteral("Third"));
    const QByteArray last = contentOf(w->CurrentTemplate());
    talk.shown.clear();
    talk.yesNo = {true};
    dialogs.saves = {file};
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_TRUE(w->bHasSavedTemplate);
    since.restart();
    while (since.elapsed() < 1000) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(onDisk(), last);
}

} // namespace
