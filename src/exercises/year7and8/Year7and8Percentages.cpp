// Percentages: a fraction as a percentage, a percentage of a quantity, percentage
// stories, a test mark and one quantity as a percentage of another; their questions and
// their five choices.
#include "Year7and8Percentages.h"

#include "Year7and8PercentageItems.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_words.h"
#include "fw_numbers.h"

using namespace Year7and8PercentageItems;
using MultipleChoiceAnswers::kNoUpperBound;

namespace {

// Asks the percentage questions and builds their five choices, working on the operands held in the
// shared AlgebraCompKestal object. A question function stores the answer in x, leaves texts for
// the worked solution in the AP fields and then passes its wording to CoreContract. The choice
// builders start from x or the same operands, pick a step that gives believable wrong values, and
// format the choices last. A question must therefore run before its builder, with i, y, z and u
// left alone in between.
const QString kWholeMoneyMask = QStringLiteral("-#,###,###,###,###,##0");

} // namespace

namespace Year7and8Question {

void QuestionPercentagesAndInterest30() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // Without the conversion to double, int division would turn 3/8 into 0. z must not be 0.
    const double quotient = double(K.y) / K.z;
    // x becomes text here. The mask keeps at least one decimal and drops further zeros, so 3/8
    // reads 37.5 and 1/2 reads 50.0.
    K.x = UF::RoundingFunc2(quotient * 100, 4, QStringLiteral("0.0###"));
    K.AP1 = UF::FracNum(K.y, K.z);
    CoreContract::AskQuestionMarksBelow(QStringLiteral("!iExpress the fraction ") + K.AP1 +
                                        QStringLiteral(" as a percentage by using a calculator.  Round your "
                                                       "answer to 4 decimal places.!i"));
}

void QuestionPercentagesAndInterest31() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // The quantity is z * u, so z cancels and no division is needed: 3/4 of 80, with u = 20, is 3
    // * 20 = 60.
    K.x = K.y * K.u;
    // The mask multiplies by 100 and shows no decimals, so z has to divide 100 * y; otherwise the
    // percentage shown would not match x.
    K.AP1 = UF::FormatC(double(K.y) / K.z, QStringLiteral("##0%"));
    K.AP2 = fw::CStr(K.z * K.u);
    CoreContract::AskQuestion(QStringLiteral("!iFind ") + K.AP1 + QStringLiteral(" of ") + K.AP2 +
                              QStringLiteral(".!i"));
}

