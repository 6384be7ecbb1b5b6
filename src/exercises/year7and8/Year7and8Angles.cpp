// Angles between lines and in triangles: the question with its diagram, the five choices
// and the worked solution.
#include "Year7and8Angles.h"

#include "CoreContract.h"
#include "GenericChoices.h"

#include "AlgebraCompKestal.h"
#include "DiagramParams.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_diagram.h"
#include "UF_equations.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <climits>

using CoreContract::CodeIs;
using ObjectsModule::MLInp;

namespace {

// Returns a reference to the one shared set of properties, not a copy. The question functions
// leave numbers and text fragments in it that the choices and answer functions read later, so a
// question has to run before its choices and its answer, with no other question in between.
AlgebraCompKestal::Properties& K() {
    return AlgebraCompKestal::P();
}

// One below the largest int, so adding 1 to it still does not overflow. It is passed as the last
// argument of UF::AIA where no real limit is wanted.
constexpr int kNoBound = INT_MAX - 1;
const QString kDegree = QStringLiteral("!d");

// n line breaks of working space on a worksheet, none elsewhere.
QString WorksheetRoom(int n) {
    // On a worksheet a count of 3 gives "&&&".
    return K().bWsh ? QString(n, QLatin1Char('&')) : QString();
}

// Takes whole degrees only: 50 becomes "50!d". Fractional results go through Number instead.
QString Degrees(int size) {
    return fw::CStr(size) + kDegree;
}

QString Number(double value) {
    return UF::RF3(value, 7, UF::kMaskWhole, UF::kMaskDecimal);
}

// The quotient of an angle by the letter's coefficient. The draws give a coefficient of
// at least 1; a damaged saved set with 0 divides by 1 rather than by nothing.
double PerCoefficient(double angle) {
    // The dividend is a double, so 100 over 8 gives 12.5 and not 12. A negative coefficient is
    // also treated as 1.
    return angle / std::max(1, K().y);
}

// A fresh random sign times lo (AlgebraCompKestal.RandSign(1, lo)).
int SignedStep(int lo) {
    // The draw has to come first, because the next line reads the sign from the shared properties
    // and would otherwise reuse the one left by an earlier draw.
    UF::RandomSignDraw();
    return K().RSign * UF::GNum(1, lo, 1);
}

// --- Classifying triangles --------------------------------------------------------------

const QString kScalene = QStringLiteral("!iscalene triangle!i");
const QString kIsosceles = QStringLiteral("!iisosceles triangle!i");
const QString kEquilateral = QStringLiteral("!iequilateral triangle!i");
const QString kRight = QStringLiteral("!iright#-angled triangle!i");
const QString kAcute = QStringLiteral("!iacute#-angled triangle!i");
const QString kObtuse = QStringLiteral("!iobtuse#-angled triangle!i");

// Describes one triangle for QuestionPol1: its shape, its diagram settings, its labels and the
// ending of its worked answer. The label pointers refer to the constants above, which live as long
// as the program, so a row owns nothing and must not be pointed at a temporary string.
struct Classification {
    // When set, QuestionPol1 calls QuesF a second time with the wording that asks about angles
    // instead of sides.
    bool byAngles;
    // The angle at A stands last, in the order ParamCongruentDegreeTriangle takes them. Fixed
    // angles must add up to 180, as in 50 + 60 + 70. Only angleA is tested for 0, so a row to be
    // drawn at question time needs its 0 there.
    double sideA, angleB, angleC, angleA; // angles of 0 are drawn at question time
    const char* tags;                     // "Tag=Value" pairs, ";"-separated
    const QString* correct;
    // With the correct label this uses five of the six names. The sixth should be one that cannot
    // be marked wrong: the 50, 60, 70 row leaves out acute, which is also true of that triangle.
    const QString* wrong[4];
    bool an; // "is an" rather than "is a"
    // Joined directly to the label, so it starts with its own space after the markup. It is read
    // as Latin-1.
    const char* reason;
};

// One triangle a row, its fields in the order of the struct.
// clang-format off
const Classification kTriangles[] = {
    {false, 100, 50, 60, 70, "", &kScalene, {&kObtuse, &kIsosceles, &kEquilateral, &kRight}, false,
     "!i because all three sides are of different length.!i"},
    {false, 120, 50, 50, 80, "", &kIsosceles, {&kScalene, &kObtuse, &kEquilateral, &kRight}, true,
     "!i because it has two equal sides.!i"},
    {true, 70, 50, 90, 40, "ShowTicks=False;ShowRightAngle=True", &kRight,
     {&kAcute, &kIsosceles, &kEquilateral, &kObtuse}, false, "!i because !i!aABC!i is a right angle.!i"},
    {false, 90, 60, 60, 60, "", &kEquilateral, {&kScalene, &kIsosceles, &kObtuse, &kRight}, true,
     "!i because all three sides are equal in length.!i"},
    {true, 140, 0, 0, 0, "ShowTicks=False", &kObtuse, {&kAcute, &kIsosceles, &kEquilateral, &kRight}, true,
     "!i because !i!aACB!i is an obtuse angle.!i"},
    {true, 90, 61, 60, 59, "ShowTicks=False;ShowTwoAngleMarkers=True;ShowThreeAngles=True", &kAcute,
     {&kScalene, &kObtuse, &kEquilateral, &kRight}, true, "!i because all of its angles are less than 90!d.!i"},
};
// clang-format on

QString Tags(const char* pairs) {
    QString tags;
    // Skipping empty parts makes an empty string give no pairs at all, so a row without settings
    // adds nothing to the diagram.
    for (const QString& pair : QString::fromLatin1(pairs).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Only the first equals sign splits the pair. In "ShowTicks=False" it is at index 9, which
        // gives the tag "ShowTicks" and the value "False". Each pair needs the sign: without it
        // the index is -1, and the whole pair would serve as both tag and value.
        const int equals = int(pair.indexOf(QLatin1Char('=')));
        tags += MLInp(pair.left(equals), pair.mid(equals + 1));
    }
    return tags;
}

} // namespace

