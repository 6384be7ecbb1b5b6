// Complementary angles, supplementary angles and angles at a point: the question in
// words or on a diagram, its five choices and its worked solution.
#include "CoreContract.h"
#include "CoreGeometry.h"
#include "GeometryShared.h"

#include "AlgebraCompKestal.h"
#include "DiagramParams.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"
#include "fw_strings.h"

namespace {

// Returns a reference to the shared properties, not a copy: the question stores x and some of AP3
// to AP5 here, and the choices and the solution read them back.
AlgebraCompKestal::Properties& K() {
    return AlgebraCompKestal::P();
}

// The kind of question, read the same way by the question, its choices and its
// solution: the drawing rules give z = 1 (complement), 2 (supplement) or 0 (angles at a
// point); any other value (a damaged saved set) is read as angles at a point.
enum class Kind { Point, Complement, Supplement };

Kind KindOf() {
    switch (K().z) {
    case 1:
        return Kind::Complement;
    case 2:
        return Kind::Supplement;
    default:
        return Kind::Point;
    }
}

// Complements and supplements are asked in words when u is 1, on a diagram otherwise.
bool InWords() {
    // The kind must be tested along with u, because for angles at a point u is part of the angle
    // sizes and may be 1 without meaning a question in words.
    return KindOf() != Kind::Point && K().u == 1;
}

// The diagram layout v: 1 to 4 for complements and supplements, 1 to 3 at a point; a
// value outside is read as 1.
int Layout() {
    // The range check also guards array access: the question at a point uses v - 1 as an index
    // into arrays of three, so a stored 4 or 0 has to become 1 there.
    const int v = K().v;
    const int last = KindOf() == Kind::Point ? 3 : 4;
    return v >= 1 && v <= last ? v : 1;
}

QString Deg(int angle) {
    return UF::DegStr(angle);
}

// A(n, k): n moved k up or down at random, kept at least 1.
int Near(int n, int k) {
    return fw::ToInteger(UF::AIA(n, k, 1, MultipleChoiceAnswers::kNoUpperBound));
}

// Builds one tagged setting for a diagram string. The results are joined with +, and the value may
// be a number, a text or a bool.
QString Pair(const char* tag, const fw::Variant& value) {
    return ObjectsModule::MLInp(QString::fromLatin1(tag), value);
}

} // namespace

