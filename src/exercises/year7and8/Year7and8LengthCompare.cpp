// Comparing lengths: five lengths of nearly the same size, some in a smaller and some in
// the next larger unit, the largest or the smallest asked for plainly (QPER18, framed by
// the Year 7 generator) or in three stories (QPER19): screws, a long jump and birds.
#include "Year7and8LengthText.h"
#include "Year7and8Perimeters.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_data.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "fw_array.h"

using namespace Year7and8Length;

namespace {

// Row `row` (1 the smallest, 5 the largest) of the question's sorted lengths.
double Sorted(int row) {
    auto& k = K();
    return k.ModeArray(row, k.iLoop).DoubleValue();
}

// A sorted length as the question shows it, in its own unit.
QString Shown(int row) {
    auto& k = K();
    return UserFunc7and8::FCmpStr(Sorted(row), k.IntPart1, k.IStr1, k.AP8);
}

// The long-jump competitor whose jump is the sorted length of `row`, in italics.
QString Jumper(int row) {
    return QStringLiteral("!i") + UserFunc7and8::JumpName(int(Sorted(row))) + QStringLiteral("!i");
}

// The largest length is asked when t = 1, the smallest otherwise.
bool LargestAsked() {
    return K().t == 1;
}

// The four rows that are not the answer, in ascending order.
QVector<int> WrongRows() {
    return LargestAsked() ? QVector<int>{1, 2, 3, 4} : QVector<int>{2, 3, 4, 5};
}

QString Name(int index) {
    return UF::NameString(index, QStringLiteral("Name"));
}

} // namespace

