#pragma once
// Preference files: one small file per setting in the program preferences folder,
// holding one ML markup pair whose tag is the key, then a line end, written whole to a
// temporary file that replaces the old one. A missing preference gives its default
// silently; a damaged one (unreadable, too large, without the key's pair or with a value
// of the wrong type) gives its default with a message. One that cannot be written is
// reported and the new value still holds for the run.
#include "fw_folderitem.h"
#include "fw_variant.h"

#include <QSet>
#include <QString>
#include <optional>

namespace ChangePresentation1 {

// Writes the preference file (replacing it); reports a failure through DispProbPrefSave.
// Returns true when the file was written. What the window changes is kept behind it
// instead (KeepPreference, PreferenceWriter.h).
bool SetPreference(const QString& key, const QString& fileName, const fw::Variant& value);
// The one line a preference file holds for the value.
QString PreferenceLine(const QString& key, const fw::Variant& value);
// Writes that line as the whole file in the folder (replacing it), without reporting.
bool WritePreferenceLine(const fw::FolderItem& folder, const QString& fileName, const QString& line);
// The stored value read as `type` ("Boolean", "Double", anything else text), or the
// default when the file is missing or damaged (reported through DispProbPrefRead).
fw::Variant GetPreference(const QString& key, const QString& fileName, const fw::Variant& defaultValue,
                          const QString& type);
bool bGetPreference(const QString& key, const QString& fileName, bool defaultValue);
QString sGetPreference(const QString& key, const QString& fileName, const QString& defaultValue);
fw::Variant ExtractPref(const QString& type, const QString& text, const QString& key);
// The preferences folder as the start reads it: opened once (its path looked up once) and
// listed once through that descriptor; the files the listing names are then opened by name
// in it, and a file it does not name is not looked up. On a network home every name looked
// up, found or not, is a round trip, and a path is looked up afresh from the top of the
// home once what the computer saw of it is old.
class PreferencesAtStart {
  public:
    explicit PreferencesAtStart(const fw::FolderItem& folder);
    ~PreferencesAtStart();
    PreferencesAtStart(const PreferencesAtStart&) = delete;
    PreferencesAtStart& operator=(const PreferencesAtStart&) = delete;
    const fw::FolderItem& Folder() const { return m_folder; }
    // The listing names the file (in letters of any case), or the folder could not be listed.
    bool MayHold(const QString& fileName) const;
    // As fw::ReadWholeFile, the file in the folder; kNotFound, without a look-up, for a file
    // the listing does not name.
    int Read(const QString& fileName, qint64 maxBytes, QByteArray* bytes) const;

  private:
    fw::FolderItem m_folder;
    int m_fd = -1;
    std::optional<QSet<QString>> m_names; // case-folded
};
// A Boolean setting as the start reads it from that folder: its file opened once, with no
// look before the open, its default when missing or damaged (reported). Nothing is written.
bool ReadSettingAtStart(const PreferencesAtStart& folder, const QString& key, const QString& fileName,
                        bool defaultValue);
// A text preference as the start reads it from that folder, as sGetPreference reads it:
// empty when missing, or damaged (reported).
QString ReadTextAtStart(const PreferencesAtStart& folder, const QString& key, const QString& fileName);
// The report of a preference that was not saved ("LastDate" is silent).
void DispProbPrefSave(const QString& key);
// The report of a damaged preference file ("LastDate" is silent).
void DispProbPrefRead(const QString& key, const QString& fileName);
// The label that names a key's setting in that report.
QString PreferenceLabel(const QString& key);
// The file of a key: key + "Pref", except "SmoothPref" and "PrinterSetupPref2".
QString PreferenceFileName(const QString& key);

} // namespace ChangePresentation1
