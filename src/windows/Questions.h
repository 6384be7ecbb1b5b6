#pragma once
// The question window: the large document window in which a generated set is shown.
// It draws nothing of its own: every paint draws the rows iDrawStart to iDrawEnd of
// the question set (QuesAry) through the notation renderer, which this window owns and
// installs as the renderer of the one question window. Callers pick the rows and
// redraw Canvas1; the window takes no mouse or key input of its own.
#include "QuestionsRenderer.h"

#include <QMainWindow>
#include <functional>

class DoubleBufferCanvas;

class Questions : public QMainWindow {
    Q_OBJECT
  public:
    // The one instance: the open window, or a new hidden one (after its Open event).
    static Questions* Instance();
    // The open window, or nullptr; never creates one.
    static Questions* Existing();
    // Closes (and so destroys) the open window, if any.
    static void CloseInstance();

    ~Questions() override;

    // First and last QuesAry rows painted; 0 paints nothing.
    int iDrawStart = 0;
    int iDrawEnd = 0;

    DoubleBufferCanvas* Canvas1 = nullptr;

    // Sets the range and redraws Canvas1.
    void ShowRows(int first, int last);

    // What a screen reader is given for the canvas: the rows iDrawStart to iDrawEnd read
    // aloud (question, diagram, choices, worked solution), made again whenever the rows
    // shown or their texts change. Canvas1's accessible text, name and description. While
    // no screen reader listens, nobody is told of a change and the reading is made only
    // when it is asked for.
    const QString& Reading() const;
    void UpdateReading();
    // Row `row` of the question set read aloud, as the canvas shows it; empty for a row
    // that the set does not hold.
    static QString ReadingOfRow(int row);

    // The renderer and its drawing state (NameFont, FSize, HorStart, ...).
    QuestionsRenderer& Renderer() { return m_renderer; }
    void DrawEq1(fw::Graphics& g, int row, const QString& text, int x, int lineY, int copyHeight, int y,
                 bool labelFlag, double factor, int scale, int offsetY, int hintGap, const QString& extra) {
        m_renderer.DrawEq1(g, row, text, x, lineY, copyHeight, y, labelFlag, factor, scale, offsetY, hintGap,
                           extra);
    }
    void DrawGraphObj1(fw::Graphics& g, const QString& graphics, int row, int scale, int yOrigin,
                       int xOrigin) {
        m_renderer.DrawGraphObj1(g, graphics, row, scale, yOrigin, xOrigin);
    }

    // The paint of Canvas1 into any surface of that height (the screen, an image, a
    // recording surface in tests).
    void Canvas1_Paint(fw::Graphics& g, int canvasHeight);

    // Menu commands of the window.
    void MainMenuPageSetup_Action();
    void MainMenuSave_Action();
    void MainMenuPrint_Action();
    void MenuWindowMinimise_Action();
    void MenuWindowZoom_Action();

    // Page setup and printing of the running set belong to the printing layer, which
    // installs them here; without them the commands do nothing.
    struct PrintHooks {
        std::function<bool()> doPageSetup;
        // Prints the running set as its output kind lays it out (empty text).
        std::function<void(const QString&)> printQuestionsAndAnswers;
    };
    static PrintHooks& Printing();

    // Window background and canvas fill: light cyan.
    static QColor Background() { return QColor(128, 255, 255); }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    Questions();
    void Open();
    void layoutCanvas();

    QuestionsRenderer m_renderer;
    void makeReading() const;
    mutable QString m_reading;
    QStringList m_readingSource;         // the range and the row texts m_reading is made from
    mutable bool m_readingStale = false; // m_reading is not yet made from m_readingSource
    QWidget* m_content = nullptr;
    bool m_fitted = false;
};
