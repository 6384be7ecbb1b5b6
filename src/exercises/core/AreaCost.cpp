// The cost of covering an area at a price per square metre (carpeting a room, laying a
// square or a rectangular lawn), and the worked solution of the area of a triangle.
#include "CoreAreas.h"
#include "CoreContract.h"

#include "FigureParams.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

using CoreContract::NumText;
using CoreContract::XText;
using MultipleChoiceAnswers::kNoUpperBound;

namespace {

// The template of the cost questions: 1 the carpet, 2 the square lawn, 0 the
// rectangular lawn.
int CostTemplate() {
    return (fw::Mod(AlgebraCompKestal::P().i, 3) + 3) % 3;
}

// `length` design units scaled by part / whole; 0 for a whole of 0.
int Scaled(int part, int whole, double length) {
    return whole != 0 ? fw::ToInteger(double(part) / whole * length) : 0;
}

// The cost as an Integer, or as a Double beyond the Integer range (drawn values from a
// saved file may be of any size).
fw::Variant WholeOrDouble(double value) {
    if (value >= -2147483648.0 && value <= 2147483647.0) return fw::Variant(int(value));
    return fw::Variant(value);
}

} // namespace

namespace CoreQuestion {

void QuestionAreasOfPlaneFigures5() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = QStringLiteral(" m");
    K.AP2 = QStringLiteral("lawn");
    K.AP4 = QStringLiteral("turf");
    K.AP5 = QStringLiteral("laying the lawn");
    K.AP6 = UF::NameString(K.s, QStringLiteral("Name"));
    K.x = WholeOrDouble(double(K.z) * K.u * K.y);
    K.AP7 = fw::CStr(K.u);
    K.AP8 = fw::CStr(K.z);
    const int form = CostTemplate();
    if (form == 1) {
        K.AP2 = QStringLiteral("floor");
        K.AP4 = QStringLiteral("carpet");
        K.AP5 = QStringLiteral("carpeting the room");
        CoreContract::AskQuestion(QStringLiteral("!iWhat is the cost of carpeting a room ") + K.AP7 +
                                  QStringLiteral(" m long and ") + K.AP8 + QStringLiteral(" m wide at ") +
                                  K.SC + fw::CStr(K.y) + QStringLiteral(" per square metre?!i"));
        return;
    }
    if (form == 2) {
        K.x = double(K.z) * K.z * K.y;
        CoreContract::QuesF(QStringLiteral("!i") + K.AP6 +
                                QStringLiteral(" is a gardener who is laying a square lawn.  The lawn is ") +
                                K.AP8 + K.AP1 + QStringLiteral(" by ") + K.AP8 + K.AP1 +
                                QStringLiteral(".!i"),
                            QString(), true);
    } else {
        CoreContract::QuesF(
            QStringLiteral("!i") + K.AP6 +
                QStringLiteral(" is a gardener who is laying a rectangular lawn.  The lawn is ") + K.AP7 +
                K.AP1 + QStringLiteral(" by ") + K.AP8 + K.AP1 + QStringLiteral(".!i"),
            QString(), true);
    }
    // The price follows on a line of its own, after the framing.
    K.QuesStr += QStringLiteral("@&!iIf the cost of the turf is ") + K.SC + fw::CStr(K.y) +
                 QStringLiteral(" per square metre, find the total cost of laying the lawn.!i") +
                 UF::ShowMarks(false);
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// The cost; the area one more or less times the price, one side times the price, the
// area alone, and the area 2 or 3 more or less times the price.
void CreateAnswersAreasOfPlaneFigures5() {
    const auto& K = AlgebraCompKestal::P();
    const double y = K.y;
    const bool square = CostTemplate() == 2;
    const double area = square ? double(K.z) * K.z : double(K.z) * K.u;
    const double side = square ? K.z * y : K.u * y;
    // The draws in this order: the neighbouring area's sign, then the further one.
    const double nearArea = UF::AIA(area, 1, 1, kNoUpperBound);
    UF::RandomSignDraw();
    const int further = AlgebraCompKestal::P().RSign * UF::GNum(2, 2, 1);
    MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), nearArea * y, side, area, (area + further) * y,
                                         false);
    MultipleChoiceAnswers::AFA(UF::kMaskWhole);
    MultipleChoiceAnswers::CAAS(QString(), 12, K.SC);
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerAreasOfPlaneFigures5() {
    auto& K = AlgebraCompKestal::P();
    const int form = CostTemplate();
    if (CoreContract::MarkUnlessWorksheet()) {
        if (form == 2) {
            const double area = double(K.z) * K.z;
            K.AP3 = fw::CStr(area);
            ObjectsModule::UpdateGraphicsStr(
                ObjectsModule::ParamSquare(400, UF::SetYPos1L(K.L6), 75, fw::CStr(K.z), QString()));
            UF::AddToQues(QStringLiteral("!iFor the area of the ") + K.AP2 + QStringLiteral(", !is!i = ") +
                          K.AP8 + K.AP1 + QStringLiteral("!i@&") + QStringLiteral("!t!iArea!i = s") +
                          QStringLiteral("^2^^") + QStringLiteral("& = ") + K.AP8 + QStringLiteral("#m") +
                          K.AP8 + QStringLiteral("& = ") + fw::CStr(area));
        } else {
            K.AP3 = fw::CStr(double(K.u) * K.z);
            const int row = form == 1 ? K.L5 : K.L6;
            ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamRectangle(
                400, UF::SetYPos1L(row), 66, Scaled(K.u, K.z, 66), fw::CStr(K.z), fw::CStr(K.u), QString()));
            UF::AddToQues(QStringLiteral("!iFor the area of the ") + K.AP2 + QStringLiteral(", !il!i = ") +
                          K.AP7 + QStringLiteral(" m, !iw!i = ") + K.AP8 + K.AP1 + QStringLiteral("!i@&") +
                          QStringLiteral("!t!iArea!i = lw& = ") + K.AP7 + QStringLiteral("#m") + K.AP8 +
                          QStringLiteral("& = ") + K.AP3);
        }
        const QString price = K.SC + fw::CStr(K.y);
        UF::AddToAns(QStringLiteral("@&!t!iArea of the ") + K.AP2 + QStringLiteral(" is ") + K.AP3 +
                     QStringLiteral(" m") + QStringLiteral("^2^^") + QStringLiteral("!i@&&") +
                     QStringLiteral("!iThe cost of ") + K.AP4 + QStringLiteral(" to cover 1 m^2^^!i = ") +
                     price + QStringLiteral("&!t!iCost of ") + K.AP4 + QStringLiteral(" to cover ") + K.AP3 +
                     QStringLiteral(" m^2^^!i = ") + price + QStringLiteral("#m") + K.AP3 +
                     QStringLiteral("& = ") + XText() + QStringLiteral("@&&!iSo, the cost of ") + K.AP5 +
                     QStringLiteral(" is ") + XText() + QStringLiteral(".!i@&&"));
    }
    FormatModule::FormPER(form == 1 ? K.L16 : K.L17, 0);
}

void AnswerAreasOfPlaneFigures7() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        if (CoreContract::CodeIs("QAOP20"))
            ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamAreaTriangle(400, UF::SetYPos1L(K.L9), 120,
                                                                              25, 80, fw::CStr(K.y),
                                                                              fw::CStr(K.z), QString()) +
                                             ObjectsModule::MLInp(QStringLiteral("UnitStr"), K.AP1));
        const QString half = UF::FracNum(1, 2);
        UF::AddToQues(QStringLiteral("!iFor the area of the triangle, !ib = ") + K.AP7 + K.AP1 +
                      QStringLiteral(", h = ") + K.AP8 + K.AP1 + QStringLiteral(".@&") +
                      QStringLiteral("A = ") + half + QStringLiteral("bh&") + QStringLiteral(" = ") + half +
                      QStringLiteral("#m") + K.AP7 + QStringLiteral("#m") + K.AP8 + QStringLiteral("& = ") +
                      NumText(double(K.y) * K.z / 2) + QStringLiteral("@&&!iSo, the area ") +
                      QStringLiteral("is !i") + XText() + QStringLiteral(".@&&"));
    }
    FormatModule::FormPER(K.L13, 0);
}

} // namespace CoreAnswer
