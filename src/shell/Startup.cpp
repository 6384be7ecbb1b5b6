#include "Startup.h"

#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "OutputModes.h"
#include "Preferences.h"
#include "UF_numbers.h"

namespace AppStart {

namespace {

using ChangePresentation1::PreferencesAtStart;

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

// A Boolean setting read with its default from the preferences folder as the start opened
// it. Nothing is written: a setting's file is written when the user changes it.
bool readSetting(const PreferencesAtStart& prefs, const char* key, const char* file, bool defaultValue) {
    return ChangePresentation1::ReadSettingAtStart(prefs, QString::fromLatin1(key), QString::fromLatin1(file),
                                                   defaultValue);
}

// A stored text preference, empty by default, its file "KEYPref" unless named. A file the
// folder's listing does not name is not looked up: on a network home every look-up, found
// or not, is a round trip.
QString storedPreference(const PreferencesAtStart& prefs, const QString& key, QString file = QString()) {
    if (file.isEmpty()) file = key + QStringLiteral("Pref");
    return ChangePresentation1::ReadTextAtStart(prefs, key, file);
}

// The Boolean settings after the smooth text, then the separator.
void restoreSwitches(const PreferencesAtStart& prefs) {
    auto& K = AlgebraCompKestal::P();
    K.bSaveScores = readSetting(prefs, "SaveScores", "SaveScoresPref", true);
    K.bSaveQandA = readSetting(prefs, "SaveQandA", "SaveQandAPref", true);
    K.bShowOnFile = readSetting(prefs, "ShowOnFile", "ShowOnFilePref", true);
    K.bComma = readSetting(prefs, "Comma", "CommaPref", false);
    ChangePresentation1::SetComma();
}

void restorePageSetup(const PreferencesAtStart& prefs) {
    auto& K = AlgebraCompKestal::P();
    K.sPageSetup =
        storedPreference(prefs, QStringLiteral("PrinterSetup2"), QStringLiteral("PrinterSetupPref2"));
    if (!K.sPageSetup.isEmpty()) K.sPageSetup = UF::DecWrapper(K.sPageSetup);
}

void restoreHelperSlots(const PreferencesAtStart& prefs);
void restoreRememberedFolders(const PreferencesAtStart& prefs);

void yieldToEventLoop() {
    UF::EventLoopTurn(UF::Turn::Now);
}

} // namespace

void RestoreSettings() {
    const PreferencesAtStart prefs(UF::SetMacPrefDir());
    restoreSwitches(prefs);
    restorePageSetup(prefs);
}

void RestoreHelperSlots() {
    restoreHelperSlots(PreferencesAtStart(UF::SetMacPrefDir()));
}

void RestoreRememberedFolders() {
    restoreRememberedFolders(PreferencesAtStart(UF::SetMacPrefDir()));
}

namespace {

void restoreHelperSlots(const PreferencesAtStart& prefs) {
    auto& K = AlgebraCompKestal::P();
    for (int n = 1; n <= kHelperSlots; ++n) {
        const QString key = QStringLiteral("LaunchProg") + QString::number(n);
        const QString value = storedPreference(prefs, key);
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

void restoreRememberedFolders(const PreferencesAtStart& prefs) {
    auto& K = AlgebraCompKestal::P();
    for (std::size_t k = 0; k < std::size(kRememberedFolders); ++k) {
        const QString key = QString::fromLatin1(kRememberedFolderKeys[k]);
        K.*kRememberedFolders[k] = UF::SetSaveFolderItem(storedPreference(prefs, key));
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
    // The preferences folder is looked up (made on a first start), opened and listed once;
    // every preference is read from it, a file the listing does not name (a setting the user
    // never changed) without a look-up.
    const PreferencesAtStart prefs(UF::SetMacPrefDir());
    K.bSmoothText = readSetting(prefs, "SmoothText", "SmoothPref", true);
    if (MenuItem* dash = HelpDash2()) bar.Remove(dash);
    restoreSwitches(prefs);
    restorePageSetup(prefs);
    restoreHelperSlots(prefs);
    restoreRememberedFolders(prefs);
    K.sCopyright = Edition::CopyrightLine(K.Version);
}

} // namespace AppStart
