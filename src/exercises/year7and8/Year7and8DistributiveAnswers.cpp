// The worked solutions of pronumerals, like terms and the distributive law: the expression
// of the question, where the kind needs it one or two rewritten forms, and the simplified
// result. On a worksheet nothing is marked or written; the rows are laid out all the same.
#include "Year7and8Distributive.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"
#include "fw_strings.h"

using CoreContract::XText;
using UF::FE;

namespace Year7and8Answer {

// The name in AP1 comes back from the generator with its case untouched, and x holds the single
// letter. Trimming changes AP1 itself, so the shortened name stays in the shared state afterwards.
void AnswerTheDistributiveLaw24() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        // "perimeter of a rectangle (capital letter)" reads "perimeter of a rectangle".
        const int remark = fw::InStr(K.AP1, QStringLiteral("(capital letter)"));
        // InStr counts from 1, so Left(remark - 2) drops the bracket and the space before it: in
        // "area (capital letter)" the bracket is at 6 and four characters, "area", remain. The
        // test above keeps the length from going negative.
        if (remark > 1) K.AP1 = fw::Left(K.AP1, remark - 2);
        UF::AddToQues(QStringLiteral("!iUse !i") + XText() + QStringLiteral("!i to represent the ") + K.AP1 +
                      QStringLiteral(".!i@&&"));
    }
    FormatModule::FormPER(K.L6, 0);
}

// Needs just the whole expression in AP1 and the result in x, so it fits any generator that leaves
// those two, such as the sums and differences of like terms: "3a + 4a = 7a".
void AnswerTheDistributiveLaw25() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + XText() + QStringLiteral("@&"));
    FormatModule::FormPER(K.L6, 0);
}

void AnswerTheDistributiveLaw27() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(QStringLiteral("!iThe coefficient of !ix!i is ") + XText() + QStringLiteral(".!i@&&"));
    FormatModule::FormPER(K.L6, 0);
}

