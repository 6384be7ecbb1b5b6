// Text and mask functions are called for every field of every stored line and for
// every number a question writes, so their cost is watched here.
#include "fw_numbers.h"
#include "fw_strings.h"

#include <benchmark/benchmark.h>

namespace {

// Times the text and number helpers one at a time on a sample stored line and on changing numbers.
// Each benchmark prepares its input before the loop, passes every result to DoNotOptimize so the
// call is not dropped, and mostly varies a position or value between passes. The benchmarks share
// only this constant line, so they can run in any order.
const QString kLine = QStringLiteral(
    "<Name>Ann Lee</Name><Class>7B</Class><Score>17</Score><Total>20</Total><Date>3029529600</Date>"
    "<Codes>A1~A2~B7~C12~D3~E5~F8~G2~H9~J4~K1~L6</Codes>");

void BM_Mid(benchmark::State& state) {
    int start = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::Mid(kLine, start, 12));
        // The start runs from 1 to 100 and back to 1. The line has 145 characters, so even the
        // last start leaves a full 12 to copy.
        start = start % 100 + 1;
    }
}
BENCHMARK(BM_Mid);

// The closing tag stands at the very end of the line and is spelled there with a capital C, so the
// search has to cross nearly all the text however case is treated.
void BM_InStr(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fw::InStr(kLine, QStringLiteral("</codes>")));
}
BENCHMARK(BM_InStr);

void BM_NthField(benchmark::State& state) {
    // Field 2 after the opening tag, then field 1 before the closing one, leaves just the codes,
    // A1 to L6.
    const QString codes =
        fw::NthField(fw::NthField(kLine, QStringLiteral("<Codes>"), 2), QStringLiteral("</Codes>"), 1);
    int field = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::NthField(codes, QStringLiteral("~"), field));
        // Steps through the 12 codes and wraps from 12 to 1, so the time averages near and far
        // fields.
        field = field % 12 + 1;
    }
}
BENCHMARK(BM_NthField);

void BM_CountFields(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fw::CountFields(kLine, QStringLiteral("~")));
}
BENCHMARK(BM_CountFields);

void BM_ReplaceAll(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fw::ReplaceAll(kLine, QStringLiteral("~"), QStringLiteral(", ")));
}
BENCHMARK(BM_ReplaceAll);

void BM_FormatWholeMask(benchmark::State& state) {
    const QString mask = QStringLiteral("-#,###,###,###,###,##0");
    double v = 1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::Format(v, mask));
        v += 1;
    }
}
BENCHMARK(BM_FormatWholeMask);

void BM_FormatDecimalMask(benchmark::State& state) {
    const QString mask = QStringLiteral("-#,###,###,###,###,##0.0#######");
    // A third has no finite decimal form, so the optional places of the mask have digits to work
    // on.
    double v = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::Format(v, mask));
        v += 0.37;
    }
}
BENCHMARK(BM_FormatDecimalMask);

void BM_FormatTwoPlaces(benchmark::State& state) {
    const QString mask = QStringLiteral("-###,###,###,##0.00");
    double v = 2.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::Format(v, mask));
        v += 1.01;
    }
}
BENCHMARK(BM_FormatTwoPlaces);

void BM_CStr(benchmark::State& state) {
    // The second value, 0.1 + 0.2, is already 0.30000000000000004 as a double, so long fractions
    // are covered too.
    double v = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::CStr(v));
        v += 0.2;
    }
}
BENCHMARK(BM_CStr);

void BM_RoundTo(benchmark::State& state) {
    // The double nearest 2.675 lies slightly below it, so the first call rounds right beside a
    // tie.
    double v = 2.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::RoundTo(v, 2));
        v += 0.001;
    }
}
BENCHMARK(BM_RoundTo);

} // namespace
