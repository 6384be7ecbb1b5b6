// The character loop of the notation renderer: the gate between the working and the
// notes of a line, each character's step, the runs of text laid out as a whole, and the
// dispatch of the markup's symbol, note, grid and layout codes.
#include "QuestionsRenderer.h"

#include "AlgebraCompKestal.h"
#include "EquationObjects.h"
#include "NotationPrimitives.h"
#include "NotationTables.h"
#include "NotationText.h"
#include "RendererInternal.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>

using NotationText::Is;
using NotationText::Window;
using namespace RendererLists;

namespace {

// ---------------------------------------------------------------------------------
// Text that is laid out as a whole
//
// The renderer places the characters of a line one by one, which is how the notation's
// letters, digits and signs are spaced. Text in a script whose letters join, reorder or
// take marks (Arabic, Hebrew, the Indic scripts, Thai, ...) cannot be drawn that way: a
// letter alone takes its isolated form, a right-to-left word comes out in typing order,
// a vowel sign stands apart on a dotted circle. Such a run is handed to the surface as
// one text, which Qt shapes and orders as it does anywhere: within the page's
// left-to-right line, or as a right-to-left line where the line's first letter is one.

bool isMarkOrJoiner(char32_t u) {
    const QChar::Category c = QChar::category(u);
    return c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining || c == QChar::Mark_Enclosing ||
           u == 0x200C || u == 0x200D;
}

// A character that only a layout of the whole run draws right: a right-to-left one,
// a letter of a script other than those the notation spaces character by character
// (Latin, Greek, Cyrillic, the Han characters and the kana), and one beyond the basic
// plane (two UTF-16 units, which must not be drawn apart).
bool needsShaping(char32_t u) {
    if (u > 0xFFFF) return true;
    switch (QChar::direction(u)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        break;
    }
    if (!QChar::isLetter(u)) return false;
    switch (QChar::script(u)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return false;
    default:
        return true;
    }
}

// Blanks and the punctuation of plain text stay inside a run that goes on after them:
// their place among right-to-left words is decided by the words around them.
bool joinsARun(char32_t u) {
    const QChar::Category c = QChar::category(u);
    if (c == QChar::Separator_Space) return true;
    if (u == 0x200E || u == 0x200F) return true; // direction marks
    switch (u) {
    case '.':
    case ',':
    case ':':
    case ';':
    case '\'':
    case '"':
    case '(':
    case ')':
    case '?':
    case '-':
    case 0x060C: // Arabic comma
    case 0x061B: // Arabic semicolon
    case 0x061F: // Arabic question mark
    case 0x066B: // Arabic decimal separator
    case 0x066C: // Arabic thousands separator
    case 0x0964: // danda
    case 0x0965: // double danda
        return true;
    default:
        return false;
    }
}

char32_t codePointAt(const QString& line, qsizetype i, int& units) {
    const QChar c = line.at(i);
    if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, line.at(i + 1));
    }
    units = 1;
    return c.unicode();
}

bool isRightToLeft(char32_t u) {
    const QChar::Direction d = QChar::direction(u);
    return d == QChar::DirR || d == QChar::DirAL;
}

bool isLeftToRight(char32_t u) {
    return QChar::direction(u) == QChar::DirL;
}

// The 1-based position of the last character of the run of text to lay out as a whole
// that starts at `pos`, or 0 when the character there is drawn on its own: a character
// that needs shaping, or any character followed by a mark or joiner, starts a run; it
// goes on over such characters, their marks, the numbers after them, and the blanks and
// punctuation between them, and ends before anything else (a sign, a code, and a Latin letter unless
// `lineStartsHere`). A line whose first letter is right to left is a right-to-left line:
// when `lineStartsHere` a run that starts right to left takes the left-to-right words
// after it too, which Qt then places within the right-to-left line.
int shapedRunEnd(const QString& line, int pos, bool lineStartsHere) {
    const qsizetype start = pos - 1;
    if (start < 0 || start >= line.size()) return 0;
    // An ASCII character needs no shaping, and neither does one followed by another
    // (or by nothing): no ASCII character is a mark or a joiner. Nearly every character
    // of the notation is one.
    if (line.at(start).unicode() < 0x80 && (start + 1 >= line.size() || line.at(start + 1).unicode() < 0x80))
        return 0;
    int units = 1;
    const char32_t first = codePointAt(line, start, units);
    const qsizetype afterFirst = start + units;
    int nextUnits = 1;
    const bool markFollows =
        afterFirst < line.size() && isMarkOrJoiner(codePointAt(line, afterFirst, nextUnits));
    if (!needsShaping(first) && !markFollows) return 0;
    const bool takesLeftToRight = lineStartsHere && isRightToLeft(first);
    qsizetype end = afterFirst; // one past the last unit of the run
    qsizetype i = afterFirst;
    while (i < line.size()) {
        const char32_t u = codePointAt(line, i, units);
        if (needsShaping(u) || isMarkOrJoiner(u) ||
            (takesLeftToRight && isLeftToRight(u) && QChar::isLetter(u))) {
            i += units;
            end = i;
        } else if (QChar::isNumber(u)) {
            // A number after right-to-left words is read with them (it stands at their left).
            i += units;
            end = i;
        } else if (joinsARun(u)) {
            i += units; // kept only when the run goes on after it
        } else {
            break;
        }
    }
    return int(end);
}

} // namespace

