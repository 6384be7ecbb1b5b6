/*
 * Turns the window's choices into a load request and the request into the rows of the history
 * table. A changed choice empties the table and normally ends in CheckLoad, which goes on to
 * LoadPrintScores once enough is chosen; that builds the request, and LoadScore reads the files
 * and fills Grid. Choosing a level also lists the scores folder, and the class and student popups
 * are filled from that listing. Folder work runs behind the window within a time bound, and a
 * folder that gives no answer takes back the choice that needed it, with signals blocked. LastLoad
 * keeps the request of a successful load for later reloads.
 */
#include "Scores.h"
#include "ScoresWindowShared.h"

#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "Controls.h"
#include "ErrorReports.h"
#include "Folders.h"
#include "HistoryTable.h"
#include "InformWindow.h"
#include "ResultsFiles.h"
#include "SignInSettle.h"
#include "UF_numbers.h"
#include "WindowWait.h"
#include "fw_strings.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <chrono>
#include <functional>
#include <utility>

namespace {

const QString kSavedScores = QStringLiteral("Saved Scores");
const QString kNoScoresInChapter = QStringLiteral("No scores have been saved in the selected Chapter.");
const QString kNetworkSaveFolder = QStringLiteral("Network Save Folder");

} // namespace

using namespace ScoresWindow;

// ---- Level and filters --------------------------------------------------------------

int Scores::levelIndex() const {
    // A student's own view has no level to choose, so it counts as the single student row whatever
    // ScoreLevel holds.
    return ShowAllView ? ScoreLevel->currentIndex() : kStudentRow;
}

// Empties the table's model together with the lists in Grid that are kept by row, so that no row
// number can reach an entry of the former table. The rest of Grid stays until LoadScore assigns a
// new one, and LastLoad is not touched.
void Scores::DeleteHistoryItems() {
    History->Model()->ClearRows();
    Grid.rows.clear();
    Grid.exerciseOfRow.clear();
    Grid.accountOfRow.clear();
    Grid.studentOfRow.clear();
}

