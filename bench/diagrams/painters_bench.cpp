// Each painter drawing its gallery fixture into an image through QPainter, as the
// question window paints it (aim: under 0.5 ms a diagram). BM_Paint draws it again and
// again, as a window repaints; BM_PaintFirst forgets the shapes kept from the drawing
// before, as when a new question's diagram is drawn for the first time.
#include "AlgebraCompKestal.h"
#include "DiagramDispatch.h"
#include "DiagramFixtures.h"
#include "DiagramPainters.h"
#include "QuestionsRenderer.h"
#include "fw_graphics.h"
#include "fw_painter_graphics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    static int argc = 1;
    static char name[] = "diagrams_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.NumberOfQuestions = 1;
    K.QuesAry.Redim(1, 7);
    for (auto* a : {&K.aYPosForDraw, &K.aEqualsPosForDraw, &K.aXHintsForDraw, &K.aMinWidthForDraw,
                    &K.aFinalCanvasWidthForDraw, &K.aHeightForCopy})
        a->Redim(1);
    K.bQues = true;
    K.bSmoothText = true;
    Diagrams::Install();
}

void PaintFixture(benchmark::State& state, const DiagramTest::Fixture& f, bool first) {
    setUp();
    QImage image(480, 320, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (first) fw::PainterGraphics::ClearStamps();
        image.fill(Qt::white);
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, image.width(), image.height());
        benchmark::DoNotOptimize(DiagramDispatch::Dispatch(g, f.object, 1, f.params, 1, 0, 0));
    }
}

// VELQUIN_BENCH_ITERATIONS fixes the number of drawings (for counting instructions under
// a profiler, where timing would choose too few).
const bool registered = [] {
    const int fixed = qEnvironmentVariableIntValue("VELQUIN_BENCH_ITERATIONS");
    for (const bool first : {false, true})
        for (const DiagramTest::Fixture& f : DiagramTest::Fixtures()) {
            auto* b = benchmark::RegisterBenchmark(
                ((first ? "BM_PaintFirst/" : "BM_Paint/") + f.file).toStdString().c_str(), PaintFixture, f,
                first);
            b->Unit(benchmark::kMicrosecond);
            if (fixed > 0) b->Iterations(fixed);
        }
    return true;
}();

} // namespace
