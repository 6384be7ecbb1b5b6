#pragma once
// A temporary folder for one test, removed afterwards, with helpers to make files in it.
// TempHome also points HOME and the XDG folders at it, so nothing a test does touches
// the real user's folders.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace velquin::test {

class TempDir {
  public:
    TempDir();
    QString path() const;
    QString filePath(const QString& relative) const;
    // Writes raw bytes, making parent folders.
    QString writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relative) const;
    // Flips the bits of one byte of a file.
    void corruptByte(const QString& relative, qint64 at) const;
    // The program's own folder as installed, under "prog": a stand-in program file, its
    // resources with network saving off, the book's first page and an empty revision
    // folder. Returns the program file's path.
    QString writeProgramFolder() const;

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Sets HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_DOCUMENTS_DIR under a temporary
// folder for its lifetime and restores them afterwards.
class TempHome : public TempDir {
  public:
    TempHome();
    ~TempHome();

  private:
    QByteArray m_old[4];
    bool m_had[4] = {};
    // Where Qt's own settings were before, and a folder of this test's own for them.
    QString m_qtSettingsBefore;
    QTemporaryDir m_qtSettings;
};

} // namespace velquin::test
