#include "Questions.h"

#include "ResultsWindow.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Controls.h"
#include "DoubleBufferCanvas.h"
#include "ExerciseSaving.h"
#include "WindowPlacement.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace {

QPointer<Questions>& instanceSlot() {
    static QPointer<Questions> slot;
    return slot;
}

// Layout of the window as designed; the Open event then fits it to the screen.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 520;
// The strip of window background left of the canvas.
constexpr int kCanvasLeft = 40;
// Rows are stacked by text line, 22 pixels a line.
constexpr int kLineHeight = 22;

} // namespace

Questions* Questions::Instance() {
    if (!instanceSlot()) instanceSlot() = new Questions();
    return instanceSlot();
}

Questions* Questions::Existing() {
    return instanceSlot();
}

void Questions::CloseInstance() {
    // The slot is emptied at once, so that the next reference makes a fresh window even
    // before the closed one is deleted by the event loop.
    if (Questions* w = instanceSlot()) {
        instanceSlot() = nullptr;
        if (&QuestionsRenderer::The() == &w->m_renderer) QuestionsRenderer::Install(nullptr);
        w->close();
    }
}

Questions::PrintHooks& Questions::Printing() {
    static PrintHooks hooks;
    return hooks;
}

Questions::Questions() {
    setObjectName(QStringLiteral("Questions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Interactive Questions"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kDesignWidth, kDesignHeight);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("Content"));
    Controls::SetOwnGround(m_content, Background());
    setCentralWidget(m_content);

    Canvas1 = new DoubleBufferCanvas(m_content);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(kCanvasLeft, 0, kDesignWidth - kCanvasLeft, kDesignHeight);
    // Canvas1's Open event: the back buffer is filled with the window's own background.
    connect(Canvas1, &DoubleBufferCanvas::Open, this, [this] { Canvas1->Color1 = Background(); });
    Canvas1->Color1 = Background();
    connect(Canvas1, &DoubleBufferCanvas::Paint, this,
            [this](fw::Graphics* g) { Canvas1_Paint(*g, Canvas1->height()); });

    QuestionsRenderer::Install(&m_renderer);

    if (App* app = App::Instance()) {
        AppMenus& menus = app->Menus();
        menus.InstallOn(this);
        menus.SetWindowHandler(this, QStringLiteral("MainMenuPageSetup"),
                               [this] { MainMenuPageSetup_Action(); });
        menus.SetWindowHandler(this, QStringLiteral("MainMenuSave"), [this] { MainMenuSave_Action(); });
        menus.SetWindowHandler(this, QStringLiteral("MainMenuPrint"), [this] { MainMenuPrint_Action(); });
        menus.SetWindowHandler(this, QStringLiteral("MenuWindowMinimise"),
                               [this] { MenuWindowMinimise_Action(); });
        menus.SetWindowHandler(this, QStringLiteral("MenuWindowZoom"), [this] { MenuWindowZoom_Action(); });
    }
    Open();
}

Questions::~Questions() {
    // The renderer goes with the window; later drawing uses the default renderer.
    if (&QuestionsRenderer::The() == &m_renderer) QuestionsRenderer::Install(nullptr);
}

void Questions::Open() {
    auto& K = AlgebraCompKestal::P();
    // Title by output kind, tested in this order: a worksheet whose solutions follow is
    // still "Questions".
    if (K.bQues)
        setWindowTitle(QStringLiteral("Interactive Questions"));
    else if (K.bWsh)
        setWindowTitle(QStringLiteral("Questions"));
    else if (K.bEg)
        setWindowTitle(QStringLiteral("Examples"));
    else if (K.bSol)
        setWindowTitle(QStringLiteral("Solutions"));
    m_renderer.NameFont = QStringLiteral("Times New Roman");
    K.bCopy = false;
    iDrawStart = 0;
    iDrawEnd = 0;
    ChangePresentation1::SetWinFitEntire(this);
}

void Questions::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The title bar's height is known only once the window has a frame.
    if (!m_fitted) {
        m_fitted = true;
        ChangePresentation1::SetWinFitEntire(this);
    }
}

void Questions::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    layoutCanvas();
}

void Questions::layoutCanvas() {
    // Locked to all four edges: the canvas follows the window, keeping the strip.
    if (Canvas1 && m_content)
        Canvas1->setGeometry(kCanvasLeft, 0, std::max(0, m_content->width() - kCanvasLeft),
                             m_content->height());
}

void Questions::ShowRows(int first, int last) {
    iDrawStart = first;
    iDrawEnd = last;
    Canvas1->Redraw();
}

void Questions::Canvas1_Paint(fw::Graphics& g, int canvasHeight) {
    const auto& K = AlgebraCompKestal::P();
    if (iDrawStart < 1 || iDrawEnd < 1) return;
    // A set read from a file may hold fewer rows than it claims: rows outside any of the
    // tables are not drawn.
    if (K.QuesAry.Ubound(2) < 4) return;
    const int last =
        std::min({iDrawEnd, K.QuesAry.Ubound(1), K.aYPosForDraw.Ubound(), K.RememberRow.Ubound()});
    if (iDrawStart > last) return;
    const qint64 firstLine = K.RememberRow(iDrawStart);
    const bool answerPart = K.bQues || K.bEg || K.bSol;
    for (int i = iDrawStart; i <= last; ++i) {
        const qint64 y = qint64(K.aYPosForDraw(i)) + kLineHeight * (qint64(K.RememberRow(i)) - firstLine);
        // This row and every later one would start at or below the bottom edge.
        if (y >= canvasHeight) break;
        const int rowY = int(std::max<qint64>(y, -1000000));
        m_renderer.PaintQuestionRow(g, i, rowY, K.QuesAry(i, 2), K.QuesAry(i, 3), K.QuesAry(i, 4),
                                    answerPart);
    }
}

void Questions::MainMenuPageSetup_Action() {
    if (Printing().doPageSetup) Printing().doPageSetup();
}

void Questions::MainMenuSave_Action() {
    ChangePresentation1::ManualSaveQandA();
}

void Questions::MainMenuPrint_Action() {
    ResultsWindow::PrintFromQuestionsWindow();
}

void Questions::MenuWindowMinimise_Action() {
    showMinimized();
}

void Questions::MenuWindowZoom_Action() {
    showMaximized();
}
