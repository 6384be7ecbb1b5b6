// Whole numbers: a number in words, the value of a digit, sums and differences of one-digit
// numbers and the associative law of multiplication.
#include "Year7Whole.h"

#include "CoreContract.h"
#include "DisplayWriters.h"
#include "MLMarkup.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

#include <cmath>

using CoreContract::NumText;
using CoreContract::XText;

namespace {

// The size band of a "QWHO1" number by item number: 2 to 7 digits. Items 1 to 30 come
// in bands of five; above 30 the sizes take turns from three digits up.
int WordsDigits(int i) {
    if (i <= 5) return 2;
    if (i <= 10 || (i > 30 && i % 5 == 1)) return 3;
    if (i <= 15 || (i > 30 && i % 5 == 2)) return 4;
    if (i <= 20 || (i > 30 && i % 5 == 3)) return 5;
    if (i <= 25 || (i > 30 && i % 5 == 4)) return 6;
    return 7;
}

struct WordsBand {
    int steps[4];
    int low;
    int high;
};

// The distances of the four wrong numbers, and the bounds they are kept within.
WordsBand WordsChoiceBand(int digits) {
    switch (digits) {
    case 2:
        return {{1, 2, 3, 4}, 10, 99};
    case 3:
        return {{10, 20, 100, 110}, 1, 1000};
    case 4:
        return {{10, 100, 110, 1020}, 1, 10000};
    case 5:
        return {{100, 1000, 110, 1010}, 1, 100000};
    case 6:
        return {{1000, 10000, 1100, 11000}, 1, 1000000};
    default:
        return {{10000, 100000, 11000, 110000}, 1, 10000000};
    }
}

// The number of digits of a "QWHO2" number: five, six or seven by item number.
int PlaceValueDigits(int i) {
    switch (i % 3) {
    case 1:
        return 5;
    case 2:
        return 6;
    default:
        return 7;
    }
}

// Digit `place` (1 the millions to 7 the units) of the drawn "QWHO2" number. The draw's
// rule keeps the same digits in StatsArray; they are read from the drawn values, which
// the cycle restores with every question.
int PlaceDigit(int place) {
    const auto& K = AlgebraCompKestal::P();
    const int digits[7] = {K.y, K.z, K.u, K.v, K.w, K.t, K.r};
    return place >= 1 && place <= 7 ? digits[place - 1] : 0;
}

double TenTo(int exponent) {
    return std::pow(10.0, exponent);
}

} // namespace

namespace Year7Question {

void QuestionWhole1() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = UF::NumWords(K.y);
    K.AP1 = NumText(K.y);
    CoreContract::AskQuestion(QStringLiteral("!iExpress the number ") + K.AP1 +
                              QStringLiteral(" in words.!i"));
}

void QuestionWhole2() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    double number = 0;
    for (int place = 1; place <= 7; ++place)
        number += PlaceDigit(place) * TenTo(7 - place);
    K.AP1 = NumText(number);
    const int digit = PlaceDigit(K.s);
    K.AP2 = fw::CStr(digit);
    CoreContract::AskQuestion(QStringLiteral("!iWhat number does the digit ") + K.AP2 +
                              QStringLiteral(" represent in the number ") + K.AP1 + QStringLiteral("?!i"));
    K.x = digit * TenTo(7 - K.s);
}

void QuestionWhole3() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(K.y);
    K.AP2 = fw::CStr(K.z);
    CoreContract::AskQuestion(QStringLiteral("!iFind the sum of ") + K.AP1 + QStringLiteral(" and ") + K.AP2 +
                              QStringLiteral(".!i"));
    K.x = K.y + K.z;
}

void QuestionWhole5() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(K.y + K.z);
    K.AP2 = fw::CStr(K.z);
    CoreContract::AskQuestion(QStringLiteral("!iSubtract ") + K.AP2 + QStringLiteral(" from ") + K.AP1 +
                              QStringLiteral(".!i"));
    K.x = K.y;
}

