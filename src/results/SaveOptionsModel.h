#pragma once
// The logic of the save options window: the network save folder, the choice between
// the standard and the network arrangement for students' results, the two settings
// files that keep them, and the class names list. The window binds its controls to
// this state; messages go to the window as sheets.
//
// Everything the window changes in the session while it is open (the network save
// folder and, through EstablishNetworkDir, the network folders and switches) is rolled
// back by Cancel or the close box; Save Changes writes the settings files and rebuilds
// the folders from them.
#include "fw_folderitem.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace Results {

// The network settings file's one line for a folder ("Nil" when none).
QString NetworkSettingsLine(const fw::FolderItem& root);
// The standard-save file's one line.
QString StandardSaveLine(bool standard);

class SaveOptionsModel {
  public:
    bool bSaveChangesNetworkInfo = false;
    bool bSaveChangesClassesInfo = false;
    fw::FolderItem TempNetworkRootDir;
    bool bSaveChangesStandardFolder = false;

    // Window state.
    QString EditDirSaveName = QStringLiteral("No Network Save Folder Selected");
    bool RadioStandard = true;
    bool PushSaveChangesEnabled = false;
    QStringList ListClassNames;
    int SelectedRow = -1;
    QString EditClassName;
    bool PushAddEnabled = false, PushRemoveEnabled = false, PushUpEnabled = false, PushDownEnabled = false;

    // The window's opening: radio buttons, the folder box (with the deleted-folder
    // warning when the folder is gone: a missing network save folder is never made
    // again here), the class list, and the snapshot Cancel rolls back to.
    void Open();
    static QString FolderInfoText();

    void PushSelectFolder_Action(QObject* window);
    void PushNoFolder_Action();
    // Either radio button chosen.
    void SetRadioStandard(bool standard);
    void CheckStudSaveFolder();
    void WarningNoNetDir();
    // Writes the changed settings files and rebuilds the folders. Returns true when
    // the window is to close (it stays open only after an unexpected failure).
    bool PushSaveChanges_Action(QObject* window);
    // Cancel and the close box: the session's network folder, network folders and
    // switches as they were when the window opened.
    void RollBack();

    // Class names.
    void ListClassNames_Open();
    void EditClassName_TextChange(const QString& text);
    void ListClassNames_Change(int row);
    void PushAdd_Action(QObject* window);
    void PushRemove_Action(QObject* window);
    void PushUp_Action();
    void PushDown_Action();
    void SwapRows(int offset, int row);

  private:
    struct Snapshot {
        fw::FolderItem root, results, files, scores, exer, misc;
        bool saveToNetwork = false, saveFilesToNetwork = false;
    } m_opened;
    bool writeSettingsFile(QObject* window, const QString& fileName, const QString& line);
    void updateListButtons();
};

} // namespace Results
