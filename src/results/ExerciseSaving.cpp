#include "ExerciseSaving.h"

#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "DefaultFolders.h"
#include "ErrorReports.h"
#include "ExerciseDataFile.h"
#include "Folders.h"
#include "Messages.h"
#include "OpenSet.h"
#include "OpenSetWriter.h"
#include "ProgramExit.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "WindowWait.h"
#include "fw_strings.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace ChangePresentation1 {

namespace {

void saveErrorMessage() {
    ResComment(
        QStringLiteral("Save Error Occurred."), QStringLiteral("File Save Error"),
        QStringLiteral("An error has occurred.  Cannot save output to specified directory.  The likely cause "
                       "of this error is the current user login does not have network permission to write "
                       "files to the directory specified."));
}

bool isReported(int code) {
    return code == fw::kAccessDenied || code == fw::kDiskFull || code == fw::kFileInUse ||
           code == fw::kInvalidName || code == fw::kIOError;
}

fw::FolderItem saveDialog(const fw::FolderItem& initial) {
    const auto& K = AlgebraCompKestal::P();
    const Results::SaveDialogTexts texts = Results::SaveDialogTextsForOutput();
    Results::SaveFileRequest request;
    request.initialFolder = initial;
    request.suggestedName = Results::SuggestedFileName();
    request.title = texts.title;
    request.prompt = texts.prompt;
    request.filterName = Results::DataFileTypeName();
    request.extension = K.sFileExt;
    return Results::Dialogs().ChooseSaveFile(request);
}

// Whether the file lies in an exercises folder, where the program names the saved sets
// and every student who saves sets may put a file of any name. Folders are compared by
// what they are, not by how their paths are spelled: a set opened through a link to the
// share lies in the shared exercises folder all the same.
bool inExercisesFolder(const fw::FolderItem& file) {
    const auto& K = AlgebraCompKestal::P();
    const fw::FolderItem parent = file.Parent();
    if (parent.IsNull()) return false;
    for (const fw::FolderItem& exercises : {K.UserExerDir, K.NetworkExerDir}) {
        if (exercises.IsNull()) continue;
        if (parent == exercises || fw::SameFolder(parent, exercises)) return true;
    }
    return false;
}

// What a write of a set's file came to: touches nothing of the session and tells nothing,
// so that the copy to the class folder may run off the window's thread.
struct SetWrite {
    bool written = false;
    bool denied = false; // the file may not be written here
    int code = fw::kNoError;
};

SetWrite writeSetFile(const fw::FolderItem& target, fw::AtLink link, const QString& text) {
    SetWrite w;
    if (!Results::CanWriteFile(target, link)) {
        w.denied = true;
        return w;
    }
    // Create writes beside the old file and renames over it at Close, so the old file
    // stays whole unless the new one was written completely.
    fw::TextOutputStream out = fw::TextOutputStream::Create(target, link);
    if (out.LastErrorCode() != fw::kNoError || !out.IsOpen()) {
        w.code = out.LastErrorCode();
        return w;
    }
    out.Write(text);
    // A failure at close is a failure: the old file is kept and the user told.
    w.written = out.Close();
    if (!w.written) w.code = out.LastErrorCode();
    return w;
}

// Tells a write that failed; true when it was written (bHaveSavedQandA is then set).
bool tellSetWrite(const fw::FolderItem& target, const SetWrite& w) {
    if (w.denied) {
        ResComment(QStringLiteral("Write Permission is Denied under this User Login"),
                   QStringLiteral("Warning"),
                   QStringLiteral("You do not have permission to save to ") + UF::DisplayPath(target) +
                       QStringLiteral(".  Please notify your network administrator of this problem."));
        return false;
    }
    if (!w.written) {
        if (isReported(w.code))
            UF::CheckFileLastErrorCode(target, w.code);
        else
            saveErrorMessage();
        return false;
    }
    AlgebraCompKestal::P().bHaveSavedQandA = true;
    return true;
}

// Which set the session holds, told apart by its period's time: the moment the period
// began while it runs, its length once it ended; the next period sets it anew.
std::optional<double> setBegun() {
    const auto& taken = AlgebraCompKestal::P().TimeTaken;
    return taken ? std::optional<double>(taken->TotalSeconds()) : std::nullopt;
}

// The news of a save made behind the window: a failure told, and the set it saved marked
// saved when it was written (with `unmarkOnFailure`, not saved when it failed); a set begun
// since keeps its own mark.
void tellSetWriteOf(std::optional<double> begun, bool unmarkOnFailure, const fw::FolderItem& target,
                    const SetWrite& w) {
    auto& K = AlgebraCompKestal::P();
    const bool mark = K.bHaveSavedQandA;
    const bool written = tellSetWrite(target, w);
    if (setBegun() != begun)
        K.bHaveSavedQandA = mark;
    else if (!written && unmarkOnFailure)
        K.bHaveSavedQandA = false;
}

bool writeTarget(const Results::HomeSettled&, const fw::FolderItem& target, fw::AtLink link) {
    const QString text = Results::ExerciseFileText(Results::CaptureExerciseData());
    return tellSetWrite(target, writeSetFile(target, link, text));
}

bool completeSet() {
    const auto& K = AlgebraCompKestal::P();
    return K.iLoop - 1 == K.NumberOfQuestions;
}

bool answeredThisPeriod() {
    const auto& K = AlgebraCompKestal::P();
    return K.iCompleted < K.iLoop - 1;
}

// Whether the network copy names the very file the save before it wrote or tried to
// write: the same name in the same folder, the folder perhaps reached under another name.
// The folders are compared by device and inode, as the files cannot be: a save that
// failed leaves nothing at the name. One file found at two names is one file too.
bool isLocalSave(const fw::FolderItem& local, const fw::FolderItem& copy) {
    if (local.IsNull() || copy.IsNull()) return false;
    if (fw::SameFile(local, copy)) return true;
    return local.Name() == copy.Name() && fw::SameFolder(local.Parent(), copy.Parent());
}

// Set while the session ends: a look then waits no longer than the exit's one bound.
bool exiting = false;

// A look at the disk made on a thread of its own, for the window's thread to wait on: on a
// home or share that does not answer, the window waits a moment, then shows the wait, and
// after the window's bound (Results::WindowWaitBound, the exit's while the session ends)
// takes the answer `unanswered` (what is then done is done behind the window, and told
// should it fail).
bool lookBounded(std::function<bool()> look, bool unanswered) {
    auto until = std::chrono::steady_clock::now() + Results::WindowWaitBound();
    if (exiting) until = std::min(until, AppStart::ProgramExitDeadline());
    return Results::AnswerBefore<bool>(std::move(look), until).value_or(unanswered);
}

// Whether the set's own file may be updated; one that does not answer is taken as one it
// may update.
bool ownFileWritableBounded() {
    const fw::FolderItem own = AlgebraCompKestal::P().gExportFoldItem;
    if (own.IsNull()) return false;
    return lookBounded([own] { return own.Exists() && !own.Directory() && own.IsWriteable(); }, true);
}

// Whether the student's exercises folder is there to save in; one that does not answer is
// taken as there (the save goes behind the window and tells should it fail), never as a
// reason to open a save dialog on a folder that does not answer either.
bool exercisesFolderUsableBounded() {
    const fw::FolderItem folder = AlgebraCompKestal::P().UserExerDir;
    if (folder.IsNull()) return false;
    return lookBounded([folder] { return Results::IsUsableFolder(folder); }, true);
}

// The set's own file erased on the record's writer thread, in order after what was handed
// to it before.
void eraseOwnFileBehind(const fw::FolderItem& own) {
    if (own.IsNull()) return;
    Results::OpenSetWriter::Instance().Run([file = own]() mutable {
        if (file.Exists() && !file.Directory() && file.IsWriteable() && file.Delete())
            Results::PeriodWriteDone(3);
    });
}

} // namespace

