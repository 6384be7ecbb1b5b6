// Points on the first quadrant of the Cartesian plane: reading the coordinates of a
// lettered point, plotting the corners of a plane figure and naming it, and plotting a
// horizontal or vertical linear pattern and finding a point on its extension.
#include "Year7Graphs.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "GraphWriter.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "UF_data.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

namespace {

// The settings of every graph of these exercises: a 0 to 10 grid numbered every unit,
// one graph without a title, no arrowheads.
QString GraphPairs() {
    using ObjectsModule::MLInp;
    return MLInp(QStringLiteral("BoxLength"), 250) + MLInp(QStringLiteral("ShowCorrect"), true) +
           MLInp(QStringLiteral("HorVer"), false) + MLInp(QStringLiteral("TickSize"), 1) +
           MLInp(QStringLiteral("OneGraph"), true) + MLInp(QStringLiteral("ShowArrows"), false) +
           MLInp(QStringLiteral("TitleGap"), 5);
}

// "A(y, z), B(u, v), ..." for the first `count` corners, in the order of the drawn values.
QString PointList(int count) {
    const auto& K = AlgebraCompKestal::P();
    const int values[8] = {K.y, K.z, K.u, K.v, K.w, K.t, K.r, K.s};
    QString list;
    for (int n = 0; n < count; ++n) {
        if (n > 0) list += QStringLiteral(", ");
        list += QChar(QLatin1Char(char('A' + n))) + QStringLiteral("(") + fw::CStr(values[2 * n]) +
                QStringLiteral(", ") + fw::CStr(values[2 * n + 1]) + QStringLiteral(")");
    }
    return list;
}

// The points of a horizontal pattern (u = 1) or a vertical one, A to E, and their list.
QString PatternPoints() {
    auto& K = AlgebraCompKestal::P();
    const bool across = K.u == 1;
    K.XYDataArray.Redim(5, 2);
    QString list;
    for (int k = 1; k <= 5; ++k) {
        const int px = across ? K.y + k - 1 : K.y;
        const int py = across ? K.z : K.z + k - 1;
        K.XYDataArray(k, 1) = px;
        K.XYDataArray(k, 2) = py;
        if (k > 1) list += QStringLiteral(", ");
        list += QChar(QLatin1Char(char('A' + k - 1))) + QStringLiteral("(") + fw::CStr(px) +
                QStringLiteral(", ") + fw::CStr(py) + QStringLiteral(")");
    }
    return list;
}

} // namespace

namespace Year7Question {

void QuestionStraightLineGraphs16() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.IStr1 = QStringLiteral("!irectangle!i");
    K.IStr2 = QStringLiteral("!iparallelogram!i");
    K.IStr3 = QStringLiteral("!itrapezium!i");
    K.IStr4 = QStringLiteral("!itriangle!i");
    K.AP2 = QStringLiteral("!isquare!i");
    K.AP1 = PointList(4);
    // The correct name leaves its place among the wrong ones to "square".
    const int kind = K.RL1.trimmed().toInt();
    switch (kind) {
    case 2:
        K.x = K.IStr1;
        K.IStr1 = K.AP2;
        break;
    case 3:
        K.x = K.IStr2;
        K.IStr2 = K.AP2;
        break;
    case 4:
        K.x = K.IStr3;
        K.IStr3 = K.AP2;
        break;
    case 5:
        K.x = K.IStr4;
        K.IStr4 = K.AP2;
        K.AP1 = PointList(3);
        break;
    default:
        K.x = K.AP2;
        break;
    }
    const int corners = kind == 5 ? 3 : 4;
    K.XYDataArray.Redim(corners, 2);
    const int values[8] = {K.y, K.z, K.u, K.v, K.w, K.t, K.r, K.s};
    for (int n = 1; n <= corners; ++n) {
        K.XYDataArray(n, 1) = values[2 * n - 2];
        K.XYDataArray(n, 2) = values[2 * n - 1];
    }
    CoreContract::QuesF(
        QStringLiteral("!iPlot the following points on graph paper:  !i") + K.AP1 +
            QStringLiteral("&!iJoin the points in alphabetical order to form a plane figure.  What is "
                           "the name of the figure?!i") +
            UF::ShowMarks(true),
        QString(), true);
}

