// Worded length problems (QPER22): ten stories chosen by the last digit of the item
// number, each in a fixed pair of metric units, with their choices and worked solutions.
#include "Year7and8LengthText.h"
#include "Year7and8Perimeters.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

using namespace Year7and8Length;

namespace {

// The last digit of the item number, so item 13 gives 3 and item 20 gives 0. The question, the
// choices and the answer each branch on it, so i has to stay the same from one to the next.
int Story() {
    return K().i % 10;
}

QString P(int value) {
    return fw::CStr(value);
}

// Kept apart from the int overload so that a value such as 3.2 is written with its decimals; with
// the int one alone it would be cut to 3.
QString P(double value) {
    return fw::CStr(value);
}

// Joins a name to a difference in the answers of stories 1, 3 and 4. The choice builder uses the
// same joiner, so right and wrong choices read alike.
const QString kBy = QStringLiteral("!i by !i");

// The question of each story; each also leaves x, u, AP3 and its own pieces.
void BusStop() {
    // y and z are both in the smaller unit, but y is shown in the larger one. With y = 1500, z =
    // 1200 and r = 3 the text sets 1.5 km against 1200 m and the difference is 300 m. The second
    // person is named as the closer one without a test, so y has to be greater than z.
    auto& k = K();
    const QString difference = NumText(k.y - k.z) + k.AP2;
    CoreContract::AskQuestion(QStringLiteral("!iThe nearest bus stop is !i") + NumText(Shift(k.y, -k.r)) +
                              k.AP1 + QStringLiteral("!i away from !i") + k.AP7 +
                              QStringLiteral("!i's home and !i") + NumText(k.z) + k.AP2 +
                              QStringLiteral("!i away from !i") + k.AP8 + QStringLiteral("!i's home.!i") +
                              QStringLiteral("&!iWho lives closer to the bus stop and by how much?!i"));
    k.x = k.AP8 + kBy + difference;
    k.AP3 = QStringLiteral("!iSo, !i") + k.AP8 + QStringLiteral("!i lives closer to the bus stop by !i") +
            difference + QStringLiteral(".");
}

void Growth() {
    // y is the starting height and z the growth, so the final height y + z is shown in the larger
    // unit.
    auto& k = K();
    CoreContract::AskQuestion(
        k.AP7 + QStringLiteral("!i was !i") + P(k.y) + k.AP2 +
        QStringLiteral("!i tall at the beginning of last year and !i") + NumText(Shift(k.y + k.z, -k.r)) +
        k.AP1 + QStringLiteral("!i tall at the end of last year.!i") + QStringLiteral("&!iBy how much did") +
        UF::NameString(k.s, QStringLiteral("heshe")) + QStringLiteral("grow over last year?!i"));
    // x stays a plain number here, unlike in the stories that name a person, because the choice
    // builder reads it as a double and adds the unit later.
    k.x = k.z;
    k.AP3 = QStringLiteral("!iSo, !i") + k.AP7 + QStringLiteral("!i grew by !i") + P(k.z) + k.AP2 +
            QStringLiteral(".");
    // Replaces the u = y set by the generator: the height to convert in the working is the final
    // one, not the first.
    k.u = k.y + k.z;
}

void Running() {
    // The same scheme as the bus stop, but the longer distance y wins, so the first person is the
    // answer. This again relies on y being greater than z.
    auto& k = K();
    const QString difference = NumText(k.y - k.z) + k.AP2;
    CoreContract::AskQuestion(k.AP7 + QStringLiteral("!i ran a distance of !i") + NumText(Shift(k.y, -k.r)) +
                              k.AP1 + QStringLiteral("!i whilst !i") + k.AP8 +
                              QStringLiteral("!i ran a distance of !i") + NumText(k.z) + k.AP2 +
                              QStringLiteral(".&!iWho ran furthest and by how much?!i"));
    k.x = k.AP7 + kBy + difference;
    k.AP3 = QStringLiteral("!iSo, !i") + k.AP7 + QStringLiteral("!i ran furthest by !i") + difference +
            QStringLiteral(".");
}

void WalkingSticks() {
    // Either stick may be the longer, so the names and length texts are sorted out after the
    // question has been asked. On equal lengths the first person is taken, with a difference of 0.
    auto& k = K();
    k.AP5 = NumText(Shift(k.y, -k.r)) + k.AP1;
    k.AP6 = P(k.z) + k.AP2;
    CoreContract::AskQuestion(
        k.AP7 + QStringLiteral("!i's walking stick is !i") + k.AP5 + QStringLiteral("!i long and !i") +
        k.AP8 + QStringLiteral("!i's walking stick is !i") + k.AP6 + QStringLiteral("!i long.!i") +
        QStringLiteral("&!iWho has the longest walking stick and by how much is it longer?!i"));
    k.v = qMax(k.y, k.z);
    k.w = qMin(k.y, k.z);
    // From here s holds the difference in centimetres; the stored draw keeps the name index.
    k.s = k.v - k.w;
    // Leaves AP4 as the owner of the longer stick, IStr2 as the other person, AP5 as the longer
    // length and AP6 as the shorter. The choices and the last line of the working, AP5 > AP6,
    // depend on this.
    if (k.v == k.y) {
        k.AP4 = k.AP7;
        k.IStr2 = k.AP8;
    } else {
        k.AP4 = k.AP8;
        k.IStr2 = k.AP7;
        // AP5 must be copied before the next line overwrites it, or the first person's length
        // would be lost.
        k.AP6 = k.AP5;
        k.AP5 = P(k.z) + k.AP2;
    }
    k.AP3 = QStringLiteral("!iSo, !i") + k.AP4 + QStringLiteral("!i has the longest walking stick by !i") +
            P(k.s) + k.AP2 + QStringLiteral(".");
    k.x = k.AP4 + kBy + P(k.s) + k.AP2;
}

void BrickWall() {
    // The wall is built up from the answer: y layers of z each make u, so the division in the
    // working comes out whole. With y = 40, z = 8 and r = 2, u is 320 cm, shown as 3.2 m, and the
    // answer is 40.
    auto& k = K();
    k.u = k.y * k.z;
    k.x = k.y;
    k.AP3 = QStringLiteral("!iSo, the number of layers is !i") + P(k.y) + QStringLiteral(".");
    CoreContract::AskQuestion(
        QStringLiteral("!iA builder is contracted to build a !i") + P(Shift(k.u, -k.r)) + k.AP1 +
        QStringLiteral("!i high brick wall.  If each layer of bricks adds !i") + P(k.z) + k.AP2 +
        QStringLiteral("!i of height,!i") +
        QStringLiteral("&!ifind the number of brick layers which will form the wall.!i"));
}

void Liquorice() {
    // As with the wall, the strap length is the product of the answer y and the piece length z, so
    // no piece is left over.
    auto& k = K();
    k.u = k.y * k.z;
    k.x = k.y;
    k.AP3 = QStringLiteral("!iSo, !i") + P(k.y) +
            QStringLiteral("!i smaller pieces of liquorice are produced.!i");
    const QString strap = P(Shift(k.u, -k.r)) + k.AP1;
    CoreContract::AskQuestion(QStringLiteral("!iIf a liquorice strap machine takes !i") + strap +
                              QStringLiteral("!i lengths of liquorice and cuts them into !i") + P(k.z) +
                              k.AP2 + QStringLiteral("!i long pieces,!i") +
                              QStringLiteral("&!ifind the number of smaller pieces that each !i") + strap +
                              QStringLiteral("!i piece will produce.!i"));
}

void StackedCans() {
    // y is the height of a can in millimetres and z the number of layers. For y = 112 and z = 5, u
    // is 560 mm and the answer 56 cm; the shift by one place is the step from millimetres to
    // centimetres.
    auto& k = K();
    k.u = k.y * k.z;
    k.x = Shift(k.u, -1);
    k.AP3 =
        QStringLiteral("!iSo, the stack would be !i") + NumText(Shift(k.u, -1)) + k.AP1 + QStringLiteral(".");
    CoreContract::AskQuestion(QStringLiteral("!iA shopkeeper stacked identical cans of height !i") + P(k.y) +
                              k.AP2 + QStringLiteral(".") +
                              QStringLiteral("&!iHow high would the stack be if it contains !i") + P(k.z) +
                              QStringLiteral("!i layers of cans?!i"));
}

void PileOfCds() {
    // z counts tenths of a millimetre and has to be 13 to agree with the 1.3 mm fixed in the text.
    // For y = 40 discs u is 520 tenths, and two places down give 5.2 cm, rounded to 5.
    auto& k = K();
    k.u = k.y * k.z;
    const double height = fw::Round(Shift(k.u, -2));
    k.x = height;
    k.AP3 =
        QStringLiteral("!iSo, the height of the pile is !i") + NumText(height) + k.AP1 + QStringLiteral(".");
    CoreContract::AskQuestion(
        QStringLiteral("!iIf a computer CD is 1.3 mm thick, find the height of a pile of !i") + P(k.y) +
        QStringLiteral("!i CDs.!i") + QStringLiteral("&!iRound your answer to the nearest centimetre.!i"));
}

void FenceSections() {
    // No unit changes here. The total u is made from the answer y and the number of sections z, so
    // it divides exactly.
    auto& k = K();
    k.u = k.y * k.z;
    k.x = k.y;
    k.AP3 = QStringLiteral("!iSo, the length of each section is !i") + P(k.y) + k.AP1 + QStringLiteral(".");
    CoreContract::AskQuestion(QStringLiteral("!iIf !i") + P(k.u) + k.AP1 +
                              QStringLiteral("!i of fencing is divided into !i") + P(k.z) +
                              QStringLiteral("!i sections, find the length of each section.!i"));
}

void SteelRods() {
    // The rods measure y centimetres and there are z of them. u keeps the total in centimetres,
    // which the choices and the working both start from, while x holds it in metres.
    auto& k = K();
    k.u = k.y * k.z;
    k.x = Shift(k.u, -2);
    k.AP3 = QStringLiteral("!iSo, the total length of the rods is !i") + NumText(Shift(k.u, -2)) + k.AP1 +
            QStringLiteral(".");
    CoreContract::AskQuestionMarksBelow(
        QStringLiteral("!i") + UF::Proper(UF::HunWords(k.z)) + QStringLiteral(" steel rods of length !i") +
        P(k.y) + k.AP2 +
        QStringLiteral("!i are placed end to end.  What is the total length of the "
                       "rods in metres?!i"));
}

// The difference moved by `step` with a random sign, never below 1.
int Moved(int value, int step) {
    return int(UF::AIA(value, step, 1, MultipleChoiceAnswers::kNoUpperBound));
}

} // namespace

