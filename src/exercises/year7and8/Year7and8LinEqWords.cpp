// Which equation represents a sentence: a number added to or subtracted from a
// pronumeral ("QFDE24" names the drawn letter, "QFDE26" quotes a statement about "a
// number", always x), and a pronumeral multiplied or divided by a number ("QFDE25",
// "QFDE27" likewise). The four wrong equations are the typical slips: the opposite
// operation, the numbers swapped, the right side negated or moved across.
#include "Year7and8LinEq.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"
#include "fw_strings.h"

namespace {

const QChar kQuote = QLatin1Char('"');

QString C(int n) {
    return fw::CStr(n);
}

// n in words.
QString W(int n) {
    return UF::HunWords(n);
}

// The signed term that follows the pronumeral: " + 5", " - 5".
QString S(int n) {
    return UF::RSS(n, true);
}

// The coefficient form n followed by the letter (5n).
QString T(int n, const QString& letter) {
    return UF::FE(n, letter);
}

// The earlier template (addition, multiplication) is asked at the first `year7` items of
// the Year 7 edition (the first `year8` of the Year 8 one) and at every odd item past twice
// that many; the later template at every other item, and at every item of any other edition.
bool EarlyTemplate(int year7, int year8) {
    const auto& K = AlgebraCompKestal::P();
    int first = 0;
    if (fw::TextEquals(K.Version, QStringLiteral("year7")))
        first = year7;
    else if (fw::TextEquals(K.Version, QStringLiteral("year8")))
        first = year8;
    else
        return false;
    return K.i <= first || (K.i > 2 * first && fw::Mod(K.i, 2) == 1);
}

// "QFDE24" and "QFDE25" change template after ten items in Year 7 and five in Year 8;
// "QFDE26" and "QFDE27" after five and three.
bool NamedLetterEarly() {
    return EarlyTemplate(10, 5);
}
bool StatementEarly() {
    return EarlyTemplate(5, 3);
}

// The five texts of an addition or subtraction sentence, the correct one first.
void SumChoices(bool addition, const QString& letter, const QString& sumText, const QString& yText) {
    const auto& K = AlgebraCompKestal::P();
    const QString& L = letter;
    if (addition) {
        const int s = K.y + K.z;
        MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), L + S(-K.y) + QStringLiteral(" = ") + sumText,
                                             L + S(s) + QStringLiteral(" = ") + yText,
                                             L + S(-s) + QStringLiteral(" = ") + yText,
                                             L + S(K.y) + QStringLiteral(" = ") + C(-s), 1);
    } else {
        MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), L + S(K.y) + QStringLiteral(" = ") + C(K.z),
                                             L + S(-K.z) + QStringLiteral(" = ") + yText,
                                             L + S(K.z) + QStringLiteral(" = ") + yText,
                                             L + S(-K.y) + QStringLiteral(" = ") + C(-K.z), 1);
    }
}

// The five texts of a multiplication or division sentence, the correct one first.
void ProductChoices(bool multiplication, const QString& letter, const QString& yTerm, const QString& zText,
                    const QString& zTerm) {
    const auto& K = AlgebraCompKestal::P();
    const QString& L = letter;
    const QString eq = QStringLiteral(" = ");
    if (multiplication) {
        const int p = K.y * K.z;
        MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), zTerm + eq + C(p), T(p, L) + eq + C(K.y),
                                             T(p, L) + eq + zText, yTerm + S(p) + QStringLiteral(" = 0"), 1);
    } else {
        MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), UF::Frac(L, zText) + eq + C(K.y),
                                             yTerm + eq + zText, zTerm + eq + C(K.y),
                                             L + S(-K.y) + eq + zText, 1);
    }
}

} // namespace

namespace Year7and8Question {

void QuestionLinEq24() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = QStringLiteral("!iWhat equation represents ") + W(K.y);
    K.AP2 = QStringLiteral("!i") + K.RL + QStringLiteral("!i is equal to ");
    K.AP3 = C(K.y + K.z);
    QString text;
    if (NamedLetterEarly()) {
        text = K.AP1 + QStringLiteral(" added to ") + K.AP2 + W(K.y + K.z) + QStringLiteral("?!i");
        K.x = K.RL + S(K.y) + QStringLiteral(" = ") + K.AP3;
    } else {
        text = K.AP1 + QStringLiteral(" subtracted from ") + K.AP2 + W(K.z) + QStringLiteral("?!i");
        K.x = K.RL + S(-K.y) + QStringLiteral(" = ") + C(K.z);
    }
    CoreContract::AskQuestion(text);
}

