#include "StudentDetails.h"

#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ErrorReports.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "Messages.h"
#include "OpenSetWriter.h"
#include "PasswordHash.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "UF_numbers.h"
#include "UF_words.h"
#include "WindowWait.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QPointer>
#include <exception>
#include <memory>
#include <optional>

namespace Results {

namespace {

const QString kTeacher = QStringLiteral("Teacher");
const QString kFolderNotReached = QStringLiteral(
    "The software was unable to access the Network Save Folder to retrieve the password.  Please try again "
    "later");

void openingMessage(const QString& text) {
    ChangePresentation1::ResComment(text, kTeacher, QString());
}

void sheet(QObject* window, const QString& text, const QString& title = kTeacher) {
    ChangePresentation1::ResComWithin(window, text, title, QString());
}

// The student's scores file opened for reading: only past the gate, as the settle may be
// appending to it.
fw::TextInputStream openScoresFile(const HomeSettled&, const fw::FolderItem& file) {
    return fw::TextInputStream::Open(file, kMaxResultsFileBytes);
}

void unexpectedChangeError(QObject* window) {
    ChangePresentation1::ResComWithin(
        window, QStringLiteral("Unexpected Error Updating Details"), QStringLiteral("Update Error"),
        QStringLiteral("An error has occurred in attempting to update the student's details.  This may have "
                       "been due to either a read or write access error related to a file or folder in the "
                       "Network Save Folder."));
}

} // namespace

bool IsStudentExerciseFile(const QString& fileName, const QString& stem) {
    if (stem.isEmpty() || fileName.size() <= stem.size()) return false;
    if (!fw::TextEquals(fileName.left(stem.size()), stem)) return false;
    const QString rest = fileName.mid(stem.size());
    return rest.startsWith(QLatin1String("Chapter_")) || rest.startsWith(QLatin1String("Test:"));
}

void StudentDetails::Open(const QString& classEntry, const QString& studentEntry) {
    sInitialClass = classEntry;
    const int p = fw::InStr(studentEntry, QStringLiteral(","));
    if (p > 0) {
        sInitialSurname = fw::Left(studentEntry, p - 1);
        sInitialFirstName = fw::Right(studentEntry, fw::Len(studentEntry) - p - 1);
    } else {
        sInitialSurname = studentEntry;
        sInitialFirstName.clear();
    }
    EditClass = sInitialClass;
    EditFirstName = sInitialFirstName;
    EditSurname = sInitialSurname;
    EditPassword.clear();
    ChangeEnabled = false;
    // The sign-in's settles of sets left open, and the writes handed to the record's writer
    // (a change made a moment ago), are over first: they write these files too. A folder that
    // does not answer in time is told as one that cannot be reached; Change stays disabled.
    if (!AwaitHomeWrittenBounded(
            [&](const HomeSettled& home) { readStoredPassword(home, classEntry, studentEntry); }))
        openingMessage(kFolderNotReached);
}

namespace {

// What the opening's read of the student's scores file found, on a thread of its own.
struct StoredPasswordRead {
    enum class Found { NotReached, FolderUnreadable, NoPermission, OpenFailed, Unexpected, Read };
    Found found = Found::NotReached;
    fw::FolderItem file;
    int code = fw::kNoError;
    ScoresFileContents contents;
};

StoredPasswordRead readPasswordFile(const HomeSettled& home, const fw::FolderItem& folder,
                                    const QString& yrStr, const QString& classEntry,
                                    const QString& studentEntry) {
    using Found = StoredPasswordRead::Found;
    StoredPasswordRead r;
    try {
        if (!IsUsableFolder(folder)) return r;
        if (!folder.IsReadable()) {
            r.found = Found::FolderUnreadable;
            return r;
        }
        const QString studentFile = fw::Replace(studentEntry, QStringLiteral(", "), QStringLiteral("_"));
        // The entry comes from a file name in a shared folder: only a checked name is
        // turned back into a path.
        r.found = Found::NoPermission;
        if (!IsCheckedClassName(classEntry) || !IsCheckedStudentFileName(studentFile)) return r;
        r.file = folder.Child(StudentStem(yrStr, classEntry, studentFile) + QStringLiteral(".txt"));
        if (r.file.IsNull() || !r.file.Exists() || !r.file.IsRegularFile() || !r.file.IsReadable()) return r;
        fw::TextInputStream in = openScoresFile(home, r.file);
        if (in.LastErrorCode() != fw::kNoError || !in.IsOpen()) {
            r.found = Found::OpenFailed;
            r.code = in.LastErrorCode();
            return r;
        }
        r.contents = ReadScoresText(in.ReadAll());
        in.Close();
        r.found = Found::Read;
    } catch (const std::exception&) {
        r.found = Found::Unexpected;
    }
    return r;
}

} // namespace

void StudentDetails::readStoredPassword(const HomeSettled& home, const QString& classEntry,
                                        const QString& studentEntry) {
    using Found = StoredPasswordRead::Found;
    const auto& K = AlgebraCompKestal::P();
    // The scores folder is the class folder's, on the share: read within the window's
    // bound, the windows painted meanwhile, and one that does not answer by then is one that
    // cannot be reached.
    const fw::FolderItem folder = K.UserScoresDir;
    const QString yrStr = K.YrStr;
    const std::shared_ptr<const HomeSettled> pass(new HomeSettled(PassedOn(home)));
    const std::optional<StoredPasswordRead> read = AnswerWithinPainted<StoredPasswordRead>(
        [pass, folder, yrStr, classEntry, studentEntry] {
            return readPasswordFile(*pass, folder, yrStr, classEntry, studentEntry);
        },
        WindowWaitBound());
    if (!read) {
        openingMessage(kFolderNotReached);
        return;
    }
    if (!read->file.IsNull()) FoldUser1 = read->file;
    switch (read->found) {
    case Found::NotReached:
        openingMessage(kFolderNotReached);
        return;
    case Found::FolderUnreadable:
        openingMessage(QStringLiteral("You do not have read permission for the Network Save Folder.  Please "
                                      "request read permission from the IT administrator."));
        return;
    case Found::NoPermission:
        openingMessage(QStringLiteral(
            "You do not have permission to read the Student's save scores file to obtain the "
            "password.  You may have insufficient read access rights or the file is currently in use."));
        return;
    case Found::OpenFailed:
        UF::CheckFileLastErrorCode(read->file, read->code);
        return;
    case Found::Unexpected:
        ChangePresentation1::ResComment(
            QStringLiteral("Unexpected Error Retrieving Password"),
            QStringLiteral("Password Retrieval Error"),
            QStringLiteral(
                "A Password Retrieval error has occurred.  The likely cause of this error is the current "
                "user does not have network permission to read the Network Save Folder specified by the "
                "IT administrator.  Please set a Network Save Folder appropriate for all users by "
                "referring to the instruction manual."));
        return;
    case Found::Read:
        break;
    }
    sInitialPassword = read->contents.password;
    HasStoredPassword = read->contents.hasPassword && !read->contents.password.isEmpty();
    ChangeEnabled = true;
}

QString StudentDetails::CheckChanges(const QString& initial, const QString& current, const QString& label,
                                     const QString& list) {
    if (fw::TextEquals(initial, current)) return list;
    if (list.isEmpty()) return label;
    if (fw::InStr(list, QStringLiteral("and")) > 0) return label + QStringLiteral(", ") + list;
    return label + QStringLiteral(" and ") + list;
}

QString StudentDetails::CheckPasswordChange(const QString& newPassword, const QString& list) {
    return newPassword.isEmpty()
               ? list
               : CheckChanges(QString(), QStringLiteral("x"), QStringLiteral("password"), list);
}

void StudentDetails::RestoreNameDetails() {
    EditFirstName = sInitialFirstName;
    EditSurname = sInitialSurname;
    EditClass = sInitialClass;
}

void StudentDetails::PushOK_Action(QObject* window) {
    // One change at a time: the next one starts from what the last one came to.
    if (m_underWay) return;
    // The sign-in's settles of sets left open come first, on the writer's thread if they are
    // not over: they write these files too. The window never waits for them here.
    // What the record's writer still has to write comes before this change on its thread.
    const HomeSettled& home = HomeSettledBehind();
    try {
        // Names are compared and stored in one spelling (normal form C).
        EditFirstName = EditFirstName.normalized(QString::NormalizationForm_C);
        EditSurname = EditSurname.normalized(QString::NormalizationForm_C);
        EditClass = EditClass.normalized(QString::NormalizationForm_C);
        QString list = CheckPasswordChange(EditPassword, QString());
        list = CheckChanges(sInitialClass, EditClass, QStringLiteral("class name"), list);
        list = CheckChanges(sInitialSurname, EditSurname, QStringLiteral("surname"), list);
        list = CheckChanges(sInitialFirstName, EditFirstName, QStringLiteral("first name"), list);
        if (list.isEmpty()) {
            sheet(window, QStringLiteral("No changes have been made"));
            return;
        }
        // The names become file names: only checked names are taken.
        if (!UF::IsCheckedNameText(EditFirstName) || !UF::IsCheckedNameText(EditSurname) ||
            !UF::IsCheckedNameText(EditClass) || fw::Trim(EditClass) != EditClass) {
            ChangePresentation1::ResComWithin(
                window, QStringLiteral("Invalid Name."), kTeacher,
                QStringLiteral(
                    "Names and classes may hold only letters, digits, blanks, hyphens and apostrophes, "
                    "may not be empty, and a class may not begin or end with a blank."));
            return;
        }
        if (!StudentFileNamesFit(EditClass, UF::RenameStudFileName(EditFirstName, EditSurname))) {
            ChangePresentation1::ResComWithin(
                window, QStringLiteral("Name Too Long."), kTeacher,
                QStringLiteral("The names and the class together name the student's files, and together "
                               "they are too long for a file name.  Please use a shorter form."));
            return;
        }
        const std::optional<bool> change = ChangePresentation1::DialogYesNoAnswer(
            QStringLiteral("Confirm Changes to Student Details."),
            QStringLiteral("Do you wish to change the student's ") + list + QStringLiteral("?"),
            QStringLiteral("Change Details"), QStringLiteral("Yes"), QStringLiteral("No"), false, window);
        // No puts the typed details back; without an answer nothing changes and the typed
        // details stay in the window.
        if (!change) return;
        if (!*change) {
            RestoreNameDetails();
            EditPassword.clear();
            return;
        }
        QString names = CheckChanges(sInitialClass, EditClass, QStringLiteral("class name"), QString());
        names = CheckChanges(sInitialSurname, EditSurname, QStringLiteral("surname"), names);
        names = CheckChanges(sInitialFirstName, EditFirstName, QStringLiteral("first name"), names);
        handChange(home, window, names);
    } catch (const std::exception&) {
        unexpectedChangeError(window);
    }
}

struct StudentDetails::Outcome {
    enum class Password { Unchanged, Denied, OpenFailed, CloseFailed, Written };
    enum class Rename { Unchanged, Denied, Failed, Renamed };
    Password password = Password::Unchanged;
    bool passwordLineMade = false;
    int passwordCode = fw::kNoError;
    QString storedHash;
    Rename rename = Rename::Unchanged;
    QString names; // the change list of the names, for the message
    QString firstName, surname, className;
    int renameCode = fw::kNoError;
    fw::FolderItem scoresFile; // as the change found it
    fw::FolderItem renamed;    // the scores file under its new name
    bool exercisesUnreadable = false;
    int listed = 0, matched = 0, successes = 0, failures = 0;
    bool unexpected = false; // the rest of the steps skipped
};

namespace {

using Outcome = StudentDetails::Outcome;

// What a change asks of the files, taken from the window on its thread.
struct ChangeWork {
    fw::FolderItem scoresFile;
    QString password; // empty: none to set
    bool rename = false;
    QString oldStem, newStem;
    fw::FolderItem exercises;
};

// The new password line appended to the scores file under its old name.
void passwordWork(const ChangeWork& w, Outcome& o) {
    // The scores file is named by the program in a folder that students write: a link
    // put at its name is not written through with the teacher's rights.
    if (!CanWriteFile(w.scoresFile, fw::AtLink::Refuse) || !w.scoresFile.Exists()) {
        o.password = Outcome::Password::Denied;
        return;
    }
    const auto line = PasswordHash::PasswordLineText(w.password);
    o.passwordLineMade = line.has_value();
    fw::TextOutputStream out;
    if (line) out = fw::TextOutputStream::Append(w.scoresFile);
    if (!line || out.LastErrorCode() != fw::kNoError || !out.IsOpen()) {
        o.password = Outcome::Password::OpenFailed;
        o.passwordCode = out.LastErrorCode();
        return;
    }
    out.SetDelimiter(fw::kCRLF);
    out.WriteLine(UF::EncWrapper(*line));
    if (!out.Close()) {
        o.password = Outcome::Password::CloseFailed;
        o.passwordCode = out.LastErrorCode();
        return;
    }
    o.password = Outcome::Password::Written;
    o.storedHash = ObjectsModule::MLExtractStr(*line, QStringLiteral("Password"));
}

// The scores file renamed, then every exercise data file of the old stem: all the names
// listed before any is renamed, a failure passed over, nothing undone.
void renameWork(const ChangeWork& w, Outcome& o) {
    fw::FolderItem file = w.scoresFile;
    if (!CanWriteFile(file) || !file.Exists()) {
        o.rename = Outcome::Rename::Denied;
        return;
    }
    if (!RenameNoReplace(&file, w.newStem + QStringLiteral(".txt"), &o.renameCode)) {
        o.rename = Outcome::Rename::Failed;
        return;
    }
    o.rename = Outcome::Rename::Renamed;
    o.renamed = file;
    if (!IsUsableFolder(w.exercises) || !w.exercises.IsReadable()) {
        o.exercisesUnreadable = true;
        return;
    }
    const QStringList names = w.exercises.EntryNames();
    o.listed = int(names.size());
    for (const QString& name : names) {
        fw::FolderItem item = w.exercises.Child(name);
        if (item.IsNull() || !item.Exists() || item.Directory() || !item.IsWriteable()) continue;
        if (!IsStudentExerciseFile(name, w.oldStem)) continue;
        ++o.matched;
        int code = fw::kNoError;
        if (RenameNoReplace(&item, w.newStem + name.mid(w.oldStem.size()), &code))
            ++o.successes;
        else
            ++o.failures;
    }
}

// The search of the exercise folder as it went, and the counts of what was renamed.
void tellExerciseRenames(const Outcome& o, QObject* window) {
    if (o.exercisesUnreadable) {
        sheet(window,
              QStringLiteral(
                  "Unable to read the results folder containing exercises to change stored Q & A file "
                  "names.  You may have insufficent rights to read the folder."),
              QStringLiteral("Read Error"));
        return;
    }
    if (o.listed == 0) return;
    for (int i = 1; i <= o.listed; ++i)
        ChangePresentation1::InformWinMsg(QStringLiteral("Q & A file search ") + fw::CStr(i));
    CallCloseProgressWindow();
    if (o.matched == 0) return;
    QString text;
    if (o.successes > 0)
        text = QStringLiteral("Successfully renamed ") + fw::CStr(o.successes) +
               QStringLiteral(" Q & A file") + UF::PluralStr(o.successes) + QStringLiteral(".");
    if (o.failures > 0) {
        if (!text.isEmpty()) text += QStringLiteral("  ");
        text += QStringLiteral("Failed to rename ") + fw::CStr(o.failures) + QStringLiteral(" Q & A file") +
                UF::PluralStr(o.failures) + QStringLiteral(".");
    }
    sheet(window, text);
}

} // namespace

StudentDetailsHandle::~StudentDetailsHandle() {
    if (m_to) *m_to = nullptr;
}

std::shared_ptr<StudentDetails*> StudentDetailsHandle::Of(StudentDetails* details) {
    if (!m_to) m_to = std::make_shared<StudentDetails*>(details);
    return m_to;
}

void StudentDetails::handChange(const HomeSettled&, QObject* window, const QString& names) {
    const auto& K = AlgebraCompKestal::P();
    ChangeWork work;
    work.scoresFile = FoldUser1;
    work.password = EditPassword;
    work.rename = !names.isEmpty();
    work.oldStem =
        StudentStem(K.YrStr, sInitialClass, UF::RenameStudFileName(sInitialFirstName, sInitialSurname));
    work.newStem = StudentStem(K.YrStr, EditClass, UF::RenameStudFileName(EditFirstName, EditSurname));
    work.exercises = K.UserExerDir;
    Outcome told;
    told.scoresFile = FoldUser1;
    told.names = names;
    told.firstName = EditFirstName;
    told.surname = EditSurname;
    told.className = EditClass;
    const std::shared_ptr<StudentDetails*> to = m_handle.Of(this);
    const QPointer<QObject> at(window);
    // On a network save folder every look and rename is a round trip: made on the writer's
    // thread, in order after the sets and score lines handed to it before, so that what reads
    // these files after it (View Scores, the analysis, this window opened again) waits for it
    // (AwaitHomeWrittenBounded) and sees them renamed.
    OpenSetWriter::Instance().Run([work, told, to, at] {
        Outcome o = told;
        try {
            // The password line goes first, to the file under its old name.
            if (!work.password.isEmpty()) passwordWork(work, o);
            if (work.rename) renameWork(work, o);
        } catch (const std::exception&) {
            o.unexpected = true;
        }
        TellLater([o, to, at] {
            if (StudentDetails* details = *to) {
                details->tell(o, at.data());
                details->m_underWay = false;
                details->ChangeEnabled = true;
                if (details->Changed) details->Changed();
            } else {
                // The window closed meanwhile: what the change came to is told all the same.
                StudentDetails gone;
                gone.FoldUser1 = o.scoresFile;
                gone.tell(o, nullptr);
            }
        });
    });
    // Its news comes through the window's event loop, after this.
    m_underWay = true;
    ChangeEnabled = false;
}

void StudentDetails::tell(const Outcome& o, QObject* window) {
    switch (o.password) {
    case Outcome::Password::Unchanged:
        break;
    case Outcome::Password::Denied:
        EditPassword.clear();
        sheet(window,
              QStringLiteral("You don't have write permission to update the student's password in the "
                             "Network Save Folder or the file is currently in use by another user.  Please "
                             "check that the IT administrator has granted you write permission to the "
                             "Network Save Folder."));
        break;
    case Outcome::Password::OpenFailed:
    case Outcome::Password::CloseFailed:
        EditPassword.clear();
        sheet(window,
              QStringLiteral("Unable to update the student's password in the student's scores file so the "
                             "software will use continue to use the current password."));
        if (o.passwordLineMade) UF::CheckFileLastErrorCode(FoldUser1, o.passwordCode);
        break;
    case Outcome::Password::Written:
        sheet(window, QStringLiteral("The student's password has been successfuly updated."));
        sInitialPassword = o.storedHash;
        HasStoredPassword = true;
        EditPassword.clear();
        break;
    }
    switch (o.rename) {
    case Outcome::Rename::Unchanged:
        break;
    case Outcome::Rename::Denied:
        RestoreNameDetails();
        sheet(window,
              QStringLiteral("You don't have write permission to change the student's file details in the "
                             "Network Save Folder or the file is currently in use by another user.  Please "
                             "check that the IT administrator has granted you write permission to the "
                             "Network Save Folder."));
        break;
    case Outcome::Rename::Failed:
        RestoreNameDetails();
        sheet(window,
              QStringLiteral("The software was unable to rename the student's scores file so the student's "
                             "details remain unchanged."));
        UF::CheckFileLastErrorCode(FoldUser1, o.renameCode);
        break;
    case Outcome::Rename::Renamed:
        sheet(window, QStringLiteral(
                          "The student's scores file has been successfuly updated to reflect the changed ") +
                          o.names + QStringLiteral("."));
        EditFirstName = sInitialFirstName = o.firstName;
        EditSurname = sInitialSurname = o.surname;
        EditClass = sInitialClass = o.className;
        FoldUser1 = o.renamed;
        CallResetAnalysisChoices();
        tellExerciseRenames(o, window);
        break;
    }
    if (o.unexpected) unexpectedChangeError(window);
}

} // namespace Results
