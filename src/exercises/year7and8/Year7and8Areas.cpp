// Areas of squares and rectangles: from the side lengths, and in six worded problems of
// each figure, some of which give the sides in tenths or in millimetres. The worked
// solutions draw the figure with its labelled sides beside the working.
#include "Year7and8Areas.h"
#include "Year7and8MeasureText.h"

#include "CoreContract.h"
#include "FigureParams.h"
#include "MLMarkup.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

using CoreContract::NumText;
using CoreContract::XText;
using Year7and8Measure::AreaUnitOnChoices;
using Year7and8Measure::Italic;

namespace {

// The builders redraw a wrong dimension until it passes; every range the draws give
// leaves passing values, and the bound only keeps the loop finite. A draw that still
// clashes after it is settled by the distinctness pass of the choice texts.
constexpr int kRedrawLimit = 1000;

// Repeated integer multiplication keeps the scale an exact int: exponent 0 gives 1, 1 gives 10, 2
// gives 100. A negative exponent skips the loop and also gives 1. The rectangle builders pass 2 *
// r, so r has to stay at 4 or below for a 32-bit int to hold the result.
int TenTo(int exponent) {
    int power = 1;
    for (int k = 0; k < exponent; ++k)
        power *= 10;
    return power;
}

// The figure of a worked solution, its sides labelled with the question's unit.
void StoreFigure(const QString& figure) {
    // The unit label is taken from K.AP1 at the moment of the call and is not passed in, so AP1
    // must keep the question's unit until the working has been stored.
    const auto& K = AlgebraCompKestal::P();
    ObjectsModule::UpdateGraphicsStr(figure + ObjectsModule::MLInp(QStringLiteral("UnitStr"), K.AP1));
}

// The drawn width of a rectangle 63 units high whose sides keep the question's
// proportions (length u across, width z up).
int RectangleDrawnWidth() {
    // The cast comes before the division so that the ratio keeps its fraction: u = 12 and z = 9
    // give 84, where a whole-number quotient would give 63. Sides in tenths need no scaling,
    // because the factor cancels. z must not be zero.
    const auto& K = AlgebraCompKestal::P();
    return fw::ToInteger(double(K.u) / K.z * 63);
}

// The slots follow the case numbers of the square stories, with the default story in slot 0. The
// null in slot 5 marks the carpet story. Moving a case in the question means moving its line here
// too.
const char* const kClosing17[6] = {"the area of the tea box lid is",
                                   "the area of the required material is",
                                   "the area covered is",
                                   "the area of the sheet is",
                                   "the area of the canvas is",
                                   nullptr};
// The rectangle stories are numbered differently from the square ones: land 1, canvas 2, map 3,
// carpet 4 (the null), sheet 5. The two tables are therefore not interchangeable.
const char* const kClosing19[6] = {"the area of the tea box lid is",
                                   "the area of the block of land is",
                                   "the area of the canvas is",
                                   "the area covered is",
                                   nullptr,
                                   "the area of the sheet is"};

// The closing line of a story about a square or a rectangle, by the story `form` (the
// item number mod 6; story 0 for any other): what the area is said to be, or, where the
// story says nothing, the carpet needed.
QString StoryClosing(const char* const (&stories)[6], int form) {
    // A form outside 1 to 5, a negative one included, falls back to slot 0, so the index never
    // leaves the six entries.
    const char* said = stories[form >= 1 && form <= 5 ? form : 0];
    // XText() is read while the sentence is built, so this helper may run only after the choice
    // builder has put the unit on the correct text.
    if (said == nullptr)
        return QStringLiteral("!iSo, !i") + XText() + QStringLiteral("!i of carpet is needed.!i");
    return QStringLiteral("!iSo, ") + QString::fromLatin1(said) + QStringLiteral(" !i") + XText() + ".";
}

} // namespace