bool ExportWindowOutput(const Results::HomeSettled& home, const fw::FolderItem& folder, bool ask) {
    const auto& K = AlgebraCompKestal::P();
    try {
        fw::FolderItem target;
        // A name chosen in the save dialog follows its link, as the user chose it; a name
        // the program makes in a folder, and the set's own file in an exercises folder,
        // never do: a classmate may have put a link there to have the save replace
        // another of the student's files.
        fw::AtLink link = fw::AtLink::Follow;
        if (K.bQues && !K.gExportFoldItem.IsNull() && !folder.IsNull() && folder == K.gExportFoldItem) {
            target = K.gExportFoldItem;
            if (inExercisesFolder(target)) link = fw::AtLink::Refuse;
        } else if (ask && Results::IsUsableFolder(folder)) {
            target = saveDialog(folder);
            if (!target.IsNull() && Results::CanWriteFile(target))
                UpdateDefaultFolder(folder, target.Parent());
        } else if (Results::IsUsableFolder(folder)) {
            target = folder.Child(Results::SuggestedFileName());
            link = fw::AtLink::Refuse;
            if (target.IsNull()) {
                saveErrorMessage();
                return false;
            }
        } else {
            target = saveDialog(UF::CrossPlatDocFolder());
        }
        if (target.IsNull()) return false;
        return writeTarget(home, target, link);
    } catch (const std::exception&) {
        saveErrorMessage();
        return false;
    }
}

