// Word problems solved by a one-step equation: a number divided by y gives z ("QFDE32"),
// and four stories by i mod 4 ("QFDE33": wedding tables, raffle funds, weekly wages,
// gambling losses). Also the choices of the addition and subtraction equations made by
// the core generators ("QFDE28", "QFDE29"), whole on most items and in tenths on others.
#include "Year7and8LinEq.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "UF_equations.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"
#include "fw_numbers.h"

namespace {

QString C(int n) {
    return fw::CStr(n);
}

QString W(int n) {
    return UF::HunWords(n);
}

// A money amount in whole units: the currency symbol and the grouped number.
QString M(int amount) {
    return AlgebraCompKestal::P().SC + UF::FormatC(amount, QStringLiteral("###,##0"));
}

QString N(double value) {
    return UF::RoundF3(value, 7, UF::kMaskWhole, UF::kMaskDecimal);
}

// The story of "QFDE33": 1 wedding tables, 2 raffle funds, 3 weekly wages, 0 gambling.
int Story() {
    // Question, choices and worked answer each call this again instead of storing the story, so
    // K.i has to stay the same from one to the next. Four items in a row cover all four stories:
    // items 5, 6, 7 and 8 give 1, 2, 3 and 0.
    return fw::Mod(AlgebraCompKestal::P().i, 4);
}

// Items 19 to 25 and every fifth item from 30 on are in tenths; the others whole.
bool WholeItem() {
    const int i = AlgebraCompKestal::P().i;
    return i <= 18 || (i > 25 && fw::Mod(i, 5) != 0);
}

} // namespace

namespace Year7and8Question {

// The unknown is built backwards from the drawn values, so the division always comes out whole: y
// = 6 and z = 7 ask for the number that divided by six gives seven, and x is 42.
void QuestionLinEq32() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = K.y * K.z;
    K.RL = QStringLiteral("x");
    CoreContract::AskQuestion(QStringLiteral("!iA number is divided by ") + W(K.y) +
                              QStringLiteral(", and the result is ") + W(K.z) +
                              QStringLiteral(".  Find the number.!i"));
}

// Sets up more than the sentence: RL, AP2 and Adjdown, plus AP1 for the gambling story, are read
// again by AnswerLinEq33, and AP8 by CreateAnswersLinEq33, so this has to run before both.
void QuestionLinEq33() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.RL = QStringLiteral("x");
    // The state is shared with other questions, some of which leave 1 here; only the gambling
    // story raises it again below.
    K.Adjdown = 0;
    K.AP8 = QStringLiteral("###,##0");
    QString text;
    switch (Story()) {
    case 1:
        K.AP2 = QStringLiteral("!iLet the number of tables be !ix.");
        // The total is y * z, so the division is exact: y = 8 and z = 12 give 96 people at eight a
        // table, hence 12 tables.
        K.x = K.z;
        text = QStringLiteral("!iA booking for a wedding reception is made to cater for ") + W(K.y * K.z) +
               QStringLiteral(" people.") + QStringLiteral("&If each table seats ") + W(K.y) +
               QStringLiteral(" people, how many tables should be set up?!i");
        break;
    case 2:
        K.RL = QStringLiteral("f");
        K.AP2 = QStringLiteral("!iLet $!if!i be the funds raised.!i");
        // Here z counts the books and y is the amount each one raised; the answer is the product,
        // and the letter is f instead of x.
        K.x = K.y * K.z;
        text = QStringLiteral(
                   "!iA tennis club sold raffle tickets to raise funds.  If the funds raised are divided "
                   "by the ") +
               W(K.z) + QStringLiteral(" raffle") +
               QStringLiteral("&books sold, we find that each book raised ") + M(K.y) +
               QStringLiteral(".  How much was raised?!i");
        break;
    case 3:
        K.AP2 = QStringLiteral("!iLet the husband's weekly wage be $!ix.");
        // The total shown is y + z and the wife's part is z, which leaves y: 750 in all with 350
        // for the wife makes 400 for the husband.
        K.x = K.y;
        text = QStringLiteral("!iA married couple's total weekly wages are ") + M(K.y + K.z) +
               QStringLiteral(".&If the wife earns ") + M(K.z) +
               QStringLiteral(", how much does the husband earn?!i");
        break;
    default:
        // The same K.u picks the name here and the pronoun further down, which keeps the two in
        // agreement.
        K.AP1 = UF::NameString(K.u, QStringLiteral("Name"));
        K.AP2 = QStringLiteral("!iLet $!ix!i be the amount of ") + K.AP1 +
                QStringLiteral("'s money at the start of last week.!i");
        K.Adjdown = 1;
        K.x = K.y + K.z;
        text = QStringLiteral("!i") + K.AP1 +
               QStringLiteral(
                   " has a chronic gambling problem and doesn't realise that gamblers lose their money in "
                   "the long#-run.") +
               QStringLiteral("&If ") + K.AP1 + QStringLiteral(" lost ") + M(K.z) +
               QStringLiteral(" by gambling last week and is left with only ") + M(K.y) +
               QStringLiteral(", how much did") + UF::NameString(K.u, QStringLiteral("heshe")) +
               QStringLiteral("have at the") + QStringLiteral("&start of last week?!i");
        break;
    }
    CoreContract::AskQuestion(text);
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersLinEq33() {
    auto& K = AlgebraCompKestal::P();
    const int story = Story();
    // The raffle step is the amount per book, so a wrong total still fits a whole number of books:
    // with y = 50 and z = 12 the answer is 600, and one step away lie 550 and 650, the totals for
    // 11 and 13 books.
    const double step = story == 1 ? 1.0 : story == 2 ? double(K.y) : 10.0;
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), step, 1, 1, 0, MultipleChoiceAnswers::kNoUpperBound);
    // Tables are a plain count, so this story leaves before the money mask and the currency symbol
    // are applied.
    if (story == 1) {
        MultipleChoiceAnswers::ChangeAnsToStr();
        return;
    }
    MultipleChoiceAnswers::AFA(K.AP8);
    MultipleChoiceAnswers::CAAS(QString(), 12, K.SC);
}