// Passes 1 and 2 lay out the working of a line up to its first note; passes 3 and 4
// lay out only the notes, from the notes column. False ends the line.
bool QuestionsRenderer::noteGate(Call& c, int& pos) {
    const QStringView tok = NotationText::WindowView(c.line, pos, 2);
    if (!c.hintPass) return !(Is(tok, u"#{") || Is(tok, u"#1"));

    auto shiftRows = [&] {
        c.textRow = Moved(c.textRow, c.rShift);
        c.numRow = Moved(c.numRow, c.rShift);
        c.denRow = Moved(c.denRow, c.rShift);
    };
    if (!c.lineHasBrace) {
        // Rows still move as in the drawing pass, so that later notes stand by their lines.
        if (c.lineHasR) shiftRows();
        return false;
    }
    QStringView code = tok;
    if (pos == 1) {
        if (c.lineHasOne) c.textRow = c.numRow;
        HorStart = c.xHints;
        pos = c.firstBracePos;
        code = u"#{";
        if (c.lineHasR) shiftRows();
    }
    if (Is(code, u"#{") || Is(code, u"#}")) {
        c.bracketSize = fw::ToInteger(fw::Val(Window(c.line, pos + 2, 1)));
        EquationObjects::DrawHintBracket(*c.g, Is(code, u"#{") ? QStringLiteral("{") : QStringLiteral("}"),
                                         c.bracketSize, HorStart, c.numRow, c.s);
    }
    if (Is(code, u"#2")) {
        // The second note of a line stands on its lower row, from the notes column.
        c.firstNoteEnd = HorStart;
        HorStart = c.xHints;
        c.textRow = c.denRow;
        pos += 2;
    }
    return true;
}

void QuestionsRenderer::characterStep(Call& c, int pass, int n, int& pos) {
    fw::Graphics& g = *c.g;
    const int s = c.s;

    c.rootOverFraction = false;
    NotationText::WindowInto(c.ch, c.line, pos, 1);
    NotationText::WindowInto(c.t, c.line, pos, 2);
    // Only a root marker can begin the four characters "!r!f".
    if (Is(c.t, u"!r"))
        NotationText::WindowInto(c.t4, c.line, pos, 4);
    else
        c.t4.resize(0);
    // Nothing precedes the first character, so at position 1 the last token is that
    // character alone: a line that begins with "= " is captured after the space, like
    // every other line.
    if (pos > 1)
        NotationText::WindowInto(c.lastTok, c.line, pos - 1, 2);
    else
        NotationText::WindowInto(c.lastTok, c.line, 1, 1);

    TGap = EquationObjects::SetTG(c.t, pos, c.labelFlag, s, c.labelCode);
    SetFontItalics(g, c.ch);
    c.baseline = c.textRow + TGap + fw::ToInteger(g.TextHeight());

    // The number label of a worksheet question ("3.  ") sets the hanging indent of the
    // question's relation lines.
    if (c.firstWshLine && n == 1 && c.k == 1 && c.labelDotPos > 0 && pos == c.labelDotPos + 3 &&
        NotationText::Same(NotationText::WindowView(c.line, pos - 2, 2), u"  "))
        c.hangingIndent = HorStart;

    if (Is(c.t, u"!f") || Is(c.t4, u"!r!f")) {
        fractionStep(c, pos, Is(c.t4, u"!r!f"));
        return;
    }
    if (NotationText::Same(c.ch, u"^") || Is(c.t, u"#s")) return;
    if (Is(c.t, u"!r")) {
        if (!c.rootOpen) {
            c.rootOpen = true;
            c.rootCounter += 1;
            if (CalcEqualsPos) ExtendTo(c.rootWidths, c.rootCounter);
            DrawSquareRoot(g, At(c.rootWidths, c.rootCounter), c.textRow, c.textRow + 22 * s, HorStart,
                           c.rootDegree, 11, s);
            c.rootStartX = HorStart;
        } else {
            c.rootOpen = false;
            if (CalcEqualsPos) Put(c.rootWidths, c.rootCounter, HorStart - c.rootStartX);
            HorStart += 3 * s;
        }
        pos += 1;
        return;
    }
    // An italic letter at the very left edge leans out of the surface: the segment's
    // lines are moved right a little.
    if (g.Italic && HorStart == 0 && c.italicLeadIn == 0 && (c.bQues || c.bEg)) c.italicLeadIn = 2 * s;
    if (NotationText::Same(c.ch, u"-")) {
        DrawMinus(c.textRow, Window(c.line, pos + 1, 1), g, HorStart, c.gridCell, s);
        return;
    }
    // The first character of an exponent of an "f" keeps clear of the letter's hook.
    if (pos >= 3 && Is(NotationText::WindowView(c.line, pos - 2, 2), u"f^")) HorStart += 4 * s;

    QString drawn = c.ch;
    // Every code of the rest of the chain begins with "#" or "!".
    const bool mayBeCode = NotationText::Same(c.ch, u"#") || NotationText::Same(c.ch, u"!");
    if (!mayBeCode) {
        if (const int last = shapedRunEnd(c.line, pos, !c.lineLeftToRight)) {
            shapedRun(c, NotationText::Window(c.line, pos, last - pos + 1));
            pos = last;
            commonTail(c, n);
            return;
        }
    }
    if (mayBeCode && (symbolStep(c, c.t, pos) || noteAndGridStep(c, c.t, pos) ||
                      layoutStep(c, pass, n, c.t, pos, drawn))) {
        commonTail(c, n);
        return;
    }
    ordinaryCharacter(c, drawn);
    commonTail(c, n);
}