namespace {

// No folder to save into: the student is told, never left to believe it saved.
void tellNoFolder() {
    ResComment(QStringLiteral("The Exercise Could Not Be Saved."), QStringLiteral("File Save Error"),
               QStringLiteral("The exercises folder of your results cannot be reached at the moment, so "
                              "this exercise could not be saved.  Please notify your teacher or network "
                              "administrator of this problem."));
}

// The copy of a finished set to the class's exercises folder, on the class-copy thread.
// The copy may name the very file the save before it wrote or failed to write (the
// student's exercises folder linked as the shared one, or a set opened through a link to
// the share): it is not written, nor its failure reported, a second time. `noLocalFolder`:
// the set had no folder of the student's to go to, and is told so when the class folder
// cannot take it either.
//
// With `places`, whether the student's folder could take it is found out behind the
// window too, on the record's writer thread: each side tells what it found on the window's
// thread, and the one told last says the set could not be saved when neither could.
struct SetPlaces {
    std::optional<bool> local;  // the student's exercises folder could be used
    std::optional<bool> shared; // the class's could
};

void toldPlace(const std::shared_ptr<SetPlaces>& places) {
    if (places->local == false && places->shared == false) tellNoFolder();
}

void handSetCopyToClass(const fw::FolderItem& local, bool noLocalFolder,
                        std::shared_ptr<SetPlaces> places = nullptr) {
    const fw::FolderItem folder = AlgebraCompKestal::P().NetworkExerDir;
    // Her set's name in the class folder: tagged where her account's names there are.
    const QString name = Results::ClassFolderName(Results::SuggestedFileName());
    const QString text = Results::ExerciseFileText(Results::CaptureExerciseData());
    const std::optional<double> begun = setBegun();
    Results::HandClassCopy(
        [folder, name, text, local, noLocalFolder, begun, places]() -> std::function<void()> {
            if (!Results::IsUsableFolder(folder)) {
                if (places)
                    return [places] {
                        places->shared = false;
                        toldPlace(places);
                    };
                if (noLocalFolder) return [] { tellNoFolder(); };
                return {};
            }
            const auto usable = [places] {
                if (places) places->shared = true;
            };
            const fw::FolderItem target = folder.Child(name);
            if (target.IsNull())
                return [usable] {
                    usable();
                    saveErrorMessage();
                };
            if (isLocalSave(local, target)) return usable;
            const SetWrite w = writeSetFile(target, fw::AtLink::Refuse, text);
            return [target, w, begun, usable] {
                usable();
                tellSetWriteOf(begun, false, target, w);
            };
        });
}

} // namespace

bool ExportQandA(const Results::HomeSettled& home) {
    const auto& K = AlgebraCompKestal::P();
    fw::FolderItem local;
    bool saved = false;
    bool noLocalFolder = false;
    // Whether the class's exercises folder can be used is asked on the class-copy thread:
    // each look at a share that does not answer would hold the window.
    const bool networkCopy =
        K.bStandardSave && K.bSaveToNetwork && !K.NetworkExerDir.IsNull() && completeSet();
    if (!K.gExportFoldItem.IsNull()) {
        if (K.bQues) local = K.gExportFoldItem;
        saved = ExportWindowOutput(home, K.gExportFoldItem, false);
    } else if (Results::IsUsableFolder(K.UserExerDir)) {
        local = K.UserExerDir.Child(Results::SuggestedFileName());
        saved = ExportWindowOutput(home, K.UserExerDir, false);
    } else if (networkCopy) {
        noLocalFolder = true;
    } else {
        tellNoFolder();
    }
    if (networkCopy) handSetCopyToClass(local, noLocalFolder);
    return saved;
}

