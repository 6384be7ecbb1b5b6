// The student details and save options windows, driven by their controls: each control
// found by its name in a fresh window.
#include "AlgebraCompKestal.h"
#include "App.h"
#include "ClassCopy.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "OpenSetWriter.h"
#include "PasswordHash.h"
#include "ResultsFixture.h"
#include "RetrieveWindow.h"
#include "SaveOptions.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <condition_variable>
#include <functional>
#include <mutex>

using namespace velquin::test;

namespace {

// Hands the event loop turns until the condition holds (or a generous limit passes).
bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000) {
        // processEvents leaves DeferredDelete events alone when no event loop is running, so they
        // are sent by hand first. Without this a window that goes by deleteLater would still be
        // there after closing, its QPointer would not turn null, and the waits for w.isNull()
        // would run to their limit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Asked once more after the loop, so a condition met by the last turn of events still counts;
    // after five seconds without it the answer is false and the caller's EXPECT_TRUE reports it.
    return condition();
}

// A picture for a look, only when asked for: into the folder VELQUIN_SCREENSHOTS names.
void savePicture(QWidget* w, const char* png) {
    // With the variable unset or empty nothing is grabbed. The folder is not made here and the
    // result of save is dropped, so a picture that cannot be written does not fail a test.
    const QString shots = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
    if (!shots.isEmpty()) w->grab().toImage().save(shots + QLatin1Char('/') + QString::fromLatin1(png));
}

// The search covers nested children and goes by type as well as name: a control that exists but is
// no T comes back null too. ASSERT needs a function returning void, so a miss is recorded with
// EXPECT and the null is still handed back; callers use the result at once, so a renamed control
// must be renamed in these tests as well.
template <typename T> T* control(QWidget* window, const char* name) {
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Lays a pretend program in the test's temporary folder, so that the settings the windows read and
// write are the ones under bin/resources/settings there and not those of a real installation. The
// base SetUp has to run first, because dir is used straight after it.
class ResultsWindowsTest : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        dir->writeFile(QStringLiteral("bin/velquin"), "program");
        // The settings folder is found from the place of the executable: bin/velquin leads to
        // bin/resources/settings, where the next line puts the network folder's file.
        UF::SetExecutableFileForTesting(dir->filePath(QStringLiteral("bin/velquin")));
        dir->writeFile(QStringLiteral("bin/resources/settings/YR7networksettings.txt"),
                       (Results::NetworkSettingsLine(dir->networkRoot()) + "\n").toUtf8());
    }
    void TearDown() override {
        // The path is set for the whole process and outlives the fixture, so it is replaced before
        // the base class finishes; a later test would otherwise look for its settings in this
        // test's folder.
        UF::SetExecutableFileForTesting(QString());
        ResultsTest::TearDown();
    }
};

