// Sides and angles of parallelograms, rectangles and squares, and the fourth angle of a
// quadrilateral: questions on a labelled figure, their choices and their worked
// solutions.
#include "CoreContract.h"
#include "CoreGeometry.h"
#include "GeometryShared.h"

#include "AlgebraCompKestal.h"
#include "FigureParams.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_equations.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

#include <array>

using GeometryShared::DivideEq;

namespace {

AlgebraCompKestal::Properties& K() {
    return AlgebraCompKestal::P();
}

QString Pair(const char* tag, const fw::Variant& value) {
    return ObjectsModule::MLInp(QString::fromLatin1(tag), value);
}

QString Centimetres(const QString& length) {
    return length + QStringLiteral("!i cm!i");
}

QString Metres(const QString& length) {
    return length + QStringLiteral("!i m!i");
}

// The pronumeral angle of the quadrilateral, 1 to 4 from the lower left going round; a
// value outside (a damaged saved set) is read as 1.
int HiddenAngle() {
    const int u = K().u;
    return u >= 1 && u <= 4 ? u : 1;
}

// Pair choices for the parallelogram and the rectangle: the correct value first, four
// wrong first values from lo, each with a second value of its own from lo, written as
// pairs of the two pronumerals. A repeated pair takes a new first value and keeps its
// form.
void PairChoices(int correct, int lo, int n) {
    auto& k = K();
    auto& m = MultipleChoiceAnswers::P();
    m.ArAnsNum(m.CChoice) = correct;
    MultipleChoiceAnswers::CreateAnswersRand(lo, n);
    MultipleChoiceAnswers::CheckDifferentAnswers(12);
    const int slotOrder[5] = {m.CChoice, m.IChoice1, m.IChoice2, m.IChoice3, m.IChoice4};
    std::array<int, 5> seconds{};
    QString texts[5];
    for (int w = 1; w <= 4; ++w) {
        seconds[w] = UF::GNum(n, lo, 1);
        texts[w] = UF::TwoAns(k.RL1, fw::ToInteger(m.ArAnsNum(slotOrder[w])), k.RL2, seconds[w], QString());
    }
    CoreContract::PutChoiceTexts(CoreContract::XText(), texts[1], texts[2], texts[3], texts[4]);
    GeometryShared::CheckDifferentFramed(
        12, [&](int wrong, int value) { return UF::TwoAns(k.RL1, value, k.RL2, seconds[wrong], QString()); });
}

} // namespace

