// Capacity: conversions between litres, millilitres, kilolitres, megalitres and cubic
// centimetres, and worded problems of bottles, doses, mixing, tanks and engines. The
// wrong conversions move the decimal point by wrong powers of ten.
#include "Year7and8MeasureText.h"
#include "Year7and8Volumes.h"

#include "CoreContract.h"
#include "DiagramParams.h"
#include "MLMarkup.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

#include <cmath>

using CoreContract::NumText;
using CoreContract::XText;
using MultipleChoiceAnswers::kNoUpperBound;
using Year7and8Measure::Italic;

namespace {

// value times the k-th power of ten; a negative k divides, so that 750 thousandths is
// exactly 0.75.
double TimesTenTo(double value, int k) {
    // The sign test lets callers pass a difference of exponents in either direction; k = 0 leaves
    // the value unchanged.
    return k >= 0 ? value * std::pow(10.0, k) : value / std::pow(10.0, -k);
}

// The conversions of the two codes, chosen by item number. From item 26 on they repeat
// every nine ("QVOL18") or eleven ("QVOL19") items.
enum class Litres { ToMillilitres, FromMillilitres, MillilitresToCubic, CubicToMillilitres, ToCubic };
// The first two multiply by the factor between the units and the last two divide by it. The choice
// builder and the working split them the same way.
enum class Kilolitres { KilolitresToLitres, MegalitresToLitres, LitresToKilolitres, CubicToLitres };

// Question, choices and working each call this with the same item number, so they agree on the
// template without storing it. Items 21 to 25, and later multiples of 9, match no test and become
// ToCubic.
Litres LitresTemplate(int i) {
    // The remainders may count only from item 26 on. Item 10, for example, leaves remainder 1 and
    // would be taken by the first test, although it belongs to the second group. Item 28 leaves 1
    // as well and does become ToMillilitres.
    const bool late = i >= 26;
    const int m = i % 9;
    if (i <= 6 || (late && m >= 1 && m <= 3)) return Litres::ToMillilitres;
    if (i <= 12 || (late && m >= 4 && m <= 6)) return Litres::FromMillilitres;
    if (i <= 16 || (late && m == 7)) return Litres::MillilitresToCubic;
    if (i <= 20 || (late && m == 8)) return Litres::CubicToMillilitres;
    return Litres::ToCubic;
}

// The same scheme with a cycle of eleven. Items 23 to 25 and later multiples of 11 fall through to
// CubicToLitres; item 26 leaves remainder 4 and starts again among the kilolitres.
Kilolitres KilolitresTemplate(int i) {
    const bool late = i >= 26;
    const int m = i % 11;
    if (i <= 8 || (late && m >= 1 && m <= 4)) return Kilolitres::KilolitresToLitres;
    if (i <= 16 || (late && m >= 5 && m <= 7)) return Kilolitres::MegalitresToLitres;
    if (i <= 22 || (late && m >= 8 && m <= 10)) return Kilolitres::LitresToKilolitres;
    return Kilolitres::CubicToLitres;
}

// The pieces both conversion codes start from: the factor between the units, the amount
// given in the larger unit and the amount in the smaller one.
void ConversionPieces() {
    // AP2 as set here suits the templates that multiply, and AP3 those that divide; the question
    // replaces whichever does not fit. With y = 25, r = 1 and s = 3, AP1 is 1000 and AP2 is 2.5,
    // and the replaced AP3 is 2500.
    auto& K = AlgebraCompKestal::P();
    K.AP1 = NumText(TimesTenTo(1, K.s));
    K.AP2 = fw::CStr(TimesTenTo(K.y, -K.r));
    K.AP3 = NumText(TimesTenTo(K.y, K.r - K.s));
}

// Besides asking, this records the two units in AP4 and AP5. The working prints both, and the
// choice builders take AP5 as the unit of the answer, so from and to must follow the direction of
// the sentence.
void AskConversion(const QString& amount, const QString& closing, const QString& from, const QString& to) {
    auto& K = AlgebraCompKestal::P();
    CoreContract::AskQuestion(QStringLiteral("!iExpress ") + amount + closing);
    K.AP4 = Italic(from);
    K.AP5 = Italic(to);
}

// The five conversions y x 10^k for k = e, e + 1, e - 1 and two exponents 2 and 3 away,
// with the unit after each.
void ConversionChoices(int e, const QString& suffix) {
    // The correct amount goes first. With y = 25 and e = 2 the first three are 2500, 25000 and
    // 250. The exponents lie at distances 0, 1, 1, 2 and 3 from e, with the two at distance 1 on
    // opposite sides, so the values differ as long as y is not zero.
    const auto& K = AlgebraCompKestal::P();
    const int third = int(UF::AIA(e, 2, 1, kNoUpperBound));
    const int fourth = int(UF::AIA(e, 3, 1, kNoUpperBound));
    MultipleChoiceAnswers::SetMultAnsNum(TimesTenTo(K.y, e), TimesTenTo(K.y, e + 1), TimesTenTo(K.y, e - 1),
                                         TimesTenTo(K.y, third), TimesTenTo(K.y, fourth), false);
    MultipleChoiceAnswers::AFA3(12);
    MultipleChoiceAnswers::CAAS(suffix, 12, QString());
}

} // namespace

