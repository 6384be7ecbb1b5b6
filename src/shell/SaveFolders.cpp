#include "SaveFolders.h"

#include "ClassFolderSetUp.h"

#include "AlgebraCompKestal.h"
#include "ErrorReports.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "Messages.h"
#include "UF_numbers.h"
#include "fw_bounded.h"
#include "fw_strings.h"

#include <QFile>
#include <QStandardPaths>
#include <chrono>
#include <exception>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AppFolders {

using ChangePresentation1::ResComment;

namespace {

// Settings files hold one line; anything larger is not one of ours.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// How long the class folder on the share may take to answer a look (or each step of
// setting up its folders) before it counts as a network that is down for the session.
constexpr std::chrono::seconds kClassFolderAnswer{2};
// Waits on the share from the window's thread paint the windows meanwhile (a turn taken on
// another thread, the class folder's own look, does nothing).
void paintTurn() {
    UF::EventLoopTurn(UF::Turn::PaintOnly);
}

void scoresFolderMessage() {
    ResComment(
        QStringLiteral("Problem Establishing User Results - Scores Folder."),
        QStringLiteral("Save Scores Switched Off"),
        QStringLiteral("Your standard user results - scores folder was not established for this session.  "
                       "As a result, Save Scores will be switched off for this session."));
}

void exercisesFolderMessage() {
    ResComment(QStringLiteral("Problem Establishing User Results - Exercises Folder."),
               QStringLiteral("Save Q & A Switched Off"),
               QStringLiteral("Your standard user results - exercises folder was not established for this "
                              "session.  As a result, Save Q & A will be switched off for this session."));
}

bool usable(const fw::FolderItem& f) {
    return !f.IsNull() && f.Exists();
}

// The class folder of the run is there but its results folders are not the class's.
bool& unpreparedClassFolder() {
    static bool unprepared = false;
    return unprepared;
}

// Whether this user keeps the run's class folder, as its last look found.
bool& classFolderKept() {
    static bool kept = false;
    return kept;
}

// The folders of a class (network save) folder. They are the administrator's
// (ClassFolderSetUp: the prepare command, or the save options as root): a student's
// program makes none in a class folder that is not the user's own, uses only folders of
// root's or of the class folder's owner, and tells the student, with the command, when
// one is missing or another's. Where the class folder is the user's own (a teacher at
// home), or the user is root, they are made like the class folder; a keeper's folder
// made otherwise (0755, by an earlier version of the program) is given the class
// folder's permissions when this user owns it or is an administrator, and one this user
// then still cannot write is named, with how an administrator fixes it.
class ClassFolders {
  public:
    // `wentOn` is called after each look at the share, for a wait that lets go only a share
    // that stopped answering.
    explicit ClassFolders(
        const fw::FolderItem& root, std::function<void()> wentOn = [] {})
        : m_root(root), m_wentOn(std::move(wentOn)) {
        // Only whoever keeps the class folder (root, or a teacher whose own folder it is)
        // makes folders in it; a student's program uses only the keepers' folders.
        struct stat st {};
        m_keeper = !root.IsNull() &&
                   (::geteuid() == 0 || (::stat(QFile::encodeName(root.Path()).constData(), &st) == 0 &&
                                         st.st_uid == ::geteuid()));
    }

    fw::FolderItem child(const fw::FolderItem& parent, const QString& name) {
        if (parent.IsNull()) return {};
        fw::FolderItem f = parent.Child(name);
        if (f.IsNull()) return {};
        // A link at a class folder's name that neither this user nor an administrator
        // put there was put there by someone who writes the class folder, to steer the
        // saves (and the folder making) elsewhere: it is no folder of the class.
        struct stat st {};
        const bool linked = ::lstat(QFile::encodeName(f.Path()).constData(), &st) == 0 && S_ISLNK(st.st_mode);
        m_wentOn();
        if (linked && st.st_uid != ::geteuid() && st.st_uid != 0) {
            if (!m_keeper) m_unprepared << f.Path();
            return {};
        }
        if (!m_keeper) {
            // Missing, or made by a classmate (by hand, or by an earlier version of the
            // program at her sign-in): whoever owns a folder with the sticky bit may
            // rename or remove every file in it, so it is no folder of the class's.
            if (!IsClassKeepersFolder(f.Path(), m_root.Path())) {
                m_unprepared << f.Path();
                return {};
            }
        } else if (!f.Exists()) {
            f.CreateAsFolderLike(m_root);
        }
        m_wentOn();
        if (f.LastErrorCode() != fw::kNoError) {
            // Nothing can be made in a folder this user may not write: that one is in the way.
            m_needed << parent.Path();
            return {};
        }
        const fw::FolderShare share = fw::ShareLike(f, m_root);
        // Only a user whom the class folder itself lets write is stopped by the lack.
        if (share.state == fw::FolderShare::NotShared && !f.IsWriteable() && m_root.IsWriteable()) {
            m_lacking << f.Path();
            m_wanted = share;
        }
        return f;
    }

