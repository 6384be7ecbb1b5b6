// Every reader and every writer of the program against a named pipe, a socket, a device
// and a folder put where its file should be (anyone who may write the shared class
// folder can make one): each returns at once, within a time limit, with the message it
// gives for a file it cannot read or save, and the program goes on. The writers of the
// files that the program names in the results folders against a link put at the name,
// and the writers against a limit on the size of files.
#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "ClassCopy.h"
#include "Controls.h"
#include "ExerciseOpening.h"
#include "ExerciseSaving.h"
#include "FirstPage.h"
#include "Folders.h"
#include "OneExample.h"
#include "PeriodEnd.h"
#include "Preferences.h"
#include "PrintDialogs.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "RevisionTemplate.h"
#include "SaveFolders.h"
#include "SaveOptionsModel.h"
#include "Scores.h"
#include "ScoresAnalysis.h"
#include "ScoresFile.h"
#include "ShellFixture.h"
#include "SignInSettle.h"
#include "SpecialFiles.h"
#include "StudentDetails.h"
#include "TeacherPassword.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace velquin::test;

namespace {

const QString kAccessDenied = QStringLiteral("Access Denied to a File.");
// What stands at a student's own name and is not her own file: her password is neither
// read from it nor stored in it.
const QString kNameNotHers = QStringLiteral("Your Name Is Used by Another Account.");
const QString kNoScoresPermission = QStringLiteral(
    "You do not have permission to read the Student's save scores file to obtain the password.  You may have "
    "insufficient read access rights or the file is currently in use.");

QString yesNo(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

class SpecialFiles : public ShellFixture {
  protected:
    // The session of a signed-in student of 7B, results in the user's folders.
    void freshSession() {
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.Version = QStringLiteral("year7");
        K.YrStr = QStringLiteral("7");
        K.sFileExt = QStringLiteral(".vq7");
        K.gClassName = QStringLiteral("7B");
        K.gStudentName = QStringLiteral("Smith_Anna");
        K.UserScoresDir = fw::FolderItem(scoresPath());
        writeResource(QStringLiteral("settings/YR7networksettings.txt"),
                      "<SaveInDirectory>Nil</SaveInDirectory>");
        recorder.shown.clear();
    }
    QString scoresPath(const QString& name = {}) const {
        return prefsPath(QStringLiteral("scores")) + (name.isEmpty() ? QString() : QLatin1Char('/') + name);
    }
    QString studentsScores() const { return scoresPath(Results::ScoresFileName("7B", "Smith_Anna")); }
};

// One reader: where its file is, how it is read, and what comes of it: a short text of
// the outcome, and the headlines shown for a special file and for a folder.
struct Reader {
    const char* name;
    QString path;
    std::function<QString()> read;
    QString outcome;
    QStringList specialHeadlines;
    QStringList folderHeadlines;
};

} // namespace

TEST_F(SpecialFiles, EveryReaderRefusesWhatIsNotARegularFileWithoutWaiting) {
    QDir().mkpath(scoresPath());
    QDir().mkpath(resourcesPath(QStringLiteral("revision")));
    const Reader readers[] = {
        {"preference file",
         prefsPath("SmoothPref"),
         [] { return yesNo(ChangePresentation1::bGetPreference("SmoothText", "SmoothPref", true)); },
         "True",
         {"Damaged Preference File."},
         {}},
        {"class list",
         resourcesPath("settings/YR7classes.txt"),
         [] { return UF::GetClassNames(); },
         "",
         {},
         {}},
        {"standard save setting",
         resourcesPath("settings/YR7StandardSave.txt"),
         [] {
             AppFolders::RetrieveBStandardSave();
             return yesNo(AlgebraCompKestal::P().bStandardSave);
         },
         "True",
         {kAccessDenied},
         {kAccessDenied}},
        {"network settings",
         resourcesPath("settings/YR7networksettings.txt"),
         [] {
             AppFolders::SetNetworkDirectories();
             return yesNo(AlgebraCompKestal::P().bSaveToNetwork);
         },
         "False",
         {kAccessDenied},
         {kAccessDenied}},
        {"teacher password",
         resourcesPath("settings/") + TeacherPassword::kFileName,
         [] { return yesNo(TeacherPassword::Check(QStringLiteral("anything"))); },
         "False",
         {},
         {}},
        {"revision exercises",
         resourcesPath("revision/Yr7Rev_Ch1_Topic1_Fractions.txt"),
         [] {
             ChangePresentation1::GetSavedMiscExerInfo(true);
             return QString::number(AlgebraCompKestal::P().aRevise.Ubound(1) + 1);
         },
         "0",
         {},
         {}},
        {"revision template",
         home->filePath("Documents/Yr7Rev_Ch1_Topic1_Fractions.txt"),
         [this] {
             return RevisionTemplate::Read(
                        fw::FolderItem(home->filePath("Documents/Yr7Rev_Ch1_Topic1_Fractions.txt")))
                 .problem.message;
         },
         "File Read Error.",
         {},
         {}},
        {"saved question set",
         home->filePath("Documents/Smith_Anna.vq7"),
         [this] {
             ChangePresentation1::ImportWindowOutput(
                 fw::FolderItem(home->filePath("Documents/Smith_Anna.vq7")));
             return AlgebraCompKestal::P().gStudentName;
         },
         "Smith_Anna",
         {"File Read Error."},
         {"File Read Error."}},
        {"sign-in password",
         studentsScores(),
         [this] {
             // A password window that opened would wait for a person: it is closed at once.
             QTimer closer;
             QObject::connect(&closer, &QTimer::timeout, [] {
                 if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
             });
             closer.start(10);
             FirstPage page;
             AlgebraCompKestal::P().bSaveToNetwork = true;
             AlgebraCompKestal::P().UserScoresDir = fw::FolderItem(scoresPath());
             recorder.shown.clear();
             return yesNo(page.CheckStudentPassword(Results::AwaitHomeSettled()));
         },
         "False",
         {kNameNotHers},
         {kNameNotHers}},
        {"student details",
         scoresPath(Results::StudentStem("7", "7B", "Smith_Anna") + ".txt"),
         [] {
             Results::StudentDetails details;
             details.Open(QStringLiteral("7B"), QStringLiteral("Smith, Anna"));
             return yesNo(details.ChangeEnabled);
         },
         "False",
         {kNoScoresPermission},
         {kNoScoresPermission}},
        {"analysis",
         studentsScores(),
         [this] {
             Results::AnalysisInput input;
             input.request.level = Results::AnalysisLevel::Year;
             input.request.chapterCode = QStringLiteral("QWHO");
             input.request.chapterColumn = 1;
             input.request.toSeconds = 1e12;
             input.scoresFolder = fw::FolderItem(scoresPath());
             input.yrStr = QStringLiteral("7");
             input.fileExt = QStringLiteral(".vq7");
             const Results::AnalysisResult r = Results::LoadAnalysis(input);
             return QStringLiteral("%1 matched, %2 failed").arg(r.matchedFiles).arg(r.failures.size());
         },
         "0 matched, 0 failed",
         {},
         {}},
    };
    for (const Reader& reader : readers) {
        for (const SpecialKind kind : kSpecialKinds) {
            SCOPED_TRACE(std::string(reader.name) + " in a " + SpecialKindName(kind));
            freshSession();
            QFile::remove(reader.path);
            MakeSpecial(kind, reader.path);
            QString outcome;
            EXPECT_TRUE(FinishesWithin(std::chrono::seconds(3), {reader.path}, [&] {
                outcome = reader.read();
            })) << "the reader waited on it";
            EXPECT_EQ(outcome, reader.outcome);
            EXPECT_EQ(recorder.headlines(),
                      kind == SpecialKind::Folder ? reader.folderHeadlines : reader.specialHeadlines);
            if (kind == SpecialKind::Folder)
                QDir().rmdir(reader.path);
            else
                QFile::remove(reader.path);
        }
    }
}

namespace {

// One writer: where its file is, how it saves it, and what comes of it: a short text of
// the outcome and the headlines shown, the same whatever stands in the file's place.
struct Writer {
    const char* name;
    QString path;
    std::function<QString()> write;
    QString outcome;
    QStringList headlines;
};

// Runs the writer (in a child) and hands back its outcome and the headlines shown, one
// to a line.
QByteArray writeAndTell(const Writer& writer, const RecordingPresenter& recorder) {
    const QString outcome = writer.write();
    return (QStringList{outcome} + recorder.headlines()).join(QLatin1Char('\n')).toUtf8();
}

// The child finished and told what the writer's row expects.
void expectTold(const ChildRun& run, const Writer& writer) {
    EXPECT_TRUE(run.finished) << run.why;
    const QStringList shown = QString::fromUtf8(run.output).split(QLatin1Char('\n'));
    EXPECT_EQ(shown.value(0), writer.outcome);
    EXPECT_EQ(shown.mid(1), writer.headlines);
}

// What can stand where a file is written; the named pipe that may only be written
// holds an open for good only for a user whose permission bits count.
struct Place {
    const char* name;
    std::function<void(const QString&)> make;
    bool unprivileged;
};

// The save dialog answers with the one file.
class OneFileDialogs : public Results::FileDialogs {
  public:
    explicit OneFileDialogs(const QString& path) : m_file(path) {}
    fw::FolderItem ChooseSaveFile(const Results::SaveFileRequest&) override { return m_file; }
    fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest&) override { return {}; }
    fw::FolderItem SelectFolder(const Results::SelectFolderRequest&) override { return {}; }