void QuestionPercentagesAndInterest32() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = UF::NameString(K.s, QStringLiteral("Name"));
    // AP2 and AP3 are joined to the words around them without added spaces, so these texts have to
    // bring their own.
    K.AP2 = UF::NameString(K.s, QStringLiteral("hisher"));
    K.AP3 = UF::NameString(K.s, QStringLiteral("heshe"));
    K.AP4 = K.SC + UF::Fmt1(1000 * K.y);
    // The same amount as AP4 without the currency symbol, because the solution sets it inside a
    // fraction.
    K.AP6 = UF::Fmt1(1000 * K.y);
    // z per cent of 1000 * y: with y = 300 and z = 20, 20% of 300,000 is 60,000. The cinema case
    // replaces this value.
    K.x = 10 * K.y * K.z;
    const QString z = fw::CStr(K.z);
    QString question;
    switch (StoryOf(K.i)) {
    case Story::Deposit:
        K.AP5 = QStringLiteral("!iLet !ix!i be the amount of the deposit.!i");
        K.AP8 = fw::CStr(K.y);
        question = QStringLiteral("!i") + K.AP1 +
                   QStringLiteral(" approached a bank for a home loan to buy a house for ") + K.AP4 +
                   QStringLiteral(".  The bank requires a deposit&of ") + z +
                   QStringLiteral("% of the price from ") + K.AP1 +
                   QStringLiteral(".  How much is the deposit?!i");
        break;
    case Story::Retirement:
        K.AP5 = QStringLiteral("!iLet!i x !ibe the amount of retirement savings paid this year.!i");
        question =
            QStringLiteral("!i") + K.AP1 + QStringLiteral("'s annual salary is ") + K.AP4 +
            QStringLiteral(".  If ") + K.AP1 + QStringLiteral("'s employer contributes ") + z +
            QStringLiteral("% of salary towards") + K.AP2 +
            QStringLiteral("&retirement savings, find the amount of retirement savings paid this year.!i");
        break;
    case Story::Donation:
        K.AP5 = QStringLiteral("!iLet !ix!i be the amount ") + K.AP1 + QStringLiteral(" donates.!i");
        question = QStringLiteral("!i") + K.AP1 + QStringLiteral(" decides that") + K.AP3 +
                   QStringLiteral("will donate ") + z + QStringLiteral("% of") + K.AP2 +
                   QStringLiteral("savings to charity.  How much will ") + K.AP1 +
                   QStringLiteral(" donate if") + K.AP3 + QStringLiteral("&has saved ") + K.AP4 +
                   QStringLiteral("?!i");
        break;
    case Story::Library:
        // The library story names no person, so AP1 is reused for the kind of book, and s, which
        // chose the name, now chooses between the two kinds.
        K.AP1 = K.s <= 11 ? QStringLiteral("fiction") : QStringLiteral("non#-fiction");
        K.AP4 = UF::Fmt1(1000 * K.y);
        K.AP5 = QStringLiteral("!iLet !ix!i be the number of ") + K.AP1 + QStringLiteral(" books.!i");
        // Quotes x, which the line before the switch has already set to the library answer.
        K.AP7 = QStringLiteral("!iSo, there are ") + UF::Fmt1(K.x.IntegerValue()) + QStringLiteral(" ") +
                K.AP1 + QStringLiteral(" books.!i");
        K.AP8 = UF::Fmt1(10 * K.y);
        question = QStringLiteral("!iThere are ") + K.AP4 +
                   QStringLiteral(" books in the local library.&If ") + z +
                   QStringLiteral("% of the books are ") + K.AP1 + QStringLiteral(", how many books are ") +
                   K.AP1 + QStringLiteral("?!i");
        break;
    case Story::Cinema:
        K.AP4 = UF::Fmt1(100 * K.y);
        K.AP6 = UF::Fmt1(100 * K.y);
        K.AP5 = QStringLiteral("!iLet !ix!i be the number of people who watched the movie.!i");
        K.AP8 = fw::CStr(K.y);
        // The capacity is 100 * y rather than 1000 * y, so x is set again: y = 3 and z = 45 means
        // 45% of 300, or 135. This must come before AP7 quotes it.
        K.x = K.y * K.z;
        K.AP7 = QStringLiteral("!iSo, ") + UF::Fmt1(K.x.IntegerValue()) +
                QStringLiteral(" people watched the movie.!i");
        question = QStringLiteral("!iA new cinema's maximum seating capacity is !i") +
                   UF::NumWords(100 * K.y) + QStringLiteral("!i.  If the cinema is ") + z +
                   QStringLiteral("% full during a") +
                   QStringLiteral("&particular movie screening, how many people watched the movie?!i");
        break;
    }
    CoreContract::AskQuestion(question);
}

void QuestionPercentagesAndInterest33() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const QString y = fw::CStr(K.y);
    const QString z = fw::CStr(K.z);
    // The solution and the choice builder repeat this test on i, so a change to the rule must
    // reach them through ExactMarkTemplate.
    if (ExactMarkTemplate(K.i))
        CoreContract::AskQuestionMarksBelow(
            QStringLiteral("!iIf a student obtained ") + y + QStringLiteral(" mark") + UF::PluralStr(K.y) +
            QStringLiteral(" out of ") + z +
            QStringLiteral(" in a test, calculate the student's test mark as a "
                           "percentage.!i"));
    else
        CoreContract::AskQuestionMarksBelow(
            QStringLiteral("!iConvert the test mark of ") + y + QStringLiteral(" out of ") + z +
            QStringLiteral(" to a percentage.  Use a calculator and round to the "
                           "nearest per cent.!i"));
    const double quotient = double(K.y) / K.z;
    // Rounding matters under both wordings. 10 out of 15 becomes 67, and an exact mark such as 7
    // out of 25 loses the tiny floating-point excess of 0.28 * 100.
    K.x = fw::Round(quotient * 100);
}

