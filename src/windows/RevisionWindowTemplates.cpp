// The revision material window's template files: the template the window holds, the
// question before its rows are lost, Save and Open in the user's or the network folder,
// the unsaved rows kept at the session's end, and an opened template put in the window.
#include "RevisionWindow.h"

#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "Controls.h"
#include "DefaultFolders.h"
#include "Folders.h"
#include "Messages.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "SignInSettle.h"
#include "WindowWait.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace {

const QString kWarning = QStringLiteral("Warning");

} // namespace

RevisionTemplate::Template MiscQuestions::CurrentTemplate() const {
    RevisionTemplate::Template t;
    t.interactive = RadioInteractive->isChecked();
    t.example = RadioExample->isChecked();
    t.worksheet = RadioWorkAndSol->isChecked();
    t.test = RadioTest->isChecked();
    t.name = EditHeading1->text();
    t.assignIndex = PopupAssign->currentIndex();
    t.assignCode = RevisionSelections::ChapterCode(t.assignIndex, AssignEntries());
    t.assignNumber = PopupAssNumber->currentText();
    t.rows = Rows();
    t.chapAssignIndex = iChapAssignIndex;
    t.currAssignIndex = iCurrAssignIndex;
    return t;
}

void MiscQuestions::PushSaveTemp_Action() {
    SaveMiscTemplate();
}

void MiscQuestions::PushOpenTemp_Action() {
    OpenMiscTemplate();
}

void MiscQuestions::CheckForUnsavedTemplateData(const QString& verb) {
    if (ListSelections->rowCount() == 0 || bHasSavedTemplate) return;
    const std::optional<bool> save = ChangePresentation1::DialogYesNoAnswer(
        QStringLiteral("Save Revision Template Data?"),
        QStringLiteral("The current revision template data has not been saved.  If you ") + verb +
            QStringLiteral(" without saving, then this data will be lost.  Do you wish to save the template "
                           "data?"),
        kWarning, QStringLiteral("Yes"), QStringLiteral("No"), true, this);
    // Only a No lets the rows go; without an answer they stay unsaved, and whatever
    // asked (closing, opening another template) does not happen.
    if (!save) return;
    if (*save)
        SaveMiscTemplate();
    else
        bHasSavedTemplate = true;
}

namespace {

bool usable(const fw::FolderItem& f, bool write) {
    return !f.IsNull() && f.Exists() && f.Directory() && (write ? f.IsWriteable() : f.IsReadable());
}

// The network revision folder lies on the class share: looked at within the window's
// bound, and one that does not answer by then is taken as one that cannot be used (the
// questions then say the network may be down).
bool networkUsable(bool write) {
    const fw::FolderItem folder = AlgebraCompKestal::P().NetworkMiscDir;
    return Results::AnswerWithinPainted<bool>([folder, write] { return usable(folder, write); },
                                              Results::WindowWaitBound())
        .value_or(false);
}

// A template file written or read in a folder that did not answer within the window's
// bound: the class folder, or the teacher's own folder on the network.
// What a template's save came to.
struct Written {
    bool denied = false;
    std::optional<RevisionTemplate::Problem> problem;
};

// One save of a template, made on the saving thread; what the window waits for.
struct TemplateSave {
    enum Stage { Waiting, Writing, Landing, GivenUp, Over };
    std::function<Written(const std::function<bool()>& landing)> work;
    fw::FolderItem file;
    std::mutex mutex;
    std::condition_variable over;
    Stage stage = Waiting;     // under the mutex
    bool toldNotSaved = false; // given up while it was being put in place: it lands all the same
    Written written;           // once Over
};

// Saves of templates, one after another on a thread of their own in the order they were
// made, so that two saves of one template land in that order. A save the window gave up
// on before it was being put in place never lands; one given up as it was being put in
// place lands, and the teacher is told when it has.
class TemplateSaver {
  public:
    static TemplateSaver& Instance() {
        // Never destroyed: its thread may still wait on it as the program ends.
        static auto* saver = new TemplateSaver;
        return *saver;
    }
    // False when there is no thread to save on.
    bool Queue(const std::shared_ptr<TemplateSave>& save) {
        const std::lock_guard lock(m_mutex);
        if (!m_running) {
            try {
                std::thread([this] { run(); }).detach();
            } catch (const std::system_error&) {
                return false;
            }
            m_running = true;
        }
        m_saves.push_back(save);
        m_more.notify_one();
        return true;
    }

