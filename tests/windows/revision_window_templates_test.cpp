// The revision material window's template files: saved and opened again, a network
// template as a student's revision exercise, replacing only when the teacher says so,
// hostile templates refused, unsaved rows kept at the session's end, and Open Template...
// where the user has no documents folder.
#include "RevisionWindowFixture.h"

#include <QElapsedTimer>

using namespace velquin::test;

namespace {

TEST_F(RevisionWindowTest, ATemplateSavedAndOpenedAgainGivesTheSameWindow) {
    fill();
    w->RadioTest->click();
    const fw::FolderItem file(folder("user") + QStringLiteral("/Yr7Rev_Ch16_Topic18_Revision.txt"));
    talk.yesNo = {true}; // no network folder: save to the user folder?
    dialogs.saves = {file};
    Click(w, QStringLiteral("PushSaveTemp"));
    ASSERT_TRUE(file.Exists());
    // Rows of one chapter leave an assignment to Revision where it was.
    EXPECT_EQ(dialogs.saveRequests.last().suggestedName, QStringLiteral("Yr7Rev_Ch16_Topic18_Revision.txt"));
    EXPECT_TRUE(w->bHasSavedTemplate);
    EXPECT_TRUE(w->bHasExportedTemplate);
    const RevisionTemplate::Template saved = w->CurrentTemplate();

    // Clear (saved: no question), then open it again from the File menu.
    Click(w, QStringLiteral("PushClearAll"));
    w->RadioExample->click();
    ASSERT_EQ(w->ListSelections->rowCount(), 0);
    App* app = App::_NewAppInstance();
    MiscQuestions* again = w;
    again->close();
    Flush();
    w = MiscQuestions::Instance();
    w->show();
    talk.yesNo = {true}; // open from the user folder?
    dialogs.opens = {file};
    EXPECT_TRUE(app->Menus().Dispatch(QStringLiteral("MainMenuOpen"), w));
    EXPECT_EQ(w->CurrentTemplate(), saved);
    EXPECT_TRUE(w->RadioTest->isChecked());
    EXPECT_EQ(w->ListSelections->horizontalHeaderItem(1)->text(), QStringLiteral("Topic"));
    EXPECT_EQ(w->StaticTotal->text(), QStringLiteral("Total Questions:  13"));
    EXPECT_TRUE(w->bHasSavedTemplate);
    EXPECT_TRUE(w->PushClearAll->isEnabled());
    // Save As from the menu runs the same save: nothing asked beyond the user folder.
    talk.yesNo = {false};
    EXPECT_TRUE(app->Menus().Dispatch(QStringLiteral("MainMenuSave"), w));
    EXPECT_TRUE(talk.headlines().contains(QStringLiteral("Save Revision Template.")));
    // Print and "Create Revision Material..." are not the window's.
    EXPECT_FALSE(app->Menus().Dispatch(QStringLiteral("MainMenuPrint"), w));
    EXPECT_FALSE(app->Menus().Dispatch(QStringLiteral("MainMenuMisc"), w));
    w->bHasSavedTemplate = true;
    w->close();
    Flush();
    App::Destroy();
    w = nullptr;
}

TEST_F(RevisionWindowTest, ANetworkTemplateBecomesTheStudentsRevisionExerciseWithTheSameQuestions) {
    auto& K = AlgebraCompKestal::P();
    K.bSaveFilesToNetwork = true;
    K.NetworkMiscDir = fw::FolderItem(folder("network"));
    fill();
    const fw::FolderItem file(folder("network") + QStringLiteral("/Yr7Rev_Ch1_Topic18_Revision.txt"));
    talk.three = {QStringLiteral("Altern")};
    dialogs.saves = {file};
    Click(w, QStringLiteral("PushSaveTemp"));
    ASSERT_TRUE(file.Exists());
    // Escape and the close box take the cancel role: it must be the button that does nothing.
    EXPECT_EQ(talk.threeCaptions, (QStringList{"User Folder", "Network Folder", "Cancel"}));
    EXPECT_TRUE(talk.headlines().contains(QStringLiteral("New Interactive Exercise Available.")));
    EXPECT_TRUE(K.sWhichFolder.isEmpty());

    // The list of revision exercises is read again behind the window: once it is in, the
    // template is offered.
    QElapsedTimer reading;
    reading.start();
    while (!ChangePresentation1::BeginSavedMiscExerInfo() && reading.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    int found = -1;
    for (int r = 0; r <= K.aRevise.Ubound(1); ++r)
        if (K.aRevise(r, 0).StringValue() == QStringLiteral("18.  Revision")) found = r;
    ASSERT_GE(found, 0);
    EXPECT_EQ(K.aRevise(found, 1).StringValue(), QStringLiteral("QMIS"));
    EXPECT_EQ(K.aRevise(found, 2).IntegerValue(), 13);
    const auto rows = w->Rows();
    ASSERT_FALSE(RevisionRun::LoadRevisionExercise(found).has_value());
    QStringList offered, built;
    for (int r = 1; r <= K.NumberOfQuestions; ++r)
        offered << K.QuesAry(r, 1) + QStringLiteral(":") + K.QuesAry(r, 5);
    for (const auto& item : RevisionSelections::ItemRows(rows))
        built << item.code + QStringLiteral(":") + fw::CStr(item.item);
    EXPECT_EQ(offered, built);
    EXPECT_EQ(offered.size(), 13);

    // The location question's cancel role writes nothing and opens no dialog.
    w->EditHeading1->setText(QStringLiteral("Other"));
    talk.three = {QStringLiteral("Cancel")};
    const int before = int(dialogs.saveRequests.size());
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_EQ(dialogs.saveRequests.size(), before);
}

// Whether another file of the chosen name is replaced is the save dialog's question (the
// real one asks it, see below): the window asks no second one, and the template then
// replaces the file whole.
TEST_F(RevisionWindowTest, AnotherFileIsReplacedOnlyWhenTheTeacherSaysSo) {
    fill();
    const fw::FolderItem file(folder("user") + QStringLiteral("/notes.txt"));
    // Longer than a template, so that a template written over it in place would leave a tail.
    const QByteArray notes = QByteArray("my notes") + QByteArray(20000, 'x');
    QFile f(file.Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(notes);
    f.close();
    // The teacher does not want it replaced, so the dialog ends cancelled.
    talk.yesNo = {true};
    dialogs.saves = {fw::FolderItem()};
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_EQ(talk.headlines(), QStringList{QStringLiteral("Save Revision Template.")});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), notes);
    f.close();
    EXPECT_FALSE(w->bHasSavedTemplate);
    // The teacher chose the file in the dialog: no second question.
    talk.shown.clear();
    talk.yesNo = {true};
    dialogs.saves = {file};
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_EQ(talk.headlines(), QStringList{QStringLiteral("Save Revision Template.")});
    EXPECT_TRUE(w->bHasSavedTemplate);
    EXPECT_TRUE(RevisionTemplate::Read(file).value.has_value());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), RevisionTemplate::FileContent(w->CurrentTemplate()).toUtf8());
    f.close();
}