void QuestionsRenderer::ordinaryCharacter(Call& c, const QString& ch) {
    fw::Graphics& g = *c.g;
    if (!ch.isEmpty() && ch.at(0).direction() == QChar::DirL) c.lineLeftToRight = true;
    if (!CalcEqualsPos) g.DrawString(ch, HorStart, c.baseline);
    HorStart += SetHorAdjust(advanceOf(g, ch), c.gridCell);
}

// A run of text laid out as a whole (see shapedRunEnd): drawn in one call, and the pen
// moves on by the width of the whole run.
void QuestionsRenderer::shapedRun(Call& c, const QString& run) {
    fw::Graphics& g = *c.g;
    for (const QChar ch : run)
        if (ch.direction() == QChar::DirL) c.lineLeftToRight = true;
    SetFontItalics(g, run);
    if (!CalcEqualsPos) g.DrawString(run, HorStart, c.baseline);
    HorStart += SetHorAdjust(advanceOf(g, run), c.gridCell);
}

// Captures the first relation sign of the line for the alignment column, then adds the
// character spacing (none) outside grid blocks.
void QuestionsRenderer::commonTail(Call& c, int n) {
    auto& K = AlgebraCompKestal::P();
    if (CalcEqualsPos && At(c.relPos, n) == 0 && NotationTables::IsRelationSign(c.lastTok)) {
        c.eqPos = EquationObjects::MaxInt(HorStart, c.eqPos);
        rowSet(K.aEqualsPosForDraw, c.row, c.eqPos);
        Put(c.relPos, n, HorStart);
    }
    if (c.gridCell == 0) HorStart += AddCharSpace(c.ch, c.lastTok, c.s);
}

