// The drawing primitives, the letters and the shared perimeter and area sub-draws.
#include "AlgebraCompKestal.h"
#include "DrawNumbers.h"
#include "DrawServices.h"
#include "RandomVariables.h"
#include "UF_words_table.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <cmath>

namespace AlgebraCompKestal {

// The count n says how many values are possible, not the largest one: GNum makes (Floor(n * r) +
// lo) * mult, so SetY(16, 12, 1) gives 12 to 27. The other setters follow the same rule.
void SetY(int n, int lo, int mult) {
    P().y = DrawUF::GNum(n, lo, mult);
}
void SetZ(int n, int lo, int mult) {
    P().z = DrawUF::GNum(n, lo, mult);
}
void SetU(int n, int lo, int mult) {
    P().u = DrawUF::GNum(n, lo, mult);
}
void SetV(int n, int lo, int mult) {
    P().v = DrawUF::GNum(n, lo, mult);
}
void SetW(int n, int lo, int mult) {
    P().w = DrawUF::GNum(n, lo, mult);
}
void SetT(int n, int lo, int mult) {
    P().t = DrawUF::GNum(n, lo, mult);
}
void SetS(int n, int lo, int mult) {
    P().s = DrawUF::GNum(n, lo, mult);
}
void SetR(int n, int lo, int mult) {
    P().r = DrawUF::GNum(n, lo, mult);
}

void RandomSign() {
    // The framework held the number as a Single before comparing it with one half.
    const float r = float(DrawUF::Next());
    // Exactly one half counts as positive, including a double just below it that the narrowing to
    // float rounds up.
    P().RSign = r >= 0.5f ? 1 : -1;
}

// Uses two random numbers, the sign first, and leaves the new sign in RSign for whatever reads it
// next. With lo at 1 or more the result cannot be zero: RandSign(9, 1) gives -9 to -1 or 1 to 9.
int RandSign(int n, int lo) {
    RandomSign();
    return P().RSign * DrawUF::GNum(n, lo, 1);
}

// Items 1 to 5, 6 to 8 and 9 upwards give s = 1, 2 and 3 for year7. A Version that matches neither
// name leaves s as it was.
void SetAreaQues() {
    auto& K = P();
    if (fw::TextEquals(K.Version, QStringLiteral("year7")))
        K.s = K.i <= 5 ? 1 : (K.i <= 8 ? 2 : 3);
    else if (fw::TextEquals(K.Version, QStringLiteral("year8")))
        K.s = K.i <= 3 ? 2 : 3;
}

void RepUniqueRanVar1() {
    auto& K = P();
    K.y = RandSign(19, 2);
    RandomVariableGenerator(0);
    K.RL1 = K.RL;
    K.z = 0;
}

namespace {
// "x" stands where the alphabet has f and l, and again in its own place.
const char* const kLetters25[] = {"a", "b", "c", "d", "e", "x", "g", "h", "i", "j", "k", "x", "m",
                                  "n", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
// Drawn pairs that read as units (cm, km, hr): refused in the order drawn.
const char* const kRefusedPairs[][2] = {{"c", "m"}, {"k", "m"}, {"h", "r"}};
} // namespace

// Zero asks for a random letter; other values are clamped to 1..25. As "x" stands at positions 6,
// 12 and 23, a random draw gives it 3 times in 25.
void RandomVariableGenerator(int n) {
    if (n == 0) n = DrawUF::GNum(25, 1, 1);
    P().RL = QString::fromLatin1(kLetters25[qBound(1, n, 25) - 1]);
}

// Returns the letter and leaves RL alone, unlike RandomVariableGenerator, so a caller can fill
// several letters in turn.
QString RanVarGen(int n) {
    if (n == 0) n = DrawUF::GNum(23, 1, 1);
    return QString::fromLatin1(UF::WordTables::kPronumerals[qBound(1, n, 23) - 1]);
}

// Both letters are drawn again when a pair is refused. After kInnerLoopLimit passes the last pair
// stands, so the loop ends in any case.
void TwoRLS() {
    auto& K = P();
    for (int pass = 0; pass < kInnerLoopLimit; ++pass) {
        K.RL1 = RanVarGen(0);
        K.RL2 = RanVarGen(0);
        YieldTurn();
        bool refused = false;
        for (const auto& pair : kRefusedPairs)
            if (fw::TextEquals(K.RL1, QLatin1String(pair[0])) &&
                fw::TextEquals(K.RL2, QLatin1String(pair[1])))
                refused = true;
        if (!refused) break;
    }
    OrderLetters(K.RL1, K.RL2);
}

void OrderLetters(QString& a, QString& b) {
    if (fw::TextCompare(b, a) < 0) std::swap(a, b);
}

void VarPer1() {
    P().y = 1;
    SetU(7, 1, 1);
    SetZ(101, 20, 1);
}

// z must come before u, whose lower bound is read from it: z = 30 gives u from 50 to 130.
void VarPer2() {
    auto& K = P();
    K.y = 1;
    SetV(7, 1, 1);
    SetZ(40, 20, 1);
    SetU(81, K.z + 20, 1);
}

// z and u both hang on y, so y is drawn first. With y = 15, z is 7 to 9 and u is 40 plus or minus
// 1 to 3.
void VarPer3() {
    auto& K = P();
    SetY(16, 12, 1);
    K.z = fw::ToInteger(std::floor(K.y / 2.0) + std::floor(3.0 * DrawUF::Next()));
    K.u = 2 * K.y + RandSign(3, 1) + 10;
    SetV(4, 1, 1);
}

// The offset of 1 to 6 either way keeps z from being a multiple of seven: 21 becomes 15 to 20 or
// 22 to 27.
void VarPer10() {
    auto& K = P();
    K.y = 1;
    SetU(4, 1, 1);
    const int multipleOfSeven = DrawUF::GNum(7, 3, 7);
    K.z = multipleOfSeven + RandSign(6, 1);
}

// z runs from 12 to y - 1 and so stays below y: y = 21 leaves a count of 9, giving 12 to 20.
void VarAOP7() {
    auto& K = P();
    SetY(12, 21, 1);
    SetZ(K.y - 12, 12, 1);
    SetU(5, 1, 1);
}

void VarAOP8() {
    P().y = 1;
    SetU(4, 1, 1);
    SetZ(7, 3, 7);
}

} // namespace AlgebraCompKestal
