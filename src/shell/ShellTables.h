#pragma once
// The shell's fixed tables, kept as data: the menu tree, the file types and the texts
// of the file and folder error reports.
#include "MenuModel.h"

#include <cstddef>

namespace ShellTables {

struct MenuRow {
    const char* menu; // the top-level menu the item belongs to; nullptr for a top-level menu
    const char* name;
    const char* text;
    const char* shortcut;
    MenuItemKind kind;
};
// The whole tree, top-level menus in order, each followed by its items in order.
extern const MenuRow kMenuTree[33];
// The items that carry a check mark (the output modes).
extern const char* const kCheckMarkItems[3];

struct FileTypeRow {
    const char* name;
    const char* extensions;
    const char* macType;
    const char* macCreator;
};
extern const FileTypeRow kFileTypes[8];

struct ReportRow {
    int code;
    const char* headline;
    const char* title;
    const char* explanation; // before the detail; empty for the invalid-name reports
};
extern const ReportRow kFileReports[5];
// Each headline is followed by "User Preferences Folder.".
extern const ReportRow kFolderReports[5];

} // namespace ShellTables