namespace Year7and8Question {

// Sets up the names, the units and u before the chosen story runs, since the stories read them.
// The names have to be taken from s first, because the walking sticks later reuse s for the
// difference.
void QuestionPerimeters22() {
    auto& k = K();
    FormatModule::Format1();
    k.AP7 = QStringLiteral("!i") + UF::NameString(k.s, QStringLiteral("Name")) + QStringLiteral("!i");
    k.AP8 = QStringLiteral("!i") + UF::NameString(k.s + 1, QStringLiteral("Name")) + QStringLiteral("!i");
    const int story = Story();
    if (story == 1 || story == 3)
        k.AP1 = QStringLiteral(" km"), k.AP2 = QStringLiteral(" m");
    else if (story == 7 || story == 8)
        k.AP1 = QStringLiteral(" cm"), k.AP2 = QStringLiteral(" mm");
    else
        k.AP1 = QStringLiteral(" m"), k.AP2 = QStringLiteral(" cm");
    k.AP1 = Italic(k.AP1);
    k.AP2 = Italic(k.AP2);
    // Stories 1, 3 and 4 keep this value, as y is the length they give in the larger unit; the
    // others put their own total in u.
    k.u = k.y;
    // Indexed by the last digit, so the steel rods come first: they belong to items 10, 20 and so
    // on.
    static void (*const kStories[10])() = {SteelRods, BusStop,   Growth,      Running,   WalkingSticks,
                                           BrickWall, Liquorice, StackedCans, PileOfCds, FenceSections};
    kStories[story]();
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// The right difference with the wrong person, wrong differences with either person, or
// the number moved by fixed steps, by story.
void CreateAnswersPerimeters22() {
    // Works from what the question left behind: x, u, the names in AP7 and AP8, and for the sticks
    // s, AP4 and IStr2. It has to run before the answer generator, which overwrites AP7 and AP8
    // with numbers.
    auto& k = K();
    UF::RandomSignDraw();
    k.t = k.RSign * UF::GNum(1, 1, 1);
    // Draws which person goes with the choice moved by 20, so that neither name gives the answer
    // away. Story 4 draws again from its own pair of names.
    k.IStr1 = k.t == 1 ? k.AP7 : k.AP8;
    const int story = Story();
    if (story == 1 || story == 3) {
        const int d = k.y - k.z;
        // Has no name yet: the wrong person is put in front of it below, giving a choice with the
        // right difference.
        const QString right = kBy + NumText(d) + k.AP2;
        const QString moved20 = k.IStr1 + kBy + NumText(Moved(d, 20)) + k.AP2;
        // The bus stop names the second person, the running the first.
        const QString& answerer = story == 1 ? k.AP8 : k.AP7;
        const QString& other = story == 1 ? k.AP7 : k.AP8;
        // The two differences moved by 10 are drawn separately but go with different names, so
        // these choices never coincide. For d = 300 each shows 290 or 310, and the fourth choice
        // 280 or 320.
        const QString wrong1 = answerer + kBy + NumText(Moved(d, 10)) + k.AP2;
        const QString wrong2 = other + kBy + NumText(Moved(d, 10)) + k.AP2;
        MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong1, wrong2, other + right, moved20, 1);
        return;
    }
    // s is the difference here, no longer the name index. The choices follow the pattern of
    // stories 1 and 3, with the owner of the longer stick as the right person.
    if (story == 4) {
        const QString wrong1 = k.AP4 + kBy + P(Moved(k.s, 10)) + k.AP2;
        const QString wrong2 = k.IStr2 + kBy + P(Moved(k.s, 10)) + k.AP2;
        const QString wrong3 = k.IStr2 + kBy + P(k.s) + k.AP2;
        k.IStr1 = k.t == 1 ? k.AP4 : k.IStr2;
        const QString wrong4 = k.IStr1 + kBy + P(Moved(k.s, 20)) + k.AP2;
        MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong1, wrong2, wrong3, wrong4, 1);
        return;
    }
    // The rods start from the whole number of centimetres in u, with 100 passed where the other
    // stories pass 1, because their answer x is u / 100.
    if (story == 0)
        MultipleChoiceAnswers::CAAIA(k.u, 5, 1, 100, 0, MultipleChoiceAnswers::kNoUpperBound);
    else
        MultipleChoiceAnswers::CAAIA(k.x.DoubleValue(), 1, 1, 1, 0, MultipleChoiceAnswers::kNoUpperBound);
    MultipleChoiceAnswers::ChangeAnsToStr();
    // Growth is answered in the smaller unit. Layers and pieces are plain counts and get no unit;
    // the remaining stories answer in the larger one.
    if (story == 2)
        MultipleChoiceAnswers::CAAS(k.AP2, 12, QString());
    else if (story != 5 && story != 6)
        MultipleChoiceAnswers::CAAS(k.AP1, 12, QString());
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

void AnswerPerimeters22() {
    auto& k = K();
    // Cleared first because it is added to L16 at the end even when the working is skipped, and a
    // value left by an earlier question would shift the result.
    k.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        const int story = Story();
        const QString T_u = P(k.u);
        // These stories start by converting u. With u = 320 and r = 2 the line reads 3.2 m = 3.2 ×
        // 100 cm = 320 cm. The others have no such line, so their own case opens the working.
        if (story >= 1 && story <= 6) {
            // The quantity the question gives in the larger unit, in the smaller one.
            const QString c = NumText(Shift(k.u, -k.r));
            const QString d = NumText(Pow10(k.r)) + k.AP2;
            UF::AddToQues(c + k.AP1 + QStringLiteral(" = ") + c + QStringLiteral("#m") + d +
                          UF::Brack(QStringLiteral("!i!b1") + k.AP1 + QStringLiteral(" = ") + d +
                                    QStringLiteral("!i")) +
                          QStringLiteral("& = ") + NumText(k.u) + k.AP2);
        }
        // From here AP7 and AP8 hold the drawn numbers instead of the names. The closing sentence
        // in AP3 already contains the names it needs.
        k.AP7 = P(k.y);
        k.AP8 = P(k.z);
        // Shared by the cans and the discs, which both end in a step from millimetres to
        // centimetres. It starts with the division sign, so a number must come directly before it.
        const QString divideByTen = QStringLiteral("#d10") + k.AP1 +
                                    UF::Brack(QStringLiteral("!i!b10") + k.AP2 + QStringLiteral(" = 1") +
                                              k.AP1 + QStringLiteral("!i"));
        switch (story) {
        case 1:
        case 3:
            // Subtracts in the smaller unit, then compares the lengths as the question gave them,
            // for example 1.5 km > 1200 m, to show who is further.
            UF::AddToAns(QStringLiteral("@&&!iDifference between the distances!i = ") + NumText(k.y) +
                         QStringLiteral(" - ") + NumText(k.z) + QStringLiteral("& = ") + NumText(k.y - k.z) +
                         k.AP2 + QStringLiteral("@&&") + NumText(k.y) + k.AP2 +
                         QStringLiteral("!i is greater than !i") + NumText(k.z) + k.AP2 +
                         QStringLiteral("@&!t") + P(k.y / Pow10(k.r)) + k.AP1 + QStringLiteral(" > ") +
                         NumText(k.z) + k.AP2);
            break;
        case 2:
            // AP7 is now the starting height y, so the line reads y + z less y, which leaves the
            // growth z.
            UF::AddToAns(QStringLiteral("@&&!iDifference between heights!i = ") + P(k.y + k.z) +
                         QStringLiteral(" - ") + k.AP7 + QStringLiteral("& = ") + XText());
            k.Adjdown = -3;
            break;
        case 4:
            // v and w are the larger and smaller length, and AP5 and AP6 their texts in the same
            // order, so both comparisons hold whichever stick was longer.
            UF::AddToAns(QStringLiteral("@&&!iDifference between the lengths!i = ") + P(k.v) +
                         QStringLiteral(" - ") + P(k.w) + QStringLiteral("& = ") + P(k.s) + k.AP2 +
                         QStringLiteral("@&&") + P(k.v) + k.AP2 + QStringLiteral("!i is greater than !i") +
                         P(k.w) + k.AP2 + QStringLiteral("@&!t") + k.AP5 + QStringLiteral(" > ") + k.AP6);
            break;
        case 5:
            UF::AddToAns(QStringLiteral("@&&!iNo. of layers = ") +
                         UF::Frac(QStringLiteral("Wall height"), QStringLiteral("Layer height")) +
                         QStringLiteral("& = ") + UF::FracNum(k.u, k.z) + QStringLiteral("& = ") + XText() +
                         QStringLiteral("!i"));
            break;
        case 6:
            UF::AddToAns(QStringLiteral("@&&!iNo. of pieces!i = ") + UF::Frac(T_u + k.AP2, k.AP8 + k.AP2) +
                         UF::Brack(QStringLiteral("Drop the units")) + QStringLiteral("& = ") +
                         UF::FracNum(k.u, k.z) + QStringLiteral("& = ") + XText());
            break;
        case 7:
            UF::AddToQues(k.AP7 + k.AP2 + QStringLiteral("#m") + k.AP8 + QStringLiteral(" = ") + T_u + k.AP2 +
                          QStringLiteral("@&&") + T_u + k.AP2 + QStringLiteral(" = ") + T_u + divideByTen +
                          QStringLiteral("& = ") + XText());
            k.Adjdown = -4;
            break;
        case 8: {
            // u and z count tenths of a millimetre, so dividing by 10 gives millimetres and by 100
            // centimetres. For 40 discs the working runs 1.3 mm × 40 = 52 mm = 5.2 cm, then 5 to
            // the nearest centimetre.
            const QString tenths = P(k.u / 10.0);
            UF::AddToQues(P(k.z / 10.0) + k.AP2 + QStringLiteral("#m") + k.AP7 + QStringLiteral(" = ") +
                          tenths + k.AP2 + QStringLiteral("& = ") + tenths + divideByTen +
                          QStringLiteral("& = ") + P(k.u / 100.0) + k.AP1 + QStringLiteral("& = ") + XText() +
                          UF::Brack(QStringLiteral("To the nearest centimetre")));
            k.Adjdown = -4;
            break;
        }
        case 9:
            UF::AddToQues(QStringLiteral("!iLength of a section!i = ") + UF::Frac(T_u + k.AP1, k.AP8) +
                          QStringLiteral("& = ") + XText());
            k.Adjdown = -6;
            break;
        default:
            // Story 0, the rods: length times number gives the total in centimetres, and dividing
            // by 100 gives metres.
            UF::AddToQues(k.AP7 + k.AP2 + QStringLiteral("#m") + k.AP8 + QStringLiteral(" = ") + T_u + k.AP2 +
                          QStringLiteral("& = ") + T_u + QStringLiteral("#d100") + k.AP1 +
                          UF::Brack(QStringLiteral("!i!b100") + k.AP2 + QStringLiteral(" = 1") + k.AP1 +
                                    QStringLiteral("!i")) +
                          QStringLiteral("& = ") + XText());
            k.Adjdown = -6;
            break;
        }
        UF::Ans2L();
        // The closing sentence prepared by the story comes after the working and is ended by a
        // second Ans2L of its own.
        UF::AddToAns(k.AP3);
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L16 + k.Adjdown, 0);
}

} // namespace Year7and8Answer
