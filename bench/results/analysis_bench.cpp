// A school's year of scores: 1,000 scores files of 200 lines each, 40 classes of 25
// students. Times the analysis from choosing a class (or the whole year) to the filled
// table: listing the folder, matching the names, reading and decoding every line of the
// matched files, filtering, merging and building the history table. Aim: under 1 s.
//
// A big year folder: 20,000 scores files of one line each, kept by 100 accounts (as root
// the files are given to 100 uids of their own). The year's analysis of it on the local
// disk, read behind the waiting thread as the window reads it, with the waiting thread's
// longest stall between its turns of the event loop ("stall_ms"). Aims: under 1 s, the
// longest stall under 100 ms.
#include "MLMarkup.h"
#include "ScoresAnalysis.h"
#include "UF_numbers.h"
#include "fw_date.h"
#include "fw_numbers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kClasses = 40;
constexpr int kStudentsPerClass = 25;
constexpr int kLinesPerFile = 200;

struct School {
    QTemporaryDir dir;
    Results::ChapterExercises exercises;
    School() {
        for (int e = 1; e <= 23; ++e) {
            exercises.names << QStringLiteral("%1.  Exercise %1").arg(e);
            exercises.codes << QStringLiteral("QWHO%1").arg(e);
        }
        const double start = fw::Date::FromParts(2020, 1, 1).TotalSeconds();
        for (int c = 0; c < kClasses; ++c)
            for (int s = 0; s < kStudentsPerClass; ++s) {
                QByteArray bytes;
                for (int l = 0; l < kLinesPerFile; ++l) {
                    // Chapters 1 to 8 in turn, so an eighth of the lines are of chapter 1.
                    const QString topic =
                        QStringList{"QWHO", "QPOW", "QFAC", "QFRA", "QALG", "QDEC", "QEQU", "QANG"}[l % 8];
                    const int ex = 1 + (l / 8) % 23;
                    const QString text = QStringLiteral("%1%2,%3,10,%4,%5,%2.  Exercise %2")
                                             .arg(topic)
                                             .arg(ex)
                                             .arg((l * 7 + s) % 11)
                                             .arg(60 + l)
                                             .arg(fw::CStr(start + l * 86400.0));
                    bytes += UF::EncWrapper(text).toLatin1() + "\r\n";
                }
                QFile f(dir.filePath(QStringLiteral("yr7Class7%1StudentStudent%2_Name%3.txt")
                                         .arg(QChar('A' + c % 26))
                                         .arg(c)
                                         .arg(QChar('a' + s))));
                if (f.open(QIODevice::WriteOnly)) f.write(bytes);
            }
    }
};

School& school() {
    static School s;
    return s;
}

Results::AnalysisInput input(Results::AnalysisLevel level, const QString& cls) {
    Results::AnalysisInput in;
    in.request.level = level;
    in.request.className = cls;
    in.request.chapterCode = QStringLiteral("QWHO");
    in.request.fromSeconds = fw::Date::FromParts(2005, 1, 1).TotalSeconds();
    in.request.toSeconds = fw::Date::FromParts(2030, 1, 1).TotalSeconds();
    in.exercises = school().exercises;
    in.scoresFolder = fw::FolderItem(school().dir.path());
    in.yrStr = QStringLiteral("7");
    return in;
}

void BM_AnalyseWholeYear(benchmark::State& state) {
    const Results::AnalysisInput in = input(Results::AnalysisLevel::Year, {});
    for (auto _ : state) {
        const Results::AnalysisResult r = Results::LoadAnalysis(in);
        if (r.matchedFiles != kClasses * kStudentsPerClass) state.SkipWithError("not every file matched");
        benchmark::DoNotOptimize(r.grid.rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kClasses * kStudentsPerClass * kLinesPerFile);
}
BENCHMARK(BM_AnalyseWholeYear)->Unit(benchmark::kMillisecond);

void BM_AnalyseClassStudentByStudent(benchmark::State& state) {
    // Class 7A holds the students of classes 0 and 26: 50 files.
    const Results::AnalysisInput in = input(Results::AnalysisLevel::ClassIndividual, QStringLiteral("7A"));
    for (auto _ : state)
        benchmark::DoNotOptimize(Results::LoadAnalysis(in).grid.rows.size());
}
BENCHMARK(BM_AnalyseClassStudentByStudent)->Unit(benchmark::kMillisecond);

// One account keeping 700 scores files under other students' names in one class (given to
// another account when the bench runs as root, so that the marks are made): the load with
// its names, marks and note, and the texts the table shows. The window shows what this
// returns; the load runs off the window's thread, and the note and the row marks stay
// short (one line per account, a count of names), so the window's part stays well within
// the 100 ms a teacher notices. Aim: the load under 200 ms, the note under 50 lines.
struct Hoard {
    QTemporaryDir dir;
    Results::ChapterExercises exercises;
    Hoard() {
        exercises.names << QStringLiteral("1.  Exercise 1");
        exercises.codes << QStringLiteral("QWHO1");
        const double at = fw::Date::FromParts(2020, 9, 1).TotalSeconds();
        const QByteArray line =
            UF::EncWrapper(QStringLiteral("QWHO1,5,10,60,%1,1.  Exercise 1").arg(fw::CStr(at))).toLatin1() +
            "\r\n";
        for (int k = 0; k < 700; ++k) {
            const QString path = dir.filePath(QStringLiteral("yr7Class7CStudentPupil_N%1.txt").arg(k));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write(line);
            f.close();
            if (::geteuid() == 0) (void)::chown(QFile::encodeName(path).constData(), 61853, 61853);
        }
    }
};

void BM_ClassOf700FilesOfOneAccount(benchmark::State& state) {
    static Hoard hoard;
    Results::AnalysisInput in = input(Results::AnalysisLevel::ClassIndividual, QStringLiteral("7C"));
    in.exercises = hoard.exercises;
    in.scoresFolder = fw::FolderItem(hoard.dir.path());
    for (auto _ : state) {
        const Results::AnalysisResult r = Results::LoadAnalysis(in);
        if (r.grid.rows.size() != 700) state.SkipWithError("not every file shown");
        if (r.attention.count(QLatin1Char('\n')) >= 50) state.SkipWithError("the note is 50 lines or more");
        benchmark::DoNotOptimize(r.grid.ShownRows().size());
    }
}
BENCHMARK(BM_ClassOf700FilesOfOneAccount)->Unit(benchmark::kMillisecond);

constexpr int kBigFolderFiles = 20000;
constexpr int kBigFolderAccounts = 100;

struct BigYearFolder {
    QTemporaryDir dir;
    BigYearFolder() {
        const double start = fw::Date::FromParts(2020, 1, 1).TotalSeconds();
        for (int k = 0; k < kBigFolderFiles; ++k) {
            const QString text = QStringLiteral("QWHO%1,%2,10,%3,%4,%1.  Exercise %1")
                                     .arg(1 + k % 23)
                                     .arg(k % 11)
                                     .arg(60 + k % 300)
                                     .arg(fw::CStr(start + (k % 365) * 86400.0));
            const QString path = dir.filePath(QStringLiteral("yr7Class7%1StudentSurname%2_First%3.txt")
                                                  .arg(QChar('A' + k % 26))
                                                  .arg(k / 26)
                                                  .arg(k % 7));
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly)) continue;
            f.write(UF::EncWrapper(text).toLatin1() + "\r\n");
            f.close();
            if (::geteuid() == 0)
                (void)::chown(QFile::encodeName(path).constData(), uid_t(62000 + k % kBigFolderAccounts),
                              gid_t(62000));
        }
    }
};

