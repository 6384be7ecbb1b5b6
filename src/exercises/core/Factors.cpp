// Common factors of two numbers, and the five choices of the highest-common-factor
// question.
#include "CoreContract.h"
#include "CoreFactors.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>

namespace {

// StatsArray grown to at least `rows` factor rows, 2 columns and every question of the
// set, keeping what earlier questions stored (their rows are read back when a saved
// set is reopened).
void GrowStatsArray(int rows) {
    auto& K = AlgebraCompKestal::P();
    auto& S = K.StatsArray;
    const int rowBound = std::max(S.Ubound(1), rows);
    const int columnBound = std::max(S.Ubound(2), 2);
    const int questionBound = std::max({S.Ubound(3), K.NumberOfQuestions, K.iLoop});
    if (rowBound == S.Ubound(1) && columnBound == S.Ubound(2) && questionBound == S.Ubound(3)) return;
    S.RedimPreserve(rowBound, columnBound, questionBound);
}

// ModeArray grown to at least `rows` rows for every question of the set, keeping its
// contents.
void GrowModeArray(int rows) {
    auto& K = AlgebraCompKestal::P();
    auto& mode = K.ModeArray;
    const int rowBound = std::max(mode.Ubound(1), rows);
    const int questionBound = std::max({mode.Ubound(2), K.NumberOfQuestions, K.iLoop});
    if (rowBound == mode.Ubound(1) && questionBound == mode.Ubound(2)) return;
    mode.RedimPreserve(rowBound, questionBound);
}

bool InFactorPairs(int value) {
    const auto& pairs = AlgebraCompKestal::P().FactorsPairs;
    for (int k = 0; k <= pairs.Ubound(); ++k)
        if (k >= 1 && pairs(k) == value) return true;
    return false;
}

// The highest common factor of the whole parts of y and z scaled by factor^sign (a
// fresh random sign): factor times the answer, or the answer of y / factor and z /
// factor taken whole.
int ScaledCommonFactor(int factor) {
    auto& K = AlgebraCompKestal::P();
    UF::RandomSignDraw();
    const double scale = K.RSign > 0 ? double(factor) : 1.0 / factor;
    return UF::SimplifyYZ(int(fw::Floor(K.y * scale)), int(fw::Floor(K.z * scale)));
}

// Form A of the highest-common-factor choices: every edition's early items and the
// whole of Year 7.
bool CommonFactorFormA() {
    const auto& K = AlgebraCompKestal::P();
    const QString& version = K.Version;
    if (fw::TextEquals(version, QStringLiteral("year7"))) return true;
    if (fw::TextEquals(version, QStringLiteral("year8")) || fw::TextEquals(version, QStringLiteral("year9")))
        return K.i <= 15 || (K.i > 20 && fw::Mod(K.i, 2) == 1);
    if (fw::TextEquals(version, QStringLiteral("year10")))
        return K.i <= 9 || (K.i > 15 && fw::Mod(K.i, 2) == 0);
    return false;
}

double Ratio(int numerator, int denominator) {
    return denominator == 0 ? 0.0 : double(numerator) / double(denominator);
}

} // namespace

namespace CoreQuestion {

void QuestionFactors41() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    UF::FactorsMacro(K.y);
    // Rows of the first number: its factor pairs in pair order (a square's root twice).
    const int n = std::max(0, K.FactorsPairs.Ubound());
    GrowStatsArray(n);
    GrowModeArray(n);
    K.StatsArray(0, 1, K.iLoop) = n;
    for (int k = 1; k <= n; ++k) {
        K.StatsArray(k, 1, K.iLoop) = K.FactorsPairs(k);
        K.ModeArray(k, K.iLoop) = K.FactorsPairs(k);
    }
    UF::SortStatsArray(1, 1);

