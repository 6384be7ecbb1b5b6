// The save and open dialogs of exercise data files start in the requested folder, or in
// the nearest folder above it that exists when it has gone, never in the folder the
// program was started from.
#include "WindowsFixture.h"

#include "SaveOptions.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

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
    QDir::setCurrent(QDir::tempPath());
    QString shownIn;
    QTimer::singleShot(0, [&] {
        WaitFor([&] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; });
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shownIn = dialog->directory().canonicalPath();
            dialog->reject();
        }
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

} // namespace
