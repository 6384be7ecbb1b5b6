// The save and open dialogs of exercise data files start in the requested folder, or in
// the nearest folder above it that exists when it has gone, never in the folder the
// program was started from; each belongs to the window whose command opened it.
#include "WindowsFixture.h"

#include "HomeLooksAhead.h"
#include "SaveOptions.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace velquin::test;

namespace {

class FileDialogsTest : public WindowsFixture {};

TEST_F(FileDialogsTest, StartFolderIsTheNearestFolderThatExists) {
    const QString root = home->path();
    QDir(root).mkpath(QStringLiteral("Documents/exercises"));
    struct Row {
        const char* name;
        QString requested;
        QString expected;
    };
    const Row rows[] = {
        {"an existing folder", root + "/Documents/exercises", root + "/Documents/exercises"},
        {"a folder that has gone", root + "/Documents/gone", root + "/Documents"},
        {"several levels gone", root + "/Missing/a/b", root},
        {"no folder at all", QString(), QDir::homePath()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fw::FolderItem folder = r.requested.isEmpty() ? fw::FolderItem() : fw::FolderItem(r.requested);
        EXPECT_EQ(QDir(ResultsFileDialogs::StartFolder(folder)).canonicalPath(),
                  QDir(r.expected).canonicalPath());
    }
}

TEST_F(FileDialogsTest, TheOpenDialogOfAMissingFolderOpensAboveIt) {
    const QString root = home->path();
    QDir(root).mkpath(QStringLiteral("Documents"));
    // The program's own working folder is elsewhere: the dialog must not fall back to it.
    const QString workingFolder = QDir::currentPath();
    QDir(root).mkpath(QStringLiteral("started here"));
    QDir::setCurrent(root + QStringLiteral("/started here"));
    QString shownIn;
    WhenFileDialogUp([&](QFileDialog* dialog) {
        shownIn = dialog->directory().canonicalPath();
        dialog->reject();
    });
    ResultsFileDialogs dialogs;
    Results::OpenFileRequest request;
    request.initialFolder = fw::FolderItem(root + QStringLiteral("/Documents/Velquin exercises"));
    request.filterName = QStringLiteral("Year 7 Velquin data file");
    request.extension = QStringLiteral(".vq7");
    request.title = QStringLiteral("Open");
    EXPECT_TRUE(dialogs.ChooseOpenFile(request).IsNull());
    QDir::setCurrent(workingFolder);
    EXPECT_EQ(shownIn, QDir(root + QStringLiteral("/Documents")).canonicalPath());
}

// Each dialog stays above the window whose command opened it (the window is its transient
// parent), and is still the program's own, made and deleted with its call.
TEST_F(FileDialogsTest, EachDialogBelongsToTheWindowItWasOpenedFrom) {
    const struct {
        const char* name;
        std::function<void(ResultsFileDialogs&)> open;
    } dialogs[] = {
        {"save", [](ResultsFileDialogs& d) { d.ChooseSaveFile({}); }},
        {"open", [](ResultsFileDialogs& d) { d.ChooseOpenFile({}); }},
        {"select a folder", [](ResultsFileDialogs& d) { d.SelectFolder({}); }},
    };
    QWidget window;
    window.show();
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(WaitFor([&] { return window.isActiveWindow(); }));
        QWindow* belongsTo = nullptr;
        bool owned = true;
        WhenFileDialogUp([&](QFileDialog* dialog) {
            belongsTo = dialog->windowHandle()->transientParent();
            owned = dialog->parent() != nullptr;
            dialog->reject();
        });
        ResultsFileDialogs files;
        d.open(files);
        EXPECT_EQ(belongsTo, window.windowHandle());
        EXPECT_FALSE(owned);
    }
}

// The prompt is shown whole on a line of its own, and the name field still shows a
// whole suggested file name.
TEST_F(FileDialogsTest, TheSaveDialogsPromptLeavesRoomForTheFileName) {
    Results::SaveFileRequest request;
    request.initialFolder = fw::FolderItem(home->path());
    request.suggestedName =
        QStringLiteral("yr7Class7AStudentO'Neil-Smith_Anne-MarieChapter_11_Exercise_4.vq7");
    request.title = QStringLiteral("Save Questions and Answers As...");
    request.prompt =
        QStringLiteral("Saving all questions and answers in a folder called \"exercises\" is recommended.");
    request.filterName = QStringLiteral("Year 7 Velquin data file");
    request.extension = QStringLiteral(".vq7");
    int fieldWidth = 0;
    int nameWidth = 0;
    QString promptShown;
    bool promptWhole = false;
    WhenFileDialogUp([&](QFileDialog* dialog) {
        if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            fieldWidth = field->width();
            nameWidth = field->fontMetrics().horizontalAdvance(request.suggestedName);
        }
        if (auto* prompt = dialog->findChild<QLabel*>(QStringLiteral("StaticPrompt"))) {
            promptShown = prompt->isVisible() ? prompt->text() : QString();
            promptWhole = prompt->heightForWidth(prompt->width()) <= prompt->height() ||
                          prompt->fontMetrics().horizontalAdvance(prompt->text()) <= prompt->width();
        }
        dialog->reject();
    });
    ResultsFileDialogs dialogs;
    EXPECT_TRUE(dialogs.ChooseSaveFile(request).IsNull());
    EXPECT_GT(nameWidth, 0);
    EXPECT_GE(fieldWidth, nameWidth);
    EXPECT_EQ(promptShown, request.prompt);
    EXPECT_TRUE(promptWhole);
}

// Qt keeps its file windows' last folder, history and side bar in its own settings file,
// read as a dialog is made and written with a flush to the disk as it goes, on the
// window's thread: kept for the run in a folder of its own, never in the home, where a
// share that stops holds the window and a busy disk makes every dialog's end wait.
TEST_F(FileDialogsTest, QtsOwnSettingsOfTheDialogsAreKeptOffTheHome) {
    const QString state = HomeLooksAhead::DialogStateFolder();
    ASSERT_FALSE(state.isEmpty()) << "no folder for Qt's settings of the dialogs";
    EXPECT_FALSE(state.startsWith(QDir::homePath() + QLatin1Char('/')));
    WhenFileDialogUp([](QFileDialog* dialog) { dialog->reject(); });
    ResultsFileDialogs dialogs;
    Results::OpenFileRequest request;
    request.title = QStringLiteral("Open");
    EXPECT_TRUE(dialogs.ChooseOpenFile(request).IsNull());
    EXPECT_TRUE(QFileInfo::exists(state + QStringLiteral("/QtProject.conf")))
        << "the dialog kept nothing there";
    QStringList inTheHome;
    QDirIterator found(home->path(), {QStringLiteral("QtProject.conf")}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        inTheHome << found.next();
    EXPECT_EQ(inTheHome, QStringList{});
}

} // namespace