namespace {

// The end of a set's save, behind the window: the set's file written on the record's
// writer thread, after the period's line, then the record removed, or let go when the save
// failed (so that the next sign-in saves the set from it and no later set writes into it);
// what went wrong told on the window's thread later. Where it goes is chosen as
// ExportQandA chooses it.
//
// Whether the student's exercises folder can take it is looked at there too, never on the
// window's thread: the scorecard shows at once however slow the home is. A folder that
// cannot be used keeps the record for the next sign-in, as a failed save does.
void exportQandABehind(const Results::HomeSettled&) {
    const auto& K = AlgebraCompKestal::P();
    const bool networkCopy =
        K.bStandardSave && K.bSaveToNetwork && !K.NetworkExerDir.IsNull() && completeSet();
    const bool ownFile = !K.gExportFoldItem.IsNull();
    fw::FolderItem target;
    if (ownFile)
        target = K.gExportFoldItem;
    else if (!K.UserExerDir.IsNull())
        target = K.UserExerDir.Child(Results::SuggestedFileName());
    if (target.IsNull()) {
        if (K.UserExerDir.IsNull() && !networkCopy)
            tellNoFolder();
        else if (!K.UserExerDir.IsNull())
            saveErrorMessage();
        if (networkCopy) handSetCopyToClass(fw::FolderItem(), true);
        ReleaseOpenSetRecordBehind();
        return;
    }
    auto places = std::make_shared<SetPlaces>();
    if (networkCopy)
        handSetCopyToClass(K.bQues || !ownFile ? target : fw::FolderItem(), false, places);
    else
        places->shared = false;
    const QString text = Results::ExerciseFileText(Results::CaptureExerciseData());
    const fw::FolderItem userExer = K.UserExerDir, networkExer = K.NetworkExerDir;
    // Saved from now on, as far as the student's next save asks: its news says otherwise
    // if it fails.
    const std::optional<double> begun = setBegun();
    AlgebraCompKestal::P().bHaveSavedQandA = true;
    Results::OpenSetWriter::Instance().Run([target, ownFile, userExer, networkExer, text, begun, places] {
        auto& writer = Results::OpenSetWriter::Instance();
        if (!ownFile && !Results::IsUsableFolder(userExer)) {
            writer.ReleaseHere();
            Results::TellLater([begun, places] {
                // Saved none the less when its class copy was.
                if (setBegun() == begun && places->shared != true)
                    AlgebraCompKestal::P().bHaveSavedQandA = false;
                places->local = false;
                toldPlace(places);
            });
            return;
        }
        // A name the program makes in a folder, and the set's own file in an exercises
        // folder, never follow a link there; the set's own file elsewhere is the one the
        // student chose.
        const fw::AtLink link = ownFile && !Results::LiesInFolders(target, userExer, networkExer)
                                    ? fw::AtLink::Follow
                                    : fw::AtLink::Refuse;
        const SetWrite w = writeSetFile(target, link, text);
        if (w.written) Results::PeriodWriteDone(3);
        if (w.written)
            writer.RemoveHere();
        else
            writer.ReleaseHere();
        Results::TellLater([target, w, begun, places] {
            places->local = true;
            tellSetWriteOf(begun, true, target, w);
        });
    });
    ForgetOpenSetRecord();
}

} // namespace

