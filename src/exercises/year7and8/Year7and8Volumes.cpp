// Volumes: a block of unit cubes counted, a cube from its side, and ten worded cuboid
// problems. The builders work out the correct volume; the worked solutions draw the cube
// or the cuboid beside the working.
#include "Year7and8Volumes.h"
#include "Year7and8MeasureText.h"

#include "CoreContract.h"
#include "DiagramParams.h"
#include "MLMarkup.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

#include <algorithm>
#include <cmath>

using CoreContract::NumText;
using CoreContract::XText;
using MultipleChoiceAnswers::kNoUpperBound;
using Year7and8Measure::Italic;
using Year7and8Measure::VolumeUnitOnChoices;

namespace {

// The cuboid volume in the answer's unit: the product of the three drawn dimensions over
// the r-th power of ten (r = -3 multiplies by 1000).
double CuboidVolume() {
    // Widening y first makes the whole product floating point, so large dimensions can't overflow
    // an int. r must already suit the form of "Volumes17": 4 for forms 1 to 3 (two tenths and a
    // hundredth), 3 for form 8 (three tenths), -3 for form 6 (centimetres to millimetres) and 0
    // for the others.
    const auto& K = AlgebraCompKestal::P();
    return double(K.y) * K.z * K.u / std::pow(10.0, K.r);
}

} // namespace

namespace Year7and8Question {

// Here y, z and u are the block's counts of cubes, u being the number of layers, and v selects the
// unit. The unit text stays in AP1, which the worked solution prints again before the cube sign.
void QuestionVolumes15() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = UF::UnitString(K.v);
    K.GraphicsStr = ObjectsModule::ParamCountCube(400, UF::SetYPos1L(K.L4), K.y, K.z, K.u, QString());
    // A worksheet leaves room under the text for the block.
    K.AP8 = K.bWsh ? UF::ShowMarks(true) + QStringLiteral("&&&&&&&&") : QString();
    CoreContract::QuesF(
        QStringLiteral("!iFind the volume of the following solid by counting cubes.  Note that each "
                       "small cube represents 1!i") +
            K.AP1 + QStringLiteral("^3^^.") + K.AP8,
        QString(), true);
}

// Here z selects the unit and is not a dimension; the side is y. AP1 and AP2 must survive until
// the solution, which labels its drawing and starts its working with them.
void QuestionVolumes16() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = UF::UnitString(K.z);
    K.AP2 = fw::CStr(K.y);
    CoreContract::AskQuestion(QStringLiteral("!iFind the volume of a cube of side !i") + K.AP2 + K.AP1 +
                              QStringLiteral("."));
}

