// The driver of the notation renderer: the set-up of a call, the "@" segments and "&"
// lines, the four passes over each segment, the vertical placement of every line, the
// start x and relation-sign alignment of the lines of a segment, the extents recorded
// for the question row, and the frame of the character loop. Each character's step and
// the dispatch of its codes are in RendererCharacters.cpp, the steps of fractions,
// roots and diagrams in RendererSteps.cpp.
//
// Vertical rule: a line lies 22 x scale below the one before; a line holding a fraction
// takes two rows (numerator row, denominator row 22 x scale lower, plain text half way);
// a "Solution" heading line is lifted 13 x scale. Horizontal rule: in every segment the
// first relation sign of each line ends at one x, the alignment column.
#include "QuestionsRenderer.h"

#include "AlgebraCompKestal.h"
#include "BoxedGraphics.h"
#include "EquationObjects.h"
#include "NotationPrimitives.h"
#include "NotationTables.h"
#include "NotationText.h"
#include "RendererInternal.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QHash>

#include <algorithm>

using NotationText::Is;
using NotationText::Window;
using namespace RendererLists;

namespace {

QString quesAry(int row, int column) {
    const auto& q = AlgebraCompKestal::P().QuesAry;
    if (row < 0 || row > q.Ubound(1) || column < 0 || column > q.Ubound(2)) return {};
    return q(row, column);
}

bool holds(const QString& text, const QString& word) {
    return fw::InStr(text, word) > 0;
}

// A heading line of a worked solution: it holds "Solution" but neither "Solution Set"
// nor the marker "#q".
bool isHeadingLine(const QString& line) {
    return holds(line, QStringLiteral("Solution")) && !holds(line, QStringLiteral("Solution Set")) &&
           !holds(line, QStringLiteral("#q"));
}

bool holdsRelationWord(const QString& line) {
    for (QStringView w : NotationTables::kRelationLineWords)
        if (fw::IndexOfNoCase(line, w) >= 0) return true;
    return false;
}

int intOf(double v) {
    return fw::ToInteger(v);
}

} // namespace

// The lines of a segment with what the layout asks of each, from 1. They depend on the
// text alone, and every repaint lays out the same texts again, so they are kept per
// segment text (a bounded cache).
void QuestionsRenderer::segmentLines(Call& c) {
    using Lines = QVector<Call::LineFacts>;
    const QString& seg = c.seg;
    thread_local QHash<QString, Lines> kept;
    constexpr qsizetype kMostKept = 1024;
    const auto found = kept.constFind(seg);
    if (found != kept.constEnd()) {
        c.lines = *found;
        c.lineCount = int(c.lines.size()) - 1;
        return;
    }

    const QStringList lines = fw::Split(seg, QStringLiteral("&"));
    Lines out(lines.size() + 1);
    for (qsizetype n = 1; n <= lines.size(); ++n) {
        Call::LineFacts& f = out[n];
        f.text = lines[n - 1];
        f.heading = isHeadingLine(f.text);
        f.relationWord = holdsRelationWord(f.text);
        f.fraction = LineHoldsFraction(f.text);
        f.questionOrExample =
            holds(f.text, QStringLiteral("Question")) || holds(f.text, QStringLiteral("Example"));
        f.firstBracePos = fw::InStr(f.text, QStringLiteral("#{"));
        f.firstRPos = fw::InStr(f.text, QStringLiteral("#r"));
        f.holdsOne = holds(f.text, QStringLiteral("#1"));
        f.labelDotPos = fw::InStr(f.text, QStringLiteral(".  "));
    }
    if (kept.size() >= kMostKept) kept.clear();
    kept.insert(seg, out);
    c.lines = std::move(out);
    c.lineCount = int(c.lines.size()) - 1;
}

QuestionsRenderer::QuestionsRenderer() = default;

QuestionsRenderer& QuestionsRenderer::The() {
    if (s_active) return *s_active;
    if (s_installed) return *s_installed;
    static QuestionsRenderer standalone;
    return standalone;
}

void QuestionsRenderer::Install(QuestionsRenderer* renderer) {
    s_installed = renderer;
}

int QuestionsRenderer::PrintScale(int horizontalResolution) {
    const int scale = fw::IntDiv(horizontalResolution, 96);
    return scale < 1 ? 1 : scale;
}

// ---------------------------------------------------------------------------------
// Fractions as the markup writes them
// ---------------------------------------------------------------------------------

