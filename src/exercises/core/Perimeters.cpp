// Perimeters: a square place of side z metres, a rectangular place of length u and width
// z metres, and a triangle drawn to scale with its three sides labelled.
#include "CoreContract.h"
#include "CorePerimeters.h"

#include "DiagramParams.h"
#include "FigureParams.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

using CoreContract::XText;
using MultipleChoiceAnswers::kNoUpperBound;

namespace {

const QString kMetres = QStringLiteral("!i m!i");

// `length` design units scaled by part / whole; 0 for a whole of 0, which only data
// from outside could give.
double Scaled(double part, int whole, double length) {
    return whole != 0 ? part / whole * length : 0.0;
}

// The second side of the triangle, u - y - z.
double SecondSide() {
    const auto& K = AlgebraCompKestal::P();
    return double(K.u) - K.y - K.z;
}

// The closing sentence of the three answers.
QString SoThePerimeter() {
    return QStringLiteral("@&&!iSo, the perimeter is !i") + XText() + QStringLiteral(".@&&");
}

} // namespace

namespace CoreQuestion {

void QuestionPerimeters1() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(K.z);
    CoreContract::AskQuestion(QStringLiteral("!iFind the perimeter of a square ") + UF::SquareString(K.u) +
                              QStringLiteral(" of side ") + K.AP1 + QStringLiteral(" m!i."));
}

void QuestionPerimeters2() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(K.u);
    K.AP2 = fw::CStr(K.z);
    CoreContract::AskQuestion(QStringLiteral("!iFind the perimeter of a rectangular ") +
                              UF::SquareString(K.v) + QStringLiteral(" of length ") + K.AP1 +
                              QStringLiteral(" m and width ") + K.AP2 + QStringLiteral(" m.!i"));
}

void QuestionPerimeters3() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int row = UF::SetYPos1L(K.L7);
    // Only the worksheet shows the marks note here, with room for the triangle below it.
    K.AP8 = K.bWsh ? UF::ShowMarks(false) + QStringLiteral("&&&&&") : QString();
    CoreContract::QuesF(QStringLiteral("!iFind the perimeter, !iP!i, of the given triangle.!i") + K.AP8,
                        QString(), true);
    K.UnitStr = UF::UnitString(K.v);
    // Side a is 110 units long and the other two in proportion to it.
    const double w = SecondSide();
    K.GraphicsStr = ObjectsModule::ParamDrawTriangle(
        267, row, 110, Scaled(w, K.y, 110), Scaled(K.z, K.y, 110), fw::CStr(K.y), fw::CStr(w), fw::CStr(K.z),
        ObjectsModule::MLInp(QStringLiteral("UnitStr"), K.UnitStr) +
            ObjectsModule::MLInp(QStringLiteral("LocalQues"), K.SetQuestion));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// The perimeter; the area, half the perimeter, the side and a multiple of 4 from 80 to 480.
void CreateAnswersPerimeters1() {
    const auto& K = AlgebraCompKestal::P();
    const double z = K.z;
    const int random = UF::GNum(101, 20, 4);
    MultipleChoiceAnswers::SetMultAnsNum(4 * z, z * z, 2 * z, z, random, false);
    MultipleChoiceAnswers::AFA3(12);
    MultipleChoiceAnswers::CAAS(kMetres, 12, QString());
}

// The perimeter; four widths, four lengths, length plus width and the area.
void CreateAnswersPerimeters2() {
    const auto& K = AlgebraCompKestal::P();
    const double u = K.u;
    const double z = K.z;
    MultipleChoiceAnswers::SetMultAnsNum(2 * (z + u), 4 * z, 4 * u, u + z, u * z, false);
    MultipleChoiceAnswers::AFA3(12);
    MultipleChoiceAnswers::CAAS(kMetres, 12, QString());
}

// The perimeter and its neighbours at 1 to 4, with the question's unit.
void CreateAnswersPerimeters3() {
    auto& K = AlgebraCompKestal::P();
    K.x = K.u;
    MultipleChoiceAnswers::CAAIA(K.u, 1, 1, 1, 0, kNoUpperBound);
    MultipleChoiceAnswers::CheckThenStr();
    MultipleChoiceAnswers::CAAS(K.UnitStr, 12, QString());
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerPerimeters1() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        ObjectsModule::UpdateGraphicsStr(
            ObjectsModule::ParamSquare(250, UF::SetYPos1L(K.L4), 75, fw::CStr(K.z), QString()));
        UF::AddToQues(QStringLiteral("P = 4s& = 4#m") + K.AP1 + QStringLiteral("& = ") + fw::CStr(4.0 * K.z) +
                      SoThePerimeter());
    }
    FormatModule::FormPER(K.L10, 0);
}

void AnswerPerimeters2() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        // The side labelled with the width is 63 units long, the other in proportion.
        ObjectsModule::UpdateGraphicsStr(
            ObjectsModule::ParamRectangle(250, UF::SetYPos1L(K.L5), 63, fw::ToInteger(Scaled(K.u, K.z, 63)),
                                          fw::CStr(K.z), fw::CStr(K.u), QString()));
        UF::AddToQues(QStringLiteral("P = 2(l + w)& = 2(") + K.AP1 + QStringLiteral(" + ") + K.AP2 +
                      QStringLiteral(")&") + QStringLiteral(" = 2#m") + fw::CStr(double(K.u) + K.z) +
                      QStringLiteral("& = ") + fw::CStr(2.0 * (double(K.u) + K.z)) + SoThePerimeter());
    }
    FormatModule::FormPER(K.L11, 0);
}

void AnswerPerimeters3() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(QStringLiteral("P = ") + fw::CStr(K.y) + QStringLiteral(" + ") + fw::CStr(K.z) +
                      QStringLiteral(" + ") + fw::CStr(SecondSide()) + QStringLiteral("& = ") +
                      fw::CStr(K.u) + SoThePerimeter());
    FormatModule::FormPer3(K.L9);
}

} // namespace CoreAnswer
