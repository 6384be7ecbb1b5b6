#include "Preferences.h"

#include "Folders.h"
#include "MLMarkup.h"
#include "Messages.h"
#include "PreferenceWriter.h"
#include "fw_filereads.h"
#include "fw_numbers.h"
#include "fw_privatefiles.h"
#include "fw_strings.h"

#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ChangePresentation1 {

namespace {

struct LabelRow {
    const char* key;
    const char* label;
};

const LabelRow kPreferenceLabels[] = {
    {"SmoothText", "'Smooth Text'"},        {"SaveQandA", "'Save Q & A'"},
    {"SaveScores", "Save Scores"},          {"ShowOnFile", "Show Q & A On File"},
    {"Comma", "Thousands Digit Separator"}, {"LaunchProg1", "Launch Program"},
    {"LaunchProg2", "Launch Program"},      {"LaunchProg3", "Launch Program"},
    {"LaunchProg4", "Launch Program"},      {"LaunchProg5", "Launch Program"},
    {"PrinterSetup2", "Printer Setup"},
};

const QString kLastDate = QStringLiteral("LastDate");
const QString kPrinterSetup = QStringLiteral("PrinterSetup2");

// A preference is one short line; a whole page setup is the largest value stored.
constexpr qint64 kMaxPreferenceBytes = 1024 * 1024;

} // namespace

QString PreferenceLabel(const QString& key) {
    for (const auto& row : kPreferenceLabels)
        if (fw::TextEquals(key, QString::fromLatin1(row.key))) return QString::fromLatin1(row.label);
    return {};
}

QString PreferenceFileName(const QString& key) {
    if (fw::TextEquals(key, QStringLiteral("SmoothText"))) return QStringLiteral("SmoothPref");
    if (fw::TextEquals(key, kPrinterSetup)) return QStringLiteral("PrinterSetupPref2");
    return key + QStringLiteral("Pref");
}

void DispProbPrefSave(const QString& key) {
    if (fw::TextEquals(key, kLastDate)) return;
    const QString label = PreferenceLabel(key);
    ResComment(QStringLiteral("Error Saving ") + label + QStringLiteral(" Preference."),
               QStringLiteral("Access Error"),
               QStringLiteral("An error occurred in saving your new  ") + label +
                   QStringLiteral(" preference setting on this computer.  ") +
                   QStringLiteral("It has been set as requested for this session but will be restored to the "
                                  "previous setting when you next use the software."));
}

QString PreferenceLine(const QString& key, const fw::Variant& value) {
    QString line;
    if (fw::TextEquals(key, kLastDate))
        line = QStringLiteral("<LastDate>") +
               fw::Format(value.DoubleValue(), QStringLiteral("###################")) +
               QStringLiteral("</LastDate>");
    else
        line = ObjectsModule::MLInp(key, value);
    return line;
}

namespace {
bool writePreferenceIn(const fw::FolderItem& folder, const QString& fileName, const QString& line) {
    const fw::FolderItem file = folder.IsNull() ? fw::FolderItem() : folder.Child(fileName);
    if (!file.IsNull()) {
        fw::TextOutputStream out = fw::TextOutputStream::Create(file);
        if (out.IsOpen() && out.LastErrorCode() == fw::kNoError) {
            out.SetDelimiter(fw::kLineEnd);
            out.WriteLine(line);
            if (out.Close()) return true;
        }
    }
    return false;
}

bool writePreference(const QString& key, const QString& fileName, const fw::Variant& value) {
    return writePreferenceIn(UF::SetMacPrefDir(), fileName, PreferenceLine(key, value));
}
} // namespace

bool WritePreferenceLine(const fw::FolderItem& folder, const QString& fileName, const QString& line) {
    return writePreferenceIn(folder, fileName, line);
}

bool SetPreference(const QString& key, const QString& fileName, const fw::Variant& value) {
    if (writePreference(key, fileName, value)) return true;
    DispProbPrefSave(key);
    return false;
}

fw::Variant ExtractPref(const QString& type, const QString& text, const QString& key) {
    if (fw::TextEquals(type, QStringLiteral("Boolean")))
        return fw::Variant(ObjectsModule::MLExtractBool(text, key));
    if (fw::TextEquals(type, QStringLiteral("Double")))
        return fw::Variant(ObjectsModule::MLExtractDbl(text, key));
    return fw::Variant(ObjectsModule::MLExtractStr(text, key));
}

