// The five choices of pronumerals, like terms and the distributive law: the text of x and
// four typical errors built from the question's own values. Every builder ends with one
// SetMultAnsStr, whose repeat check replaces a wrong text that repeats an earlier one.
#include "Year7and8Distributive.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_words.h"
#include "UF_words_table.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>

using CoreContract::XText;
using UF::FE;
using UF::RSS;
using UF::RSS2;

namespace {

// The largest Integer less one: no upper bound for a wrong coefficient.
constexpr int kNoBound = 2147483646;
// Draws of four different letters before the first free ones of the list are taken.
constexpr int kLetterDraws = 1000;

// A coefficient one step away (UF.AIA), kept at `lowest` or above.
int Near(int value, int step, int lowest = 1) {
    return fw::ToInteger(UF::AIA(value, step, lowest, kNoBound));
}

// Letter `position` (1 to 23) of the pronumeral list.
QString ListLetter(int position) {
    return QString::fromLatin1(UF::WordTables::kPronumerals[std::clamp(position, 1, 23) - 1]);
}

// A wrong expression whose leading coefficient came to 0: the empty leading term leaves
// the sign of the next term in front ("+ 6" for 0ab + 6), or nothing at all. Written as
// the value it stands for ("6", or "0") so that no choice is blank. The draws refuse the
// values that lead here; this keeps any other values from showing an empty choice.
QString WithoutVanishedLead(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("0");
    if (text.startsWith(QStringLiteral(" + "))) return text.mid(3);
    if (text.startsWith(QStringLiteral(" - "))) return QStringLiteral("-") + text.mid(3);
    return text;
}

void Put(const QString& w1, const QString& w2, const QString& w3, const QString& w4) {
    MultipleChoiceAnswers::SetMultAnsStr(XText(), w1, w2, w3, w4, 1);
}

// Four wrong terms in `letters` whose coefficients are `value` moved by 1, 2, 3 and 4.
void AroundCoefficient(int value, const QString& letters) {
    QString wrong[4];
    for (int k = 1; k <= 4; ++k)
        wrong[k - 1] = FE(Near(value, k), letters);
    Put(wrong[0], wrong[1], wrong[2], wrong[3]);
}

} // namespace

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersTheDistributiveLaw24() {
    auto& K = AlgebraCompKestal::P();
    const bool capital = K.y <= 5;
    const QString answer = XText();
    QString* const letters[] = {&K.RL1, &K.RL2, &K.RL3, &K.RL4};
    auto differ = [&] {
        for (int a = 0; a < 4; ++a) {
            if (fw::TextEquals(*letters[a], answer)) return false;
            for (int b = 0; b < a; ++b)
                if (fw::TextEquals(*letters[a], *letters[b])) return false;
        }
        return true;
    };
    bool found = false;
    for (int pass = 0; pass < kLetterDraws && !found; ++pass) {
        for (QString* letter : letters)
            *letter = UF::IncLet(capital);
        found = differ();
    }
    // Twenty-two letters are free, so the draws all but never run out; if they do, the
    // first free letters of the list are taken.
    for (int position = 1, next = 0; !found && position <= 23; ++position) {
        const QString letter = capital ? fw::Uppercase(ListLetter(position)) : ListLetter(position);
        if (fw::TextEquals(letter, answer)) continue;
        *letters[next++] = letter;
        found = next == 4;
    }
    Put(K.RL1, K.RL2, K.RL3, K.RL4);
}

void CreateAnswersTheDistributiveLaw25() {
    const auto& K = AlgebraCompKestal::P();
    Put(K.AP8, K.RL1, K.AP8 + QStringLiteral(" + ") + K.RL1, UF::Frac(K.AP8, K.RL1));
}

void CreateAnswersTheDistributiveLaw26() {
    const auto& K = AlgebraCompKestal::P();
    Put(K.AP8, K.RL1, K.RL1 + K.AP8, UF::Frac(K.RL1, K.AP8));
}

void CreateAnswersTheDistributiveLaw28() {
    const auto& K = AlgebraCompKestal::P();
    const int product = K.y * K.z;
    const int m = std::min(K.y, K.z);
    const QString wrong3 = FE(Near(product, m), K.RL1);
    const QString wrong4 = FE(Near(product, 2 * m), K.RL1);
    Put(FE(K.y, K.RL1), FE(K.z, K.RL1), wrong3, wrong4);
}

