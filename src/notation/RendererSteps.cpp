// Steps of the renderer: character set-up, the minus sign, the width rule of fraction
// contents, the radical sign, the fraction step, the cross-multiplication figure, the
// storing of a question row and the dispatch of a graphics string.
#include "AlgebraCompKestal.h"
#include "DiagramDispatch.h"
#include "EquationObjects.h"
#include "NotationPrimitives.h"
#include "NotationText.h"
#include "QuestionsRenderer.h"
#include "RendererInternal.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_regex.h"
#include "fw_strings.h"

#include <algorithm>
#include <cmath>
#include <exception>

using NotationText::Is;
using NotationText::Window;
using namespace RendererLists;

void QuestionsRenderer::SetFontItalics(fw::Graphics& g, const QString& c) {
    g.TextSize = FSize;
    g.Italic = bItalicsOn && EquationObjects::SetItalics(c);
}

// The minus sign is a short line, never the font's character: 4 x scale long, 5 x scale
// above the baseline (a little lower at the raised and small text sizes).
void QuestionsRenderer::DrawMinus(int y, const QString& following, fw::Graphics& g, int& x, int advance,
                                  int s) {
    int lineY = y + TGap + fw::ToInteger(g.TextHeight()) - 5 * s;
    if (FSize == 9 * s || FSize == 10 * s || FSize == 11 * s) {
        lineY += s;
        if (FSize == 10 * s && s > 1) lineY += s;
    }
    g.PenHeight = 1;
    g.PenWidth = s;
    if (!CalcEqualsPos) g.DrawLine(x, lineY, x + 4 * s, lineY);
    x += advance != 0 ? advance : 6 * s;
    g.PenWidth = 1;
    g.PenHeight = 1;
}

int QuestionsRenderer::CheckWidth(fw::Graphics& g, int& position, const QString& c, const QString& t,
                                  const QString& t3, int s) {
    if (t3 == QLatin1String("]/[")) {
        position += 2;
        return 0;
    }
    if (Is(t, u"!f") || Is(t, u"!r")) {
        position += 1;
        return 0;
    }
    if (Is(t, u"#{") || Is(t, u"#}")) {
        position += 2;
        return 0;
    }
    if (Is(t, u"!s") || Is(t, u"#m") || Is(t, u"#d")) return 16 * s;
    if (Is(t, u"#s") || Is(t, u"!i")) return 0;
    if (Is(t, u"!d")) return 7 * s;
    if (Is(t, u"!q")) return 4 * s;
    if (Is(t, u"!p")) return EquationObjects::PixelWidth(g, QStringLiteral("+")) + 2 * s;
    if (Is(t, u"!n") || Is(t, u"!u")) return 19 * s;
    if (Is(t, u"#g")) {
        position += 10;
        return 0;
    }
    if (c == QLatin1String("^") || c == QLatin1String("[") || c == QLatin1String("]")) return 0;
    if (c == QLatin1String("-"))
        return (FSize != 11 * s && t.mid(1, 1) == QLatin1String(" ")) ? 6 * s : 8 * s;
    return advanceOf(g, c);
}

// The advance of an ordinary character, in the font, size and style it is drawn in. An
// italic letter leans past its width, and a raised character is drawn so small that the
// fraction cut off its width is a large share of it: advanced by the whole part of its
// width, either would put what follows (the space before a sign, or the sign itself)
// against its ink. These two advance by their width to the nearest pixel; an upright
// glyph has side bearings to spare and keeps the whole part of its width.
int QuestionsRenderer::advanceOf(fw::Graphics& g, const QString& c) const {
    if (g.Italic || bPowerOn) return fw::ToInteger(fw::Round(g.StringWidth(c)));
    return EquationObjects::PixelWidth(g, c);
}

int QuestionsRenderer::AddCharSpace(const QString&, const QString&, int) {
    return 0;
}

int QuestionsRenderer::SetHorAdjust(int width, int cell) {
    return (cell == 0 || width == 0) ? width : cell;
}

