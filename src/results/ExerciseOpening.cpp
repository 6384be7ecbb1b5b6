#include "ExerciseOpening.h"

#include "AlgebraCompKestal.h"
#include "ClassNames.h"
#include "DefaultFolders.h"
#include "ErrorReports.h"
#include "ExerciseDataFile.h"
#include "Folders.h"
#include "Messages.h"
#include "OutputModes.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "SignInSettle.h"
#include "UF_numbers.h"
#include "WindowWait.h"
#include "fw_classfolder.h"
#include "fw_strings.h"

#include <exception>
#include <optional>

namespace ChangePresentation1 {

namespace {

const QString kFileAccess = QStringLiteral("File Access...");

void openErrorMessage() {
    ResComment(
        QStringLiteral("File Open Error"), QStringLiteral("Error..."),
        QStringLiteral("An error has occurred.  Cannot open file from the specified directory.  The likely "
                       "cause of this error is the current user login does not have network permission to "
                       "read files from the directory specified."));
}

// The signed-in student and class, put back when the operation ends, whatever
// happened: a set from a file handed in runs under the file's student only while it
// runs.
class KeptStudent {
  public:
    KeptStudent() : m_name(AlgebraCompKestal::P().gStudentName), m_class(AlgebraCompKestal::P().gClassName) {}
    ~KeptStudent() { restore(); }
    void restore() {
        auto& K = AlgebraCompKestal::P();
        K.gStudentName = m_name;
        K.gClassName = m_class;
    }
    const QString& name() const { return m_name; }
    const QString& className() const { return m_class; }

