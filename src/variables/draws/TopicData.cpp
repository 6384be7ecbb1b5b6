// Topic procedures of statistics data sets and probability.
#include "DrawHelpers.h"

namespace AlgebraCompKestal {

using namespace DrawRules;

namespace {

// Scores 1 .. count into StatsArray(q, 1, iLoop) (and column 2 unless told not to),
// their sum returned. The count is capped at the array's first bound, so a count kept
// from an earlier question can never write outside the array.
template <class Score> int DataSet(int count, Score score, bool copyToColumnTwo = true) {
    auto& k = K();
    // The cap below reads the array's bound, so this request for the array has to come before it.
    EnsureStatsArray(0, 2);
    // The local called row is the third index, the question's place in the set; the first index is
    // the score number q.
    const int row = k.iLoop;
    // With a bound of 10 and a count of 13, scores 11 .. 13 are neither stored nor summed. A count
    // of zero or less skips the loop and gives the sum 0.
    const int last = std::min(count, k.StatsArray.Ubound(1));
    int sum = 0;
    // The counter has to be the shared k.q, because a score callback may read it: the copying one
    // in Sta1 looks up score q of the previous question. After the loop q is last + 1.
    for (k.q = 1; k.q <= last; ++k.q) {
        const int value = score();
        k.StatsArray(k.q, 1, row) = value;
        if (copyToColumnTwo) k.StatsArray(k.q, 2, row) = value;
        sum += value;
        YieldTurn();
    }
    return sum;
}

// QSTA1: three items share one data set, drawn by the first of the three (i mod 3 = 1)
// and copied by the next two. A later item copies only when the question before it in
// the set is a QSTA1 question; otherwise (the group's first item was not in the set)
// it draws the group's data set itself, with the score rule of the group's first item.
void Sta1() {
    auto& k = K();
    // Items 4, 5 and 6 all give 4, so a member that has to draw for itself still finds its group's
    // score rule.
    const int groupFirst = k.i - (ItemMod(3) == 1 ? 0 : (ItemMod(3) == 2 ? 1 : 2));
    // The order of the tests matters: iLoop > 1 must hold before iLoop - 1 is used as an index.
    // The y tests are needed because y is still the count left by the question before, and it is
    // about to be used as a count again.
    const bool canCopy = ItemMod(3) != 1 && k.iLoop > 1 &&
                         fw::TextEquals(k.QuesAry(k.iLoop - 1, 1), QStringLiteral("QSTA1")) && k.y >= 1 &&
                         k.y <= k.StatsArray.Ubound(1);
    k.z = 0;
    if (canCopy) {
        const int previous = k.iLoop - 1;
        // y is deliberately not redrawn here, since it already holds the length of the data set
        // being copied. Both columns of the new question receive column 1 of the previous one.
        k.z = DataSet(k.y, [&] { return k.StatsArray(k.q, 1, previous); });
    } else {
        SetY(8, 6, 1);
        // groupFirst has remainder 1 by 3, so place is 1, 4, 7, 10 or 13, and place 1 keeps the
        // starting 18 and 3. Item 15 has groupFirst 13 and draws scores 20 .. 39; item 16 starts a
        // new round with 3 .. 20. Adding 15 before the second remainder keeps place from being
        // negative.
        const int place = ((groupFirst % 15) + 15) % 15;
        int n = 18, lo = 3;
        switch (place) {
        case 4:
            n = 18, lo = 8;
            break;
        case 7:
            n = 13, lo = 3;
            break;
        case 10:
            n = 20, lo = 30;
            break;
        case 13:
            n = 20, lo = 20;
            break;
        default:
            break;
        }
        k.z = DataSet(k.y, [&] { return GNum(n, lo, 1); });
    }
    k.u = ItemMod(3);
}

// Precondition: y already holds the number of scores. The scores run from lo to lo + n - 1 and
// their sum goes to z, replacing what z held.
void ScoresFrom(int n, int lo) {
    K().z = DataSet(K().y, [&] { return GNum(n, lo, 1); });
}

// The pairs are passed in the order remainder 1, 2, 0. With 9, 2, 8, 11, 7, 46, item 1 draws
// scores 2 .. 10, item 2 draws 11 .. 18 and item 3 draws 46 .. 52.
void ScoresByThirds(int n1, int lo1, int n2, int lo2, int n0, int lo0) {
    switch (ItemMod(3)) {
    case 1:
        ScoresFrom(n1, lo1);
        break;
    case 2:
        ScoresFrom(n2, lo2);
        break;
    default:
        ScoresFrom(n0, lo0);
        break;
    }
}

void Sta3() {
    auto& k = K();
    k.z = 0;
    SetY(16, 10, 1);
    // u becomes 40, 50 or 60 and is the lowest score: u = 50 gives scores 50 .. 89. It stays in k
    // for the question.
    SetU(3, 4, 10);
    ScoresFrom(40, k.u);
}

void Sta6() {
    auto& k = K();
    k.z = 0;
    SetY(8, 9, 1);
    SetU(3, 4, 10);
    ScoresFrom(40, k.u);
    // u has a second role after the scores are drawn: 1 for odd items, 2 for even ones. Moving
    // this line above ScoresFrom would make 1 or 2 the lowest score.
    k.u = NoModZero(2);
}

// A chain in which each draw starts from the one before, so y < z < u < v < w and the order of the
// lines can't change. For example y = 5 allows z = 25 .. 34, z = 30 allows u = 40 .. 49, and u =
// 45 allows v = 55 .. 64. The largest possible w is 115.
void Sta7() {
    auto& k = K();
    SetY(20, 0, 1);
    SetZ(10, k.y + 20, 1);
    SetU(10, k.z + 10, 1);
    SetV(10, k.u + 10, 1);
    SetW(10, k.v + 20, 1);
    // Items 1 .. 7 take the values 1 .. 7 in turn, so each one occurs; later items draw among
    // them.
    if (Item() <= 7)
        k.t = NoModZero(7);
    else
        SetT(7, 1, 1);
}

void Sta11() {
    auto& k = K();
    SetW(5, 1, 1);
    static const int kYV[5][2] = {{1, 1}, {-1, 1}, {0, 2}, {1, 0}, {-1, 0}};
    // w selects a row, and y and v are that row's two entries: w = 3 gives y = 0 and v = 2. The
    // bound keeps the index within 0 .. 4.
    k.y = kYV[qBound(1, k.w, 5) - 1][0];
    k.v = kYV[qBound(1, k.w, 5) - 1][1];
    SetZ(3, 9, 1);
    SetU(5, 1, 1);
    if (IsCode("QSTA12")) {
        if (k.w == 3) {
            SetU(16, 5, 1);
            SetU(5, 16, 1);
        } else {
            SetU(16, 5, 1);
            // Rows 1 and 2 change v from 1 to 10; rows 4 and 5 have v = 0, which the factor leaves
            // at 0.
            k.v = k.v * 10;
        }
    }
}

void Sta13() {
    auto& k = K();
    // w runs over 1 .. 5 for QSTA13 and 3 .. 7 for QSTA19, so the two codes share the cases 3, 4
    // and 5.
    k.w = NoModZero(5) + (IsCode("QSTA19") ? 2 : 0);
    k.y = 0;
    // These starting values give scores 0 .. 30 and serve w = 1 and w = 7. As examples of the
    // others, w = 3 gives 11 .. 25 and w = 6 gives 41 .. 70.
    int n = 31, lo = 0;
    switch (k.w) {
    case 2:
    case 4:
        n = 30, lo = 31;
        break;
    case 3:
        n = 15, lo = 11;
        break;
    case 5:
        n = 21, lo = 10;
        break;
    case 6:
        n = 30, lo = 41;
        break;
    default:
        break; // 1 and 7
    }
    // Unlike the other data sets, the sum goes to y rather than z, and column 2 keeps its
    // contents.
    k.y = DataSet(
        10, [&] { return GNum(n, lo, 1); }, false);
}

// Three independent draws from one range, so equal values can occur. With 30, 10, 5000 each is a
// multiple of 5000 from 50000 to 195000.
void ThreeSame(int n, int lo, int mult) {
    SetY(n, lo, mult);
    SetZ(n, lo, mult);
    SetU(n, lo, mult);
}

void Sta17() {
    switch (ItemMod(5)) {
    case 1:
        ThreeSame(30, 10, 5000);
        break;
    case 2:
        ThreeSame(30, 20, 2000);
        break;
    case 3:
        ThreeSame(24, 10, 3000);
        break;
    case 4:
        ThreeSame(15, 10, 4000);
        break;
    default:
        ThreeSame(12, 5, 6000);
        break;
    }
}

void Sta18() {
    auto& k = K();
    switch (ItemMod(5)) {
    case 1:
        // The fields of k outlive a question, so a branch that draws no v or w clears them;
        // otherwise the numbers of an earlier question would remain.
        k.v = 0;
        k.w = 0;
        SetY(13, 8, 10);
        SetZ(22, 9, 10);
        SetU(5, 3, 20);
        break;
    case 2:
    case 4:
        SetY(11, 30, 10);
        SetZ(11, 30, 10);
        SetU(6, 6, 10);
        SetV(6, 5, 10);
        SetW(4, 1, 10);
        break;
    case 3:
        k.v = 0;
        k.w = 0;
        SetY(40, 20, 10);
        SetZ(10, 10, 10);
        SetU(40, 20, 10);
        break;
    default:
        k.w = 0;
        SetY(21, 20, 1);
        SetZ(21, 20, 1);
        SetU(15, 10, 1);
        SetV(15, 10, 1);
        break;
    }
}

// --- Probability --------------------------------------------------------------------

// Four rows of three counts with their totals in StatsArray(row, column, iLoop).
void TwoWayTable() {
    auto& k = K();
    // Rows 1 .. 4 hold the counts, column 4 the row totals and row 5 the column totals. The
    // procedure overwrites y, v, w, t, r and s but leaves z and u, which the table entry draws
    // before calling it.
    EnsureStatsArray(5, 4);
    const int q = k.iLoop;
    const bool third = IsCode("QPRO3");
    if (third) {
        SetY(5, 1, 500);
        SetV(11, 35, 1);
        SetW(11, 35, 1);
        SetT(6, 5, 1);
    } else {
        SetY(5, 1, 1000);
        SetV(10, 25, 1);
        SetW(10, 15, 1);
        SetT(10, 5, 1);
    }
    // The fourth percentage completes 100. For QPRO3 it lies in 0 .. 25, as v + w + t is at most
    // 45 + 45 + 10; otherwise it lies in 28 .. 55.
    const int fourth = 100 - k.v - k.w - k.t;
    const auto share = [&](int percent) { return fw::ToInteger(double(percent) * k.y / 100.0); };
    // The completing share is the last row for QPRO3 and the first row otherwise. With y = 2000, v
    // = 30, w = 20 and t = 10 the latter gives 800, 600, 400, 200. The totals must be worked out
    // here, because the loop below reuses v, w and t.
    const int totals[4] = {third ? share(k.v) : share(fourth), third ? share(k.w) : share(k.v),
                           third ? share(k.t) : share(k.w), third ? share(fourth) : share(k.t)};
    for (int row = 1; row <= 4; ++row)
        k.StatsArray(row, 4, q) = totals[row - 1];
    for (k.r = 1; k.r <= 4; ++k.r) {
        if (third) {
            SetV(11, 20, 1);
            SetW(11, 35, 1);
        } else {
            SetV(10, 5, 1);
            SetW(10, 25, 1);
        }
        k.t = 100 - k.v - k.w;
        const int total = k.StatsArray(k.r, 4, q);
        // Each count is rounded by itself, so a row can miss its planned total: 185 split by 21,
        // 36 and 43 percent gives 39 + 67 + 80 = 186.
        k.StatsArray(k.r, 1, q) = RoundWhole(double(total * k.v) / 100.0);
        k.StatsArray(k.r, 2, q) = RoundWhole(double(total * k.w) / 100.0);
        k.StatsArray(k.r, 3, q) = RoundWhole(double(total * k.t) / 100.0);
        YieldTurn();
    }
    // Column 4 is therefore rebuilt from the rounded counts. This must precede the next loop,
    // which sums column 4 as well to get the grand total in row 5.
    for (k.r = 1; k.r <= 4; ++k.r) {
        k.StatsArray(k.r, 4, q) = 0;
        for (k.s = 1; k.s <= 3; ++k.s) {
            k.StatsArray(k.r, 4, q) += k.StatsArray(k.r, k.s, q);
            YieldTurn();
        }
        YieldTurn();
    }
    for (k.s = 1; k.s <= 4; ++k.s) {
        k.StatsArray(5, k.s, q) = 0;
        for (k.r = 1; k.r <= 4; ++k.r) {
            k.StatsArray(5, k.s, q) += k.StatsArray(k.r, k.s, q);
            YieldTurn();
        }
        YieldTurn();
    }
    k.y = 1;
    // v ends as the grand total, no longer a percentage.
    k.v = k.StatsArray(5, 4, q);
}

void Pro16() {
    auto& k = K();
    switch (ItemMod(5)) {
    case 1:
    case 3:
        SetY(11, 2, 1);
        k.z = 1;
        break;
    case 2:
        SetY(9, 1, 10);
        k.z = 1;
        break;
    case 4:
    case 0:
        SetY(5, 2, 1);
        SetZ(ItemMod(5) == 4 ? 5 : 3, ItemMod(5) == 4 ? 2 : 1, 1);
        // u is the divisor taken out of both numbers: if it is 2, then 6 and 4 become 3 and 2. It
        // has to be found before either one is changed.
        k.u = DrawUF::SimplifyYZ(k.y, k.z);
        k.y = k.y / k.u;
        k.z = k.z / k.u;
        if (ItemMod(5) == 0) SetV(9, 2, 1);
        break;
    }
}

void Pro18() {
    auto& k = K();
    // Several branches set only some of these three, so all are cleared first. A v of 1 or 2 then
    // marks remainders 3 and 6 or 7, while remainders 10 and 11 draw v from 5 .. 14.
    k.z = 0;
    k.u = 0;
    k.v = 0;
    switch (ItemMod(14)) {
    case 1:
    case 2:
        SetY(13, 8, 1);
        SetZ(13, 8, 1);
        break;
    case 3:
        SetY(8, 1, 5);
        k.v = 1;
        break;
    case 4:
    case 5:
        ThreeSame(11, 10, 1);
        break;
    case 6:
    case 7:
        SetY(20, 41, 1);
        k.v = 2;
        break;
    case 8:
    case 9:
        ThreeSame(7, 2, 1);
        break;
    case 10:
    case 11:
        ThreeSame(10, 5, 1);
        SetV(10, 5, 1);
        break;
    default:
        ThreeSame(10, 5, 1);
        break;
    }
}

} // namespace

// The table is a function-local static, built on the first call and shared afterwards. In entries
// that call ScoresFrom or ScoresByThirds, y stands first because it is the number of scores.
const DrawTable& TableQSTA() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QSTA1"}, Sta1},
        {{"QSTA3", "QSTA4", "QSTA5"}, Sta3},
        {{"QSTA6"}, Sta6},
        {{"QSTA7"}, Sta7},
        {{"QSTA8"}, {{y, 8, 3, 1}, Fix(z, 0), Call([] { ScoresFrom(18, 3); })}},
        {{"QSTA9"}, {{y, 11, 15, 1}, Fix(z, 0), Call([] { ScoresByThirds(9, 2, 8, 11, 7, 46); })}},
        {{"QSTA10", "QSTA15"},
         {{y, 11, 15, 1}, Fix(z, 0), Call([] { ScoresByThirds(40, 40, 40, 50, 40, 60); })}},
        {{"QSTA11", "QSTA12"}, Sta11},
        {{"QSTA13", "QSTA19"}, Sta13},
        {{"QSTA14", "QSTA16"}, {{y, 11, 15, 1}, Fix(z, 0), Call([] { ScoresByThirds(8, 3, 8, 11, 7, 36); })}},
        {{"QSTA17"}, Sta17},
        {{"QSTA18"}, Sta18},
    };
    return table;
}
void VarQSTA() {
    TableQSTA().Run();
}