// The program's own save dialog asks whether to replace a file of the chosen name, and it
// is the only question about it: "Cancel" leaves the file as it was, "Replace" saves the
// template over it with nothing more asked.
TEST_F(RevisionWindowTest, TheRealSaveDialogAsksTheOnlyReplaceQuestion) {
    fill();
    const QString path = folder("user") + QStringLiteral("/notes.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("my notes");
    f.close();
    ResultsFileDialogs real;
    Results::SetFileDialogs(&real);
    // Types the file's name into the save dialog and presses its Save, its checks included.
    auto chooseFile = [&] {
        WhenFileDialogUp([path](QFileDialog* dialog) {
            TypeFileName(dialog, path);
            static_cast<QDialog*>(dialog)->accept();
            if (dialog->isVisible()) dialog->reject();
        });
    };
    const QStringList asked = {QStringLiteral("Save Revision Template."),
                               QStringLiteral("File Already Exists.")};

    talk.yesNo = {true, false};
    chooseFile();
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_EQ(talk.headlines(), asked);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("my notes"));
    f.close();
    EXPECT_FALSE(w->bHasSavedTemplate);

    talk.shown.clear();
    talk.yesNo = {true, true};
    chooseFile();
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_EQ(talk.headlines(), asked);
    EXPECT_TRUE(w->bHasSavedTemplate);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), RevisionTemplate::FileContent(w->CurrentTemplate()).toUtf8());
    f.close();
    Results::SetFileDialogs(&dialogs);
}

