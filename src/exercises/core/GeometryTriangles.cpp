// Angles of an isosceles triangle, the acute angles of a right triangle and the sides of
// an equilateral triangle: questions on a labelled triangle, their choices and their
// worked solutions.
#include "CoreContract.h"
#include "CoreGeometry.h"
#include "GeometryShared.h"

#include "AlgebraCompKestal.h"
#include "DiagramParams.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

#include <QVector>
#include <array>

using GeometryShared::DivideEq;

namespace {

// Question, choices and solution all work on this one shared object. The question writes the
// answer x and texts such as AP1 and AP2, and the other two read them back, so the question has to
// run first.
AlgebraCompKestal::Properties& K() {
    return AlgebraCompKestal::P();
}

QString Deg(const QString& label) {
    return label + QStringLiteral("!d");
}

// Room left under a triangle question on a worksheet for its diagram.
QString WorksheetRoom8() {
    return K().bWsh ? QStringLiteral("&&&&&&&&") : QString();
}

// The vertex letters from index t: the triangle's name, or two of its vertices.
QString Vertices(std::initializer_list<int> offsets) {
    // Offsets count from t, so {0, 2} with t = 5 asks LStr for the indices 5 and 7. Question and
    // solution name the same triangle as long as t stays unchanged between them.
    QVector<int> indices;
    for (int offset : offsets)
        indices << K().t + offset;
    return UF::LStr(indices);
}

// The layout of the isosceles triangle: 1 the base angles are the pronumerals, 2 and 3
// the apex and one base angle. A value outside the three (a damaged saved set) is read
// as the first layout by the question, its choices and its solution alike.
int IsoscelesLayout() {
    const int v = K().v;
    return v == 2 || v == 3 ? v : 1;
}

} // namespace

