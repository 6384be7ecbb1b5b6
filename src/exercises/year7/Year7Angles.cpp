// Naming an angle from the letters of its diagram, and the six types of angle: the
// question with its diagram, the five choices and the worked solution.
#include "Year7Angles.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "DisplayWriters.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"

namespace {

AlgebraCompKestal::Properties& K() {
    return AlgebraCompKestal::P();
}

// The room a worksheet leaves under the question for the student's answer.
QString WorksheetRows() {
    return K().bWsh ? QStringLiteral("&&&&&&") : QString();
}

const QString kReflex = QStringLiteral("!ireflex !i");
const QString kAngleSign = QStringLiteral("!a");

// The three letters of the angle: the first arm, the vertex and the second arm.
struct Letters {
    QString p, q, r;
};

Letters LettersOf(int first) {
    return {UF::LetterString(first), UF::LetterString(first + 1), UF::LetterString(first + 2)};
}

// --- The six types of angle ----------------------------------------------------------------

// The type names as the question generator leaves them in AP2 to AP7.
enum Type { Acute = 2, Right, Obtuse, Straight, Reflex, Perigon };

const QString kTypeNames[] = {
    QStringLiteral("!iacute angle!i"),  QStringLiteral("!iright angle!i"),
    QStringLiteral("!iobtuse angle!i"), QStringLiteral("!istraight angle!i"),
    QStringLiteral("!ireflex angle!i"), QStringLiteral("!iperigon or revolution!i"),
};

QString TypeName(Type type) {
    return kTypeNames[type - Acute];
}

// The first test the size passes: below 90, 90, below 180, 180, below 360, 360. The
// draws give nothing larger; a larger size (a damaged saved set) reads as a perigon.
Type TypeOf(int size) {
    if (size < 90) return Acute;
    if (size == 90) return Right;
    if (size < 180) return Obtuse;
    if (size == 180) return Straight;
    if (size < 360) return Reflex;
    return Perigon;
}

QString ReasonOf(Type type) {
    switch (type) {
    case Acute:
        return QStringLiteral("The angle is greater than 0!d and less than 90!d.");
    case Right:
        return QStringLiteral("The angle equals 90!d.");
    case Obtuse:
        return QStringLiteral("The angle is greater than 90!d and less than 180!d.");
    case Straight:
        return QStringLiteral("The angle is 180!d.");
    case Reflex:
        return QStringLiteral("The angle is greater than 180!d and less than 360!d.");
    case Perigon:
        break;
    }
    return QStringLiteral("The angle is 360!d.");
}

// The wrong names offered against each type, in slot order.
struct WrongTypes {
    Type t[4];
};

WrongTypes WrongTypesOf(Type type) {
    switch (type) {
    case Acute:
        return {{Right, Obtuse, Straight, Reflex}};
    case Right:
        return {{Perigon, Obtuse, Straight, Reflex}};
    case Obtuse:
        return {{Acute, Right, Straight, Reflex}};
    case Straight:
        return {{Perigon, Right, Obtuse, Reflex}};
    case Reflex:
        return {{Acute, Right, Obtuse, Straight}};
    case Perigon:
        break;
    }
    return {{Right, Obtuse, Straight, Reflex}};
}

} // namespace

namespace Year7Question {

void QuestionGeometry27() {
    auto& k = K();
    FormatModule::Format1();
    k.AP8 = WorksheetRows();
    CoreContract::QuesF(QStringLiteral("!iName the angle in the given diagram.!i") + UF::ShowMarks(true) +
                            k.AP8,
                        QString(), true);
    QString name = kAngleSign + UF::LStr(QVector<int>{k.y, k.y + 1, k.y + 2});
    if (k.z > 180) name = kReflex + name;
    k.x = name;
    k.GraphicsStr = Objects7and8::ParamAngleType(400, UF::SetYPos1L(k.L7) - 10, k.z,
                                                 ObjectsModule::MLInp(QStringLiteral("GetIndex"), k.y));
}

void QuestionGeometry28() {
    auto& k = K();
    FormatModule::Format1();
    k.AP2 = TypeName(Acute);
    k.AP3 = TypeName(Right);
    k.AP4 = TypeName(Obtuse);
    k.AP5 = TypeName(Straight);
    k.AP6 = TypeName(Reflex);
    k.AP7 = TypeName(Perigon);
    k.AP8 = WorksheetRows();
    k.s = k.L6;
    CoreContract::QuesF(QStringLiteral("!iState the type of angle in the given diagram.!i") +
                            UF::ShowMarks(true) + k.AP8,
                        QString(), true);
    const Type type = TypeOf(k.y);
    k.x = TypeName(type);
    k.AP1 = ReasonOf(type);
    // A straight line and a full turn are flatter than the other angles: drawn two rows
    // higher.
    if (type == Straight || type == Perigon) k.s = k.L4;
    k.GraphicsStr = Objects7and8::ParamAngleType(450, UF::SetYPos1L(k.s), k.y,
                                                 ObjectsModule::MLInp(QStringLiteral("GetIndex"), k.s));
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

void CreateAnswersGeometry27() {
    auto& k = K();
    const Letters l = LettersOf(k.y);
    const QString correct = CoreContract::XText();
    if (k.z > 180) {
        MultipleChoiceAnswers::SetMultAnsStr(
            correct, kAngleSign + l.p + l.q + l.r, kReflex + kAngleSign + l.r + l.p + l.q,
            kAngleSign + l.q + l.p + l.r, kReflex + kAngleSign + l.q + l.p + l.r, 1);
    } else {
        MultipleChoiceAnswers::SetMultAnsStr(correct, kAngleSign + l.p + l.r + l.q,
                                             kAngleSign + l.r + l.p + l.q, kAngleSign + l.q + l.p + l.r,
                                             kAngleSign + l.q + l.r + l.p, 1);
    }
}

void CreateAnswersGeometry28() {
    const WrongTypes wrong = WrongTypesOf(TypeOf(K().y));
    MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), TypeName(wrong.t[0]), TypeName(wrong.t[1]),
                                         TypeName(wrong.t[2]), TypeName(wrong.t[3]), 1);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerGeometry27() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(QStringLiteral("!iThe name of the angle is !i") + CoreContract::XText() +
                      QStringLiteral(".@&&"));
        if (k.bSol) UF::Ans2L();
    }
    FormatModule::FormPER(k.L6, 0);
}

void AnswerGeometry28() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        k.AP8 = k.y == 90 || k.y >= 180 ? QStringLiteral("a") : QStringLiteral("an");
        UF::AddToQues(QStringLiteral("!i") + k.AP1 + QStringLiteral("&So, the angle is ") + k.AP8 +
                      QStringLiteral(" !i") + CoreContract::XText() + QStringLiteral(".@&&"));
        if (k.bSol) UF::Ans2L();
    }
    FormatModule::FormPER(k.L7, 0);
}

} // namespace Year7Answer
