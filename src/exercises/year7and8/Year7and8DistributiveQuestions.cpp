// The questions of pronumerals, like terms and the distributive law. Each generator leaves
// in x the simplified answer as the text of the correct choice (QTDL27: the coefficient as
// a number) and in AP1 to AP8 the pieces its builder and its answer read.
#include "Year7and8Distributive.h"

#include "CoreContract.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_words.h"
#include "fw_numbers.h"
#include "fw_strings.h"

using UF::FE;
using UF::RSS;
using UF::RSS2;

namespace DistributiveItems {

// Items 1 to 5 put the number first and 6 to 10 the letter; above 10 odd items put the number
// first, so 11 does and 12 does not.
bool NumberFirst(int i) {
    return i <= 5 || (i > 10 && i % 2 == 1);
}

// Items 1 to 10 add and 11 to 20 subtract; from 21 on, odd items add and even items subtract.
bool ReviewAddition(int i) {
    return i <= 10 || (i > 20 && i % 2 == 1);
}

// Items 1 to 10 give a whole coefficient and 11 to 20 a fraction; from 21 on, odd items are whole
// and even ones fractions.
bool WholeQuotient(int i) {
    return i <= 10 || (i > 20 && i % 2 == 1);
}

// Works on the last digit, so 15 belongs to the first exercise, and 16 and 20 (remainder 0) to the
// second.
bool FirstOfPair(int i) {
    const int r = i % 10;
    return r >= 1 && r <= 5;
}

// Repeats every 20 items: 1 to 5, 6 to 11, 12 to 18, then 19 and 20.
Mixed MixedKind(int i) {
    const int r = i % 20;
    // Remainder 0 has to be caught before the r <= 5 test, or item 20 would count as a three-term
    // question.
    if (r == 19 || r == 0) return Mixed::TwoLetters35;
    if (r <= 5) return Mixed::Three32;
    if (r <= 11) return Mixed::Constant33;
    return Mixed::Constants34;
}

} // namespace DistributiveItems

namespace {

// Adds the closing full stop itself, so the expression is passed without one.
void AskSimplify(const QString& expression) {
    CoreContract::AskQuestion(QStringLiteral("!iSimplify !i") + expression + QStringLiteral("."));
}

} // namespace

namespace Year7and8Question {

// The answer is the first letter of the measurement's name, chosen by y. The choice builder
// repeats the y <= 5 test to give its wrong letters the same case, so the two limits must change
// together.
void QuestionTheDistributiveLaw24() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = UserFunc7and8::PronStr(K.y);
    // Keeps the name as drawn, because AP1 may be put in capitals below just to take its first
    // letter; it is restored at the end for the answer's sentence.
    K.AP2 = K.AP1;
    CoreContract::AskQuestionMarksBelow(
        QStringLiteral("!iState a suitable pronumeral to represent the measurement of the ") + K.AP1 +
        QStringLiteral(".!i"));
    // The first five measurements are named by capital letters.
    if (K.y <= 5) K.AP1 = fw::Uppercase(K.AP1);
    K.x = fw::Left(K.AP1, 1);
    K.AP1 = K.AP2;
}

// One generator for three codes: any code other than the two tested here gets the letter first.
// With y = 7 the question is 7 times a or a times 7, and x is 7a either way. AP8, the bare number,
// is also one of the wrong choices.
void QuestionTheDistributiveLaw25() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP8 = fw::CStr(K.y);
    const bool numberFirst = CoreContract::CodeIs("QTDL25") ||
                             (CoreContract::CodeIs("QTDL46") && DistributiveItems::NumberFirst(K.i));
    K.AP1 = numberFirst ? K.AP8 + QStringLiteral("#m") + K.RL1 : K.RL1 + QStringLiteral("#m") + K.AP8;
    CoreContract::AskQuestion(QStringLiteral("!iWrite !i") + K.AP1 + QStringLiteral("!i in simpler form.!i"));
    K.x = FE(K.y, K.RL1);
}

void QuestionTheDistributiveLaw27() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP8 = fw::CStr(K.y);
    CoreContract::AskQuestion(QStringLiteral("!iState the coefficient of !ix!i in ") + K.AP8 +
                              QStringLiteral("!ix."));
    // x takes the number itself here, not the text of a term.
    K.x = K.y;
}