namespace Year7and8Question {

// Builds the shared pieces first and then corrects the one that does not fit the template, so
// ConversionPieces() must come before the switch.
void QuestionVolumes18() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    ConversionPieces();
    switch (LitresTemplate(K.i)) {
    case Litres::ToMillilitres:
        K.AP3 = NumText(TimesTenTo(K.y, K.s - K.r));
        AskConversion(K.AP2, QStringLiteral(" L in mL.!i"), QStringLiteral(" L"), QStringLiteral(" mL"));
        break;
    case Litres::FromMillilitres:
        // Here y and r describe the smaller unit: y = 25 and r = 2 print 2500 mL, and with s = 3
        // the AP3 already in place is 2.5.
        K.AP2 = NumText(TimesTenTo(K.y, K.r));
        AskConversion(K.AP2, QStringLiteral(" mL in L.!i"), QStringLiteral(" mL"), QStringLiteral(" L"));
        break;
    case Litres::MillilitresToCubic:
        // The number does not change between millilitres and cubic centimetres, so y itself is
        // printed and the working does not use AP2 or AP3.
        AskConversion(fw::CStr(K.y), QStringLiteral(" mL in cm^3^^.!i"), QStringLiteral(" mL"),
                      QStringLiteral(" cm^3^^"));
        break;
    case Litres::CubicToMillilitres:
        AskConversion(fw::CStr(K.y), QStringLiteral(" cm^3^^ in mL.!i"), QStringLiteral(" cm^3^^"),
                      QStringLiteral(" mL"));
        break;
    case Litres::ToCubic:
        // Both pieces stay as prepared, so they describe the same amount only when r equals s: y =
        // 750 with r = s = 3 gives 0.75 L and 750 cm^3.
        AskConversion(K.AP2, QStringLiteral(" L in cm^3^^.!i"), QStringLiteral(" L"),
                      QStringLiteral(" cm^3^^"));
        break;
    }
}

// The same preparation for larger units, with s as the exponent of the factor: 3 for kilolitres
// and 6 for megalitres. For instance y = 35, r = 1 and s = 6 print 3.5 ML and give 3500000 L.
void QuestionVolumes19() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    ConversionPieces();
    switch (KilolitresTemplate(K.i)) {
    case Kilolitres::KilolitresToLitres:
        K.AP3 = NumText(TimesTenTo(K.y, K.s - K.r));
        AskConversion(K.AP2, QStringLiteral(" kL in L.!i"), QStringLiteral(" kL"), QStringLiteral(" L"));
        break;
    case Kilolitres::MegalitresToLitres:
        K.AP3 = NumText(TimesTenTo(K.y, K.s - K.r));
        AskConversion(K.AP2, QStringLiteral(" ML in L.!i"), QStringLiteral(" ML"), QStringLiteral(" L"));
        break;
    case Kilolitres::LitresToKilolitres:
        K.AP2 = NumText(TimesTenTo(K.y, K.r));
        AskConversion(K.AP2, QStringLiteral(" L in kL.!i"), QStringLiteral(" L"), QStringLiteral(" kL"));
        break;
    case Kilolitres::CubicToLitres:
        // The sentence prints y, but the working prints AP2, which is y times 10^r. They match
        // only when r is 0.
        K.AP2 = NumText(TimesTenTo(K.y, K.r));
        AskConversion(NumText(K.y), QStringLiteral(" cm^3^^ in L.!i"), QStringLiteral(" cm^3^^"),
                      QStringLiteral(" L"));
        break;
    }
}