namespace Year7and8Question {

// Asks for the area from a side held as the whole number z with r decimal places: z = 35 and r = 1
// print 3.5. The unit goes to AP1, the printed side to AP2 and the scale to t, which the later
// steps read again.
void QuestionAreasOfPlaneFigures16() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = UF::UnitString(K.u);
    // t has to survive until the working is written: the choice builder and the answer both divide
    // z by it.
    K.t = TenTo(K.r);
    K.AP2 = NumText(double(K.z) / K.t);
    CoreContract::AskQuestion(QStringLiteral("!iFind the area of a square of side !i") + K.AP2 + K.AP1 +
                              QStringLiteral("."));
}

// Prepares the side twice, scaled in AP2 and as the bare number z in AP3, and lets the story pick
// one. The napkin, map and canvas print AP3, the sheet and the carpet AP2, and the tea box lid
// prints AP3 in millimetres.
void QuestionAreasOfPlaneFigures17() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = Italic(UF::UnitString(K.u));
    K.t = TenTo(K.r);
    K.AP2 = fw::CStr(double(K.z) / K.t);
    K.AP3 = fw::CStr(K.z);
    bool marksBelow = false;
    // The same remainder selects the range of the wrong side, the scaling of the choices and the
    // closing line, so a change of numbering here has to be made in those places as well.
    switch (K.i % 6) {
    case 1:
        // This story, like the map and the canvas, prints the side without its scale, while the
        // working uses z / t. The two agree only when r is 0.
        K.AP8 =
            QStringLiteral("Find the area of material needed to make a square table napkin of side length ") +
            K.AP3 + K.AP1 + QStringLiteral(".");
        break;
    case 2:
        K.AP8 = QStringLiteral("A map covers an area of ") + K.AP3 + K.AP1 + QStringLiteral(" by ") + K.AP3 +
                K.AP1 + QStringLiteral(".  What is the area covered by the map in km^2^^?");
        break;
    case 3:
        K.AP8 = QStringLiteral("A square laminated sheet is ") + K.AP2 + K.AP1 + QStringLiteral(" by ") +
                K.AP2 + K.AP1 + QStringLiteral(".  What is the area of the sheet?");
        break;
    case 4:
        K.AP8 = QStringLiteral("A painter's square canvas is ") + K.AP3 + K.AP1 + QStringLiteral(" by ") +
                K.AP3 + K.AP1 + QStringLiteral(".  What is the area of the canvas?");
        break;
    case 5:
        K.AP8 = QStringLiteral(
                    "How many square metres of carpet is needed to carpet a square room of side length ") +
                K.AP2 + K.AP1 + QStringLiteral("?");
        break;
    default:
        // The working later turns these millimetres into centimetres by dividing by 10 and shows
        // AP2 as the result. That needs r = 1 and a centimetre unit in AP1: z = 85 becomes 8.5.
        K.AP8 = QStringLiteral("Find the area of a tea box lid measuring ") + K.AP3 +
                QStringLiteral(" mm by ") + K.AP3 +
                QStringLiteral(" mm.  Give your answer in square centimetres.");
        marksBelow = true;
        break;
    }
    CoreContract::QuesF(Italic(K.AP8) + UF::ShowMarks(marksBelow), QString(), true);
    // The unit is wrapped a second time, and only after the sentence has been built with the
    // singly wrapped one. The figure and the working read this later form.
    K.AP1 = Italic(K.AP1);
}

// Length u and width z share one scale of r decimal places, so u = 45 and z = 32 with r = 1 are
// printed as 4.5 and 3.2.
void QuestionAreasOfPlaneFigures18() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = UF::UnitString(K.v);
    // The scale is kept in IntVar1 and not in t as for the squares, because the choice builder of
    // this question stores a wrong length in t.
    K.IntVar1 = TenTo(K.r);
    K.AP2 = fw::CStr(double(K.u) / K.IntVar1);
    K.AP3 = fw::CStr(double(K.z) / K.IntVar1);
    CoreContract::AskQuestion(QStringLiteral("!iFind the area of a rectangle of length !i") + K.AP2 + K.AP1 +
                              QStringLiteral("!i and width !i") + K.AP3 + K.AP1 + QStringLiteral("."));
}