// Starts from a scores file whose one line holds the hash of an old password, sets a new one
// through the window, and then reads the file back to see what was added.
TEST_F(ResultsWindowsTest, StudentDetailsOffersAResetInsteadOfShowingThePassword) {
    auto& K = AlgebraCompKestal::P();
    K.bStandardSave = false;
    // With standard saving off and the user's folders pointed at the network ones, the window
    // works on the scores file under share that is written below.
    K.UserScoresDir = K.NetworkScoresDir;
    K.UserExerDir = K.NetworkExerDir;
    const QString rel = QStringLiteral("share/Year 7 Velquin/results/scores/yr7Class7BStudentSmith_Anna.txt");
    dir->writeFile(rel, (UF::EncWrapper(ObjectsModule::MLInp(QStringLiteral("Password"),
                                                             *PasswordHash::Hash(QStringLiteral("Old1")))) +
                         "\r\n")
                            .toUtf8());
    QPointer<RetrieveWindow> w =
        RetrieveWindow::Instance(QStringLiteral("7B"), QStringLiteral("Smith, Anna"), nullptr);
    // One window serves all calls while it is open: asking for another class and student gives
    // back the same object, and the fields checked below still show Anna Smith of 7B.
    EXPECT_EQ(RetrieveWindow::Instance(QStringLiteral("7C"), QStringLiteral("X, Y"), nullptr), w.data());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Student Details"));
    auto* password = control<QLineEdit>(w, "EditPassword");
    auto* change = control<QPushButton>(w, "PushOK");
    EXPECT_EQ(control<QLineEdit>(w, "EditSurname")->text(), QStringLiteral("Smith"));
    EXPECT_EQ(control<QLineEdit>(w, "EditFirstName")->text(), QStringLiteral("Anna"));
    EXPECT_EQ(control<QLineEdit>(w, "EditClass")->text(), QStringLiteral("7B"));
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(change->isEnabled());
    // The button's right edge is held 20 pixels short of 300 whatever width its font and style
    // give it: a button 90 wide starts at 190 and ends at 280.
    EXPECT_EQ(change->x(), 300 - change->width() - 20);

    password->setText(QStringLiteral("NewOne"));
    // Set ahead of the click, because the window's question is answered from here while click() is
    // still running.
    messages.answers = {true};
    change->click();
    // The change is written by another thread. Waiting for it here makes both the message and the
    // new line present before they are checked; without the wait the checks would race the writer.
    Results::FinishWritesBehind();
    EXPECT_TRUE(messages.saw(QStringLiteral("The student's password has been successfuly updated.")));
    const QStringList lines = dir->scoresLines(rel);
    // The new password is added as a second line and the old line is not overwritten, so the later
    // line is the one that must verify. ASSERT stops the test before lines[1] is read from a
    // shorter list.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(PasswordHash::Verify(ObjectsModule::MLExtractStr(lines[1], QStringLiteral("Password")),
                                     QStringLiteral("NewOne")));
    EXPECT_TRUE(password->text().isEmpty());

    w->show();
    control<QPushButton>(w, "PushCancel")->click();
    // Closing deletes the window later, not at once. Seeing it gone matters to the tests that
    // follow, since Instance would hand them this same window, with its old student, while it
    // lived.
    EXPECT_TRUE(waitFor([&] { return w.isNull(); }));
}

