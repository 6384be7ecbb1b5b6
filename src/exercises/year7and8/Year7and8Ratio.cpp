// Ratio: comparing two kinds of shapes in a picture, and the ratio of two quantities
// given in different units; their questions, choices and worked solutions.
#include "Year7and8Ratio.h"

#include "CoreContract.h"
#include "DisplayParams.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"
#include "UF_fractions.h"
#include "UF_solution.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

using CoreContract::XText;

namespace {

QString RatioText(int first, int second) {
    return fw::CStr(first) + QStringLiteral(" : ") + fw::CStr(second);
}

// The upper bound of the first count of a shifted "QRAP18" ratio, and the bound of a
// moved first term that never acts.
constexpr int kMostShapes = 7;
constexpr int kNoTermBound = 9000000;

// "QRAP22": the six kinds of length pair. Items 1 to 25 climb through them in tiers;
// above 25 they take turns by i mod 6.
enum class Lengths { CmToOneMetre = 1, CmToMetres, TenthsToMetres, MetresToKm, KmToMetres, MmToCm };
Lengths LengthsOf(int i) {
    constexpr int kTierEnds[] = {5, 10, 15, 18, 20, 25};
    for (int k = 0; k < 6; ++k)
        if (i <= kTierEnds[k]) return Lengths(k + 1);
    const int m = i % 6;
    return m == 0 ? Lengths::MmToCm : Lengths(m);
}

// "QRAP23": the ten kinds of quantity pair, tiers to item 30, then i mod 10.
enum class Quantities {
    Money = 1,
    MinutesToHour,
    SecondsToMinute,
    DaysToWeeks,
    MonthsToYears,
    Temperatures,
    Capacities,
    Masses,
    DaysToYear,
    HoursToDay
};
Quantities QuantitiesOf(int i) {
    constexpr int kTierEnds[] = {5, 8, 10, 15, 20, 22, 24, 26, 28, 30};
    for (int k = 0; k < 10; ++k)
        if (i <= kTierEnds[k]) return Quantities(k + 1);
    const int m = i % 10;
    return m == 0 ? Quantities::HoursToDay : Quantities(m);
}

// The number of the first quantity's units in one of the second's, where the second
// quantity is stated in a larger unit.
int UnitFactor(Quantities kind) {
    switch (kind) {
    case Quantities::Money:
        return 100;
    case Quantities::DaysToWeeks:
        return 7;
    case Quantities::MonthsToYears:
        return 12;
    default:
        return 1;
    }
}

// The two terms of the correct "QRAP22" ratio.
void LengthTerms(int& r, int& s) {
    const auto& K = AlgebraCompKestal::P();
    switch (LengthsOf(K.i)) {
    case Lengths::CmToOneMetre:
        r = K.y / K.u, s = K.z / K.u;
        break;
    case Lengths::CmToMetres:
        r = K.y / (10 * K.u), s = 10 * K.z / K.u;
        break;
    case Lengths::MetresToKm:
    case Lengths::KmToMetres:
        r = K.v / K.u, s = K.w / K.u;
        break;
    default:
        r = K.y / K.u, s = 10 * K.z / K.u;
        break;
    }
}

// The four wrong ratios of "CARAP22" and "CARAP23": the first term moved by 1 to 4.
void MovedFirstTerms(int r, int s) {
    auto& K = AlgebraCompKestal::P();
    K.r = r;
    K.s = s;
    QString wrong[4];
    for (int j = 1; j <= 4; ++j)
        wrong[j - 1] = UF::AdjIncAns4(r, s, j, 1, QStringLiteral(" : "), QString(), QString(), kNoTermBound);
    MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

// The frame the two quantity answers share: the conversion line (unless the template has
// none, which reserves two rows fewer), then the ratio working.
struct RatioWorking {
    bool conversionLine;
    int row; // L4 opens the solution with the working; L6 follows the conversion line
    QString first, second, secondTerm;
    int firstNumber, secondNumber;
    QString note;
    int simplifiedFirst;
    QString firstTerm;
};

void WriteRatioAnswer(const RatioWorking& r) {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        if (r.conversionLine)
            UF::AddToQues(QStringLiteral("!i") + K.AP3 + QStringLiteral("!i"));
        else
            K.Adjdown = -2;
        const QString working =
            UserFunc7and8::Rat2Quan(r.row, r.first, r.second, r.secondTerm, r.firstNumber, r.secondNumber,
                                    r.note, r.simplifiedFirst, r.firstTerm);
        if (r.conversionLine)
            UF::AddToAns(working);
        else
            UF::AddToQues(working);
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L12 + K.Adjdown, 0);
}

const QString kDropTheUnits = QStringLiteral("Drop the units");

} // namespace