// Keeps both forms of both sides: AP2 and AP3 are the scaled length and width, AP5 and AP4 the
// bare numbers. The working of the tea box lid needs the two forms side by side.
void QuestionAreasOfPlaneFigures19() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = Italic(UF::UnitString(K.v));
    // Here the scale goes to s, since the choice builder overwrites both t and IntVar1 while it
    // draws the wrong areas.
    K.s = TenTo(K.r);
    K.AP2 = fw::CStr(double(K.u) / K.s);
    K.AP3 = fw::CStr(double(K.z) / K.s);
    K.AP4 = fw::CStr(K.z);
    K.AP5 = fw::CStr(K.u);
    bool marksBelow = false;
    switch (K.i % 6) {
    case 1:
        K.AP8 = QStringLiteral("A rectangular block of land is ") + K.AP5 + K.AP1 + QStringLiteral(" by ") +
                K.AP4 + K.AP1 + QStringLiteral(".  What is the area of the block of land?");
        break;
    case 2:
        K.AP8 = QStringLiteral("A painter's rectangular canvas is ") + K.AP5 + K.AP1 +
                QStringLiteral(" by ") + K.AP4 + K.AP1 + QStringLiteral(".  What is the area of the canvas?");
        break;
    case 3:
        K.AP8 = QStringLiteral("A map covers an area of ") + K.AP5 + K.AP1 + QStringLiteral(" by ") + K.AP4 +
                K.AP1 + QStringLiteral(".  What is the area covered by the map in km^2^^?");
        break;
    case 4:
        // The carpet and sheet stories print the scaled sides. The land, canvas and map print the
        // bare numbers, which match the scaled working only when r is 0.
        K.AP8 = QStringLiteral(
                    "How many square metres of carpet is needed to carpet a rectangular floor of length ") +
                K.AP2 + K.AP1 + QStringLiteral(" by width ") + K.AP3 + K.AP1 + QStringLiteral("?");
        marksBelow = true;
        break;
    case 5:
        K.AP8 = QStringLiteral("A rectangular laminated sheet is ") + K.AP2 + K.AP1 + QStringLiteral(" by ") +
                K.AP3 + K.AP1 + QStringLiteral(".  What is the area of the sheet?");
        break;
    default:
        // The bare numbers are millimetres and AP2 and AP3 the same lengths in centimetres, which
        // again needs r = 1.
        K.AP8 = QStringLiteral(
                    "Find the area of a rectangular tea box lid in square centimetres if its dimensions "
                    "are ") +
                K.AP5 + QStringLiteral(" mm by ") + K.AP4 + QStringLiteral(" mm.");
        marksBelow = true;
        break;
    }
    CoreContract::QuesF(Italic(K.AP8) + UF::ShowMarks(marksBelow), QString(), true);
    K.AP1 = Italic(K.AP1);
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// Offers the area, the perimeter, half of it, the side itself and the area of another square of
// side v. With z = 35 and t = 10 the first four are 12.25, 14, 7 and 3.5.
void CreateAnswersAreasOfPlaneFigures16() {
    auto& K = AlgebraCompKestal::P();
    const auto draw = [&] { K.v = K.s == 1 ? UF::GNum(12, 1, 1) : UF::GNum(87, 13, 1); };
    // The other square's side is compared unscaled, also when the sides are in tenths.
    const auto clashes = [&] {
        // An equal v would repeat the right area; the other tests keep v squared off the remaining
        // choices. For z = 9, v = 6 is refused because 36 is also the perimeter, and v = 3 because
        // 9 is also the side.
        const int square = K.v * K.v;
        return K.v == K.z || square == 4 * K.z || square == 2 * K.z || square == K.z;
    };
    draw();
    // One draw has already been made, so at most 999 more follow. A last draw that still clashes
    // is used as it is.
    for (int tries = 1; clashes() && tries < kRedrawLimit; ++tries)
        draw();
    // The copies are doubles so that the divisions by t below keep their decimals.
    const double z = K.z;
    const double v = K.v;
    if (K.s == 1) {
        MultipleChoiceAnswers::SetMultAnsStr(NumText(z * z), fw::CStr(4 * K.z), fw::CStr(2 * K.z),
                                             fw::CStr(K.z), NumText(v * v), 1);
    } else {
        const double t = K.t;
        MultipleChoiceAnswers::SetMultAnsStr(NumText((z / t) * (z / t)), fw::CStr(4 * z / t),
                                             fw::CStr(2 * z / t), fw::CStr(z / t), NumText((v / t) * (v / t)),
                                             1);
    }
    // A square of side 4 has its perimeter equal to its area: the first wrong choice is
    // then set apart after the distinctness pass.
    if (K.s == 1 && K.z == 4)
        MultipleChoiceAnswers::P().ArAns(MultipleChoiceAnswers::WrongSlot(1), 1) = "169";
    // The unit comes last so that the choices are first settled as bare numbers. This step also
    // leaves the text that the working prints through XText().
    AreaUnitOnChoices();
}

