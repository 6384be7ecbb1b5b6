// Square numbers and powers: the n-th square number, a square in expanded form, sums and
// differences of two squares or two powers, and five powers put in order.
#include "Year7Powers.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

#include <cmath>

using CoreContract::CodeIs;

namespace {

auto& K() {
    return AlgebraCompKestal::P();
}

// Items 1 to 5, and the odd items above 10, add; items 6 to 10 and the even items
// above 10 subtract.
bool SumItem() {
    const int i = K().i;
    return i <= 5 || (i > 10 && i % 2 == 1);
}

double Power(int base, int exponent) {
    return std::pow(double(base), double(exponent));
}

QString Standard(double value) {
    return UF::RoundF3(value, 7, UF::kMaskWhole, UF::kMaskDecimal);
}

// b^e as the question writes it: the base and its raised exponent.
QString PowerText(int base, int exponent) {
    return fw::CStr(base) + UF::Pwr1(exponent);
}

// The k-th (1 to 5) power pair of a column of StatsArray for the current question.
int Base(int k, int column) {
    return K().StatsArray(2 * k - 1, column, K().iLoop);
}
int Exponent(int k, int column) {
    return K().StatsArray(2 * k, column, K().iLoop);
}

bool Ascending() {
    return CodeIs("QROO21");
}

} // namespace

namespace Year7Question {

void QuestionRoots12() {
    auto& k = K();
    FormatModule::Format1();
    k.x = k.y;
    k.AP1 = UF::NthStr(k.y);
    k.AP2 = fw::CStr(k.y);
    CoreContract::AskQuestion(QStringLiteral("!iWhat is the ") + k.AP1 + QStringLiteral(" square number?!i"));
}

void QuestionRoots14() {
    auto& k = K();
    FormatModule::Format1();
    k.AP2 = fw::CStr(k.y);
    k.x = k.AP2 + QStringLiteral("#m") + k.AP2;
    CoreContract::AskQuestion(QStringLiteral("!iWrite ") + k.AP2 +
                              QStringLiteral("^2^^ in expanded form.!i"));
}

void QuestionRoots16() {
    auto& k = K();
    FormatModule::Format1();
    k.v = SumItem() ? 1 : -1;
    k.x = Power(k.y, 2) + k.v * Power(k.z, 2);
    k.AP1 = fw::CStr(k.y);
    k.AP2 = fw::CStr(k.z);
    k.AP3 = UF::RSS2(k.v, QString());
    k.AP4 = k.AP1 + QStringLiteral("^2^^") + k.AP3 + k.AP2 + QStringLiteral("^2^^");
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + k.AP4 + QStringLiteral(".!i"));
}

void QuestionRoots20() {
    auto& k = K();
    FormatModule::Format1();
    k.AP1 = UF::ExpandPower2(k.y, k.u);
    k.AP3 = UF::ExpandPower2(k.z, k.v);
    k.AP6 = QStringLiteral(" + ");
    k.AP7 = PowerText(k.y, k.u);
    k.AP8 = PowerText(k.z, k.v);
    const double first = Power(k.y, k.u);
    const double second = Power(k.z, k.v);
    if (SumItem()) {
        k.x = first + second;
        k.AP5 = k.AP7 + QStringLiteral(" + ") + k.AP8;
    } else {
        // The larger power is written first, so the difference is positive.
        k.AP6 = QStringLiteral(" - ");
        if (second < first) {
            k.x = first - second;
            k.AP5 = k.AP7 + QStringLiteral(" - ") + k.AP8;
        } else {
            k.x = second - first;
            k.AP5 = k.AP8 + QStringLiteral(" - ") + k.AP7;
        }
    }
    CoreContract::AskQuestion(QStringLiteral("!iEvaluate ") + k.AP5 + QStringLiteral(".!i"));
}