FractionMatch MatchFractionAt(const QString& line, int codePos) {
    FractionMatch m;
    const int i0 = codePos - 1;
    if (i0 < 0 || i0 + 3 > line.size()) return m;
    if (!Is(QStringView(line).mid(i0, 3), u"!f[")) return m;
    const int sep = line.indexOf(QLatin1String("]/["), i0 + 4);
    if (sep < 0) return m;
    const int end = line.indexOf(QLatin1Char(']'), sep + 4);
    if (end < 0) return m;
    // The parts are single runs of text: a line break inside them is no fraction.
    if (QStringView(line).mid(i0 + 3, end - (i0 + 3)).contains(QLatin1Char('\n'))) return m;
    m.matched = true;
    m.barPos = sep + 2;
    m.endPos = end + 1;
    m.text = line.mid(i0, end - i0 + 1);
    return m;
}

bool LineHoldsFraction(const QString& line) {
    int from = 0;
    while (true) {
        const int i = int(fw::IndexOfNoCase(line, u"!f[", from));
        if (i < 0) return false;
        if (MatchFractionAt(line, i + 1).matched) return true;
        // Without a "]/[" and a closing "]" after this code no later code can match
        // either; only a line break inside this one lets a later one match.
        const int sep = line.indexOf(QLatin1String("]/["), i + 4);
        if (sep < 0 || line.indexOf(QLatin1Char(']'), sep + 4) < 0) return false;
        from = i + 1;
    }
}

// ---------------------------------------------------------------------------------
// The call
// ---------------------------------------------------------------------------------

void QuestionsRenderer::DrawEq1(fw::Graphics& target, int row, const QString& text, int startX, int fixedY,
                                int recordHeight, int rowY, bool labelFlag, double slope, int scale,
                                int offsetY, int hintGap, const QString& labelCode) {
    if (LabelCapture) {
        LabelCapture->append(text.left(kMaxTextLength));
        return;
    }
    Activation active(this);
    auto& K = AlgebraCompKestal::P();

    Call c;
    c.text = text.left(kMaxTextLength);
    c.row = row;
    c.startX = startX;
    c.fixedY = fixedY;
    c.recordHeight = recordHeight;
    c.rowY = rowY;
    c.labelFlag = labelFlag;
    c.slope = slope;
    c.s = scale < 1 ? 1 : scale;
    c.offsetY = offsetY;
    c.hintGap = hintGap;
    c.labelCode = labelCode;
    c.bQues = K.bQues;
    c.bEg = K.bEg;
    c.bWsh = K.bWsh;
    c.bSol = K.bSol;
    const int s = c.s;

    c.segCount = fw::CountFields(c.text, QStringLiteral("@"));
    const int r = rowY == -1 ? 0 : rowY;
    if (c.segCount < 1) return;

    // The characters, drawn one call each, go to the surface a run at a time.
    fw::TextHold hold(target);
    NotationDraw::BoxedGraphics g(target);
    c.g = &g;

    if (!quesAry(row, 4).isEmpty()) rowSet(K.aFinalCanvasWidthForDraw, row, 800);
    // On screen text is blue until a colour code says otherwise; on paper black.
    g.ForeColor = bPrinting ? QColor(0, 0, 0) : QColor(0, 0, 255);
    g.AntiAlias = K.bSmoothText;
    g.Bold = false;
    bItalicsOn = true;
    c.rootOpen = false;
    bSubscriptOn = false;
    // Raised text never carries over from an earlier text.
    bPowerOn = false;
    c.rootDegree = 2;

    c.segStartRow = r - 22 * s + offsetY;
    if (fw::TextEquals(c.text, quesAry(row, 3))) {
        // The answer part of a row stands a little below the row's y.
        if (c.bQues || c.bEg)
            c.segStartRow = r - 17 * s + offsetY;
        else if (c.bSol)
            c.segStartRow = r - 4 * s + offsetY;
    }
    DispRows = fw::CountFields(c.text, QStringLiteral("&"));
    c.hangingIndent = 0;
    c.gridCell = 0;
    c.liftThirdLineFraction = fw::InStr(2, c.text, QStringLiteral("Ques")) > 0 ||
                              fw::InStr(2, c.text, QStringLiteral("Example")) > 0;

    for (int k = 1; k <= c.segCount; ++k)
        runSegment(c, k);
    bPowerOn = false;
    bSubscriptOn = false;

    // The copy height: rows of 22 pixels plus a margin, recorded by the screen drawings
    // that ask for it.
    if (recordHeight != -1 && rowY != -1 && s == 1 && !bPrinting)
        rowSet(K.aHeightForCopy, row, 22 * DispRows + (K.bCopy ? 2 : 22));
}