// The correct value comes ready in K.x and is passed unscaled, while the wrong ones are scaled
// here; WholeItem() must therefore agree with the items on which x was made in tenths.
void CreateAnswersLinEq28() {
    const auto& K = AlgebraCompKestal::P();
    // Doubles keep the divisions below from truncating. In tenths, y = 12 and z = 35 stand for 1.2
    // and 3.5: the sum is 47 / 10 = 4.7, but the product needs 420 / 100 = 4.2, since both factors
    // are scaled.
    const double y = K.y, z = K.z;
    if (WholeItem())
        MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), z + y, -z - y, y - z, z * y, true);
    else
        MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), (z + y) / 10, (-z - y) / 10, (y - z) / 10,
                                             z * y / 100, true);
}

// Differs from CreateAnswersLinEq28 in offering z - y where that one offers z + y, and in tripling
// the product: y = 12 and z = 35 give 23, -47, -23 and 1260 on a whole item.
void CreateAnswersLinEq29() {
    const auto& K = AlgebraCompKestal::P();
    const double y = K.y, z = K.z;
    if (WholeItem())
        MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), z - y, -z - y, y - z, 3 * z * y, true);
    else
        MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), (z - y) / 10, (-z - y) / 10, (y - z) / 10,
                                             3 * z * y / 100, true);
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

void AnswerLinEq32() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(QStringLiteral("!iLet the number be !ix.@&!t") +
                      UF::MultiplyEqFormat(K.RL, K.y, K.z, false) + QStringLiteral("@&!iSo, the number is ") +
                      CoreContract::XText() + QStringLiteral(".!i@&&"));
    // Called whether or not the solution was written, so the row count does not depend on that
    // branch.
    FormatModule::FormPER(K.L12, 0);
}

void AnswerLinEq33() {
    auto& K = AlgebraCompKestal::P();
    const int story = Story();
    if (CoreContract::MarkUnlessWorksheet()) {
        // AP3 and AP4 are the same term with opposite signs, such as " + 350" and " - 350"; the
        // wage and gambling stories put one beside the other to show the term cancelling.
        K.AP3 = UF::RSS(K.z, true);
        K.AP4 = UF::RSS(-K.z, true);
        K.AP5 = N(K.y + K.z);
        UF::AddToQues(K.AP2);
        const QString& L = K.RL;
        const QString x = CoreContract::XText();
        switch (story) {
        case 1:
            // Divides both sides by the seats per table: 8x = 96 leads to x = 12.
            UF::AddToAns(QStringLiteral("@&!t") +
                         UF::DivideEqFormat(C(K.y), L, C(K.y * K.z), QString(), QStringLiteral(" = "),
                                            QString(), QString(), QString(), QString(), QString(), QString(),
                                            true) +
                         QStringLiteral("@&&") + QStringLiteral("!iSo, the number of tables is ") + x +
                         QStringLiteral(".!i"));
            break;
        case 2:
            // The divisor z comes before the result y, the reverse of the order in AnswerLinEq32,
            // because here the unknown is divided by z.
            UF::AddToAns(QStringLiteral("@&!t") + UF::MultiplyEqFormat(L, K.z, K.y, false) +
                         QStringLiteral("@&&") + QStringLiteral("!iSo, ") + x +
                         QStringLiteral(" was raised.!i"));
            break;
        case 3:
            // With y = 400 and z = 350 the lines read x + 350 = 750, then x + 350 - 350 = 750 -
            // 350, then x = 400.
            UF::AddToAns(QStringLiteral("@&!t") + L + K.AP3 + QStringLiteral(" = ") + K.AP5 +
                         UF::AddSubStr2(K.z) + L + K.AP3 + K.AP4 + QStringLiteral(" = ") + K.AP5 + K.AP4 +
                         QStringLiteral("&") + L + QStringLiteral(" = ") + N(K.y) +
                         QStringLiteral("@&&!iSo, the husband's weekly wage is ") + x +
                         QStringLiteral(".!i"));
            break;
        default:
            // The mirror of the wage story, with the signs exchanged: y = 120 and z = 80 give x -
            // 80 = 120, then x - 80 + 80 = 120 + 80, then x = 200.
            UF::AddToAns(QStringLiteral("@&!t") + L + K.AP4 + QStringLiteral(" = ") + N(K.y) +
                         UF::AddSubStr2(-K.z) + L + K.AP4 + K.AP3 + QStringLiteral(" = ") + N(K.y) + K.AP3 +
                         QStringLiteral("&") + L + QStringLiteral(" = ") + K.AP5 +
                         QStringLiteral("@&&!iSo, ") + K.AP1 + QStringLiteral(" had ") + x +
                         QStringLiteral(" at the start of last week.!i"));
            break;
        }
        UF::Ans2L();
    }
    // Adjdown is 0 for wages and 1 for gambling, as QuestionLinEq33 left it, so gambling gets one
    // row more.
    const int rows = story == 1 ? K.L13 : story == 2 ? K.L14 : K.L12 + K.Adjdown;
    FormatModule::FormPER(rows, 0);
}

} // namespace Year7and8Answer
