// Topic procedures of polygons, angles and the paired geometry codes.
#include "DrawHelpers.h"

namespace AlgebraCompKestal {

using namespace DrawRules;

namespace {

// --- Polygons -----------------------------------------------------------------------

void PolygonAngles14() {
    auto& k = K();
    if (ItemMod(2) == 1) {
        SetY(25, 96, 1);
        SetZ(25, 96, 1);
        SetU(25, 96, 1);
        SetV(13, 108, 1);
        // 540 is the angle sum of a pentagon. The four drawn angles add up to 396 .. 480, so w
        // stays within 60 .. 144.
        k.w = 540 - k.y - k.z - k.u - k.v;
        k.t = 1;
        k.s = 5;
    } else {
        SetY(21, 110, 1);
        SetZ(21, 110, 1);
        SetU(21, 110, 1);
        SetV(21, 110, 1);
        SetW(21, 110, 1);
        // 720 is the angle sum of a hexagon. Five angles of 110 .. 130 leave 70 .. 170 for t, so
        // widening the draws could push the last angle to 180 or beyond.
        k.t = 720 - k.y - k.z - k.u - k.v - k.w;
        k.s = 6;
    }
}

// A number whose `places` decimal digits are each 0 or 1, the highest place drawn first.
int BinaryPattern(int places) {
    int value = 0;
    int weight = 1;
    // Raises weight to the highest place: three places give 100. Digits 1, 0, 1 then add up to
    // 101, while 0, 1, 1 give 11, since leading zeros vanish in a number. Ten places are the most
    // that fit a 32-bit int.
    for (int place = 1; place < places; ++place)
        weight *= 10;
    // The loop ends through integer division, as 1 / 10 is 0.
    for (; weight >= 1; weight /= 10)
        value += GNum(2, 0, weight);
    return value;
}

void PolygonPol17() {
    auto& k = K();
    k.y = RandSign(3, 1);
    k.z = RandSign(3, 1);
    k.u = BinaryPattern(9);
    k.v = RandSign(3, 1);
    k.w = RandSign(3, 1);
}

// y is 90, 180 or 270 and z is a sign. The limits on w and t keep u + w and v + t at 9 or less: u
// = 8 leaves only w = 1, while u = 3 allows 1 .. 5.
void PolygonPol18() {
    auto& k = K();
    SetY(3, 1, 90);
    k.z = RandSign(1, 1);
    SetU(8, 1, 1);
    SetV(8, 1, 1);
    SetW(std::min(5, 9 - k.u), 1, 1);
    SetT(std::min(5, 9 - k.v), 1, 1);
}

// --- Angles -------------------------------------------------------------------------

// 30, 45, 60, 120, 135, 150, 210, 225, 240, 300, 315, 330 degrees for k = 1 .. 12.
int AngleList(int k) {
    // The order of the entries matters, because AngleGeo28 draws positions within certain
    // stretches of the list. Positions outside 1 .. 12 are moved to the nearest end, so 0 gives
    // 30.
    static const int kAngles[] = {30, 45, 60, 120, 135, 150, 210, 225, 240, 300, 315, 330};
    return kAngles[qBound(1, k, 12) - 1];
}

void AngleGeo11() {
    SetY(28, 48, 1);
    SetZ(28, 48, 1);
    // Both angles lie in 48 .. 75, so their sum u lies in 96 .. 150 and stays below 180.
    K().u = K().y + K().z;
    SetV(4, 1, 1);
}

void AngleGeo18() {
    auto& k = K();
    SetY(12, 2, 1);
    // z is drawn from y + 1 .. y + 5, so it is larger than y, which must be drawn first.
    SetZ(5, k.y + 1, 1);
    SetU(6, 2, 1);
    SetV(4, 1, 1);
    SetT(20, 1, 1);
    SetW(2, 1, 1);
    k.r = Item() <= 4 ? NoModZero(4) : GNum(4, 1, 1);
}

void AngleGeo22() {
    auto& k = K();
    SetY(31, 30, 1);
    if (ItemMod(3) != 0) {
        // z records the kind of item and decides what u means: a choice of 1 or 2 when z is 1 or
        // 2, but a value of 30 .. 60 when z is 0.
        k.z = ItemMod(3);
        SetU(2, 1, 1);
        SetV(4, 1, 1);
    } else {
        k.z = 0;
        SetU(31, 30, 1);
        SetV(3, 1, 1);
    }
}

void AngleGeo24() {
    auto& k = K();
    switch (ItemMod(5)) {
    case 1:
        IsoscelesTriangle();
        SetT(26, 1, 1);
        break;
    case 2:
        SetY(9, 2, 1);
        SetZ(10, 1, 1);
        SetU(10, 1, 1);
        k.v = 4;
        SetT(26, 1, 1);
        break;
    case 3:
        SplitNinety();
        k.v = 4;
        SetT(26, 1, 1);
        break;
    case 4:
        SetY(9, 2, 1);
        SetZ(10, 1, 1);
        // y * z ranges over 2 .. 100, so u can be zero or negative: y = 10 and z = 10 give -40,
        // and y = 2 and z = 1 give 58.
        k.u = 60 - k.y * k.z;
        k.v = 4;
        SetT(26, 1, 1);
        break;
    case 0:
        SetY(9, 2, 1);
        SetZ(9, 2, 1);
        k.u = DrawUF::LCD(k.y, k.z);
        k.v = 4;
        SetT(26, 1, 1);
        TwoRLS();
        break;
    }
}

void AngleGeo26() {
    switch (ItemMod(3)) {
    case 1:
        SetY(41, 150, 1);
        SetZ(5, 2, 1);
        SetU(16, 6, 10);
        SetT(20, 1, 1);
        break;
    case 2:
        SetY(13, 12, 1);
        SetZ(11, 6, 1);
        SetU(5, 2, 1);
        break;
    default:
        SetY(3, 2, 1);
        SetZ(10, 3, 1);
        SetU(3, 2, 1);
        break;
    }
}

void AngleGeo28() {
    auto& k = K();
    const int i = Item();
    if (i > 7) {
        // The exponent is 0, 1 or 2, so y is 90, 180 or 360. z isn't set for these items.
        k.y = 90 * DrawUF::Power(2, GNum(3, 0, 1));
    } else {
        // z is a position in AngleList. Item 1 takes 4 .. 6 (120, 135, 150), item 2 takes 1 .. 3
        // (30, 45, 60), item 3 takes 7 .. 9 (210, 225, 240), and items 4 .. 7 take any of the
        // twelve.
        if (i == 1)
            SetZ(3, 4, 1);
        else if (i == 2)
            SetZ(3, 1, 1);
        else if (i == 3)
            SetZ(3, 7, 1);
        else
            SetZ(12, 1, 1);
        k.y = AngleList(k.z);
    }
    SetS(23, 1, 1);
}

// y a factor of `number` with 1 < y < number, or 1 (also for the first items of the
// editions other than year 8).
void FactorOfAngle(int number) {
    auto& k = K();
    if (Item() <= 3 && !ItemIsVersion("year8")) {
        k.y = 1;
        return;
    }
    FactorBelow(number, number);
}

void AngleGeo33() {
    auto& k = K();
    k.u = RandSign(31, 30);
    SetV(4, 1, 1);
    // z is the angle u turned into 0..180 (u, or 180 + u when negative) or its
    // supplement; QGEO33 and QGEO34 take the supplement for v = 3 or 4, QGEO35 for v = 1
    // or 2.
    const bool firstPair = k.v <= 2;
    // Comparing the two conditions selects the supplement for the first pair under QGEO35 and for
    // the second pair under the other codes. u = 40 gives z = 140 as supplement and 40 otherwise;
    // u = -40 gives 40 and 140.
    if (firstPair == IsCode("QGEO35"))
        k.z = k.u > 0 ? 180 - k.u : -k.u;
    else
        k.z = k.u > 0 ? k.u : 180 + k.u;
    // For QGEO35 the factor is taken from 180 - z, so z = 140 makes y a factor of 40. Both
    // possible numbers lie in 30 .. 60 or 120 .. 150, hence are positive.
    FactorOfAngle(IsCode("QGEO35") ? 180 - k.z : k.z);
}

void AngleGeo37() {
    auto& k = K();
    SetY(25, 33, 1);
    // The first four items go through the four values of u in order; later ones draw. u then
    // selects z from 1, 4, 5, 8, so u = 3 gives 5.
    if (Item() <= 4)
        k.u = Item();
    else
        SetU(4, 1, 1);
    static const int kZ[] = {1, 4, 5, 8};
    k.z = kZ[qBound(1, k.u, 4) - 1];
}

// --- Paired geometry codes ----------------------------------------------------------

void ClosingDraws() {
    // Fur1 and Fur2 end with these draws, so a u, v or w set earlier in them would be overwritten.
    SetU(2, 1, 1);
    K().v = RandSign(1, 1);
    SetW(23, 1, 1);
}

void Fur1() {
    auto& k = K();
    switch (ItemMod(3)) {
    case 1:
        SetY(31, 30, 1);
        k.z = 1;
        break;
    case 2:
        SetY(31, 30, 1);
        SetZ(5, 2, 1);
        // A z that doesn't divide y falls back to 1: y = 45 keeps z = 3 but turns z = 4 into 1.
        if (k.y % k.z != 0) k.z = 1;
        break;
    default: {
        TripleIntoSRT(8);
        // z = 10 can't come from the other two branches, where z is at most 6, so it identifies
        // the items built on a triple.
        k.z = 10;
        break;
    }
    }
    ClosingDraws();
}

void Fur2() {
    // Every seventh item draws y from 1 .. 10 and z from 2 .. 10; the rest have y in 46 .. 76 and
    // z = 1.
    if (ItemMod(7) != 0) {
        SetY(31, 46, 1);
        K().z = 1;
    } else {
        SetY(10, 1, 1);
        SetZ(9, 2, 1);
    }
    ClosingDraws();
}

void Fur3() {
    auto& k = K();
    SetU(60, 30, 1);
    SetV(60, 30, 1);
    // Each part is 30 .. 89, so y is 60 .. 178 and stays below 180.
    k.y = k.u + k.v;
    k.z = 1;
    SetW(3, 2, 1);
    // t stays under three quarters of half of y: y = 120 with a random 0.5 gives 22.5, hence 22.
    k.t = int(std::floor(k.y / 2.0 * DrawUF::Next() * 0.75));
    const int sum = k.u + k.v;
    // Remainder 3 needs half the sum to be divisible by w, remainder 0 the whole sum. With w = 4 a
    // sum of 120 passes both tests, while 100 passes only the second, since 100 % 8 is 4. When the
    // test fails z remains 1.
    if (ItemMod(4) == 3 && sum % (2 * k.w) == 0)
        k.z = k.w;
    else if (ItemMod(4) == 0 && sum % k.w == 0)
        k.z = k.w;
}

void Fur4() {
    auto& k = K();
    DivisorOfNinety();
    if (Odd()) {
        // y must be a divisor of 90 by now, so that the quotient is whole: y = 15 gives 6.
        k.z = 90 / k.y;
        k.u = 1;
        SetT(31, 30, 1);
    } else {
        PartsOfNinety();
    }
}

// A factor of c other than 1 and c itself, or `fallback` when c has none.
int FactorOtherThanOneAnd(int c, int fallback) {
    auto& k = K();
    DrawUF::FactorsMacro(c);
    // At most two entries means that c has no factor besides 1 and itself. Without this exit the
    // redraw below would never end, for instance for c = 97. For c = 12 it ends with 2, 3, 4 or 6.
    if (k.FactorsPairs.Ubound() <= 2) return fallback;
    int value = fallback;
    RedrawWhile([&] {
        value = PickFactor();
        return value == 1 || value == c;
    });
    return value;
}

void Fur5() {
    auto& k = K();
    SetS(41, 25, 1);
    SetZ(41, 25, 1);
    SetU(41, 25, 1);
    SetV(41, 25, 1);
    SetT(4, 1, 1);
    k.w = 1;
    k.y = k.s + k.z;
    // y is 50 .. 130, so the number to factor is 25 .. 65. With y = 80 it is 50, and w becomes 2,
    // 5, 10 or 25. Items 1 and 2 keep w = 1, as does a number without such a factor.
    if (Item() > 2) k.w = FactorOtherThanOneAnd(RoundWhole(90 - k.y / 2.0), k.w);
    TwoRLS();
}

void Fur6and7() {
    auto& k = K();
    SetY(41, 25, 1);
    SetZ(41, 25, 1);
    SetU(41, 25, 1);
    SetV(41, 25, 1);
    k.w = 1;
    k.t = 1;
    // QFUR6 and QGEO51 choose between two texts, 1 or 2. The other two codes choose among eight
    // and also draw r and s.
    if (IsCode("QFUR6") || IsCode("QGEO51"))
        k.RL5 = QString::number(GNum(2, 1, 1));
    else {
        k.RL5 = QString::number(GNum(8, 1, 1));
        SetR(2, 1, 1);
        SetS(2, 3, 1);
    }
    if (Item() > 2) {
        // The differences are at most 40 either way, so both numbers to factor lie in 70 .. 110: z
        // = 65 and v = 25 give 110. When no factor is found, w and t keep the 1 set above.
        k.w = FactorOtherThanOneAnd(RoundWhole(90 + (k.z - k.v) / 2.0), k.w);
        k.t = FactorOtherThanOneAnd(RoundWhole(90 + (k.y - k.u) / 2.0), k.t);
    }
    TwoRLS();
}

} // namespace

// Defined outside the unnamed namespace because the two-way table of the probability topic calls
// it too.
int DrawRules::RoundWhole(double value) {
    return fw::ToInteger(fw::Round(value));
}

// For QPOL19 the last step sets u to z on every third item. It has to follow the draws, or the
// draw of u would replace it.
const DrawTable& TableQPOL() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QPOL13"}, {{Into::y, 14, 7, 1}}},
        {{"QPOL14"}, PolygonAngles14},
        {{"QPOL15"}, {{Into::y, 7, 6, 1}}},
        {{"QPOL16"},
         [] {
             K().y = BinaryPattern(3);
             K().z = BinaryPattern(3);
             K().u = BinaryPattern(3);
         }},
        {{"QPOL17"}, PolygonPol17},
        {{"QPOL18"}, PolygonPol18},
        {{"QPOL19"},
         {Do({ItemRemainder(y, 3),
              {z, 8, 1, 1},
              {u, 8, 1, 1},
              {v, 9, 1, 1},
              {w, 9, 1, 1},
              {t, 9, 1, 1},
              {r, 9, 1, 1},
              {s, 9, 1, 1}}),
          If(ItemsMod(3, {0}), {Fix(u, Of(z))})}},
    };
    return table;
}
void VarQPOL() {
    TableQPOL().Run();
}

