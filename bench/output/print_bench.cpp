// A worksheet of twenty questions and its solutions printed into PDF files, as the
// print command does after the print dialog (aim: well under a second for both).
#include "AlgebraCompKestal.h"
#include "PrintFixture.h"
#include "PrintJob.h"

#include <QApplication>
#include <QPrinter>
#include <benchmark/benchmark.h>

namespace {

void printToPdf(const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(path);
    benchmark::DoNotOptimize(ChangePresentation1::PrintQuestionSet(printer));
}

void BM_WorksheetWithSolutionsToPdf(benchmark::State& state) {
    int argc = 1;
    char name[] = "print_bench";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    // The two passes of one set, as the scorecard sees them.
    std::vector<AlgebraCompKestal::Properties> passes;
    const QString error =
        printtest::RunSet(QStringLiteral("QARI1"), 20, printtest::Kind::WorksheetAndSolutions, 5,
                          [&] { passes.push_back(AlgebraCompKestal::P()); });
    if (!error.isEmpty() || passes.size() < 2) {
        state.SkipWithError("the worksheet could not be made");
        return;
    }
    const QString dir = printtest::OutputDir();
    for (auto _ : state) {
        AlgebraCompKestal::P() = passes[0];
        printToPdf(dir + QStringLiteral("/bench_worksheet.pdf"));
        AlgebraCompKestal::P() = passes[1];
        printToPdf(dir + QStringLiteral("/bench_solutions.pdf"));
    }
}
BENCHMARK(BM_WorksheetWithSolutionsToPdf)->Unit(benchmark::kMillisecond);

} // namespace
