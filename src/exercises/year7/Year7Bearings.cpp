// True bearings read from a compass, three-figure bearings described as directions and
// conventional bearings written as true bearings: the question, the five choices and the
// worked solution with its compass diagram.
//
// The drawn values: y the angle from the north-south or west-east line (33 to 57), z the
// case of the bearing (1 N y E, 2 E y N, 3 E y S, 4 S y E, 5 S y W, 6 W y S, 7 W y N,
// 8 N y W) and, for the directions, u the quadrant of the case (1 NE to 4 NW).
#include "Year7Angles.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "DiagramParams.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_bearings.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

#include <cmath>

namespace {

AlgebraCompKestal::Properties& K() {
    return AlgebraCompKestal::P();
}

QString Pair(const char* tag, const fw::Variant& value) {
    return ObjectsModule::MLInp(QString::fromLatin1(tag), value);
}

// The true bearing of case `sector` as a number (the three-figure text read back).
int TrueBearing(int angle, int sector) {
    return int(fw::Val(UF::Bearing2(angle, sector, 1)));
}

// The quadrant of a case: 1 and 2 north-east, 3 and 4 south-east, and so on.
int QuadrantOf(int sector) {
    return int(std::floor((sector + 1) / 2.0));
}

// Cases measured from the west-east line mark their angle against that line.
bool FromWestEast(int sector) {
    return sector == 2 || sector == 3 || sector == 6 || sector == 7;
}

// The reasoning from the marked angle to the true bearing, for a case measured from
// any line other than north: the cardinal point, the angle and the sum or difference.
QString ReasoningFromCardinal(int angle, int sector) {
    return QStringLiteral("!iThe cardinal point ") + UF::Bearing2(angle, sector, 2) +
           QStringLiteral(".  It is clear from the") +
           QStringLiteral("&diagram that the required angle is ") + fw::CStr(angle) + QStringLiteral("!d ") +
           UF::Bearing2(angle, sector, 3) + QStringLiteral(".  So, the") +
           QStringLiteral("&angle between the north line and the line joining the centre of!i") +
           QStringLiteral("@&!ithe compass to point !iP!i is ") + UF::Bearing2(angle, sector, 4) +
           QStringLiteral(" = ") + CoreContract::NumText(TrueBearing(angle, sector)) +
           QStringLiteral("!d.!i");
}

// The solution's compass: the bearing as a red arc from north, labelled with `label`.
QString AnsweredCompass(int xPos, int yPos, int quadrant, int angle, const QString& bearing,
                        const QString& label) {
    return ObjectsModule::ParamCompass(xPos, yPos,
                                       Pair("Direction", UF::CompDir(quadrant, QStringLiteral("2"))) +
                                           Pair("DiagLabel", QString()) + Pair("Bord", 40) +
                                           Pair("AngNearNS", angle) + Pair("BearAns", bearing) +
                                           Pair("ShowAns", true) + Pair("BearLbl", label));
}

} // namespace

