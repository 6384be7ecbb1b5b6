/*
 * Runs the MiscQuestions window inside a test and lets the test script the answers a user would
 * give. SetUp installs the scripted messages and dialogs before it fetches and shows the window;
 * TearDown closes the window before it puts the previous dialogs back. A test queues its answers,
 * drives the window through add, fill and Click, then reads the recorded messages and requests.
 * Answers leave from the front of their queues, so they must be queued in the order the window
 * asks. TearDown expects the question queues to be used up; the file queues carry no such check.
 */
#pragma once
// The revision material window's test fixture: a window of its own on the offscreen
// platform, with messages and file dialogs answered from scripts.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Catalogue.h"
#include "Controls.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "PWord.h"
#include "ProgramServices.h"
#include "ResultsHooks.h"
#include "RevisionRun.h"
#include "RevisionWindow.h"
#include "SaveOptions.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "TopicsScreen.h"
#include "WindowServices.h"
#include "fw_numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>
#include <deque>

namespace velquin::test {

// Messages recorded; questions answered from queues (Yes/No, then three-way results).
class ScriptedMessages : public ChangePresentation1::MessagePresenter {
  public:
    // Holds plain messages and questions alike, in the order they came, because the ask methods
    // record before they answer.
    QList<ChangePresentation1::Message> shown;
    std::deque<std::optional<bool>> yesNo; // nothing: the box closed without a choice
    std::deque<QString> three;
    QStringList threeCaptions;
    void ShowMessage(QObject*, const ChangePresentation1::Message& m) override { shown << m; }
    std::optional<bool> AskYesNo(QObject*, const ChangePresentation1::Message& m, const QString&,
                                 const QString&, bool) override {
        shown << m;
        // EXPECT_FALSE records a failure but does not stop the test, so the next line must still
        // return before front() is called on an empty deque.
        EXPECT_FALSE(yesNo.empty()) << "unexpected question " << m.message.toStdString();
        if (yesNo.empty()) return false;
        const std::optional<bool> a = yesNo.front();
        yesNo.pop_front();
        return a;
    }
    QString AskThree(QObject*, const ChangePresentation1::Message& m, const QString& action,
                     const QString& altern, const QString& cancel) override {
        shown << m;
        // Replaced at each call, so only the captions of the latest three-way question are kept.
        threeCaptions = {action, altern, cancel};
        EXPECT_FALSE(three.empty()) << "unexpected question " << m.message.toStdString();
        // The fallback is this fixed word, whatever caption came in `cancel`.
        if (three.empty()) return QStringLiteral("Cancel");
        const QString a = three.front();
        three.pop_front();
        return a;
    }
    void ShowProgress(const QString&) override {}
    void PlainAlert(const QString&) override {}
    QStringList headlines() const {
        QStringList h;
        for (const auto& m : shown)
            h << m.message;
        return h;
    }
};

// File dialogs that answer with queued files (an empty item: cancelled).
class ScriptedDialogs : public Results::FileDialogs {
  public:
    std::deque<fw::FolderItem> saves, opens;
    QList<Results::SaveFileRequest> saveRequests;
    int openCount = 0;
    QList<Results::OpenFileRequest> openRequests;
    fw::FolderItem ChooseSaveFile(const Results::SaveFileRequest& r) override {
        saveRequests << r;
        // An empty queue acts like a queued empty item, so a test that scripts no file cancels the
        // dialog without failing.
        if (saves.empty()) return {};
        const fw::FolderItem f = saves.front();
        saves.pop_front();
        return f;
    }
    fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest& r) override {
        ++openCount;
        openRequests << r;
        if (opens.empty()) return {};
        const fw::FolderItem f = opens.front();
        opens.pop_front();
        return f;
    }
    fw::FolderItem SelectFolder(const Results::SelectFolderRequest&) override { return {}; }
};

class RevisionWindowTest : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        ChangePresentation1::SetMessagePresenter(&talk);
        previousDialogs = Results::SetFileDialogs(&dialogs);
        auto& K = AlgebraCompKestal::P();
        // Set before Instance() is called, so the window meets the test's own folder from the
        // start.
        K.UserMiscDir = fw::FolderItem(folder("user"));
        w = MiscQuestions::Instance();
        w->show();
    }
    void TearDown() override {
        // The window is looked up anew instead of through w, so the block is skipped when
        // Existing() gives null.
        if (MiscQuestions* m = MiscQuestions::Existing()) {
            m->bHasSavedTemplate = true; // nothing to ask at the end of a test
            m->close();
        }
        // Runs while the scripted dialogs are still installed, so anything left over from the
        // closing still reaches them.
        Flush();
        Results::SetFileDialogs(previousDialogs);
        EXPECT_TRUE(talk.yesNo.empty()) << "questions never asked";
        EXPECT_TRUE(talk.three.empty()) << "location questions never asked";
        WindowsFixture::TearDown();
    }
    QString folder(const QString& name) {
        const QString path = home->path() + QStringLiteral("/") + name;
        // mkpath also succeeds when the folder exists, so the same name can be asked for twice.
        QDir().mkpath(path);
        return path;
    }
    // Chooses chapter, exercise, range and marks in the editors and presses Add.
    void add(int chapter, int exercise, int start, int end, int marks = 1) {
        // The arguments count from 1 and the pop-ups from 0: add(1, 3, 1, 10, 2) sets the indexes
        // 0, 2, 0, 9 and 1.
        w->PopupChapter->setCurrentIndex(chapter - 1);
        w->PopupExer->setCurrentIndex(exercise - 1);
        w->PopStartQues->setCurrentIndex(start - 1);
        w->PopEndQues->setCurrentIndex(end - 1);
        w->PopupMarks->setCurrentIndex(marks - 1);
        Click(w, QStringLiteral("PushAdd"));
    }
    QStringList cells(int row) const {
        QStringList c;
        for (int col = 0; col < 6; ++col)
            c << w->ListSelections->item(row, col)->text();
        return c;
    }
    bool enabled(const char* name) { return Child<QWidget>(w, QString::fromLatin1(name))->isEnabled(); }
    // A ready selection: number 18, a name, two rows of chapter 1.
    void fill() {
        w->PopupAssNumber->setCurrentIndex(17);
        w->EditHeading1->setText(QStringLiteral("Revision"));
        add(1, 3, 1, 10, 2);
        add(1, 5, 2, 4, 1);
    }
    ScriptedMessages talk;
    ScriptedDialogs dialogs;
    Results::FileDialogs* previousDialogs = nullptr;
    MiscQuestions* w = nullptr;
};

} // namespace velquin::test