// The radical sign: a tick, a short and a long stroke at 15 degrees from upright, and
// the bar over the content; the pen moves to the start of the bar.
void QuestionsRenderer::DrawSquareRoot(fw::Graphics& g, int contentWidth, int rowTop, int rowBottom, int& x,
                                       int degree, int degreeSize, int s) {
    const int top = rowTop + 5 * s;
    const int bottom = s == 1 ? rowBottom - 1 : rowBottom;
    const int o = fw::ToInteger((bottom - top) * std::tan(0.2617993877991494));
    const int kneeY = fw::ToInteger((top + 2.0 * bottom) / 3.0);
    const int tickY = fw::ToInteger(kneeY + o / 3.0);
    const int x0 = x;
    const int kneeX = fw::ToInteger(x0 + o / 3.0);
    const int barX = kneeX + 2 * o;
    if (!CalcEqualsPos) {
        const QColor black(0, 0, 0);
        NotationDraw::VectorLine(g, barX, top, barX + contentWidth, top, black, s);
        NotationDraw::VectorLine(g, barX, top, kneeX + o, bottom, black, s);
        NotationDraw::VectorLine(g, kneeX + o, bottom, kneeX, kneeY, black, s);
        NotationDraw::VectorLine(g, kneeX, kneeY, x0, tickY, black, s);
        if (degree != 2) {
            g.TextSize = degreeSize * s;
            g.DrawString(fw::CStr(degree), x0, top + 8 * s);
        }
    }
    x = x + barX - x0;
}

void QuestionsRenderer::SizeSquareRoot(const QString& c, QString& t, const QString& t3, bool& rootOpen,
                                       int& rootCounter, fw::Graphics& g, QVector<int>& rootWidths,
                                       int rowTop, int rowBottom, int& width, int& position, int& rootStartX,
                                       int& rootEndX, const QString& lastToken, int s) {
    if (!rootOpen && Is(t, u"!r")) {
        rootOpen = true;
        rootCounter += 1;
        ExtendTo(rootWidths, rootCounter);
        DrawSquareRoot(g, At(rootWidths, rootCounter), rowTop, rowBottom, width, 2, 11, s);
        rootStartX = width;
        t = QStringLiteral(" ");
        position += 1;
    }
    width += CheckWidth(g, position, c, t, t3, s) + AddCharSpace(c, lastToken, s);
    if (rootOpen && Is(t, u"!r")) {
        rootOpen = false;
        rootEndX = width;
        Put(rootWidths, rootCounter, rootEndX - rootStartX);
    }
}