namespace Year7and8Question {

void QuestionRatioAndProportion18() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = RatioText(K.y, K.z);
    K.AP1 = UserFunc7and8::CompQuan(K.u);
    K.AP2 = UserFunc7and8::CompQuan(K.v);
    // A worksheet leaves seven rows under the question for the picture.
    K.AP8 = K.bWsh ? UF::ShowMarks(false) + QStringLiteral("&&&&&&&") : QString();
    CoreContract::QuesF(QStringLiteral("!iFind the ratio of ") + K.AP1 + QStringLiteral("s to ") + K.AP2 +
                            QStringLiteral("s.!i") + K.AP8,
                        QString(), true);
    const int top = UF::SetYPos1L(K.L3) + 5;
    K.AP7 = ObjectsModule::ParamCompQuan(20, top, K.u, K.v, K.y, K.z);
    K.GraphicsStr = K.bQues ? ObjectsModule::ParamCompQuan(150, top, K.u, K.v, K.y, K.z) : K.AP7;
}

void QuestionRatioAndProportion22() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP4 = fw::CStr(K.y);
    K.AP5 = fw::CStr(K.z);
    K.AP1 = K.AP4 + QStringLiteral(" cm");
    K.AP2 = K.AP5 + QStringLiteral(" m");
    switch (LengthsOf(K.i)) {
    case Lengths::CmToOneMetre:
        K.AP2 = fw::CStr(K.z / 100.0) + QStringLiteral(" m");
        K.x = RatioText(K.y / K.u, K.z / K.u);
        K.AP3 = K.AP2 + QStringLiteral(" = ") + fw::CStr(K.z / 100.0) + QStringLiteral("#m100 cm = ") +
                K.AP5 + QStringLiteral(" cm");
        break;
    case Lengths::CmToMetres:
        K.x = RatioText(K.y / (10 * K.u), 10 * K.z / K.u);
        K.AP3 = K.AP2 + QStringLiteral(" = ") + K.AP5 + QStringLiteral("#m100 cm = ") + fw::CStr(100 * K.z) +
                QStringLiteral(" cm");
        break;
    case Lengths::TenthsToMetres:
        K.AP1 = fw::CStr(K.y / 10.0) + QStringLiteral(" m");
        K.x = RatioText(K.y / K.u, 10 * K.z / K.u);
        break;
    case Lengths::MetresToKm:
        K.AP1 = K.AP4 + QStringLiteral(" m");
        K.AP2 = K.AP5 + QStringLiteral(" km");
        K.x = RatioText(K.y / K.u, 1000 * K.z / K.u);
        K.AP3 = K.AP2 + QStringLiteral(" = ") + K.AP5 + QStringLiteral("#m1000 m = ") + fw::CStr(1000 * K.z) +
                QStringLiteral(" m");
        K.v = K.y;
        K.w = 1000 * K.z;
        break;
    case Lengths::KmToMetres:
        K.AP1 = K.AP5 + QStringLiteral(" km");
        K.AP2 = K.AP4 + QStringLiteral(" m");
        K.x = RatioText(1000 * K.z / K.u, K.y / K.u);
        K.AP3 = K.AP1 + QStringLiteral(" = ") + K.AP5 + QStringLiteral("#m1000 m = ") + fw::CStr(1000 * K.z) +
                QStringLiteral(" m");
        K.v = 1000 * K.z;
        K.w = K.y;
        break;
    case Lengths::MmToCm:
        K.AP1 = K.AP4 + QStringLiteral(" mm");
        K.AP2 = K.AP5 + QStringLiteral(" cm");
        K.x = RatioText(K.y / K.u, 10 * K.z / K.u);
        K.AP3 = K.AP2 + QStringLiteral(" = ") + K.AP5 + QStringLiteral("#m10 mm = ") + fw::CStr(10 * K.z) +
                QStringLiteral(" mm");
        break;
    }
    CoreContract::AskQuestion(QStringLiteral("!iFind the ratio of ") + K.AP1 + QStringLiteral(" to ") +
                              K.AP2 + QStringLiteral(".!i"));
}