// QGEO9 derives its angles from y: y = 40 gives z = 80 and u = 60, a sum of 180, and y of at most
// 44 keeps u at 48 or more. QGEO15 fixes w to 1 and -1 for its first two items and must settle w
// before KiteOrRhombus reads it. QGEO4 and QGEO36 number their first items and draw afterwards.
const DrawTable& TableQGEO() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QGEO2"},
         [] {
             SetY(9, 2, 1);
             SetZ(10, 1, 1);
             K().u = 60 - K().y * K().z;
             SetT(26, 1, 1);
         }},
        {{"QGEO4"},
         {Do({{y, 9, 2, 1}, {z, 10, 1, 1}, {u, 12, 1, 1}, {t, 26, 1, 1}}), If(ItemsUpTo(2), {ItemNumber(r)}),
          Else({{r, 2, 1, 1}})}},
        {{"QGEO6", "QGEO7", "QGEO8", "QGEO10"},
         {{y, 5, 2, 1}, {z, 10, 1, 1}, Signed(u, 31, 30), {v, 4, 1, 1}}},
        {{"QGEO23"}, {{y, 5, 2, 1}, {z, 10, 1, 1}, Signed(u, 31, 30), {v, 4, 1, 1}, ItemRemainder(w, 4)}},
        {{"QGEO9"},
         {{y, 15, 30, 1}, Fix(z, Times(2, y)), Fix(u, Times(-3, y, 180)), {v, 3, 1, 1}, {t, 26, 1, 1}}},
        {{"QGEO11"}, AngleGeo11},
        {{"QGEO12"}, {Call(AngleGeo11), Call(TwoRLS)}},
        {{"QGEO15"},
         {If(Items(1, 1), {Fix(w, 1)}), ElseIf(Items(2, 2), {Fix(w, -1)}), Else({PassSign(w)}),
          Do({Call([] { KiteOrRhombus(K().w); })})}},
        {{"QGEO16"},
         {{Into::y, 4, 1, 1},
          {Into::z, 4, 1, 1},
          {Into::u, 21, 1, 1},
          {Into::v, 6, 1, 1},
          {Into::w, 4, 1, 1}}},
        {{"QGEO17"},
         {{Into::y, 3, 1, 1},
          {Into::z, 4, 1, 1},
          {Into::u, 21, 1, 1},
          {Into::v, 15, 20, 1},
          {Into::w, 4, 1, 1}}},
        {{"QGEO18", "QGEO19", "QGEO20"}, AngleGeo18},
        {{"QGEO22"}, AngleGeo22},
        {{"QGEO24"}, AngleGeo24},
        {{"QGEO26"}, AngleGeo26},
        {{"QGEO27"},
         [] {
             SetY(23, 1, 1);
             SetU(12, 1, 1);
             // u is a position 1 .. 12 in the list, so it must be drawn before z is looked up.
             K().z = AngleList(K().u);
         }},
        {{"QGEO28"}, AngleGeo28},
        {{"QGEO29"}, {{y, 31, 30, 1}, Fix(z, 2), {u, 2, 1, 1}, {v, 4, 1, 1}}},
        {{"QGEO30"}, {{y, 31, 30, 1}, Fix(z, 1), {u, 2, 1, 1}, {v, 4, 1, 1}}},
        {{"QGEO31"}, {{Into::y, 31, 30, 1}, {Into::z, 2, 1, 1}}},
        {{"QGEO32"}, {{y, 31, 30, 1}, Fix(z, 0), {u, 31, 30, 1}, {v, 3, 1, 1}}},
        {{"QGEO33", "QGEO34", "QGEO35"}, AngleGeo33},
        {{"QGEO36"}, {Do({{y, 25, 33, 1}}), If(ItemsUpTo(8), {ItemNumber(z)}), Else({{z, 8, 1, 1}})}},
        {{"QGEO37", "QGEO38"}, AngleGeo37},
    };
    return table;
}
void VarQGEO() {
    TableQGEO().Run();
}

// Each QFUR code shares its procedure with a QGEO code. A new code for Fur6and7 takes the branch
// with eight texts unless it is added to the test there.
const DrawTable& TableQFUR() {
    static const DrawTable table{
        {{"QFUR1", "QGEO46"}, Fur1}, {{"QFUR2", "QGEO47"}, Fur2},
        {{"QFUR3", "QGEO48"}, Fur3}, {{"QFUR4", "QGEO49"}, Fur4},
        {{"QFUR5", "QGEO50"}, Fur5}, {{"QFUR6", "QGEO51", "QFUR7", "QGEO52"}, Fur6and7},
    };
    return table;
}
void VarQFUR() {
    TableQFUR().Run();
}

} // namespace AlgebraCompKestal