// "#i", "#b", "!i" and the symbol codes.
bool QuestionsRenderer::symbolStep(Call& c, const QString& tok, int& pos) {
    fw::Graphics& g = *c.g;
    const int s = c.s;
    const int y = c.baseline;
    int& x = HorStart;
    using namespace EquationObjects;
    auto relation = [&](QStringView code) { c.lastTok = code.toString(); };

    if (Is(tok, u"#i")) {
        x = 25 * s; // from the left edge of the surface: the text of every choice starts here
    } else if (Is(tok, u"#b")) {
        g.Bold = !g.Bold;
    } else if (Is(tok, u"!v")) {
        DrawVariation(g, x, y, s);
        relation(u"!v");
    } else if (Is(tok, u"!t")) {
        DrawTherefore(g, x, y, s);
    } else if (Is(tok, u"!b")) {
        DrawBecause(g, x, y, s);
    } else if (Is(tok, u"!u")) {
        DrawUnionIntersection(g, true, x, y, s);
    } else if (Is(tok, u"!n")) {
        DrawUnionIntersection(g, false, x, y, s);
    } else if (Is(tok, u"!a")) {
        DrawAngle(g, x, y, s);
    } else if (Is(tok, u"!3")) {
        DrawTriSymbol(g, x, y, s);
    } else if (Is(tok, u"!9")) {
        DrawPerpendicular(g, x, y, s);
    } else if (Is(tok, u"!i")) {
        bItalicsOn = !bItalicsOn;
    } else if (Is(tok, u"!l")) {
        DrawLEGE(g, true, x, y, s);
        relation(u"!l");
    } else if (Is(tok, u"!g")) {
        DrawLEGE(g, false, x, y, s);
        relation(u"!g");
    } else if (Is(tok, u"!z")) {
        DrawNE(g, x, y, s);
        relation(u"!z");
    } else if (Is(tok, u"!e")) {
        DrawElement(g, x, y, s);
    } else if (Is(tok, u"!x")) {
        DrawMean(g, QStringLiteral("x"), x, y, s);
    } else if (Is(tok, u"!o")) {
        DrawNullSet(g, x, y, s);
    } else if (Is(tok, u"!d")) {
        DrawDegreeSymbol(g, x, y, s);
    } else if (Is(tok, u"!q")) {
        DrawMinuteSymbol(g, x, y, s);
    } else if (Is(tok, u"!c")) {
        DrawCongruentSymbol(g, x, y, s);
        relation(u"!c");
    } else if (Is(tok, u"#a")) {
        DrawApproxEqual(g, x, y, s);
        relation(u"#a");
    } else if (Is(tok, u"!p")) {
        DrawPlusMinus(g, x, y, s);
    } else if (Is(tok, u"#t")) {
        DrawTheta(g, x, y, s);
    } else if (Is(tok, u"#p")) {
        DrawPi(g, x, y, s);
    } else if (Is(tok, u"#u")) {
        DrawUniversalSymbol(g, x, y, s);
    } else if (Is(tok, u"#m")) {
        DrawMultSign(g, x, y, c.gridCell, s);
    } else if (Is(tok, u"#d")) {
        DrawDivisionSign(g, x, y, s);
    } else {
        return false;
    }
    pos += 1;
    return true;
}

// Notes, enlarged parentheses and the column-arithmetic codes.
bool QuestionsRenderer::noteAndGridStep(Call& c, const QString& tok, int& pos) {
    fw::Graphics& g = *c.g;
    const int s = c.s;
    if (Is(tok, u"#{") || Is(tok, u"#}")) {
        c.bracketSize = fw::ToInteger(fw::Val(Window(c.line, pos + 2, 1)));
        if (c.bracketSize == 1) {
            if (!CalcEqualsPos)
                g.DrawString(Is(tok, u"#{") ? QStringLiteral("{") : QStringLiteral("}"), HorStart,
                             c.baseline);
            // The note advances by the width of the code's "#", not of the brace.
            HorStart += EquationObjects::PixelWidth(g, QStringLiteral("#"));
        }
        if (c.bracketSize == 3 && Is(tok, u"#{")) {
            if (!CalcEqualsPos) crossFigure(c, pos);
            pos += 9;
        } else {
            pos += 2;
        }
        return true;
    }
    if (Is(tok, u"#(") || Is(tok, u"#)")) {
        const int size = fw::ToInteger(fw::Val(Window(c.line, pos + 2, 1)));
        EquationObjects::DrawHintBracket(g, Window(c.line, pos + 1, 1), size, HorStart, c.baseline - 32 * s,
                                         s);
        pos += 2;
        return true;
    }
    if (Is(tok, u"#e")) {
        // Grid mode: every character takes one cell, as wide as the wider of "+" and "4".
        if (c.gridCell == 0)
            c.gridCell = std::max(EquationObjects::PixelWidth(g, QStringLiteral("+")),
                                  EquationObjects::PixelWidth(g, QStringLiteral("4")));
        else
            c.gridCell = 0;
        pos += 1;
        return true;
    }
    if (Is(tok, u"#L")) {
        const int length = fw::ToInteger(fw::Val(Window(c.line, pos + 2, 2)) * c.gridCell);
        const int y = c.textRow + 29 * s;
        // One pixel on screen and, like every pen, scaled in print, where a one-pixel rule
        // would be a hairline beside the bar and the signs of the working.
        if (!CalcEqualsPos)
            NotationDraw::VectorLine(g, HorStart, y, HorStart + length, y, QColor(0, 0, 0), s);
        pos += 3;
        return true;
    }
    if (Is(tok, u"#y") || Is(tok, u"#z")) {
        const int bar = fw::ToInteger((fw::Val(Window(c.line, pos + 2, 2)) - 1) * c.gridCell);
        const int y = c.textRow + 26 * s;
        if (!CalcEqualsPos) {
            g.PenWidth = s;
            g.PenHeight = s;
            const int x0 = HorStart + c.gridCell;
            g.DrawLine(x0, y, x0 + bar, y);
            if (Is(tok, u"#y")) {
                // The division bracket bulges half a cell right and reaches one row down,
                // as heavy as the bar it hangs from.
                NotationDraw::QuadCurve(g, QPointF(x0, y), QPointF(HorStart + 2 * c.gridCell, y + 11 * s),
                                        QPointF(x0, y + 22 * s), g.ForeColor, s);
            }
            g.PenWidth = 1;
            g.PenHeight = 1;
        }
        pos += 3;
        return true;
    }
    return false;
}