  private:
    void run() {
        for (;;) {
            std::shared_ptr<TemplateSave> save;
            {
                std::unique_lock lock(m_mutex);
                m_more.wait(lock, [this] { return !m_saves.empty(); });
                save = m_saves.front();
                m_saves.pop_front();
            }
            {
                const std::lock_guard lock(save->mutex);
                if (save->stage == TemplateSave::GivenUp) continue;
                save->stage = TemplateSave::Writing;
            }
            Written written;
            try {
                written = save->work([&save] {
                    const std::lock_guard lock(save->mutex);
                    if (save->stage == TemplateSave::GivenUp) return false;
                    save->stage = TemplateSave::Landing;
                    return true;
                });
            } catch (const std::exception&) {
                // Told as any save that failed: a file of no name gives the save error.
                written.problem = RevisionTemplate::Write(fw::FolderItem(), {}, false);
            }
            bool tellLanded = false;
            {
                const std::lock_guard lock(save->mutex);
                tellLanded = save->toldNotSaved && !written.denied && !written.problem;
                save->written = written;
                if (save->stage != TemplateSave::GivenUp) save->stage = TemplateSave::Over;
                save->over.notify_all();
            }
            if (tellLanded && qApp)
                QMetaObject::invokeMethod(
                    qApp,
                    [file = save->file] {
                        ChangePresentation1::ResComment(
                            QStringLiteral("The Revision Template Was Saved After All."),
                            QStringLiteral("Note"),
                            QStringLiteral("The folder answered again, and the revision template was saved "
                                           "as ") +
                                UF::DisplayPath(file) +
                                QStringLiteral(".  Save it again if you have changed it since."));
                    },
                    Qt::QueuedConnection);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_more;
    std::deque<std::shared_ptr<TemplateSave>> m_saves;
    bool m_running = false;
};

// Saves on the saving thread and waits for it within the window's bound (quietly for a
// moment, then with the wait shown and the windows painted a slice at a time); nothing when
// the folder did not answer by then, and the save is then given up.
std::optional<Written> savedWithin(const std::shared_ptr<TemplateSave>& save) {
    if (!TemplateSaver::Instance().Queue(save)) return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + Results::WindowWaitBound();
    std::unique_lock lock(save->mutex);
    const auto over = [&save] { return save->stage == TemplateSave::Over; };
    const auto quietUntil = std::min(std::chrono::steady_clock::now() + Results::kWindowWaitQuiet, until);
    if (!save->over.wait_until(lock, quietUntil, over)) {
        lock.unlock();
        Results::ShowWindowWait(true);
        lock.lock();
        Results::WaitPainted(
            until,
            [&](std::chrono::steady_clock::time_point slice) {
                return save->over.wait_until(lock, slice, over);
            },
            &lock);
        lock.unlock();
        Results::ShowWindowWait(false);
        lock.lock();
    }
    if (over()) return save->written;
    if (save->stage == TemplateSave::Landing)
        save->toldNotSaved = true;
    else
        save->stage = TemplateSave::GivenUp;
    return std::nullopt;
}

void tellNotAnswering(QObject* window, const fw::FolderItem& file, const QString& what) {
    ChangePresentation1::TellFolderNotAnswering(window, file,
                                                QStringLiteral("the template could not be ") + what);
}

// The location question. The cancel role (Escape, the close box) is the button that
// does nothing; the network folder is the alternative.
enum class Location { User, Network, None };
Location askLocation(QObject* window, const QString& message, const QString& title,
                     const QString& explanation) {
    const QString answer = ChangePresentation1::Dialog3Buttons(
        window, message, explanation, title, QStringLiteral("User Folder"), QStringLiteral("Network Folder"),
        QStringLiteral("Cancel"));
    if (answer == QStringLiteral("Action")) return Location::User;
    if (answer == QStringLiteral("Altern")) return Location::Network;
    return Location::None;
}

} // namespace

void MiscQuestions::SaveMiscTemplate() {
    if (!bUserSelectionsOK()) return;
    auto& K = AlgebraCompKestal::P();
    if (!usable(K.UserMiscDir, true)) K.UserMiscDir = UF::CrossPlatDocFolder();
    if (K.bSaveFilesToNetwork && networkUsable(true)) {
        const Location where = askLocation(
            this, QStringLiteral("Save Revision Template Location."), QStringLiteral("Save Location..."),
            QStringLiteral(
                "You may save the revision template to a user documents folder with \"User Folder\".  As "
                "the networking feature has been enabled for your computer, you may also save the "
                "template to the standard network folder for revision templates.  This will provide "
                "students with an extra interactive revision exercise and provide other teachers "
                "with access to your template."));
        if (where == Location::User) {
            K.sWhichFolder = QStringLiteral("UserMiscDir");
            ExportMiscTemplate(K.UserMiscDir);
        } else if (where == Location::Network) {
            K.sWhichFolder.clear();
            bHasExportedTemplate = false;
            ExportMiscTemplate(K.NetworkMiscDir);
            // The students' list of revision exercises is read again behind the window;
            // the chapters offer the new exercise once it is read.
            if (bHasExportedTemplate) (void)ChangePresentation1::BeginSavedMiscExerInfo(true);
            if (bHasExportedTemplate)
                ChangePresentation1::ResComWithin(
                    this, QStringLiteral("New Interactive Exercise Available."), QStringLiteral("Note"),
                    QStringLiteral(
                        "The new interactive exercise should appear in the chapter it was assigned to "
                        "under the exercise number and name that you used for the template.  Students "
                        "can attempt this exercise when they next start Year ") +
                        K.YrStr +
                        QStringLiteral(
                            " Velquin.  However, you may exit the Create Revision Material window now "
                            "to see if the exercise has been added."));
        }
        return;
    }
    if (ChangePresentation1::DialogYesNo(
            QStringLiteral("Save Revision Template."),
            QStringLiteral(
                "Do you wish to save the revision template to a user document folder?  Please note, the "
                "networking feature has not been enabled for your computer or the network is currently "
                "down.  To enable it, please consult your teacher manual or your IT administrator."),
            QStringLiteral("Save Template..."), QStringLiteral("Yes"), QStringLiteral("No"), true, this)) {
        K.sWhichFolder = QStringLiteral("UserMiscDir");
        ExportMiscTemplate(K.UserMiscDir);
    }
}

fw::FolderItem MiscQuestions::KeepUnsavedTemplate() {
    if (ListSelections->rowCount() == 0 || bHasSavedTemplate) return {};
    // Only the checks of a save that show nothing: a template of more questions than a
    // set may hold cannot be kept as it stands.
    if (RevisionSelections::Count(Rows()).questions > RevisionSelections::kMaxQuestions) return {};
    RevisionTemplate::Template t = CurrentTemplate();
    if (PopupAssNumber->currentIndex() < 0)
        t.assignNumber = PopupAssNumber->count() > 0 ? PopupAssNumber->itemText(0) : QStringLiteral("1");
    if (t.name.trimmed().isEmpty() || RevisionTemplate::CheckTypedName(t.name))
        t.name = QStringLiteral("Unsaved Template");
    auto& K = AlgebraCompKestal::P();
    fw::FolderItem folder = K.UserMiscDir;
    if (!usable(folder, true)) {
        folder = UF::CrossPlatDocFolder();
        if (!folder.IsNull() && !folder.Exists()) QDir().mkpath(folder.Path());
    }
    if (!usable(folder, true)) return {};
    const QString suggested = RevisionTemplate::SuggestedFileName(t, K.YrStr);
    const QString stem = suggested.left(suggested.size() - 4); // without ".txt"
    const QByteArray bytes = RevisionTemplate::FileContent(t).toUtf8();
    // Never over another file: the first free of the suggested name, "..._2.txt", ...
    for (int n = 1; n <= 100; ++n) {
        const fw::FolderItem file = folder.Child(
            n == 1 ? suggested : stem + QStringLiteral("_") + QString::number(n) + QStringLiteral(".txt"));
        if (file.IsNull()) return {};
        const int code = fw::WriteNewFile(file, bytes);
        if (code == fw::kNoError) {
            bHasSavedTemplate = true;
            return file;
        }
        if (code != fw::kAccessDenied || !file.Exists()) return {};
    }
    return {};
}

void MiscQuestions::ExportMiscTemplate(const fw::FolderItem& folder) {
    auto& K = AlgebraCompKestal::P();
    const RevisionTemplate::Template t = CurrentTemplate();
    Results::SaveFileRequest request;
    request.initialFolder = folder;
    request.suggestedName = RevisionTemplate::SuggestedFileName(t, K.YrStr);
    request.title = QStringLiteral("Save As...");
    request.prompt = QStringLiteral("Save Revision Template As...");
    request.filterName = QStringLiteral("Text");
    request.extension = QStringLiteral(".txt");
    const fw::FolderItem file = Results::Dialogs().ChooseSaveFile(request);
    if (file.IsNull()) return;
    // The save dialog has already asked the teacher whether a file of that name is to be
    // replaced, so nothing more is asked here. Written within the window's bound: the
    // folder may be the class's, on the share.
    // Saved on the saving thread, after every save made before it (see TemplateSaver).
    auto save = std::make_shared<TemplateSave>();
    save->file = file;
    save->work = [file, t](const std::function<bool()>& landing) {
        Written w;
        const bool exists = file.Exists();
        // Only a regular file is ever replaced: a named pipe, a socket or a device in
        // its place is refused.
        w.denied = !Results::CanWriteFile(file);
        // A classmate's file at the name of a shared folder is told as hers, not as a
        // folder the teacher may not write; a link there is refused by the save itself,
        // which names the file from its folder, never through the link.
        if (w.denied && (w.problem = RevisionTemplate::RefusedAtName(file))) w.denied = false;
        if (!w.denied && !w.problem) w.problem = RevisionTemplate::Write(file, t, exists, landing);
        return w;
    };
    const std::optional<Written> written = savedWithin(save);
    if (!written) {
        tellNotAnswering(this, file, QStringLiteral("saved"));
        return;
    }
    if (written->denied) {
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("Write Permission is Denied under this User Login"), kWarning,
            QStringLiteral("You do not have permission to save to ") + UF::DisplayPath(file) +
                QStringLiteral(".  Please notify your network administrator of this problem."));
        return;
    }
    if (const auto& problem = written->problem) {
        ChangePresentation1::ResComWithin(this, problem->message, problem->title, problem->explanation);
        return;
    }
    bHasSavedTemplate = true;
    bHasExportedTemplate = true;
    ChangePresentation1::UpdateDefaultFolder(folder, file.Parent());
}

void MiscQuestions::OpenMiscTemplate() {
    CheckForUnsavedTemplateData(QStringLiteral("open"));
    if (!bHasSavedTemplate && ListSelections->rowCount() > 0) return;
    auto& K = AlgebraCompKestal::P();
    const bool network = K.bSaveFilesToNetwork && networkUsable(false);
    if (!usable(K.UserMiscDir, false)) K.UserMiscDir = UF::CrossPlatDocFolder();
    const bool user = usable(K.UserMiscDir, false);
    if (!user) {
        openWithoutDocumentsFolder(network);
        bGetNumberOfQuestions();
        CheckEnablePushClearAll();
        return;
    }
    if (user && network) {
        const Location where = askLocation(
            this, QStringLiteral("Open Revision Template Location."), QStringLiteral("Open Location..."),
            QStringLiteral(
                "You may open a revision template from a user documents folder or the standard network "
                "revision folder.  Note that template files stored in the network revision folder "
                "create extra revision exercises for students."));
        if (where == Location::User) {
            K.sWhichFolder = QStringLiteral("UserMiscDir");
            ImportMiscTemplate(K.UserMiscDir);
        } else if (where == Location::Network) {
            K.sWhichFolder.clear();
            ImportMiscTemplate(K.NetworkMiscDir);
        }
    } else if (user) {
        if (ChangePresentation1::DialogYesNo(
                QStringLiteral("Open Revision Template."),
                QStringLiteral(
                    "Do you wish to open a revision template from a user document folder?  Please note, "
                    "the standard network revision folder has not been enabled for your computer or "
                    "the network is currently down.  To enable it, please consult your teacher manual "
                    "or your IT administrator."),
                QStringLiteral("Open Template..."), QStringLiteral("Yes"), QStringLiteral("No"), true,
                this)) {
            K.sWhichFolder = QStringLiteral("UserMiscDir");
            ImportMiscTemplate(K.UserMiscDir);
        }
    }
    bGetNumberOfQuestions();
    CheckEnablePushClearAll();
}

void MiscQuestions::openWithoutDocumentsFolder(bool network) {
    // Without a documents folder the question about it cannot be asked: the teacher is
    // told why, and offered the home folder in its place.
    auto& K = AlgebraCompKestal::P();
    const fw::FolderItem documents = UF::CrossPlatDocFolder();
    // The folder's own path: where the teacher would create it.
    const QString missing = documents.IsNull() ? QStringLiteral("Your documents folder")
                                               : QStringLiteral("The documents folder ") +
                                                     QDir::toNativeSeparators(documents.Path());
    const fw::FolderItem home(QDir::homePath());
    if (!usable(home, false)) {
        if (network) {
            K.sWhichFolder.clear();
            ImportMiscTemplate(K.NetworkMiscDir);
            return;
        }
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("No Documents Folder."), QStringLiteral("Open Template..."),
            missing +
                QStringLiteral(" does not exist, and your home folder cannot be read, so there is no folder "
                               "to open a revision template from.  Please create the documents folder, or "
                               "consult your IT administrator."));
        return;
    }
    const QString why = missing + QStringLiteral(" does not exist.  ");
    if (network) {
        const Location where = askLocation(
            this, QStringLiteral("No Documents Folder."), QStringLiteral("Open Location..."),
            why + QStringLiteral("You may open a revision template from your home folder or the standard "
                                 "network revision folder, or create the documents folder and try again."));
        if (where == Location::User) {
            K.sWhichFolder = QStringLiteral("UserMiscDir");
            ImportMiscTemplate(home);
        } else if (where == Location::Network) {
            K.sWhichFolder.clear();
            ImportMiscTemplate(K.NetworkMiscDir);
        }
        return;
    }
    if (ChangePresentation1::DialogYesNo(
            QStringLiteral("No Documents Folder."),
            why +
                QStringLiteral("Do you wish to open a revision template from your home folder instead?  You "
                               "may also create the documents folder and try again."),
            QStringLiteral("Open Template..."), QStringLiteral("Home Folder"), QStringLiteral("Cancel"), true,
            this)) {
        K.sWhichFolder = QStringLiteral("UserMiscDir");
        ImportMiscTemplate(home);
    }
}

