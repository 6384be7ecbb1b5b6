#include "UF_solution.h"

#include "AlgebraCompKestal.h"
#include "UF_words.h"
#include "fw_numbers.h"

#include <algorithm>
#include <climits>

namespace ObjectsModule {

int SetRH(int rows) {
    // Kept within the Integer range for any row count.
    return int(std::clamp<long long>(static_cast<long long>(rows) * kRowHeight, INT_MIN, INT_MAX));
}

} // namespace ObjectsModule

namespace UF {

namespace {

const QString kSolutionHeading = QStringLiteral("#g000000255#bSolution:#b#g000000000@&");

// Worksheets and solution sheets print the question number beside the text, not on a
// row above it, so the diagram moves up; the screen and example sheets keep the row.
bool OnScreenOrExample() {
    const auto& K = AlgebraCompKestal::P();
    return K.bQues || K.bEg;
}

} // namespace

void AddToQues(const QString& working) {
    AddToQues2(QString(), working);
}

void AddToQues2(const QString& lead, const QString& working) {
    auto& K = AlgebraCompKestal::P();
    K.AnsStr = K.QuesStr + QStringLiteral("@&&") + lead + kSolutionHeading + working;
}

void AddToAns(const QString& text) {
    AlgebraCompKestal::P().AnsStr += text;
}

void Ans1L() {
    AddToAns(QStringLiteral("@&"));
}

void Ans2L() {
    AddToAns(QStringLiteral("@&&"));
}

QString ShowMarks(bool onNewLine) {
    const auto& K = AlgebraCompKestal::P();
    // No marks outside a test, and none for a question the marks table does not reach.
    if (K.MarksAry.Ubound() < 0 || K.iLoop < 0 || K.iLoop > K.MarksAry.Ubound()) return {};
    const int marks = K.MarksAry(K.iLoop);
    const QString note = QStringLiteral("(") + fw::CStr(marks) + QStringLiteral(" !imark") +
                         PluralStr(marks) + QStringLiteral("!i)");
    return (onNewLine ? QStringLiteral("@&") : QStringLiteral("     ")) + note;
}

int SetYPos1L(int rows) {
    if (OnScreenOrExample()) return ObjectsModule::SetRH(rows);
    return ObjectsModule::SetRH(rows - 1) - 8;
}

int SetYPos2L(int rows) {
    if (OnScreenOrExample()) return ObjectsModule::SetRH(rows);
    return ObjectsModule::SetRH(rows - 2);
}

QString WshPic8CR() {
    return AlgebraCompKestal::P().bWsh ? QStringLiteral("&&&&&&&&") : QString();
}

QString WshPic9CR() {
    return AlgebraCompKestal::P().bWsh ? QStringLiteral("&&&&&&&&&") : QString();
}

QString GiveReas(const QString& ending) {
    return QStringLiteral("!i  Give reasons for your answer") + ending + QStringLiteral(".!i");
}

QString Brack(const QString& text) {
    return QStringLiteral("#{1!i") + text + QStringLiteral("!i#}1");
}

QString TwoAns(const QString& firstName, int firstValue, const QString& secondName, int secondValue,
               const QString& unit) {
    return firstName + QStringLiteral(" = ") + fw::CStr(firstValue) + unit + QStringLiteral(", ") +
           secondName + QStringLiteral(" = ") + fw::CStr(secondValue) + unit;
}

} // namespace UF
