// velquin-name-probe HOME CLASS_FOLDER LAYOUT ANSWERS: a first sign-in of Ava Nguyen in
// class 7B on one computer, as her account's own program, her home and the class folder as
// that computer mounts them (LAYOUT "standard": results at home, a copy in the class
// folder; "network": results in the class folder itself). It prints "ready" once its
// session is set up, and on a byte 'p' on its input signs in as Start does: the look at
// her names, her password read or stored as the password window does, the settle and the
// catch-up of her class copy; then a set of ANSWERS questions, its score and its saved
// set. It then prints "tag T" (her account's tag in the class folder, empty for the plain
// names), "told H" for each message it was shown, "password R" (R as ProbePasswordStep
// tells it) and "done", and ends.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ClassNames.h"
#include "ExerciseSaving.h"
#include "OpenSet.h"
#include "PeriodEnd.h"
#include "ProbePassword.h"
#include "ResultsFiles.h"
#include "ResultsFixture.h"
#include "ScoresFile.h"
#include "SignInSettle.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace velquin::test;

namespace {

void say(const QByteArray& line) {
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) return 2;
    const bool standard = std::strcmp(argv[3], "standard") == 0;
    const int answers = std::atoi(argv[4]);
    MessageRecorder messages;
    ChangePresentation1::SetMessagePresenter(&messages);
    SignInThroughFolderSetUp(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), standard,
                             QStringLiteral("Ava"), QStringLiteral("Nguyen"));
    auto& K = AlgebraCompKestal::P();
    if (!K.bSaveToNetwork) return 4;
    say("ready");
    char go = 0;
    if (::read(STDIN_FILENO, &go, 1) != 1 || go != 'p') return 3;

    (void)Results::AwaitHomeSettled();
    ChangePresentation1::CheckClassFolderNames();
    const char stored = ProbePasswordStep(QStringLiteral("hash of her own"));
    if (stored != 'N' && stored != 'F') {
        ChangePresentation1::BeginRecoverOpenSet();
        ChangePresentation1::FinishOpenSetRecovery();
        K.bSaveQandA = true;
        MakeInteractiveSet(answers);
        KeepAnswersOfThisPeriod(1, answers, 30 + answers);
        K.TimeTaken = fw::Date::FromTotalSeconds(60 + answers);
        ChangePresentation1::SaveScore();
        ChangePresentation1::AutoSaveQandA();
        Results::FinishWritesBehind();
    }
    say("tag " + K.gAccountTag.toUtf8());
    for (const Shown& s : messages.shown)
        say("told " + s.m.message.toUtf8());
    say(QByteArray("password ") + stored);
    say("done");
    ChangePresentation1::EndOpenSetRecovery();
    std::exit(0);
}
