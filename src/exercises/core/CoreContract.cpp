/*
 * Passes question text to a replaceable framing routine and reads or writes the state that the
 * generators share through the two P() objects. The framing pointer is the only state kept here,
 * and it starts null, so SetQuesF must run before a question is asked. Choice texts go to slots
 * whose numbers must already be set in MultipleChoiceAnswers::P().
 */
#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "CycleError.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_strings.h"

namespace CoreContract {
namespace {

QuesFunction g_framing = nullptr;

// Resizes only an array that is too small, so texts already written to a large enough ArAns stay
// in place between calls.
void EnsureChoiceArrays() {
    auto& M = MultipleChoiceAnswers::P();
    if (M.ArAnsNum.Ubound() < 5) M.ArAnsNum.Redim(5);
    if (M.ArAns.Ubound(1) < 5 || M.ArAns.Ubound(2) < 4) M.ArAns.Redim(5, 4);
}

} // namespace

// Passing nullptr removes the framing, and the next QuesF call then throws.
void SetQuesF(QuesFunction framing) {
    g_framing = framing;
}

QuesFunction CurrentQuesF() {
    return g_framing;
}

void QuesF(const QString& text, const QString& label, bool framed) {
    if (!g_framing)
        throw CycleError(QStringLiteral("Question Text Error."), QStringLiteral("Question Generation"),
                         QStringLiteral("The question could not be framed for display.  The set has been "
                                        "stopped so that no question shows another question's text."));
    g_framing(text, label, framed);
}

void AskQuestion(const QString& text) {
    QuesF(text + UF::ShowMarks(false), QString(), true);
}

void AskQuestionMarksBelow(const QString& text) {
    QuesF(text + UF::ShowMarks(true), QString(), true);
}

bool CodeIs(const char* code) {
    return fw::TextEquals(AlgebraCompKestal::P().SetQuestion, QString::fromLatin1(code));
}

bool CodeIs(std::initializer_list<const char*> codes) {
    // Stops at the first match; an empty list gives false.
    for (const char* code : codes)
        if (CodeIs(code)) return true;
    return false;
}

bool MarkUnlessWorksheet() {
    if (AlgebraCompKestal::P().bWsh) return false;
    FormatModule::UAFR();
    return true;
}

QString NumText(double value) {
    return UF::RF3(value, 7, UF::kMaskWhole, UF::kMaskDecimal);
}

QString XText() {
    return AlgebraCompKestal::P().x.StringValue();
}

// The five slot numbers must differ, because later writes win: with CChoice = 3 and IChoice2 = 3,
// wrong2 replaces the correct text in ArAns(3, 1).
void PutChoiceTexts(const QString& correct, const QString& wrong1, const QString& wrong2,
                    const QString& wrong3, const QString& wrong4) {
    EnsureChoiceArrays();
    auto& M = MultipleChoiceAnswers::P();
    M.ArAns(M.CChoice, 1) = correct;
    M.ArAns(M.IChoice1, 1) = wrong1;
    M.ArAns(M.IChoice2, 1) = wrong2;
    M.ArAns(M.IChoice3, 1) = wrong3;
    M.ArAns(M.IChoice4, 1) = wrong4;
}

QString CorrectChoiceText() {
    EnsureChoiceArrays();
    const auto& M = MultipleChoiceAnswers::P();
    return M.ArAns(M.CChoice, 1);
}

} // namespace CoreContract