void QuestionStraightLineGraphs17() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = PatternPoints();
    if (K.u == 1) {
        K.x = UF::CoordStr2(K.v, K.z);
        K.IStr1 = UF::CoordStr2(K.v, K.w);
        K.IStr2 = UF::CoordStr2(K.v, K.t);
        K.IStr3 = UF::CoordStr2(K.v, K.r);
        K.IStr4 = UF::CoordStr2(K.v, K.s);
        K.AP3 = QStringLiteral("a !iy!i#-coordinate of!i ") + fw::CStr(K.z);
        K.AP4 = QStringLiteral("!iThe !iy!i#-coordinate of any point in this linear pattern is always !i") +
                fw::CStr(K.z);
    } else {
        K.x = UF::CoordStr2(K.y, K.v);
        K.IStr1 = UF::CoordStr2(K.w, K.v);
        K.IStr2 = UF::CoordStr2(K.t, K.v);
        K.IStr3 = UF::CoordStr2(K.r, K.v);
        K.IStr4 = UF::CoordStr2(K.s, K.v);
        K.AP3 = QStringLiteral("an !ix!i#-coordinate of !i") + fw::CStr(K.y);
        K.AP4 = QStringLiteral("!iThe !ix!i#-coordinate of any point in this linear pattern is always !i") +
                fw::CStr(K.y);
    }
    // The question lists the choices, so they are drawn here, before the text is written.
    MultipleChoiceAnswers::SetupMultipleChoiceAnswers();
    const auto& M = MultipleChoiceAnswers::P();
    K.AP2 = M.ArAns(1, 1) + QStringLiteral(", ") + M.ArAns(2, 1) + QStringLiteral(", ") + M.ArAns(3, 1) +
            QStringLiteral(", ") + M.ArAns(4, 1) + QStringLiteral(" and ") + M.ArAns(5, 1);
    CoreContract::QuesF(
        QStringLiteral("!iPlot the following points on a Cartesian plane:  !i") + K.AP1 +
            QStringLiteral("&!iUse a ruler to join the points !iA, B, C, D!i and !iE!i.  Describe the "
                           "linear pattern in words.!i") +
            QStringLiteral("&!iIf the linear pattern is extended, which of the points ") + K.AP2 +
            QStringLiteral(" lie on the line?!i") + UF::ShowMarks(true),
        QString(), true);
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

// Point A is the one asked for; B to E share nothing with it but the grid. Their
// x-coordinates are drawn apart, so the five coordinate texts always differ; their
// heights are drawn here and are not kept with the question.
void CreateAnswersStraightLineGraphs15() {
    auto& K = AlgebraCompKestal::P();
    K.XYDataArray.Redim(5, 2);
    K.XYDataArray(1, 1) = K.y;
    K.XYDataArray(1, 2) = K.z;
    const int across[4] = {K.u, K.v, K.w, K.t};
    for (int row = 2; row <= 5; ++row) {
        K.XYDataArray(row, 1) = across[row - 2];
        K.XYDataArray(row, 2) = UF::GNum(10, 1, 1);
    }
    K.AP7 = GraphPairs();
    const int xPos = K.bQues ? -370 : -495;
    K.GraphicsStr = ObjectsModule::ParamGraph(xPos, UF::SetYPos1L(K.L3) + 12, 5, 2,
                                              UF::XYDataArrayToStr(5, 2), QString()) +
                    K.AP7;
    K.x = UF::CoordStr2(K.y, K.z);
    QString wrong[4];
    for (int row = 2; row <= 5; ++row)
        wrong[row - 2] = UF::CoordStr2(K.XYDataArray(row, 1), K.XYDataArray(row, 2));
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerStraightLineGraphs16() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const int rows = K.XYDataArray.Ubound(1);
        ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamGraph(-495, UF::SetYPos1L(K.L6), rows, 2,
                                                                   UF::XYDataArrayToStr(rows, 2), QString()) +
                                         GraphPairs());
        UF::AddToQues(QStringLiteral("&&&&&&&&&&&&&!iThe figure is called a !i") + K.x.StringValue() +
                      QStringLiteral(".@&&"));
    }
    FormatModule::FormPER(K.L20, 0);
}

void AnswerStraightLineGraphs17() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamGraph(-495, UF::SetYPos1L(K.L6) + 11, 5, 2,
                                                                   UF::XYDataArrayToStr(5, 2), QString()) +
                                         GraphPairs() + ObjectsModule::MLInp(QStringLiteral("PassU"), K.u));
        UF::AddToQues(QStringLiteral("&&&&&&&&&&&&") + K.AP4 +
                      QStringLiteral(".&!iIf the linear pattern is extended, then ") + K.x.StringValue() +
                      QStringLiteral(" lies on the line as all!i") +
                      QStringLiteral("&!ipoints on the line have ") + K.AP3 + QStringLiteral(".@&"));
    }
    FormatModule::FormPER(K.L21, 0);
}

} // namespace Year7Answer
