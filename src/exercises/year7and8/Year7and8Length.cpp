// Converting metric units of length: one step to the next smaller unit (QPER13, QPER23
// and half of QPER15), two or three steps down (QPER14 and the other half of QPER15) and
// one or two steps up (QPER16), with their choices and worked solutions.
#include "Year7and8LengthText.h"
#include "Year7and8Perimeters.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

using namespace Year7and8Length;

namespace {

// The one-step unit pairs, from and to, with the power of ten between them.
struct OneStep {
    const char* from;
    const char* to;
};
constexpr OneStep kCmToMm{" cm", " mm"};
constexpr OneStep kMToCm{" m", " cm"};
constexpr OneStep kKmToM{" km", " m"};

// The one-step template of QPER13 and QPER23: 1 centimetres, 2 metres, 3 kilometres.
int Template13() {
    const int i = K().i;
    if (i <= 5 || (i >= 16 && i % 3 == 1)) return 1;
    if (i <= 10 || (i >= 16 && i % 3 == 2)) return 2;
    return 3;
}

const OneStep& PairOf(int oneStepTemplate) {
    if (oneStepTemplate == 1) return kCmToMm;
    if (oneStepTemplate == 2) return kMToCm;
    return kKmToM;
}

// QPER15 goes one step on items 1, 2, 3 mod 6 and through QPER14 on the others.
bool OneStep15() {
    const int k = K().i % 6;
    return k == 1 || k == 2 || k == 3;
}

// The wrong choices of a one-step conversion: the length times wrong powers of ten.
void OneStepChoices(int oneStepTemplate, const QString& suffix) {
    auto& k = K();
    int e[4];
    if (oneStepTemplate == 1) {
        e[0] = 2, e[1] = 3, e[2] = -1;
        e[3] = int(UF::AIA(k.z, 3, -2, MultipleChoiceAnswers::kNoUpperBound));
    } else if (oneStepTemplate == 2) {
        e[0] = 1, e[1] = 3, e[2] = -2, e[3] = 4;
    } else {
        e[0] = 2, e[1] = 4, e[2] = -3;
        e[3] = int(UF::AIA(k.z, 2, 1, MultipleChoiceAnswers::kNoUpperBound));
    }
    QString wrong[4];
    for (int n = 0; n < 4; ++n)
        wrong[n] = NumText(Shift(k.y, e[n] - k.s));
    MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
    MultipleChoiceAnswers::CAAS(suffix, 12, QString());
}

} // namespace