// Reads the question from AP8, because AP1 holds just the collected first term here. With y = 3, z
// = 4, u = 2, v = 5, w = 6 an even item runs 3a + 4b + 2a + 5b + 6, then 3a + 2a + 4b + 5b + 6,
// then 5a + 9b + 6. An odd item stops at the z term, so AP7 is empty.
void AnswerTheDistributiveLaw35() {
    auto& K = AlgebraCompKestal::P();
    // Cleared first because it is added to L8 in the FormPER call below; a value left from earlier
    // work would enter that sum.
    K.Adjdown = 0;
    // The terms of the second pronumeral and the number that the middle line adds.
    K.AP7 = K.i % 2 == 1 ? QString() : UF::RSS2(K.v, K.RL2) + UF::RSS(K.w, true);
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP8 + UF::Brack(QStringLiteral("Collect like terms")) + QStringLiteral("& = ") +
                      FE(K.y, K.RL1) + UF::RSS2(K.u, K.RL1) + UF::RSS2(K.z, K.RL2) + K.AP7 +
                      QStringLiteral("& = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8 + K.Adjdown, 0);
}

void AnswerTheDistributiveLaw36() {
    auto& K = AlgebraCompKestal::P();
    // Letters drawn against the order of the list are first written together as drawn.
    const bool reordered = K.z < K.y;
    if (CoreContract::MarkUnlessWorksheet()) {
        if (reordered)
            UF::AddToQues(K.AP1 + QStringLiteral(" = ") + K.RL1 + K.RL2 + QStringLiteral("& = ") + XText() +
                          QStringLiteral("@&"));
        else
            UF::AddToQues(K.AP1 + QStringLiteral(" = ") + XText() + QStringLiteral("@&"));
    }
    // The same flag picks the row and the text: the reordered working has one line more (b times a
    // = ba, then ab).
    FormatModule::FormPER(reordered ? K.L7 : K.L6, 0);
}

// The layout test must match the generator's. With y = 3 and z = 4, layout 1 goes straight to 12a;
// layout 2 splits 3a times 4 into 3 times 4 times a, then 12 times a; layout 0 splits 3a times 4b
// into 3 times a times 4 times b, then 12 times a times b.
void AnswerTheDistributiveLaw37() {
    auto& K = AlgebraCompKestal::P();
    const int layout = K.i % 3;
    const QString times = QStringLiteral("#m");
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString product = fw::CStr(K.y * K.z);
        if (layout == 1)
            UF::AddToQues(K.AP1 + QStringLiteral(" = ") + XText());
        else if (layout == 2)
            UF::AddToQues(K.AP1 + QStringLiteral(" = ") + K.AP3 + times + K.AP2 + times + K.RL1 +
                          QStringLiteral("& = ") + product + times + K.RL1 + QStringLiteral("& = ") +
                          XText());
        else
            UF::AddToQues(K.AP1 + QStringLiteral(" = ") + K.AP3 + times + K.RL1 + times + K.AP2 + times +
                          K.RL2 + QStringLiteral("& = ") + product + times + K.RL1 + times + K.RL2 +
                          QStringLiteral("& = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(layout == 1 ? K.L6 : K.L8, 0);
}

// Works for a difference as well as a sum, since both generators leave AP1, AP2 and x in the same
// way and swap the letters on even items: 7ab - 4ba = 7ab - 4ab = 3ab, with the note that ba = ab.
void AnswerTheDistributiveLaw38() {
    auto& K = AlgebraCompKestal::P();
    const bool swapped = K.i % 2 == 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        if (swapped) {
            UF::AddToQues(K.AP1 + QStringLiteral(" = ") + K.AP2 + QStringLiteral("#{1!b") + K.RL2 + K.RL1 +
                          QStringLiteral(" = ") + K.RL1 + K.RL2 + QStringLiteral("#}1& = ") + XText());
            UF::Ans2L();
        } else {
            UF::AddToQues(K.AP1 + QStringLiteral(" = ") + XText() + QStringLiteral("@&&"));
        }
    }
    FormatModule::FormPER(swapped ? K.L7 : K.L6, 0);
}

// No layout test is needed, because both layouts of the question contain one swapped term. AP2 is
// the question with that term put back in order: 5ab + 4ba - 2ab becomes 5ab + 4ab - 2ab, then
// 7ab.
void AnswerTheDistributiveLaw40() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + K.AP2 + QStringLiteral("#{1!b") + K.RL2 + K.RL1 +
                      QStringLiteral(" = ") + K.AP3 + QStringLiteral("#}1& = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

// AP2 is written by the question for layout 2 alone, so the other layouts must not reach the
// three-term working; they go from the question to x in one step.
void AnswerTheDistributiveLaw41() {
    auto& K = AlgebraCompKestal::P();
    // The layout with a swapped pair is worked as the three-term question.
    if (K.i % 3 == 2) {
        AnswerTheDistributiveLaw40();
        return;
    }
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + XText() + QStringLiteral("@&&"));
    FormatModule::FormPER(K.L6, 0);
}

// The dividend is rebuilt as y times z, as the generator made it, and set over z: with y = 3 and z
// = 4, 12a divided by 4 becomes the fraction 12a over 4, then 3a.
void AnswerTheDistributiveLaw42() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + UF::Frac(FE(K.y * K.z, K.RL1), fw::CStr(K.z)) +
                      QStringLiteral("& = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8, 0);
}

// The question stands in AP3. AP1 and AP2 are the reduced numerator and denominator and are set
// for the fraction items alone, hence the shared test. With y = 2, z = 3, u = 5: 6a over 10 = 3a
// over 5, dividing both by y = 2.
void AnswerTheDistributiveLaw43() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        if (DistributiveItems::WholeQuotient(K.i))
            UF::AddToQues(K.AP3 + QStringLiteral(" = ") + XText() + QStringLiteral("@&"));
        else
            UF::AddToQues(
                K.AP3 + QStringLiteral(" = ") + UF::Frac(K.AP1, K.AP2) +
                UF::Brack(QStringLiteral("Divide the numerator and denominator by ") + fw::CStr(K.y)) +
                QStringLiteral("@&"));
    }
    FormatModule::FormPER(K.L8, 0);
}

// The two-pronumeral question needs its own working, since its AP1 is not the whole expression.
// The other three kinds leave the expression in AP1 and the result in x, which is all the one-line
// answer reads.
void AnswerTheDistributiveLaw48() {
    if (DistributiveItems::MixedKind(AlgebraCompKestal::P().i) == DistributiveItems::Mixed::TwoLetters35)
        AnswerTheDistributiveLaw35();
    else
        AnswerTheDistributiveLaw25();
}

// Uses the same test as the question and the builder of this review code, so the pieces read are
// those of the exercise that was asked.
void AnswerTheDistributiveLaw50() {
    if (DistributiveItems::FirstOfPair(AlgebraCompKestal::P().i))
        AnswerTheDistributiveLaw40();
    else
        AnswerTheDistributiveLaw41();
}

} // namespace Year7and8Answer
