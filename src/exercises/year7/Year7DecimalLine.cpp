// Decimals on a number line and comparing decimals.
#include "Year7Decimals.h"

#include "CoreContract.h"
#include "DisplayWriters.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "UF_data.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QVector>
#include <cmath>

using CoreContract::NumText;

namespace {

double TenTo(int exponent) {
    return std::pow(10.0, double(exponent));
}

// The kind of number line question: 1 tenths, 2 hundredths, 3 thousandths steps. Items
// 1 to 15 in bands of five, then by the item number modulo 3.
int LineKind() {
    const int i = AlgebraCompKestal::P().i;
    if (i <= 5 || (i > 15 && fw::Mod(i, 3) == 1)) return 1;
    if (i <= 10 || (i > 15 && fw::Mod(i, 3) == 2)) return 2;
    return 3;
}

// The decimal at `position` steps from the left end of the line.
QString DecimalAt(int position) {
    const auto& K = AlgebraCompKestal::P();
    return NumText((10.0 * K.y + position) / TenTo(LineKind()));
}

// The kind of comparing question: 1 two, 2 three, 3 four decimal places. Items 1 to 10
// in bands (four, four, two), then by the item number modulo 3.
int CompareKind() {
    const int i = AlgebraCompKestal::P().i;
    if (i <= 4 || (i > 10 && fw::Mod(i, 3) == 1)) return 1;
    if (i <= 8 || (i > 10 && fw::Mod(i, 3) == 2)) return 2;
    return 3;
}

double SortedNumber(int rank) {
    const auto& K = AlgebraCompKestal::P();
    return K.ModeArray(rank, K.iLoop).DoubleValue();
}

QVector<double> SortedNumbers() {
    QVector<double> numbers;
    for (int rank = 1; rank <= 5; ++rank)
        numbers << SortedNumber(rank);
    return numbers;
}

} // namespace

namespace Year7Question {

void QuestionDec5() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int yPos = UF::SetYPos1L(K.L4) + 10;
    const int places = LineKind();
    const double first = K.y / TenTo(places - 1);
    const double last = (K.y + 1) / TenTo(places - 1);
    K.x = DecimalAt(K.z);
    K.GraphicsStr = Objects7and8::ParamNumberLine2(first, last, K.z, 200, yPos, QString());
    K.AP8 = Objects7and8::ParamNumberLine2(first, last, K.z, 10, yPos, QString());
    if (K.bWsh) {
        // On a worksheet the line stands at the left, with room under the question.
        K.AP7 = QStringLiteral("&&&&");
        K.GraphicsStr = K.AP8;
    } else {
        K.AP7 = QString();
    }
    CoreContract::AskQuestion(
        QStringLiteral("!iWhat is the decimal number that the arrow points at in the following diagram?!i") +
        UF::ShowMarks(false) + K.AP7);
}

void QuestionDec6() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = K.t == 1 ? QStringLiteral("largest") : QStringLiteral("smallest");
    static const double kDivisors[] = {100.0, 1000.0, 10000.0};
    static const char* const kMasks[] = {"#0.00", "#0.000", "#0.0000"};
    const int kind = CompareKind();
    const double divisor = kDivisors[kind - 1];
    const int drawn[5] = {K.y, K.z, K.u, K.v, K.w};
    fw::Array1<double> numbers(4);
    for (int k = 0; k < 5; ++k)
        numbers(k) = drawn[k] / divisor;
    UF::SortArray2(numbers);
    K.AP2 = fw::CStr(numbers(0));
    K.AP3 = fw::CStr(numbers(1));
    K.AP4 = fw::CStr(numbers(2));
    K.AP5 = fw::CStr(numbers(3));
    K.AP6 = fw::CStr(numbers(4));
    K.AP8 = QString::fromLatin1(kMasks[kind - 1]);
    K.AP7 = UserFunc7and8::LessThanStr(K.AP8, K.AP8, SortedNumbers());
    K.x = K.t == 1 ? SortedNumber(5) : SortedNumber(1);
    CoreContract::AskQuestion(QStringLiteral("!iWhat is the ") + K.AP1 + QStringLiteral(" number out of ") +
                              K.AP2 + QStringLiteral(", ") + K.AP3 + QStringLiteral(", ") + K.AP4 +
                              QStringLiteral(", ") + K.AP5 + QStringLiteral(" and ") + K.AP6 +
                              QStringLiteral("?!i"));
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

void CreateAnswersDec5() {
    const auto& K = AlgebraCompKestal::P();
    QString wrong[4];
    for (int k = 1; k <= 4; ++k)
        wrong[k - 1] = DecimalAt(fw::ToInteger(UF::AIA(K.z, k, 1, 9)));
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

void CreateAnswersDec6() {
    const auto& K = AlgebraCompKestal::P();
    const double x = K.x.DoubleValue();
    if (K.t == 1)
        MultipleChoiceAnswers::SetMultAnsNum(x, SortedNumber(1), SortedNumber(2), SortedNumber(3),
                                             SortedNumber(4), false);
    else
        MultipleChoiceAnswers::SetMultAnsNum(x, SortedNumber(2), SortedNumber(3), SortedNumber(4),
                                             SortedNumber(5), false);
    MultipleChoiceAnswers::AFA3(12);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerDec5() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues2(QStringLiteral("&&&"), QStringLiteral("!iThe arrow points at ") + K.x.StringValue() +
                                                  QStringLiteral(".!i@&&"));
        ObjectsModule::UpdateGraphicsStr(K.AP8);
    }
    FormatModule::FormPER(K.L9, 0);
}

void AnswerDec6() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        // The chain with equal places, then, when it reads differently, the plain one.
        const QString plain =
            UserFunc7and8::LessThanStr(QStringLiteral("#,##0"), QStringLiteral("#0.0###"), SortedNumbers());
        UF::AddToQues(K.AP7);
        if (!fw::TextEquals(K.AP7, plain)) {
            UF::AddToAns(QStringLiteral("&!t") + plain);
            K.Adjdown = 1;
        }
        UF::AddToAns(QStringLiteral("@&!t!iThe ") + K.AP1 + QStringLiteral(" number is ") +
                     K.x.StringValue() + QStringLiteral(".!i@&&"));
    }
    FormatModule::FormPER(K.L7 + K.Adjdown, 0);
}

} // namespace Year7Answer
