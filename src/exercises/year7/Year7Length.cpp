// Metric lengths: word problems converting the heights of landmarks and the lengths of a
// golf course and a tunnel between km, m, cm and mm, and the worked solution of the
// one-step conversion exercise.
#include "Year7Perimeters.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

#include <cmath>

using CoreContract::NumText;
using CoreContract::XText;

namespace {

double Pow10(int k) {
    return std::pow(10.0, k);
}

// y times 10^k, written so that the product is the decimal value a person would write:
// 4600 / 10 is exactly 460, where 4.6 * 100 is a hair below it.
double Shift(int y, int k) {
    return k >= 0 ? y * Pow10(k) : y / Pow10(-k);
}

QString Italic(const QString& unit) {
    return QStringLiteral("!i") + unit + QStringLiteral("!i");
}

// Working by division from a smaller unit to a larger one: y AP1 over 10^u makes AP3,
// and when v > 0 a second step over 10^v makes AP2. Leaves AP4 to AP7 holding the
// number texts it wrote.
void ConvMet1() {
    auto& K = AlgebraCompKestal::P();
    K.AP4 = NumText(Pow10(K.u));
    K.AP5 = NumText(Shift(K.y, -K.u));
    K.AP6 = NumText(Pow10(K.v));
    K.AP7 = NumText(K.y);
    UF::AddToQues(K.AP7 + K.AP1 + QStringLiteral(" = ") + UF::Frac(K.AP7, K.AP4) + K.AP3 +
                  UF::Brack(QStringLiteral("!b!i") + K.AP4 + K.AP1 + QStringLiteral(" = 1") + K.AP3 +
                            QStringLiteral("!i")) +
                  QStringLiteral("& = ") + K.AP5 + K.AP3);
    if (K.v > 0) {
        UF::AddToAns(QStringLiteral("& = ") + UF::Frac(K.AP5, K.AP6) + K.AP2 +
                     UF::Brack(QStringLiteral("!b!i") + K.AP6 + K.AP3 + QStringLiteral(" = 1") + K.AP2 +
                               QStringLiteral("!i")) +
                     QStringLiteral("& = ") + XText());
        K.Adjdown = 3;
    }
}

// Working by multiplication from a larger unit to a smaller one: y / 10^s AP1 times
// 10^u makes AP4, times 10^v makes AP2 (or, with w = 1, AP5 and then AP2 by a last 10).
void ConvMet2() {
    auto& K = AlgebraCompKestal::P();
    const double q = K.y / Pow10(K.s);
    const QString start = fw::CStr(q);
    const QString p1 = NumText(Pow10(K.u)) + K.AP4;
    const QString product = NumText(Shift(K.y, K.u - K.s));
    const QString p2 = fw::CStr(Pow10(K.v));
    UF::AddToQues(start + K.AP1 + QStringLiteral(" = ") + start + QStringLiteral("#m") + p1 +
                  UF::Brack(QStringLiteral("!b1!i") + K.AP1 + QStringLiteral(" = ") + p1 + QStringLiteral("!i")) +
                  QStringLiteral("& = ") + product + K.AP4);
    if (K.w != 1) {
        UF::AddToAns(QStringLiteral("& = ") + product + QStringLiteral("#m") + p2 + K.AP2 +
                     UF::Brack(QStringLiteral("!i!b1") + K.AP4 + QStringLiteral(" = ") + p2 + K.AP2 +
                               QStringLiteral("!i")) +
                     QStringLiteral("& = ") + XText());
        return;
    }
    const QString second = NumText(Shift(K.y, K.u + K.v - K.s));
    UF::AddToAns(QStringLiteral("& = ") + product + QStringLiteral("#m") + p2 + K.AP5 +
                 UF::Brack(QStringLiteral("!i!b1") + K.AP4 + QStringLiteral(" = ") + p2 + K.AP5 + QStringLiteral("!i")) +
                 QStringLiteral("& = ") + second + K.AP5 + QStringLiteral("& = ") + second + QStringLiteral("#m10") +
                 K.AP2 +
                 UF::Brack(QStringLiteral("!b1!i") + K.AP5 + QStringLiteral(" = 10") + K.AP2 + QStringLiteral("!i")) +
                 QStringLiteral("& = ") + XText());
    K.Adjdown = 2;
}

// The six stories of the conversion word problems, by item mod 6.
struct Story {
    const char* before; // the sentence up to the value
    const char* after;  // the sentence after the value
    const char* given;  // AP1
    const char* asked;  // AP2
    const char* via;    // AP3 (one-step division) or AP4 (two-step multiplication)
    const char* closing; // the closing sentence before the answer
    const char* end;     // the closing sentence after the answer
};

const Story kStories[6] = {
    {"A tunnel is ", " m high.  What is its height in mm?", " m", " mm", " cm", "@&&!iSo, the tunnel's height is !i",
     "."},
    {"The Petronas Twin Towers in Kuala Lumpur, Malaysia, are ", " m high.  How high are the towers in km?", " m",
     " km", " km", "@&&!iSo, the towers are !i", "!i high.!i"},
    {"Mt. Everest is ", " m high.  How high is Mt. Everest in km?", " m", " km", " km",
     "@&&!iSo, Mt. Everest is !i", "!i high.!i"},
    {"New York's Empire State Building is ", " km high.  How high is the building in m?", " km", " m", "",
     "@&&!iSo, the building is !i", "!i high.!i"},
    {"The Rialto Tower in Melbourne is ", " km high.  How high is the Rialto in m?", " km", " m", "",
     "@&&!iSo, the Rialto is !i", "!i high.!i"},
    {"A golf course is ", " km long.  How long is the golf course in cm?", " km", " cm", " m",
     "@&&!iSo, the golf course is !i", "!i long.!i"},
};

int Story17() {
    return AlgebraCompKestal::P().i % 6;
}

// Items 1 and 2 give metres and divide; the others multiply a value with s decimals.
bool GivenInMetres17() {
    const int k = Story17();
    return k == 1 || k == 2;
}

} // namespace

