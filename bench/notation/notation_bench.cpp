// Laying out and drawing a typical question (three lines with a fraction, a power and a
// root): on the recording surface (aim: under 0.2 ms) and into an image through QPainter
// (aim: under 1 ms).
#include "AlgebraCompKestal.h"
#include "QuestionsRenderer.h"
#include "fw_graphics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const QString kQuestion = QStringLiteral(
    "#g000000255#b!iQuestion 3!i#b@#g000000000&Simplify !f[3x^2^^]/[4] + !r49!r&= !f[3x^2^^]/[4] + 7&= "
    "!f[3x^2^^ + 28]/[4]");

void setUpSession() {
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.NumberOfQuestions = 1;
    K.QuesAry.Redim(1, 7);
    for (auto* a : {&K.aYPosForDraw, &K.aEqualsPosForDraw, &K.aXHintsForDraw, &K.aMinWidthForDraw,
                    &K.aFinalCanvasWidthForDraw, &K.aHeightForCopy})
        a->Redim(1);
    K.bQues = true;
    K.bSmoothText = true;
}

void BM_QuestionOnRecordingSurface(benchmark::State& state) {
    setUpSession();
    QuestionsRenderer renderer;
    fw::RecordingGraphics g(800, 600);
    for (auto _ : state) {
        g.clear();
        renderer.DrawEq1(g, 1, kQuestion, -1, -1, 0, 11, false, 0.0, 1, 0, 50, QString());
        benchmark::DoNotOptimize(g.calls().size());
    }
}
BENCHMARK(BM_QuestionOnRecordingSurface)->Unit(benchmark::kMicrosecond);

void BM_QuestionIntoImage(benchmark::State& state) {
    setUpSession();
    int argc = 1;
    char name[] = "notation_bench";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    QuestionsRenderer renderer;
    QImage image(800, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, image.width(), image.height());
        renderer.DrawEq1(g, 1, kQuestion, -1, -1, 0, 11, false, 0.0, 1, 0, 50, QString());
    }
}
BENCHMARK(BM_QuestionIntoImage)->Unit(benchmark::kMicrosecond);

} // namespace
