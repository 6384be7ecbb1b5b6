#include "Startup.h"

#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "OutputModes.h"
#include "Preferences.h"
#include "UF_numbers.h"

#include <QFile>
#include <QSet>
#include <dirent.h>
#include <optional>

namespace AppStart {

namespace {

using ChangePresentation1::bGetPreference;
using ChangePresentation1::sGetPreference;

// The remembered saved-file folders, restored in this order.
fw::FolderItem AlgebraCompKestal::Properties::*const kRememberedFolders[] = {
    &AlgebraCompKestal::Properties::UserCustomExerDir, &AlgebraCompKestal::Properties::UserEgDir,
    &AlgebraCompKestal::Properties::UserWShDir,        &AlgebraCompKestal::Properties::UserSolDir,
    &AlgebraCompKestal::Properties::UserMiscDir,       &AlgebraCompKestal::Properties::NetworkEgDir,
    &AlgebraCompKestal::Properties::NetworkWShDir,     &AlgebraCompKestal::Properties::NetworkSolDir,
    &AlgebraCompKestal::Properties::NetworkMiscDir,
};
const char* const kRememberedFolderKeys[] = {"UserCustomExerDir", "UserEgDir",     "UserWShDir",
                                             "UserSolDir",        "UserMiscDir",   "NetworkEgDir",
                                             "NetworkWShDir",     "NetworkSolDir", "NetworkMiscDir"};

constexpr int kHelperSlots = 5;
// The icon offsets and indexes a helper slot can hold.
constexpr int kMaxIconOffset = 16;
constexpr int kLastIconIndex = 35;

// A Boolean setting read with its default, from the preferences folder looked up once;
// on a first start its file is written with that default (with `missing`, later, beside
// the others).
bool readSetting(const fw::FolderItem& prefs, const char* key, const char* file, bool defaultValue,
                 QList<ChangePresentation1::SettingDefault>* missing = nullptr) {
    bool notThere = false;
    const bool value =
        ChangePresentation1::ReadSettingAtStart(prefs, QString::fromLatin1(key), QString::fromLatin1(file),
                                                defaultValue, missing ? &notThere : nullptr);
    if (notThere) missing->append({QString::fromLatin1(key), QString::fromLatin1(file), defaultValue});
    return value;
}

// The names in the preferences folder, read in one listing, case-folded; none when it
// cannot be listed. A stored preference that is not among them has its default without
// a look-up of its own: on a network home every look-up, found or not, is a round trip.
std::optional<QSet<QString>> listedPreferences() {
    const fw::FolderItem prefs = UF::SetMacPrefDir();
    if (prefs.IsNull()) return std::nullopt;
    DIR* dir = ::opendir(QFile::encodeName(prefs.Path()).constData());
    if (!dir) return std::nullopt;
    QSet<QString> names;
    while (const dirent* entry = ::readdir(dir))
        names.insert(QFile::decodeName(entry->d_name).toCaseFolded());
    ::closedir(dir);
    return names;
}

using Listing = std::optional<QSet<QString>>;

// A stored text preference, empty by default, its file "KEYPref" unless named.
QString storedPreference(const Listing& listed, const QString& key, QString file = QString()) {
    if (file.isEmpty()) file = key + QStringLiteral("Pref");
    if (listed && !listed->contains(file.toCaseFolded())) return QString();
    return sGetPreference(key, file, QString());
}

// The Boolean settings after the smooth text, then the separator; the defaults of those
// not there are added to `missing`, or written at once without it.
void restoreSwitches(QList<ChangePresentation1::SettingDefault>* missing = nullptr) {
    auto& K = AlgebraCompKestal::P();
    const fw::FolderItem prefs = UF::SetMacPrefDir();
    K.bSaveScores = readSetting(prefs, "SaveScores", "SaveScoresPref", true, missing);
    K.bSaveQandA = readSetting(prefs, "SaveQandA", "SaveQandAPref", true, missing);
    K.bShowOnFile = readSetting(prefs, "ShowOnFile", "ShowOnFilePref", true, missing);
    K.bComma = readSetting(prefs, "Comma", "CommaPref", false, missing);
    ChangePresentation1::SetComma();
}

void restorePageSetup(const Listing& listed) {
    auto& K = AlgebraCompKestal::P();
    K.sPageSetup =
        storedPreference(listed, QStringLiteral("PrinterSetup2"), QStringLiteral("PrinterSetupPref2"));
    if (!K.sPageSetup.isEmpty()) K.sPageSetup = UF::DecWrapper(K.sPageSetup);
}

void restoreHelperSlots(const Listing& listed);
void restoreRememberedFolders(const Listing& listed);

void yieldToEventLoop() {
    UF::EventLoopTurn(UF::Turn::Now);
}

} // namespace

void RestoreSettings() {
    restoreSwitches();
    restorePageSetup(listedPreferences());
}

void RestoreHelperSlots() {
    restoreHelperSlots(listedPreferences());
}

void RestoreRememberedFolders() {
    restoreRememberedFolders(listedPreferences());
}

namespace {

void restoreHelperSlots(const Listing& listed) {
    auto& K = AlgebraCompKestal::P();
    for (int n = 1; n <= kHelperSlots; ++n) {
        const QString key = QStringLiteral("LaunchProg") + QString::number(n);
        const QString value = storedPreference(listed, key);
        if (!value.isEmpty()) {
            const QString info =
                UF::DecWrapper(ObjectsModule::MLExtractStr(value, QStringLiteral("GetSaveInfo")));
            K.LaunchFold(n - 1) = fw::FolderItem::FromSaveInfo(info);
            K.LaunchHor(n - 1) = ObjectsModule::MLExtractInt(value, QStringLiteral("Hor"));
            K.LaunchVer(n - 1) = ObjectsModule::MLExtractInt(value, QStringLiteral("Ver"));
            K.LaunchIconIndex(n - 1) = ObjectsModule::MLExtractInt(value, QStringLiteral("IconIndex"));
            // Values from the file are outside input: offsets beyond the icon's picture or
            // an icon index that names no picture give the slot's own picture, unshifted.
            const auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
            if (!inRange(K.LaunchHor(n - 1), -kMaxIconOffset, kMaxIconOffset) ||
                !inRange(K.LaunchVer(n - 1), -kMaxIconOffset, kMaxIconOffset) ||
                !inRange(K.LaunchIconIndex(n - 1), 0, kLastIconIndex)) {
                K.LaunchHor(n - 1) = 0;
                K.LaunchVer(n - 1) = 0;
                K.LaunchIconIndex(n - 1) = n - 1;
            }
        }
        yieldToEventLoop();
    }
    // Slot 1 falls back to the system calculator when its program is gone.
    if (K.LaunchFold(0).IsNull() || !K.LaunchFold(0).Exists()) {
        K.LaunchFold(0) = UF::FindSystemCalculator();
        if (!K.LaunchFold(0).IsNull() && K.LaunchFold(0).Exists()) {
            K.LaunchHor(0) = 0;
            K.LaunchVer(0) = 0;
            K.LaunchIconIndex(0) = 0;
        }
    }
}

void restoreRememberedFolders(const Listing& listed) {
    auto& K = AlgebraCompKestal::P();
    for (std::size_t k = 0; k < std::size(kRememberedFolders); ++k) {
        const QString key = QString::fromLatin1(kRememberedFolderKeys[k]);
        K.*kRememberedFolders[k] = UF::SetSaveFolderItem(storedPreference(listed, key));
    }
}

} // namespace

void RestoreSession() {
    auto& K = AlgebraCompKestal::P();
    K.StartRan = fw::Random::FromClock();
    if (MenuItem* item = MainMenuInteractiveQuestions()) item->SetChecked(true);
    ChangePresentation1::VerLicense();
    Edition::SetEditionFromVersion();
    MenuBar1& bar = MenuBar1::Shared();
    if (MenuItem* about = bar.Child(QStringLiteral("HelpAbout")))
        about->SetText(QStringLiteral("&About Velquin"));
    if (MenuItem* manual = bar.Child(QStringLiteral("HelpManual")))
        manual->SetText(QStringLiteral("Velquin &Help"));
    // A first start's defaults are written side by side once all five are read.
    QList<ChangePresentation1::SettingDefault> missing;
    K.bSmoothText = readSetting(UF::SetMacPrefDir(), "SmoothText", "SmoothPref", true, &missing);
    if (MenuItem* dash = HelpDash2()) bar.Remove(dash);
    restoreSwitches(&missing);
    ChangePresentation1::WriteDefaultsAtStart(UF::SetMacPrefDir(), missing);
    // The text preferences are read from one listing of the folder, made once the switches'
    // files are there: a file it does not name is not looked up.
    const Listing listed = listedPreferences();
    restorePageSetup(listed);
    restoreHelperSlots(listed);
    restoreRememberedFolders(listed);
    K.sCopyright = Edition::CopyrightLine(K.Version);
}

} // namespace AppStart
