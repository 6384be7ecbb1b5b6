// Every reader of the program against a named pipe, a socket, a device and a folder put
// where its file should be (anyone who may write the shared class folder can make one):
// each returns at once, within a time limit, with the message it gives for a file it
// cannot read, and the program goes on.
#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "ExerciseOpening.h"
#include "FirstPage.h"
#include "Folders.h"
#include "Preferences.h"
#include "ResultsFiles.h"
#include "RevisionTemplate.h"
#include "SaveFolders.h"
#include "ScoresAnalysis.h"
#include "ShellFixture.h"
#include "SpecialFiles.h"
#include "StudentDetails.h"
#include "TeacherPassword.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <functional>

using namespace velquin::test;

namespace {

const QString kAccessDenied = QStringLiteral("Access Denied to a File.");
const QString kNoScoresPermission = QStringLiteral(
    "You do not have permission to read the Student's save scores file to obtain the password.  You may have "
    "insufficient read access rights or the file is currently in use.");

QString yesNo(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

class SpecialFileReaders : public ShellFixture {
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

TEST_F(SpecialFileReaders, EveryReaderRefusesWhatIsNotARegularFileWithoutWaiting) {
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
