#include "Folders.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"
#include "fw_strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace UF {

namespace {

// First character upper-cased, the rest as typed.
QString capitaliseFirst(const QString& s) {
    if (s.isEmpty()) return s;
    return fw::Uppercase(fw::Left(s, 1)) + fw::Mid(s, 2);
}

QString& executableOverride() {
    static QString path;
    return path;
}

// A folder deeper than this is treated as unreachable; stops a walk that never ends.
constexpr int kMaxFolderDepth = 512;

// Programs tried, in order, for the system calculator.
constexpr const char* kCalculatorPrograms[] = {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk",
                                               "xcalc"};

} // namespace

QString RenameStudFileName(const QString& firstName, const QString& surname) {
    return capitaliseFirst(TypedName(surname)) + QStringLiteral("_") + capitaliseFirst(TypedName(firstName));
}

QString TypedName(const QString& text) {
    // One spelling per name: an accent typed as a combining mark is the same letter as
    // the precomposed one.
    return fw::Trim(text).normalized(QString::NormalizationForm_C);
}

QString SetStudFileName() {
    const auto& K = AlgebraCompKestal::P();
    return RenameStudFileName(K.FirstNameStr, K.LastNameStr);
}

QString SetStudFirstLastName(const QString& name) {
    const int p = fw::InStr(name, QStringLiteral("_"));
    return fw::Mid(name, p + 1) + QStringLiteral(" ") + fw::Left(name, p > 0 ? p - 1 : 0);
}

QString SetStudLastFirstName(const QString& name) {
    return fw::Replace(name, QStringLiteral("_"), QStringLiteral(", "));
}

namespace {

bool isMark(char32_t u) {
    const QChar::Category c = QChar::category(u);
    return c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining || c == QChar::Mark_Enclosing;
}

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
// The combining class of a virama (halant, pulli, coeng), which kills a consonant's vowel.
constexpr int kViramaClass = 9;

bool isJoiner(char32_t u) {
    return u == kZeroWidthNonJoiner || u == kZeroWidthJoiner;
}

bool isNameSeparator(char32_t u) {
    return u == U' ' || u == U'-' || u == U'\'';
}

// The scripts that join or stack their letters, in which a zero-width joiner or non-joiner
// inside a word changes how it is written (a half form, a conjunct broken, a letter not
// joined to the next). Anywhere else a joiner shows nothing and would only make two
// names that look alike.
bool shapesWithJoiners(QChar::Script script) {
    switch (script) {
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Nko:
    case QChar::Script_Mongolian:
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsCheckedNameText(const QString& text) {
    const QString t = fw::Trim(text);
    if (t.isEmpty()) return false;
    // Whole characters, not UTF-16 units: a letter beyond the basic plane is one letter,
    // and half of one (a lone surrogate, read as U+FFFD) is none.
    const QList<uint> chars = t.toUcs4();
    // Within a word: whether the character before was a letter or one of its marks, and
    // the script of that letter.
    bool afterLetter = false;
    QChar::Script letterScript = QChar::Script_Unknown;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t u = chars[i];
        if (QChar::isLetter(u)) {
            afterLetter = true;
            letterScript = QChar::script(u);
        } else if (QChar::isNumber(u)) {
            // A digit takes no marks.
            afterLetter = false;
        } else if (isMark(u)) {
            // A vowel sign, accent or virama is part of the letter before it.
            if (!afterLetter) return false;
        } else if (isJoiner(u)) {
            if (!afterLetter || !shapesWithJoiners(letterScript)) return false;
            const char32_t next = i + 1 < chars.size() ? char32_t(chars[i + 1]) : U' ';
            const char32_t previous = chars[i - 1]; // afterLetter: there is one
            // Inside a word: a letter follows. At the end of a word only after a virama, as
            // a dead consonant is written in its final form (a chillu).
            const bool inside = QChar::isLetter(next);
            const bool finalForm = isNameSeparator(next) && QChar::combiningClass(previous) == kViramaClass;
            if (!inside && !finalForm) return false;
            afterLetter = false;
        } else if (isNameSeparator(u)) {
            afterLetter = false;
        } else {
            return false;
        }
    }
    return true;
}

QString SemiTildaStr(const QString& list, const QString& value) {
    if (list.isEmpty()) return value;
    return list + QStringLiteral("~") + value;
}

QString DisplayPath(const fw::FolderItem& item) {
    // The names from the top of the file system down, as this system writes them: the
    // path a user types, and an administrator copies into a settings file or a command.
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(item.Path()).absoluteFilePath()));
}

fw::FolderItem CheckCreateChildFold(const fw::FolderItem& parent, const QString& name) {
    fw::FolderItem child = parent.Child(name);
    if (child.IsNull()) return {};
    if (!child.Exists()) child.CreateAsFolder();
    if (child.LastErrorCode() != fw::kNoError) return {};
    return child;
}

fw::FolderItem CheckCreateChildFold2(const fw::FolderItem& parent, const QString& name) {
    if (parent.IsNull()) return {};
    return CheckCreateChildFold(parent, name);
}