// The last digit of the item number picks one of ten stories, so item 20 is form 0, the cake. The
// choices and the solution derive the form from i again, so all three must keep the same
// numbering. Besides the text, this leaves the printed dimensions in AP2 to AP4, the unit in AP1,
// and the decimals and number mask of the working in s and AP7.
void QuestionVolumes17() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int form = K.i % 10;
    QString unit = QStringLiteral(" cm");
    // Scaled values for forms 1 to 3: y = 45 prints as 4.5 and u = 5 as 0.05. Form 8 keeps the
    // first two, form 6 replaces all three, and the other forms go back to the drawn whole
    // numbers.
    K.AP2 = fw::CStr(K.y / 10.0);
    K.AP3 = fw::CStr(K.z / 10.0);
    K.AP4 = fw::CStr(K.u / 100.0);
    K.s = 0;
    K.AP7 = QStringLiteral("#,###,##0.0#######");
    if (form >= 1 && form <= 3) {
        K.s = 2;
        K.AP7 = QStringLiteral("#,###,##0.00");
    } else if (form != 6 && form != 8) {
        K.AP2 = fw::CStr(K.y);
        K.AP3 = fw::CStr(K.z);
        K.AP4 = fw::CStr(K.u);
    }
    switch (form) {
    // The square block repeats its side and takes its thickness from z. The volume still
    // multiplies y, z and u, so u must equal y: 12, 15, 12 with r = 4 gives 2160 / 10000 = 0.216,
    // the same as 1.2 by 1.2 by 0.15.
    case 1:
        unit = QStringLiteral(" m");
        K.AP3 = K.AP2;
        K.AP4 = fw::CStr(K.z / 100.0);
        break;
    case 2:
    case 3:
    case 4:
        unit = QStringLiteral(" m");
        break;
    // The question states centimetres from the raw y, z and u; these millimetre values are for the
    // solution's conversion lines and drawing.
    case 6:
        unit = QStringLiteral(" mm");
        K.AP2 = fw::CStr(10 * K.y);
        K.AP3 = fw::CStr(10 * K.z);
        K.AP4 = fw::CStr(10 * K.u);
        break;
    case 8:
        K.AP7 = QStringLiteral("#,###,##0.0");
        K.s = 1;
        // The bar's height is in tenths, unlike the hundredths set above.
        K.AP4 = fw::CStr(K.u / 10.0);
        break;
    default:
        break;
    }
    const QString y = fw::CStr(K.y), z = fw::CStr(K.z), u = fw::CStr(K.u);
    QString text;
    bool marksBelow = false;
    // This second switch must follow the first, because the sentences take the AP texts and the
    // unit as already adjusted. The raw y, z and u serve where a story states centimetres that are
    // converted later.
    switch (form) {
    case 1:
        text = "!iFind the volume of cement used in a " + K.AP2 + unit + " square block that is " + z +
               " cm thick.!i@&!iExpress your answer in cubic metres and round to 2 decimal places.!i";
        break;
    case 2:
        text = "!iFind the volume of concrete needed to make a rectangular base for a driveway " + K.AP2 +
               unit + " long and " + K.AP3 + unit + " wide.!i@&!iThe concrete base will be " + u +
               " cm in depth.  Express your answer in cubic metres using 2 decimal places.!i";
        marksBelow = true;
        break;
    case 3:
        text = "!iA lawn is " + K.AP2 + " m long and " + K.AP3 +
               " m wide.  Find the volume of top soil needed to cover the lawn to a depth of!i@&!i" + u +
               " cm.  Express your answer in cubic metres and round to 2 decimal places.!i";
        break;
    case 4:
        text = "!iA swimming pool is " + K.AP2 + " m long, " + K.AP3 + " m wide and " + K.AP4 +
               " m deep.  How many cubic metres of water would be!i@&!ineeded to completely fill the pool?!i";
        break;
    case 5:
        text = "!iA clay brick is " + K.AP2 + " cm long, " + K.AP3 + " cm wide and " + K.AP4 +
               " cm high.  Find the volume of clay in the brick.!i";
        break;
    case 6:
        text = "!iThe dimensions of a rectangular lunch box are " + y + " cm by " + z + " cm by " + u +
               " cm.  Find the volume of the lunch!i@&!ibox in cubic millimetres.!i";
        break;
    case 7:
        text = "!iThe dimensions of a shoe box are " + K.AP2 + " cm by " + K.AP3 + " cm by " + K.AP4 +
               " cm.!i@&!iWhat is the volume of the shoe box in cubic centimetres?!i";
        break;
    case 8:
        text = "!iFind the volume of a chocolate bar which is " + K.AP2 + unit + " long, " + K.AP3 + unit +
               " wide and " + K.AP4 + unit +
               " high.!i@&!iExpress your answer in cubic centimetres and round to 1 decimal place.!i";
        break;
    case 9:
        text = "!iA rectangular kitchen sink is " + K.AP2 + unit + " long, " + K.AP3 + " cm wide and " +
               K.AP4 + " cm deep.  What is the volume of the sink in!i@&!icubic centimetres?!i";
        break;
    default:
        text =
            "!iA cake is " + K.AP2 + " cm long, " + K.AP3 + " cm wide and " + K.AP4 +
            " cm high.  The cake is to be divided equally amongst 20 guests.!i@&!iWhat volume of cake to the "
            "nearest cubic centimetre will each guest receive?!i";
        break;
    }
    CoreContract::QuesF(text + UF::ShowMarks(marksBelow), QString(), true);
    // The cake needs its own mask for the undivided volume; the solution formats the share of each
    // guest with a separate whole-number mask.
    if (form == 0) {
        K.AP7 = QStringLiteral("#,###,##0.0");
        K.s = 0;
    }
    // Stored after the switch has settled the unit, so that the solution and the cuboid's labels
    // use the one belonging to this form.
    K.AP1 = Italic(unit);
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// Each wrong volume comes from miscounting one edge: y, z or u moved by 1, or y moved by 2. For 5
// by 3 by 2 the correct count is 30, and moves upwards would give 36, 40, 45 and 42.
void CreateAnswersVolumes15() {
    const auto& K = AlgebraCompKestal::P();
    const double y = K.y, z = K.z, u = K.u;
    const double wrong1 = UF::AIA(y, 1, 1, kNoUpperBound) * z * u;
    const double wrong2 = y * UF::AIA(z, 1, 1, kNoUpperBound) * u;
    const double wrong3 = y * z * UF::AIA(u, 1, 1, kNoUpperBound);
    const double wrong4 = UF::AIA(y, 2, 1, kNoUpperBound) * z * u;
    MultipleChoiceAnswers::SetMultAnsNum(y * z * u, wrong1, wrong2, wrong3, wrong4, true);
    VolumeUnitOnChoices();
}

