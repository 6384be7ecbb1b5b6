// Topic procedures of length, perimeter, Pythagoras, area, surface area and volume, and
// the empty procedures of the topics that draw nothing in this edition.
#include "DrawHelpers.h"

#include <limits>
#include <vector>

namespace AlgebraCompKestal {

using namespace DrawRules;

namespace {

// One shape of a perimeter question: which variable count identifies it and its draw.
struct ShapeDraw {
    // The two flags are copied into k before the shape's procedure runs.
    bool twoVar;
    bool threeVar;
    // Called without a test, so an entry needs a real function here.
    void (*draw)();
};
// The shapes taken in turn by the item number: items 1, 4, 7 .. the first, items 2, 5,
// 8 .. the second, items 3, 6, 9 .. the third.
void ShapeByItem(const ShapeDraw (&shapes)[3]) {
    const int m = ItemMod(3);
    // Remainders 1 and 2 map to indexes 0 and 1, and remainder 0 to index 2: item 6 takes the
    // third shape.
    const ShapeDraw& shape = shapes[m == 0 ? 2 : m - 1];
    K().TwoVar = shape.twoVar;
    K().ThreeVar = shape.threeVar;
    shape.draw();
}

// --- Length and perimeter -----------------------------------------------------------

// Heights and distances of known objects (QPER17) and of the QPER24 list.
void KnownLengths(int m, const int* fixed, int fixedCount) {
    auto& k = K();
    // Starting values for the cases below, which override just what differs.
    k.z = 3;
    k.s = 3;
    k.v = 0;
    k.w = 0;
    const int remainder = ItemMod(m);
    const int place = remainder == 0 ? m : remainder; // 1 .. m
    // The fixed values serve the first places and the remaining places draw y. With m = 6 and four
    // values, items 1 .. 4 read the list and items 5 and 6 draw. fixedCount must not exceed the
    // length of the list, as it is the sole limit on the index.
    if (place <= fixedCount) {
        k.y = fixed[place - 1];
        if (place == 1 || (m == 6 && place == 2)) {
            k.s = 0;
            k.u = 3;
        }
        return;
    }
    // y is drawn from 4600 .. 6400 for the last two places of a round; these differ in z, u and v.
    SetY(1801, 4600, 1);
    if (place == m - 1) {
        k.z = 5;
        k.u = 3;
        k.v = 2;
    } else {
        k.u = 2;
        k.v = 1;
    }
}

void MetricUnits20() {
    auto& k = K();
    k.u = 0;
    k.v = 0;
    k.w = NoModZero(3);
    const int i = Item();
    // In year 7 items 1 .. 5 get t = 1, items 6 .. 10 get t = 2, and from 11 on odd items get 1
    // and even ones 2. In year 8 the borders are 3 and 6. Any other edition leaves t as it was.
    if (ItemIsVersion("year7"))
        k.t = (i <= 5 || (i > 10 && Odd())) ? 1 : 2;
    else if (ItemIsVersion("year8"))
        k.t = (i <= 3 || (i > 6 && Odd())) ? 1 : 2;
    if (k.t == 1) {
        SetY(90, 10, 1);
        SetZ(90, 10, 1);
    } else {
        SetY(50, 50, 1);
        // z lies 6 to 15 below y: y = 60 gives 45 .. 54. y starts at 50, so z is at least 35.
        SetZ(k.y - 15, 10, 1);
    }
}

// --- Pythagorean triples ------------------------------------------------------------

// Draws m (into first) and n < m (into second) and the sides z, y, u of the triangle.
enum class LegOrder { AsFormula, SmallFirst, LargeFirst };
// m and n are references to fields of k chosen by the caller, such as v and w. They must not be z,
// y or u, which receive the sides afterwards.
void TriangleFrom(int& m, int& n, int mCount, LegOrder order) {
    auto& k = K();
    m = GNum(mCount, 2, 1);
    // m is at least 2, so there is a value left for n: m = 2 forces n = 1. m must be drawn first,
    // since it sets the range of n.
    n = GNum(m - 1, 1, 1);
    const Triple triple = Euclid(m, n);
    // With m = 3 and n = 2 the sides are 5, 12 and 13. SmallFirst puts 5 in z and 12 in y,
    // LargeFirst the reverse, and u is 13 either way. AsFormula keeps the order of the formula, in
    // which either leg may be the longer.
    switch (order) {
    case LegOrder::AsFormula:
        k.z = triple.legA;
        k.y = triple.legB;
        break;
    case LegOrder::SmallFirst:
        k.z = triple.smallLeg;
        k.y = triple.largeLeg;
        break;
    case LegOrder::LargeFirst:
        k.z = triple.largeLeg;
        k.y = triple.smallLeg;
        break;
    }
    k.u = triple.hypotenuse;
}

// --- Areas --------------------------------------------------------------------------

void AreaGrid() {
    auto& k = K();
    k.y = ItemMod(5);
    SetZ(3, 2, 2);
    // Kinds 1, 4 and 0 need equal values. Kinds 2 and 3 draw u separately from the same 4, 6, 8,
    // so it may still equal z.
    if (k.y == 1 || k.y == 4 || k.y == 0)
        k.u = k.z;
    else
        SetU(3, 2, 2);
}

void AreaSquare16() {
    auto& k = K();
    k.y = 1;
    SetU(4, 1, 1);
    // The switch depends on s, so this call has to come before it.
    SetAreaQues();
    switch (k.s) {
    case 1:
        SetZ(10, 3, 1);
        k.r = 0;
        break;
    case 2:
        SetZ(87, 13, 1);
        k.r = 0;
        break;
    case 3:
        // Same range 13 .. 99 as for s = 2; r alone tells the two kinds apart.
        SetZ(87, 13, 1);
        k.r = 1;
        break;
    default:
        break;
    }
}

void AreaRectangle18() {
    auto& k = K();
    k.y = 1;
    SetV(4, 1, 1);
    k.r = 0;
    SetAreaQues();
    switch (k.s) {
    case 1:
        SetU(10, 3, 1);
        // z is drawn from 2 .. u - 1, hence smaller than u. u starts at 3, which leaves the single
        // value 2, so a lower start for u would leave no values.
        SetZ(k.u - 2, 2, 1);
        break;
    case 2:
    case 3:
        SetZ(40, 20, 1);
        // Here z comes first and u exceeds it by 20 to 100: z = 30 gives u = 50 .. 130.
        SetU(81, k.z + 20, 1);
        if (k.s == 3) k.r = 1;
        break;
    default:
        break;
    }
}

void AreaRectangle19() {
    auto& k = K();
    k.y = 1;
    k.v = 3;
    k.r = 0;
    // In all six cases z is below u. The dependent side is drawn second: in case 3, u = 15 gives z
    // = 10 .. 14, and in case 4, u = 70 gives z = 50 .. 65. The cases change v and r only where
    // they differ from the 3 and 0 above.
    switch (ItemMod(6)) {
    case 1:
        SetZ(21, 50, 1);
        SetU(21, 100, 1);
        break;
    case 2:
        SetU(16, 45, 1);
        SetZ(5, k.u - 10, 1);
        k.v = 2;
        break;
    case 3:
        SetU(16, 15, 1);
        SetZ(k.u - 10, 10, 1);
        k.v = 4;
        break;
    case 4:
        SetU(20, 61, 1);
        SetZ(16, k.u - 20, 1);
        k.r = 1;
        break;
    case 5:
        SetU(19, 31, 1);
        SetZ(10, k.u - 10, 1);
        k.r = 1;
        break;
    case 0:
        SetU(9, 81, 1);
        SetZ(9, k.u - 10, 1);
        k.v = 2;
        k.r = 1;
        break;
    }
}

void AreaTriangle20() {
    // Items 1 .. 7 draw y from 3 .. 12, later ones from 3 .. 18. The low end of 3 guarantees that
    // z, drawn from 2 .. y - 1, has at least one value.
    SetY(Item() <= 7 ? 10 : 16, 3, 1);
    SetZ(K().y - 2, 2, 1);
    SetU(4, 1, 1);
}

void AreaAOP2() {
    SetY(6, 10, 1);
    if (ItemMod(2) == 1) {
        SetZ(78, 20, 1);
        K().u = 1;
    } else {
        SetZ(40, 20, 1);
        // z is at most 59 and u at most 37 above it, so u stays at 96 or less.
        SetU(18, K().z + 20, 1);
    }
}

void AreaAOP10() {
    auto& k = K();
    const int i = Item();
    // In year 8 items 1 .. 5 and odd items from 11 on get s = 0. In years 9 and 10 items 1 and 2
    // do, then 7, 10, 13 and so on. The others get 1, and in any other edition s keeps its earlier
    // value.
    if (ItemIsVersion("year8"))
        k.s = (i <= 5 || (i > 10 && Odd())) ? 0 : 1;
    else if (ItemIsVersion("year9") || ItemIsVersion("year10"))
        k.s = (i <= 2 || (i > 5 && ItemMod(3) == 1)) ? 0 : 1;
    SetY(21, 20, 1);
    SetZ(31, k.y + 30, 1);
    SetV(3, 1, 1);
}

void AreaAOP11() {
    TripleIntoSRT(8);
    SetZ(2, 1, 1);
}

void AreaAOP14() {
    auto& k = K();
    k.s = NoModZero(4);
    SetY(11, 20, 1);
    // s = 2 makes both sides equal. For the other kinds z is 5 to 10 more than y, so they can't
    // become equal by chance.
    if (k.s == 2)
        k.z = k.y;
    else
        SetZ(6, k.y + 5, 1);
    SetR(3, 1, 1);
}

void AreaAOP21() {
    auto& k = K();
    k.u = 1;
    k.v = 3;
    k.s = 0;
    switch (ItemMod(6)) {
    case 1:
        SetY(200, 300, 1);
        SetZ(200, k.y + 200, 1);
        break;
    case 2:
        SetY(21, 20, 1);
        SetZ(31, k.y + 30, 1);
        SetU(7, 6, 1);
        break;
    case 3:
        // z is drawn as an even number so that half of it is whole: z = 50 .. 108 gives y = 25 ..
        // 54. Case 4 relies on the same step of 2.
        SetZ(30, 25, 2);
        k.y = k.z / 2;
        k.v = 2;
        k.s = 1;
        break;
    case 4:
        SetZ(20, 5, 2);
        k.y = k.z / 2;
        k.v = 3;
        k.s = 1;
        break;
    default:
        SetY(7, 6, 1);
        SetZ(8, k.y + 8, 1);
        k.v = 1;
        break;
    }
    // r is a product of 5 .. 14 and 6 .. 10, redrawn until it lies in 60 .. 120 and isn't 90. So 8
    // * 10 = 80 is kept, while 5 * 6 = 30 and 9 * 10 = 90 are drawn again.
    RedrawWhile([&] {
        const int first = GNum(10, 5, 1);
        k.r = first * GNum(5, 6, 1);
        return !(k.r != 90 && 60 <= k.r && k.r <= 120);
    });
}

void AreaAOP22() {
    auto& k = K();
    SetY(11, 70, 1);
    SetZ(10, k.y + 10, 1);
    SetU(11, 10, 1);
    k.v = 1;
    k.w = 3;
    k.s = 1;
    SetR(16, 45, 1);
    // Remainder 2 uses the draws above as they are. Remainder 1 replaces y, z and u; remainder 0
    // keeps y and z but takes a larger u of 80 .. 99. s tells the three kinds apart as 1, 0 and 2.
    switch (ItemMod(3)) {
    case 1:
        SetY(21, 50, 1);
        SetZ(11, k.y + 10, 1);
        SetU(21, 20, 1);
        SetT(4, 2, 1);
        k.s = 0;
        break;
    case 0:
        SetU(20, 80, 1);
        SetV(5, 6, 1);
        SetT(10, 11, 1);
        k.s = 2;
        break;
    default:
        break;
    }
}

void AreaAOP23() {
    auto& k = K();
    const int i = Item();
    // Year 8 alone sets r here; other editions use the r already in k, which selects the branch
    // below.
    if (ItemIsVersion("year8")) k.r = (i <= 5 || (i > 10 && Odd())) ? 1 : 2;
    SetY(11, 30, 1);
    SetZ(12, k.y + 12, 1);
    if (k.r == 1)
        k.s = 0;
    else {
        // Appends a digit 1 .. 9 to the number: y = 34 becomes 341 .. 349, which is never a
        // multiple of ten. z gets the same treatment and remains above y, as it was at least 12
        // larger before.
        SetY(9, 10 * k.y + 1, 1);
        SetZ(9, 10 * k.z + 1, 1);
        k.s = 1;
    }
}

void AreaAOP27() {
    auto& k = K();
    k.s = NoModZero(3);
    if (k.s == 1 || k.s == 3) {
        SetY(11, 20, 1);
        SetZ(6, k.y + 5, 1);
        k.u = 0;
        k.v = 0;
        SetR(3, 1, 1);
    } else {
        SetW(8, 2, 1);
        // r must be below w for a triangle to exist, and w starts at 2 so that r has a value. w =
        // 2 and r = 1 give the sides 3, 4, 5.
        SetR(k.w - 1, 1, 1);
        const Triple triple = Euclid(k.w, k.r);
        k.z = triple.smallLeg;
        k.y = triple.largeLeg;
        k.u = triple.hypotenuse;
        // v lies 1 to 4 above the shorter leg, so z must be set first.
        SetV(4, k.z + 1, 1);
    }
}

// --- Volume -------------------------------------------------------------------------

void VolumeVOL8() {
    auto& k = K();
    TripleIntoSRT(6);
    SetZ(11, 15, 1);
    k.v = GNum(2, 1, 1);
}

void VolumeVOL17() {
    auto& k = K();
    // Cases that don't set r themselves rely on this 0; the others use 3, 4 or -3.
    k.r = 0;
    switch (ItemMod(10)) {
    case 1:
        SetY(19, 41, 1);
        SetZ(8, 8, 1);
        k.u = k.y;
        k.r = 4;
        break;
    case 2:
        SetY(30, 121, 1);
        SetZ(19, 51, 1);
        SetU(13, 24, 1);
        k.r = 4;
        break;
    case 3:
        SetY(21, 101, 1);
        SetZ(20, 80, 1);
        SetU(11, 10, 1);
        k.r = 4;
        break;
    case 4:
        // The smallest length comes first and each next one is built on it, giving u < z < y: u =
        // 5 allows z = 13 .. 24, and z = 20 allows y = 22 .. 31. Case 7 is built the same way.
        SetU(4, 4, 1);
        SetZ(12, k.u + 8, 1);
        SetY(10, k.z + 2, 1);
        break;
    case 5:
        SetY(11, 20, 1);
        SetZ(5, 8, 1);
        SetU(13, 8, 1);
        break;
    case 6:
        SetY(11, 20, 1);
        SetU(5, 6, 1);
        SetZ(5, k.u + 4, 1);
        k.r = -3;
        break;
    case 7:
        SetU(6, 10, 1);
        SetZ(6, k.u + 2, 1);
        SetY(6, k.z + 4, 1);
        break;
    case 8:
        SetY(29, 71, 1);
        SetZ(19, 41, 1);
        SetU(5, 5, 1);
        k.r = 3;
        break;
    case 9:
        SetY(11, 55, 1);
        SetZ(10, 45, 1);
        SetU(10, 35, 1);
        break;
    case 0:
        SetY(10, 31, 1);
        SetZ(11, 20, 1);
        SetU(6, 5, 1);
        break;
    }
}

// One rung of a volume ladder: taken for the items up to lastItem or, from item 26 on,
// for the items whose remainder by the ladder's modulus is one of late. The rung picks
// y = (Floor(yCount * r) + yLow) * yMult and sets the places r and s.
struct VolumeRung {
    // Inclusive. The first item of a rung is the one after the previous rung's lastItem, so the
    // rungs must be listed in rising order.
    int lastItem;
    // An empty list means that the rung isn't chosen by remainder. Items from 26 on then reach it
    // just when lastItem is large enough.
    std::vector<int> late;
    int yCount;
    int yLow;
    int yMult;
    int r;
    int s;
};
// As lastItem of the last rung it makes that rung accept whatever the earlier ones refused.
constexpr int kEveryItem = std::numeric_limits<int>::max();

// Runs the first rung that the item takes.
void VolumeLadder(int m, const std::vector<VolumeRung>& rungs) {
    auto& k = K();
    const int i = Item();
    // The first match wins, so a rung that accepts every item must stand last or it would hide
    // those after it. If no rung matched, y, r and s would keep their old values.
    for (const VolumeRung& rung : rungs) {
        // The remainder counts from item 26 on. Items past the last numbered rung but below 26
        // fall through to the final one.
        const bool late =
            i >= 26 && std::find(rung.late.begin(), rung.late.end(), ItemMod(m)) != rung.late.end();
        if (i <= rung.lastItem || late) {
            SetY(rung.yCount, rung.yLow, rung.yMult);
            k.r = rung.r;
            k.s = rung.s;
            return;
        }
    }
}

// Item 7 takes the fourth rung, with y = 11 .. 100. Item 28 has remainder 1 by 9 and returns to
// the first rung, with y = 11 .. 99. Items 21 .. 25 and later multiples of 9 take the last rung,
// whose y is a multiple of 5 from 1005 to 2995.
void VolumeVOL18() {
    // clang-format off
    static const std::vector<VolumeRung> rungs = {
        // lastItem   late     yCount yLow  yMult r  s
        {3,           {1},     89,    11,   1,    1, 3},
        {5,           {2},     289,   111,  1,    1, 3},
        {6,           {3},     99,    1,    1,    2, 3},
        {9,           {4},     90,    11,   1,    2, 3},
        {11,          {5},     289,   111,  1,    1, 3},
        {12,          {6},     700,   201,  1,    0, 3},
        {20,          {7, 8},  124,   2,    1,    0, 0},
        {kEveryItem,  {},      399,   201,  5,    3, 3},
    };
    // clang-format on
    VolumeLadder(9, rungs);
}

// The modulus is 11, and the late lists cover remainders 1 .. 9, so 10 and 0 go to the last rung,
// with y from 105 to 1095 in steps of 5. The rung for items 9 and 10 has no remainder and isn't
// repeated later. Item 35 has remainder 2 and takes the second rung.
void VolumeVOL19() {
    // clang-format off
    static const std::vector<VolumeRung> rungs = {
        // lastItem   late     yCount yLow  yMult r  s
        {2,           {1},     97,    3,    1,    0, 3},
        {4,           {2},     89,    11,   1,    1, 3},
        {6,           {3},     889,   111,  1,    2, 3},
        {8,           {4},     889,   111,  1,    3, 3},
        {10,          {},      8,     2,    1,    0, 6},
        {12,          {5},     89,    11,   1,    1, 6},
        {14,          {6},     889,   111,  1,    2, 6},
        {16,          {7},     8889,  1111, 1,    3, 6},
        {18,          {8},     89,    11,   1,    2, 3},
        {20,          {9},     889,   111,  1,    1, 3},
        {kEveryItem,  {},      199,   21,   5,    0, 3},
    };
    // clang-format on
    VolumeLadder(11, rungs);
}

void VolumeVOL20() {
    auto& k = K();
    k.r = 3;
    // The step sizes give round numbers: case 1 has y = 150 .. 500 in fifties, case 0 has y = 125
    // .. 375 in steps of 25 and z = 1100 .. 1900 in hundreds.
    switch (ItemMod(5)) {
    case 1:
        SetY(8, 3, 50);
        SetZ(4, 3, 1);
        break;
    case 2:
        SetY(10, 3, 50);
        SetZ(11, 2, 1);
        break;
    case 3:
        SetY(4, 1, 5);
        SetZ(10, 1, 5);
        break;
    case 4:
        k.y = 5;
        SetZ(45, 11, 1);
        break;
    case 0:
        SetY(11, 5, 25);
        SetZ(9, 11, 100);
        break;
    }
}

void VolumeVOL21() {
    auto& k = K();
    k.r = 3;
    switch (ItemMod(5)) {
    case 1:
        // Cases 1 to 3 draw from the smallest length up, so u < z < y: u = 4 allows z = 5 .. 9,
        // and z = 7 allows y = 8 .. 12. The other cases draw y alone and fix z and u.
        SetU(5, 3, 1);
        SetZ(5, k.u + 1, 1);
        SetY(5, k.z + 1, 1);
        break;
    case 2:
    case 3:
        SetU(4, 12, 1);
        SetZ(6, k.u + 10, 1);
        SetY(5, k.z + 1, 1);
        break;
    case 4:
        SetY(23, 14, 1);
        k.z = 1;
        k.u = 3;
        break;
    case 0:
        SetY(23, 14, 1);
        k.z = 3;
        k.u = 2;
        break;
    }
}

void VolumeVOL22() {
    auto& k = K();
    if (Item() <= 5) {
        SetY(19, 2, 1);
        SetZ(2, 1, 1);
        SetU(19, 2, 1);
        SetV(19, 2, 1);
        SetW(19, 2, 1);
        // Both flags are written in each branch, so neither keeps the value of an earlier
        // question.
        k.OneVar = true;
        k.TwoVar = false;
    } else {
        k.y = 1;
        SetU(3, 1, 1);
        SetZ(6, 1, 10);
        // The first draw gives a multiple of ten and this one adds 1 .. 9: 40 becomes 41 .. 49.
        // The final z is thus never a multiple of ten.
        SetZ(9, k.z + 1, 1);
        k.OneVar = false;
        k.TwoVar = true;
    }
}

} // namespace

const DrawTable& TableQPERQPTH() {
    using namespace DrawValues;
    // These arrays are static so that the lambdas in the table can use them without a capture and
    // after this function has returned. The counts 4 and 3 passed with them must follow any change
    // of their length.
    static const int kHeights17[] = {452, 8850, 381, 248};
    static const int kHeights24[] = {320, 540, 304};
    static const DrawTable table{
        {{"QPER3"}, VarPer3},
        {{"QPER5"},
         [] {
             // Items 1, 4, 7 .. run VarPer1, items 2, 5, 8 .. VarPer2 and the rest VarAOP7. The
             // flags go with the shape, so reordering means moving whole entries.
             ShapeByItem({{true, false, VarPer1}, {false, true, VarPer2}, {true, false, VarAOP7}});
         }},
        {{"QPER11"}, {{y, 80, 20, 1}, {z, 40, 20, 1}, {u, 81, Of(z, 20), 1}}},
        {{"QPER13"},
         {Do({{y, 98, 2, 1}, Fix(s, 0)}), If(ItemTier(5, 15, 3, 1), {Fix(z, 1)}),
          ElseIf(ItemTier(10, 15, 3, 2), {Fix(z, 2)}), Else({Fix(z, 3)})}},
        {{"QPER23"},
         {Do({{y, 98, 2, 1}, Fix(s, 0)}), If(ItemTier(5, 15, 3, 1), {Fix(z, 1)}),
          ElseIf(ItemTier(10, 15, 3, 2), {Fix(z, 2)}), Else({Fix(z, 3)}),
          If(ItemsMod(5, {1, 2, 3}), {{y, 90, 10, 1}}), Else({{y, 899, 101, 1}})}},
        {{"QPER14"},
         {Do({{y, 8, 2, 1}}), If(ItemsMod(3, {0}), {Fix(z, 6), Fix(u, 3), Fix(v, 2), Fix(w, 1)}),
          If(ItemsMod(3, {1}), {Fix(z, 3), Fix(u, 2), Fix(v, 1), Fix(w, 0)}),
          If(ItemsMod(3, {2}), {Fix(z, 5), Fix(u, 3), Fix(v, 2), Fix(w, 0)}), Do({Fix(s, 0)})}},
        {{"QPER15"},
         {Do({TensAndUnits(y, 900, 100), Fix(u, 3), Fix(v, 2), Fix(w, 0), Fix(s, 2)}),
          If(ItemsMod(6, {1}), {Fix(z, 1)}), If(ItemsMod(6, {2}), {Fix(z, 2)}),
          If(ItemsMod(6, {3}), {Fix(z, 3)}), If(ItemsMod(6, {4}), {Fix(z, 3), Fix(u, 2), Fix(v, 1)}),
          If(ItemsMod(6, {5}), {Fix(z, 5)}), If(ItemsMod(6, {0}), {Fix(z, 6), Fix(w, 1)})}},
        {{"QPER16"},
         {If(ItemsMod(4, {1}), {TensAndUnits(y, 200, 100), Fix(z, 3), Fix(u, 3), Fix(v, 0)}),
          If(ItemsMod(4, {2}), {TensAndUnits(y, 90, 10), Fix(z, 2), Fix(u, 2), Fix(v, 0)}),
          If(ItemsMod(4, {3}), {{y, 90, 10, 100}, Fix(z, 3), Fix(u, 1), Fix(v, 2)}),
          If(ItemsMod(4, {0}), {{y, 900, 100, 1000}, Fix(z, 5), Fix(u, 2), Fix(v, 3)})}},
        {{"QPER17"}, [] { KnownLengths(6, kHeights17, 4); }},
        {{"QPER18"},
         {If(ItemsMod(3, {1}), {{y, 8, 2, 10}}), ElseIf(ItemsMod(3, {2}), {{y, 89, 11, 10}}),
          Else({{y, 889, 111, 10}}), Do({Call(NeighboursOfY)})}},
        {{"QPER19"},
         {If(ItemsMod(3, {1}), {{y, 8, 2, 10}}), ElseIf(ItemsMod(3, {2}), {{y, 21, 70, 10}}),
          Else({{y, 889, 111, 10}}), Do({{s, 6, 11, 1}, Call(NeighboursOfY)})}},
        {{"QPER20"}, MetricUnits20},
        {{"QPER21"},
         {Do({Fix(u, 0), Fix(v, 0)}),
          If(ItemsMod(6, {1}), {{y, 9000, 1000, 1}, {z, 1800, 101, 1}, Fix(r, 3)}),
          If(ItemsMod(6, {2}), {{y, 500, 201, 1}, {z, 160, 30, 1}, Fix(r, 2)}),
          If(ItemsMod(6, {3}), {{y, 90, 10, 1}, {z, 90, 10, 1}, Fix(r, 1)}),
          If(ItemsMod(6, {4}), {{y, 9000, 1000, 1}, {z, Of(y, -800), 101, 1}, Fix(r, 3)}),
          If(ItemsMod(6, {5}), {{y, 500, 201, 1}, {z, Of(y, -150), 30, 1}, Fix(r, 2)}),
          If(ItemsMod(6, {0}), {{y, 50, 50, 1}, {z, Of(y, -15), 10, 1}, Fix(r, 1)})}},
        {{"QPER22"},
         {Do({{s, 21, 1, 1}}),
          If(ItemsMod(10, {1}), {{y, 1001, 1000, 1}, {z, Of(y, -800), 200, 1}, Fix(r, 3)}),
          If(ItemsMod(10, {2}), {{y, 20, 120, 1}, {z, 15, 5, 1}, Fix(r, 2)}),
          If(ItemsMod(10, {3}), {{y, 2000, 1500, 1}, {z, Of(y, -500), 300, 1}, Fix(r, 3)}),
          If(ItemsMod(10, {4}), {{y, 20, 90, 1}, Call([] { K().z = K().y + RandSign(16, 5); }), Fix(r, 2)}),
          If(ItemsMod(10, {5}), {{y, 21, 10, 1}, {z, 6, 7, 1}, Fix(r, 2)}),
          If(ItemsMod(10, {6}), {{y, 21, 20, 1}, {z, 6, 4, 1}, Fix(r, 2)}),
          If(ItemsMod(10, {7}), {{y, 41, 60, 1}, {z, 7, 6, 1}}),
          If(ItemsMod(10, {8}), {TensAndUnits(y, 9, 1), Fix(z, 13)}),
          If(ItemsMod(10, {9}), {{y, 11, 10, 1}, {z, 5, 5, 1}}),
          If(ItemsMod(10, {0}), {{y, 10, 11, 1}, {z, 6, 4, 1}})}},
        {{"QPER24"}, [] { KnownLengths(5, kHeights24, 3); }},
        {{"QPTH1", "QPTH3"},
         [] {
             TriangleFrom(K().v, K().w, 8, LegOrder::AsFormula);
             SetT(2, 1, 1);
         }},
        {{"QPTH2"},
         [] {
             // The two numbers behind the triangle go to w and r here, because v is drawn for
             // another purpose on the next line.
             TriangleFrom(K().w, K().r, 8, LegOrder::AsFormula);
             SetV(2, 1, 1);
             SetT(2, 1, 1);
         }},
        {{"QPTH4", "QPER7"}, [] { TriangleFrom(K().v, K().w, 5, LegOrder::AsFormula); }},
        {{"QPTH5", "QPTH6", "QPER6", "QPER12"},
         [] {
             TriangleFrom(K().v, K().w, 8, LegOrder::SmallFirst);
             if (IsCode("QPTH6") || IsCode("QPER6")) {
                 // t depends on the hypotenuse: up to 10 it is 1 or 2, above that 3 .. 5.
                 // TriangleFrom must have filled u before this test.
                 if (K().u <= 10)
                     SetT(2, 1, 1);
                 else
                     SetT(3, 3, 1);
                 SetS(4, 1, 1);
             }
         }},
        {{"QPTH8", "QPTH9", "QPER9"}, [] { TriangleFrom(K().v, K().w, 8, LegOrder::LargeFirst); }},
        {{"QPTH7", "QPER8"},
         [] {
             TriangleFrom(K().w, K().r, 8, LegOrder::SmallFirst);
             // v is 1 to 4 more than the shorter leg in z: legs 5 and 12 give v = 6 .. 9. This is
             // why the two numbers behind the triangle are stored in w and r.
             SetV(4, K().z + 1, 1);
         }},
        {{"QPER30"},
         [] {
             ShapeByItem({{true, false, VarPer1}, {false, true, VarPer2}, {false, true, VarPer3}});
         }},
        {{"QPER35"}, {If(ItemTier(3, 6, 2, 1), {Call(VarAOP8)}), Else({Call(VarPer10)})}},
    };
    return table;
}
void VarQPERQPTH() {
    TableQPERQPTH().Run();
}

// Steps that read a field come after the step that sets it. For multiples of 3, QAOP5 draws u from
// 10 .. 20 and then z from 9 .. u - 1, so u = 10 leaves just z = 9. QAOP17 sets common values
// first and lets the remainder conditions replace some of them.
const DrawTable& TableQAOP() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QAOP5", "QPER38"},
         {Do({{s, 22, 1, 1}, {y, 11, 10, 1}}),
          If(ItemsMod(3, {1}), {{y, 7, 14, 1}, {z, 6, 4, 1}, {u, 6, Of(z, 1), 1}}),
          ElseIf(ItemsMod(3, {2}), {{z, 16, 5, 1}, Fix(u, 1)}),
          Else({{u, 11, 10, 1}, {z, Of(u, -9), 9, 1}})}},
        {{"QAOP15"}, AreaGrid},
        {{"QAOP16"}, AreaSquare16},
        {{"QAOP17"},
         {Do({Fix(y, 1), {z, 21, 10, 1}, Fix(u, 2), Fix(r, 0)}), If(ItemsMod(6, {2}), {Fix(u, 4)}),
          If(ItemsMod(6, {3}), {{z, 19, 31, 1}, Fix(r, 1), Fix(u, 3)}),
          If(ItemsMod(6, {4}), {{z, 21, 40, 1}}),
          If(ItemsMod(6, {5}), {{z, 20, 61, 1}, Fix(r, 1), Fix(u, 3)}),
          If(ItemsMod(6, {0}), {{z, 9, 81, 1}, Fix(r, 1)})}},
        {{"QAOP18"}, AreaRectangle18},
        {{"QAOP19"}, AreaRectangle19},
        {{"QAOP20"}, AreaTriangle20},
        {{"QAOP2", "QPER39"}, AreaAOP2},
        {{"QAOP7"}, VarAOP7},
        {{"QAOP10", "QPER43"}, AreaAOP10},
        {{"QAOP11", "QPER32"}, AreaAOP11},
        {{"QAOP12", "QPER33"},
         {{y, 21, 50, 1}, {z, 11, Of(y, 10), 1}, {u, 21, 20, 1}, {v, 3, 1, 1}, Fix(s, 0)}},
        {{"QAOP14", "QPER37"}, AreaAOP14},
        {{"QAOP21", "QPER31"}, AreaAOP21},
        {{"QAOP22", "QPER34"}, AreaAOP22},
        {{"QAOP23", "QPER40"}, AreaAOP23},
        {{"QAOP26", "QPER41"}, {{y, 18, 3, 1}, {z, Of(y, -2), 2, 1}, {u, 3, 1, 1}}},
        {{"QAOP27", "QPER42"}, AreaAOP27},
    };
    return table;
}
void VarQAOP() {
    TableQAOP().Run();
}

