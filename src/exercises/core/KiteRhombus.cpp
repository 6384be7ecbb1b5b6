// The value of a pronumeral in a kite or a rhombus: equal angles, equal sides, the
// right-angled diagonals, and a side by Pythagoras' theorem in the triangle that the
// diagonals cut off.
#include "CoreContract.h"
#include "CorePythagoras.h"

#include "FigureParams.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_equations.h"
#include "UF_numbers.h"
#include "UF_solution.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <cmath>

using CoreContract::NumText;
using CoreContract::XText;
using MultipleChoiceAnswers::kNoUpperBound;
using ObjectsModule::MLInp;

namespace KiteRhombus {

int Form(const QString& code, int item) {
    // An item number below 1 (only a damaged saved set has one) counts on from the end.
    const auto mod = [item](int n) { return (fw::Mod(item, n) + n) % n; };
    if (fw::TextEquals(code, QStringLiteral("QGEO25"))) return mod(6);
    const int q = mod(4);
    if (q == 3) return 4;
    if (q == 0) return 5;
    return q;
}

} // namespace KiteRhombus

namespace {

constexpr double kPi = 3.141592653589793;

// The angle, in whole degrees (fraction dropped), whose sine is s / t: the figure of the
// Pythagoras forms then has the shape of the triple drawn.
int TripleAngle(int s, int t) {
    const double f = t != 0 ? double(s) / t : 0.0;
    return fw::ToInteger(std::atan(f / std::sqrt(1 - f * f)) * 180 / kPi);
}

// A product of two drawn values as an Integer; values from a saved file may be of any
// size, and a product beyond the Integer range is held at its end.
int Product(int a, int b) {
    return fw::ToInteger(double(a) * b);
}

// The constant of the kite's angle expression: (y + z) - v·u.
double AngleConstant() {
    const auto& K = AlgebraCompKestal::P();
    return double(K.y) + K.z - double(K.v) * K.u;
}

// k·RL = rhs, both sides divided by k, RL = answer: three lines with the note.
QString DivideLines(int k, int rhs, int answer) {
    const QString none;
    return UF::DivideEqFormat2(k, AlgebraCompKestal::P().RL, rhs, answer, QStringLiteral(" = "), none, none,
                               none, none, none, none, true);
}

QString VertexNames() {
    return UF::LStr(QVector<int>{1, 2, 3});
}

} // namespace

namespace CoreQuestion {

void QuestionGeometry25() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP8 = UF::ShowMarks(false) + UF::WshPic8CR();
    K.q = KiteRhombus::Form(K.SetQuestion, K.i);
    K.RL5 = QStringLiteral("!i cm!i");
    const bool kite = K.q >= 1 && K.q <= 3;
    const int yPos = UF::SetYPos1L(kite ? K.L5 : K.L7);
    CoreContract::QuesF(
        QStringLiteral("!iWhat is the value of !i") + K.RL + QStringLiteral("!i in the given ") +
            (kite ? QStringLiteral("kite") : QStringLiteral("rhombus")) + QStringLiteral("?!i") + K.AP8,
        QString(), true);