// A whole fraction: measured in a measuring pass (numerator width, denominator width,
// bar length stored for the drawing pass), drawn centred over and under its bar in a
// drawing pass. The pen moves past the bar and 2 x scale more.
void QuestionsRenderer::fractionStep(Call& c, int& pos, bool rootOverFraction) {
    fw::Graphics& g = *c.g;
    const int s = c.s;
    const int codePos = rootOverFraction ? pos + 2 : pos;
    const FractionMatch m = MatchFractionAt(c.line, codePos);
    if (!m.matched) {
        // Not a fraction where the code stands: the code's two characters are dropped.
        pos += 1;
        return;
    }
    const int numStart = codePos + 3;
    const int fracEnd = m.endPos;
    const int slash = m.text.indexOf(QLatin1String("/["));
    const QString den = m.text.mid(slash + 2, m.text.size() - 1 - (slash + 2));
    int barGap;
    if (m.text.contains(QLatin1String("#s"), Qt::CaseInsensitive))
        barGap = 8 * s;
    else if (!den.contains(QLatin1String("!r"), Qt::CaseInsensitive) && !den.contains(QLatin1Char('^')))
        barGap = 5 * s;
    else if (den.contains(QLatin1String("!r"), Qt::CaseInsensitive))
        barGap = 2 * s;
    else
        barGap = 4 * s;

    c.fracCounter += 1;
    const int k3 = 3 * c.fracCounter;
    int numW = 0, denW = 0, barLen = 0;
    if (CalcEqualsPos) {
        ExtendTo(c.fracWidths, k3);
    } else {
        numW = At(c.fracWidths, k3 - 2);
        denW = At(c.fracWidths, k3 - 1);
        barLen = At(c.fracWidths, k3);
    }
    XFrac = 0;

    if (rootOverFraction) {
        c.rootCounter += 1;
        if (CalcEqualsPos) ExtendTo(c.rootWidths, c.rootCounter);
        DrawSquareRoot(g, At(c.rootWidths, c.rootCounter), c.numRow, c.denRow + 22 * s, HorStart,
                       c.rootDegree, 11, s);
        c.rootOverFraction = true;
    }

    for (int p = numStart; p <= fracEnd; ++p) {
        const QString ch = Window(c.line, p, 1);
        QString t = Window(c.line, p, 2);
        const QString t3 = Window(c.line, p, 3);
        const QString lastTok = Window(c.line, p - 1, 2);
        const QString tokA = t;
        TGap = EquationObjects::SetTG(t, p, c.labelFlag, s, c.labelCode);
        SetFontItalics(g, ch);

        const bool inNumerator = p < m.barPos;
        if (CalcEqualsPos) {
            if (inNumerator)
                SizeSquareRoot(ch, t, t3, c.rootOpen, c.rootCounter, g, c.rootWidths, c.numRow, c.denRow,
                               numW, p, c.rootStartX, c.rootEndX, lastTok, s);
            else
                SizeSquareRoot(ch, t, t3, c.rootOpen, c.rootCounter, g, c.rootWidths, c.denRow,
                               c.denRow + 22 * s, denW, p, c.rootStartX, c.rootEndX, lastTok, s);
        } else if (inNumerator) {
            if (XFrac == 0) {
                XFrac = fw::ToInteger(HorStart + (barLen - numW) / 2.0 + s);
                YFrac = c.numRow;
            }
        } else if (YFrac == c.numRow) {
            XFrac = fw::ToInteger(HorStart + (barLen - denW) / 2.0 + s);
            YFrac = c.denRow;
        }

        if (p >= 3 && Is(Window(c.line, p - 2, 2), u"f^")) XFrac += 4 * s;
        if (ch == QLatin1String("]") || ch == QLatin1String("[") || ch == QLatin1String("^")) continue;

        // The codes that act inside a fraction; the painters draw in drawing passes only,
        // at 22 x scale below the row top.
        const bool drawing = !CalcEqualsPos;
        const int signY = YFrac + 22 * s;
        using namespace EquationObjects;
        if (Is(tokA, u"!s")) {
            if (drawing) DrawSumSign(g, XFrac, signY, s);
            p += 1;
        } else if (Is(tokA, u"#m")) {
            if (drawing) DrawMultSign(g, XFrac, signY, 0, s);
            p += 1;
        } else if (Is(tokA, u"#d")) {
            if (drawing) DrawDivisionSign(g, XFrac, signY, s);
            p += 1;
        } else if (Is(tokA, u"!d")) {
            if (drawing) DrawDegreeSymbol(g, XFrac, signY, s);
            p += 1;
        } else if (Is(tokA, u"!q")) {
            if (drawing) DrawMinuteSymbol(g, XFrac, signY, s);
            p += 1;
        } else if (Is(tokA, u"!p")) {
            if (drawing) DrawPlusMinus(g, XFrac, signY, s);
            p += 1;
        } else if (Is(tokA, u"!n") || Is(tokA, u"!u")) {
            if (drawing) DrawUnionIntersection(g, Is(tokA, u"!u"), XFrac, signY, s);
            p += 1;
        } else if (Is(tokA, u"!i")) {
            bItalicsOn = !bItalicsOn;
            p += 1;
        } else if (Is(tokA, u"#(") || Is(tokA, u"#)")) {
            DrawHintBracket(g, tokA.mid(1, 1), fw::ToInteger(fw::Val(Window(c.line, p + 2, 1))), XFrac,
                            c.numRow, s);
            p += 2;
        } else if (Is(tokA, u"#g")) {
            // A colour inside a fraction is applied and takes no width. While measuring,
            // the width rule above has already passed over its ten characters.
            if (drawing) {
                auto component = [&](int at) {
                    return std::clamp(fw::ToInteger(fw::Val(Window(c.line, p + at, 3))), 0, 255);
                };
                g.ForeColor = QColor(component(2), component(5), component(8));
                p += 10;
            }
        }
        if (!drawing) continue;

        if (tokA == QLatin1String("/[")) continue;
        if (Is(tokA, u"!r")) {
            if (!c.rootOpen) {
                c.rootOpen = true;
                c.rootCounter += 1;
                DrawSquareRoot(g, At(c.rootWidths, c.rootCounter), YFrac, YFrac + 22 * s, XFrac, c.rootDegree,
                               11, s);
            } else {
                c.rootOpen = false;
                XFrac += 4 * s;
            }
            p += 1;
            continue;
        }
        if (ch == QLatin1String("-")) {
            DrawMinus(YFrac, Window(c.line, p + 1, 1), g, XFrac, 0, s);
            continue;
        }
        static const QStringView ownCodes[] = {u"!s", u"#m", u"#d", u"#s", u"!d", u"!q", u"!p",
                                               u"!n", u"!u", u"!i", u"#(", u"#)", u"#g"};
        bool own = false;
        for (QStringView code : ownCodes)
            own = own || Is(tokA, code);
        if (own) continue;
        // Codes that take no width here ("!f", a note bracket) are passed over undrawn.
        const bool silent = Is(tokA, u"!f") || Is(tokA, u"#{") || Is(tokA, u"#}");
        if (!silent) g.DrawString(ch, XFrac, YFrac + TGap + fw::ToInteger(g.TextHeight()));
        XFrac += CheckWidth(g, p, ch, tokA, t3, s) + AddCharSpace(ch, lastTok, s);
    }

    if (CalcEqualsPos) {
        barLen = std::max(numW, denW);
        Put(c.fracWidths, k3 - 2, numW);
        Put(c.fracWidths, k3 - 1, denW);
        Put(c.fracWidths, k3, barLen);
        // A root over the whole fraction has the fraction bar's length.
        if (c.rootOverFraction) Put(c.rootWidths, c.rootCounter, barLen);
    } else {
        g.PenWidth = s;
        g.PenHeight = s;
        g.DrawLine(HorStart, c.denRow + barGap, HorStart + barLen, c.denRow + barGap);
        g.PenWidth = 1;
        g.PenHeight = 1;
    }
    HorStart += barLen + 2 * s;
    pos = fracEnd;
}

