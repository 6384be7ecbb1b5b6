// Topic procedures of powers, roots and indices.
#include "DrawHelpers.h"

namespace AlgebraCompKestal {

using namespace DrawRules;

namespace {

// Fills ten entries as five pairs, with the base at the odd index 2q - 1 and its exponent at the
// even index 2q, then stores the five evaluated powers in y, z, u, v and w. For q = 5 the indices
// are 9 and 10, which is why the array is sized for 10 first.
void FivePowers() {
    auto& k = K();
    EnsureStatsArray(10, 2);
    const int row = k.iLoop;
    // The counter is the shared field k.q, not a local, so it is left at 6 when the loop ends.
    for (k.q = 1; k.q <= 5; ++k.q) {
        const int base = GNum(8, 2, 1);
        const int exponent = GNum(5, 2, 1);
        k.StatsArray(2 * k.q - 1, 1, row) = base;
        k.StatsArray(2 * k.q, 1, row) = exponent;
        k.StatsArray(2 * k.q - 1, 2, row) = base;
        k.StatsArray(2 * k.q, 2, row) = exponent;
        YieldTurn();
    }
    // Expects the odd index of a pair and reads the exponent from the next entry, so power(7)
    // combines entries 7 and 8, the fourth pair. An even argument would mix the exponent of one
    // pair with the base of the next.
    const auto power = [&](int entry) {
        return DrawUF::Power(k.StatsArray(entry, 1, row), k.StatsArray(entry + 1, 1, row));
    };
    k.y = power(1);
    k.z = power(3);
    k.u = power(5);
    k.v = power(7);
    k.w = power(9);
}

// The power's base is the number y (s = 1, with RL1 = "a") or a random letter in RL1.
void BaseRule(int sign, int n, int lo) {
    auto& k = K();
    // Any sign other than 1 takes the letter branch, where n and lo are ignored.
    if (sign == 1) {
        SetY(n, lo, 1);
        k.RL1 = QStringLiteral("a");
    } else {
        // With a letter as the base, y is set to 1 so that no number from an earlier draw stays in
        // it.
        k.y = 1;
        RandomVariableGenerator(0);
        k.RL1 = k.RL;
    }
}

// Does the same letter copy as BaseRule but does not itself assign y, so table rows can draw y as
// a number and still call this.
void RandomLetterIntoRL1() {
    RandomVariableGenerator(0);
    K().RL1 = K().RL;
}

// y has to be settled before the test below, because it decides whether u and v are drawn (y = 3)
// or both held at 1.
void IndexRule20() {
    auto& k = K();
    if (Item() <= 8)
        k.y = NoModZero(4);
    else
        SetY(4, 1, 1);
    SetZ(11, 2, 1);
    if (k.y == 3) {
        SetU(11, 2, 1);
        SetV(11, 2, 1);
    } else {
        k.u = 1;
        k.v = 1;
    }
    TwoRLS();
}

// Draws numbers for items 1 and 4 only. Any other item changes nothing but w, so y, z, u, v and t
// keep what they held before.
void IndexRule40() {
    auto& k = K();
    const int i = Item();
    if (i == 1 || i == 4) {
        SetY(10, 1, 1000);
        if (i == 1)
            SetZ(4, 10, 1);
        else
            SetZ(5, 5, 1);
        SetU(5, 1, 5);
        SetV(5, 1, 5);
        // The comparison binds tighter than the conditional, so item 1 gives t = 60 and item 4
        // gives t = 5.
        k.t = i == 1 ? 60 : 5;
    }
    k.w = i;
}

} // namespace

const DrawTable& TableQROO() {
    using namespace DrawValues;
    // Built once, on the first call, and kept for the rest of the run, which makes returning a
    // reference valid. A row may list several names that share one rule, and the rule is either a
    // list of draws or a function.
    static const DrawTable table{
        {{"QROO1", "QPTH10"}, {If(ItemsUpTo(7), {{y, 12, 1, 1}}), Else({{y, 20, 1, 1}})}},
        {{"QROO2", "QPTH12"},
         [] {
             auto& k = K();
             k.z = (ItemIsVersion("year7") || ItemIsVersion("year8")) ? 1 : k.RSign;
             SetY(880, 110, 1);
         }},
        {{"QROO3", "QPTH18", "QROO5", "QPTH14", "QROO9", "QPTH16"}, {{Into::y, 30, 1, -1}}},
        {{"QROO4", "QPTH13", "QROO8", "QPTH15", "QROO10", "QPTH17", "QROO11", "QPTH11"},
         {{Into::y, 30, 1, 1}}},
        {{"QROO13"}, {{y, 11, 2, 1}, Fix(z, 2), Fix(u, 1)}},
        {{"QROO15"}, {If(ItemsUpTo(5), {{y, 9, 2, 1}}), Else({{y, 19, 2, 1}})}},
        {{"QROO16"},
         [] {
             auto& k = K();
             const int n = Item() <= 10 ? 9 : 19;
             SetU(n, 2, 1);
             SetV(n, 2, 1);
             const int i = Item();
             // Items 1 to 5 are ascending and 6 to 10 descending; from 11 on, Odd() decides. Item
             // 7 fails both tests, so y receives the larger number.
             const bool ascending = i <= 5 || (i >= 11 && Odd());
             // u and v keep the raw draws while y and z hold them in order: u = 8 and v = 3 give y
             // = 3, z = 8 when ascending and y = 8, z = 3 otherwise. Equal draws give y = z.
             k.y = ascending ? std::min(k.u, k.v) : std::max(k.u, k.v);
             k.z = ascending ? std::max(k.u, k.v) : std::min(k.u, k.v);
         }},
        {{"QROO20"}, {{Into::y, 8, 2, 1}, {Into::z, 8, 2, 1}, {Into::u, 3, 2, 1}, {Into::v, 3, 2, 1}}},
        {{"QROO21", "QROO22"}, FivePowers},
    };
    return table;
}
void VarQROO() {
    TableQROO().Run();
}

const DrawTable& TableQIND() {
    using namespace DrawValues;
    // Where a draw depends on another value, that value is listed first: QIND9 has w ahead of u,
    // which uses Of(w, 1). QIND42 negates y in a closing step shared by both branches, so 8
    // becomes -8.
    static const DrawTable table{
        {{"QIND1"},
         [] {
             auto& k = K();
             k.u = k.RSign;
             SetZ(10, 2, 1);
             BaseRule(k.u, 10, 2);
         }},
        {{"QIND2"}, {{Into::y, 8, 2, 1}, {Into::z, 5, 2, 1}}},
        {{"QIND3"}, {{Into::y, 8, 2, 1}, {Into::z, 6, 1, 1}, {Into::u, 6, 1, 1}}},
        {{"QIND4"}, {{y, 7, 1, 1}, {z, 8, 1, 1}, Call(RandomLetterIntoRL1)}},
        {{"QIND5", "QIND7"},
         {{y, 8, 2, 1}, {z, 8, 2, 1}, {u, 9, 1, 1}, {v, 9, 1, 1}, {w, 9, 1, 1}, {t, 9, 1, 1}, Call(TwoRLS)}},
        {{"QIND6"},
         [] {
             // Records in v the sign that picks the base form; the draws below fill only z and u,
             // so it survives.
             K().v = K().RSign;
             BaseRule(K().RSign, 8, 2);
             DrawPicks({{Into::z, 12, 1, 1}, {Into::u, 6, 2, 1}});
         }},
        {{"QIND8"},
         [] {
             auto& k = K();
             // The sign goes into w here because u and v are both drawn further down.
             k.w = k.RSign;
             BaseRule(k.RSign, 8, 2);
             SetZ(6, 2, 1);
             // z must already be drawn, since it shifts the second argument: z = 4 passes 5.
             SetU(6, k.z + 1, 1);
             SetV(6, 1, 1);
         }},
        {{"QIND9"},
         {{y, 8, 2, 1},
          {z, 8, 2, 1},
          {w, 5, 2, 1},
          {t, 5, 2, 1},
          {u, 6, Of(w, 1), 1},
          {v, 6, 1, 1},
          {r, 6, Of(t, 1), 1},
          {s, 6, 1, 1},
          Call(TwoRLS)}},
        {{"QIND10"},
         {{y, 5, 2, 1},
          {t, 5, 2, 1},
          {z, 5, 2, 1},
          {w, 5, 2, 1},
          {u, 3, Of(y, 1), 1},
          {v, 3, Of(z, 1), 1},
          {r, 3, Of(t, 1), 1},
          {s, 3, Of(w, 1), 1},
          Call(TwoRLS)}},
        {{"QIND11"},
         [] {
             K().v = K().RSign;
             BaseRule(K().RSign, 8, 2);
             DrawPicks({{Into::z, 8, 2, 1}, {Into::u, 8, 2, 1}});
         }},
        {{"QIND12"}, {{y, 8, 2, 1}, {z, 8, 2, 1}, {u, 8, 2, 1}, Call(RandomLetterIntoRL1)}},
        {{"QIND13"}, {{y, 5, 2, 1}, {z, 5, 2, 1}, {u, 5, 2, 1}, {v, 5, 2, 1}, Call(RandomLetterIntoRL1)}},
        {{"QIND14"},
         {{y, 5, 2, 1},
          {z, 5, 3, 1},
          {u, 5, 2, 1},
          {v, 5, 3, 1},
          {w, 6, 1, 1},
          {t, 6, 1, 1},
          {r, 3, 2, 1},
          Call(TwoRLS)}},
        {{"QIND15", "QIND17"}, {{y, 9, 1, 1}, {z, 9, 1, 1}, {u, 8, 2, 1}, Call(TwoRLS)}},
        {{"QIND16"}, {{y, 9, 1, 1}, {z, 9, 1, 1}, {u, 3, 2, 1}, {v, 2, 5, 1}, Call(TwoRLS)}},
        {{"QIND18"},
         {{y, 8, 2, 1},
          {z, 5, 1, 1},
          {u, 5, 1, 1},
          {v, 8, 2, 1},
          {w, 3, 2, 1},
          {t, 3, 2, 1},
          {r, 3, 2, 1},
          {s, 8, 2, 1},
          Call(TwoRLS)}},
        {{"QIND20"}, IndexRule20},
        {{"QIND22"}, {{Into::y, 8, 2, 1}, {Into::z, 8, 2, 1}, {Into::u, 9, 1, 1}, {Into::v, 9, 1, 1}}},
        {{"QIND23"},
         [] {
             auto& k = K();
             const int m = ItemMod(10);
             // Remainders 1 to 5 use the signed base rule. Remainders 6 to 9 and 0 take the other
             // branch, so item 10 is grouped with items 6 to 9.
             if (m >= 1 && m <= 5) {
                 k.u = k.RSign;
                 SetZ(11, 2, 1);
                 BaseRule(k.u, 11, 2);
             } else {
                 DrawPicks({{Into::y, 8, 2, 1}, {Into::z, 5, 2, 1}});
                 // u carries the sign in the other branch; 0 replaces any sign left from an
                 // earlier draw.
                 k.u = 0;
             }
         }},
        {{"QIND24"},
         {{y, 5, 2, 1},
          {z, 5, 2, 1},
          {u, 5, 2, 1},
          {v, 5, 2, 1},
          {w, 5, 2, 1},
          {t, 5, 2, 1},
          {r, 5, 2, 1},
          {s, 5, 2, 1},
          Call(TwoRLS)}},
        {{"QIND25"},
         {If(ItemsMod(4, {1, 2}), {{y, 9, 2, 1}, {z, 3, 1, 1}, Fix(u, 1)}),
          ElseIf(ItemsMod(4, {3}), {{y, 5, 2, 1}, {z, 3, 1, 1}, {u, 5, 2, 1}}),
          Else({{y, 3, 2, 1}, {z, 3, 1, 1}, {u, 3, 1, 1}})}},
        {{"QIND26"}, {Do({{y, 8, 2, 1}}), If(ItemsMod(3, {1}), {Fix(z, 1)}), Else({{z, 8, 2, 1}})}},
        {{"QIND27"},
         {If(ItemsMod(2, {1}),
             {{y, 3, 2, 1}, Signed(z, 3, 1), Signed(u, 3, 1), Signed(v, 3, 1), Signed(w, 1, 1), Fix(t, 1)}),
          Else({{y, 4, 2, 1},
                {z, 4, 2, 1},
                Signed(u, 3, 1),
                Signed(v, 3, 1),
                Signed(w, 3, 1),
                Signed(t, 3, 1)}),
          Do({Call(TwoRLS)})}},
        {{"QIND28"}, {{Into::y, 89, 11, 1}, {Into::z, 89, 11, 1}, {Into::u, 3, 2, 1}, {Into::v, 3, 2, 1}}},
        {{"QIND34"},
         [] {
             auto& k = K();
             k.y = 1;
             k.z = 1;
             SetU(8, 2, 1);
             TwoRLS();
             if (Item() <= 5)
                 k.v = 1;
             else {
                 SetV(8, 2, 1);
                 // Comes after TwoRLS so that the number replaces whatever RL1 held: v = 7 makes
                 // it the text "7". Items up to 5 skip this and keep RL1 as it was, with v = 1.
                 k.RL1 = QString::number(k.v);
             }
         }},
        {{"QIND39"}, {{y, 3, 2, 1}, Signed(z, 1, 1)}},
        {{"QIND40"}, IndexRule40},
        {{"QIND41"}, {If(ItemsMod(3, {1}), {{y, 5, 5, 1}}), Else({{y, 7, 3, 1}})}},
        {{"QIND42"},
         {If(ItemsMod(3, {1}), {{y, 5, 5, 1}}), Else({{y, 7, 3, 1}}), Do({Fix(y, Times(-1, y))})}},
    };
    return table;
}
void VarQIND() {
    TableQIND().Run();
}

} // namespace AlgebraCompKestal
