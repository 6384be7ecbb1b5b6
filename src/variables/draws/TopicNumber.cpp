// Topic procedures of whole numbers, fractions, factors, decimals, integers and ratio.
#include "DrawHelpers.h"

namespace AlgebraCompKestal {

using namespace DrawRules;

namespace {

// --- Whole numbers ------------------------------------------------------------------

// The digits y, z, u, v, w, t, r of a number, highest place first: items 1, 4, 7 .. have
// five digits, items 2, 5, 8 .. six, items 3, 6, 9 .. seven. The places above the number
// are 0, its first digit 1 to 9 and the others 0 to 9; s is a place inside the number.
void PlaceValue() {
    // K() hands out the shared question state by reference, so every value written here stays
    // there for the code that builds the question; nothing is returned.
    auto& k = K();
    const int m = ItemMod(3);
    // The number of leading places left empty: remainder 1 gives 2 (five digits), remainder 2
    // gives 1 (six digits) and remainder 0 gives 0 (all seven).
    const int unused = m == 1 ? 2 : (m == 2 ? 1 : 0);
    // The order of this array is the place order, highest first. The loop relies on it: the index
    // alone decides whether a member is an empty place, the first digit (never 0) or a later
    // digit.
    int* const digits[] = {&k.y, &k.z, &k.u, &k.v, &k.w, &k.t, &k.r};
    for (int place = 0; place < 7; ++place) {
        if (place < unused)
            *digits[place] = 0;
        else
            *digits[place] = place == unused ? GNum(9, 1, 1) : GNum(10, 0, 1);
    }
    // The arguments are count, first value and step. With two unused places this is SetS(5, 3, 1),
    // so s runs from 3 to 7 and cannot point at one of the leading zeros.
    SetS(7 - unused, 1 + unused, 1);
}

// y and z are both drawn first as defaults, and the tiers then replace at most one of them. The
// first two tiers give a smaller z and the last one a larger y. The empty branch of the third tier
// is needed: it keeps both defaults and stops those items from falling into the final else.
void LongMultiplication() {
    auto& k = K();
    k.y = Composite(9, 1);
    k.z = Composite(899, 101);
    if (Tier(5, 15, 4, 1))
        k.z = Composite(9, 1);
    else if (Tier(10, 15, 4, 2))
        k.z = Composite(90, 10);
    else if (Tier(13, 15, 4, 3)) {
    } else
        k.y = Composite(89, 11);
}

// --- Fractions ----------------------------------------------------------------------

// y/z: 1 <= y < z, then both divided by their highest common factor.
void FractionYZ() {
    // z must already be drawn and be at least 2, because y is taken from z - 1 values starting at
    // 1. In the tables the draw of z therefore stands before the call.
    auto& k = K();
    SetY(k.z - 1, 1, 1);
    // The factor is kept in FixedInt before either number changes, since both divisions need it.
    // With z = 6 and y = 4 the factor is 2 and the fraction becomes 2/3. z may end up smaller than
    // it was drawn.
    k.FixedInt = DrawUF::SimplifyYZ(k.y, k.z);
    k.z = k.z / k.FixedInt;
    k.y = k.y / k.FixedInt;
}

// The same steps as FractionYZ for v/w, with w drawn beforehand and at least 2. It overwrites
// FixedInt, so in rows that call both functions FixedInt ends as the factor removed from v and w.
void FractionVW() {
    auto& k = K();
    SetV(k.w - 1, 1, 1);
    k.FixedInt = DrawUF::SimplifyYZ(k.w, k.v);
    k.w = k.w / k.FixedInt;
    k.v = k.v / k.FixedInt;
}

// --- Factors ------------------------------------------------------------------------

void ReduceUZ() {
    // Cancels the common factor of u and z and leaves y alone, so u and z must be set first. For
    // example u = 6 and z = 9 become 2 and 3, with 3 left in FixedInt.
    auto& k = K();
    k.FixedInt = DrawUF::SimplifyYZ(k.u, k.z);
    k.z = k.z / k.FixedInt;
    k.u = k.u / k.FixedInt;
}

// The generator leaves its letter in RL, and the copy puts it in RL1, where the rows with one
// letter expect it.
void LetterIntoRL1() {
    RandomVariableGenerator(0);
    K().RL1 = K().RL;
}

// Moves letter n (RL3 .. RL5) down into the letters before it, which are in order, so
// that RL1 .. RLn read in alphabetical order.
void InsertLetterInOrder(int n) {
    auto& k = K();
    // The array covers RL1 to RL5, so n may be 5 at most.
    QString* const letters[] = {&k.RL1, &k.RL2, &k.RL3, &k.RL4, &k.RL5};
    // One pass of an insertion sort, from the new letter towards the front. For n = 3 it compares
    // RL2 with RL3, then RL1 with RL2: b, m and a new c become b, c, m. One pass is enough only
    // because the earlier letters are already in order.
    for (int j = n - 1; j >= 1; --j)
        OrderLetters(*letters[j - 1], *letters[j]);
}

// y a divisor of 100: 4, 5, 10, 20, 25 or 50.
void DivisorOfHundred() {
    auto& k = K();
    // The common factor of y and 100 equals y exactly when y divides 100. A draw of 8 gives 4 and
    // is refused, while 20 gives 20 and is kept.
    RedrawWhile([&] {
        SetY(47, 4, 1);
        return DrawUF::SimplifyYZ(k.y, 100) != k.y;
    });
}

// y from 2, 4, 8, 10 (6 refused).
void EvenBelowTenNotSix() {
    auto& k = K();
    RedrawWhile([&] {
        // The step multiplies the whole value, not just the distance from the start: count 5,
        // start 1, step 2 gives 2, 4, 6, 8, 10 and not 1, 3, 5, 7, 9. The same reading holds for
        // the rows of the tables.
        SetY(5, 1, 2);
        return k.y == 6;
    });
}

// The current z is used as the step, so v becomes 2, 3, 4 or 5 times z. z must be drawn before
// this call; with z = 7, v is 14, 21, 28 or 35.
void MultipleOfZIntoV() {
    SetV(4, 2, K().z);
}

// Replaces the y and z that the shared row has drawn for its three codes. The code has to be
// tested here because QRAT5 needs a fixed z with y from 4 to 15, while the other two draw y from 3
// to 16 and z from 2 to 10.
void RatioRAT5to7LastKind() {
    auto& k = K();
    if (IsCode("QRAT5")) {
        SetY(12, 4, 1);
        k.z = 300000;
    } else {
        SetY(14, 3, 1);
        SetZ(9, 2, 1);
    }
}

// Call it after TwoRLS, because the insertion needs RL1 and RL2 to be filled and in order already.
void ThirdLetterInOrder() {
    K().RL3 = RanVarGen(GNum(23, 1, 1));
    InsertLetterInOrder(3);
}

void FactorLetters30() {
    auto& k = K();
    k.y = RandSign(1, 1);
    k.z = RandSign(1, 1);
    // u and v keep the numbers from which the third and fourth letters are made. The insertions
    // below move letters between RL1 and RL4, so afterwards u and v do not tell in which member
    // their letter stands.
    SetU(23, 1, 1);
    SetV(23, 1, 1);
    TwoRLS();
    k.RL3 = RanVarGen(k.u);
    k.RL4 = RanVarGen(k.v);
    // The third letter must be sorted in before the fourth, since each insertion counts on the
    // letters before it being in order. This first call touches only RL1 to RL3, so the waiting
    // RL4 is not disturbed.
    InsertLetterInOrder(3);
    InsertLetterInOrder(4);
    // Only even items get a fifth letter. Odd items leave RL5 as it was, so whatever reads RL5 has
    // to make the same test on the item number.
    if (ItemMod(2) == 0) {
        k.RL5 = RanVarGen(GNum(23, 1, 1));
        InsertLetterInOrder(5);
    }
}

// --- Decimals -----------------------------------------------------------------------

// --- Integers -----------------------------------------------------------------------

// Five sets of five different integers whose sums differ, kept in StatsArray.
void FiveSetsWithDifferentSums() {
    auto& k = K();
    // The array must have room for five sets of six entries, the five numbers and their sum,
    // before anything is stored below.
    EnsureStatsArray(5, 6);
    // The last index of StatsArray is the current iLoop, so each value of iLoop has its own block
    // of five sets.
    const int row = k.iLoop;
    // The shared member s is the loop counter here, so an s set earlier is lost. It picks the set
    // being filled.
    for (k.s = 1; k.s <= 5; ++k.s) {
        // An attempt draws a whole new set. The limit keeps the search for an unused sum from
        // running without end.
        for (int attempt = 0; attempt < kInnerLoopLimit; ++attempt) {
            // RandBoolean tells whether the set is accepted. The first set has no earlier sums to
            // clash with, so it starts as accepted; later sets have to earn it in the comparison
            // below.
            k.RandBoolean = k.s == 1;
            RedrawWhile([&] {
                if (Odd()) {
                    // Each number is drawn on its own from -5 to 5, so repeats can occur and are
                    // caught by the pair check after the branch.
                    SetZ(11, -5, 1);
                    SetU(11, -5, 1);
                    SetV(11, -5, 1);
                    SetW(11, -5, 1);
                    SetT(11, -5, 1);
                } else {
                    // Five consecutive numbers. z stops at 1 so that t = z + 4 does not pass 5,
                    // which keeps the same bounds of -5 and 5 as the other branch. The sum is 5z +
                    // 10, from -15 to 15.
                    SetZ(7, -5, 1);
                    k.u = k.z + 1;
                    k.v = k.z + 2;
                    k.w = k.z + 3;
                    k.t = k.z + 4;
                }
                const int values[] = {k.z, k.u, k.v, k.w, k.t};
                // Compares each pair once. A single match returns true, which makes RedrawWhile
                // draw all five again, so the set that leaves the loop has five different numbers.
                for (int a = 0; a < 5; ++a)
                    for (int b = a + 1; b < 5; ++b)
                        if (values[a] == values[b]) return true;
                return false;
            });
            // The sum is taken only after the set has passed the check for repeats, and it is what
            // the comparison with the earlier sets uses.
            k.y = k.z + k.u + k.v + k.w + k.t;
            // The set is stored before its sum has been compared. That does no harm when it is
            // refused, because the next attempt writes over the same entries.
            k.StatsArray(k.s, 1, row) = k.z;
            k.StatsArray(k.s, 2, row) = k.u;
            k.StatsArray(k.s, 3, row) = k.v;
            k.StatsArray(k.s, 4, row) = k.w;
            k.StatsArray(k.s, 5, row) = k.t;
            k.StatsArray(k.s, 6, row) = k.y;
            if (k.s > 1) {
                // Looks through the sums of sets 1 to s - 1. The break on a match leaves
                // RandBoolean false, so it ends true only when every earlier sum was different.
                // Without the break a later mismatch would set it to true again.
                for (k.r = 1; k.r <= k.s - 1; ++k.r) {
                    if (k.StatsArray(k.r, 6, row) == k.y) {
                        k.RandBoolean = false;
                        break;
                    }
                    k.RandBoolean = true;
                    YieldTurn();
                }
            }
            YieldTurn();
            if (k.RandBoolean) break;
        }
        YieldTurn();
    }
    // r served as the counter of the comparison, so it gets its final value only after the loops
    // are done.
    k.r = 5;
    // The working members still hold the last set drawn. They are loaded again from set 1, so that
    // z, u, v, w, t and their sum y agree with the first stored set.
    k.z = k.StatsArray(1, 1, row);
    k.u = k.StatsArray(1, 2, row);
    k.v = k.StatsArray(1, 3, row);
    k.w = k.StatsArray(1, 4, row);
    k.t = k.StatsArray(1, 5, row);
    k.y = k.StatsArray(1, 6, row);
}

// --- Ratio --------------------------------------------------------------------------

void RatioRAT9() {
    auto& k = K();
    // Repeats a given draw of w, t and r until their sum is 5, 6 or 7. The draw is passed in
    // because the two cases that use it have different ranges but the same condition on the sum.
    const auto sumFiveToSeven = [&](auto drawThree) {
        RedrawWhile([&] {
            drawThree();
            const int sum = k.w + k.t + k.r;
            return !(5 <= sum && sum <= 7);
        });
    };
    // Only remainders 1, 4 and 7 draw numbers, so each group of three items has one drawing item
    // at its start: items 1, 4 and 7, then 10, 13 and 16.
    switch (ItemMod(9)) {
    case 1:
        // y and z are multiples of 10 from 30 to 90. Both are drawn again when equal, so the two
        // amounts always differ.
        RedrawWhile([&] {
            SetY(7, 3, 10);
            SetZ(7, 3, 10);
            return k.y == k.z;
        });
        SetV(7, 9, 1);
        k.w = RandSign(1, 1);
        break;
    case 4:
        // The same pattern with multiples of 50 from 700 to 1000.
        RedrawWhile([&] {
            SetY(7, 14, 50);
            SetZ(7, 14, 50);
            return k.y == k.z;
        });
        SetV(4, 8, 1);
        sumFiveToSeven([] {
            SetW(3, 1, 1);
            SetT(3, 1, 1);
            SetR(3, 1, 1);
        });
        // s depends on the finished sum, so it must come after the redraw. With w = 2, t = 1, r =
        // 3 the sum is 6 and s runs from 1 to 5, always below the sum.
        SetS(k.w + k.t + k.r - 1, 1, 1);
        break;
    case 7:
        SetY(5, 4, 1);
        k.z = 0;
        SetV(4, 8, 1);
        SetS(22, 1, 1);
        // w is 1 or 2, t is 1 to 3 and r is 2 or 3. The sums could run from 4 to 8, so only the
        // two extremes are refused.
        sumFiveToSeven([] {
            SetW(2, 1, 1);
            SetT(3, 1, 1);
            SetR(2, 2, 1);
        });
        break;
    // The second and third item of a group draw nothing here, and y, z, v, w, t, r and s are left
    // as they stand.
    default:
        break;
    }
    // Set for every item, also those that drew nothing: 1, 2, 0 for the three items of a group.
    // All the drawing cases have u = 1.
    k.u = ItemMod(3);
}

// --- Percentages --------------------------------------------------------------------

// y/z brought to lowest terms, FixedInt the factor removed.
void Reduce() {
    // Unlike FractionYZ this draws nothing, so y and z must both be set before the call. With y =
    // 6 and z = 8 it leaves 3/4 and FixedInt = 2.
    auto& k = K();
    k.FixedInt = DrawUF::SimplifyYZ(k.y, k.z);
    k.z = k.z / k.FixedInt;
    k.y = k.y / k.FixedInt;
}

// z records which range y comes from: 1 goes with 4 to 99 and -1 with 501 to 1499. The two must be
// set together, so a new branch has to set both.
void PercentToDecimal() {
    auto& k = K();
    const int i = Item();
    if (ItemIsVersion("year7")) {
        k.z = 1;
        SetY(96, 4, 1);
    } else if (ItemIsVersion("year8")) {
        // Items 1 to 10 take the small range and items 11 to 20 the large one. From item 21 on,
        // Odd() decides; it is not asked for the earlier items.
        if (i <= 10 || (i > 20 && Odd())) {
            k.z = 1;
            SetY(96, 4, 1);
        } else {
            k.z = -1;
            SetY(999, 501, 1);
        }
    } else {
        // For the remaining versions the kind is not chosen here but read from RSign, which must
        // hold its value before this runs. Anything other than 1 leads to the large range.
        k.z = k.RSign;
        if (k.z == 1)
            SetY(96, 4, 1);
        else
            SetY(999, 501, 1);
    }
}

// Serves several codes that differ only in u. Two codes step through 1 to 8 by item number, two
// through 9 to 16, and the others draw from the full 1 to 16. Item 1 gives 2 or 10 in the stepped
// cases, and item 8 gives 1 or 9, because its remainder is 0.
void PercentOfAmount() {
    auto& k = K();
    SetY(101, 200, 1);
    SetZ(46, 5, 1);
    if (IsCode("QPAI10") || IsCode("QPAI13"))
        k.u = 1 + ItemMod(8);
    else if (IsCode("QPAI9") || IsCode("QPAI14"))
        k.u = 9 + ItemMod(8);
    else
        SetU(16, 1, 1);
}

void PercentPAI26() {
    auto& k = K();
    // Gives 2, 4, 6 or 8, and the next line turns 6 into 5. The possible denominators are then 2,
    // 4, 5 and 8, whose fractions all have decimals that end.
    SetZ(4, 1, 2);
    if (k.z == 6) k.z = 5;
    SetU(11, 2, 1);
    // The range of y depends on z, so the change from 6 to 5 has to come first. With z = 8 and y =
    // 6, Reduce then leaves 3/4.
    SetY(k.z - 1, 1, 1);
    Reduce();
}

// --- Ratio and proportion -----------------------------------------------------------

// s composite from 4 to 100 with two divisor pairs y * z = u * v = s.
void DivisorPairs() {
    auto& k = K();
    RedrawWhile([&] {
        SetS(97, 4, 1);
        // Fills FactorsPairs for the s just drawn. It has to run again on each redraw, before the
        // bound is read and entries are picked.
        DrawUF::FactorsMacro(k.s);
        const int upper = k.FactorsPairs.Ubound();
        // Entries are picked by an index from 1 to the upper bound. z and v are found by dividing
        // s, so both products give s again. The two picks are independent and may give the same
        // pair.
        k.y = k.FactorsPairs(GNum(upper, 1, 1));
        k.z = k.s / k.y;
        k.u = k.FactorsPairs(GNum(upper, 1, 1));
        k.v = k.s / k.u;
        // An s with three entries or fewer is refused. The test stands last, but a refusal repeats
        // the whole body, so no pair of a refused s remains.
        return upper <= 3;
    });
}

// Builds two multiples of v, from 2 to 13, with z the larger because g is at least 2. u is their
// full common factor, which may be larger than v: y = 2, g = 2, v = 5 gives y = 10, z = 20 and u =
// 10.
void RatioRAP2() {
    auto& k = K();
    SetV(12, 2, 1);
    SetY(8, 1, 1);
    const int g = GNum(5, 2, 1);
    // z must be computed while y is still unscaled. If y were multiplied first, v would enter z
    // twice.
    k.z = (k.y + g) * k.v;
    k.y = k.y * k.v;
    k.u = DrawUF::SimplifyYZ(k.y, k.z);
}

// In each tier u is the highest common factor of the two whole numbers that remain once both
// amounts are in the same small unit. z itself stays in its own unit, so the factor in the call
// must match the tier.
void RatioRAP22() {
    auto& k = K();
    if (Tier(5, 25, 6, 1)) {
        SetY(97, 2, 1);
        k.z = 100;
        k.u = DrawUF::SimplifyYZ(k.y, 100);
    } else if (Tier(10, 25, 6, 2)) {
        SetZ(4, 2, 1);
        SetY(k.z * 10 - 1, 1, 10);
        // y is a multiple of 10 below 100z, so the division by 10 is exact. With z = 2 and y = 50
        // the call compares 5 with 20 and u is 5.
        k.u = DrawUF::SimplifyYZ(k.y / 10, k.z * 10);
    } else if (Tier(15, 25, 6, 3)) {
        k.y = Composite(5, 1);
        SetZ(3, 2, 1);
        k.u = DrawUF::SimplifyYZ(k.y, k.z * 10);
    } else if (Tier(18, 25, 6, 4)) {
        // y is a multiple of 25 from 100 to 975, below the 1000 it is compared with. The next tier
        // uses the same y against 2000, with z = 2.
        SetY(36, 4, 25);
        k.z = 1;
        k.u = DrawUF::SimplifyYZ(k.y, 1000);
    } else if (Tier(20, 25, 6, 5)) {
        SetY(36, 4, 25);
        k.z = 2;
        k.u = DrawUF::SimplifyYZ(k.y, 2000);
    } else {
        SetZ(5, 1, 1);
        // y stays below 10z, so the first amount is always the smaller one. With z = 3 and y = 12
        // the comparison is 12 with 30 and u is 6.
        SetY(k.z * 10 - 1, 1, 1);
        k.u = DrawUF::SimplifyYZ(k.y, k.z * 10);
    }
}

// The first thirty items are graded in blocks, and from item 31 the last digit of the item number
// picks the kind. Item 34 goes with items 11 to 15, and item 40 goes to the final else like items
// 29 and 30. The order of the tests matters, since each upper bound relies on the earlier blocks
// being gone.
void RatioRAP23() {
    auto& k = K();
    const int i = Item();
    const int m = ItemMod(10);
    const bool late = i >= 31;
    if (i <= 5 || (late && m == 1)) {
        SetZ(3, 1, 1);
        // y is a multiple of 5 below 100z. With z = 2 and y = 50, u is the common factor of 50 and
        // 200, which is 50.
        SetY(k.z * 20 - 1, 1, 5);
        k.u = DrawUF::SimplifyYZ(k.y, k.z * 100);
    } else if (i <= 10 || (late && (m == 2 || m == 3))) {
        SetY(57, 2, 1);
        k.z = 60;
        k.u = DrawUF::SimplifyYZ(k.y, 60);
    } else if (i <= 15 || (late && m == 4)) {
        SetZ(8, 3, 1);
        // y is a multiple of 7 from 7 to 7(z - 1), so y and 7z always share at least the factor 7.
        SetY(k.z - 1, 1, 7);
        k.u = DrawUF::SimplifyYZ(k.y, k.z * 7);
    } else if (i <= 20 || (late && m == 5)) {
        SetZ(3, 2, 1);
        SetY(k.z * 12 - 2, 2, 1);
        k.u = DrawUF::SimplifyYZ(k.y, k.z * 12);
    } else if (i <= 26 || (late && (m == 6 || m == 7 || m == 8))) {
        // Here neither number has to be the smaller one; only equal numbers are refused. u is
        // computed inside the loop, so it belongs to the pair that is kept.
        RedrawWhile([&] {
            SetY(97, 2, 1);
            SetZ(97, 2, 1);
            k.u = DrawUF::SimplifyYZ(k.y, k.z);
            return k.y == k.z;
        });
    } else if (i <= 28 || (late && m == 9)) {
        // Multiples of 5 from 5 to 360. As 365 is also a multiple of 5, u is at least 5.
        SetY(72, 1, 5);
        k.z = 365;
        k.u = DrawUF::SimplifyYZ(k.y, 365);
    } else {
        SetY(21, 2, 1);
        k.z = 24;
        k.u = DrawUF::SimplifyYZ(k.y, 24);
    }
}

void RatioRAP28() {
    auto& k = K();
    SetY(8, 2, 1);
    SetZ(8, 2, 1);
    // 0 means that no common factor was worked out. It stays for remainders 1, 2 and 3, where z is
    // 1, and is replaced in the other cases.
    k.u = 0;
    switch (ItemMod(7)) {
    case 1:
        SetY(11, 2, 1);
        k.z = 1;
        break;
    case 2:
    case 3:
        SetY(19, 2, 1);
        k.z = 1;
        break;
    case 4:
        // y and z keep the values from 2 to 9 drawn at the top, and only the multiplier changes
        // between these cases. With y = 8 and z = 3, u is 4 against 300 but 8 against 3000.
        k.u = DrawUF::SimplifyYZ(k.y, k.z * 100);
        break;
    case 5:
    case 6:
        k.u = DrawUF::SimplifyYZ(k.y, k.z * 1000);
        break;
    case 0:
        k.u = DrawUF::SimplifyYZ(k.y, k.z * 100000);
        break;
    }
}

} // namespace

// A row joins the codes it serves to a function or to a list of rules. A range is count, start,
// step: {y, 90, 10, 1} is 10 to 99 and {y, 9, 1, 100} is the hundreds from 100 to 900. Ranges may
// use earlier values, so order matters: in the first tier of QWHO6, y is 50 to 99 and z runs from
// 10 to y - 6, which keeps z smaller.
const DrawTable& TableQWHO() {
    using namespace DrawValues;
    // The table is built once, on the first call, and the returned reference stays valid
    // afterwards. Numbers that depend on a draw must therefore be written with Of or Times or set
    // in a function that runs per item; a plain K().y in a row would be read only once.
    static const DrawTable table{
        {{"QWHO1"},
         {If(ItemsUpTo(5), {{y, 90, 10, 1}}), ElseIf(ItemTier(10, 30, 5, 1), {{y, 900, 100, 1}}),
          ElseIf(ItemTier(15, 30, 5, 2), {{y, 9000, 1000, 1}}),
          ElseIf(ItemTier(20, 30, 5, 3), {{y, 90000, 10000, 1}}),
          ElseIf(ItemTier(25, 30, 5, 4), {{y, 900000, 100000, 1}}), Else({{y, 9000000, 1000000, 1}})}},
        {{"QWHO2"}, PlaceValue},
        {{"QWHO3", "QWHO5"}, {{Into::y, 9, 1, 1}, {Into::z, 9, 1, 1}}},
        {{"QWHO4"},
         {Do({Fix(u, 0), Fix(v, 0)}), If(ItemsUpTo(5), {{y, 90, 10, 1}, {z, 90, 10, 1}}),
          ElseIf(ItemsUpTo(8), {{y, 900, 100, 1}, {z, 900, 100, 1}}),
          ElseIf(ItemTier(11, 20, 5, 1), {{y, 9000, 1000, 1}, {z, 9000, 1000, 1}}),
          ElseIf(ItemTier(13, 20, 5, 2), {{y, 90000, 10000, 1}, {z, 90000, 10000, 1}}),
          ElseIf(ItemTier(15, 20, 5, 3), {{y, 900000, 100000, 1}, {z, 900000, 100000, 1}}),
          ElseIf(ItemTier(18, 20, 5, 4), {{y, 90, 10, 1}, {z, 399, 101, 1}, {u, 90, 10, 1}, {v, 90, 10, 1}}),
          Else({{y, 7000, 2000, 1}, {z, 899, 101, 1}, {u, 899, 101, 1}, {v, 90, 10, 1}})}},
        {{"QWHO6"},
         {If(ItemTier(5, 12, 4, 1), {{y, 50, 50, 1}, {z, Of(y, -15), 10, 1}}),
          ElseIf(ItemTier(7, 12, 4, 2), {{y, 21, 100, 1}, {z, 36, 25, 1}}),
          ElseIf(ItemTier(10, 12, 4, 3), {{y, 500, 500, 1}, {z, 378, 120, 1}}),
          Else({{y, 8900, 1100, 1}, {z, Of(y, -500), 400, 1}})}},
        {{"QWHO7"}, {{Into::y, 8, 2, 1}, {Into::z, 8, 2, 1}}},
        {{"QWHO8"}, {{Into::y, 8, 2, 1}, {Into::z, 90, 10, 1}}},
        {{"QWHO9"},
         {If(ItemTier(5, 10, 2, 1), {{y, 9, 1, 10}, {z, 90, 10, 1}}),
          Else({{y, 9, 1, 100}, TensAndUnits(z, 90, 10)})}},
        {{"QWHO10"}, LongMultiplication},
        {{"QWHO11"}, {{y, 4, 1, 2}, Fix(z, 5), {u, 4, 1, 2}, Fix(u, Of(u, 1))}},
        {{"QWHO12"}, {{Into::y, 9, 2, 1}, {Into::z, 9, 2, 1}}},
        {{"QWHO13"},
         {If(ItemTier(5, 10, 2, 1), {{y, 4, 2, 1}, {z, 221, 30, 1}}), Else({{y, 4, 6, 1}, {z, 70, 30, 1}})}},
        {{"QWHO14"}, {{Into::y, 12, 1, 1}, {Into::z, 8, 2, 1}, {Into::u, 8, 2, 1}}},
        {{"QWHO15"},
         {Do({{y, 11, 2, 1}}), If(ItemTier(3, 6, 2, 1), {{z, 8, 2, 1}, {u, 8, 2, 1}}),
          Else({{z, 6, 1, 1}, {u, 6, 1, 1}})}},
        {{"QWHO16"},
         {Do({{y, 8, 2, 1}, {z, 8, 2, 1}, {u, 12, 1, 1}, {v, 8, 2, 1}, Fix(w, 1)}),
          If(ItemsMod(5, {1}), {{y, 11, 2, 1}, {z, 11, 2, 1}, Signed(v, 12, 1)}),
          If(ItemsMod(5, {2}), {{u, 8, 2, 1}}),
          If(ItemsMod(5, {3}), {{y, 12, 1, 1}, {z, 8, 2, 1}, {u, 11, 2, 1}}),
          If(ItemsMod(5, {4}), {{v, 11, 2, 1}}),
          If(ItemsMod(5, {0}), {{y, 11, 2, 1}, Signed(v, 8, 2), {w, 8, 2, 1}})}},
        {{"QWHO17"},
         {Do({{y, 12, 1, 1}, {z, 8, 2, 1}, {u, 8, 2, 1}, PassSign(v), {w, 8, 2, 1}, {t, 8, 2, 1}}),
          If(ItemsMod(3, {1}), {Fix(w, 1), Fix(t, 1)})}},
    };
    return table;
}
// Runs the table for the current question and leaves the results in K().
void VarQWHO() {
    TableQWHO().Run();
}

// Each denominator is drawn before the call that needs it, and drawing z after FractionYZ would
// undo the reduction. In QARI12 and QARI21, t also comes before u, because u is taken from t + 2
// to t + 4 and so always exceeds it.
const DrawTable& TableQARI() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QARI8", "QARI9", "QARI10"}, {{z, 11, 2, 1}, {y, Of(z, -1), 1, 1}, {u, 8, 2, 1}}},
        {{"QARI11", "QARI20"},
         {{z, 6, 2, 1}, {u, 4, 2, 1}, {w, 6, 2, 1}, {t, 4, 2, 1}, Call(FractionYZ), Call(FractionVW)}},
        {{"QARI12", "QARI21"},
         {{t, 4, 1, 1}, {z, 6, 2, 1}, Call(FractionYZ), {u, 3, Of(t, 2), 1}, {w, 6, 2, 1}, Call(FractionVW)}},
        {{"QARI13", "QARI17", "QARI22", "QARI23"},
         {{z, 6, 2, 1}, Call(FractionYZ), {u, 6, 1, 1}, {w, 6, 2, 1}, Call(FractionVW), {t, 6, 1, 1}}},
        {{"QARI15"}, {{z, 12, 2, 1}, Call(FractionYZ)}},
        {{"QARI16"}, {{z, 12, 2, 1}, Call(FractionYZ), {u, 11, 2, 1}}},
        {{"QARI18"}, {{Into::y, 4, 1, 1}, {Into::z, 3949, 51, 1}}},
        {{"QARI19"}, [] { K().y = PrimeFactor(12, false); }},
    };
    return table;
}
void VarQARI() {
    TableQARI().Run();
}