  private:
    fw::FolderItem m_file;
};

// A finished interactive set of 10 questions, 8 right, as the end of a set leaves it,
// with scores saved under the standard arrangement.
void finishedSet() {
    auto& K = AlgebraCompKestal::P();
    K.bSaveScores = true;
    K.bStandardSave = true;
    K.bQues = true;
    K.ChapterHeading = QStringLiteral("Chapter 1.  Whole Numbers");
    K.SubTopicHeading = QStringLiteral("3.  Addition");
    K.NumberOfQuestions = 10;
    K.QuesAry.Redim(10, 7);
    K.QuesAry(0, 1) = QStringLiteral("QWHO3");
    K.iLoop = 11;
    K.Count = 8;
    K.TimeTaken = fw::Date::FromTotalSeconds(312);
}

// The writers that more than one table tries, each as the program runs it, giving a
// short text of what came of it.
QString saveScore() {
    finishedSet();
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    return QStringLiteral("Save Scores ") + yesNo(AlgebraCompKestal::P().bSaveScores);
}

QString saveScoreWithNetworkCopy(const QString& networkScores) {
    auto& K = AlgebraCompKestal::P();
    finishedSet();
    K.NetworkScoresDir = fw::FolderItem(networkScores);
    K.bSaveToNetwork = true;
    ChangePresentation1::SaveScore();
    Results::FinishWritesBehind();
    return QStringLiteral("Network Save Scores ") + yesNo(K.bSaveToNetwork);
}

// A finished set saved at its end into the folder that `place` sets, as the program
// saves it when Save Q & A is on.
QString saveFinishedSet(const std::function<void(AlgebraCompKestal::Properties&)>& place) {
    auto& K = AlgebraCompKestal::P();
    finishedSet();
    K.bSaveQandA = true;
    place(K);
    ChangePresentation1::AutoSaveQandA();
    Results::FinishWritesBehind();
    return QStringLiteral("Saved ") + yesNo(K.bHaveSavedQandA);
}

QString printExampleSheet(const QString& pdf) {
    auto& K = AlgebraCompKestal::P();
    K.bQues = false;
    printtest::LoadOneExample();
    K.sPageSetup = QStringLiteral("size=A4;orientation=portrait;margins=10,10,10,10");
    PrintDialogs::Hooks().print = [pdf](QPrinter& printer, QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    PrintDialogs::PrintQuestionsAndAnswers();
    return QString();
}

} // namespace

TEST_F(SpecialFiles, EveryWriterRefusesWhatIsNotARegularFileWithoutWaiting) {
    const QString documents = home->filePath(QStringLiteral("Documents"));
    const QString networkScores = home->filePath(QStringLiteral("share/scores"));
    const QString scoresName = Results::ScoresFileName("7B", "Smith_Anna");
    const Writer writers[] = {
        {"score save", studentsScores(), saveScore, "Save Scores False", {"No Write Access Available."}},
        // What stands at the student's name in the class folder is told at sign-in
        // (CheckClassFolderNames); each save passes it over without a word and keeps
        // network saving on for the day the name is hers again.
        {"network copy of the score",
         networkScores + QLatin1Char('/') + scoresName,
         [networkScores] { return saveScoreWithNetworkCopy(networkScores); },
         "Network Save Scores True",
         {}},
        {"saved question set",
         documents + QStringLiteral("/yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7"),
         [documents] {
             finishedSet();
             ChangePresentation1::ExportWindowOutput(Results::AwaitHomeSettled(), fw::FolderItem(documents),
                                                     false);
             return QStringLiteral("Saved ") + yesNo(AlgebraCompKestal::P().bHaveSavedQandA);
         },
         "Saved False",
         {"Write Permission is Denied under this User Login"}},
        {"revision template",
         documents + QStringLiteral("/Yr7Rev_Ch1_Topic1_Fractions.txt"),
         [documents] {
             const auto problem = RevisionTemplate::Write(
                 fw::FolderItem(documents + QStringLiteral("/Yr7Rev_Ch1_Topic1_Fractions.txt")),
                 RevisionTemplate::Template{}, true);
             return problem ? problem->message : QStringLiteral("saved");
         },
         "Save Error Occurred.",
         {}},
        {"CSV export",
         documents + QStringLiteral("/analysis.csv"),
         [documents] {
             OneFileDialogs dialogs(documents + QStringLiteral("/analysis.csv"));
             Results::SetFileDialogs(&dialogs);
             Scores::Instance()->ExportScoreCSV();
             Results::FinishWritesBehind();
             return QString();
         },
         "",
         {"Save Error Occurred."}},
        {"printed PDF",
         documents + QStringLiteral("/report.pdf"),
         [documents] { return printExampleSheet(documents + QStringLiteral("/report.pdf")); },
         "",
         {"A Printing Error Occurred."}},
        {"preference file",
         prefsPath("SmoothPref"),
         [] {
             return yesNo(ChangePresentation1::SetPreference("SmoothText", "SmoothPref", fw::Variant(false)));
         },
         "False",
         {"Error Saving 'Smooth Text' Preference."}},
        {"teacher password",
         resourcesPath("settings/") + TeacherPassword::kFileName,
         [] {
             return TeacherPassword::SetNew(QStringLiteral("a new password")) ==
                            TeacherPassword::SetResult::Saved
                        ? QStringLiteral("saved")
                        : QStringLiteral("not saved");
         },
         "not saved",
         {}},
        {"standard save setting",
         resourcesPath("settings/YR7StandardSave.txt"),
         [] {
             AlgebraCompKestal::P().bStandardSave = true;
             Results::SaveOptionsModel options;
             options.SetRadioStandard(false);
             options.PushSaveChanges_Action(nullptr);
             return QStringLiteral("Standard save ") + yesNo(AlgebraCompKestal::P().bStandardSave);
         },
         "Standard save True",
         {"Unable to Save Changes."}},
    };
    const Place places[] = {
        {"named pipe that may only be written", [](const QString& p) { MakeFifo(p, 0622); }, true},
        {"named pipe", [](const QString& p) { MakeFifo(p, 0666); }, false},
        {"socket", [](const QString& p) { MakeSpecial(SpecialKind::Socket, p); }, false},
        {"folder", [](const QString& p) { MakeSpecial(SpecialKind::Folder, p); }, false},
    };
    const bool canDrop = CanRunUnprivileged();
    int skipped = 0;
    for (const Writer& writer : writers) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(writer.name) + " in a " + place.name);
            if (place.unprivileged && !canDrop) {
                ++skipped;
                continue;
            }
            freshSession();
            for (const QString& folder : {scoresPath(), networkScores, documents}) {
                QDir(folder).removeRecursively();
                QDir().mkpath(folder);
            }
            QFile::remove(writer.path);
            place.make(writer.path);
            struct stat before {};
            ASSERT_EQ(::stat(QFile::encodeName(writer.path).constData(), &before), 0);
            if (place.unprivileged) {
                OpenFoldersToAll(home->path());
                OpenFoldersToAll(install->path());
            }
            const ChildRun run = RunInChild(std::chrono::seconds(5), place.unprivileged,
                                            [&] { return writeAndTell(writer, recorder); });
            expectTold(run, writer);
            struct stat after {};
            EXPECT_EQ(::stat(QFile::encodeName(writer.path).constData(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino) << "something was put in its place";
            EXPECT_EQ(after.st_mode, before.st_mode);
            if (S_ISDIR(before.st_mode))
                QDir().rmdir(writer.path);
            else
                QFile::remove(writer.path);
        }
    }
    if (skipped > 0) GTEST_SKIP() << "the pipe that may only be written needs root to run as another user";
}

