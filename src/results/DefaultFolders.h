#pragma once
// Remembered folders: each kind of saved file (question sets, example sheets,
// worksheets, solutions, revision templates, and the network ones) opens its dialogs
// in the folder last used for it. The kind is named by sWhichFolder; a newly chosen
// folder is stored at once and in the kind's preference file kind + "Pref".
#include "fw_folderitem.h"

#include <QString>
#include <QStringList>

namespace ChangePresentation1 {

// Remembers `newFolder` for the kind in sWhichFolder when it is not the same folder as
// `oldFolder`. An empty `oldFolder` (the dialog opened without a remembered folder)
// counts as a different folder.
void UpdateDefaultFolder(const fw::FolderItem& oldFolder, const fw::FolderItem& newFolder);

} // namespace ChangePresentation1

namespace Results {
// The nine kinds that are remembered, in the order they are tried.
const QStringList& RememberedFolderKinds();
// The stored value of a folder: ML pair "GetSaveInfo" around the Base64 reference.
QString RememberedFolderValue(const fw::FolderItem& folder);
} // namespace Results