// A change is written behind the window: while the writer is held (a network save folder
// that answers late) the window answers with Change disabled, the fields as typed; once its
// news comes through the event loop Change is enabled again and the fields show what it
// came to (a name another student holds: the names put back).
TEST_F(ResultsWindowsTest, StudentDetailsAnswersWhileAChangeIsWrittenAndShowsWhatItCameTo) {
    auto& K = AlgebraCompKestal::P();
    K.bStandardSave = false;
    K.UserScoresDir = K.NetworkScoresDir;
    K.UserExerDir = K.NetworkExerDir;
    const QString scores = QStringLiteral("share/Year 7 Velquin/results/scores/");
    dir->writeFile(scores + QStringLiteral("yr7Class7BStudentSmith_Anna.txt"), "");
    // This second file makes the rename fail: changing Anna to Annie would turn Smith_Anna.txt
    // into Smith_Annie.txt, a name already taken in class 7B.
    dir->writeFile(scores + QStringLiteral("yr7Class7BStudentSmith_Annie.txt"), "");
    QPointer<RetrieveWindow> w =
        RetrieveWindow::Instance(QStringLiteral("7B"), QStringLiteral("Smith, Anna"), nullptr);
    w->show();
    auto* change = control<QPushButton>(w, "PushOK");
    auto* firstName = control<QLineEdit>(w, "EditFirstName");
    ASSERT_TRUE(change->isEnabled());
    // A gate between the test and the writer's thread. The mutex guards both flags: go lets the
    // writer on, timedOut records that it stopped waiting by itself.
    struct Hold {
        std::mutex mutex;
        std::condition_variable changed;
        bool go = false, timedOut = false;
    };
    // Shared, because the job on the writer's thread still locks and reads the gate while it
    // wakes; its own copy of the pointer keeps the gate alive even if the test body has ended by
    // then.
    const auto hold = std::make_shared<Hold>();
    // Handed over before the click, so the writer is already occupied when the change arrives and
    // the change has to queue behind this job.
    Results::OpenSetWriter::Instance().Run([hold] {
        std::unique_lock lock(hold->mutex);
        // wait_for gives back the state of go, so timedOut turns true when ten seconds pass
        // without it. If the click did wait for the writer, the test would fail on that flag after
        // ten seconds and not hang for good.
        hold->timedOut = !hold->changed.wait_for(lock, std::chrono::seconds(10), [&] { return hold->go; });
    });
    firstName->setText(QStringLiteral("Annie"));
    messages.answers = {true};
    change->click();
    {
        // The lock ends with this block, before notify_all, so the woken writer does not run
        // straight into a mutex the test still holds.
        const std::lock_guard lock(hold->mutex);
        EXPECT_FALSE(hold->timedOut) << "Change waited for the writer";
        hold->go = true;
    }
    // No events are processed between the click and these checks, so the writer's news cannot have
    // reached the window yet and the state seen is that of a change under way.
    EXPECT_FALSE(change->isEnabled());
    EXPECT_EQ(firstName->text(), QStringLiteral("Annie"));
    savePicture(w, "student-details-change-under-way.png");
    hold->changed.notify_all();
    EXPECT_TRUE(waitFor([&] { return change->isEnabled(); }));
    EXPECT_EQ(firstName->text(), QStringLiteral("Anna"));
    savePicture(w, "student-details-change-told.png");
    EXPECT_TRUE(
        messages.saw(QStringLiteral("The software was unable to rename the student's scores file so the "
                                    "student's details remain unchanged.")));
    control<QPushButton>(w, "PushCancel")->click();
    EXPECT_TRUE(waitFor([&] { return w.isNull(); }));
}