    switch (K.q) {
    case 1: {
        // (v·RL ± c)° opposite the angle (y + z)°.
        const double c = AngleConstant();
        K.x = K.u;
        K.AP1 = UF::FE(K.v, K.RL);
        K.AP2 = UF::RSS(c, true);
        K.AP3 = UF::InvSignStr(c, true);
        K.GraphicsStr = ObjectsModule::ParamKite(
            550, yPos, 75, K.y, K.z,
            MLInp(QStringLiteral("LabelLeftAngle"),
                  QStringLiteral("(") + K.AP1 + K.AP2 + QStringLiteral(")!d")) +
                MLInp(QStringLiteral("LabelRightAngle"), fw::CStr(double(K.y) + K.z) + QStringLiteral("!d")));
        break;
    }
    case 2: {
        // The top pair of sides for s = 1, the bottom pair otherwise.
        K.x = K.z;
        K.AP1 = UF::FE(K.y, K.RL);
        const bool top = K.s == 1;
        K.GraphicsStr = ObjectsModule::ParamKite(
            400, yPos, 70, 30, 60,
            MLInp(top ? QStringLiteral("TopLeftLength") : QStringLiteral("BotLeftLength"), K.AP1 + K.RL5) +
                MLInp(top ? QStringLiteral("TopRightLength") : QStringLiteral("BotRightLength"),
                      UF::FE(Product(K.y, K.z), K.RL5)));
        break;
    }
    case 3:
        K.x = K.r;
        K.AP1 = K.RL4;
        K.GraphicsStr = ObjectsModule::ParamKite(
            550, yPos, 75, TripleAngle(K.s, K.t), 50,
            MLInp(QStringLiteral("TopLeftLength"), UF::FE(K.t, K.AP1)) +
                MLInp(QStringLiteral("SideALength"), K.RL + K.AP1) +
                MLInp(QStringLiteral("SideBLength"), UF::FE(K.s, K.AP1)) +
                MLInp(QStringLiteral("ShowDash"), true) + MLInp(QStringLiteral("KiteAdjLbl"), 5));
        break;
    case 4:
        // The angle labelled RL (90 - y) is drawn at its own size, so the angle labelled
        // y beside it is y as well.
        K.x = K.z;
        K.GraphicsStr = ObjectsModule::ParamRhombus(
            550, yPos, 75, fw::ToInteger(90.0 - K.y),
            MLInp(QStringLiteral("LabelAngleA"), fw::CStr(K.y) + QStringLiteral("!d")) +
                MLInp(QStringLiteral("LabelAngleB"), K.RL + QStringLiteral("!d")) +
                MLInp(QStringLiteral("ShowDash"), true) + MLInp(QStringLiteral("RhombusTicks"), true) +
                MLInp(QStringLiteral("AdjForRhomRgtAng"), true));
        break;
    case 5: {
        // The top-left side and the side numbered s (1 top right, 2 bottom left, 3 bottom
        // right).
        K.x = K.z;
        K.AP1 = UF::FE(K.y, K.RL);
        QString other;
        if (K.s == 1)
            other = QStringLiteral("TopRightLength");
        else if (K.s == 2)
            other = QStringLiteral("BotLeftLength");
        else if (K.s == 3)
            other = QStringLiteral("BotRightLength");
        QString extra = MLInp(QStringLiteral("TopLeftLength"), K.AP1 + K.RL5);
        if (!other.isEmpty()) extra += MLInp(other, UF::FE(Product(K.y, K.z), K.RL5));
        K.GraphicsStr = ObjectsModule::ParamRhombus(400, yPos, 75, 30,
                                                    extra + MLInp(QStringLiteral("RhombusTicks"), true));
        break;
    }
    default: // 0
        K.x = K.r;
        K.AP1 = K.RL4;
        K.GraphicsStr = ObjectsModule::ParamRhombus(
            550, yPos, 75, TripleAngle(K.s, K.t),
            MLInp(QStringLiteral("SideALength"), K.RL + K.AP1) +
                MLInp(QStringLiteral("SideBLength"), UF::FE(K.s, K.AP1)) +
                MLInp(QStringLiteral("TopLeftLength"), UF::FE(K.t, K.AP1)) +
                MLInp(QStringLiteral("ShowDash"), true) + MLInp(QStringLiteral("RhombusTicks"), true) +
                MLInp(QStringLiteral("KiteAdjLbl"), 5));
        break;
    }
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersGeometry25() {
    const auto& K = AlgebraCompKestal::P();
    switch (K.q) {
    case 3:
    case 0:
        CreateAnswersPythag1(K.r, QString());
        break;
    case 4:
        MultipleChoiceAnswers::CAAIA(K.z, 1, 1, 1, 0, kNoUpperBound);
        MultipleChoiceAnswers::ChangeAnsToStr();
        break;
    default:
        MultipleChoiceAnswers::CreateAnswersALLX(12);
        MultipleChoiceAnswers::ChangeAnsToStr();
        break;
    }
}

void CreateAnswersPythag1(int a, const QString& unit) {
    auto& M = MultipleChoiceAnswers::P();
    M.ArAnsNum(M.CChoice) = a;
    for (int k = 1; k <= 4; ++k)
        M.ArAnsNum(MultipleChoiceAnswers::WrongSlot(k)) = UF::AIA(a, k, 1, kNoUpperBound);
    // A clash is settled on the numbers, so that a replacement keeps the unit of the other
    // wrong lengths and cannot read as the correct length written another way.
    MultipleChoiceAnswers::CheckDifferentAnswers(12);
    QString wrong[4];
    for (int k = 1; k <= 4; ++k)
        wrong[k - 1] = NumText(M.ArAnsNum(MultipleChoiceAnswers::WrongSlot(k))) + unit;
    MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
    MultipleChoiceAnswers::CheckDifferentAnswersStr(12);
}

void CreateAnswersPythag1Drawn() {
    const auto& K = AlgebraCompKestal::P();
    CreateAnswersPythag1(K.u, UF::UnitString(K.t));
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerGeometry25() {
    auto& K = AlgebraCompKestal::P();
    const bool working = CoreContract::MarkUnlessWorksheet();
    switch (K.q) {
    case 1: {
        if (!working) {
            FormatModule::FormPER(K.L13, 0);
            return;
        }
        const QString opposite = fw::CStr(double(K.y) + K.z);
        UF::AddToQues(K.AP1 + K.AP2 + QStringLiteral(" = ") + opposite +
                      QStringLiteral("#{1!iOne pair of opposite angles are equal!i#}1&") + K.AP1 + K.AP2 +
                      K.AP3 + QStringLiteral(" = ") + opposite + K.AP3 + UF::AddSubStr2(AngleConstant()) +
                      DivideLines(K.v, Product(K.v, K.u), K.x.IntegerValue()));
        UF::Ans2L();
        FormatModule::FormPER(K.L11, 0);
        return;
    }
    case 2:
    case 5:
        if (working)
            UF::AddToQues(DivideLines(K.y, Product(K.y, K.z), K.x.IntegerValue()) + QStringLiteral("@&&"));
        FormatModule::FormPER(K.q == 2 && K.bWsh ? K.L10 : K.L9, 3);
        return;
    case 4:
        if (working) {
            ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamRhombus(
                550, UF::SetYPos1L(K.L7), 75, fw::ToInteger(90.0 - K.y),
                MLInp(QStringLiteral("LabelAngleA"), fw::CStr(K.y) + QStringLiteral("!d")) +
                    MLInp(QStringLiteral("LabelAngleB"), K.RL + QStringLiteral("!d")) +
                    MLInp(QStringLiteral("ShowDash"), true) + MLInp(QStringLiteral("RhombusTicks"), true) +
                    MLInp(QStringLiteral("ShowRightAngle"), true) +
                    MLInp(QStringLiteral("ShowVertLabels"), true)));
            K.AP2 = VertexNames();
            K.AP3 = fw::CStr(double(K.y) + 90);
            UF::AddToQues(
                QStringLiteral("!a") + K.AP2 +
                QStringLiteral(" = 90!d!i as the diagonals of a rhombus intersect at right angles.!i@&&") +
                fw::CStr(K.y) + QStringLiteral(" + ") + K.RL + QStringLiteral(" + 90") +
                QStringLiteral(" = 180#{1!iAngle sum of a triangle is !i180!d#}1&") + K.RL +
                QStringLiteral(" + ") + K.AP3 + QStringLiteral(" = 180") + UF::AddSubStr2(double(K.y) + 90) +
                K.RL + QStringLiteral(" + ") + K.AP3 + QStringLiteral(" - ") + K.AP3 +
                QStringLiteral(" = 180 - ") + K.AP3 + QStringLiteral("&") + K.RL + QStringLiteral(" = ") +
                XText() + QStringLiteral("@&&"));
        }
        FormatModule::FormPER(K.L11, 2);
        return;
    default: // 3 and 0
        if (working) {
            K.AP2 = VertexNames();
            ObjectsModule::UpdateGraphicsStr(K.GraphicsStr + MLInp(QStringLiteral("ShowRightAngle"), true) +
                                             MLInp(QStringLiteral("ShowVertLabels"), true));
            const QString figure = K.q == 3 ? QStringLiteral("kite") : QStringLiteral("rhombus");
            UF::AddToQues(QStringLiteral("!a") + K.AP2 + QStringLiteral(" = 90!d!i as the diagonals of a ") +
                          figure + QStringLiteral(" intersect at right angles.!i@&") +
                          QStringLiteral("!iBy Pythagoras' Theorem and !3!i") + K.AP2 +
                          QStringLiteral(",@&&"));
        }
        PythagOut(K.L7);
        return;
    }
}

void PythagOut(int rows) {
    auto& K = AlgebraCompKestal::P();
    if (!K.bWsh) {
        const double s2 = double(K.s) * K.s;
        const double t2 = double(K.t) * K.t;
        const QString square = K.RL + QStringLiteral("^2^^");
        K.AP3 = fw::CStr(K.s) + QStringLiteral("^2^^");
        K.AP4 = UF::RSS(s2, true);
        K.AP5 = UF::InvSignStr(s2, true);
        K.AP6 = fw::CStr(K.t) + QStringLiteral("^2^^");
        K.AP7 = NumText(t2);
        UF::AddToAns(square + QStringLiteral(" + ") + K.AP3 + QStringLiteral(" = ") + K.AP6 +
                     QStringLiteral("&") + square + K.AP4 + QStringLiteral(" = ") + K.AP7 +
                     QStringLiteral("&") + square + K.AP4 + K.AP5 + QStringLiteral(" = ") + K.AP7 + K.AP5 +
                     QStringLiteral("&") + square + QStringLiteral(" = ") + NumText(t2 - s2) +
                     QStringLiteral("&") + K.RL + QStringLiteral(" = ") + UF::Root(fw::ToInteger(t2 - s2)) +
                     QStringLiteral("&") + QStringLiteral(" = ") + fw::CStr(K.r) + QStringLiteral("@&&"));
    }
    FormatModule::FormPER(rows + 7, 0);
}

} // namespace CoreAnswer