    // A folder this user must write into that lacks the class folder's permissions.
    void need(const fw::FolderItem& f) {
        if (!f.IsNull()) m_needed << f.Path();
    }
    bool blocked(const fw::FolderItem& f) const {
        return !f.IsNull() && m_lacking.contains(f.Path()) && m_needed.contains(f.Path());
    }

    // A folder of the class's that is missing or not the keepers'.
    bool unprepared() const { return !m_unprepared.isEmpty(); }
    // This user keeps the class folder.
    bool keeper() const { return m_keeper; }

    // What tells that the class folder is not ready and the command that readies it; empty
    // when it is ready. It looks at the folders: made away from the window.
    QString unpreparedExplanation() const {
        if (m_unprepared.isEmpty()) return {};
        QStringList named;
        for (const QString& path : m_unprepared) {
            struct stat st {};
            const bool there = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
            named << QLatin1Char('"') + path + QLatin1Char('"') +
                         (there ? QStringLiteral(" was made by another account (") + AccountName(st.st_uid) +
                                      QLatin1Char(')')
                                : QStringLiteral(" is missing"));
        }
        return QStringLiteral("The class folder \"") + m_root.Path() +
               QStringLiteral("\" is not ready for the class: ") + named.join(QStringLiteral("; ")) +
               QStringLiteral(".  Only an administrator makes the class's folders, so that no student can "
                              "remove or change another's work there.  Your work is kept on this computer, "
                              "and it reaches the class folder once the folders are right.  Please ask your "
                              "administrator to run the command:") +
               fw::kLineEnd + fw::kLineEnd + PrepareCommandFor(m_root.Path());
    }

    // What tells which folders stand in this user's way and how an administrator fixes
    // them; empty when none does. It looks at the class folder: made away from the window.
    QString blockedExplanation() const {
        QStringList blockedPaths;
        for (const QString& path : m_lacking)
            if (m_needed.contains(path)) blockedPaths << path;
        if (blockedPaths.isEmpty()) return {};
        QStringList quoted;
        for (const QString& path : blockedPaths)
            quoted << ShellQuoted(path);
        const bool one = blockedPaths.size() == 1;
        // The class's own folders are shaped by the administrator's command, which gives
        // each the class's permissions and the sticky bit; only another folder gets chmod.
        const QStringList classFolders = ClassFolderPaths(m_root.Path());
        bool classOwn = true;
        for (const QString& path : blockedPaths)
            classOwn = classOwn && classFolders.contains(path);
        QString command;
        if (classOwn) {
            command = PrepareCommandFor(m_root.Path());
        } else {
            if (m_wanted.groupWrong)
                command = QStringLiteral("sudo chgrp ") + GroupName(m_wanted.group) + QLatin1Char(' ') +
                          quoted.join(QLatin1Char(' ')) + QStringLiteral(" && ");
            command += QStringLiteral("sudo chmod ") + QString::number(m_wanted.wanted, 8) +
                       QLatin1Char(' ') + quoted.join(QLatin1Char(' '));
        }
        QStringList named;
        for (const QString& path : blockedPaths)
            named << QLatin1Char('"') + path + QLatin1Char('"');
        return (one ? QStringLiteral("You cannot save into the network folder ")
                    : QStringLiteral("You cannot save into the network folders ")) +
               named.join(QStringLiteral(", ")) +
               (one ? QStringLiteral(", which was made without the permissions of the Network Save Folder ")
                    : QStringLiteral(", which were made without the permissions of the Network Save "
                                     "Folder ")) +
               QLatin1Char('"') + m_root.Path() + QLatin1Char('"') +
               QStringLiteral(
                   " (probably by an earlier version of this program).  An administrator can fix ") +
               (one ? QStringLiteral("it") : QStringLiteral("them")) +
               QStringLiteral(" by starting this program once as an administrator, or with the command:") +
               fw::kLineEnd + fw::kLineEnd + command;
    }

