// Areas: a circle, triangle, rectangle, square or regular hexagon on centimetre grid
// paper, and the area of a triangle from its base and height in one of four units (its
// worked solution is the core one of triangle areas).
#include "Year7Areas.h"

#include "CoreContract.h"
#include "DisplayWriters.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

using CoreContract::XText;

namespace {

constexpr double kPi = 3.141592653589793;
// 3 times the square root of 3: a regular hexagon d across its corners has area 3√3/8 d².
constexpr double kThreeRootThree = 5.196152422706632;

} // namespace

namespace Year7Question {

void QuestionAreasOfPlaneFigures15() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP2.clear();
    K.AP3.clear();
    K.AP4 = QStringLiteral(" in");
    const double z = K.z;
    const double u = K.u;
    const QString approximate = QStringLiteral("approximate ");
    const QString approximately = QStringLiteral("approximately ");
    const QString nearest = QStringLiteral(" to the nearest");
    switch (K.i % 5) {
    case 1:
        K.AP1 = QStringLiteral("circle");
        K.x = fw::Round(z / 2 * (z / 2) * kPi);
        K.AP2 = approximate;
        K.AP3 = approximately;
        K.AP4 = nearest;
        break;
    case 2:
        K.AP1 = QStringLiteral("triangle");
        K.x = fw::Round(z * u / 2);
        break;
    case 3:
        K.AP1 = QStringLiteral("rectangle");
        K.x = fw::Round(z * u);
        break;
    case 4:
        K.AP1 = QStringLiteral("square");
        K.x = fw::Round(z * u);
        break;
    default:
        K.AP1 = QStringLiteral("hexagon");
        K.x = fw::Round(z * z * kThreeRootThree / 8);
        K.AP2 = approximate;
        K.AP3 = approximately;
        K.AP4 = nearest;
        break;
    }
    K.AP8 = K.bWsh ? UF::ShowMarks(false) + QStringLiteral("&&&&&&") : QString();
    CoreContract::QuesF(QStringLiteral("!iAssume the following ") + K.AP1 +
                            QStringLiteral(" has been drawn on centimetre grid paper.!i&!iFind the ") +
                            K.AP2 + QStringLiteral("area of the ") + K.AP1 + K.AP4 +
                            QStringLiteral(" cm^2^^.!i") + K.AP8,
                        QString(), true);
    K.GraphicsStr = Objects7and8::ParamPlaneFig(550, UF::SetYPos1L(K.L2), K.AP1, K.z, K.u, QString());
}

void QuestionAreasOfPlaneFigures20() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = UF::UnitString(K.u);
    K.AP7 = fw::CStr(K.y);
    K.AP8 = fw::CStr(K.z);
    CoreContract::AskQuestion(QStringLiteral("!iFind the area of a triangle with base !i") + K.AP7 + K.AP1 +
                              QStringLiteral("!i and height !i") + K.AP8 + K.AP1 + QStringLiteral("."));
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

// The area and four areas 4, 8, 12 and 16 square centimetres away from it.
void CreateAnswersAreasOfPlaneFigures15() {
    const auto& K = AlgebraCompKestal::P();
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), 4, 1, 1, 0, MultipleChoiceAnswers::kNoUpperBound);
    MultipleChoiceAnswers::ChangeAnsToStr();
    MultipleChoiceAnswers::CAAS(QStringLiteral("!i cm!i^2^^"), 12, QString());
}

// Half the base times the height; the product not halved, half the base, half the height
// and half the base times another height.
void CreateAnswersAreasOfPlaneFigures20() {
    auto& K = AlgebraCompKestal::P();
    // At most three of the y + 3 heights are refused, so a few draws find one. Values from
    // outside the draw (a base below 1 leaves only the height 1) could refuse every draw:
    // after kTries the smallest height from 2 that is not refused is taken (one of 2, 3, 4).
    const auto refused = [&K](int height) { return height == K.z || height == 2 * K.z || height == 1; };
    constexpr int kTries = 1000;
    K.v = UF::GNum(K.y + 3, 1, 1);
    for (int tries = 1; tries < kTries && refused(K.v); ++tries)
        K.v = UF::GNum(K.y + 3, 1, 1);
    if (refused(K.v))
        for (K.v = 2; refused(K.v); ++K.v) {
        }
    const double y = K.y;
    const double z = K.z;
    MultipleChoiceAnswers::SetMultAnsNum(y * z / 2, y * z, y / 2, z / 2, y * K.v / 2, true);
    MultipleChoiceAnswers::CAAS(K.AP1 + QStringLiteral("^2^^"), 12, QString());
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerAreasOfPlaneFigures15() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(QStringLiteral("!iThe area is ") + K.AP3 + QStringLiteral("!i") + XText() +
                      QStringLiteral("."));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

} // namespace Year7Answer