void QuestionPercentagesAndInterest34() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // The factor for money and length; the other units replace it in their cases. The solution
    // reads u again, so it must be right when this function ends.
    K.u = 100;
    K.AP6 = fw::CStr(K.y);
    K.AP7 = fw::CStr(K.z);
    K.AP8 = fw::CStr(K.u);
    // The whole written in the small unit: "z x u = zu".
    auto converted = [&K](const QString& unit) {
        // K is captured by reference, so AP8 and u are read at the time of the call. A case with
        // another factor has to set both first, as mass does: 3 kg then reads as 3 times 1000 g =
        // 3000 g.
        return K.AP7 + QStringLiteral("#m") + K.AP8 + unit + QStringLiteral(" = ") + fw::CStr(K.z * K.u) +
               unit;
    };
    switch (UnitsOf(K.i)) {
    case Units::Money:
        K.AP1 = K.AP6 + K.SmC;
        K.AP2 = K.SC + K.AP7;
        K.AP4 = K.SC + QStringLiteral("1 = ") + K.AP8 + K.SmC;
        K.AP5 = QStringLiteral("!t") + K.SC + K.AP7 + QStringLiteral(" = ") + converted(K.SmC);
        break;
    case Units::Degrees:
        K.AP1 = K.AP6 + QStringLiteral("!d");
        K.AP2 = K.AP7 + QStringLiteral("!d");
        // Both quantities share one unit, so the whole stays z. AP8 keeps its earlier text, which
        // the solution for degrees does not read.
        K.u = 1;
        break;
    case Units::Length:
        K.AP1 = K.AP6 + QStringLiteral("!i cm!i");
        K.AP2 = K.AP7 + QStringLiteral("!i m!i");
        K.AP4 = QStringLiteral("1 !im = ") + K.AP8 + QStringLiteral(" cm!i");
        K.AP5 = QStringLiteral("!t") + K.AP7 + QStringLiteral(" !im = ") + converted(QStringLiteral(" cm")) +
                QStringLiteral("!i");
        break;
    case Units::Mass:
        K.u = 1000;
        K.AP8 = fw::CStr(K.u);
        K.AP1 = K.AP6 + QStringLiteral("!i g!i");
        K.AP2 = K.AP7 + QStringLiteral("!i kg!i");
        K.AP4 = QStringLiteral("1 !ikg = ") + K.AP8 + QStringLiteral(" g!i");
        K.AP5 = QStringLiteral("!t") + K.AP7 + QStringLiteral("!i kg = ") + converted(QStringLiteral(" g")) +
                QStringLiteral("!i");
        break;
    case Units::Time:
        // AP4 and AP5 are not set for time; the solution builds its conversion lines from AP7 and
        // AP8 instead.
        K.u = 60;
        K.AP8 = fw::CStr(K.u);
        K.AP1 = K.AP6 + QStringLiteral("!i min!i");
        K.AP2 = K.AP7 + QStringLiteral("!i h!i");
        break;
    }
    CoreContract::AskQuestion(QStringLiteral("!iExpress !i") + K.AP1 +
                              QStringLiteral("!i as a percentage of !i") + K.AP2 +
                              QStringLiteral("!i rounded to the nearest per cent.!i"));
    const int hundredY = 100 * K.y;
    const int whole = K.z * K.u;
    // The conversion to double keeps the fraction until rounding: 50 cents of 3 dollars is 5000 /
    // 300 = 16.67, so x is 17.
    K.x = fw::Round(double(hundredY) / whole);
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersPercentagesAndInterest26() {
    const auto& K = AlgebraCompKestal::P();
    // The numerator of the mixed percentage as in the worked solution: 12 1/2 per cent gives 25
    // over 200, or 0.125. Moving it up by 1 gives 26 over 200, or 0.13.
    const int numerator = K.u * K.z + K.y;
    const double hundredZ = 100.0 * K.z;
    double wrong[4];
    for (int j = 1; j <= 4; ++j)
        wrong[j - 1] = UF::AIA(numerator, j, 1, kNoUpperBound) / hundredZ;
    MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), wrong[0], wrong[1], wrong[2], wrong[3], true);
}