// The wrong side is drawn from a range that depends on the story. The right side is compared with
// it, since an equal one would offer the correct area twice.
void CreateAnswersAreasOfPlaneFigures17() {
    auto& K = AlgebraCompKestal::P();
    const int form = K.i % 6;
    int n = 21, lo = 10; // items 1 and 2 of a round: the range of the side
    switch (form) {
    case 3:
        n = 19, lo = 31;
        break;
    case 4:
        n = 21, lo = 40;
        break;
    case 5:
        n = 20, lo = 61;
        break;
    case 0:
        n = 9, lo = 81;
        break;
    default:
        break;
    }
    K.v = UF::GNum(n, lo, 1);
    for (int tries = 1; K.v == K.z && tries < kRedrawLimit; ++tries)
        K.v = UF::GNum(n, lo, 1);
    const double z = K.z;
    const double v = K.v;
    // The choices must use the same form of the side as the sentence. Story 1 with z = 20 offers
    // 400, 80, 40 and 20, while the tea box lid with z = 85 and t = 10 offers 72.25, 34, 17 and
    // 8.5.
    if (form == 1 || form == 2 || form == 4) {
        MultipleChoiceAnswers::SetMultAnsStr(NumText(z * z), fw::CStr(4 * K.z), fw::CStr(2 * K.z), K.AP3,
                                             NumText(v * v), 1);
    } else {
        const double t = K.t;
        MultipleChoiceAnswers::SetMultAnsStr(NumText((z / t) * (z / t)), fw::CStr(4 * z / t),
                                             fw::CStr(2 * z / t), K.AP2, NumText((v / t) * (v / t)), 1);
    }
    AreaUnitOnChoices();
}

// Two wrong areas keep the true width z and replace the length by w or t; the other wrong choices
// are half the perimeter and the perimeter. For u = 45, z = 32 and r = 1 the area is 14.4, the
// half 7.7 and the perimeter 15.4.
void CreateAnswersAreasOfPlaneFigures18() {
    auto& K = AlgebraCompKestal::P();
    const auto draw = [&] {
        if (K.s == 1) {
            K.w = UF::GNum(10, 3, 1);
            K.t = UF::GNum(10, 3, 1);
        } else {
            K.w = UF::GNum(81, K.z + 20, 1);
            K.t = UF::GNum(81, K.z + 20, 1);
        }
    };
    // A product of two sides carries the scale twice, hence 2 * r: tenths times tenths are
    // hundredths. The working reads IntPart1 again, so this builder has to run before the answer.
    K.IntPart1 = TenTo(2 * K.r);
    K.IntPart2 = K.u + K.z;
    K.IntPart3 = 2 * (K.u + K.z);
    const auto clashes = [&] {
        // Both sides of the comparisons are single divisions of whole numbers, so equal amounts
        // written over different scales, such as 77 / 10 and 770 / 100, round to the same double
        // and exact equality is enough.
        const double half = double(K.IntPart2) / K.IntVar1;
        const double whole = double(K.IntPart3) / K.IntVar1;
        const double areaW = double(K.z * K.w) / K.IntPart1;
        const double areaT = double(K.z * K.t) / K.IntPart1;
        return K.w == K.u || K.t == K.u || half == areaW || half == areaT || whole == areaW || whole == areaT;
    };
    draw();
    for (int tries = 1; clashes() && tries < kRedrawLimit; ++tries)
        draw();
    MultipleChoiceAnswers::SetMultAnsStr(
        NumText(double(K.z * K.u) / K.IntPart1), NumText(double(K.z * K.w) / K.IntPart1),
        NumText(double(K.z * K.t) / K.IntPart1), NumText(double(K.IntPart2) / K.IntVar1),
        NumText(double(K.IntPart3) / K.IntVar1), 1);
    AreaUnitOnChoices();
}

