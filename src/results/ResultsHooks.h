#pragma once
// What the results storage needs from the layers above it, installed by the wiring:
// the question cycle's run of a reopened set, the question, analysis and contents
// windows, and the three file dialogs. The results library links none of them. Without
// an installed hook a call does nothing (a window is nullptr), and every dialog
// answers as if cancelled, so nothing is ever written to a place nobody chose.
#include "fw_folderitem.h"

#include <QObject>
#include <QString>
#include <functional>

namespace Results {

struct SaveFileRequest {
    fw::FolderItem initialFolder; // the folder the dialog opens in
    QString suggestedName;
    QString title;      // may be empty
    QString prompt;     // may be empty
    QString filterName; // "Year 7 Velquin data file"
    QString extension;  // ".vq7"
};

struct OpenFileRequest {
    fw::FolderItem initialFolder;
    QString prompt;
    QString filterName;
    QString extension;
    QString title;
};

struct SelectFolderRequest {
    QString actionCaption;
    QString prompt;
    QString title;
};

// The platform's modal file dialogs. Each returns the chosen item, or an empty item
// when the user cancelled.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual fw::FolderItem ChooseSaveFile(const SaveFileRequest& request) = 0;
    virtual fw::FolderItem ChooseOpenFile(const OpenFileRequest& request) = 0;
    virtual fw::FolderItem SelectFolder(const SelectFolderRequest& request) = 0;
};

// Installs the dialogs (not owned; nullptr restores the cancelling default). Returns the
// previous ones.
FileDialogs* SetFileDialogs(FileDialogs* dialogs);
FileDialogs& Dialogs();

struct Hooks {
    // AlgebraCompKestal.DefineRowsColumns, UF.SetCurr and ControlStructure.InitDrawArrays
    // before a reopened set runs.
    std::function<void()> defineRowsColumns;
    std::function<void()> initDrawArrays;
    // Shows the question window (created when missing).
    std::function<void()> showQuestionsWindow;
    // ControlStructure.CountQuestions2 then ControlStructure.ScoresAndResults: returns
    // when the set is over or left. May throw; the opener reports it.
    std::function<void()> runSavedSet;
    // ChangePresentation1.LeaveQuestionsWindow.
    std::function<void()> leaveQuestionsWindow;
    // The open analysis window Scores (nullptr when none is open: a question about a
    // set then stands on its own), whether it is visible, hiding it.
    std::function<QObject*()> scoresWindow;
    std::function<bool()> scoresWindowVisible;
    std::function<void()> hideScoresWindow;
    // The contents window TopicsScreen (created when missing).
    std::function<QObject*()> topicsWindow;
    // After a student's files were renamed: the analysis window's student, class and
    // level choices cleared, then the level "Student" chosen again.
    std::function<void()> resetAnalysisChoices;
    // Closes the progress window InformWindow that ChangePresentation1.InformWinMsg opened.
    std::function<void()> closeProgressWindow;
};

void SetHooks(const Hooks& hooks);
const Hooks& CurrentHooks();

// Convenience callers that do nothing without a hook.
void CallDefineRowsColumns();
void CallInitDrawArrays();
void CallShowQuestionsWindow();
void CallRunSavedSet();
void CallLeaveQuestionsWindow();
QObject* ScoresWindow();
bool ScoresWindowVisible();
void HideScoresWindow();
QObject* TopicsWindow();
void CallResetAnalysisChoices();
void CallCloseProgressWindow();

} // namespace Results
