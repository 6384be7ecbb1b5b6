// velquin-computer-probe HOME CLASS_FOLDER FIRST LAST COMPUTER ANSWERS: one program of a
// student on one computer, her home and the class folder as that computer mounts them.
// Its starter runs it as the student's own uid and moves it on a step at a time, a byte
// on its input for each, so that two computers take each step at nearly the same moment:
//   'p'  the sign-in of Start: her name's look, her password (a new student stores one),
//        the settle and the catch-up of her class copy; then prints "signed R", R being
//        S (her password stored), K (given the one another computer stored meanwhile),
//        V (found at the reading, to be checked), N (refused as not hers) or F (not stored);
//   'e'  a set of ANSWERS questions, each answer kept, and its end: the score line in her
//        scores file and its class copy; then prints "ended";
//   's'  a sign-in once more, with its catch-up of the class copy; then prints "done" and
//        ends as the program does after its event loop.
// It prints "ready" first, once its session is set up.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ClassNames.h"
#include "ExerciseSaving.h"
#include "MLMarkup.h"
#include "OpenSet.h"
#include "PeriodEnd.h"
#include "ProbePassword.h"
#include "ResultsFiles.h"
#include "ResultsFixture.h"
#include "SaveFolders.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "fw_filereads.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace velquin::test;

namespace {

bool step(char expected) {
    char got = 0;
    return ::read(STDIN_FILENO, &got, 1) == 1 && got == expected;
}

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 7) return 2;
    const QString home = QString::fromLocal8Bit(argv[1]);
    const QString classFolder = QString::fromLocal8Bit(argv[2]);
    const QString computer = QString::fromLocal8Bit(argv[5]);
    const int answers = std::atoi(argv[6]);
    MessageRecorder messages;
    ChangePresentation1::SetMessagePresenter(&messages);
    SignInWithClassFolder(home, classFolder, QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]));
    auto& K = AlgebraCompKestal::P();
    if (!K.bSaveToNetwork) return 4;
    say("ready");

    if (!step('p')) return 3;
    (void)Results::AwaitHomeSettled();
    ChangePresentation1::CheckClassFolderNames();
    const char stored = ProbePasswordStep(QStringLiteral("chosen on computer ") + computer);
    ChangePresentation1::BeginRecoverOpenSet();
    ChangePresentation1::FinishOpenSetRecovery();
    say(QByteArray("signed ").append(stored).constData());

    if (!step('e')) return 3;
    MakeInteractiveSet(answers);
    // Kept with a time of its own too: the score of a set killed after as many answers on
    // each computer, both settled in one second, would be the very same line.
    KeepAnswersOfThisPeriod(1, answers, 30 + answers);
    // A time of its own: two computers ending sets of one size in the same second would
    // write the very same line, which no file can tell apart.
    K.TimeTaken = fw::Date::FromTotalSeconds(60 + answers);
    ChangePresentation1::SaveScore();
    ChangePresentation1::AutoSaveQandA();
    Results::FinishWritesBehind();
    say("ended");

    if (!step('s')) return 3;
    ChangePresentation1::RecoverOpenSet();
    Results::FinishWritesBehind();
    say("done");
    ChangePresentation1::EndOpenSetRecovery();
    std::exit(0);
}