  private:
    fw::FolderItem m_root;
    std::function<void()> m_wentOn;
    bool m_keeper = false;
    QStringList m_unprepared;
    QStringList m_lacking, m_needed;
    fw::FolderShare m_wanted;
};

// What the class folder's own folders came to: the folders, and what the user is to be told.
struct ClassFoldersFound {
    fw::FolderItem results, files, scores, exercises, revision;
    bool resultsBlocked = false; // a results folder this user cannot write for its permissions
    bool unprepared = false;     // a folder of the class's missing or not the keepers'
    bool resultsUsable = false;  // the scores and exercises folders there, and folders
    bool revisionUsable = false;
    bool keeper = false; // this user keeps the class folder
    QString blockedExplanation, unpreparedExplanation;
};

// What the class folder answered to the sign-in's look: whether it is there, and its folders.
struct NetworkFound {
    bool there = false;
    ClassFoldersFound folders;
};

// Looks at the class folder's own folders, making them where this user keeps the class
// folder, with `wentOn` called after each step. Every step may wait on the share.
ClassFoldersFound findClassFolders(const fw::FolderItem& root, const std::function<void()>& wentOn) {
    // What the class writes under it is for the class and its teacher to read.
    fw::SetClassFolder(root.IsNull() ? QString() : root.Path());
    wentOn();
    ClassFolders made(root, wentOn);
    wentOn();
    ClassFoldersFound found;
    found.keeper = made.keeper();
    const auto step = [&made, &wentOn](const fw::FolderItem& parent, const QString& name) {
        fw::FolderItem f = made.child(parent, name);
        wentOn();
        return f;
    };
    const fw::FolderItem year = step(root, EditionFolderName());
    found.results = step(year, QStringLiteral("results"));
    found.files = step(year, QStringLiteral("files"));
    found.scores = step(found.results, QStringLiteral("scores"));
    found.exercises = step(found.results, QStringLiteral("exercises"));
    found.revision = step(found.files, QStringLiteral("revision"));
    made.need(found.scores);
    made.need(found.exercises);
    made.need(found.revision);
    // A results folder that this user cannot write, only because it lacks the class
    // folder's permissions, is told by name now rather than at the first answer.
    found.resultsBlocked = made.blocked(year) || made.blocked(found.results) || made.blocked(found.scores) ||
                           made.blocked(found.exercises);
    found.blockedExplanation = made.blockedExplanation();
    wentOn();
    found.unprepared = made.unprepared();
    found.unpreparedExplanation = made.unpreparedExplanation();
    wentOn();
    const auto usableFolder = [](const fw::FolderItem& f) { return usable(f) && f.Directory(); };
    found.resultsUsable = usableFolder(found.scores) && usableFolder(found.exercises);
    wentOn();
    found.revisionUsable = usableFolder(found.revision);
    return found;
}

// Sets the network folders and switches from what the class folder's own folders came to,
// and tells what was found; nothing found: the share stopped answering among them, a
// network that is down for this session.
void applyClassFolders(const std::optional<ClassFoldersFound>& found) {
    auto& K = AlgebraCompKestal::P();
    classFolderKept() = found ? found->keeper : ::geteuid() == 0;
    if (!found) {
        // The share stopped answering among them: a network that is down for this session.
        K.bSaveToNetwork = false;
        K.bSaveFilesToNetwork = false;
        NoNetworkDir();
        return;
    }
    K.NetworkResultsDir = found->results;
    K.NetworkFilesDir = found->files;
    K.NetworkScoresDir = found->scores;
    K.NetworkExerDir = found->exercises;
    K.NetworkMiscDir = found->revision;
    if (!found->blockedExplanation.isEmpty())
        ResComment(QStringLiteral("Network Folder Permissions Need Fixing."),
                   found->resultsBlocked ? QStringLiteral("Save Results to Network Switched Off")
                                         : QStringLiteral("Network Issue"),
                   found->blockedExplanation);
    if (!found->unpreparedExplanation.isEmpty())
        ResComment(QStringLiteral("Ask Your Administrator to Prepare the Class Folder."),
                   QStringLiteral("Save Results to Network Switched Off"), found->unpreparedExplanation);
    if (found->resultsBlocked) {
        K.bSaveToNetwork = false;
    } else if (found->unprepared && (K.NetworkScoresDir.IsNull() || K.NetworkExerDir.IsNull())) {
        // Told above; the work stays at home meanwhile.
        K.bSaveToNetwork = false;
        unpreparedClassFolder() = true;
    } else if (!found->resultsUsable) {
        ResComment(
            QStringLiteral("Problem Establishing the Network Results Folder."),
            QStringLiteral("Save Results to Network Switched Off"),
            QStringLiteral("The standard Results Folders for 'Scores' and 'Questions & Answers' could not "
                           "be established.  Please request your administrator to check your read and "
                           "write access for this network feature."));
        K.bSaveToNetwork = false;
    } else {
        K.bSaveToNetwork = true;
    }
    if (found->unprepared && K.NetworkMiscDir.IsNull()) {
        K.bSaveFilesToNetwork = false;
    } else if (!found->revisionUsable) {
        ResComment(
            QStringLiteral("Problem Establishing a Network Save Files Folder."),
            QStringLiteral("Save Files Switched Off"),
            QStringLiteral("A folder for storing files such as revision templates, example sheets, "
                           "worksheets and solution sheets could not be established.  Please request your "
                           "administrator to check your user permission rights for the default network "
                           "save location."));
        K.bSaveFilesToNetwork = false;
    } else {
        K.bSaveFilesToNetwork = true;
    }
}

// The settings of the network save folder read (a file of this computer's): the class
// folder named, K.NetworkRootDir set. False when there is none to look at, told.
bool readNetworkSettings() {
    auto& K = AlgebraCompKestal::P();
    K.bSaveToNetwork = false;
    fw::SetClassFolder({});
    const fw::FolderItem settings = UF::GetSettingsFolder();
    if (!usable(settings)) {
        UnableAccessRootNetworkDir(QStringLiteral("read from"), QStringLiteral("reading from"));
        return false;
    }
    const fw::FolderItem file = UF::GetSettingsFile(NetworkSettingsFileName());
    if (!usable(file)) {
        ResComment(
            QStringLiteral("Network Settings File Missing."), QStringLiteral("Unable to Access"),
            QStringLiteral("The application is unable to locate the network settings file.  Please "
                           "reinstall the software to restore this file.  In the meantime, results will "
                           "not be saved to a network but should continue to be saved to the application "
                           "data directory."));
        return false;
    }
    fw::TextInputStream in = fw::TextInputStream::Open(file, kMaxSettingsBytes);
    if (in.LastErrorCode() != fw::kNoError) {
        UF::CheckFileLastErrorCode(file, in.LastErrorCode());
        return false;
    }
    if (!in.IsOpen()) return false;
    const QString value = ObjectsModule::MLExtractStr(in.ReadAll(), QStringLiteral("SaveInDirectory"));
    in.Close();
    if (fw::TextEquals(value, QStringLiteral("Nil"))) return false;
    K.NetworkRootDir = fw::FolderItem::FromSaveInfo(UF::DecWrapper(value));
    return true;
}

} // namespace

