// The sign-in window's past students worked out from a scores folder's names: a class
// folder's keeper (a teacher in the network-save layout) sees every name of a year's
// class folder, thousands of them, and the window lists them all.
//
//   PastStudents/names:N
//       N scores file names of N students, two classes, as the listing gives them (in name
//       order). (Aim: linear in N; 20,000 names well under 100 ms.)
#include "FirstPage.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

void BM_PastStudents(benchmark::State& state) {
    const int n = int(state.range(0));
    QStringList names;
    for (int k = 0; k < n; ++k)
        names << QStringLiteral("yr7Class7%1StudentPupil_No%2.txt").arg(k % 2 ? 'A' : 'B').arg(k);
    names.sort(Qt::CaseInsensitive);
    for (auto _ : state)
        benchmark::DoNotOptimize(FirstPage::PastStudents(names, QStringLiteral("7")));
    state.SetComplexityN(n);
}
BENCHMARK(BM_PastStudents)
    ->ArgNames({"names"})
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