void MiscQuestions::ImportMiscTemplate(const fw::FolderItem& folder) {
    Results::OpenFileRequest request;
    request.initialFolder = folder;
    request.prompt = QStringLiteral("Open a Revision Template.");
    request.title = QStringLiteral("Open");
    request.filterName = QStringLiteral("Text");
    request.extension = QStringLiteral(".txt");
    const fw::FolderItem file = Results::Dialogs().ChooseOpenFile(request);
    if (file.IsNull()) return;
    // The file may come from anyone: it is checked whole before anything changes. Read
    // within the window's bound: the folder may be the class's, on the share.
    const auto answer = Results::AnswerWithinPainted<std::optional<RevisionTemplate::ReadResult>>(
        [file]() -> std::optional<RevisionTemplate::ReadResult> {
            if (!file.Exists()) return std::nullopt;
            return RevisionTemplate::Read(file);
        },
        Results::WindowWaitBound());
    if (!answer) {
        tellNotAnswering(this, file, QStringLiteral("opened"));
        return;
    }
    if (!*answer) return;
    ChangePresentation1::UpdateDefaultFolder(folder, file.Parent());
    const RevisionTemplate::ReadResult& read = **answer;
    std::optional<RevisionTemplate::Problem> problem;
    if (!read.value)
        problem = read.problem;
    else
        problem = RevisionSelections::CheckOpened(*read.value, AssignEntries());
    if (problem) {
        ChangePresentation1::ResComWithin(this, problem->message, problem->title, problem->explanation);
        return;
    }
    applyTemplate(*read.value);
}

