// The save and open dialogs of exercise data files start in the requested folder, or in
// the nearest folder above it that exists when it has gone, never in the folder the
// program was started from; each belongs to the window whose command opened it.
#include "WindowsFixture.h"

#include "HomeLooksAhead.h"
#include "PrintDialogsWindow.h"
#include "PrintQueue.h"
#include "SaveOptions.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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
// parent), and is still the program's own, not a child of that window.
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

// The file windows are kept for the run and shown again: each use shows its own title,
// folder, name, types and prompt, nothing of the use before, and offers the home.
TEST_F(FileDialogsTest, AFileWindowShownAgainShowsNothingOfItsLastUse) {
    struct Seen {
        QFileDialog* window = nullptr;
        QString title, folder, field, prompt, accept;
        QStringList filters, places;
        QString suffix;
    };
    const auto look = [this](Seen& seen, const QString& typed) {
        WhenFileDialogUp([&seen, typed](QFileDialog* dialog) {
            seen.window = dialog;
            seen.title = dialog->windowTitle();
            seen.folder = dialog->directory().absolutePath();
            if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                seen.field = field->text();
            auto* prompt = dialog->findChild<QLabel*>(QStringLiteral("StaticPrompt"));
            seen.prompt = prompt && prompt->isVisible() ? prompt->text() : QString();
            seen.accept = dialog->labelText(QFileDialog::Accept);
            seen.filters = dialog->nameFilters();
            seen.suffix = dialog->defaultSuffix();
            for (const QUrl& url : dialog->sidebarUrls())
                seen.places << url.toLocalFile();
            if (!typed.isEmpty()) TypeFileName(dialog, typed);
            dialog->reject();
        });
    };
    ASSERT_TRUE(QDir(home->path()).mkpath(QStringLiteral("first")));
    ASSERT_TRUE(QDir(home->path()).mkpath(QStringLiteral("second")));
    const QString first = home->filePath(QStringLiteral("first"));
    const QString second = home->filePath(QStringLiteral("second"));
    const auto save = [](const QString& folder, const char* name, const char* title, const char* prompt,
                         const char* type, const char* extension) {
        Results::SaveFileRequest r;
        r.initialFolder = fw::FolderItem(folder);
        r.suggestedName = QString::fromUtf8(name);
        r.title = QString::fromUtf8(title);
        r.prompt = QString::fromUtf8(prompt);
        r.filterName = QString::fromUtf8(type);
        r.extension = QString::fromUtf8(extension);
        return [r](ResultsFileDialogs& d) { return d.ChooseSaveFile(r); };
    };
    const auto open = [](const QString& folder, const char* title, const char* prompt, const char* type,
                         const char* extension) {
        Results::OpenFileRequest r;
        r.initialFolder = fw::FolderItem(folder);
        r.title = QString::fromUtf8(title);
        r.prompt = QString::fromUtf8(prompt);
        r.filterName = QString::fromUtf8(type);
        r.extension = QString::fromUtf8(extension);
        return [r](ResultsFileDialogs& d) { return d.ChooseOpenFile(r); };
    };
    const auto choose = [](const char* title, const char* action, const char* prompt) {
        Results::SelectFolderRequest r;
        r.title = QString::fromUtf8(title);
        r.actionCaption = QString::fromUtf8(action);
        r.prompt = QString::fromUtf8(prompt);
        return [r](ResultsFileDialogs& d) { return d.SelectFolder(r); };
    };
    using Use = std::function<fw::FolderItem(ResultsFileDialogs&)>;
    const struct {
        const char* name;
        Use before, after; // the first use (with a prompt, its field typed over) and the next
        Seen expected;     // what the next shows (`window` unused)
    } rows[] = {
        {"save",
         save(first, "first.vq7", "Save Questions and Answers As...",
              "Saving in \"exercises\" is recommended.", "Year 7 Velquin data file", ".vq7"),
         save(second, "Worksheet.pdf", "Save As...", "", "PDF", ".pdf"),
         {nullptr,
          QStringLiteral("Save As..."),
          second,
          QStringLiteral("Worksheet.pdf"),
          QString(),
          QStringLiteral("&Save"),
          {QStringLiteral("PDF (*.pdf)")},
          {},
          QStringLiteral("pdf")}},
        {"open",
         open(first, "Open", "Choose a set.", "Year 7 Velquin data file", ".vq7"),
         open(second, "Open Revision Template", "", "Text", ".txt"),
         {nullptr,
          QStringLiteral("Open Revision Template"),
          second,
          QString(),
          QString(),
          QStringLiteral("&Open"),
          {QStringLiteral("Text (*.txt)")},
          {},
          QString()}},
        {"select a folder",
         choose("Import Exercises", "Import", "Choose the folder of the exercises."),
         choose("Choose a Folder", "Choose", ""),
         {nullptr,
          QStringLiteral("Choose a Folder"),
          QDir::homePath(),
          QString(),
          QString(),
          QStringLiteral("Choose"),
          {},
          {},
          QString()}},
    };
    ResultsFileDialogs dialogs;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Seen before, after;
        look(before, QStringLiteral("typed over"));
        EXPECT_TRUE(row.before(dialogs).IsNull());
        EXPECT_FALSE(before.prompt.isEmpty()) << "the first use shows its prompt";
        look(after, QString());
        EXPECT_TRUE(row.after(dialogs).IsNull());
        EXPECT_EQ(after.window, before.window) << "the window was made again";
        EXPECT_EQ(after.title, row.expected.title);
        EXPECT_EQ(QDir(after.folder).canonicalPath(), QDir(row.expected.folder).canonicalPath());
        EXPECT_EQ(after.field, row.expected.field);
        EXPECT_EQ(after.prompt, QString());
        EXPECT_EQ(after.accept, row.expected.accept);
        if (!row.expected.filters.isEmpty()) EXPECT_EQ(after.filters, row.expected.filters);
        EXPECT_EQ(after.suffix, row.expected.suffix);
        EXPECT_TRUE(after.places.contains(QDir::homePath())) << after.places.join(u' ').toStdString();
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
// read as a window is made and written with a flush to the disk as one goes, on the
// window's thread: kept for the run in a folder of its own, never in the home, where a
// share that stops holds the window and a busy disk makes every window's end wait. (The
// program's own file windows are kept for the run; a window made for one use writes it.)
TEST_F(FileDialogsTest, QtsOwnSettingsOfTheDialogsAreKeptOffTheHome) {
    const QString state = HomeLooksAhead::DialogStateFolder();
    ASSERT_FALSE(state.isEmpty()) << "no folder for Qt's settings of the dialogs";
    EXPECT_FALSE(state.startsWith(QDir::homePath() + QLatin1Char('/')));
    // As the program starts (the test's home keeps them in a folder of its own otherwise).
    HomeLooksAhead::Install();
    EXPECT_EQ(
        QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()).absolutePath(),
        state);
    WhenFileDialogUp([](QFileDialog* dialog) { dialog->reject(); });
    ResultsFileDialogs dialogs;
    Results::OpenFileRequest request;
    request.title = QStringLiteral("Open");
    EXPECT_TRUE(dialogs.ChooseOpenFile(request).IsNull());
    delete new QFileDialog(nullptr, QStringLiteral("Open"), QDir::rootPath());
    EXPECT_TRUE(QFileInfo::exists(state + QStringLiteral("/QtProject.conf")))
        << "a window made and gone kept nothing there";
    QStringList inTheHome;
    QDirIterator found(home->path(), {QStringLiteral("QtProject.conf")}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        inTheHome << found.next();
    EXPECT_EQ(inTheHome, QStringList{});
}

// What a save window did with a name typed into it and its Save pressed.
struct SavePressed {
    QStringList qtAsked; // the texts of Qt's own questions, each answered No
    bool stayedUp = false;
};

// The save windows in a class folder (root:class 3770: sticky but not open to all, so the
// kernel's protection of links does not apply) where a student put, under the name the
// teacher types, a link to the teacher's private notes or a file of her own (real distinct
// users plant them), and in the teacher's own folder, where her own file and her own link
// stand. Qt's question looks through the link; the program's own asks about the name.
class SaveNameTest : public FileDialogsTest {
  protected:
    static constexpr gid_t kClass = 61740;
    inline static const TestUser kStudent{61741, 61741, {kClass}};
    inline static const TestUser kTeacher{61743, 61743, {kClass}};

    void SetUp() override {
        FileDialogsTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
        const ClassFolderWithNotes shared(tmp.path(), kClass, kTeacher);
        notes = shared.notes;
        classFolder = shared.classFolder;
        ASSERT_EQ(shared.LinkToNotes(kStudent, QStringLiteral("Worksheet B.pdf")), QStringLiteral("ok"));
        ASSERT_EQ(shared.FileOfHers(kStudent, QStringLiteral("Worksheet C.pdf")), QStringLiteral("ok"));
    }
    // Types the path into the save window as it comes up and presses Save, answering No to
    // any question of Qt's own; a window left up is then cancelled.
    void pressSave(const QString& path, bool typed = true) {
        auto pressed = std::make_shared<SavePressed>();
        WhenFileDialogUp([pressed, path, typed](QFileDialog* dialog) {
            QTimer qtsQuestion;
            qtsQuestion.setInterval(5);
            QObject::connect(&qtsQuestion, &QTimer::timeout, [pressed] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    pressed->qtAsked << box->text();
                    if (QAbstractButton* no = box->button(QMessageBox::No))
                        no->click();
                    else
                        box->reject();
                }
            });
            qtsQuestion.start();
            if (typed) TypeFileName(dialog, path);
            static_cast<QDialog*>(dialog)->accept(); // the window's own Save, checks included
            qtsQuestion.stop();
            pressed->stayedUp = dialog->isVisible();
            if (pressed->stayedUp) dialog->reject();
        });
        last = pressed;
    }
    fw::FolderItem chooseSave(const QString& path) {
        pressSave(path);
        Results::SaveFileRequest request;
        request.initialFolder = fw::FolderItem(QFileInfo(path).absolutePath());
        request.suggestedName = QStringLiteral("Worksheet.pdf");
        request.title = QStringLiteral("Save As...");
        request.filterName = QStringLiteral("PDF");
        request.extension = QStringLiteral(".pdf");
        ResultsFileDialogs dialogs;
        return dialogs.ChooseSaveFile(request);
    }
    // The student's link and file are as she left them, the teacher's notes untouched.
    void expectUntouched() {
        EXPECT_TRUE(QFileInfo(classFolder + QStringLiteral("/Worksheet B.pdf")).isSymLink());
        EXPECT_EQ(TextOf(classFolder + QStringLiteral("/Worksheet C.pdf")), QStringLiteral("her work"));
        EXPECT_EQ(TextOf(notes), QStringLiteral("private notes"));
    }
    TempDir tmp;
    QString notes;
    QString classFolder;
    std::shared_ptr<SavePressed> last;
};

