#pragma once
// The results folders of a session: the user's own folders in the program preferences
// folder and the shared folders under a school's network save folder, and the saving
// switches that follow from which of them can be made. These are the folder methods of
// the application object; App forwards to them. Every folder that cannot be had
// switches its kind of saving off and says so; the program always goes on.
#include "fw_folderitem.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace AppFolders {

// The whole set-up, waiting on the class folder (the save options, tests).
void SetSaveFolders();

// The same set-up as the sign-in window opens, never waiting on the class folder: `Begin`
// sets the folders on this computer at once and looks at the class folder and its own
// folders on a thread of its own; `Finish` (on the window's thread, once) sets the network
// folders and the switches from what it answered and tells what it found, or, once it has
// said nothing for the bound of a look, counts it as a network that is down for the
// session. Until then nothing is saved on the share.
class ClassFolderLook {
  public:
    ClassFolderLook() = default;
    static ClassFolderLook Begin();
    // Begun, and not finished yet.
    bool Pending() const;
    // Its answer is there, or it has said nothing for the bound: Finish does not wait.
    bool Over() const;
    // Waits for it until it is over or `until`, showing nothing (no window is up yet).
    void AwaitUntil(std::chrono::steady_clock::time_point until) const;
    // Sets the folders and switches; a look still going on is first waited for until it has
    // said nothing for the bound, `longWait` and `turn` called as Results::AnswerWhileGoingOn
    // calls them. Once; nothing after that.
    void Finish(const std::function<void(bool waiting)>& longWait = {},
                const std::function<void()>& turn = {},
                std::chrono::milliseconds quiet = std::chrono::milliseconds::zero());

  private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Whether this user keeps the run's class folder (root, or the class folder's owner), as
// the last look at it that answered found: such a user sees every name in it.
bool KeepsClassFolder();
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
