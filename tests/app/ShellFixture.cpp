/*
 * Gives each test its own surroundings: a temporary home, a temporary installation and
 * process-wide state set to known values. SetUp hooks the presenter, the document opener and the
 * executable path to the fixture, and TearDown takes these back before the two folders go. The
 * path helpers join onto those folders, so they can be used only between SetUp and TearDown.
 */
#include "ShellFixture.h"

#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "HelpPages.h"
#include "MenuModel.h"
#include "PreferenceWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velquin::test {

void ShellFixture::SetUp() {
    home = std::make_unique<TempHome>();
    install = std::make_unique<TempDir>();
    // The reset comes before Version and YrStr are set, since it would otherwise wipe them out.
    AlgebraCompKestal::ResetProperties();
    MenuBar1::ResetShared();
    FileTypes::_Initialize();
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    install->writeFile(QStringLiteral("velquin"), QByteArray("#!/bin/sh\n"));
    QDir().mkpath(resourcesPath(QStringLiteral("settings")));
    UF::SetExecutableFileForTesting(install->filePath(QStringLiteral("velquin")));
    ChangePresentation1::SetMessagePresenter(&recorder);
    // The opener captures this fixture, so TearDown has to replace it while the fixture still
    // lives.
    ChangePresentation1::SetDocumentOpener([this](const QString& target, bool, std::function<void()>) {
        opened << target;
        return true;
    });
}

void ShellFixture::TearDown() {
    // What the test kept goes to its own home, never to the next test's.
    ChangePresentation1::AwaitPreferenceWrites(std::chrono::steady_clock::time_point::max());
    ChangePresentation1::SetMessagePresenter(nullptr);
    ChangePresentation1::SetDocumentOpener({});
    UF::SetExecutableFileForTesting(QString());
    MenuBar1::ResetShared();
    install.reset();
    home.reset();
}

// An empty argument gives the folder itself with no trailing slash.
QString ShellFixture::resourcesPath(const QString& relative) const {
    const QString base = install->filePath(QStringLiteral("resources"));
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

void ShellFixture::writeResource(const QString& relative, const QByteArray& bytes) const {
    install->writeFile(QStringLiteral("resources/") + relative, bytes);
}

void ShellFixture::removeResources() const {
    QDir(resourcesPath()).removeRecursively();
}

QString ShellFixture::configPath(const QString& relative) const {
    const QString base = home->filePath(QStringLiteral(".config"));
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

QString ShellFixture::prefsPath(const QString& relative) const {
    // The edition is spelled out here, so the path does not follow a later change of K.Version.
    const QString base = configPath(QStringLiteral("org.velquin/Year 7 Velquin"));
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

void ShellFixture::blockWithFile(const QString& absolutePath) const {
    // Only the parent is made, which leaves the last name free for the file; a folder already
    // there makes the open fail and the helper throw.
    QDir().mkpath(QFileInfo(absolutePath).absolutePath());
    QFile f(absolutePath);
    if (!f.open(QIODevice::WriteOnly) || f.write("not a folder") < 0)
        throw std::runtime_error("cannot block a folder with a file");
}

} // namespace velquin::test