namespace Year7and8Question {

// Asks for the letter in k.RL, which must be set before the call. Shared by QuestionGeometry31 and
// QuestionGeometry33. Only the year8 version asks for reasons, and it also passes true to
// ShowMarks where the other passes false.
void AskRL2() {
    auto& k = K();
    k.AP8 = WorksheetRoom(7);
    QString text;
    if (fw::TextEquals(k.Version, QStringLiteral("year8")))
        text = QStringLiteral("!iFind the value of !i") + k.RL +
               QStringLiteral("!i in the given diagram.  Give reasons for your answer.!i") +
               UF::ShowMarks(true) + k.AP8;
    else
        text = QStringLiteral("!iFind the value of !i") + k.RL +
               QStringLiteral("!i in the given diagram.!i") + UF::ShowMarks(false) + k.AP8;
    CoreContract::QuesF(text, QString(), true);
}

// Builds a vertically opposite pair from the single angle k.y. With k.y at 70, a k.z of 1 shows
// angles 1 and 2 and makes the result 70; any other k.z shows the neighbouring pair, 3 and 4, and
// makes it 180 - 70 = 110. The label must go on the pair that matches the result, so the two are
// set in the same branch.
void QuestionGeometry31() {
    auto& k = K();
    const int yPos = UF::SetYPos1L(k.L5);
    FormatModule::Format1();
    AskRL2();
    k.GraphicsStr = ObjectsModule::ParamVertOppAngles(500, yPos, 200, 66, k.y, k.y, QString());
    if (k.z == 1) {
        k.x = k.y;
        k.GraphicsStr += MLInp(QStringLiteral("ShowAngle1"), true) +
                         MLInp(QStringLiteral("ShowAngle2"), true) + MLInp(QStringLiteral("Label1"), k.RL) +
                         MLInp(QStringLiteral("DegStr"), QString());
    } else {
        k.x = 180 - k.y;
        k.GraphicsStr += MLInp(QStringLiteral("ShowAngle3"), true) +
                         MLInp(QStringLiteral("ShowAngle4"), true) + MLInp(QStringLiteral("Label4"), k.RL) +
                         MLInp(QStringLiteral("DegStr"), QString());
    }
}

// Serves three kinds of angle pair on parallel lines. QGEO35 gives allied angles, QGEO34
// corresponding ones, and any other code falls through to alternate angles. It leaves the lettered
// term in AP3 and the bracketed reason in AP5 for the answer functions.
void QuestionGeometry33() {
    auto& k = K();
    const int yPos = UF::SetYPos1L(k.L5);
    FormatModule::Format1();
    AskRL2();
    const bool allied = CodeIs("QGEO35");
    const bool corresponding = CodeIs("QGEO34");
    // Allied angles add up to 180, while the other two kinds are equal. With k.z at 120 and k.y at
    // 4, QGEO35 gives 60 / 4 = 15 and the others give 120 / 4 = 30. The result is stored as
    // formatted text, which the choices function reads back as a number.
    k.x = Number(PerCoefficient(allied ? 180 - k.z : k.z));
    k.AP3 = UF::FE(k.y, k.RL);
    k.GraphicsStr =
        ObjectsModule::ParamGeometricLines(allied ? 450 : 400, yPos, 230, 66, k.u, k.u, QString());
    k.AP5 = UF::Brack(allied          ? QStringLiteral("Allied angles")
                      : corresponding ? QStringLiteral("Corresponding angles")
                                      : QStringLiteral("Alternate angles"));
    // The pair of angles shown and the one that carries the letter, by v (1 to 4).
    struct Pair {
        int first, second, labelled;
    };
    // In each row of the three tables the labelled angle is one of the two shown; a new row must
    // keep to this, or the letter would sit on an angle that is not displayed.
    static constexpr Pair kAlternate[] = {{1, 3, 1}, {1, 3, 3}, {2, 4, 2}, {2, 4, 4}};
    static constexpr Pair kCorresponding[] = {{1, 5, 1}, {3, 7, 3}, {2, 6, 2}, {4, 8, 4}};
    static constexpr Pair kAllied[] = {{1, 4, 1}, {2, 3, 3}, {2, 3, 2}, {1, 4, 4}};
    const Pair* pairs = allied ? kAllied : corresponding ? kCorresponding : kAlternate;
    // The pointer no longer knows the table's length, so the clamp is what keeps the index within
    // the four rows. A k.v of 0 picks the first row and 9 picks the last. For QGEO35 a k.v of 3
    // shows angles 2 and 3 and labels angle 2.
    const Pair& pair = pairs[std::clamp(k.v, 1, 4) - 1];
    k.GraphicsStr += MLInp(QStringLiteral("ShowAngle%1").arg(pair.first), true) +
                     MLInp(QStringLiteral("ShowAngle%1").arg(pair.second), true) +
                     MLInp(QStringLiteral("Label%1").arg(pair.labelled), k.AP3);
}

// Picks a row of kTriangles by k.y, draws it, and stores the correct label, the four wrong ones
// and the full sentence that AnswerPol1 prints. It starts with the question about sides and
// switches to the one about angles once the row is known.
void QuestionPol1() {
    auto& k = K();
    FormatModule::Format1();
    k.AP5 = WorksheetRoom(6);
    CoreContract::QuesF(
        QStringLiteral("!iClassify the following triangle according to the lengths of its sides.!i") +
            UF::ShowMarks(false) + k.AP5,
        QString(), true);
    k.AP1 = QStringLiteral("!iClassify the following triangle according to the size of its angles.!i") +
            UF::ShowMarks(false) + k.AP5;
    const int yPos = UF::SetYPos1L(k.L7) + 5;
    k.IStr1 = kScalene;
    k.IStr2 = kIsosceles;
    k.IStr3 = kEquilateral;
    k.IStr4 = kRight;
    k.AP7 = kAcute;
    k.AP8 = kObtuse;
    // The draws give 1 to 6; a damaged saved set outside them shows the nearest triangle.
    const Classification& c = kTriangles[std::clamp(k.y, 1, 6) - 1];
    if (c.byAngles) CoreContract::QuesF(k.AP1, QString(), true);
    double angleB = c.angleB, angleC = c.angleC, angleA = c.angleA;
    QString tags = Tags(c.tags);
    // Of the six rows only the obtuse one, chosen by a k.y of 5, has a 0 here. This branch
    // overwrites k.z, k.u and k.v, so their earlier values are lost.
    if (angleA == 0) {
        // A different obtuse triangle each time the question is made.
        k.z = UF::GNum(20, 91, 1);
        k.u = UF::GNum(10, 30, 1);
        // The third angle is what remains, so the sum is always 180: 100 and 35 leave 45. It is
        // not drawn on its own, since three separate draws would rarely form a triangle.
        k.v = 180 - k.z - k.u;
        angleB = k.u;
        angleC = k.v;
        angleA = k.z;
        tags += MLInp(QStringLiteral("LabelAngleA"), Degrees(k.z)) +
                MLInp(QStringLiteral("LabelAngleB"), Degrees(k.u)) +
                MLInp(QStringLiteral("LabelAngleC"), Degrees(k.v));
    }
    // Comes after the branch above, so that the drawing uses the drawn angles and not the zeros of
    // the row.
    k.GraphicsStr =
        ObjectsModule::ParamCongruentDegreeTriangle(240, yPos, c.sideA, angleB, angleC, angleA, tags);
    k.x = *c.correct;
    k.IStr1 = *c.wrong[0];
    k.IStr2 = *c.wrong[1];
    k.IStr3 = *c.wrong[2];
    k.IStr4 = *c.wrong[3];
    // Gives, for the second row, "ABC is an isosceles triangle because it has two equal sides."
    // once the markup is taken away.
    k.AP2 = (c.an ? QStringLiteral("!3ABC!i is an !i") : QStringLiteral("!3ABC!i is a !i")) + *c.correct +
            QString::fromLatin1(c.reason);
}

// Hides one angle of a triangle and prepares the working for AnswerPol2. The three stored angles
// k.y, k.z and k.u must add up to 180, since the result is read from them and not computed from
// the other two.
void QuestionPol2() {
    auto& k = K();
    FormatModule::Format1();
    k.RL = QStringLiteral("x");
    const int yPos = UF::SetYPos1L(k.L10);
    k.AP8 = WorksheetRoom(7);
    CoreContract::QuesF(QStringLiteral("!iCalculate the size of the missing angle in the given triangle.!i") +
                            UF::GiveReas(QString()) + UF::ShowMarks(false) + k.AP8,
                        QString(), true);
    k.GraphicsStr = ObjectsModule::ParamCongruentDegreeTriangle(
        500, yPos, 150, k.y, k.z, k.u,
        MLInp(QStringLiteral("ShowTicks"), false) + MLInp(QStringLiteral("ShowVertLabels"), false));
    // The item picks the angle left unlabelled: the apex, the first base angle, the second.
    int missing = 0, first = 0, second = 0;
    // Items 1 and 4 hide the apex, 2 and 5 the first base angle, 3 and 6 the second. With 50, 60
    // and 70 in k.y, k.z and k.u, item 1 labels 50 and 60 and leaves 70 to be found.
    switch (fw::Mod(k.i, 3)) {
    case 1:
        k.GraphicsStr += MLInp(QStringLiteral("LabelAngleB"), Degrees(k.y)) +
                         MLInp(QStringLiteral("LabelAngleC"), Degrees(k.z));
        missing = k.u, first = k.y, second = k.z;
        break;
    case 2:
        k.GraphicsStr += MLInp(QStringLiteral("LabelAngleA"), Degrees(k.u)) +
                         MLInp(QStringLiteral("LabelAngleC"), Degrees(k.z));
        missing = k.y, first = k.u, second = k.z;
        break;
    default:
        k.GraphicsStr += MLInp(QStringLiteral("LabelAngleA"), Degrees(k.u)) +
                         MLInp(QStringLiteral("LabelAngleB"), Degrees(k.y));
        missing = k.z, first = k.y, second = k.u;
        break;
    }
    k.x = missing;
    k.AP1 = UF::RSS2(first, kDegree);
    k.AP2 = UF::RSS2(second, kDegree);
    k.AP3 = UF::RSS2(first + second, kDegree);
    k.AP4 = UF::InvSignStr2(first + second, kDegree);
    // Equals the sum of the two known angles, 110 for a missing 70. The answer needs it as a
    // number in addition to the text forms above.
    k.v = 180 - missing;
}

// Sets k.y times x equal to the base angle k.z of an isosceles triangle: 70 with a coefficient of
// 2 gives 35.
void QuestionPol4() {
    auto& k = K();
    FormatModule::Format1();
    k.RL = QStringLiteral("x");
    k.x = PerCoefficient(k.z);
    k.AP8 = WorksheetRoom(8);
    CoreContract::QuesF(QStringLiteral("!iFind the value of the pronumeral !ix!i in the given diagram.!i") +
                            UF::GiveReas(QString()) + UF::ShowMarks(false) + k.AP8,
                        QString(), true);
    k.AP1 = Degrees(k.z);
    const int yPos = k.bEg ? ObjectsModule::SetRH(k.L9) + 6 : UF::SetYPos2L(k.L10);
    // The angles are drawn as k.z, k.u and the rest, but the second base angle is labelled with
    // k.z. The figure therefore matches its labels only when k.u equals k.z, as in 70, 70 and 40.
    k.GraphicsStr =
        ObjectsModule::ParamCongruentDegreeTriangle(500, yPos, 150, k.z, k.u, 180 - k.z - k.u,
                                                    MLInp(QStringLiteral("LabelAngleB"), UF::FE(k.y, k.RL)) +
                                                        MLInp(QStringLiteral("LabelAngleC"), k.AP1));
}

// The triangle is fixed at three angles of 60, so only the coefficient varies: with 4 the label is
// four times x and the result is 60 / 4 = 15.
void QuestionPol5() {
    auto& k = K();
    FormatModule::Format1();
    k.RL = QStringLiteral("x");
    k.x = Number(PerCoefficient(60));
    k.AP8 = WorksheetRoom(8);
    CoreContract::QuesF(QStringLiteral("!iFind the value of the pronumeral !ix!i in the given diagram.!i") +
                            UF::GiveReas(QString()) + UF::ShowMarks(false) + k.AP8,
                        QString(), true);
    const int yPos = UF::SetYPos2L(k.L10);
    k.GraphicsStr = ObjectsModule::ParamCongruentDegreeTriangle(
        540, yPos, 150, 60, 60, 60, MLInp(QStringLiteral("LabelAngleB"), UF::FE(k.y, k.RL) + kDegree));
}

// Asks for two letters at once: k.RL1 is the angle next to k.z on a straight line, and k.RL2 is an
// inside angle. With k.y, k.z and k.u at 50, 60 and 70, an odd item gives 180 - 60 = 120 and 70,
// and an even item gives 120 and 50. Most of the text fragments AnswerPol8 joins are made here.
void QuestionPol8() {
    auto& k = K();
    FormatModule::Format1();
    // Drawn afresh each time the question is made: upside down or not.
    k.s = UF::GNum(2, 1, 1);
    k.AP1 = UF::RSS2(k.z, kDegree);
    k.AP2 = UF::RSS2(-k.z, kDegree);
    const int yPos = UF::SetYPos1L(k.L6);
    k.GraphicsStr = ObjectsModule::ParamCongruentDegreeTriangle(720, yPos, 140, k.y, k.z, k.u, QString()) +
                    MLInp(QStringLiteral("ShowTicks"), false) +
                    MLInp(QStringLiteral("ShowVertLabels"), false) +
                    MLInp(QStringLiteral("ShowAngleSum"), true);
    // Odd items letter the apex, even items the first base angle.
    const bool odd = fw::Mod(k.i, 2) == 1;
    const int known = odd ? k.y : k.u;
    const int sought = odd ? k.u : k.y;
    // The lettered angle and the labelled one swap places with the parity of the item, in step
    // with known and sought above. If only one of the two were changed, the figure would show a
    // different angle from the one the answer finds.
    k.GraphicsStr += MLInp(QStringLiteral("LabelAngleA"), odd ? k.RL2 : Degrees(k.u)) +
                     MLInp(QStringLiteral("LabelAngleB"), odd ? Degrees(k.y) : k.RL2) +
                     MLInp(QStringLiteral("LabelAngleC"), k.RL1) +
                     MLInp(QStringLiteral("VFlipHdl"), UF::VerHorFlip(QStringLiteral("Ver"), k.s)) +
                     MLInp(QStringLiteral("HFlipHdl"), UF::VerHorFlip(QStringLiteral("Hor"), k.s)) +
                     MLInp(QStringLiteral("IntLabelAngleC"), Degrees(k.z));
    k.x = UF::TwoAns(k.RL1, 180 - k.z, k.RL2, sought, kDegree);
    k.AP3 = UF::RSS2(known, kDegree);
    // In the example above an odd item has 50 + 60 = 110 here, and 180 - 110 gives the sought 70
    // only because the three angles add up to 180.
    k.AP4 = UF::RSS2(known + k.z, kDegree);
    k.AP5 = UF::RSS2(-known - k.z, kDegree);
    k.AP6 = UF::AddSubStr(known + k.z, kDegree);
    k.AP7 = Degrees(sought);
    k.AP8 = WorksheetRoom(8);
    CoreContract::QuesF(
        QStringLiteral("!iFind the value of each of the pronumerals in the given diagram.!i") +
            UF::GiveReas(QStringLiteral("s")) + UF::ShowMarks(true) + k.AP8,
        QString(), true);
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// Twice the angle, its supplement, its complement and 360 less twice it; values that
// coincide are replaced by small numbers. Every choice carries the degree sign.
void CreateAnswersGeometry31() {
    const auto& k = K();
    // With k.y at 70 the candidates are 140, 110, 20 and 220. When the correct result is the
    // supplement, 110, the second candidate coincides with it, which is why the replacement
    // matters.
    MultipleChoiceAnswers::SetMultAnsNum(k.x.DoubleValue(), 2 * k.y, 180 - k.y, 90 - k.y, 360 - 2 * k.y,
                                         true);
    // The sign is added last, because the step before it works on plain numbers.
    MultipleChoiceAnswers::CAAS(kDegree, 12, QString());
}

// The angle itself: its supplement, its remainder to 360 and both moved by 2. The
// letter's value: the neighbours 1 to 4 away.
void CreateAnswersGeometry33() {
    const auto& k = K();
    // With a coefficient of 1 the result is itself an angle, so supplements make sense: 70 gives
    // 110 and 290. With a larger coefficient it is only a part of an angle, and near neighbours
    // are used.
    if (k.y <= 1) {
        const double x = k.x.DoubleValue();
        const double movedAngle = UF::AIA(x, 2, 1, kNoBound);
        const double movedSupplement = UF::AIA(180 - x, 2, 1, kNoBound);
        MultipleChoiceAnswers::SetMultAnsNum(x, 180 - x, 360 - x, movedAngle, movedSupplement, true);
    } else {
        GenericChoices::ChoicesAroundXBy1();
    }
}

// The angle 5, 10, 15 and 20 degrees away, each with the degree sign.
void CreateAnswersPol2() {
    GenericChoices::ChoicesAroundXBy5();
    MultipleChoiceAnswers::CAAS(kDegree, 12, QString());
}

// Both angles of the pair moved together by 5, 10, 15 and 20 degrees, each way at random.
void CreateAnswersPol8() {
    // Overwrites k.v, k.w, k.t and k.r with the offsets. AnswerPol8 reads none of these, so the
    // worked solution still fits the question.
    auto& k = K();
    k.v = SignedStep(5);
    k.w = SignedStep(10);
    k.t = SignedStep(15);
    k.r = SignedStep(20);
    // Repeats the parity rule of QuestionPol8 and has to stay the same as there.
    const int sought = fw::Mod(k.i, 2) == 1 ? k.u : k.y;
    const auto pair = [&](int offset) {
        // Uses the same TwoAns layout as the correct answer, so that form does not give it away.
        // With k.z at 60 and a sought angle of 70, an offset of -5 gives the pair 115 and 65.
        return UF::TwoAns(k.RL1, 180 - k.z + offset, k.RL2, sought + offset, kDegree);
    };
    MultipleChoiceAnswers::SetMultAnsStr(k.x.StringValue(), pair(k.v), pair(k.w), pair(k.t), pair(k.r), 1);
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

namespace {

QString XNumber() {
    return Number(K().x.DoubleValue());
}

} // namespace

// The working is added only if MarkUnlessWorksheet returns true, but the closing format call runs
// in both cases. The other answer functions follow the same pattern.
void AnswerGeometry31() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(k.RL + QStringLiteral(" = ") + CoreContract::XText() +
                      UF::Brack(QStringLiteral("Vertically opposite angles")));
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L6, 0);
}

// Writes the working for equal angles: k.z divided by k.y, with the reason QuestionGeometry33 left
// in AP5. A coefficient of 1 needs no division and takes a single line.
void AnswerGeometry33() {
    auto& k = K();
    // Cleared first because the field is shared and may still hold the 3 of an earlier division,
    // which would add space to a one-line answer.
    k.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        if (k.y == 1) {
            UF::AddToQues(k.RL + QStringLiteral(" = ") + XNumber() + k.AP5);
        } else {
            UF::AddToQues(UF::DivideEqFormat(fw::CStr(k.y), k.RL, fw::CStr(k.z), QString(),
                                             QStringLiteral(" = "), QString(), k.AP5, QString(), QString(),
                                             QString(), QString(), true));
            k.Adjdown = 3;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L6 + k.Adjdown, 0);
}

// Writes the working for allied angles in two steps, subtracting and then dividing. With k.y at 4
// and k.z at 120 it goes from 4 times the letter plus 120 = 180 to 4 times the letter = 60, and
// then to 15.
void AnswerGeometry35() {
    auto& k = K();
    k.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(k.AP3 + UF::RSS(k.z, true) + QStringLiteral(" = 180") + k.AP5 + QStringLiteral("&") +
                      UF::FE(k.y, k.RL) + UF::RSS(k.z, true) + UF::RSS(-k.z, true) +
                      QStringLiteral(" = 180") + UF::RSS(-k.z, true) + UF::AddSubStr2(k.z));
        // With a coefficient of 1 the subtraction already gives the result, so the division layout
        // and its 3 extra units are left out.
        if (k.y == 1) {
            UF::AddToAns(k.RL + QStringLiteral(" = ") + CoreContract::XText());
            UF::Ans2L();
        } else {
            UF::AddToAns(UF::DivideEqFormat(fw::CStr(k.y), k.RL, fw::CStr(180 - k.z), QString(),
                                            QStringLiteral(" = "), QString(), QString(), QString(), QString(),
                                            QString(), QString(), true));
            UF::Ans2L();
            k.Adjdown = 3;
        }
    }
    FormatModule::FormPER(k.L8 + k.Adjdown, 0);
}

