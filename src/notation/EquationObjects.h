#pragma once
// The module of the notation renderer's helpers: text levels and italics, the symbol
// painters, hint brackets, factor texts of the cross-multiplication figure, the question
// framing and the entry points through which other code draws labels or stores a row.
// Everything here acts on the renderer of the one question window
// (QuestionsRenderer::The()).
#include "fw_graphics.h"

#include <QString>

namespace EquationObjects {

// Width of a text in whole pixels, in the surface's current text state (the one
// conversion of measured widths that the renderer uses).
int PixelWidth(fw::Graphics& g, const QString& text);

// --- Text levels and italics ---
// The raise offset of the character whose two characters are `t`; sets FSize,
// bPowerOn and bSubscriptOn, and moves `position` over the second character of "#s"
// and "^^".
int SetTG(const QString& t, int& position, bool labelFlag, int s, const QString& labelCode);
// True when the text holds a Latin letter A-Z or a-z.
bool SetItalics(const QString& text);
// a when b <= a, else b.
int MaxInt(int a, int b);

// --- Hint brackets and factor texts ---
// An enlarged bracket for size 2 and more (size x (text size + 4 x scale)), its baseline
// scale x (22 x size - 7) below `top`; x advances by its width. Sizes 1 and less do
// nothing.
void DrawHintBracket(fw::Graphics& g, const QString& bracket, int size, int& x, int top, int scale);
// Width that DrawFactor gives a signed factor text (a minus counted 8 x scale).
int StrWidFac(fw::Graphics& g, const QString& factor, int scale);
// Draws a signed factor text character by character from x on baseline y; the minus is
// a drawn line whose text row lies `lift` x scale above y. Nothing while measuring.
void DrawFactor(fw::Graphics& g, const QString& factor, int x, int y, int lift, int scale);

// --- Symbol painters: each draws at pen x (advanced) on baseline y, only while the
// renderer is not measuring. ---
void DrawVariation(fw::Graphics& g, int& x, int y, int s);
void DrawTherefore(fw::Graphics& g, int& x, int y, int s);
void DrawBecause(fw::Graphics& g, int& x, int y, int s);
void DrawUnionIntersection(fw::Graphics& g, bool isUnion, int& x, int y, int s);
void DrawAngle(fw::Graphics& g, int& x, int y, int s);
void DrawTriSymbol(fw::Graphics& g, int& x, int y, int s);
void DrawPerpendicular(fw::Graphics& g, int& x, int y, int s);
void DrawLEGE(fw::Graphics& g, bool less, int& x, int y, int s);
void DrawNE(fw::Graphics& g, int& x, int y, int s);
void DrawElement(fw::Graphics& g, int& x, int y, int s);
void DrawMean(fw::Graphics& g, const QString& text, int& x, int y, int s);
void DrawNullSet(fw::Graphics& g, int& x, int y, int s);
void DrawDegreeSymbol(fw::Graphics& g, int& x, int y, int s);
void DrawMinuteSymbol(fw::Graphics& g, int& x, int y, int s);
void DrawCongruentSymbol(fw::Graphics& g, int& x, int y, int s);
void DrawApproxEqual(fw::Graphics& g, int& x, int y, int s);
void DrawPlusMinus(fw::Graphics& g, int& x, int y, int s);
void DrawTheta(fw::Graphics& g, int& x, int y, int s);
void DrawPi(fw::Graphics& g, int& x, int y, int s);
void DrawUniversalSymbol(fw::Graphics& g, int& x, int y, int s);
void DrawMultSign(fw::Graphics& g, int& x, int y, int cellWidth, int s);
void DrawDivisionSign(fw::Graphics& g, int& x, int y, int s);
void DrawSumSign(fw::Graphics& g, int& x, int y, int s);

// --- Entry points ---
// Frames the current question (row iLoop) with its label into QuesStr and stores its
// displayed number in column 6 of QuesAry.
void QuesF(const QString& text, const QString& label, bool compose);
// Stores row iLoop for painting (through the question window's renderer).
void NewEq(const QString& text, int rowCount, int spare, int y, const QString& graphics);
// A diagram label at (x, y); a "#v" in it (the first only, removed) asks for label size.
void Txt(fw::Graphics& g, int row, const QString& text, int x, int y, int scale);
// A diagram label at label size, with a question code that selects the label sizes.
void Txt2(fw::Graphics& g, int row, const QString& text, int x, int y, int scale, const QString& code);

} // namespace EquationObjects
