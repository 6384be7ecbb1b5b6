// Every question writes its numbers through FormatC (usually by way of the standard
// number text RF3), many write a number in words, and fraction answers write fraction
// markup; these run for every choice of every question, so their cost is watched here.
#include "AlgebraCompKestal.h"
#include "UF_fractions.h"
#include "UF_numbers.h"

#include <benchmark/benchmark.h>

namespace {

void useSeparator(const QString& separator) {
    AlgebraCompKestal::P().sComma = separator;
}

// Values of the sizes that questions show: small, four-digit, grouped and decimal.
const double kValues[] = {7, 42, 1234, 12345, -98765, 1234567, 2.5, 1234.75, 12345.125, 0.1 + 0.2};
constexpr int kValueCount = int(sizeof(kValues) / sizeof(kValues[0]));

void BM_FormatC_Whole(benchmark::State& state) {
    useSeparator(QStringLiteral(","));
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UF::FormatC(kValues[k], UF::kMaskWhole));
        k = (k + 1) % kValueCount;
    }
}
BENCHMARK(BM_FormatC_Whole);

void BM_FormatC_Decimal_SpaceSeparator(benchmark::State& state) {
    useSeparator(QStringLiteral(" "));
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UF::FormatC(kValues[k], UF::kMaskDecimal));
        k = (k + 1) % kValueCount;
    }
}
BENCHMARK(BM_FormatC_Decimal_SpaceSeparator);

void BM_FormatC_TwoPlaces(benchmark::State& state) {
    useSeparator(QStringLiteral(","));
    const QString mask = QStringLiteral("-###,###,###,##0.00");
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UF::FormatC(kValues[k], mask));
        k = (k + 1) % kValueCount;
    }
}
BENCHMARK(BM_FormatC_TwoPlaces);

void BM_RF3_Standard(benchmark::State& state) {
    useSeparator(QStringLiteral(","));
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UF::RF3(kValues[k], 7, UF::kMaskWhole, UF::kMaskDecimal));
        k = (k + 1) % kValueCount;
    }
}
BENCHMARK(BM_RF3_Standard);

void BM_NumWords(benchmark::State& state) {
    const int values[] = {0, 42, 1005, 2345, 20000, 1200345, 999999999};
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UF::NumWords(values[k]));
        k = (k + 1) % 7;
    }
}
BENCHMARK(BM_NumWords);

void BM_HunWords(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UF::HunWords(value));
        value = (value + 37) % 1000;
    }
}
BENCHMARK(BM_HunWords);

void BM_FracNum(benchmark::State& state) {
    int k = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UF::FracNum(k, k + 7));
        k = k % 97 + 1;
    }
}
BENCHMARK(BM_FracNum);

} // namespace
