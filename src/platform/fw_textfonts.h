#pragma once
// The fonts text is drawn in: the family a name resolves to, with its serif fallback, and
// the mark drawn for a letter that no installed font has.
#include <QChar>
#include <QString>

#include <algorithm>
#include <functional>

class QFont;

namespace fw {

// The family text of `family` is drawn in: the named family where it is installed,
// otherwise the one serif family the system resolves for the program's own text font
// ("Times New Roman"), so that a missing font never turns a line to the system's sans.
// "System" is the platform's system font, the one the controls use.
QString ResolvedTextFamily(const QString& family);
// A font of that family with a serif fallback for the characters it lacks.
QFont TextFontOf(const QString& family);

// A character that neither a font nor any installed font it falls back to has a glyph
// for would be drawn as nothing: a name in a script the computer has no font for would
// print blank. The surface draws this mark in its place, on the screen and on paper.
inline constexpr char16_t kMissingLetterMark = u'\u25A1'; // WHITE SQUARE
// The text as `font` can draw it: each letter, digit, sign or symbol that no installed
// font has is the mark ("?" where not even the mark has a glyph). Spaces, controls,
// direction marks and combining marks are kept as they are. `marked`, when given, says
// whether any character was replaced.
QString WithMissingLettersMarked(const QString& text, const QFont& font, bool* marked = nullptr);
// Called once in the program's run, the first time the surface draws a text with a
// mark. It runs wherever that text is drawn (inside a paint, during a print job): it
// must not open a window there, but may post one.
void SetMissingLettersNotice(std::function<void()> notice);

// For the surfaces. Whether a character is checked at all: a space, a control, a
// direction mark or a combining mark draws no ink of its own.
bool DrawsInk(char32_t c);
// Gives the notice SetMissingLettersNotice installed, once in the run, as a text with a
// mark is drawn.
void NoteMissingLetters();
// The text with each character that `canDraw` refuses marked, as WithMissingLettersMarked
// does for one font; the text itself when it has none.
template <typename CanDraw> QString MarkedWith(const QString& text, CanDraw canDraw, bool* any) {
    if (any) *any = false;
    // Text in ASCII alone, nearly all the program draws, is drawable in every face.
    if (std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; })) return text;
    QString out;
    out.reserve(text.size());
    bool replaced = false;
    QString mark;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80 || !DrawsInk(c) || canDraw(c)) {
            out += QString::fromUcs4(&c, 1);
            continue;
        }
        if (mark.isEmpty())
            mark = canDraw(kMissingLetterMark) ? QString(QChar(kMissingLetterMark)) : QStringLiteral("?");
        out += mark;
        replaced = true;
    }
    if (any) *any = replaced;
    return replaced ? out : text;
}

} // namespace fw