QString EditionFolderName() {
    return QStringLiteral("Year ") + AlgebraCompKestal::P().YrStr + QStringLiteral(" Velquin");
}

QString StandardSaveFileName() {
    return QStringLiteral("YR") + AlgebraCompKestal::P().YrStr + QStringLiteral("StandardSave.txt");
}

QString NetworkSettingsFileName() {
    return QStringLiteral("YR") + AlgebraCompKestal::P().YrStr + QStringLiteral("networksettings.txt");
}

void SetSaveFolders() {
    ClassFolderLook::Begin().Finish();
}

struct ClassFolderLook::State {
    fw::GoingOn<NetworkFound> look; // not begun: no class folder to look at
    bool finished = false;
};

ClassFolderLook ClassFolderLook::Begin() {
    ClassFolderLook made;
    made.m_state = std::make_shared<State>();
    RetrieveBStandardSave();
    SetUserDirectories();
    unpreparedClassFolder() = false;
    classFolderKept() = ::geteuid() == 0;
    if (!readNetworkSettings()) return made;
    // The class folder lies on the share: whether it is there, then its own folders one
    // after another (made where this user keeps it), each step within the bound.
    const fw::FolderItem root = AlgebraCompKestal::P().NetworkRootDir;
    made.m_state->look = fw::GoingOn<NetworkFound>::Begin([root](const std::function<void()>& wentOn) {
        NetworkFound found;
        found.there = usable(root);
        wentOn();
        if (found.there) found.folders = findClassFolders(root, wentOn);
        return found;
    });
    return made;
}

bool ClassFolderLook::Pending() const {
    return m_state && !m_state->finished;
}

bool ClassFolderLook::Over() const {
    return !m_state || !m_state->look.Begun() || m_state->look.Done() ||
           m_state->look.SilentFor(kClassFolderAnswer);
}