namespace {

// The stored text holds the key's pair, and a value of the type asked for: "True" or
// "False" for a Boolean, a number or nothing for a Double.
bool holdsValue(const QString& text, const QString& key, const QString& type) {
    const int open = fw::InStr(text, QLatin1Char('<') + key + QLatin1Char('>'));
    const int close = fw::InStr(text, QStringLiteral("</") + key + QLatin1Char('>'));
    if (open == 0 || close < open + 2 + fw::Len(key)) return false;
    const QString value = ObjectsModule::MLExtractStr(text, key);
    if (fw::TextEquals(type, QStringLiteral("Boolean")))
        return fw::TextEquals(value, QStringLiteral("True")) ||
               fw::TextEquals(value, QStringLiteral("False"));
    if (fw::TextEquals(type, QStringLiteral("Double"))) {
        bool ok = true;
        if (!fw::Trim(value).isEmpty()) fw::Trim(value).toDouble(&ok);
        return ok;
    }
    return true;
}

// The text up to its first line end.
QString firstLine(const QString& text) {
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

// What a key's value is read from in its file's whole text: the first line, or all of it
// for the page setup.
QString valueText(const QString& key, const QString& all) {
    return fw::TextEquals(key, kPrinterSetup) ? all : firstLine(all);
}

} // namespace

void DispProbPrefRead(const QString& key, const QString& fileName) {
    if (fw::TextEquals(key, kLastDate)) return;
    const QString label = PreferenceLabel(key);
    ResComment(QStringLiteral("Damaged Preference File."), QStringLiteral("Preferences"),
               QStringLiteral("The preference file \"") + fileName +
                   QStringLiteral("\" could not be read, so ") +
                   (label.isEmpty() ? QStringLiteral("its setting")
                                    : QStringLiteral("the ") + label + QStringLiteral(" setting")) +
                   QStringLiteral(" has its default value for this session.  Choosing the setting again "
                                  "stores it afresh."));
}

fw::Variant GetPreference(const QString& key, const QString& fileName, const fw::Variant& defaultValue,
                          const QString& type) {
    // A value kept whose file is still being written is the preference now.
    if (const std::optional<QString> waiting = PreferenceLineWaiting(fileName)) {
        const QString text = valueText(key, *waiting);
        return holdsValue(text, key, type) ? ExtractPref(type, text, key) : defaultValue;
    }
    // The folder as found or made just now; the file looked up once (a missing one, the
    // usual case at a first start, costs one round trip on a network home).
    const fw::FolderItem folder = UF::SetMacPrefDir();
    if (folder.IsNull() || !folder.IsReadable()) return defaultValue;
    const fw::FolderItem file = folder.Child(fileName);
    if (file.IsNull() || !file.Exists() || file.Directory() || !file.IsReadable()) return defaultValue;
    // A file that is there but cannot be read (too large, a read error) or holds no
    // value of the key is damaged: the default holds, and the user is told.
    fw::TextInputStream in = fw::TextInputStream::Open(file, kMaxPreferenceBytes);
    if (!in.IsOpen() || in.LastErrorCode() != fw::kNoError) {
        DispProbPrefRead(key, fileName);
        return defaultValue;
    }
    const QString text = fw::TextEquals(key, kPrinterSetup) ? in.ReadAll() : in.ReadLine();
    in.Close();
    if (!holdsValue(text, key, type)) {
        DispProbPrefRead(key, fileName);
        return defaultValue;
    }
    return ExtractPref(type, text, key);
}

PreferencesAtStart::PreferencesAtStart(const fw::FolderItem& folder) : m_folder(folder) {
    if (folder.IsNull()) return;
    do
        m_fd = ::open(QFile::encodeName(folder.Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) return;
    // The folder's descriptor stays open for the files' opens. A listing cut short names too
    // little: every file is then opened.
    const std::optional<QStringList> listed = fw::WholeListingOf(m_fd);
    if (!listed) return;
    QSet<QString> names;
    for (const QString& name : *listed)
        names.insert(name.toCaseFolded());
    m_names = std::move(names);
}

PreferencesAtStart::~PreferencesAtStart() {
    if (m_fd >= 0) ::close(m_fd);
}

bool PreferencesAtStart::MayHold(const QString& fileName) const {
    return !m_names || m_names->contains(fileName.toCaseFolded());
}

int PreferencesAtStart::Read(const QString& fileName, qint64 maxBytes, QByteArray* bytes) const {
    bytes->clear();
    if (m_folder.IsNull()) return fw::kNotFound;
    if (!MayHold(fileName)) return fw::kNotFound;
    // A folder that could not be opened (one that may be searched but not read) still
    // gives its files by their paths.
    if (m_fd < 0) return fw::ReadWholeFile(m_folder.Child(fileName), maxBytes, bytes);
    return fw::ReadWholeFileAt(m_fd, fileName, maxBytes, bytes);
}

bool ReadSettingAtStart(const PreferencesAtStart& folder, const QString& key, const QString& fileName,
                        bool defaultValue) {
    if (folder.Folder().IsNull()) return defaultValue;
    QByteArray bytes;
    // One open, no look before it: on a network home every look is a round trip.
    const int code = folder.Read(fileName, kMaxPreferenceBytes, &bytes);
    if (code == fw::kNotFound) return defaultValue;
    // A folder or a file that may not be read at the name gives the default silently, as
    // a missing preferences folder does.
    if (code == fw::kAccessDenied) return defaultValue;
    if (code != fw::kNoError) {
        DispProbPrefRead(key, fileName);
        return defaultValue;
    }
    const QString text = firstLine(fw::TextOfFileBytes(bytes));
    if (!holdsValue(text, key, QStringLiteral("Boolean"))) {
        DispProbPrefRead(key, fileName);
        return defaultValue;
    }
    return ObjectsModule::MLExtractBool(text, key);
}

QString ReadTextAtStart(const PreferencesAtStart& folder, const QString& key, const QString& fileName) {
    if (folder.Folder().IsNull()) return {};
    QByteArray bytes;
    const int code = folder.Read(fileName, kMaxPreferenceBytes, &bytes);
    // Missing, or not a file that may be read (a folder at the name): the default, silently.
    if (code == fw::kNotFound || code == fw::kAccessDenied) return {};
    if (code != fw::kNoError) {
        DispProbPrefRead(key, fileName);
        return {};
    }
    const QString text = valueText(key, fw::TextOfFileBytes(bytes));
    if (!holdsValue(text, key, QStringLiteral("String"))) {
        DispProbPrefRead(key, fileName);
        return {};
    }
    return ExtractPref(QStringLiteral("String"), text, key).StringValue();
}

bool bGetPreference(const QString& key, const QString& fileName, bool defaultValue) {
    return GetPreference(key, fileName, fw::Variant(defaultValue), QStringLiteral("Boolean")).BooleanValue();
}

QString sGetPreference(const QString& key, const QString& fileName, const QString& defaultValue) {
    return GetPreference(key, fileName, fw::Variant(defaultValue), QStringLiteral("String")).StringValue();
}

} // namespace ChangePresentation1