// A named pipe, a socket, a device or a folder where the template would go is refused
// with the permission message at once: the window asks nothing about replacing it.
TEST_F(RevisionWindowTest, WhatIsNotARegularFileIsRefusedBeforeTheReplaceQuestion) {
    fill();
    for (const SpecialKind kind : kSpecialKinds) {
        SCOPED_TRACE(SpecialKindName(kind));
        const QString path = folder("user") + QStringLiteral("/Yr7Rev18.txt");
        MakeSpecial(kind, path);
        talk.shown.clear();
        talk.yesNo = {true}; // save in the user's own folder
        dialogs.saves = {fw::FolderItem(path)};
        Click(w, QStringLiteral("PushSaveTemp"));
        const QStringList expected = {QStringLiteral("Save Revision Template."),
                                      QStringLiteral("Write Permission is Denied under this User Login")};
        EXPECT_EQ(talk.headlines(), expected);
        EXPECT_FALSE(w->bHasSavedTemplate);
        EXPECT_FALSE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
            << "a file was put in its place";
        if (kind == SpecialKind::Folder)
            QDir().rmdir(path);
        else
            QFile::remove(path);
    }
}

TEST_F(RevisionWindowTest, HostileTemplatesAreRefusedWithAMessageAndChangeNothing) {
    fill();
    w->bHasSavedTemplate = true;
    const RevisionTemplate::Template before = w->CurrentTemplate();
    RevisionTemplate::Template good = before;
    auto encode = [](const QString& text) { return UF::EncWrapper(text) + QStringLiteral("\r\n"); };
    const QString valid = RevisionTemplate::TemplateText(good);
    auto swap = [&](const char* from, const char* to) {
        QString t = valid;
        t.replace(QString::fromLatin1(from), QString::fromLatin1(to));
        return encode(t);
    };
    struct Case {
        const char* name;
        QString content;
    };
    const Case cases[] = {
        {"plain_text", QStringLiteral("just some notes\n")},
        {"other_edition", swap("7Template File", "8Template File")},
        {"end_before_start", swap("~1~10~QWHO3~", "~10~1~QWHO3~")},
        {"huge_count", swap("~1~10~QWHO3~", "~1~99999~QWHO3~")},
        {"unknown_code", swap("~QWHO3~", "~QZZZ9~")},
        {"code_from_another_chapter", swap("~QWHO3~", "~QDEC1~")},
        {"empty_cell", swap("3.  Addition", "")},
        {"tag_in_title", swap("3.  Addition", "3.  Add<i>ition")},
        {"assigned_to_a_foreign_chapter", swap("<AssignToChapterIndex>15", "<AssignToChapterIndex>4")},
        {"path_in_name", swap("<EditHeading1>Revision", "<EditHeading1>../../Revision")},
    };
    int k = 0;
    for (const Case& c : cases) {
        const fw::FolderItem file(folder("user") + QStringLiteral("/hostile%1.txt").arg(++k));
        QFile f(file.Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content.toUtf8());
        f.close();
        const int messages = int(talk.shown.size());
        talk.yesNo = {true};
        dialogs.opens = {file};
        Click(w, QStringLiteral("PushOpenTemp"));
        ASSERT_GT(talk.shown.size(), messages + 1) << c.name;
        EXPECT_EQ(talk.shown.last().title, QStringLiteral("Invalid File")) << c.name;
        EXPECT_EQ(w->CurrentTemplate(), before) << c.name;
        EXPECT_TRUE(w->bHasSavedTemplate) << c.name;
    }
}