void QuestionRatioAndProportion23() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP4 = fw::CStr(K.y);
    K.AP5 = fw::CStr(K.z);
    const Quantities kind = QuantitiesOf(K.i);
    K.x = RatioText(K.y / K.u, K.z * UnitFactor(kind) / K.u);
    switch (kind) {
    case Quantities::Money:
        K.AP1 = K.AP4 + K.SmC;
        K.AP2 = K.SC + K.AP5;
        K.AP3 = K.SC + K.AP5 + QStringLiteral(" = ") + K.AP5 + QStringLiteral("#m100") + K.SmC +
                QStringLiteral(" = ") + fw::CStr(100 * K.z) + K.SmC;
        break;
    case Quantities::MinutesToHour:
        K.AP1 = K.AP4 + QStringLiteral(" minutes");
        K.AP2 = QStringLiteral("1 hour");
        K.AP3 = QStringLiteral("1 h = 60 min");
        break;
    case Quantities::SecondsToMinute:
        K.AP1 = K.AP4 + QStringLiteral(" seconds");
        K.AP2 = QStringLiteral("1 minute");
        K.AP3 = QStringLiteral("1 min = 60 s");
        break;
    case Quantities::DaysToWeeks:
        K.AP1 = K.AP4 + QStringLiteral(" days");
        K.AP2 = K.AP5 + QStringLiteral(" weeks");
        K.AP3 = K.AP2 + QStringLiteral(" = ") + K.AP5 + QStringLiteral("#m7 days = ") + fw::CStr(7 * K.z) +
                QStringLiteral(" days");
        break;
    case Quantities::MonthsToYears:
        K.AP1 = K.AP4 + QStringLiteral(" months");
        K.AP2 = K.AP5 + QStringLiteral(" years");
        K.AP3 = K.AP2 + QStringLiteral(" = ") + K.AP5 + QStringLiteral("#m12 months = ") +
                fw::CStr(12 * K.z) + QStringLiteral(" months");
        break;
    case Quantities::Temperatures:
        K.AP1 = K.AP4 + QStringLiteral("!dC");
        K.AP2 = K.AP5 + QStringLiteral("!dC");
        break;
    case Quantities::Capacities:
        K.AP1 = K.AP4 + QStringLiteral(" L");
        K.AP2 = K.AP5 + QStringLiteral(" L");
        break;
    case Quantities::Masses:
        K.AP1 = K.AP4 + QStringLiteral(" kg");
        K.AP2 = K.AP5 + QStringLiteral(" kg");
        break;
    case Quantities::DaysToYear:
        K.AP1 = K.AP4 + QStringLiteral(" days");
        K.AP2 = QStringLiteral("1 non#-leap year");
        K.AP3 = QStringLiteral("1 year = 365 days");
        break;
    case Quantities::HoursToDay:
        K.AP1 = K.AP4 + QStringLiteral(" hours");
        K.AP2 = QStringLiteral("1 day");
        K.AP3 = QStringLiteral("1 day = 24 h");
        break;
    }
    CoreContract::AskQuestion(QStringLiteral("!iFind the ratio of ") + K.AP1 + QStringLiteral(" to ") +
                              K.AP2 + QStringLiteral(".!i"));
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersRatioAndProportion18() {
    const auto& K = AlgebraCompKestal::P();
    // The pair moved together by a step, the way drawn at random. The move keeps the first
    // count within the picture's counts, but a move down can take the second count to 0
    // or below ("5 : -1"), which is no ratio of shapes: the pair then moves the other
    // way, or, where the first count is already the most, the first count alone moves
    // down. A move of one count alone never gives a ratio equal to the correct one.
    auto shifted = [&K](int first, int second, int step) {
        const QString moved =
            UF::AdjIncAns2(first, second, step, 1, QStringLiteral(" : "), QString(), QString(), kMostShapes);
        int delta = K.RSign < 0 ? -step : step;
        if (first + delta < 1)
            delta = step;
        else if (first + delta > kMostShapes)
            delta = -step;
        if (second + delta >= 1) return moved;
        if (first + step <= kMostShapes) return RatioText(first + step, second + step);
        return RatioText(first - step >= 1 ? first - step : first + step, second);
    };
    const QString reversed = RatioText(K.z, K.y);
    const QString moved1 = shifted(K.y, K.z, 1);
    const QString moved2 = shifted(K.y, K.z, 2);
    const QString reversedMoved = shifted(K.z, K.y, 1);
    MultipleChoiceAnswers::SetMultAnsStr(XText(), reversed, moved1, moved2, reversedMoved, 1);
}

void CreateAnswersRatioAndProportion22() {
    int r = 0, s = 0;
    LengthTerms(r, s);
    MovedFirstTerms(r, s);
}