namespace Year7and8Question {

void SetPer18Ques() {
    auto& k = K();
    k.AP1 = LargestAsked() ? QStringLiteral("largest") : QStringLiteral("smallest");
    fw::Array1<double> lengths(4);
    const int drawn[] = {k.y, k.z, k.u, k.v, k.w};
    for (int n = 0; n < 5; ++n)
        lengths(n) = drawn[n];
    UF::SortArray2(lengths);
    switch (k.i % 3) {
    case 1:
        k.AP8 = QStringLiteral(" mm"), k.IStr1 = QStringLiteral(" cm"), k.r = 1;
        break;
    case 2:
        k.AP8 = QStringLiteral(" cm"), k.IStr1 = QStringLiteral(" m"), k.r = 2;
        break;
    default:
        k.AP8 = QStringLiteral(" m"), k.IStr1 = QStringLiteral(" km"), k.r = 3;
        break;
    }
    k.IntPart1 = k.r == 1 ? 10 : (k.r == 2 ? 100 : 1000);
    const double ratio = k.IntPart1;
    k.AP2 = NumText(k.y / ratio) + k.IStr1;
    k.AP3 = NumText(k.z) + k.AP8;
    k.AP4 = NumText(k.u / ratio) + k.IStr1;
    k.AP5 = NumText(k.v) + k.AP8;
    k.AP6 = NumText(k.w / ratio) + k.IStr1;
    k.AP7 = Shown(1) + QStringLiteral(" < ") + Shown(2) + QStringLiteral(" < ") + Shown(3) +
            QStringLiteral(" < ") + Shown(4) + QStringLiteral(" < ") + Shown(5);
    k.x = LargestAsked() ? Shown(5) : Shown(1);
    k.IStr2 =
        QStringLiteral("!t!iThe ") + k.AP1 + QStringLiteral(" length is !i") + XText() + QStringLiteral(".");
}

void QuestionPerimeters19() {
    auto& k = K();
    FormatModule::Format1();
    SetPer18Ques();
    const QString lengths =
        k.AP2 + QStringLiteral(", ") + k.AP3 + QStringLiteral(", ") + k.AP4 + QStringLiteral(", ") + k.AP5;
    QString text;
    switch (k.i % 3) {
    case 1: // five screws
        text = QStringLiteral("!iFive screws have slightly different lengths.  If the lengths are ") +
               lengths + QStringLiteral(" and ") + k.AP6 + QStringLiteral(",") +
               QStringLiteral("&what is the ") + k.AP1 + QStringLiteral(" screw length?!i");
        k.IStr2 = QStringLiteral("!i!tThe ") + k.AP1 + QStringLiteral(" screw length is !i") + XText() +
                  QStringLiteral(".");
        break;
    case 2: // a long jump between five named competitors
        k.AP1 = LargestAsked() ? QStringLiteral("longest") : QStringLiteral("shortest");
        k.x = LargestAsked() ? Jumper(5) : Jumper(1);
        text = QStringLiteral("!iIn a long jump competition, ") + Name(k.s) + QStringLiteral(", ") +
               Name(k.s + 1) + QStringLiteral(", ") + Name(k.s + 2) + QStringLiteral(", ") + Name(k.s + 3) +
               QStringLiteral(" and ") + Name(k.s + 4) + QStringLiteral(" jumped ") + lengths +
               QStringLiteral("&and ") + k.AP6 + QStringLiteral(" respectively.  Who had the ") + k.AP1 +
               QStringLiteral(" jump?!i");
        k.IStr2 = QStringLiteral("!t") + XText() + QStringLiteral("!i had the ") + k.AP1 +
                  QStringLiteral(" jump.!i");
        break;
    default: // five birds
        k.AP1 = LargestAsked() ? QStringLiteral("furthest") : QStringLiteral("shortest");
        text = QStringLiteral("!iA flock of five birds took flight together and travelled ") + lengths +
               QStringLiteral(" and ") + k.AP6 + QStringLiteral("&respectively.  What was the ") + k.AP1 +
               QStringLiteral(" distance travelled?!i");
        k.IStr2 = QStringLiteral("!i!tThe ") + k.AP1 + QStringLiteral(" distance travelled was !i") +
                  XText() + QStringLiteral(".");
        break;
    }
    CoreContract::AskQuestion(text);
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// The five lengths of the question, each in the unit the question gives it in.
void CreateAnswersPerimeters18() {
    const QVector<int> rows = WrongRows();
    MultipleChoiceAnswers::SetMultAnsStr(XText(), Shown(rows[0]), Shown(rows[1]), Shown(rows[2]),
                                         Shown(rows[3]), 1);
}

// The lengths of the screws and the birds; the five competitors' names for the long jump.
void CreateAnswersPerimeters19() {
    CreateAnswersPerimeters18();
    if (K().i % 3 != 2) return;
    const QVector<int> rows = WrongRows();
    MultipleChoiceAnswers::SetMultAnsStr(XText(), Jumper(rows[0]), Jumper(rows[1]), Jumper(rows[2]),
                                         Jumper(rows[3]), 1);
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

// The three lengths given in the larger unit converted into the smaller, the five in
// ascending order, the same order as the question gives them, and the closing sentence.
void AnswerPerimeters18() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString factor = NumText(k.IntPart1) + k.AP8;
        const QString because = QStringLiteral("!i") +
                                UF::Brack(QStringLiteral("!b1") + k.IStr1 + QStringLiteral(" = ") + factor);
        auto converted = [&](const QString& shown, int length) {
            return shown + QStringLiteral(" = ") + NumText(length / double(k.IntPart1)) +
                   QStringLiteral("#m") + factor + because + QStringLiteral("& = !i") + NumText(length) +
                   k.AP8 + QStringLiteral("!i@&&!i");
        };
        QString ascending;
        for (int row = 1; row <= 5; ++row) {
            if (row > 1) ascending += QStringLiteral(" < ");
            ascending += NumText(Sorted(row)) + k.AP8;
        }
        UF::AddToQues(QStringLiteral("!i") + converted(k.AP2, k.y) + converted(k.AP4, k.u) +
                      converted(k.AP6, k.w) + ascending + QStringLiteral("!i&!t") + k.AP7 +
                      QStringLiteral("@&&") + k.IStr2);
        UF::Ans2L();
    }
    FormatModule::FormPER(CoreContract::CodeIs("QPER18") ? k.L18 : k.L19, 0);
}

} // namespace Year7and8Answer
