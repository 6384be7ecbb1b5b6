#include "StudentDetails.h"

#include "AlgebraCompKestal.h"
#include "ErrorReports.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "Messages.h"
#include "PasswordHash.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "UF_numbers.h"
#include "UF_words.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <exception>

namespace Results {

namespace {

const QString kTeacher = QStringLiteral("Teacher");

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

} // namespace

bool IsStudentExerciseFile(const QString& fileName, const QString& stem) {
    if (stem.isEmpty() || fileName.size() <= stem.size()) return false;
    if (!fw::TextEquals(fileName.left(stem.size()), stem)) return false;
    const QString rest = fileName.mid(stem.size());
    return rest.startsWith(QLatin1String("Chapter_")) || rest.startsWith(QLatin1String("Test:"));
}

void StudentDetails::Open(const QString& classEntry, const QString& studentEntry) {
    // The sign-in's settles of sets left open are over first: they write these files too.
    const HomeSettled& home = AwaitHomeWritten();
    const auto& K = AlgebraCompKestal::P();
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
    try {
        if (!IsUsableFolder(K.UserScoresDir)) {
            openingMessage(
                QStringLiteral("The software was unable to access the Network Save Folder to retrieve the "
                               "password.  Please try again later"));
            return;
        }
        if (!K.UserScoresDir.IsReadable()) {
            openingMessage(
                QStringLiteral("You do not have read permission for the Network Save Folder.  Please "
                               "request read permission from the IT administrator."));
            return;
        }
        const QString studentFile = fw::Replace(studentEntry, QStringLiteral(", "), QStringLiteral("_"));
        const QString noPermission = QStringLiteral(
            "You do not have permission to read the Student's save scores file to obtain the "
            "password.  You may have insufficient read access rights or the file is currently in use.");
        // The entry comes from a file name in a shared folder: only a checked name is
        // turned back into a path.
        if (!IsCheckedClassName(classEntry) || !IsCheckedStudentFileName(studentFile)) {
            openingMessage(noPermission);
            return;
        }
        FoldUser1 =
            K.UserScoresDir.Child(StudentStem(K.YrStr, classEntry, studentFile) + QStringLiteral(".txt"));
        if (FoldUser1.IsNull() || !FoldUser1.Exists() || !FoldUser1.IsRegularFile() ||
            !FoldUser1.IsReadable()) {
            openingMessage(noPermission);
            return;
        }
        fw::TextInputStream in = openScoresFile(home, FoldUser1);
        if (in.LastErrorCode() != fw::kNoError || !in.IsOpen()) {
            UF::CheckFileLastErrorCode(FoldUser1, in.LastErrorCode());
            return;
        }
        const ScoresFileContents contents = ReadScoresText(in.ReadAll());
        in.Close();
        sInitialPassword = contents.password;
        HasStoredPassword = contents.hasPassword && !contents.password.isEmpty();
        ChangeEnabled = true;
    } catch (const std::exception&) {
        ChangePresentation1::ResComment(
            QStringLiteral("Unexpected Error Retrieving Password"),
            QStringLiteral("Password Retrieval Error"),
            QStringLiteral(
                "A Password Retrieval error has occurred.  The likely cause of this error is the current "
                "user does not have network permission to read the Network Save Folder specified by the "
                "IT administrator.  Please set a Network Save Folder appropriate for all users by "
                "referring to the instruction manual."));
    }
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
    // The sign-in's settles of sets left open are over first: they write these files too.
    const HomeSettled& home = AwaitHomeWritten();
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
        if (!EditPassword.isEmpty()) passwordStep(home, window);
        QString names = CheckChanges(sInitialClass, EditClass, QStringLiteral("class name"), QString());
        names = CheckChanges(sInitialSurname, EditSurname, QStringLiteral("surname"), names);
        names = CheckChanges(sInitialFirstName, EditFirstName, QStringLiteral("first name"), names);
        if (!names.isEmpty()) renameStep(home, window, names);
    } catch (const std::exception&) {
        ChangePresentation1::ResComWithin(
            window, QStringLiteral("Unexpected Error Updating Details"), QStringLiteral("Update Error"),
            QStringLiteral(
                "An error has occurred in attempting to update the student's details.  This may have "
                "been due to either a read or write access error related to a file or folder in the "
                "Network Save Folder."));
    }
}

