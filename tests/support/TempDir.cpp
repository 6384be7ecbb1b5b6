#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace velquin::test {

TempDir::TempDir() : m_dir(std::make_unique<QTemporaryDir>()) {
    if (!m_dir->isValid()) throw std::runtime_error("cannot make a temporary folder");
}

QString TempDir::path() const {
    return m_dir->path();
}

QString TempDir::filePath(const QString& relative) const {
    return m_dir->filePath(relative);
}

QString TempDir::writeFile(const QString& relative, const QByteArray& bytes) const {
    const QString full = filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
    return full;
}

QByteArray TempDir::readFile(const QString& relative) const {
    QFile f(filePath(relative));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void TempDir::corruptByte(const QString& relative, qint64 at) const {
    QByteArray bytes = readFile(relative);
    if (at < 0 || at >= bytes.size()) throw std::runtime_error("corruptByte out of range");
    bytes[at] = char(~bytes[at]);
    writeFile(relative, bytes);
}

QString TempDir::writeProgramFolder() const {
    const QString program = writeFile(QStringLiteral("prog/velquin"), "program");
    writeFile(QStringLiteral("prog/resources/settings/YR7networksettings.txt"),
              "<SaveInDirectory>Nil</SaveInDirectory>");
    writeFile(QStringLiteral("prog/resources/book/index.html"), "<html></html>");
    QDir().mkpath(filePath(QStringLiteral("prog/resources/revision")));
    return program;
}

static const char* kVars[4] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR"};

// Whether Qt's own settings are where Qt puts them unless told (the configuration folder
// the environment named as the first test home was made): then they follow each test's
// home. A test program that starts as the program does keeps them where the program keeps
// them, a folder of the user's that every run of hers shares.
static bool qtSettingsFollowTheHome() {
    static const bool atQtsOwnPlace = [] {
        const QString file = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
        return QFileInfo(file).absolutePath() ==
               QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).absolutePath();
    }();
    return atQtsOwnPlace;
}

TempHome::TempHome()
    : m_qtSettingsBefore(
          QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()).absolutePath()) {
    (void)qtSettingsFollowTheHome();
    const QString sub[4] = {QString(), QStringLiteral(".config"), QStringLiteral(".local/share"),
                            QStringLiteral("Documents")};
    for (int k = 0; k < 4; ++k) {
        m_had[k] = qEnvironmentVariableIsSet(kVars[k]);
        m_old[k] = qgetenv(kVars[k]);
        const QString p = sub[k].isEmpty() ? path() : filePath(sub[k]);
        QDir().mkpath(p);
        qputenv(kVars[k], p.toUtf8());
    }
    QStandardPaths::setTestModeEnabled(false);
    // Qt's settings keep the configuration folder they first found for the whole run; what
    // Qt itself saves there (the file windows' last folder, their history and side bar) goes
    // to this home too, never to the home of a test that has ended. Where the run keeps them
    // in the user's own folder, the tests beside this one (other test programs at once, and
    // the runs before) would read each other's folders there, a stopped share among them: a
    // folder of this test's own holds them, outside the home.
    const QString own = qtSettingsFollowTheHome() ? filePath(sub[1]) : m_qtSettings.path();
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, own);
}

TempHome::~TempHome() {
    if (!qtSettingsFollowTheHome())
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_qtSettingsBefore);
    for (int k = 0; k < 4; ++k) {
        if (m_had[k])
            qputenv(kVars[k], m_old[k]);
        else
            qunsetenv(kVars[k]);
    }
}

} // namespace velquin::test
