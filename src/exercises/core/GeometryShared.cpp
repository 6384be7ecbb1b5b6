/*
 * Turns list positions into letters, writes the working that divides both sides of an equation,
 * and divides with a guard for a zero divisor. It also makes clashing answer choices distinct.
 * That last step rewrites the shared choice texts in place, so it has to run after the choices are
 * stored.
 */
#include "GeometryShared.h"

#include "MultipleChoiceAnswers.h"
#include "UF_equations.h"
#include "UF_numbers.h"
#include "UF_words_table.h"
#include "fw_strings.h"

#include <QtGlobal>
#include <array>

namespace GeometryShared {

QString Pronumeral(int position) {
    return QString::fromLatin1(UF::WordTables::kPronumerals[qBound(1, position, 23) - 1]);
}

QString DivideEq(const QString& k, const QString& p, const QString& r, const QString& a) {
    return UF::DivideEqFormat(k, p, r, a, QStringLiteral(" = "), QString(), QString(), QString(), QString(),
                              QString(), QString(), true);
}

double Quotient(double a, double b) {
    return b == 0 ? 0.0 : a / b;
}

void CheckDifferentFramed(int range, const std::function<QString(int wrong, int n)>& frame) {
    auto& M = MultipleChoiceAnswers::P();
    if (M.ArAns.Ubound(1) < 5 || M.ArAns.Ubound(2) < 1) return;
    const std::array<int, 5> order{M.CChoice, M.IChoice1, M.IChoice2, M.IChoice3, M.IChoice4};
    for (int k = 1; k <= 4; ++k) {
        const int slot = order[k];
        auto clashes = [&](const QString& text) {
            // Slot k is compared with the slots before it, the correct choice first, so an
            // accepted text is not revisited and the correct one is never replaced.
            for (int earlier = 0; earlier < k; ++earlier)
                if (fw::TextEquals(M.ArAns(order[earlier], 1), text)) return true;
            return false;
        };
        int tries = 0;
        int fallback = 1;
        while (clashes(M.ArAns(slot, 1))) {
            if (tries < MultipleChoiceAnswers::kMaxRandomReplacements) {
                M.ArAns(slot, 1) = frame(k, UF::GNum(range, 1, 1));
                ++tries;
            } else {
                // Five texts of distinct numbers cannot all clash, so this ends by n = 5
                // for any frame that writes different numbers differently.
                M.ArAns(slot, 1) = frame(k, fallback++);
                // Ends the loop for a frame that ignores n; with range 12 the last n tried is 17.
                if (fallback > range + 5) break;
            }
            UF::EventLoopTurn();
        }
    }
}

} // namespace GeometryShared