void MiscQuestions::applyTemplate(const RevisionTemplate::Template& t) {
    CrossRadioButton* kind = t.interactive ? RadioInteractive
                             : t.example   ? RadioExample
                             : t.worksheet ? RadioWorkAndSol
                                           : RadioTest;
    kind->setChecked(true);
    // The labels, headings and flags follow the kind as a click would set them.
    if (t.interactive)
        RadioInteractive_Action();
    else if (t.example)
        RadioExample_Action();
    else
        RadioWorkAndSol_Action();
    EditHeading1->setText(t.name);
    ListSelections->setRowCount(0);
    for (const auto& row : t.rows) {
        const int at = ListSelections->rowCount();
        ListSelections->insertRow(at);
        setRow(at, row);
    }
    ListSelections->clearSelection();
    // The indexes are worked out from the rows rather than taken from the file; the
    // assignment was checked against them.
    const int last = PopupAssign->count() - 1;
    const auto computed = RevisionSelections::CheckAssignChapter(t.rows, AssignEntries(), {last, last});
    iChapAssignIndex = computed.chap;
    iCurrAssignIndex = t.assignIndex;
    if (PopupAssign->currentIndex() != t.assignIndex) PopupAssign->setCurrentIndex(t.assignIndex);
    ChangePresentation1::PopUpFindMatch(t.assignNumber, PopupAssNumber);
    CheckButtonStates();
    bHasSavedTemplate = true;
    ListSelections->scrollToTop();
}
