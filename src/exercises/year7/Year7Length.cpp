// Metric lengths: word problems converting the heights of landmarks and the lengths of a
// golf course and a tunnel between km, m, cm and mm, the plain question of the length
// comparison exercise, and the worked solution of the one-step conversion exercise.
#include "Year7Perimeters.h"
#include "Year7and8Perimeters.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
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

// The six stories of the conversion word problems, by item mod 6.
struct Story {
    const char* before;  // the sentence up to the value
    const char* after;   // the sentence after the value
    const char* given;   // AP1
    const char* asked;   // AP2
    const char* via;     // AP3 (one-step division) or AP4 (two-step multiplication)
    const char* closing; // the closing sentence before the answer
    const char* end;     // the closing sentence after the answer
};

const Story kStories[6] = {
    {"A tunnel is ", " m high.  What is its height in mm?", " m", " mm", " cm",
     "@&&!iSo, the tunnel's height is !i", "."},
    {"The Petronas Twin Towers in Kuala Lumpur, Malaysia, are ", " m high.  How high are the towers in km?",
     " m", " km", " km", "@&&!iSo, the towers are !i", "!i high.!i"},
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
    CoreContract::QuesF(QStringLiteral("!i") + K.AP8 + QStringLiteral("!i") + UF::ShowMarks(k == 1),
                        QString(), true);
    K.AP1 = Italic(K.AP1);
    K.AP2 = Italic(K.AP2);
    if (GivenInMetres17()) K.AP3 = Italic(K.AP3);
    if (k == 5 || k == 0) K.AP4 = Italic(K.AP4);
}

// Which of five lengths, in the drawn order, is the largest or the smallest.
void QuestionPerimeters18() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    Year7and8Question::SetPer18Ques();
    CoreContract::AskQuestion(QStringLiteral("!iWhat is the ") + K.AP1 + QStringLiteral(" length out of ") +
                              K.AP2 + QStringLiteral(", ") + K.AP3 + QStringLiteral(", ") + K.AP4 +
                              QStringLiteral(", ") + K.AP5 + QStringLiteral(" and ") + K.AP6 +
                              QStringLiteral("?!i"));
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
            Year7and8Answer::ConvMet1();
        } else if (k == 3 || k == 4) {
            K.AP5 = NumText(K.y / Pow10(K.s));
            K.AP6 = NumText(Pow10(K.z));
            UF::AddToQues(K.AP5 + K.AP1 + QStringLiteral(" = ") + K.AP5 + QStringLiteral("#m") + K.AP6 +
                          K.AP2 +
                          UF::Brack(QStringLiteral("!b!i1") + K.AP1 + QStringLiteral(" = ") + K.AP6 + K.AP2 +
                                    QStringLiteral("!i")) +
                          QStringLiteral("& = ") + NumText(Shift(K.y, K.z - K.s)) + K.AP2);
            K.Adjdown = -1;
        } else {
            Year7and8Answer::ConvMet2();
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
        UF::AddToQues(QStringLiteral("!i1") + K.AP1 + QStringLiteral(" = ") + K.AP3 + K.AP2 +
                      QStringLiteral("&!t") + value + K.AP1 + QStringLiteral(" = ") + value +
                      QStringLiteral("#m") + K.AP3 + K.AP2 + QStringLiteral("& = !i") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8, 0);
}

} // namespace Year7Answer