namespace CoreQuestion {

void QuestionGeometry14() {
    auto& k = K();
    const int yPos = UF::SetYPos1L(k.L10) + 11;
    FormatModule::Format1();
    CoreContract::QuesF(
        QStringLiteral("!iFind the value of each of the pronumerals in the given diagram.!i") +
            UF::ShowMarks(false) + UF::WshPic9CR(),
        QString(), true);
    k.x = UF::TwoAns(k.RL1, k.y, k.RL2, k.z, QString());
    k.RandBoolean = k.r == 1;
    const QString angleLabel = fw::CStr(k.u) + k.RL1 + QStringLiteral("!d");
    const QString sideLabel = Centimetres(fw::CStr(k.v) + k.RL2);
    const QString oppositeLabel = Centimetres(fw::CStr(k.v * k.z));
    if (k.RandBoolean) {
        const int angle = k.u * k.y;
        k.GraphicsStr = ObjectsModule::ParamTrapezium(420, yPos, 180, 66, angle, angle, QString()) +
                        Pair("ShowBaseAngle2", QStringLiteral("False")) +
                        Pair("ShowRoofAngle1", QStringLiteral("False")) + Pair("BaseLabel1", angleLabel) +
                        Pair("SideLabel1", sideLabel) + Pair("SideLabel2", oppositeLabel) +
                        Pair("GetIndex", k.t);
    } else {
        // The second layout labels the lower right angle, 180 - AngleTheta; r keeps the
        // figure's angle until the next question's values are restored.
        k.r = 180 - k.u * k.y;
        k.GraphicsStr = ObjectsModule::ParamTrapezium(420, yPos, 180, 66, k.r, k.r, QString()) +
                        Pair("ShowBaseAngle1", QStringLiteral("False")) +
                        Pair("ShowRoofAngle2", QStringLiteral("False")) + Pair("BaseLabel2", angleLabel) +
                        Pair("SideLabel3", sideLabel) + Pair("SideLabel4", oppositeLabel) +
                        Pair("GetIndex", k.t);
    }
}

void QuestionGeometry15() {
    auto& k = K();
    const int yPos = UF::SetYPos1L(k.L5);
    FormatModule::Format1();
    k.AP8 = UF::ShowMarks(false) + UF::WshPic8CR();
    if (k.w == 1) {
        CoreContract::QuesF(
            QStringLiteral("!iFind the value of each of the pronumerals in the given diagram.!i") + k.AP8,
            QString(), true);
        k.x = UF::TwoAns(k.RL1, k.y, k.RL2, k.z, QString());
        // Drawn in the proportions of the labelled sides: the height is 66.
        const double width = GeometryShared::Quotient(double(k.u) * k.y, double(k.v) * k.z) * 66;
        k.GraphicsStr =
            ObjectsModule::ParamRectangle(400, yPos, 66, fw::ToInteger(width), fw::CStr(k.z), fw::CStr(k.u),
                                          QString()) +
            Pair("Label1", Metres(fw::CStr(k.v) + k.RL2)) + Pair("Label2", Metres(fw::CStr(k.u * k.y))) +
            Pair("Label3", Metres(fw::CStr(k.u) + k.RL1)) + Pair("Label4", Metres(fw::CStr(k.v * k.z)));
    } else {
        CoreContract::QuesF(QStringLiteral("!iFind the value of !i") + k.RL2 +
                                QStringLiteral("!i in the given diagram.!i") + k.AP8,
                            QString(), true);
        k.x = k.z;
        k.GraphicsStr = ObjectsModule::ParamSquare(400, yPos, 66, fw::CStr(k.z), QString()) +
                        Pair("Label1", QString()) + Pair("Label2", Metres(fw::CStr(k.v * k.z))) +
                        Pair("Label3", QString()) + Pair("Label4", Metres(fw::CStr(k.v) + k.RL2));
    }
}

void QuestionGeometry21() {
    auto& k = K();
    FormatModule::Format1();
    k.AP8 = k.bWsh ? QStringLiteral("&&&&&&&") : QString();
    CoreContract::QuesF(QStringLiteral("!iFind the value of !i") + k.RL +
                            QStringLiteral("!i in the following quadrilateral.!i") + UF::ShowMarks(false) +
                            k.AP8,
                        QString(), true);
    // The upper right angle of the drawn figure; also sets r and s, the offsets of the
    // upper corners, which the figure takes.
    k.q = ObjectsModule::CalcQuadAngle(125, 62, 37, k.y, k.z);
    const int angles[4] = {k.y, 180 - k.z, k.q, 360 - k.q - k.y - (180 - k.z)};
    QString* texts[4] = {&k.AP1, &k.AP2, &k.AP3, &k.AP4};
    for (int a = 0; a < 4; ++a)
        *texts[a] = fw::CStr(angles[a]);
    const int hidden = HiddenAngle();
    *texts[hidden - 1] = k.RL;
    k.x = angles[hidden - 1];
    const int yPos = UF::SetYPos1L(k.L8) - 7;
    auto figure = [&](int xPos) {
        return ObjectsModule::ParamQuadrilateral2(xPos, yPos, 125, 62, 37, k.y, k.z, k.r, k.s, k.AP1, k.AP2,
                                                  k.AP3, k.AP4);
    };
    k.GraphicsStr = figure(150);
    // The figure placed further left, beside the working of the solution; a worksheet
    // takes it at once.
    k.AP7 = figure(50);
    if (k.bWsh) k.GraphicsStr = k.AP7;
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersGeometry14() {
    PairChoices(K().y, 4, 10);
}

void CreateAnswersGeometry15() {
    auto& k = K();
    if (k.w == 1) {
        PairChoices(k.y, 6, 8);
        return;
    }
    auto& m = MultipleChoiceAnswers::P();
    m.ArAnsNum(m.CChoice) = k.z;
    MultipleChoiceAnswers::CreateAnswersRand(6, 8);
    MultipleChoiceAnswers::CheckDifferentAnswers(12);
    MultipleChoiceAnswers::ChangeAnsToStr();
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerGeometry14() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        k.AP6 = QStringLiteral(" of a parallelogram are equal.!i@&!t");
        UF::AddToQues(QStringLiteral("!iOpposite angles") + k.AP6 +
                      DivideEq(fw::CStr(k.u), k.RL1, fw::CStr(k.u * k.y), fw::CStr(k.y)) +
                      QStringLiteral("@&&!iOpposite sides") + k.AP6 +
                      DivideEq(fw::CStr(k.v), k.RL2, fw::CStr(k.v * k.z), fw::CStr(k.z)) +
                      QStringLiteral("@&&!iSo, !i") + CoreContract::XText() + QStringLiteral(".@&&"));
    }
    FormatModule::FormPER(k.L18, 0);
}

void AnswerGeometry15() {
    auto& k = K();
    k.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        auto divide = [](int coefficient, const QString& pronumeral, int rhs, int answer) {
            return UF::DivideEqFormat2(coefficient, pronumeral, rhs, answer, QStringLiteral(" = "), QString(),
                                       QString(), QString(), QString(), QString(), QString(), true);
        };
        if (k.w == 1) {
            UF::AddToQues(QStringLiteral("!iOpposite sides of a rectangle are equal.!i@&!t") +
                          divide(k.u, k.RL1, k.u * k.y, k.y) + QStringLiteral("@&&!iAlso, !i") +
                          divide(k.v, k.RL2, k.v * k.z, k.z) + QStringLiteral("@&&!iSo, !i") +
                          CoreContract::XText() + QStringLiteral("."));
        } else {
            UF::AddToQues(QStringLiteral("!iAll sides of a square are equal.!i@&!t") +
                          divide(k.v, k.RL2, k.v * k.z, k.z));
            // The square's working is one division, seven rows shorter; a worksheet still
            // leaves the rectangle's room.
            k.Adjdown = -7;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L17 + k.Adjdown, 0);
}

void AnswerGeometry21() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        const int known = 360 - k.x.IntegerValue();
        k.AP5 = fw::CStr(known);
        const QString rl = k.RL;
        UF::AddToQues2(QStringLiteral("&&&&&"),
                       k.AP1 + QStringLiteral(" + ") + k.AP2 + QStringLiteral(" + ") + k.AP3 +
                           QStringLiteral(" + ") + k.AP4 +
                           QStringLiteral(" = 360#{1!iAngle sum of a quadrilateral is!i 360!d#}1&") + rl +
                           QStringLiteral(" + ") + k.AP5 + QStringLiteral(" = 360") + UF::AddSubStr2(known) +
                           rl + QStringLiteral(" + ") + k.AP5 + QStringLiteral(" - ") + k.AP5 +
                           QStringLiteral(" = 360 - ") + k.AP5 + QStringLiteral("&") + rl +
                           QStringLiteral(" = ") + CoreContract::XText() + QStringLiteral("@&&!iSo, !i") +
                           rl + QStringLiteral(" = ") + CoreContract::XText() + QStringLiteral(".@&&"));
        // The figure moves left so that it stands beside the working.
        ObjectsModule::UpdateGraphicsStr(k.AP7);
    }
    FormatModule::FormPER(k.L16, 0);
}

} // namespace CoreAnswer