// Rows mix plain ranges, signed draws and letter functions. Letters are drawn first and sorted in
// afterwards, and ReduceUZ follows the draws of both z and u. In QFAC13 the range of z depends on
// y: y is 3 to 12 and z runs from 2 to y - 1, so z is smaller.
const DrawTable& TableQFAC() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QFAC3"}, {Signed(y, 9, 2), Signed(z, 9, 2)}},
        {{"QFAC4", "QFAC5"}, {Signed(y, 9, 2), Signed(z, 9, 2), {u, 9, 2, 1}, Call(ReduceUZ)}},
        {{"QFAC6", "QFAC7"}, {PassSign(y), Call(TwoRLS)}},
        {{"QFAC8"}, {PassSign(y), Call(TwoRLS), Call([] {
                         // Runs after TwoRLS and stores a further letter as it comes, without the
                         // sorting that QFAC21 and QFAC30 do for their third letter.
                         RandomVariableGenerator(0);
                         K().RL3 = K().RL;
                     })}},
        {{"QFAC9"}, RepUniqueRanVar1},
        {{"QFAC10", "QFAC11"}, {Signed(y, 19, 2), {z, 19, 2, 1}, Call(TwoRLS)}},
        {{"QFAC13"}, {{y, 10, 3, 1}, {z, Of(y, -2), 2, 1}}},
        {{"QFAC14"}, {{Into::y, 10, 1, 1}, {Into::z, 10, 1, 1}}},
        {{"QFAC15"}, {{Into::y, 10, 1, 1}, {Into::z, 9, 2, 1}}},
        {{"QFAC16"}, {{Into::y, 10, 1, -1}, {Into::z, 9, 2, 1}}},
        {{"QFAC17", "QFAC18"}, {{y, 9, 1, 1}, {z, 8, 2, 1}, {u, 8, 2, 1}, Call(LetterIntoRL1)}},
        {{"QFAC19"},
         {If(ItemTier(5, 10, 2, 1), {{y, 9, 1, -1}, {z, 8, 2, 1}, {u, 3, 2, 1}, Fix(v, 1), Fix(w, 1)}),
          Else({Signed(y, 5, 1), Signed(z, 5, 1), {u, 3, 2, 1}, {v, 3, 2, 1}, {w, 3, 2, 1}}),
          Do({Call(LetterIntoRL1)})}},
        // Items beyond the graded list of fifteen run through the tiers again.
        {{"QFAC20", "QFAC28"},
         {If(ItemsMod(15, {1, 2, 3, 4, 5}), {Signed(y, 9, 2), Fix(z, 1), Fix(u, 1)}),
          ElseIf(ItemsMod(15, {6, 7, 8, 9, 10}), {Signed(y, 7, 1), {z, 3, 2, 1}, Fix(u, 1)}),
          Else({{y, 4, 2, 1}, Signed(z, 4, 2), {u, 4, 2, 1}, Call(TwoRLS)})}},
        // Items beyond the graded list of sixteen run through the tiers again.
        {{"QFAC21", "QFAC31"},
         {If(ItemsMod(16, {1, 2, 3, 4}), {Signed(y, 1, 1),
                                          Signed(z, 1, 1),
                                          {u, 10, 1, 1},
                                          Signed(v, 1, 1),
                                          Call(TwoRLS),
                                          Call(ThirdLetterInOrder)}),
          ElseIf(ItemsMod(16, {5, 6, 7, 8}), {Signed(y, 9, 2), {z, 9, 2, 1}, Signed(u, 1, 1), Call(TwoRLS)}),
          ElseIf(ItemsMod(16, {9, 10, 11, 12}), {{y, 7, 1, 1}, Fix(z, 0), Fix(u, 0), Call(LetterIntoRL1)}),
          Else({Signed(y, 4, 2), Signed(z, 7, 1), Fix(u, 0), Call(TwoRLS)})}},
        {{"QFAC22"},
         {Do({Signed(y, 9, 2), Signed(z, 9, 2)}), If(ItemTier(5, 15, 3, 1), {Fix(u, 1)}),
          Else({{u, 9, 2, 1}, Call(ReduceUZ)})}},
        {{"QFAC24"},
         [] {
             auto& k = K();
             if (Tier(5, 10, 2, 1)) {
                 k.y = RandSign(10, 1);
                 k.z = RandSign(8, 3);
                 // The first tier fixes u at 1 and does not touch v. Only the other tier works out
                 // a common factor.
                 k.u = 1;
             } else {
                 SetY(8, 2, 1);
                 k.z = RandSign(10, 1);
                 k.u = RandSign(9, 2);
                 // v is the common factor of y + u and the size of u times z; abs removes the sign
                 // that u or z may bring in. For y = 4, u = 2, z = 3 both numbers are 6, so v is
                 // 6.
                 k.v = DrawUF::SimplifyYZ(k.y + k.u, std::abs(k.u * k.z));
             }
         }},
        {{"QFAC25"},
         {If(ItemTier(3, 9, 3, 1), {Call(RepUniqueRanVar1)}),
          Else({Signed(y, 19, 2), {z, 19, 2, 1}, Call(TwoRLS)})}},
        {{"QFAC26"},
         {Do({Call(LetterIntoRL1)}),
          If(ItemTier(5, 15, 3, 1),
             {{y, 6, 2, 1}, Signed(z, 10, 1), {u, 6, 2, 1}, Fix(v, 0), Signed(w, 1, 1)}),
          ElseIf(ItemTier(10, 15, 3, 2), {{y, 6, 2, 1}, {z, 6, 2, 1}, Fix(u, 1), Fix(v, 1), Call(TwoRLS)}),
          Else({{y, 8, 2, 1}, Signed(z, 4, 1), {u, 8, 2, 1}, Signed(v, 4, 1)})}},
        {{"QFAC27"},
         [] {
             auto& k = K();
             k.y = RandSign(6, 1);
             // z gets the opposite sign to y, so y has to be drawn first. With y = 4, z lies
             // between -6 and -1, and the product of the two is always negative.
             k.z = -fw::Sign(k.y) * GNum(6, 1, 1);
             SetU(8, 2, 1);
             LetterIntoRL1();
         }},
        {{"QFAC29"}, {{y, 4, 2, 1}, Signed(z, 6, 1), {u, 3, 1, 1}, Signed(v, 6, 1), Signed(w, 4, 1), Call([] {
                          // This row uses a fixed letter, where other rows with one letter call
                          // LetterIntoRL1.
                          K().RL1 = QStringLiteral("x");
                      })}},
        {{"QFAC30"}, FactorLetters30},
        {{"QFAC32"},
         {Do({Signed(y, 9, 2), {z, 10, 1, 1}, Fix(u, 1)}), If(ItemsFrom(11), {{u, 2, 2, 1}}),
          Do({Call(TwoRLS)})}},
        {{"QFAC33"},
         [] {
             auto& k = K();
             // The first four items have z = 1 and a choice of ten for y. Later items have z from
             // 2 to 5 and only seven choices. z is set in both branches, so no older value is left
             // in it.
             if (Item() <= 4) {
                 k.y = DrawUF::Radicand(GNum(10, 1, 1));
                 k.z = 1;
             } else {
                 k.y = DrawUF::Radicand(GNum(7, 1, 1));
                 SetZ(4, 2, 1);
             }
             k.RL1 = QStringLiteral("x");
         }},
        {{"QFAC34"},
         [] {
             K().y = DrawUF::Radicand(GNum(7, 1, 1));
             SetZ(4, 2, 1);
             SetU(9, 1, 1);
             K().RL1 = QStringLiteral("x");
         }},
        {{"QFAC35"},
         [] {
             K().y = DrawUF::Radicand(GNum(7, 1, 1));
             SetZ(4, 2, 1);
             // The one difference from QFAC34: there u is drawn from 1 to 9 without a sign, here
             // it is drawn by RandSign.
             K().u = RandSign(9, 1);
             K().RL1 = QStringLiteral("x");
         }},
    };
    return table;
}
void VarQFAC() {
    TableQFAC().Run();
}

