#include "MultipleChoiceAnswers.h"

#include "CycleError.h"

#include "AlgebraCompKestal.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <array>

namespace MultipleChoiceAnswers {
namespace {

BuilderDispatch g_dispatch = nullptr;

// The slots in slot order: CChoice, then the four wrong ones.
std::array<int, 5> SlotOrder() {
    const auto& M = P();
    return {M.CChoice, M.IChoice1, M.IChoice2, M.IChoice3, M.IChoice4};
}

// The five-choice arrays are sized at start-up; a reset elsewhere must not leave them
// too small for slot 5.
void EnsureArrays() {
    auto& M = P();
    if (M.ArAnsNum.Ubound() < 5) M.ArAnsNum.Redim(5);
    if (M.ArAns.Ubound(1) < 5 || M.ArAns.Ubound(2) < 4) M.ArAns.Redim(5, 4);
}

bool IsPrimeChoiceCode() {
    const QString& code = AlgebraCompKestal::P().SetQuestion;
    return fw::TextEquals(code, QStringLiteral("QARI5")) || fw::TextEquals(code, QStringLiteral("QFAC43")) ||
           fw::TextEquals(code, QStringLiteral("QWHO24"));
}

bool IsPrime(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// Draws a slot until it differs from the slots already placed. Each try succeeds with
// a chance of at least 1/5; after the bound the first free slot is taken.
int DrawFreeSlot(const std::array<int, 5>& placed, int placedCount) {
    auto isFree = [&](int slot) {
        for (int k = 0; k < placedCount; ++k)
            if (placed[k] == slot) return false;
        return true;
    };
    for (int tries = 0; tries < kMaxRandomReplacements; ++tries) {
        const int slot = UF::GNum(5, 1, 1);
        UF::EventLoopTurn();
        if (isFree(slot)) return slot;
    }
    for (int slot = 1; slot <= 5; ++slot)
        if (isFree(slot)) return slot;
    return 1;
}

void DrawSlots() {
    auto& M = P();
    std::array<int, 5> placed{};
    placed[0] = UF::GNum(5, 1, 1);
    UF::EventLoopTurn();
    for (int k = 1; k < 5; ++k)
        placed[k] = DrawFreeSlot(placed, k);
    M.CChoice = placed[0];
    M.IChoice1 = placed[1];
    M.IChoice2 = placed[2];
    M.IChoice3 = placed[3];
    M.IChoice4 = placed[4];
}

// A worksheet keeps its slots per row so that the solutions letter the choices alike.
// The table is sized at the first row; a table that is too small for a later row grows
// and keeps what it holds.
void StoreSlots(int row, int questions) {
    auto& M = P();
    if (row == 1) {
        M.StoreOrdAr.Redim(5, fw::Max(questions, row));
    } else if (M.StoreOrdAr.Ubound(1) < 5 || M.StoreOrdAr.Ubound(2) < row) {
        fw::Array2<int> grown(5, fw::Max(questions, row));
        for (int a = 0; a <= fw::Min(5, M.StoreOrdAr.Ubound(1)); ++a)
            for (int b = 0; b <= fw::Min(grown.Ubound(2), M.StoreOrdAr.Ubound(2)); ++b)
                grown(a, b) = M.StoreOrdAr(a, b);
        M.StoreOrdAr = grown;
    }
    const auto order = SlotOrder();
    for (int k = 0; k < 5; ++k)
        M.StoreOrdAr(k + 1, row) = order[k];
}

// The solutions pass reads the slots back over the ones it has just drawn. A row that no
// worksheet pass stored (or a stored row that is not a permutation of 1 to 5) keeps the
// drawn slots instead of reading outside the table.
void ReadBackSlots(int row) {
    auto& M = P();
    if (row < 1 || M.StoreOrdAr.Ubound(1) < 5 || row > M.StoreOrdAr.Ubound(2)) return;
    std::array<int, 5> order{};
    bool seen[6] = {};
    for (int k = 0; k < 5; ++k) {
        order[k] = M.StoreOrdAr(k + 1, row);
        if (order[k] < 1 || order[k] > 5 || seen[order[k]]) return;
        seen[order[k]] = true;
    }
    M.CChoice = order[0];
    M.IChoice1 = order[1];
    M.IChoice2 = order[2];
    M.IChoice3 = order[3];
    M.IChoice4 = order[4];
}

} // namespace

void SetBuilderDispatch(BuilderDispatch dispatch) {
    g_dispatch = dispatch;
}
BuilderDispatch CurrentBuilderDispatch() {
    return g_dispatch;
}

int WrongSlot(int k) {
    const auto& M = P();
    switch (k) {
    case 1:
        return M.IChoice1;
    case 2:
        return M.IChoice2;
    case 3:
        return M.IChoice3;
    case 4:
        return M.IChoice4;
    default:
        return M.CChoice;
    }
}

QString SlotLetter(int slot) {
    return (slot >= 1 && slot <= 5) ? fw::Chr(64 + slot) : QString();
}

void SetupMultipleChoiceAnswers() {
    const auto& K = AlgebraCompKestal::P();
    EnsureArrays();
    // The solutions take the same slot draws as their worksheet before they read its
    // slots back: a question draws from its own stream, and the values its builder draws
    // after the slots must come out as they did on the worksheet.
    DrawSlots();
    if (K.bWsh)
        StoreSlots(K.iLoop, K.NumberOfQuestions);
    else if (!K.bQues && !K.bEg)
        ReadBackSlots(K.iLoop);

    const QString code = P().TANG;
    if (!g_dispatch || !g_dispatch(code)) {
        throw CycleError(QStringLiteral("The answer choices cannot be made."),
                         QStringLiteral("Question Unavailable"),
                         QStringLiteral("The choices of question %1 (choice code %2) are not "
                                        "available in this edition, so the exercise stops here.")
                             .arg(K.SetQuestion, code.isEmpty() ? QStringLiteral("none") : code));
    }
}

// --- Writers ---------------------------------------------------------------------------

void SetMultAnsNum(double correct, double wrong1, double wrong2, double wrong3, double wrong4, bool finish) {
    auto& M = P();
    EnsureArrays();
    M.ArAnsNum(M.CChoice) = correct;
    M.ArAnsNum(M.IChoice1) = wrong1;
    M.ArAnsNum(M.IChoice2) = wrong2;
    M.ArAnsNum(M.IChoice3) = wrong3;
    M.ArAnsNum(M.IChoice4) = wrong4;
    if (finish) {
        CheckDifferentAnswers(12);
        ChangeAnsToStr();
    }
}

void SetMultAnsStr(const QString& correct, const QString& wrong1, const QString& wrong2,
                   const QString& wrong3, const QString& wrong4, int column) {
    auto& M = P();
    EnsureArrays();
    M.ArAns(M.CChoice, column) = correct;
    M.ArAns(M.IChoice1, column) = wrong1;
    M.ArAns(M.IChoice2, column) = wrong2;
    M.ArAns(M.IChoice3, column) = wrong3;
    M.ArAns(M.IChoice4, column) = wrong4;
    CheckDifferentAnswersStr(12);
}

void ChangeAnsToStr() {
    auto& M = P();
    EnsureArrays();
    for (int slot : SlotOrder())
        M.ArAns(slot, 1) = fw::CStr(M.ArAnsNum(slot));
}

// --- Wrong values around a base ------------------------------------------------------

void CAAIA(double base, double step, int lo, double divisor, double offset, int hi) {
    auto& M = P();
    EnsureArrays();
    // A zero divisor would make every wrong value infinite; it is taken as 1.
    const double by = divisor == 0 ? 1.0 : divisor;
    M.ArAnsNum(M.CChoice) = AlgebraCompKestal::P().x.DoubleValue();
    for (int k = 1; k <= 4; ++k)
        M.ArAnsNum(WrongSlot(k)) = offset + UF::AIA(base, step * k, lo, hi) / by;
}

void CreateAnswersALLX(int n) {
    const double x = AlgebraCompKestal::P().x.DoubleValue();
    SetMultAnsNum(x, x, x, x, x, false);
    CheckDifferentAnswers(n);
    ChangeAnsToStr();
}

void CreateAnswersRand(int lo, int n) {
    auto& M = P();
    EnsureArrays();
    for (int k = 1; k <= 4; ++k)
        M.ArAnsNum(WrongSlot(k)) = UF::GNum(n, lo, 1);
}

void IncorrectFormat(double base, const QString& mask, double divisor, double offset, const QString& prefix) {
    auto& M = P();
    EnsureArrays();
    const double by = divisor == 0 ? 1.0 : divisor;
    const int multipliers[] = {1, 2, 5, 10};
    for (int k = 1; k <= 4; ++k)
        M.ArAns(WrongSlot(k), 1) =
            prefix + UF::FormatC(offset + UF::AIA(base, multipliers[k - 1], 1, kNoUpperBound) / by, mask);
}

// --- Numbers to texts ------------------------------------------------------------------

void AFA(const QString& mask) {
    auto& M = P();
    CheckDifferentAnswers(12);
    auto text = [&](int slot) { return UF::FormatC(M.ArAnsNum(slot), mask); };
    SetMultAnsStr(text(M.CChoice), text(M.IChoice1), text(M.IChoice2), text(M.IChoice3), text(M.IChoice4), 1);
}

void AFA2(const QString& mask) {
    AFA(mask);
    AlgebraCompKestal::P().x = P().ArAns(P().CChoice, 1);
}

void AFA3(int n) {
    auto& M = P();
    CheckDifferentAnswers(n);
    auto text = [&](int slot) { return UF::RF3(M.ArAnsNum(slot), 7, UF::kMaskWhole, UF::kMaskDecimal); };
    SetMultAnsStr(text(M.CChoice), text(M.IChoice1), text(M.IChoice2), text(M.IChoice3), text(M.IChoice4), 1);
    AlgebraCompKestal::P().x = M.ArAns(M.CChoice, 1);
}

void CAAS(const QString& suffix, int n, const QString& prefix) {
    auto& M = P();
    EnsureArrays();
    CheckDifferentAnswersStr(n);
    auto text = [&](int slot) { return prefix + M.ArAns(slot, 1) + suffix; };
    SetMultAnsStr(text(M.CChoice), text(M.IChoice1), text(M.IChoice2), text(M.IChoice3), text(M.IChoice4), 1);
    AlgebraCompKestal::P().x = M.ArAns(M.CChoice, 1);
}

// --- Special forms ---------------------------------------------------------------------

void CreateAnswersAdjMixedFracNum(int whole, int numerator, int denominator) {
    auto& M = P();
    EnsureArrays();
    M.ArAns(M.CChoice, 1) = AlgebraCompKestal::P().x.StringValue();
    for (int k = 1; k <= 4; ++k)
        M.ArAns(WrongSlot(k), 1) = UF::AdjMixedFracNum(whole, numerator, denominator, k, false);
}

void LineAnswer() {
    AlgebraCompKestal::P().x =
        QStringLiteral("!iNumber Line ") + SlotLetter(P().CChoice) + QStringLiteral("!i");
}

// --- Distinct choices ------------------------------------------------------------------

void CheckDifferentAnswers(int n) {
    auto& M = P();
    EnsureArrays();
    const auto order = SlotOrder();
    const bool primeCode = IsPrimeChoiceCode();
    for (int k = 1; k <= 4; ++k) {
        const int w = order[k];
        auto clashesWith = [&](double value) {
            for (int earlier = 0; earlier < k; ++earlier)
                if (M.ArAnsNum(order[earlier]) == value) return true;
            return false;
        };
        int tries = 0;
        while (clashesWith(M.ArAnsNum(w))) {
            if (tries < kMaxRandomReplacements) {
                M.ArAnsNum(w) = primeCode ? UF::RandomPrime() : UF::GNum(n, 1, 1);
                ++tries;
            } else {
                // No free value came up at random (n too small for the values taken):
                // the smallest free whole number, never a prime for the prime codes.
                int v = primeCode ? 4 : 1;
                while (clashesWith(v) || (primeCode && IsPrime(v)))
                    ++v;
                M.ArAnsNum(w) = v;
            }
            UF::EventLoopTurn();
        }
    }
}

void CheckDifferentAnswersStr(int n) {
    auto& M = P();
    EnsureArrays();
    const auto order = SlotOrder();
    const bool primeCode = IsPrimeChoiceCode();
    const bool shuffleCode = fw::TextEquals(AlgebraCompKestal::P().SetQuestion, QStringLiteral("QPOL16"));
    for (int k = 1; k <= 4; ++k) {
        const int w = order[k];
        auto clashesWith = [&](const QString& text) {
            for (int earlier = 0; earlier < k; ++earlier)
                if (fw::TextEquals(M.ArAns(order[earlier], 1), text)) return true;
            return false;
        };
        int tries = 0;
        while (clashesWith(M.ArAns(w, 1))) {
            if (tries < kMaxRandomReplacements) {
                if (primeCode)
                    M.ArAns(w, 1) = fw::CStr(UF::RandomPrime());
                else if (shuffleCode)
                    M.ArAns(w, 1) = UF::ShuffleStr(AlgebraCompKestal::P().AP1);
                else
                    M.ArAns(w, 1) = fw::CStr(UF::GNum(n, 1, 1));
                ++tries;
            } else {
                int v = primeCode ? 4 : 1;
                while (clashesWith(fw::CStr(v)) || (primeCode && IsPrime(v)))
                    ++v;
                M.ArAns(w, 1) = fw::CStr(v);
            }
            UF::EventLoopTurn();
        }
    }
}

void CheckThenStr() {
    CheckDifferentAnswers(12);
    ChangeAnsToStr();
}

} // namespace MultipleChoiceAnswers