// With y = 4 and z = 3 the question is 4 times 3a and x is 12a. The builder works from y and z
// again, so they must stay as drawn.
void QuestionTheDistributiveLaw28() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP8 = fw::CStr(K.y);
    K.AP1 = K.AP8 + QStringLiteral("#m") + FE(K.z, K.RL1);
    AskSimplify(K.AP1);
    K.x = FE(K.y * K.z, K.RL1);
}

void QuestionTheDistributiveLaw30() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = FE(K.y, K.RL1) + QStringLiteral(" + ") + FE(K.z, K.RL1);
    AskSimplify(K.AP1);
    K.x = FE(K.y + K.z, K.RL1);
}

// Built backwards from the result: y is the answer and z is added to the first term, then taken
// away. With y = 3 and z = 4: 7a - 4a = 3a.
void QuestionTheDistributiveLaw31() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = FE(K.y + K.z, K.RL1) + QStringLiteral(" - ") + FE(K.z, K.RL1);
    AskSimplify(K.AP1);
    K.x = FE(K.y, K.RL1);
}

// u is added to the first term and taken off in the last, so it cancels: with y = 3, z = 4, u = 2,
// 5a + 4a - 2a = 7a. The result is y + z, as for two terms added, which lets the review code use
// that exercise's choice builder.
void QuestionTheDistributiveLaw32() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = FE(K.y + K.u, K.RL1) + RSS2(K.z, K.RL1) + RSS2(-K.u, K.RL1);
    AskSimplify(K.AP1);
    K.x = FE(K.y + K.z, K.RL1);
}

// The roles of y and u change with the layout. In layouts 1 and 3, y and z are coefficients and u
// the constant; in 2 and 0, y is the constant and u cancels. With y = 3, z = 4, u = 2: 3a + 4a + 2
// and 3a + 2 + 4a give 7a + 2, while 3 + 6a - 2a and 6a + 3 - 2a give 4a + 3. The builder relies
// on the same split.
void QuestionTheDistributiveLaw33() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const QString& L = K.RL1;
    switch (K.i % 4) {
    case 1:
        K.AP1 = FE(K.y, L) + RSS2(K.z, L) + RSS(K.u, true);
        K.x = FE(K.y + K.z, L) + RSS(K.u, true);
        break;
    case 2:
        K.AP1 = fw::CStr(K.y) + RSS2(K.z + K.u, L) + RSS2(-K.u, L);
        K.x = FE(K.z, L) + RSS(K.y, true);
        break;
    case 3:
        K.AP1 = FE(K.y, L) + RSS(K.u, true) + RSS2(K.z, L);
        K.x = FE(K.y + K.z, L) + RSS(K.u, true);
        break;
    default:
        K.AP1 = FE(K.z + K.u, L) + RSS(K.y, true) + RSS2(-K.u, L);
        K.x = FE(K.z, L) + RSS(K.y, true);
        break;
    }
    AskSimplify(K.AP1);
}

// With y = 3, z = 4, u = 2, v = 5, layouts 1 and 2 add both pairs (3a + 2 + 4a + 5 = 7a + 7). In
// layout 3 z cancels: 7a + 2 - 4a + 5 = 3a + 7. In layout 0 z and v both cancel: 7 + 7a - 5 - 4a =
// 3a + 2. The builder derives its coefficient and constant from the same i % 4.
void QuestionTheDistributiveLaw34() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const QString& L = K.RL1;
    switch (K.i % 4) {
    case 1:
        K.AP1 = FE(K.y, L) + RSS(K.u, true) + RSS2(K.z, L) + RSS(K.v, true);
        K.x = FE(K.y + K.z, L) + RSS(K.u + K.v, false);
        break;
    case 2:
        K.AP1 = fw::CStr(K.u) + RSS2(K.y, L) + RSS(K.v, true) + RSS2(K.z, L);
        K.x = FE(K.y + K.z, L) + RSS(K.u + K.v, false);
        break;
    case 3:
        K.AP1 = FE(K.y + K.z, L) + RSS(K.u, true) + RSS2(-K.z, L) + RSS(K.v, true);
        K.x = FE(K.y, L) + RSS(K.u + K.v, true);
        break;
    default:
        K.AP1 = fw::CStr(K.u + K.v) + RSS2(K.y + K.z, L) + RSS(-K.v, true) + RSS2(-K.z, L);
        K.x = FE(K.y, L) + RSS(K.u, true);
        break;
    }
    AskSimplify(K.AP1);
}