void AutoSaveQandA() {
    // The sign-in's settles of sets left open come first, on the writer's thread if they are
    // not over: they write these files too. The window never waits for them here.
    const Results::HomeSettled& home = Results::HomeSettledBehind();
    const auto& K = AlgebraCompKestal::P();
    if (K.bSaveQandA) {
        exportQandABehind(home);
        return;
    }
    if (!ownFileWritableBounded()) {
        DropOpenSetRecordBehind();
        return;
    }
    // Only a No erases the saved set; a question closed without an answer, or not asked
    // because the session is ending, keeps the work and updates the file.
    const std::optional<bool> update = DialogYesNoAnswer(
        QStringLiteral("Save Questions & Answers."),
        QStringLiteral("Do you wish to update the saved Questions & Answers?  If you select No, then any "
                       "completed work in this exercise that has already been saved will be erased."),
        QStringLiteral("Save Exercise"), QStringLiteral("Yes"), QStringLiteral("No"), true, nullptr);
    if (update.value_or(true)) {
        exportQandABehind(home);
    } else {
        // The file goes first, on the writer's thread, while the record still keeps the set
        // with its answers: a death between the two brings the set back whole, never the
        // older file, which would ask the answers the period's line has counted again.
        eraseOwnFileBehind(K.gExportFoldItem);
        DropOpenSetRecordBehind();
    }
}

void ExitExerciseAndSave() {
    KeepLeftExercise();
    Results::CallLeaveQuestionsWindow();
}