// Sets the window up for the chosen level: empties the dependent popups, enables what the level
// uses, lists the scores folder where names are needed and then tries to load. The year level
// needs no class or student and so skips the listing.
void Scores::ScoreLevel_Change() {
    auto& K = AlgebraCompKestal::P();
    // Cleared for every level here and set again below for the single student level alone;
    // LoadScore takes it as the sign to include the on-file column.
    if (ShowAllView) bOnFile = false;
    DeleteHistoryItems();
    // Both popups are emptied before anything else is decided, so a class or student of the former
    // level cannot be taken as a choice of the new one.
    setRows(PopClassStud, {});
    setRows(PopClass, {});
    ChangePresentation1::VisiblePop(false, PopClass);
    StaticOfClass->hide();
    const QString level = chosenText(ScoreLevel);
    // Only the levels at rows 2 and 3 offer a choice between all attempts and the last one. The
    // others are put back to all attempts, because LoadPrintScores reads RadioAll even while it is
    // disabled.
    const bool individual =
        fw::TextEquals(level, ScoreLevel->itemText(2)) || fw::TextEquals(level, ScoreLevel->itemText(3));
    RadioAll->setEnabled(individual);
    RadioRecent->setEnabled(individual);
    if (!individual) RadioAll->setChecked(true);
    bStudNames = fw::TextEquals(level, kLevelClassIndividual);
    if (ScoreLevel->currentIndex() == 0) {
        ChangePresentation1::EnabStatPop(false, StaticClassStud, PopClassStud);
    } else {
        ChangePresentation1::EnabStatPop(true, StaticClassStud, PopClassStud);
        const bool student = fw::TextEquals(level, kLevelStudent);
        if (student) {
            ChangePresentation1::VisiblePop(true, PopClass);
            StaticOfClass->show();
            bOnFile = true;
            StaticClassStud->setText(QStringLiteral("Select a St&udent:"));
        } else {
            StaticClassStud->setText(QStringLiteral("Select a &Class:"));
        }
        // The scores folder is the class folder's, on the share, for a teacher: listed
        // behind the window, given up only when the folder has said nothing for the
        // window's bound (a big year folder takes as long as it takes).
        const fw::FolderItem folder = UF::GetScoresFolder();
        // The word handed to the folder listing follows the level: student names for one student,
        // class names for both class levels.
        const QString key = student ? QStringLiteral("Student") : QStringLiteral("Class");
        // The student list names each tagged file by its owner's tag: the owners of the
        // tagged names are looked at there too, many at once.
        struct Listing {
            QStringList names;
            QHash<QString, QString> ownerTagOf;
        };
        // Copied before the wait so that the listing works on its own values and does not reach
        // into the shared state while the window goes on.
        const QString yrStr = K.YrStr;
        // The listing calls wentOn as it gets along, which keeps the wait alive; the bound counts
        // silence, not total time. An empty result means the folder stopped answering, which
        // differs from an answered listing with no names.
        const auto names = Results::AnswerWhileGoingOn<Listing>(
            [folder, key, student, yrStr](const std::function<void()>& wentOn) {
                Listing listing;
                listing.names = UF::ScoresFolderNames(folder, key, wentOn);
                // The class levels show no student names, so the owners need not be looked up.
                if (!student) return listing;
                // Only names that parse for this year and carry an account tag are looked up; the
                // rest need no owner.
                QStringList tagged;
                for (const QString& name : listing.names)
                    if (const auto parts = Results::ParseScoresFileName(name, yrStr);
                        parts && !parts->accountTag.isEmpty())
                        tagged << name;
                // Keeps the tag of each owner already met, so AccountTagOf runs once per owner:
                // thirty tagged files of two owners cost two calls, not thirty.
                QHash<uid_t, QString> tagOf;
                const QHash<QString, uid_t> owners = Results::OwnersOfNames(folder, tagged, wentOn);
                for (auto it = owners.constBegin(); it != owners.constEnd(); ++it) {
                    if (!tagOf.contains(it.value()))
                        tagOf.insert(it.value(), Results::AccountTagOf(it.value()));
                    listing.ownerTagOf.insert(it.key(), tagOf.value(it.value()));
                }
                return listing;
            },
            Results::WindowWaitBound());
        // No answer leaves the level without names. The method returns before CheckLoad, as there
        // is nothing to choose from.
        if (!names) {
            UF::SetDirFiles({});
            // Chosen again, the level is listed again.
            const QSignalBlocker unchosen(ScoreLevel);
            // Row -1 means no level is chosen. The signal is blocked so that this reset does not
            // itself count as a change of level and start another listing.
            ScoreLevel->setCurrentIndex(-1);
            if (K.ShowAll && K.bSaveToNetwork)
                tellClassFolderNotAnswering(this);
            else
                ChangePresentation1::TellHomeNotAnswering(this);
            return;
        }
        // The names and the owners' tags are both stored before GetRelevantFiles, which sorts the
        // files into classes and students from the two together.
        UF::SetDirFiles(names->names);
        OwnerTagOfFile = names->ownerTagOf;
        GetRelevantFiles();
    }
    // At the year level this loads at once if a chapter is already chosen.
    CheckLoad();
}

// Sorts the listed file names into student and class rows and fills the popup that the level asks
// for first. It reads no folder itself: it works on the names and tags ScoreLevel_Change has just
// stored.
void Scores::GetRelevantFiles() {
    const auto& K = AlgebraCompKestal::P();
    // Entry 0 of the array is not a file name, so an upper bound of 0 means no files. With a bound
    // of 3 the files are entries 1 to 3, which is what mid(1) takes below.
    if (K.FileArrayStr.Ubound() < 1) {
        message(this, QStringLiteral("No Scores Saved."), kTeacher,
                QStringLiteral(
                    "No student scores have been recorded in the directory specified under Save Options."));
        return;
    }
    const QStringList names = K.FileArrayStr.data().mid(1);
    const Results::RelevantFiles files = Results::GetRelevantFiles(names, K.YrStr, OwnerTagOfFile);
    StudentClassArray = files.rows;
    // For one student the classes go to PopClass, and PopClassStud waits until a class is chosen.
    // At the class levels PopClassStud itself holds the classes.
    setRows(fw::TextEquals(chosenText(ScoreLevel), kLevelStudent) ? PopClass : PopClassStud, files.classes);
}