void QuestionsRenderer::runSegment(Call& c, int k) {
    auto& K = AlgebraCompKestal::P();
    const int s = c.s;
    c.k = k;
    c.relPos = QVector<int>(1, 0);
    c.lineStartOffset = QVector<int>(1, 0);
    c.fracWidths = QVector<int>(1, 0);
    c.rootWidths = QVector<int>(1, 0);
    c.italicLeadIn = 0;
    c.fracCounter = 0;
    c.rootCounter = 0;
    c.eqPos = 0;
    c.xHints = 0;
    rowSet(K.aEqualsPosForDraw, c.row, 0);
    rowSet(K.aXHintsForDraw, c.row, 0);
    CalcEqualsPos = true;

    c.seg = fw::NthField(c.text, QStringLiteral("@"), k);
    segmentLines(c);
    c.relPos = QVector<int>(c.lineCount + 1, 0);
    c.lineStartOffset = QVector<int>(c.lineCount + 1, 0);
    c.relLineFlag = false;

    // Each drawing pass starts from the state (bold, italics mode, colour, an open root,
    // grid mode) that its measuring pass started from, so that what is drawn has the
    // widths that were measured even where a switch is left unpaired.
    struct TextState {
        bool bold;
        bool italics;
        QColor colour;
        bool rootOpen;
        int gridCell;
    };
    fw::Graphics& g = *c.g;
    auto keep = [&] { return TextState{g.Bold, bItalicsOn, g.ForeColor, c.rootOpen, c.gridCell}; };
    auto restore = [&](const TextState& t) {
        g.Bold = t.bold;
        bItalicsOn = t.italics;
        g.ForeColor = t.colour;
        c.rootOpen = t.rootOpen;
        c.gridCell = t.gridCell;
    };
    TextState measuredFrom = keep();
    int savedFrac = 0, savedRoot = 0;
    for (int pass = 1; pass <= 4; ++pass) {
        c.pass = pass;
        switch (pass) {
        case 1:
            CalcEqualsPos = true;
            c.hintPass = false;
            break;
        case 2:
            // The drawing pass numbers fractions and roots from where its measuring pass
            // began, so it finds the widths that pass stored.
            CalcEqualsPos = false;
            c.hintPass = false;
            c.fracCounter = 0;
            c.rootCounter = 0;
            restore(measuredFrom);
            break;
        case 3:
            CalcEqualsPos = true;
            c.hintPass = true;
            savedFrac = c.fracCounter;
            savedRoot = c.rootCounter;
            measuredFrom = keep();
            break;
        case 4:
            CalcEqualsPos = false;
            c.hintPass = true;
            c.fracCounter = savedFrac;
            c.rootCounter = savedRoot;
            restore(measuredFrom);
            break;
        }
        c.textRow = c.segStartRow;
        for (int n = 1; n <= c.lineCount; ++n)
            runLine(c, pass, n);
    }

    // Segment end.
    if (s == 1 && !bPrinting) {
        const int widest = std::max(
            {c.xHints + 5, rowGet(K.aMinWidthForDraw, c.row), rowGet(K.aFinalCanvasWidthForDraw, c.row)});
        rowSet(K.aFinalCanvasWidthForDraw, c.row, widest);
    }
    c.segStartRow = c.textRow - 22 * s;
    if (c.lineCount > 0 && (c.lines[c.lineCount].questionOrExample || c.lines[c.lineCount].heading))
        c.segStartRow += 9 * s;
}

// The debug outline of one laid-out line: its box from the row top to one row below,
// between the pen's start and end, and its baseline, in thin magenta.
void QuestionsRenderer::outlineLine(fw::Graphics& g, int left, int top, int right, int baseline, int s) {
    const fw::Graphics::State kept = g.SaveState();
    g.ForeColor = QColor(255, 0, 255);
    g.PenWidth = 1;
    g.PenHeight = 1;
    const int width = std::max(right - left, 1);
    g.DrawRect(left, top, width, 22 * s);
    g.DrawLine(left, baseline, left + width, baseline);
    g.RestoreState(kept);
}

