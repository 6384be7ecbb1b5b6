// One-step linear equations: a number added to or subtracted from the letter
// (letter + y = z, letter - y = z), and the letter multiplied or divided by a number
// (y letter = y z, letter / y = z), asked symbolically or as word problems.
#include "CoreContract.h"
#include "CoreLinEq.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"

using CoreContract::CodeIs;
using CoreContract::XText;

namespace {

// Items 19 to 25, and every fifth item from 26 on, of the graded equation exercises
// ("QFDE28", "QFDE29", "QFDE30") use one-decimal numbers.
bool GradedOneDecimalItem(int i) {
    // Items 26 to 29 fall outside both ranges, so the multiples of five begin at 30; items 5, 10
    // and 15 keep whole numbers here.
    return (i >= 19 && i <= 25) || (i >= 26 && fw::Mod(i, 5) == 0);
}

// One-decimal items of the addition and subtraction equations.
bool AddSubOneDecimalItem() {
    const int i = AlgebraCompKestal::P().i;
    // The plain codes switch to tenths on every fifth item, the graded ones by the item ranges
    // above. Worded codes reach the final false, so their numbers stay whole in both the question
    // and the working.
    if (CodeIs({"QFDE1", "QFDE3"})) return fw::Mod(i, 5) == 0;
    if (CodeIs({"QFDE28", "QFDE29"})) return GradedOneDecimalItem(i);
    return false;
}

// One-decimal items of the multiplication equations.
bool MultiplicationOneDecimalItem() {
    const int i = AlgebraCompKestal::P().i;
    if (CodeIs("QFDE4")) return fw::Mod(i, 5) == 0;
    if (CodeIs("QFDE30")) return GradedOneDecimalItem(i);
    return false;
}

bool WordedAddSubCode() {
    // "QFDE34" has to be listed beside the two codes it borrows: LinEqF1 swaps the code only while
    // it builds the question, so the working sees "QFDE34" again.
    return CodeIs({"QFDE2", "QFDE17", "QFDE34"});
}

QString Num(int value) {
    return fw::CStr(value);
}

// The worded question of an increase ("QFDE2") or a decrease ("QFDE17") by y; sets AP8,
// the phrase that the working repeats.
QString WordedAddSubQuestion(bool increase) {
    auto& K = AlgebraCompKestal::P();
    const QString y = Num(K.y);
    const QString z = Num(K.z);
    const QString& letter = K.RL;
    const QString moved = increase ? QStringLiteral("increased") : QStringLiteral("decreased");
    // The wording goes by the item number. Under "QFDE34" items 1, 2 and 3 give forms 1, 2 and 0
    // as increases, and items 4, 5 and 6 give the same three forms as decreases.
    const int form = fw::Mod(K.i, 3);
    QString text;
    if (form == 1) {
        text = QStringLiteral("!iIf a number is ") + moved + QStringLiteral(" by !i") + y +
               QStringLiteral("!i and the result is !i") + z + QStringLiteral("!i, and we let !i") + letter +
               QStringLiteral("!i denote the number, what is !i") + letter + QStringLiteral("!i?!i");
    } else if (form == 2) {
        text = QStringLiteral("!iIf !i") + letter + QStringLiteral("!i is ") + moved +
               QStringLiteral(" by !i") + y + QStringLiteral("!i and the result is !i") + z +
               QStringLiteral("!i.  Find the value of !i") + letter + QStringLiteral(".");
    } else {
        // The letter stays the number that y is taken from, so the sentence means letter - y = z
        // and not y - letter = z.
        text = QStringLiteral("!iIf !i") + y +
               (increase ? QStringLiteral("!i is added to !i") : QStringLiteral("!i is subtracted from !i")) +
               letter + QStringLiteral("!i and the result is !i") + z +
               QStringLiteral("!i.  Find the value of !i") + letter + QStringLiteral(".");
    }
    // The phrase must use the same verb as the question: form 0 spoke of adding or subtracting y,
    // the other two of increasing or decreasing the letter. AnswerLinEq1 continues the sentence
    // with "gives", so the phrase ends without a full stop.
    if (form == 0)
        K.AP8 = (increase ? QStringLiteral("!iAdding !i") + y + QStringLiteral("!i to !i")
                          : QStringLiteral("!iSubtracting !i") + y + QStringLiteral("!i from !i")) +
                letter;
    else
        K.AP8 = (increase ? QStringLiteral("!iIncreasing !i") : QStringLiteral("!iDecreasing !i")) + letter +
                QStringLiteral("!i by !i") + y;
    return text;
}

} // namespace