// Four of the stories share the product of the count z and the size y in millilitres. With z = 8,
// y = 250 and r = 3 that is 2000 mL or 2 L. The dish wash story gives z and y another meaning and
// replaces the pieces built from the product.
void QuestionVolumes20() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // The cast makes the whole product a double, so it cannot overflow an int.
    const double product = double(K.z) * K.y;
    K.AP1 = NumText(TimesTenTo(1, K.r));
    K.AP2 = NumText(product);
    K.AP3 = NumText(TimesTenTo(product, -K.r));
    K.AP4 = QStringLiteral("!i L!i");
    K.AP5 = QStringLiteral("!i mL!i");
    K.AP6 = NumText(K.y);
    // The count is the answer to the bottle and dose stories; the other two replace it below.
    K.x = K.z;
    QString text;
    bool marksBelow = false;
    switch (K.i % 5) {
    case 1:
        text = "!iHow many " + K.AP6 + " mL bottles of water are needed to drink " + K.AP3 + " L of water?!i";
        K.AP7 = QStringLiteral("!iNo. of bottles!i");
        K.AP8 = "!iSo, " + fw::CStr(K.z) + " bottles are needed.!i";
        break;
    case 2:
        text = "!iA company sells mineral water in " + K.AP6 +
               " mL bottles.  How many litres of water are there in !i" + UF::NumWords(K.z) + "!i bottles?!i";
        // The question runs the other way here: the count is given and the litres are asked, so x
        // becomes the product divided by 10^r, such as 2 for eight bottles of 250 mL.
        K.x = TimesTenTo(product, -K.r);
        marksBelow = true;
        break;
    case 3:
        text = "!iHow many " + K.AP6 + " mL doses of medicine are contained in a " + K.AP3 + " L bottle?!i";
        K.AP7 = QStringLiteral("!iNo. of doses!i");
        K.AP8 = "!iSo, the bottle contains " + fw::CStr(K.z) + " doses.!i";
        break;
    case 4:
        // The sentence has the dose of 5 mL written into it, while the working divides by y, so
        // the items of this story must have y = 5.
        text =
            "!iA medicine bottle contains " + K.AP3 +
            " L of dry cough mixture.  Find the number of 5 mL doses that can be!i&!iadministered from the "
            "bottle?!i";
        K.AP7 = QStringLiteral("!iNo. of doses!i");
        K.AP8 = "!iSo, " + fw::CStr(K.z) + " doses can be administered from the bottle.!i";
        break;
    default:
        // z is now the total volume in millilitres and y the concentrate already in the bottle.
        // For z = 2000 and y = 250 the text says 2 L and x is 1750, so z has to be larger than y.
        K.AP2 = NumText(K.z);
        K.AP3 = NumText(TimesTenTo(K.z, -K.r));
        text = "!iA bottle contains " + K.AP6 +
               " mL of antibacterial concentrated dish wash.  How many mL of water should be!i&!iadded to "
               "make up " +
               K.AP3 + " L of dish wash from the concentrate?!i";
        K.x = K.z - K.y;
        break;
    }
    CoreContract::QuesF(text + UF::ShowMarks(marksBelow), QString(), true);
}

