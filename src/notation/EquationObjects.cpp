/*
 * Turns markup codes into text size and raise, measures and draws factor texts and hint brackets,
 * and composes question text. SetTG keeps its power and subscript modes in the shared renderer
 * between calls, so characters must reach it in reading order. While CalcEqualsPos is set,
 * DrawHintBracket still moves the pen but paints nothing, and DrawFactor returns at once.
 */
#include "EquationObjects.h"

#include "AlgebraCompKestal.h"
#include "NotationTables.h"
#include "NotationText.h"
#include "QuestionsRenderer.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

namespace EquationObjects {

using NotationText::Is;

int PixelWidth(fw::Graphics& g, const QString& text) {
    return fw::ToInteger(g.StringWidth(text));
}

int SetTG(const QString& t, int& position, bool labelFlag, int s, const QString& labelCode) {
    QuestionsRenderer& q = QuestionsRenderer::The();
    // Raised text takes precedence: everything but its closing "^^" is raised.
    if ((t.startsWith(QLatin1Char('^')) || q.bPowerOn) && !NotationText::Same(t, u"^^")) {
        // The mode stays on, so later characters are raised without a "^" of their own; a "#s" met
        // meanwhile is treated as raised text too.
        q.FSize = 11 * s;
        q.bPowerOn = true;
        return 3 * s;
    }
    if (Is(t, u"#s") || q.bSubscriptOn) {
        if (!Is(t, u"#s")) return 14 * s;
        // The size depends on the flag before it flips: at s = 2 the opening "#s" sets 22, the
        // characters after it return 28, and the closing one sets 30.
        q.FSize = q.bSubscriptOn ? 15 * s : 11 * s;
        q.bSubscriptOn = !q.bSubscriptOn;
        position += 1;
        return 0;
    }
    const bool smallLabel = labelFlag && NotationTables::IsSmallLabelCode(labelCode);
    // At s = 2 plain text gets 30, a label 26 and a small label 20; the label code has no effect
    // without labelFlag.
    q.FSize = !labelFlag ? 15 * s : (smallLabel ? 10 * s : 13 * s);
    q.bPowerOn = false;
    if (NotationText::Same(t, u"^^")) position += 1;
    return smallLabel ? 7 * s : 5 * s;
}

bool SetItalics(const QString& text) {
    for (QChar c : text)
        if (NotationText::IsLatinLetter(c)) return true;
    return false;
}

int MaxInt(int a, int b) {
    return b <= a ? a : b;
}

void DrawHintBracket(fw::Graphics& g, const QString& bracket, int size, int& x, int top, int scale) {
    if (size <= 1) return;
    const double kept = g.TextSize;
    // With size 2, text size 15 and scale 1 the bracket is 2 x 19 = 38 high, its baseline 37 below
    // top.
    g.TextSize = size * (kept + 4 * scale);
    if (!QuestionsRenderer::The().CalcEqualsPos) g.DrawString(bracket, x, top + scale * (22 * size - 7));
    // Measured before the text size is put back, since the pen must pass the enlarged bracket.
    x += PixelWidth(g, bracket);
    g.TextSize = kept;
}

int StrWidFac(fw::Graphics& g, const QString& factor, int scale) {
    QString measured = factor;
    int allowance = 0;
    // A minus must come first: finding one anywhere drops the first character.
    if (factor.contains(QLatin1Char('-'))) {
        measured = factor.mid(1);
        allowance = 8 * scale;
    }
    int sum = 0;
    for (QChar c : measured) {
        g.Italic = NotationText::IsLatinLetter(c);
        // Rounded character by character, as DrawFactor advances its pen, so both agree on the
        // width.
        sum += PixelWidth(g, QString(c)) + scale;
    }
    return allowance + sum;
}

void DrawFactor(fw::Graphics& g, const QString& factor, int x, int y, int lift, int scale) {
    QuestionsRenderer& q = QuestionsRenderer::The();
    if (q.CalcEqualsPos) return;
    int pen = x;
    QString rest = factor;
    if (factor.contains(QLatin1Char('-'))) {
        q.DrawMinus(y - lift * scale, factor.mid(1, 1), g, pen, 0, scale);
        rest = factor.mid(1);
    }
    for (QChar c : rest) {
        g.Italic = NotationText::IsLatinLetter(c);
        g.DrawString(QString(c), pen, y);
        pen += PixelWidth(g, QString(c)) + scale;
    }
    g.Italic = false;
}

void QuesF(const QString& text, const QString& label, bool compose) {
    auto& K = AlgebraCompKestal::P();
    double n = 0;
    if (K.bMiscQues)
        n = K.iLoop + K.iQNumAdj;
    else
        n = fw::Val(K.QuesAry(K.iLoop, 5)) + K.iQNumAdj;
    // Stored before the compose test, so the row gets its number even when no text is built.
    K.QuesAry(K.iLoop, 6) = fw::CStr(n);
    if (!compose) return;

    const QString number = K.QuesAry(K.iLoop, 6);
    QString heading = label;
    if (heading.isEmpty()) {
        if (K.bQues)
            heading = QStringLiteral("Question ") + number;
        else if (K.bEg)
            heading = QStringLiteral("Example ") + number;
    }
    if (fw::TextEquals(heading, QStringLiteral("blank")))
        K.QuesStr = QStringLiteral("#g000000000") + text;
    else
        K.QuesStr = QStringLiteral("#g000000255#b!i") + heading + QStringLiteral("!i#b@") +
                    QStringLiteral("#g000000000") + QStringLiteral("&") + text;
    // Replaces whatever was framed above, so the label, even "blank", has no effect here.
    if (K.bWsh || K.bSol)
        K.QuesStr = QStringLiteral("#g000000255#b") + number + QStringLiteral(".  ") +
                    QStringLiteral("#b#g000000000") + text;
}

void NewEq(const QString& text, int rowCount, int spare, int y, const QString& graphics) {
    QuestionsRenderer::The().NewEq1(text, rowCount, spare, y, graphics);
}

void Txt(fw::Graphics& g, int row, const QString& text, int x, int y, int scale) {
    QString label = text;
    bool labelFlag = false;
    if (fw::InStr(label, QStringLiteral("#v")) > 0) {
        label = fw::Replace(label, QStringLiteral("#v"), QString());
        labelFlag = true;
    }
    QuestionsRenderer::The().DrawEq1(g, row, label, x, y, -1, -1, labelFlag, 0.0, scale, 0, 50, QString());
}

// Unlike Txt, this sets the label flag unconditionally and leaves a "#v" in the text.
void Txt2(fw::Graphics& g, int row, const QString& text, int x, int y, int scale, const QString& code) {
    QuestionsRenderer::The().DrawEq1(g, row, text, x, y, -1, -1, true, 0.0, scale, 0, 50, code);
}

} // namespace EquationObjects
