/*
 * Edits the helper-program slots in the session itself and keeps copies to detect or undo those
 * edits. Open has to run first, since SlotChanged compares with its copies and Cancel writes them
 * back. ChooseProgram and ClearSlot act on the session at once, so for slots Apply only stores
 * what differs, while the switches reach the session in Apply alone. Apply does not renew the
 * copies; another round of edits needs Open again.
 */
#include "PrefsModel.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"
#include "OutputModes.h"
#include "PreferenceWriter.h"
#include "Preferences.h"
#include "UF_numbers.h"

namespace PrefsWindowLogic {

namespace {

// Ubound is the last index, so a slot is valid only when all four session arrays reach it. The
// kSlots bound keeps n inside the model's own arrays as well.
bool validSlot(int n) {
    const auto& K = AlgebraCompKestal::P();
    return n >= 0 && n < kSlots && n <= K.LaunchFold.Ubound() && n <= K.LaunchHor.Ubound() &&
           n <= K.LaunchVer.Ubound() && n <= K.LaunchIconIndex.Ubound();
}

void yieldToEventLoop() {
    UF::EventLoopTurn(UF::Turn::Now);
}

// Pointers to members tie a check box's field to its session property, key and file name, so
// SessionSwitches and Apply share one table. A new switch needs a field in Switches and a row
// below.
struct SwitchRow {
    bool Switches::*check;
    bool AlgebraCompKestal::Properties::*property;
    const char* key;
    const char* fileName;
};

// In the order OK applies them.
const SwitchRow kSwitches[] = {
    {&Switches::smoothText, &AlgebraCompKestal::Properties::bSmoothText, "SmoothText", "SmoothPref"},
    {&Switches::saveScores, &AlgebraCompKestal::Properties::bSaveScores, "SaveScores", "SaveScoresPref"},
    {&Switches::saveQandA, &AlgebraCompKestal::Properties::bSaveQandA, "SaveQandA", "SaveQandAPref"},
    {&Switches::showOnFile, &AlgebraCompKestal::Properties::bShowOnFile, "ShowOnFile", "ShowOnFilePref"},
    {&Switches::comma, &AlgebraCompKestal::Properties::bComma, "Comma", "CommaPref"},
};

} // namespace

Switches SessionSwitches() {
    const auto& K = AlgebraCompKestal::P();
    Switches s;
    for (const SwitchRow& row : kSwitches)
        s.*row.check = K.*row.property;
    return s;
}

QString SlotKey(int n) {
    return QStringLiteral("LaunchProg") + QString::number(n + 1);
}

QString SlotValue(int n) {
    if (!validSlot(n)) return {};
    const auto& K = AlgebraCompKestal::P();
    const fw::FolderItem& program = K.LaunchFold(n);
    // Offsets and picture are left out for an empty slot, so Apply stores a cleared slot as the
    // empty text.
    if (program.IsNull()) return {};
    return ObjectsModule::MLInp(QStringLiteral("GetSaveInfo"),
                                fw::Variant(UF::EncWrapper(program.GetSaveInfo()))) +
           ObjectsModule::MLInp(QStringLiteral("Hor"), fw::Variant(K.LaunchHor(n))) +
           ObjectsModule::MLInp(QStringLiteral("Ver"), fw::Variant(K.LaunchVer(n))) +
           ObjectsModule::MLInp(QStringLiteral("IconIndex"), fw::Variant(K.LaunchIconIndex(n)));
}

bool SlotFilled(int n) {
    if (!validSlot(n)) return false;
    const fw::FolderItem& program = AlgebraCompKestal::P().LaunchFold(n);
    return !program.IsNull() && program.Exists();
}

void PrefsModel::Open() {
    const auto& K = AlgebraCompKestal::P();
    for (int n = 0; n < kSlots; ++n) {
        if (!validSlot(n)) continue;
        m_fold[size_t(n)] = K.LaunchFold(n);
        m_hor[size_t(n)] = K.LaunchHor(n);
        m_ver[size_t(n)] = K.LaunchVer(n);
        m_icon[size_t(n)] = K.LaunchIconIndex(n);
        m_chosen[size_t(n)] = false;
    }
}

bool PrefsModel::ChooseProgram(int n, const fw::FolderItem& program) {
    if (!validSlot(n) || program.IsNull() || !program.Exists()) return false;
    auto& K = AlgebraCompKestal::P();
    K.LaunchFold(n) = program;
    // Slot n's default picture has index n. The offsets stay as they were, unlike in ClearSlot.
    K.LaunchIconIndex(n) = n;
    m_chosen[size_t(n)] = true;
    return true;
}

void PrefsModel::ClearSlot(int n) {
    if (!validSlot(n)) return;
    auto& K = AlgebraCompKestal::P();
    K.LaunchFold(n) = fw::FolderItem();
    K.LaunchHor(n) = 0;
    K.LaunchVer(n) = 0;
    K.LaunchIconIndex(n) = n;
    // Dropping the mark lets a slot that was empty at opening, then filled and cleared again,
    // count as unchanged if its offsets were 0 and its picture n.
    m_chosen[size_t(n)] = false;
}

bool PrefsModel::SlotChanged(int n) const {
    if (!validSlot(n)) return false;
    const auto& K = AlgebraCompKestal::P();
    const size_t i = size_t(n);
    const fw::FolderItem& now = K.LaunchFold(n);
    if (m_chosen[i] || now.IsNull() != m_fold[i].IsNull() || now.Path() != m_fold[i].Path()) return true;
    // Offsets and picture are compared too, because they can differ while the program is the same.
    return K.LaunchHor(n) != m_hor[i] || K.LaunchVer(n) != m_ver[i] || K.LaunchIconIndex(n) != m_icon[i];
}

void PrefsModel::Apply(const Switches& checks) {
    auto& K = AlgebraCompKestal::P();
    for (const SwitchRow& row : kSwitches) {
        const bool value = checks.*row.check;
        // An unchanged switch is skipped, so nothing is written for it.
        if (value == K.*row.property) continue;
        K.*row.property = value;
        // Called after the assignment, so bComma already holds its new value when the thousands
        // separator is set.
        if (row.property == &AlgebraCompKestal::Properties::bComma) ChangePresentation1::SetComma();
        ChangePresentation1::KeepPreference(QString::fromLatin1(row.key), QString::fromLatin1(row.fileName),
                                            fw::Variant(value));
    }
    for (int n = 0; n < kSlots; ++n) {
        if (SlotChanged(n)) {
            const QString key = SlotKey(n);
            ChangePresentation1::KeepPreference(key, ChangePresentation1::PreferenceFileName(key),
                                                fw::Variant(SlotValue(n)));
        }
        // Other code may run between two slots during this turn; SlotChanged and SlotValue read
        // the session afresh for each slot.
        yieldToEventLoop();
    }
}

// The switches need no undoing here, as they change only in Apply. Clearing m_chosen makes each
// restored slot count as unchanged again.
void PrefsModel::Cancel() {
    auto& K = AlgebraCompKestal::P();
    for (int n = 0; n < kSlots; ++n) {
        if (!validSlot(n)) continue;
        K.LaunchFold(n) = m_fold[size_t(n)];
        K.LaunchHor(n) = m_hor[size_t(n)];
        K.LaunchVer(n) = m_ver[size_t(n)];
        K.LaunchIconIndex(n) = m_icon[size_t(n)];
        m_chosen[size_t(n)] = false;
        yieldToEventLoop();
    }
}

} // namespace PrefsWindowLogic
