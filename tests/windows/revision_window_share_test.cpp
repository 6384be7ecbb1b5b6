// The revision material window with the class's revision folder on a share whose server
// stops answering (a FUSE folder whose program is stopped, as a hard network mount whose
// server went away): the save of a template there and the open of one from there each wait
// no longer than the window's bound, and the teacher is told; once the share answers, the
// same save and open go through.
#include "DelayedHome.h"
#include "RevisionWindowFixture.h"
#include "SignInSettle.h"

#include <QElapsedTimer>
#include <chrono>
#include <functional>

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
    // without the share being let go, and within a few seconds; the share answers again after.
    // The window's bound is shortened for it (the looks before the stop answer well within it).
    void clickWhileStopped(DelayedHome& share, const char* button) {
        Results::SetWindowWaitBound(std::chrono::seconds(1));
        HomeRescue rescue(share);
        QElapsedTimer clock;
        clock.start();
        Click(w, QString::fromLatin1(button));
        EXPECT_LT(clock.elapsed(), 5000) << "the window's wait, in ms";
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

} // namespace