void QuestionsRenderer::runLine(Call& c, int pass, int n) {
    auto& K = AlgebraCompKestal::P();
    fw::Graphics& g = *c.g;
    const int s = c.s;
    const bool firstLineOfText = n == 1 && c.k == 1;

    const Call::LineFacts& facts = c.lines[n];
    c.firstNoteEnd = 0;
    c.line = facts.text;

    if (facts.heading) c.textRow -= 13 * s;
    if ((c.bWsh || c.bSol) && !firstLineOfText) c.relLineFlag = facts.relationWord;

    c.textRow += 22 * s;
    if (c.fixedY != -1) c.textRow = c.fixedY;
    // A label along a sloping side is lowered in proportion to how far the pen has gone.
    if (pass == 2 && c.slope != 0) c.textRow = intOf(c.textRow + (HorStart - c.startX) * c.slope);

    c.numRow = c.textRow;
    if (facts.fraction) {
        c.denRow = c.textRow + 22 * s;
        c.textRow = intOf(c.textRow + 22.0 * s / 2);
        if (c.liftThirdLineFraction && n == 3 && c.k == 2) {
            c.numRow = intOf(c.numRow - 44.0 * s / 3);
            c.denRow = intOf(c.denRow - 44.0 * s / 3);
            c.textRow = intOf(c.textRow - 44.0 * s / 3);
        }
        if (pass == 1) DispRows += 1;
    } else {
        c.denRow = c.textRow;
    }

    if (firstLineOfText && (c.bWsh || c.bSol)) c.firstWshLine = true;

    // Start x.
    if (pass == 1) {
        if (c.hangingIndent > 0 && !firstLineOfText && c.relLineFlag)
            HorStart = c.hangingIndent;
        else
            HorStart = c.startX == -1 ? 0 : c.startX;
        c.lineStartX = HorStart;
    } else if (pass == 2) {
        const int A = c.eqPos;
        int R = At(c.relPos, n);
        const int O = At(c.lineStartOffset, n);
        const int L = c.italicLeadIn;
        if (c.hangingIndent > 0 && !firstLineOfText && (c.relLineFlag || A == 0)) {
            HorStart = c.hangingIndent + A - R + O + L;
        } else if (c.startX == -1) {
            HorStart = A - R + O + L;
        } else {
            // A line without a sign in an aligned segment begins under the signs.
            if (A > 0 && R == 0) {
                Put(c.relPos, n, c.startX);
                R = c.startX;
            }
            HorStart = c.startX + A - R + O + L;
        }
    }

    TGap = 5 * s;
    g.TextFont = NameFont;
    g.TextSize = c.labelFlag ? 13 * s : 15 * s;
    // Raised and small text end with their line, so an unclosed marker cannot raise the
    // rest of the text.
    bPowerOn = false;
    bSubscriptOn = false;
    c.len = c.line.size();
    c.lineLeftToRight = false;

    c.firstBracePos = facts.firstBracePos;
    c.lineHasBrace = c.firstBracePos > 0;
    c.lineHasR = facts.firstRPos > 0;
    c.rShift = c.lineHasR ? fw::ToInteger(fw::Val(Window(c.line, facts.firstRPos + 2, 3)) * s) : 0;
    c.lineHasOne = facts.holdsOne;
    c.labelDotPos = facts.labelDotPos;

    const int outlineLeft = HorStart;
    const int outlineTop = c.textRow;
    const int outlineBaseline = c.textRow + TGap + fw::ToInteger(g.TextHeight());
    for (int pos = 1; pos <= c.len; ++pos) {
        if (!noteGate(c, pos)) break;
        if (pos > c.len) break;
        characterStep(c, pass, n, pos);
    }
    if (DebugOutline && pass == 2) outlineLine(g, outlineLeft, outlineTop, HorStart, outlineBaseline, s);

    // Line end.
    c.textRow = c.denRow;
    if (pass == 2) {
        c.xHints = std::max(c.xHints, HorStart + c.hintGap * s);
        rowSet(K.aXHintsForDraw, c.row, c.xHints);
    }
    if (pass == 4 && s == 1 && !bPrinting) {
        const int need = std::max(HorStart, c.firstNoteEnd) + 5 * s;
        rowSet(K.aMinWidthForDraw, c.row, std::max(rowGet(K.aMinWidthForDraw, c.row), need));
    }
}