// Three stories use y, z and u as the edges of a prism in centimetres. The two engine stories use
// y as tenths of a litre and replace the amounts derived from the volume.
void QuestionVolumes21() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const double volume = double(K.y) * K.z * K.u;
    K.AP1 = NumText(TimesTenTo(1, K.r));
    K.AP2 = NumText(TimesTenTo(volume, -K.r));
    K.AP3 = NumText(volume);
    K.AP4 = QStringLiteral(" cm^3^^");
    K.AP5 = QStringLiteral(" mL");
    // This value in litres serves the two tank stories: 40 by 30 by 50 cm is 60000 cm^3, hence 60.
    // The remaining stories set x themselves.
    K.x = volume / 1000;
    const QString y = fw::CStr(K.y), z = fw::CStr(K.z), u = fw::CStr(K.u);
    const int form = K.i % 5;
    QString text;
    switch (form) {
    case 1:
        // A cubic centimetre holds one millilitre, so the volume is the capacity without any
        // division.
        K.x = K.y * K.z * K.u;
        K.AP7 = QStringLiteral("container");
        // A worksheet leaves room under the text for the container.
        K.AP6 = K.bWsh ? UF::ShowMarks(false) + QStringLiteral("&&&&&&&") : QString();
        text = "!iFind the capacity of the following container in mL.!i" + K.AP6;
        break;
    case 2:
        K.AP7 = QStringLiteral("tank");
        K.AP5 = QStringLiteral(" L");
        K.AP8 = QStringLiteral("petrol tank will hold ");
        text = "!iA petrol tank has the shape of a rectangular prism with dimensions of " + y + " cm by " +
               z + " cm by " + u + " cm.!i&!iHow many litres of petrol will it hold?!i" +
               UF::ShowMarks(false);
        break;
    case 3:
        K.AP7 = QStringLiteral("tank");
        K.AP5 = QStringLiteral(" L");
        K.AP8 = QStringLiteral("capacity of the tank is ");
        text = "!iWhat is the capacity (in litres) of a rectangular petrol tank with length " + y +
               " cm, width " + z + " cm and height " + u + " cm?!i" + UF::ShowMarks(true);
        break;
    case 4:
        // With y = 16 the engine has 1.6 L, which is 1600 cc. The sentence forms its litres as y /
        // 10^z, while AP2 uses y / 10, so z must be 1 in this story, where it counts decimal
        // places and is not an edge.
        K.x = 100 * K.y;
        K.AP2 = NumText(K.y / 10.0);
        K.AP3 = NumText(100.0 * K.y);
        K.AP5 = QStringLiteral(" L");
        text = "!iThe capacity of a car's engine is " + fw::CStr(TimesTenTo(K.y, -K.z)) +
               " L.  What is the engine's capacity in cc (ie. cubic centimetres)?!i" + UF::ShowMarks(true);
        break;
    default:
        // The reverse of the previous story: 1600 cc is given and 1.6 is the answer, with the same
        // AP2 and AP3.
        K.x = K.y / 10.0;
        K.AP2 = NumText(K.y / 10.0);
        K.AP3 = NumText(100.0 * K.y);
        K.AP5 = QStringLiteral(" L");
        text = "!iThe capacity of a car's engine is " + K.AP3 +
               " cc (ie. cubic centimetres).  What is the engine's capacity in litres?!i" +
               UF::ShowMarks(true);
        break;
    }
    CoreContract::QuesF(text, QString(), true);
    // The text of this story names no lengths, so the labelled cuboid has to appear with the
    // question. For the tanks the dimensions are in the sentence and the drawing waits for the
    // working.
    if (form == 1)
        K.GraphicsStr = ObjectsModule::ParamCuboid(360, UF::SetYPos1L(K.L5), 95, 50, 63, y, z, u, QString());
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// Turns the template into the exponent that takes y to the correct amount, and leaves the wrong
// powers to ConversionChoices().
void CreateAnswersVolumes18() {
    auto& K = AlgebraCompKestal::P();
    const Litres form = LitresTemplate(K.i);
    // Only the first template multiplies by 10^(s - r). The two conversions between millilitres
    // and cubic centimetres must give y back, so their items need r equal to s; then the exponent
    // is 0.
    K.v = form == Litres::ToMillilitres ? K.s - K.r : K.r - K.s;
    const bool intoCubic = form == Litres::MillilitresToCubic || form == Litres::ToCubic;
    // For cubic centimetres the suffix is written out again so that the power stands outside the
    // !i marks; AP5 has it inside.
    ConversionChoices(K.v, intoCubic ? QStringLiteral("!i cm!i^3^^") : K.AP5);
}

void CreateAnswersVolumes19() {
    auto& K = AlgebraCompKestal::P();
    const Kilolitres form = KilolitresTemplate(K.i);
    const bool intoLitres = form == Kilolitres::KilolitresToLitres || form == Kilolitres::MegalitresToLitres;
    // Kilolitres and megalitres multiply, the other two divide. With y = 35, s = 6 and r = 1 the
    // exponent is 5, which gives 3500000.
    K.u = intoLitres ? K.s - K.r : K.r - K.s;
    ConversionChoices(K.u, K.AP5);
}

