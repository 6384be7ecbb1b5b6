// The save, open and folder dialogs with the folder they would open in on a share whose
// server stops answering (a FUSE folder whose program is stopped, as a hard network mount
// whose server went away): each opens within the window's bound, in the home folder,
// instead of freezing the program before it shows; the program's thread is never held
// meanwhile (the windows paint).
#include "DelayedHome.h"
#include "LoopGaps.h"
#include "SaveOptions.h"
#include "SignInSettle.h"
#include "WindowsFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTimer>
#include <chrono>
#include <functional>

using namespace velquin::test;

namespace {

class FileDialogsOnAShareTest : public WindowsFixture {
  protected:
    void TearDown() override {
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
        WindowsFixture::TearDown();
    }
    // Opens a dialog through `open` and gives the folder it showed, rejecting it.
    QString shownIn(const std::function<void()>& open) {
        QString shown;
        WhenFileDialogUp([&shown](QFileDialog* dialog) {
            shown = dialog->directory().absolutePath();
            dialog->reject();
        });
        open();
        return shown;
    }
};

TEST_F(FileDialogsOnAShareTest, ADialogWhoseFolderIsOnAStoppedShareOpensInTheHomeWithinTheBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString exercises = share.Path() + QStringLiteral("/exercises");
    ASSERT_TRUE(QDir().mkpath(exercises));
    const fw::FolderItem remembered(exercises);
    ResultsFileDialogs dialogs;
    // Opened there once while the share answers: the dialogs remember it as the last.
    Results::OpenFileRequest there;
    there.initialFolder = remembered;
    there.title = QStringLiteral("Open");
    EXPECT_EQ(shownIn([&] { dialogs.ChooseOpenFile(there); }), exercises);

    const struct {
        const char* name;
        std::function<void()> open;
    } rows[] = {
        {"open",
         [&] {
             Results::OpenFileRequest r;
             r.initialFolder = remembered;
             r.title = QStringLiteral("Open");
             dialogs.ChooseOpenFile(r);
         }},
        {"save",
         [&] {
             Results::SaveFileRequest r;
             r.initialFolder = remembered;
             r.suggestedName = QStringLiteral("set.vq7");
             r.title = QStringLiteral("Save Questions and Answers As...");
             dialogs.ChooseSaveFile(r);
         }},
        {"select a folder",
         [&] {
             Results::SelectFolderRequest r;
             r.title = QStringLiteral("Import Exercises");
             dialogs.SelectFolder(r);
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Results::SetWindowWaitBound(std::chrono::milliseconds(300));
        share.Stop();
        QString shown;
        bool rescued = false;
        qint64 held = 0;
        {
            HomeRescue rescue(share);
            LoopGaps gaps;
            shown = shownIn(r.open);
            held = gaps.LongestHeldMs();
            rescued = rescue.done();
        }
        share.Resume();
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
        EXPECT_FALSE(rescued) << "the dialog waited for the stopped share";
        EXPECT_LT(held, 100) << "the program's thread was held, in ms";
        EXPECT_EQ(QDir(shown).canonicalPath(), QDir::home().canonicalPath());
    }
    // Once the share answers, a dialog opens in its folder again.
    EXPECT_EQ(shownIn([&] { dialogs.ChooseOpenFile(there); }), exercises);
}

// A name chosen in the save window, in its folder on a share that stops answering before
// Save is pressed: the look at what stands at the name gives up at the window's bound and
// tells the folder is not answering, the window stays up, and the program's thread is never
// held meanwhile.
TEST_F(FileDialogsOnAShareTest, ANameOnAShareThatStopsAnsweringIsToldAsTheFolderNotAnswering) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString exercises = share.Path() + QStringLiteral("/exercises");
    ASSERT_TRUE(QDir().mkpath(exercises));
    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    bool stayedUp = false;
    bool rescued = false;
    qint64 held = 0;
    WhenFileDialogUp([&](QFileDialog* dialog) {
        TypeFileName(dialog, exercises + QStringLiteral("/set.vq7"));
        share.Stop();
        {
            HomeRescue rescue(share, std::chrono::seconds(10));
            LoopGaps gaps;
            static_cast<QDialog*>(dialog)->accept(); // the window's own Save, checks included
            held = gaps.LongestHeldMs();
            rescued = rescue.done();
        }
        share.Resume();
        stayedUp = dialog->isVisible();
        if (stayedUp) dialog->reject();
    });
    ResultsFileDialogs dialogs;
    Results::SaveFileRequest request;
    request.initialFolder = fw::FolderItem(exercises);
    request.suggestedName = QStringLiteral("set.vq7");
    request.title = QStringLiteral("Save Questions and Answers As...");
    EXPECT_TRUE(dialogs.ChooseSaveFile(request).IsNull());
    EXPECT_FALSE(rescued) << "the save window waited for the stopped share";
    EXPECT_LT(held, 100) << "the program's thread was held, in ms";
    EXPECT_TRUE(stayedUp) << "the save window took a name it could not look at";
    EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Your Home Folder Is Not Answering.")});
}

} // namespace