// The cross figure of factorising a quadratic: the letter on two rows with a signed
// factor beside each, two crossing arrows, a rule, and the letter with the sum of the
// factors under the rule. Drawn in drawing passes only; the pen ends at the column end.
void QuestionsRenderer::crossFigure(Call& c, int pos) {
    fw::Graphics& g = *c.g;
    const int s = c.s;
    const int p = HorStart;
    const int b = c.baseline;
    const QString letter = Window(c.line, pos + 3, 1);
    const int first = fw::ToInteger(fw::Val(Window(c.line, pos + 4, 3)));
    const int second = fw::ToInteger(fw::Val(Window(c.line, pos + 7, 3)));

    g.Italic = true;
    g.DrawString(letter, p, b + 6 * s);
    g.DrawString(letter, p, b + 26 * s);
    g.Italic = false;
    const int e = p + EquationObjects::PixelWidth(g, letter);
    const int xR = e + 30 * s;
    const int xC = e + 36 * s;

    const QString f1 = UF::CrossMultSignedFactor(first);
    const QString f2 = UF::CrossMultSignedFactor(second);
    const QString sum = UF::FE(SaturatingSum(first, second), letter);

    g.Italic = true;
    const int sumWidth = sum.contains(QLatin1Char('-')) ? EquationObjects::PixelWidth(g, sum.mid(1)) + 8 * s
                                                        : EquationObjects::PixelWidth(g, sum);
    const int column =
        std::max({EquationObjects::PixelWidth(g, f1), EquationObjects::PixelWidth(g, f2), sumWidth});
    const int xM = xC + column;
    g.Italic = false;
    const int xMid = (xC + xM) / 2;

    EquationObjects::DrawFactor(g, f1, xMid - EquationObjects::StrWidFac(g, f1, s) / 2, b + 6 * s, 22, s);
    EquationObjects::DrawFactor(g, f2, xMid - EquationObjects::StrWidFac(g, f2, s) / 2, b + 26 * s, 22, s);
    const QColor black(0, 0, 0);
    NotationDraw::VectorLine(g, xR, b + 33 * s, xM + 3 * s, b + 33 * s, black, s);
    EquationObjects::DrawFactor(g, sum, xMid - EquationObjects::StrWidFac(g, sum, s) / 2, b + 48 * s, 22, s);
    NotationDraw::ArrowLine(g, e + 3 * s, b + s, xR, b + 21 * s, black, 4 * s, s);
    NotationDraw::ArrowLine(g, e + 3 * s, b + 21 * s, xR, b + s, black, 4 * s, s);
    HorStart = xM;
}