// Works like the other rectangle builder, but with a range for the wrong lengths that depends on
// the story, and with s as the scale of the sides.
void CreateAnswersAreasOfPlaneFigures19() {
    auto& K = AlgebraCompKestal::P();
    // These starting values serve the tea box lid, which has no case of its own below.
    int n = 9, lo = 81;
    switch (K.i % 6) {
    case 1:
        n = 21, lo = 100;
        break;
    case 2:
        n = 16, lo = 45;
        break;
    case 3:
        n = 16, lo = 15;
        break;
    case 4:
        n = 20, lo = 61;
        break;
    case 5:
        n = 19, lo = 31;
        break;
    default:
        break;
    }
    // For the tea box lid with r = 1 this 100 also turns square millimetres into square
    // centimetres: 85 by 60 is 5100, offered as 51.
    K.IntPart1 = TenTo(2 * K.r);
    // Half the perimeter in the question's unit, the tenths cut off.
    K.IntPart2 = fw::ToInteger(double(K.u + K.z) / K.s);
    const auto draw = [&] {
        K.w = UF::GNum(n, lo, 1);
        K.t = UF::GNum(n, lo, 1);
        // The products are renewed with each draw, because both the clash test and the choices
        // read them and not w and t. From here on IntVar1 is a product and no longer free to hold
        // a scale.
        K.IntPart3 = K.z * K.w;
        K.IntVar1 = K.z * K.t;
    };
    const auto clashes = [&] {
        const double areaW = double(K.IntPart3) / K.IntPart1;
        const double areaT = double(K.IntVar1) / K.IntPart1;
        // The perimeter choice is twice the shortened half, so the test doubles that value too.
        // With u + z = 137 and s = 10 the choices are 13 and 26.
        const double half = K.IntPart2;
        return K.w == K.u || K.t == K.u || half == areaW || half == areaT || 2 * half == areaW ||
               2 * half == areaT;
    };
    draw();
    for (int tries = 1; clashes() && tries < kRedrawLimit; ++tries)
        draw();
    MultipleChoiceAnswers::SetMultAnsStr(
        NumText(double(K.z * K.u) / K.IntPart1), NumText(double(K.IntPart3) / K.IntPart1),
        NumText(double(K.IntVar1) / K.IntPart1), fw::CStr(K.IntPart2), fw::CStr(2 * K.IntPart2), 1);
    AreaUnitOnChoices();
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

// Works the formula from the AP2 and t left by the question. When MarkUnlessWorksheet() is false,
// neither figure nor working is stored, but the closing FormPER call is still made.
void AnswerAreasOfPlaneFigures16() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const double side = double(K.z) / K.t;
        StoreFigure(ObjectsModule::ParamSquare(300, UF::SetYPos1L(K.L4), 75, fw::CStr(side), QString()));
        UF::AddToQues(QStringLiteral("A = s^2^^& = ") + K.AP2 + QStringLiteral("^2^^& = ") +
                      NumText(side * side) + QStringLiteral("@&&!iSo, the area is !i") + XText() +
                      QStringLiteral(".@&&"));
    }
    FormatModule::FormPER(K.L10, 0);
}