void AnswerPol1() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues2(QStringLiteral("@&&&&&"), k.AP2);
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L11, 0);
}

// Turns the fragments of QuestionPol2 into an equation. For known angles of 50 and 60 it runs x +
// 50 + 60 = 180, x + 110 = 180, then takes 110 from both sides to reach 70. AP5 and AP6 are set
// here; AP1 to AP4 and k.v must still be those of the question.
void AnswerPol2() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        k.AP5 = QStringLiteral(" = 180!d");
        k.AP6 = k.RL + k.AP3;
        const QString x = CoreContract::XText();
        UF::AddToQues(QStringLiteral("!iLet the missing angle be !ix.@&!tx") + k.AP1 + k.AP2 + k.AP5 +
                      UF::Brack(QStringLiteral("!bAngle sum of a triangle is 180!d")) + QStringLiteral("&") +
                      k.AP6 + k.AP5 + UF::AddSubStr(k.v, kDegree) + k.AP6 + k.AP4 + k.AP5 + k.AP4 +
                      QStringLiteral("&") + k.RL + QStringLiteral(" = ") + x +
                      QStringLiteral("@&&!iSo, the missing angle is ") + x + QStringLiteral(".!i@&&"));
    }
    FormatModule::FormPER(k.L12, 0);
}

