// velquin-exit-probe SHARE: a program whose class folder, and whose private data folder
// with the record of the open set, lie in SHARE, a folder that its starter stops (its
// server stopped) once this program prints "ready". The program then marks an answer
// (the record's writer stalls), saves a score (the class copy stalls) and signs in again
// (the settle stalls), prints "exit" and ends as the program does after its event loop.
// Its starter times the exit from "exit" to the end.
#include "AlgebraCompKestal.h"
#include "OpenSet.h"
#include "PreferenceWriter.h"
#include "ProgramExit.h"
#include "ResultsFixture.h"
#include "ScoresFile.h"
#include "SignInSettle.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace velquin::test;

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    const QString share = QString::fromLocal8Bit(argv[1]);
    MessageRecorder messages;
    ChangePresentation1::SetMessagePresenter(&messages);
    // Static, so that the exit (which leaves main's objects alone) still removes it.
    static TempResultsDir dir;
    // The records' private folder on the share too: every writer of the program stalls.
    qputenv("XDG_DATA_HOME", QFile::encodeName(share + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(share + QStringLiteral("/config")));
    auto& K = AlgebraCompKestal::P();
    K.NetworkScoresDir = fw::FolderItem(share + QStringLiteral("/scores"));
    K.NetworkExerDir = fw::FolderItem(share + QStringLiteral("/exercises"));
    std::printf("ready\n");
    std::fflush(stdout);
    char go = 0;
    if (::read(STDIN_FILENO, &go, 1) != 1) return 3;

    MakeInteractiveSet(10);
    K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 30);
    K.iLoop = 1;
    K.Count = 1;
    ChangePresentation1::KeepMarkedAnswer();
    const Results::ScoreLine line{QStringLiteral("QWHO3"),       1, 1, 30, 3800000000.0,
                                  QStringLiteral("3.  Addition")};
    if (!ChangePresentation1::SaveScoreLine(Results::AwaitHomeSettled(), line)) return 4;
    ChangePresentation1::KeepPreference(QStringLiteral("Comma"), QStringLiteral("CommaPref"),
                                        fw::Variant(true));
    ChangePresentation1::BeginRecoverOpenSet();
    std::printf("exit\n");
    std::fflush(stdout);
    // As main does once the event loop is over.
    AppStart::WatchProgramExit(0);
    ChangePresentation1::EndOpenSetRecovery();
    std::exit(0);
}