namespace Year7Question {

void QuestionPerimeters17() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = QStringLiteral(" km");
    K.AP2 = QStringLiteral(" km");
    const int k = Story17();
    const Story& story = kStories[k];
    QString value;
    if (GivenInMetres17()) {
        value = NumText(K.y);
        K.x = NumText(Shift(K.y, -K.z));
        K.AP3 = QString::fromLatin1(story.via);
    } else {
        value = fw::CStr(K.y / Pow10(K.s));
        K.x = NumText(Shift(K.y, K.z - K.s));
        if (k == 5 || k == 0) K.AP4 = QString::fromLatin1(story.via);
    }
    K.AP1 = QString::fromLatin1(story.given);
    K.AP2 = QString::fromLatin1(story.asked);
    K.AP8 = QString::fromLatin1(story.before) + value + QString::fromLatin1(story.after);
    CoreContract::QuesF(QStringLiteral("!i") + K.AP8 + QStringLiteral("!i") + UF::ShowMarks(k == 1), QString(), true);
    K.AP1 = Italic(K.AP1);
    K.AP2 = Italic(K.AP2);
    if (GivenInMetres17()) K.AP3 = Italic(K.AP3);
    if (k == 5 || k == 0) K.AP4 = Italic(K.AP4);
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

// The answer and the given value converted with powers of ten off by 1 to 4.
void CreateAnswersPerimeters17() {
    auto& K = AlgebraCompKestal::P();
    QString wrong[4];
    for (int k = 1; k <= 4; ++k) {
        const int e = int(UF::AIA(K.z, k, -2, MultipleChoiceAnswers::kNoUpperBound));
        wrong[k - 1] = GivenInMetres17() ? NumText(Shift(K.y, -e)) : NumText(Shift(K.y, e - K.s));
    }
    MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
    MultipleChoiceAnswers::CAAS(K.AP2, 12, QString());
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerPerimeters17() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const int k = Story17();
        const Story& story = kStories[k];
        if (GivenInMetres17()) {
            ConvMet1();
        } else if (k == 3 || k == 4) {
            K.AP5 = NumText(K.y / Pow10(K.s));
            K.AP6 = NumText(Pow10(K.z));
            UF::AddToQues(K.AP5 + K.AP1 + QStringLiteral(" = ") + K.AP5 + QStringLiteral("#m") + K.AP6 + K.AP2 +
                          UF::Brack(QStringLiteral("!b!i1") + K.AP1 + QStringLiteral(" = ") + K.AP6 + K.AP2 +
                                    QStringLiteral("!i")) +
                          QStringLiteral("& = ") + NumText(Shift(K.y, K.z - K.s)) + K.AP2);
            K.Adjdown = -1;
        } else {
            ConvMet2();
            K.Adjdown = 1;
        }
        UF::AddToAns(QString::fromLatin1(story.closing) + XText() + QString::fromLatin1(story.end));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L10 + K.Adjdown, 0);
}

// One-step conversion: the unit relation, then the given value times the factor.
void AnswerPerimeters13() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString value = fw::CStr(K.y / Pow10(K.s));
        UF::AddToQues(QStringLiteral("!i1") + K.AP1 + QStringLiteral(" = ") + K.AP3 + K.AP2 + QStringLiteral("&!t") +
                      value + K.AP1 + QStringLiteral(" = ") + value + QStringLiteral("#m") + K.AP3 + K.AP2 +
                      QStringLiteral("& = !i") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8, 0);
}

} // namespace Year7Answer