void QuestionLinEq25() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int p = K.y * K.z;
    K.AP1 = QStringLiteral("!iWhat equation represents ");
    K.AP2 = W(K.y);
    K.AP3 = C(K.z);
    K.AP4 = T(K.y, K.RL);
    QString text;
    if (NamedLetterEarly()) {
        text = K.AP1 + K.AP2 + QStringLiteral(" multiplied by !i") + K.RL +
               QStringLiteral("!i is equal to ") + W(p) + QStringLiteral("?!i");
        K.x = K.AP4 + QStringLiteral(" = ") + C(p);
    } else {
        text = K.AP1 + QStringLiteral("!i") + K.RL + QStringLiteral("!i divided by ") + K.AP2 +
               QStringLiteral(" is equal to ") + W(K.z) + QStringLiteral("?!i");
        K.x = UF::Frac(K.RL, C(K.y)) + QStringLiteral(" = ") + K.AP3;
    }
    CoreContract::AskQuestion(text);
}

void QuestionLinEq26() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.RL = QStringLiteral("x");
    K.AP2 = W(K.y);
    if (StatementEarly()) {
        K.AP1 = W(K.y + K.z);
        K.AP3 = QStringLiteral("add ");
        K.AP4 = QStringLiteral(" to");
        K.x = K.RL + S(K.y) + QStringLiteral(" = ") + C(K.y + K.z);
    } else {
        K.AP1 = W(K.z);
        K.AP3 = QStringLiteral("subtract ");
        K.AP4 = QStringLiteral(" from");
        K.x = K.RL + S(-K.y) + QStringLiteral(" = ") + C(K.z);
    }
    CoreContract::AskQuestionMarksBelow(QStringLiteral("!iWhat equation represents the statement ") + kQuote +
                                        QStringLiteral("When I ") + K.AP3 + K.AP2 + K.AP4 +
                                        QStringLiteral(" a number, the answer is ") + K.AP1 + kQuote +
                                        QStringLiteral("?!i"));
}

void QuestionLinEq27() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.RL = QStringLiteral("x");
    K.AP3 = T(K.y, K.RL);
    if (StatementEarly()) {
        const int p = K.y * K.z;
        K.AP1 = QStringLiteral("multiply");
        K.AP2 = W(p);
        K.x = K.AP3 + QStringLiteral(" = ") + C(p);
    } else {
        K.AP1 = QStringLiteral("divide");
        K.AP2 = W(K.z);
        K.x = UF::Frac(K.RL, C(K.y)) + QStringLiteral(" = ") + C(K.z);
    }
    CoreContract::AskQuestionMarksBelow(
        QStringLiteral("!iWhat equation represents the statement:&") + kQuote + QStringLiteral("When I ") +
        K.AP1 + QStringLiteral(" a number by ") + W(K.y) + QStringLiteral(", the answer is ") + K.AP2 +
        kQuote + QStringLiteral("?!i"));
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersLinEq24() {
    auto& K = AlgebraCompKestal::P();
    K.AP4 = C(K.y);
    SumChoices(NamedLetterEarly(), K.RL, K.AP3, K.AP4);
}

void CreateAnswersLinEq26() {
    auto& K = AlgebraCompKestal::P();
    K.AP5 = C(K.y);
    SumChoices(StatementEarly(), K.RL, C(K.y + K.z), K.AP5);
}

void CreateAnswersLinEq25() {
    auto& K = AlgebraCompKestal::P();
    K.AP5 = T(K.z, K.RL);
    ProductChoices(NamedLetterEarly(), K.RL, K.AP4, K.AP3, K.AP5);
}

void CreateAnswersLinEq27() {
    const auto& K = AlgebraCompKestal::P();
    ProductChoices(StatementEarly(), K.RL, K.AP3, C(K.z), T(K.z, K.RL));
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

void AnswerLinEq24() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6, 0);
}

void AnswerLinEq25() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(CoreContract::XText() + QStringLiteral("@&"));
        // The fraction of a division needs one more row.
        if (!NamedLetterEarly()) K.Adjdown = 1;
    }
    FormatModule::FormPER(K.L6 + K.Adjdown, 0);
}

void AnswerLinEq26() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(QStringLiteral("!iLet !ix!i be the number.!i@&!t") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

void AnswerLinEq27() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        if (!StatementEarly()) K.Adjdown = 1;
        UF::AddToQues(QStringLiteral("!iLet !ix!i be the number.!i@&!t") + CoreContract::XText() +
                      QStringLiteral("@&"));
    }
    FormatModule::FormPER(K.L8 + K.Adjdown, 0);
}

} // namespace Year7and8Answer
