#pragma once
// Turns the framework's error codes for access denied, out of memory or disk full,
// file in use and invalid name into the program's messages. The report texts are
// data (FileErrorReport, FolderErrorReport); the two UF routines show them.
#include "Messages.h"
#include "fw_folderitem.h"

#include <optional>

namespace UF {

// The closing detail of every report: an empty line, then the item's path.
QString ErrorDetail(const QString& path);
// The report of a file operation's code, or none for codes that are not reported.
std::optional<ChangePresentation1::Message> FileErrorReport(int code, const QString& displayPath);
// The report of a code met while the user results folders were made.
std::optional<ChangePresentation1::Message> FolderErrorReport(int code, const QString& absolutePath);

// Shows the file report of `code` for the item (the path in the folder-name form).
void CheckFileLastErrorCode(const fw::FolderItem& item, int code);
// Shows the folder report of the item's own last error code.
void CheckErrorSetUserDir(const fw::FolderItem& item);

} // namespace UF