const DrawTable& TableQSAR() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QSAR6", "QPER56", "QSAR8", "QPER58"},
         [] {
             auto& k = K();
             TripleIntoSRT(8);
             // QSAR8 and QPER58 share the triple but leave RL5 as it was.
             if (IsCode("QSAR6") || IsCode("QPER56")) k.RL5 = DrawUF::UnitString(GNum(3, 1, 1));
         }},
        {{"QSAR7", "QPER57"}, {{y, 5, 6, 1}, {z, 5, Of(y, 4), 1}}},
    };
    return table;
}
void VarQSAR() {
    TableQSAR().Run();
}

// QVOL24 draws y twice on purpose: first a multiple of ten from 110 to 190, then 1 .. 9 more than
// that, so 150 becomes 151 .. 159. QVOL4 and QVOL9 draw the smaller length first and build the
// larger one on it, while QVOL7 starts from y and keeps z below it.
const DrawTable& TableQVOL() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QVOL3", "QPER54"},
         [] {
             auto& k = K();
             // v is the common factor of the three lengths, so it must be drawn first. v = 2 and u
             // = 4 allow z = 10 or 12, and z = 10 allows y = 22, 24 or 26, so u < z < y.
             SetV(5, 2, 1);
             SetU(5, 2, k.v);
             SetZ(2, k.u + 1, k.v);
             SetY(3, k.z + 1, k.v);
         }},
        {{"QVOL4", "QPER53"}, {{u, 5, 5, 1}, {z, 5, Of(u, 1), 1}, {y, 5, Of(z, 1), 1}, ItemCycle(v, 3)}},
        {{"QVOL5", "QPER52"},
         [] {
             auto& k = K();
             SetU(8, 5, 10);
             // Adding 10 .. 40 twice keeps the lengths in tens and in the order u < z < y: u = 50
             // gives z = 60 .. 90.
             k.z = k.u + GNum(4, 1, 10);
             k.y = k.z + GNum(4, 1, 10);
             k.v = NoModZero(3);
         }},
        {{"QVOL7", "QPER51"}, {{y, 12, 21, 1}, {z, Of(y, -12), 12, 1}, {u, 12, 12, 1}}},
        {{"QVOL8", "QPER61"}, VolumeVOL8},
        {{"QVOL9", "QPER62"}, {{y, 11, 5, 1}, {z, 5, Of(y, 1), 1}, {r, 2, 2, 1}}},
        {{"QVOL10", "QPER63", "QVOL11", "QPER64"},
         {{z, 11, 5, 1}, {y, 5, Of(z, 1), 1}, {u, 5, Of(z, 1), 1}, {r, 2, 2, 1}}},
        {{"QVOL12", "QPER65"}, {{Into::y, 40, 11, 1}, {Into::z, 5, 6, 1}}},
        {{"QVOL14", "QPER67"},
         {{y, 6, 3, 1}, {z, 8, 3, 1}, {u, 3, Of(y, 1), 1}, {v, Of(u, -2), 2, 1}, {w, 18, 3, 1}}},
        {{"QVOL15"}, {{Into::y, 5, 2, 1}, {Into::z, 4, 1, 1}, {Into::u, 6, 1, 1}, {Into::v, 3, 1, 1}}},
        {{"QVOL16"},
         {If(ItemsUpTo(3), {{y, 8, 2, 1}, {u, 8, 2, 1}, {v, 8, 2, 1}, {w, 8, 2, 1}}),
          Else({{y, 19, 2, 1}, {u, 19, 2, 1}, {v, 19, 2, 1}, {w, 19, 2, 1}}), Do({{z, 2, 1, 1}})}},
        {{"QVOL17"}, VolumeVOL17},
        {{"QVOL18"}, VolumeVOL18},
        {{"QVOL19"}, VolumeVOL19},
        {{"QVOL20"}, VolumeVOL20},
        {{"QVOL21"}, VolumeVOL21},
        {{"QVOL22"}, VolumeVOL22},
        {{"QVOL24"}, {{y, 9, 11, 10}, {y, 9, Of(y, 1), 1}, {z, 15, 11, 1}}},
    };
    return table;
}
void VarQVOL() {
    TableQVOL().Run();
}

// The topics of these procedures draw nothing in this edition: a question of theirs
// keeps the values left by the question before it.
void VarQSUR() {}
void VarQSIM() {}
void VarQREX() {}
void VarQQFU() {}
void VarQPAR() {}
void VarQLIE() {}
void VarQTOF() {}
void VarQTRI() {}

} // namespace AlgebraCompKestal