  private:
    QString m_name, m_class;
};

// A data file whose contents cannot be read as they stand, with the report of the
// error code where it has one.
void cannotReadContents(const fw::FolderItem& file, int code) {
    ResComment(
        QStringLiteral("File Open Error."), kFileAccess,
        QStringLiteral("The software can't read the contents of the file at the moment.  Another "
                       "teacher or student may have read access to the file at the moment.  Please try "
                       "again soon."));
    if (code != fw::kNoError) UF::CheckFileLastErrorCode(file, code);
}

fw::FolderItem chooseFile() {
    auto& K = AlgebraCompKestal::P();
    SetFileMenuBool();
    fw::FolderItem initial;
    if (!K.bQues) {
        const bool network = DialogYesNo(
            QStringLiteral("Open Location."),
            QStringLiteral(
                "Please choose whether you wish to open a file from a network folder or a user documents "
                "folder."),
            QStringLiteral("Select a Folder to Open"), QStringLiteral("Network Folder"),
            QStringLiteral("User Folder"), false, Results::TopicsWindow());
        initial = network ? UF::RetrieveRightNetworkFold() : UF::RetrieveRightUserFold();
    } else {
        initial = UF::RetrieveRightUserFold();
        // Until a folder has been chosen here, the dialog starts where leaving a set
        // early saves it: the student's exercises folder. The folder may lie on a share
        // that does not answer: looked at within the window's bound.
        const fw::FolderItem remembered = initial;
        if (!Results::AnswerWithinPainted<bool>([remembered] { return Results::IsUsableFolder(remembered); },
                                                Results::WindowWaitBound())
                 .value_or(false))
            initial = K.UserExerDir;
    }
    Results::OpenFileRequest request;
    request.initialFolder = initial;
    request.prompt = QStringLiteral("Open a Year ") + K.YrStr + QStringLiteral(" Velquin data file (*") +
                     K.sFileExt + QStringLiteral(")");
    request.filterName = Results::DataFileTypeName();
    request.extension = K.sFileExt;
    request.title = QStringLiteral("Open");
    const fw::FolderItem chosen = Results::Dialogs().ChooseOpenFile(request);
    if (chosen.IsNull()) return chosen;
    // The chosen file's folder is remembered when the file can be read there, and it is
    // not the folder the dialog opened in; a folder that does not answer is not.
    const bool remember =
        Results::AnswerWithinPainted<bool>(
            [chosen, initial] {
                return chosen.Exists() && chosen.IsReadable() && !UF::Equals(initial, chosen.Parent());
            },
            Results::WindowWaitBound())
            .value_or(false);
    if (remember) UpdateDefaultFolder(fw::FolderItem(), chosen.Parent());
    return chosen;
}

bool ask(const QString& message, const QString& explanation) {
    return DialogYesNo(message, explanation, QStringLiteral("Open Exercise"), QStringLiteral("Yes"),
                       QStringLiteral("No"), true, Results::ScoresWindow());
}

// What a look at a set's file found, and what it read.
struct SetFileRead {
    bool there = false;
    bool readable = false; // a regular file that may be read
    int code = fw::kNoError;
    bool opened = false;
    QString text;
    bool othersMayWrite = false; // its folder is written by others (one the class shares)
    Results::AtName atName;      // whose the file at its name is
};

// Looks at the set's file and reads it (only past the gate, as the settle may be writing
// it) on a thread of its own, within the window's bound: it may lie on a share that does
// not answer. With `read` false only whether it is there is looked at. Nothing when the
// folder did not answer.
std::optional<SetFileRead> readSetFile(const Results::HomeSettled&, const fw::FolderItem& file,
                                       bool read = true) {
    return Results::AnswerWithinPainted<SetFileRead>(
        [file, read] {
            SetFileRead r;
            r.there = file.Exists();
            if (!r.there || !read) return r;
            r.readable = file.IsRegularFile() && file.IsReadable();
            if (!r.readable) return r;
            r.othersMayWrite = fw::OthersMayWrite(file.Parent().Path());
            if (r.othersMayWrite) {
                // In a folder others write, whose the set is comes from the very descriptor
                // it is read through: a file swapped in after a look is never taken for hers.
                const Results::ResultsRead got = Results::ReadResultsFile(file);
                r.atName = got.at;
                r.code = got.code;
                r.opened = got.read != nullptr;
                if (got.read) r.text = fw::TextOfFileBytes(got.read->bytes);
                return r;
            }
            fw::TextInputStream in = fw::TextInputStream::Open(file, Results::kMaxResultsFileBytes);
            r.code = in.LastErrorCode();
            r.opened = in.IsOpen();
            if (r.code != fw::kNoError || !r.opened) return r;
            r.text = in.ReadAll();
            in.Close();
            r.atName = Results::LookAtPath(file.Path());
            return r;
        },
        Results::WindowWaitBound());
}

// Tells that the set's folder did not answer.
void tellNotAnswering(QObject* window, const fw::FolderItem& file) {
    TellFolderNotAnswering(window, file, QStringLiteral("the exercise cannot be opened"));
}

// Whether the file still holds exactly the text it was read with; when it does not (it
// was changed, or can no longer be read), the user is told that its contents could not
// be read as they were.
bool stillHolds(const Results::HomeSettled& home, QObject* window, const fw::FolderItem& file,
                const QString& text) {
    const std::optional<SetFileRead> again = readSetFile(home, file);
    if (!again) {
        tellNotAnswering(window, file);
        return false;
    }
    if (again->code != fw::kNoError || !again->opened) {
        cannotReadContents(file, again->code);
        return false;
    }
    const bool same = again->text == text;
    if (!same) cannotReadContents(file, fw::kNoError);
    return same;
}

void runSet() {
    if (Results::ScoresWindowVisible()) Results::HideScoresWindow();
    Results::CallDefineRowsColumns();
    UF::SetCurr();
    Results::CallInitDrawArrays();
    Results::CallShowQuestionsWindow();
    Results::CallRunSavedSet();
}

} // namespace

namespace {

void importWindowOutput(const Results::HomeSettled& home, const fw::FolderItem& handedIn) {
    auto& K = AlgebraCompKestal::P();
    const bool fromDialog = handedIn.IsNull();
    fw::FolderItem file = handedIn;
    KeptStudent kept;
    try {
        if (fromDialog) file = chooseFile();
        if (file.IsNull()) return;
        QObject* window = fromDialog ? Results::TopicsWindow() : Results::ScoresWindow();
        const bool dataFile = fw::InStr(file.Name(), K.sFileExt) != 0 && !K.sFileExt.isEmpty();
        const std::optional<SetFileRead> read = readSetFile(home, file, dataFile);
        if (!read) {
            tellNotAnswering(window, file);
            return;
        }
        if (!read->there) return;
        if (!dataFile) {
            ResComment(QStringLiteral("Invalid File."), QStringLiteral("Error..."),
                       QStringLiteral("The file you selected is not a ") + Results::DataFileTypeName() +
                           QStringLiteral("."));
            return;
        }
        // Only a regular file is read: a named pipe or a device in its place is not readable.
        if (!read->readable) {
            ResComment(QStringLiteral("File Read Error."), kFileAccess,
                       QStringLiteral(
                           "The software can't read the file at the moment.  A teacher or student may have "
                           "read access to the file at the moment or you do not have read privileges to "
                           "the folder in which the file is stored.  Please try again soon."));
            return;
        }
        if (read->code != fw::kNoError || !read->opened) {
            cannotReadContents(file, read->code);
            return;
        }
        const QString& text = read->text;
        const Results::ExerciseParse parsed = Results::ParseExerciseFile(text);
        if (!parsed.data) {
            if (parsed.badName)
                ResComment(
                    QStringLiteral("File Open Error."), kFileAccess,
                    QStringLiteral("The student or class name stored in this Question & Answer file is not a "
                                   "valid name, so the file cannot be opened."));
            else
                openErrorMessage();
            return;
        }
        Results::ExerciseData data = *parsed.data;

        // In a folder the class shares, a student's set is hers only when it is her own
        // account's file: one another account put at her set's name is never worked on
        // and counted as hers. (The teacher reviews the students' sets.)
        if (data.bQues && !K.ShowAll && read->othersMayWrite &&
            read->atName.kind != Results::AtNameKind::Own) {
            ResComWithin(
                window, QStringLiteral("File Open Error."), kFileAccess,
                QStringLiteral("You may not open this Question & Answer file as it belongs to another "
                               "account (") +
                    Results::AccountName(read->atName.owner) + QStringLiteral(")."));
            return;
        }

        if (data.bQues) {
            if (!fromDialog) {
                QString message, explanation;
                if (data.bCallAnswer) {
                    message = QStringLiteral("Review Questions & Answers.");
                    explanation =
                        K.ShowAll
                            ? QStringLiteral("Do you wish to review the exercise you have selected which was "
                                             "completed by ") +
                                  UF::SetStudFirstLastName(data.StudentName) + QStringLiteral("?")
                            : QStringLiteral("Do you wish to review the completed exercise you have "
                                             "selected?");
                } else if (K.ShowAll) {
                    ResComWithin(
                        Results::ScoresWindow(), QStringLiteral("Unfinished Exercise"),
                        QStringLiteral("Completion Status"),
                        QStringLiteral("The student has not completed this exercise yet.  Once it has been "
                                       "completed, you will be able to review the questions and student "
                                       "answers."));
                    return;
                } else {
                    message = QStringLiteral("Complete Unfinished Exercise.");
                    explanation = QStringLiteral("Do you wish to complete the selected exercise?");
                }
                if (!ask(message, explanation)) return;
                // The question waited in its own event loop, where the same set may have
                // been worked on (and finished) meanwhile: the answer holds only for the
                // set as it was asked about, so an older state is never resumed; the user
                // is told, and opening the file again asks about it as it is now.
                if (!stillHolds(home, Results::ScoresWindow(), file, text)) return;
            } else if (!fw::TextEquals(data.StudentName, kept.name()) ||
                       !fw::TextEquals(data.ClassName, kept.className())) {
                ResComWithin(
                    Results::TopicsWindow(), QStringLiteral("File Open Error."), kFileAccess,
                    QStringLiteral("You may not open this Question & Answer file as it belongs to another "
                                   "student."));
                return;
            }
        }

        // The owner's set runs under the names as signed in: on a file system where
        // case counts, SMITH_ANNA in the file must not start a second scores file.
        if (data.bQues && fromDialog) {
            data.StudentName = kept.name();
            data.ClassName = kept.className();
        }
        // The set runs: only now does the session take the file's contents.
        Results::ApplyExerciseData(data);
        // The running set is saved back only into the file it came from, whichever way
        // it was opened, so an automatic save can never write into another set's file.
        K.gExportFoldItem = file;
        runSet();
    } catch (const std::exception&) {
        openErrorMessage();
    }
    // A set from a file handed in ran under the file's student; the signed-in student
    // is put back by `kept` on leaving, whatever happened.
}

} // namespace

void ImportWindowOutput(const fw::FolderItem& handedIn) {
    // The sign-in's settles of sets left open, and a set's end the record's writer still
    // makes, are over first: they write these files too (a set resumed before its record
    // is settled would ask its kept answers again). A home that does not answer in time is
    // told, and nothing is opened.
    if (!Results::AwaitHomeWrittenBounded(
            [&handedIn](const Results::HomeSettled& home) { importWindowOutput(home, handedIn); }))
        TellHomeNotAnswering();
}

} // namespace ChangePresentation1
