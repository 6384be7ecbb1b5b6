#pragma once
// The notation renderer: measures and draws a text of notation markup into any
// drawing surface. Its drawing state (the properties that the question window carries
// for it) lives in this one object; the `Questions` window owns one and installs it,
// and with no window at all (tests, printing, the headless driver) a default instance
// serves. Every segment of a text is laid out in four passes: measuring, drawing,
// measuring the notes, drawing the notes; a measuring pass moves the pen exactly as the
// drawing pass does, so alignment columns, fraction bars and the notes column are known
// before anything is drawn.
#include "fw_graphics.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

class QuestionsRenderer {
  public:
    QuestionsRenderer();
    QuestionsRenderer(const QuestionsRenderer&) = delete;
    QuestionsRenderer& operator=(const QuestionsRenderer&) = delete;

    // The renderer of the one question window: the one that is drawing right now (so
    // that the symbol painters and label routines act on the renderer that called
    // them), else the one the window installed, else a default instance.
    static QuestionsRenderer& The();
    // The question window installs its renderer when it opens and removes it (nullptr)
    // when it closes.
    static void Install(QuestionsRenderer* renderer);

    // Print scale: the printer's horizontal resolution divided by 96, at least 1.
    static int PrintScale(int horizontalResolution);

    // The question window's background; symbols that erase part of a figure use it on
    // screen.
    static QColor BackColour() { return QColor(128, 255, 255); }

    // --- Drawing state (the window properties of the renderer) ---
    QString NameFont = QStringLiteral("Times New Roman");
    int FSize = 0;
    int TGap = 0;
    int HorStart = 0;           // pen x of the main line
    int XFrac = 0;              // pen x inside a numerator or denominator
    int YFrac = 0;              // row top inside a numerator or denominator
    int DispRows = 0;           // rows of 22 pixels that the last text takes
    bool CalcEqualsPos = false; // measuring flag: nothing is drawn while it is set
    bool bPowerOn = false;
    bool bItalicsOn = false;
    bool bSubscriptOn = false;
    // Set by the printing code for the drawing on the page: text defaults to black, the
    // per-row extents are not recorded and erasing uses white.
    bool bPrinting = false;
    // While set, every text handed to DrawEq1 is only appended here and not laid out:
    // the spoken form of a diagram collects its painters' labels so.
    QStringList* LabelCapture = nullptr;
    // Layout aid: every renderer outlines each laid-out line (its box and its baseline)
    // in magenta, diagram labels included. Off in the program; set by hand or by tools.
    static inline bool DebugOutline = false;

    // --- Entry points ---
    // Measures and draws `text` into g.
    //   row          question row whose per-row extents the call records (a row outside
    //                the set is drawn but records nothing)
    //   startX       x at which lines start; -1 means 0
    //   fixedY       -1, or the text row of every line (labels)
    //   recordHeight -1, or anything else to record the row's copy height
    //   rowY         text row of the first line; -1 means 0
    //   labelFlag    diagram label: text at 13 x scale instead of 15 x scale
    //   slope        0, or how far the drawing pass lowers a label per pixel of pen x
    //   scale        1 on screen, PrintScale(...) in print
    //   offsetY      added to the y of the first line (a question's y on a page)
    //   hintGap      distance, in units of scale, from the longest working line to notes
    //   labelCode    question code that selects label sizes (empty for most callers)
    void DrawEq1(fw::Graphics& g, int row, const QString& text, int startX, int fixedY, int recordHeight,
                 int rowY, bool labelFlag, double slope, int scale, int offsetY, int hintGap,
                 const QString& labelCode);
    // Stores row iLoop of the question set for painting.
    void NewEq1(const QString& text, int rowCount, int spare, int y, const QString& graphics);
    // A minus sign: a short line near the middle of the text height; x is advanced.
    void DrawMinus(int y, const QString& following, fw::Graphics& g, int& x, int advance, int s);
    // Hands each object of a graphics string to its painter.
    void DrawGraphObj1(fw::Graphics& g, const QString& graphics, int row, int scale, int yOrigin,
                       int xOrigin);
    // Paints row `row` of a question set as the question window shows it, at text row
    // `rowY`: the answer part (column 3 of the set) right of the question when
    // `withAnswerPart`, the diagram (column 4), then the text with its choices (column 2).
    void PaintQuestionRow(fw::Graphics& g, int row, int rowY, const QString& text, const QString& answerPart,
                          const QString& graphics, bool withAnswerPart);

    // --- Helpers of the renderer ---
    void SetFontItalics(fw::Graphics& g, const QString& c);
    void DrawSquareRoot(fw::Graphics& g, int contentWidth, int rowTop, int rowBottom, int& x, int degree,
                        int degreeSize, int s);
    int CheckWidth(fw::Graphics& g, int& position, const QString& c, const QString& t, const QString& t3,
                   int s);
    static int AddCharSpace(const QString& c, const QString& lastToken, int s);
    static int SetHorAdjust(int width, int cell);
    void SizeSquareRoot(const QString& c, QString& t, const QString& t3, bool& rootOpen, int& rootCounter,
                        fw::Graphics& g, QVector<int>& rootWidths, int rowTop, int rowBottom, int& width,
                        int& position, int& rootStartX, int& rootEndX, const QString& lastToken, int s);

    // Longest text the renderer lays out; anything longer (only ever damaged data) is
    // cut, so that one call stays bounded.
    static constexpr int kMaxTextLength = 100000;
    // Largest distance from the origin that a markup move can put the pen or a row at.
    static constexpr int kMaxOffset = 1 << 24;

  private:
    // Makes a renderer the one its helpers act on for the length of one of its calls
    // (calls nest: a diagram painter draws its labels inside a call).
    class Activation {
      public:
        explicit Activation(QuestionsRenderer* r) : m_previous(s_active) { s_active = r; }
        ~Activation() { s_active = m_previous; }
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;

      private:
        QuestionsRenderer* m_previous;
    };
    static inline QuestionsRenderer* s_active = nullptr;
    static inline QuestionsRenderer* s_installed = nullptr;

    struct Call;
    static void segmentLines(Call& c);
    void runSegment(Call& c, int k);
    void runLine(Call& c, int pass, int n);
    void characterStep(Call& c, int pass, int n, int& pos);
    void fractionStep(Call& c, int& pos, bool rootOverFraction);
    bool noteGate(Call& c, int& pos);
    bool symbolStep(Call& c, const QString& tok, int& pos);
    bool noteAndGridStep(Call& c, const QString& tok, int& pos);
    bool layoutStep(Call& c, int pass, int n, const QString& tok, int& pos, QString& ch);
    void ordinaryCharacter(Call& c, const QString& ch);
    void shapedRun(Call& c, const QString& run);
    int advanceOf(fw::Graphics& g, const QString& c) const;
    void commonTail(Call& c, int n);
    void crossFigure(Call& c, int pos);
    static void outlineLine(fw::Graphics& g, int left, int top, int right, int baseline, int s);
};