// The second argument of CAAIA goes with what x measures: 0.1 for litres, 50 for millilitres of
// water and 1 for a count. The litres and millilitres then get a unit, which the working prints
// through XText().
void CreateAnswersVolumes20() {
    const auto& K = AlgebraCompKestal::P();
    const double x = K.x.DoubleValue();
    switch (K.i % 5) {
    case 2:
        MultipleChoiceAnswers::CAAIA(x, 0.1, 1, 1, 0, kNoUpperBound);
        MultipleChoiceAnswers::ChangeAnsToStr();
        MultipleChoiceAnswers::CAAS(K.AP4, 12, QString());
        break;
    case 0:
        MultipleChoiceAnswers::CAAIA(x, 50, 1, 1, 0, kNoUpperBound);
        MultipleChoiceAnswers::AFA3(12);
        MultipleChoiceAnswers::CAAS(K.AP5, 12, QString());
        break;
    default:
        // x stays the number of bottles or doses; the marking compares the chosen text
        // with it.
        MultipleChoiceAnswers::CAAIA(x, 1, 1, 1, 0, kNoUpperBound);
        MultipleChoiceAnswers::ChangeAnsToStr();
        break;
    }
}

// The prism stories take wrong values around x, and the engine stories take wrong powers of ten,
// as in the plain conversions.
void CreateAnswersVolumes21() {
    const auto& K = AlgebraCompKestal::P();
    const double x = K.x.DoubleValue();
    const double y = K.y;
    switch (K.i % 5) {
    case 1:
        MultipleChoiceAnswers::CAAIA(x, 10, 1, 1, 0, kNoUpperBound);
        MultipleChoiceAnswers::AFA3(12);
        MultipleChoiceAnswers::CAAS(Italic(K.AP5), 12, QString());
        break;
    case 2:
    case 3:
        MultipleChoiceAnswers::CAAIA(x, 0.5, 1, 1, 0, kNoUpperBound);
        MultipleChoiceAnswers::ChangeAnsToStr();
        MultipleChoiceAnswers::CAAS(Italic(K.AP5), 12, QString());
        break;
    case 4: {
        // The correct exponent is 2, since x is 100 * y. For y = 16 the choices are 1600, 160 and
        // 16000, and two more whose exponents lie 2 and 3 away from it.
        const int third = int(UF::AIA(2, 2, 1, kNoUpperBound));
        const int fourth = int(UF::AIA(2, 3, 1, kNoUpperBound));
        MultipleChoiceAnswers::SetMultAnsNum(x, 10 * y, 1000 * y, TimesTenTo(y, third), TimesTenTo(y, fourth),
                                             false);
        MultipleChoiceAnswers::AFA3(12);
        MultipleChoiceAnswers::CAAS(QStringLiteral("!i cc!i"), 12, QString());
        break;
    }
    default: {
        // Here the exponents count divisions, hence the minus signs below: y / 10 is exponent 1.
        // For y = 16 the first three choices are 1.6, 16 and 0.16, and the last two lie 2 and 3
        // places from the correct one.
        const int third = int(UF::AIA(1, 2, 1, kNoUpperBound));
        const int fourth = int(UF::AIA(1, 3, 1, kNoUpperBound));
        MultipleChoiceAnswers::SetMultAnsNum(x, y, y / 100, TimesTenTo(y, -third), TimesTenTo(y, -fourth),
                                             false);
        MultipleChoiceAnswers::AFA3(12);
        MultipleChoiceAnswers::CAAS(Italic(K.AP5), 12, QString());
        break;
    }
    }
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

namespace {

// 1 L = 1000 mL; therefore 2.5 L = 2.5 x 1000 mL = 2500 mL.
QString MultiplicationText() {
    // Relies on the question having replaced AP3 by the product; the value from ConversionPieces()
    // belongs to the dividing direction.
    const auto& K = AlgebraCompKestal::P();
    return "1" + K.AP4 + " = " + K.AP1 + K.AP5 + "&!t" + K.AP2 + K.AP4 + " = " + K.AP2 + "#m" + K.AP1 +
           K.AP5 + "& = " + K.AP3 + K.AP5;
}

// 1000 mL = 1 L; therefore 2500 mL = 2500/1000 L = 2.5 L.
QString DivisionText() {
    // Here AP4 is the smaller unit and AP5 the larger, the opposite of the multiplying text,
    // because the units are stored in the order of the question.
    const auto& K = AlgebraCompKestal::P();
    return K.AP1 + K.AP4 + " = 1" + K.AP5 + "&!t" + K.AP2 + K.AP4 + " = " + UF::Frac(K.AP2, K.AP1) + K.AP5 +
           "& = " + K.AP3 + K.AP5;
}

} // namespace

// Picks the text by the same template as the question. Adjdown tells FormPER how much more space
// the longer texts take; it stays 0 when no working is written and for the conversions that leave
// the number unchanged.
void AnswerVolumes18() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        switch (LitresTemplate(K.i)) {
        case Litres::ToMillilitres:
            UF::AddToQues(MultiplicationText());
            K.Adjdown = 1;
            break;
        case Litres::FromMillilitres:
            UF::AddToQues(DivisionText());
            K.Adjdown = 2;
            break;
        case Litres::MillilitresToCubic:
        case Litres::CubicToMillilitres:
            UF::AddToQues("1" + K.AP4 + " = 1" + K.AP5 + "&!t" + fw::CStr(K.y) + K.AP4 + " = " +
                          fw::CStr(K.y) + K.AP5);
            break;
        case Litres::ToCubic:
            // The step through millilitres explains why the factor is the same: 1 L is 1000 mL,
            // and this is 1000 cm^3.
            UF::AddToQues("1" + K.AP4 + " = " + K.AP1 + "!i mL!i& = " + K.AP1 + K.AP5 + "&!t" + K.AP2 +
                          K.AP4 + " = " + K.AP2 + "#m" + K.AP1 + K.AP5 + "& = " + K.AP3 + K.AP5);
            K.Adjdown = 2;
            break;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7 + K.Adjdown, 0);
}