namespace CoreQuestion {

// Asks for the angle marked with the pronumeral RL in a diagram. AP8 is the tail of the question:
// the marks, then on a worksheet six line breaks, with the request for reasons put in front for
// Year 8 only.
void AskRL() {
    auto& k = K();
    k.AP8 = k.bWsh ? QStringLiteral("&&&&&&") : QString();
    if (fw::TextEquals(k.Version, QStringLiteral("year8")))
        k.AP8 = UF::GiveReas(QString()) + UF::ShowMarks(false) + k.AP8;
    else
        k.AP8 = UF::ShowMarks(false) + k.AP8;
    CoreContract::QuesF(QStringLiteral("!iWhat is the value of !i") + k.RL +
                            QStringLiteral("!i in the given diagram?!i") + k.AP8,
                        QString(), true);
}

// Writes the question and leaves the correct answer in x. In words x is text ending in the degree
// mark; on a diagram it is a plain number, which the choices and the solution read with
// IntegerValue(). A change to either form must be matched in both of them.
void QuestionGeometry22() {
    auto& k = K();
    int yPos = UF::SetYPos1L(k.L8);
    FormatModule::Format1();
    const int y = k.y;
    const QString pronumeral = k.RL + QStringLiteral("!d");
    switch (KindOf()) {
    case Kind::Complement:
        if (InWords()) {
            CoreContract::AskQuestion(QStringLiteral("!iWhat is the complement of ") + fw::CStr(y) +
                                      QStringLiteral("!d?!i"));
            // The solution in words reads these two back: AP3 is the angle asked about and AP4 the
            // bare answer, so y = 35 gives "35" and "55".
            k.AP3 = fw::CStr(y);
            k.AP4 = fw::CStr(90 - y);
            k.x = k.AP4 + QStringLiteral("!d");
        } else {
            AskRL();
            k.x = 90 - y;
            const int v = Layout();
            const bool atB = v <= 2;
            const bool labelOther = v == 2 || v == 4;
            // Layouts 1 and 3 put the pronumeral on the angle y itself, layouts 2 and 4 on its
            // complement. With y = 35 the answer is 35 for layouts 1 and 3, and 55 for 2 and 4.
            if (!labelOther) k.x = y;
            k.GraphicsStr = ObjectsModule::ParamCompAngles(
                500, yPos, 100,
                Pair(atB ? "AngleB" : "AngleC", y) + Pair(atB ? "LabelAngleB" : "LabelAngleC", pronumeral) +
                    Pair("LblAngleHor", labelOther));
        }
        break;
    case Kind::Supplement:
        if (InWords()) {
            // In words the layout only picks the direction. With y = 70, layouts 1 and 2 ask for
            // the supplement of 70 (answer 110), layouts 3 and 4 for the supplement of 110 (answer
            // 70).
            const bool ofGiven = Layout() <= 2;
            const int asked = ofGiven ? y : 180 - y;
            const int answer = ofGiven ? 180 - y : y;
            CoreContract::AskQuestion(QStringLiteral("!iWhat is the supplement of ") + fw::CStr(asked) +
                                      QStringLiteral("!d?!i"));
            // Kept without the degree mark for the "x = " line of the solution, which must
            // therefore not reuse AP5 for anything else.
            k.AP5 = fw::CStr(answer);
            k.x = k.AP5 + QStringLiteral("!d");
        } else {
            AskRL();
            k.x = 180 - y;
            const int v = Layout();
            const bool atB = v <= 2;
            const bool leftAngle = v == 2 || v == 4;
            // The answer depends on both the corner and the side: y for layouts 2 and 3, 180 - y
            // for 1 and 4. The choices and the solution repeat this split, so all three have to
            // change together.
            if (v == 2 || v == 3) k.x = y;
            k.GraphicsStr = ObjectsModule::ParamSuppAngles(
                atB ? 550 : 450, yPos, 100,
                Pair(atB ? "AngleB" : "AngleC", y) + Pair(atB ? "LabelAngleB" : "LabelAngleC", pronumeral) +
                    Pair("LeftAngle", leftAngle));
            k.AP5 = k.x.StringValue();
        }
        break;
    case Kind::Point: {
        AskRL();
        // Angles at a point take their height from L6, replacing the L8 position worked out at the
        // top.
        yPos = UF::SetYPos1L(k.L6);
        const int u = k.u;
        // The three angles always add up to 360: with y = 20 and u = 30 they are 130, 110 and 120.
        // Labels and sizes share one order, so layout 2 hides the 110 behind the pronumeral and
        // makes it the answer.
        QString labels[3] = {Deg(180 - y - u), Deg(90 + y), Deg(90 + u)};
        const int sizes[3] = {180 - y - u, 90 + y, 90 + u};
        const int v = Layout();
        labels[v - 1] = pronumeral;
        k.x = sizes[v - 1];
        k.GraphicsStr = ObjectsModule::ParamPointAngles(450, yPos, 65, y, u, labels[0], labels[1], labels[2]);
        break;
    }
    }
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// Questions in words get choices as texts with a degree mark, diagram questions get plain numbers.
// Both recompute the wrong values from y, u and the layout, so these must still hold what the
// question used.
void CreateAnswersGeometry22() {
    auto& k = K();
    const int y = k.y;
    const int v = Layout();
    if (InWords()) {
        QString wrong[4];
        if (KindOf() == Kind::Complement) {
            // With y = 35 the answer is 55, and the wrong choices are 54 or 56, 145 (the
            // supplement instead), 34 or 36, and 144 or 146.
            wrong[0] = Deg(Near(90 - y, 1));
            wrong[1] = Deg(180 - y);
            wrong[2] = Deg(Near(y, 1));
            wrong[3] = Deg(Near(180 - y, 1));
        } else if (v <= 2) {
            wrong[0] = Deg(y);
            wrong[1] = Deg(90 - y);
            wrong[2] = Deg(Near(90 - y, 1));
            wrong[3] = Deg(Near(180 - y, 1));
        } else {
            // Here the answer is y, so the first wrong choice repeats the angle given in the
            // question and the last one lies one degree from the answer.
            wrong[0] = Deg(180 - y);
            wrong[1] = Deg(90 - y);
            wrong[2] = Deg(Near(90 - y, 1));
            wrong[3] = Deg(Near(y, 1));
        }
        CoreContract::PutChoiceTexts(CoreContract::XText(), wrong[0], wrong[1], wrong[2], wrong[3]);
        // A repeated angle is replaced by another angle in degrees, never by a bare
        // number that reads as the answer without its degree sign.
        GeometryShared::CheckDifferentFramed(12, [](int, int n) { return Deg(n); });
        return;
    }
    // The wrong values are drawn one after another, in slot order, so the random signs
    // fall to them in that order.
    const int x = k.x.IntegerValue();
    const int u = k.u;
    int wrong[4] = {};
    switch (KindOf()) {
    case Kind::Complement:
        wrong[0] = Near(x, 1);
        wrong[1] = 180 - y;
        wrong[2] = Near(90 - x, 1);
        wrong[3] = Near(180 - y, 1);
        break;
    case Kind::Supplement:
        // The first wrong value is the other angle on the line, the one that is not the answer,
        // and the last is a neighbour of the answer. With y = 70, layout 1 (answer 110) gives 70
        // and 109 or 111; layout 2 (answer 70) gives 110 and 69 or 71.
        wrong[0] = v == 1 || v == 4 ? y : 180 - y;
        wrong[1] = 90 - y;
        wrong[2] = Near(90 - y, 1);
        wrong[3] = v == 1 || v == 4 ? Near(180 - y, 1) : Near(y, 1);
        break;
    case Kind::Point: {
        // The other two angles' sum and the angle itself, as they add up at the point.
        const int whole = v == 1 ? 360 - y - u : v == 2 ? 270 - y : 270 - u;
        // In each layout this equals the answer, so the last two choices miss it by one and by two
        // degrees. With y = 20 in layout 2 the answer is 110, and they are 109 or 111 and 108 or
        // 112.
        const int part = v == 1 ? 180 - y - u : v == 2 ? 90 + y : 90 + u;
        wrong[0] = whole;
        wrong[1] = Near(whole, 1);
        wrong[2] = Near(part, 1);
        wrong[3] = Near(part, 2);
        break;
    }
    }
    MultipleChoiceAnswers::SetMultAnsNum(x, wrong[0], wrong[1], wrong[2], wrong[3], true);
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

// Writes the worked solution as an equation with the known angle moved across. The working is
// added only when MarkUnlessWorksheet() returns true, but FormPER runs on every path, so it must
// stay outside those tests.
void AnswerGeometry22() {
    auto& k = K();
    const bool working = CoreContract::MarkUnlessWorksheet();
    const int y = k.y;
    const int v = Layout();
    const QString rl = k.RL;
    switch (KindOf()) {
    case Kind::Complement:
        if (InWords()) {
            // AP1 is the known angle as a signed term and AP2 the term that cancels it. For y = 35
            // the working runs x + 35 = 90, then x + 35 - 35 = 90 - 35, then x = 55.
            k.AP1 = UF::RSS(y, true);
            k.AP2 = UF::InvSignStr(y, true);
            if (working) {
                // The question in words sets no diagram of its own, so the solution supplies one,
                // with the unknown labelled x whatever pronumeral RL holds.
                ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamCompAngles(
                    500, UF::SetYPos1L(k.L9), 100,
                    Pair("AngleB", y) + Pair("LabelAngleB", QStringLiteral("x!d")) +
                        Pair("LblAngleHor", true)));
                UF::AddToQues(QStringLiteral("!iLet !ix!d !ibe the complement of ") + k.AP3 +
                              QStringLiteral("!d.!i@&") + QStringLiteral("!tx") + k.AP1 +
                              QStringLiteral(" = 90#{1!iComplementary angles!i#}1&") + QStringLiteral("x") +
                              k.AP1 + k.AP2 + QStringLiteral(" = 90") + k.AP2 + UF::AddSubStr2(y) +
                              QStringLiteral("x = ") + k.AP4 + QStringLiteral("@&&!iSo, the complement of ") +
                              k.AP3 + QStringLiteral("!d is ") + CoreContract::XText() +
                              QStringLiteral(".!i@&&"));
            }
            FormatModule::FormPER(k.L11, 0);
        } else {
            if (working) {
                // Taking the known angle from the answer covers all four layouts at once: with y =
                // 35 it is 55 when the answer is 35, and 35 when the answer is 55.
                const int given = 90 - k.x.IntegerValue();
                k.AP1 = UF::RSS(given, true);
                k.AP2 = UF::InvSignStr(given, true);
                UF::AddToQues(rl + k.AP1 + QStringLiteral(" = 90#{1!iComplementary angles!i#}1&") + rl +
                              k.AP1 + k.AP2 + QStringLiteral(" = 90") + k.AP2 + UF::AddSubStr2(given) + rl +
                              QStringLiteral(" = ") + CoreContract::XText());
                UF::Ans2L();
            }
            FormatModule::FormPER(k.L8, 2);
        }
        break;
    case Kind::Supplement:
        if (InWords()) {
            if (working) {
                // Must match the angle the question asked about: y for layouts 1 and 2, 180 - y
                // for 3 and 4.
                const int given = v <= 2 ? y : 180 - y;
                k.AP1 = UF::RSS(given, true);
                k.AP2 = UF::InvSignStr(given, true);
                k.AP3 = UF::AddSubStr2(given);
                k.AP4 = fw::CStr(given);
                // AngleB is y in every layout, and LeftAngle moves the label instead. As in the
                // question's diagrams at B, the left angle is y, which is the answer for layouts 3
                // and 4.
                ObjectsModule::UpdateGraphicsStr(ObjectsModule::ParamSuppAngles(
                    550, UF::SetYPos1L(k.L9), 100,
                    Pair("AngleB", y) + Pair("LabelAngleB", QStringLiteral("x!d")) +
                        Pair("LeftAngle", v > 2)));
                UF::AddToQues(QStringLiteral("!iLet !ix!d!i be the supplement of ") + k.AP4 +
                              QStringLiteral("!d.!i@&") + QStringLiteral("!tx") + k.AP1 +
                              QStringLiteral(" = 180") + k.AP3 + QStringLiteral("x") + k.AP1 + k.AP2 +
                              QStringLiteral(" = 180") + k.AP2 + QStringLiteral("&x = ") + k.AP5 +
                              QStringLiteral("@&&!iSo, the supplement of ") + k.AP4 +
                              QStringLiteral("!d is ") + CoreContract::XText() + QStringLiteral(".!i@&&"));
            }
            FormatModule::FormPER(k.L11, 0);
        } else {
            if (working) {
                // The angle that is not the answer, by the same split as in the question: with y =
                // 70, layout 1 solves from 70 to 110 and layout 2 from 110 to 70.
                const int given = v == 1 || v == 4 ? y : 180 - y;
                k.AP1 = UF::RSS(given, true);
                k.AP2 = UF::InvSignStr(given, true);
                k.AP3 = UF::AddSubStr2(given);
                UF::AddToQues(rl + k.AP1 + QStringLiteral(" = 180#{1!iSupplementary angles!i#}1&") + rl +
                              k.AP1 + k.AP2 + QStringLiteral(" = 180") + k.AP2 + k.AP3 + rl +
                              QStringLiteral(" = ") + CoreContract::XText());
                UF::Ans2L();
            }
            FormatModule::FormPER(k.L8, 3);
        }
        break;
    case Kind::Point:
        if (working) {
            const int u = k.u;
            int sum = 0;
            // Each branch writes the two visible angles as terms and their total as sum. With y =
            // 20 and u = 30, layout 1 has 110 + 120 = 230, leaving 130; layout 2 has 130 + 120 =
            // 250, leaving 110; layout 3 has 130 + 110 = 240, leaving 120.
            if (v == 1) {
                k.AP3 = UF::RSS(y + 90, true);
                k.AP4 = UF::RSS(u + 90, true);
                sum = y + u + 180;
            } else if (v == 2) {
                k.AP3 = UF::RSS(180 - y - u, true);
                k.AP4 = UF::RSS(u + 90, true);
                sum = 270 - y;
            } else {
                k.AP3 = UF::RSS(180 - y - u, true);
                k.AP4 = UF::RSS(y + 90, true);
                sum = 270 - u;
            }
            // From here the two known angles are treated as one term, so the working first adds
            // them up and then takes the total from 360.
            k.AP1 = UF::RSS(sum, true);
            k.AP2 = UF::InvSignStr(sum, true);
            UF::AddToQues(rl + k.AP3 + k.AP4 + QStringLiteral(" = 360#{1!iSum of angles at a point!i#}1&") +
                          rl + k.AP1 + QStringLiteral(" = 360&") + rl + k.AP1 + k.AP2 +
                          QStringLiteral(" = 360") + k.AP2 + QStringLiteral("&") + rl +
                          QStringLiteral(" = ") + CoreContract::XText());
            UF::Ans2L();
        }
        FormatModule::FormPER(k.L9, 2);
        break;
    }
}

} // namespace CoreAnswer