void ClassFolderLook::AwaitUntil(std::chrono::steady_clock::time_point until) const {
    if (m_state && m_state->look.Begun()) m_state->look.AwaitUntil(until);
}

void ClassFolderLook::Finish(const std::function<void(bool waiting)>& longWait,
                             const std::function<void()>& turn, std::chrono::milliseconds quiet) {
    if (!Pending()) return;
    m_state->finished = true;
    if (m_state->look.Begun()) {
        const std::optional<NetworkFound> found =
            m_state->look.Await(kClassFolderAnswer, quiet, longWait, turn);
        if (!found || found->there) {
            applyClassFolders(found ? std::optional(found->folders) : std::nullopt);
        } else {
            // A missing network save folder is never made again here: when a school share
            // is not mounted, its folder would be made on the local disk and "network"
            // results would silently stay on this computer. The user is told instead.
            NoNetworkDir();
        }
    }
    SetNonStandardSaveFolders();
}

bool KeepsClassFolder() {
    return classFolderKept();
}

void RetrieveBStandardSave() {
    auto& K = AlgebraCompKestal::P();
    K.bStandardSave = true;
    const fw::FolderItem settings = UF::GetSettingsFolder();
    if (!usable(settings)) {
        UnableAccessRootNetworkDir(QStringLiteral("read from"), QStringLiteral("reading from"));
        return;
    }
    const fw::FolderItem file = UF::GetSettingsFile(StandardSaveFileName());
    if (!usable(file)) return;
    fw::TextInputStream in = fw::TextInputStream::Open(file, kMaxSettingsBytes);
    if (in.LastErrorCode() != fw::kNoError) {
        UF::CheckFileLastErrorCode(file, in.LastErrorCode());
        return;
    }
    if (!in.IsOpen()) return;
    const QString text = in.ReadAll();
    K.bStandardSave = fw::TextEquals(ObjectsModule::MLExtractStr(text, QStringLiteral("bStandardSave")),
                                     QStringLiteral("True"));
    in.Close();
}

void SetUserDirectories() {
    auto& K = AlgebraCompKestal::P();
    // Once made, the folders are all there: the two deepest are looked at first, and the
    // folders above them, which they show to be there, are not looked at again (on a network
    // home every look is a round trip, and a folder just listed is looked at afresh).
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (K.bStandardSave && !config.isEmpty()) {
        const fw::FolderItem results = fw::FolderItem(config)
                                           .Child(UF::MakerFolderName())
                                           .Child(EditionFolderName())
                                           .Child(QStringLiteral("results"));
        const fw::FolderItem scores = results.Child(QStringLiteral("scores"));
        const fw::FolderItem exercises = results.Child(QStringLiteral("exercises"));
        if (usable(scores) && scores.Directory() && usable(exercises) && exercises.Directory()) {
            K.UserResultsDir = results;
            K.UserScoresDir = scores;
            K.UserExerDir = exercises;
            return;
        }
    }
    const fw::FolderItem prefs = UF::PreferencesFolder();
    if (prefs.IsNull()) {
        if (K.bStandardSave) {
            ResComment(
                QStringLiteral("No") + QStringLiteral(" Preferences Folder ") + QStringLiteral("Detected."),
                QStringLiteral("Save Features Switched Off"),
                QStringLiteral("Your") + QStringLiteral(" Preferences Folder ") +
                    QStringLiteral("was not detected.  As a result, Save Scores and Save Q & A has been "
                                   "switched off."));
            K.bSaveScores = false;
            K.bSaveQandA = false;
        }
        return;
    }
    if (!K.bStandardSave) return;

    fw::FolderItem reached = prefs;
    try {
        fw::FolderItem folder = UF::CheckCreateChildFold(prefs, UF::MakerFolderName());
        if (!folder.IsNull()) reached = folder;
        folder = UF::CheckCreateChildFold2(folder, EditionFolderName());
        if (!folder.IsNull()) reached = folder;
        folder = UF::CheckCreateChildFold2(folder, QStringLiteral("results"));
        if (!folder.IsNull()) reached = folder;
        K.UserResultsDir = folder;
        K.UserScoresDir = UF::CheckCreateChildFold2(folder, QStringLiteral("scores"));
        K.UserExerDir = UF::CheckCreateChildFold2(folder, QStringLiteral("exercises"));
        // A file standing where a folder must be is no folder to save into.
        if (!usable(K.UserScoresDir) || !K.UserScoresDir.Directory()) {
            scoresFolderMessage();
            K.bSaveScores = false;
        }
        if (!usable(K.UserExerDir) || !K.UserExerDir.Directory()) {
            exercisesFolderMessage();
            K.bSaveQandA = false;
        }
    } catch (const std::exception&) {
        if (!reached.IsNull() && reached.LastErrorCode() > 0) UF::CheckErrorSetUserDir(reached);
    }
}