// Layout, colour and spacing codes. "#-" turns the character into a hyphen and leaves
// it to the ordinary-character step (returns false).
bool QuestionsRenderer::layoutStep(Call& c, int pass, int n, const QString& tok, int& pos, QString& ch) {
    auto& K = AlgebraCompKestal::P();
    fw::Graphics& g = *c.g;
    const int s = c.s;
    auto field = [&](int len) { return fw::Val(Window(c.line, pos + 2, len)); };
    // A field may read as a number in exponent form, so a move can be as large as an
    // Integer gets; every move is added with Moved, which keeps the sum within reach.
    auto move = [&](int len) { return fw::ToInteger(field(len) * s); };

    if (Is(tok, u"#c") || Is(tok, u"#f")) {
        if (pass == 1) {
            if (HorStart == c.lineStartX) {
                Put(c.lineStartOffset, n, HorStart);
            } else {
                const int start = At(c.lineStartOffset, n);
                const int end = HorStart;
                Put(c.lineStartOffset, n,
                    Is(tok, u"#c") ? fw::ToInteger(fw::Floor((start - end) / 2.0)) : start - end);
            }
        }
        pos += 1;
        return true;
    }
    if (Is(tok, u"#g")) {
        auto component = [&](int at) {
            const double v = fw::Val(Window(c.line, pos + at, 3));
            return std::clamp(fw::ToInteger(v), 0, 255);
        };
        g.ForeColor = QColor(component(2), component(5), component(8));
        pos += 10;
        return true;
    }
    if (Is(tok, u"#h")) {
        c.textRow = Moved(c.textRow, move(3));
        pos += 4;
        return true;
    }
    if (Is(tok, u"#o")) {
        if (!CalcEqualsPos) {
            const int d = move(3);
            c.denRow = Moved(c.denRow, d);
            c.segStartRow = Moved(c.segStartRow, d);
        }
        c.lastTok = QStringLiteral("#o");
        pos += 4;
        return true;
    }
    if (Is(tok, u"#r")) {
        if (!CalcEqualsPos) {
            const int d = move(3);
            c.numRow = Moved(c.numRow, d);
            c.denRow = Moved(c.denRow, d);
            c.textRow = Moved(c.textRow, d);
        }
        c.lastTok = QStringLiteral("#r");
        pos += 4;
        return true;
    }
    if (Is(tok, u"#n")) {
        if (CalcEqualsPos) {
            Put(c.relPos, n, 0);
            c.eqPos = 0;
            rowSet(K.aEqualsPosForDraw, c.row, 0);
        }
        c.lastTok = QStringLiteral("#n");
        pos += 1;
        return true;
    }
    if (Is(tok, u"#j")) {
        if (!CalcEqualsPos) HorStart = Moved(c.eqPos, move(3));
        c.lastTok = QStringLiteral("#j");
        pos += 4;
        return true;
    }
    if (Is(tok, u"#k")) {
        HorStart = Moved(HorStart, move(3));
        c.lastTok = QStringLiteral("#k");
        pos += 4;
        return true;
    }
    if (Is(tok, u"#q")) {
        pos += 1;
        return true;
    }
    if (Is(tok, u"#w")) {
        c.rootDegree = fw::ToInteger(field(1));
        pos += 2;
        return true;
    }
    if (Is(tok, u"#-")) {
        ch = QStringLiteral("-");
        pos += 1;
        return false;
    }
    return false;
}
