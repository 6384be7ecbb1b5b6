#pragma once
// A clean session in a temporary home: the session state reset to its start values,
// the edition set, a recorder in place of message boxes and documents, and a temporary
// installation (a program file with its resources folder beside it).
#include "Messages.h"
#include "TempDir.h"
#include "fw_folderitem.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include <ostream>

// Texts print as text in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace velquin::test {

class RecordingPresenter : public ChangePresentation1::MessagePresenter {
  public:
    struct Shown {
        ChangePresentation1::Message message;
        bool sheet = false;
    };
    std::vector<Shown> shown;
    QStringList progress;
    QStringList alerts;
    std::optional<bool> yesNoAnswer = false; // nothing: the box closed without a choice
    QString threeAnswer = QStringLiteral("Cancel");

    void ShowMessage(QObject* sheetOn, const ChangePresentation1::Message& m) override {
        shown.push_back({m, sheetOn != nullptr});
    }
    std::optional<bool> AskYesNo(QObject* sheetOn, const ChangePresentation1::Message& m, const QString&,
                                 const QString&, bool) override {
        shown.push_back({m, sheetOn != nullptr});
        return yesNoAnswer;
    }
    QString AskThree(QObject* sheetOn, const ChangePresentation1::Message& m, const QString&, const QString&,
                     const QString&) override {
        shown.push_back({m, sheetOn != nullptr});
        return threeAnswer;
    }
    void ShowProgress(const QString& text) override { progress << text; }
    void PlainAlert(const QString& text) override { alerts << text; }

    QStringList headlines() const {
        QStringList h;
        for (const auto& s : shown)
            h << s.message.message;
        return h;
    }
    QStringList titles() const {
        QStringList t;
        for (const auto& s : shown)
            t << s.message.title;
        return t;
    }
};

class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The installation: <inst>/velquin and <inst>/resources.
    QString installDir() const { return install->path(); }
    QString resourcesPath(const QString& relative = {}) const;
    void writeResource(const QString& relative, const QByteArray& bytes) const;
    void removeResources() const;
    // The program preferences folder of the edition.
    QString prefsPath(const QString& relative = {}) const;
    QString configPath(const QString& relative = {}) const;
    // Puts a plain file where a folder must be, so that nothing can be made below it.
    void blockWithFile(const QString& absolutePath) const;

    std::unique_ptr<TempHome> home;
    std::unique_ptr<TempDir> install;
    RecordingPresenter recorder;
    QStringList opened; // documents handed to the desktop
};

} // namespace velquin::test