// A leading Do sets defaults that the tiers change only in part. An empty tier such as ElseIf(...,
// {}) is not idle: it claims its items and keeps the defaults, and without it they would fall
// through to a later tier or the Else. In QDEC19, z and v belong together: z = 1, 2, 3 goes with v
// = 100, 1000, 10000, so they must be changed as a pair.
const DrawTable& TableQDEC() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QDEC1"},
         {{Into::y, 10, 0, 1},
          {Into::z, 10, 0, 1},
          {Into::u, 10, 0, 1},
          {Into::v, 10, 0, 1},
          {Into::w, 10, 0, 1},
          {Into::t, 5, 1, 1}}},
        {{"QDEC2", "QDEC3"},
         {Do({{y, 20, 1, 1}, {z, 9, 1, 1}, {u, 9, 1, 1}, Fix(v, 0), Fix(w, 0)}),
          If(ItemTier(3, 15, 5, 1), {Fix(u, 0)}), ElseIf(ItemTier(6, 15, 5, 2), {}),
          ElseIf(ItemTier(9, 15, 5, 3), {{v, 9, 1, 1}}),
          // The last two tiers draw four digits from 0 to 9; in the fourth y is 0.
          ElseIf(ItemTier(12, 15, 5, 4),
                 {Fix(y, 0), {z, 10, 0, 1}, {u, 10, 0, 1}, {v, 10, 0, 1}, {w, 10, 0, 1}}),
          Else({{z, 10, 0, 1}, {u, 10, 0, 1}, {v, 10, 0, 1}, {w, 10, 0, 1}})}},
        {{"QDEC4"},
         {{Into::y, 10, 0, 1},
          {Into::z, 9, 1, 1},
          {Into::u, 10, 0, 1},
          {Into::v, 10, 0, 1},
          {Into::w, 10, 0, 1},
          {Into::t, 10, 0, 1}}},
        {{"QDEC5"},
         {Do({{z, 9, 1, 1}}), If(ItemTier(5, 15, 3, 1), {{y, 98, 1, 1}}),
          ElseIf(ItemTier(10, 15, 3, 2), {TensAndUnits(y, 9, 1, 8)}), Else({TensAndUnits(y, 88, 11, 8)})}},
        {{"QDEC6"},
         {If(ItemTier(4, 10, 3, 1), {{y, 88, 11, 10}}), ElseIf(ItemTier(8, 10, 3, 2), {{y, 888, 111, 10}}),
          Else({{y, 8888, 1111, 10}}), Do({Call(NeighboursOfY)})}},
        {{"QDEC10"},
         {If(ItemTier(5, 20, 5, 1), {TensAndUnits(y, 9, 1), {z, 8, 2, 1}}),
          ElseIf(ItemTier(10, 20, 5, 2), {TensAndUnits(y, 9, 1), {z, 9, 11, 1}}),
          ElseIf(ItemTier(15, 20, 5, 3), {TensAndUnits(y, 80, 20), TensAndUnits(z, 7, 2)}),
          ElseIf(ItemTier(18, 20, 5, 4), {TensAndUnits(y, 301, 300), TensAndUnits(z, 7, 2)}),
          Else({TensAndUnits(y, 5001, 3000), TensAndUnits(z, 51, 20)})}},
        {{"QDEC11"},
         {If(ItemTier(5, 20, 5, 1), {TensAndUnits(y, 9, 1), Fix(z, 1), Fix(u, 1)}),
          ElseIf(ItemTier(8, 20, 5, 2), {TensAndUnits(y, 81, 10), Fix(z, 2), Fix(u, 2)}),
          ElseIf(ItemTier(10, 20, 5, 3), {TensAndUnits(y, 8001, 1000), Fix(z, 2), Fix(u, 3)}),
          ElseIf(ItemTier(15, 20, 5, 4), {TensAndUnits(y, 800001, 100000), Fix(z, 3), {u, 5, 4, 1}}),
          Else({TensAndUnits(y, 800001, 100000), Fix(z, 4), {u, 5, 4, 1}})}},
        {{"QDEC12"},
         {If(ItemTier(5, 30, 6, 1), {TensAndUnits(y, 300, 1)}),
          ElseIf(ItemTier(10, 30, 6, 2), {{y, 89000, 1001, 1}}),
          ElseIf(ItemTier(15, 30, 6, 3), {TensAndUnits(y, 99, 1)}),
          ElseIf(ItemTier(20, 30, 6, 4), {{y, 8999, 1001, 1}}),
          ElseIf(ItemTier(25, 30, 6, 5), {{y, 8999, 1001, 1}}), Else({{y, 7976, 25, 1}})}},
        {{"QDEC13"},
         {Do({TensAndUnits(y, 9, 1), Fix(z, 1), {u, 8, 2, 1}, Fix(v, 3)}),
          If(ItemTier(5, 15, 5, 1), {Fix(v, 1)}), ElseIf(ItemTier(8, 15, 5, 2), {Fix(v, 2)}),
          ElseIf(ItemTier(10, 15, 5, 3), {TensAndUnits(u, 3, 1)}),
          ElseIf(ItemTier(12, 15, 5, 4), {TensAndUnits(y, 501, 100), Fix(z, 2), TensAndUnits(u, 3, 1)}),
          Else({{y, 9999, 1, 1}, Fix(z, 4)})}},
        {{"QDEC16"},
         {Do({TensAndUnits(y, 4, 1), {z, 5, 2, 1}, Fix(u, 10)}), If(ItemsUpTo(2), {Fix(z, 2)}),
          ElseIf(ItemsUpTo(4), {TensAndUnits(y, 2, 1), Fix(z, 3)}), ElseIf(ItemTier(10, 25, 3, 2), {}),
          ElseIf(ItemTier(20, 25, 3, 0), {TensAndUnits(y, 9, 1), {z, 8, 2, 1}}),
          Else({TensAndUnits(y, 51, 10), Fix(u, 100)})}},
        {{"QDEC17"},
         {Do({TensAndUnits(y, 701, 200), Fix(z, 1), Fix(u, 1)}), If(ItemsUpTo(2), {TensAndUnits(y, 71, 20)}),
          ElseIf(ItemsUpTo(6), {Fix(z, 2)}), ElseIf(ItemsUpTo(10), {Fix(u, 2)}),
          ElseIf(ItemsUpTo(15), {TensAndUnits(y, 90, 1), Fix(u, 3)}),
          Else({TensAndUnits(y, 999, 1), {u, 4, 1, 1}})}},
        {{"QDEC18"},
         {Do({{y, 9899, 101, 1}, Fix(z, 3)}), If(ItemTier(4, 20, 6, 1), {Fix(z, 2)}),
          ElseIf(ItemTier(8, 20, 6, 2), {}), ElseIf(ItemTier(11, 20, 6, 3), {{y, 89, 11, 1}, Fix(z, 1)}),
          ElseIf(ItemTier(14, 20, 6, 4), {}), ElseIf(ItemTier(17, 20, 6, 5), {}),
          Else({{y, 899, 101, 1}, Fix(z, 2)})}},
        {{"QDEC19"},
         {Do({{y, 8, 2, 1}}), If(ItemTier(4, 10, 3, 1), {Fix(z, 1), TensAndUnits(u, 25, 15), Fix(v, 100)}),
          ElseIf(ItemTier(8, 10, 3, 2), {Fix(z, 2), TensAndUnits(u, 181, 10), Fix(v, 1000)}),
          Else({Fix(z, 3), TensAndUnits(u, 2401, 100), Fix(v, 10000)})}},
    };
    return table;
}
void VarQDEC() {
    TableQDEC().Run();
}