void AnswerPol4() {
    auto& k = K();
    // Read before MarkUnlessWorksheet, so the choice between L12 and L10 at the end depends on the
    // state at entry, whatever that call does.
    const bool worksheet = k.bWsh;
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(QStringLiteral("!iIn !i!3ABC, AC = BC&!t") +
                      UF::DivideEqFormat(fw::CStr(k.y), k.RL, k.AP1, CoreContract::XText(),
                                         QStringLiteral(" = "), QString(),
                                         UF::Brack(QStringLiteral("Base angles of isosceles triangle")),
                                         QString(), QString(), QString(), QString(), true));
        UF::Ans2L();
    }
    FormatModule::FormPER(worksheet ? k.L12 : k.L10, 0);
}

// The 60 is written out here as it is in QuestionPol5, so the two have to be changed together.
void AnswerPol5() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(QStringLiteral("!iIn !3!iABC, AB = BC = CA") + UF::Brack(QStringLiteral("Given")) +
                      QStringLiteral("@&!t!aA = !aB = !aC = 60!d") +
                      UF::Brack(QStringLiteral("!bEach angle = 60!d in an equilateral triangle")) +
                      QStringLiteral("@&!t") +
                      UF::DivideEqFormat(fw::CStr(k.y), k.RL, QStringLiteral("60"), QString(),
                                         QStringLiteral(" = "), QString(), QString(), QString(), QString(),
                                         QString(), QString(), true));
        UF::Ans2L();
    }
    FormatModule::FormPer3(k.L11);
}