namespace {

// A writer of a file whose name the program makes in a results folder, and what comes
// of a link at that name: the outcome, the headlines when the link names a file, and
// the headlines when the file it names is gone.
struct LinkedWriter : Writer {
    QStringList danglingHeadlines;
};

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

const QString kSetName = QStringLiteral("yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7");
const QString kGoodPassword = QStringLiteral("correct horse 7");

} // namespace

// Everyone who saves scores or sets may write the shared results folders, and the names
// of a classmate's files there are known: a link put at such a name, to a file of the
// classmate's or to nothing, is never written through. The link stays, the file it
// names stays byte for byte, no file is made, and the writer gives the message it gives
// for a file it cannot write.
TEST_F(SpecialFiles, EveryWriterOfAResultsFileRefusesALinkAtItsName) {
    const QString networkScores = home->filePath(QStringLiteral("share/scores"));
    const QString userExercises = home->filePath(QStringLiteral("results/exercises"));
    const QString networkExercises = home->filePath(QStringLiteral("share/exercises"));
    // The same share under another name, as a set opened through a link to it names it.
    const QString linkedShare = home->filePath(QStringLiteral("linked-share"));
    ASSERT_TRUE(QFile::link(home->filePath(QStringLiteral("share")), linkedShare));
    const QString scoresName = Results::ScoresFileName("7B", "Smith_Anna");
    const QString cannotUpdatePassword = QStringLiteral(
        "You don't have write permission to update the student's password in the Network Save Folder or the "
        "file is currently in use by another user.  Please check that the IT administrator has granted you "
        "write permission to the Network Save Folder.");
    const LinkedWriter writers[] = {
        {{"score save", studentsScores(), saveScore, "Save Scores False", {"No Write Access Available."}},
         {"No Write Access Available."}},
        {{"score save into the shared scores folder",
          studentsScores(),
          [] {
              finishedSet();
              AlgebraCompKestal::P().bStandardSave = false;
              ChangePresentation1::SaveScore();
              Results::FinishWritesBehind();
              return QStringLiteral("Save Scores ") + yesNo(AlgebraCompKestal::P().bSaveScores);
          },
          "Save Scores False",
          {"No Write Access Available."}},
         {"No Write Access Available."}},
        // Told at sign-in, as above.
        {{"network copy of the score",
          networkScores + QLatin1Char('/') + scoresName,
          [networkScores] { return saveScoreWithNetworkCopy(networkScores); },
          "Network Save Scores True",
          {}},
         {}},
        {{"set saved at its end into the shared exercises folder",
          networkExercises + QLatin1Char('/') + kSetName,
          [networkExercises] {
              return saveFinishedSet([&](AlgebraCompKestal::Properties& K) {
                  K.bSaveToNetwork = true;
                  K.NetworkExerDir = fw::FolderItem(networkExercises);
              });
          },
          "Saved False",
          {"Write Permission is Denied under this User Login"}},
         {"Write Permission is Denied under this User Login"}},
        {{"resumed set saved again into its file",
          userExercises + QLatin1Char('/') + kSetName,
          [userExercises] {
              return saveFinishedSet([&](AlgebraCompKestal::Properties& K) {
                  K.UserExerDir = fw::FolderItem(userExercises);
                  K.gExportFoldItem = K.UserExerDir.Child(kSetName);
              });
          },
          "Saved False",
          {"Write Permission is Denied under this User Login"}},
         {"Write Permission is Denied under this User Login"}},
        {{"set resumed through a link to the shared exercises folder, with its network copy",
          networkExercises + QLatin1Char('/') + kSetName,
          [userExercises, networkExercises, linkedShare] {
              return saveFinishedSet([&](AlgebraCompKestal::Properties& K) {
                  K.bSaveToNetwork = true;
                  K.UserExerDir = fw::FolderItem(userExercises);
                  K.NetworkExerDir = fw::FolderItem(networkExercises);
                  K.gExportFoldItem = fw::FolderItem(linkedShare + QStringLiteral("/exercises/") + kSetName);
              });
          },
          "Saved False",
          {"Write Permission is Denied under this User Login"}},
         {"Write Permission is Denied under this User Login"}},
        {{"password chosen at the sign-in",
          studentsScores(),
          [this] {
              VerifyPassword window(studentsScores(), QString());
              window.EditPassword->setText(kGoodPassword);
              window.EditPassword2->setText(kGoodPassword);
              window.PushOK_Action();
              return QStringLiteral("Stored ") + yesNo(window.result() == QDialog::Accepted);
          },
          "Stored False",
          {kNameNotHers}},
         {kNameNotHers}},
        {{"password set by a teacher",
          studentsScores(),
          [this] {
              auto& K = AlgebraCompKestal::P();
              K.UserScoresDir = fw::FolderItem(scoresPath());
              Results::StudentDetails details;
              details.Open(QStringLiteral("7B"), QStringLiteral("Smith, Anna"));
              if (details.ChangeEnabled) {
                  details.EditPassword = kGoodPassword;
                  recorder.yesNoAnswer = true;
                  details.PushOK_Action(nullptr);
                  // The change is written behind the window; its news is told after.
                  Results::FinishWritesBehind();
              }
              return QStringLiteral("Stored ") + yesNo(details.HasStoredPassword);
          },
          "Stored False",
          {"Confirm Changes to Student Details.", cannotUpdatePassword}},
         {kNoScoresPermission}},
    };
    const QByteArray own("Anna's own file, which no save may touch\r\n");
    const QString ownFile = home->filePath(QStringLiteral("Anna/notes.txt"));
    const QString goneFile = home->filePath(QStringLiteral("Anna/gone.txt"));
    for (const LinkedWriter& writer : writers) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(writer.name) +
                         (dangling ? " through a link to nothing" : " through a link to another file"));
            freshSession();
            recorder.yesNoAnswer = false;
            for (const QString& folder : {scoresPath(), networkScores, userExercises, networkExercises,
                                          home->filePath(QStringLiteral("Anna"))}) {
                QDir(folder).removeRecursively();
                QDir().mkpath(folder);
            }
            if (!dangling) home->writeFile(QStringLiteral("Anna/notes.txt"), own);
            const QString target = dangling ? goneFile : ownFile;
            ASSERT_TRUE(QFile::link(target, writer.path));

            const QString outcome = writer.write();
            EXPECT_EQ(outcome, writer.outcome);
            EXPECT_EQ(recorder.headlines(), dangling ? writer.danglingHeadlines : writer.headlines);

            EXPECT_TRUE(QFileInfo(writer.path).isSymLink()) << "the link was replaced";
            EXPECT_EQ(QFileInfo(writer.path).symLinkTarget(), target);
            if (dangling)
                EXPECT_FALSE(QFileInfo::exists(goneFile)) << "the link made the file it names";
            else
                EXPECT_EQ(home->readFile(QStringLiteral("Anna/notes.txt")), own);
            EXPECT_EQ(entriesOf(QFileInfo(writer.path).absolutePath()),
                      QStringList{QFileInfo(writer.path).fileName()});
        }
    }
}