namespace {

void tellResuming(const QString& chapter, const QString& exercise) {
    ResComment(
        QStringLiteral("Resuming the Saved Exercise."), QStringLiteral("Information for Resuming Exercise"),
        QStringLiteral("You may complete the exercise later by accessing the Results Menu and "
                       "clicking the View Scores menu item.  Then to resume the exercise, simply "
                       "select ") +
            chapter + QStringLiteral(" and double click this ") + QStringLiteral("exercise's name (") +
            exercise + QStringLiteral(").  You will then be asked if you wish to complete the exercise."));
}

// Only what the record holds is promised: all of this session's answers when it took
// this end, those up to the last question it could keep when only an earlier answer's
// entry is on disk.
void tellNotSaved(bool hadFile, bool recorded, bool earlierRecord, int keptCompleted, int completedBefore) {
    QString explanation =
        hadFile
            ? QStringLiteral("This exercise could not be saved, so it stands as it was saved before: if you "
                             "resume it, you will continue from where that earlier save left off.")
            : QStringLiteral("This exercise could not be saved, and no earlier save of it is kept.");
    if (recorded)
        explanation += QStringLiteral("  The answers of this session are kept by the program, which will try "
                                      "again to save the exercise with them the next time you sign in.");
    else if (earlierRecord && keptCompleted > completedBefore)
        explanation +=
            QStringLiteral("  The answers of this session up to question ") + QString::number(keptCompleted) +
            QStringLiteral(" are kept by the program, which will try again to save the exercise with "
                           "them the next time you sign in.");
    ResComment(QStringLiteral("The Unfinished Exercise Was Not Saved."), QStringLiteral("Exercise Not Saved"),
               explanation);
}

// Where a kept set goes: its own file or the exercises folder under the name the program
// makes, without asking; the save dialog; or nowhere, as no folder is there or the name
// cannot be made.
struct KeptTarget {
    enum class Place { File, Dialog, NoFolder, BadName } place = Place::Dialog;
    fw::FolderItem file;
    // Whether that name's link is followed; nothing: the set's own file, asked on the
    // writer's thread (it looks at the folders on the disk).
    std::optional<fw::AtLink> link;
};

KeptTarget keptSetTarget(bool exercisesUsable) {
    using Place = KeptTarget::Place;
    const auto& K = AlgebraCompKestal::P();
    if (!K.gExportFoldItem.IsNull()) {
        if (!K.bQues) return {Place::Dialog, {}, fw::AtLink::Follow};
        return {Place::File, K.gExportFoldItem, std::nullopt};
    }
    if (!exercisesUsable) return {Place::NoFolder, {}, fw::AtLink::Refuse};
    const fw::FolderItem file = K.UserExerDir.Child(Results::SuggestedFileName());
    if (file.IsNull()) return {Place::BadName, {}, fw::AtLink::Refuse};
    return {Place::File, file, fw::AtLink::Refuse};
}

// The step that appends a left set's score line on the writer's thread; none without a
// line, or when it cannot be made (told as the unexpected error it is).
std::function<bool()> scoreLineStep(const Results::HomeSettled& home,
                                    const std::optional<Results::ScoreLine>& line) {
    if (!line) return {};
    try {
        return ScoreLineAppendStep(home, *line);
    } catch (const std::exception&) {
        UnexpectedScoreError();
    }
    return {};
}

// A set left early and kept, behind the window: on the record's writer thread, after the
// period's entry handed before, the set's file (none when `target` is null: nowhere to go,
// or the dialog cancelled), then the score line (only once the set holds its answers, or
// with no set to ask them again), then the record removed or let go, each synced; what
// became of it told on the window's thread later, after `tellFirst`. The writer's thread
// alone knows whether the period's entry is on disk, so it makes the choices the window's
// thread made before; a death at any of these writes leaves the next sign-in a record that
// counts each answer once.
void keepLeftBehind(const Results::HomeSettled& home, const fw::FolderItem& target,
                    std::optional<fw::AtLink> link, const std::optional<Results::ScoreLine>& line, bool begun,
                    bool tellResume, std::function<void()> tellFirst) {
    const auto& K = AlgebraCompKestal::P();
    const std::function<bool()> appendLine = scoreLineStep(home, line);
    const QString text = Results::ExerciseFileText(Results::CaptureExerciseData());
    const bool hasLine = line.has_value();
    const bool toldLosses = AnswersNotKeptTold();
    const QString chapter = K.ChapterHeading, exercise = K.SubTopicHeading;
    const int completedBefore = K.iCompleted;
    const fw::FolderItem ownFile = K.gExportFoldItem;
    const fw::FolderItem userExer = K.UserExerDir, networkExer = K.NetworkExerDir;
    Results::OpenSetWriter::Instance().Run([=] {
        auto& writer = Results::OpenSetWriter::Instance();
        const bool recorded = begun && writer.LastEntryKept();
        // A record that could not take this end still holds the last marked answer with a
        // score line of its own: that line, not this one, is the period's, added when the
        // record is settled at the next sign-in.
        const bool earlierRecord = !recorded && begun && writer.HasFileHere();
        const int keptCompleted = begun ? writer.KeptCompletedHere() : 0;
        const bool lossesUntold = !toldLosses && begun && writer.AnswerLosses() > 0;
        // Whether the set has a file of its own from before this save.
        const bool hadFile = !ownFile.IsNull() && ownFile.Exists() && !ownFile.Directory();
        SetWrite w;
        try {
            // The set's own file in an exercises folder never follows a link there; its own
            // file elsewhere is the one the student chose.
            if (!target.IsNull()) {
                const fw::AtLink at =
                    link ? *link
                         : (Results::LiesInFolders(target, userExer, networkExer) ? fw::AtLink::Refuse
                                                                                  : fw::AtLink::Follow);
                w = writeSetFile(target, at, text);
            }
        } catch (const std::exception&) {
        }
        if (w.written) Results::PeriodWriteDone(3);
        // A set that was not saved is resumed, if at all, at its earlier state, which asks
        // the answers again: they are counted then. Without an earlier set they cannot be
        // asked again, and are counted now.
        bool lineSaved = !hasLine;
        const bool lineGoes = w.written || (!earlierRecord && !hadFile);
        if (hasLine && lineGoes) lineSaved = appendLine && appendLine();
        // A set that was saved holds every answer, whatever the record could take: the
        // record goes, so that no sign-in puts the set back to the record's older state.
        if (w.written ? lineSaved || !recorded : lineGoes && lineSaved && !recorded)
            writer.RemoveHere();
        else
            writer.ReleaseHere();
        Results::TellLater([=] {
            if (lossesUntold) TellAnswersNotKept();
            if (tellFirst) tellFirst();
            if (!target.IsNull() && tellSetWrite(target, w)) {
                if (tellResume) tellResuming(chapter, exercise);
            } else {
                tellNotSaved(hadFile, recorded, earlierRecord, keptCompleted, completedBefore);
            }
        });
    });
    ForgetOpenSetRecord();
}

// A set left early and erased ("No"), behind the window, on the record's writer thread after
// the period's entry handed before (which keeps the set, as the question found it): the
// set's own file erased, the record told the end without the set, the score line, the
// record removed. The file goes first: a death after it brings the set back whole from the
// record, never the older file, which would ask this period's answers again once they are
// counted; once the entry without the set is on disk nothing brings it back.
void eraseLeftBehind(const Results::HomeSettled& home, const std::optional<Results::ScoreLine>& line,
                     bool begun) {
    const auto& K = AlgebraCompKestal::P();
    const std::function<bool()> appendLine = scoreLineStep(home, line);
    const bool hasLine = line.has_value();
    const bool toldLosses = AnswersNotKeptTold();
    auto& writer = Results::OpenSetWriter::Instance();
    eraseOwnFileBehind(K.gExportFoldItem);
    const bool handed = begun && RecordPeriodEndBehind(Results::CaptureExerciseData(), false, line);
    writer.Run([=] {
        auto& writer = Results::OpenSetWriter::Instance();
        // A record that could not take the end would keep the set: it goes before the line.
        if (!handed || !writer.LastEntryKept()) writer.RemoveHere();
        const bool lineSaved = !hasLine || (appendLine && appendLine());
        if (lineSaved)
            writer.RemoveHere();
        else
            writer.ReleaseHere();
        if (!toldLosses && begun && writer.AnswerLosses() > 0)
            Results::TellLater([] { TellAnswersNotKept(); });
    });
    ForgetOpenSetRecord();
}

} // namespace