namespace CoreQuestion {

void QuestionLinEq1() {
    auto& K = AlgebraCompKestal::P();
    // Set before the call because LinEqF1 may replace it, on one-decimal items and for "QFDE34".
    // With y = 3 and z = 8 the answer is 5.
    K.x = K.z - K.y;
    LinEqF1(fw::Variant(K.y));
}

void QuestionLinEq2() {
    auto& K = AlgebraCompKestal::P();
    K.x = K.z + K.y;
    // The minus sign is what makes the shared code write a subtraction: y = 3 is passed as -3, and
    // with z = 8 the answer is 11.
    LinEqF1(fw::Variant(-K.y));
}

void LinEqF2(const fw::Variant& v) {
    auto& K = AlgebraCompKestal::P();
    // The signed term of the question, its opposite for the balance step and the hint beside that
    // step all come from one value. They have to be set again together whenever the number shown
    // changes, which is why LinEqF1 may call this a second time.
    const double value = v.DoubleValue();
    K.AP1 = UF::RSS(value, true);
    K.AP2 = UF::InvSignStr(value, true);
    K.AP3 = UF::AddSubStr2(value);
}

void LinEqF1(const fw::Variant& v) {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    LinEqF2(v);

    // The code is replaced for a while so that the tests below choose the borrowed template. An
    // early return between here and the restoring line would leave the wrong code for the choices
    // and the working.
    const QString kept = K.SetQuestion;
    if (CodeIs("QFDE34")) {
        // The worded exercise of both kinds: increases on items 1 to 3 of every six,
        // decreases on the rest. The answer and the signed terms follow the template
        // chosen, whichever generator called, so question, choices and working agree.
        const bool increase = fw::Mod(K.i, 6) >= 1 && fw::Mod(K.i, 6) <= 3;
        // Item 7 gives remainder 1 and is an increase; item 6 gives remainder 0 and is a decrease.
        K.SetQuestion = increase ? QStringLiteral("QFDE2") : QStringLiteral("QFDE17");
        K.x = increase ? K.z - K.y : K.z + K.y;
        LinEqF2(fw::Variant(increase ? K.y : -K.y));
    }

    QString text;
    if (CodeIs({"QFDE2", "QFDE17"})) {
        text = WordedAddSubQuestion(CodeIs("QFDE2"));
    } else {
        // Items 11 to 18 and those from 26 on keep the letter already in RL. The change has to
        // come before the text is put together, and it stays in RL for the working.
        if (CodeIs({"QFDE28", "QFDE29"}) && (K.i <= 10 || (K.i >= 19 && K.i <= 25)))
            K.RL = QStringLiteral("x");
        QString right = Num(K.z);
        if (AddSubOneDecimalItem()) {
            const bool addition = CodeIs({"QFDE1", "QFDE28"});
            // v already carries the sign of the operation, so dividing it by ten keeps an addition
            // an addition: -7 becomes -0.7.
            LinEqF2(fw::Variant(v.DoubleValue() / 10.0));
            right = fw::CStr(K.z / 10.0);
            // The sum or difference is taken in whole tenths and divided once. With y = 1 and z =
            // 3 this is 2 / 10, whereas 0.3 - 0.1 in floating point is not exactly 0.2. The result
            // replaces the whole-number answer that the caller stored.
            const int tenths = addition ? K.z - K.y : K.z + K.y;
            K.x = UF::RF3(tenths / 10.0, 1, UF::kMaskWhole, UF::kMaskDecimal);
        }
        text = QStringLiteral("!iSolve !i") + K.RL + K.AP1 + QStringLiteral(" = ") + right +
               QStringLiteral("!i for !i") + K.RL + QStringLiteral(".");
    }
    // Restored before the question is asked, so later code sees the exercise's own code.
    K.SetQuestion = kept;
    CoreContract::AskQuestion(text);
}

void QuestionLinEq4() {
    auto& K = AlgebraCompKestal::P();
    // The product is built from the answer, so the division comes out whole. On a one-decimal item
    // both y and the product are divided by ten, which leaves the answer unchanged: y = 15 and z =
    // 4 give 1.5 and 6 with the answer still 4.
    K.x = K.z;
    FormatModule::Format1();
    const int product = K.z * K.y;
    if (MultiplicationOneDecimalItem()) {
        K.AP1 = UF::RF3(K.y / 10.0, 1, UF::kMaskWhole, UF::kMaskDecimal);
        K.AP2 = UF::RF3(product / 10.0, 1, UF::kMaskWhole, UF::kMaskDecimal);
    } else {
        K.AP1 = Num(K.y);
        K.AP2 = Num(product);
    }
    QString text;
    if (CodeIs({"QFDE18", "QFDE35"})) {
        // The worded question never shows the letter, but the working writes "x" literally in its
        // sentences and RL in its equation, so the two must agree.
        K.RL = QStringLiteral("x");
        if (fw::Mod(K.i, 2) == 1)
            text = QStringLiteral("!iIf ") + K.AP1 + QStringLiteral(" times a number is equal to ") + K.AP2 +
                   QStringLiteral(", find the number!i.");
        else
            text = K.AP1 + QStringLiteral("!i times a certain number is ") + K.AP2 +
                   QStringLiteral(".  Find the number!i.");
    } else {
        if (CodeIs("QFDE4")) K.RL = QStringLiteral("x");
        text = QStringLiteral("!iSolve !i") + K.AP1 + K.RL + QStringLiteral(" = ") + K.AP2 +
               QStringLiteral("!i for !i") + K.RL + QStringLiteral(".");
    }
    CoreContract::AskQuestion(text);
}

void QuestionEquationsInvolvingDivision1() {
    auto& K = AlgebraCompKestal::P();
    // The unknown is the number being divided, so it is y times z: y = 4 and z = 6 give 24, and 24
    // / 4 = 6.
    K.x = K.y * K.z;
    if (CodeIs("QFDE21")) K.RL = QStringLiteral("f");
    FormatModule::Format1();
    K.AP1 = Num(K.y);
    K.AP2 = Num(K.z);
    if (CodeIs("QFDE21")) {
        // AP4 and AP5 are read again by the working, which repeats the fraction and the amount in
        // its opening sentences.
        K.AP4 = UF::FracStr(K.y);
        K.AP5 = UF::Cur2Dec(K.z);
        CoreContract::AskQuestionMarksBelow(QStringLiteral("!iIf ") + K.AP4 +
                                            QStringLiteral(" of a consultant's hourly fee is spent on office "
                                                           "supplies worth ") +
                                            K.AP5 + QStringLiteral(", what is the hourly fee?!i"));
        return;
    }
    if (CodeIs("QFDE31")) K.RL = QStringLiteral("x");
    K.AP3 = UF::Frac(K.RL, K.AP1) + QStringLiteral(" = ") + K.AP2;
    CoreContract::AskQuestion(QStringLiteral("!iSolve !i") + K.AP3 + QStringLiteral("!i for !i") + K.RL +
                              QStringLiteral("."));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersLinEq1() {
    const auto& K = AlgebraCompKestal::P();
    // The question must have run first, since the right answer is read from x. With y = 3 and z =
    // 8 the right answer is 5 and the wrong ones are 11, -11, -5 and 24.
    const double answer = K.x.DoubleValue();
    if (CodeIs("QFDE1") && fw::Mod(K.i, 5) == 0)
        MultipleChoiceAnswers::SetMultAnsNum(answer, (K.z + K.y) / 10.0, (-K.z - K.y) / 10.0,
                                             (K.y - K.z) / 10.0, (K.z * K.y) / 100.0, true);
    else
        MultipleChoiceAnswers::SetMultAnsNum(answer, K.z + K.y, -K.z - K.y, K.y - K.z, K.z * K.y, true);
}

void CreateAnswersLinEq2() {
    const auto& K = AlgebraCompKestal::P();
    const double answer = K.x.DoubleValue();
    if (CodeIs("QFDE3") && fw::Mod(K.i, 5) == 0)
        MultipleChoiceAnswers::SetMultAnsNum(answer, (K.z - K.y) / 10.0, (-K.z - K.y) / 10.0,
                                             (K.y - K.z) / 10.0, (3 * K.z * K.y) / 100.0, true);
    else
        MultipleChoiceAnswers::SetMultAnsNum(answer, K.z - K.y, -K.z - K.y, K.y - K.z, 3 * K.z * K.y, true);
}

void CreateAnswersLinEq4() {
    const auto& K = AlgebraCompKestal::P();
    const double answer = K.x.DoubleValue();
    if (MultiplicationOneDecimalItem()) {
        // The duplicate check turns the four copies into distinct whole numbers 1 to 12.
        MultipleChoiceAnswers::SetMultAnsNum(answer, answer, answer, answer, answer, true);
    } else {
        const int product = K.z * K.y;
        // With y = 4 and z = 6 the right answer is 6 and the wrong ones are 96, 28, 20 and 4. The
        // first is multiplied as a double, since product times y can outgrow an int sooner than
        // the others.
        MultipleChoiceAnswers::SetMultAnsNum(answer, double(product) * K.y, product + K.y, product - K.y, K.y,
                                             true);
    }
}

void CreateAnswersEquationsInvolvingDivision1() {
    const auto& K = AlgebraCompKestal::P();
    if (CodeIs("QFDE21")) {
        MultipleChoiceAnswers::CAAIA(K.z * K.y, K.z, 1, 1, 0, MultipleChoiceAnswers::kNoUpperBound);
        MultipleChoiceAnswers::AFA2(QStringLiteral("###0.00"));
        MultipleChoiceAnswers::CAAS(QString(), 100, K.SC);
        // Clashes are looked for last, on the texts, so that choices are compared as they will be
        // read.
        MultipleChoiceAnswers::CheckDifferentAnswersStr(100);
        return;
    }
    // A zero y gives 0 instead of a division by zero. Otherwise this is the result of dividing
    // where multiplying was needed, cut to 7 places: z = 2 and y = 3 give 0.6666667.
    const double quotient = K.y == 0 ? 0.0 : UF::RoundTo(double(K.z) / K.y, 7);
    MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), K.z - K.y, K.z + K.y, quotient, K.z, false);
    MultipleChoiceAnswers::ChangeAnsToStr();
    MultipleChoiceAnswers::CheckDifferentAnswersStr(100);
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerLinEq1() {
    auto& K = AlgebraCompKestal::P();
    // Reset on each call, because the field is shared by the answer routines and is added to the
    // row below even when no working is written.
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        K.AP4 = Num(K.z);
        UF::AddToQues(QString());
        // The right-hand side must show the same tenths as the question, since AP1 to AP3 were
        // already set from the divided value.
        if (AddSubOneDecimalItem()) K.AP4 = fw::CStr(K.z / 10.0);
        const bool worded = WordedAddSubCode();
        if (worded) {
            K.Adjdown = 1;
            UF::AddToAns(K.AP8 + QStringLiteral("!i gives !i") + K.RL + K.AP1 +
                         QStringLiteral(",!i which we are told is !i") + Num(K.z) + QStringLiteral(".@&"));
        }
        // The balance step: the hint in AP3 ends its line, so the "therefore" line
        // starts a new one; " + 0" stands after an addition and a subtraction alike.
        UF::AddToAns(K.RL + K.AP1 + QStringLiteral(" = ") + K.AP4 + K.AP3 + QStringLiteral("!t") + K.RL +
                     K.AP1 + K.AP2 + QStringLiteral(" = ") + K.AP4 + K.AP2 + QStringLiteral("&") + K.RL +
                     QStringLiteral(" + 0 = ") + XText() + QStringLiteral("&") + K.RL +
                     QStringLiteral(" = ") + XText() + QStringLiteral("@&&"));
        if (worded) {
            UF::AddToAns(QStringLiteral("!iSo, !i") + K.RL + QStringLiteral("!i is ") + XText() +
                         QStringLiteral(".!i@&&"));
            // This replaces the 1 set earlier and is not added to it: a worded item ends at L9 +
            // 3, a plain one at L9.
            K.Adjdown = 3;
        }
    }
    FormatModule::FormPER(K.L9 + K.Adjdown, 0);
}