// At the end of the session unsaved rows are written as a new file where the save
// dialog would open for the user folder, under the name it would suggest; a file of
// that name is never replaced, and rows not numbered or named yet are kept under the
// first number and a name the program gives them.
TEST_F(RevisionWindowTest, UnsavedRowsAreKeptAsANewFileAtTheEndOfTheSession) {
    const QString user = folder("user");
    const QString suggested = user + QStringLiteral("/Yr7Rev_Ch16_Topic18_Revision.txt");
    QFile taken(suggested);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("another teacher's template");
    taken.close();

    fill();
    const RevisionTemplate::Template rows = w->CurrentTemplate();
    const fw::FolderItem kept = w->KeepUnsavedTemplate();
    EXPECT_EQ(kept.Path(), user + QStringLiteral("/Yr7Rev_Ch16_Topic18_Revision_2.txt"));
    const RevisionTemplate::ReadResult read = RevisionTemplate::Read(kept);
    ASSERT_TRUE(read.value.has_value());
    EXPECT_EQ(read.value->rows, rows.rows);
    EXPECT_EQ(read.value->name, QStringLiteral("Revision"));
    QFile again(suggested);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("another teacher's template"));
    EXPECT_TRUE(w->bHasSavedTemplate);
    EXPECT_TRUE(w->KeepUnsavedTemplate().IsNull()) << "kept once";
    EXPECT_TRUE(w->close()) << "nothing left to ask about";
    Flush();

    // Rows without a number or a name: a save would ask for them first; nothing can be
    // asked now, and the rows are kept all the same, in a template that opens again.
    w = MiscQuestions::Instance();
    w->show();
    add(1, 3, 1, 5);
    const fw::FolderItem unnamed = w->KeepUnsavedTemplate();
    ASSERT_FALSE(unnamed.IsNull()) << "the rows were lost";
    EXPECT_TRUE(unnamed.Name().endsWith(QStringLiteral("_Unsaved_Template.txt")))
        << unnamed.Name().toStdString();
    const RevisionTemplate::ReadResult reread = RevisionTemplate::Read(unnamed);
    ASSERT_TRUE(reread.value.has_value());
    EXPECT_EQ(reread.value->name, QStringLiteral("Unsaved Template"));
    EXPECT_EQ(reread.value->assignNumber, QStringLiteral("1"));
    EXPECT_EQ(QDir(user).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(w->bHasSavedTemplate);
}

// Open Template... where the user has no documents folder: the teacher is told why, and
// offered the home folder (with the network folder where the school has one). Each case
// with the teacher's answer, the folder the file dialog then opens in, and no dialog where
// the teacher declined.
TEST_F(RevisionWindowTest, OpenTemplateWithoutADocumentsFolderSaysWhyAndOffersTheHomeFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(home->path())) << documents.toStdString();
    ASSERT_TRUE(QDir(documents).removeRecursively());
    struct Case {
        const char* name;
        bool network;
        std::deque<std::optional<bool>> yesNo;
        std::deque<QString> three;
        QString openedIn; // empty: no file dialog
    };
    const QString network = folder(QStringLiteral("network/revision"));
    const Case cases[] = {
        {"home folder taken", false, {true}, {}, home->path()},
        {"home folder declined", false, {false}, {}, QString()},
        {"box closed", false, {std::nullopt}, {}, QString()},
        {"home folder rather than the network's", true, {}, {QStringLiteral("Action")}, home->path()},
        {"the network's folder", true, {}, {QStringLiteral("Altern")}, network},
        {"neither", true, {}, {QStringLiteral("Cancel")}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& K = AlgebraCompKestal::P();
        K.UserMiscDir = fw::FolderItem(home->path() + QStringLiteral("/no such folder"));
        K.bSaveFilesToNetwork = c.network;
        K.NetworkMiscDir = fw::FolderItem(network);
        talk.shown.clear();
        talk.yesNo = c.yesNo;
        talk.three = c.three;
        dialogs.openRequests.clear();
        Click(w, QStringLiteral("PushOpenTemp"));
        ASSERT_EQ(talk.headlines(), QStringList({QStringLiteral("No Documents Folder.")}));
        EXPECT_TRUE(talk.shown.first().explanation.contains(documents))
            << talk.shown.first().explanation.toStdString();
        if (c.openedIn.isEmpty()) {
            EXPECT_TRUE(dialogs.openRequests.isEmpty());
        } else {
            ASSERT_EQ(dialogs.openRequests.size(), 1);
            EXPECT_EQ(QDir(dialogs.openRequests.first().initialFolder.Path()).canonicalPath(),
                      QDir(c.openedIn).canonicalPath());
        }
    }
    // With the documents folder back, its own question is asked again.
    QDir().mkpath(documents);
    AlgebraCompKestal::P().bSaveFilesToNetwork = false;
    talk.shown.clear();
    talk.yesNo = {false};
    Click(w, QStringLiteral("PushOpenTemp"));
    EXPECT_EQ(talk.headlines(), QStringList({QStringLiteral("Open Revision Template.")}));
}

} // namespace
