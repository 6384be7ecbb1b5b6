/*
 * Puts the program's folder into the temporary home, points the program at it and sets a few
 * shared settings, so that a test starts from a known state. SetUp and TearDown wrap the base
 * fixture's own, and TearDown resets the executable path and the menu bar because both outlive the
 * fixture object. A template has to be written before the contents read the revision list, which
 * awaitRevisionList then waits for.
 */
#include "MainRoadFixture.h"

#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "OutputModes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace velquin::test {

void MainRoadFixture::SetUp() {
    WindowsFixture::SetUp();
    UF::SetExecutableFileForTesting(home->writeProgramFolder());
    // As at start-up: interactive questions are the output mode.
    MenuBar1::ResetShared();
    ChangePresentation1::ToggleOutput(MainMenuInteractiveQuestions());
    auto& K = AlgebraCompKestal::P();
    K.bSaveScores = true;
    K.aRevise.Redim(-1, -1); // not read yet
}

// The contents window is closed first, while the base fixture and the executable path it was
// opened with are still set.
void MainRoadFixture::TearDown() {
    CloseContents();
    WindowsFixture::TearDown();
    UF::SetExecutableFileForTesting(QString());
    MenuBar1::ResetShared();
}

bool MainRoadFixture::awaitRevisionList() {
    QElapsedTimer clock;
    clock.start();
    // The list is tried before the clock is read, so one that is already there returns true at
    // once. Events are turned between tries because the list arrives through the event loop.
    while (!ChangePresentation1::BeginSavedMiscExerInfo()) {
        if (clock.elapsed() > 20000) return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

QString MainRoadFixture::resources(const QString& relative) const {
    return home->filePath(QStringLiteral("prog/resources/") + relative);
}

void MainRoadFixture::writeRevisionTemplate(const QString& fileName, const QString& title, int number,
                                            const QString& chapter, const QString& selections) {
    const QString text = QStringLiteral("7Template File") +
                         ObjectsModule::MLInp(QStringLiteral("Exercise"), true) +
                         ObjectsModule::MLInp(QStringLiteral("EditHeading1"), title) +
                         ObjectsModule::MLInp(QStringLiteral("AssignToChapterName"), chapter) +
                         ObjectsModule::MLInp(QStringLiteral("AssNumber"), number) +
                         ObjectsModule::MLInp(QStringLiteral("ListSelections"), selections);
    // Only the marked-up text goes through EncWrapper; the line ending is added afterwards and
    // stays plain.
    home->writeFile(QStringLiteral("prog/resources/revision/") + fileName,
                    (UF::EncWrapper(text) + "\r\n").toUtf8());
}

QString MainRoadFixture::scoresFolder() const {
    return AlgebraCompKestal::P().UserScoresDir.Path();
}

void MainRoadFixture::CloseContents() {
    if (TopicsScreen* t = TopicsScreen::Existing()) t->close();
    Flush();
}

} // namespace velquin::test