const DrawTable& TableQPRO() {
    using namespace DrawValues;
    static const DrawTable table{
        {{"QPRO1", "QPRO2"},
         {{Into::y, 5, 1, 1},
          {Into::z, 11, 20, 1},
          {Into::u, 6, 20, 1},
          {Into::v, 6, 15, 1},
          {Into::w, 6, 5, 1}}},
        {{"QPRO3", "QPRO4"}, {{z, 5, 1, 1}, {u, 4, 1, 1}, Call(TwoWayTable)}},
        {{"QPRO5"}, {{Into::y, 5, 1, 1}}},
        {{"QPRO6"}, {{Into::y, 16, 1, 1}}},
        {{"QPRO7"}, {{Into::y, 7, 1, 1}}},
        {{"QPRO8"}, {{Into::y, 9, 1, 1}}},
        {{"QPRO9"}, {{Into::y, 5, 6, 1}}},
        {{"QPRO10"},
         [] {
             if (ItemIsVersion("year8") || ItemIsVersion("year9")) {
                 SetY(4, 3, 1);
                 // y is drawn from 3 .. 6 and 6 is replaced, so the possible values are 3, 4, 5
                 // and 8.
                 if (K().y == 6) K().y = 8;
             } else if (ItemIsVersion("year10")) {
                 if (Item() <= 8)
                     SetY(8, 2, 1);
                 else
                     SetY(12, 1, 1);
             }
         }},
        {{"QPRO12"}, {{y, 60, 1, 1}, {z, Times(-1, y, 100), 1, 1}}},
        {{"QPRO13"},
         [] {
             SetY(60, 1, 1);
             // y is at most 60, so z has at least 40 possible values and y + z never exceeds 100.
             // u is then no larger than the smaller of the two: y = 60 and z = 25 allow u = 1 ..
             // 25.
             SetZ(100 - K().y, 1, 1);
             SetU(std::min(K().y, K().z), 1, 1);
         }},
        {{"QPRO14"},
         [] {
             SetZ(7, 1, 1);
             SetU(7, 1, 1);
             K().y = PowerPair(K().z, K().u);
         }},
        {{"QPRO15"}, {{Into::y, 11, 2, 1}}},
        {{"QPRO16"}, Pro16},
        {{"QPRO17"}, {{Into::y, 10, 1, 1}}},
        {{"QPRO18"}, Pro18},
    };
    return table;
}
void VarQPRO() {
    TableQPRO().Run();
}

} // namespace AlgebraCompKestal