// Negative numbers come about in two ways. A negative start with step 1 crosses zero, so {y, 13,
// -6, 1} is -6 to 6 with 0 included. A step of -1 turns the range round, so {y, 10, 1, -1} is -1
// to -10 and never 0.
const DrawTable& TableQINT() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QINT1"}, {{Into::y, 5, -5, 1}, {Into::z, 9, -5, 1}, {Into::u, 11, 18, 1}, {Into::v, 10, 21, 1}}},
        {{"QINT2"}, FiveSetsWithDifferentSums},
        {{"QINT3"},
         {{Into::y, 13, -6, 1},
          {Into::z, 4, 1, 1},
          {Into::u, 13, -6, 1},
          {Into::v, 13, -6, 1},
          {Into::w, 13, -6, 1},
          {Into::t, 13, -6, 1}}},
        {{"QINT4"},
         {{Into::y, 21, -10, 1},
          {Into::z, 21, -10, 1},
          {Into::u, 21, -10, 1},
          {Into::v, 21, -10, 1},
          {Into::w, 21, -10, 1}}},
        {{"QINT5"},
         {If(ItemsUpTo(5), {{y, 9, 1, -1}, {z, 9, 1, -1}}), Else({{y, 12, 1, -1}, {z, 12, 1, -1}})}},
        {{"QINT6"},
         [] {
             // Items up to 15 use numbers from 1 to 9, later ones from 1 to 12.
             const int n = Item() <= 15 ? 9 : 12;
             SetU(n, 1, 1);
             SetV(n, 1, 1);
             // u and v keep the order in which they were drawn, while y and z hold the same two
             // numbers sorted. For u = 7 and v = 3, y is 3 and z is 7; equal draws are allowed.
             K().y = std::min(K().u, K().v);
             K().z = std::max(K().u, K().v);
         }},
        {{"QINT7"}, {{Into::y, 12, 1, 1}, {Into::z, 12, 1, 1}}},
        {{"QINT8"}, {{Into::y, 10, 1, 1}, {Into::z, 10, 1, 1}}},
        {{"QINT9"}, {{Into::y, 10, 1, -1}, {Into::z, 10, 1, -1}}},
        {{"QINT10"}, {{Into::y, 10, 1, 1}, {Into::z, 10, 1, -1}}},
        {{"QINT11"}, {{Into::y, 10, 1, 1}, {Into::z, 10, 2, 1}}},
        {{"QINT12"}, {{Into::y, 10, 1, 1}, {Into::z, 9, 2, -1}}},
        {{"QINT13"},
         {Do({{y, 10, 1, -1}}), If(ItemTier(5, 10, 2, 1), {{z, 9, 2, -1}}), Else({{z, 9, 2, 1}})}},
    };
    return table;
}
void VarQINT() {
    TableQINT().Run();
}

