#pragma once
// The shared pieces of the acceptance rules: tests that several topics' rules make, and
// the data some of them read. Every rule table includes this header.
#include "RuleTable.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <cmath>

namespace VariableRules {

// "QSAR8", "QPER58": on the first five items a table side length belongs to one item,
// so that each of these items draws its own kind of figure; a length in no row may
// come at any item.
struct SideForItem {
    int item;
    std::initializer_list<int> lengths;
};

const SideForItem kSideForItem[] = {
    {1, {5, 10, 13}},
    {2, {17, 20, 26}},
    {3, {29, 34, 40, 45, 52}},
    {4, {53, 58, 65, 68, 73}},
    {5, {80, 85, 89, 90, 97, 106, 117}},
};

inline bool SideBelongsToAnotherItem(long long length, int item) {
    for (const SideForItem& row : kSideForItem)
        for (int each : row.lengths)
            if (each == length) return row.item != item;
    return false;
}

inline bool YEqualsZ(RuleDraw& d) {
    return d.y == d.z;
}

inline bool LettersSame(RuleDraw& d) {
    return Same(d.K.RL1, d.K.RL2);
}

inline bool SizesEqual(RuleDraw& d) {
    return AbsI(d.y) == AbsI(d.z);
}

// One bracket: a term whose size equals the number outside would cancel.
inline bool SizeOfZIsY(RuleDraw& d) {
    return AbsI(d.z) == d.y;
}

inline bool YUVWTDistinct(RuleDraw& d) {
    return AnyTwoEqual({d.y, d.u, d.v, d.w, d.t});
}

// The fraction z of 100 is whole only when z divides 100.
inline bool ZDoesNotDivide100(RuleDraw& d) {
    return Hcf(d.z, 100) != d.z;
}

inline bool ThreeLettersNotDistinct(RuleDraw& d) {
    return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3});
}

inline bool UIsOne(RuleDraw& d) {
    return d.u == 1;
}

// Sides y, z and u - y - z of a triangle of perimeter u: each side must be shorter
// than the other two together.
inline bool NotATriangle(RuleDraw& d) {
    return d.y + d.z <= d.u - d.y - d.z || d.u - d.z <= d.z || d.u - d.y <= d.y;
}

// Like terms y, z (and u) whose coefficients add to 0 leave nothing to write.
inline bool LikeTermsVanish(RuleDraw& d) {
    const int phase = d.i % 4;
    if (phase == 1 || phase == 3) return d.y + d.z + d.u == 0;
    return d.y + d.z == 0;
}

// A length ratio of more than 3 to 1 draws a figure too thin to label.
inline bool RatioAbove3(RuleDraw& d) {
    return Quot(d.y, d.z) > 3 || Quot(d.z, d.y) > 3;
}

// A highest common factor of numbers that are all 0 has no meaning: such a draw is
// rejected before the factor is asked for.
inline bool CommonFactor(long long a, long long b) {
    return (a == 0 && b == 0) || Hcf(a, b) > 1;
}

inline bool CommonFactor3(long long a, long long b, long long c) {
    return (a == 0 && b == 0 && c == 0) || Hcf3(a, b, c) > 1;
}

inline bool IsYear7(RuleDraw& d) {
    return Same(d.K.Version, QStringLiteral("year7"));
}

// Points on a number line: two values closer than 2 would share a label.
inline bool TooClose(RuleDraw& d) {
    const long long values[] = {d.y, d.z, d.u, d.v};
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (AbsI(values[a] - values[b]) < 2) return true;
    return false;
}

inline bool FourDistinctWithoutOne(RuleDraw& d) {
    // The smallest of y, z and the smaller of u and v may not be 1.
    return AnyTwoEqual({d.y, d.z, d.u, d.v}) ||
           std::min({double(d.y), double(d.z), double(std::min(d.u, d.v))}) == 1;
}

inline bool FiveDistinct(RuleDraw& d) {
    return AnyTwoEqual({d.y, d.z, d.u, d.v, d.w});
}

