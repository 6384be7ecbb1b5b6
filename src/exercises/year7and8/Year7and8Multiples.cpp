// Multiples and factors: lists of multiples, common multiples, lowest common multiples
// and highest common factors, with their listings as the worked solution.
#include "Year7and8Multiples.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

#include <climits>

namespace {

// Asks about multiples and factors, builds wrong choices for the two list questions and writes the
// worked solutions, with one shared state object, reached through K(), carrying everything between
// them. A question function reads the operands y, z and u already stored there and leaves the
// answer in x and display texts in the AP fields. The choice builders and answer functions read
// these back, so the matching question has to run first and the operands must stay unchanged in
// between.
auto& K() {
    return AlgebraCompKestal::P();
}

// One below INT_MAX, so a step of 1 past this limit still fits an int.
constexpr int kNoBound = INT_MAX - 1;

// Both callers pass 1 as lowest, since a step or operand of 0 has no useful list of multiples.
int Moved(int value, int step, int lowest) {
    return int(UF::AIA(value, step, lowest, kNoBound));
}

} // namespace

namespace Year7and8Question {

void QuestionFactors36() {
    auto& k = K();
    FormatModule::Format1();
    // A step of 0 asks for the ordinary multiples of y; CreateAnswersFactors36 passes a different
    // step here to get its wrong lists.
    k.x = UserFunc7and8::Multiples(k.y, 5, 0);
    k.AP1 = fw::CStr(k.y);
    CoreContract::AskQuestion(QStringLiteral("!iWhat are the first five multiples of ") + k.AP1 +
                              QStringLiteral("?!i"));
}

void QuestionFactors37() {
    auto& k = K();
    FormatModule::Format1();
    k.x = UserFunc7and8::CommMultStr(k.y, k.z, 3);
    CoreContract::AskQuestion(QStringLiteral("!iFind the common multiples of ") + fw::CStr(k.y) +
                              QStringLiteral(" and ") + fw::CStr(k.z) + QStringLiteral(".!i"));
}

void QuestionFactors38() {
    auto& k = K();
    FormatModule::Format1();
    k.x = UF::LCD(k.y, k.z);
    k.AP1 = fw::CStr(k.y);
    k.AP2 = fw::CStr(k.z);
    CoreContract::AskQuestion(QStringLiteral("!iFind the lowest common multiple of ") + k.AP1 +
                              QStringLiteral(" and ") + k.AP2 + QStringLiteral(".!i"));
}

void QuestionFactors39() {
    auto& k = K();
    FormatModule::Format1();
    // Works from the inside out: for 4, 6 and 10 the inner call gives 30 and the outer one 60.
    // AnswerFactors39 needs this number again, so it stays in w as well as in x.
    k.w = UF::LCD(k.y, UF::LCD(k.z, k.u));
    k.x = k.w;
    k.AP1 = fw::CStr(k.y) + QStringLiteral(", ") + fw::CStr(k.z) + QStringLiteral(" and ") + fw::CStr(k.u);
    CoreContract::AskQuestion(QStringLiteral("!iFind the lowest common multiple of ") + k.AP1 +
                              QStringLiteral(".!i"));
}

void QuestionFactors42() {
    auto& k = K();
    FormatModule::Format1();
    k.r = UF::SimplifyYZ(k.y, k.z);
    k.x = k.r;
    // AnswerFactors42 starts its two columns with these texts, AP4 for y and AP5 for z.
    k.AP4 = fw::CStr(k.y);
    k.AP5 = fw::CStr(k.z);
    CoreContract::AskQuestion(QStringLiteral("!iFind the highest common factor of ") + k.AP4 +
                              QStringLiteral(" and ") + k.AP5 + QStringLiteral(".!i"));
    // AP7 holds the solution's second column, and a column left from an earlier question must not
    // carry over.
    k.AP7.clear();
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// Lists that start at y but step by y moved by 1, 2, 3 and 4.
void CreateAnswersFactors36() {
    const auto& k = K();
    QString wrong[4];
    // With y = 6 moved up by 1 the list runs 6, 13, 20, 27, 34, so it shares its first term with
    // the right one and differs from the second on.
    for (int step = 1; step <= 4; ++step)
        wrong[step - 1] = UserFunc7and8::Multiples(k.y, 5, Moved(k.y, step, 1));
    MultipleChoiceAnswers::SetMultAnsStr(k.x.StringValue(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

// The common multiples of y and z, each moved by 1, 2, 3 and 4.
void CreateAnswersFactors37() {
    const auto& k = K();
    QString wrong[4];
    // Both operands take the same step: 4 and 6 moved up by 2 become 6 and 8, whose common
    // multiples start at 24 instead of 12.
    for (int step = 1; step <= 4; ++step) {
        const int first = Moved(k.y, step, 1);
        const int second = Moved(k.z, step, 1);
        wrong[step - 1] = UserFunc7and8::CommMultStr(first, second, 3);
    }
    MultipleChoiceAnswers::SetMultAnsStr(k.x.StringValue(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

using UserFunc7and8::MultString2;

void AnswerFactors36() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(QStringLiteral("!iThe first five multiples of ") + k.AP1 + QStringLiteral(" are ") +
                      CoreContract::XText() + QStringLiteral(".!i@&&"));
    FormatModule::FormPER(k.L6, 0);
}

// The first two calls swap y and z so that each number gets its own listing; the third sets the
// flag for the line that follows them.
void AnswerFactors37() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(MultString2(k.y, k.z, 3, false) + MultString2(k.z, k.y, 3, false) +
                      QStringLiteral("&") + MultString2(k.y, k.z, 3, true) + QStringLiteral("&"));
    FormatModule::FormPER(k.L11, 0);
}

void AnswerFactors38() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(MultString2(k.y, k.z, 1, false) + QStringLiteral("@") +
                      MultString2(k.z, k.y, 1, false) + QStringLiteral("@&!t!iLCM of ") + k.AP1 +
                      QStringLiteral(" and ") + k.AP2 + QStringLiteral(" = ") + CoreContract::XText() +
                      QStringLiteral("!i@&&"));
    FormatModule::FormPER(k.L11, 0);
}

// Each operand is paired with w, not with another operand. For 4, 6 and 10, pairing 4 with 6 would
// meet at 12, while pairing each with 60 meets at the answer.
void AnswerFactors39() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(MultString2(k.y, k.w, 1, false) + QStringLiteral("@") +
                      MultString2(k.z, k.w, 1, false) + QStringLiteral("@") +
                      MultString2(k.u, k.w, 1, false) + QStringLiteral("@&!t!iLCM of ") + k.AP1 +
                      QStringLiteral(" = ") + CoreContract::XText() + QStringLiteral("!i@&&"));
    FormatModule::FormPER(k.L13, 0);
}

namespace {

// Pairs lie side by side from index 1, so index should be odd. An index whose partner lies past
// the end gives an empty text.
QString Pair(int index) {
    const auto& pairs = K().FactorsPairs;
    if (index + 1 > pairs.Ubound()) return QString();
    return fw::CStr(pairs(index)) + QStringLiteral("#m") + fw::CStr(pairs(index + 1));
}

} // namespace

// The factor pairs of y, one a line, and beside them (in AP7, drawn as a second column)
// the pairs of z; the working gets an empty line for each pair z has beyond y's.
void AnswerFactors42() {
    auto& k = K();
    k.AP7.clear();
    // Reset outside the test because FormPER adds Adjdown even when no working is written.
    k.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::FactorsMacro(k.y);
        // The count is kept because the call for z refills the same FactorsPairs; y's lines must
        // also be written before that call.
        const int ofY = k.FactorsPairs.Ubound();
        // y = 0 (only from a damaged saved set) has no pairs: its line is y alone.
        if (ofY < 2) UF::AddToQues(k.AP4);
        for (k.p = 1; k.p <= ofY; k.p += 2) {
            if (k.p == 1)
                UF::AddToQues(k.AP4 + QStringLiteral(" = ") + Pair(1));
            else
                UF::AddToAns(QStringLiteral("& = ") + Pair(int(k.p)));
        }
        UF::FactorsMacro(k.z);
        const int ofZ = k.FactorsPairs.Ubound();
        // Two entries make one line, and the longer column decides: 7 has 2 entries and 12 has 6,
        // so 3 lines are added.
        k.Adjdown = std::max(ofY, ofZ) / 2;
        for (k.p = 1; k.p <= ofZ; k.p += 2) {
            if (k.p == 1)
                k.AP7 = (k.bSol ? QStringLiteral("&&") : QStringLiteral("&&&&")) + k.AP5 +
                        QStringLiteral(" = ") + Pair(1);
            else
                k.AP7 += QStringLiteral("& = ") + Pair(int(k.p));
            // For y = 7 and z = 12 this holds at p = 3 and p = 5, giving two extra lines.
            if (k.p > ofY) UF::AddToAns(QStringLiteral("&"));
        }
        UF::AddToAns(QStringLiteral("@&&!t!iHCF = !i") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L7 + k.Adjdown, 0);
}

} // namespace Year7and8Answer