void AnswerLinEq4() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const bool worded = CodeIs({"QFDE18", "QFDE35"});
        if (worded) {
            UF::AddToQues(QStringLiteral("!iLet !ix!i be the number.&") + K.AP1 +
                          QStringLiteral(" times !ix!i is !i") + K.AP1 +
                          QStringLiteral("x!i, which is given as !i") + K.AP2 + QStringLiteral(".@&&"));
            K.Adjdown = 2;
        } else {
            UF::AddToQues(QString());
        }
        // AP1 and AP2 are passed as the texts the question showed, so one-decimal items are worked
        // with the same decimals.
        UF::AddToAns(UF::DivideEqFormat(K.AP1, K.RL, K.AP2, QString(), QStringLiteral(" = "), QString(),
                                        QString(), QString(), QString(), QString(), QString(), true));
        if (worded) {
            UF::AddToAns(QStringLiteral("@&&!iSo, the number is !i") + XText() + QStringLiteral("."));
            // The final offset of a worded item is 5, not 2 + 5.
            K.Adjdown = 5;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L9 + K.Adjdown, 0);
}

void AnswerEquationsInvolvingDivision1() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const bool fee = CodeIs("QFDE21");
        if (fee) {
            UF::AddToQues(
                QStringLiteral("!iLet !if!i be the hourly fee.!i&!iThe following equation represents ") +
                K.AP4 + QStringLiteral(" of!i f!i, which we are told is !i") + K.AP5 + QStringLiteral(".@&"));
            K.Adjdown = 2;
        } else {
            UF::AddToQues(QString());
            // Plain working ends at L12 - 1 and the fee problem at L12 + 2; without working the
            // row is L12 itself.
            K.Adjdown = -1;
        }
        // Both sides are multiplied by y to free the letter, the reverse of how the question
        // formed x.
        UF::AddToAns(UF::MultiplyEqFormat(K.RL, K.y, K.z, false));
        if (fee) {
            UF::AddToAns(QStringLiteral("@&&!iSo, the hourly fee is !i") + XText() + QStringLiteral("."));
            K.Adjdown = 2;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L12 + K.Adjdown, 0);
}

} // namespace CoreAnswer
