/*
 * Keeps one closing call for the whole program and reads the session's answer text and question
 * code for the column workings. SetFormPER must install a call before a working reaches
 * CloseAnswer, which otherwise throws.
 */
#include "AlgebraCompKestal.h"
#include "ColumnShared.h"
#include "UF_numbers.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <stdexcept>

namespace UserFunc7and8 {

namespace {
ClosingCall g_closing = nullptr;
} // namespace

void SetFormPER(ClosingCall closing) {
    g_closing = closing;
}

ClosingCall CurrentFormPER() {
    return g_closing;
}

namespace Shared {

void CloseAnswer(int rows, int extraRows) {
    if (!g_closing)
        throw std::logic_error("the worked answer could not be closed: no closing call is installed");
    g_closing(rows, extraRows);
}

bool CodeIs(const char* code) {
    return fw::TextEquals(AlgebraCompKestal::P().SetQuestion, QString::fromLatin1(code));
}

double AnswerWithoutSeparators() {
    const auto& K = AlgebraCompKestal::P();
    QString text = K.x.StringValue();
    if (!K.sComma.isEmpty()) text = fw::ReplaceAll(text, K.sComma, QString());
    return fw::Val(text);
}

QString AnswerText() {
    return AlgebraCompKestal::P().x.StringValue();
}

// Rounding to 7 places drops the binary noise of the subtraction; the "0." is then not counted.
// 2.35 leaves "0.35", so 2; a whole value leaves "0", and max lifts -1 to 0.
int DecimalPlaces(double value) {
    const QString fraction = fw::CStr(UF::RoundTo(value - fw::Floor(value), 7));
    return std::max(0, int(fraction.size()) - 2);
}

QString PlacesMask(int places) {
    if (places < 1 || places > 5) return {};
    return QStringLiteral("#0.") + QString(places, QLatin1Char('0'));
}

} // namespace Shared
} // namespace UserFunc7and8