void QuestionsRenderer::PaintQuestionRow(fw::Graphics& g, int row, int rowY, const QString& text,
                                         const QString& answerPart, const QString& graphics,
                                         bool withAnswerPart) {
    // The answer part starts at x 180; hints sit 50 pixels right of their line's start.
    constexpr int kAnswerPartX = 180;
    constexpr int kHintOffset = 50;
    // The row's characters are drawn a few calls at a time rather than one by one.
    fw::TextHold hold(g);
    if (withAnswerPart)
        DrawEq1(g, row, answerPart, kAnswerPartX, -1, -1, rowY, false, 0.0, 1, 0, kHintOffset, QString());
    DrawGraphObj1(g, graphics, row, 1, rowY, 0);
    DrawEq1(g, row, text, -1, -1, 0, rowY, false, 0.0, 1, 0, kHintOffset, QString());
}

void QuestionsRenderer::NewEq1(const QString& text, int rowCount, int spare, int y, const QString& graphics) {
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(K.iLoop, 2) = text;
    K.QuesAry(K.iLoop, 4) = graphics;
    K.QuesAry(K.iLoop, 3) = QString();
    K.aYPosForDraw(K.iLoop) = rowCount >= 1 ? rowCount * 22 + 11 : y + 11;
}

void QuestionsRenderer::DrawGraphObj1(fw::Graphics& g, const QString& graphics, int row, int scale,
                                      int yOrigin, int xOrigin) {
    const int n = fw::CountFields(graphics, QStringLiteral("@"));
    if (n < 1) return;
    // Labels that the painters draw go through this renderer.
    Activation active(this);
    g.AntiAlias = AlgebraCompKestal::P().bSmoothText;
    for (int k = 1; k <= n; ++k) {
        const QString segment = fw::NthField(graphics, QStringLiteral("@"), k);
        const fw::RegExMatch m = fw::RegExSearch(QStringLiteral("<o>.+</o>"), segment, 1);
        // A segment without an object tag names nothing and is passed over.
        if (!m.matched || m.text.size() < 7) continue;
        const QString name = m.text.mid(3, m.text.size() - 7);
        const QString parameters = segment.right(segment.size() - m.text.size());
        // A painter that fails on damaged parameters leaves what it drew and the next
        // object is still drawn; the surface gets its state back.
        const fw::Graphics::State kept = g.SaveState();
        try {
            DiagramDispatch::Dispatch(g, name, row, parameters, scale, yOrigin, xOrigin);
        } catch (const std::exception&) {
            g.RestoreState(kept);
        }
    }
}
