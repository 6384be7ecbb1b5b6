// The analysis window's class table of 20,000 students (17 exercises, 19 columns) filled
// and painted on the offscreen platform: the longest stall of the window's thread
// ("stall_ms", the longest gap between two turns of its event loop while the table is
// filled and painted), the process's peak memory ("peak_mib") and what the fill added to
// it ("fill_mib"). Aims: the stall under 100 ms, the peak under 300 MiB. Its time is that of
// the fill with the 300 ms the window is then given to paint and settle.
#include "AlgebraCompKestal.h"
#include "Scores.h"
#include "SilentPresenter.h"
#include "Messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kStudents = 20000;
constexpr int kExercises = 17;

QApplication& framework() {
    static int argc = 1;
    static char name[] = "velquin_bench_windows_scores_table";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

double peakMiB() {
    rusage use{};
    ::getrusage(RUSAGE_SELF, &use);
    return double(use.ru_maxrss) / 1024.0;
}

// A class of students in the student layout, as the class's individual performance shows
// it: a name, a score for each exercise (some left empty) and the Overall score.
Results::HistoryGrid bigClass() {
    Results::HistoryGrid g;
    g.studentLayout = true;
    g.exerciseCount = kExercises;
    g.headings << QStringLiteral("Student Name");
    for (int e = 1; e <= kExercises; ++e)
        g.headings << QStringLiteral("Ex.%1").arg(e);
    g.headings << QStringLiteral("Overall");
    g.columnCount = int(g.headings.size());
    g.rows.reserve(kStudents);
    for (int s = 0; s < kStudents; ++s) {
        QStringList row{QStringLiteral("Surname%1, First%2").arg(s).arg(s % 7)};
        for (int e = 1; e <= kExercises; ++e)
            row << ((s + e) % 5 == 0 ? QString() : QStringLiteral("%1%").arg((s * 7 + e * 13) % 101));
        row << QStringLiteral("%1%").arg(s % 101);
        g.rows << row;
        g.accountOfRow << QStringLiteral("s%1").arg(s);
        g.studentOfRow << row[0];
    }
    return g;
}

void BM_FillClassTableOf20000Students(benchmark::State& state) {
    framework();
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    SilentPresenter silent;
    ChangePresentation1::SetMessagePresenter(&silent);
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    AlgebraCompKestal::P().ShowAll = true;
    const Results::HistoryGrid grid = bigClass();
    QPointer<Scores> w = Scores::Instance();
    w->show();
    QCoreApplication::processEvents();

    // The window's thread's turns: a timer that fires at every turn it is given.
    QElapsedTimer clock;
    qint64 lastTurn = 0;
    qint64 stall = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        stall = std::max(stall, now - lastTurn);
        lastTurn = now;
    });
    const double before = peakMiB();
    int column = 1;
    for (auto _ : state) {
        w->Grid = grid;
        clock.start();
        lastTurn = 0;
        turns.start();
        // Posted: the fill runs in a turn of the loop, as a click on a heading runs it.
        QTimer::singleShot(0, w, [w, column] { w->History_SortColumn(column); });
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        turns.stop();
        column = column % kExercises + 1;
    }
    state.counters["stall_ms"] = double(stall) / 1e6;
    state.counters["peak_mib"] = peakMiB();
    state.counters["fill_mib"] = peakMiB() - before;
    delete w;
    ChangePresentation1::SetMessagePresenter(nullptr);
}
BENCHMARK(BM_FillClassTableOf20000Students)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sort of the same class alone, by its names (Arg 0) or by an exercise's scores (Arg 1):
// the part of a click on a heading that is not the table's.
void BM_SortClassOf20000Students(benchmark::State& state) {
    const Results::HistoryGrid grid = bigClass();
    const bool byName = state.range(0) == 0;
    int column = byName ? 0 : 1;
    bool ascending = false;
    for (auto _ : state) {
        Results::HistoryGrid sorted = grid;
        Results::SortHistory(sorted, column, ascending);
        benchmark::DoNotOptimize(sorted.rows.size());
        if (byName)
            ascending = !ascending;
        else
            column = column % kExercises + 1;
    }
}
BENCHMARK(BM_SortClassOf20000Students)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
