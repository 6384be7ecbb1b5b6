#include "ShellTables.h"

#include "fw_paths.h"

namespace ShellTables {

const MenuRow kMenuTree[33] = {
    {nullptr, "MainMenu", "&File", "", MenuItemKind::Plain},
    {"MainMenu", "MainMenuOpen", "&Open...", "Cmd+O", MenuItemKind::Plain},
    {"MainMenu", "MainMenuSave", "Save &As...", "Cmd+SHIFTS", MenuItemKind::Plain},
    {"MainMenu", "MainMenuImport", "&Import Exercises...", "", MenuItemKind::Plain},
    {"MainMenu", "MainMenuDash1", "-", "", MenuItemKind::Separator},
    {"MainMenu", "MainMenuPrint", "&Print...", "Cmd+P", MenuItemKind::Plain},
    {"MainMenu", "MainMenuPageSetup", "Pa&ge Setup...", "Cmd+SHIFTP", MenuItemKind::Plain},
    {"MainMenu", "MainMenuDash2", "-", "", MenuItemKind::Separator},
    {"MainMenu", "MainMenuInteractiveQuestions", "Interactive &Questions", "Cmd+I", MenuItemKind::Plain},
    {"MainMenu", "MainMenuExamplesSheet", "&Example Sheet", "Cmd+E", MenuItemKind::Plain},
    {"MainMenu", "MainMenuWorksheetsandSolutions", "Worksheet && &Solutions", "Cmd+W", MenuItemKind::Plain},
    {"MainMenu", "MainMenuDash3", "-", "", MenuItemKind::Separator},
    {"MainMenu", "MainMenuMisc", "Create &Revision Material...", "Cmd+C", MenuItemKind::Plain},
    {"MainMenu", "MainMenuDash4", "-", "", MenuItemKind::Separator},
    {"MainMenu", "FileQuit", "E&xit", "Cmd+Q", MenuItemKind::Quit},
    {nullptr, "EditMenu", "&Edit", "", MenuItemKind::Plain},
    {"EditMenu", "EditPrefsMenu", "&Preferences...", "", MenuItemKind::Plain},
    {"EditMenu", "EditEquation", "E&quation...", "Cmd+Control+E", MenuItemKind::Plain},
    {nullptr, "ScoresMenu", "&Results", "", MenuItemKind::Plain},
    {"ScoresMenu", "ScoresViewScores", "&View Scores...", "Cmd+U", MenuItemKind::Plain},
    {"ScoresMenu", "ScoresDashBeforeAnalysis", "-", "", MenuItemKind::Separator},
    {"ScoresMenu", "ScoresTeacherAccess", "&Teacher Analysis...", "Cmd+T", MenuItemKind::Plain},
    {nullptr, "MenuWindow", "&Window", "", MenuItemKind::Plain},
    {"MenuWindow", "MenuWindowMinimise", "&Minimise", "Cmd+M", MenuItemKind::Plain},
    {"MenuWindow", "MenuWindowZoom", "&Zoom", "", MenuItemKind::Plain},
    {nullptr, "Help", "&Help", "", MenuItemKind::Plain},
    {"Help", "HelpManual", "Velquin &Help", "Cmd+?", MenuItemKind::Plain},
    {"Help", "HelpStudyGuide", "&Study Guide", "", MenuItemKind::Plain},
    {"Help", "HelpPrefsMenu", "&Preferences...", "Cmd+,", MenuItemKind::Preferences},
    {"Help", "HelpDash1", "-", "", MenuItemKind::Separator},
    {"Help", "HelpAbout", "&About Velquin", "", MenuItemKind::ApplicationMenu},
    {"Help", "HelpDash2", "-", "", MenuItemKind::Separator},
    {"Help", "HelpHome", "&Visit velquin.example.org", "", MenuItemKind::Plain},
};

const char* const kCheckMarkItems[3] = {"MainMenuInteractiveQuestions", "MainMenuExamplesSheet",
                                        "MainMenuWorksheetsandSolutions"};

const FileTypeRow kFileTypes[8] = {
    {"text", "txt", "TEXT", "R*ch"},
    {"Year 7 Velquin data file", "vq7", "TEXT", "VQX7"},
    {"CSV (comma delimited)", "csv", "TEXT", "****"},
    {"Year 8 Velquin data file", "vq8", "TEXT", "VQX8"},
    {"Year 9 Velquin data file", "vq9", "TEXT", "VQX9"},
    {"Year 10 Velquin data file", "vq0", "TEXT", "VQX0"},
    {"special/any", "", "????", "????"},
    {"MacHelpAlias", "", "????", "????"},
};

const ReportRow kFileReports[5] = {
    {fw::kAccessDenied, "Access Denied to a File.", "File Access",
     "You should have access to the file specified below by default.  Please notify the network "
     "administrator about this problem."},
    {fw::kDiskFull, "Out of Memory Save File Error", "Out of Memory",
     "Please notify the network administrator about the lack of storage space available."},
    {fw::kFileInUse, "File In Use.", "Unable to Use",
     "The application is trying to access a file that is currently being used by another user.  A teacher "
     "or student may have access to that file at the moment."},
    {fw::kInvalidName, "Invalid Name for File/Folder to be used.", "Invalid Name", ""},
    {fw::kIOError, "Disk Error with a File.", "Disk Error",
     "The disk reported an error while the file specified below was being read or written.  Please notify "
     "the network administrator about this problem."},
};

const ReportRow kFolderReports[5] = {
    {fw::kAccessDenied, "Access Denied to the ", "Folder Access",
     "You should have access to this folder by default.  Please notify the network administrator about "
     "this problem."},
    {fw::kDiskFull, "Out of Memory Error in the ", "Out of Memory",
     "Please notify the network administrator about the lack of storage space available in this folder."},
    {fw::kFileInUse, "File In Use in the ", "File Access",
     "The application is trying to access a file that is currently being accessed by another user.  This "
     "error is never expected to occur unless the same login is used simultaneously by two or more users."},
    {fw::kInvalidName, "Invalid Name for File/Folder to be used in the ", "Invalid Name", ""},
    {fw::kIOError, "Disk Error in the ", "Disk Error",
     "The disk reported an error while this folder was being used.  Please notify the network "
     "administrator about this problem."},
};

} // namespace ShellTables