// n is odd, tested as |n / 2| differing from Floor(|n / 2|).
inline bool OddHalf(long long n) {
    const double half = fw::Abs(Quot(n, 2));
    return half != std::floor(half);
}

// The two mixed numbers u y/z and t v/w as improper fractions A/z and B/w.
struct MixedPair {
    long long A, B;
};

inline MixedPair Improper(const RuleDraw& d) {
    return {d.u * d.z + d.y, d.t * d.w + d.v};
}

// A whole denominator of 0 or 1 makes no fraction to work with.
inline bool BadDenominators(const RuleDraw& d) {
    return d.z == 1 || d.w == 1 || d.z == 0 || d.w == 0;
}

// The digits of a number are stored for its question generator in
// StatsArray(1 .. count, 1, iLoop); false when the array does not reach those cells.
inline bool DigitCellsExist(const AlgebraCompKestal::Properties& K, int count) {
    return K.StatsArray.Ubound(1) >= count && K.StatsArray.Ubound(2) >= 1 && K.iLoop >= 0 &&
           K.StatsArray.Ubound(3) >= K.iLoop;
}

// "QDEC1": the asked digit (position t of y z u v w) must not be 0 and must stand in no
// other position, so that naming its place has one answer.
inline bool AskedDecimalDigitAmbiguous(RuleDraw& d) {
    auto& K = d.K;
    if (!DigitCellsExist(K, 5)) return true;
    const int digits[] = {K.y, K.z, K.u, K.v, K.w};
    for (int k = 1; k <= 5; ++k)
        K.StatsArray(k, 1, K.iLoop) = digits[k - 1];
    // A position outside the five digits asks about no digit at all.
    if (d.t < 1 || d.t > 5) return true;
    const int asked = int(d.t);
    K.AP2 = fw::CStr(K.StatsArray(asked, 1, K.iLoop));
    bool reject = K.StatsArray(asked, 1, K.iLoop) == 0;
    // s is the loop counter: 6 after a full pass, else the first equal position.
    for (K.s = 1; K.s <= 5; ++K.s) {
        if (K.s != asked && Same(K.AP2, fw::CStr(K.StatsArray(K.s, 1, K.iLoop)))) {
            reject = true;
            break;
        }
    }
    return reject;
}

inline bool Before(const QString& a, const QString& b) {
    return fw::TextCompare(a, b) < 0;
}

// "QWHO2": the digits y z u v w t r of a seven-digit number, s the asked position. The
// asked digit must not be 0 and must not stand at another shown position, so that
// its place value has one answer. The number shows from position f on: 3, 2 or 1 as
// the item number runs through its cycle of three lengths.
inline bool AskedPlaceDigitAmbiguous(RuleDraw& d) {
    auto& K = d.K;
    if (K.StatsArray.Ubound(1) < 7 || K.StatsArray.Ubound(2) < 1 || K.iLoop < 0 ||
        K.StatsArray.Ubound(3) < K.iLoop)
        return true;
    const int digits[] = {K.y, K.z, K.u, K.v, K.w, K.t, K.r};
    for (int k = 1; k <= 7; ++k)
        K.StatsArray(k, 1, K.iLoop) = digits[k - 1];
    // A position outside the seven digits asks about no digit at all.
    if (d.s < 1 || d.s > 7) return true;
    const int asked = int(d.s);
    K.AP2 = fw::CStr(K.StatsArray(asked, 1, K.iLoop));
    bool reject = K.StatsArray(asked, 1, K.iLoop) == 0;
    const int phase = d.i % 3;
    const int firstShown = phase == 1 ? 3 : phase == 2 ? 2 : 1;
    for (int k = firstShown; k <= 7; ++k) {
        if (k != asked && Same(fw::CStr(K.StatsArray(k, 1, K.iLoop)), K.AP2)) return true;
        EventLoopTurn();
    }
    return reject;
}

} // namespace VariableRules
