#pragma once
// The teacher's window "Create Revision Material...": ranges of questions from the
// chapters' exercises in a list, a type, a name, a number, a chapter assignment and
// marks per question, previewed or created through the question cycle and saved or
// opened as revision template files. The rules without widgets are RevisionSelections
// and the file format RevisionTemplate; this window shows them and asks the questions.
// Its code is in three files: RevisionWindow.cpp (the behaviour), RevisionWindowControls.cpp
// (the controls as made and their anchors) and RevisionWindowTemplates.cpp (template files).
// While it is open the contents window is hidden. Closing it (Exit or the close box)
// with unsaved rows asks first, and it stays open when the save did not happen.
#include "RevisionSelections.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QRect>
#include <QVector>
#include <functional>

class CrossPlatformPushButton;
class CrossPlatPushButtonFont;
class CrossPlatformStatic;
class CrossPlatPopupMenu;
class CrossRadioButton;
class CrossPlatformEditfield;
class QFrame;
class QTableWidget;

class MiscQuestions : public QMainWindow {
    Q_OBJECT
  public:
    // The open window, or a new hidden one (opened: contents window hidden).
    static MiscQuestions* Instance();
    static MiscQuestions* Existing();
    // Makes the teacher password window open this window after the right password.
    static void InstallOpener();

    // The run of a built set through the question cycle; tests may replace it.
    struct Services {
        std::function<void()> runSet;
    };
    static Services& Hooks();

    // Controls, in the order they are made.
    CrossPlatformPushButton* PushOK = nullptr;
    CrossPlatformPushButton* PushCancel = nullptr;
    CrossPlatformStatic* StaticEndQues = nullptr;
    CrossPlatformStatic* StaticStartQues = nullptr;
    CrossPlatPopupMenu* PopStartQues = nullptr;
    CrossPlatPopupMenu* PopEndQues = nullptr;
    CrossPlatformStatic* StateCreate = nullptr;
    CrossRadioButton* RadioInteractive = nullptr;
    CrossRadioButton* RadioExample = nullptr;
    CrossRadioButton* RadioWorkAndSol = nullptr;
    CrossRadioButton* RadioTest = nullptr;
    QFrame* Separator1 = nullptr;
    CrossPlatformStatic* StaticChapter = nullptr;
    CrossPlatformStatic* StaticExer = nullptr;
    CrossPlatPopupMenu* PopupChapter = nullptr;
    CrossPlatPopupMenu* PopupExer = nullptr;
    CrossPlatPushButtonFont* PushAdd = nullptr;
    CrossPlatPushButtonFont* PushRemove = nullptr;
    QTableWidget* ListSelections = nullptr;
    CrossPlatformStatic* StaticHeading1 = nullptr;
    CrossPlatformEditfield* EditHeading1 = nullptr;
    CrossPlatPopupMenu* PopupAssign = nullptr;
    CrossPlatPushButtonFont* PushSaveTemp = nullptr;
    CrossPlatPushButtonFont* PushOpenTemp = nullptr;
    CrossPlatformStatic* StaticAssign = nullptr;
    CrossPlatPushButtonFont* PushMoveUp = nullptr;
    CrossPlatPushButtonFont* PushMoveDown = nullptr;
    CrossPlatPushButtonFont* PushClearAll = nullptr;
    CrossPlatformStatic* StaticTotal = nullptr;
    CrossPlatformStatic* StaticMarks = nullptr;
    CrossPlatPopupMenu* PopupMarks = nullptr;
    CrossPlatformStatic* StaticNumber = nullptr;
    CrossPlatPopupMenu* PopupAssNumber = nullptr;
    CrossPlatPushButtonFont* PushModify = nullptr;
    CrossPlatformStatic* StaticTotalMarks = nullptr;

    // Window properties.
    int ChapNum = 0;
    QString TempSetQues;
    bool bHasSavedTemplate = false;
    int iCurrAssignIndex = 0;
    int iChapAssignIndex = 0;
    qint64 iLastClickTicks = 0;
    bool bHasExportedTemplate = false;