void CreateAnswersPercentagesAndInterest30() {
    const auto& K = AlgebraCompKestal::P();
    // x holds text for this question, so DoubleValue reads the number back from it before the
    // neighbours are made.
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), 0.5, 1, 1, 0, kNoUpperBound);
    // The same mask as the question's x, so the right choice does not stand out by its decimals.
    // The per cent sign follows once the numbers are formatted.
    MultipleChoiceAnswers::AFA(QStringLiteral("0.0###"));
    MultipleChoiceAnswers::CAAS(QStringLiteral("%"), 12, QString());
}

void CreateAnswersPercentagesAndInterest32() {
    const auto& K = AlgebraCompKestal::P();
    const Story story = StoryOf(K.i);
    // For money, one unit of y changes the answer by 10 * z: around 60,000, with z = 20, the
    // choices lie 200 apart.
    double step = 10.0 * K.z;
    // The smaller operand keeps the library choices close: y = 4 and z = 35 gives 1400 with a step
    // of 40.
    if (story == Story::Library) step = 10.0 * fw::Min(K.y, K.z);
    // One per cent of the cinema's 100 * y seats, so 135 people out of 300 has neighbours 3 apart.
    if (story == Story::Cinema) step = K.y;
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), step, 1, 1, 0, kNoUpperBound);
    if (IsMoneyStory(story)) {
        // The mask writes thousands separators and no decimals. The currency symbol goes in as the
        // last argument of CAAS, where the percentage builders pass an empty text.
        MultipleChoiceAnswers::AFA(kWholeMoneyMask);
        MultipleChoiceAnswers::CAAS(QString(), 12, K.SC);
    } else if (story == Story::Library) {
        MultipleChoiceAnswers::AFA2(kWholeMoneyMask);
    } else {
        // The cinema choices are compared while they are still numbers and turned into text
        // afterwards.
        MultipleChoiceAnswers::CheckDifferentAnswers(12);
        MultipleChoiceAnswers::ChangeAnsToStr();
    }
}

void CreateAnswersPercentagesAndInterest33() {
    const auto& K = AlgebraCompKestal::P();
    // Exact marks have z dividing 100, so their percentages are often multiples of 5, and a step
    // of 5 keeps the wrong choices alike. Rounded marks can be any whole number and sit closer
    // together.
    const int step = ExactMarkTemplate(K.i) ? 5 : 2;
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), step, 0, 1, 0, 100);
    MultipleChoiceAnswers::ChangeAnsToStr();
    MultipleChoiceAnswers::CAAS(QStringLiteral("%"), 12, QString());
}

void CreateAnswersPercentagesAndInterest34() {
    const auto& K = AlgebraCompKestal::P();
    // The upper limit of 100 assumes that y is not larger than z * u, so that x itself lies within
    // the range.
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), 2, 0, 1, 0, 100);
    MultipleChoiceAnswers::ChangeAnsToStr();
    MultipleChoiceAnswers::CAAS(QStringLiteral("%"), 12, QString());
}

} // namespace Year7and8MultipleChoiceAnswers