// Most rows pick the kind of question by the remainder of the item number, and ItemRemainder
// stores that remainder beside the drawn numbers. The If rules are separate tests after a Do, so a
// remainder with no rule keeps the defaults: in QRAT5 remainder 1 keeps y from 4 to 19 and z from
// 40 to 70. In QRAT4, z is drawn before MultipleOfZIntoV uses it.
const DrawTable& TableQRAT() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QRAT1"},
         {Do({{z, 5, 2, 1}}), If(ItemsMod(10, {1}), {{y, 15, 11, 1}, {z, 50, 11, 10}}),
          If(ItemsMod(10, {2}), {{y, 16, 15, 2}, {z, 10, 1, 5}}),
          If(ItemsMod(10, {3}), {{y, 31, 60, 1}, {z, 4, 2, 1}}), If(ItemsMod(10, {4}), {{y, 21, 20, 1}}),
          If(ItemsMod(10, {5}), {{y, 12, 19, 1}}), If(ItemsMod(10, {6}), {{y, 27, 4, 1}, {z, 6, 10, 1}}),
          If(ItemsMod(10, {7}), {{y, 16, 15, 1}, {z, 11, 16, 1}}),
          If(ItemsMod(10, {8}), {{y, 13, 8, 1}, {z, 7, 2, 1}}),
          If(ItemsMod(10, {9}), {{y, 13, 8, 5}, {z, 8, 2, 1}}),
          If(ItemsMod(10, {0}), {{y, 12, 10, 1}, {z, 8, 2, 1}})}},
        {{"QRAT2"},
         {Do({ItemRemainder(z, 12)}), If(ItemsMod(12, {1}), {{y, 31, 3, 3}}),
          If(ItemsMod(12, {2}), {{y, 24, 5, 36}}), If(ItemsMod(12, {3}), {{y, 90, 10, 1}}),
          If(ItemsMod(12, {4}), {{y, 21, 40, 1}}), If(ItemsMod(12, {5}), {{y, 98, 2, 1}}),
          If(ItemsMod(12, {6, 9}), {{y, 800, 200, 1}}), If(ItemsMod(12, {7, 8}), {{y, 19, 2, 1}}),
          If(ItemsMod(12, {10}), {{y, 50, 11, 1}}), If(ItemsMod(12, {11}), {{y, 20, 1, 1}}),
          If(ItemsMod(12, {0}), {{y, 80, 11, 1}})}},
        {{"QRAT3"},
         {Do({ItemRemainder(u, 12), {v, 22, 1, 1}}), If(ItemsMod(12, {1}), {{y, 20, 1, 1}, Fix(z, 1440)}),
          If(ItemsMod(12, {2}), {{y, 16, 15, 2}, {z, 10, 1, 5}}),
          If(ItemsMod(12, {3}), {{y, 12, 19, 1}, {z, 21, 30, 1}}),
          If(ItemsMod(12, {4}), {{y, 6, 1, 100}, {z, 70, 30, 1}}),
          If(ItemsMod(12, {5}), {{y, 31, 30, 1}, {z, 25, 5, 1}}),
          If(ItemsMod(12, {6}), {{y, 11, 60, 1}, {z, 31, 10, 1}}),
          If(ItemsMod(12, {7}), {{y, 11, 20, 1}, {z, 10, 3, 1}}),
          If(ItemsMod(12, {8}), {{y, 9, 16, 5}, {z, 16, 5, 25}}),
          If(ItemsMod(12, {9}), {{y, 7, 8, 5}, {z, 8, 1, 25}}),
          If(ItemsMod(12, {10}), {{y, 5, 5, 10}, {z, 10, 3, 1}}),
          If(ItemsMod(12, {11}), {{y, 21, 5, 1}, {z, 10, 5, 1}}),
          If(ItemsMod(12, {0}), {Call(DivisorOfHundred), {z, 12, 6, 1}})}},
        {{"QRAT4"},
         {Do({Fix(u, 0), Fix(v, 0), ItemRemainder(w, 5), {s, 22, 1, 1}}),
          If(ItemsMod(5, {1}), {{y, 11, 25, 1}, {z, 60, 40, 1}}),
          If(ItemsMod(5, {2}), {Call(EvenBelowTenNotSix), {z, 8, 9, 1}, {u, 8, 9, 1}}),
          If(ItemsMod(5, {3}), {{y, 10, 15, 1}, {z, 60, 40, 1}}),
          If(ItemsMod(5, {4}), {{y, 4, 3, 1}, {z, 6, 5, 1}, {u, 6, 5, 1}, Call(MultipleOfZIntoV)}),
          If(ItemsMod(5, {0}), {{y, 60, 90, 1}, {z, 15, 25, 1}, {u, 11, 10, 1}})}},
        {{"QRAT5", "QRAT6", "QRAT7"},
         {Do({{y, 16, 4, 1}, {z, 31, 40, 1}, ItemRemainder(u, 10)}), If(ItemsMod(10, {2}), {{z, 31, 60, 1}}),
          If(ItemsMod(10, {3}), {{y, 16, 3, 1}, {z, 20, 20, 1}}),
          If(ItemsMod(10, {4}), {{y, 4, 3, 1}, {z, 41, 120, 1}}), If(ItemsMod(10, {5}), {{y, 8, 3, 1}}),
          If(ItemsMod(10, {6}), {{y, 10, 3, 1}, {z, 5, 4, 1}}),
          If(ItemsMod(10, {7}), {{y, 6, 3, 1}, {z, 6, 7, 1}}),
          If(ItemsMod(10, {8}), {{y, 14, 3, 1}, {z, 30, 70, 10}}),
          If(ItemsMod(10, {9}), {{y, 10, 13, 1}, {z, 6, 3, 1}}),
          If(ItemsMod(10, {0}), {Call(RatioRAT5to7LastKind)})}},
        {{"QRAT8"},
         {If(Items(1, 1), {{y, 7, 8, 5}}), If(Items(3, 3), {{y, 7, 8, 5}}), If(Items(5, 5), {{y, 7, 12, 5}}),
          If(Items(7, 7), {{y, 5, 4, 5}}), If(Items(9, 9), {{y, 5, 12, 10}}),
          Do({ItemRemainder(z, 2), {s, 5, 1, 2}})}},
        {{"QRAT9"}, RatioRAT9},
    };
    return table;
}
void VarQRAT() {
    TableQRAT().Run();
}