// The students come from the rows kept by GetRelevantFiles, so a change of class needs no new look
// at the folder.
void Scores::FillPopClassStud() {
    DeleteHistoryItems();
    setRows(PopClassStud, Results::StudentsOfClass(StudentClassArray, chosenText(PopClass)));
}

// The student list is refilled before CheckLoad, so that a student of the former class is not
// loaded under the new one.
void Scores::PopClass_Change() {
    FillPopClassStud();
    CheckLoad();
}

// Serves both uses of this popup: a class at the class levels, a student at the student level.
void Scores::PopClassStud_Change() {
    DeleteHistoryItems();
    CheckLoad();
}

void Scores::PopChapters_Change() {
    DeleteHistoryItems();
    CheckLoad();
}

void Scores::RadioAll_Action() {
    DeleteHistoryItems();
    CheckLoad();
}

void Scores::RadioRecent_Action() {
    DeleteHistoryItems();
    CheckLoad();
}

// Takes the start of the chosen month as FromDate, keeps the range from running backwards, and
// loads again.
void Scores::DateFrom_Change() {
    // Changes made while the window is opening are not the user's choices: they leave the dates
    // alone and start no load.
    if (m_opening) return;
    FromDate = Results::RangeStartSeconds(chosenText(PopFromYYYY), PopFromMM->currentIndex());
    // The end moves to the start's month when it would fall before it.
    if (ToDate < FromDate) {
        // Blocked, or moving the end would run its own change handler and load a second time. For
        // example, with the end at March 2023 and the start moved to June 2024, the end becomes
        // June 2024, and the range covers that one month.
        const QSignalBlocker b1(PopToYYYY), b2(PopToMM);
        PopToYYYY->setCurrentIndex(PopFromYYYY->currentIndex());
        PopToMM->setCurrentIndex(PopFromMM->currentIndex());
        ToDate = Results::RangeEndSeconds(chosenText(PopToYYYY), PopToMM->currentIndex());
    }
    DeleteHistoryItems();
    CheckLoad();
}

// The mirror of DateFrom_Change: here the start gives way. With a start of June 2024 and an end
// moved to March 2023, both popups show March 2023 and the range is that month.
void Scores::DateTo_Change() {
    if (m_opening) return;
    ToDate = Results::RangeEndSeconds(chosenText(PopToYYYY), PopToMM->currentIndex());
    if (ToDate < FromDate) {
        const QSignalBlocker b1(PopFromYYYY), b2(PopFromMM);
        PopFromYYYY->setCurrentIndex(PopToYYYY->currentIndex());
        PopFromMM->setCurrentIndex(PopToMM->currentIndex());
        FromDate = Results::RangeStartSeconds(chosenText(PopFromYYYY), PopFromMM->currentIndex());
    }
    DeleteHistoryItems();
    CheckLoad();
}

// Empty where the level offers no choice of attempts, so a text built with it says nothing about
// them.
QString Scores::RadioText() const {
    if (!RadioAll->isEnabled()) return {};
    return RadioAll->isChecked() ? QStringLiteral(" (All Attempts)") : QStringLiteral(" (Last Attempt)");
}

// Retrieval needs one particular student, so the button follows the level and the student popup.
// In a student's own view, or with standard saving, its state is left as it was.
void Scores::EnableDisableRetrievePassword() {
    if (!ShowAllView || AlgebraCompKestal::P().bStandardSave) return;
    pushRetrieve->setEnabled(fw::TextEquals(chosenText(ScoreLevel), kLevelStudent) && chosen(PopClassStud));
}

// ---- Loading ------------------------------------------------------------------------

void Scores::CheckLoad() {
    // Loads only when the choices suffice and is silent otherwise, unlike LoadPrintScores, which
    // tells the user what is missing. Every change handler can therefore call it while the choices
    // are half made.
    EnableDisableRetrievePassword();
    if (!chosen(PopChapters)) return;
    const bool complete = chosen(ScoreLevel) && chosen(PopClassStud);
    // Three cases load: a level with its class or student chosen, the year level by itself, and a
    // student's own view, where only the chapter matters.
    const bool year = ScoreLevel->currentIndex() == 0;
    if (complete || (ShowAllView && year) || !ShowAllView) LoadPrintScores(false);
}