void AnswerVolumes19() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        // AP6 and AP7 are reused for the parts the templates share: the start of the second line
        // and the division by the factor. They have to be built before the switch, and the two
        // multiplying templates leave AP7 out.
        K.AP6 = "&!t" + K.AP2 + K.AP4 + " = ";
        K.AP7 = UF::Frac(K.AP2, K.AP1) + K.AP5 + "& = " + K.AP3 + K.AP5;
        switch (KilolitresTemplate(K.i)) {
        case Kilolitres::KilolitresToLitres:
        case Kilolitres::MegalitresToLitres:
            UF::AddToQues("1" + K.AP4 + " = " + K.AP1 + K.AP5 + K.AP6 + K.AP2 + "#m" + K.AP1 + K.AP5 +
                          "& = " + K.AP3 + K.AP5);
            break;
        case Kilolitres::LitresToKilolitres:
            UF::AddToQues(K.AP1 + K.AP4 + " = 1" + K.AP5 + K.AP6 + K.AP7);
            K.Adjdown = 1;
            break;
        case Kilolitres::CubicToLitres:
            // The amount passes through millilitres before the division: 750 cm^3 is 750 mL, and
            // 750 / 1000 gives 0.75 L.
            UF::AddToQues("1" + K.AP4 + " = 1!i mL!i" + K.AP6 + K.AP2 + "!i mL!i& = " + K.AP7);
            K.Adjdown = 2;
            break;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8 + K.Adjdown, 0);
}

// Converts to a common unit before calculating. Two litres in bottles of 250 mL become 2000 mL,
// and 2000 / 250 gives 8. The water story starts from the millilitres and converts at the end.
void AnswerVolumes20() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString count = NumText(K.z);
        // Reads AP2 and AP3 as the chosen story left them, so it is the total for the bottles and
        // doses and the finished dish wash for the dilution. The story that asks for litres does
        // not use it.
        const QString litres = K.AP3 + K.AP4 + " = " + K.AP3 + "#m" + K.AP1 + K.AP5 + "& = " + K.AP2 + K.AP5;
        switch (K.i % 5) {
        case 2:
            UF::AddToQues(count + "#m" + K.AP6 + K.AP5 + " = " + K.AP2 + K.AP5 + "@&&" + K.AP1 + K.AP5 +
                          " = 1 !iL!i&!t" + K.AP2 + K.AP5 + " = " + UF::Frac(K.AP2, K.AP1) + K.AP4 +
                          "& = " + K.AP3 + K.AP4 + "@&&!iSo, there are !i" + XText() + "!i of water in " +
                          count + " bottles.!i");
            K.Adjdown = 1;
            break;
        case 0:
            // AP2 is the finished volume in this story, so subtracting the concentrate gives the
            // water: 2000 - 250 = 1750.
            UF::AddToQues(litres + "@&&!t!iWater to be added!i = " + K.AP2 + " - " + K.AP6 + "& = " +
                          NumText(K.z - K.y) + "@&&!iSo, !i" + XText() + "!i of water needs to be added.!i");
            K.Adjdown = 1;
            break;
        default:
            // AP7 and AP8, the name of the count and the closing line, are set by the question
            // only for the three stories that reach this branch.
            UF::AddToQues(litres + "@&&!t" + K.AP7 + " = " + UF::Frac(K.AP2 + K.AP5, NumText(K.y) + K.AP5) +
                          UF::Brack(QStringLiteral("Drop the units")) + "& = " + UF::Frac(K.AP2, K.AP6) +
                          "& = " + count + "@&&" + K.AP8);
            K.Adjdown = K.i % 5 == 4 ? 4 : 3;
            break;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L12 + K.Adjdown, 0);
}

