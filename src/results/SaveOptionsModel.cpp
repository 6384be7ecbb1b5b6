/*
 * Carries a user's edits from the save options window to the session settings in
 * AlgebraCompKestal::P() and to two one-line settings files. Open must run first: it takes the
 * snapshot that RollBack later puts back and fills the state the controls show. A change of
 * network folder goes into the session at once, while the radio choice and the class names are
 * held in the model. Edits raise a bSaveChanges flag and switch on the save button, and
 * PushSaveChanges_Action reads the flags for the network folder and the standard save to decide
 * which file to write.
 */
#include "SaveOptionsModel.h"

#include "AlgebraCompKestal.h"
#include "ClassFolderSetUp.h"
#include "ErrorReports.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "Messages.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "SaveFolders.h"
#include "WindowWait.h"
#include "fw_strings.h"

#include <exception>
#include <optional>
#include <unistd.h>

namespace Results {

namespace {

const QString kFolderAccess = QStringLiteral("Folder Access");

// The way out: which folder, and who may write it.
QString adminExplanation() {
    return QStringLiteral(
               "You need to login to an administrator user's account rather than a limited user's account to "
               "save changes made in the Save Options window.") +
           QStringLiteral("  The settings are kept in ") + UF::SettingsFolderPath() +
           QStringLiteral(", which only an administrator (root) may change: start the program as root, "
                          "or have an administrator write the settings files there (see \"man velquin\").");
}

} // namespace

// The null test comes first, so GetSaveInfo is called only on a real folder. The word for no
// folder is written plain, while a folder's save info goes through EncWrapper.
QString NetworkSettingsLine(const fw::FolderItem& root) {
    return ObjectsModule::MLInp(QStringLiteral("SaveInDirectory"),
                                root.IsNull() ? QStringLiteral("Nil") : UF::EncWrapper(root.GetSaveInfo()));
}

QString StandardSaveLine(bool standard) {
    return ObjectsModule::MLInp(QStringLiteral("bStandardSave"), standard);
}

QString SaveOptionsModel::FolderInfoText() {
    return QStringLiteral("Results include \"Scores\" and \"Questions ") + QStringLiteral("&&") +
           QStringLiteral(" Answers\". Results are always saved to a user's ") +
           QStringLiteral("preferences") +
           QStringLiteral(
               " folder. However, a copy of all results can be saved to a single network folder so "
               "teachers can analyse student or class performance using that folder from any computer. "
               "This network folder will also allow teachers to store revision templates created using "
               "the Velquin Series software for additional interactive exercises.") +
           fw::kLineEnd + fw::kLineEnd +
           QStringLiteral(
               "The network administrator should grant both students and teachers read and write "
               "permission access to this folder and its sub-folders and files. The recommended folder "
               "name is ") +
           UF::MakerFolderName();
}

// Fills the window from the session. The class list is filled last, whether or not a network
// folder is set and whatever the look at it gave.
void SaveOptionsModel::Open() {
    const auto& K = AlgebraCompKestal::P();
    // Taken before anything can change the session. The values fill Snapshot by position, and the
    // first six share one type, so a different order here or in the struct would compile and make
    // RollBack restore the wrong folders.
    m_opened = {K.NetworkRootDir, K.NetworkResultsDir, K.NetworkFilesDir, K.NetworkScoresDir,
                K.NetworkExerDir, K.NetworkMiscDir,    K.bSaveToNetwork,  K.bSaveFilesToNetwork};
    RadioStandard = K.bStandardSave;
    PushSaveChangesEnabled = false;
    // With no network folder set, EditDirSaveName and TempNetworkRootDir keep the values they had.
    if (!K.NetworkRootDir.IsNull()) {
        TempNetworkRootDir = K.NetworkRootDir;
        EditDirSaveName = UF::DisplayPath(K.NetworkRootDir);
        // A network save folder that has gone (a share that is down or was removed) is
        // not made again from here: a made-up folder in its place would collect the
        // results that belong on the share. The folder box says so instead. It is looked
        // at within the window's bound: a share that does not answer is said to be so.
        const fw::FolderItem root = K.NetworkRootDir;
        // Three outcomes: an empty optional means no answer within the bound, false means an
        // answer that the folder is not usable, and true adds nothing to the path shown.
        const std::optional<bool> usable =
            AnswerWithinPainted<bool>([root] { return IsUsableFolder(root); }, WindowWaitBound());
        if (!usable)
            EditDirSaveName +=
                QStringLiteral("  (Warning:  This network folder is not answering at the moment)");
        else if (!*usable)
            WarningNoNetDir();
    }
    ListClassNames_Open();
}

// Appends to the text, so EditDirSaveName must already hold the folder's path, and a second call
// would add the warning twice.
void SaveOptionsModel::WarningNoNetDir() {
    EditDirSaveName += QStringLiteral(
        "  (Warning:  This network folder has been deleted and must be restored by using 'Select a Folder')");
}

// Takes a new network folder in two stages: the checks, which leave the session alone and return
// on refusal, and then the change of the session and the folders under it.
void SaveOptionsModel::PushSelectFolder_Action(QObject* window) {
    auto& K = AlgebraCompKestal::P();
    const fw::FolderItem folder = Dialogs().SelectFolder(
        {QStringLiteral("Select"),
         QStringLiteral(
             "Please create or select the Network Save Folder for student results and exercise templates."),
         QStringLiteral("Select a Network Folder...")});
    // Cancelling the dialog changes nothing.
    if (folder.IsNull()) return;
    // The folder lies on a share that may not answer: looked at within the window's bound,
    // and one that has not answered is told and not taken.
    enum class Chosen { Missing, Unreadable, Usable };
    // One trip to the share answers both questions, so only one wait is needed. Existence is
    // tested before readability, so that a missing folder is not reported as a lack of permission.
    // Write access is not part of this check.
    const std::optional<Chosen> chosen = AnswerWithinPainted<Chosen>(
        [folder] {
            if (!folder.Exists() || !folder.Directory()) return Chosen::Missing;
            return folder.IsReadable() ? Chosen::Usable : Chosen::Unreadable;
        },
        WindowWaitBound());
    if (!chosen) {
        ChangePresentation1::TellClassFolderNotAnswering(window, QStringLiteral("it cannot be chosen"));
        return;
    }
    if (*chosen == Chosen::Missing) {
        // The network save folder itself is never made here; only its subfolders are,
        // under a folder that exists.
        ChangePresentation1::ResComWithin(
            window, QStringLiteral("Unable to Create Folder."), kFolderAccess,
            QStringLiteral(
                "You need to login to an administrator user's account rather than a limited user's "
                "account to create the Network Save Folder."));
        return;
    }
    if (*chosen == Chosen::Unreadable) {
        ChangePresentation1::ResComWithin(
            window, QStringLiteral("Unable to Read Folder."), kFolderAccess,
            QStringLiteral("You don't have read permission for the Network Save "
                           "Folder.  Please request your IT administrator for read "
                           "access."));
        return;
    }
    // Each refusal has returned by now, so a failed choice leaves the earlier root and the text in
    // the box as they were. From here the new root is live in the session, before any save, and
    // RollBack is what undoes it.
    K.NetworkRootDir = folder;
    EditDirSaveName = UF::DisplayPath(folder);
    // An administrator's choice makes the class's folders as the prepare command does:
    // root's, with the class's permissions and the sticky bit, in the class group the
    // folder has (a folder of no class group's becomes open to all).
    if (::geteuid() == 0)
        (void)AppFolders::PrepareClassFolder(folder.Path(), AppFolders::ClassGroupOf(folder.Path()));
    AppFolders::EstablishNetworkDir(folder);
    // Read after EstablishNetworkDir, which may set these switches. With both off, the choice does
    // not by itself mark anything to be saved.
    if (K.bSaveToNetwork || K.bSaveFilesToNetwork) {
        bSaveChangesNetworkInfo = true;
        PushSaveChangesEnabled = true;
    }
}

// Puts a null root in the session, which a later save writes as "Nil". When no folder was set
// there is nothing to save, so only the text changes. The network subfolders and switches are not
// touched here.
void SaveOptionsModel::PushNoFolder_Action() {
    auto& K = AlgebraCompKestal::P();
    if (!K.NetworkRootDir.IsNull()) {
        K.NetworkRootDir = fw::FolderItem();
        bSaveChangesNetworkInfo = true;
        PushSaveChangesEnabled = true;
    }
    EditDirSaveName = QStringLiteral("No Network Save Folder Selected.");
}

void SaveOptionsModel::SetRadioStandard(bool standard) {
    RadioStandard = standard;
    CheckStudSaveFolder();
}

// Compares with the session's value and not with the last click. If bStandardSave is true,
// choosing network sets the flag and choosing standard again clears it, so no file is written. The
// save button is not switched off again, as another change may still be waiting.
void SaveOptionsModel::CheckStudSaveFolder() {
    bSaveChangesStandardFolder = RadioStandard != AlgebraCompKestal::P().bStandardSave;
    if (bSaveChangesStandardFolder) PushSaveChangesEnabled = true;
}

// Writes one line as the whole content of a settings file. True is returned only after the stream
// has closed without error, and the caller relies on that before it changes the session.
bool SaveOptionsModel::writeSettingsFile(QObject* window, const QString& fileName, const QString& line) {
    fw::FolderItem settings = UF::GetSettingsFolder();
    if (settings.IsNull()) return false;
    if (!settings.Exists()) {
        const fw::FolderItem parent = settings.Parent();
        // The settings folder is made only under a parent that is there and may be written to.
        // Otherwise the user is told that an administrator is needed.
        if (IsUsableFolder(parent) && parent.IsWriteable()) {
            settings.CreateAsFolder();
            if (settings.LastErrorCode() != fw::kNoError)
                AppFolders::UnableAccessRootNetworkDir(QStringLiteral("establish"),
                                                       QStringLiteral("establishing"));
        } else {
            ChangePresentation1::ResComWithin(window, QStringLiteral("Unable to Save Changes."),
                                              kFolderAccess, adminExplanation());
            return false;
        }
    }
    // Also catches a folder that could not be made above: that branch shows its message and goes
    // on to this test. A path that exists but is not a usable folder stops here too.
    if (!IsUsableFolder(settings)) return false;
    const fw::FolderItem file = settings.Child(fileName);
    if (file.IsNull()) {
        AppFolders::UnableAccessRootNetworkDir(QStringLiteral("write to"), QStringLiteral("writing to"));
        return false;
    }
    // Tested before the stream is created, so a user without the right to write gets the
    // explanation about administrators and not a plain file error.
    if (!CanWriteFile(file)) {
        ChangePresentation1::ResComWithin(window, QStringLiteral("Unable to Save Changes."), kFolderAccess,
                                          adminExplanation());
        return false;
    }
    fw::TextOutputStream out = fw::TextOutputStream::Create(file);
    if (out.LastErrorCode() != fw::kNoError || !out.IsOpen()) {
        UF::CheckFileLastErrorCode(file, out.LastErrorCode());
        return false;
    }
    out.SetDelimiter(fw::kLineEnd);
    out.WriteLine(line);
    // Closing can fail even when the write seemed to work, so its result decides whether the file
    // counts as saved.
    if (!out.Close()) {
        // The old settings file stays in place; say why.
        UF::CheckFileLastErrorCode(file, out.LastErrorCode());
        return false;
    }
    return true;
}

bool SaveOptionsModel::PushSaveChanges_Action(QObject* window) {
    auto& K = AlgebraCompKestal::P();
    try {
        if (bSaveChangesNetworkInfo) {
            writeSettingsFile(window, AppFolders::NetworkSettingsFileName(),
                              NetworkSettingsLine(K.NetworkRootDir));
            AppFolders::SetNetworkDirectories();
            AppFolders::SetNonStandardSaveFolders();
        }
        // The flag is tested first, so the file is not written when the radio choice equals the
        // session's value.
        if (bSaveChangesStandardFolder &&
            writeSettingsFile(window, AppFolders::StandardSaveFileName(), StandardSaveLine(RadioStandard))) {
            // The session takes the new choice only once the file holds it. After a failed write,
            // the earlier arrangement stays in force and the folders are not rebuilt for the new
            // one.
            K.bStandardSave = RadioStandard;
            AppFolders::SetUserDirectories();
            AppFolders::SetNetworkDirectories();
            AppFolders::SetNonStandardSaveFolders();
        }
        return true;
    } catch (const std::exception&) {
        ChangePresentation1::ResComment(QStringLiteral("Unable to Save Changes."), kFolderAccess,
                                        adminExplanation());
        return false;
    }
}

// Assigns session values only, so subfolders already made on disk stay there. bStandardSave needs
// no restoring, because this model changes it only after a successful save.
void SaveOptionsModel::RollBack() {
    auto& K = AlgebraCompKestal::P();
    K.NetworkRootDir = m_opened.root;
    K.NetworkResultsDir = m_opened.results;
    K.NetworkFilesDir = m_opened.files;
    K.NetworkScoresDir = m_opened.scores;
    K.NetworkExerDir = m_opened.exer;
    K.NetworkMiscDir = m_opened.misc;
    K.bSaveToNetwork = m_opened.saveToNetwork;
    K.bSaveFilesToNetwork = m_opened.saveFilesToNetwork;
}

// Stored names replace whatever the list holds: "7A~7B" gives two rows. With nothing stored, an
// empty list gets twelve names from the year, for example "7A" to "7L" when YrStr is "7", and a
// list that already has rows is kept.
void SaveOptionsModel::ListClassNames_Open() {
    const QString stored = UF::GetClassNames();
    if (!stored.isEmpty()) {
        ListClassNames = stored.split(QLatin1Char('~'));
    } else if (ListClassNames.isEmpty()) {
        const QString yr = AlgebraCompKestal::P().YrStr;
        for (char c = 'A'; c <= 'L'; ++c)
            ListClassNames << yr + QLatin1Char(c);
    }
    SelectedRow = -1;
    updateListButtons();
}

// Only decides whether the Add button is on. The name itself is checked in PushAdd_Action.
void SaveOptionsModel::EditClassName_TextChange(const QString& text) {
    EditClassName = text;
    PushAddEnabled = !text.isEmpty();
}

// Must run after each change of the list or the selection. With three rows, row 0 allows Remove
// and Down, row 2 allows Remove and Up, and -1 allows none.
void SaveOptionsModel::updateListButtons() {
    const bool any = SelectedRow >= 0 && SelectedRow < ListClassNames.size();
    PushRemoveEnabled = any;
    PushUpEnabled = any && SelectedRow > 0;
    PushDownEnabled = any && SelectedRow < ListClassNames.size() - 1;
}

// A row outside the list becomes -1, so code that uses SelectedRow afterwards sees a real row or
// no selection.
void SaveOptionsModel::ListClassNames_Change(int row) {
    SelectedRow = row >= 0 && row < ListClassNames.size() ? row : -1;
    updateListButtons();
}

void SaveOptionsModel::PushAdd_Action(QObject* window) {
    const QString name = EditClassName;
    // Class names become parts of file names; only checked names are taken.
    if (!IsCheckedClassName(name)) {
        ChangePresentation1::ResComWithin(
            window, QStringLiteral("Invalid Class Name."), QStringLiteral("Avoid Invalid Names"),
            QStringLiteral(
                "A class name may hold only letters, digits, blanks, hyphens and apostrophes, may not be "
                "empty and may not begin or end with a blank."));
        return;
    }
    for (const QString& row : ListClassNames)
        if (fw::TextEquals(row, name)) {
            ChangePresentation1::ResComWithin(
                window, QStringLiteral("Class Already Exists"), QStringLiteral("Avoid Duplicate Names"),
                QStringLiteral("The class name you have typed already exists and so it "
                               "hasn't been added to the list of class names."));
            return;
        }
    // With a selection the name goes in before the selected row, and SelectedRow keeps its number:
    // adding 7X at row 1 of 7A, 7B, 7C gives 7A, 7X, 7B, 7C, with 7X now selected.
    if (SelectedRow < 0) {
        ListClassNames << name;
    } else {
        ListClassNames.insert(SelectedRow, name);
    }
    bSaveChangesClassesInfo = true;
    PushSaveChangesEnabled = true;
    updateListButtons();
}

void SaveOptionsModel::PushRemove_Action(QObject* window) {
    if (ListClassNames.size() == 1) {
        ChangePresentation1::ResComWithin(
            window, QStringLiteral("At Least One Class Name Required"), QStringLiteral("Warning"),
            QStringLiteral("You must always have at least one class name.  Before "
                           "deleting the class name you have selected, add another class "
                           "name."));
        return;
    }
    if (SelectedRow >= 0 && SelectedRow < ListClassNames.size()) {
        ListClassNames.removeAt(SelectedRow);
        // The next name moves up into the removed row's place and becomes selected. Removing the
        // last row has no next name, so the selection steps back: row 2 of three becomes row 1 of
        // two.
        if (SelectedRow >= ListClassNames.size()) SelectedRow = int(ListClassNames.size()) - 1;
    }
    bSaveChangesClassesInfo = true;
    PushSaveChangesEnabled = true;
    updateListButtons();
}

// Swaps two neighbours: offset 0 takes the row and the one below it, offset -1 the row and the one
// above. For row 2 with offset -1 these are rows 1 and 2. A pair that reaches outside the list is
// ignored and marks no change. The selection is left to the caller.
void SaveOptionsModel::SwapRows(int offset, int row) {
    const int a = offset + row, b = offset + row + 1;
    if (a < 0 || b >= ListClassNames.size()) return;
    ListClassNames.swapItemsAt(a, b);
    bSaveChangesClassesInfo = true;
    PushSaveChangesEnabled = true;
}

void SaveOptionsModel::PushUp_Action() {
    if (SelectedRow <= 0) return;
    SwapRows(-1, SelectedRow);
    // The selection follows the moved name, so pressing the button again moves the same name
    // further. This call also sets the buttons anew at the ends of the list.
    ListClassNames_Change(SelectedRow - 1);
}

void SaveOptionsModel::PushDown_Action() {
    // The last row has nothing below it to swap with, and -1 means no selection.
    if (SelectedRow < 0 || SelectedRow >= ListClassNames.size() - 1) return;
    SwapRows(0, SelectedRow);
    ListClassNames_Change(SelectedRow + 1);
}

} // namespace Results