// The whole expression goes in AP8, while AP1 holds just the collected first term. y and u belong
// to RL1, z and v to RL2. With y = 3, z = 4, u = 2 an odd item asks 3a + 4b + 2a, giving 5a + 4b.
void QuestionTheDistributiveLaw35() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP8 = FE(K.y, K.RL1) + RSS2(K.z, K.RL2) + RSS2(K.u, K.RL1);
    K.AP1 = FE(K.y + K.u, K.RL1);
    if (K.i % 2 == 1) {
        K.x = K.AP1 + RSS2(K.z, K.RL2);
    } else {
        K.AP2 = RSS(K.w, true);
        // Even items add a second RL2 term and a constant. AP2 is put on both the question and x,
        // so the constant passes through unchanged.
        K.AP8 += RSS2(K.v, K.RL2) + K.AP2;
        K.x = K.AP1 + RSS2(K.z + K.v, K.RL2) + K.AP2;
    }
    AskSimplify(K.AP8);
}

// The builder and the answer compare y and z in place of the letters, so y and z must be the list
// positions of RL1 and RL2.
void QuestionTheDistributiveLaw36() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = K.RL1 + QStringLiteral("#m") + K.RL2;
    AskSimplify(K.AP1);
    K.x = UF::SortLet(K.RL1, K.RL2);
}

void QuestionTheDistributiveLaw37() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // Holds for the two layouts with one letter; the default case replaces it with a term in both
    // letters. AP3 is y and AP2 is z, in that order.
    K.x = FE(K.y * K.z, K.RL1);
    K.AP2 = fw::CStr(K.z);
    K.AP3 = fw::CStr(K.y);
    switch (K.i % 3) {
    case 1:
        K.AP1 = K.AP3 + QStringLiteral("#m") + K.AP2 + QStringLiteral("#m") + K.RL1;
        break;
    case 2:
        K.AP1 = FE(K.y, K.RL1) + QStringLiteral("#m") + K.AP2;
        break;
    default:
        K.AP1 = FE(K.y, K.RL1) + QStringLiteral("#m") + FE(K.z, K.RL2);
        K.x = FE(K.y * K.z, K.RL1 + K.RL2);
        break;
    }
    AskSimplify(K.AP1);
}

// AP2 is the question with both terms in the same letter order, which the answer shows as its
// middle step. On even items AP1 swaps the second pair: with y = 3 and z = 4, 3ab + 4ba, and x is
// 7ab.
void QuestionTheDistributiveLaw38() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const QString pair = K.RL1 + K.RL2;
    const QString swapped = K.RL2 + K.RL1;
    K.AP2 = FE(K.y, pair) + RSS2(K.z, pair);
    K.AP1 = FE(K.y, pair) + RSS2(K.z, K.i % 2 == 1 ? pair : swapped);
    AskSimplify(K.AP1);
    K.x = FE(K.y + K.z, pair);
}

// As in the one-letter difference, z is added and taken away again, leaving y as the coefficient.
void QuestionTheDistributiveLaw39() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const QString pair = K.RL1 + K.RL2;
    const QString swapped = K.RL2 + K.RL1;
    K.AP2 = FE(K.y + K.z, pair) + RSS2(-K.z, pair);
    K.AP1 = FE(K.y + K.z, pair) + RSS2(-K.z, K.i % 2 == 1 ? pair : swapped);
    AskSimplify(K.AP1);
    K.x = FE(K.y, pair);
}

void QuestionTheDistributiveLaw40() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const QString swapped = K.RL2 + K.RL1;
    K.AP3 = K.RL1 + K.RL2;
    K.AP4 = FE(K.y + K.u, K.AP3);
    K.AP5 = RSS2(K.z, K.AP3);
    K.AP6 = RSS2(-K.u, K.AP3);
    // The parity decides both the order of the last two terms and which one has its letters
    // swapped. With y = 3, z = 4, u = 2: odd items ask 5ab + 4ba - 2ab, even items 5ab - 2ba +
    // 4ab, and both give 7ab.
    if (K.i % 2 == 1) {
        K.AP1 = K.AP4 + RSS2(K.z, swapped) + K.AP6;
        K.AP2 = K.AP4 + K.AP5 + K.AP6;
    } else {
        K.AP1 = K.AP4 + RSS2(-K.u, swapped) + K.AP5;
        K.AP2 = K.AP4 + K.AP6 + K.AP5;
    }
    AskSimplify(K.AP1);
    K.x = FE(K.y + K.z, K.AP3);
}