void QuestionWhole11() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(K.y);
    K.AP2 = fw::CStr(K.z);
    K.AP3 = fw::CStr(K.u);
    K.AP4 = K.AP1 + QStringLiteral("#m") + K.AP2 + QStringLiteral("#m") + K.AP3;
    CoreContract::AskQuestion(QStringLiteral("!iUsing the Associate Law for Multiplication, calculate ") +
                              K.AP4 + QStringLiteral(".!i"));
    K.x = K.y * K.z * K.u;
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

void CreateAnswersWhole1() {
    const auto& K = AlgebraCompKestal::P();
    const WordsBand band = WordsChoiceBand(WordsDigits(K.i));
    QString wrong[4];
    for (int k = 0; k < 4; ++k)
        wrong[k] = UF::NumWords(int(UF::AIA(K.y, band.steps[k], band.low, band.high)));
    MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

void CreateAnswersWhole2() {
    auto& K = AlgebraCompKestal::P();
    const int digit = PlaceDigit(K.s);
    const int places = PlaceValueDigits(K.i);
    int exponents[5] = {7 - K.s, 0, 0, 0, 0};
    for (int k = 1; k < 5; ++k) {
        auto used = [&](int e) {
            for (int earlier = 0; earlier < k; ++earlier)
                if (exponents[earlier] == e) return true;
            return false;
        };
        // A number has at least five places, so a free exponent is always there; the
        // draws are bounded all the same, and the lowest free one is taken after them.
        int e = int(fw::Floor(places * K.StartRan.Number()));
        for (int tries = 1; used(e) && tries < 1000; ++tries)
            e = int(fw::Floor(places * K.StartRan.Number()));
        for (int lowest = 0; used(e) && lowest < places; ++lowest)
            e = lowest;
        exponents[k] = e;
    }
    MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), digit * TenTo(exponents[1]),
                                         digit * TenTo(exponents[2]), digit * TenTo(exponents[3]),
                                         digit * TenTo(exponents[4]), false);
    MultipleChoiceAnswers::AFA2(QStringLiteral("-#,###,###,###,###,##0"));
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerWhole1() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(QStringLiteral("!iThe number ") + K.AP1 + QStringLiteral(" expressed in words is:!i&") +
                      XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

void AnswerWhole2() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        QString cells = UF::BoldStr(
            QVector<QString>{QStringLiteral("Million"), QStringLiteral("Hundred thousand"),
                             QStringLiteral("Ten thousand"), QStringLiteral("Thousand"),
                             QStringLiteral("Hundred"), QStringLiteral("Tens"), QStringLiteral("Units")});
        switch (K.i % 3) {
        case 1:
            cells += QStringLiteral(";;;") + UF::TblNum(QVector<int>{K.u, K.v, K.w, K.t, K.r});
            break;
        case 2:
            cells += QStringLiteral(";;") + UF::TblNum(QVector<int>{K.z, K.u, K.v, K.w, K.t, K.r});
            break;
        default:
            cells += QStringLiteral(";") + UF::TblNum(QVector<int>{K.y, K.z, K.u, K.v, K.w, K.t, K.r});
            break;
        }
        ObjectsModule::UpdateGraphicsStr(
            ObjectsModule::ParamTable(10, UF::SetYPos1L(K.L5), 2, 7, cells, K.iLoop, QString()));
        UF::AddToQues(QStringLiteral("&&&!iThe number represented by the digit ") + K.AP2 +
                      QStringLiteral(" is !i") + XText() + QStringLiteral(".@&&"));
    }
    FormatModule::FormPER(K.L9, 0);
}

void AnswerWhole3() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral(" + ") + K.AP2 + QStringLiteral(" = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6, 0);
}

void AnswerWhole5() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral(" - ") + K.AP2 + QStringLiteral(" = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6, 0);
}

void AnswerWhole11() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(
            K.AP4 + QStringLiteral(" = (") + K.AP1 + QStringLiteral("#m") + K.AP2 + QStringLiteral(")#m") +
            K.AP3 + QStringLiteral("#{1!iAssociate Law for Multiplication!i#}1") + QStringLiteral("& = ") +
            fw::CStr(K.y * K.z) + QStringLiteral("#m") + fw::CStr(K.u) + QStringLiteral("& = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8, 0);
}

} // namespace Year7Answer
