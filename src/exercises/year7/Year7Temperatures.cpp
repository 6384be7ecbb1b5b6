// Temperatures of four cities on a number line: the student picks the right line among
// five drawn ones, whose wrong lines exchange city letters between temperatures.
#include "Year7Temperatures.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "DisplayWriters.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_solution.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

namespace {

// The temperatures in the order Perth, London, New Delhi, Toronto, each paired with a
// letter: "P;27;L;8;D;33;T;4". The painter puts each letter at the value after it.
QString CityData(const char* perth, const char* london, const char* delhi, const char* toronto) {
    const auto& K = AlgebraCompKestal::P();
    return QString::fromLatin1(perth) + QStringLiteral(";") + K.AP2 + QStringLiteral(";") +
           QString::fromLatin1(london) + QStringLiteral(";") + K.AP3 + QStringLiteral(";") +
           QString::fromLatin1(delhi) + QStringLiteral(";") + K.AP4 + QStringLiteral(";") +
           QString::fromLatin1(toronto) + QStringLiteral(";") + K.AP5;
}

QString CorrectData() {
    return CityData("P", "L", "D", "T");
}

} // namespace

namespace Year7Question {

void QuestionStraightLineGraphs14() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = K.bQues ? QStringLiteral(" and then identify it from the number&lines shown below.!i")
                    : QStringLiteral(".!i");
    K.AP2 = fw::CStr(K.y);
    K.AP3 = fw::CStr(K.z);
    K.AP4 = fw::CStr(K.u);
    K.AP5 = fw::CStr(K.v);
    CoreContract::AskQuestionMarksBelow(
        QStringLiteral("!iDraw the number line for the temperatures of the cities given below") + K.AP1 +
        QStringLiteral("&!i  London (L) ") + K.AP3 + QStringLiteral("!dC,   New Delhi (D) ") + K.AP4 +
        QStringLiteral("!dC,   Perth (P) ") + K.AP2 + QStringLiteral("!dC,   Toronto (T) ") + K.AP5 +
        QStringLiteral("!dC!i"));
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

// Five number lines, slot A at the top; the wrong ones exchange letters between the
// temperatures, so each differs from the correct line in at least two places.
void CreateAnswersStraightLineGraphs14() {
    auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    if (K.bQues) {
        for (int k = 1; k <= 5; ++k) {
            QString data;
            if (k == M.CChoice)
                data = CorrectData();
            else if (k == M.IChoice1)
                data = CityData("D", "L", "P", "T"); // Perth and New Delhi exchanged
            else if (k == M.IChoice2)
                data = CityData("P", "T", "D", "L"); // London and Toronto exchanged
            else if (k == M.IChoice3)
                data = CityData("D", "T", "P", "L"); // both pairs exchanged
            else
                data = CityData("L", "P", "T", "D"); // letters rotated
            const int yPos = UF::SetYPos1L(K.L7) + 80 * (k - 1);
            const QString line = Objects7and8::ParamNumberLine3(30, yPos, UserFunc7and8::WhatLine(k), data);
            K.GraphicsStr = K.GraphicsStr.isEmpty() ? line : K.GraphicsStr + QStringLiteral("@") + line;
        }
    }
    MultipleChoiceAnswers::LineAnswer();
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerStraightLineGraphs14() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        int yPos = UF::SetYPos1L(K.L8) + 10;
        if (!K.bQues) {
            // Sheets show the correct line untitled, just below the question.
            K.x = QString();
            yPos = UF::SetYPos1L(K.L7) - 5;
        }
        ObjectsModule::UpdateGraphicsStr(
            Objects7and8::ParamNumberLine3(30, yPos, K.x.StringValue(), CorrectData()));
        if (K.bEg || K.bSol) {
            K.Adjdown = -3;
            UF::AddToQues(QStringLiteral("@&&&&"));
        } else {
            UF::AddToQues(QStringLiteral("@&&&&!iThe answer is !i") + K.x.StringValue() +
                          QStringLiteral("."));
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L12 + K.Adjdown, 0);
}

} // namespace Year7Answer
