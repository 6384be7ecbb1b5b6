// Straight-line graph questions: the coordinates of point A on the Cartesian plane
// ("QSLG15" in the first quadrant; "QSLG21" on all four, whose choice code "CASLG21" has
// no builder, so it is not offered), and the rule y = mx + c of a linear pattern found
// from a table by its difference pattern ("QSLG20").
#include "Year7and8Graphs.h"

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
#include "UF_words.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

#include <cstdlib>

namespace {

QString T(int n) {
    return fw::CStr(n);
}

// "y = mx + c"; a constant of 0 is written " + 0" when `showZero`, else left out.
QString Rule(int gradient, int constant, bool showZero) {
    return QStringLiteral("y = ") + UF::FE(gradient, QStringLiteral("x")) + UF::RSS(constant, showZero);
}

// Moves a value by the given step through AIA, with no upper bound, and converts the double it
// returns to an integer, because Rule takes a whole gradient and constant.
int NearInteger(double value, double step) {
    return fw::ToInteger(UF::AIA(value, step, 1, MultipleChoiceAnswers::kNoUpperBound));
}

} // namespace

namespace Year7and8Question {

// Writes the text alone. AnswerStraightLineGraphs15 later reads the coordinates from y and z, the
// answer text through XText and an extra piece of picture from AP7, so those must be set by then.
void QuestionStraightLineGraphs15() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP8 = K.bWsh ? UF::ShowMarks(false) + QStringLiteral("&&&&&&&&&&&&&&") : QString();
    CoreContract::QuesF(QStringLiteral("!iState the coordinates of point !iA!i on the Cartesian plane.!i") +
                            K.AP8,
                        QString(), true);
}

// The table values and the rule in x both come from gradient y and constant z. The choices and the
// worked solution read the same two fields, so neither may change in between.
void QuestionStraightLineGraphs20() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    QVector<int> values;
    // With y = 3 and z = 4 the row is 7, 10, 13, 16. The check lines of the solution recompute n *
    // y + z, so the two formulas must stay alike.
    for (int n = 1; n <= 4; ++n)
        values << n * K.y + K.z;
    // Five cells for x, then five for y, each row led by its label: this fills the 2 by 5 table
    // requested below.
    const QString cells = QStringLiteral("#bx#b;1;2;3;4;#by#b;") + UF::TblNum(values);
    CoreContract::QuesF(
        QStringLiteral("!iFind a rule using a difference pattern for the ordered pairs in the "
                       "following table:!i&&&") +
            UF::ShowMarks(true),
        QString(), true);
    K.GraphicsStr = ObjectsModule::ParamTable(10, UF::SetYPos1L(K.L3) + 11, 2, 5, cells, K.iLoop, QString());
    // A constant of 0 stays visible here, in line with the solution, which then says "add 0".
    K.x = Rule(K.y, K.z, true);
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// Run it after the question, since the correct choice is taken from x. The wrong rules reverse the
// sign of the constant, move the gradient by 1, do both, or move the gradient by 2 and the
// constant by 1.
void CreateAnswersStraightLineGraphs20() {
    auto& K = AlgebraCompKestal::P();
    // Built once, so that the two choices using it share one moved gradient. AP7 is a shared slot:
    // the worked solution later overwrites it with its "add" or "subtract" phrase.
    K.AP7 = UF::FE(NearInteger(K.y, 1), QStringLiteral("x"));
    const int h = NearInteger(K.y, 2);
    const int c = NearInteger(K.z, 1);
    const QString head = QStringLiteral("y = ");
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), Rule(K.y, -K.z, true),
                                         head + K.AP7 + UF::RSS(K.z, true),
                                         head + K.AP7 + UF::RSS(-K.z, true), Rule(h, c, false), 1);
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

void AnswerStraightLineGraphs15() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString across = UserFunc7and8::LRText(K.y);
        const QString up = UserFunc7and8::UDText(K.z, QStringLiteral(" below"), QStringLiteral(" above"));
        // The plural suffix of the vertical distance stays in AP8.
        K.AP8 = UF::PluralStr(std::abs(K.z));
        UF::AddToQues2(QStringLiteral("&&&&&&&&&&&&&"),
                       QStringLiteral("A!i is ") + across + QStringLiteral(" of and ") + up +
                           QStringLiteral(" the origin.!i") + QStringLiteral("&!iSo, point !iA!i is !i") +
                           CoreContract::XText() + QStringLiteral(".@&&"));
        // AP7 is appended to the redrawn graph as it stands, so nothing earlier in this method may
        // overwrite it.
        ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamGraph(-495, UF::SetYPos1L(K.L3) + 12, 5, 2,
                                                                   UF::XYDataArrayToStr(5, 2), QString()) +
                                         K.AP7);
    }
    // Runs whether or not any working was written.
    FormatModule::FormPER(K.L20, 0);
}

void AnswerStraightLineGraphs20() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const int y = K.y, z = K.z;
        // The word carries the sign, so the number is printed without it: z = -4 gives "subtract
        // 4".
        K.AP7 = z < 0 ? QStringLiteral("subtract ") + T(std::abs(z)) : QStringLiteral("add ") + T(z);
        const QString start = UF::FE(y, QStringLiteral("x"));
        // For y = 3 and z = 4 the first line reads 10 - 7 = 13 - 10 = 16 - 13 = 3, the gradient.
        // At x = 1 the start rule gives 3 but the table has 7, hence "add 4".
        UF::AddToQues(
            QStringLiteral("!iPattern difference!i = ") + T(2 * y + z) + QStringLiteral(" - ") + T(y + z) +
            QStringLiteral(" = ") + T(3 * y + z) + QStringLiteral(" - ") + T(2 * y + z) +
            QStringLiteral(" = ") + T(4 * y + z) + QStringLiteral(" - ") + T(3 * y + z) +
            QStringLiteral(" = ") + T(y) +
            QStringLiteral("@&!iAs the values of !ix!i increase by one at a time, the difference between "
                           "the successive values of !iy!i is !i") +
            T(y) + QStringLiteral(".") + QStringLiteral("@&!iSo, start off with !iy = ") + start +
            QStringLiteral("!i as the rule.!i") + QStringLiteral("@&!iWhen !ix!i = 1 in !iy = ") + start +
            QStringLiteral(", y = ") + UF::RandExp3(y, 1) +
            QStringLiteral("@&!iFrom the table, when !ix!i = 1 the value of !iy!i should be ") + T(y + z) +
            QStringLiteral(".  So, we need to ") + K.AP7 + QStringLiteral(".!i") +
            QStringLiteral("@&!t!iThe rule becomes!i") + QStringLiteral("@&     ") + CoreContract::XText() +
            QStringLiteral("@&&!iCheck the rule:!i"));
        // One check line for each column of the table; k = 2 with y = 3 and z = 4 ends in 10.
        for (int k = 1; k <= 4; ++k) {
            UF::AddToAns(QStringLiteral("@&!iWhen !ix = ") + T(k) + QStringLiteral(", y = ") +
                         UF::RandExp2(y, k) + UF::RSS(z, true) + QStringLiteral(" = ") + T(k * y + z));
            // y and z are local copies, so the remaining lines keep their numbers even if K
            // changes during this turn.
            UF::EventLoopTurn();
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L21, 0);
}

} // namespace Year7and8Answer