// Writes A = s^2 with the scaled side and the closing line of the story. The tea box lid first
// gets a conversion from millimetres, and both the figure and the space passed to FormPER move
// down with it.
void AnswerAreasOfPlaneFigures17() {
    auto& K = AlgebraCompKestal::P();
    // Cleared outside the branch because FormPER reads it on either path; a value left by an
    // earlier question would otherwise shift this one.
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const int form = K.i % 6;
        K.AP7 = StoryClosing(kClosing17, form);
        // AP5 carries the optional conversion line into the working, so it has to be emptied for
        // the stories without one.
        K.AP5.clear();
        if (form == 0) {
            K.AP5 = K.AP3 + QStringLiteral("!i mm = ") + K.AP3 + QStringLiteral("#d10 cm !i= ") + K.AP2 +
                    K.AP1 + UF::Brack(QStringLiteral("!b10 mm = 1 cm")) + QStringLiteral("@&&");
            // This has to be set before the figure is placed, since its position adds Adjdown to
            // L4.
            K.Adjdown = 2;
        }
        StoreFigure(ObjectsModule::ParamSquare(400, UF::SetYPos1L(K.L4 + K.Adjdown), 75, K.AP2, QString()));
        const double side = double(K.z) / K.t;
        UF::AddToQues(K.AP5 + QStringLiteral("A = s^2^^& = ") + K.AP2 + QStringLiteral("^2^^& = ") +
                      NumText(side * side) + QStringLiteral("@&&") + K.AP7);
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L10 + K.Adjdown, 0);
}

// Takes the scale of the area from IntPart1, which the choice builder sets. For u = 45 and z = 32
// the product 1440 over 100 is shown as 14.4.
void AnswerAreasOfPlaneFigures18() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        StoreFigure(ObjectsModule::ParamRectangle(300, UF::SetYPos1L(K.L4), 63, RectangleDrawnWidth(), K.AP3,
                                                  K.AP2, QString()));
        UF::AddToQues(QStringLiteral("A = lw& = ") + K.AP2 + QStringLiteral("#m") + K.AP3 +
                      QStringLiteral("& = ") + NumText(double(K.u * K.z) / K.IntPart1) +
                      QStringLiteral("@&&!iSo, the area is !i") + XText() + QStringLiteral("."));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L10, 0);
}

// Follows the worded squares, with two sides to convert for the tea box lid, hence a shift of 3
// where the square needs 2. The area again relies on IntPart1 from the choice builder.
void AnswerAreasOfPlaneFigures19() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const int form = K.i % 6;
        K.AP7 = StoryClosing(kClosing19, form);
        // The conversion lines are collected in AP6 here, because AP5 still holds the bare length
        // that they print.
        K.AP6.clear();
        if (form == 0) {
            K.AP6 = K.AP5 + QStringLiteral("!i mm = ") + K.AP5 + QStringLiteral("#d10 cm!i = ") + K.AP2 +
                    K.AP1 + UF::Brack(QStringLiteral("!b10 mm = 1 cm")) + QStringLiteral("@&") + K.AP4 +
                    QStringLiteral("!i mm = ") + K.AP4 + QStringLiteral("#d10 cm!i = ") + K.AP3 + K.AP1 +
                    QStringLiteral("@&&");
            K.Adjdown = 3;
        }
        StoreFigure(ObjectsModule::ParamRectangle(300, UF::SetYPos1L(K.L4 + K.Adjdown), 63,
                                                  RectangleDrawnWidth(), K.AP3, K.AP2, QString()));
        UF::AddToQues(K.AP6 + QStringLiteral("A = lw& = ") + K.AP2 + QStringLiteral("#m") + K.AP3 +
                      QStringLiteral("& = ") + NumText(double(K.u * K.z) / K.IntPart1) +
                      QStringLiteral("@&&") + K.AP7);
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L10 + K.Adjdown, 0);
}

} // namespace Year7and8Answer
