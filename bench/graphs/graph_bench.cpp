// Painting a typical Graph object (the worked solutions' straight-line graph: six
// joined points with their scale marks, one box 250 wide) and a parabola with its
// marks into an image through QPainter. Aim: under 1 ms each.
#include "AlgebraCompKestal.h"
#include "GraphPainter.h"
#include "QuestionsRenderer.h"
#include "fw_graphics.h"
#include "fw_painter_graphics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Times the painting of two fixed graph descriptions into an in-memory image. Both benchmarks hand
// their tagged text to one shared routine, which resets the global session state, creates the Qt
// application once, installs a renderer and then runs the timed loop. That set-up comes before the
// first DrawGraph call and stays outside the measured time.
const QString kLineGraph = QStringLiteral(
    "<XPos>-495</XPos><YPos>12</YPos><XYCoordDim1>6</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
    "<XYCoordinates>0;1;1;3;2;5;3;7;4;9;5;11</XYCoordinates><QuesNum>1</QuesNum><LocalQues>QSLG19</LocalQues>"
    "<IntCChoice>3</IntCChoice><BoxLength>250</BoxLength><ShowCorrect>True</ShowCorrect><HorVer>False</HorVer>"
    "<TickSize>1</TickSize><OneGraph>True</OneGraph><ShowArrows>False</ShowArrows><TitleGap>5</TitleGap>");

// The coordinate list holds XYCoordDim1 times XYCoordDim2 values: 3 by 2 for the six here, 6 by 2
// for the twelve above. Change the sizes and the list together.
const QString kParabola = QStringLiteral(
    "<XPos>20</XPos><YPos>30</YPos><XYCoordDim1>3</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
    "<XYCoordinates>-1;1;5;-2;0;-1</XYCoordinates><LocalQues>QPAR4</LocalQues><HorVer>False</HorVer>"
    "<ShowParabola>True</ShowParabola><bShowTP>True</bShowTP><bShowXYICs>True</bShowXYICs><TickSize>1</TickSize>");

// The reset comes first because the settings after it go into the same global properties, and each
// run must start from the same state.
void setUpSession() {
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.NumberOfQuestions = 1;
    K.QuesAry.Redim(1, 7);
    for (auto* a : {&K.aYPosForDraw, &K.aEqualsPosForDraw, &K.aXHintsForDraw, &K.aMinWidthForDraw,
                    &K.aFinalCanvasWidthForDraw, &K.aHeightForCopy})
        a->Redim(1);
    K.bQues = true;
}

void PaintInto(benchmark::State& state, const QString& params) {
    setUpSession();
    // QGuiApplication keeps references to argc and argv, so they are static and live as long as
    // the application, which is never deleted.
    static int argc = 1;
    static char name[] = "graph_bench";
    static char* argv[] = {name, nullptr};
    // Qt picks its platform plugin while the application is constructed, so this must be set
    // before that; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    QuestionsRenderer renderer;
    QuestionsRenderer::Install(&renderer);
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    // Clearing the image and opening and ending the painter are timed along with the drawing.
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, image.width(), image.height());
        ObjectsModule::DrawGraph(g, 1, params, 1, 0, 0);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // The renderer is a local, so its pointer is withdrawn before it goes out of scope.
    QuestionsRenderer::Install(nullptr);
}

void BM_StraightLineGraphIntoImage(benchmark::State& state) {
    PaintInto(state, kLineGraph);
}
void BM_ParabolaWithMarksIntoImage(benchmark::State& state) {
    PaintInto(state, kParabola);
}

BENCHMARK(BM_StraightLineGraphIntoImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParabolaWithMarksIntoImage)->Unit(benchmark::kMicrosecond);

} // namespace