void CreateAnswersRatioAndProportion23() {
    const auto& K = AlgebraCompKestal::P();
    // z u^-1 f, multiplied first: u need not divide z itself (25 cents of 1 dollar).
    MovedFirstTerms(K.y / K.u, K.z * UnitFactor(QuantitiesOf(K.i)) / K.u);
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

void AnswerRatioAndProportion18() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        // Room under the question for the picture, which the solution shows again.
        UF::AddToQues2(QStringLiteral("@&&&&&&&"), QStringLiteral("!i") + K.AP1 + QStringLiteral("s : ") +
                                                       K.AP2 + QStringLiteral("s = !i") + XText());
        UF::Ans2L();
        // On screen the stored question keeps the picture at the left, under the solution.
        if (K.bQues) ObjectsModule::UpdateGraphicsStr(K.AP7);
    }
    FormatModule::FormPER(K.L13, 0);
}

void AnswerRatioAndProportion22() {
    const auto& K = AlgebraCompKestal::P();
    const QString dropDivide = QStringLiteral("Drop the units and divide both terms by 10");
    const QString dropMultiply = QStringLiteral("Drop the units and multiply both terms by 10");
    RatioWorking r{true, K.L6, K.AP1, K.AP2, QString(), K.y, 10 * K.z, kDropTheUnits, 0, QString()};
    switch (LengthsOf(K.i)) {
    case Lengths::CmToOneMetre:
        r.secondTerm = fw::CStr(K.z) + QStringLiteral(" cm");
        r.secondNumber = K.z;
        break;
    case Lengths::CmToMetres:
        r.secondTerm = fw::CStr(100 * K.z) + QStringLiteral(" cm");
        r.firstNumber = K.y / 10;
        r.note = dropDivide;
        r.simplifiedFirst = K.y / (10 * K.u);
        break;
    case Lengths::TenthsToMetres:
        r.conversionLine = false;
        r.row = K.L4;
        r.secondTerm = fw::CStr(K.z) + QStringLiteral(" m");
        r.note = dropMultiply;
        break;
    case Lengths::MetresToKm:
    case Lengths::KmToMetres:
        r.secondTerm = fw::CStr(K.w) + QStringLiteral(" m");
        r.firstNumber = K.v;
        r.secondNumber = K.w;
        if (LengthsOf(K.i) == Lengths::KmToMetres) r.firstTerm = fw::CStr(K.v) + QStringLiteral(" m");
        break;
    case Lengths::MmToCm:
        r.secondTerm = fw::CStr(10 * K.z) + QStringLiteral(" mm");
        break;
    }
    WriteRatioAnswer(r);
}

void AnswerRatioAndProportion23() {
    const auto& K = AlgebraCompKestal::P();
    RatioWorking r{true, K.L6, K.AP1, K.AP2, K.AP5, K.y, K.z, kDropTheUnits, 0, QString()};
    switch (QuantitiesOf(K.i)) {
    case Quantities::Money:
        r.secondTerm = fw::CStr(100 * K.z) + K.SmC;
        r.secondNumber = 100 * K.z;
        break;
    case Quantities::MinutesToHour:
        r.first = K.AP4 + QStringLiteral(" min");
        r.second = QStringLiteral("1 h");
        r.secondTerm = K.AP5 + QStringLiteral(" min");
        break;
    case Quantities::SecondsToMinute:
        r.first = K.AP4 + QStringLiteral(" s");
        r.second = QStringLiteral("1 min");
        r.secondTerm = K.AP5 + QStringLiteral(" s");
        break;
    case Quantities::DaysToWeeks:
        r.secondTerm = fw::CStr(7 * K.z) + QStringLiteral(" days");
        r.secondNumber = 7 * K.z;
        break;
    case Quantities::MonthsToYears:
        r.secondTerm = fw::CStr(12 * K.z) + QStringLiteral(" months");
        r.secondNumber = 12 * K.z;
        break;
    case Quantities::Temperatures:
        r.conversionLine = false;
        r.row = K.L4;
        r.secondTerm = K.AP5 + QStringLiteral("!dC");
        break;
    case Quantities::Capacities:
        r.conversionLine = false;
        r.row = K.L4;
        r.secondTerm = K.AP5 + QStringLiteral(" L");
        break;
    case Quantities::Masses:
        r.conversionLine = false;
        r.row = K.L4;
        r.secondTerm = K.AP5 + QStringLiteral(" kg");
        break;
    case Quantities::DaysToYear:
        r.second = QStringLiteral("1 year");
        r.secondTerm = K.AP5 + QStringLiteral(" days");
        break;
    case Quantities::HoursToDay:
        r.first = K.AP4 + QStringLiteral(" h");
        r.secondTerm = K.AP5 + QStringLiteral(" h");
        break;
    }
    WriteRatioAnswer(r);
}

} // namespace Year7and8Answer