void CreateAnswersTheDistributiveLaw30() {
    const auto& K = AlgebraCompKestal::P();
    AroundCoefficient(K.y + K.z, K.RL1);
}

void CreateAnswersTheDistributiveLaw31() {
    const auto& K = AlgebraCompKestal::P();
    AroundCoefficient(K.y, K.RL1);
}

void CreateAnswersTheDistributiveLaw33() {
    const auto& K = AlgebraCompKestal::P();
    const QString& L = K.RL1;
    const int layout = K.i % 4;
    const bool constantLast = layout == 1 || layout == 3;
    const int c = constantLast ? K.y + K.z : K.z;
    const int k = constantLast ? K.u : K.y;
    const QString wrong2 = FE(Near(c, 1), L) + RSS(k, true);
    const QString wrong3 = FE(Near(c, 2), L) + RSS(k, true);
    const QString wrong4 = FE(Near(c, 3), L) + RSS(-k, true);
    Put(FE(K.y + K.z + (constantLast ? K.u : 0), L), wrong2, wrong3, wrong4);
}

void CreateAnswersTheDistributiveLaw34() {
    const auto& K = AlgebraCompKestal::P();
    const QString& L = K.RL1;
    const int layout = K.i % 4;
    const int c = layout == 1 || layout == 2 ? K.y + K.z : K.y;
    const int d = layout == 0 ? K.u : K.u + K.v;
    // Each wrong text draws its coefficient's sign before its constant's.
    const QString wrong1 = FE(Near(c, 1), L) + RSS(d, layout == 0);
    const int c2 = Near(c, 1);
    const QString wrong2 = FE(c2, L) + RSS(Near(d, 1), false);
    const QString wrong3 = FE(c, L) + RSS(Near(d, 1), false);
    const int c4 = Near(c, 2);
    const QString wrong4 = FE(c4, L) + RSS(Near(d, 2), false);
    Put(wrong1, wrong2, wrong3, wrong4);
}

void CreateAnswersTheDistributiveLaw35() {
    const auto& K = AlgebraCompKestal::P();
    const QString& A = K.RL1;
    const QString& B = K.RL2;
    const QString both = A + B;
    if (K.i % 2 == 1) {
        Put(FE(K.y - K.u, A) + RSS2(K.z, B), FE(K.y + K.z, A) + RSS2(K.u, B),
            WithoutVanishedLead(FE(K.y + K.z + K.u, both)), WithoutVanishedLead(FE(K.y + K.z - K.u, both)));
    } else {
        const QString number = RSS(K.w, true);
        Put(FE(K.y - K.u, A) + RSS2(K.z - K.v, B) + number, FE(K.y + K.z, A) + RSS2(K.u + K.v, B) + number,
            WithoutVanishedLead(FE(K.y + K.z + K.u + K.v, both) + number),
            WithoutVanishedLead(FE(K.y + K.z + K.u + K.v + K.w, both)));
    }
}

void CreateAnswersTheDistributiveLaw36() {
    auto& K = AlgebraCompKestal::P();
    K.RL3 = ListLetter(std::min(K.y, K.z));
    K.RL4 = ListLetter(std::max(K.y, K.z));
    Put(K.RL1, K.RL2, K.RL3 + QStringLiteral(" + ") + K.RL4, UF::Frac(K.RL3, K.RL4));
}

void CreateAnswersTheDistributiveLaw37() {
    auto& K = AlgebraCompKestal::P();
    K.u = std::min(K.y, K.z);
    const int m = K.u;
    const int product = K.y * K.z;
    QString wrong[4];
    if (K.i % 3 != 0) {
        for (int k = 1; k <= 4; ++k)
            wrong[k - 1] = FE(Near(product, k * m), K.RL1);
    } else {
        const QString both = K.RL1 + K.RL2;
        wrong[0] = FE(product, K.RL1);
        wrong[1] = FE(Near(product, m), both);
        wrong[2] = FE(Near(product, 2 * m), both);
        wrong[3] = FE(Near(product, m), K.RL2);
    }
    Put(wrong[0], wrong[1], wrong[2], wrong[3]);
}

void CreateAnswersTheDistributiveLaw38() {
    const auto& K = AlgebraCompKestal::P();
    AroundCoefficient(K.y + K.z, K.RL1 + K.RL2);
}

