#pragma once
// The results folders of a session: the user's own folders in the program preferences
// folder and the shared folders under a school's network save folder, and the saving
// switches that follow from which of them can be made. These are the folder methods of
// the application object; App forwards to them. Every folder that cannot be had
// switches its kind of saving off and says so; the program always goes on.
#include "fw_folderitem.h"

#include <QString>

namespace AppFolders {

// The whole set-up, run each time the sign-in window opens.
void SetSaveFolders();
void RetrieveBStandardSave();
void SetUserDirectories();
void SetNetworkDirectories();
void CheckNetworkExists();
void EstablishNetworkDir(const fw::FolderItem& root);
void SetNonStandardSaveFolders();
void NoNetworkDir();
void UnableAccessRootNetworkDir(const QString& verb, const QString& gerund);
void ProbSaveScores();
void GenerateResults();

// The settings file names of the edition.
QString StandardSaveFileName();
QString NetworkSettingsFileName();
// "Year " + YrStr + " Velquin".
QString EditionFolderName();

} // namespace AppFolders
