/*
 * Looks an error code up in a table of report texts, one table for files and one for folders, and
 * builds a message from the row found, with the path added to its explanation. A code without a
 * row gives no message, and the two Check routines then show nothing. The texts can be had without
 * showing them, since ResComment is called in the Check routines alone.
 */
#include "ErrorReports.h"

#include "Folders.h"
#include "ShellTables.h"
#include "fw_strings.h"

namespace UF {

namespace {

using ShellTables::ReportRow;

// The result points into the caller's table, or is null; with a code listed twice the first row
// wins.
const ReportRow* findRow(const ReportRow* rows, std::size_t count, int code) {
    for (std::size_t k = 0; k < count; ++k)
        if (rows[k].code == code) return &rows[k];
    return nullptr;
}

} // namespace

QString ErrorDetail(const QString& path) {
    return fw::kLineEnd + fw::kLineEnd + QStringLiteral("The problem occurred when dealing with:  ") + path;
}

std::optional<ChangePresentation1::Message> FileErrorReport(int code, const QString& displayPath) {
    const ReportRow* row = findRow(ShellTables::kFileReports, std::size(ShellTables::kFileReports), code);
    if (!row) return std::nullopt;
    return ChangePresentation1::Message{QString::fromUtf8(row->headline), QString::fromUtf8(row->title),
                                        QString::fromUtf8(row->explanation) + ErrorDetail(displayPath)};
}

std::optional<ChangePresentation1::Message> FolderErrorReport(int code, const QString& absolutePath) {
    const ReportRow* row = findRow(ShellTables::kFolderReports, std::size(ShellTables::kFolderReports), code);
    if (!row) return std::nullopt;
    // The row's headline is just the start of a sentence, which the folder's name completes.
    return ChangePresentation1::Message{
        QString::fromUtf8(row->headline) + QStringLiteral("User Preferences Folder."),
        QString::fromUtf8(row->title), QString::fromUtf8(row->explanation) + ErrorDetail(absolutePath)};
}

void CheckFileLastErrorCode(const fw::FolderItem& item, int code) {
    const QString path = DisplayPath(item);
    if (auto m = FileErrorReport(code, path)) ChangePresentation1::ResComment(*m);
}

// Reads the code from the item itself, whereas CheckFileLastErrorCode is handed one.
void CheckErrorSetUserDir(const fw::FolderItem& item) {
    if (auto m = FolderErrorReport(item.LastErrorCode(), item.Path())) ChangePresentation1::ResComment(*m);
}

} // namespace UF
