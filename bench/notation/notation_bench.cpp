// Laying out and drawing a typical question (three lines with a fraction, a power and a
// root): on the recording surface (aim: under 0.2 ms) and into an image through QPainter
// (aim: under 1 ms). Reading the same question aloud for a screen reader, as the question
// window does each time it shows a question, costs a small part of drawing it (aim: under
// 0.05 ms), and a labelled diagram's reading, which runs its painters on a surface that draws
// nothing, under 0.1 ms.
#include "AlgebraCompKestal.h"
#include "DiagramDispatch.h"
#include "EquationObjects.h"
#include "QuestionsRenderer.h"
#include "SpokenText.h"
#include "fw_graphics.h"
#include "fw_painter_graphics.h"
#include "fw_recording_graphics.h"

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

void BM_QuestionReadAloud(benchmark::State& state) {
    setUpSession();
    for (auto _ : state)
        benchmark::DoNotOptimize(SpokenText::Read(kQuestion));
}
BENCHMARK(BM_QuestionReadAloud)->Unit(benchmark::kMicrosecond);

// A triangle that writes its three angles and three vertex names, as the angle painters do.
void LabelledTriangle(fw::Graphics& g, const DiagramDispatch::Call& c) {
    for (const char* label : {"59!d", "33!d", "88!d", "A", "B", "C"})
        EquationObjects::Txt(g, c.row, QString::fromLatin1(label), 10, 10, c.scale);
    g.DrawLine(0, 0, 100, 100);
}
const DiagramDispatch::Entry kBenchPainters[] = {{u"DrawTriangle", &LabelledTriangle}};

void BM_DiagramReadAloud(benchmark::State& state) {
    setUpSession();
    DiagramDispatch::InstallTable(kBenchPainters);
    const QString graphics =
        QStringLiteral("<o>DrawTriangle</o><XPos>240</XPos><YPos>159</YPos><SideA>90</SideA>");
    for (auto _ : state)
        benchmark::DoNotOptimize(SpokenText::ReadDiagram(graphics, 1));
    DiagramDispatch::InstallTable({});
}
BENCHMARK(BM_DiagramReadAloud)->Unit(benchmark::kMicrosecond);

} // namespace