// u, v and w are the sides of three wrong cubes; they must differ from y and from each other, or
// two choices would read the same. The fourth wrong choice is the surface area: side 4 gives 64 as
// the volume and 96 as the surface.
void CreateAnswersVolumes16() {
    auto& K = AlgebraCompKestal::P();
    const auto cube = [](double side) { return NumText(side * side * side); };
    K.AP3 = cube(K.y);
    K.AP4 = cube(K.u);
    K.AP5 = cube(K.v);
    K.AP6 = cube(K.w);
    // A cube of side 6 has its surface area equal to its volume.
    const QString surface = K.y == 6 ? QStringLiteral("1") : NumText(6.0 * K.y * K.y);
    MultipleChoiceAnswers::SetMultAnsStr(K.AP3, surface, K.AP4, K.AP5, K.AP6, 1);
    VolumeUnitOnChoices();
}

// Rounds the correct volume into x as the form's wording asks, then spaces the wrong choices by a
// step suited to its size. Forms 2, 3, 8 and 0 keep the step of 1.
void CreateAnswersVolumes17() {
    auto& K = AlgebraCompKestal::P();
    const int form = K.i % 10;
    K.x = UF::RoundTo(CuboidVolume(), 2);
    double step = 1;
    switch (form) {
    case 1:
        // These volumes can be well under 1, such as 0.22, so a whole step would be far too
        // coarse.
        step = 0.1;
        break;
    case 4:
    case 5:
    case 7:
    case 9:
        // The smallest dimension sets the spacing: 25 by 12 by 8 gives 2400 and a step of 8.
        step = std::min({K.y, K.z, K.u});
        break;
    case 6:
        // Each edge is a multiple of 10 mm, so the volume is a multiple of 1000; this step keeps
        // the wrong choices looking alike.
        step = 1000;
        break;
    case 8:
        // Rounds from the full volume again, not from the two-decimal x. 1.9 by 2.3 by 0.4 is
        // 1.748, which gives 1.7, whereas rounding 1.75 would give 1.8.
        K.x = UF::RoundTo(CuboidVolume(), 1);
        break;
    case 0:
        // One guest's share to the nearest whole: 23 * 18 * 7 = 2898, over 20 is 144.9, so x is
        // 145. This path doesn't use r.
        K.x = UF::RoundTo(double(K.y) * K.z * K.u / 20, 0);
        break;
    default:
        break;
    }
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), step, 1, 1, 0, kNoUpperBound);
    // Forms 1 to 3 and 8 have decimal answers and are turned into text; the others are whole
    // numbers and take the whole-number mask.
    if ((form >= 1 && form <= 3) || form == 8)
        MultipleChoiceAnswers::ChangeAnsToStr();
    else
        MultipleChoiceAnswers::AFA2(UF::kMaskWhole);
    VolumeUnitOnChoices();
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

// Counts one layer first, then multiplies by the layers: 5 by 3 by 2 gives 15 cubes in the top
// layer and 30 in the solid. The unit in AP1 comes from the question.
void AnswerVolumes15() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        K.AP2 = fw::CStr(K.y * K.z);
        K.AP3 = fw::CStr(K.u * K.y * K.z);
        UF::AddToQues("!iVolume of the top layer = " + fw::CStr(K.y) + "#m" + fw::CStr(K.z) + "& = " + K.AP2 +
                      " cubes!i@&&!i" + UserFunc7and8::NumLayer(K.u) + "!i@&!iVolume of the solid = " +
                      fw::CStr(K.u) + "#m" + K.AP2 + "& = " + K.AP3 + " cubes& = " + K.AP3 + " cubic " +
                      UserFunc7and8::WordMeas(K.v) + "& = !i" + K.AP3 + K.AP1 + "^3^^");
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L13, 0);
}

void AnswerVolumes16() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        ObjectsModule::UpdateGraphicsStr(
            ObjectsModule::ParamCube(350, UF::SetYPos1L(K.L4), 68, K.AP2 + K.AP1));
        // Cubed as a double, like the builder's choices, so the working and the correct choice
        // show the same number.
        const double side = K.y;
        UF::AddToQues("V = l^3^^& = " + K.AP2 + "^3^^& = " + NumText(side * side * side) +
                      "@&&!iSo, the volume of the cube is !i" + XText() + ".@&&");
    }
    FormatModule::FormPER(K.L10, 0);
}