    // Marks the rows whose factor also divides z; a repeated root is marked once.
    UF::FactorsMacro(K.z);
    K.AP1.clear();
    K.s = 0;
    for (int k = 1; k <= n; ++k) {
        K.StatsArray(k, 2, K.iLoop) = 0;
        const int factor = K.StatsArray(k, 1, K.iLoop);
        if (InFactorPairs(factor) && (k == 1 || factor != K.StatsArray(k - 1, 1, K.iLoop))) {
            K.StatsArray(k, 2, K.iLoop) = 1;
            K.s += 1;
            if (!K.AP1.isEmpty()) K.AP1 += QStringLiteral(", ");
            K.AP1 += fw::CStr(factor);
        }
    }
    K.x = K.AP1;
    K.AP4 = fw::CStr(K.y);
    K.AP5 = fw::CStr(K.z);
    CoreContract::AskQuestion(QStringLiteral("!iFind the common factors of ") + K.AP4 +
                              QStringLiteral(" and ") + K.AP5 + QStringLiteral(".!i"));
    K.AP7.clear();
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersFactors41() {
    const auto& K = AlgebraCompKestal::P();
    QString wrong1, wrong2, wrong3, wrong4;
    // Four factor rows of this question's first number (the size the table has when it
    // holds this question alone). The table itself keeps the largest size any question
    // of the set gave it, so its bound would make the choices hang on the questions
    // built before this one, and a worksheet's solutions or a resumed set differ.
    if (K.StatsArray(0, 1, K.iLoop) == 4) {
        wrong1 = UF::AdjCommFact(false, false, false, true, false);
        wrong2 = UF::AdjCommFact(false, false, true, false, false);
        wrong3 = UF::AdjCommFact(true, false, false, false, false);
        wrong4 = UF::AdjCommFact(false, true, false, false, false);
    } else {
        wrong1 = UF::AdjCommFact(false, false, false, false, true);
        wrong2 = UF::AdjCommFact(false, false, false, true, false);
        wrong3 = UF::AdjCommFact(false, false, true, false, false);
        wrong4 = UF::AdjCommFact(false, true, false, false, false);
    }
    MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), wrong1, wrong2, wrong3, wrong4, 1);
}

void CreateAnswersFactors1() {
    const auto& K = AlgebraCompKestal::P();
    const double answer = K.x.DoubleValue();
    if (CommonFactorFormA()) {
        const double wrong1 = Ratio(K.r, K.v);
        const double wrong2 = ScaledCommonFactor(3);
        const double wrong3 =
            UF::AIA(Ratio(UF::SimplifyYZ(K.y, K.z), K.v), 2, 1, MultipleChoiceAnswers::kNoUpperBound);
        const double wrong4 = ScaledCommonFactor(2);
        MultipleChoiceAnswers::SetMultAnsNum(answer, wrong1, wrong2, wrong3, wrong4, false);
        MultipleChoiceAnswers::CheckThenStr();
    } else {
        const int noBound = MultipleChoiceAnswers::kNoUpperBound;
        MultipleChoiceAnswers::SetMultAnsNum(answer, Ratio(K.r, K.v), UF::AIA(K.r, 1, 1, noBound),
                                             UF::AIA(K.r, 2, 1, noBound),
                                             UF::AIA(Ratio(K.r, K.v), 1, 1, noBound), true);
    }
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerFactors41() {
    auto& K = AlgebraCompKestal::P();
    K.AP7.clear();
    const int n = K.StatsArray(0, 1, K.iLoop);
    const int m = std::max(0, K.FactorsPairs.Ubound());
    K.Adjdown = std::max(n, m) / 2 + 1;
    if (CoreContract::MarkUnlessWorksheet()) {
        // Left column: the pairs of the first number.
        for (int k = 1; k + 1 <= n; k += 2) {
            const QString pair = K.ModeArray(k, K.iLoop).StringValue() + QStringLiteral("#m") +
                                 K.ModeArray(k + 1, K.iLoop).StringValue();
            if (k == 1)
                UF::AddToQues(K.AP4 + QStringLiteral(" = ") + pair);
            else
                UF::AddToAns(QStringLiteral("& = ") + pair);
        }
        // Right column (drawn from x 180): the pairs of the second number. The left
        // column gets an empty line for every pair it lacks, so the closing line comes
        // below both.
        for (int k = 1; k + 1 <= m; k += 2) {
            const QString pair =
                fw::CStr(K.FactorsPairs(k)) + QStringLiteral("#m") + fw::CStr(K.FactorsPairs(k + 1));
            if (k == 1)
                K.AP7 = (K.bSol ? QStringLiteral("&&") : QStringLiteral("&&&&")) + K.AP5 +
                        QStringLiteral(" = ") + pair;
            else
                K.AP7 += QStringLiteral("& = ") + pair;
            if (k > n) UF::AddToAns(QStringLiteral("&"));
        }
        if (K.AP1 == QStringLiteral("1"))
            UF::AddToAns(QStringLiteral("@&&!iSo, the only common factor is !i") + K.AP1 +
                         QStringLiteral("."));
        else
            UF::AddToAns(QStringLiteral("@&&!iSo, the common factors are !i") + K.AP1 + QStringLiteral("."));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L4 + K.Adjdown + 2, 0);
}

} // namespace CoreAnswer
