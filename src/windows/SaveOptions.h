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
#include <QFileDialog>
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

// The window of every save under a chosen name (Save As..., Print to File): Qt's file
// window, which asks nothing itself about a name that is taken, as Qt's own question looks
// through a link at the name to the file it names. Once a name is chosen, what stands at
// it is looked at without following a link there, as the save will find it, within the
// window's bound (the folder may lie on a share that has stopped answering; one that does
// not answer is told so, and the window stays). A link or another account's file in a
// folder others may write, or something that is not a file, is told as what it is at
// once: the save would refuse it. A file of the user's (or one a link of hers names in a
// folder of her own) is replaced only once she says so. Until then the window stays up.
class SaveFileDialog final : public QFileDialog {
  public:
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                   const QString& filter = QString());
    void accept() override;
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
    // Where a file window opens, and whether the home answered: looked at together, the
    // home and the requested folder, within the window's bound. Where the home has not
    // answered, the window opens in the requested folder where that answered, else in the
    // computer's top folder (the user is told as it opens).
    struct Opening {
        QString folder;
        bool homeAnswered = false;
    };
    static Opening OpeningFolder(const fw::FolderItem& folder, const QString& fileName);
    // The PDF file a print goes to, chosen in a save window over `served` that opens at the
    // file `named` (or in the home): the item chosen, or an empty item.
    static fw::FolderItem ChoosePdfFile(const QString& named, QWidget* served);
    // The file windows, made once, at the start, while the home answers: each is kept for
    // the run and shown again at each use (Qt's file window looks at the home as it is
    // made). Where the start did not make them, a use makes them once the home answered.
    static void MakeWindows();
};