// In the rows for fractions z comes first, then y below it, then Reduce. In the second tier of
// QPAI34 the order is vital: y takes its count from the small z, and only then is z multiplied by
// 90. With z = 2, y is a multiple of 10 from 10 to 170 and z becomes 180, so y stays below z.
const DrawTable& TableQPAI() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QPAI1", "QPAI5", "QPAI27", "QPAI28"}, {{Into::y, 96, 4, 1}}},
        {{"QPAI3", "QPAI25"}, PercentToDecimal},
        {{"QPAI2", "QPAI4"}, {{z, 7, 2, 1}, {u, 9, 2, 1}, {y, Of(z, -1), 1, 1}, Call(Reduce)}},
        {{"QPAI6", "QPAI29", "QPAI30"}, {{z, 50, 2, 1}, {y, Of(z, -1), 1, 1}, Call(Reduce)}},
        {{"QPAI7"}, {{Into::y, 141, 10, 1}, {Into::z, 200, 30, 1}}},
        {{"QPAI8"},
         {Do({{y, 76, 25, 1}, {z, 71, 5, 1}}), If(ItemsUpTo(4), {ItemCycle(u, 4)}), Else({{u, 4, 1, 1}})}},
        {{"QPAI9", "QPAI10", "QPAI11", "QPAI13", "QPAI14", "QPAI18", "QPAI19"}, PercentOfAmount},
        {{"QPAI12"},
         {Do({{y, 101, 200, 2}}), If(Items(1, 2), {{z, 5, 5, 1}}), ElseIf(Items(3, 4), {{z, 5, 10, 1}}),
          ElseIf(Items(5, 6), {{z, 5, 15, 1}}), ElseIf(Items(7, 8), {{z, 6, 20, 1}}), Else({{z, 21, 5, 1}}),
          Do({ItemCycle(u, 2), {t, 20, 1, 1}})}},
        {{"QPAI15", "QPAI16", "QPAI17", "QPAI22"},
         {Do({{y, 97, 4, 100}, {z, 6, 2, 1}, {u, 21, 10, 1}}), If(ItemsUpTo(3), {ItemCycle(v, 3)}),
          Else({{v, 3, 1, 1}})}},
        {{"QPAI20"}, {{Into::y, 97, 4, 100}, {Into::z, 25, 8, 1}}},
        {{"QPAI21"},
         {Do({{z, 25, 8, 1}}), If(Items(1, 1), {{y, 17, 4, 100}}), ElseIf(Items(2, 2), {{y, 10, 21, 100}}),
          ElseIf(Items(3, 3), {{y, 10, 31, 100}}), ElseIf(Items(4, 4), {{y, 10, 41, 100}}),
          ElseIf(Items(5, 5), {{y, 10, 51, 100}}), ElseIf(Items(6, 6), {{y, 10, 61, 100}}),
          ElseIf(Items(7, 7), {{y, 30, 71, 100}}), Else({{y, 97, 4, 100}})}},
        {{"QPAI23"}, {If(ItemsUpTo(6), {{y, 10, 1, 5}}), Else({{y, 96, 4, 1}})}},
        {{"QPAI24"},
         {If(ItemsUpTo(3), {Fix(z, 2)}), Else({{z, 7, 2, 1}}),
          Do({{y, Of(z, -1), 1, 1}, {u, 11, 2, 1}, Call(Reduce)})}},
        {{"QPAI26"}, PercentPAI26},
        {{"QPAI31"}, {{z, 49, 2, 1}, {y, Of(z, -1), 1, 1}, {u, 11, 2, 1}, Call(Reduce)}},
        {{"QPAI32"},
         {Do({{s, 22, 1, 1}}), If(ItemsMod(5, {1}), {{y, 71, 30, 1}, {z, 7, 9, 1}}),
          If(ItemsMod(5, {2}), {{y, 171, 30, 1}, {z, 5, 1, 1}}),
          If(ItemsMod(5, {3}), {{y, 121, 30, 1}, {z, 41, 30, 1}}),
          If(ItemsMod(5, {4}), {{y, 4, 7, 1}, {z, 51, 40, 1}}),
          If(ItemsMod(5, {0}), {{y, 81, 170, 1}, {z, 16, 5, 1}})}},
        {{"QPAI33"}, {{z, 17, 2, 5}, {y, Of(z, -1), 1, 1}}},
        {{"QPAI34"},
         {Do({{z, 5, 1, 1}}), If(ItemTier(5, 25, 5, 1), {{z, 4, 1, 1}, {y, Times(20, z, -1), 1, 5}}),
          ElseIf(ItemTier(10, 25, 5, 2), {{z, 4, 1, 1}, {y, Times(9, z, -1), 1, 10}, Fix(z, Times(90, z))}),
          ElseIf(ItemTier(15, 25, 5, 3), {{y, Times(100, z, -30), 30, 1}}),
          ElseIf(ItemTier(20, 25, 5, 4), {{y, Times(1000, z, -300), 300, 1}}),
          Else({{y, Times(60, z, -15), 15, 1}})}},
    };
    return table;
}
void VarQPAI() {
    TableQPAI().Run();
}

