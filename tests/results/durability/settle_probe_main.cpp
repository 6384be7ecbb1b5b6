// velquin-settle-probe KIND: a set of 10 in a temporary home, three answers kept and the
// program then killed (its record let go), and the next sign-in's settle of it, with
// only the settle's writes, syncs, renames and removals logged: the preloaded library
// logs to VELQUIN_SYNC_LOG, which is set to what VELQUIN_SETTLE_LOG names just before the
// settle begins.
//   answers  the record of the marked answers: the score line was never appended
//   period   the record of the period's end: the line was noted and appended before the
//            kill, the set not yet saved
// Prints "record PATH", "records PATH", "set PATH", "exercises PATH", "scores PATH" and
// "scores-folder PATH" (canonical), and exits 0 once the settle kept the set and the
// scores file counts the three answers once.
#include "AlgebraCompKestal.h"
#include "ExerciseDataFile.h"
#include "OpenSet.h"
#include "ResultsFixture.h"
#include "ScoresFile.h"
#include "SignInSettle.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

using namespace velquin::test;

namespace {

void print(const char* what, const QString& path) {
    std::printf("%s %s\n", what, path.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    const QString kind = QString::fromLocal8Bit(argv[1]);
    if (kind != QLatin1String("answers") && kind != QLatin1String("period")) return 2;
    MessageRecorder messages;
    ChangePresentation1::SetMessagePresenter(&messages);
    TempResultsDir dir;
    auto& K = AlgebraCompKestal::P();
    MakeInteractiveSet(10);
    KeepAnswersOfThisPeriod(1, 3);
    if (kind == QLatin1String("period")) {
        K.iLoop = 4;
        K.TimeTaken = fw::Date::FromTotalSeconds(20);
        const auto line = ChangePresentation1::PeriodScoreLine(fw::Date());
        if (!line || !ChangePresentation1::RecordPeriodEnd(Results::CaptureExerciseData(), true, *line) ||
            !ChangePresentation1::SaveScoreLine(Results::AwaitHomeSettled(), *line))
            return 3;
    }
    if (!ChangePresentation1::HasOpenSetRecord()) return 3;
    const QString record = Results::CurrentOpenSetRecordFile().Path();
    ChangePresentation1::ReleaseOpenSetRecord();

    const QString records = QFileInfo(Results::OpenSetFolder()).canonicalFilePath();
    const QString exercises = QFileInfo(dir.userExer().Path()).canonicalFilePath();
    const QString scoresFolder = QFileInfo(dir.userScores().Path()).canonicalFilePath();
    print("record", records + QLatin1Char('/') + QFileInfo(record).fileName());
    print("records", records);
    print("set", exercises + QStringLiteral("/yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7"));
    print("exercises", exercises);
    print("scores",
          scoresFolder + QLatin1Char('/') + TempResultsDir::scoresName(QStringLiteral("Smith_Anna")));
    print("scores-folder", scoresFolder);
    std::fflush(stdout);

    if (const char* log = std::getenv("VELQUIN_SETTLE_LOG")) ::setenv("VELQUIN_SYNC_LOG", log, 1);
    ChangePresentation1::RecoverOpenSet();
    ::unsetenv("VELQUIN_SYNC_LOG");

    if (QFileInfo::exists(record)) return 4;
    int answered = 0;
    for (const QString& text : dir.scoresLines(QStringLiteral("user/results/scores/") +
                                               TempResultsDir::scoresName(QStringLiteral("Smith_Anna"))))
        if (const auto line = Results::ParseScoreLine(text)) answered += line->answered;
    const auto set = Results::ParseExerciseFile(QString::fromUtf8(
        dir.readFile(QStringLiteral("user/results/exercises/"
                                    "yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7"))));
    if (answered != 3 || !set.data || set.data->Completed != 3) return 5;
    ChangePresentation1::SetMessagePresenter(nullptr);
    return 0;
}