void CreateAnswersTheDistributiveLaw39() {
    const auto& K = AlgebraCompKestal::P();
    AroundCoefficient(K.y, K.RL1 + K.RL2);
}

void CreateAnswersTheDistributiveLaw40() {
    const auto& K = AlgebraCompKestal::P();
    const QString swapped = K.RL2 + K.RL1;
    const QString wrong1 = FE(Near(K.y + K.z, 1), K.AP3);
    const QString wrong2 = FE(Near(K.y + K.z, 2), K.AP3);
    const QString wrong3 = FE(Near(K.y, 1), K.AP3) + RSS2(K.z, swapped);
    const QString wrong4 = FE(Near(K.y, 2), K.AP3) + RSS2(K.z, swapped);
    Put(wrong1, wrong2, wrong3, wrong4);
}

void CreateAnswersTheDistributiveLaw41() {
    auto& K = AlgebraCompKestal::P();
    K.s = K.y + K.z;
    QString wrong[4];
    const int layout = K.i % 3;
    if (layout == 0) {
        // Both coefficients moved by the same step, each with its own sign.
        for (int k = 1; k <= 4; ++k) {
            const int first = Near(K.s, k);
            wrong[k - 1] = FE(first, K.AP3) + RSS2(Near(K.v - K.u, k), K.AP5);
        }
    } else {
        // The first pronumeral's coefficient moved, then the second pronumeral's
        // coefficient added onto the first and the second dropped.
        const int first = layout == 1 ? K.s : K.y;
        for (int k = 1; k <= 3; ++k)
            wrong[k - 1] = FE(Near(first, k), K.AP3) + K.AP6;
        wrong[3] = FE(first + K.u, K.AP3);
    }
    Put(wrong[0], wrong[1], wrong[2], wrong[3]);
}

void CreateAnswersTheDistributiveLaw43() {
    const auto& K = AlgebraCompKestal::P();
    if (DistributiveItems::WholeQuotient(K.i)) {
        CreateAnswersTheDistributiveLaw31();
        return;
    }
    const QString wrong1 = UF::Frac(K.AP1, fw::CStr(Near(K.u, 2, 2)));
    const QString wrong2 = UF::Frac(FE(Near(K.z, 2), K.RL1), K.AP2);
    const QString wrong3 = UF::Frac(FE(Near(K.z, 4), K.RL1), K.AP2);
    const QString wrong4 = UF::Frac(K.AP1, fw::CStr(Near(K.u, 4, 2)));
    Put(wrong1, wrong2, wrong3, wrong4);
}

void CreateAnswersTheDistributiveLaw46() {
    if (DistributiveItems::NumberFirst(AlgebraCompKestal::P().i))
        CreateAnswersTheDistributiveLaw25();
    else
        CreateAnswersTheDistributiveLaw26();
}

void CreateAnswersTheDistributiveLaw47() {
    if (DistributiveItems::ReviewAddition(AlgebraCompKestal::P().i))
        CreateAnswersTheDistributiveLaw30();
    else
        CreateAnswersTheDistributiveLaw31();
}

void CreateAnswersTheDistributiveLaw48() {
    using DistributiveItems::Mixed;
    switch (DistributiveItems::MixedKind(AlgebraCompKestal::P().i)) {
    case Mixed::TwoLetters35:
        CreateAnswersTheDistributiveLaw35();
        break;
    case Mixed::Three32:
        CreateAnswersTheDistributiveLaw30();
        break;
    case Mixed::Constant33:
        CreateAnswersTheDistributiveLaw33();
        break;
    case Mixed::Constants34:
        CreateAnswersTheDistributiveLaw34();
        break;
    }
}

void CreateAnswersTheDistributiveLaw49() {
    if (DistributiveItems::FirstOfPair(AlgebraCompKestal::P().i))
        CreateAnswersTheDistributiveLaw38();
    else
        CreateAnswersTheDistributiveLaw39();
}

void CreateAnswersTheDistributiveLaw50() {
    if (DistributiveItems::FirstOfPair(AlgebraCompKestal::P().i))
        CreateAnswersTheDistributiveLaw40();
    else
        CreateAnswersTheDistributiveLaw41();
}

} // namespace Year7and8MultipleChoiceAnswers
