#pragma once
// The save options window ("Save Options"): the network save folder, the standard or
// network arrangement for students' results, and the (hidden) class names group. A
// non-modal document window with one instance; the logic lives in
// Results::SaveOptionsModel. Cancel and the close box roll back what the window
// changed in the session; Save Changes writes the settings files.
//
// Also here: the platform's file dialogs that the results storage asks through
// Results::FileDialogs, installed by the wiring.
#include "ResultsHooks.h"
#include "SaveOptionsModel.h"

#include <QDialog>
#include <QPair>
#include <QVector>
#include <optional>

class CrossPlatPushButtonFont;
class CrossPlatformPushButton;
class CrossPlatformStatic;
class CrossPlatformEditfield;
class CrossPlatformListbox;
class CrossRadioButton;
class QFrame;
class QLabel;
class QPlainTextEdit;

class SaveOptions : public QDialog {
    Q_OBJECT
  public:
    // The one window, created (and opened) when none exists; the caller shows it.
    static SaveOptions* Instance(QWidget* parent = nullptr);
    static SaveOptions* Current();

    explicit SaveOptions(QWidget* parent = nullptr);
    ~SaveOptions() override;

    CrossPlatPushButtonFont* PushSelectFolder = nullptr;
    CrossPlatPushButtonFont* PushNoFolder = nullptr;
    CrossPlatformEditfield* EditClassName = nullptr;
    CrossPlatformListbox* ListClassNames = nullptr;
    CrossPlatPushButtonFont* PushAdd = nullptr;
    CrossPlatPushButtonFont* PushRemove = nullptr;
    CrossPlatPushButtonFont* PushSaveChanges = nullptr;
    CrossPlatformPushButton* PushCancel = nullptr;
    CrossPlatformStatic* StaticFolderInfo = nullptr;
    QPlainTextEdit* EditDirSaveName = nullptr;
    CrossPlatformStatic* StaticText3 = nullptr;
    QFrame* Separator1 = nullptr;
    CrossPlatformStatic* CrossPlatformStatic1 = nullptr;
    CrossPlatformStatic* CrossPlatformStatic2 = nullptr;
    CrossPlatformStatic* CrossPlatformStatic3 = nullptr;
    CrossPlatPushButtonFont* PushUp = nullptr;
    CrossPlatPushButtonFont* PushDown = nullptr;
    CrossPlatformStatic* StaticStudentSaveScores = nullptr;
    CrossRadioButton* RadioStandard = nullptr;
    CrossRadioButton* RadioNonStandard = nullptr;

    void PushSelectFolder_Action();
    void PushNoFolder_Action();
    void PushSaveChanges_Action();
    void PushCancel_Action();
    void PushAdd_Action();
    void PushRemove_Action();
    void PushUp_Action();
    void PushDown_Action();

    const Results::SaveOptionsModel& Model() const { return m_model; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Escape presses Cancel.
    void reject() override;

  private:
    void buildControls();
    void Open();
    void sync();
    void syncList();
    // The information text takes the room above the folder buttons, in the standard size
    // when it fits there, otherwise smaller.
    void fitTexts();
    void _MenuWindowMinimise_Action();

    Results::SaveOptionsModel m_model;
    bool m_saved = false;
    // Controls held at their distance from the bottom edge.
    QVector<QPair<QWidget*, int>> m_bottomHeld;
    // The page of the controls, below the menu bar (0 high without one).
    QWidget* m_content = nullptr;
    int m_menuBarHeight = 0;
};

// QFileDialog behind Results::FileDialogs.
class ResultsFileDialogs : public Results::FileDialogs {
  public:
    fw::FolderItem ChooseSaveFile(const Results::SaveFileRequest& request) override;
    fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest& request) override;
    fw::FolderItem SelectFolder(const Results::SelectFolderRequest& request) override;
    // The folder a save or open dialog starts in for a requested folder (and the file the
    // save dialog is to name there): that folder or the nearest one above it, looked at
    // within the window's bound, else the home folder.
    static QString StartFolder(const fw::FolderItem& folder, const QString& fileName = QString());
    // The same, once the home folder has answered within the window's bound; nothing when
    // it has not, and the user is told over `window`. Qt's file window looks at the home on
    // the window's thread as it is made (its side bar names it), so none is made then.
    static std::optional<QString> OpeningFolder(const fw::FolderItem& folder, const QString& fileName,
                                                QObject* window);
};
