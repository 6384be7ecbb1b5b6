#pragma once
// The preferences window's logic without widgets: the copies of the helper-program
// slots taken when the window opens, the slot edits (choose a program, clear), OK
// (apply the switches and store every changed setting) and Cancel (put the slots back),
// and the stored text of a slot. The window owns one PrefsModel while it is open.
#include "fw_folderitem.h"

#include <QString>
#include <array>

namespace PrefsWindowLogic {

inline constexpr int kSlots = 5;

// The five switches of the second page, as check boxes show them.
struct Switches {
    bool smoothText = false;
    bool saveScores = false;
    bool saveQandA = false;
    bool showOnFile = false;
    bool comma = false;
};

// The switches as the session holds them.
Switches SessionSwitches();

// The preference key of slot n (0 to 4): "LaunchProg1" to "LaunchProg5".
QString SlotKey(int n);
// The stored value of slot n as the session holds it: the empty text for an empty slot,
// else the "GetSaveInfo", "Hor", "Ver" and "IconIndex" pairs one after the other.
QString SlotValue(int n);
// A slot holds a program while its item is set and exists.
bool SlotFilled(int n);

class PrefsModel {
  public:
    // Copies the slots of the session (the window's Open).
    void Open();

    // Find Program with a chosen item: the slot takes it and its default picture.
    // False (nothing changed) for no item or a missing one.
    bool ChooseProgram(int n, const fw::FolderItem& program);
    // Clear: the slot is emptied, its offsets 0 and its picture its default one.
    void ClearSlot(int n);

    // Slot n differs from its copy taken at opening (a newly chosen item counts as a
    // change even when it names the same file).
    bool SlotChanged(int n) const;

    // OK: each switch that differs from the session is set and kept (its file written
    // behind the window, PreferenceWriter.h), in the order
    // smooth text, save scores, save questions and answers, show on file, comma (with
    // the thousands separator following the comma); then each changed slot is stored.
    // A failed write is reported by the preference files and OK goes on.
    void Apply(const Switches& checks);
    // Cancel: every slot goes back to its copy.
    void Cancel();

    const fw::FolderItem& TempLaunchFold(int n) const { return m_fold[size_t(n)]; }

  private:
    std::array<fw::FolderItem, kSlots> m_fold;
    std::array<int, kSlots> m_hor{};
    std::array<int, kSlots> m_ver{};
    std::array<int, kSlots> m_icon{};
    // The program of the slot was chosen again while the window was open.
    std::array<bool, kSlots> m_chosen{};
};

} // namespace PrefsWindowLogic
