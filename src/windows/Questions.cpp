#include "Questions.h"

#include "ResultsWindow.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Controls.h"
#include "DoubleBufferCanvas.h"
#include "ExerciseSaving.h"
#include "SpokenText.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// The canvas as a screen reader meets it: a static text whose name is the reading's
// first line (the question's label), whose description and text are the whole reading.
class QuestionCanvasAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    QuestionCanvasAccessible(QWidget* canvas, Questions* window)
        : QAccessibleWidget(canvas, QAccessible::StaticText), m_window(window) {}

    QString text(QAccessible::Text t) const override {
        const QString reading = m_window ? m_window->Reading() : QString();
        switch (t) {
        case QAccessible::Name: {
            const QString first = reading.section(QLatin1Char('\n'), 0, 0);
            return first.isEmpty() ? QStringLiteral("Question") : first;
        }
        case QAccessible::Description:
            return reading;
        default:
            return QAccessibleWidget::text(t);
        }
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Read-only text: no selection, the cursor at the start.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString reading = m_window ? m_window->Reading() : QString();
        if (endOffset < 0 || endOffset > reading.size()) endOffset = int(reading.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return reading.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return m_window ? int(m_window->Reading().size()) : 0; }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

  private:
    QPointer<Questions> m_window;
};

QAccessibleInterface* QuestionCanvasFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    auto* window = qobject_cast<Questions*>(widget->window());
    if (!window || widget != window->Canvas1) return nullptr;
    return new QuestionCanvasAccessible(widget, window);
}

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
    // Every answer repaints the canvas; the rows of a screen cover a small part of it, so
    // only what the last screen drew on is cleared.
    Canvas1->KeepFrame();
    connect(Canvas1, &DoubleBufferCanvas::Paint, this, [this](fw::Graphics* g) {
        // The cycle may set the range or the rows' texts and only ask for a redraw.
        UpdateReading();
        Canvas1_Paint(*g, Canvas1->height());
    });
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&QuestionCanvasFactory);
        return true;
    }();
    (void)factoryInstalled;
    // The canvas takes the focus when its window is brought forward, so that a screen
    // reader says the question; it handles no keys itself.
    Canvas1->setFocusPolicy(Qt::StrongFocus);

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
    UpdateReading();
    Canvas1->Redraw();
}

QString Questions::ReadingOfRow(int row) {
    const auto& K = AlgebraCompKestal::P();
    if (row < 1 || row > K.QuesAry.Ubound(1) || K.QuesAry.Ubound(2) < 4) return QString();
    const bool answerPart = K.bQues || K.bEg || K.bSol;
    return SpokenText::ReadQuestionRow(K.QuesAry(row, 2), answerPart ? K.QuesAry(row, 3) : QString(),
                                       K.QuesAry(row, 4), row);
}

void Questions::UpdateReading() {
    const auto& K = AlgebraCompKestal::P();
    // The rows that Canvas1_Paint draws, and nothing when it draws nothing.
    QStringList source{QString::number(iDrawStart), QString::number(iDrawEnd)};
    int first = 0, last = -1;
    if (iDrawStart >= 1 && iDrawEnd >= 1 && K.QuesAry.Ubound(2) >= 4) {
        first = iDrawStart;
        last = std::min(iDrawEnd, K.QuesAry.Ubound(1));
    }
    for (int i = first; i <= last; ++i)
        source << K.QuesAry(i, 2) << K.QuesAry(i, 3) << K.QuesAry(i, 4);
    // Paints come often; the reading is made only when what is shown has changed, and at
    // once only for a screen reader that listens (every answer paints twice).
    if (source == m_readingSource) return;
    if (!QAccessible::isActive()) {
        m_readingSource = source;
        m_readingStale = true;
        return;
    }
    const QString old = Reading();
    m_readingSource = source;
    m_readingStale = true;
    if (Reading() == old) return;
    QAccessibleEvent name(Canvas1, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(Canvas1, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    QAccessibleTextUpdateEvent text(Canvas1, 0, old, m_reading);
    QAccessible::updateAccessibility(&text);
}

const QString& Questions::Reading() const {
    if (m_readingStale) makeReading();
    return m_reading;
}

void Questions::makeReading() const {
    m_readingStale = false;
    // The source holds the range, then the three texts of each row shown, as they were.
    const auto& K = AlgebraCompKestal::P();
    const bool answerPart = K.bQues || K.bEg || K.bSol;
    const int first = m_readingSource.value(0).toInt();
    QStringList rows;
    for (qsizetype at = 2; at + 2 < m_readingSource.size(); at += 3) {
        const int row = first + int(at - 2) / 3;
        rows << SpokenText::ReadQuestionRow(m_readingSource[at],
                                            answerPart ? m_readingSource[at + 1] : QString(),
                                            m_readingSource[at + 2], row);
    }
    rows.removeAll(QString());
    m_reading = rows.join(QLatin1Char('\n'));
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