    // Control handlers.
    void PushOK_Action();
    void PushCancel_Action();
    void PopStartQues_Change();
    void PopEndQues_Change();
    void RadioInteractive_Action();
    void RadioExample_Action();
    void RadioWorkAndSol_Action();
    void RadioTest_Action();
    void PopupChapter_Change();
    void PopupExer_Change();
    void PushAdd_Action();
    void PushRemove_Action();
    void ListSelections_CellClick(int row, int column);
    void ListSelections_Change();
    void EditHeading1_TextChange();
    void PopupAssign_Change();
    void PushSaveTemp_Action();
    void PushOpenTemp_Action();
    void PushMoveUp_Action();
    void PushMoveDown_Action();
    void PushClearAll_Action();
    void PopupAssNumber_Change();
    void PushModify_Action();

    // Operations of the window.
    void PosPushButtons();
    void LabelNoQues();
    void GetRadioBool();
    void QuestionsToExamples();
    void ExamplesToQuestions();
    bool bUserSelectionsOK();
    bool bGetNumberOfQuestions();
    void CheckEnablePushClearAll();
    void CheckEnableModify();
    void CheckButtonStates();
    void SwapRows(int offset, int row);
    void ClearMiscTemplate();
    void CheckAssignChapter();
    void CheckForUnsavedTemplateData(const QString& verb);
    void SaveMiscTemplate();
    // At the end of the session, or at the session manager's request to save, where
    // nothing can be asked or shown: unsaved rows are written as a new file to the folder
    // the save dialog opens on for the user folder (the Documents folder is made first
    // when the user has none yet, as the desktop makes it), under the name it suggests
    // (numbered when that is taken; nothing is ever replaced). A template without a
    // number or a name yet is kept under the first number and the name "Unsaved
    // Template", which the teacher sees on opening it. Returns the file written, or an
    // empty item when there was nothing to keep or it could not be kept.
    fw::FolderItem KeepUnsavedTemplate();
    void OpenMiscTemplate();
    void ExportMiscTemplate(const fw::FolderItem& folder);
    void ImportMiscTemplate(const fw::FolderItem& folder);
    // Open Template... where the user has no documents folder.
    void openWithoutDocumentsFolder(bool network);

    // The rows of the list, the selected row (-1 for none), and the selection as a
    // template.
    QVector<RevisionSelections::Row> Rows() const;
    int SelectedRow() const;
    RevisionTemplate::Template CurrentTemplate() const;
    QStringList AssignEntries() const;

    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 524;
    // The window keeps its design size: at the stated limit of 750 x 500 the last type
    // button would run past the window's right edge.
    static constexpr int kWidth = kDesignWidth;
    static constexpr int kHeight = kDesignHeight;

  protected:
    void closeEvent(class QCloseEvent* e) override;
    void keyPressEvent(class QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    MiscQuestions();
    void buildControls();
    void installMenuHandlers();
    void Open();
    // Moves and stretches the controls by their anchors for a change of size.
    void applyAnchors(const QSize& from, const QSize& to);
    void followSize();
    // Fits the captions again after the kind of material changed them. The shared
    // fitting runs only as the window opens (and as a control appears), not when a
    // caption of an open window gets a new text.
    void fitCaptions();
    void setRow(int row, const RevisionSelections::Row& cells);
    RevisionSelections::Row candidateRow() const;
    void showOverlap(int row);
    void applyTemplate(const RevisionTemplate::Template& t);
    void selectRow(int row);
    // Asks about unsaved rows before the window goes; false keeps it open.
    bool mayClose(const QString& verb);
    qint64 ticks() const;
    // The columns of the list; the question code's is hidden.
    static constexpr int kColumns = 6;
    static constexpr int kCodeColumn = 4;
    // Items of a pop-up, none chosen, without running its change handling.
    static void fillQuietly(class QComboBox* popup, const QStringList& rows, int chosen);
    static QStringList numbers(int from, int to);

    struct Anchor {
        QWidget* control;
        bool left, top, right, bottom;
    };
    QVector<Anchor> m_anchors;
    QWidget* m_content = nullptr;
    QSize m_laidOutSize;
    QElapsedTimer m_clock;
    bool m_closingChecked = false;
};