namespace Year7Question {

void QuestionGeometry36() {
    auto& k = K();
    FormatModule::Format1();
    k.AP7 = k.bWsh ? QStringLiteral("&&&&&&&&&&") : QString();
    CoreContract::QuesF(QStringLiteral("!iState the bearing of point !iP!i in the following diagram.!i") +
                            UF::ShowMarks(false) + k.AP7,
                        QString(), true);
    k.x = CoreContract::NumText(TrueBearing(k.y, k.z));
    k.w = TrueBearing(90 - k.y, k.z);
    k.AP8 = ObjectsModule::ParamCompass(500, UF::SetYPos1L(k.L3),
                                        Pair("Direction", UF::CompDir(QuadrantOf(k.z), QStringLiteral("2"))) +
                                            Pair("DiagLabel", QString()));
    k.GraphicsStr = k.AP8 + Pair(FromWestEast(k.z) ? "AngNearWE" : "AngNearNS", k.y) + Pair("BearAns", k.x);
}

void QuestionGeometry37() {
    auto& k = K();
    FormatModule::Format1();
    k.AP1 = UF::Bearing2(k.y, k.z, 1);
    k.AP3 = fw::CStr(k.y);
    k.x = UF::CompDir(k.u, k.AP3);
    CoreContract::AskQuestion(QStringLiteral("!iDescribe the bearing ") + k.AP1 +
                              QStringLiteral("!d as a direction.!i"));
}

void QuestionGeometry38() {
    auto& k = K();
    FormatModule::Format1();
    k.AP1 = QStringLiteral("!i") + UF::CompDir(k.u, fw::CStr(k.y)) + QStringLiteral("!i");
    k.x = CoreContract::NumText(TrueBearing(k.y, k.z));
    k.AP6 = CoreContract::XText();
    k.w = TrueBearing(90 - k.y, k.z);
    CoreContract::AskQuestion(QStringLiteral("!iWrite the conventional bearing ") + k.AP1 +
                              QStringLiteral(" as a true bearing.!i"));
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

void CreateAnswersGeometry36() {
    auto& k = K();
    const double bearing = fw::Val(CoreContract::XText());
    const int h = MultipleChoiceAnswers::kNoUpperBound;
    // The wrong values are drawn one after another, in slot order, so the random signs
    // fall to them in that order.
    const double oneOff = UF::AIA(bearing, 1, 1, h);
    const double twoOff = UF::AIA(bearing, 2, 1, h);
    const double complementOff = UF::AIA(k.w, 1, 1, h);
    MultipleChoiceAnswers::SetMultAnsNum(bearing, oneOff, twoOff, complementOff, k.w, false);
    MultipleChoiceAnswers::AFA(QStringLiteral("000"));
    MultipleChoiceAnswers::CAAS(QStringLiteral("!d"), int(bearing) - 10, QString());
}

void CreateAnswersGeometry37() {
    auto& k = K();
    const int u = k.u;
    if (k.y == 45) {
        // Every quadrant at 45 degrees: the one that is the answer is replaced by the
        // duplicate check.
        MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), UF::CompDir(1, k.AP3),
                                             UF::CompDir(2, k.AP3), UF::CompDir(3, k.AP3),
                                             UF::CompDir(4, k.AP3), 1);
        return;
    }
    k.AP4 = fw::CStr(90 - k.y);
    const QString neighbour = UF::CompDir(int(UF::AIA(u, 1, 1, 4)), k.AP3);
    const QString opposite = UF::CompDir(int(UF::AIA(u, 2, 1, 4)), k.AP3);
    const QString complement = UF::CompDir(u, k.AP4);
    const QString neighbourComplement = UF::CompDir(int(UF::AIA(u, 1, 1, 4)), k.AP4);
    MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), neighbour, opposite, complement,
                                         neighbourComplement, 1);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerGeometry36() {
    auto& k = K();
    k.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        ObjectsModule::UpdateGraphicsStr(k.GraphicsStr + Pair("ShowAns", true));
        if (k.z == 1) {
            UF::AddToQues(QStringLiteral("!iThe bearing of point !iP!i is ") + CoreContract::XText() +
                          QStringLiteral(".!i"));
        } else {
            UF::AddToQues(ReasoningFromCardinal(k.y, k.z) +
                          QStringLiteral("@&&!iSo, the bearing of point !iP!i is ") + CoreContract::XText() +
                          QStringLiteral(".!i"));
            k.Adjdown = 5;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L6 + k.Adjdown, 0);
}

void AnswerGeometry37() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        const int bearing = int(fw::Val(k.AP1));
        ObjectsModule::UpdateGraphicsStr(
            AnsweredCompass(50, UF::SetYPos1L(k.L6) + 5, k.u, k.y, fw::CStr(bearing), k.AP1));
        k.AP2 = k.u == 1 ? QString() : QStringLiteral(" = ") + k.AP3 + QStringLiteral("!d");
        UF::AddToQues(
            QStringLiteral("!iThe position of a point !iP!i on a bearing of ") + k.AP1 +
            QStringLiteral("!d is shown in the following diagram.!i@&&&&&&&&&&&") +
            QStringLiteral("!iThe position of the point !iP!i is ") + UF::Bearing2(bearing, k.z, 5) + k.AP2 +
            QStringLiteral(" ") + UF::CompDir(k.u, QStringLiteral("3")) + QStringLiteral(" of ") +
            UF::CompDir(k.u, QStringLiteral("4")) + QStringLiteral(".!i") +
            QStringLiteral("@&!iSo, the direction is !i") + CoreContract::XText() + QStringLiteral("."));
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L18, 0);
}

void AnswerGeometry38() {
    auto& k = K();
    k.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(QStringLiteral("!iThe position of a point !iP!i on a conventional bearing of ") +
                      k.AP1 + QStringLiteral("&is shown in the accompanying diagram.!i"));
        ObjectsModule::UpdateGraphicsStr(AnsweredCompass(500, UF::SetYPos2L(k.L3), k.u, k.y, k.AP6, k.AP6));
        if (k.z == 1) {
            UF::AddToAns(QStringLiteral("&!iThe true bearing of point !iP!i is ") + CoreContract::XText() +
                         QStringLiteral(".!i"));
        } else if (k.z == 4 || k.z == 5 || k.z == 8) {
            UF::AddToAns(QStringLiteral("&") + ReasoningFromCardinal(k.y, k.z) +
                         QStringLiteral("@&&!iSo, the true bearing of point !iP!i is ") +
                         CoreContract::XText() + QStringLiteral(".!i"));
            k.Adjdown = 5;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L8 + k.Adjdown, 0);
}

} // namespace Year7Answer