void KeepLeftExercise() {
    // The sign-in's settles of sets left open come first, on the writer's thread if they are
    // not over: they write these files too. The window never waits for them here.
    // A set's end the writer still makes is before this one's writes on its thread.
    const Results::HomeSettled& home = Results::HomeSettledBehind();
    auto& K = AlgebraCompKestal::P();
    K.Date1 = fw::Date();
    K.TimeTaken = fw::Date::FromTotalSeconds(AlgebraCompKestal::PeriodSeconds());
    const bool answered = answeredThisPeriod();
    const std::optional<Results::ScoreLine> line =
        answered ? PeriodScoreLine(*K.Date1) : std::optional<Results::ScoreLine>();
    // The saved file counts the earlier working periods' correct answers too.
    K.Count += K.gCount;
    if (!answered && !K.gExportFoldItem.IsNull()) {
        // Nothing new: the set's own file stands as it is.
        DropOpenSetRecordBehind();
        return;
    }
    // The record now holds the set as this save writes it and this very score line, kept
    // as "Yes" keeps it: an end while the question below is up keeps the set. The writer
    // makes the entry meanwhile.
    const bool handed = RecordPeriodEndBehind(Results::CaptureExerciseData(), true, line);
    const bool begun = handed && OpenSetRecordBegun();
    // Only a No erases; a question closed without an answer, or not asked because the
    // session is ending, keeps the set for later as Yes does.
    const bool keep =
        K.bSaveQandA ||
        DialogYesNoAnswer(
            QStringLiteral("Save Unfinished Exercise."),
            QStringLiteral("Do you wish to complete this exercise later?  If you select No, then "
                           "any completed work in this exercise that has already been saved will "
                           "be erased."),
            QStringLiteral("Save Exercise"), QStringLiteral("Yes"), QStringLiteral("No"), true, nullptr)
            .value_or(true);
    if (!keep) {
        eraseLeftBehind(home, line, begun);
        return;
    }
    // Saved where View Scores finds it (its own file or the exercises folder), or, without
    // an exercises folder, wherever the student chooses. The folder is looked at once, off
    // the window's thread.
    const bool exercisesUsable =
        (!K.bSaveQandA || K.gExportFoldItem.IsNull()) && exercisesFolderUsableBounded();
    const bool findable = K.bSaveQandA || exercisesUsable;
    KeptTarget t = findable ? keptSetTarget(exercisesUsable) : KeptTarget{};
    const bool networkCopy =
        K.bStandardSave && K.bSaveToNetwork && !K.NetworkExerDir.IsNull() && completeSet();
    std::function<void()> tellFirst;
    switch (t.place) {
    case KeptTarget::Place::File:
        if (networkCopy) handSetCopyToClass(t.file, false);
        break;
    case KeptTarget::Place::Dialog:
        // The student chooses on the window's thread; the writer's work goes on meanwhile.
        t.file = saveDialog(UF::CrossPlatDocFolder());
        t.link = fw::AtLink::Follow;
        if (findable && networkCopy) handSetCopyToClass(fw::FolderItem(), false);
        break;
    case KeptTarget::Place::NoFolder:
        if (networkCopy)
            handSetCopyToClass(fw::FolderItem(), true);
        else
            tellFirst = tellNoFolder;
        break;
    case KeptTarget::Place::BadName:
        tellFirst = saveErrorMessage;
        if (networkCopy) handSetCopyToClass(fw::FolderItem(), false);
        break;
    }
    keepLeftBehind(home, t.file, t.link, line, begun, !K.bSaveQandA && findable, tellFirst);
}

