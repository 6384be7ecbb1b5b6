#pragma once
// Preference files: one small file per setting in the program preferences folder,
// holding one ML markup pair whose tag is the key, then a line end, written whole to a
// temporary file that replaces the old one. A missing preference gives its default
// silently; a damaged one (unreadable, too large, without the key's pair or with a value
// of the wrong type) gives its default with a message. One that cannot be written is
// reported and the new value still holds for the run.
#include "fw_folderitem.h"
#include "fw_variant.h"

#include <QString>

namespace ChangePresentation1 {

// Writes the preference file (replacing it); reports a failure through DispProbPrefSave.
// Returns true when the file was written.
bool SetPreference(const QString& key, const QString& fileName, const fw::Variant& value);
// The stored value read as `type` ("Boolean", "Double", anything else text), or the
// default when the file is missing or damaged (reported through DispProbPrefRead).
fw::Variant GetPreference(const QString& key, const QString& fileName, const fw::Variant& defaultValue,
                          const QString& type);
bool bGetPreference(const QString& key, const QString& fileName, bool defaultValue);
QString sGetPreference(const QString& key, const QString& fileName, const QString& defaultValue);
fw::Variant ExtractPref(const QString& type, const QString& text, const QString& key);
// A Boolean setting as the start reads it, from the preferences folder looked up once by
// the caller: its file opened once, with no look before the open (on a network home each
// is a round trip), its default when missing (the file then written with it, for the user
// to see and keep) or damaged (reported).
// With `missing`, a missing file is not written but told there (*missing set), for the
// caller to write the defaults of several at once (WriteDefaultsAtStart).
bool ReadSettingAtStart(const fw::FolderItem& folder, const QString& key, const QString& fileName,
                        bool defaultValue, bool* missing = nullptr);
// A Boolean setting's default to be left on disk.
struct SettingDefault {
    QString key;
    QString fileName;
    bool value = false;
};
// Writes those defaults into the preferences folder, each on a thread of its own, and
// returns once all are written (or failed, which is not reported: the defaults hold for the
// run, and the next start writes them again). On a network home a whole-file save is
// several round trips; side by side they cost about one file's.
void WriteDefaultsAtStart(const fw::FolderItem& folder, const QList<SettingDefault>& defaults);
// Writes the preference only when its file does not exist yet, without reporting a
// failure: the first start leaves the defaults on disk for the user to see and keep.
bool SetPreferenceIfMissing(const QString& key, const QString& fileName, const fw::Variant& value);
// The report of a preference that was not saved ("LastDate" is silent).
void DispProbPrefSave(const QString& key);
// The report of a damaged preference file ("LastDate" is silent).
void DispProbPrefRead(const QString& key, const QString& fileName);
// The label that names a key's setting in that report.
QString PreferenceLabel(const QString& key);
// The file of a key: key + "Pref", except "SmoothPref" and "PrinterSetupPref2".
QString PreferenceFileName(const QString& key);

} // namespace ChangePresentation1