void StudentDetails::passwordStep(const HomeSettled& home, QObject* window) {
    // The scores file is named by the program in a folder that students write: a link
    // put at its name is not written through with the teacher's rights.
    if (!CanWriteFile(FoldUser1, fw::AtLink::Refuse) || !FoldUser1.Exists()) {
        EditPassword.clear();
        sheet(window,
              QStringLiteral("You don't have write permission to update the student's password in the "
                             "Network Save Folder or the file is currently in use by another user.  Please "
                             "check that the IT administrator has granted you write permission to the "
                             "Network Save Folder."));
        return;
    }
    const auto line = PasswordHash::PasswordLineText(EditPassword);
    fw::TextOutputStream out;
    if (line) out = fw::TextOutputStream::Append(FoldUser1);
    if (!line || out.LastErrorCode() != fw::kNoError || !out.IsOpen()) {
        EditPassword.clear();
        sheet(window,
              QStringLiteral("Unable to update the student's password in the student's scores file so the "
                             "software will use continue to use the current password."));
        if (line) UF::CheckFileLastErrorCode(FoldUser1, out.LastErrorCode());
        return;
    }
    out.SetDelimiter(fw::kCRLF);
    out.WriteLine(UF::EncWrapper(*line));
    if (!out.Close()) {
        const int code = out.LastErrorCode();
        EditPassword.clear();
        sheet(window,
              QStringLiteral("Unable to update the student's password in the student's scores file so the "
                             "software will use continue to use the current password."));
        UF::CheckFileLastErrorCode(FoldUser1, code);
        return;
    }
    sheet(window, QStringLiteral("The student's password has been successfuly updated."));
    sInitialPassword = ObjectsModule::MLExtractStr(*line, QStringLiteral("Password"));
    HasStoredPassword = true;
    EditPassword.clear();
}

void StudentDetails::renameStep(const HomeSettled& home, QObject* window, const QString& list) {
    const auto& K = AlgebraCompKestal::P();
    if (!CanWriteFile(FoldUser1) || !FoldUser1.Exists()) {
        RestoreNameDetails();
        sheet(window,
              QStringLiteral("You don't have write permission to change the student's file details in the "
                             "Network Save Folder or the file is currently in use by another user.  Please "
                             "check that the IT administrator has granted you write permission to the "
                             "Network Save Folder."));
        return;
    }
    const QString oldStem =
        StudentStem(K.YrStr, sInitialClass, UF::RenameStudFileName(sInitialFirstName, sInitialSurname));
    const QString newStem =
        StudentStem(K.YrStr, EditClass, UF::RenameStudFileName(EditFirstName, EditSurname));
    int code = fw::kNoError;
    if (!RenameNoReplace(&FoldUser1, newStem + QStringLiteral(".txt"), &code)) {
        RestoreNameDetails();
        sheet(window,
              QStringLiteral("The software was unable to rename the student's scores file so the student's "
                             "details remain unchanged."));
        UF::CheckFileLastErrorCode(FoldUser1, code);
        return;
    }
    sheet(window,
          QStringLiteral("The student's scores file has been successfuly updated to reflect the changed ") +
              list + QStringLiteral("."));
    sInitialFirstName = EditFirstName;
    sInitialSurname = EditSurname;
    sInitialClass = EditClass;
    CallResetAnalysisChoices();
    renameExerciseFiles(home, window, oldStem, newStem);
}

void StudentDetails::renameExerciseFiles(const HomeSettled&, QObject* window, const QString& oldStem,
                                         const QString& newStem) {
    const auto& K = AlgebraCompKestal::P();
    if (!IsUsableFolder(K.UserExerDir) || !K.UserExerDir.IsReadable()) {
        sheet(window,
              QStringLiteral(
                  "Unable to read the results folder containing exercises to change stored Q & A file "
                  "names.  You may have insufficent rights to read the folder."),
              QStringLiteral("Read Error"));
        return;
    }
    // Every name is listed before any is renamed.
    const QStringList names = K.UserExerDir.EntryNames();
    if (names.isEmpty()) return;
    for (int i = 1; i <= names.size(); ++i) {
        ChangePresentation1::InformWinMsg(QStringLiteral("Q & A file search ") + fw::CStr(i));
        UF::EventLoopTurn();
    }
    CallCloseProgressWindow();
    int matched = 0, successes = 0, failures = 0;
    for (const QString& name : names) {
        fw::FolderItem item = K.UserExerDir.Child(name);
        if (item.IsNull() || !item.Exists() || item.Directory() || !item.IsWriteable()) continue;
        if (!IsStudentExerciseFile(name, oldStem)) continue;
        ++matched;
        int code = fw::kNoError;
        if (RenameNoReplace(&item, newStem + name.mid(oldStem.size()), &code))
            ++successes;
        else
            ++failures;
        UF::EventLoopTurn();
    }
    if (matched == 0) return;
    QString text;
    if (successes > 0)
        text = QStringLiteral("Successfully renamed ") + fw::CStr(successes) + QStringLiteral(" Q & A file") +
               UF::PluralStr(successes) + QStringLiteral(".");
    if (failures > 0) {
        if (!text.isEmpty()) text += QStringLiteral("  ");
        text += QStringLiteral("Failed to rename ") + fw::CStr(failures) + QStringLiteral(" Q & A file") +
                UF::PluralStr(failures) + QStringLiteral(".");
    }
    sheet(window, text);
}

} // namespace Results
