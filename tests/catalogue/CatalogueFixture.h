/*
 * Tests built on the fixture share the program's global state, which is reset before each one, and
 * read back what the program tried to show or open from two lists. SetUp hands the program a
 * pointer to the messages member and a callback that appends to opened, then points the executable
 * path into the temporary home. TearDown withdraws these hooks before the objects behind them go.
 */
#pragma once
// A clean session of the Year 7 edition for the catalogue tests, with messages and
// opened documents recorded and the program's resources folder in a temporary place.
#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "HelpPages.h"
#include "Messages.h"
#include "TempDir.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// GoogleTest finds this through argument-dependent lookup, so it has to stay in QString's own
// namespace, the global one. Failed comparisons then print readable text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace velquin::test {

class RecordedMessages : public ChangePresentation1::MessagePresenter {
  public:
    QList<ChangePresentation1::Message> shown;
    void ShowMessage(QObject*, const ChangePresentation1::Message& m) override { shown << m; }
    // The answer is a definite no, which a caller can tell from an empty optional.
    std::optional<bool> AskYesNo(QObject*, const ChangePresentation1::Message& m, const QString&,
                                 const QString&, bool) override {
        shown << m;
        return false;
    }
    QString AskThree(QObject*, const ChangePresentation1::Message& m, const QString&, const QString&,
                     const QString&) override {
        shown << m;
        return QStringLiteral("Cancel");
    }
    void ShowProgress(const QString&) override {}
    void PlainAlert(const QString&) override {}
};

class CatalogueFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        home = std::make_unique<TempHome>();
        // The edition is set after the reset, so that the reset cannot undo it.
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.Version = QStringLiteral("year7");
        K.YrStr = QStringLiteral("7");
        ChangePresentation1::SetMessagePresenter(&messages);
        // The callback captures this, so it must not outlive the fixture. Returning true reports
        // the document as opened.
        ChangePresentation1::SetDocumentOpener([this](const QString& target, bool, std::function<void()>) {
            opened << target;
            return true;
        });
        // The program "lives" in prog/, so its resources folder is prog/resources.
        QDir().mkpath(home->filePath(QStringLiteral("prog/resources")));
        home->writeFile(QStringLiteral("prog/velquin"), "program");
        UF::SetExecutableFileForTesting(home->filePath(QStringLiteral("prog/velquin")));
    }
    void TearDown() override {
        UF::SetExecutableFileForTesting(QString());
        ChangePresentation1::SetMessagePresenter(nullptr);
        ChangePresentation1::SetDocumentOpener(nullptr);
        home.reset();
    }
    QString resources(const QString& relative = QString()) const {
        return home->filePath(QStringLiteral("prog/resources/") + relative);
    }

    std::unique_ptr<TempHome> home;
    RecordedMessages messages;
    QStringList opened;
};

} // namespace velquin::test
