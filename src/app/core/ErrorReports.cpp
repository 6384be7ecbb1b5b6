/*
 * Turns file-system error codes into messages for the user. One table serves single files and
 * another the user preferences folder; a report builder looks the code up, joins the row's texts
 * with the path and returns a message, or nothing when the code has no row. The two Check routines
 * show that message, so a code outside the tables passes silently.
 */
#include "ErrorReports.h"

#include "Folders.h"
#include "fw_strings.h"

namespace UF {

namespace {

struct ReportRow {
    int code;
    const char* headline;
    const char* title;
    const char* explanation; // before the detail; empty for the invalid-name reports
};

// Codes must stay unique within a table, as the lookup stops at the first match.
const ReportRow kFileReports[] = {
    {fw::kAccessDenied, "Access Denied to a File.", "File Access",
     "You should have access to the file specified below by default.  Please notify the network "
     "administrator about this problem."},
    {fw::kDiskFull, "Out of Memory Save File Error", "Out of Memory",
     "Please notify the network administrator about the lack of storage space available."},
    {fw::kFileInUse, "File In Use.", "Unable to Use",
     "The application is trying to access a file that is currently being used by another user.  A teacher "
     "or student may have access to that file at the moment."},
    {fw::kInvalidName, "Invalid Name for File/Folder to be used.", "Invalid Name", ""},
};

// Each headline is followed by "User Preferences Folder.".
const ReportRow kFolderReports[] = {
    {fw::kAccessDenied, "Access Denied to the ", "Folder Access",
     "You should have access to this folder by default.  Please notify the network administrator about "
     "this problem."},
    {fw::kDiskFull, "Out of Memory Error in the ", "Out of Memory",
     "Please notify the network administrator about the lack of storage space available in this folder."},
    {fw::kFileInUse, "File In Use in the ", "File Access",
     "The application is trying to access a file that is currently being accessed by another user.  This "
     "error is never expected to occur unless the same login is used simultaneously by two or more users."},
    {fw::kInvalidName, "Invalid Name for File/Folder to be used in the ", "Invalid Name", ""},
};

// The result points into the static table, so it stays valid and must not be freed; null means the
// code has no row.
const ReportRow* findRow(const ReportRow* rows, std::size_t count, int code) {
    for (std::size_t k = 0; k < count; ++k)
        if (rows[k].code == code) return &rows[k];
    return nullptr;
}

} // namespace

// The two line ends set the path apart from the explanation as a paragraph of its own.
QString ErrorDetail(const QString& path) {
    return fw::kLineEnd + fw::kLineEnd + QStringLiteral("The problem occurred when dealing with:  ") + path;
}

std::optional<ChangePresentation1::Message> FileErrorReport(int code, const QString& displayPath) {
    const ReportRow* row = findRow(kFileReports, std::size(kFileReports), code);
    if (!row) return std::nullopt;
    return ChangePresentation1::Message{QString::fromUtf8(row->headline), QString::fromUtf8(row->title),
                                        QString::fromUtf8(row->explanation) + ErrorDetail(displayPath)};
}

// The table's headlines end in a space because the folder's name is joined on here: kDiskFull
// gives "Out of Memory Error in the User Preferences Folder."
std::optional<ChangePresentation1::Message> FolderErrorReport(int code, const QString& absolutePath) {
    const ReportRow* row = findRow(kFolderReports, std::size(kFolderReports), code);
    if (!row) return std::nullopt;
    return ChangePresentation1::Message{
        QString::fromUtf8(row->headline) + QStringLiteral("User Preferences Folder."),
        QString::fromUtf8(row->title), QString::fromUtf8(row->explanation) + ErrorDetail(absolutePath)};
}

// The caller supplies the code, so the item's own last error is not consulted; the path is shown
// in its display form.
void CheckFileLastErrorCode(const fw::FolderItem& item, int code) {
    const QString path = DisplayPath(item);
    if (auto m = FileErrorReport(code, path)) ChangePresentation1::ResComment(*m);
}

// Here the code comes from the item itself, so call this before another operation on the item can
// change it.
void CheckErrorSetUserDir(const fw::FolderItem& item) {
    if (auto m = FolderErrorReport(item.LastErrorCode(), item.Path())) ChangePresentation1::ResComment(*m);
}

} // namespace UF