// Works in two stages that both use k.z. With 60 there and 50 as the known angle, the straight
// line gives 180 - 60 = 120 for the first letter, then the angle sum gives 180 - 110 = 70 for the
// second. The last sentence repeats both as the joint text stored by the question.
void AnswerPol8() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString straight = QStringLiteral(" = 180!d");
        UF::AddToQues(k.RL1 + k.AP1 + straight +
                      UF::Brack(QStringLiteral("Sum of adjacent angles forming a straight line")) +
                      QStringLiteral("&") + k.RL1 + k.AP1 + k.AP2 + straight + k.AP2 +
                      UF::AddSubStr(k.z, kDegree) + k.RL1 + QStringLiteral(" = ") + fw::CStr(180 - k.z) +
                      QStringLiteral("!d@&&") + QStringLiteral("!iAlso, !i") + k.RL2 + k.AP3 + k.AP1 +
                      straight + UF::Brack(QStringLiteral("Angle sum of a triangle")) + QStringLiteral("&") +
                      k.RL2 + k.AP4 + straight + QStringLiteral("&") + k.RL2 + k.AP4 + k.AP5 + straight +
                      k.AP5 + k.AP6 + k.RL2 + QStringLiteral(" = ") + k.AP7 +
                      QStringLiteral("@&&!iThus, !i") + CoreContract::XText() + QStringLiteral("."));
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L15, 0);
}

} // namespace Year7and8Answer