void SetNetworkDirectories() {
    if (readNetworkSettings()) CheckNetworkExists();
}

void CheckNetworkExists() {
    auto& K = AlgebraCompKestal::P();
    // The class folder lies on the share: looked at within a bound, and one that does not
    // answer by then is a network that is down for this session, as one that is not there.
    const fw::FolderItem root = K.NetworkRootDir;
    if (fw::AnswerWhileGoingOn<bool>([root](const std::function<void()>&) { return usable(root); },
                                     kClassFolderAnswer, std::chrono::milliseconds::zero(), {}, paintTurn)
            .value_or(false)) {
        EstablishNetworkDir(K.NetworkRootDir);
    } else {
        // A missing network save folder is never made again here: when a school share
        // is not mounted, its folder would be made on the local disk and "network"
        // results would silently stay on this computer. The user is told instead.
        NoNetworkDir();
    }
}

void EstablishNetworkDir(const fw::FolderItem& root) {
    unpreparedClassFolder() = false;
    // The folders lie on the share: looked at (and made) on a thread of their own, one
    // after another, each within the bound.
    applyClassFolders(fw::AnswerWhileGoingOn<ClassFoldersFound>(
        [root](const std::function<void()>& wentOn) { return findClassFolders(root, wentOn); },
        kClassFolderAnswer, std::chrono::milliseconds::zero(), {}, paintTurn));
}

void SetNonStandardSaveFolders() {
    auto& K = AlgebraCompKestal::P();
    if (K.bStandardSave) return;
    if (!K.bSaveToNetwork && unpreparedClassFolder()) {
        // The class folder is there but not ready (told by EstablishNetworkDir): the work
        // is kept in the user's own folders on this computer meanwhile, and the sign-in
        // brings it to the class folder once the folders are right.
        K.bStandardSave = true;
        SetUserDirectories();
        K.bStandardSave = false;
        return;
    }
    if (!K.bSaveToNetwork) {
        ResComment(
            QStringLiteral("Results Folders Unavailable"), QStringLiteral("Save Features Switched Off"),
            QStringLiteral("Your Network Save Folder was not detected.  As a result, Save Scores and Save "
                           "Q & A has been switched off.  Please inform the IT administrator that the "
                           "Network Save Folder hasn't been set for this computer or is temporarily "
                           "down."));
        K.bSaveScores = false;
        K.bSaveQandA = false;
        K.UserResultsDir = {};
        K.UserScoresDir = {};
        K.UserExerDir = {};
        return;
    }
    K.UserResultsDir = K.NetworkResultsDir;
    K.UserScoresDir = K.NetworkScoresDir;
    K.UserExerDir = K.NetworkExerDir;
}

void NoNetworkDir() {
    ResComment(
        QStringLiteral("Unable to Establish Network Save Directory."), QStringLiteral("Unable to Identify"),
        QStringLiteral("The application is unable to locate the network save directory.  Either the "
                       "network is temporarily down or the network save directory may have been "
                       "accidentally erased by the network administrator after it was initially "
                       "created.  Please request the network administrator to check the network and/or "
                       "network save settings for this computer.  In the meantime, results will not be "
                       "saved to a network but should continue to be saved to your user data directory.  "
                       "In addition, any interactive exercises stored on the network will be unavailable "
                       "for this session."));
}

void UnableAccessRootNetworkDir(const QString& verb, const QString& gerund) {
    ResComment(
        QStringLiteral("Folders Missing."), QStringLiteral("Installation Invalid"),
        QStringLiteral("The application is unable to ") + verb +
            QStringLiteral(" supporting folders that were included in") +
            QStringLiteral(" the initial installation.  These folders may have been accidentally removed "
                           "after installation or the network administrator has prevented you from ") +
            gerund + QStringLiteral(" them which shouldn't happen."));
}

void ProbSaveScores() {
    scoresFolderMessage();
    AlgebraCompKestal::P().bSaveScores = false;
}

// Kept for the slot it holds among the application's methods; results are generated
// by the exercise cycle, not here.
void GenerateResults() {}

} // namespace AppFolders