namespace CoreQuestion {

// The triangle has base angles y and z, which have to be equal, and apex angle u, with y + z + u =
// 180, for example 70, 70 and 40. The layout decides which two are asked. x holds their values as
// one pair text in the order AP1, AP2, and the choices and the solution rely on that order.
void QuestionGeometry1() {
    auto& k = K();
    const int yPos = UF::SetYPos1L(k.L10);
    FormatModule::Format1();
    k.AP8 = WorksheetRoom8();
    CoreContract::QuesF(QStringLiteral("!iFind the values of the pronumerals in triangle !i") +
                            Vertices({0, 1, 2}) + QStringLiteral(".") + UF::GiveReas(QStringLiteral("s")) +
                            UF::ShowMarks(false) + k.AP8,
                        QString(), true);
    // AP3 and AP4 are the known base angle and its double, 70 and 140 for z = 70, which the
    // solution of layouts 2 and 3 prints. Layout 1 replaces AP3 below because its known angle is
    // the apex.
    k.AP3 = fw::CStr(k.z);
    k.AP4 = fw::CStr(2 * k.z);
    QString graphics = ObjectsModule::ParamCongruentDegreeTriangle(
        510, yPos, 125, k.y, k.z, k.u, ObjectsModule::MLInp(QStringLiteral("GetIndex"), k.t));
    QString labelA, labelB, labelC;
    // A corner keeps its letter across the layouts: B takes position w, C takes w + 1 and A, the
    // apex, takes w + 2. Since Pronumeral stops at 23, w has to be at most 21 for the three to
    // stay different.
    switch (IsoscelesLayout()) {
    case 1:
        k.AP1 = GeometryShared::Pronumeral(k.w);
        k.AP2 = GeometryShared::Pronumeral(k.w + 1);
        k.x = UF::TwoAns(k.AP1, k.y, k.AP2, k.z, QString());
        k.AP3 = fw::CStr(k.u);
        labelA = Deg(k.AP3);
        labelB = Deg(k.AP1);
        labelC = Deg(k.AP2);
        break;
    case 2:
        k.AP1 = GeometryShared::Pronumeral(k.w);
        k.AP2 = GeometryShared::Pronumeral(k.w + 2);
        k.x = UF::TwoAns(k.AP1, k.y, k.AP2, k.u, QString());
        labelA = Deg(k.AP2);
        labelB = Deg(k.AP1);
        labelC = Deg(k.AP3);
        break;
    default:
        k.AP1 = GeometryShared::Pronumeral(k.w + 1);
        k.AP2 = GeometryShared::Pronumeral(k.w + 2);
        k.x = UF::TwoAns(k.AP1, k.z, k.AP2, k.u, QString());
        labelA = Deg(k.AP2);
        labelB = Deg(fw::CStr(k.y));
        labelC = Deg(k.AP1);
        break;
    }
    graphics += ObjectsModule::MLInp(QStringLiteral("LabelAngleA"), labelA) +
                ObjectsModule::MLInp(QStringLiteral("LabelAngleB"), labelB) +
                ObjectsModule::MLInp(QStringLiteral("LabelAngleC"), labelC);
    k.GraphicsStr = graphics;
}

// The acute angles are z and u times the unknown, whose value is y, so (z + u) · y has to be 90: z
// = 2, u = 3 and y = 18 give 36 and 54 degrees beside the right angle.
void QuestionGeometry3() {
    auto& k = K();
    FormatModule::Format1();
    // The builder reads the factor pairs of 90; the routine also overwrites AP1 to AP3,
    // so it runs before the pieces below are written.
    UF::FactorsMacro(90);
    k.AP8 = WorksheetRoom8();
    CoreContract::QuesF(QStringLiteral("!iFind the value of !i") + k.RL +
                            QStringLiteral("!i in triangle !i") + Vertices({0, 1, 2}) + QStringLiteral(".") +
                            UF::GiveReas(QString()) + UF::ShowMarks(false) + k.AP8,
                        QString(), true);
    k.x = k.y;
    // The two angles as terms in the letter RL. They label corners B and A here and are added up
    // again in the solution, so the choices must leave them alone.
    k.AP1 = UF::FE(k.z, k.RL);
    k.AP2 = UF::FE(k.u, k.RL);
    using ObjectsModule::MLInp;
    k.GraphicsStr =
        ObjectsModule::ParamCongruentDegreeTriangle(550, UF::SetYPos1L(k.L10), 90, k.z * k.y, 90, k.u * k.y,
                                                    QString()) +
        MLInp(QStringLiteral("ShowTicks"), QStringLiteral("False")) + MLInp(QStringLiteral("GetIndex"), k.t) +
        MLInp(QStringLiteral("LabelAngleA"), Deg(k.AP2)) + MLInp(QStringLiteral("LabelAngleB"), Deg(k.AP1)) +
        MLInp(QStringLiteral("ShowRightAngle"), QStringLiteral("True"));
}

// The three sides are all u long: one is labelled u, the others y times RL1 and z times RL2. With
// u = 24, y = 4 and z = 6 the pair in x is 6 and 4.
void QuestionGeometry5() {
    auto& k = K();
    FormatModule::Format1();
    CoreContract::QuesF(QStringLiteral("!iFind the value of the pronumerals in triangle !i") +
                            Vertices({0, 1, 2}) + QStringLiteral(".") + UF::GiveReas(QStringLiteral("s")) +
                            UF::ShowMarks(false) + UF::WshPic9CR(),
                        QString(), true);
    // u has to be a multiple of both y and z. The pair is made of whole numbers here, while the
    // solution prints the plain quotient, so a remainder would make the two disagree.
    const int first = fw::ToInteger(GeometryShared::Quotient(k.u, k.y));
    const int second = fw::ToInteger(GeometryShared::Quotient(k.u, k.z));
    k.x = UF::TwoAns(k.RL1, first, k.RL2, second, QString());
    k.AP1 = UF::FE(k.y, k.RL1);
    k.AP2 = UF::FE(k.z, k.RL2);
    // Records which fact is given, equal sides or three angles of 60 degrees, because the solution
    // opens with that fact and reads this flag rather than v.
    k.RandBoolean = k.v == 1;
    using ObjectsModule::MLInp;
    const QString sides =
        MLInp(QStringLiteral("SideALength"), k.u) + MLInp(QStringLiteral("SideBLength"), k.AP2) +
        MLInp(QStringLiteral("SideCLength"), k.AP1) +
        MLInp(QStringLiteral("UnitStr"), QStringLiteral("!i cm!i")) + MLInp(QStringLiteral("GetIndex"), k.t);
    QString graphics =
        ObjectsModule::ParamCongruentDegreeTriangle(450, UF::SetYPos1L(k.L10), 100, 60, 60, 60, QString());
    // With v = 1 the ticks stay as the builder sets them and no angle is labelled. Otherwise the
    // ticks are off, since the solution derives the equal sides from the angles.
    if (k.RandBoolean) {
        graphics += sides;
    } else {
        const QString sixty = QStringLiteral("60!d");
        graphics += MLInp(QStringLiteral("ShowTicks"), QStringLiteral("False")) + sides +
                    MLInp(QStringLiteral("LabelAngleA"), sixty) +
                    MLInp(QStringLiteral("LabelAngleB"), sixty) + MLInp(QStringLiteral("LabelAngleC"), sixty);
    }
    k.GraphicsStr = graphics;
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// Needs AP1 and AP2 as the question left them, since the pairs are written with those letters. The
// draws before the switch are made in a fixed order whichever layout applies, even those it does
// not use, such as d5 in layouts 2 and 3. Changing their order or number shifts what later draws
// get from the shared generator.
void CreateAnswersGeometry1() {
    auto& k = K();
    // The sign of the first offset is drawn with the question, as the other two are: a
    // sign left by whatever ran before would give the solutions of a worksheet, or a
    // resumed set, other wrong pairs than the question had (and a sign of 0, before any
    // draw, would make a wrong pair equal to the correct one).
    UF::RandomSignDraw();
    const int d10 = 10 * k.RSign;
    UF::RandomSignDraw();
    const int d5 = k.RSign * UF::GNum(1, 5, 1);
    UF::RandomSignDraw();
    const int sign = k.RSign;
    const int y = k.y, z = k.z, u = k.u;

    // The four wrong pairs (first value, second value), by layout.
    std::array<std::array<int, 2>, 5> pairs{};
    // Swapping the two values gives a wrong answer only if they differ. For 60 and 60 a swap would
    // repeat the correct pair, so both move the same way by separate amounts of 1 to 20: sign -1
    // with 5 and 12 gives 55 and 48.
    auto swappedOrOffset = [&](int first, int second) -> std::array<int, 2> {
        if (first != second) return {second, first};
        const int n1 = UF::GNum(20, 1, 1);
        const int n2 = UF::GNum(20, 1, 1);
        return {first + n1 * sign, second + n2 * sign};
    };
    switch (IsoscelesLayout()) {
    case 1:
        // Row 0 is filler, so that rows 1 to 4 match the number CheckDifferentFramed passes to the
        // frame. With y = z = 70 and d10 = 10 the first three pairs are 60 and 80, 140 and 0, 0
        // and 140. The offset pairs keep the sum y + z, so adding up the angles does not rule them
        // out.
        pairs = {{{0, 0}, {y - d10, z + d10}, {y + z, 0}, {0, y + z}, {y - d5, z + d5}}};
        break;
    case 2:
        // For y = 70, u = 40 and d10 = 10 the pairs are 40 and 70, 110 and 0, 0 and 110, 60 and
        // 50.
        pairs = {{{0, 0}, swappedOrOffset(y, u), {y + u, 0}, {0, y + u}, {y - d10, u + d10}}};
        break;
    default:
        pairs = {{{0, 0}, swappedOrOffset(z, u), {z + u, 0}, {0, z + u}, {z + d10, u - d10}}};
        break;
    }
    auto pair = [&](int first, int second) { return UF::TwoAns(k.AP1, first, k.AP2, second, QString()); };
    CoreContract::PutChoiceTexts(CoreContract::XText(), pair(pairs[1][0], pairs[1][1]),
                                 pair(pairs[2][0], pairs[2][1]), pair(pairs[3][0], pairs[3][1]),
                                 pair(pairs[4][0], pairs[4][1]));
    // A pair that repeats another keeps its second value and takes a new first value.
    GeometryShared::CheckDifferentFramed(12, [&](int wrong, int n) { return pair(n, pairs[wrong][1]); });
}

// The numbers from CreateAnswersALLX serve as indices into the factor table that the question
// filled for 90, so nothing may refill that table in between.
void CreateAnswersGeometry3() {
    auto& k = K();
    auto& m = MultipleChoiceAnswers::P();
    MultipleChoiceAnswers::CreateAnswersALLX(11);
    // Each wrong value becomes the entry of the factor table of 90 at that index.
    auto entry = [&](int slot) {
        const int index = fw::ToInteger(m.ArAnsNum(slot));
        // An index the table does not have is used as the value itself, so 0 or a number past the
        // end never reads outside it.
        return index >= 1 && index <= k.FactorsPairs.Ubound() ? double(k.FactorsPairs(index)) : double(index);
    };
    MultipleChoiceAnswers::SetMultAnsNum(k.x.DoubleValue(), entry(m.IChoice1), entry(m.IChoice2),
                                         entry(m.IChoice3), entry(m.IChoice4), true);
}

void CreateAnswersGeometry5() {
    auto& k = K();
    auto& m = MultipleChoiceAnswers::P();
    // The correct first value goes into its slot before the wrong ones are made, so that they can
    // be compared with it.
    m.ArAnsNum(m.CChoice) = fw::ToInteger(GeometryShared::Quotient(k.u, k.y));
    MultipleChoiceAnswers::CreateAnswersRand(1, 12);
    MultipleChoiceAnswers::CheckDifferentAnswers(12);
    // This is the order CheckDifferentFramed uses, so w here and wrong there mean the same choice,
    // and seconds[wrong] is the value already shown in it.
    const int slotOrder[5] = {m.CChoice, m.IChoice1, m.IChoice2, m.IChoice3, m.IChoice4};
    std::array<int, 5> seconds{};
    QString texts[5];
    for (int w = 1; w <= 4; ++w) {
        // A second value may repeat another or even be correct; it is the pair as a whole that has
        // to differ. The values are kept because a replacement changes the first value and not the
        // second.
        seconds[w] = UF::GNum(12, 1, 1);
        texts[w] = UF::TwoAns(k.RL1, fw::ToInteger(m.ArAnsNum(slotOrder[w])), k.RL2, seconds[w], QString());
    }
    CoreContract::PutChoiceTexts(CoreContract::XText(), texts[1], texts[2], texts[3], texts[4]);
    GeometryShared::CheckDifferentFramed(
        12, [&](int wrong, int n) { return UF::TwoAns(k.RL1, n, k.RL2, seconds[wrong], QString()); });
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

// Adjdown is cleared first because it is shared and may hold the value of an earlier solution. The
// FormPER call at the end uses it on a worksheet as well, where no working is written.
void AnswerGeometry1() {
    auto& k = K();
    k.Adjdown = 0;
    const bool working = CoreContract::MarkUnlessWorksheet();
    // The two sides named here meet at the vertex with offset 2, so that one is the apex and the
    // equal angles lie at offsets 0 and 1.
    if (working)
        UF::AddToQues(QStringLiteral("!iIn !i!3") + Vertices({0, 1, 2}) + QStringLiteral(", ") +
                      Vertices({0, 2}) + QStringLiteral(" = ") + Vertices({1, 2}));
    const QString& a1 = k.AP1;
    const QString& a2 = k.AP2;
    const QString& a3 = k.AP3;
    const QString& a4 = k.AP4;
    if (IsoscelesLayout() == 1) {
        if (working) {
            UF::AddToAns(QStringLiteral("&!t") + a1 + QStringLiteral(" = ") + a2 +
                         QStringLiteral("#{1!iBase angles of isosceles triangle!i#}1"));
            // With u = 40 the lines run 2a + 40 = 180, 2a = 140, a = 70. The last value is y
            // itself and not a computed quotient, so it fits only if 2y = 180 - u.
            UF::AddToAns(
                QStringLiteral("@&&!iAlso, !i") + a1 + QStringLiteral(" + ") + a2 + QStringLiteral(" + ") +
                a3 + QStringLiteral(" = 180#{1!iAngle sum of a triangle is !i180!d#}1&") + a1 +
                QStringLiteral(" + ") + a1 + QStringLiteral(" + ") + a3 + QStringLiteral(" = 180#{1!b") + a1 +
                QStringLiteral(" = ") + a2 + QStringLiteral("#}1&") + QStringLiteral("2") + a1 +
                QStringLiteral(" + ") + a3 + QStringLiteral(" = 180") + UF::AddSubStr2(k.u) +
                QStringLiteral("2") + a1 + QStringLiteral(" + ") + a3 + QStringLiteral(" - ") + a3 +
                QStringLiteral(" = 180 - ") + a3 + QStringLiteral("&") +
                DivideEq(QStringLiteral("2"), a1, fw::CStr(180 - k.u), fw::CStr(k.y)));
        }
    } else {
        // One text serves layouts 2 and 3, since in both AP1 is a base angle and AP2 the apex.
        if (working) {
            UF::AddToAns(QStringLiteral("&!t") + a1 + QStringLiteral(" = ") + a3 +
                         QStringLiteral("#{1!iBase angles of isosceles triangle!i#}1"));
            // With z = 70, AP3 is 70 and AP4 is 140: 70 + b + 70 = 180, b + 140 = 180, b = 40.
            UF::AddToAns(
                QStringLiteral("@&&!iAlso, !i") + a1 + QStringLiteral(" + ") + a2 + QStringLiteral(" + ") +
                a3 + QStringLiteral(" = 180#{1!iAngle sum of a triangle is !i180!d#}1&") + a3 +
                QStringLiteral(" + ") + a2 + QStringLiteral(" + ") + a3 + QStringLiteral(" = 180#{1!b") + a1 +
                QStringLiteral(" = ") + a3 + QStringLiteral("#}1&") + a2 + QStringLiteral(" + ") + a4 +
                QStringLiteral(" = 180") + UF::AddSubStr2(2 * k.z) + a2 + QStringLiteral(" + ") + a4 +
                QStringLiteral(" - ") + a4 + QStringLiteral(" = 180 - ") + a4 + QStringLiteral("&") + a2 +
                QStringLiteral(" = ") + fw::CStr(180 - 2 * k.z));
        }
        // Three rows fewer in every mode, the worksheet included: the working it leaves
        // room for is three lines shorter.
        k.Adjdown = -3;
    }
    if (working) {
        UF::AddToAns(QStringLiteral("@&&!iSo, !i") + CoreContract::XText() + QStringLiteral("."));
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L18 + k.Adjdown, 0);
}

void AnswerGeometry3() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        // Collects the two terms into one: z = 2 and u = 3 lead from 2x + 3x + 90 = 180 to 5x + 90
        // = 180, 5x = 90 and x = 18.
        k.AP4 = UF::FE(k.z + k.u, k.RL);
        UF::AddToQues(QStringLiteral("!iIn !i!3") + Vertices({0, 1, 2}) + QStringLiteral(", ") + k.AP1 +
                      QStringLiteral(" + ") + k.AP2 + QStringLiteral(" + 90") +
                      QStringLiteral(" = 180#{1!iAngle sum of a triangle is !i180!d#}1&") + k.AP4 +
                      QStringLiteral(" + 90 = 180") + UF::AddSubStr2(90) + k.AP4 +
                      QStringLiteral(" + 90 - 90 = 180 - 90&") +
                      DivideEq(fw::CStr(k.z + k.u), k.RL, QStringLiteral("90"), QString()));
        UF::AddToAns(QStringLiteral("@&&!iSo, !i") + k.RL + QStringLiteral("!i equals !i") +
                     CoreContract::XText() + QStringLiteral("."));
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L14, 0);
}

void AnswerGeometry5() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        // AP1 to AP3 are reused for the vertex letters, which overwrites the side labels of the
        // question. The working below therefore builds its terms from y, z, RL1 and RL2.
        k.AP1 = Vertices({0});
        k.AP2 = Vertices({1});
        k.AP3 = Vertices({2});
        // Emptied first because it is shared: when the sides are given, text left by an earlier
        // question would otherwise be printed after both side equations.
        k.AP4.clear();
        const QString name = Vertices({0, 1, 2});
        const QString v12 = Vertices({0, 1});
        if (k.RandBoolean) {
            UF::AddToQues(QStringLiteral("!iIn !i!3") + name + QStringLiteral(", ") + v12 +
                          QStringLiteral(" = ") + Vertices({1, 2}) + QStringLiteral(" = ") +
                          Vertices({0, 2}) + QStringLiteral("#{1!iGiven!i#}1@&"));
        } else {
            UF::AddToQues(QStringLiteral("!iIn !i!3") + name + QStringLiteral(", !a") + k.AP1 +
                          QStringLiteral(" = !a") + k.AP2 + QStringLiteral(" = !a") + k.AP3 +
                          QStringLiteral(" = 60!d#{1!iGiven!i#}1@&!t"));
            k.AP4 =
                QStringLiteral("#{1!iAs !i") + name + QStringLiteral("!i is an equilateral triangle!i#}1");
        }
        // In the working, the side from offset 0 to 1 is u long. With u = 24, y = 4 and z = 6 the
        // two parts are 4a = 24, a = 6 and 6b = 24, b = 4.
        UF::AddToAns(
            Vertices({0, 2}) + QStringLiteral(" = ") + v12 + k.AP4 + QStringLiteral("&!t") +
            DivideEq(fw::CStr(k.y), k.RL1, fw::CStr(k.u), fw::CStr(GeometryShared::Quotient(k.u, k.y))) +
            QStringLiteral("@&&!iAlso, !i") + Vertices({1, 2}) + QStringLiteral(" = ") + v12 + k.AP4 +
            QStringLiteral("&!t") +
            DivideEq(fw::CStr(k.z), k.RL2, fw::CStr(k.u), fw::CStr(GeometryShared::Quotient(k.u, k.z))) +
            QStringLiteral("@&&!iSo, !i") + CoreContract::XText() + QStringLiteral(".@&&"));
    }
    FormatModule::FormPER(k.L19, 0);
}

} // namespace CoreAnswer
