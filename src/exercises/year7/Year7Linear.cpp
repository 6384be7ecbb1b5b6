// Linear relationships in tables and graphs: a table of four x values with y = kx, and
// six points to plot on y = kx (items 1 to 3) or y = x + c (from item 4). The student
// names the relationship in words and as an equation.
#include "Year7Graphs.h"

#include "CoreContract.h"
#include "DisplayWriters.h"
#include "FormatModule.h"
#include "GraphWriter.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "UF_data.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

#include <cstdlib>

namespace {

// Passed to UF::AIA as the upper limit, so that in practice only the lower limit of 1 restricts
// the wrong values.
constexpr int kNoUpper = 2147483646;

// "y = kx" ("y = x" for 1).
QString Proportional(int k) {
    return QStringLiteral("y = ") + UF::FE(k, QStringLiteral("x"));
}

// "y = x + c" / "y = x - c".
QString Shifted(int c) {
    // No operator is written here, so the sign between x and the constant has to come from
    // UF::RSS.
    return QStringLiteral("y = x") + UF::RSS(c, true);
}

// The graph settings shared by the points drawn in a worked solution.
QString GraphPairs(int boxLength) {
    using ObjectsModule::MLInp;
    // The settings are joined with nothing between them, so the caller can append the result
    // straight to the string from ParamGraph.
    return MLInp(QStringLiteral("BoxLength"), boxLength) + MLInp(QStringLiteral("ShowCorrect"), true) +
           MLInp(QStringLiteral("HorVer"), false) + MLInp(QStringLiteral("TickSize"), 1) +
           MLInp(QStringLiteral("OneGraph"), true) + MLInp(QStringLiteral("ShowArrows"), false) +
           MLInp(QStringLiteral("TitleGap"), 5);
}

} // namespace

namespace Year7Question {

// K.y is the multiplier k. The equation is left in K.x, which both the multiple choice answers and
// the worked solution read, so this has to run before them.
void QuestionStraightLineGraphs18() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int y = K.y;
    // The 3 is the highest index, not the size: the loop fills indexes 0 to 3. For y = 3 they hold
    // 3, 6, 9 and 12.
    fw::Array1<int> ys(3);
    for (int n = 0; n <= 3; ++n)
        ys(n) = (n + 1) * y;
    // Cells run row by row, separated by semicolons: a heading and four values in each of three
    // rows. The total of 15 must match the 3 and 5 given to ParamTable below. For y = 3 the last
    // row reads (1, 3), (2, 6), (3, 9), (4, 12).
    QString cells = QStringLiteral("#bx#b;1;2;3;4;#by#b;") + UF::TblNum(ys) + QStringLiteral(";#b(x, y)#b");
    for (int n = 1; n <= 4; ++n)
        cells +=
            QStringLiteral(";(") + fw::CStr(n) + QStringLiteral(", ") + fw::CStr(n * y) + QStringLiteral(")");
    CoreContract::QuesF(
        QStringLiteral("!iConsider the following table:&&&&&Describe the relationship between the "
                       "!iy!i#-coordinate and the !ix!i#-coordinate in words.&What is the algebraic "
                       "relationship between !ix!i and !iy?") +
            UF::ShowMarks(false),
        QString(), true);
    K.GraphicsStr = ObjectsModule::ParamTable(10, UF::SetYPos1L(K.L3) + 6, 3, 5, cells, K.iLoop, QString());
    K.x = Proportional(y);
}

// One formula, x * K.y + K.z, gives the points for both kinds of item. It agrees with the equation
// in K.x only if K.z is 0 for items 1 to 3 and K.y is 1 from item 4; the values must arrive that
// way, as nothing here enforces it.
void QuestionStraightLineGraphs19() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = K.i <= 3 ? Proportional(K.y) : Shifted(K.z);
    // Points start past -z when the constant is negative, so every y-coordinate is positive.
    const int shift = K.z < 0 ? -K.z : 0;
    // Rows and columns count from 1, with x in column 1 and y in column 2. The array stays in the
    // shared state because the worked solution draws its graph from these same points.
    K.XYDataArray.Redim(6, 2);
    QString points;
    for (int n = 1; n <= 6; ++n) {
        // With K.y = 1 and K.z = -4 the shift is 4, so the points run from A(5, 1) to F(10, 6).
        // With K.z = 2 there is no shift and they run from A(1, 3) to F(6, 8).
        const double across = n + shift;
        const double up = across * K.y + K.z;
        K.XYDataArray(n, 1) = across;
        K.XYDataArray(n, 2) = up;
        if (n > 1) points += QStringLiteral(", ");
        // The labels A to F are also spelled out in the question text, so a different number of
        // points means changing that text, the array size and the sizes used in the worked
        // solution.
        points += QChar(QLatin1Char(char('A' + n - 1))) + QStringLiteral("(") + fw::CStr(across) +
                  QStringLiteral(", ") + fw::CStr(up) + QStringLiteral(")");
    }
    K.AP1 = points;
    CoreContract::QuesF(
        QStringLiteral("!iPlot the following points on a Cartesian plane:  !i") + K.AP1 +
            QStringLiteral("&!iUse a ruler to join the points !iA, B, C, D, E !iand!i F.!i  Describe "
                           "the relationship between the !iy!i#-coordinate!i") +
            QStringLiteral("&!iand the !ix#-!icoordinate in words.  What is the algebraic "
                           "relationship between !ix!i and !iy?") +
            UF::ShowMarks(false),
        QString(), true);
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

