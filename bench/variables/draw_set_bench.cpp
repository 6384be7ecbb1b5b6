// Drawing a 20-question set of one code with the real acceptance rules; the aim is
// under 1 ms for any code. Argument: the code's row in the question-code table.
#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "QuestionCodeTable.h"
#include "RandomVariables.h"

#include <benchmark/benchmark.h>

using namespace AlgebraCompKestal;

namespace {

void DrawTwentyQuestionSet(benchmark::State& state) {
    const auto rows = QuestionCodeTable::Rows();
    const QString code = QString::fromLatin1(rows[size_t(state.range(0))].code);
    state.SetLabel(rows[size_t(state.range(0))].code);
    ResetProperties();
    DrawServicesReset();
    auto& k = P();
    k.Version = QStringLiteral("year7");
    k.StartRan.SetSeed(12345);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        k.StartRan.SetSeed(seed++);
        k.NumberOfQuestions = 20;
        k.QuesAry.Redim(20, 7);
        for (int row = 1; row <= 20; ++row) {
            k.QuesAry(row, 1) = code;
            k.QuesAry(row, 5) = QString::number(row);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(Algebra());
    }
}

void AllCodes(benchmark::internal::Benchmark* bench) {
    const int count = int(QuestionCodeTable::Rows().size());
    for (int row = 0; row < count; ++row)
        bench->Arg(row);
}

BENCHMARK(DrawTwentyQuestionSet)->Apply(AllCodes)->Unit(benchmark::kMicrosecond);

} // namespace