namespace Year7and8Question {

void QuestionPerimeters13() {
    auto& k = K();
    FormatModule::Format1();
    const OneStep& pair = PairOf(Template13());
    k.AP1 = QString::fromLatin1(pair.from);
    k.AP2 = QString::fromLatin1(pair.to);
    k.AP3 = NumText(Pow10(k.z));
    k.x = NumText(Shift(k.y, k.z - k.s));
    CoreContract::AskQuestion(QStringLiteral("!iConvert ") + NumText(Shift(k.y, -k.s)) + k.AP1 +
                              QStringLiteral(" to") + k.AP2 + QStringLiteral(".!i"));
    if (CoreContract::CodeIs("QPER23")) {
        k.AP7 = fw::CStr(k.y / Pow10(k.s));
        k.AP1 = Italic(k.AP1);
        k.AP2 = Italic(k.AP2);
    }
}

void QuestionPerimeters14() {
    auto& k = K();
    FormatModule::Format1();
    k.AP1 = QStringLiteral("!i km!i");
    k.AP2 = QStringLiteral("!i mm!i");
    k.AP4 = QStringLiteral("!i m!i");
    switch (k.i % 3) {
    case 1: // metres to millimetres
        k.AP1 = QStringLiteral("!i m!i");
        k.AP4 = QStringLiteral("!i cm!i");
        break;
    case 2: // kilometres to centimetres
        k.AP2 = QStringLiteral("!i cm!i");
        break;
    default: // kilometres to millimetres, through metres and centimetres
        k.AP5 = QStringLiteral("!i cm!i");
        break;
    }
    k.x = NumText(Shift(k.y, k.z - k.s));
    CoreContract::AskQuestion(QStringLiteral("!iConvert !i") + fw::CStr(k.y / Pow10(k.s)) + k.AP1 +
                              QStringLiteral("!i to!i") + k.AP2 + QStringLiteral("."));
}

void QuestionPerimeters15() {
    auto& k = K();
    if (!OneStep15()) {
        QuestionPerimeters14();
        return;
    }
    FormatModule::Format1();
    const OneStep& pair = PairOf(k.i % 6);
    k.AP1 = QString::fromLatin1(pair.from);
    k.AP2 = QString::fromLatin1(pair.to);
    k.AP3 = NumText(Pow10(k.z));
    k.x = NumText(Shift(k.y, k.z - k.s));
    k.AP7 = fw::CStr(k.y / Pow10(k.s));
    CoreContract::AskQuestion(QStringLiteral("!iConvert ") + k.AP7 + k.AP1 + QStringLiteral(" to") + k.AP2 +
                              QStringLiteral(".!i"));
    k.AP1 = Italic(k.AP1);
    k.AP2 = Italic(k.AP2);
}

void QuestionPerimeters16() {
    auto& k = K();
    FormatModule::Format1();
    k.AP1 = QStringLiteral(" cm");
    k.AP2 = QStringLiteral(" km");
    switch (k.i % 4) {
    case 1: // metres to kilometres
        k.AP1 = QStringLiteral(" m");
        k.AP3 = k.AP2;
        break;
    case 2: // centimetres to metres
        k.AP2 = QStringLiteral(" m");
        k.AP3 = k.AP2;
        break;
    case 3: // millimetres to metres, through centimetres
        k.AP1 = QStringLiteral(" mm");
        k.AP2 = QStringLiteral(" m");
        k.AP3 = QStringLiteral(" cm");
        break;
    default: // centimetres to kilometres, through metres
        k.AP3 = QStringLiteral(" m");
        break;
    }
    // A one-step conversion has no intermediate unit: the working divides into the target.
    if (k.v == 0) k.AP3 = k.AP2;
    k.x = NumText(Shift(k.y, -k.z));
    CoreContract::AskQuestion(QStringLiteral("!iConvert ") + NumText(k.y) + k.AP1 + QStringLiteral(" to") +
                              k.AP2 + QStringLiteral(".!i"));
    k.AP1 = Italic(k.AP1);
    k.AP2 = Italic(k.AP2);
    k.AP3 = Italic(k.AP3);
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersPerimeters13() {
    auto& k = K();
    // QPER13 leaves the plain unit, QPER23 has already put it in italics.
    const QString suffix = CoreContract::CodeIs("QPER23") ? k.AP2 : Italic(k.AP2);
    OneStepChoices(Template13(), suffix);
}

// Two or three steps down: the length times the wrong powers of ten of the item's row.
void CreateAnswersPerimeters14() {
    auto& k = K();
    static constexpr int kPowers[3][4] = {{3, 4, 5, 7}, {2, 4, 5, 6}, {2, 3, 4, 6}};
    const int* e = kPowers[k.i % 3];
    QString wrong[4];
    for (int n = 0; n < 4; ++n)
        wrong[n] = NumText(Shift(k.y, e[n] - k.s));
    MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
    MultipleChoiceAnswers::CAAS(k.AP2, 12, QString());
}

void CreateAnswersPerimeters15() {
    auto& k = K();
    if (!OneStep15()) {
        CreateAnswersPerimeters14();
        return;
    }
    OneStepChoices(k.i % 6, k.AP2);
}

// Up to a larger unit: the length over powers of ten 1, 2, 3 and 4 away from the right one.
void CreateAnswersPerimeters16() {
    auto& k = K();
    QString wrong[4];
    for (int n = 1; n <= 4; ++n) {
        const int e = int(UF::AIA(k.z, n, -2, MultipleChoiceAnswers::kNoUpperBound));
        wrong[n - 1] = NumText(Shift(k.y, -e));
    }
    MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
    MultipleChoiceAnswers::CAAS(k.AP2, 12, QString());
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

void ConvMet1() {
    auto& k = K();
    k.AP4 = NumText(Pow10(k.u));
    k.AP5 = NumText(Shift(k.y, -k.u));
    k.AP6 = NumText(Pow10(k.v));
    k.AP7 = NumText(k.y);
    UF::AddToQues(k.AP7 + k.AP1 + QStringLiteral(" = ") + UF::Frac(k.AP7, k.AP4) + k.AP3 +
                  UF::Brack(QStringLiteral("!b!i") + k.AP4 + k.AP1 + QStringLiteral(" = 1") + k.AP3 +
                            QStringLiteral("!i")) +
                  QStringLiteral("& = ") + k.AP5 + k.AP3);
    if (k.v > 0) {
        UF::AddToAns(QStringLiteral("& = ") + UF::Frac(k.AP5, k.AP6) + k.AP2 +
                     UF::Brack(QStringLiteral("!b!i") + k.AP6 + k.AP3 + QStringLiteral(" = 1") + k.AP2 +
                               QStringLiteral("!i")) +
                     QStringLiteral("& = ") + XText());
        k.Adjdown = 3;
    }
}

void ConvMet2() {
    auto& k = K();
    const QString start = fw::CStr(k.y / Pow10(k.s));
    const QString p1 = NumText(Pow10(k.u)) + k.AP4;
    const QString product = NumText(Shift(k.y, k.u - k.s));
    const QString p2 = fw::CStr(Pow10(k.v));
    UF::AddToQues(
        start + k.AP1 + QStringLiteral(" = ") + start + QStringLiteral("#m") + p1 +
        UF::Brack(QStringLiteral("!b1!i") + k.AP1 + QStringLiteral(" = ") + p1 + QStringLiteral("!i")) +
        QStringLiteral("& = ") + product + k.AP4);
    if (k.w != 1) {
        UF::AddToAns(QStringLiteral("& = ") + product + QStringLiteral("#m") + p2 + k.AP2 +
                     UF::Brack(QStringLiteral("!i!b1") + k.AP4 + QStringLiteral(" = ") + p2 + k.AP2 +
                               QStringLiteral("!i")) +
                     QStringLiteral("& = ") + XText());
        return;
    }
    const QString second = NumText(Shift(k.y, k.u + k.v - k.s));
    UF::AddToAns(
        QStringLiteral("& = ") + product + QStringLiteral("#m") + p2 + k.AP5 +
        UF::Brack(QStringLiteral("!i!b1") + k.AP4 + QStringLiteral(" = ") + p2 + k.AP5 +
                  QStringLiteral("!i")) +
        QStringLiteral("& = ") + second + k.AP5 + QStringLiteral("& = ") + second + QStringLiteral("#m10") +
        k.AP2 +
        UF::Brack(QStringLiteral("!b1!i") + k.AP5 + QStringLiteral(" = 10") + k.AP2 + QStringLiteral("!i")) +
        QStringLiteral("& = ") + XText());
    k.Adjdown = 2;
}

void AnswerPerimeters14() {
    auto& k = K();
    k.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        ConvMet2();
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L9 + k.Adjdown, 0);
}

void AnswerPerimeters15() {
    if (OneStep15())
        AnswerPerimeters23();
    else
        AnswerPerimeters14();
}

void AnswerPerimeters16() {
    auto& k = K();
    k.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        ConvMet1();
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L8 + k.Adjdown, 0);
}

// One step down: the given length times the factor, with the unit relation beside it.
void AnswerPerimeters23() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(k.AP7 + k.AP1 + QStringLiteral(" = ") + k.AP7 + QStringLiteral("#m") + k.AP3 + k.AP2 +
                      UF::Brack(QStringLiteral("!b!i1") + k.AP1 + QStringLiteral(" = ") + k.AP3 + k.AP2 +
                                QStringLiteral("!i")) +
                      QStringLiteral("& = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L7, 0);
}

} // namespace Year7and8Answer