BigYearFolder& bigYearFolder() {
    static BigYearFolder f;
    return f;
}

void BM_AnalyseYearOfABigFolder(benchmark::State& state) {
    Results::AnalysisInput in = input(Results::AnalysisLevel::Year, {});
    in.scoresFolder = fw::FolderItem(bigYearFolder().dir.path());
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastTurn;
    Clock::duration stall{};
    // The waiting thread's turns, as the window takes them: each progress text shown, and
    // each turn for painting while nothing new came.
    const std::thread::id waiting = std::this_thread::get_id();
    UF::SetEventLoopTurn([&] {
        if (std::this_thread::get_id() != waiting) return;
        const Clock::time_point now = Clock::now();
        stall = std::max(stall, now - lastTurn);
        lastTurn = now;
    });
    in.progress = [](const QString&) { UF::EventLoopTurn(UF::Turn::PaintOnly); };
    for (auto _ : state) {
        lastTurn = Clock::now();
        const Results::AnalysisResult r = Results::LoadAnalysis(in);
        stall = std::max(stall, Clock::now() - lastTurn);
        if (r.status != Results::LoadStatus::Loaded || r.matchedFiles != kBigFolderFiles)
            state.SkipWithError(("not every file was read: status " + std::to_string(int(r.status)) + ", " +
                                 std::to_string(r.matchedFiles) + " files")
                                    .c_str());
        benchmark::DoNotOptimize(r.grid.rows.size());
    }
    UF::SetEventLoopTurn(nullptr);
    state.counters["stall_ms"] = std::chrono::duration<double, std::milli>(stall).count();
    state.SetItemsProcessed(state.iterations() * kBigFolderFiles);
}
BENCHMARK(BM_AnalyseYearOfABigFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

namespace {

// The file names of a class folder of one class whose 20,000 scores files are under
// 20,000 names (one account's copy of a class, or a classmate's flood), as the level's
// listing gives them.
QStringList classOf20000Names() {
    QStringList names;
    for (int k = 0; k < 20000; ++k)
        names << QStringLiteral("yr7Class7AStudentPupil%1_Kid.txt").arg((k * 7919) % 20000);
    return names;
}

// What the window's thread does with the listing at the Student level: the classes, then
// the students of the chosen class, sorted once. Aim: well under the 100 ms a teacher
// notices.
void BM_StudentListOf20000Names(benchmark::State& state) {
    const QStringList names = classOf20000Names();
    for (auto _ : state) {
        const Results::RelevantFiles files = Results::GetRelevantFiles(names, QStringLiteral("7"));
        const QStringList students = Results::StudentsOfClass(files.rows, QStringLiteral("7A"));
        if (students.size() != 20000) state.SkipWithError("not every student listed");
        benchmark::DoNotOptimize(students.size());
    }
}
BENCHMARK(BM_StudentListOf20000Names)->Unit(benchmark::kMillisecond);

// The same list put together name by name (PopUpMenuSort), as the window once did: the
// measure of what sorting once saves.
void BM_StudentListOf20000NamesOneByOne(benchmark::State& state) {
    const QStringList names = classOf20000Names();
    for (auto _ : state) {
        const Results::RelevantFiles files = Results::GetRelevantFiles(names, QStringLiteral("7"));
        QStringList students;
        for (const Results::StudentClassRow& row : files.rows)
            Results::PopUpMenuSort(students, row.displayName);
        benchmark::DoNotOptimize(students.size());
    }
}
BENCHMARK(BM_StudentListOf20000NamesOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
