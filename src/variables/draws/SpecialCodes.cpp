// The special codes: groups of codes of several chapters and editions that share one
// rule and are drawn by the retry loop itself, before any topic procedure.
#include "DrawHelpers.h"

namespace AlgebraCompKestal {

using namespace DrawRules;

namespace {

// --- Factors, primes and whole numbers ---------------------------------------------

void PrimeAmongProducts() {
    // Five independent draws, with no comparison between them at this point; y comes from a
    // different helper than the other four.
    K().y = PrimeFactor(27, false);
    K().z = DrawUF::RandomPrime();
    K().u = DrawUF::RandomPrime();
    K().v = DrawUF::RandomPrime();
    K().w = DrawUF::RandomPrime();
}

// z is drawn as 2 or 3 and says how many factors go into y. w is drawn either way and stays stored
// even when y leaves it out: u 2, v 3 and w 5 give 6 or 30.
void ProductOfSmallPrimes() {
    auto& k = K();
    k.u = PrimeFactor(5, false);
    k.v = PrimeFactor(5, false);
    k.w = PrimeFactor(5, false);
    SetZ(2, 2, 1);
    k.y = k.z == 2 ? k.u * k.v : k.u * k.v * k.w;
}

// Builds two products in turn, with u and v as working space for both. An exponent of 3 with
// factors 3 and 5 makes y 120; the next pair makes z.
void PowerOfTwoTimesPrimes() {
    auto& k = K();
    k.u = PrimeFactor(4, false);
    k.v = PrimeFactor(4, false);
    // The exponent 0 .. 3 comes from the shared generator like every other draw.
    const int exponent = int(std::floor(4.0 * DrawUF::Next()));
    k.y = DrawUF::Power(2, exponent) * k.u * k.v;
    // y is finished, so its factors can be overwritten. The u and v left behind belong to z, not
    // to y.
    k.u = PrimeFactor(4, false);
    k.v = PrimeFactor(4, false);
    k.z = k.u * k.v;
}

// y is v times 2 to 12 and z is v times w times 2 to 7, so v divides both. v and w must be drawn
// before the two setters, which take them as multipliers. With v 3 and w 2, y is 6 to 36 and z is
// 12 to 42.
void CommonFactorTriple() {
    auto& k = K();
    k.v = PrimeFactor(4, false);
    k.w = PrimeFactor(4, false);
    SetY(11, 2, k.v);
    SetZ(6, 2, k.v * k.w);
    // u is 1 for items without a third number: in year8 and year9 items 1 to 15 and the odd ones
    // from 21, in year10 items 1 to 9 and the even ones from 16. The rest, and other editions,
    // take the last branch.
    const int i = Item();
    if ((ItemIsVersion("year8") || ItemIsVersion("year9")) && (i < 16 || (i > 20 && Odd())))
        k.u = 1;
    else if (ItemIsVersion("year10") && (i < 10 || (i > 15 && Even())))
        k.u = 1;
    else {
        // The third number is a multiple of v too, so all three share that factor; v 3 and t 5
        // give u 30 to 105 in steps of 15.
        k.t = PrimeFactor(4, false);
        SetU(6, 2, k.t * k.v);
    }
}

void FactoriseWithLetters() {
    auto& k = K();
    k.y = PrimeProduct(5);
    k.z = PrimeProduct(5);
    if (ItemIsVersion("year8")) {
        // In year8 w and t can be 0, while in the other editions all four values start at 1.
        SetU(2, 1, 1);
        SetV(2, 1, 1);
        SetW(2, 0, 1);
        SetT(2, 0, 1);
    } else {
        SetU(3, 1, 1);
        SetV(3, 1, 1);
        SetW(2, 1, 1);
        SetT(3, 1, 1);
    }
    const int i = Item();
    if (ItemIsVersion("year8") || ItemIsVersion("year9") ||
        (ItemIsVersion("year10") && (i < 10 || (i > 15 && Even())))) {
        TwoRLS();
        // r and s are set rather than skipped, because K() is shared and could still hold values
        // from another draw.
        k.r = 1;
        k.s = 1;
    } else {
        k.r = PrimeProduct(5);
        SetS(3, 2, 1);
        TwoRLS();
        k.RL3 = RanVarGen(0);
    }
}

void TwoNumbersAndLetter() {
    SetY(9, 2, 1);
    SetZ(9, 2, 1);
    RandomVariableGenerator(0);
    // The next call of RandomVariableGenerator overwrites RL, so the letter that goes with these
    // numbers is copied to RL1.
    K().RL1 = K().RL;
}

void SignAndLetters() {
    auto& k = K();
    // Takes the sign already held in RSign and uses no random number for it, unlike RandSign,
    // which draws a fresh one.
    k.y = k.RSign;
    TwoRLS();
    // A third letter is drawn for items 1 to 5 and, from 16 on, for every third item: 16, 19, 22.
    // For other items RL3 is not touched.
    const int i = Item();
    if (i < 6 || (i > 15 && ItemMod(3) == 1)) {
        RandomVariableGenerator(0);
        k.RL3 = k.RL;
    }
}

// Both numbers lie in 2 to n + 1, so 9 gives 2 to 10. y is at most z and they may be equal; u and
// v keep the order in which they were drawn.
void MinMaxOfTwo(int n) {
    auto& k = K();
    SetU(n, 2, 1);
    SetV(n, 2, 1);
    k.y = std::min(k.u, k.v);
    k.z = std::max(k.u, k.v);
}

// Looks for a number from 6 to 60 with a long enough factor list, then picks three entries of that
// list and sorts them into y, z and u.
void ThreeFactorsOfOneNumber() {
    auto& k = K();
    k.v = 0;
    RedrawWhile([&] {
        SetW(55, 6, 1);
        DrawUF::FactorsMacro(k.w);
        return k.FactorsPairs.Ubound() < 5;
    });
    // FactorsPairs belongs to the w accepted last, so it has to be read before anything else is
    // factorised. The picks below use positions 2 to upper, so the first entry is left out.
    const int upper = k.FactorsPairs.Ubound();
    do {
        // v counts the tries. The loop ends as soon as the three picks differ, or after the fifth
        // try with whatever was picked, and v keeps the count.
        k.v = k.v + 1;
        const int a = k.FactorsPairs(GNum(upper - 1, 2, 1));
        const int b = k.FactorsPairs(GNum(upper - 1, 2, 1));
        const int c = k.FactorsPairs(GNum(upper - 1, 2, 1));
        k.t = std::min({a, b, c});
        k.s = std::max({a, b, c});
        // The middle value is what remains of the sum without the smallest and largest: 12, 3 and
        // 6 add up to 21, and 21 - 3 - 12 is 6.
        k.r = a + b + c - k.t - k.s;
        k.y = k.t;
        k.z = k.r;
        k.u = k.s;
    } while (!(k.y != k.z && k.z != k.u && k.y != k.u) && k.v != 5);
}

// Both numbers come from 6 to 100 and are redrawn until their factor lists are long enough. Each
// test must directly follow its own FactorsMacro call, because both read the same shared list.
void TwoComposites() {
    auto& k = K();
    RedrawWhile([&] {
        SetU(95, 6, 1);
        DrawUF::FactorsMacro(k.u);
        return k.FactorsPairs.Ubound() < 4;
    });
    RedrawWhile([&] {
        SetV(95, 6, 1);
        DrawUF::FactorsMacro(k.v);
        return k.FactorsPairs.Ubound() < 4;
    });
    k.y = std::min(k.u, k.v);
    k.z = std::max(k.u, k.v);
}

// r is v times 2 to 12 and s is v times w times 2 to 7, so v divides both. Either can be the
// larger, hence the sorting: with v 3 and w 5, r 33 and s 30 become y 30 and z 33.
void TwoMultiplesWithCommonFactor() {
    auto& k = K();
    k.v = PrimeFactor(4, false);
    k.w = PrimeFactor(4, false);
    SetR(11, 2, k.v);
    SetS(6, 2, k.v * k.w);
    k.y = std::min(k.r, k.s);
    k.z = std::max(k.r, k.s);
}

// --- Measurement --------------------------------------------------------------------

void SquareAndMultipleOfSeven() {
    VarAOP8();
    const int i = Item();
    // QPER4 alone goes on to VarPer10, for items 4 to 6 and the even items from 8. It runs second,
    // so what it sets replaces what VarAOP8 left.
    if (IsCode("QPER4") && ((4 <= i && i <= 6) || (i > 6 && Even()))) VarPer10();
}

// --- Angles and polygons ------------------------------------------------------------

void LcdAndLetters() {
    auto& k = K();
    SetY(9, 2, 1);
    SetZ(9, 2, 1);
    k.u = DrawUF::LCD(k.y, k.z);
    SetT(23, 1, 1);
    // Items 1 and 2 get v 1 and 2 in turn, so a set of two questions already shows both; later
    // items draw one of them.
    if (Item() <= 2)
        k.v = Item();
    else
        SetV(2, 1, 1);
    TwoRLS();
}

// q selects the case. QGEO25 cycles through all six values, while the other codes use a cycle of
// four that is mapped to 1, 2, 4 and 5, so they do not reach the triple in cases 3 and 0.
void RightAngleVariants() {
    auto& k = K();
    if (IsCode("QGEO25")) {
        k.q = ItemMod(6);
    } else {
        k.q = ItemMod(4);
        if (k.q == 3)
            k.q = 4;
        else if (k.q == 0)
            k.q = 5;
    }
    switch (k.q) {
    case 1:
        SetY(16, 15, 1);
        SetZ(31, 30, 1);
        SetU(12, 1, 1);
        SetV(11, 2, 1);
        break;
    case 2:
    case 5:
        SetY(11, 2, 1);
        SetZ(12, 1, 1);
        // Values that a case does not draw are set to 1, which clears what another case may have
        // left in the shared state.
        k.u = 1;
        k.v = 1;
        // s is +1 or -1 in case 2, but 1 to 3 in case 5.
        k.s = k.q == 2 ? RandSign(1, 1) : GNum(3, 1, 1);
        break;
    case 3:
    case 0: {
        TripleIntoSRT(8);
        k.z = 1;
        k.u = 1;
        k.v = 1;
        k.RL4 = DrawUF::UnitString(GNum(2, 1, 1));
        break;
    }
    case 4:
        SetY(21, 30, 1);
        // y is 30 to 50, so its complement z is 40 to 60.
        k.z = 90 - k.y;
        k.u = 1;
        k.v = 1;
        k.RL4 = DrawUF::UnitString(GNum(2, 1, 1));
        break;
    }
}

void TriangleAngles() {
    auto& k = K();
    SetY(31, 30, 1);
    SetZ(31, 30, 1);
    // With y and z both 30 to 60, the third angle lies between 60 and 120 and cannot reach zero.
    k.u = 180 - k.y - k.z;
    if (IsCode("QPOL8") || IsCode("QGEO43")) TwoRLS();
}

void IsoscelesWithFactor() {
    auto& k = K();
    SetZ(29, 30, 1);
    k.u = k.z;
    // z is 30 to 58 and counts twice, so v runs from 120 down to 64.
    k.v = 180 - k.z - k.u;
    FactorBelow(k.z, k.z);
}

void FactorOfSixty() {
    auto& k = K();
    // One call is enough, since only the pick changes between redraws. The test refuses 1 and 60
    // themselves.
    DrawUF::FactorsMacro(60);
    RedrawWhile([&] {
        k.y = PickFactor();
        return !(2 <= k.y && k.y <= 59);
    });
}

void KiteAndRhombus() {
    KiteOrRhombus(Odd() ? 1 : -1);
}

// --- Powers and roots ---------------------------------------------------------------

void PowerOfBase() {
    auto& k = K();
    SetU(8, 2, 1);
    SetZ(4, 2, 1);
    // The largest result is 9 to the power 5, or 59049.
    k.y = DrawUF::Power(k.u, k.z);
}

void PowersOfPrimes() {
    const int twos = DrawUF::Power(2, GNum(5, 1, 1));
    // Each draw has its own statement because C++ does not fix the order in which the operands of
    // a product are evaluated; joined together, the draws could swap their random numbers.
    const int prime = PrimeFactor(5, false);
    const int second = PrimeFactor(5, false);
    // The last exponent is 0 or 1, so second either drops out or counts once: 8, 3 and 5 give 24
    // or 120.
    K().y = twos * prime * DrawUF::Power(second, GNum(2, 0, 1));
}

void StandardFormParts() {
    auto& k = K();
    SetY(4, 1, 1);
    if (k.y <= 2) {
        SetZ(8, 2, 1);
        k.u = 1;
    } else {
        SetZ(9, 1, 1);
        SetU(9, 1, 1);
    }
}

void PowersOfTen() {
    auto& k = K();
    if (ItemIsVersion("year7"))
        SetY(3, 1, 1);
    else
        SetY(4, 1, 1);
    // The longer z is, the smaller u becomes: 10 to 99 goes with 1000, 100 to 999 with 100, and
    // 1000 to 9999 with 10. z * u is thus at least 10000 and below 100000 in each case.
    if (k.y == 1) {
        SetZ(90, 10, 1);
        k.u = 1000;
    } else if (k.y == 2 || k.y == 4) {
        SetZ(900, 100, 1);
        k.u = 100;
    } else if (k.y == 3) {
        SetZ(9000, 1000, 1);
        k.u = 10;
    }
    // Has to come after the branches, since it replaces the u they chose.
    if (ItemIsVersion("year7") || ItemIsVersion("year9")) k.u = 1;
}

// --- Decimals -----------------------------------------------------------------------

} // namespace

// Each row ties a list of codes to one rule: a function, a lambda or a list of steps. A step such
// as y, 11, 2, 1 has the arguments of SetY and gives 2 to 12. Steps depend on their order, because
// Of refers to a value drawn by an earlier step, as in the QPER25 row, where y is built from
// itself.
const DrawTable& SpecialCodeTable() {
    using namespace DrawValues;
    // Built once, on the first call, and kept. Anything that depends on the current item must
    // therefore be worked out when a row runs: the QFAC38 row wraps its Item() test in a lambda,
    // giving 2 to 6 up to item 10 and 2 to 12 afterwards. Written as a plain call, it would be
    // settled only once.
    static const DrawTable table{
        {{"QARI1", "QFAC40", "QTDL51"}, {{Into::y, 99, 2, 1}}},
        {{"QARI5", "QFAC43", "QWHO24"}, PrimeAmongProducts},
        {{"QARI6", "QFAC44", "QWHO25"}, ProductOfSmallPrimes},
        {{"QARI7", "QWHO27"}, PowerOfTwoTimesPrimes},
        {{"QARI14", "QROO12"}, {{Into::y, 11, 2, 1}}},
        {{"QROO17", "QIND29"}, {{y, 11, 2, 1}, {z, 11, 2, 1}, Fix(u, 1)}},
        {{"QFAC1", "QWHO26", "QTDL55"}, CommonFactorTriple},
        {{"QFAC2", "QTDL56"}, FactoriseWithLetters},
        {{"QFAC12", "QRAP1"}, TwoNumbersAndLetter},
        {{"QFAC23", "QTDL58"}, SignAndLetters},
        {{"QPER1", "QAOP1"}, VarPer1},
        {{"QPER2", "QAOP3"}, VarPer2},
        {{"QPER4", "QAOP8", "QSAR9", "QPER59"}, SquareAndMultipleOfSeven},
        {{"QPER10", "QAOP9"}, VarPer10},
        {{"QPER36", "QAOP13"}, {Call(VarPer10), {r, 3, 1, 1}}},
        {{"QSAR1", "QPER44", "QVOL1", "QPER48", "QSAR5", "QPER55"},
         {Fix(y, 1), {u, 3, 1, 1}, {z, 50, 11, 1}}},
        {{"QSAR2", "QPER45", "QVOL2", "QPER49", "QTRI28"},
         {{u, 5, 3, 1}, {z, 5, Of(u, 1), 1}, {y, 5, Of(z, 1), 1}, ItemCycle(v, 4), {r, 3, 2, 1}}},
        {{"QSAR10", "QPER60", "QVOL13", "QPER66"}, {{Into::y, 21, 10, 1}}},
        {{"QSAR3", "QPER46", "QVOL6", "QPER50", "QSAR4", "QPER47", "QVOL23"},
         {{Into::y, 14, 20, 1}, {Into::z, 9, 4, 1}, {Into::u, 3, 1, 1}}},
        {{"QGEO1", "QPOL3"}, {Call(IsoscelesTriangle), {t, 23, 1, 1}}},
        {{"QGEO3", "QPOL7"}, {Call(SplitNinety), {t, 23, 1, 1}}},
        {{"QGEO5", "QPOL6"}, LcdAndLetters},
        {{"QGEO25", "QPOL12", "QGEO45"}, RightAngleVariants},
        {{"QGEO13", "QGEO14", "QPOL10"},
         {Do({{y, 10, 5, 1}, {z, 10, 5, 1}, {u, 5, 6, 1}, {v, 5, 6, 1}, {t, 23, 1, 1}}),
          If(ItemsUpTo(2), {ItemNumber(r)}), Else({{r, 2, 1, 1}}), Do({Call(TwoRLS)})}},
        {{"QGEO21", "QPOL9"}, {{Into::y, 51, 70, 1}, {Into::z, 61, 50, 1}, {Into::u, 4, 1, 1}}},
        {{"QROO18", "QIND30"}, {{Into::y, 8, 2, 1}, {Into::z, 5, 2, 1}}},
        {{"QROO19", "QIND31"}, {{Into::y, 6, 2, 1}, {Into::z, 5, 2, 1}}},
        {{"QROO23", "QIND32"}, PowerOfBase},
        {{"QROO24", "QIND33"}, PowersOfPrimes},
        {{"QIND19", "QROO25"}, StandardFormParts},
        {{"QIND21", "QROO26"}, PowersOfTen},
        {{"QPRO11", "QROO14"}, {{Into::y, 19, 2, 1}}},
        {{"QFAC36", "QWHO18"}, {{Into::y, 19, 2, 1}}},
        {{"QFAC37", "QWHO19"}, [] { MinMaxOfTwo(9); }},
        {{"QFAC38", "QWHO20"}, [] { MinMaxOfTwo(Item() <= 10 ? 5 : 11); }},
        {{"QFAC39", "QWHO21"}, ThreeFactorsOfOneNumber},
        {{"QFAC41", "QWHO22", "QTDL53"}, TwoComposites},
        {{"QFAC42", "QWHO23", "QTDL54"}, TwoMultiplesWithCommonFactor},
        {{"QDEC7", "QARI24"},
         {If(ItemsUpTo(3), {{y, 9, 1, 1}, {z, 9, 1, 1}}),
          ElseIf(ItemTier(8, 16, 4, 1), {TensAndUnits(y, 9, 1), TensAndUnits(z, 9, 1)}),
          ElseIf(ItemTier(11, 16, 4, 2), {TensAndUnits(y, 90, 10), TensAndUnits(z, 90, 10)}),
          ElseIf(ItemTier(13, 16, 4, 3), {TensAndUnits(y, 900, 100), TensAndUnits(z, 900, 100)}),
          Else({TensAndUnits(y, 9000, 1000), TensAndUnits(z, 9000, 1000)})}},
        {{"QDEC8", "QARI25"},
         {Do({Fix(u, 1), Fix(v, 1)}),
          If(ItemTier(3, 15, 5, 1), {TensAndUnits(y, 90, 10), TensAndUnits(z, 90, 10)}),
          ElseIf(ItemTier(6, 15, 5, 2), {TensAndUnits(y, 900, 100), TensAndUnits(z, 900, 100)}),
          ElseIf(ItemTier(9, 15, 5, 3), {TensAndUnits(y, 9000, 1000), TensAndUnits(z, 9000, 1000)}),
          ElseIf(ItemTier(12, 15, 5, 4),
                 {TensAndUnits(y, 9, 1), TensAndUnits(z, 90, 10), TensAndUnits(u, 900, 100)}),
          Else({TensAndUnits(y, 9000, 1000), TensAndUnits(z, 900, 100), TensAndUnits(u, 9000, 1000),
                TensAndUnits(v, 9, 1)})}},
        {{"QDEC9", "QARI26"},
         {If(ItemTier(3, 21, 7, 1), {TensAndUnits(y, 9, 1), TensAndUnits(z, 9, 1)}),
          ElseIf(ItemTier(6, 21, 7, 2), {TensAndUnits(y, 40, 10), TensAndUnits(z, 40, 10)}),
          ElseIf(ItemTier(9, 21, 7, 3), {TensAndUnits(y, 400, 100), TensAndUnits(z, 400, 100)}),
          ElseIf(ItemTier(12, 21, 7, 4), {TensAndUnits(y, 50, 50), TensAndUnits(z, 400, 100)}),
          ElseIf(ItemTier(15, 21, 7, 5), {TensAndUnits(y, 9000, 1000), TensAndUnits(z, 90, 10)}),
          ElseIf(ItemTier(18, 21, 7, 6), {{y, 900, 100, 1}, TensAndUnits(z, 900, 100)}),
          Else({TensAndUnits(y, 50000, 50000), TensAndUnits(z, 300, 100)})}},
        {{"QDEC14", "QARI27"},
         {Do({TensAndUnits(y, 801, 100), TensAndUnits(z, 9, 1)}),
          If(ItemsUpTo(7), {TensAndUnits(y, 9, 1), {z, 5, 2, 1}}),
          ElseIf(Items(8, 9), {TensAndUnits(y, 81, 10), {z, 3, 7, 1}}),
          ElseIf(ItemTier(12, 25, 5, 1), {{z, 5, 2, 1}}),
          ElseIf(ItemTier(15, 25, 5, 2), {TensAndUnits(y, 81, 10)}), ElseIf(ItemTier(18, 25, 5, 3), {}),
          ElseIf(ItemTier(21, 25, 5, 4), {{y, 999, 1, 1}, {z, 8, 2, 1}}), Else({{y, 999, 1, 1}})}},
        {{"QDEC15", "QARI28"},
         {If(ItemsMod(5, {1}), {TensAndUnits(y, 31, 60), TensAndUnits(z, 21, 20)}),
          Else({{y, 351, 150, 1}, TensAndUnits(z, 41, 10), {u, 22, 1, 1}, {v, 10, 1, 1}})}},
        {{"QDEC20", "QARI29"},
         {Do({{z, 8, 2, 1}, Fix(u, 1)}), If(ItemsUpTo(4), {{y, 8, 2, 1}}),
          ElseIf(ItemTier(8, 15, 3, 1), {{y, 89, 11, 1}}), ElseIf(ItemTier(12, 15, 3, 2), {{y, 180, 101, 1}}),
          Else({{y, 89, 11, 10}, Fix(u, 2)})}},
        {{"QDEC21", "QARI30"},
         {Do({{z, 4, 0, 1}, Fix(u, 4), Fix(w, 3)}),
          If(ItemsMod(5, {1}), {TensAndUnits(y, 990, 10), {z, 2, 0, 1}, Fix(u, 2), Fix(w, 1)}),
          ElseIf(ItemsMod(5, {2}), {TensAndUnits(y, 99000, 1000)}), Else({TensAndUnits(y, 89001, 10000)})}},
        {{"QDEC22", "QARI31"},
         {Do({{u, 4, 1, 1}}), If(ItemsMod(5, {1}), {Fix(y, 3), {z, 2, 1, 1}}),
          If(ItemsMod(5, {2}), {Fix(y, 6), Call([] { K().z = DrawUF::Power(5, GNum(2, 0, 1)); })}),
          If(ItemsMod(5, {3}), {Fix(y, 7), {z, 6, 1, 1}}), If(ItemsMod(5, {4}), {Fix(y, 9), {z, 8, 10, 1}}),
          If(ItemsMod(5, {0}), {Fix(y, 11), {z, 10, 1, 1}})}},
        {{"QPOL1", "QGEO39"}, {{Into::y, 6, 1, 1}}},
        {{"QPOL2", "QPOL8", "QGEO40", "QGEO43"}, TriangleAngles},
        {{"QPOL4", "QGEO41"}, IsoscelesWithFactor},
        {{"QPOL5", "QGEO42"}, FactorOfSixty},
        {{"QPOL11", "QGEO44"}, KiteAndRhombus},
        {{"QPER25", "QPER26", "QPER27", "QPER28", "QAOP24", "QAOP25"},
         {If(ItemTier(5, 10, 2, 1), {Fix(r, 1)}), Else({Fix(r, 2)}),
          Do({{z, 3, 1, 1}, {u, 3, 1, 1}, {v, 3, 1, 1}}),
          If(ItemTier(5, 10, 2, 1), {{y, 55, 5, 1}, Fix(t, 0)}),
          Else({{y, 70, 10, 10}, {y, 9, Of(y, 1), 1}, Fix(t, 1)})}},
        {{"QPER29"},
         {Do({{y, 41, 50, 1}, {z, 9, 2, 1}, Fix(t, 0)}),
          If(ItemsMod(8, {0}), {{y, 20, 40, 1}, {z, 21, 100, 1}}), If(ItemsMod(8, {1}), {{z, 5, 1, 1}}),
          If(ItemsMod(8, {3}), {{y, 40, 50, 100}, Fix(z, 0)}), If(ItemsMod(8, {4}), {{y, 11, 30, 1}}),
          If(ItemsMod(8, {5}), {{y, 6, 25, 1}, {z, 50, 11, 100000}}),
          If(ItemsMod(8, {6}), {{y, 11, 50, 1}, {z, 21, 120, 1}}),
          If(ItemsMod(8, {7}), {{y, 5, 10, 10}, {y, 9, Of(y, 1), 1}, {z, 5, 11, 1}, Fix(t, 1)})}},
    };
    return table;
}

bool DrawSpecialCode() {
    // Codes with a row here, such as QTDL51 or QTDL53, have none in their topic table, so removing
    // a row here means adding one there.
    return SpecialCodeTable().Run();
}

} // namespace AlgebraCompKestal