void QuestionRoots21() {
    auto& k = K();
    FormatModule::Format1();
    const bool ascending = Ascending();
    UserFunc7and8::AscDesArray(ascending, 10);
    k.AP1.clear();
    k.AP3.clear();
    k.AP6.clear();
    for (int n = 1; n <= 5; ++n) {
        const QString comma = n > 1 ? QStringLiteral(", ") : QString();
        k.AP1 += comma + PowerText(Base(n, 1), Exponent(n, 1));
        k.AP3 += comma + PowerText(Base(n, 2), Exponent(n, 2));
        k.AP6 += comma + fw::CStr(Power(Base(n, 2), Exponent(n, 2)));
    }
    k.AP7 = ascending ? QStringLiteral("ascending") : QStringLiteral("descending");
    CoreContract::AskQuestionMarksBelow(QStringLiteral("!iArrange the following numbers in ") + k.AP7 +
                                        QStringLiteral(" order:!i&") + k.AP1);
    k.x = k.AP3;
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

// The square as y times y, beside y alone, y squared and cubed as numbers, and y three
// times: five different texts for every y from 2 up.
void CreateAnswersRoots14() {
    const auto& k = K();
    const QString x = k.x.StringValue();
    MultipleChoiceAnswers::SetMultAnsStr(x, k.AP2, fw::CStr(Power(k.y, 2)), fw::CStr(Power(k.y, 3)),
                                         x + QStringLiteral("#m") + k.AP2, 1);
}

// The right order beside four orders with one or two neighbouring pairs swapped.
void CreateAnswersRoots21() {
    QString p[6];
    for (int n = 1; n <= 5; ++n)
        p[n] = PowerText(Base(n, 2), Exponent(n, 2));
    const auto list = [&](int a, int b, int c, int d, int e) {
        return QStringList{p[a], p[b], p[c], p[d], p[e]}.join(QStringLiteral(", "));
    };
    MultipleChoiceAnswers::SetMultAnsStr(K().x.StringValue(), list(1, 2, 4, 3, 5), list(2, 1, 4, 3, 5),
                                         list(2, 1, 3, 4, 5), list(1, 2, 3, 5, 4), 1);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerRoots12() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(QStringLiteral("!iThe ") + k.AP1 +
                      QStringLiteral(" square number will form a square with ") + k.AP2 +
                      QStringLiteral(" rows each containing ") + k.AP2 + QStringLiteral(" dots.!i") +
                      QStringLiteral("@&!t") + k.AP2 + QStringLiteral("^2^^ = ") + k.AP2 +
                      QStringLiteral("#m") + k.AP2 + QStringLiteral("& = ") + fw::CStr(Power(k.y, 2)));
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L8, 0);
}

void AnswerRoots14() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(k.AP2 + QStringLiteral("^2^^ = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L6, 0);
}

void AnswerRoots16() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(k.AP4 + QStringLiteral(" = ") + k.AP1 + QStringLiteral("#m") + k.AP1 + k.AP3 + k.AP2 +
                      QStringLiteral("#m") + k.AP2 + QStringLiteral("& = ") + fw::CStr(Power(k.y, 2)) +
                      k.AP3 + fw::CStr(Power(k.z, 2)) + QStringLiteral("& = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L8, 0);
}

void AnswerRoots20() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        const double first = Power(k.y, k.u);
        const double second = Power(k.z, k.v);
        // The working keeps the order of the question: the larger power first in a
        // difference.
        if (SumItem() || second < first) {
            k.AP2 = k.AP1 + k.AP6 + k.AP3;
            k.AP4 = Standard(first) + k.AP6 + Standard(second);
        } else {
            k.AP2 = k.AP3 + k.AP6 + k.AP1;
            k.AP4 = Standard(second) + k.AP6 + Standard(first);
        }
        UF::AddToQues(k.AP5 + QStringLiteral(" = ") + k.AP2 + QStringLiteral("& = ") + k.AP4 +
                      QStringLiteral("& = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L8, 0);
}

void AnswerRoots21() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        QString working;
        // One line for each power as the question lists them.
        for (int n = 1; n <= 5; ++n) {
            const int base = Base(n, 1);
            const int exponent = Exponent(n, 1);
            k.AP4 = PowerText(base, exponent) + QStringLiteral(" = ") + UF::ExpandPower2(base, exponent) +
                    QStringLiteral(" = ") + fw::CStr(Power(base, exponent)) + QStringLiteral("@&");
            working += k.AP4;
        }
        working += QStringLiteral("&!iThe numbers arranged in ") + k.AP7 + QStringLiteral(" order are ") +
                   k.AP6 + QStringLiteral(".&So, ") + k.AP3 + QStringLiteral(" are arranged in ") + k.AP7 +
                   QStringLiteral(" order.!i@&&");
        UF::AddToQues(working);
    }
    FormatModule::FormPER(k.L14, 0);
}

} // namespace Year7Answer