// What stays followed: a results folder reached through a link (a share mounted through
// one) takes scores and sets as any folder does, and a set saved under a name chosen in
// the save dialog follows its link and replaces the file it names, keeping the link.
TEST_F(SpecialFiles, AFolderThroughALinkAndANameTheUserChoseAreStillFollowed) {
    const QString mounted = home->filePath(QStringLiteral("mnt/velquin"));
    QDir().mkpath(mounted + QStringLiteral("/scores"));
    QDir().mkpath(mounted + QStringLiteral("/exercises"));
    const QString share = home->filePath(QStringLiteral("share"));
    ASSERT_TRUE(QFile::link(mounted, share));
    freshSession();
    QDir().mkpath(scoresPath());
    auto& K = AlgebraCompKestal::P();
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save == 1 ? "first network copy" : "append to the network copy");
        finishedSet();
        K.NetworkScoresDir = fw::FolderItem(share + QStringLiteral("/scores"));
        K.NetworkExerDir = fw::FolderItem(share + QStringLiteral("/exercises"));
        K.bSaveToNetwork = true;
        K.bSaveQandA = true;
        ChangePresentation1::SaveScore();
        Results::FinishWritesBehind();
        ChangePresentation1::AutoSaveQandA();
        Results::FinishWritesBehind();
        EXPECT_TRUE(K.bSaveToNetwork);
        EXPECT_TRUE(K.bHaveSavedQandA);
        QFile network(mounted + QStringLiteral("/scores/") + Results::ScoresFileName("7B", "Smith_Anna"));
        ASSERT_TRUE(network.open(QIODevice::ReadOnly));
        EXPECT_EQ(network.readAll().count("\r\n"), save);
        EXPECT_TRUE(QFileInfo::exists(mounted + QStringLiteral("/exercises/") + kSetName));
    }

    // A set opened through the link to the share, its own regular file there: saved back
    // in place, the network copy being that very file.
    {
        SCOPED_TRACE("set resumed through the link to the share");
        const QString real = mounted + QStringLiteral("/exercises/") + kSetName;
        home->writeFile(QStringLiteral("mnt/velquin/exercises/") + kSetName, "an older save of the set");
        recorder.shown.clear();
        finishedSet();
        K.bSaveQandA = true;
        K.bSaveToNetwork = true;
        K.bHaveSavedQandA = false;
        K.NetworkExerDir = fw::FolderItem(mounted + QStringLiteral("/exercises"));
        K.gExportFoldItem = fw::FolderItem(share + QStringLiteral("/exercises/") + kSetName);
        ChangePresentation1::AutoSaveQandA();
        Results::FinishWritesBehind();
        K.gExportFoldItem = fw::FolderItem();
        EXPECT_TRUE(K.bHaveSavedQandA);
        EXPECT_EQ(recorder.headlines(), QStringList());
        EXPECT_FALSE(QFileInfo(real).isSymLink());
        EXPECT_NE(home->readFile(QStringLiteral("mnt/velquin/exercises/") + kSetName),
                  "an older save of the set");
        EXPECT_EQ(entriesOf(mounted + QStringLiteral("/exercises")), QStringList{kSetName});
    }

    // The shared scores folder may be the student's own under another name: a classmate
    // who may write the share put a link to it in place of the shared "scores" folder, or
    // the network save folder is the program's own data folder. Each score is stored once.
    const QString classmateShare = home->filePath(QStringLiteral("classmate-share"));
    QDir().mkpath(classmateShare);
    ASSERT_TRUE(QFile::link(scoresPath(), classmateShare + QStringLiteral("/scores")));
    const QString ownScores[] = {classmateShare + QStringLiteral("/scores"), scoresPath()};
    for (const QString& networkScores : ownScores) {
        SCOPED_TRACE("shared scores folder " + networkScores.toStdString());
        QDir(scoresPath()).removeRecursively();
        QDir().mkpath(scoresPath());
        recorder.shown.clear();
        for (int save = 1; save <= 2; ++save) {
            finishedSet();
            K.NetworkScoresDir = fw::FolderItem(networkScores);
            K.bSaveToNetwork = true;
            ChangePresentation1::SaveScore();
            Results::FinishWritesBehind();
        }
        EXPECT_TRUE(K.bSaveToNetwork);
        EXPECT_EQ(recorder.headlines(), QStringList());
        // As the analysis reads it in the shared folder.
        QByteArray bytes;
        ASSERT_EQ(fw::ReadWholeFile(K.NetworkScoresDir.Child(Results::ScoresFileName("7B", "Smith_Anna")),
                                    Results::kMaxResultsFileBytes, &bytes),
                  fw::kNoError);
        EXPECT_EQ(Results::ReadScoresText(fw::TextOfFileBytes(bytes)).scores.size(), 2);
    }

    const QString documents = home->filePath(QStringLiteral("Documents"));
    const QString chosen = documents + QStringLiteral("/my set.vq7");
    const QString elsewhere = home->writeFile(QStringLiteral("USB/my set.vq7"), "an older save");
    ASSERT_TRUE(QFile::link(elsewhere, chosen));
    OneFileDialogs dialogs(chosen);
    Results::FileDialogs* const before = Results::SetFileDialogs(&dialogs);
    recorder.shown.clear();
    finishedSet();
    EXPECT_TRUE(ChangePresentation1::ExportWindowOutput(Results::AwaitHomeSettled(),
                                                        fw::FolderItem(documents), true));
    Results::SetFileDialogs(before);
    EXPECT_EQ(recorder.headlines(), QStringList());
    EXPECT_TRUE(QFileInfo(chosen).isSymLink());
    EXPECT_NE(home->readFile(QStringLiteral("USB/my set.vq7")), "an older save");
    EXPECT_EQ(entriesOf(documents), QStringList{QStringLiteral("my set.vq7")});
}

