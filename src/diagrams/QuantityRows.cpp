// Two rows of identical shapes, one kind above the other, for counting and comparing:
// shapes of radius 32 standing 80 apart, the second row 80 below the first.
#include "DataDisplays.h"

#include "DisplayHelpers.h"

namespace Diagrams {

namespace {

using namespace Display;

constexpr int kRadius = 32;
constexpr int kRowGap = 80;
// Most shapes in a row and most sides of a shape; a damaged object with more draws
// nothing.
constexpr int kMaxShapes = 20;
constexpr int kMaxSides = 24;

} // namespace

void PaintCompQuan(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const int sides1 = t.Int(u"Quan1", 0), sides2 = t.Int(u"Quan2", 0);
    const int count1 = t.Int(u"NumQuan1", 0), count2 = t.Int(u"NumQuan2", 0);
    if (count1 > kMaxShapes || count2 > kMaxShapes || sides1 > kMaxSides || sides2 > kMaxSides) return;
    // A side count below 2 draws no row (DrawPolygon draws nothing for it).
    ObjectsModule::DrawPolygon(g, xPos, yPos, sides1, kRadius, count1, 100, kWhite, kBlue, 1, c.scale,
                               c.yOrigin, c.xOrigin);
    ObjectsModule::DrawPolygon(g, xPos, yPos + kRowGap, sides2, kRadius, count2, 100, kWhite, kBlue, 1,
                               c.scale, c.yOrigin, c.xOrigin);
}

} // namespace Diagrams