// The engine stories convert directly. The container and tank stories work out the volume first
// and then change it to millilitres, and the tanks go on to litres.
void AnswerVolumes21() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    const int form = K.i % 5;
    if (CoreContract::MarkUnlessWorksheet()) {
        switch (form) {
        case 4:
            // With AP2 = 1.6 and AP1 = 1000 the line ends in 1600 cm^3, repeated as cc because the
            // question asks in that name.
            UF::AddToQues("!i1" + K.AP5 + " = " + K.AP1 + K.AP4 + "&!t" + K.AP2 + K.AP5 + " = " + K.AP2 +
                          "#m" + K.AP1 + K.AP4 + "& = " + K.AP3 + K.AP4 + "& = " + K.AP3 +
                          " cc!i@&&!iSo, the engine's capacity is !i" + XText() + ".");
            break;
        case 0:
            UF::AddToQues(K.AP3 + "!i cc = " + K.AP3 + K.AP4 + "!i@&&!i" + K.AP1 + K.AP4 + " = 1" + K.AP5 +
                          "&!t" + K.AP3 + K.AP4 + " = " + UF::Frac(K.AP3, K.AP1) + K.AP5 + "& = " + K.AP2 +
                          K.AP5 + "!i@&&!iSo, the engine's capacity is !i" + XText() + ".");
            K.Adjdown = 2;
            break;
        default:
            // This opening is shared by the container and both tanks. AddToAns then carries on the
            // same working, so it has to follow this call.
            UF::AddToQues("V = lwh& = " + fw::CStr(K.y) + "#m" + fw::CStr(K.z) + "#m" + fw::CStr(K.u) +
                          "& = " + K.AP3 + "@&&!iSo, the volume of the " + K.AP7 + " is " + K.AP3 + K.AP4 +
                          ".!i@&&!i1" + K.AP4 + " = 1 mL!i&!t!i" + K.AP3 + K.AP4 + " = " + K.AP3 + " mL!i");
            if (form == 1) {
                UF::AddToAns("@&&!iSo, the capacity of the container is !i" + XText() + ".");
                K.Adjdown = 4;
            } else {
                // The tank the question describes is drawn beside the working.
                K.Adjdown = form == 2 ? 8 : 7;
                // w is used here as the line where the drawing starts; the petrol story, whose
                // question text is broken in two, places it at L6 and not L5.
                K.w = form == 2 ? K.L6 : K.L5;
                ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamCuboid(360, UF::SetYPos1L(K.w), 95, 50,
                                                                            63, fw::CStr(K.y), fw::CStr(K.z),
                                                                            fw::CStr(K.u), QString()));
                // The millilitres already reached are divided by the factor: 60000 / 1000 gives
                // the 60 L that the closing line states.
                UF::AddToAns("& = !i" + UF::Frac(K.AP3, K.AP1) + K.AP5 + "& = " + K.AP2 + K.AP5 +
                             "!i@&&!iSo, the " + K.AP8 + "!i" + XText() + ".");
            }
            break;
        }
        UF::Ans2L();
    }
    // This replaces whatever the working set, so it must stay after that branch. On a worksheet
    // the container question already reserves room for its figure in the text.
    if (K.bWsh && form == 1) K.Adjdown = 2;
    FormatModule::FormPER(K.L11 + K.Adjdown, 0);
}

} // namespace Year7and8Answer