TEST_F(SaveNameTest, AStudentsLinkOrFileInAClassFolderIsToldAsWhatItIsNeverAskedToBeReplaced) {
    const struct {
        const char* name;
        const char* file;
        QString told;
    } rows[] = {
        {"the student's link to the teacher's notes", "Worksheet B.pdf",
         QStringLiteral("A link that someone else may have made is at \"Worksheet B.pdf\"")},
        {"the student's own 0666 file", "Worksheet C.pdf",
         QStringLiteral("A file of another account's is at \"Worksheet C.pdf\": choose another name.")},
        {"the student's link, its name typed without the extension the window adds", "Worksheet B",
         QStringLiteral("A link that someone else may have made is at \"Worksheet B.pdf\"")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        messages.shown.clear();
        const fw::FolderItem chosen = chooseSave(classFolder + QLatin1Char('/') + QLatin1String(row.file));
        ASSERT_TRUE(last);
        EXPECT_EQ(last->qtAsked, QStringList{}) << "Qt asked to replace what the name stands for";
        EXPECT_TRUE(last->stayedUp) << "the save window took the name";
        EXPECT_TRUE(chosen.IsNull());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].message, QStringLiteral("Please Choose Another Name."));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Save As..."));
        EXPECT_TRUE(messages.shown[0].explanation.startsWith(row.told))
            << messages.shown[0].explanation.toStdString();
        expectUntouched();
    }
}