void KeepLeftExerciseAtExit() {
    // The exit's bound starts here: the look at the exercises folder is within it too.
    (void)AppStart::ProgramExitDeadline();
    exiting = true;
    KeepLeftExercise();
    Results::OpenSetWriter::Instance().FlushUntil(AppStart::ProgramExitDeadline());
}

namespace {

// "Save As..." behind the window: the dialog asked at once on the window's thread, in the
// remembered folder when a look at it answers in time (otherwise in the documents folder),
// the file written on the record's writer thread after what was handed to it before (a
// set's end still being written), and what the save came to told later. The folder is
// remembered once the file could be written there, as the write found it.
void saveAsBehind(const fw::FolderItem& folder) {
    const auto& K = AlgebraCompKestal::P();
    const bool usable =
        !folder.IsNull() && lookBounded([folder] { return Results::IsUsableFolder(folder); }, false);
    const fw::FolderItem target = saveDialog(usable ? folder : UF::CrossPlatDocFolder());
    if (target.IsNull()) return;
    const QString text = Results::ExerciseFileText(Results::CaptureExerciseData());
    const QString kind = K.sWhichFolder;
    const std::optional<double> begun = setBegun();
    Results::OpenSetWriter::Instance().Run([folder, usable, target, text, kind, begun] {
        SetWrite w;
        try {
            // The name was chosen in the dialog: its link is followed, as the student chose it.
            w = writeSetFile(target, fw::AtLink::Follow, text);
        } catch (const std::exception&) {
        }
        Results::TellLater([folder, usable, target, kind, w, begun] {
            // Another kind of output chosen meanwhile remembers its own folder.
            if (usable && !w.denied && fw::TextEquals(AlgebraCompKestal::P().sWhichFolder, kind))
                UpdateDefaultFolder(folder, target.Parent());
            tellSetWriteOf(begun, false, target, w);
        });
    });
}

} // namespace

void ManualSaveQandA() {
    // The sign-in's settles of sets left open come first, on the writer's thread if they are
    // not over: they write these files too. The window never waits for them here.
    // What the record's writer still has to write comes before this save on its thread.
    (void)Results::HomeSettledBehind();
    auto& K = AlgebraCompKestal::P();
    if (K.bQues && K.bHaveSavedQandA &&
        !DialogYesNo(
            QStringLiteral("Save Questions & Answers Again."),
            QStringLiteral("Your Questions & Answers have been recorded.  You can access these results by "
                           "simply selecting the Results-View Scores menu, selecting the results for the "
                           "chapter and then double clicking this exercise's name.  Do you wish to save the "
                           "Questions & Answers to another location?"),
            QStringLiteral("Save Questions & Answers"), QStringLiteral("Yes"), QStringLiteral("No"), true,
            nullptr))
        return;
    K.gExportFoldItem = fw::FolderItem();
    fw::FolderItem folder;
    if (!K.bQues) {
        const bool network = DialogYesNo(
            QStringLiteral("Save Location."),
            QStringLiteral(
                "Please choose whether you wish to save the file to a network folder for sharing with "
                "other teachers or to a user documents folder.  Different folders are recommended to "
                "separate example sheets, worksheets and solutions sheets."),
            QStringLiteral("Select a Save Folder"), QStringLiteral("Network Folder"),
            QStringLiteral("User Folder"), false, nullptr);
        folder = network ? UF::RetrieveRightNetworkFold() : UF::RetrieveRightUserFold();
    } else {
        folder = UF::RetrieveRightUserFold();
    }
    saveAsBehind(folder);
}

} // namespace ChangePresentation1