// Three ways out of the window must come to the same thing, each tried on a fresh window after the
// same two changes. A row that failed to roll back would also upset the opening checks of the next
// one.
TEST_F(ResultsWindowsTest, SaveOptionsCancelAndTheCloseBoxRollBackTheWindowsChanges) {
    auto& K = AlgebraCompKestal::P();
    struct Row {
        const char* name;
        std::function<void(SaveOptions*)> close;
    };
    const Row rows[] = {
        {"Cancel", [](SaveOptions* w) { w->findChild<QPushButton*>(QStringLiteral("PushCancel"))->click(); }},
        {"close box", [](SaveOptions* w) { w->close(); }},
        {"Escape",
         [](SaveOptions* w) {
             // Sent straight to the window, so the outcome does not depend on which control has
             // the focus.
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(w, &press);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QPointer<SaveOptions> w = SaveOptions::Instance();
        w->show();
        EXPECT_EQ(w->size(), QSize(710, 416));
        auto* save = control<QPushButton>(w, "PushSaveChanges");
        EXPECT_FALSE(save->isEnabled());
        EXPECT_EQ(control<QPlainTextEdit>(w, "EditDirSaveName")->toPlainText(),
                  UF::DisplayPath(dir->networkRoot()));
        EXPECT_FALSE(control<QWidget>(w, "ListClassNames")->isVisible());
        EXPECT_TRUE(control<QPushButton>(w, "PushSelectFolder")->isDefault());
        EXPECT_TRUE(
            control<QLabel>(w, "StaticFolderInfo")
                ->text()
                .startsWith(QStringLiteral("Results include \"Scores\" and \"Questions & Answers\".")));
        control<QPushButton>(w, "PushNoFolder")->click();
        // The choice reaches the program's shared state on the click, before anything is saved.
        // That is why closing has to put the old folder back and cannot simply drop the window.
        EXPECT_TRUE(K.NetworkRootDir.IsNull());
        EXPECT_TRUE(save->isEnabled());
        control<QRadioButton>(w, "RadioNonStandard")->click();
        r.close(w);
        EXPECT_TRUE(waitFor([&] { return w.isNull(); }));
        EXPECT_EQ(K.NetworkRootDir, dir->networkRoot());
        EXPECT_TRUE(K.bStandardSave);
        EXPECT_TRUE(K.bSaveToNetwork);
    }
    // Checked once after all three rounds: the file still names the folder the fixture wrote, so
    // none of the ways out saved the choice of no folder.
    EXPECT_EQ(dir->readFile(QStringLiteral("bin/resources/settings/YR7networksettings.txt")),
              (Results::NetworkSettingsLine(dir->networkRoot()) + "\n").toUtf8());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ResultsWindowsTest, SaveOptionsSaveChangesWritesTheChoiceAndCloses) {
    QDir().mkpath(dir->filePath(QStringLiteral("share2")));
    // The folder dialog is answered from this value, so the folder is made and the answer set
    // before the button is clicked.
    dialogs.folderAnswer = fw::FolderItem(dir->filePath(QStringLiteral("share2")));
    QPointer<SaveOptions> w = SaveOptions::Instance();
    w->show();
    control<QPushButton>(w, "PushSelectFolder")->click();
    // The field shows the folder in its display form, while the settings file below takes the line
    // built by NetworkSettingsLine; the two are compared separately.
    EXPECT_EQ(control<QPlainTextEdit>(w, "EditDirSaveName")->toPlainText(),
              UF::DisplayPath(dialogs.folderAnswer));
    control<QPushButton>(w, "PushSaveChanges")->click();
    EXPECT_TRUE(waitFor([&] { return w.isNull(); }));
    EXPECT_EQ(AlgebraCompKestal::P().NetworkRootDir, dialogs.folderAnswer);
    EXPECT_EQ(dir->readFile(QStringLiteral("bin/resources/settings/YR7networksettings.txt")),
              (Results::NetworkSettingsLine(dialogs.folderAnswer) + "\n").toUtf8());
}

// What a control needs to show its caption or text whole, in the font it is drawn with;
// empty when it fits.
QString clipped(QWidget* c) {
    const QFontMetrics fm(c->font());
    if (auto* label = qobject_cast<QLabel*>(c)) {
        // The contents rectangle leaves out the label's frame and margins, so text that would
        // reach into them counts as clipped.
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // The text is laid out in the label's real width with almost unlimited height, and the
            // height it takes is then compared with what there is: text that wraps to 48 pixels in
            // a label with room for 40 is reported.
            const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                                 int(label->alignment()) | Qt::TextWordWrap, label->text());
            if (needed.height() > room.height())
                return QStringLiteral("text needs %1 pixels of height, has %2")
                    .arg(needed.height())
                    .arg(room.height());
            return {};
        }
        if (fm.horizontalAdvance(label->text()) > room.width() || fm.height() > room.height())
            return QStringLiteral("text needs %1 x %2, has %3 x %4")
                .arg(fm.horizontalAdvance(label->text()))
                .arg(fm.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (auto* radio = qobject_cast<QRadioButton*>(c)) {
        // The mark and its caption side by side; the caption's line within the height.
        if (radio->sizeHint().width() > radio->width() || fm.height() > radio->height())
            return QStringLiteral("needs %1 x %2").arg(radio->sizeHint().width()).arg(fm.height());
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(c)) {
        QString shown = button->text();
        // In a caption "&&" is drawn as one ampersand and a single "&" marks the shortcut and is
        // not drawn. The pairs are parked as \x01 while the single ones are removed: "Q&&A &Now"
        // becomes "Q&A Now". Removing ampersands first would lose the drawn one and measure too
        // short.
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        // The style's margin is added once and its frame twice, for left and right: with a margin
        // of 6 and a frame of 2, a caption 80 pixels wide needs a button of 90.
        const int frame = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                          2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (fm.horizontalAdvance(shown) + frame > button->width())
            return QStringLiteral("caption needs %1 pixels, has %2")
                .arg(fm.horizontalAdvance(shown) + frame)
                .arg(button->width());
        return {};
    }
    // Other kinds of control, such as edit fields, lists and the menu bar, are not measured for
    // text; for them the test below checks only place and overlap.
    return {};
}

// Every caption and text of the window shows whole in the fonts it is drawn with, and no
// control lies over another (nor under the program's menu bar, which the window carries
// when the application object has one), at the opening height and at both height limits.
TEST_F(ResultsWindowsTest, SaveOptionsShowsEveryTextWholeAndNoControlOverAnother) {
    const char* const names[] = {"MenuBar1",
                                 "PushSelectFolder",
                                 "PushNoFolder",
                                 "EditClassName",
                                 "ListClassNames",
                                 "PushAdd",
                                 "PushRemove",
                                 "PushSaveChanges",
                                 "PushCancel",
                                 "StaticFolderInfo",
                                 "EditDirSaveName",
                                 "StaticText3",
                                 "Separator1",
                                 "CrossPlatformStatic1",
                                 "CrossPlatformStatic2",
                                 "CrossPlatformStatic3",
                                 "PushUp",
                                 "PushDown",
                                 "StaticStudentSaveScores",
                                 "RadioStandard",
                                 "RadioNonStandard"};
    // The round without an application object comes first. The object made for the second round
    // gives the window its menu bar, and it is destroyed at the end so that later tests do not get
    // one.
    for (const bool menuBar : {false, true}) {
        SCOPED_TRACE(menuBar ? "with the menu bar" : "without a menu bar");
        if (menuBar) App::_NewAppInstance();
        QPointer<SaveOptions> w = SaveOptions::Instance();
        w->show();
        // The bar's height is added to each window height, so the area below it is the same in
        // both rounds: with a bar of 24 the window is made 440, 404 and 524 high.
        const int barHeight = menuBar ? control<QWidget>(w, "MenuBar1")->height() : 0;
        for (const int height : {416, 380, 500}) {
            SCOPED_TRACE(height);
            w->resize(710, height + barHeight);
            // Lets the resize take effect in the window before the places of its controls are
            // read.
            QApplication::processEvents();
            QList<QPair<QWidget*, QRect>> shown; // each shown control and its place in the window
            // mapTo gives places in the window's own coordinates, so controls with different
            // parents can be compared with one another.
            for (const char* name : names)
                if (auto* c = w->findChild<QWidget*>(QString::fromLatin1(name)); c && c->isVisible())
                    shown << qMakePair(c, QRect(c->mapTo(w, QPoint(0, 0)), c->size()));
            // Names not found or not visible are skipped above without a word, so the count is
            // what catches a renamed control or one wrongly hidden. The menu bar is the
            // thirteenth.
            ASSERT_EQ(shown.size(), menuBar ? 13 : 12);
            for (const auto& [c, place] : shown) {
                EXPECT_EQ(clipped(c), QString()) << c->objectName().toStdString();
                EXPECT_TRUE(w->rect().contains(place)) << c->objectName().toStdString();
            }
            // Starting b after a compares each pair once, 66 pairs for twelve controls. Controls
            // that merely touch pass: one covering x 0 to 9 does not intersect its neighbour
            // starting at 10.
            for (int a = 0; a < shown.size(); ++a)
                for (int b = a + 1; b < shown.size(); ++b)
                    EXPECT_FALSE(shown[a].second.intersects(shown[b].second))
                        << shown[a].first->objectName().toStdString() << " lies over "
                        << shown[b].first->objectName().toStdString();
        }
        w->close();
        EXPECT_TRUE(waitFor([&] { return w.isNull(); }));
        if (menuBar) App::Destroy();
    }
}

} // namespace
