// Topic procedures of algebra: the distributive law, equations and straight-line graphs.
#include "DrawHelpers.h"

namespace AlgebraCompKestal {

using namespace DrawRules;

namespace {

// With true the letter is fixed and no random number is used; with false RanVarGen draws one.
QString LetterOrX(bool x) {
    return x ? QStringLiteral("x") : RanVarGen(0);
}

// --- The distributive law -----------------------------------------------------------

void RanVarIntoRL1() {
    // Takes no arguments, so table rows can name it in Call. The letter comes from the list
    // without f, l and o.
    K().RL1 = RanVarGen(0);
}

void RanVarIntoRL3() {
    K().RL3 = RanVarGen(0);
}

void XIntoRL1() {
    // The fixed letter uses no random number, so a row that switches between this and
    // RanVarIntoRL1 uses up different amounts of the sequence.
    K().RL1 = QStringLiteral("x");
}

// Both rows that end with RL = "x": the set driver draws RL afresh after acceptance, so
// the question shows that later letter.
void XIntoRL() {
    K().RL = QStringLiteral("x");
}

// Items 1 and 3 of every four draw u again with a sign, item 4 draws y again with a sign.
void SignOneTermByItem() {
    auto& k = K();
    // Must run after y and u have been drawn, because it replaces them instead of changing their
    // sign. Item 2 of every four keeps its positive values, and the new ones are 1 to 12 in size,
    // so 0 cannot occur.
    const int m = ItemMod(4);
    if (m == 1 || m == 3)
        k.u = RandSign(12, 1);
    else if (m == 0)
        k.y = RandSign(12, 1);
}

// z, u and v signed from 1 to 12; odd items make v 1 and keep w 1, even items draw w
// signed; then two letters.
void SignedTermsAndLetters() {
    auto& k = K();
    k.z = RandSign(12, 1);
    k.u = RandSign(12, 1);
    k.v = RandSign(12, 1);
    // w starts at 1 for the odd items. Their v has already been drawn by then, so its random
    // numbers are used up even though the value is replaced.
    k.w = 1;
    if (Odd())
        k.v = 1;
    else
        k.w = RandSign(12, 1);
    TwoRLS();
}

// Three values from 1 to 12, of which at most one is then redrawn with a sign: u for items 1, 3, 5
// and 7, y for items 4 and 8, none for items 2 and 6.
void Tdl33() {
    SetY(12, 1, 1);
    SetZ(12, 1, 1);
    SetU(12, 1, 1);
    SignOneTermByItem();
    // Items 1 to 4 show x; later items draw from the 23 letters, and x is one of them.
    K().RL1 = LetterOrX(Item() <= 4);
}

// Follows the same rule as the QTDL34 row of the table, while Tdl48 calls this function. A change
// to one has to be made in the other if the two are to stay alike.
void Tdl34() {
    auto& k = K();
    SetY(30, 1, 1);
    SetZ(30, 1, 1);
    SetU(20, 1, 1);
    SetV(20, 1, 1);
    k.RL1 = QStringLiteral("x");
    // Items 3, 7, 11 and so on replace u and v with signed values of the same size range, 1 to 20.
    if (ItemMod(4) == 3) {
        k.u = RandSign(20, 1);
        k.v = RandSign(20, 1);
    }
}

void Tdl35() {
    // y is the only term that stays positive; the helper draws the signed ones and the letters.
    SetY(12, 1, 1);
    SignedTermsAndLetters();
}

// position must be 1 to 22: the second letter is one entry further on, the list ends at 23, and 0
// would draw a random letter instead. Since f is not in the list, position 5 gives e and g.
void NeighbourLetters(int position) {
    K().RL1 = RanVarGen(position);
    K().RL2 = RanVarGen(position + 1);
}

// Two independent neighbouring pairs from the end of the list. Positions 18 to 22 keep the second
// letter within the 23 entries: v 20 and w 18 give w and x, then u and v.
void Tdl41Letters() {
    auto& k = K();
    SetV(5, 18, 1);
    SetW(5, 18, 1);
    NeighbourLetters(k.v);
    k.RL3 = RanVarGen(k.w);
    k.RL4 = RanVarGen(k.w + 1);
}

// Mixes the rules of several codes in a cycle of 20 items. Exactly one of the three flags is true
// at the end, and it tells which of y, z, u, v and w the question uses.
void Tdl48() {
    auto& k = K();
    // All three flags are set on each pass, because K() keeps them from question to question.
    k.ThreeVar = true;
    k.FourVar = false;
    k.FiveVar = false;
    SetY(12, 1, 1);
    SetZ(12, 1, 1);
    SetU(12, 1, 1);
    // Items 1 to 5 stay positive, 6 to 11 may get one signed term, 12 to 18 use four values, and
    // 19 and 20 use five. Item 20 has remainder 0 and so lands in the last branch.
    const int q = ItemMod(20);
    if (q >= 1 && q <= 5) {
        k.RL1 = RanVarGen(0);
    } else if (q >= 6 && q <= 11) {
        SignOneTermByItem();
        k.RL1 = RanVarGen(0);
    } else if (q >= 12 && q <= 18) {
        k.ThreeVar = false;
        k.FourVar = true;
        // Tdl34 draws y, z and u again with its own wider ranges. Its test on the item number
        // still applies here, so within 12 to 18 only item 15 gets signed values.
        Tdl34();
    } else {
        k.ThreeVar = false;
        k.FiveVar = true;
        // Keeps the y drawn above and replaces z and u, which makes the same set of draws as
        // Tdl35.
        SignedTermsAndLetters();
    }
}

// y and z are 2 to 12 in size with either sign. Items 1 to 10 work with these two and set u to 1;
// later items add a u that is reduced against z.
void Tdl57() {
    auto& k = K();
    k.y = RandSign(11, 2);
    k.z = RandSign(11, 2);
    if (Item() <= 10) {
        k.TwoVar = true;
        k.ThreeVar = false;
        k.u = 1;
    } else {
        k.TwoVar = false;
        k.ThreeVar = true;
        SetU(11, 2, 1);
        // The divisor is stored before either number changes, so both are divided by the same
        // value: if it is 4, z -8 and u 12 become -2 and 3. The reduced u can fall below the 2 it
        // was drawn from.
        k.FixedInt = DrawUF::SimplifyYZ(k.u, k.z);
        k.z = k.z / k.FixedInt;
        k.u = k.u / k.FixedInt;
    }
}

// --- Equations ----------------------------------------------------------------------

void Fde28() {
    auto& k = K();
    const int i = Item();
    // Large numbers are left for items 19 to 25 and, after that, for every fifth item: 30, 35 and
    // so on.
    const bool small = i <= 18 || (i >= 26 && ItemMod(5) != 0);
    // In year7 z is drawn from y + 1 upwards, so it is larger than y in both branches. This is why
    // y has to be drawn first.
    const bool year7 = ItemIsVersion("year7");
    if (small) {
        SetY(12, 1, 1);
        if (year7)
            SetZ(12, k.y + 1, 1);
        else
            SetZ(12, 1, 1);
    } else {
        k.y = Composite(4, 1);
        // The tens are drawn in a statement of their own, which fixes the order of the two draws.
        // In year7, y 23 and tens 10 give z 34 to 42.
        const int tens = GNum(4, 1, 10);
        k.z = tens + GNum(9, year7 ? k.y + 1 : 1, 1);
    }
}

void Fde37() {
    auto& k = K();
    // z records the parity, 1 for odd items and 0 for even ones, matching the branch taken below.
    k.z = ItemMod(2);
    SetY(31, 30, 1);
    SetU(3, 2, 1);
    SetV(12, 1, 1);
    if (Odd()) {
        SetT(2, 1, 1);
        // Turns the draw of 1 or 2 into 1 or 3, so t is not 2 for odd items.
        if (k.t == 2) k.t = 3;
        k.r = k.y;
    } else {
        SetT(4, 1, 1);
        // With y 40, t 1 or 4 gives 140 and t 2 or 3 gives 40.
        k.r = (k.t == 1 || k.t == 4) ? 180 - k.y : k.y;
    }
}

// --- Straight-line graphs -----------------------------------------------------------

void Slg16() {
    // Read as the points (y, z), (u, v), (w, t) and (r, s), the results are the corners of a
    // figure, and kind picks its shape. v equals z in every kind, so the first side is level.
    auto& k = K();
    // This first corner serves kinds 3 to 5. Kinds 1 and 2 draw y and z again from 1 to 5 and
    // therefore have to set v again too.
    SetY(3, 1, 1);
    SetZ(3, 1, 1);
    k.v = k.z;
    const int kind = GNum(5, 1, 1);
    k.RL1 = QString::number(kind);
    switch (kind) {
    case 1:
        SetY(5, 1, 1);
        SetZ(5, 1, 1);
        // s is the side of a square until the last assignment turns it into a coordinate, so that
        // line must stay last. y 2, z 3 and side 4 give (2, 3), (6, 3), (6, 7) and (2, 7).
        SetS(4, 2, 1);
        k.v = k.z;
        k.u = k.y + k.s;
        k.t = k.z + k.s;
        k.r = k.y;
        k.w = k.y + k.s;
        k.s = k.z + k.s;
        break;
    case 2:
        SetY(5, 1, 1);
        SetZ(5, 1, 1);
        k.v = k.z;
        // r and s are the width and height here. Equal values are refused, since they would repeat
        // the square of kind 1.
        RedrawWhile([&] {
            SetR(4, 2, 1);
            SetS(4, 2, 1);
            return k.r == k.s;
        });
        k.u = k.y + k.r;
        k.w = k.y + k.r;
        k.t = k.z + k.s;
        // From here on s and r become the fourth corner, so u, w and t must have been worked out
        // before.
        k.s = k.z + k.s;
        k.r = k.y;
        break;
    case 3:
        SetR(2, k.y + 1, 1);
        SetS(6, k.z + 2, 1);
        SetU(4, k.y + 2, 1);
        // Makes the upper side as long as the lower one, w - r = u - y, which gives a
        // parallelogram leaning to the right by 1 or 2.
        k.w = k.r + k.u - k.y;
        k.t = k.s;
        break;
    case 4:
        SetU(3, k.y + 5, 1);
        SetR(2, k.y + 1, 1);
        SetS(6, k.z + 2, 1);
        k.t = k.s;
        // w runs from r + 2 to u - 1, so the upper side is shorter than the lower one. u is at
        // least y + 5 and r at most y + 2, which leaves at least one value to choose from.
        SetW(k.u - k.r - 2, k.r + 2, 1);
        break;
    default:
        SetU(6, k.y + 2, 1);
        // The third point lies above the middle of the base, rounded down to a whole number: y 2
        // and u 5 give 3.
        k.w = int(std::floor((k.y + k.u) / 2.0));
        SetT(5, k.z + 3, 1);
        // This figure has three corners, so the fourth pair is simply filled with 1.
        k.r = 1;
        k.s = 1;
        break;
    }
}

void Slg21() {
    // Each value is 1 to 5 times a fresh +2 or -2; the sign is drawn before the value.
    const auto signedTwo = [](void (*setter)(int, int, int)) {
        // The step is the multiplier, so the results are even numbers from 2 to 10 in size, and 0
        // cannot occur.
        const int step = RandSign(1, 2);
        setter(5, 1, step);
    };
    signedTwo(SetY);
    signedTwo(SetZ);
    signedTwo(SetU);
    signedTwo(SetV);
    signedTwo(SetW);
    signedTwo(SetT);
}

void Slg24and25() {
    auto& k = K();
    k.y = RandSign(10, 1);
    if (IsCode("QSLG24"))
        k.z = (Item() - 1) / 5;
    else
        SetZ(2, 0, 1);
    const int size = std::abs(k.y);
    // Depends on the size of y alone: 1 and 2 give 1, 3 to 6 give 3, and 7 to 10 give 5, so y -7
    // gives 5.
    k.u = size <= 2 ? 1 : (size <= 6 ? 3 : 5);
}

} // namespace

const DrawTable& TableQTDL() {
    using namespace DrawValues;
    // Do steps run for each item, and a later If can replace what they set, as in the QTDL17 row.
    // A multiplier of -1 turns a range round: z in the QTDL45 row is -2 to -12.
    static const DrawTable table{
        {{"QTDL1", "QTDL2", "QTDL3"}, {{y, 9, 2, 1}, Signed(z, 9, 2)}},
        {{"QTDL4"}, {{y, 9, 2, 1}, {z, 9, 2, 1}, Signed(u, 8, 1), Signed(v, 8, 1)}},
        {{"QTDL5"}, {{z, 8, 2, 1}, Signed(u, 8, 2), Signed(y, 8, 2)}},
        {{"QTDL6", "QTDL7", "QTDL8", "QTDL9"}, {{Into::y, 9, 2, 1}, {Into::z, 10, 1, 1}}},
        {{"QTDL10"}, {{y, 9, 2, 1}, {z, 9, 2, 1}, Signed(u, 9, 2), Signed(v, 9, 2)}},
        {{"QTDL11", "QTDL13", "QTDL15"}, RepUniqueRanVar1},
        {{"QTDL12", "QTDL14"}, {Call(TwoRLS), PassSign(y)}},
        {{"QTDL16"}, {{y, 9, 2, 1}, {z, 9, 2, 1}, PassSign(u)}},
        {{"QTDL17"},
         {Do({{y, 10, 1, 1}, Signed(z, 10, 1), Signed(u, 10, 1), Signed(v, 10, 1), Fix(w, 1)}),
          If(ItemsMod(5, {1, 4}), {Fix(v, 1)}), If(ItemsMod(5, {2}), {Signed(w, 10, 1)}),
          If(ItemsMod(5, {3}), {Signed(y, 10, 1), Fix(v, 1)}), Do({Call(TwoRLS), Call(RanVarIntoRL3)})}},
        {{"QTDL18"}, {Signed(y, 10, 1), Signed(z, 10, 1), Call(TwoRLS)}},
        {{"QTDL19"}, {{y, 9, 2, 1}, Signed(z, 10, 1), Signed(u, 10, 1)}},
        {{"QTDL20"}, {Signed(y, 5, 1), {z, 5, 1, 1}}},
        {{"QTDL21"}, {Signed(y, 10, 1), {z, 10, 1, 1}, Signed(u, 10, 1), Signed(v, 10, 1)}},
        {{"QTDL22"}, {Signed(y, 10, 1)}},
        {{"QTDL23"},
         {If(ItemsMod(2, {1}), {{y, 6, 6, 1}, {z, 3, 2, 1}, {u, 3, 1, 1}}),
          Else({{y, 13, 8, 1}, Fix(z, 5), Fix(u, 5)})}},
        {{"QTDL24"}, {{Into::y, 17, 1, 1}}},
        {{"QTDL25", "QTDL26", "QTDL46"}, {{y, 119, 2, 1}, Call(RanVarIntoRL1)}},
        {{"QTDL27"}, {{Into::y, 119, 2, 1}}},
        {{"QTDL28"}, {{y, 11, 2, 1}, {z, 11, 2, 1}, Call(XIntoRL1)}},
        {{"QTDL29"}, {{y, 11, 2, 1}, {z, 11, 2, 1}, Call(RanVarIntoRL1)}},
        {{"QTDL30"},
         {Do({{y, 20, 1, 1}, {z, 20, 1, 1}}), If(ItemsUpTo(10), {Call(XIntoRL1)}),
          Else({Call(RanVarIntoRL1)})}},
        {{"QTDL31"},
         {Do({{y, 12, 1, 1}, {z, 12, 1, 1}}), If(ItemsUpTo(10), {Call(XIntoRL1)}),
          Else({Call(RanVarIntoRL1)})}},
        {{"QTDL32"},
         {Do({{y, 12, 1, 1}, {z, 12, 1, 1}, {u, 12, 1, 1}}), If(ItemsUpTo(5), {Call(XIntoRL1)}),
          Else({Call(RanVarIntoRL1)})}},
        {{"QTDL33"}, Tdl33},
        {{"QTDL34"},
         {Do({{y, 30, 1, 1}, {z, 30, 1, 1}, {u, 20, 1, 1}, {v, 20, 1, 1}, Call(XIntoRL1)}),
          If(ItemsMod(4, {3}), {Signed(u, 20, 1), Signed(v, 20, 1)})}},
        {{"QTDL35"}, Tdl35},
        {{"QTDL36"},
         [] {
             // y and z are themselves the letter positions, 1 for a and 23 for z. They must not be
             // 0, because RanVarGen would then draw a letter that the stored numbers do not
             // describe.
             SetY(23, 1, 1);
             SetZ(23, 1, 1);
             K().RL1 = RanVarGen(K().y);
             K().RL2 = RanVarGen(K().z);
         }},
        {{"QTDL37"},
         [] {
             SetY(11, 2, 1);
             SetZ(11, 2, 1);
             // Here y and z are numbers in the question, so the letter positions go into u and v.
             SetU(23, 1, 1);
             SetV(23, 1, 1);
             K().RL1 = RanVarGen(K().u);
             K().RL2 = RanVarGen(K().v);
         }},
        {{"QTDL38"}, {{y, 20, 1, 1}, {z, 20, 1, 1}, {u, 22, 1, 1}, Call([] { NeighbourLetters(K().u); })}},
        {{"QTDL39"}, {{y, 12, 1, 1}, {z, 12, 1, 1}, {u, 22, 1, 1}, Call([] { NeighbourLetters(K().u); })}},
        {{"QTDL40"},
         {{y, 12, 1, 1}, {z, 12, 1, 1}, {u, 12, 1, 1}, {v, 3, 1, 1}, Call([] { NeighbourLetters(K().v); })}},
        {{"QTDL41"}, {{y, 12, 1, 1}, {z, 12, 1, 1}, {u, 12, 1, 1}, Call(Tdl41Letters)}},
        {{"QTDL42"}, {{y, 11, 2, 1}, {z, 11, 2, 1}, Call(RanVarIntoRL1)}},
        {{"QTDL43"},
         {Do({{y, 11, 2, 1}, Call(RanVarIntoRL1)}), If(ItemTier(10, 20, 2, 1), {{z, 11, 2, 1}, Fix(u, 1)}),
          Else({Call([] {
              // These items draw u as well, while the other items of this row fix it at 1.
              K().z = PrimeFactor(5, false);
              K().u = PrimeFactor(5, false);
          })})}},
        {{"QTDL44"}, {{y, 11, 2, 1}, {z, 11, 2, 1}, Call(XIntoRL)}},
        {{"QTDL45"}, {{y, 11, 2, 1}, {z, 11, 2, -1}, Call(XIntoRL)}},
        {{"QTDL47"},
         {Do({Call(RanVarIntoRL1)}), If(ItemTier(10, 20, 2, 1), {{y, 20, 1, 1}, {z, 20, 1, 1}}),
          Else({{y, 12, 1, 1}, {z, 12, 1, 1}})}},
        {{"QTDL48"}, Tdl48},
        {{"QTDL49"},
         {Do({{u, 22, 1, 1}, Call([] { NeighbourLetters(K().u); })}),
          If(ItemsMod(10, {1, 2, 3, 4, 5}), {{y, 20, 1, 1}, {z, 20, 1, 1}}),
          Else({{y, 12, 1, 1}, {z, 12, 1, 1}})}},
        {{"QTDL50"},
         {Do({{y, 12, 1, 1}, {z, 12, 1, 1}, {u, 12, 1, 1}}),
          If(ItemsMod(10, {1, 2, 3, 4, 5}), {{v, 3, 1, 1}, Call([] { NeighbourLetters(K().v); })}),
          Else({Call(Tdl41Letters)})}},
        {{"QTDL52"},
         {Do({{y, 11, 2, 1}}), If(ItemTier(4, 12, 3, 1), {Fix(z, 1), Call(XIntoRL1)}),
          ElseIf(ItemTier(8, 12, 3, 2), {Fix(z, 2), Call(TwoRLS)}), Else({Fix(z, 3), Call(RanVarIntoRL1)})}},
        {{"QTDL57"}, Tdl57},
        {{"QTDL59"}, {Signed(y, 4, 1), {z, 3, 1, 1}, Signed(u, 6, 1), {v, 1, 1, 1}, Call([] {
                          K().RL1 = QStringLiteral("x");
                          K().RL2 = QStringLiteral("y");
                      })}},
    };
    return table;
}
void VarQTDL() {
    // The result of Run is dropped here, whereas DrawSpecialCode passes it on.
    TableQTDL().Run();
}

const DrawTable& TableQFDE() {
    using namespace DrawValues;
    // The multiplier applies after the lower bound is added: z for odd items of the QFDE22 row is
    // 10 to 20 times 10, so 100 to 200 in steps of 10.
    static const DrawTable table{
        {{"QFDE1", "QFDE3"},
         {If(ItemsMod(5, {1, 2, 3, 4}), {{y, 12, 1, 1}, {z, 12, 1, 1}}),
          Else({{y, 99, 1, 1}, {z, 99, 1, 1}})}},
        {{"QFDE2", "QFDE17", "QFDE34"},
         [] {
             SetY(12, 1, 1);
             // y comes first because QFDE2 in year7 takes z from above it: y 5 gives 6 to 17. The
             // other codes and editions draw z from 1 to 12 whatever y is.
             if (IsCode("QFDE2") && ItemIsVersion("year7"))
                 SetZ(12, K().y + 1, 1);
             else
                 SetZ(12, 1, 1);
         }},
        {{"QFDE4"},
         {Do({{z, 10, 1, 1}}), If(ItemsMod(5, {1, 2, 3, 4}), {{y, 9, 2, 1}}), Else({{y, 99, 1, 1}})}},
        {{"QFDE5"}, {{Into::y, 9, 2, 1}, {Into::z, 20, 1, 1}}},
        {{"QFDE21"}, {{Into::y, 8, 3, 1}, {Into::z, 20, 10, 1}}},
        {{"QFDE6", "QFDE7"}, {{y, 11, 2, 1}, {z, 12, 1, 1}, Signed(u, 12, 1)}},
        {{"QFDE8", "QFDE19"}, {{y, 11, 2, 1}, {z, 12, 1, 1}, Signed(u, 12, 1), Signed(v, 12, 1)}},
        {{"QFDE9"}, {{Into::y, 3, 2, 1}, {Into::z, 12, 1, 1}, {Into::u, 3, 1, 1}, {Into::v, 3, 1, -1}}},
        {{"QFDE10"}, {{Into::y, 3, 2, 1}, {Into::z, 12, 1, 1}, {Into::u, 3, 1, 1}, {Into::v, 2, 2, 1}}},
        {{"QFDE11"},
         {{Into::y, 6, 1, 1},
          {Into::z, 12, 1, 1},
          {Into::u, 3, 2, 1},
          {Into::v, 2, 3, 1},
          {Into::w, 2, 2, 1}}},
        {{"QFDE12"},
         [] {
             auto& k = K();
             SetY(5, 2, 1);
             SetZ(10, 3, 1);
             SetU(11, 2, 1);
             // r keeps the divisor so that z and u are both divided by the same number; with a
             // divisor of 4, 8 and 12 become 2 and 3. y takes no part.
             k.r = DrawUF::SimplifyYZ(k.z, k.u);
             k.z = k.z / k.r;
             k.u = k.u / k.r;
         }},
        {{"QFDE13"},
         [] {
             auto& k = K();
             k.y = PrimeFactor(5, false);
             SetZ(10, 1, 1);
             SetU(3, 2, 1);
             SetV(6, 2, 1);
             // Only y and v are reduced against each other; z and u stay as drawn.
             k.r = DrawUF::SimplifyYZ(k.y, k.v);
             k.y = k.y / k.r;
             k.v = k.v / k.r;
         }},
        {{"QFDE14", "QFDE20"}, {{y, 9, 2, 1}, {z, 10, 1, 1}, Signed(u, 10, 1)}},
        {{"QFDE15"}, {{y, 9, 2, 1}, {z, 7, 1, 1}, Signed(u, 12, 1)}},
        {{"QFDE16"}, {{Into::y, 9, 2, 1}, {Into::z, 7, 1, 1}, {Into::u, 6, 1, 1}, {Into::v, 6, 1, 1}}},
        {{"QFDE22"},
         {If(ItemsMod(2, {1}), {{y, 3, 2, 1}, {z, 11, 10, 10}}), Else({{y, 11, 20, 10}, {z, 10, 10, 10}})}},
        {{"QFDE23"}, {If(ItemsMod(3, {1}), {{y, 186, 15, 1}}), Else({{y, 86, 15, 1}})}},
        {{"QFDE18", "QFDE31", "QFDE32", "QFDE35"}, {{Into::y, 9, 2, 1}, {Into::z, 10, 1, 1}}},
        {{"QFDE24", "QFDE25", "QFDE26", "QFDE27"}, {{Into::y, 11, 2, 1}, {Into::z, 11, 2, 1}}},
        {{"QFDE28", "QFDE29"}, Fde28},
        {{"QFDE30"},
         {Do({{z, 10, 1, 1}}), If(ItemTier(18, 25, 5, {1, 2, 3, 4}), {{y, 9, 2, 1}}),
          Else({TensAndUnits(y, 9, 1)})}},
        {{"QFDE33"},
         {If(ItemsMod(4, {1}), {{y, 7, 4, 1}, {z, 13, 8, 1}}),
          ElseIf(ItemsMod(4, {2}), {{y, 8, 1, 10}, {z, 21, 20, 1}}),
          Else({{y, 241, 60, 10}, {z, 241, 60, 10}, {u, 22, 1, 1}})}},
        {{"QFDE36"}, {{y, 15, 6, 1}, ItemNumber(z, 1)}},
        {{"QFDE37"}, Fde37},
    };
    return table;
}
void VarQFDE() {
    TableQFDE().Run();
}

const DrawTable& TableQSLG() {
    using namespace DrawValues;
    // Several rows fix a sign for items 1 and 2 and draw it afterwards, so both signs appear early
    // in a set. Lower bounds can be negative: z in the QSLG12 row is -10 to 10. In the QSLG23 row
    // the opening Do step supplies defaults, and each branch replaces just what differs: items 9
    // and 10 change y to 2 and keep the signed z.
    static const DrawTable table{
        {{"QSLG1"}, {Signed(y, 9, 2), Signed(z, 9, 2), {u, 4, 1, 1}}},
        {{"QSLG2"}, {Signed(y, 10, 1), Signed(z, 1, 1), {u, 4, 1, 1}}},
        {{"QSLG3"},
         {Do({Signed(y, 4, 2), Signed(z, 8, 3)}), If(Items(1, 1), {Fix(u, 1)}),
          ElseIf(Items(2, 2), {Fix(u, -1)}), Else({Signed(u, 1, 1)})}},
        {{"QSLG4"},
         [] {
             auto& k = K();
             k.y = RandSign(20, 1);
             SetZ(10, 1, 1);
             k.u = RandSign(10, 1);
             SetV(10, 1, 1);
             RandomVariableGenerator(0);
             // RL must be copied before the second call, which writes its letter to the same
             // place.
             k.RL1 = k.RL;
             RandomVariableGenerator(0);
             k.RL2 = k.RL;
         }},
        {{"QSLG5", "QSLG8"}, {Signed(y, 9, 2), Signed(z, 9, 2)}},
        {{"QSLG6"}, {Signed(y, 12, 1), Signed(z, 1, 1)}},
        {{"QSLG7"},
         {Do({Signed(y, 9, 2), Signed(z, 9, 2)}), If(Items(1, 1), {Fix(u, 1)}),
          ElseIf(Items(2, 2), {Fix(u, -1)}), Else({Signed(u, 1, 1)})}},
        {{"QSLG9"},
         {Do({{y, 21, -12, 1}, Signed(z, 4, 1), Signed(u, 5, 0)}), If(Items(1, 1), {Fix(v, 1)}),
          ElseIf(Items(2, 2), {Fix(v, -1)}), Else({Signed(v, 1, 1)}), Do({Signed(w, 1, 1)})}},
        {{"QSLG10"},
         {If(ItemsMod(3, {1}), {{y, 31, 70, 1}, {z, 5, 2, 1}, Fix(u, 0), Fix(v, 1)}),
          ElseIf(ItemsMod(3, {2}), {{y, 11, 5, 10}, {z, 70, 60, 1}, Fix(u, 0), Fix(v, 2)}),
          Else({{y, 5, 1, 1}, {z, 50, 4, 10}, {u, 5, 40, 5}, Fix(v, 3)})}},
        {{"QSLG11"},
         {Do({Signed(y, 10, 1), Signed(z, 10, 1)}), If(ItemsUpTo(2), {Fix(u, 0), Fix(v, 1)}),
          ElseIf(ItemsMod(2, {0}), {Fix(u, 0), Fix(v, 1)}), Else({Signed(u, 10, 1), Fix(v, 2)})}},
        {{"QSLG12"}, {Signed(y, 5, 1), {z, 21, -10, 1}}},
        {{"QSLG13"}, {Signed(y, 10, 1)}},
        {{"QSLG14"}, {{Into::y, 16, 20, 1}, {Into::z, 21, 0, 1}, {Into::u, 21, 20, 1}, {Into::v, 21, 0, 1}}},
        {{"QSLG15"},
         {{Into::y, 10, 1, 1},
          {Into::z, 10, 1, 1},
          {Into::u, 10, 1, 1},
          {Into::v, 10, 1, 1},
          {Into::w, 10, 1, 1},
          {Into::t, 10, 1, 1}}},
        {{"QSLG16"}, Slg16},
        {{"QSLG17"},
         {If(Items(1, 1), {Fix(u, -1)}), ElseIf(Items(2, 2), {Fix(u, 1)}), Else({Signed(u, 1, 1)}),
          Do({{y, 5, 1, 1},
              {z, 5, 1, 1},
              {v, 10, 1, 1},
              {w, 10, 1, 1},
              {t, 10, 1, 1},
              {r, 10, 1, 1},
              {s, 10, 1, 1}})}},
        {{"QSLG18"}, {{Into::y, 8, 1, 1}}},
        {{"QSLG19"}, {If(ItemsUpTo(3), {{y, 8, 1, 1}, Fix(z, 0)}), Else({Fix(y, 1), Signed(z, 3, 1)})}},
        {{"QSLG20"},
         [] {
             SetY(3, 1, 1);
             // The sign is drawn afresh; the size goes up to 2 in year7 and up to 3 elsewhere.
             K().z = RandSign(ItemIsVersion("year7") ? 2 : 3, 1);
         }},
        {{"QSLG21"}, Slg21},
        {{"QSLG22"}, {If(ItemsUpTo(5), {{y, 5, 2, 1}, Fix(z, 0)}), Else({Fix(y, 1), Signed(z, 4, 1)})}},
        {{"QSLG23"},
         {Do({Fix(y, 1), Signed(z, 4, 1)}), If(Items(1, 2), {{y, 3, 2, 1}, Fix(z, 0)}),
          ElseIf(Items(3, 4), {{y, 4, 1, -1}, Fix(z, 0)}), ElseIf(Items(5, 6), {{z, 5, 1, 1}}),
          ElseIf(Items(7, 8), {{z, 5, 1, -1}}), ElseIf(Items(9, 10), {Fix(y, 2)}),
          ElseIf(Items(11, 12), {Fix(y, -2)}), ElseIf(Items(13, 14), {Signed(y, 1, 3)}),
          Else({Signed(y, 5, 1), Signed(z, 6, 1)})}},
        {{"QSLG24", "QSLG25"}, Slg24and25},
        {{"QSLG26"},
         {If(ItemsUpTo(6), {PassSign(y), Signed(z, 6, 1)}),
          ElseIf(ItemsUpTo(10), {{y, 4, 2, 1}, Signed(z, 5, 1)}),
          ElseIf(ItemsUpTo(14), {{y, 4, 2, -1}, Signed(z, 5, 1)}),
          ElseIf(ItemsUpTo(20), {Signed(y, 4, 2), Signed(z, 5, 1)}),
          Else({Signed(y, 5, 1), Signed(z, 9, 1)})}},
    };
    return table;
}
void VarQSLG() {
    TableQSLG().Run();
}

} // namespace AlgebraCompKestal