// In the teacher's own folder the program asks about the name itself, once: a file of hers,
// and a link of hers to one, are replaced only on her Replace; a free name asks nothing.
TEST_F(SaveNameTest, InTheUsersOwnFolderTheProgramsQuestionAsksAboutTheName) {
    const QString own = home->path() + QStringLiteral("/reports");
    QDir().mkpath(own);
    home->writeFile(QStringLiteral("reports/Worksheet D.pdf"), "last week's");
    ASSERT_EQ(::symlink("Worksheet D.pdf", QFile::encodeName(own + "/Worksheet E.pdf").constData()), 0);
    const struct {
        const char* name;
        const char* file;
        std::optional<bool> answer; // nothing: no question is to be asked
    } rows[] = {
        {"her file, kept", "Worksheet D.pdf", false},
        {"her file, replaced", "Worksheet D.pdf", true},
        {"her link to her file, replaced", "Worksheet E.pdf", true},
        {"a free name", "Worksheet F.pdf", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        messages.shown.clear();
        messages.yesNoAnswer = row.answer.value_or(false);
        const QString path = own + QLatin1Char('/') + QLatin1String(row.file);
        const fw::FolderItem chosen = chooseSave(path);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->qtAsked, QStringList{}) << "Qt asked its own question";
        const bool taken = row.answer.value_or(true);
        EXPECT_EQ(chosen.IsNull(), !taken);
        if (taken) {
            EXPECT_EQ(chosen.Path(), path);
        }
        if (!row.answer) {
            EXPECT_TRUE(messages.shown.isEmpty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].message, QStringLiteral("File Already Exists."));
        EXPECT_TRUE(messages.shown[0].explanation.contains(QStringLiteral("\"%1\"").arg(row.file)))
            << messages.shown[0].explanation.toStdString();
    }
    EXPECT_EQ(home->readFile(QStringLiteral("reports/Worksheet D.pdf")), QByteArray("last week's"));
}

// The Print window's Browse... opens the same save window: the student's link at the PDF's
// name is told as a link there, and the file field keeps what it named.
TEST_F(SaveNameTest, BrowseInThePrintWindowTellsAStudentsLinkAsALink) {
    const ChangePresentation1::PrintServerSetAside noPrintServer;
    QPrinter printer(QPrinter::HighResolution);
    const QString link = classFolder + QStringLiteral("/Worksheet B.pdf");
    const QString offered = classFolder + QStringLiteral("/Worksheet A.pdf");
    PrintDialogs::PrintWindow window(printer, {}, offered, nullptr);
    window.show();
    auto* file = Child<QLineEdit>(&window, QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    file->setText(link);
    pressSave(link, false);
    Click(&window, QStringLiteral("BrowseButton"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->qtAsked, QStringList{}) << "Qt asked to replace what the link names";
    EXPECT_TRUE(last->stayedUp);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Print to File"));
    EXPECT_TRUE(messages.shown[0].explanation.startsWith(
        QStringLiteral("A link that someone else may have made is at \"Worksheet B.pdf\"")))
        << messages.shown[0].explanation.toStdString();
    EXPECT_EQ(file->text(), link);
    expectUntouched();
}

} // namespace