// In QRAP24 the first tier draws y from 2 to 7 and z from y + 1 to 8, so z is larger and at least
// one value is left even for y = 7; the other tier keeps z below y. In QRAP27 the test for items 1
// to 5 comes first, so the remainders count only from item 6, and remainder 3 keeps the values of
// the Do.
const DrawTable& TableQRAP() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QRAP2", "QRAP7", "QRAP8", "QRAP9", "QRAP20"}, RatioRAP2},
        {{"QRAP3"}, {{Into::y, 13, 13, 1}, {Into::z, 12, 2, 1}}},
        {{"QRAP4"},
         [] {
             auto& k = K();
             SetT(12, 2, 1);
             SetY(8, 1, 1);
             // z is drawn from the unscaled y, as t times y + 2 to y + 6, and y is multiplied by t
             // only afterwards. With t = 3 and y = 2, z is a multiple of 3 from 12 to 24 and y
             // becomes 6, so y stays the smaller and t divides both.
             SetZ(5, k.y + 2, k.t);
             k.y = k.y * k.t;
             k.u = DrawUF::SimplifyYZ(k.y, k.z);
             k.v = NoModZero(4);
         }},
        {{"QRAP5"},
         [] {
             auto& k = K();
             SetT(12, 2, 1);
             SetY(8, 10, k.t);
             SetZ(5, k.y + 2, k.t);
             k.u = DrawUF::SimplifyYZ(k.y, k.z);
             k.v = NoModZero(6);
         }},
        {{"QRAP6"},
         [] {
             auto& k = K();
             SetT(11, 2, 1);
             SetY(8, 10, k.t);
             SetZ(3, k.y + 2, k.t);
             SetU(3, k.z + 2, k.t);
             k.v = DrawUF::SimplifyThreeTerms(k.y, k.z, k.u);
             k.w = NoModZero(3);
         }},
        {{"QRAP10"},
         {Do({Fix(u, 1)}), If(ItemsMod(10, {1}), {{y, 7, 4, 1}, {z, 4, 2, 1}}),
          If(ItemsMod(10, {2}), {{y, 8, 15, 1}, {z, 21, 10, 1}}),
          If(ItemsMod(10, {3}), {{y, 18, 23, 1}, {z, 11, 10, 1}}),
          If(ItemsMod(10, {4}), {{y, 36, 45, 1}, {z, 4, 2, 1}}),
          If(ItemsMod(10, {5}), {{y, 40, 60, 1}, {z, 11, 20, 1}}),
          If(ItemsMod(10, {6}), {{y, 7, 4, 1}, {z, 4, 2, 1}, {u, 3, 1, 1}}),
          If(ItemsMod(10, {7}), {{y, 8, 15, 1}, {z, 21, 10, 1}, {u, 11, 10, 1}}),
          If(ItemsMod(10, {8}), {{y, 18, 23, 1}, {z, 11, 10, 1}, {u, 6, 5, 1}}),
          If(ItemsMod(10, {9}), {{y, 36, 45, 1}, {z, 4, 2, 1}, {u, 6, 10, 1}}),
          If(ItemsMod(10, {0}), {{y, 40, 60, 1}, {z, 11, 20, 1}, {u, 7, 4, 1}})}},
        {{"QRAP11"}, {{Into::y, 8, 2, 1}, {Into::z, 9, 2, 1}, {Into::u, 9, 2, 1}}},
        {{"QRAP12"}, {{Into::y, 8, 2, 1}, {Into::z, 5, 1, 2}, {Into::u, 9, 2, 1}}},
        {{"QRAP13"},
         {If(ItemsMod(3, {1}), {{y, 4, 5, 1}, {z, 11, 10, 1}, {u, 11, 10, 1}}),
          ElseIf(ItemsMod(3, {2}), {{y, 11, 10, 1}, {z, 6, 20, 1}, {u, 11, 5, 1}}),
          Else({{y, 8, 5, 1}, {z, 21, 20, 1}, {u, 11, 10, 1}})}},
        {{"QRAP14"},
         {If(ItemsMod(6, {1}), {{y, 7, 3, 7}, {z, 7, 3, 7}, Fix(u, 1)}),
          If(ItemsMod(6, {2}), {{y, 21, 10, 1}, {z, 21, 10, 1}, Fix(u, 1)}),
          If(ItemsMod(6, {3}), {{y, 11, 2, 1}, {z, 11, 2, 1}, Fix(u, 1)}),
          If(ItemsMod(6, {4}), {{y, 8, 3, 1}, {z, 8, 3, 1}, Fix(u, 1)}),
          If(ItemsMod(6, {5}), {{y, 6, 2, 1}, {z, 6, 2, 1}, {u, 5, 3, 1}}),
          If(ItemsMod(6, {0}), {{y, 8, 2, 1}, {z, 8, 2, 1}, {u, 7, 3, 1}})}},
        {{"QRAP15"},
         {If(ItemsMod(3, {1}), {{y, 5, 1, 1}, {z, 11, 2, 100}, {u, 5, 40, 5}, {v, 11, 2, 100}}),
          ElseIf(ItemsMod(3, {2}),
                 {{y, 20, 10, 1}, {z, 121, 80, 1}, {u, 121, 80, 1}, Fix(v, 1), {s, 20, 1, 1}}),
          Else({{y, 20, 30, 1}, {z, 1000, 2000, 1}, {u, 1000, 2000, 1}, Fix(v, 1)})}},
        {{"QRAP16"}, DivisorPairs},
        {{"QRAP17"},
         {If(ItemsMod(5, {1}), {Call(DivisorPairs)}),
          ElseIf(ItemsMod(5, {2}), {{y, 21, 70, 1}, {z, 21, 70, 1}, {u, 5, 2, 1}, Fix(v, 1)}),
          ElseIf(ItemsMod(5, {3}), {{y, 6, 2, 1}, {z, 6, 2, 1}, {u, 21, 20, 1}, Fix(v, 1)}),
          ElseIf(ItemsMod(5, {4}), {{y, 21, 70, 1}, {z, 21, 40, 1}, {u, 21, 40, 1}, Fix(v, 1)}),
          Else({{y, 11, 2, 1}, {z, 8, 2, 1}, {u, 11, 2, 1}, Fix(v, 1)})}},
        {{"QRAP18"}, {{Into::y, 7, 1, 1}, {Into::z, 7, 1, 1}, {Into::u, 11, 2, 1}, {Into::v, 11, 2, 1}}},
        {{"QRAP19"}, {If(ItemsUpTo(5), {{y, 3, 2, 1}}), Else({{y, 12, 2, 1}}), Do({{z, 12, 2, 1}})}},
        {{"QRAP21"}, {{Into::y, 11, 2, 1}, {Into::z, 11, 2, 1}}},
        {{"QRAP22"}, RatioRAP22},
        {{"QRAP23"}, RatioRAP23},
        {{"QRAP24"},
         {Do({{u, 8, 2, 1}}), If(ItemTier(5, 10, 2, 1), {{y, 6, 2, 1}, {z, Times(-1, y, 8), Of(y, 1), 1}}),
          Else({{y, 5, 3, 1}, {z, Of(y, -2), 2, 1}})}},
        {{"QRAP25"},
         {If(ItemsMod(7, {1, 5}), {{u, 8, 2, 1}, {y, 6, 2, 1}, {z, Times(-1, y, 8), Of(y, 1), 1}}),
          If(ItemsMod(7, {2, 3}), {{u, 8, 2, 1}, {y, 5, 3, 1}, {z, Of(y, -2), 2, 1}}),
          If(ItemsMod(7, {4, 6}), {{u, 8, 2, 1}, {y, 7, 2, 1}, {z, 7, 2, 1}}),
          If(ItemsMod(7, {0}), {{u, 8, 2, 1}, {y, 7, 6, 1}, {z, 7, 6, 1}, {u, 7, 6, 1}, {w, 21, 1, 1}})}},
        {{"QRAP26"}, {{Into::y, 8, 2, 1}, {Into::z, 8, 2, 1}}},
        {{"QRAP27"},
         {Do({{y, 8, 2, 1}, {z, 8, 2, 1}, {u, 6, 4, 1}}), If(ItemsUpTo(5), {{z, 7, 3, 1}}),
          ElseIf(ItemsMod(5, {1, 2}), {{u, 6, 4, 10}, {t, 13, 10, 1}, {r, 4, 1, 1}}),
          ElseIf(ItemsMod(5, {4}), {{u, 8, 2, 1}}), ElseIf(ItemsMod(5, {0}), {{u, 2, 1, 100}})}},
        {{"QRAP28"}, RatioRAP28},
        {{"QRAP29"},
         {If(ItemsMod(5, {1, 2, 3}), {{y, 109, 2, 1}, {z, 14, 2, 1}}),
          Else({{y, 8, 2, 1000}, {z, 8, 2, 1}})}},
        {{"QRAP30"},
         [] {
             auto& k = K();
             SetY(111, 10, 1);
             RedrawWhile([&] {
                 SetZ(49, 2, 1);
                 // The lambda returns true for a value to refuse, so the listed numbers are the
                 // ones that are kept. Of the 49 values from 2 to 50 only these six end the loop,
                 // and each of them divides 100.
                 return !(k.z == 2 || k.z == 5 || k.z == 10 || k.z == 20 || k.z == 25 || k.z == 50);
             });
         }},
    };
    return table;
}
void VarQRAP() {
    TableQRAP().Run();
}

} // namespace AlgebraCompKestal