// A score save and a print under a limit on the size of files, the scores files and the
// old PDF standing just under it, in a child started as every program of the project
// starts: the write past the limit fails instead of ending the program half-way, the old
// files stay byte for byte with no half line and nothing left beside them, and the
// writer gives its message for a file it cannot write.
TEST_F(SpecialFiles, AWriteBeyondAFileSizeLimitFailsAndKeepsTheOldFile) {
    const QString documents = home->filePath(QStringLiteral("Documents"));
    const QString networkScores = home->filePath(QStringLiteral("share/scores"));
    const QString networkFile =
        networkScores + QLatin1Char('/') + Results::ScoresFileName("7B", "Smith_Anna");
    // The scores of earlier sets, as lines of a scores file.
    QByteArray earlier;
    for (int line = 1; line <= 40; ++line)
        earlier += "UVdITzMsOCwxMCwzMTIsMzc5OTIwMDAwMCwzLiAgQWRkaXRpb24=\r\n";
    const QByteArray oldPdf = "%PDF-1.4\n% the report printed last week\n%%EOF\n";
    const Writer writers[] = {
        {"score save",
         studentsScores(),
         saveScore,
         "Save Scores False",
         {"Problem Establishing User Results - Scores Folder."}},
        {"network copy of the score",
         networkFile,
         [networkScores] { return saveScoreWithNetworkCopy(networkScores); },
         "Network Save Scores False",
         {"No Network Write Access Available."}},
        {"printed PDF",
         documents + QStringLiteral("/report.pdf"),
         [documents] { return printExampleSheet(documents + QStringLiteral("/report.pdf")); },
         "",
         {"A Printing Error Occurred."}},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        freshSession();
        for (const QString& folder : {scoresPath(), networkScores, documents}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        // The local scores file stands under the limit only where its own save is tried:
        // the network copy is made after a local save that went well.
        const bool pdf = writer.path.endsWith(QLatin1String(".pdf"));
        const QByteArray old = pdf ? oldPdf : earlier;
        home->writeFile(QDir(home->path()).relativeFilePath(writer.path), old);
        const rlim_t limit = rlim_t(old.size()) + 16;
        const ChildRun run = RunInChild(std::chrono::seconds(20), false, [&] {
            // As a login with `ulimit -f` starts a program, and as the program then starts.
            std::signal(SIGXFSZ, SIG_DFL);
            fw::IgnoreFileSizeLimitSignal();
            const rlimit bytes{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &bytes);
            return writeAndTell(writer, recorder);
        });
        expectTold(run, writer);
        EXPECT_EQ(home->readFile(QDir(home->path()).relativeFilePath(writer.path)), old);
        EXPECT_EQ(entriesOf(QFileInfo(writer.path).absolutePath()),
                  QStringList{QFileInfo(writer.path).fileName()})
            << "something was left beside the file";
    }
}

// A set saved at its end goes to the student's exercises folder and, as a copy, to the
// network exercises folder; that folder may be the student's own under another name.
// There the copy is the very file just saved: a save that went well is not made twice,
// and one that failed (under a limit on the size of files, which holds for root too) is
// told once, though nothing stands at the name to show that the two are one. Two
// folders that really differ each take the set, or each tell of their failure.
TEST_F(SpecialFiles, ASetWhoseNetworkFolderIsTheStudentsOwnIsSavedAndToldOnce) {
    const QString userExercises = home->filePath(QStringLiteral("results/exercises"));
    const QString linkedExercises = home->filePath(QStringLiteral("linked-exercises"));
    const QString sharedExercises = home->filePath(QStringLiteral("share/exercises"));
    QDir().mkpath(userExercises);
    ASSERT_TRUE(QFile::link(userExercises, linkedExercises));
    const QString failed = QStringLiteral("Out of Memory Save File Error");
    const struct {
        const char* row;
        QString network;
        bool own;
    } cases[] = {
        {"a link to the student's exercises folder", linkedExercises, true},
        {"the student's exercises folder itself", userExercises, true},
        {"a shared folder of its own", sharedExercises, false},
    };
    for (const auto& c : cases) {
        for (const bool limited : {true, false}) {
            SCOPED_TRACE(std::string(c.row) + (limited ? ", under a file-size limit" : ""));
            freshSession();
            for (const QString& folder : {userExercises, sharedExercises}) {
                QDir(folder).removeRecursively();
                QDir().mkpath(folder);
            }
            const QStringList told = !limited ? QStringList()
                                     : c.own  ? QStringList{failed}
                                              : QStringList{failed, failed};
            const Writer writer{"set saved at its end", userExercises + QLatin1Char('/') + kSetName,
                                [&c, userExercises] {
                                    return saveFinishedSet([&](AlgebraCompKestal::Properties& K) {
                                        K.bSaveToNetwork = true;
                                        K.UserExerDir = fw::FolderItem(userExercises);
                                        K.NetworkExerDir = fw::FolderItem(c.network);
                                    });
                                },
                                limited ? "Saved False" : "Saved True", told};
            const ChildRun run = RunInChild(std::chrono::seconds(20), false, [&] {
                std::signal(SIGXFSZ, SIG_DFL);
                fw::IgnoreFileSizeLimitSignal();
                // Far less than any saved set.
                const rlimit bytes{16, 16};
                if (limited) ::setrlimit(RLIMIT_FSIZE, &bytes);
                return writeAndTell(writer, recorder);
            });
            expectTold(run, writer);
            const QStringList saved = limited ? QStringList() : QStringList{kSetName};
            EXPECT_EQ(entriesOf(userExercises), saved);
            EXPECT_EQ(entriesOf(sharedExercises), c.own ? QStringList() : saved);
        }
    }
}

// The analysis's CSV export chosen in a class folder (root:class 3770: sticky but not open to
// all, so the kernel's protection of links does not apply) where a student put, at the name,
// a link to the teacher's private notes or a file of her own: told as what stands there, as
// a PDF's save tells it, not as a write error; neither is written through or replaced.
TEST_F(SpecialFiles, ACsvExportAtAStudentsLinkOrFileInAClassFolderIsToldAsWhatStandsThere) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
    constexpr gid_t kClass = 61750;
    const TestUser student{61751, 61751, {kClass}};
    const TestUser teacher{61753, 61753, {kClass}};
    TempDir tmp;
    const ClassFolderWithNotes shared(tmp.path(), kClass, teacher);
    const QString& notes = shared.notes;
    const QString& classFolder = shared.classFolder;
    const struct {
        const char* name;
        const char* file;
        bool link;
        QString told;
    } rows[] = {
        {"the student's link to the teacher's notes", "Year 7 Scores 1.csv", true,
         QStringLiteral("A link that someone else may have made is at \"Year 7 Scores 1.csv\"")},
        {"the student's own 0666 file", "Year 7 Scores 2.csv", false,
         QStringLiteral(
             "A file of another account's is at \"Year 7 Scores 2.csv\": choose another name.  The "
             "scores were not exported to %1.")
             .arg(QDir::toNativeSeparators(classFolder))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = classFolder + QLatin1Char('/') + QLatin1String(row.file);
        const QString name = QLatin1String(row.file);
        ASSERT_EQ(row.link ? shared.LinkToNotes(student, name) : shared.FileOfHers(student, name),
                  QStringLiteral("ok"));
        freshSession();
        OneFileDialogs dialogs(path);
        Results::FileDialogs* const before = Results::SetFileDialogs(&dialogs);
        Scores::Instance()->ExportScoreCSV();
        Results::FinishWritesBehind();
        Results::SetFileDialogs(before);
        EXPECT_EQ(recorder.headlines(), QStringList{QStringLiteral("Save Error Occurred.")});
        ASSERT_FALSE(recorder.shown.empty());
        EXPECT_TRUE(recorder.shown[0].message.explanation.startsWith(row.told))
            << recorder.shown[0].message.explanation.toStdString();
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(bool(S_ISLNK(st.st_mode)), row.link);
        EXPECT_EQ(st.st_uid, student.uid);
        if (!row.link) {
            EXPECT_EQ(TextOf(path), QStringLiteral("her work"));
        }
        EXPECT_EQ(TextOf(notes), QStringLiteral("private notes"));
    }
}
