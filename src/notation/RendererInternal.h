#pragma once
// Internal to the renderer: the state of one call of DrawEq1 and small list helpers.
#include "BoxedGraphics.h"
#include "QuestionsRenderer.h"
#include "fw_array.h"

#include <QString>
#include <QVector>

#include <algorithm>

// The state of one call: set up at the call start, per segment, per pass, per line and
// per character as the names say.
struct QuestionsRenderer::Call {
    fw::Graphics* g = nullptr;

    // Arguments.
    int row = 0;
    QString text;
    int startX = -1;
    int fixedY = -1;
    int recordHeight = -1;
    int rowY = -1;
    bool labelFlag = false;
    double slope = 0;
    int s = 1;
    int offsetY = 0;
    int hintGap = 50;
    QString labelCode;

    // Output flags of the session, read once.
    bool bQues = false, bEg = false, bWsh = false, bSol = false;

    // Whole call.
    int segCount = 0;
    int segStartRow = 0;
    int hangingIndent = 0;
    int gridCell = 0;
    int rootDegree = 2;
    bool rootOpen = false;
    bool firstWshLine = false;
    bool liftThirdLineFraction = false; // the text is a framed question or example

    // What the placement rules read from a line's text, worked out once per segment.
    struct LineFacts {
        QString text;
        bool heading = false;      // a "Solution" heading line
        bool relationWord = false; // holds a relation sign or the intersection sign
        bool fraction = false;     // takes two rows
        bool questionOrExample = false;
        int firstBracePos = 0; // first "#{", 0 for none
        int firstRPos = 0;     // first "#r", 0 for none
        bool holdsOne = false; // holds "#1"
        int labelDotPos = 0;   // first ".  ", 0 for none
    };

    // Segment.
    int k = 0;
    QString seg;
    int lineCount = 0;
    QVector<LineFacts> lines;     // 1-based: entry 0 unused
    QVector<int> relPos;          // per line: pen x after the first relation sign
    QVector<int> lineStartOffset; // per line: centring or right-alignment offset
    QVector<int> fracWidths;      // 3k-2 numerator, 3k-1 denominator, 3k bar length
    QVector<int> rootWidths;      // per root: content width
    // The alignment column and the notes column of the segment; the row's entries of
    // aEqualsPosForDraw and aXHintsForDraw record them.
    int eqPos = 0;
    int xHints = 0;
    int italicLeadIn = 0;
    // A left-to-right letter has been drawn on the line: text in a right-to-left script
    // after it stands within a left-to-right line.
    bool lineLeftToRight = false;
    int fracCounter = 0;
    int rootCounter = 0;
    bool relLineFlag = false;

    // Pass.
    int pass = 0;
    bool hintPass = false;

    // Line.
    QString line;
    int len = 0;
    int textRow = 0, numRow = 0, denRow = 0;
    int lineStartX = 0;
    int firstNoteEnd = 0;
    bool lineHasBrace = false, lineHasR = false, lineHasOne = false;
    int firstBracePos = 0;
    int rShift = 0;
    int labelDotPos = 0; // position of the first ".  " of the line

    // Character.
    QString ch, t, t3, t4, lastTok;
    int baseline = 0;
    bool rootOverFraction = false;
    int rootStartX = 0;
    int rootEndX = 0;
    int bracketSize = 0;
};

namespace RendererLists {
// The per-question arrays are read and written only inside their bounds: a row that
// is not in the set is drawn but records nothing.
inline int rowGet(const fw::Array1<int>& a, int row) {
    return (row >= 0 && row <= a.Ubound()) ? a(row) : 0;
}
inline void rowSet(fw::Array1<int>& a, int row, int value) {
    if (row >= 0 && row <= a.Ubound()) a(row) = value;
}
inline int At(const QVector<int>& v, int i) {
    return (i >= 0 && i < v.size()) ? v[i] : 0;
}
inline void ExtendTo(QVector<int>& v, int upperBound) {
    if (upperBound >= v.size()) v.resize(upperBound + 1, 0);
}
inline void Put(QVector<int>& v, int i, int value) {
    if (i < 0) return;
    ExtendTo(v, i);
    v[i] = value;
}
// The sum of two numbers of which at least one was read from a markup field. A field may
// read as a number far beyond any surface ("9e9", taken as the largest Integer), so the
// sum is taken in 64 bits and kept within kMaxOffset: a saturating add, which no number
// of additions can overflow.
inline int SaturatingSum(int a, int b) {
    constexpr long long far = QuestionsRenderer::kMaxOffset;
    return int(std::clamp(static_cast<long long>(a) + b, -far, far));
}
// A markup move added to a row or the pen.
inline int Moved(int at, int move) {
    return SaturatingSum(at, move);
}
} // namespace RendererLists

// A fraction "!f[" numerator "]/[" denominator "]" matched where its code stands: the
// numerator ends at the first "]/[" after its first character, the denominator at the
// first "]" after its first character (so fractions do not nest).
struct FractionMatch {
    bool matched = false;
    int barPos = 0; // 1-based position of the "/" of "]/["
    int endPos = 0; // 1-based position of the final "]"
    QString text;   // the whole fraction text
};
FractionMatch MatchFractionAt(const QString& line, int codePos);
// True when any fraction of the line matches (the line takes two rows).
bool LineHoldsFraction(const QString& line);