// With y = 3, z = 4, u = 2, v = 5: layout 1 asks 3ab + 2cd + 4ab, giving 7ab + 2cd; layout 2 asks
// 7ab + 2cd - 4ba, giving 3ab + 2cd; layout 0 asks 3ab + 5cd + 4ab - 2cd, giving 7ab + 3cd. AP3
// and AP6 are also read by the builder.
void QuestionTheDistributiveLaw41() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const QString swapped = K.RL2 + K.RL1;
    K.AP3 = K.RL1 + K.RL2;
    K.AP4 = FE(K.y + K.z, K.AP3);
    K.AP5 = K.RL3 + K.RL4;
    K.AP6 = RSS2(K.u, K.AP5);
    switch (K.i % 3) {
    case 1:
        K.AP1 = FE(K.y, K.AP3) + K.AP6 + RSS2(K.z, K.AP3);
        K.x = K.AP4 + K.AP6;
        break;
    case 2:
        K.AP1 = K.AP4 + K.AP6 + RSS2(-K.z, swapped);
        // Needed in this layout alone: the answer hands it to the three-term working, which shows
        // AP2 with the swapped pair put in order.
        K.AP2 = K.AP4 + K.AP6 + RSS2(-K.z, K.AP3);
        K.x = FE(K.y, K.AP3) + K.AP6;
        break;
    default:
        K.AP1 = FE(K.y, K.AP3) + RSS2(K.v, K.AP5) + RSS2(K.z, K.AP3) + RSS2(-K.u, K.AP5);
        K.x = K.AP4 + RSS2(K.v - K.u, K.AP5);
        break;
    }
    AskSimplify(K.AP1);
}

// The dividend is the product y times z, so the division by z comes out exactly: 12a divided by 4
// gives 3a.
void QuestionTheDistributiveLaw42() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = FE(K.y * K.z, K.RL1) + QStringLiteral("#d") + fw::CStr(K.z);
    AskSimplify(K.AP1);
    K.x = FE(K.y, K.RL1);
}

void QuestionTheDistributiveLaw43() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    if (DistributiveItems::WholeQuotient(K.i)) {
        K.AP3 = UF::Frac(FE(K.y * K.z, K.RL1), fw::CStr(K.z));
        K.x = FE(K.y, K.RL1);
    } else {
        // y is the factor common to both parts and is the one taken out: with y = 2, z = 3, u = 5,
        // 6a over 10 becomes 3a over 5. For x to be in lowest terms, z and u must share no factor.
        K.AP3 = UF::Frac(FE(K.y * K.z, K.RL1), fw::CStr(K.y * K.u));
        K.AP1 = FE(K.z, K.RL1);
        K.AP2 = fw::CStr(K.u);
        K.x = UF::Frac(K.AP1, K.AP2);
    }
    AskSimplify(K.AP3);
}

void QuestionTheDistributiveLaw47() {
    if (DistributiveItems::ReviewAddition(AlgebraCompKestal::P().i))
        QuestionTheDistributiveLaw30();
    else
        QuestionTheDistributiveLaw31();
}

// The called generator reads the same item number for its own layout, so item 19 asks the
// two-pronumeral question without a constant and item 20 the one with it.
void QuestionTheDistributiveLaw48() {
    using DistributiveItems::Mixed;
    switch (DistributiveItems::MixedKind(AlgebraCompKestal::P().i)) {
    case Mixed::TwoLetters35:
        QuestionTheDistributiveLaw35();
        break;
    case Mixed::Three32:
        QuestionTheDistributiveLaw32();
        break;
    case Mixed::Constant33:
        QuestionTheDistributiveLaw33();
        break;
    case Mixed::Constants34:
        QuestionTheDistributiveLaw34();
        break;
    }
}

void QuestionTheDistributiveLaw49() {
    if (DistributiveItems::FirstOfPair(AlgebraCompKestal::P().i))
        QuestionTheDistributiveLaw38();
    else
        QuestionTheDistributiveLaw39();
}

// Items 6 to 10 have remainders 0, 1, 2, 0, 1 by 3, so the second exercise appears in all three of
// its layouts.
void QuestionTheDistributiveLaw50() {
    if (DistributiveItems::FirstOfPair(AlgebraCompKestal::P().i))
        QuestionTheDistributiveLaw40();
    else
        QuestionTheDistributiveLaw41();
}

} // namespace Year7and8Question