fw::FolderItem GetParent(const fw::FolderItem& item, int levels) {
    fw::FolderItem f = item;
    for (int k = 0; k < levels && k < kMaxFolderDepth; ++k) {
        f = f.Parent();
        if (f.IsNull() || !f.Exists()) return {};
    }
    return f;
}

fw::FolderItem GetChild(const fw::FolderItem& start, const QStringList& names) {
    fw::FolderItem f = start;
    for (const QString& name : names) {
        f = f.Child(name);
        if (f.IsNull() || !f.Exists() || !f.IsReadable()) return {};
    }
    return f;
}

bool Equals(const fw::FolderItem& a, const fw::FolderItem& b) {
    if (a.IsNull() && b.IsNull()) return true;
    if (a.IsNull() || b.IsNull()) return false;
    // The same folder in the same parent: names match ignoring case, and the parents
    // are the same folder on disk.
    if (!fw::TextEquals(a.Name(), b.Name())) return false;
    const QString pa = QDir(a.Parent().Path()).canonicalPath();
    const QString pb = QDir(b.Parent().Path()).canonicalPath();
    if (!pa.isEmpty() || !pb.isEmpty()) return pa == pb;
    return QDir::cleanPath(a.Parent().Path()) == QDir::cleanPath(b.Parent().Path());
}

QString MakerFolderName() {
    return QStringLiteral("org.velquin");
}

fw::FolderItem PreferencesFolder() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (path.isEmpty()) return {};
    // A new account may not have its configuration folder yet; it is the user's own
    // standard place, so it is made (with its parents) like the desktop would.
    if (!QFileInfo::exists(path)) QDir().mkpath(path);
    return fw::FolderItem(path);
}

fw::FolderItem SetMacPrefDir() {
    // Once the folder is there, one look-up finds it: on a network home every look-up is
    // a round trip, and the start asks for this folder once per preference.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty()) {
        const fw::FolderItem made =
            fw::FolderItem(config)
                .Child(MakerFolderName())
                .Child(QStringLiteral("Year ") + AlgebraCompKestal::P().YrStr + QStringLiteral(" Velquin"));
        if (made.Exists()) return made;
    }
    fw::FolderItem f = PreferencesFolder();
    f = CheckCreateChildFold2(f, MakerFolderName());
    return CheckCreateChildFold2(f, QStringLiteral("Year ") + AlgebraCompKestal::P().YrStr +
                                        QStringLiteral(" Velquin"));
}

void SetExecutableFileForTesting(const QString& path) {
    executableOverride() = path;
}

fw::FolderItem ExecutableFile() {
    if (!executableOverride().isEmpty()) return fw::FolderItem(executableOverride());
    if (!QCoreApplication::instance()) return {};
    const QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty()) return {};
    return fw::FolderItem(path);
}

fw::FolderItem GetMacResourcesFolder() {
    const fw::FolderItem exe = ExecutableFile();
    if (exe.IsNull() || !exe.Exists()) return {};
    // On this platform the resources sit beside the program file, one level up.
    const fw::FolderItem dir = GetParent(exe, 1);
    if (dir.IsNull() || !dir.Exists()) return {};
    return dir.Child(QStringLiteral("resources"));
}

fw::FolderItem GetSettingsFolder() {
    const fw::FolderItem res = GetMacResourcesFolder();
    if (res.IsNull() || !res.Exists()) return {};
    return res.Child(QStringLiteral("settings"));
}

fw::FolderItem GetDefaultSettingsFolder() {
    const fw::FolderItem res = GetMacResourcesFolder();
    if (res.IsNull() || !res.Exists()) return {};
    return res.Child(QStringLiteral("settings-default"));
}

QString SettingsFolderPath() {
    const fw::FolderItem settings = GetSettingsFolder();
    if (settings.IsNull()) return {};
    const QFileInfo info(settings.Path());
    if (info.isSymLink()) return QDir::toNativeSeparators(QDir::cleanPath(info.symLinkTarget()));
    return DisplayPath(settings);
}

fw::FolderItem GetSettingsFile(const QString& name) {
    const fw::FolderItem settings = GetSettingsFolder();
    if (settings.IsNull()) return {};
    const fw::FolderItem own = settings.Child(name);
    if (own.IsNull() || own.Exists()) return own;
    const fw::FolderItem defaults = GetDefaultSettingsFolder();
    if (defaults.IsNull() || !defaults.Exists()) return own;
    const fw::FolderItem shipped = defaults.Child(name);
    return !shipped.IsNull() && shipped.Exists() ? shipped : own;
}

fw::FolderItem GetRevisionFolder() {
    const fw::FolderItem res = GetMacResourcesFolder();
    if (res.IsNull() || !res.Exists() || !res.IsReadable()) return {};
    return GetChild(res, {QStringLiteral("revision")});
}