// Wrong multipliers 1, 2, 3 and 4 away from the right one, each to a random side but
// never below 1: they differ from it and from each other.
void CreateAnswersStraightLineGraphs18() {
    const auto& K = AlgebraCompKestal::P();
    QString wrong[4];
    // For a multiplier of 3 this gives 2 or 4, then 1 or 5, then 6 and 7, since going down by 3 or
    // 4 would fall below 1.
    for (int k = 1; k <= 4; ++k)
        wrong[k - 1] = Proportional(fw::ToInteger(UF::AIA(K.y, k, 1, kNoUpper)));
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

void CreateAnswersStraightLineGraphs19() {
    const auto& K = AlgebraCompKestal::P();
    // Items 1 to 3 have the same form of answer as the table question, built from K.y and held in
    // K.x, so its wrong answers serve here unchanged.
    if (K.i <= 3) {
        CreateAnswersStraightLineGraphs18();
        return;
    }
    const int z = K.z;
    // For z = 5 the wrong answers are y = 5x, y = -5x, y = x - 5 and either y = x + 4 or y = x +
    // 6. The constant must not be 0, or Shifted(-z) would repeat the right answer.
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), Proportional(z), Proportional(-z), Shifted(-z),
                                         Shifted(fw::ToInteger(UF::AIA(z, 1, 1, kNoUpper))), 1);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerStraightLineGraphs18() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const int y = K.y;
        // The loop appends to AP1, so text left there earlier has to be cleared first.
        K.AP1.clear();
        // Each line works one column of the table backwards into a product: for y = 3 and n = 2 it
        // shows 6 = 3#m2.
        for (int n = 1; n <= 4; ++n)
            K.AP1 += QStringLiteral("!iWhen !ix = ") + fw::CStr(n) + QStringLiteral(", y = ") +
                     fw::CStr(n * y) + QStringLiteral(" = ") + fw::CStr(y) + QStringLiteral("#m") +
                     fw::CStr(n) + QStringLiteral("@&");
        UF::AddToQues(
            K.AP1 +
            QStringLiteral("&!iIn words, the relationship between !ix!i and !iy!i is the !iy!i#-coordinate "
                           "is &!i") +
            UF::NumWords(y) + QStringLiteral("!i times the !ix!i#-coordinate.!i") +
            QStringLiteral("@&&!iSo, the algebraic relationship between the !ix!i and !iy!i#-coordinate "
                           "is:!i") +
            QStringLiteral("@&y = ") + fw::CStr(y) + QStringLiteral("#mx") + QStringLiteral("&!t") +
            K.x.StringValue());
        UF::Ans1L();
    }
    // Runs whether or not the solution text was added.
    FormatModule::FormPER(K.L21, 0);
}

void AnswerStraightLineGraphs19() {
    auto& K = AlgebraCompKestal::P();
    // Adjdown is shared state, so it is reset before the branches; otherwise a value left by
    // another exercise would reach FormPER below.
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        // The 6 and 2 repeat the dimensions the question gave XYDataArray, which must still hold
        // its points.
        ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamGraph(-495, UF::SetYPos1L(K.L6) + 3, 6, 2,
                                                                   UF::XYDataArrayToStr(6, 2), QString()) +
                                         GraphPairs(245));
        const QString rows = QStringLiteral("&&&&&&&&&&&");
        if (K.i <= 3) {
            UF::AddToQues(
                rows +
                QStringLiteral("!iIn words, the relationship between !ix!i and !iy!i is the !iy!i#-"
                               "coordinate is !i") +
                UF::NumWords(K.y) + QStringLiteral("!i times the !ix#-!icoordinate.!i") +
                QStringLiteral("&!iSo, the algebraic relationship between the !ix!i and !iy!i#-coordinate "
                               "is:!i") +
                QStringLiteral("@&y = ") + fw::CStr(K.y) + QStringLiteral("#mx&!t") + K.x.StringValue());
            // This branch shows the product form, such as y = 3#mx, before the final equation,
            // while the other shows the equation alone, hence the adjustment of 1.
            K.Adjdown = 1;
        } else {
            // The sign is carried by "less than" or "more than", so only the magnitude is put into
            // words: -4 becomes the words for 4 followed by "less than".
            K.AP2 = K.z < 0 ? UF::NumWords(std::abs(K.z)) +
                                  QStringLiteral("!i less than the !ix#-!icoordinate.!i")
                            : UF::NumWords(K.z) + QStringLiteral("!i more than the !ix#-!icoordinate.!i");
            UF::AddToQues(
                rows +
                QStringLiteral("!iIn words, the relationship between !ix!i and !iy!i is the !iy#-"
                               "!icoordinate is !i") +
                K.AP2 +
                QStringLiteral("&!iSo, the algebraic relationship between the !ix!i and !iy#-!icoordinate "
                               "is:!i@&   ") +
                K.x.StringValue());
        }
        UF::Ans1L();
    }
    FormatModule::FormPER(K.L20 + K.Adjdown, 0);
}

} // namespace Year7Answer