void Scores::forgetChapterNotAnswered() {
    // Blocked so that clearing the chapter does not run PopChapters_Change in the middle of the
    // failed load.
    const QSignalBlocker unchosen(PopChapters);
    PopChapters->setCurrentIndex(-1);
}

// Builds the request from the choices and passes it to LoadScore. The checks go from level to
// class or student to chapter, and the first one missing is told and ends the method before the
// present table is cleared.
void Scores::LoadPrintScores(bool print) {
    const auto& K = AlgebraCompKestal::P();
    Results::LoadRequest request;
    if (!ShowAllView) {
        request.level = Results::AnalysisLevel::Student;
        request.className = K.gClassName;
        // Her own account's files, where another account's of her name lie beside them.
        request.studentFileName = Results::SessionOwnStudentFileName();
    } else {
        // The teacher's view: a tagged file is its owner's, as the student list shows it.
        request.tagByOwner = true;
        if (!chosen(ScoreLevel)) {
            message(this, QStringLiteral("Please select a level of score history analysis."), kTeacher);
            return;
        }
        const int level = ScoreLevel->currentIndex();
        // Rows 1 and 2 both take a class from PopClassStud and differ only in whether its students
        // are put together or listed singly.
        if (level == 1 || level == 2) {
            if (!chosen(PopClassStud)) {
                message(this, QStringLiteral("Please select a Class."), kTeacher);
                return;
            }
            request.level =
                level == 1 ? Results::AnalysisLevel::ClassAggregate : Results::AnalysisLevel::ClassIndividual;
            request.className = chosenText(PopClassStud);
        } else if (level == kStudentRow) {
            if (!chosen(PopClassStud)) {
                message(this, QStringLiteral("Please select a Student Name."), kTeacher);
                return;
            }
            request.level = Results::AnalysisLevel::Student;
            request.className = chosenText(PopClass);
            // The popup shows a name as "Last, First" while the file name joins the parts with an
            // underscore, giving "Last_First".
            request.studentFileName =
                fw::Replace(chosenText(PopClassStud), QStringLiteral(", "), QStringLiteral("_"));
        } else {
            request.level = Results::AnalysisLevel::Year;
        }
    }
    if (!chosen(PopChapters)) {
        message(this, QStringLiteral("Please select a Chapter to analyse."),
                QStringLiteral("No Chapter was selected."));
        return;
    }
    const QString chapter = chosenText(PopChapters);
    // The column holds the chapter's exercise names and the one after it their codes; LoadScore
    // reads both by this number.
    request.chapterColumn =
        ChangePresentation1::ChapterNumber(0, QStringLiteral("Chapter ") + chapter).IntegerValue();
    DeleteHistoryItems();
    // The chapter's code is the first four characters of its first exercise's code. A revision
    // chapter with no exercise there has none to take, so it gets a fixed code instead.
    request.chapterCode = fw::Left(ChangePresentation1::ExerChos(1, request.chapterColumn + 1), 4);
    if (request.chapterCode.isEmpty() && fw::InStr(chapter, QStringLiteral(".  Revision")) > 0)
        request.chapterCode = QStringLiteral("QMIS");
    request.allAttempts = RadioAll->isChecked();
    request.fromSeconds = FromDate;
    request.toSeconds = ToDate;
    LoadScore(request, print);
}