fw::FolderItem CrossPlatDocFolder() {
    // The documents folder is looked up (user-dirs.dirs read) once for the account the
    // program runs in, not once per remembered folder: on a network home each read is a
    // round trip.
    struct Known {
        QByteArray account;
        QString path;
    };
    static Known known;
    static QMutex guard;
    const QMutexLocker lock(&guard);
    const QByteArray account = qgetenv("HOME") + '\0' + qgetenv("XDG_CONFIG_HOME") + '\0' +
                               (QStandardPaths::isTestModeEnabled() ? "test" : "");
    if (known.path.isNull() || known.account != account) {
        known.account = account;
        known.path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (known.path.isNull()) known.path = QStringLiteral("");
    }
    if (known.path.isEmpty()) return {};
    return fw::FolderItem(known.path);
}

fw::FolderItem SetSaveFolderItem(const QString& storedSetting) {
    if (!storedSetting.isEmpty()) {
        const QString info =
            DecWrapper(ObjectsModule::MLExtractStr(storedSetting, QStringLiteral("GetSaveInfo")));
        fw::FolderItem f = fw::FolderItem::FromSaveInfo(info);
        if (!f.IsNull()) return f;
    }
    return CrossPlatDocFolder();
}

namespace {
struct OutputKindFolder {
    bool AlgebraCompKestal::Properties::*flag;
    fw::FolderItem AlgebraCompKestal::Properties::*userFolder;
    const char* userName;
    fw::FolderItem AlgebraCompKestal::Properties::*networkFolder;
    const char* networkName;
};

using KP = AlgebraCompKestal::Properties;
// Tested in this order; the first flag that is on decides, so a worksheet with
// solutions takes the worksheet folder.
const OutputKindFolder kOutputKindFolders[] = {
    {&KP::bQues, &KP::UserCustomExerDir, "UserCustomExerDir", &KP::NetworkExerDir, "NetworkExerDir"},
    {&KP::bEg, &KP::UserEgDir, "UserEgDir", &KP::NetworkEgDir, "NetworkEgDir"},
    {&KP::bWsh, &KP::UserWShDir, "UserWShDir", &KP::NetworkWShDir, "NetworkWShDir"},
    {&KP::bSol, &KP::UserSolDir, "UserSolDir", &KP::NetworkSolDir, "NetworkSolDir"},
};

fw::FolderItem retrieveRightFolder(bool network) {
    auto& K = AlgebraCompKestal::P();
    for (const auto& row : kOutputKindFolders) {
        if (!(K.*row.flag)) continue;
        K.sWhichFolder = QString::fromLatin1(network ? row.networkName : row.userName);
        return K.*(network ? row.networkFolder : row.userFolder);
    }
    return {};
}
} // namespace

fw::FolderItem RetrieveRightUserFold() {
    return retrieveRightFolder(false);
}
fw::FolderItem RetrieveRightNetworkFold() {
    return retrieveRightFolder(true);
}

fw::FolderItem GetScoresFolder() {
    const auto& K = AlgebraCompKestal::P();
    if (K.ShowAll && K.bSaveToNetwork) return K.NetworkScoresDir;
    return K.UserScoresDir;
}

QStringList ScoresFolderNames(const fw::FolderItem& folder, const QString& key,
                              const std::function<void()>& wentOn) {
    QStringList names;
    if (folder.IsNull() || !folder.Exists()) return names;
    for (const QString& name : folder.EntryNames(wentOn))
        if (fw::InStr(name, key) > 0 && fw::Left(name, 2) != QStringLiteral("._")) names.append(name);
    // Ascending by the upper-cased names.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    return names;
}

void SetDirFiles(const QStringList& names) {
    auto& K = AlgebraCompKestal::P();
    K.FileArrayStr.Redim(0);
    for (const QString& name : names)
        K.FileArrayStr.Append(name);
}

void RetDirFile(const QString& key) {
    SetDirFiles(ScoresFolderNames(GetScoresFolder(), key));
}

QString GetClassNames() {
    const fw::FolderItem settings = GetSettingsFolder();
    if (settings.IsNull() || !settings.Exists() || !settings.IsReadable()) return {};
    const fw::FolderItem file = GetChild(
        settings, {QStringLiteral("YR") + AlgebraCompKestal::P().YrStr + QStringLiteral("classes.txt")});
    if (file.IsNull() || !file.Exists() || !file.IsReadable()) return {};
    fw::TextInputStream in = fw::TextInputStream::Open(file);
    if (in.LastErrorCode() != fw::kNoError || !in.IsOpen()) return {};
    const QString line = in.ReadLine();
    in.Close();
    return ObjectsModule::MLExtractStr(line, QStringLiteral("Class Name"));
}

QStringList ClassChoices() {
    const QString names = GetClassNames();
    if (!names.isEmpty()) return names.split(QLatin1Char('~'), Qt::KeepEmptyParts);
    QStringList defaults;
    for (char letter = 'A'; letter <= 'L'; ++letter)
        defaults << AlgebraCompKestal::P().YrStr + QLatin1Char(letter);
    return defaults;
}

fw::FolderItem FindSystemCalculator() {
    for (const char* program : kCalculatorPrograms) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty()) return fw::FolderItem(path);
    }
    return {};
}

} // namespace UF
