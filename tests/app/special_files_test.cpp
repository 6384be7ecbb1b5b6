// Every reader and every writer of the program against a named pipe, a socket, a device
// and a folder put where its file should be (anyone who may write the shared class
// folder can make one): each returns at once, within a time limit, with the message it
// gives for a file it cannot read or save, and the program goes on.
#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "ExerciseOpening.h"
#include "ExerciseSaving.h"
#include "FirstPage.h"
#include "Folders.h"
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
#include "SpecialFiles.h"
#include "StudentDetails.h"
#include "TeacherPassword.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <sys/stat.h>

using namespace velquin::test;

namespace {

const QString kAccessDenied = QStringLiteral("Access Denied to a File.");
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
             return yesNo(page.CheckStudentPassword());
         },
         "False",
         {kAccessDenied},
         {kAccessDenied}},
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

} // namespace

TEST_F(SpecialFiles, EveryWriterRefusesWhatIsNotARegularFileWithoutWaiting) {
    const QString documents = home->filePath(QStringLiteral("Documents"));
    const QString networkScores = home->filePath(QStringLiteral("share/scores"));
    const QString scoresName = Results::ScoresFileName("7B", "Smith_Anna");
    const Writer writers[] = {
        {"score save",
         studentsScores(),
         [] {
             auto& K = AlgebraCompKestal::P();
             finishedSet();
             ChangePresentation1::SaveScore();
             return QStringLiteral("Save Scores ") + yesNo(K.bSaveScores);
         },
         "Save Scores False",
         {"No Write Access Available."}},
        {"network copy of the score",
         networkScores + QLatin1Char('/') + scoresName,
         [networkScores] {
             auto& K = AlgebraCompKestal::P();
             finishedSet();
             K.NetworkScoresDir = fw::FolderItem(networkScores);
             K.bSaveToNetwork = true;
             ChangePresentation1::SaveScore();
             return QStringLiteral("Network Save Scores ") + yesNo(K.bSaveToNetwork);
         },
         "Network Save Scores False",
         {"No Network Write Access Available."}},
        {"saved question set",
         documents + QStringLiteral("/yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7"),
         [documents] {
             finishedSet();
             ChangePresentation1::ExportWindowOutput(fw::FolderItem(documents), false);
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
             return QString();
         },
         "",
         {"Save Error Occurred."}},
        {"printed PDF",
         documents + QStringLiteral("/report.pdf"),
         [documents] {
             auto& K = AlgebraCompKestal::P();
             K.bQues = false;
             K.bEg = true;
             K.NumberOfQuestions = 1;
             K.QuesAry.Redim(1, 7);
             K.QuesAry(1, 2) = QStringLiteral("&Example 1@&Find 2 + 2.");
             K.ArrayRange.Redim(2, 2);
             K.ArrayRange(1, 2) = 2;
             K.sPageSetup = QStringLiteral("size=A4;orientation=portrait;margins=10,10,10,10");
             PrintDialogs::Hooks().print = [documents](QPrinter& printer) {
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(documents + QStringLiteral("/report.pdf"));
                 return true;
             };
             PrintDialogs::PrintQuestionsAndAnswers();
             return QString();
         },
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
            const ChildRun run = RunInChild(std::chrono::seconds(5), place.unprivileged, [&] {
                const QString outcome = writer.write();
                return (QStringList{outcome} + recorder.headlines()).join(QLatin1Char('\n')).toUtf8();
            });
            EXPECT_TRUE(run.finished) << run.why;
            const QStringList shown = QString::fromUtf8(run.output).split(QLatin1Char('\n'));
            EXPECT_EQ(shown.value(0), writer.outcome);
            EXPECT_EQ(shown.mid(1), writer.headlines);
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