// Reads the scores the request asks for and shows them, printing afterwards if asked. The table is
// emptied first, so each early return leaves it empty rather than showing rows of another request.
// The chapter's text comes from PopChapters, not from the request, so the two must agree.
void Scores::LoadScore(const std::optional<Results::LoadRequest>& request, bool print) {
    DeleteHistoryItems();
    if (!request) return; // the last load found nothing: nothing to show again
    auto& K = AlgebraCompKestal::P();
    const QString chapter = chosenText(PopChapters);
    const int column = request->chapterColumn;

    // The chapter's exercises, with the saved revision exercises filed under it.
    QStringList names, codes;
    // The first empty name ends the chapter's list, with 50 rows as the limit. Names and codes are
    // added in pairs, so the same index serves both.
    for (int r = 1; r <= 50; ++r) {
        const QString name = ChangePresentation1::ExerChos(r, column);
        if (name.isEmpty()) break;
        names << name;
        codes << ChangePresentation1::ExerChos(r, column + 1);
    }
    QVector<Results::RevisionExercise> revisions;
    // The second bound is tested because column 1 is read for every row; the row bound is
    // inclusive.
    for (int r = 0; r <= K.aRevise.Ubound(1) && K.aRevise.Ubound(2) >= 1; ++r)
        revisions.push_back({K.aRevise(r, 0).StringValue(), K.aRevise(r, 1).StringValue()});
    ChapterExercises =
        Results::GetAllChapterExerNames(names, codes, fw::InStr(chapter, QStringLiteral(".  Revision")) > 0,
                                        ChangePresentation1::ChapCodeSetQues(chapter, column), revisions);

    Results::AnalysisInput input;
    input.request = *request;
    input.exercises = ChapterExercises;
    input.onFileColumn = bOnFile;
    // Showing the on-file column and searching for its contents are separate: the search also
    // needs the program's own setting.
    input.searchOnFile = bOnFile && K.bShowOnFile;
    input.accountBesideStudent = ShowAllView;
    input.yrStr = K.YrStr;
    input.fileExt = K.sFileExt;
    input.chapterPopText = chapter;
    // The load leaves out notices already told in this run; those it returns are added to the same
    // set further down.
    input.alreadyTold = K.AttentionTold;
    bool readsClassFolder = false;
    if (ShowAllView) {
        // The class folder lies on the share: looked at within the window's bound, the windows
        // painted meanwhile.
        const fw::FolderItem scores = K.NetworkScoresDir;
        const fw::FolderItem exercises = K.NetworkExerDir;
        // Both folders are looked at in one wait, so the window is held up for one bound at most.
        // No answer ends the load, whereas an answer that the scores folder is missing falls back
        // to the user's own folder.
        const auto looked = Results::AnswerWithinPainted<std::pair<bool, bool>>(
            [scores, exercises] {
                return std::pair{!scores.IsNull() && scores.Exists(), Results::IsUsableFolder(exercises)};
            },
            Results::WindowWaitBound());
        if (!looked) {
            forgetChapterNotAnswered();
            tellClassFolderNotAnswering(this);
            return;
        }
        input.scoresFolder = scores;
        // Remembered for the case that the folder stops answering during the load: it decides
        // which folder the message names.
        readsClassFolder = looked->first;
        if (!looked->first) {
            // Told once, then remembered in the shared state; later loads fall back without
            // repeating the message.
            if (!K.bNetworkIssueWarning) {
                message(this, QStringLiteral("Network Directory Can't Be Established"),
                        QStringLiteral("Network Issue"),
                        QStringLiteral(
                            "Either no network directory has been set up under Save Options or the network "
                            "is temporarily down.  In the meantime, your own application data directory "
                            "will be used to examine your own scores.  Please consult the teacher manual "
                            "and/or your IT administrator to establish this network feature."));
                K.bNetworkIssueWarning = true;
            }
            input.scoresFolder = K.UserScoresDir;
        }
        // Chosen apart from the scores folder, so one may be on the share while the other is the
        // user's own.
        input.exerciseFolder = looked->second ? exercises : K.UserExerDir;
    } else {
        input.scoresFolder = K.UserScoresDir;
        input.exerciseFolder = K.UserExerDir;
    }
    bool progressShown = false;
    // A year folder of many thousand files gives its steps far faster than anyone reads
    // them: the progress window shows the step of the moment, painted a few dozen times a
    // second, and the window answers in between.
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kShowEvery{30};
    Clock::time_point lastShown;
    // The first step opens the progress window and is shown at once. After that a step is dropped
    // if it comes within 30 ms of the last one shown: of steps at 0, 10, 29 and 31 ms, those at 0
    // and 31 appear. A load that reports no step opens no window.
    input.progress = [&progressShown, &lastShown](const QString& text) {
        const Clock::time_point now = Clock::now();
        if (progressShown && now - lastShown < kShowEvery) return;
        if (!progressShown) {
            InformWindow::Instance()->setWindowTitle(QStringLiteral("Loading Scores..."));
            progressShown = true;
        }
        lastShown = now;
        ChangePresentation1::InformWinMsg(text);
        // A turn for painting only: a choice made during a load would start another.
        UF::EventLoopTurn(UF::Turn::PaintOnly);
    };

    const Results::AnalysisResult result = Results::LoadAnalysis(input);
    // Closed before any message below, and only if a step had opened it.
    if (progressShown) InformWindow::CloseInstance();
    // A file that failed does not end the load: each is told, and the status below still decides
    // whether there is a table.
    for (const Results::FileFailure& f : result.failures) {
        if (f.contents)
            message(this,
                    QStringLiteral("A scores file was found but you have been refused permission to read its "
                                   "contents.  The file may currently be in use."),
                    QStringLiteral("Read Contents Error"));
        else
            message(this,
                    QStringLiteral(
                        "Unable to read a scores file.  The file may be currently in use or you may have "
                        "insufficent rights to read the file."),
                    QStringLiteral("Read Error"));
        UF::CheckFileLastErrorCode(f.item, f.code);
    }
    // Whose the names' files are, where that is not plain, and what stands at a
    // student's name that could not be read: made by the load, off the window's thread,
    // of what the teacher has not been told in this run.
    for (const QString& line : result.attentionLines)
        K.AttentionTold.insert(line);
    if (!result.attention.isEmpty())
        message(this, QStringLiteral("Some Names Need Your Attention."), QStringLiteral("Class Folder"),
                result.attention);
    // Only Loaded goes on past this switch. The other outcomes tell the user and return with
    // Grid's rows still empty.
    switch (result.status) {
    case Results::LoadStatus::FolderMissing:
        message(this,
                QStringLiteral(
                    "No Network Save Folder has been set for this computer or it may be disabled for you for "
                    "this session.  Access to results folders may be denied if you logged in incorrectly "
                    "when starting the software.  Please ask the network IT administrator to check that "
                    "the Network Save Folder has been established."),
                kNetworkSaveFolder);
        return;
    case Results::LoadStatus::FolderUnreadable:
        message(this,
                QStringLiteral(
                    "You don't have permission to read the directory currently used to save scores.  This "
                    "may occur in a school network environment.  Please inform the school's IT "
                    "administrator."),
                kNetworkSaveFolder);
        return;
    case Results::LoadStatus::NoMatch:
        message(this, kNoScoresInChapter, kSavedScores);
        return;
    case Results::LoadStatus::NoRecords:
        message(this, kNoScoresInChapter, kSavedScores);
        // With no request kept, a reload hands LoadScore an empty one, and it stops after clearing
        // the table.
        LastLoad.reset();
        return;
    case Results::LoadStatus::HomeNotAnswering:
        ChangePresentation1::TellHomeNotAnswering(this);
        return;
    case Results::LoadStatus::FolderNotAnswering:
        // Taken back before the message, so the user can choose the same chapter again and have
        // that count as a change.
        forgetChapterNotAnswered();
        if (readsClassFolder)
            tellClassFolderNotAnswering(this);
        else
            ChangePresentation1::TellHomeNotAnswering(this);
        return;
    case Results::LoadStatus::Loaded:
        break;
    }
    // Not fatal: the scores were read, so the table is still shown after the message.
    if (result.exerciseFolderUnreadable)
        message(this,
                QStringLiteral(
                    "Unable to read the results folder containing exercises.  You may have insufficent "
                    "rights to read the folder."),
                QStringLiteral("Read Error"));
    // Grid must be in place before showGrid, which puts it on show.
    Grid = result.grid;
    // A new table is in its own order: no column shows a sort.
    m_sortColumn = -1;
    History->horizontalHeader()->setSortIndicatorShown(false);
    showGrid();
    // Kept only now that the table stands, so that LastLoad describes what is on show.
    LastLoad = request;
    // Printing comes last because the printer service takes the history table as it stands;
    // without a service nothing is printed.
    if (print && Hooks().sendScoresToPrinter) Hooks().sendScoresToPrinter(this);
}