void AnswerVolumes17() {
    auto& K = AlgebraCompKestal::P();
    // Reset before the branch, because Adjdown is shared and the final FormPER call reads it even
    // when no working is written.
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const int form = K.i % 10;
        const QString x = XText();
        const QString c = fw::CStr(K.z), u = fw::CStr(K.u);
        // AP6 is extended with += below, so text left from earlier use would otherwise open the
        // working.
        K.AP6.clear();
        switch (form) {
        case 1:
            // Form 1 converts the thickness, which is z, whereas forms 2 and 3 convert the depth
            // u. The conversion line ends in two row breaks, hence the 2 in Adjdown.
            K.AP6 = c + "!i cm = " + c + "#d100 m = !i" + K.AP4 + K.AP1 + "@&&";
            K.AP8 = "!iSo, the volume of cement used is !i" + x + ".";
            K.Adjdown = 2;
            break;
        case 2:
            K.AP6 = u + "!i cm = " + u + "#d100 m!i = " + K.AP4 + K.AP1 + "@&&";
            K.AP8 = "!iSo, the volume of concrete needed is!i " + x + ".";
            K.Adjdown = 2;
            break;
        case 3:
            K.AP6 = u + "!i cm = " + u + "#d100 m!i = " + K.AP4 + K.AP1 + "@&&";
            K.AP8 = "!iSo, the volume of top soil needed is !i" + x + ".";
            K.Adjdown = 2;
            break;
        case 4:
            K.AP8 = "!iSo, !i" + x + "!i of water would be needed.!i";
            break;
        case 5:
            K.AP8 = "!iSo, the volume of clay is !i" + x + ".";
            // The brick needs no conversion, and its cuboid stands one row higher than in the
            // other unconverted forms, so one row fewer is reserved.
            K.Adjdown = -1;
            break;
        case 6: {
            const int lengths[3] = {K.y, K.z, K.u};
            const QString converted[3] = {K.AP2, K.AP3, K.AP4};
            // One line for each edge, such as 20 cm = 200 mm. The breaks add up to 1 + 1 + 2 = 4
            // rows, which is the Adjdown of this form.
            for (int k = 0; k < 3; ++k) {
                const QString d = fw::CStr(lengths[k]);
                K.AP6 += d + "!i cm = " + d + "#m10 mm!i = " + converted[k] + K.AP1 + (k < 2 ? "@&" : "@&&");
            }
            K.AP8 = "!iSo, the volume of the lunch box is !i" + x + ".";
            K.Adjdown = 4;
            break;
        }
        case 7:
            K.AP8 = "!iSo, the volume of the shoe box is !i" + x + ".";
            break;
        case 8:
            K.AP8 = "!iSo, the volume of the bar is !i" + x + ".";
            break;
        case 9:
            K.AP8 = "!iSo, the volume of the sink is !i" + x + ".";
            break;
        default:
            K.AP8 = "!iSo, each guest will receive !i" + x + "!i of cake.!i";
            break;
        }
        // The answer row at which the cuboid stands: under the conversion lines where there
        // are some.
        if (form == 5)
            K.w = K.L4;
        else if ((form >= 1 && form <= 3) || form == 6)
            K.w = K.L4 + K.Adjdown;
        else
            K.w = K.L5;
        // Needs w and Adjdown as settled above. The edge labels are the converted AP2 to AP4, so
        // the drawing agrees with the factors in the working.
        ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamCuboid(360, UF::SetYPos1L(K.w) + 5, 95, 50, 63,
                                                                    K.AP2, K.AP3, K.AP4, QString()) +
                                         ObjectsModule::MLInp(QStringLiteral("UnitStr"), K.AP1));
        const double product = double(K.u) * K.z * K.y;
        // The printed factors and the product are computed separately and agree only if r suits
        // the form: 85, 40 and 5 with r = 4 show 8.5, 4 and 0.05, and 17000 / 10000 = 1.7. The
        // cake ends with one break fewer because its division line follows.
        K.AP6 += "V = lwh& = " + K.AP2 + "#m" + K.AP3 + "#m" + K.AP4 +
                 "& = " + UF::RoundF3(product / std::pow(10.0, K.r), K.s, UF::kMaskWhole, K.AP7) +
                 (form == 0 ? "@&" : "@&&");
        // Divides the unrounded product, as the choices do, so the share agrees with x. The extra
        // line with its fraction takes three more rows.
        if (form == 0) {
            K.AP6 += "!iAmount of cake!i = " +
                     UF::Frac(UF::RoundF3(product, 1, UF::kMaskWhole, K.AP7), QStringLiteral("20")) +
                     "& = " + UF::RoundF3(product / 20, K.s, UF::kMaskWhole, QStringLiteral("#,###,##0")) +
                     "@&&";
            K.Adjdown += 3;
        }
        // Conversions and working come first, the concluding sentence last.
        UF::AddToQues(K.AP6 + K.AP8);
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L11 + K.Adjdown, 0);
}

} // namespace Year7and8Answer
